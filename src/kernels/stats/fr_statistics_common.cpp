/*
 * Shared helpers for the filter-response statistics kernels: they size a grid from the output
 * resolution and place it, derive shift and normalisation values from block sizes and filter taps,
 * and write fixed register presets. calculate_fr_grid produces the grid whose sizes feed
 * place_fr_grid and the shift helper. The filter helpers copy the shared even and odd tap sets
 * into the caller's record and derive each filter's normalisation from its taps. No state is kept
 * between calls.
 */
#include "kernels/stats/fr_statistics_common.h"

#include <cmath>

#include "platform/jeb_log.h"
#include "rux/records/algo/statistics.h"
#include "utils/round_and_wrap.h"
#include "utils/statistics_grid.h"

namespace rux {

// The requested rows per slice are kept while rows times grid width is at most 32. For example, 4
// rows with width 8 gives 32 and keeps 4; width 16 gives 64, falls back to 1 and still succeeds;
// width 40 fails. The product is formed in 64 bits so it cannot overflow.
bool jeb_rux_common_calculate_af_awb_frstatistics_grid_height_per_slice(int32_t requested, int32_t grid_width,
                                                                       int32_t* slice) {
  if (static_cast<int64_t>(requested) * grid_width <= 32) {
    *slice = requested;
    return true;
  }
  *slice = 1;
  if (grid_width > 32) {
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR, grid_height_per_slice & grid_width are not valid!",
            "jeb_rux_common_calculate_af_awb_frstatistics_grid_height_per_slice");
    return false;
  }
  return true;
}

void jeb_rux_common_calculate_af_awb_frstatistics_shftr_val(int32_t block_width, int32_t block_height,
                                                            int32_t out[7]) {
  // The larger block size is held to 7..8. For example, 5 and 12 give 8, and then {8, 8, 5, 5, 8,
  // 8, 8}.
  int32_t v = block_width > block_height ? block_width : block_height;
  v = v < 7 ? 7 : v > 8 ? 8 : v;
  const int32_t values[7] = {v, v, v - 3, v - 3, v, v, v};
  for (int i = 0; i < 7; ++i) out[i] = values[i];
}

void jeb_rux_common_calculate_af_awb_frstatistics_gx(int32_t gx_0[4], int32_t gx_1[4], int32_t gx_2[4],
                                                     int32_t gx_3[4]) {
  for (int i = 0; i < 4; ++i) {
    gx_0[i] = 8;
    gx_1[i] = 8;
    gx_2[i] = 8;
    gx_3[i] = 8;
  }
}

void jeb_rux_common_calculate_af_awb_frstatistics_mask_output_enable_estimation_normalization_y(
    int32_t* mask_y0, int32_t* mask_y1, int32_t* oe_y0, int32_t* oe_y1, int32_t on_x_y0[4], int32_t on_x_y1[4]) {
  *mask_y0 = 33;
  *mask_y1 = 33;
  *oe_y0 = 1;
  *oe_y1 = 1;
  for (int i = 0; i < 4; ++i) {
    on_x_y0[i] = 5;
    on_x_y1[i] = 5;
  }
}

void jeb_rux_common_calculate_af_awb_frstatistics_r_g_b_select(int32_t* r, int32_t* g, int32_t* b) {
  *r = 2570;
  *g = 41120;
  *b = 20560;
}

// The gain rounds to the nearest log2 and is held to 6..14. For example, a gain of 256 gives 8,
// 100 gives 6.64 + 0.5 and so 7, and 40000 gives 15 before being held to 14.
int32_t fr_filter_normalization(const int32_t coeff[6]) {
  const int32_t gain = 2 * (coeff[0] + coeff[1] + coeff[2] + coeff[3] + coeff[4]) + coeff[5];
  if (gain < 1) return 6;  // no logarithm: the smallest shift
  const int32_t nf = static_cast<int32_t>(std::log2(static_cast<double>(gain)) + 0.5);
  return nf < 6 ? 6 : nf > 14 ? 14 : nf;
}

void jeb_rux_common_calculate_af_awb_frstatistics_filter_coefficients(const fr_filter_fields filters[7],
                                                                      int32_t nf_x[7]) {
  // y00, y10, r, g and b take the even filter; y01 and y11 the odd one.
  constexpr bool kOdd[7] = {false, true, false, true, false, false, false};
  // A null coefficient or sign pointer skips that write, but nf_x is written for all seven
  // filters.
  for (int f = 0; f < 7; ++f) {
    const int32_t* taps = kOdd[f] ? kFrOddFilter : kFrEvenFilter;
    if (filters[f].coeff != nullptr) {
      for (int i = 0; i < 6; ++i) filters[f].coeff[i] = taps[i];
    }
    if (filters[f].sign_vec != nullptr) *filters[f].sign_vec = kOdd[f] ? kFrOddSign : kFrEvenSign;
    nf_x[f] = fr_filter_normalization(taps);
  }
}

// For example, widths up to 3264 give 0, 4000 gives 1 and 5000 gives 2.
void jeb_rux_common_calculate_af_awb_frstatistics_downscaling_factor(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                     int32_t* factor) {
  const int32_t w = run_kernel->resolution_history->output_width;
  *factor = w <= 3264 ? 0 : w <= 4616 ? 1 : 2;
}

void jeb_rux_common_calculate_af_awb_frstatistics_y_blending_weight(
    const rux::jeb_rux_algo_af_y_blending_t* af_y_blending, int32_t* y00, int32_t* y01, int32_t* y10, int32_t* y11) {
  // Without the input, all four weights are 0.
  const int32_t weight = af_y_blending != nullptr ? af_y_blending->af_y_blending_weight : 0;
  *y00 = weight;
  *y01 = weight;
  *y10 = weight;
  *y11 = weight;
}

fr_grid calculate_fr_grid(const jeb_isp_vmo_resolution_info& history) {
  fr_grid grid{};
  // The horizontal axis is sized on the width minus a margin on each side; the vertical axis uses
  // the full height.
  jeb_rux_block_utils::calculate_statistics_grid_block_size(
      rux::numeric::wrap_sub(history.output_width, 2 * kFrHorizontalMargin), 16, 32, 4, 8, &grid.grid_width,
      &grid.block_width);
  jeb_rux_block_utils::calculate_statistics_grid_block_size(history.output_height, 16, 24, 3, 8, &grid.grid_height,
                                                            &grid.block_height);
  return grid;
}

bool place_fr_grid(const jeb_isp_vmo_run_kernels* run_kernel, const fr_grid& grid, int32_t* x_start, int32_t* x_end,
                   int32_t* y_start, int32_t* y_end) {
  // The horizontal margin is applied on x only, with none on y. The result is false when the grid
  // cannot be placed, and the callers log this and fail.
  return jeb_rux_block_utils::calculate_statistics_x_y_start_end_params(
      run_kernel, kFrHorizontalMargin, 0, grid.grid_width, grid.block_width, grid.grid_height, grid.block_height,
      x_start, x_end, y_start, y_end, 1, false);
}

}  // namespace rux
