// Block-table distortion correction: the tetragon tables a thread keeps from its last build follow
// the grid's bytes and equal a fresh build on the same and on another thread.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <utility>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

// A thread keeps the tables of its last build; they follow the grid's bytes, not its address.
TEST(GdcTetragonTables, AGridRewrittenInPlaceGivesFreshTables) {
  Grid grid = one_cell();
  const auto tabled = [&grid](const char* name) {
    auto gdc3 = zeroed<jeb_rux_isp_gdc3_t>();
    one_cell_counts(*gdc3, 6, 2);
    EXPECT_TRUE(table_opt(nullptr, 200, 100, &grid.table, true, false, gdc3.get())) << name;
    return std::make_pair(luma_origin_layout(*gdc3, 0), chroma_origin_layout(*gdc3, 0));
  };
  EXPECT_EQ(tabled("first").first, kLumaRelative);
  EXPECT_EQ(tabled("again").second, kChromaRelative);
  // Every x one chroma pixel to the right: chroma origins 256 further (whole pixel 8 instead of 7),
  // luma origins 512 further (19 instead of 17); the points relative to them stay.
  for (float& x : grid.x) x += 1.0f;
  Values luma = kLumaRelative, chroma = kChromaRelative;
  luma[0] = 19;
  chroma[0] = 8;
  const auto moved = tabled("moved");
  EXPECT_EQ(moved.first, luma);
  EXPECT_EQ(moved.second, chroma);
  for (float& x : grid.x) x -= 1.0f;
  EXPECT_EQ(tabled("back").first, kLumaRelative);
}

// Kept tables write what a build writes and nothing past it, and a thread that never built them
// writes the same bytes.
TEST(GdcTetragonTables, KeptTablesEqualAFreshThreadsBuild) {
  // 3 x 3 chroma points (2 x 2 cells), the luma grid twice as dense both ways (4 x 4 cells).
  Grid grid(5, 5, 3, 3, {10, 30, 50, 10, 30, 50, 10, 30, 50}, {20, 20, 20, 36, 36, 36, 52, 52, 52});
  const auto build = [&grid](jeb_rux_isp_gdc3_1_1_t* r) {
    rux_test::poison(*r);
    r->filter_size = 4;
    r->interpolation_type = 2;
    r->nums_hgrid_chroma = r->nums_vgrid_chroma = 2;
    r->nums_hgrid_luma = r->nums_vgrid_luma = 4;
    return table_opt(nullptr, 400, 300, &grid.table, true, false, r);
  };
  auto first = std::make_unique<jeb_rux_isp_gdc3_1_1_t>();
  auto kept = std::make_unique<jeb_rux_isp_gdc3_1_1_t>();
  auto other = std::make_unique<jeb_rux_isp_gdc3_1_1_t>();
  ASSERT_TRUE(build(first.get()));
  ASSERT_TRUE(build(kept.get()));
  bool other_result = false;
  std::thread([&] { other_result = build(other.get()); }).join();
  EXPECT_TRUE(other_result);
  EXPECT_EQ(std::memcmp(first.get(), kept.get(), sizeof *first), 0);
  EXPECT_EQ(std::memcmp(first.get(), other.get(), sizeof *first), 0);
  // 16 luma tetragons of 16 values, 4 chroma ones: the values past them keep the fill.
  EXPECT_NE(kept->gdc_warp_grid_luma[16 * 15], rux_test::kUntouched);
  EXPECT_EQ(kept->gdc_warp_grid_luma[16 * 16], rux_test::kUntouched);
  EXPECT_NE(kept->gdc_warp_grid_chroma[16 * 3], rux_test::kUntouched);
  EXPECT_EQ(kept->gdc_warp_grid_chroma[16 * 4], rux_test::kUntouched);
}

}  // namespace
}  // namespace gdc3_family_test
