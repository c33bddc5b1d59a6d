// Shared arithmetic of the auto-exposure statistics kernels (aestatistics_2_0, aestatistics_2_1 and
// the older vmo_aestatistics): the histogram block lays a grid of equal blocks over the frame and
// weights every grid cell with a 4-bit weight. These helpers pick the sensor mode and the 4x4
// histogram-id pattern from the sensor's colour and exposure layout, size the region of interest,
// and spread the 3A weight grid over the record's eight cell arrays.
#pragma once

#include <cstdint>

#include "rux/direct_results/qov.h"
#include "rux/direct_results/vuq.h"

namespace rux::aestatistics_2 {

// Histogram id of each position of a 4x4 pixel cell, row by row (pat_00 ... pat_33).
struct aestatistics_pat {
  int32_t id[16];
};

// Cells of the statistics grid: at most 32 x 24, spread over eight arrays of 96.
constexpr int kCellArrays = 8;
constexpr int kCellsPerArray = 96;
constexpr int kMaxCells = kCellArrays * kCellsPerArray;
// A weight grid of 256 to 768 cells is spread over the statistics grid; weights are 4-bit.
constexpr uint32_t kMinWeightCells = 256;
constexpr uint32_t kMaxWeightCells = 768;
constexpr int32_t kMinWeight = 0;
constexpr int32_t kMaxWeight = 15;

// Sensor mode 2 for a multi-exposure sensor, else 1. Both md flags become true for a
// multi-exposure sensor with an md colour order; otherwise they keep the caller's values.
void set_sensor_parameters(const vuq_general_data_t* general_data, int& sensor_mode, bool& md_multi_a,
                           bool& md_multi_b);

// Whether the upper 4x2 part of the exposure pattern (rows 0 and 1) mixes exposures; false when
// `skip` is set.
bool does_upper_4x2_include_multi_exposure(const vuq_general_data_t* general_data, bool skip);

// Region of interest left by the margins; the width is halved first when `width_halved`.
void jeb_rux_common_calculate_aestatistics_max_roi(int frame_width, int frame_height, int x_margin, int y_margin,
                                                   bool width_halved, int& roi_width, int& roi_height);

// The histogram-id pattern: the Bayer cell (0 to 3) tiled, with the second exposure's ids (4 to 7)
// placed where a multi-exposure sensor has them.
void calculate_pat_parameters(const vuq_general_data_t* general_data, int sensor_mode, bool md_multi_a,
                              bool md_multi_b, aestatistics_pat& pat);

// Shift of each histogram id: 7 for ids 0 to 3; `value` for ids 4 to 7 when `flag`, else 7.
void jeb_rux_common_calculate_aestatistics_set_shift_id_parameters(int32_t shift_id[8], int32_t value, bool flag);

// Writes the weight of each statistics-grid cell i to element i / 8 of array i % 8, clamped to
// [min_weight, max_weight]. A weight grid of min_cells .. max_cells cells is resized to the
// statistics grid first when its size differs; without a usable weight grid every element of the
// eight arrays is 1.
void jeb_rux_common_calculate_aestatistics_set_cell_parameters(const jeb_qov_hist_weight_grid* weight_grid,
                                                               uint32_t min_cells, uint32_t max_cells, int grid_width,
                                                               int grid_height, int32_t min_weight,
                                                               int32_t max_weight,
                                                               int32_t (*cells[kCellArrays])[kCellsPerArray]);

// True when the weight grid and its weights are present and its size lies within the limits.
bool validate_weights_params(const jeb_qov_hist_weight_grid* weight_grid, uint32_t min_width, uint32_t max_width,
                             uint32_t min_height, uint32_t max_height);

// Limits of the statistics grid: 16 to 32 columns, 16 to 24 rows, blocks of 2^3 to 2^8 pixels.
constexpr int kMinGridWidth = 16;
constexpr int kMaxGridWidth = 32;
constexpr int kMinGridHeight = 16;
constexpr int kMaxGridHeight = 24;
constexpr int kMinBlockLog2 = 3;
constexpr int kMaxBlockLog2 = 8;

// The grid of aestatistics_2_0 and aestatistics_2_1 for one frame.
struct aestatistics_grid {
  int sensor_mode = 1;
  bool md_multi_a = false;
  bool md_multi_b = false;
  bool width_halved = true;  // the horizontal extent is frame_width / 2
  int frame_width = 0;
  int grid_width = 0;
  int block_width = 0;
  int grid_height = 0;
  int block_height = 0;
};

// Sensor mode, md flags, width halving and the grid and block sizes of a frame of
// frame_width x frame_height pixels.
aestatistics_grid calculate_aestatistics_grid(const vuq_general_data_t* general_data, int frame_width,
                                              int frame_height);

// Centres the grid in the frame (the entry's resolution history gives the height); false, after
// the placement's own error messages, when it does not fit.
bool place_aestatistics_grid(const jeb_isp_vmo_run_kernels* run_kernel, const aestatistics_grid& grid, int* x_start,
                             int* x_end, int* y_start, int* y_end);

// The record's eight cell arrays, cell0 ... cell7, in order.
template <typename Record>
void cell_arrays(Record* record, int32_t (*cells[kCellArrays])[kCellsPerArray]) {
  cells[0] = &record->cell0;
  cells[1] = &record->cell1;
  cells[2] = &record->cell2;
  cells[3] = &record->cell3;
  cells[4] = &record->cell4;
  cells[5] = &record->cell5;
  cells[6] = &record->cell6;
  cells[7] = &record->cell7;
}

// pat_00 ... pat_33 of a record from a pattern.
template <typename Record>
void write_pattern(Record* record, const aestatistics_pat& pat) {
  int32_t* const fields[16] = {&record->pat_00, &record->pat_01, &record->pat_02, &record->pat_03,
                               &record->pat_10, &record->pat_11, &record->pat_12, &record->pat_13,
                               &record->pat_20, &record->pat_21, &record->pat_22, &record->pat_23,
                               &record->pat_30, &record->pat_31, &record->pat_32, &record->pat_33};
  for (int i = 0; i < 16; ++i) *fields[i] = pat.id[i];
}

}  // namespace rux::aestatistics_2
