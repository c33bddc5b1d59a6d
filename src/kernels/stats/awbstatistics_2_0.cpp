// White-balance statistics, version 2.0: the RGBS block sums each colour channel over a grid of
// up to 96 x 72 blocks centred in the frame. The grid follows from the frame size and the
// tuning's largest grid; the colour ids and shifts from the sensor's colour and exposure layout.
// A disabled kernel is reported as a failure with the statistics off.
#include "kernels/stats/awb_statistics_common.h"
#include "kernels/stats/statistics_shell.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/awb_hdr_stats.h"

namespace {

namespace common = rux::awb_statistics;
namespace statistics = rux::statistics;

constexpr const char* kFunctionName = "jeb_rux_compute_awbstatistics_2_0";
constexpr int32_t kMaxGridWidth = 96;
constexpr int32_t kMaxGridHeight = 72;
constexpr int32_t kMaxBlockLog2 = 8;
constexpr int32_t kSaturationThreshold = 32000;

}  // namespace

int32_t jeb_rux_compute_awbstatistics_2_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const vuq_general_data_t* general_data,
                                          const rux::jeb_rux_algo_awb_statistics_parameters_t* parameters,
                                          jeb_rux_isp_awbstatistics_2_0_t* record) {
  const auto statistics_off = [](jeb_rux_isp_awbstatistics_2_0_t* r) { r->awb_en = 0; };
  if (statistics::check(record, kFunctionName, statistics::has_frame(run_kernel), statistics::kInputsNotAvailable,
                        statistics_off) != 0) {
    return -1;
  }
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  const common::awb_colour_setup colour = common::make_colour_setup(general_data, &history);
  record->output_packed = colour.packed;
  // Disabled only after the packed flag is written.
  if (run_kernel->enable == 0) {
    common::log_disabled_or_missing();
    statistics_off(record);
    return -1;
  }

  record->sensor_mode = colour.sensor_mode;
  record->rgbs_incl_sat = 1;
  record->grid_height_per_slice = 1;
  for (int32_t& threshold : record->rgbs_thr_cx) threshold = kSaturationThreshold;

  const common::awb_grid_rule rule = {
      common::max_cells(parameters != nullptr ? &parameters->max_grid_width : nullptr, kMaxGridWidth),
      common::max_cells(parameters != nullptr ? &parameters->max_grid_height : nullptr, kMaxGridHeight),
      kMaxBlockLog2,
      2,
      0,
      common::grid_start::centred,
      false,
      common::shift_rule::rgbs};
  return common::compute_awb_grid(history, colour, rule, &jeb_rux_isp_awbstatistics_2_0_t::awb_en, record);
}
