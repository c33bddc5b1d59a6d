#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "utils/statistics_grid.h"
#include "support/untouched.h"

using namespace jeb_rux_block_utils;

namespace {

TEST(RecommendedBlockSize, FiveArgumentFormCoversMostWithoutExceeding) {
  struct Case {
    unsigned size, max_log2, min_log2, max_cells, min_cells, want;
  };
  const Case cases[] = {
      // L = 5 covers 31 << 5 = 992; L = 6 covers 16 << 6 = 1024 > 1000 and stops the search.
      {1000, 8, 3, 32, 16, 5},
      // 32 << 7 = 4096 covers exactly.
      {4096, 7, 3, 32, 16, 7},
      // max below min: min.
      {1000, 2, 5, 32, 16, 5},
      // Already L = 3 covers 16 << 3 = 128 > 100: min.
      {100, 8, 3, 32, 16, 3},
      // Every L covers 1024: the smallest wins the tie.
      {1024, 8, 3, 1000000, 1, 3},
      // L = 3 covers 64 << 3 = 512; from L = 4 on every L covers 1024: 4.
      {1024, 8, 3, 64, 1, 4},
      // Limits past 31: L = 30 covers 16 << 30, which is 0 in 32 bits; nothing later beats it.
      {1000, 40, 30, 32, 16, 30},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calculate_recommended_block_size(c.size, c.max_log2, c.min_log2, c.max_cells, c.min_cells), c.want)
        << c.size << " " << c.min_log2 << ".." << c.max_log2 << " cells " << c.min_cells << ".." << c.max_cells;
  }
}

TEST(RecommendedBlockSize, FourArgumentFormTruncatesTheLogarithm) {
  struct Case {
    int size, cells, max_log2, min_log2, want;
  };
  const Case cases[] = {
      {1920, 24, 7, 3, 6},  // log2(80) = 6.32
      {4096, 16, 7, 3, 7},  // log2(256) = 8, lowered to 7
      {100, 32, 7, 3, 3},   // log2(3.125) = 1.64, raised to 3
      {4096, 16, 2, 5, 2},  // 8 raised to 5, then lowered to 2
      {1000, 3, 7, 3, 7},   // log2(333.3) = 8.38
      {0, 16, 7, 3, 3},     // no logarithm: the lower limit
      {-64, 1, 7, 3, 3},
      {64, 0, 7, 3, 7},     // an infinite quotient: the upper limit
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calculate_recommended_block_size(c.size, c.cells, c.max_log2, c.min_log2), c.want)
        << c.size << "/" << c.cells;
  }
}

TEST(RecommendedBlockSize, ExactPowersOfTwoGiveTheWholeExponent) {
  for (int k = 0; k <= 30; ++k) {
    EXPECT_EQ(calculate_recommended_block_size(1 << k, 1, 31, 0), k) << k;
  }
}

TEST(Grid1D, AdjustsTheBlockPixelByPixel) {
  struct Case {
    int size, min_cells, max_cells, min_log2, max_log2, initial_log2, align_log2;
    int cells, log2;
  };
  const Case cases[] = {
      // Block 8 gives 12 cells; it shrinks to 7 (14) and 6 (16). The log2 is taken of the block
      // raised to 8: 3.
      {100, 16, 24, 3, 7, 3, 0, 16, 3},
      // Block 8 gives 125 cells; it grows until 1000 / 125 = 8 cells. log2(125) truncates to 6.
      {1000, 4, 8, 3, 7, 3, 0, 8, 6},
      // Cells a multiple of 4: blocks 9 to 12 give 8, block 13 would give 4 < 5, so the count is set
      // to the maximum 6 and the block stays 12 (log2 3).
      {100, 5, 6, 3, 7, 3, 2, 6, 3},
      // The block shrinks to 1 and stops there with 10 cells, below the minimum.
      {10, 16, 24, 3, 7, 3, 0, 10, 3},
      // Initial 2^7 lowered to 2^5; grows to 128 (32 cells); the log2 of 128 lowered to 32 is 5.
      {4096, 16, 32, 3, 5, 7, 0, 32, 5},
      // Initial 2^2 raised to 2^4: 6 cells.
      {100, 1, 100, 4, 7, 2, 0, 6, 4},
      // 120 / 8 = 15 cells, rounded down to a multiple of 4.
      {120, 1, 100, 3, 7, 3, 2, 12, 3},
  };
  for (const auto& c : cases) {
    int cells = -1, log2 = -1;
    calculate_grid_1D(c.size, c.min_cells, c.max_cells, c.min_log2, c.max_log2, c.initial_log2, &cells, &log2,
                      c.align_log2);
    EXPECT_EQ(cells, c.cells) << c.size;
    EXPECT_EQ(log2, c.log2) << c.size;
  }
}

TEST(StatisticsGridBlockSize, ChoosesBetweenLimitsAndTheAdjustedGrid) {
  struct Case {
    int size, min_cells, max_cells, min_log2, max_log2;
    int cells, log2;
  };
  const Case cases[] = {
      {4096, 16, 32, 3, 7, 32, 7},  // 32 << 7 fits: the maximum directly
      {100, 16, 32, 3, 7, 16, 3},   // 16 << 3 = 128 > 100: the minimum
      // Recommended 5 (see above); block 32 gives 31 cells.
      {1000, 16, 32, 3, 8, 31, 5},
      // Recommended: L = 6 covers 30 << 6 = 1920 exactly; block 64 gives 30 cells.
      {1920, 16, 32, 3, 8, 30, 6},
      // Recommended: L = 6 covers 16 << 6 = 1024 (L = 7 would cover 2048); block 64 gives 16 cells.
      {1080, 16, 24, 3, 8, 16, 6},
  };
  for (const auto& c : cases) {
    int cells = -1, log2 = -1;
    calculate_statistics_grid_block_size(c.size, c.min_cells, c.max_cells, c.min_log2, c.max_log2, &cells, &log2);
    EXPECT_EQ(cells, c.cells) << c.size;
    EXPECT_EQ(log2, c.log2) << c.size;
  }
}

struct PlacementCase {
  const char* what;
  int frame_w, frame_h;
  int min_x, min_y, grid_w, log2_w, grid_h, log2_h, sensor_mode;
  bool halved;
  bool result;
  int x_start, x_end, y_start, y_end;  // kUntouched: not written
  std::vector<std::string> log;
};

using rux_test::kUntouched;

std::vector<PlacementCase> placement_cases(const std::string& name) {
  const std::string p = "JEBRUX: ERROR: " + name + ": ERROR: ";
  return {
      // Covered 1536 of 1920: uncovered 384, start 192 (aligned to 2); y: 1024 of 1080, start 28.
      {"centred", 1920, 1080, 0, 0, 24, 6, 16, 6, 1, false, true, 192, 1727, 28, 1051, {}},
      // Uncovered 386: half 193, rounded up to 196 for alignment 4; y 28 stays.
      {"alignment 4", 1922, 1080, 0, 0, 24, 6, 16, 6, 2, false, true, 196, 1731, 28, 1051, {}},
      {"alignment 1", 1922, 1080, 0, 0, 24, 6, 16, 6, 0, false, true, 193, 1728, 28, 1051, {}},
      {"min start wins", 1920, 1080, 301, 40, 24, 6, 16, 6, 1, false, true, 302, 1837, 40, 1063, {}},
      // An end equal to the frame width passes.
      {"end on the frame edge", 1536, 1080, 1, 0, 24, 6, 16, 6, 0, false, true, 1, 1536, 28, 1051, {}},
      // Uncovered -3: the half truncates toward zero to -1 (above min -5); end 1534 > 1533.
      {"grid wider than the frame", 1533, 1080, -5, 0, 24, 6, 16, 6, 0, false, false, -1, 1534, kUntouched, kUntouched,
       {p + "a_x_end=1534 > input_frame_width=1533 (a_x_start=-1, a_grid_width=24, a_block_width=6)",
        p + "a_x_start=-1 (min_x_start=-5, uncovered_x_pixels=-3, alignment=1, sensor_mode=0, width_halved=0)"}},
      {"x fails", 1000, 1080, 3, 0, 24, 6, 16, 6, 0, false, false, 3, 1538, kUntouched, kUntouched,
       {p + "a_x_end=1538 > input_frame_width=1000 (a_x_start=3, a_grid_width=24, a_block_width=6)",
        p + "a_x_start=3 (min_x_start=3, uncovered_x_pixels=-536, alignment=1, sensor_mode=0, width_halved=0)"}},
      {"y fails", 1920, 1000, 0, 0, 24, 6, 16, 6, 1, false, false, 192, 1727, 0, 1023,
       {p + "a_y_end=1023 > input_frame_height=1000 (a_y_start=0, a_grid_height=16, a_block_height=6)",
        p + "a_y_start=0 (min_y_start=0, uncovered_y_pixels=-24, alignment=2, sensor_mode=1)"}},
      // 1921 halved is 960: a grid of 15 blocks of 64 fits exactly, 16 blocks do not.
      {"width halved", 1921, 1080, 0, 0, 15, 6, 16, 6, 0, true, true, 0, 959, 28, 1051, {}},
      // Uncovered -64: the half, -32, is raised to the min start 0.
      {"width halved too narrow", 1921, 1080, 0, 0, 16, 6, 16, 6, 0, true, false, 0, 1023, kUntouched, kUntouched,
       {p + "a_x_end=1023 > input_frame_width=960 (a_x_start=0, a_grid_width=16, a_block_width=6)",
        p + "a_x_start=0 (min_x_start=0, uncovered_x_pixels=-64, alignment=1, sensor_mode=0, width_halved=1)"}},
  };
}

void expect_placement(const PlacementCase& c, bool result, const int (&got)[4],
                      const rux_test::LogCapture& capture) {
  EXPECT_EQ(result, c.result) << c.what;
  EXPECT_EQ(got[0], c.x_start) << c.what;
  EXPECT_EQ(got[1], c.x_end) << c.what;
  EXPECT_EQ(got[2], c.y_start) << c.what;
  EXPECT_EQ(got[3], c.y_end) << c.what;
  EXPECT_EQ(capture.texts(), c.log) << c.what;
  for (const auto& line : capture.lines()) EXPECT_EQ(line.level, 0);
}

TEST(StatisticsPlacement, CentresAlignsAndChecksTheGrid) {
  for (const auto& c : placement_cases("calculate_statistics_x_y_start_end_params")) {
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4000, 3000, c.frame_w, c.frame_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(1);
    entry.resolution_history = &history;
    int got[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    rux_test::LogCapture capture;
    const bool result = calculate_statistics_x_y_start_end_params(&entry, c.min_x, c.min_y, c.grid_w, c.log2_w,
                                                                  c.grid_h, c.log2_h, &got[0], &got[1], &got[2],
                                                                  &got[3], c.sensor_mode, c.halved);
    expect_placement(c, result, got, capture);
  }
}

TEST(StatisticsPlacement, AeFormTakesTheFrameWidthFromTheCaller) {
  for (const auto& c : placement_cases("ae_statistics_2_calculate_statistics_x_y_start_end_params")) {
    // The history's output width is not used by this form.
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4000, 3000, 77, c.frame_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(1);
    entry.resolution_history = &history;
    int got[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    rux_test::LogCapture capture;
    const bool result = ae_statistics_2_calculate_statistics_x_y_start_end_params(
        &entry, c.min_x, c.min_y, c.grid_w, c.log2_w, c.grid_h, c.log2_h, &got[0], &got[1], &got[2], &got[3],
        c.sensor_mode, c.halved, c.frame_w);
    expect_placement(c, result, got, capture);
  }
}

TEST(StatisticsPlacement, MissingResolutionHistoryWritesNothing) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(1);
  int got[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
  EXPECT_FALSE(calculate_statistics_x_y_start_end_params(&entry, 0, 0, 24, 6, 16, 6, &got[0], &got[1], &got[2],
                                                         &got[3], 1, false));
  EXPECT_FALSE(calculate_statistics_x_y_start_end_params(nullptr, 0, 0, 24, 6, 16, 6, &got[0], &got[1], &got[2],
                                                         &got[3], 1, false));
  EXPECT_FALSE(ae_statistics_2_calculate_statistics_x_y_start_end_params(
      &entry, 0, 0, 24, 6, 16, 6, &got[0], &got[1], &got[2], &got[3], 1, false, 1920));
  for (int v : got) EXPECT_EQ(v, kUntouched);
}

}  // namespace
