// Block-table distortion correction: the tetragon table layouts of each record, the bypass type and
// grid validation. Expected tetragons are worked out by hand in the comments (coordinates in Q8, 256
// = one pixel).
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

// The one-cell warp-grid record gives each tetragon 16 values, and its last three stay 0 here;
// luma and chroma each fill slot 0 from the same build.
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
  // Luma p0 (5120, 10240) is the chroma point (10, 20) times 512, and chroma p0 (2560, 5120) is
  // the same point times 256, so luma coordinates are twice the chroma ones in Q8.
  EXPECT_EQ(tetragon_of(absolute->luma_tetragons, 0, 8),
            (Values{5120, 10240, 21504, 10496, 5248, 18432, 21504, 18432}));
  EXPECT_EQ(tetragon_of(absolute->chroma_tetragons, 0, 8), (Values{2560, 5120, 10752, 5248, 2624, 9216, 10752, 9216}));

  // gdc5: origin 0, points absolute, width (20864 + 255) >> 8 = 82, height (17792 + 255) >> 8 = 70.
  auto gdc5 = zeroed<jeb_rux_isp_gdc5_t>();
  // gdc5 keeps the type-2 offset: luma p0 x is 5120 - 640 = 4480, written as an absolute point
  // beside a zero origin.
  one_cell_counts(*gdc5, 6, 2);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc5.get()));
  EXPECT_EQ(luma_origin_layout(*gdc5, 0), (Values{0, 0, 82, 70, 4480, 9600, 20864, 9856, 4608, 17792, 20864, 17792}));
}

TEST(GdcTetragonTables, BypassTypeGetsNoOffsetAndLosesItsMarker) {
  const Grid grid = one_cell();
  auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
  // The high bit of 0x10000002 marks bypass; the build strips it and leaves plain type 2 in the
  // field.
  one_cell_counts(*gdc3, 6, 0x10000002);
  ASSERT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3.get()));
  EXPECT_EQ(gdc3->interpolation_type, 2);
  // Luma p0 = (10 x 512, 20 x 512) without the 640.
  EXPECT_EQ(gdc3->luma_p0_x[0] + gdc3->luma_origin_x[0] * 256, 5120);
  EXPECT_EQ(gdc3->luma_p0_y[0] + gdc3->luma_origin_y[0] * 256, 10240);
}

// Each invalid grid or count set makes the build return false and log its reason followed by the
// corner-check fallback line.
TEST(GdcTetragonTables, ValidationFailures) {
  struct Case {
    const char* name;
    Grid grid;
    // Assigned in order to the luma horizontal, luma vertical, chroma horizontal and chroma
    // vertical counts.
    int32_t h, g, n, f;
    // The input width passed to table_opt.
    int width;
    std::vector<std::string> messages;
  };
  // Every failing case expects this line second, after its own reason.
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
  // The second x of the first row, 9.5, lies left of the first, 10.
  cases.push_back({"x going left in the first row",
                   Grid(2, 2, 2, 2, {10, 9.5f, 10, 42}, {20, 20, 36, 36}),
                   1,
                   1,
                   1,
                   1,
                   200,
                   {"JEBRUX: ERROR: There was at least one flipped coordinate\n", kFallback}});
  // The last point's y of 19.5 lies above the first row's 20.
  cases.push_back({"second row above the first",
                   Grid(2, 2, 2, 2, {10, 42, 10, 42}, {20, 20, 36, 19.5f}),
                   1,
                   1,
                   1,
                   1,
                   200,
                   {"JEBRUX: ERROR: At least one coordinate pair was flipped\n", kFallback}});
  // Each case gets its own capture and a zeroed record, so no case sees another's log lines or
  // fields.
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
  // Only x values that go strictly left fail; equal ones build.
  EXPECT_TRUE(table_opt(nullptr, 200, 100, &equal.table, true, false, gdc3.get()));
}

}  // namespace
}  // namespace gdc3_family_test
