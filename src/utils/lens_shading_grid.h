// Lens-shading grids: the shading gains of the 3A results (one grid of unsigned 16-bit gains per
// colour channel, F fraction bits) resampled into the hardware's per-position tables for the
// current output size, and the rearrangement of per-position grid tables between colour orders.
#pragma once

#include <cstdint>

#include "rux/direct_results/vuq.h"
#include "rux/rux_types.h"

namespace jeb_rux_block_utils {

// Colour-filter type of the calling kernel: 2 (a 4x4 pattern) limits the grid to 31 cells per
// axis, every other value to 63.
enum cfa_type_t : int32_t {
  cfa_type_single_channel = 0,
  cfa_type_2x2 = 1,
  cfa_type_4x4 = 2,
};

// Every hardware table holds 64 x 64 entries, row stride 64.
constexpr int kLscTableSide = 64;
constexpr int kLscTableEntries = kLscTableSide * kLscTableSide;

// The hardware grid along one axis of `size` pixels: the log2 cell size ceil(log2(size / max_cells))
// held to 3..8, and the number of cells covering the size, at most 63 (a table holds 64 points per
// axis).
struct LscAxisGrid {
  int log2_cell;
  int cells;
};
LscAxisGrid lsc_axis_grid(int size, float max_cells);

// What a caller knows its destination tables hold: for each table dst[y][x], the number of the
// kept resampling whose points (and zeros) it holds, 0 when unknown. A caller passes it only
// while nothing but compute_lsc has written the tables since the numbers were set (a record left
// in place by the run), and clears it otherwise.
struct LscTablesHeld {
  uint64_t build[4][4];
};

// Sizes the hardware grid from the entry's resolution history and fills, for every non-null
// source grid of the 4x4 table (indexed [y][x] by position in the pattern cell), its destination
// table: cleared, then resampled corner-aligned with each gain stored as (gain - 1) x 2048
// truncated and held to 0..32767. A grid width or height of 0 leaves every table as it was (the
// sizes are written all the same). With `average_pairs` only source rows 0 and 1 are used, and
// columns (0, 1) and (2, 3) are averaged into destination columns 0 and 1. Without an entry or
// resolution history the bypass flag becomes 1 and an error is logged; a disabled entry sets
// bypass 1 and writes nothing else. The grid never exceeds 64 points per axis. With `held`, a
// table that holds the same kept resampling already is left as it is, and `held` is updated for
// every table written.
void compute_lsc(const jeb_isp_vmo_run_kernels* run_kernel, cfa_type_t cfa_type, const uint16_t* const src[4][4],
                 uint16_t frac_bits, int grid_width, int grid_height, int* dst[4][4], int& bypass, int& col_start,
                 int& row_start, int& exp, int& table_width, int& table_height, int& log2_cell_width,
                 int& log2_cell_height, bool average_pairs, LscTablesHeld* held = nullptr);

// Resamples a rows x cols grid into out_rows x out_cols points (corner-aligned) of a 64-stride
// table. Sizes beyond the 64 x 64 table, or without any point, are rejected: nothing is written.
void bilinear_resize(const uint16_t* grid, int rows, int cols, uint16_t frac_bits, int* out, int out_rows,
                     int out_cols);

// The same resampling with the output rows packed at a stride of out_cols.
void bilinear_resize_burst(const uint16_t* grid, int rows, int cols, uint16_t frac_bits, int* out, int out_rows,
                           int out_cols);

// Moves the per-position grid pointers of colour order `from` to their positions in order `to`:
// the destination is cleared, then R, Gr, B and Gb move (R, Gr, B and IR for an RGB-IR target;
// both sets, then rows 0 and 1 copied to rows 2 and 3, for an md target). Returns 0, the error of
// check_color_order for either order (destination untouched), or 64 for an IR 4x4 target
// (destination cleared).
jeb_err change_color_order(uint16_t* const src[4][4], vuq_bayer_order from, uint16_t* dst[4][4], vuq_bayer_order to);

}  // namespace jeb_rux_block_utils
