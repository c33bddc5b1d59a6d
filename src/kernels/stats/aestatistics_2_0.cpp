// Auto-exposure statistics, version 2.0. The grid follows from the frame size (half the resolution
// history's output width, halved again unless a non-md multi-exposure sensor mixes exposures in
// the upper 4x2 part of its cell) and the sensor's exposure layout; the 3A weight grid, when
// usable, gives the cell weights. The kernel is never bypassed: a disabled entry computes
// everything with the statistics off.
#include "kernels/stats/aestatistics_2_common.h"
#include "kernels/stats/statistics_shell.h"
#include "platform/jeb_log.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/exposure_fr_stats.h"
#include "utils/round_and_wrap.h"

namespace {
constexpr const char* kFunctionName = "jeb_rux_compute_aestatistics_2_0";
}  // namespace

int32_t jeb_rux_compute_aestatistics_2_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                         const jeb_qov_hist_weight_grid* weight_grid,
                                         const vuq_general_data_t* general_data,
                                         jeb_rux_isp_aestatistics_2_0_t* record) {
  namespace common = rux::aestatistics_2;
  namespace statistics = rux::statistics;
  const auto statistics_off = [](jeb_rux_isp_aestatistics_2_0_t* r) { r->ae_en = 0; };
  if (statistics::check(record, kFunctionName, statistics::has_frame(run_kernel) && general_data != nullptr,
                        statistics::kInputsNotAvailable, statistics_off) != 0) {
    return -1;
  }

  record->ae_en = run_kernel->enable;
  record->rst_hist_array = run_kernel->enable;

  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  const common::aestatistics_grid grid = common::calculate_aestatistics_grid(
      general_data, rux::numeric::shift_right_arith(history.output_width, 1), history.output_height);
  record->sensor_mode = grid.sensor_mode;
  record->grid_width = grid.grid_width;
  record->block_width = grid.block_width;
  record->grid_height = grid.grid_height;
  record->block_height = grid.block_height;
  if (!common::place_aestatistics_grid(run_kernel, grid, &record->x_start, &record->x_end, &record->y_start,
                                       &record->y_end)) {
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR in x_start=%d, x_end=%d, y_start=%d, y_end=%d parameters", kFunctionName,
            record->x_start, record->x_end, record->y_start, record->y_end);
    jeb_log(0,
            "JEBRUX: ERROR: %s: ERROR (sensor_mode=%d, input_frame_width=%d, width_halved=%d, grid_width=%d, "
            "block_width=%d, grid_height=%d, block_height=%d)",
            kFunctionName, grid.sensor_mode, grid.frame_width, grid.width_halved ? 1 : 0, grid.grid_width,
            grid.block_width, grid.grid_height, grid.block_height);
    return -1;
  }

  common::aestatistics_pat pat;
  common::calculate_pat_parameters(general_data, grid.sensor_mode, grid.md_multi_a, grid.md_multi_b, pat);
  common::write_pattern(record, pat);

  int32_t (*cells[common::kCellArrays])[common::kCellsPerArray];
  common::cell_arrays(record, cells);
  common::jeb_rux_common_calculate_aestatistics_set_cell_parameters(
      weight_grid, common::kMinWeightCells, common::kMaxWeightCells, grid.grid_width, grid.grid_height,
      common::kMinWeight, common::kMaxWeight, cells);

  common::jeb_rux_common_calculate_aestatistics_set_shift_id_parameters(record->shift_id, 0, grid.md_multi_b);
  return 0;
}
