// Filter-response statistics grid, version 1.0 (see fr_grid_1_0.h). A missing input or a disabled
// kernel only turns the statistics off and counts as success.
#include "kernels/stats/fr_grid_1_0.h"

#include "kernel_class/kernel_class_compute.h"
#include "kernels/stats/fr_statistics_common.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/exposure_fr_stats.h"

namespace rux {

// The stream-constant stage has no change test; the per-frame stage is paired with
// isChanged_fr_grid_1_0, which compares the input's weight with the mBlendingWeight that this
// stage last wrote.
const quz::vector<RuxKernel_fr_grid_1_0::callPair, 2> RuxKernel_fr_grid_1_0::mCallPairs = {
    {&RuxKernel_fr_grid_1_0::jeb_wug_compute_fr_grid_1_0_stream_constant, nullptr},
    {&RuxKernel_fr_grid_1_0::jeb_wug_compute_fr_grid_1_0, &RuxKernel_fr_grid_1_0::isChanged_fr_grid_1_0},
};

namespace {
constexpr const char* kStreamConstantName = "jeb_wug_compute_fr_grid_1_0_stream_constant";
}  // namespace

// The same statistics_off lambda serves both the missing-input case and the disabled case. The
// stages below dereference run_kernel->resolution_history and the blending input without checking
// them, so they depend on this condition.
int32_t RuxKernel_fr_grid_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto statistics_off = [](Record* r) { r->y_fr_en = 0; };
  return contract::gate(record,
                        run_kernel != nullptr && input<jeb_rux_algo_af_y_blending_t>(in) != nullptr &&
                            run_kernel->resolution_history != nullptr,
                        contract::enabled(run_kernel), statistics_off, statistics_off);
}

int32_t RuxKernel_fr_grid_1_0::jeb_wug_compute_fr_grid_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                           const Inputs& /*in*/, OutputType* output) {
  jeb_rux_isp_fr_grid_1_0_t& r = *output->record();

  // The enable value is copied as it stands, not reduced to 0 or 1.
  r.y_fr_en = run_kernel->enable;
  // The factor is taken from the output width alone. For example, a width of 4000 gives 1.
  jeb_rux_common_calculate_af_awb_frstatistics_downscaling_factor(run_kernel, &r.downscaling_factor);
  const fr_grid grid = calculate_fr_grid(*run_kernel->resolution_history);
  r.grid_width = grid.grid_width;
  r.grid_height = grid.grid_height;
  r.block_width = grid.block_width;
  r.block_height = grid.block_height;
  r.sensor_mode = 1;

  // These start at zero so the error log prints defined numbers whatever the placement wrote.
  int32_t x_start = 0;
  int32_t x_end = 0;
  int32_t y_start = 0;
  int32_t y_end = 0;
  // On failure the grid and block fields are already written, but the record's ends keep their
  // earlier values.
  if (!place_fr_grid(run_kernel, grid, &x_start, &x_end, &y_start, &y_end)) {
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR in a_x_start=%d, a_x_end=%d, a_y_start=%d, a_y_end=%d parameters",
            kStreamConstantName, x_start, x_end, y_start, y_end);
    jeb_log(0,
            "JEBRUX: ERROR: %s: ERROR (cfa_type=%d, x_margin_divider=%d, horizontal_margin=%d, a_grid_width=%d, "
            "a_block_width=%d, a_grid_height=%d, a_block_height=%d)",
            kStreamConstantName, 1, 1, kFrHorizontalMargin, grid.grid_width, grid.block_width, grid.grid_height,
            grid.block_height);
    return -1;
  }
  r.x_start = x_start;
  r.x_end = x_end;
  r.y_start = y_start;
  r.y_end = y_end;

  // The helper fills seven shifts, and this kernel uses only the first four. Because v is held to
  // 7..8, they come out as v, v, v-3 and v-3, which is 4 to 8 and already inside 0..15. For
  // example, blocks 6 and 5 give v 7 and shifts {7, 7, 4, 4}.
  int32_t shifts[7];
  jeb_rux_common_calculate_af_awb_frstatistics_shftr_val(grid.block_width, grid.block_height, shifts);
  for (int i = 0; i < 4; ++i) r.shftr_val_x[i] = shifts[i] < 0 ? 0 : shifts[i] > 15 ? 15 : shifts[i];
  jeb_rux_common_calculate_af_awb_frstatistics_mask_output_enable_estimation_normalization_y(
      &r.mask_y0, &r.mask_y1, &r.oe_y0, &r.oe_y1, r.on_x_y0, r.on_x_y1);
  // This must follow the shared helper, which sets oe_y1 to 1; written afterwards, this kernel
  // turns the second luminance output off.
  r.oe_y1 = 0;
  // Each entry points into r, so writing through filters[f] fills the record.
  const fr_filter_fields filters[4] = {{r.y00_filter_coeff, &r.y00_filter_sign_vec},
                                       {r.y01_filter_coeff, &r.y01_filter_sign_vec},
                                       {r.y10_filter_coeff, &r.y10_filter_sign_vec},
                                       {r.y11_filter_coeff, &r.y11_filter_sign_vec}};
  // The luminance filters alternate between the even and the odd filter.
  for (int f = 0; f < 4; ++f) {
    // This gives y00 and y10 the even filter and y01 and y11 the odd one, the same assignment the
    // shared coefficient helper uses for those four filters.
    const int32_t* taps = f % 2 == 0 ? kFrEvenFilter : kFrOddFilter;
    for (int i = 0; i < 6; ++i) filters[f].coeff[i] = taps[i];
    *filters[f].sign_vec = f % 2 == 0 ? kFrEvenSign : kFrOddSign;
    // The normalisation is derived from the taps just written, so it always matches the filter
    // chosen for that slot.
    r.nf_x[f] = fr_filter_normalization(taps);
  }
  return 0;
}

int32_t RuxKernel_fr_grid_1_0::jeb_wug_compute_fr_grid_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                           const Inputs& in, OutputType* output) {
  const auto [af_y_blending] = in;
  jeb_rux_isp_fr_grid_1_0_t& r = *output->record();
  // The weight is kept so that isChanged_fr_grid_1_0 can compare the next input against the last
  // value written.
  mBlendingWeight = af_y_blending->af_y_blending_weight;
  r.y00_blending_weight = mBlendingWeight;
  r.y01_blending_weight = mBlendingWeight;
  r.y10_blending_weight = mBlendingWeight;
  r.y11_blending_weight = mBlendingWeight;
  return 0;
}

// A missing input reports no change, so the per-frame stage is not asked to read a null input.
bool RuxKernel_fr_grid_1_0::isChanged_fr_grid_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in) {
  const auto [af_y_blending] = in;
  return af_y_blending != nullptr && af_y_blending->af_y_blending_weight != mBlendingWeight;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(fr_grid_1_0, rux::RuxKernel_fr_grid_1_0, 1)
