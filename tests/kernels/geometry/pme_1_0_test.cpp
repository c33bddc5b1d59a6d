// Projective motion estimation kernel pme_1_0: frame and search set-up, homography normalisation
// and the motion-complexity map. Expected values are worked out by hand in the comments.
#include "kernels/geometry/pme_1_0.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/resample_motion.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using Values = std::vector<int32_t>;

struct PmeFrame {
  jeb_isp_vmo_resolution_info history;
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(rux::kernel_id::pme_1_0);
  rux::jeb_rux_algo_mrc_1_0_t mrc;
  rux::jeb_rux_algo_pme_1_0_t pme;
  std::unique_ptr<jeb_rux_isp_pme_1_0_t> out = std::make_unique<jeb_rux_isp_pme_1_0_t>();
  PmeFrame(int32_t width, int32_t height, int32_t prefill) {
    history = rux_test::make_resolution(width, height, width, height);
    entry.resolution_history = &history;
    init(&mrc);
    init(&pme);
    std::fill(std::begin(out->motion_complexity), std::end(out->motion_complexity), prefill);
  }
  int32_t run() { return jeb_rux_compute_pme_1_0(&entry, &mrc, &pme, out.get()); }
  Values map(int from, int to) const { return Values(out->motion_complexity + from, out->motion_complexity + to); }
};

// A 512 x 256 frame: R = 8 block rows, C = 4 block columns, 2 x 2 groups centred at x = 128, 384
// and y = 64, 192. Perspective h31 = 1073742 (p0 = 0.0005): at a centre w' = 1 + p0 x, v' = y and
// the skew z = y p0 / w'^2: 0.032 / 1.132096 = 0.02827 (s = round(3.618) = 4), 0.032 / 1.420864 =
// 0.02252 (s = 3), 0.096 / 1.132096 = 0.08480 (s = 11), 0.096 / 1.420864 = 0.06756 (s = 9).
// sry = 6 + 1 = 7, d sorted {32, 120, 124, 128}: base = 14 + 32 - 32 = 14, top 27; values 18, 17
// (top groups), 25, 23 (bottom groups). The inverse maps the corners to (0, 0), (688.17, 0),
// (0, 256), (688.17, 344.09): the bottom edge y = 256 + 0.128 x stays at or below the last block
// row and the right edge beyond the last column, so nothing is outside and D = 120 - 32 = 88.
// mean = 83 / 4 = 20.75, k = 20.75 / 88: T1 = 20.75, T2 = 21.693, T3 = 22.636. Values 23 and 25
// exceed T3: class 3, excess 0.364 + 2.364. Balancing level 3: idx 22, cost 0, kk 22 -> class[22]
// = 3; level 2: idx 21, kk 21 -> class[21] = 2. Groups 18 and 17 stay class 1.
TEST(Pme_1_0, MotionComplexityClassesFromTheLocalSkew) {
  PmeFrame f(512, 256, 0);
  const int32_t unsorted[4] = {128, 120, 32, 124};
  std::copy_n(unsorted, 4, f.pme.dest_block_size_max_y);
  const int32_t h[9] = {1048576, 0, 0, 0, 1048576, 0, 1073742, 0, 65536};
  std::copy_n(h, 9, f.pme.homography_matrix);
  ASSERT_EQ(f.run(), 0);
  EXPECT_EQ(Values(f.out->dest_block_size_max_y, f.out->dest_block_size_max_y + 4), (Values{32, 120, 124, 128}));
  EXPECT_EQ(f.out->motion_complexity_bin_exp_y, 0);
  // Map: 4 rows per group row, 2 columns per group column, 4 columns a row.
  const Values top_rows = {1, 1, 1, 1};
  const Values bottom_rows = {3, 3, 3, 3};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(f.map(4 * r, 4 * r + 4), top_rows) << r;
  for (int r = 4; r < 8; ++r) EXPECT_EQ(f.map(4 * r, 4 * r + 4), bottom_rows) << r;
  EXPECT_EQ(f.map(32, 2176), Values(2144, 1));
  EXPECT_EQ(f.out->homography_matrix_1[0], 1073742);
  EXPECT_EQ((Values{f.out->frame_width, f.out->frame_height, f.out->bypass}), (Values{512, 256, 0}));
}

TEST(Pme_1_0, DisabledEntryAndSearchRanges) {
  PmeFrame f(512, 256, 0);
  f.entry.enable = 0;
  f.mrc.search_range_y = 40;  // 41, limited to 31
  f.mrc.search_range_x = 16;
  ASSERT_EQ(f.run(), 0);
  EXPECT_EQ((Values{f.out->bypass, f.out->frame_width, f.out->frame_height}), (Values{1, 3840, 2160}));
  EXPECT_EQ((Values{f.out->search_range_y, f.out->search_range_x}), (Values{31, 17}));
  EXPECT_EQ((Values{f.out->homography_matrix_0[0], f.out->homography_matrix_0[3], f.out->homography_matrix_2[2]}),
            (Values{1048576, 1048576, 65536}));
  // No history counts as disabled as well.
  PmeFrame g(512, 256, 0);
  g.entry.resolution_history = nullptr;
  ASSERT_EQ(g.run(), 0);
  EXPECT_EQ(g.out->bypass, 1);
}

// sry = 1 and d0 = 64: top = 2 + 45 - 64 < 0, so the map is the ramp 0, 1, 2, 3, 3, ... over
// floor(C / 2^bin) * floor(R / 2^bin) entries.
TEST(Pme_1_0, RampMapWithoutSearchRoom) {
  struct Case {
    const char* name;
    int32_t enable, width, height;
    int ramp_end;  // entries the ramp writes
    int32_t bin;
  };
  const Case cases[] = {
      // Disabled: 3840 x 2160, R = 68, C = 30: 2040 entries, bin 0.
      {"3840 x 2160", 0, 0, 0, 2040, 0},
      // 16383 x 16383: R = 512, C = 128, bin 1: 64 x 256 = 16384 entries, held to the 2176 the
      // map has.
      {"largest frame", 1, 16383, 16383, 2176, 1},
  };
  for (const Case& c : cases) {
    PmeFrame f(c.width, c.height, 2);
    f.entry.enable = c.enable;
    f.mrc.search_range_y = 0;
    std::fill_n(f.pme.dest_block_size_max_y, 4, 64);
    ASSERT_EQ(f.run(), 0) << c.name;
    EXPECT_EQ(f.out->motion_complexity_bin_exp_y, c.bin) << c.name;
    EXPECT_EQ(f.map(0, 6), (Values{0, 1, 2, 3, 3, 3})) << c.name;
    EXPECT_EQ(f.out->motion_complexity[c.ramp_end - 1], 3) << c.name;
    if (c.ramp_end < 2176) {
      EXPECT_EQ(f.out->motion_complexity[c.ramp_end], 2) << c.name;
    }
  }
}

// The map is built from the frame size, search range and block sizes as the set-up wrote them;
// the record's limits apply to them afterwards.
TEST(Pme_1_0, MapFromTheUnlimitedSetUp) {
  struct Case {
    const char* name;
    int32_t enable, width, height, mrc_search_y;
    int32_t blocks[4];
    Values map_head;  // entries 0 .. 5
    int probe;        // an entry and its value
    int32_t probe_value;
    int32_t bin, frame_width, search_y;
  };
  const Case cases[] = {
      // Disabled: 3840 x 2160, R = 68, C = 30, 17 x 15 groups. sry = 100 and d0 = 128: base = 200
      // + 32 - 128 = 104, top 117 (limited first, 31 and 128 would give top = -21 and the ramp).
      // Identity homography: s = 0 everywhere and nothing outside, D = 192 - 128 = 64; mean 104,
      // k = 1.625, T1 = T2 = T3 = 104; 104 is not above T3 (class 1), and both levels end at once
      // (idx 104 < kk 105). Every entry is 1.
      {"search range 100, blocks 128 .. 192", 0, 0, 0, 99, {128, 192, 192, 192}, Values(6, 1), 2175, 1, 0, 3840, 31},
      // 20480 x 64, sry = 1, d0 = 64: top = 47 - 64 < 0, the ramp over floor(C) x floor(R) =
      // 160 x 2 = 320 entries (a width limited to 16383 would give C = 128 and 256), bin 0 (320 /
      // 2176). Entry 300 is 3, entry 320 keeps the fill.
      {"width 20480: the ramp over 320 entries",
       1,
       20480,
       64,
       0,
       {64, 64, 64, 64},
       {0, 1, 2, 3, 3, 3},
       300,
       3,
       0,
       16383,
       1},
      {"width 20480: entry 320 is not written",
       1,
       20480,
       64,
       0,
       {64, 64, 64, 64},
       {0, 1, 2, 3, 3, 3},
       320,
       2,
       0,
       16383,
       1},
      // 2^31 - 1 a side: R = 2^26, C = 2^24 (bin 1), far more groups than the map visits (a
      // 65536 x 65536 frame has 512 x 256): the map keeps the fill.
      {"a frame of 2^31 - 1 pixels a side",
       1,
       INT32_MAX,
       INT32_MAX,
       6,
       {32, 120, 124, 128},
       Values(6, 2),
       2175,
       2,
       1,
       16383,
       7},
  };
  for (const Case& c : cases) {
    PmeFrame f(c.width, c.height, 2);
    f.entry.enable = c.enable;
    f.mrc.search_range_y = c.mrc_search_y;
    std::copy_n(c.blocks, 4, f.pme.dest_block_size_max_y);
    const int32_t identity[9] = {1048576, 0, 0, 0, 1048576, 0, 0, 0, 65536};
    std::copy_n(identity, 9, f.pme.homography_matrix);
    ASSERT_EQ(f.run(), 0) << c.name;
    EXPECT_EQ(f.map(0, 6), c.map_head) << c.name;
    EXPECT_EQ(f.out->motion_complexity[c.probe], c.probe_value) << c.name;
    EXPECT_EQ(f.out->motion_complexity_bin_exp_y, c.bin) << c.name;
    EXPECT_EQ(f.out->frame_width, c.frame_width) << c.name;
    EXPECT_EQ(f.out->search_range_y, c.search_y) << c.name;
  }
  // Every entry 1 in the first case, not only the ends.
  PmeFrame f(0, 0, 2);
  f.entry.enable = 0;
  f.mrc.search_range_y = 99;
  const int32_t blocks[4] = {128, 192, 192, 192};
  std::copy_n(blocks, 4, f.pme.dest_block_size_max_y);
  const int32_t identity[9] = {1048576, 0, 0, 0, 1048576, 0, 0, 0, 65536};
  std::copy_n(identity, 9, f.pme.homography_matrix);
  ASSERT_EQ(f.run(), 0);
  EXPECT_EQ(f.map(0, 2176), Values(2176, 1));
  EXPECT_EQ(Values(f.out->dest_block_size_max_y, f.out->dest_block_size_max_y + 4), (Values{128, 128, 128, 128}));
}

TEST(Pme_1_0, HomographyNormalisation) {
  rux_test::LogCapture log;
  PmeFrame f(512, 256, 0);
  // h33 = 32768: every value doubled (h11 2^19 -> 2^20, h13 1000 -> 2000, h31 -5 -> -10).
  const int32_t h[9] = {524288, 3, 1000, -7, 524288, 0, -5, 0, 32768};
  std::copy_n(h, 9, f.pme.homography_matrix);
  ASSERT_EQ(f.run(), 0);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: homography(3, 3) != 1; normalized to 1"});
  EXPECT_EQ(Values(f.out->homography_matrix_0, f.out->homography_matrix_0 + 4), (Values{1048576, 6, -14, 1048576}));
  EXPECT_EQ(Values(f.out->homography_matrix_1, f.out->homography_matrix_1 + 2), (Values{-10, 0}));
  EXPECT_EQ(Values(f.out->homography_matrix_2, f.out->homography_matrix_2 + 3), (Values{2000, 0, 65536}));

  // h33 = 0: the fields of the set-up (bypass, search ranges 6 + 1 and 16 + 1, block limits,
  // image minimums, confidences) are written, nothing else: the frame size, the homography and
  // the map keep what the record held.
  log.clear();
  PmeFrame g(512, 256, 7);
  rux_test::poison(*g.out);
  g.pme.homography_matrix[8] = 0;
  g.pme.homography_confidence = 99;
  EXPECT_EQ(g.run(), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: homography(3, 3) = 0 - cannot be normalized"});
  EXPECT_EQ((Values{g.out->bypass, g.out->search_range_y, g.out->search_range_x, g.out->homography_confidence}),
            (Values{0, 7, 17, 99}));
  EXPECT_EQ((Values{g.out->dest_block_size_max_x, g.out->iy_dest_image_min, g.out->ix_dest_image_min}),
            (Values{160, 2, 0}));
  EXPECT_TRUE(rux_test::untouched(g.out->frame_height));
  EXPECT_TRUE(rux_test::untouched(g.out->frame_width));
  EXPECT_TRUE(rux_test::untouched(g.out->homography_matrix_0));
  EXPECT_TRUE(rux_test::untouched(g.out->homography_matrix_1));
  EXPECT_TRUE(rux_test::untouched(g.out->homography_matrix_2));
  EXPECT_TRUE(rux_test::untouched(g.out->motion_complexity));
  EXPECT_TRUE(rux_test::untouched(g.out->motion_complexity_bin_exp_y));
  // The same with the entry disabled (the bypass frame size is not written either).
  PmeFrame d(512, 256, 7);
  rux_test::poison(*d.out);
  d.entry.enable = 0;
  d.pme.homography_matrix[8] = 0;
  EXPECT_EQ(d.run(), -1);
  EXPECT_EQ(d.out->bypass, 1);
  EXPECT_TRUE(rux_test::untouched(d.out->frame_height));
  EXPECT_TRUE(rux_test::untouched(d.out->frame_width));
  EXPECT_EQ(jeb_rux_compute_pme_1_0(&g.entry, &g.mrc, nullptr, g.out.get()), -1);
}

// Sample_Line: the line through (y, x) = (10, 0) and (20, 100) at x = 0, 50, 100; a line along the
// first axis gives its first coordinate.
TEST(Pme_1_0, SampleLine) {
  const double p[2] = {10, 0}, q[2] = {20, 100};
  const int at[3] = {0, 50, 100};
  double result[3] = {};
  Sample_Line(p, q, at, 3, result);
  EXPECT_EQ(std::vector<double>(result, result + 3), (std::vector<double>{10, 15, 20}));
  const double a[2] = {7, 4}, b[2] = {9, 4};
  Sample_Line(a, b, at, 3, result);
  EXPECT_EQ(std::vector<double>(result, result + 3), (std::vector<double>{7, 7, 7}));
}

}  // namespace
