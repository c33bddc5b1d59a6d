// Tetragon tables of the block-table distortion correction kernels (gdc3, gdc3_1, gdc3_1_1,
// gdc4_2, gdc5). For every output block the hardware needs the four input-image points its
// corners map to (Q8), a block origin and the input area the block reads. They come from the
// frame's distortion grid (the DVS morph table, chroma points only; the luma grid is derived), or
// from an identity grid when no usable grid is given. While the grid is tabled, every luma
// tetragon is checked against the limits of the hardware's input window (the corner check).
#pragma once

#include <cstdint>

#include "rux/direct_results/dvs.h"
#include "rux/rux_types.h"

enum jeb_dvs_gdc_scan_mode : int32_t { jeb_dvs_gdc_scan_mode_stb = 0 };
enum jeb_rux_gdc_performance_point : int32_t {
  jeb_rux_gdc_performance_point_1 = 1,
  jeb_rux_gdc_performance_point_2 = 2,
  jeb_rux_gdc_performance_point_3 = 3,
};

// What the corner check needs to know of the filter, the blocks and the performance point.
struct gdc_corner_check_config {
  int32_t taps;       // filter taps the input window holds beside the tetragon
  int32_t extent;     // extra input lines a block row needs
  int32_t threshold;  // largest allowed change per output pixel (Q8) at the performance point
  jeb_dvs_gdc_scan_mode scan_mode;
  int32_t block_width;
  int32_t block_height;
  int32_t block_width_power;
  int32_t block_height_power;
  int32_t grid_width_minus_1;
  int32_t grid_height_minus_1;
  jeb_rux_gdc_performance_point performance_point;
  int32_t row_step_x;
  int32_t row_step_y;
  uint32_t input_width;
  uint32_t input_height;
};

void gdc_get_corner_check_config(gdc_corner_check_config* config, int filter_size, int luma_block_width_power,
                                 int luma_block_height_power, int grid_width_minus_1, int grid_height_minus_1,
                                 int interpolation_type, jeb_dvs_gdc_scan_mode scan_mode,
                                 jeb_rux_gdc_performance_point point, unsigned input_width, unsigned input_height);

// The identity grid of an output: block-aligned grid sizes and evenly spaced chroma points inside
// the input crop, the last columns and rows kept `filter_size` pixels inside the chroma plane.
struct IdentityGrid {
  uint32_t luma_width, luma_height, chroma_width, chroma_height;
  float x0, y0, step_x, step_y, xmax, ymax;
  int64_t last_stepped_column;  // columns after it take xmax
};

// The identity grid's layout; false when a block size is not positive, the output is empty or a
// grid would need more than `max_points` points (or has no cell).
bool make_identity_grid(const jeb_isp_vmo_resolution_info* info, int chroma_block_width, int chroma_block_height,
                        int luma_block_width, int luma_block_height, int filter_size, unsigned max_points,
                        IdentityGrid& grid);

// Writes the identity grid into `table` (dimensions, and points into its two arrays, which hold
// `max_points` floats each). 0, or -1 when the grid does not fit and nothing was written.
int CreateGDCDefaultMorph(jeb_dvs_morph_table* table, const jeb_isp_vmo_resolution_info* info, int chroma_block_width,
                          int chroma_block_height, int luma_block_width, int luma_block_height, int filter_size,
                          unsigned max_points);

// The tetragons a build wrote: exactly tetragons 0 .. luma - 1 of the luma table and 0 ..
// chroma - 1 of the chroma table, no others. `in_place`: the build wrote nothing, because the
// record (found in place by the run) already holds what the same build wrote into it in the
// handle's previous run, and what the kernel made of the tables after that build; a kernel that
// finishes the tables after the build (gdc5) then leaves them as they are too.
struct TetragonsWritten {
  uint32_t luma = 0;
  uint32_t chroma = 0;
  bool in_place = false;
};

// Builds both tetragon tables of `record` from the chroma grid of `table` (or of `identity`), with
// the grid counts, filter size and interpolation type the record holds. The layout follows the
// record type, except that the gdc3 record under the gdc5 identifier (`kernel_id`) takes the gdc5
// form: origins 0 and points absolute. A null `config` turns the corner check off. Inputs of up to
// 65536 pixels a side whose filter leaves the coordinate bounds at 0 or more are built in 32 bits,
// others in 64 (the fields keep the low 32 bits of each value). True when every tetragon was
// written; on false part of the tables may be written. A non-null `written` receives what was
// written either way.
template <typename Record>
bool compute_gdc3_table_opt(const gdc_corner_check_config* config, int input_width, int input_height,
                            const jeb_dvs_morph_table* table, bool offset_enable, bool extra_row, Record* record,
                            unsigned kernel_id, TetragonsWritten* written = nullptr);
template <typename Record>
bool compute_gdc3_table_opt(int input_width, int input_height, const IdentityGrid& identity, bool offset_enable,
                            bool extra_row, Record* record, unsigned kernel_id, TetragonsWritten* written = nullptr);

// Whether the tetragons of the identity grid, with the extra row, fit `Record`'s tables and the
// builder's rows (at most 106 luma points).
template <typename Record>
bool identity_tetragons_fit(const IdentityGrid& identity, uint32_t extra_row);
