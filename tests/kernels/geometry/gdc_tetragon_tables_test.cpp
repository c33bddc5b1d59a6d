// Block-table distortion correction: the tetragon table layouts of each record, the bypass type,
// grid validation and builds in 64 bits. Expected tetragons are worked out by hand in the comments
// (coordinates in Q8, 256 = one pixel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

TEST(GdcTetragonTables, OriginLayoutsOfGdc3AndGdc3_1) {
  const Grid grid = one_cell();
  auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
  one_cell_counts(*gdc3, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3.get()));
  EXPECT_EQ(luma_origin_layout(*gdc3, 0), kLumaRelative);
  EXPECT_EQ(chroma_origin_layout(*gdc3, 0), kChromaRelative);

  auto gdc3_1 = zeroed<jeb_rux_isp_gdc3_1_t>();
  one_cell_counts(*gdc3_1, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3_1.get()));
  EXPECT_EQ(luma_origin_layout(*gdc3_1, 0), kLumaRelative);
}

TEST(GdcTetragonTables, WarpGridAbsoluteAndGdc5Layouts) {
  const Grid grid = one_cell();
  auto warp = zeroed<jeb_rux_isp_gdc3_1_1_t>();
  one_cell_counts(*warp, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, warp.get()));
  EXPECT_EQ(tetragon_of(warp->gdc_warp_grid_luma, 0, 16),
            (Values{17, 37, 0, 65, 33, 128, 128, 16512, 384, 256, 8320, 16512, 8320, 0, 0, 0}));
  EXPECT_EQ(tetragon_of(warp->gdc_warp_grid_chroma, 0, 16),
            (Values{7, 17, 0, 33, 17, 128, 128, 8320, 256, 192, 4224, 8320, 4224, 0, 0, 0}));

  // gdc4_2: the points as they are. Without the offset (interpolation type 3): luma x 512.
  auto absolute = zeroed<jeb_rux_isp_gdc4_2_t>();
  one_cell_counts(*absolute, 6, 3);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, absolute.get()));
  EXPECT_EQ(tetragon_of(absolute->luma_tetragons, 0, 8),
            (Values{5120, 10240, 21504, 10496, 5248, 18432, 21504, 18432}));
  EXPECT_EQ(tetragon_of(absolute->chroma_tetragons, 0, 8), (Values{2560, 5120, 10752, 5248, 2624, 9216, 10752, 9216}));

  // gdc5: origin 0, points absolute, width (20864 + 255) >> 8 = 82, height (17792 + 255) >> 8 = 70.
  auto gdc5 = zeroed<jeb_rux_isp_gdc5_t>();
  one_cell_counts(*gdc5, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc5.get()));
  EXPECT_EQ(luma_origin_layout(*gdc5, 0), (Values{0, 0, 82, 70, 4480, 9600, 20864, 9856, 4608, 17792, 20864, 17792}));
}

TEST(GdcTetragonTables, BypassTypeGetsNoOffsetAndLosesItsMarker) {
  const Grid grid = one_cell();
  auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
  one_cell_counts(*gdc3, 6, 0x10000002);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3.get()));
  EXPECT_EQ(gdc3->interpolation_type, 2);
  // Luma p0 = (10 x 512, 20 x 512) without the 640.
  EXPECT_EQ(gdc3->luma_p0_x[0] + gdc3->luma_origin_x[0] * 256, 5120);
  EXPECT_EQ(gdc3->luma_p0_y[0] + gdc3->luma_origin_y[0] * 256, 10240);
}

TEST(GdcTetragonTables, ValidationFailures) {
  struct Case {
    const char* name;
    Grid grid;
    int32_t h, g, n, f;
    int width;
    std::vector<std::string> messages;
  };
  const char* kFallback = "JEBRUX: ERROR: Corner check failed -> fallback to default\n";
  std::vector<Case> cases;
  cases.push_back({"ratio 3", one_cell(), 3, 1, 1, 1, 200, {"JEBRUX: ERROR: Invalid dimensions 3 1\n", kFallback}});
  cases.push_back({"width not a multiple",
                   one_cell(),
                   3,
                   1,
                   2,
                   1,
                   200,
                   {"JEBRUX: ERROR: Invalid width scale factor 2 1 3\n", kFallback}});
  cases.push_back({"height not a multiple",
                   one_cell(),
                   1,
                   5,
                   1,
                   2,
                   200,
                   {"JEBRUX: ERROR: Invalid height scale factor 2 2 5\n", kFallback}});
  cases.push_back({"x going left in the first row",
                   Grid(2, 2, 2, 2, {10, 9.5f, 10, 42}, {20, 20, 36, 36}),
                   1,
                   1,
                   1,
                   1,
                   200,
                   {"JEBRUX: ERROR: There was at least one flipped coordinate\n", kFallback}});
  cases.push_back({"second row above the first",
                   Grid(2, 2, 2, 2, {10, 42, 10, 42}, {20, 20, 36, 19.5f}),
                   1,
                   1,
                   1,
                   1,
                   200,
                   {"JEBRUX: ERROR: At least one coordinate pair was flipped\n", kFallback}});
  for (Case& c : cases) {
    rux_test::LogCapture log;
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    gdc3->filter_size = 6;
    gdc3->interpolation_type = 2;
    gdc3->nums_hgrid_luma = c.h;
    gdc3->nums_vgrid_luma = c.g;
    gdc3->nums_hgrid_chroma = c.n;
    gdc3->nums_vgrid_chroma = c.f;
    EXPECT_FALSE(table_opt(nullptr, c.width, 100, &c.grid.table, true, false, gdc3.get())) << c.name;
    EXPECT_EQ(log.texts(), c.messages) << c.name;
  }
  // Equal x values in a row pass.
  const Grid equal(2, 2, 2, 2, {10, 10, 10, 10}, {20, 20, 36, 36});
  auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
  one_cell_counts(*gdc3, 6, 2);
  EXPECT_TRUE(table_opt(nullptr, 200, 100, &equal.table, true, false, gdc3.get()));
}

// Inputs whose coordinate bounds do not hold in 32 bits (a side above 65536 pixels, or a filter
// wider than half the input) are built in 64 bits; the fields keep each value's low 32 bits.
// One cell of filter size 6 and type 2 (offset 640 where the layout takes it).
TEST(GdcTetragonTables, InputsBeyondTheNarrowBoundsAreBuiltIn64Bits) {
  // The one-cell grid on a 70000 x 100 input: the same tables as on 200 x 100.
  {
    const Grid grid = one_cell();
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    rux_test::LogCapture log;
    ASSERT_TRUE(table_opt(nullptr, 70000, 100, &grid.table, true, false, gdc3.get()));
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), kLumaRelative);
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), kChromaRelative);
  }
  // Chroma points (40000, 20), (40032, 20) over (40000, 36), (40032, 36) on a 100000 x 100 input
  // (bounds: luma x (100000 - 5) x 256 = 25598720, chroma x 12798720).
  // Luma: p0 (20480000 - 640 = 20479360, 9600), p1 (20495744, 9600), p2 (20479360, 17792), p3
  //   (20495744, 17792); origin 79997, 37 (whole pixel 20479232, 9472); width (16512 + 255) >> 8 =
  //   65, height 33.
  // Chroma: p0 (10239360, 4480), p1 (10247552, 4480), p2 (10239360, 8576), p3 (10247552, 8576);
  //   origin 39997, 17 (10239232, 4352); width (8320 + 255) >> 8 = 33, height 17.
  {
    const Grid far(2, 2, 2, 2, {40000, 40032, 40000, 40032}, {20, 20, 36, 36});
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    ASSERT_TRUE(table_opt(nullptr, 100000, 100, &far.table, true, false, gdc3.get()));
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), (Values{79997, 37, 65, 33, 128, 128, 16512, 128, 128, 8320, 16512, 8320}));
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), (Values{39997, 17, 33, 17, 128, 128, 8320, 128, 128, 4224, 8320, 4224}));
  }
  // gdc4_2 (type 3, no offset) with chroma x 4500000 and 4500032 on a 10000000 x 100 input: luma
  // x 2304000000 and 2304016384 exceed 2^31 and keep their low 32 bits, -1990967296 and
  // -1990950912; chroma x 1152000000 and 1152008192.
  {
    const Grid far(2, 2, 2, 2, {4500000, 4500032, 4500000, 4500032}, {20, 20, 36, 36});
    auto gdc4_2 = zeroed<jeb_rux_isp_gdc4_2_t>();
    one_cell_counts(*gdc4_2, 6, 3);
    ASSERT_TRUE(table_opt(nullptr, 10000000, 100, &far.table, true, false, gdc4_2.get()));
    EXPECT_EQ(tetragon_of(gdc4_2->luma_tetragons, 0, 8),
              (Values{-1990967296, 10240, -1990950912, 10240, -1990967296, 18432, -1990950912, 18432}));
    EXPECT_EQ(tetragon_of(gdc4_2->chroma_tetragons, 0, 8),
              (Values{1152000000, 5120, 1152008192, 5120, 1152000000, 9216, 1152008192, 9216}));
  }
  // A 9 x 100 input: chroma x bound (4 - 5) x 256 = -256 takes every chroma x; luma x bound
  // (9 - 5) x 256 = 1024 takes every luma x (4480 and more less the offset).
  // Chroma: p0 (-256, 4480), p1 (-256, 4608), p2 (-256, 8576), p3 (-256, 8576); origin x -256 as
  //   an unsigned 64-bit number / 256 = 2^56 - 1, low 32 bits -1; whole pixel -256; width 0.
  // Luma: p0 (1024, 9600), p1 (1024, 9856), p2 (1024, 17792), p3 (1024, 17792): origin 4, 37.
  {
    const Grid grid = one_cell();
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    rux_test::LogCapture log;
    ASSERT_TRUE(table_opt(nullptr, 9, 100, &grid.table, true, false, gdc3.get()));
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(chroma_origin_layout(*gdc3, 0), (Values{-1, 17, 0, 17, 0, 128, 0, 256, 0, 4224, 0, 4224}));
    EXPECT_EQ(luma_origin_layout(*gdc3, 0), (Values{4, 37, 0, 33, 0, 128, 0, 384, 0, 8320, 0, 8320}));
  }
}

}  // namespace
}  // namespace gdc3_family_test
