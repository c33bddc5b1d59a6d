// Statistics grid sizing: per axis a number of cells and a power-of-two block size (given as its
// base-2 logarithm), and the placement of the grid centred in the frame with its start aligned to
// the colour-filter pattern.
#pragma once

#include "rux/rux_types.h"

namespace jeb_rux_block_utils {

// The block log2 in min_log2 .. max_log2 whose clamped cell count covers the most of `size`
// without exceeding it (the smallest wins a tie; min_log2 when even that covers too much or when
// max_log2 < min_log2). Unsigned arithmetic throughout.
unsigned int calculate_recommended_block_size(unsigned int size, unsigned int max_log2, unsigned int min_log2,
                                              unsigned int max_cells, unsigned int min_cells);

// trunc(log2(size / cells)) with the quotient in single precision, raised to min_log2 and then
// lowered to max_log2. A quotient with no logarithm (0, negative) gives the lower limit.
int calculate_recommended_block_size(int size, int cells, int max_log2, int min_log2);

// Cell count and block log2 of one axis, starting from a block of 2^initial_log2 pixels and
// adjusting it pixel by pixel until the cell count (a multiple of 2^alignment_log2) lies within
// the limits where it can.
void calculate_grid_1D(int size, int min_cells, int max_cells, int min_log2, int max_log2, int initial_log2,
                       int* cells_out, int* log2_out, int alignment_log2);

// Cell count and block log2 of one axis of a statistics grid.
void calculate_statistics_grid_block_size(int size, int min_cells, int max_cells, int min_log2, int max_log2,
                                          int* cells_out, int* log2_out);

// Centres a grid of grid_width x grid_height blocks in the frame of the entry's resolution
// history (output size; the width halved when `width_halved`), with the start rounded up to 2
// pixels for sensor mode 1 and 4 for mode 2. Writes x start and end, then y start and end; a
// grid that ends beyond the frame on an axis is logged and gives false, leaving the later axis
// unwritten. Without an entry or resolution history nothing is written and the result is false.
bool calculate_statistics_x_y_start_end_params(const jeb_isp_vmo_run_kernels* run_kernel, int min_x_start,
                                               int min_y_start, int grid_width, int block_width_log2, int grid_height,
                                               int block_height_log2, int* x_start, int* x_end, int* y_start,
                                               int* y_end, int sensor_mode, bool width_halved);

// The same with the frame width given by the caller (still halved when `width_halved`); the frame
// height comes from the resolution history.
bool ae_statistics_2_calculate_statistics_x_y_start_end_params(const jeb_isp_vmo_run_kernels* run_kernel,
                                                               int min_x_start, int min_y_start, int grid_width,
                                                               int block_width_log2, int grid_height,
                                                               int block_height_log2, int* x_start, int* x_end,
                                                               int* y_start, int* y_end, int sensor_mode,
                                                               bool width_halved, int frame_width);

}  // namespace jeb_rux_block_utils
