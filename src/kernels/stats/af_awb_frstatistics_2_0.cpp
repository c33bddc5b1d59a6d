// Filter-response statistics for focus and white balance, version 2.0: a grid of up to 32 x 24
// blocks between 96-pixel side margins, the fixed filter set, the shifts from the block size, the
// downscaling factor from the frame width and the luminance blending weight from the tuning. The
// kernel is never bypassed: a disabled entry computes everything with the statistics off.
#include "kernels/stats/fr_statistics_common.h"
#include "kernels/stats/statistics_shell.h"
#include "platform/jeb_log.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/exposure_fr_stats.h"

namespace {
constexpr const char* kFunctionName = "jeb_rux_compute_af_awb_frstatistics_2_0";
}  // namespace

int32_t jeb_rux_compute_af_awb_frstatistics_2_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                                const rux::jeb_rux_algo_af_y_blending_t* af_y_blending,
                                                jeb_rux_isp_af_awb_frstatistics_2_0_t* record) {
  namespace statistics = rux::statistics;
  const auto statistics_off = [](jeb_rux_isp_af_awb_frstatistics_2_0_t* r) {
    r->y_fr_en = 0;
    r->awb_fr_en = 0;
  };
  if (statistics::check(record, kFunctionName, statistics::has_frame(run_kernel), statistics::kKernelsNotAvailable,
                        statistics_off) != 0) {
    return -1;
  }
  jeb_rux_isp_af_awb_frstatistics_2_0_t& r = *record;
  r.y_fr_en = run_kernel->enable;
  r.awb_fr_en = run_kernel->enable;
  rux::jeb_rux_common_calculate_af_awb_frstatistics_downscaling_factor(run_kernel, &r.downscaling_factor);

  const rux::fr_grid grid = rux::calculate_fr_grid(*run_kernel->resolution_history);
  r.grid_width = grid.grid_width;
  r.block_width = grid.block_width;
  r.grid_height = grid.grid_height;
  r.block_height = grid.block_height;
  r.sensor_mode = 1;
  const bool slice_valid =
      rux::jeb_rux_common_calculate_af_awb_frstatistics_grid_height_per_slice(1, r.grid_width,
                                                                              &r.grid_height_per_slice);
  const bool placed = rux::place_fr_grid(run_kernel, grid, &r.x_start, &r.x_end, &r.y_start, &r.y_end);
  if (!slice_valid || !placed) {
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR in either grid_height_per_slice, x_start, x_end, y_start or y_end parameters",
            kFunctionName);
    return -1;
  }

  rux::jeb_rux_common_calculate_af_awb_frstatistics_shftr_val(r.block_width, r.block_height, r.shftr_val_x);
  rux::jeb_rux_common_calculate_af_awb_frstatistics_gx(r.gx_0, r.gx_1, r.gx_2, r.gx_3);
  rux::write_fixed_filter_set(r, r.nf_x);
  rux::jeb_rux_common_calculate_af_awb_frstatistics_y_blending_weight(
      af_y_blending, &r.y00_blending_weight, &r.y01_blending_weight, &r.y10_blending_weight, &r.y11_blending_weight);
  return 0;
}
