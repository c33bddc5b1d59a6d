// Statistics grid sizing and placement for the exposure, white-balance and filter-response
// statistics kernels.
#include "utils/statistics_grid.h"

#include <cmath>
#include <cstdint>

#include "platform/jeb_log.h"
#include "utils/round_and_wrap.h"

namespace jeb_rux_block_utils {
namespace {

using rux::numeric::wrap_add;
using rux::numeric::wrap_shl;
using rux::numeric::wrap_sub;

// 1 / ln 2 held as a single-precision value one unit above the nearest one; with it
// trunc(ln(x) * kInvLn2) gives the whole exponent for exact powers of two.
constexpr double kInvLn2 = 1.442695140838623;
static_assert(kInvLn2 == static_cast<double>(1.442695140838623f), "single-precision constant");

// trunc(ln(x) * kInvLn2) with x taken through single precision, then raised to lo and lowered to hi.
// No logarithm (x of 0 or below) counts as below every limit.
int clamped_log2(float x, int lo, int hi) {
  double r = std::trunc(std::log(static_cast<double>(x)) * kInvLn2);
  // A zero or negative x makes the logarithm infinite or NaN; NaN fails every comparison, so this
  // negated test lifts it to lo as well. For example, x = 12 gives 3.58, truncated to 3.
  if (!(r >= lo)) r = lo;
  if (r > hi) r = hi;
  return static_cast<int>(r);
}

// 2^e for the block sizes of a grid; exponents are held to 0..30 so the block stays an int.
int block_pixels(int e) {
  if (e < 0) e = 0;
  if (e > 30) e = 30;
  return 1 << e;
}

int clamp_block(int block, int lo, int hi) {
  if (block < lo) block = lo;
  if (block > hi) block = hi;
  return block;
}

}  // namespace

// Picks the exponent whose cell count, clamped to min_cells..max_cells, covers the most pixels
// without passing size; a tie keeps the smaller exponent. For size 100, exponents 2..5 and cells
// 1..16: l = 2 covers 16 x 4 = 64 and l = 3 covers 12 x 8 = 96; l = 4 and l = 5 also cover 96, so
// the answer is 3.
unsigned int calculate_recommended_block_size(unsigned int size, unsigned int max_log2, unsigned int min_log2,
                                              unsigned int max_cells, unsigned int min_cells) {
  // An empty exponent range answers min_log2 without searching.
  if (max_log2 < min_log2) return min_log2;
  unsigned int best = min_log2;
  uint32_t best_covered = 0;
  for (uint64_t l = min_log2; l <= max_log2; ++l) {
    // Beyond 31 every cell count covers 0 pixels in 32 bits: no later size can win.
    if (l > 31) break;
    uint32_t cells = size >> l;
    if (cells < min_cells) cells = min_cells;
    if (cells > max_cells) cells = max_cells;
    const uint32_t covered = cells << l;
    // Coverage past size only arises when min_cells raises the count, and it ends the search.
    if (covered > size) break;
    // The first exponent is always taken, even when it covers 0 pixels.
    if (l == min_log2 || covered > best_covered) {
      best = static_cast<unsigned int>(l);
      best_covered = covered;
    }
  }
  return best;
}

// The block exponent is the truncated log2 of pixels per cell, clamped. For example, 1920 / 32 =
// 60 gives 5.9, so 5.
int calculate_recommended_block_size(int size, int cells, int max_log2, int min_log2) {
  return clamped_log2(static_cast<float>(size) / static_cast<float>(cells), min_log2, max_log2);
}

// The block is stepped one pixel at a time, so it can end between powers of two; only the reported
// exponent is truncated. For example, size 100, cells 8..16, initial_log2 2 and alignment 0: block
// 4 gives 25 cells, block 5 gives 20, and block 6 gives 16. The result is 16 cells with log2(6)
// truncated to 2.
void calculate_grid_1D(int size, int min_cells, int max_cells, int min_log2, int max_log2, int initial_log2,
                       int* cells_out, int* log2_out, int alignment_log2) {
  const int lo = block_pixels(min_log2);
  const int hi = block_pixels(max_log2);
  auto cells_for = [&](int b) {
    // This is the cell count rounded down to a multiple of 2^alignment_log2.
    return wrap_shl(rux::numeric::shift_right_arith(size / b, alignment_log2), alignment_log2);
  };

  int block = block_pixels(initial_log2);
  if (block < lo) block = lo;
  if (block > hi) block = hi;
  int cells = cells_for(block);
  // The block stops at 1, so the division in cells_for never sees 0.
  while (cells < min_cells && block > 1) {
    --block;
    cells = cells_for(block);
  }
  while (cells > max_cells) {
    if (block == INT32_MAX) {  // no larger block exists
      cells = max_cells;
      break;
    }
    const int larger = cells_for(block + 1);
    // If one more pixel per block would leave too few cells, the loop stops growing and reports
    // max_cells.
    if (larger < min_cells) {
      cells = max_cells;
      break;
    }
    ++block;
    cells = larger;
  }
  *cells_out = cells;
  // The logarithm of the block held to its limits; a block between powers of two truncates.
  const float limited = static_cast<float>(clamp_block(block, lo, hi));
  *log2_out = static_cast<int>(std::trunc(std::log(static_cast<double>(limited)) * kInvLn2));
}

void calculate_statistics_grid_block_size(int size, int min_cells, int max_cells, int min_log2, int max_log2,
                                          int* cells_out, int* log2_out) {
  // The whole range at its coarsest still fits, so the largest grid is taken. When even the
  // smallest grid overflows the frame, the smallest grid is taken. Only between these two cases is
  // a search needed.
  if (wrap_shl(max_cells, max_log2) <= size) {
    *cells_out = max_cells;
    *log2_out = max_log2;
  } else if (wrap_shl(min_cells, min_log2) > size) {
    *cells_out = min_cells;
    *log2_out = min_log2;
  } else {
    const unsigned int recommended = calculate_recommended_block_size(
        static_cast<unsigned int>(size), static_cast<unsigned int>(max_log2), static_cast<unsigned int>(min_log2),
        static_cast<unsigned int>(max_cells), static_cast<unsigned int>(min_cells));
    calculate_grid_1D(size, min_cells, max_cells, min_log2, max_log2, static_cast<int>(recommended), cells_out,
                      log2_out, 0);
  }
}

namespace {

// end is the last covered pixel (inclusive), and uncovered is frame minus covered, which can be
// negative.
struct Placement {
  int start;
  int end;
  int uncovered;
};

// Centres `grid` blocks of 2^block_log2 pixels, start aligned up to `alignment`.
Placement place(int frame, int min_start, int grid, int block_log2, int alignment) {
  const int covered = wrap_shl(grid, block_log2);
  const int uncovered = wrap_sub(frame, covered);
  int start = uncovered / 2;
  if (start < min_start) start = min_start;
  // Rounds start up to a multiple of the power-of-two alignment. For example, 5 with alignment 4
  // gives (5 + 3) & -4 = 8.
  start = wrap_add(start, alignment - 1) & -alignment;
  // For example, frame 100 with 12 blocks of 2^3 covers 96, so start is 4 / 2 = 2. With alignment
  // 4 this becomes 4, and end is 4 + 96 - 1 = 99.
  return Placement{start, wrap_sub(wrap_add(start, covered), 1), uncovered};
}

bool place_grid(const char* name, int frame_width, int frame_height, int min_x_start, int min_y_start, int grid_width,
                int block_width_log2, int grid_height, int block_height_log2, int* x_start, int* x_end, int* y_start,
                int* y_end, int sensor_mode, bool width_halved) {
  // Halving happens before placement, so both the centring and the bound check use the half width.
  if (width_halved) frame_width /= 2;
  // Sensor mode 1 aligns starts to 2, mode 2 aligns them to 4, and any other mode uses 1.
  const int alignment = sensor_mode == 1 ? 2 : sensor_mode == 2 ? 4 : 1;

  const Placement x = place(frame_width, min_x_start, grid_width, block_width_log2, alignment);
  *x_start = x.start;
  *x_end = x.end;
  // Only an end beyond the frame size fails.
  if (x.end > frame_width) {
    jeb_log(0,
            "JEBRUX: ERROR: %s: ERROR: a_x_end=%d > input_frame_width=%d (a_x_start=%d, a_grid_width=%d, "
            "a_block_width=%d)",
            name, x.end, frame_width, x.start, grid_width, block_width_log2);
    jeb_log(0,
            "JEBRUX: ERROR: %s: ERROR: a_x_start=%d (min_x_start=%d, uncovered_x_pixels=%d, alignment=%d, "
            "sensor_mode=%d, width_halved=%d)",
            name, x.start, min_x_start, x.uncovered, alignment, sensor_mode, width_halved ? 1 : 0);
    // The x outputs are already written at this point; the y outputs stay untouched.
    return false;
  }

  const Placement y = place(frame_height, min_y_start, grid_height, block_height_log2, alignment);
  *y_start = y.start;
  *y_end = y.end;
  if (y.end > frame_height) {
    jeb_log(0,
            "JEBRUX: ERROR: %s: ERROR: a_y_end=%d > input_frame_height=%d (a_y_start=%d, a_grid_height=%d, "
            "a_block_height=%d)",
            name, y.end, frame_height, y.start, grid_height, block_height_log2);
    jeb_log(0,
            "JEBRUX: ERROR: %s: ERROR: a_y_start=%d (min_y_start=%d, uncovered_y_pixels=%d, alignment=%d, "
            "sensor_mode=%d)",
            name, y.start, min_y_start, y.uncovered, alignment, sensor_mode);
    return false;
  }
  return true;
}

}  // namespace

bool calculate_statistics_x_y_start_end_params(const jeb_isp_vmo_run_kernels* run_kernel, int min_x_start,
                                               int min_y_start, int grid_width, int block_width_log2, int grid_height,
                                               int block_height_log2, int* x_start, int* x_end, int* y_start,
                                               int* y_end, int sensor_mode, bool width_halved) {
  // Without a resolution history, this returns false and writes no output.
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) return false;
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  return place_grid("calculate_statistics_x_y_start_end_params", history.output_width, history.output_height,
                    min_x_start, min_y_start, grid_width, block_width_log2, grid_height, block_height_log2, x_start,
                    x_end, y_start, y_end, sensor_mode, width_halved);
}

// The width comes from the caller, while the height still comes from the resolution history.
bool ae_statistics_2_calculate_statistics_x_y_start_end_params(const jeb_isp_vmo_run_kernels* run_kernel,
                                                               int min_x_start, int min_y_start, int grid_width,
                                                               int block_width_log2, int grid_height,
                                                               int block_height_log2, int* x_start, int* x_end,
                                                               int* y_start, int* y_end, int sensor_mode,
                                                               bool width_halved, int frame_width) {
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) return false;
  return place_grid("ae_statistics_2_calculate_statistics_x_y_start_end_params", frame_width,
                    run_kernel->resolution_history->output_height, min_x_start, min_y_start, grid_width,
                    block_width_log2, grid_height, block_height_log2, x_start, x_end, y_start, y_end, sensor_mode,
                    width_halved);
}

}  // namespace jeb_rux_block_utils
