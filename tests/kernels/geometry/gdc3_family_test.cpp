// Block-table distortion correction: the kernels gdc3, gdc3_1, gdc3_1_1 and gdc4_2. Expected
// tetragons are worked out by hand in the comments (coordinates in Q8, 256 = one pixel).
#include <gtest/gtest.h>

#include <algorithm>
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

// A tilted cell without the offset (type 3, the mode table): luma p0 (1024, 0), p1 (9216, y1),
// p2 (1024, 8192), p3 (9216, y1), blocks of 32 rows (s = 13), extent 7, span 32 pixels -> window
// (1 + 32 + 63) / 64 = 1 -> 64 lines. Row v of the block spans L = (32 p0.y + (p2.y - p0.y) v) >> 13
// to R = (32 p1.y + (p3.y - p1.y) v) >> 13 and needs |L - R| + 8 lines.
TEST(Gdc3Kernels, InputWindowLineCount) {
  struct Case {
    const char* name;
    float chroma_y1;               // y1 / 512
    int result_p0_y, result_p3_y;  // written points, relative to the whole-pixel origin (1024, 0)
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      // y1 = 14720 (57.5 lines): v = 0 needs 57 + 8 = 65 > 64. One nudge: p0.y 256, p3.y 14464;
      // v = 0: 1 .. 57 -> 64, v = 2: 2 .. 57 -> 63 (not above 64), v = 4: 4 .. 57 -> 61 < 63 stops;
      // from the bottom v = 30: 30 .. 56 -> 34 stops. Fits.
      {"one line too many passes after one nudge", 28.75f, 256, 14464, {}},
      // y1 = 14592, exactly line 57: R has no fraction and L < R, so v = 0 needs 65 - 1 = 64.
      {"a whole-pixel right edge needs one line less", 28.5f, 0, 14592, {}},
      // y1 = 15744 (61.5 lines): after three nudges v = 0 spans 3 .. 61 -> 66 > 64.
      {"four lines too many fail",
       30.75f,
       0,
       0,
       {"JEBRUX: ERROR: Not enough vectors in WOI to process current tetragon input column! \n",
        "JEBRUX: ERROR: gdc_check_rel_tetragon_coords failed tg_ind 0!\n",
        "JEBRUX: ERROR: complete_one_Y_line for last line failed\n",
        "JEBRUX: ERROR: Corner check failed -> fallback to default\n", "JEBRUX: ERROR: Grid validation failed\n"}},
  };
  for (const Case& c : cases) {
    Frame frame(id::gdc3);
    frame.resolution = rux_test::make_resolution(200, 100, 64, 32);
    const Hw hw{3, 1, 0, 6, 1365};
    const Grid grid(2, 2, 2, 2, {2, 18, 2, 18}, {0, c.chroma_y1, 16, c.chroma_y1});
    auto record = zeroed<jeb_rux_isp_gdc3_t>();
    rux_test::LogCapture log;
    ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, &hw, frame.lut.get(), &grid.table, record.get()), 0) << c.name;
    EXPECT_EQ(log.texts(), c.messages) << c.name;
    if (!c.messages.empty()) continue;
    const int y1 = static_cast<int>(c.chroma_y1 * 512);
    EXPECT_EQ(luma_origin_layout(*record, 0), (Values{4, 0, 32, (std::max(8192, c.result_p3_y) + 255) >> 8, 0,
                                                      c.result_p0_y, 8192, y1, 0, 8192, 8192, c.result_p3_y}))
        << c.name;
  }
}

TEST(Gdc3Kernels, PerformancePointFailureFallsBackToTheIdentityGrid) {
  struct Case {
    const char* name;
    Hw hw;
    Grid grid;
    int input_width;
    const char* first_message;
  };
  std::vector<Case> cases;
  // Filter size 5 with type 2: threshold 0, any change fails.
  cases.push_back({"filter size 5",
                   {2, 1, 0, 5, 1365},
                   one_cell(),
                   200,
                   "JEBRUX: ERROR: Coordinates not allowed with selected performance point! \n"});
  for (Case& c : cases) {
    Frame frame(id::gdc3);
    frame.resolution = rux_test::make_resolution(c.input_width, 100, 128, 64);
    auto record = zeroed<jeb_rux_isp_gdc3_t>();
    rux_test::LogCapture log;
    ASSERT_EQ(jeb_rux_compute_gdc3(&frame.entry, &c.hw, frame.lut.get(), &c.grid.table, record.get()), 0) << c.name;
    ASSERT_FALSE(log.texts().empty()) << c.name;
    EXPECT_EQ(log.texts().front(), c.first_message) << c.name;
    EXPECT_EQ(log.texts().back(), "JEBRUX: ERROR: Grid validation failed\n") << c.name;
    // The identity grid of a 128 x 64 output: 3 x 3 luma points, 2 x 3 chroma points.
    EXPECT_EQ(record->nums_hgrid_luma, 2) << c.name;
    EXPECT_EQ(record->nums_vgrid_chroma, 2) << c.name;
  }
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

TEST(Gdc4_2Kernel, BitDepths) {
  struct Case {
    const char* name;
    bool with_bpp;
    rux::jeb_rux_algo_vmo_gdc4_2_bpp_t bpp;
    uint32_t entry_in, entry_out, metadata2;
    int32_t in, out;
  };
  const Case cases[] = {
      {"10 and 10 write out 0", true, {10, 10}, 0, 0, 0, 10, 0},
      {"10 and 12 stay", true, {10, 12}, 0, 0, 0, 10, 12},
      {"no record: 8 and 8 write out 0", false, {}, 0, 0, 0, 8, 0},
      {"metadata byte 12", true, {10, 10}, 0, 0, 12, 12, 10},
      {"metadata byte 13 keeps the record", true, {10, 10}, 0, 0, 13, 10, 0},
      {"metadata output byte 12", true, {10, 10}, 0, 0, 12u << 8, 10, 12},
      {"the entry's depths first", true, {10, 10}, 12, 8, 10, 12, 8},
  };
  for (const Case& c : cases) {
    Frame frame(id::gdc4_2);
    frame.entry.input_bpp = c.entry_in;
    frame.entry.output_bpp = c.entry_out;
    frame.entry.metadata[2] = c.metadata2;
    auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
    const rux::jeb_rux_algo_vmo_gdc4_2_hw_t hw{6, 2, 1, 0, 0, 1365, 1365};
    ASSERT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, &hw, frame.lut.get(), nullptr, c.with_bpp ? &c.bpp : nullptr,
                                     record.get()),
              0)
        << c.name;
    EXPECT_EQ((Values{record->in_bpp, record->ch1_in_bpp, record->ch2_in_bpp}), Values(3, c.in)) << c.name;
    EXPECT_EQ((Values{record->out_bpp, record->ch1_out_bpp, record->ch2_out_bpp}), Values(3, c.out)) << c.name;
  }
}

TEST(Gdc4_2Kernel, MorphTableAndChannelFields) {
  Frame frame(id::gdc4_2);
  frame.entry.metadata[0] = 1;  // -2 only after the identity grid
  const Grid grid = one_cell();
  const rux::jeb_rux_algo_vmo_gdc4_2_hw_t hw{6, 2, 1, 1, 3, 1365, 7};
  auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
  ASSERT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, &hw, frame.lut.get(), &grid.table, nullptr, record.get()), 0);
  // No offset in gdc4_2: luma x 512, chroma x 256, absolute.
  EXPECT_EQ(tetragon_of(record->luma_tetragons, 0, 8), (Values{5120, 10240, 21504, 10496, 5248, 18432, 21504, 18432}));
  EXPECT_EQ(tetragon_of(record->chroma_tetragons, 0, 8), (Values{2560, 5120, 10752, 5248, 2624, 9216, 10752, 9216}));
  EXPECT_EQ((Values{record->gro, record->perf_mode, record->ch1_gro, record->ch1_perf_mode, record->ch2_gro,
                    record->ch2_perf_mode}),
            (Values{1, 3, 1, 3, 1, 3}));
  EXPECT_EQ((Values{record->filter_size, record->ch1_filter_size, record->ch2_filter_size}), (Values{6, 6, 6}));
  EXPECT_EQ((Values{record->interpolation_type, record->ch1_interpolation_type, record->ch2_interpolation_type}),
            (Values{2, 2, 2}));
  EXPECT_EQ((Values{record->lut_sel, record->ch1_lut_sel, record->ch2_lut_sel}), (Values{1, 1, 1}));
  EXPECT_EQ(record->luma_block_width_power, 7);

  // Without a hardware record every filter value is 0; the identity grid is tabled and -2 returned.
  auto plain = zeroed<jeb_rux_isp_gdc4_2_t>();
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, frame.lut.get(), nullptr, nullptr, plain.get()), -2);
  EXPECT_EQ((Values{plain->filter_size, plain->nums_luts, plain->lut_sel, plain->interpolation_type}),
            (Values{0, 0, 0, 0}));
}

TEST(Gdc4_2Kernel, MissingEntryAfterTheFixedFields) {
  Frame frame(id::gdc4_2);
  auto record = zeroed<jeb_rux_isp_gdc4_2_t>();
  EXPECT_EQ(jeb_rux_compute_gdc4_2(nullptr, nullptr, frame.lut.get(), nullptr, nullptr, record.get()), -1);
  EXPECT_EQ((Values{record->gro, record->perf_mode, record->in_bpp, record->out_bpp, record->luma_block_width_power}),
            (Values{1, 3, 8, 0, 7}));
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, nullptr, nullptr, nullptr, record.get()), -1);
  EXPECT_EQ(jeb_rux_compute_gdc4_2(&frame.entry, nullptr, frame.lut.get(), nullptr, nullptr, nullptr), -1);
}

}  // namespace
}  // namespace gdc3_family_test
