// Grids, record layouts and a frame shared by the tests of the block-table distortion correction
// (gdc3, gdc3_1, gdc3_1_1, gdc4_2 and the tetragon tables they build).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kernels/geometry/gdc_tetragons.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/dvs.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace gdc3_family_test {

namespace id = rux::kernel_id;
using ModeLut = rux::jeb_rux_algo_vmo_gdc_mode_lut_t;
using Hw = rux::jeb_rux_algo_vmo_gdc_hw_t;
using Values = std::vector<int32_t>;

template <typename T>
std::unique_ptr<T> zeroed() {
  return std::make_unique<T>();  // value-initialised: all zero
}

// A chroma grid of `w` x `h` points given row by row.
struct Grid {
  jeb_dvs_morph_table table{};
  std::vector<float> x, y;
  Grid(uint32_t luma_w, uint32_t luma_h, uint32_t w, uint32_t h, std::vector<float> xs, std::vector<float> ys)
      : x(std::move(xs)), y(std::move(ys)) {
    table.luma_grid_width = luma_w;
    table.luma_grid_height = luma_h;
    table.chroma_grid_width = w;
    table.chroma_grid_height = h;
    point_at_own_arrays();
  }
  Grid(const Grid& other) : table(other.table), x(other.x), y(other.y) { point_at_own_arrays(); }
  Grid(Grid&& other) noexcept : table(other.table), x(std::move(other.x)), y(std::move(other.y)) {
    point_at_own_arrays();
  }
  Grid& operator=(const Grid&) = delete;
  void point_at_own_arrays() {
    table.x_coordinates = x.data();
    table.y_coordinates = y.data();
  }
};

// One cell: chroma points (10, 20), (42, 20.5) over (10.25, 36), (42, 36).
inline Grid one_cell() { return Grid(2, 2, 2, 2, {10, 42, 10.25f, 42}, {20, 20.5f, 36, 36}); }

inline Values tetragon_of(const int32_t* values, int index, int width) {
  return Values(values + index * width, values + (index + 1) * width);
}

// The 12 origin-layout values of tetragon i: origin x, y, width, height, p0 .. p3 (x, y).
template <typename Record>
Values luma_origin_layout(const Record& r, int i) {
  return {r.luma_origin_x[i], r.luma_origin_y[i], r.luma_in_block_width[i], r.luma_in_block_height[i],
          r.luma_p0_x[i],     r.luma_p0_y[i],     r.luma_p1_x[i],           r.luma_p1_y[i],
          r.luma_p2_x[i],     r.luma_p2_y[i],     r.luma_p3_x[i],           r.luma_p3_y[i]};
}
template <typename Record>
Values chroma_origin_layout(const Record& r, int i) {
  return {r.chroma_origin_x[i], r.chroma_origin_y[i], r.chroma_in_block_width[i], r.chroma_in_block_height[i],
          r.chroma_p0_x[i],     r.chroma_p0_y[i],     r.chroma_p1_x[i],           r.chroma_p1_y[i],
          r.chroma_p2_x[i],     r.chroma_p2_y[i],     r.chroma_p3_x[i],           r.chroma_p3_y[i]};
}

// The identifier whose layout each record type takes.
inline unsigned own_id(const jeb_rux_isp_gdc3_t*) { return id::gdc3; }
inline unsigned own_id(const jeb_rux_isp_gdc3_1_t*) { return id::gdc3_1; }
inline unsigned own_id(const jeb_rux_isp_gdc3_1_1_t*) { return id::gdc3_1_1; }
inline unsigned own_id(const jeb_rux_isp_gdc4_2_t*) { return id::gdc4_2; }
inline unsigned own_id(const jeb_rux_isp_gdc5_t*) { return id::gdc5; }

// The tables of a morph table in the layout of the record's own kernel.
template <typename Record>
bool table_opt(const gdc_corner_check_config* config, int input_width, int input_height,
               const jeb_dvs_morph_table* table, bool offset_enable, bool extra_row, Record* record) {
  return compute_gdc3_table_opt(config, input_width, input_height, table, offset_enable, extra_row, record,
                                own_id(record));
}

template <typename Record>
void one_cell_counts(Record& r, int32_t filter_size, int32_t interpolation_type) {
  r.filter_size = filter_size;
  r.interpolation_type = interpolation_type;
  r.nums_hgrid_luma = r.nums_vgrid_luma = r.nums_hgrid_chroma = r.nums_vgrid_chroma = 1;
}

// The one-cell grid in every layout, filter size 6 and interpolation type 2 with the offset
// (F = 5, o = 5 * 128 = 640) on a 200 x 100 input (no clamping).
// Chroma (x 256 - 640): p0 (1920, 4480), p1 (10112, 4608), p2 (1984, 8576), p3 (10112, 8576);
//   origin (1920, 4480), whole-pixel origin (1792, 4352): origin 7, 17; width
//   (10112 - 1792 + 255) >> 8 = 33, height (8576 - 4352 + 255) >> 8 = 17.
// Luma (x 512 - 640): p0 (4480, 9600), p1 (20864, 9856), p2 (4608, 17792), p3 (20864, 17792);
//   origin (4480, 9600), whole-pixel (4352, 9472): origin 17, 37; width (20864 - 4352 + 255) >> 8
//   = 65, height (17792 - 9472 + 255) >> 8 = 33.
inline const Values kChromaRelative = {7, 17, 33, 17, 128, 128, 8320, 256, 192, 4224, 8320, 4224};
inline const Values kLumaRelative = {17, 37, 65, 33, 128, 128, 16512, 384, 256, 8320, 16512, 8320};

// One enabled (or disabled) kernel entry with its resolution and a mode table at its defaults.
struct Frame {
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(200, 100, 128, 64);
  jeb_isp_vmo_run_kernels entry;
  std::unique_ptr<ModeLut> lut = std::make_unique<ModeLut>();
  explicit Frame(jeb_rux_uuid uuid, int32_t enable = 1) : entry(rux_test::make_run_kernel(uuid, enable)) {
    entry.resolution_info = &resolution;
    init(lut.get());
  }
};

}  // namespace gdc3_family_test
