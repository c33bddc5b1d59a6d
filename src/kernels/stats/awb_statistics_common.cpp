/*
 * Derives the white-balance statistics setup from the sensor data and the crop. It builds a colour
 * setup, a grid of power-of-two blocks on each axis with a fit check, the 4x4 colour ids shifted
 * to the crop origin, and the per-id shifts. calculate_awb_grid stores each axis as a cell count
 * (grid_width, grid_height) and a block log2 (block_width, block_height). awb_shifts takes those
 * log2 sizes together with the ids that awb_color_ids draws from a make_colour_setup result.
 */
#include "kernels/stats/awb_statistics_common.h"

#include <cstring>

#include "platform/jeb_log.h"
#include "rux/utils/cfa_pattern.h"
#include "utils/blocks_utils.h"
#include "utils/memcpy_s.h"
#include "utils/round_and_wrap.h"

namespace rux {

// Element (r, c) becomes the id at ((r + y_offset) % 4, (c + x_offset) % 4). With x_offset 1 the
// new first column is the old second, and an offset of 5 acts like 1. The function always returns
// 0.
int remap_to_input_cropped_data(int ids[4][4], unsigned short x_offset, unsigned short y_offset) {
  int remapped[4][4] = {};
  if (ids != nullptr) {
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) remapped[r][c] = ids[(y_offset + r) % 4][(x_offset + c) % 4];
    }
  }
  // A null pattern is reported by the copy and stays null.
  memcpy_s(ids, sizeof remapped, remapped, sizeof remapped);
  return 0;
}

// Null general data gives 0. A multi-exposure sensor, or a colour order from 256 to 263, gives 1.
void jeb_rux_common_calculate_awb_statistics_output_packed_parameter(const vuq_general_data_t* general_data,
                                                                     int* packed) {
  if (general_data == nullptr) {
    *packed = 0;
    return;
  }
  const uint32_t order = general_data->color_order;
  *packed = is_sensor_multi_exposure(general_data) || (order >= 256 && order <= 263) ? 1 : 0;
}

}  // namespace rux

namespace rux::awb_statistics {
namespace {

constexpr const char* kGridFunction = "awb_statistics_calc_grid_parameters";

// Frames up to this size get the smallest grid: 16 blocks of 8 pixels.
constexpr int32_t kSmallFrame = 128;
constexpr int32_t kMinCells = 16;
constexpr int32_t kMinLog2 = 3;

// Start of the grid on one axis.
int32_t axis_start(grid_start rule, int32_t size, int32_t covered, int sensor_mode) {
  if (rule == grid_start::origin) return 0;
  // Half the uncovered pixels, cleared to the colour-filter cell of the block: 4 pixels for a
  // 2x2 cell, 8 for a 4x4 one.
  const int32_t alignment = sensor_mode == 2 ? 8 : 4;
  return (rux::numeric::wrap_sub(size, covered) / 2) & -alignment;
}

// Shift of one colour id that occurs `count` times in the 4x4 cell; false for a count that is
// not a power of two.
bool shift_for_count(int32_t block_log2, int count, int32_t* shift) {
  int log2_count = 0;
  switch (count) {
    case 0:
    case 1: log2_count = 0; break;
    case 2: log2_count = 1; break;
    case 4: log2_count = 2; break;
    case 8: log2_count = 3; break;
    case 16: log2_count = 4; break;
    default: return false;
  }
  const int32_t v = block_log2 - 4 + log2_count - 1;
  *shift = v < 2 ? 2 : v > 15 ? 15 : v;
  return true;
}

}  // namespace

// The setup is zeroed first, so a null input leaves zero sensor data or crop. The helpers below
// work on the setup's own sensor copy.
awb_colour_setup make_colour_setup(const vuq_general_data_t* general_data,
                                   const jeb_isp_vmo_resolution_info* resolution_history) {
  awb_colour_setup colour;
  std::memset(&colour, 0, sizeof colour);
  if (general_data != nullptr) colour.sensor = *general_data;
  if (resolution_history != nullptr) {
    colour.crop.left = resolution_history->input_crop.left;
    colour.crop.top = resolution_history->input_crop.top;
  }
  jeb_rux_block_utils::set_bayer_order_to_grbg(&colour.sensor, &colour.crop, false);
  rux::jeb_rux_common_calculate_awb_statistics_output_packed_parameter(&colour.sensor, &colour.packed);
  jeb_rux_block_utils::get_sensor_mode(&colour.sensor, &colour.sensor_mode);
  return colour;
}

// Null tuning gives the limit. Otherwise the tuned value is clamped to 16..limit: 40 with limit 32
// gives 32, and 8 gives 16.
int32_t max_cells(const int32_t* tuned, int32_t limit) {
  if (tuned == nullptr) return limit;
  return *tuned < kMinCells ? kMinCells : *tuned > limit ? limit : *tuned;
}

void awb_grid_axis(int32_t size, int32_t max_cells, int32_t max_log2, int32_t align_log2, int32_t* cells,
                   int32_t* log2) {
  // A size of at least max_cells << max_log2 takes the largest grid, and a size up to 128 takes
  // the smallest, 16 blocks of 8.
  if (size >= rux::numeric::wrap_shl(max_cells, max_log2)) {
    *cells = max_cells;
    *log2 = max_log2;
    return;
  }
  if (size <= kSmallFrame) {
    *cells = kMinCells;
    *log2 = kMinLog2;
    return;
  }
  const int recommended = jeb_rux_block_utils::calculate_recommended_block_size(size, max_cells, max_log2, kMinLog2);
  jeb_rux_block_utils::calculate_grid_1D(size, kMinCells, max_cells, kMinLog2, max_log2, recommended, cells, log2,
                                         align_log2);
  // More than one block left over: try once with the next larger block.
  if (size - (*cells << *log2) > (1 << *log2)) {
    const int larger = recommended + 1 < max_log2 ? recommended + 1 : max_log2;
    jeb_rux_block_utils::calculate_grid_1D(size, kMinCells, max_cells, kMinLog2, max_log2, larger, cells, log2,
                                           align_log2);
  }
}

awb_grid calculate_awb_grid(int32_t width, int32_t height, const awb_grid_rule& rule, int sensor_mode) {
  awb_grid grid{};
  awb_grid_axis(width, rule.max_cells_x, rule.max_log2, rule.align_log2_x, &grid.grid_width, &grid.block_width);
  awb_grid_axis(height, rule.max_cells_y, rule.max_log2, rule.align_log2_y, &grid.grid_height, &grid.block_height);
  // 32 blocks of 2^6 cover 2048 pixels, and with a start of 0 the inclusive end is 2047.
  const int32_t covered_x = grid.grid_width << grid.block_width;
  const int32_t covered_y = grid.grid_height << grid.block_height;
  grid.x_start = axis_start(rule.start, width, covered_x, sensor_mode);
  grid.y_start = axis_start(rule.start, height, covered_y, sensor_mode);
  grid.x_end = grid.x_start + covered_x - 1;
  grid.y_end = grid.y_start + covered_y - 1;
  return grid;
}

bool awb_grid_fits(const awb_grid& grid, int32_t width, int32_t height) {
  // Width is tested first, so a failure logs one axis only.
  if (grid.x_end > width) {
    jeb_log(0, "JEBRUX: ERROR: %s: AWB ERROR: x_end > input_frame_width! %d > %d", kGridFunction, grid.x_end, width);
    return false;
  }
  if (grid.y_end > height) {
    jeb_log(0, "JEBRUX: ERROR: %s: AWB ERROR: y_end > input_frame_height! %d > %d", kGridFunction, grid.y_end,
            height);
    return false;
  }
  return true;
}

// The row-by-row pattern is shifted to the crop's left and top offsets and copied out as 16 ids.
// On failure ids is left unwritten.
bool awb_color_ids(const awb_colour_setup& colour, int32_t ids[16]) {
  int pattern[4][4];
  if (set_color_id_4x4(&colour.sensor, &pattern[0][0]) != 0) {
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR in setting ColorIDs !", "jeb_rux_common_awbstatistic");
    return false;
  }
  rux::remap_to_input_cropped_data(pattern, static_cast<unsigned short>(colour.crop.left),
                                   static_cast<unsigned short>(colour.crop.top));
  std::memcpy(ids, pattern, sizeof pattern);
  return true;
}

bool awb_shifts(shift_rule rule, int32_t block_width, int32_t block_height, int sensor_mode, const int32_t ids[16],
                int32_t shifts[8], int32_t* sat_shift) {
  const int32_t block_log2 = block_width + block_height;
  // With the vmo rule, block_log2 12 gives shift 13 (clamped to 8..16) and sat_shift 3 (clamped to
  // 0..6).
  if (rule == shift_rule::vmo) {
    const int32_t shift = block_log2 + 1 < 8 ? 8 : block_log2 + 1 > 16 ? 16 : block_log2 + 1;
    for (int k = 0; k < 8; ++k) shifts[k] = shift;
    *sat_shift = block_log2 > 14 ? 6 : block_log2 - 9 > 0 ? block_log2 - 9 : 0;
    return true;
  }

  bool valid = true;
  if (sensor_mode == 1) {
    const int32_t shift = block_log2 - 3 < 2 ? 2 : block_log2 - 3 > 15 ? 15 : block_log2 - 3;
    for (int k = 0; k < 8; ++k) shifts[k] = shift;
  } else {
    // Each id from 0 to 7 gets its shift from how often it occurs among the 16 ids. All eight
    // shifts are written before a bad count fails the call.
    for (int k = 0; k < 8; ++k) {
      int count = 0;
      for (int i = 0; i < 16; ++i) count += ids[i] == k ? 1 : 0;
      if (!shift_for_count(block_log2, count, &shifts[k])) valid = false;
    }
  }
  // On failure sat_shift stays unwritten. Otherwise block_log2 12 gives 4.
  if (!valid) return false;
  *sat_shift = block_log2 < 8 ? 0 : block_log2 >= 16 ? 8 : block_log2 - 8;
  return true;
}

void log_disabled_or_missing() {
  jeb_log(0, "JEBRUX: ERROR: %s: AWB ERROR: Error in arguments or AWB is disabled", kGridFunction);
}

}  // namespace rux::awb_statistics
