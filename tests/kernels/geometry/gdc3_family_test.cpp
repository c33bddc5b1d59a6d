// Block-table distortion correction: the kernels gdc3, gdc3_1 and gdc3_1_1 on a grid, the extra row,
// the bypass request, gdc3 under the gdc5 identifier and missing inputs. Expected tetragons are
// worked out by hand in the comments (coordinates in Q8, 256 = one pixel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

// The one-cell grid through gdc3 with the extra row: the luma grid gets 1 x 2 cells and the first
// row is mirrored above the table's first: y = max(0, 2 y0 - y1) = 4 and 5 (chroma). The filter
// defaults (size 6, type 2) give the offset 640. The corner check passes: luma measures dxv = 128
// >> 5 = 4, dxh = 16384 >> 6 = 256, dyv = 8192 >> 5 = 256, dyh = 256 >> 6 = 4, 260 <= 1024; span
// 64 pixels, window (7 + 64 + 63) / 64 = 2 -> 32 lines, and the rows differ by at most one line.
TEST(Gdc3Kernels, ExtraRowAboveTheGrid) {
  Frame frame(id::gdc3);
  frame.entry.metadata[1] = 1;
  const Grid grid = one_cell();
  auto record = zeroed<jeb_rux_isp_gdc3_t>();
  rux_test::LogCapture log;
  ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), 0);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(
      (Values{record->nums_hgrid_luma, record->nums_vgrid_luma, record->nums_hgrid_chroma, record->nums_vgrid_chroma}),
      (Values{1, 2, 1, 2}));
  EXPECT_EQ((Values{record->luma_block_width_power, record->luma_block_height_power, record->chroma_block_width_power,
                    record->chroma_block_height_power}),
            (Values{6, 5, 6, 4}));
  // Chroma cell 0: p0 (1920, 4 x 256 - 640 = 384), p1 (10112, 640), p2 (1920, 4480), p3 (10112,
  // 4608); origin (1920, 384), whole-pixel (1792, 256): 7, 1; width 33, height (4608 - 256 + 255)
  // >> 8 = 17.
  EXPECT_EQ(chroma_origin_layout(*record, 0), (Values{7, 1, 33, 17, 128, 128, 8320, 384, 128, 4224, 8320, 4352}));
  EXPECT_EQ(chroma_origin_layout(*record, 1), kChromaRelative);
  EXPECT_EQ(luma_origin_layout(*record, 1), kLumaRelative);
  EXPECT_EQ(record->filter_size, 6);
  EXPECT_EQ(record->interpolation_type, 2);
}

// A disabled gdc3 whose morph table asks for the bypass: bypass filter, filter size and type 0
// (no offset, F = 0), identity grid of the 128 x 64 output on the 128 x 64 input. Luma blocks 64 x
// 32: 2 x 2 cells; chroma 64 x 16: bx = 64 / 64 = 1, by = 32 / 16 = 2. step_x = 128 / 2 = 64,
// step_y = 64 / 4 = 16, xmax = 64, ymax = 32, Q = 1: chroma x 0, 64; y 0, 16, 32.
TEST(Gdc3Kernels, DisabledWithBypassRequestTablesTheIdentityGrid) {
  struct Case {
    const char* name;
    uint32_t metadata0;
    int32_t result;
  };
  const Case cases[] = {{"plain", 0, 0}, {"caller asks for -2", 1, -2}};
  for (const Case& c : cases) {
    Frame frame(id::gdc3, 0);
    frame.resolution = rux_test::make_resolution(128, 64, 128, 64);
    frame.entry.metadata[0] = c.metadata0;
    frame.entry.metadata[1] = 1;  // the bypass request drops the extra row
    Grid grid = one_cell();
    grid.table.bypass = 1;
    auto record = zeroed<jeb_rux_isp_gdc3_t>();
    ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), c.result)
        << c.name;
    EXPECT_EQ(record->filter_size, 0) << c.name;
    EXPECT_EQ(record->interpolation_type, 0) << c.name;
    EXPECT_EQ(record->nums_luts, 1) << c.name;
    EXPECT_EQ(tetragon_of(record->lut, 7, 6), (Values{0, 0, 0, 0, 0, 1024})) << c.name;
    EXPECT_EQ((Values{record->nums_hgrid_luma, record->nums_vgrid_luma, record->nums_hgrid_chroma,
                      record->nums_vgrid_chroma}),
              (Values{2, 2, 1, 2}))
        << c.name;
    // Chroma cell 1: (0, 4096) (16384, 4096) (0, 8192) (16384, 8192): origin 0, 16, size 64 x 16.
    EXPECT_EQ(chroma_origin_layout(*record, 1), (Values{0, 16, 64, 16, 0, 0, 16384, 0, 0, 4096, 16384, 4096}))
        << c.name;
    // Luma: columns 0, 32768 and the midpoint 16384; rows 0, 8192, 16384. Cell 3 (row 1, column
    // 1): origin 64, 32, size 64 x 32.
    EXPECT_EQ(luma_origin_layout(*record, 3), (Values{64, 32, 64, 32, 0, 0, 16384, 0, 0, 8192, 16384, 8192})) << c.name;
  }
}

// gdc3_1 reads only the chroma grid's size: its luma grid is the chroma grid.
TEST(Gdc3Kernels, Gdc3_1TakesTheLumaGridFromTheChromaGrid) {
  Frame frame(id::gdc3_1);
  Grid grid = one_cell();
  grid.table.luma_grid_width = 999;
  grid.table.luma_grid_height = 0;
  auto record = zeroed<jeb_rux_isp_gdc3_1_t>();
  ASSERT_EQ(jeb_rux_compute_gdc3_1(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), 0);
  EXPECT_EQ(
      (Values{record->nums_hgrid_luma, record->nums_vgrid_luma, record->nums_hgrid_chroma, record->nums_vgrid_chroma}),
      (Values{1, 1, 1, 1}));
  EXPECT_EQ(record->luma_block_width_power, 7);
  EXPECT_EQ(luma_origin_layout(*record, 0), kLumaRelative);
}

// The writers follow the identifier: gdc3 under the gdc5 identifier writes the one-cell grid with
// origins 0 and absolute points, and no offset (it is not gdc3's identifier). The filter defaults
// (size 6, type 2) pass the corner check as in ExtraRowAboveTheGrid.
// Luma: p0 (5120, 10240), p1 (21504, 10496), p2 (5248, 18432), p3 (21504, 18432): width (21504 +
//   255) >> 8 = 84, height (18432 + 255) >> 8 = 72.
// Chroma: p0 (2560, 5120), p1 (10752, 5248), p2 (2624, 9216), p3 (10752, 9216): 42 x 36.
TEST(Gdc3Kernels, UnderTheGdc5IdentifierOriginsAre0AndPointsAbsolute) {
  const Grid grid = one_cell();
  for (const bool direct : {true, false}) {
    Frame frame(id::gdc5);
    auto record = rux_test::poisoned<jeb_rux_isp_gdc3_t>();
    rux_test::LogCapture log;
    if (direct) {
      ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), 0);
    } else {
      record->filter_size = 6;
      record->interpolation_type = 2;
      record->nums_hgrid_luma = record->nums_vgrid_luma = record->nums_hgrid_chroma = record->nums_vgrid_chroma = 1;
      ASSERT_TRUE(compute_gdc3_table_opt(nullptr, 200, 100, &grid.table, false, false, record.get(), id::gdc5));
    }
    EXPECT_TRUE(log.texts().empty()) << direct;
    EXPECT_EQ(luma_origin_layout(*record, 0),
              (Values{0, 0, 84, 72, 5120, 10240, 21504, 10496, 5248, 18432, 21504, 18432}))
        << direct;
    EXPECT_EQ(chroma_origin_layout(*record, 0),
              (Values{0, 0, 42, 36, 2560, 5120, 10752, 5248, 2624, 9216, 10752, 9216}))
        << direct;
  }
}

TEST(Gdc3Kernels, MissingInputs) {
  Frame frame(id::gdc3);
  auto record = zeroed<jeb_rux_isp_gdc3_t>();
  const Grid grid = one_cell();
  EXPECT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, nullptr, &grid.table, record.get()), -1);
  EXPECT_EQ(record->luma_block_width_power, 0);  // nothing written
  EXPECT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, nullptr), -1);
  frame.entry.resolution_info = nullptr;
  EXPECT_EQ(jeb_rux_compute_gdc3_1_1(&frame.entry, nullptr, frame.lut.get(), &grid.table, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_gdc3(nullptr, nullptr, frame.lut.get(), &grid.table, record.get()), -1);
  // A table without coordinate arrays falls back to the identity grid.
  Frame again(id::gdc3);
  Grid empty = one_cell();
  empty.table.x_coordinates = nullptr;
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_gdc3(&again.entry, nullptr, again.lut.get(), &empty.table, record.get()), 0);
  EXPECT_EQ(record->nums_hgrid_luma, 2);
  // An output too large for the identity grid: 65536 x 1024 needs 1025 x 33 luma points.
  again.resolution = rux_test::make_resolution(65536, 1024, 65536, 1024);
  EXPECT_EQ(jeb_rux_compute_gdc3(&again.entry, nullptr, again.lut.get(), nullptr, record.get()), -1);
  EXPECT_EQ(log.texts().back(), "JEBRUX: ERROR: Too big image for CreateGDCDefaultMorph\n");
}

}  // namespace
}  // namespace gdc3_family_test
