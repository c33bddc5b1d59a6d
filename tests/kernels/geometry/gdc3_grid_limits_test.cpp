// Block-table distortion correction: grids and identity grids at and past what the gdc3 record
// and the table builder hold, and an identity grid on an input wider than 65536 pixels. Expected
// tetragons are worked out by hand in the comments (coordinates in Q8, 256 = one pixel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/geometry/gdc3_family_fixture.h"

namespace gdc3_family_test {
namespace {

TEST(Gdc3Kernels, GridsOutsideTheLimitsAreNotTabled) {
  struct Case {
    const char* name;
    jeb_rux_uuid uuid;
    uint32_t luma_w, luma_h, chroma_w, chroma_h;
  };
  const Case cases[] = {
      {"gdc3 luma width 86", id::gdc3, 86, 2, 2, 2},
      {"gdc3 chroma wider than luma", id::gdc3, 2, 2, 3, 2},
      {"gdc3_1 chroma width 44", id::gdc3_1, 2, 2, 44, 2},
      {"gdc3_1_1 luma height 128", id::gdc3_1_1, 2, 128, 2, 2},
  };
  for (const Case& c : cases) {
    Frame frame(c.uuid);
    // Identity steps of 64 input pixels stay inside the gdc3_1_1 tetragon limits.
    frame.resolution = rux_test::make_resolution(128, 64, 128, 64);
    Grid grid = one_cell();
    grid.table.luma_grid_width = c.luma_w;
    grid.table.luma_grid_height = c.luma_h;
    grid.table.chroma_grid_width = c.chroma_w;
    grid.table.chroma_grid_height = c.chroma_h;
    rux_test::LogCapture log;
    int32_t result = -9;
    if (c.uuid == id::gdc3) {
      auto record = zeroed<jeb_rux_isp_gdc3_t>();
      result = jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get());
    } else if (c.uuid == id::gdc3_1) {
      auto record = zeroed<jeb_rux_isp_gdc3_1_t>();
      result = jeb_rux_compute_gdc3_1(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get());
    } else {
      auto record = zeroed<jeb_rux_isp_gdc3_1_1_t>();
      result = jeb_rux_compute_gdc3_1_1(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get());
    }
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_TRUE(log.texts().empty()) << c.name;
  }
}

// gdc3 driven under the gdc5 identifier admits 106 x 140 grids, but its record holds 10584
// tetragons: a 106 x 140 grid (105 x 139 = 14595 cells) is not tabled and the identity grid is.
// Its rows of 106 points fit the builder's stores.
TEST(Gdc3Kernels, AGridLargerThanTheRecordIsNotTabled) {
  Frame frame(id::gdc5);
  frame.resolution = rux_test::make_resolution(4096, 3072, 1920, 1080);
  std::vector<float> x, y;
  for (int j = 0; j < 140; ++j) {
    for (int i = 0; i < 106; ++i) {
      x.push_back(static_cast<float>(i * 19));
      y.push_back(static_cast<float>(j * 10));
    }
  }
  const Grid grid(106, 140, 106, 140, x, y);
  auto record = zeroed<jeb_rux_isp_gdc3_t>();
  rux_test::LogCapture log;
  ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &grid.table, record.get()), 0);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: Corner check failed -> fallback to default\n",
                                                   "JEBRUX: ERROR: Grid validation failed\n"}));
  EXPECT_EQ(record->nums_hgrid_luma, 30);  // the 1920-wide identity grid

  // Three rows of the same 106-point grid fit (105 x 2 cells): rows of 106 points are tabled in
  // full, in the gdc5 form (origins 0, points absolute) and without the offset (the identifier is
  // not gdc3's). The last luma cell (row 1, cell 104) has p0 at chroma (104 x 19, 10) = luma Q8
  // (1976 x 512, 10 x 512) = (1011712, 5120) and p3 at (1995 x 512, 20 x 512) = (1021440, 10240):
  // width (1021440 + 255) >> 8 = 3990, height (10240 + 255) >> 8 = 40. Its chroma p0 is (104 x 19
  // x 256, 10 x 256) = (505856, 2560).
  const Grid rows3(106, 3, 106, 3, std::vector<float>(x.begin(), x.begin() + 318),
                   std::vector<float>(y.begin(), y.begin() + 318));
  log.clear();
  ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), &rows3.table, record.get()), 0);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(record->nums_hgrid_luma, 105);
  EXPECT_EQ((Values{record->luma_origin_x[209], record->luma_origin_y[209], record->luma_in_block_width[209],
                    record->luma_in_block_height[209], record->luma_p0_x[209], record->luma_p0_y[209]}),
            (Values{0, 0, 3990, 40, 1011712, 5120}));
  EXPECT_EQ((Values{record->chroma_origin_x[209], record->chroma_p0_x[209], record->chroma_p0_y[209]}),
            (Values{0, 505856, 2560}));
}

// An identity grid that fits its point arrays but not the record's tables (or not the builder's
// rows of 106 luma points) is not tabled: the kernel fails with the too-big message, and the grid
// counts and the tables keep what they held.
// - gdc3 under the gdc5 identifier (14700 points): a 6400 x 3520 output has 100 x 110 luma blocks
//   of 64 x 32 (101 x 111 = 11211 points, 50 x 110 chroma cells), 11000 tetragons > 10584.
// - gdc3: an 8192 x 1080 output has 128 x 34 luma blocks: 129 x 35 = 4515 points and 4352
//   tetragons fit, rows of 129 points do not.
// - gdc3 (10584 points): the 6400 x 3520 grid's 11211 points are already too many.
TEST(Gdc3Kernels, AnIdentityGridLargerThanTheRecordFails) {
  struct Case {
    const char* name;
    jeb_rux_uuid uuid;
    int32_t width, height;
  };
  const Case cases[] = {
      {"more tetragons than the record holds", id::gdc5, 6400, 3520},
      {"rows wider than the builder's", id::gdc3, 8192, 1080},
      {"more points than the arrays", id::gdc3, 6400, 3520},
  };
  for (const Case& c : cases) {
    Frame frame(c.uuid);
    frame.resolution = rux_test::make_resolution(c.width, c.height, c.width, c.height);
    auto record = rux_test::poisoned<jeb_rux_isp_gdc3_t>();
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), nullptr, record.get()), -1) << c.name;
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: Too big image for CreateGDCDefaultMorph\n"})
        << c.name;
    EXPECT_EQ(record->filter_size, 6) << c.name;
    EXPECT_TRUE(rux_test::untouched(record->nums_hgrid_luma)) << c.name;
    EXPECT_TRUE(rux_test::untouched(record->nums_vgrid_chroma)) << c.name;
    EXPECT_TRUE(rux_test::untouched(record->luma_origin_x)) << c.name;
    EXPECT_TRUE(rux_test::untouched(record->chroma_p3_y)) << c.name;
  }
}

// The identity grid of a 128 x 64 output on a 100000 x 100 input (64-bit coordinates): 2 x 2 luma
// cells, 1 x 2 chroma cells; step_x = 100000 / 2 = 50000 is past xmax = 50000 - 6 = 49994, so
// chroma column 1 takes xmax; step_y = 25, ymax = 44: chroma rows 0, 25, 44. With the offset 640:
// Chroma cell 0: p0 (0, 0), p1 (49994 x 256 - 640 = 12797824, 0), p2 (0, 5760), p3 (12797824,
//   5760): width (12797824 + 255) >> 8 = 49992, height (5760 + 255) >> 8 = 23.
// Luma cell 1 (row 0, the right half): columns 12798464 and 25596928 less 640, rows 0 and 12800
//   - 640: p0 (12797824, 0), p1 (25596288, 0), p2 (12797824, 12160), p3 (25596288, 12160); origin
//   49991 (whole pixel 12797696), width (12798592 + 255) >> 8 = 49995, height 48.
TEST(Gdc3Kernels, TheIdentityGridOfAnInputWiderThan65536PixelsIsTabled) {
  Frame frame(id::gdc3);
  frame.resolution = rux_test::make_resolution(100000, 100, 128, 64);
  auto record = rux_test::poisoned<jeb_rux_isp_gdc3_t>();
  rux_test::LogCapture log;
  ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, nullptr, frame.lut.get(), nullptr, record.get()), 0);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(
      (Values{record->nums_hgrid_luma, record->nums_vgrid_luma, record->nums_hgrid_chroma, record->nums_vgrid_chroma}),
      (Values{2, 2, 1, 2}));
  EXPECT_EQ(chroma_origin_layout(*record, 0), (Values{0, 0, 49992, 23, 0, 0, 12797824, 0, 0, 5760, 12797824, 5760}));
  EXPECT_EQ(luma_origin_layout(*record, 1),
            (Values{49991, 0, 49995, 48, 128, 0, 12798592, 0, 128, 12160, 12798592, 12160}));
}

}  // namespace
}  // namespace gdc3_family_test
