// Block-table distortion correction: the identity grid of an output, block-aligned, and none when
// its points exceed the arrays or the blocks or the output are empty.
#include <gtest/gtest.h>

#include <vector>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

TEST(GdcIdentityGrid, BlockAlignedGridOfA1080pOutput) {
  // Width: q = 960 / 64 = 15, t = 30 luma blocks of 64 (exactly 1920). Height: q = 540 / 16 = 33,
  // t = 2 * 33 * 16 / 32 = 33 blocks of 32 are 1056 < 1080, so t2 = 68 * 16 / 32 = 34 is taken.
  // Chroma: 960 / 64 = 15 and 544 / 16 = 34 cells.
  const jeb_isp_vmo_resolution_info info = rux_test::make_resolution(1920, 1080, 1920, 1080);
  std::vector<float> x(10584, -1.0f), y(10584, -1.0f);
  jeb_dvs_morph_table table{};
  table.x_coordinates = x.data();
  table.y_coordinates = y.data();
  ASSERT_EQ(CreateGDCDefaultMorph(&table, &info, 64, 16, 64, 32, 6, 10584), 0);
  EXPECT_EQ(table.luma_grid_width, 31u);
  EXPECT_EQ(table.luma_grid_height, 35u);
  EXPECT_EQ(table.chroma_grid_width, 16u);
  EXPECT_EQ(table.chroma_grid_height, 35u);
  // step_x = 1920 / 30 = 64, xmax = 960 - 6 = 954, Q = trunc(954 / 64) = 14: column 15 takes xmax.
  // step_y = 1080 / 68, ymax = 540 - 6 = 534: row 34 (y = 540) is held at 534.
  EXPECT_EQ(x[14], 896.0f);
  EXPECT_EQ(x[15], 954.0f);
  EXPECT_EQ(y[0], 0.0f);
  EXPECT_EQ(y[16 * 34], 534.0f);
  EXPECT_EQ(x[16 * 34 + 1], 64.0f);
}

TEST(GdcIdentityGrid, TooManyPointsWriteNothing) {
  const jeb_isp_vmo_resolution_info info = rux_test::make_resolution(1920, 1080, 1920, 1080);
  std::vector<float> x(600, -1.0f), y(600, -1.0f);
  jeb_dvs_morph_table table{};
  table.x_coordinates = x.data();
  table.y_coordinates = y.data();
  // 31 x 35 luma points exceed 600.
  EXPECT_EQ(CreateGDCDefaultMorph(&table, &info, 64, 16, 64, 32, 6, 600), -1);
  EXPECT_EQ(table.luma_grid_width, 0u);
  EXPECT_EQ(x[0], -1.0f);
  // Blocks of no size or an empty output have no grid.
  EXPECT_EQ(CreateGDCDefaultMorph(&table, &info, 0, 16, 64, 32, 6, 10584), -1);
  const jeb_isp_vmo_resolution_info empty = rux_test::make_resolution(1920, 1080, 0, 1080);
  EXPECT_EQ(CreateGDCDefaultMorph(&table, &empty, 64, 16, 64, 32, 6, 10584), -1);
}

}  // namespace
}  // namespace gdc3_family_test
