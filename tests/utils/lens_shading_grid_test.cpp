#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "utils/lens_shading_grid.h"
#include "support/untouched.h"

using namespace jeb_rux_block_utils;

namespace {

using rux_test::kUntouched;

// Sixteen destination tables of exactly 64 x 64 entries on the heap (a write past one trips the
// sanitizer), pre-filled with a sentinel.
struct Tables {
  std::vector<std::vector<int>> storage{16, std::vector<int>(kLscTableEntries, kUntouched)};
  int* dst[4][4];
  Tables() {
    for (int i = 0; i < 16; ++i) dst[i / 4][i % 4] = storage[i].data();
  }
  const std::vector<int>& at(int y, int x) const { return storage[y * 4 + x]; }
};

struct Outputs {
  int bypass = kUntouched, col_start = kUntouched, row_start = kUntouched, exp = kUntouched;
  int width = kUntouched, height = kUntouched, log2_w = kUntouched, log2_h = kUntouched;
};

struct Frame {
  jeb_isp_vmo_resolution_info history;
  jeb_isp_vmo_run_kernels entry;
  Frame(int out_w, int out_h, int enable = 1)
      : history(rux_test::make_resolution(4000, 3000, out_w, out_h)), entry(rux_test::make_run_kernel(1, enable)) {
    entry.resolution_history = &history;
  }
};

void run_lsc(const jeb_isp_vmo_run_kernels* entry, cfa_type_t cfa, const uint16_t* const src[4][4], uint16_t frac_bits,
             int grid_w, int grid_h, Tables& t, Outputs& o, bool average) {
  compute_lsc(entry, cfa, src, frac_bits, grid_w, grid_h, t.dst, o.bypass, o.col_start, o.row_start, o.exp, o.width,
              o.height, o.log2_w, o.log2_h, average);
}

// Every table entry inside points_y x points_x equals `value`, every other entry 0.
void expect_constant_table(const std::vector<int>& table, int points_x, int points_y, int value,
                           const std::string& what) {
  int wrong = 0;
  for (int y = 0; y < kLscTableSide; ++y) {
    for (int x = 0; x < kLscTableSide; ++x) {
      const int want = (y < points_y && x < points_x) ? value : 0;
      if (table[y * kLscTableSide + x] != want && ++wrong <= 3) {
        ADD_FAILURE() << what << " at (" << x << ", " << y << "): " << table[y * kLscTableSide + x] << " != " << want;
      }
    }
  }
}

TEST(ComputeLsc, SizesTheGridFromTheOutputSize) {
  struct Case {
    int out_w, out_h;
    cfa_type_t cfa;
    int log2_w, log2_h, width, height;
    int points_x;  // cells + 1; the width rounds it up to even
  };
  const Case cases[] = {
      // 1920 / 63 = 30.5: L 5, 60 cells, 61 points rounded up to 62; 1080 / 63 = 17.1: L 5, 34 cells.
      {1920, 1080, cfa_type_2x2, 5, 5, 62, 35, 61},
      // 640 / 63 = 10.2: L 4, 40 cells; 480 / 63 = 7.6: L 3, 60 cells.
      {640, 480, cfa_type_2x2, 4, 3, 42, 61, 41},
      // 1920 / 31 = 61.9: L 6, 30 cells; 1080 / 31 = 34.8: L 6, 17 cells.
      {1920, 1080, cfa_type_4x4, 6, 6, 32, 18, 31},
      {1920, 1080, cfa_type_single_channel, 5, 5, 62, 35, 61},
      // Small frames: the cell size is raised to 8 pixels (13 and 7 cells).
      {100, 50, cfa_type_2x2, 3, 3, 14, 8, 14},
      // Beyond 31 x 256 pixels a 4x4 pattern passes 31 cells (40 and 32 here), within the tables.
      {10000, 8000, cfa_type_4x4, 8, 8, 42, 33, 41},
      // 63 x 256 pixels fill the 64 points exactly; beyond that the cells stop at 63 (79 and 64
      // cells would be needed) so the tables are never overrun.
      {16128, 16128, cfa_type_2x2, 8, 8, 64, 64, 64},
      {20000, 16129, cfa_type_2x2, 8, 8, 64, 64, 64},
      // An empty frame: no cells, one point, which has no defined position and is 0.
      {0, 0, cfa_type_2x2, 3, 3, 2, 1, 0},
  };
  const std::vector<uint16_t> grid(4 * 4, 2048);  // 2.0 with 10 fraction bits -> 2048
  for (const auto& c : cases) {
    Frame frame(c.out_w, c.out_h);
    const uint16_t* src[4][4] = {};
    for (int i = 0; i < 16; ++i) src[i / 4][i % 4] = grid.data();
    Tables t;
    Outputs o;
    run_lsc(&frame.entry, c.cfa, src, 10, 4, 4, t, o, false);
    const std::string what = std::to_string(c.out_w) + "x" + std::to_string(c.out_h);
    EXPECT_EQ(o.bypass, 0) << what;
    EXPECT_EQ(o.col_start, 0) << what;
    EXPECT_EQ(o.row_start, 0) << what;
    EXPECT_EQ(o.exp, 4) << what;
    EXPECT_EQ(o.log2_w, c.log2_w) << what;
    EXPECT_EQ(o.log2_h, c.log2_h) << what;
    EXPECT_EQ(o.width, c.width) << what;
    EXPECT_EQ(o.height, c.height) << what;
    // The points carry the gain; the column that rounds the width up stays 0.
    for (int i = 0; i < 16; ++i) {
      expect_constant_table(t.storage[i], c.points_x, c.points_x == 0 ? 0 : c.height, 2048,
                            what + " table " + std::to_string(i));
    }
  }
}

TEST(ComputeLsc, GainsBecomeFixedPointAboveOne) {
  struct Case {
    uint16_t gain, frac_bits;
    int value;
  };
  const Case cases[] = {
      {1024, 10, 0},       // exactly 1.0
      {512, 10, 0},        // below 1.0
      {2048, 10, 2048},    // 2.0
      {17408, 10, 32767},  // 17.0: (17 - 1) x 2048 = 32768, held to 32767
      {4099, 12, 1},       // (4099 / 4096 - 1) x 2048 = 1.5, truncated
      {4097, 12, 0},       // 0.5, truncated
  };
  for (const auto& c : cases) {
    const std::vector<uint16_t> grid(3 * 5, c.gain);
    Frame frame(640, 480);
    const uint16_t* src[4][4] = {};
    src[1][2] = grid.data();
    Tables t;
    Outputs o;
    run_lsc(&frame.entry, cfa_type_2x2, src, c.frac_bits, 5, 3, t, o, false);
    // 640 x 480: 41 x 61 points.
    expect_constant_table(t.at(1, 2), 41, 61, c.value, "gain " + std::to_string(c.gain));
    // Positions without a source grid are left alone.
    EXPECT_EQ(t.at(0, 0)[0], kUntouched);
    EXPECT_EQ(t.at(1, 3)[0], kUntouched);
  }
}

TEST(ComputeLsc, ResamplesCornerAligned) {
  // Output 16 x 16: 8-pixel cells, 2 cells, 3 x 3 points. Grid 2 x 2 with 10 fraction bits:
  // 1.0 2.0 / 1.0 3.0. Corner-aligned steps 0.5: row 0 = (0, 1.5, 2.0) -> 0, 1024, 2048;
  // row 1 halfway: (1.0, 1.75, 2.5) -> 0, 1536, 3072; row 2 = (1.0, 2.0, 3.0) -> 0, 2048, 4096.
  const uint16_t grid[4] = {1024, 2048, 1024, 3072};
  Frame frame(16, 16);
  const uint16_t* src[4][4] = {};
  src[0][0] = grid;
  Tables t;
  Outputs o;
  run_lsc(&frame.entry, cfa_type_2x2, src, 10, 2, 2, t, o, false);
  EXPECT_EQ(o.width, 4);
  EXPECT_EQ(o.height, 3);
  const int want[3][4] = {{0, 1024, 2048, 0}, {0, 1536, 3072, 0}, {0, 2048, 4096, 0}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(t.at(0, 0)[y * 64 + x], want[y][x]) << x << "," << y;
  }
}

TEST(ComputeLsc, AveragesPairsOfGridsInRowsZeroAndOne) {
  const std::vector<uint16_t> two(4, 2048), four(4, 4096), one(4, 1024), one_plus(4, 1025), other(4, 9999);
  Frame frame(16, 16);  // 3 x 3 points
  const uint16_t* src[4][4] = {};
  src[0][0] = two.data();
  src[0][1] = four.data();  // (2048 + 4096) >> 1 = 3072 -> (3 - 1) x 2048 = 4096
  src[1][2] = one.data();
  src[1][3] = one_plus.data();  // (1024 + 1025) >> 1 = 1024 -> 0 (averaging after interpolation would give 1)
  src[0][2] = other.data();     // its partner is missing
  src[2][0] = other.data();     // rows 2 and 3 are not used
  src[2][1] = other.data();
  Tables t;
  Outputs o;
  run_lsc(&frame.entry, cfa_type_2x2, src, 10, 2, 2, t, o, true);
  expect_constant_table(t.at(0, 0), 3, 3, 4096, "pair (0, 1) of row 0");
  expect_constant_table(t.at(1, 1), 3, 3, 0, "pair (2, 3) of row 1");
  for (int i = 0; i < 16; ++i) {
    if (i == 0 || i == 5) continue;
    EXPECT_EQ(t.storage[i][0], kUntouched) << "table " << i;
  }
  EXPECT_EQ(o.width, 4);
  EXPECT_EQ(o.height, 3);
}

// A caller that vouches for what its tables hold (the number of the kept resampling each one was
// last filled from) has a table that holds the same resampling left as it is; any other table is
// written, and its number follows.
TEST(ComputeLsc, TablesHoldingTheSameResamplingAreLeft) {
  // Output 16 x 16: 3 x 3 points from a 2 x 2 grid, as in ResamplesCornerAligned.
  std::vector<uint16_t> grid = {1024, 2048, 1024, 3072};
  const std::vector<uint16_t> other = {2048, 2048, 2048, 2048};  // 2.0 everywhere -> 2048
  Frame frame(16, 16);
  const uint16_t* src[4][4] = {};
  src[0][0] = grid.data();
  src[1][1] = other.data();
  Tables t;
  Outputs o;
  LscTablesHeld held{};
  const auto run = [&](LscTablesHeld* h) {
    compute_lsc(&frame.entry, cfa_type_2x2, src, 10, 2, 2, t.dst, o.bypass, o.col_start, o.row_start, o.exp, o.width,
                o.height, o.log2_w, o.log2_h, false, h);
  };
  const auto entry = [&](int y, int x, int at) { return t.at(y, x)[at]; };

  run(&held);                       // nothing known: both tables written
  EXPECT_EQ(entry(0, 0, 1), 1024);  // row 0: 0, 1024, 2048
  EXPECT_EQ(entry(0, 0, 64 + 2), 3072);
  expect_constant_table(t.at(1, 1), 3, 3, 2048, "second table");
  const uint64_t first = held.build[0][0];
  EXPECT_NE(first, 0u);
  EXPECT_NE(held.build[1][1], 0u);
  EXPECT_NE(held.build[1][1], first);
  EXPECT_EQ(held.build[0][1], 0u);  // no grid there
  EXPECT_EQ(entry(0, 1, 0), kUntouched);

  // The same resamplings: the tables are left (an entry marked since stays marked).
  t.storage[0][1] = kUntouched;
  t.storage[5][0] = kUntouched;
  run(&held);
  EXPECT_EQ(entry(0, 0, 1), kUntouched);
  EXPECT_EQ(entry(1, 1, 0), kUntouched);
  EXPECT_EQ(held.build[0][0], first);

  // Nothing vouched for, or no record of it: every table is written again.
  LscTablesHeld unknown{};
  run(&unknown);
  EXPECT_EQ(entry(0, 0, 1), 1024);
  expect_constant_table(t.at(1, 1), 3, 3, 2048, "second table written again");
  EXPECT_EQ(unknown.build[0][0], first);  // the kept resampling is found again
  t.storage[0][1] = kUntouched;
  run(nullptr);
  EXPECT_EQ(entry(0, 0, 1), 1024);

  // A gain changed in place: a new resampling, written. Rows 1.0 3.0 give 0, 2048, 4096.
  grid[1] = 3072;
  run(&held);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(entry(0, 0, y * 64 + 1), 2048) << y;
    EXPECT_EQ(entry(0, 0, y * 64 + 2), 4096) << y;
  }
  EXPECT_NE(held.build[0][0], first);
  EXPECT_NE(held.build[0][0], 0u);

  // Another output size: 24 x 24 takes 3 cells, 4 x 4 points; both tables are written.
  frame.history.output_width = 24;
  frame.history.output_height = 24;
  t.storage[5][0] = kUntouched;
  run(&held);
  EXPECT_EQ(o.height, 4);
  expect_constant_table(t.at(1, 1), 4, 4, 2048, "second table at 4 x 4 points");
}

TEST(ComputeLsc, MissingArgumentsAndDisabledKernel) {
  const std::vector<uint16_t> grid(4, 2048);
  const uint16_t* src[4][4] = {};
  src[0][0] = grid.data();
  {
    // No entry, and an entry without resolution history: bypass and the message.
    Frame frame(640, 480);
    frame.entry.resolution_history = nullptr;
    for (const jeb_isp_vmo_run_kernels* entry : {static_cast<const jeb_isp_vmo_run_kernels*>(nullptr),
                                                 static_cast<const jeb_isp_vmo_run_kernels*>(&frame.entry)}) {
      Tables t;
      Outputs o;
      rux_test::LogCapture capture;
      run_lsc(entry, cfa_type_2x2, src, 10, 2, 2, t, o, false);
      EXPECT_EQ(o.bypass, 1);
      EXPECT_EQ(o.width, kUntouched);
      EXPECT_EQ(o.log2_w, kUntouched);
      EXPECT_EQ(t.at(0, 0)[0], kUntouched);
      ASSERT_EQ(capture.lines().size(), 1u);
      EXPECT_EQ(capture.lines()[0].level, 0);
      EXPECT_EQ(capture.lines()[0].text, "JEBRUX: ERROR: LSC ERROR: error in arguments!");
    }
  }
  {
    // Disabled: bypass and nothing else.
    Frame frame(640, 480, 0);
    Tables t;
    Outputs o;
    rux_test::LogCapture capture;
    run_lsc(&frame.entry, cfa_type_2x2, src, 10, 2, 2, t, o, false);
    EXPECT_EQ(o.bypass, 1);
    EXPECT_EQ(o.exp, kUntouched);
    EXPECT_EQ(o.height, kUntouched);
    EXPECT_EQ(t.at(0, 0)[0], kUntouched);
    EXPECT_TRUE(capture.lines().empty());
  }
}

TEST(ComputeLsc, AGridWithoutWidthOrHeightTouchesNoTable) {
  // A grid of 2 x 2 gains of 2.0 (10 fraction bits) at positions (0,0), (0,1) and (1,0); the
  // others have none. With a width or height of 0 no table is cleared or filled, present grid or
  // not, paired or not; the outputs are written as usual and follow the output size alone:
  // 640 / 63 = 10.2 gives L 4, 40 cells, width 42; 480 / 63 = 7.6 gives L 3, 60 cells, height 61.
  const std::vector<uint16_t> grid(4, 2048);
  const uint16_t* src[4][4] = {};
  src[0][0] = grid.data();
  src[0][1] = grid.data();
  src[1][0] = grid.data();
  struct Case {
    const char* name;
    int grid_w, grid_h;
    bool average;
  } cases[] = {
      {"no width", 0, 2, false},
      {"no height", 2, 0, false},
      {"neither", 0, 0, false},
      // (0,0) with (0,1) is a whole pair, which would feed destination (0,0).
      {"no width, pairs averaged", 0, 2, true},
      {"no height, pairs averaged", 2, 0, true},
  };
  for (const Case& c : cases) {
    Frame frame(640, 480);
    Tables t;
    Outputs o;
    run_lsc(&frame.entry, cfa_type_2x2, src, 10, c.grid_w, c.grid_h, t, o, c.average);
    EXPECT_EQ(o.bypass, 0) << c.name;
    EXPECT_EQ(o.col_start, 0) << c.name;
    EXPECT_EQ(o.row_start, 0) << c.name;
    EXPECT_EQ(o.exp, 4) << c.name;
    EXPECT_EQ(o.width, 42) << c.name;
    EXPECT_EQ(o.height, 61) << c.name;
    EXPECT_EQ(o.log2_w, 4) << c.name;
    EXPECT_EQ(o.log2_h, 3) << c.name;
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(t.storage[i], std::vector<int>(kLscTableEntries, kUntouched)) << c.name << " table " << i;
    }
  }

  // A table that holds a resampling keeps it while the grid has no width, and is still known to
  // hold it: when the grid returns unchanged, the table is left as it is. Output 16 x 16: 3 x 3
  // points of (2.0 - 1) x 2048 = 2048.
  Frame frame(16, 16);
  Tables t;
  Outputs o;
  LscTablesHeld held{};
  const auto run = [&](int grid_w) {
    compute_lsc(&frame.entry, cfa_type_2x2, src, 10, grid_w, 2, t.dst, o.bypass, o.col_start, o.row_start, o.exp,
                o.width, o.height, o.log2_w, o.log2_h, false, &held);
  };
  run(2);
  expect_constant_table(t.at(0, 0), 3, 3, 2048, "resampled");
  const uint64_t build = held.build[0][0];
  EXPECT_NE(build, 0u);
  run(0);
  expect_constant_table(t.at(0, 0), 3, 3, 2048, "kept without width");
  EXPECT_EQ(held.build[0][0], build);
  t.storage[0][1] = kUntouched;  // a mark that a rewrite would remove
  run(2);
  EXPECT_EQ(t.at(0, 0)[1], kUntouched);
  EXPECT_EQ(held.build[0][0], build);
}

TEST(BilinearResize, LastColumnAndSteps) {
  // 2 x 3 grid (10 fraction bits) 1.0 2.0 3.0 / 1.0 1.0 1.0 into 3 x 2 points: steps 0.5 and 2.
  // Column 0 interpolates (always 1.0 here); the last column takes grid column 2: 3.0, then
  // halfway 2.0, then the last row 1.0.
  const uint16_t grid[6] = {1024, 2048, 3072, 1024, 1024, 1024};
  std::vector<int> out(kLscTableEntries, kUntouched);
  bilinear_resize(grid, 2, 3, 10, out.data(), 3, 2);
  const int want[3][2] = {{0, 4096}, {0, 2048}, {0, 0}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 2; ++x) EXPECT_EQ(out[y * 64 + x], want[y][x]) << x << "," << y;
  }
  EXPECT_EQ(out[2], kUntouched);
  EXPECT_EQ(out[3 * 64], kUntouched);
}

TEST(BilinearResize, FractionalPositionsInSinglePrecision) {
  // Columns at 0, 2/3, 4/3 and 2 of the grid 1.0 2.0 4.0: 1.0, 1.6667, 2.6667, 4.0
  // -> 0, trunc(1365.33) = 1365, trunc(3413.33) = 3413, 6144.
  const uint16_t grid[6] = {1024, 2048, 4096, 1024, 2048, 4096};
  std::vector<int> out(kLscTableEntries, kUntouched);
  bilinear_resize(grid, 2, 3, 10, out.data(), 2, 4);
  const int want[4] = {0, 1365, 3413, 6144};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out[y * 64 + x], want[x]) << x << "," << y;
  }
}

TEST(BilinearResize, BurstPacksRowsAtTheOutputWidth) {
  const uint16_t grid[4] = {1024, 2048, 1024, 3072};
  std::vector<int> out(9 + 1, kUntouched);
  bilinear_resize_burst(grid, 2, 2, 10, out.data(), 3, 3);
  const std::vector<int> want{0, 1024, 2048, 0, 1536, 3072, 0, 2048, 4096, kUntouched};
  EXPECT_EQ(out, want);
}

TEST(BilinearResize, SizesBeyondTheTableWriteNothing) {
  const uint16_t grid[4] = {1024, 2048, 1024, 3072};
  for (const auto& size : {std::array<int, 2>{65, 3}, std::array<int, 2>{3, 65}, std::array<int, 2>{0, 3}}) {
    std::vector<int> out(kLscTableEntries, kUntouched);
    bilinear_resize(grid, 2, 2, 10, out.data(), size[0], size[1]);
    for (int v : out) ASSERT_EQ(v, kUntouched) << size[0] << "x" << size[1];
  }
  // A grid with one column reads no further than that column.
  const std::vector<uint16_t> column{1024, 3072};
  std::vector<int> out(kLscTableEntries, kUntouched);
  bilinear_resize(column.data(), 2, 1, 10, out.data(), 3, 3);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1 * 64 + 1], 2048);
  EXPECT_EQ(out[2 * 64 + 2], 4096);
}

struct Planes {
  uint16_t storage[4][4] = {};
  uint16_t* src[4][4];
  Planes() {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) src[y][x] = &storage[y][x];
    }
  }
  uint16_t* at(int x, int y) { return src[y][x]; }
};

TEST(ChangeColorOrder, MovesPlanesToTheirNewPositions) {
  Planes p;
  // Positions (x, y) of each destination pointer's source plane; {-1, -1} for null.
  struct Case {
    vuq_bayer_order from, to;
    int source[4][4][2];
  };
  const Case cases[] = {
      // RGGB -> GRBG: R (0,0) -> (1,0), Gr (1,0) -> (0,0), B (1,1) -> (0,1), Gb (0,1) -> (1,1).
      {vuq_bayer_order_rggb,
       vuq_bayer_order_grbg,
       {{{1, 0}, {0, 0}, {-1, -1}, {-1, -1}},
        {{1, 1}, {0, 1}, {-1, -1}, {-1, -1}},
        {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}}},
      // GRBG -> md GRBG: R (1,0) -> (2,0), Gr (0,0) -> (0,0), B (0,1) -> (0,1), Gb (1,1) -> (2,1);
      // the second set has no source position in a Bayer order and comes from (0,0); rows 0 and 1
      // repeat in rows 2 and 3.
      {vuq_bayer_order_grbg,
       vuq_bayer_order_grbg_md,
       {{{0, 0}, {0, 0}, {1, 0}, {0, 0}},
        {{0, 1}, {0, 0}, {1, 1}, {0, 0}},
        {{0, 0}, {0, 0}, {1, 0}, {0, 0}},
        {{0, 1}, {0, 0}, {1, 1}, {0, 0}}}},
      // GRBG -> RGB-IR G R / B I: R, Gr, B keep their places; IR comes from (0,0).
      {vuq_bayer_order_grbg,
       vuq_bayer_order_grbi,
       {{{0, 0}, {1, 0}, {-1, -1}, {-1, -1}},
        {{0, 1}, {0, 0}, {-1, -1}, {-1, -1}},
        {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}}},
      // RGB-IR I R / B G -> RGGB: R (1,0) -> (0,0), Gr (1,1) -> (1,0), B (0,1) -> (1,1),
      // Gb (1,1) -> (0,1).
      {vuq_bayer_order_irbg,
       vuq_bayer_order_rggb,
       {{{1, 0}, {1, 1}, {-1, -1}, {-1, -1}},
        {{1, 1}, {0, 1}, {-1, -1}, {-1, -1}},
        {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
        {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}}},
  };
  for (const auto& c : cases) {
    uint16_t* dst[4][4];
    for (auto& row : dst) {
      for (auto& d : row) d = p.storage[3] + 3;  // a stale pointer that must be cleared
    }
    ASSERT_EQ(change_color_order(p.src, c.from, dst, c.to), 0);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        const int* s = c.source[y][x];
        uint16_t* want = s[0] < 0 ? nullptr : p.at(s[0], s[1]);
        EXPECT_EQ(dst[y][x], want) << c.from << " -> " << c.to << " at (" << x << ", " << y << ")";
      }
    }
  }
}

TEST(ChangeColorOrder, UnsupportedOrders) {
  Planes p;
  uint16_t* const stale = p.storage[3] + 3;
  uint16_t* dst[4][4];
  auto fill = [&] {
    for (auto& row : dst) {
      for (auto& d : row) d = stale;
    }
  };
  // An IR 4x4 target clears the destination and gives 64.
  fill();
  EXPECT_EQ(change_color_order(p.src, vuq_bayer_order_rggb, dst, vuq_bayer_order_ir_4x4_0), 64);
  for (auto& row : dst) {
    for (auto* d : row) EXPECT_EQ(d, nullptr);
  }
  // An order check_color_order rejects leaves the destination as it was.
  for (const auto& orders : {std::array<uint32_t, 2>{12, 0}, std::array<uint32_t, 2>{0, 264}}) {
    fill();
    EXPECT_EQ(change_color_order(p.src, static_cast<vuq_bayer_order>(orders[0]), dst,
                                 static_cast<vuq_bayer_order>(orders[1])),
              64);
    for (auto& row : dst) {
      for (auto* d : row) EXPECT_EQ(d, stale);
    }
  }
}

}  // namespace

namespace {

TEST(ComputeLsc, TakesGridsRearrangedByChangeColorOrder) {
  // The lens-shading kernels rearrange the 3A grids to GRBG and hand the result to compute_lsc.
  std::vector<std::vector<uint16_t>> grids;
  for (uint16_t gain : {2048, 3072, 4096, 5120}) grids.emplace_back(4, gain);  // 2.0, 3.0, 4.0, 5.0
  uint16_t* src[4][4] = {};
  src[0][0] = grids[0].data();  // RGGB: R
  src[0][1] = grids[1].data();  // Gr
  src[1][0] = grids[2].data();  // Gb
  src[1][1] = grids[3].data();  // B
  uint16_t* grbg[4][4];
  ASSERT_EQ(change_color_order(src, vuq_bayer_order_rggb, grbg, vuq_bayer_order_grbg), 0);
  Frame frame(16, 16);
  Tables t;
  Outputs o;
  run_lsc(&frame.entry, cfa_type_2x2, grbg, 10, 2, 2, t, o, false);
  // GRBG: Gr (0,0) 3.0 -> 4096, R (1,0) 2.0 -> 2048, B (0,1) 5.0 -> 8192, Gb (1,1) 4.0 -> 6144.
  expect_constant_table(t.at(0, 0), 3, 3, 4096, "Gr");
  expect_constant_table(t.at(0, 1), 3, 3, 2048, "R");
  expect_constant_table(t.at(1, 0), 3, 3, 8192, "B");
  expect_constant_table(t.at(1, 1), 3, 3, 6144, "Gb");
  EXPECT_EQ(t.at(2, 2)[0], kUntouched);
}

}  // namespace
