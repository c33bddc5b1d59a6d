// White-balance statistics of the older generation: a grid of up to 80 x 60 blocks from the
// frame's origin, always read as a single-exposure GRBG sensor. A disabled kernel is reported as
// a failure with the statistics off.
#include "kernels/stats/awb_statistics_common.h"
#include "kernels/stats/statistics_shell.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/awb_hdr_stats.h"

namespace {

namespace common = rux::awb_statistics;
namespace statistics = rux::statistics;

constexpr int32_t kMaxGridWidth = 80;
constexpr int32_t kMaxGridHeight = 60;
constexpr int32_t kMaxBlockLog2 = 7;
constexpr int32_t kSaturationThreshold = 3400;

}  // namespace

int32_t jeb_rux_compute_vmo_awbstatistics(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const rux::jeb_rux_algo_awb_statistics_parameters_t* parameters,
                                          jeb_rux_isp_vmo_awbstatistics_t* record) {
  // A missing frame and a disabled kernel are the same failure, with the statistics off.
  const auto statistics_off = [](jeb_rux_isp_vmo_awbstatistics_t* r) {
    common::log_disabled_or_missing();
    r->awb_en = 0;
  };
  if (rux::contract::check(record, "jeb_rux_compute_vmo_awbstatistics", statistics::has_frame(run_kernel),
                           rux::contract::enabled(run_kernel), statistics_off, statistics_off,
                           statistics::kOutputNotValid) != 0) {
    return -1;
  }
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  // No sensor record: GRBG, one exposure, no crop remap.
  const common::awb_colour_setup colour = common::make_colour_setup(nullptr, &history);

  record->rgbs_incl_sat = 1;
  record->x_start = 0;
  record->y_start = 0;
  record->sensor_mode = colour.sensor_mode;
  record->grid_height_per_slice = 2;
  for (int32_t& threshold : record->rgbs_thr_cx) threshold = kSaturationThreshold;

  const common::awb_grid_rule rule = {
      common::max_cells(parameters != nullptr ? &parameters->max_grid_width : nullptr, kMaxGridWidth),
      common::max_cells(parameters != nullptr ? &parameters->max_grid_height : nullptr, kMaxGridHeight),
      kMaxBlockLog2,
      0,
      0,
      common::grid_start::origin,
      false,
      common::shift_rule::vmo};
  return common::compute_awb_grid(history, colour, rule, &jeb_rux_isp_vmo_awbstatistics_t::awb_en, record);
}
