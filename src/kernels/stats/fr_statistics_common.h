// Shared helpers of the filter-response statistics kernels af_awb_frstatistics_2_0 and
// fr_grid_1_0 (the fixed filter set also serves vmo_af_awb_fr_statistics). The block runs small
// separable band-pass filters over luminance (y00, y01, y10, y11) and over R, G and B and sums
// their responses per grid block; the filter taps, masks and channel selections are fixed, the
// grid, its placement, the shifts and the luminance blending weights follow the frame.
#pragma once

#include <cstdint>

#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"

namespace rux {

// Rows of the grid per slice: `requested` while requested x grid_width <= 32, else 1; false
// (logged) only for a grid wider than 32.
bool jeb_rux_common_calculate_af_awb_frstatistics_grid_height_per_slice(int32_t requested, int32_t grid_width,
                                                                       int32_t* slice);
// v, v, v - 3, v - 3, v, v, v with v the larger block log2 held to 7..8.
void jeb_rux_common_calculate_af_awb_frstatistics_shftr_val(int32_t block_width, int32_t block_height,
                                                            int32_t out[7]);
// All sixteen gains 8.
void jeb_rux_common_calculate_af_awb_frstatistics_gx(int32_t gx_0[4], int32_t gx_1[4], int32_t gx_2[4],
                                                     int32_t gx_3[4]);
// Masks 33, output enables 1, normalisations 5.
void jeb_rux_common_calculate_af_awb_frstatistics_mask_output_enable_estimation_normalization_y(
    int32_t* mask_y0, int32_t* mask_y1, int32_t* oe_y0, int32_t* oe_y1, int32_t on_x_y0[4], int32_t on_x_y1[4]);
// The colour channel selections 2570, 41120, 20560.
void jeb_rux_common_calculate_af_awb_frstatistics_r_g_b_select(int32_t* r, int32_t* g, int32_t* b);

// The seven filters in the order y00, y01, y10, y11, r, g, b: coefficients, sign vectors and
// normalisation shifts. A null filter is skipped.
struct fr_filter_fields {
  int32_t* coeff;  // 6 values
  int32_t* sign_vec;
};
void jeb_rux_common_calculate_af_awb_frstatistics_filter_coefficients(const fr_filter_fields filters[7],
                                                                      int32_t nf_x[7]);
// The normalisation shift of a filter: the rounded log2 of its gain 2 x (c0 + ... + c4) + c5,
// held to 6..14.
int32_t fr_filter_normalization(const int32_t coeff[6]);

// 0 up to 3264 columns, 1 up to 4616, else 2.
void jeb_rux_common_calculate_af_awb_frstatistics_downscaling_factor(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                     int32_t* factor);
// The tuning's weight for all four luminance filters; 0 without the record.
void jeb_rux_common_calculate_af_awb_frstatistics_y_blending_weight(
    const rux::jeb_rux_algo_af_y_blending_t* af_y_blending, int32_t* y00, int32_t* y01, int32_t* y10, int32_t* y11);

// The fixed luminance and colour filters (half of a symmetric eleven-tap filter and its centre
// tap), as tuned.
constexpr int32_t kFrEvenFilter[6] = {12, 19, 26, 33, 37, 254};
constexpr int32_t kFrEvenSign = 1023;
constexpr int32_t kFrOddFilter[6] = {6, 1, 15, 35, 51, 192};
constexpr int32_t kFrOddSign = 510;

// The grid of af_awb_frstatistics_2_0 and fr_grid_1_0: 96 columns kept free on each side.
constexpr int32_t kFrHorizontalMargin = 96;
struct fr_grid {
  int32_t grid_width;
  int32_t block_width;
  int32_t grid_height;
  int32_t block_height;
};
fr_grid calculate_fr_grid(const jeb_isp_vmo_resolution_info& history);
// Places the grid (start at least 96 across, rounded up to even); false after the placement's
// messages when it does not fit.
bool place_fr_grid(const jeb_isp_vmo_run_kernels* run_kernel, const fr_grid& grid, int32_t* x_start, int32_t* x_end,
                   int32_t* y_start, int32_t* y_end);

// The fixed part of a record with all seven filters: masks, output enables and normalisations,
// channel selections, filter coefficients and sign vectors; the filters' normalisation shifts go
// to nf_x.
template <typename Record>
void write_fixed_filter_set(Record& r, int32_t nf_x[7]) {
  jeb_rux_common_calculate_af_awb_frstatistics_mask_output_enable_estimation_normalization_y(
      &r.mask_y0, &r.mask_y1, &r.oe_y0, &r.oe_y1, r.on_x_y0, r.on_x_y1);
  jeb_rux_common_calculate_af_awb_frstatistics_r_g_b_select(&r.r_select, &r.g_select, &r.b_select);
  const fr_filter_fields filters[7] = {
      {r.y00_filter_coeff, &r.y00_filter_sign_vec}, {r.y01_filter_coeff, &r.y01_filter_sign_vec},
      {r.y10_filter_coeff, &r.y10_filter_sign_vec}, {r.y11_filter_coeff, &r.y11_filter_sign_vec},
      {r.r_filter_coeff, &r.r_filter_sign_vec},     {r.g_filter_coeff, &r.g_filter_sign_vec},
      {r.b_filter_coeff, &r.b_filter_sign_vec}};
  jeb_rux_common_calculate_af_awb_frstatistics_filter_coefficients(filters, nf_x);
}

}  // namespace rux
