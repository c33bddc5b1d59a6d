// Filter-response statistics of the older generation: a grid of up to 32 x 32 blocks starting 20
// pixels in from the left and centred vertically, with the fixed filter set. The kernel is never
// bypassed: a disabled entry computes everything with the statistics off.
#include "kernels/stats/fr_statistics_common.h"
#include "kernels/stats/statistics_shell.h"
#include "platform/jeb_log.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/exposure_fr_stats.h"
#include "utils/round_and_wrap.h"
#include "utils/statistics_grid.h"

namespace {

// Left and right margin of the grid.
constexpr int32_t kMargin = 20;

// One axis: the largest grid beyond 8191 pixels, the smallest up to 127, else searched from a
// block of about 1/20 of the size.
void size_axis(int32_t size, int32_t* cells, int32_t* block_log2) {
  if (size > 8191) {
    *cells = 32;
    *block_log2 = 8;
  } else if (size > 127) {
    const int recommended = jeb_rux_block_utils::calculate_recommended_block_size(size, 20, 8, 3);
    jeb_rux_block_utils::calculate_grid_1D(size, 16, 32, 3, 8, recommended, cells, block_log2, 0);
  } else {
    *cells = 16;
    *block_log2 = 3;
  }
}

}  // namespace

int32_t jeb_rux_compute_vmo_af_awb_fr_statistics(const jeb_isp_vmo_run_kernels* run_kernel,
                                                 jeb_rux_isp_vmo_af_awb_fr_statistics_t* record) {
  // This generation's messages name the block, not the function; a missing frame writes nothing.
  if (rux::statistics::check(record, "AF_AWB_FR", rux::statistics::has_frame(run_kernel),
                             "JEBRUX: ERROR: %s ERROR: kernels are not available!", rux::contract::WriteNothing{},
                             "JEBRUX: ERROR: %s ERROR: output ptr is not valid!") != 0) {
    return -1;
  }
  jeb_rux_isp_vmo_af_awb_fr_statistics_t& r = *record;
  const int32_t enabled = run_kernel->enable != 0 ? 1 : 0;
  r.y_fr_en = enabled;
  r.awb_fr_en = enabled;
  r.ff_en = enabled;

  const int32_t width = run_kernel->resolution_history->output_width;
  const int32_t height = run_kernel->resolution_history->output_height;
  size_axis(rux::numeric::wrap_sub(width, 2 * kMargin), &r.grid_width, &r.block_width);
  size_axis(height, &r.grid_height, &r.block_height);
  r.grid_height_per_slice = 2 * r.grid_width <= 32 ? 2 : 1;

  r.x_start = kMargin;
  r.x_end = (r.grid_width << r.block_width) + kMargin - 1;
  if (r.x_end >= rux::numeric::wrap_sub(width, kMargin)) {
    jeb_log(0, "JEBRUX: ERROR: ERROR: x_end > input_frame_width!");
    return -1;
  }
  const int32_t covered = r.grid_height << r.block_height;
  const int32_t uncovered = rux::numeric::wrap_sub(height, covered);
  r.y_start = uncovered >= -1 ? uncovered / 2 : 0;
  r.y_end = r.y_start + covered - 1;
  if (r.y_end >= height) {
    jeb_log(0, "JEBRUX: ERROR: ERROR: y_end > input_frame_height!");
    return -1;
  }

  r.sensor_mode = 1;
  rux::jeb_rux_common_calculate_af_awb_frstatistics_shftr_val(r.block_width, r.block_height, r.shftr_val_x);
  rux::jeb_rux_common_calculate_af_awb_frstatistics_gx(r.gx0, r.gx1, r.gx2, r.gx3);
  // The older generation writes its normalisations as constants: 9 for the fixed taps.
  int32_t normalizations[7];
  rux::write_fixed_filter_set(r, normalizations);
  for (int32_t& nf : r.nf_x) nf = 9;
  return 0;
}
