#include "kernels/stats/aestatistics_2_common.h"

#include "rux/utils/c_utils.h"
#include "rux/utils/cfa_pattern.h"
#include "utils/round_and_wrap.h"
#include "utils/statistics_grid.h"

namespace rux::aestatistics_2 {
namespace {

// Histogram ids of the 4x4 cell, row by row. Ids 0 to 3 are the positions of a 2x2 Bayer cell
// (row parity + 2 x column parity); 4 to 7 the same positions of the second exposure.
constexpr aestatistics_pat kBasePattern = {{0, 2, 0, 2, 1, 3, 1, 3, 0, 2, 0, 2, 1, 3, 1, 3}};
// md multi-exposure sensor: the exposures alternate in 2x2 checkerboard blocks.
constexpr aestatistics_pat kMdPattern = {{0, 2, 4, 6, 1, 3, 5, 7, 4, 6, 0, 2, 5, 7, 1, 3}};
// Upper 4x2 mixing exposures: columns 2 and 3 carry the second exposure.
constexpr aestatistics_pat kMixedColumnsPattern = {{0, 2, 4, 6, 1, 3, 5, 7, 0, 2, 4, 6, 1, 3, 5, 7}};
// Otherwise rows 2 and 3 carry the second exposure.
constexpr aestatistics_pat kMixedRowsPattern = {{0, 2, 0, 2, 1, 3, 1, 3, 4, 6, 4, 6, 5, 7, 5, 7}};

// The weight of a grid without a usable weight grid.
constexpr int32_t kDefaultWeight = 1;

void fill_default_weights(int32_t (*cells[kCellArrays])[kCellsPerArray]) {
  for (int a = 0; a < kCellArrays; ++a) {
    for (int32_t& weight : *cells[a]) weight = kDefaultWeight;
  }
}

}  // namespace

void set_sensor_parameters(const vuq_general_data_t* general_data, int& sensor_mode, bool& md_multi_a,
                           bool& md_multi_b) {
  const bool multi_exposure = is_sensor_multi_exposure(general_data);
  sensor_mode = multi_exposure ? 2 : 1;
  if (multi_exposure && is_md_sensor(general_data->color_order)) {
    md_multi_a = true;
    md_multi_b = true;
  }
}

bool does_upper_4x2_include_multi_exposure(const vuq_general_data_t* general_data, bool skip) {
  if (skip || general_data == nullptr) return false;
  for (int i = 1; i < 8; ++i) {
    if (general_data->sve_pattern[i] != general_data->sve_pattern[0]) return true;
  }
  return false;
}

void jeb_rux_common_calculate_aestatistics_max_roi(int frame_width, int frame_height, int x_margin, int y_margin,
                                                   bool width_halved, int& roi_width, int& roi_height) {
  const int width = width_halved ? rux::numeric::shift_right_arith(frame_width, 1) : frame_width;
  roi_width = rux::numeric::wrap_sub(width, x_margin);
  roi_height = rux::numeric::wrap_sub(frame_height, y_margin);
}

void calculate_pat_parameters(const vuq_general_data_t* general_data, int sensor_mode, bool md_multi_a,
                              bool md_multi_b, aestatistics_pat& pat) {
  pat = kBasePattern;
  if (sensor_mode != 2) return;
  // For an md sensor the upper 4x2 test is skipped, so the md pattern applies.
  if (does_upper_4x2_include_multi_exposure(general_data, md_multi_a)) {
    pat = kMixedColumnsPattern;
  } else if (md_multi_b) {
    pat = kMdPattern;
  } else {
    pat = kMixedRowsPattern;
  }
}

void jeb_rux_common_calculate_aestatistics_set_shift_id_parameters(int32_t shift_id[8], int32_t value, bool flag) {
  constexpr int32_t kDefaultShift = 7;
  for (int i = 0; i < 4; ++i) shift_id[i] = kDefaultShift;
  for (int i = 4; i < 8; ++i) shift_id[i] = flag ? value : kDefaultShift;
}

void jeb_rux_common_calculate_aestatistics_set_cell_parameters(const jeb_qov_hist_weight_grid* weight_grid,
                                                               uint32_t min_cells, uint32_t max_cells, int grid_width,
                                                               int grid_height, int32_t min_weight,
                                                               int32_t max_weight,
                                                               int32_t (*cells[kCellArrays])[kCellsPerArray]) {
  const bool present = weight_grid != nullptr && weight_grid->weights != nullptr;
  const uint32_t weight_cells =
      present ? static_cast<uint32_t>(weight_grid->grid_width) * weight_grid->grid_height : 0;
  // The statistics grid never has more cells than the eight arrays hold; a larger one (or a
  // negative side) is no grid the weights could be spread over.
  const int64_t grid_cells = static_cast<int64_t>(grid_width) * grid_height;
  if (!present || weight_cells < min_cells || weight_cells > max_cells || grid_width < 0 || grid_height < 0 ||
      grid_cells > kMaxCells) {
    fill_default_weights(cells);
    return;
  }

  const uint8_t* weights = weight_grid->weights;
  uint8_t resized[kMaxCells] = {};
  if (weight_grid->grid_width != grid_width || weight_grid->grid_height != grid_height) {
    // A weight grid with a side of 1 cannot be resized: it counts as no weight grid.
    if (resize_2d_array_uint8(weights, weight_grid->grid_width, weight_grid->grid_height, resized,
                              static_cast<uint32_t>(grid_width), static_cast<uint32_t>(grid_height)) != 0) {
      fill_default_weights(cells);
      return;
    }
    weights = resized;
  }
  for (int64_t i = 0; i < grid_cells; ++i) {
    int32_t weight = weights[i];
    if (weight < min_weight) weight = min_weight;
    if (weight > max_weight) weight = max_weight;
    (*cells[i % kCellArrays])[i / kCellArrays] = weight;
  }
}

bool validate_weights_params(const jeb_qov_hist_weight_grid* weight_grid, uint32_t min_width, uint32_t max_width,
                             uint32_t min_height, uint32_t max_height) {
  if (weight_grid == nullptr || weight_grid->weights == nullptr) return false;
  const uint32_t width = weight_grid->grid_width;
  const uint32_t height = weight_grid->grid_height;
  return min_width <= width && width <= max_width && min_height <= height && height <= max_height;
}

aestatistics_grid calculate_aestatistics_grid(const vuq_general_data_t* general_data, int frame_width,
                                              int frame_height) {
  aestatistics_grid grid;
  set_sensor_parameters(general_data, grid.sensor_mode, grid.md_multi_a, grid.md_multi_b);
  grid.frame_width = frame_width;
  grid.width_halved = !does_upper_4x2_include_multi_exposure(general_data, grid.md_multi_a);
  int roi_width = 0;
  int roi_height = 0;
  jeb_rux_common_calculate_aestatistics_max_roi(frame_width, frame_height, 0, 0, grid.width_halved, roi_width,
                                                roi_height);
  jeb_rux_block_utils::calculate_statistics_grid_block_size(roi_width, kMinGridWidth, kMaxGridWidth, kMinBlockLog2,
                                                            kMaxBlockLog2, &grid.grid_width, &grid.block_width);
  jeb_rux_block_utils::calculate_statistics_grid_block_size(roi_height, kMinGridHeight, kMaxGridHeight, kMinBlockLog2,
                                                            kMaxBlockLog2, &grid.grid_height, &grid.block_height);
  return grid;
}

bool place_aestatistics_grid(const jeb_isp_vmo_run_kernels* run_kernel, const aestatistics_grid& grid, int* x_start,
                             int* x_end, int* y_start, int* y_end) {
  return jeb_rux_block_utils::ae_statistics_2_calculate_statistics_x_y_start_end_params(
      run_kernel, 0, 0, grid.grid_width, grid.block_width, grid.grid_height, grid.block_height, x_start, x_end, y_start,
      y_end, grid.sensor_mode, grid.width_halved, grid.frame_width);
}

}  // namespace rux::aestatistics_2
