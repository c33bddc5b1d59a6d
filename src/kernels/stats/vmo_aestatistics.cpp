// Auto-exposure statistics of the older generation. Each axis gets the most cells that fit from a
// recommended block of about 1/20 of the width (1/16 of the height); frames beyond what the largest
// grid covers get it whole, frames below the smallest grid get the smallest. The grid starts at the
// frame's origin and always has the single-exposure pattern.
#include "kernels/stats/aestatistics_2_common.h"
#include "kernels/stats/statistics_shell.h"
#include "platform/jeb_log.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/exposure_fr_stats.h"
#include "utils/statistics_grid.h"

namespace {

namespace common = rux::aestatistics_2;

// One axis of the grid. Sizes above `largest` (the largest grid at the largest block, less one
// pixel) take that grid; sizes up to kSmallest (the smallest grid at the smallest block, less one)
// take the smallest grid; sizes between are searched from a recommended block.
struct axis_limits {
  int min_cells;
  int max_cells;
  int largest;
  int recommended_cells;  // the block is recommended as size / recommended_cells
};
constexpr axis_limits kHorizontal = {common::kMinGridWidth, common::kMaxGridWidth, 8191, 20};
constexpr axis_limits kVertical = {common::kMinGridHeight, common::kMaxGridHeight, 6143, 16};
constexpr int kSmallest = 127;

void size_axis(int size, const axis_limits& limits, int32_t* cells, int32_t* block_log2) {
  if (size > limits.largest) {
    *cells = limits.max_cells;
    *block_log2 = common::kMaxBlockLog2;
  } else if (size > kSmallest) {
    const int recommended = jeb_rux_block_utils::calculate_recommended_block_size(
        size, limits.recommended_cells, common::kMaxBlockLog2, common::kMinBlockLog2);
    jeb_rux_block_utils::calculate_grid_1D(size, limits.min_cells, limits.max_cells, common::kMinBlockLog2,
                                           common::kMaxBlockLog2, recommended, cells, block_log2, 0);
  } else {
    *cells = limits.min_cells;
    *block_log2 = common::kMinBlockLog2;
  }
}

// Histogram ids of the 4x4 cell, row by row: the four Bayer positions in the top-left 2x2 only.
constexpr common::aestatistics_pat kVmoPattern = {{0, 1, 0, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

}  // namespace

int32_t jeb_rux_compute_vmo_aestatistics(const jeb_isp_vmo_run_kernels* run_kernel,
                                         const jeb_qov_hist_weight_grid* weight_grid,
                                         jeb_rux_isp_vmo_aestatistics_t* record) {
  if (!rux::statistics::has_frame(run_kernel) || record == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: AE statistics: error in arguments!");
    return -1;
  }
  record->ae_en = run_kernel->enable != 0 ? 1 : 0;
  const int width = run_kernel->resolution_history->output_width;
  const int height = run_kernel->resolution_history->output_height;

  size_axis(width, kHorizontal, &record->grid_width, &record->block_width);
  size_axis(height, kVertical, &record->grid_height, &record->block_height);

  record->sensor_mode = 1;
  record->rst_hist_array = 1;
  record->x_start = 0;
  record->y_start = 0;
  record->x_end = (record->grid_width << record->block_width) - 1;
  record->y_end = (record->grid_height << record->block_height) - 1;
  if (width < record->x_end) jeb_log(0, "JEBRUX: ERROR: ERROR: x_end > input_frame_width!");
  if (height < record->y_end) jeb_log(0, "JEBRUX: ERROR: ERROR: y_end > input_frame_height!");

  common::write_pattern(record, kVmoPattern);

  int32_t (*cells[common::kCellArrays])[common::kCellsPerArray];
  common::cell_arrays(record, cells);
  common::jeb_rux_common_calculate_aestatistics_set_cell_parameters(
      weight_grid, common::kMinWeightCells, common::kMaxWeightCells, record->grid_width, record->grid_height,
      common::kMinWeight, common::kMaxWeight, cells);
  return 0;
}
