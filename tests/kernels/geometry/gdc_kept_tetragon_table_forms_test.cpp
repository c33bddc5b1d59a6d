// Block-table distortion correction: the tetragon tables a thread keeps in each compact form come
// back exactly, against fresh builds on the same and on another thread.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

// Tables built three times on one thread (the last from what the thread keeps) and once on a
// fresh thread, from a grid of chroma cells with luma cells half their size.
template <typename Record>
void expect_kept_tables_exact(const Grid& grid, int input_width, int input_height, const char* name) {
  const auto build = [&](Record* r) {
    rux_test::poison(*r);
    r->filter_size = 4;
    r->interpolation_type = 2;
    r->nums_hgrid_chroma = static_cast<int32_t>(grid.table.chroma_grid_width) - 1;
    r->nums_vgrid_chroma = static_cast<int32_t>(grid.table.chroma_grid_height) - 1;
    r->nums_hgrid_luma = 2 * r->nums_hgrid_chroma;
    r->nums_vgrid_luma = 2 * r->nums_vgrid_chroma;
    return table_opt(nullptr, input_width, input_height, &grid.table, true, false, r);
  };
  auto first = std::make_unique<Record>();
  auto kept = std::make_unique<Record>();
  auto other = std::make_unique<Record>();
  ASSERT_TRUE(build(first.get())) << name;
  ASSERT_TRUE(build(kept.get())) << name;
  ASSERT_TRUE(build(kept.get())) << name;
  bool other_result = false;
  std::thread([&] { other_result = build(other.get()); }).join();
  EXPECT_TRUE(other_result) << name;
  EXPECT_EQ(std::memcmp(first.get(), kept.get(), sizeof *first), 0) << name;
  EXPECT_EQ(std::memcmp(first.get(), other.get(), sizeof *first), 0) << name;
}

// A thread keeps each array of its tables as compactly as the values allow: one value (the
// origins of gdc5), 16-bit offsets (relative points; an odd number of them) or full values
// (absolute points across a 3000-pixel chroma plane, 768000 in Q8). Every form comes back exactly.
TEST(GdcTetragonTables, KeptTablesComeBackExactlyInEveryForm) {
  const Grid narrow(5, 5, 3, 3, {10, 30, 50, 10, 30, 50, 10, 30, 50}, {20, 20, 20, 36, 36, 36, 52, 52, 52});
  const Grid odd(7, 3, 4, 2, {10, 30, 50, 70, 10, 30, 50, 70}, {20, 20, 20, 20, 36, 36, 36, 36});
  const Grid wide(5, 5, 3, 3, {10, 1500, 2990, 10, 1500, 2990, 10, 1500, 2990},
                  {20, 20, 20, 900, 900, 900, 1800, 1800, 1800});
  expect_kept_tables_exact<jeb_rux_isp_gdc3_t>(narrow, 400, 300, "gdc3, narrow");
  expect_kept_tables_exact<jeb_rux_isp_gdc3_t>(odd, 400, 300, "gdc3, odd counts");
  expect_kept_tables_exact<jeb_rux_isp_gdc3_1_t>(wide, 6400, 4000, "gdc3_1, wide");
  expect_kept_tables_exact<jeb_rux_isp_gdc5_t>(narrow, 400, 300, "gdc5, narrow");
  expect_kept_tables_exact<jeb_rux_isp_gdc5_t>(wide, 6400, 4000, "gdc5, wide");
  expect_kept_tables_exact<jeb_rux_isp_gdc4_2_t>(wide, 6400, 4000, "gdc4_2, wide");
  expect_kept_tables_exact<jeb_rux_isp_gdc3_1_1_t>(odd, 400, 300, "gdc3_1_1, odd counts");
}

}  // namespace
}  // namespace gdc3_family_test
