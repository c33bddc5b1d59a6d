// Shared body of the white-balance (RGBS) statistics grid kernels awbstatistics_2_0,
// vmo_awbstatistics and rgbs_grid_1_0. The block sums R, G, B and saturation per colour channel
// over a grid of equal power-of-two blocks; these helpers bring the sensor's colour layout to the
// GRBG cell the block expects, size and place the grid, give each pixel of the 4x4 cell its
// colour id and derive the normalising shifts from the block size.
#pragma once

#include <cstdint>

#include "kernels/stats/aestatistics_2_common.h"
#include "rux/direct_results/vuq.h"
#include "rux/rux_types.h"

namespace rux {

// Rewrites a 4x4 id pattern as seen from a crop offset: new[r][c] = old[(y + r) % 4][(x + c) % 4].
// Returns 0; a null pattern is logged as a failed copy and left alone.
int remap_to_input_cropped_data(int ids[4][4], unsigned short x_offset, unsigned short y_offset);

// 1 when the sensor is multi-exposure or has a 4x4 RGB-IR order (256 to 263), else 0 (also
// without a sensor).
void jeb_rux_common_calculate_awb_statistics_output_packed_parameter(const vuq_general_data_t* general_data,
                                                                     int* packed);

}  // namespace rux

namespace rux::awb_statistics {

// The sensor as the statistics block sees it: a private copy of the caller's sensor record (all
// zero without one) brought to GRBG where the order allows, and the crop offset the colour ids
// are remapped by.
struct awb_colour_setup {
  vuq_general_data_t sensor;
  jeb_rectangle crop;
  int packed;       // the packed output flag
  int sensor_mode;  // 1: 2x2 colour cell; 2: 4x4 cell
};

awb_colour_setup make_colour_setup(const vuq_general_data_t* general_data,
                                   const jeb_isp_vmo_resolution_info* resolution_history);

// Where a kernel's grid starts and how it is normalised.
enum class grid_start { centred, origin };
enum class shift_rule { rgbs, vmo };

// How one kernel sizes and places its grid: per axis at most max_cells blocks of up to 2^max_log2
// pixels, the column count a multiple of 2^align_log2.
struct awb_grid_rule {
  int32_t max_cells_x;
  int32_t max_cells_y;
  int32_t max_log2;
  int32_t align_log2_x;
  int32_t align_log2_y;
  grid_start start;
  bool clamp_stored_ends;  // ends written held to 127..16383 (checked unclamped)
  shift_rule shifts;
};

// Maximum grid of a kernel: the tuning's maximum held to [16, limit], or the limit without tuning.
int32_t max_cells(const int32_t* tuned, int32_t limit);

// Cell count and block log2 of one axis of `size` pixels.
void awb_grid_axis(int32_t size, int32_t max_cells, int32_t max_log2, int32_t align_log2, int32_t* cells,
                   int32_t* log2);

// The grid of a frame, placed and sized, with its inclusive ends.
struct awb_grid {
  int32_t grid_width;
  int32_t grid_height;
  int32_t block_width;
  int32_t block_height;
  int32_t x_start;
  int32_t x_end;
  int32_t y_start;
  int32_t y_end;
};

awb_grid calculate_awb_grid(int32_t width, int32_t height, const awb_grid_rule& rule, int sensor_mode);

// False, after logging which end passed the frame, when the grid does not fit.
bool awb_grid_fits(const awb_grid& grid, int32_t width, int32_t height);

// The 4x4 colour ids of the normalised sensor, remapped by its crop; false (logged) for an order
// without a colour layout.
bool awb_color_ids(const awb_colour_setup& colour, int32_t ids[16]);

// The eight channel shifts and the saturation shift for blocks of 2^(block_width + block_height)
// pixels. In sensor mode 2 of the rgbs rule each id's shift follows from how often it occurs in
// the 4x4 cell; false when a count is not a power of two (that id's shift is not written).
bool awb_shifts(shift_rule rule, int32_t block_width, int32_t block_height, int sensor_mode, const int32_t ids[16],
                int32_t shifts[8], int32_t* sat_shift);

// Writes the grid, the ends, the colour ids and the shifts of a frame into a record whose other
// fields the kernel has set: the enable field is 0 and the result -1 when the grid does not fit
// or a shift has no value; the enable field stays 1 and the result is -1 when the colour ids fail.
template <typename Record>
int32_t compute_awb_grid(const jeb_isp_vmo_resolution_info& history, const awb_colour_setup& colour,
                         const awb_grid_rule& rule, int32_t Record::*enable, Record* record) {
  const awb_grid grid = calculate_awb_grid(history.output_width, history.output_height, rule, colour.sensor_mode);
  record->grid_width = grid.grid_width;
  record->grid_height = grid.grid_height;
  record->block_width = grid.block_width;
  record->block_height = grid.block_height;
  record->x_start = grid.x_start;
  record->y_start = grid.y_start;
  record->x_end = grid.x_end;
  record->y_end = grid.y_end;
  if (rule.clamp_stored_ends) {
    record->x_end = grid.x_end < 127 ? 127 : grid.x_end > 16383 ? 16383 : grid.x_end;
    record->y_end = grid.y_end < 127 ? 127 : grid.y_end > 16383 ? 16383 : grid.y_end;
  }
  if (!awb_grid_fits(grid, history.output_width, history.output_height)) {
    record->*enable = 0;
    return -1;
  }
  record->*enable = 1;

  aestatistics_2::aestatistics_pat pattern;
  if (!awb_color_ids(colour, pattern.id)) return -1;
  aestatistics_2::write_pattern(record, pattern);

  if (!awb_shifts(rule.shifts, grid.block_width, grid.block_height, colour.sensor_mode, pattern.id,
                  record->shftr_val_cx, &record->shftr_sat)) {
    record->*enable = 0;
    return -1;
  }
  return 0;
}

// The message of a disabled kernel or one without its frame size.
void log_disabled_or_missing();

}  // namespace rux::awb_statistics
