// Motion statistics kernels: vmo_dvsstatistics and dvsstatistics_2 (three pyramid levels over one
// shared computation) and gmv_statistics_1_0 (kernel class). Expected registers are worked out by
// hand beside each case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernels/stats/gmv_statistics_1_0.h"
#include "kernels/stats/stats_test_support.h"
#include "layout/kernel_id.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::kUntouched;
using rux_test::LogCapture;
using rux_test::poison;
using stats_test::Frame;
using stats_test::Strings;
using GmvTuning = rux::jeb_rux_algo_gmv_statistics_1_0_t;

// ---- DVS statistics -------------------------------------------------------------------------------

// The registers of one level.
struct Level {
  int32_t grid_width, grid_height, block_width, block_height;
  int32_t x_end, y_end;
  int32_t feroi_x_start, feroi_y_start, feroi_x_end, feroi_y_end;
};

template <typename Record>
Level level_of(const Record& r, int level) {
  switch (level) {
    case 0:
      return {r.grid_width_l0, r.grid_height_l0,   r.block_width_l0,   r.block_height_l0, r.x_end_l0,
              r.y_end_l0,      r.feroi_x_start_l0, r.feroi_y_start_l0, r.feroi_x_end_l0,  r.feroi_y_end_l0};
    case 1:
      return {r.grid_width_l1, r.grid_height_l1,   r.block_width_l1,   r.block_height_l1, r.x_end_l1,
              r.y_end_l1,      r.feroi_x_start_l1, r.feroi_y_start_l1, r.feroi_x_end_l1,  r.feroi_y_end_l1};
    default:
      return {r.grid_width_l2, r.grid_height_l2,   r.block_width_l2,   r.block_height_l2, r.x_end_l2,
              r.y_end_l2,      r.feroi_x_start_l2, r.feroi_y_start_l2, r.feroi_x_end_l2,  r.feroi_y_end_l2};
  }
}

void expect_level(const Level& got, const Level& want) {
  EXPECT_EQ(got.grid_width, want.grid_width);
  EXPECT_EQ(got.grid_height, want.grid_height);
  EXPECT_EQ(got.block_width, want.block_width);
  EXPECT_EQ(got.block_height, want.block_height);
  EXPECT_EQ(got.x_end, want.x_end);
  EXPECT_EQ(got.y_end, want.y_end);
  EXPECT_EQ(got.feroi_x_start, want.feroi_x_start);
  EXPECT_EQ(got.feroi_y_start, want.feroi_y_start);
  EXPECT_EQ(got.feroi_x_end, want.feroi_x_end);
  EXPECT_EQ(got.feroi_y_end, want.feroi_y_end);
}

struct DvsCase {
  const char* name;
  bool vmo;  // vmo_dvsstatistics, else dvsstatistics_2
  int32_t out_w, out_h, enable;
  int32_t ybin_mode;
  int levels;  // how many of the levels below are checked (0 .. levels - 1)
  Level level[3];
};

// Per level side A (B) = the frame >> (level + 1): block limits max((A - 7) / max grid, 17) (width
// rounded up to even) .. min(ceil((A - 5) / min grid), max block) (width rounded down to even); the
// block one tenth up the range (width made even); cells (A - 7) / block; the cell budget; one more
// column and row where they fit; final blocks (A - 7) / cells (width made even). Feature region:
// o = trunc((L - 17) / 2); size o + 5 (o odd) or o + 4; start (L - size) / 2, made even (at least 6).
const DvsCase kDvsCases[] = {
    // Level 0, 960 x 540: widths 80 .. 254 -> 97 -> 98; heights 66 .. 255 -> 84; 9 x 6 cells, then
    // 10 x 7 (70 <= 84); blocks 953 / 10 = 95 -> 94 and 533 / 7 = 76.
    //   x: o 38, size 42, start 26; y: o 29, size 34, start 21 -> 20.
    // Level 1, 480 x 270: widths 44 .. 238 -> 63 -> 64; heights 37 .. 133 -> 46; 7 x 5, then 8 x 6;
    // blocks 473 / 8 = 59 -> 58 and 263 / 6 = 43. x: o 20, size 24, start 17 -> 16; y: o 13, size
    // 18, start 12.
    // Level 2, 240 x 135: widths 26 .. 118 -> 35 -> 36; heights 21 .. 65 -> 25; 6 x 5, then 7 x 6;
    // blocks 233 / 7 = 33 -> 32 and 128 / 6 = 21. x: o 7, size 12, start 10; y: o 2, size 6, start 7
    // -> 6.
    {"vmo 1920 x 1080",
     true,
     1920,
     1080,
     1,
     0,
     3,
     {{10, 7, 94, 76, 943, 535, 26, 20, 67, 53},
      {8, 6, 58, 43, 467, 261, 16, 12, 39, 29},
      {7, 6, 32, 21, 227, 129, 10, 6, 21, 11}}},
    // Level 0: widths 44 .. 254 -> 65 -> 66; heights 33 .. 254 -> 55; 14 x 9, then 15 x 10 (150 <=
    // 154); blocks 953 / 15 = 63 -> 62 and 533 / 10 = 53. x: o 22, size 26, start 18; y: o 18, size
    // 22, start 15 -> 14.
    // Level 1: widths 24 .. 128 -> 34; heights 17 .. 128 -> 28; 13 x 9 = 117, and no larger grid
    // fits 120; blocks 473 / 13 = 36 and 263 / 9 = 29. x: o 9, size 14, start 11 -> 10; y: o 6,
    // size 10, start 9 -> 8.
    // Level 2: widths 18 .. 64 -> 22; heights 17 .. 64 -> 21; 10 x 6, then 11 x 7; blocks 233 / 11 =
    // 21 -> 20 and 128 / 7 = 18. x: o 1, size 6, start 7 -> 6; y: o 0, size 4, start 7 -> 6.
    {"version 2 1920 x 1080",
     false,
     1920,
     1080,
     1,
     0,
     3,
     {{15, 10, 62, 53, 933, 533, 18, 14, 43, 35},
      {13, 9, 36, 29, 471, 264, 10, 8, 23, 17},
      {11, 7, 20, 18, 223, 129, 6, 6, 11, 9}}},
    // A disabled kernel computes the same grids with the levels off.
    {"vmo disabled", true, 1920, 1080, 0, 0, 1, {{10, 7, 94, 76, 943, 535, 26, 20, 67, 53}}},
    // 5918 x 3950, level 0 of 2959 x 1975: blocks 246 .. 254 and 246 .. 255 give 246 each way, so 12 x 8
    // cells, above the budget of 84: scaled by 1 / sqrt(96 / 84): 11 x 7, then 12 x 7 (84). Blocks
    // 2952 / 12 = 246 and 1968 / 7 = 281, written as the largest block, 255; the feature region
    // follows the computed 281: o 132, size 136, start 72.
    {"vmo cell budget", true, 5918, 3950, 1, 0, 1, {{12, 7, 246, 255, 2955, 1970, 64, 72, 181, 207}}},
    // 2 x 12 x 255 = 6120 < 6200: the frame is binned to 3100 x 540. Level 0 of 1550 x 270: widths
    // 128 .. 254 -> 140; heights 32 .. 133 -> 42; 11 x 6, then 12 x 7 (84); blocks 1543 / 12 = 128
    // and 263 / 7 = 37. x: o 55, size 60, start 34; y: o 10, size 14, start 11 -> 10.
    {"vmo binned", true, 6200, 1080, 1, 1, 1, {{12, 7, 128, 37, 1539, 262, 34, 10, 93, 23}}},
    // 319 columns. Level 0, 159 wide: widths 18 .. 76 -> 23 -> 24; 6 columns, then 7 x 7; blocks
    // 152 / 7 = 21 -> 20 (x: o 1, size 6, start 7 -> 6). Level 1, 79 wide: widths 18 .. 36 -> 19 ->
    // 20; 3 columns, then 4 x 6; blocks 72 / 4 = 18 (x: o 0, size 4, start 7 -> 6). Level 2, 39
    // wide: the width range 18 .. 16 is empty, so the block is 18; one column (2 at least), then
    // 3 x 6; blocks 32 / 3 = 10, with nothing beyond 17 pixels for the feature region: o 0, size 4,
    // start 3 -> 6. The rows are those of 1920 x 1080.
    {"vmo narrow level 2",
     true,
     319,
     1080,
     1,
     0,
     3,
     {{7, 7, 20, 76, 143, 535, 6, 20, 11, 53},
      {4, 6, 18, 43, 75, 261, 6, 12, 9, 29},
      {3, 6, 10, 21, 33, 129, 6, 6, 9, 11}}},
};

template <typename Record, typename Compute>
void check_dvs(const DvsCase& c, jeb_rux_uuid uuid, Compute compute) {
  Frame frame(uuid, c.out_w, c.out_h, c.enable);
  const rux::jeb_rux_algo_vmo_dvs_statistics_t tuning{1920, 1080};
  Record record;
  poison(record);
  ASSERT_EQ(compute(&frame.entry, &tuning, &record), 0);
  EXPECT_EQ(record.kappa, 6);
  EXPECT_EQ(record.match_shift, 0);
  EXPECT_EQ(record.ybin_mode, c.ybin_mode);
  const int32_t enabled = c.enable != 0 ? 1 : 0;
  EXPECT_EQ(record.enabled_l0, enabled);
  EXPECT_EQ(record.enabled_l1, enabled);
  EXPECT_EQ(record.enabled_l2, enabled);
  EXPECT_EQ(record.x_start_l0, 4);
  EXPECT_EQ(record.y_start_l2, 4);
  for (int level = 0; level < c.levels; ++level) {
    SCOPED_TRACE(level);
    expect_level(level_of(record, level), c.level[level]);
  }
}

TEST(DvsStatistics, ThreeLevelsFollowTheOutputSize) {
  for (const DvsCase& c : kDvsCases) {
    SCOPED_TRACE(c.name);
    if (c.vmo) {
      check_dvs<jeb_rux_isp_vmo_dvsstatistics_t>(c, id::vmo_dvsstatistics, jeb_rux_compute_vmo_dvsstatistics);
    } else {
      check_dvs<jeb_rux_isp_dvsstatistics_2_t>(c, id::dvsstatistics_2, jeb_rux_compute_dvsstatistics_2);
    }
  }
}

// Frames whose smallest level would be under 7 pixels on a side get the record's defaults and
// -1; a side of 0 (or no entry) writes nothing, and the registers are then only held to range.
TEST(DvsStatistics, FramesTooSmallFail) {
  struct Case {
    const char* name;
    int32_t out_w, out_h;
    bool entry;
    bool defaults;
  };
  const Case cases[] = {
      {"55 columns", 55, 1080, true, true},
      {"55 rows", 1920, 55, true, true},
      {"negative width", -1920, 1080, true, true},
      // Binned by the width (7000 > 6120): 50 rows, level 2 sees 6.
      {"binned to 50 rows", 7000, 100, true, true},
      {"no columns", 0, 1080, true, false},
      {"no entry", 1920, 1080, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::vmo_dvsstatistics, c.out_w, c.out_h);
    jeb_rux_isp_vmo_dvsstatistics_t record;
    poison(record);
    EXPECT_EQ(jeb_rux_compute_vmo_dvsstatistics(c.entry ? &frame.entry : nullptr, nullptr, &record), -1);
    if (c.defaults) {
      // The record's defaults: kappa 6, level 0 grid 12 x 7 of 87 x 84, coordinates 0.
      EXPECT_EQ(record.kappa, 6);
      EXPECT_EQ(record.ybin_mode, 0);
      expect_level(level_of(record, 0), {12, 7, 87, 84, 0, 0, 3, 3, 5, 5});
      EXPECT_EQ(record.enabled_l0, 1);
    } else {
      // Untouched, then held to range: kappa and the enables stay, the rest go to their maxima.
      EXPECT_EQ(record.kappa, kUntouched);
      EXPECT_EQ(record.enabled_l0, kUntouched);
      expect_level(level_of(record, 0), {12, 8, 255, 255, 65535, 65535, 255, 255, 255, 255});
      expect_level(level_of(record, 2), {9, 6, 255, 255, 65535, 65535, 255, 255, 255, 255});
    }
  }
  EXPECT_EQ(jeb_rux_compute_dvsstatistics_2(nullptr, nullptr, nullptr), -1);
}

// ---- gmv_statistics_1_0 -------------------------------------------------------------------------

struct GmvCase {
  const char* name;
  int32_t out_w, out_h;
  int32_t gmv_en, additional_bin_input, block_width, block_height, x_start, y_start, x_end, y_end;
};

// Blocks floor(floor((size - 2 x 3 x f) / (cells + 2)) / f) x f with f = 2, or f = 4 when a block
// would exceed 128 (then at most 128, margin 12 instead of 6). Start: the larger of half the
// uncovered pixels and a block plus the margin, rounded up to f.
const GmvCase kGmvCases[] = {
    // (1920 - 12) / 26 = 73 -> 36 -> 72; (1080 - 12) / 18 = 59 -> 29 -> 58. Uncovered 192 and 152:
    // starts 96 and 76, above a block and the margin (78 and 64).
    {"1920 x 1080", 1920, 1080, 1, 0, 72, 58, 96, 76, 1823, 1003},
    // f = 2 gives 152 across: f = 4: (4000 - 24) / 26 = 152, (3000 - 24) / 18 = 165 -> 164, both
    // held to 128. Uncovered 928 and 952: starts 464 and 476.
    {"4000 x 3000", 4000, 3000, 1, 1, 128, 128, 464, 476, 3535, 2523},
};

TEST(GmvStatistics10, BlocksAndGridFollowTheOutputSize) {
  const GmvTuning tuning{9, 4, 50, 70};
  for (const GmvCase& c : kGmvCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::gmv_statistics_1_0, c.out_w, c.out_h);
    jeb_rux_isp_gmv_statistics_1_0_t record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(jeb_rux_compute_gmv_statistics_1_0(&frame.entry, &tuning, &record), 0);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record.gmv_en, c.gmv_en);
    EXPECT_EQ(record.is_first_frame, 1);
    EXPECT_EQ(record.additional_bin_input, c.additional_bin_input);
    EXPECT_EQ(record.block_width, c.block_width);
    EXPECT_EQ(record.block_height, c.block_height);
    EXPECT_EQ(record.x_start, c.x_start);
    EXPECT_EQ(record.y_start, c.y_start);
    EXPECT_EQ(record.x_end, c.x_end);
    EXPECT_EQ(record.y_end, c.y_end);
    EXPECT_EQ(record.kappa, 9);
    EXPECT_EQ(record.counter_shifter, 4);
    EXPECT_EQ(record.good_corner_threshold, 50);
    EXPECT_EQ(record.good_match_threshold, 70);
  }
}

TEST(GmvStatistics10, TuningIsHeldToTheRegisterRanges) {
  Frame frame(id::gmv_statistics_1_0, 1920, 1080);
  const GmvTuning tuning{20, -1, 70000, -5};
  jeb_rux_isp_gmv_statistics_1_0_t record;
  poison(record);
  ASSERT_EQ(jeb_rux_compute_gmv_statistics_1_0(&frame.entry, &tuning, &record), 0);
  EXPECT_EQ(record.kappa, 15);
  EXPECT_EQ(record.counter_shifter, 0);
  EXPECT_EQ(record.good_corner_threshold, 65535);
  EXPECT_EQ(record.good_match_threshold, 0);
}

// 200 x 150: (188 / 26 = 7) -> 3 -> 6 and (138 / 18 = 7) -> 6: too small, the statistics go off
// and the kernel succeeds; the per-frame stage still copies the tuning.
TEST(GmvStatistics10, SmallFrameTurnsTheStatisticsOff) {
  Frame frame(id::gmv_statistics_1_0, 200, 150);
  const GmvTuning tuning{9, 4, 50, 70};
  jeb_rux_isp_gmv_statistics_1_0_t record;
  poison(record);
  LogCapture log;
  ASSERT_EQ(jeb_rux_compute_gmv_statistics_1_0(&frame.entry, &tuning, &record), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 2);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: WARNING: Frame 6x6 is too small. Setting Ineffective");
  EXPECT_EQ(record.gmv_en, 0);
  EXPECT_EQ(record.block_width, kUntouched);
  EXPECT_EQ(record.x_start, kUntouched);
  EXPECT_EQ(record.kappa, 9);
}

TEST(GmvStatistics10, UnplaceableGridsFail) {
  struct Case {
    const char* name;
    int32_t out_w, out_h;
    Strings logs;
  };
  const Case cases[] = {
      // 4000 x 150: 152 across needs f = 4, where (150 - 24) / 18 = 7 -> 1 -> 4 rows are too few.
      {"too large for 2, too small for 4",
       4000,
       150,
       {"JEBRUX: ERROR: Should not happen. Too large for bf=2, but too small for bf=4"}},
      // 14000 x 3000: blocks 128; (14000 - 3072) / 2 = 5464 puts the end at 8535, past 8191.
      {"grid past 8191", 14000, 3000, {"JEBRUX: ERROR: Should not happen.Failed the limits for xs = 5464, ys = 476"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::gmv_statistics_1_0, c.out_w, c.out_h);
    const GmvTuning tuning{9, 4, 50, 70};
    jeb_rux_isp_gmv_statistics_1_0_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_gmv_statistics_1_0(&frame.entry, &tuning, &record), -1);
    EXPECT_EQ(log.texts(), c.logs);
    EXPECT_EQ(record.gmv_en, kUntouched);
    EXPECT_EQ(record.kappa, kUntouched);
  }
}

TEST(GmvStatistics10, MissingInputsGiveDefaultsAndDisabledTurnsTheStatisticsOff) {
  struct Case {
    const char* name;
    bool entry, tuning, history;
    int32_t enable;
  };
  const Case cases[] = {{"no entry", false, true, true, 1},
                        {"no tuning", true, false, true, 1},
                        {"no resolution history", true, true, false, 1},
                        {"disabled", true, true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::gmv_statistics_1_0, 1920, 1080, c.enable);
    if (!c.history) frame.entry.resolution_history = nullptr;
    const GmvTuning tuning{9, 4, 50, 70};
    jeb_rux_isp_gmv_statistics_1_0_t record;
    poison(record);
    EXPECT_EQ(
        jeb_rux_compute_gmv_statistics_1_0(c.entry ? &frame.entry : nullptr, c.tuning ? &tuning : nullptr, &record), 0);
    EXPECT_EQ(record.gmv_en, c.enable != 0 ? 1 : 0);
    if (c.enable == 0) {
      EXPECT_EQ(record.block_width, kUntouched);  // only the enable is written
      EXPECT_EQ(record.kappa, kUntouched);
      continue;
    }
    EXPECT_EQ(record.is_first_frame, 1);
    EXPECT_EQ(record.additional_bin_input, 0);
    EXPECT_EQ(record.kappa, 6);
    EXPECT_EQ(record.counter_shifter, 2);
    EXPECT_EQ(record.good_corner_threshold, 0);
    EXPECT_EQ(record.good_match_threshold, 100);
    EXPECT_EQ(record.block_width, 64);
    EXPECT_EQ(record.block_height, 64);
    EXPECT_EQ(record.x_start, 0);
    EXPECT_EQ(record.y_end, 0);
  }
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_gmv_statistics_1_0(nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: gmv_statistics_1_0: no valid output pointer."});
}

// An object kept by an outside driver sees the first frame once after each stream-constant stage.
TEST(GmvStatistics10, FirstFrameFlagLivesInTheObject) {
  Frame frame(id::gmv_statistics_1_0, 1920, 1080);
  const GmvTuning tuning{9, 4, 50, 70};
  jeb_rux_isp_gmv_statistics_1_0_t record;
  rux::jeb_rux_gmv_statistics_1_0_output output;
  output.setOutputDataBuffer(&record);
  rux::RuxKernel_gmv_statistics_1_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  // The per-frame stage runs on every frame, whatever the inputs.
  EXPECT_TRUE((kernel.*rux::RuxKernel_gmv_statistics_1_0::mCallPairs[1].isChanged)(&frame.entry, {nullptr}));
  const int32_t first_frames[] = {1, 0, 0};
  for (int32_t expected : first_frames) {
    ASSERT_EQ(kernel.jeb_wug_compute_gmv_statistics_1_0(&frame.entry, {&tuning}, &output), 0);
    EXPECT_EQ(record.is_first_frame, expected);
  }
  ASSERT_EQ(kernel.jeb_wug_compute_gmv_statistics_1_0_stream_constant(&frame.entry, {&tuning}, &output), 0);
  ASSERT_EQ(kernel.jeb_wug_compute_gmv_statistics_1_0(&frame.entry, {&tuning}, &output), 0);
  EXPECT_EQ(record.is_first_frame, 1);
}

// The stage driver states the same policy before each stage: a disabled entry turns only the
// statistics off, and neither stage fails.
TEST(GmvStatistics10, StageDriverAppliesThePolicyBeforeEachStage) {
  Frame frame(id::gmv_statistics_1_0, 1920, 1080, 0);
  auto structure = rux_test::make_structure();
  *rux_test::slot<GmvTuning>(*structure) = GmvTuning{9, 4, 50, 70};
  jeb_rux_isp_gmv_statistics_1_0_t record;
  rux::jeb_rux_gmv_statistics_1_0_output output;
  output.setOutputDataBuffer(&record);
  rux::RuxKernel_gmv_statistics_1_0 kernel;
  for (unsigned int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    poison(record);
    EXPECT_EQ(kernel.wugCompute(&frame.entry, structure.get(), index, &output), 0);
    EXPECT_EQ(record.gmv_en, 0);
    EXPECT_EQ(record.is_first_frame, kUntouched);
    EXPECT_EQ(record.kappa, kUntouched);
    EXPECT_EQ(record.block_width, kUntouched);
  }
}

// calcBlockSize divides in single precision and floors twice.
TEST(GmvStatistics10, BlockSizeFloorsTwice) {
  struct Case {
    int32_t size, cells, margin, binning, block;
  };
  const Case cases[] = {{1920, 24, 3, 2, 72},  {1080, 16, 3, 2, 58}, {4000, 24, 3, 4, 152},
                        {3000, 16, 3, 4, 164}, {200, 24, 3, 2, 6},   {10, 24, 3, 2, -2}};
  for (const Case& c : cases) {
    EXPECT_EQ(rux::RuxKernel_gmv_statistics_1_0::calcBlockSize(c.size, c.cells, c.margin, c.binning), c.block)
        << c.size;
  }
}

}  // namespace
