// Phase-detection autofocus statistics pafstatistics_1 and pafstatistics_1_1: the record from the
// tuning, the frame and the PDAF layout. Expected registers are worked out by hand beside each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/stats/pdaf_fixture.h"

namespace pdaf_test {
namespace {

// ---- pafstatistics_1 and pafstatistics_1_1 --------------------------------------------------------

struct PafExpected {
  int32_t paf_en, frame_width, frame_height, skip_h, skip_v, block_width, block_height;
  int32_t shifter, split, pixels_per_line, input_modes;
};

void expect_paf(const jeb_rux_isp_pafstatistics_1_t& r, const PafExpected& e) {
  EXPECT_EQ(r.paf_en, e.paf_en);
  EXPECT_EQ(r.paf_frame_width, e.frame_width);
  EXPECT_EQ(r.paf_frame_height, e.frame_height);
  EXPECT_EQ(r.skip_horizontal_start, e.skip_h);
  EXPECT_EQ(r.skip_vertical_start, e.skip_v);
  EXPECT_EQ(r.block_width, e.block_width);
  EXPECT_EQ(r.block_height, e.block_height);
  EXPECT_EQ(r.paf_shifter, e.shifter);
  EXPECT_EQ(r.split_accross_multiple_lines, e.split);
  EXPECT_EQ(r.pixels_per_line, e.pixels_per_line);
  EXPECT_EQ(r.input_modes, e.input_modes);
  // Copied from the tuning whatever the layout.
  EXPECT_EQ(r.min_shift, -4);
  EXPECT_EQ(r.shift_steps, 9);
  EXPECT_EQ(r.paf_shift_step_size, 3);
  EXPECT_EQ(r.input_bpp, 1);
  EXPECT_EQ(r.int_prec, 10);
  EXPECT_EQ(r.accum_horizontal, 2);
  EXPECT_EQ(r.skip_horizontal, 1);
  EXPECT_EQ(r.accum_vertical, 3);
  EXPECT_EQ(r.skip_vertical, 2);
  EXPECT_EQ(r.paf_blacklevel, 64);
  EXPECT_EQ(r.shading_coeff_l[191], 191);
  EXPECT_EQ(r.shading_coeff_r[0], 100);
  EXPECT_EQ(r.paf_abs_shifter, 3);
}

struct PafCase {
  const char* name;
  int32_t out_w, out_h, enable;
  PafTuning tuning;
  bool has_description;
  uint16_t pdaf_type, sub_mode;
  std::vector<std::vector<uint16_t>> rows;
  uint16_t start_x, start_y;
  PafExpected expected;
};

// The shifter with a description: e = trunc(log2(bw x bh)); 0 for e up to 6, else e - 7 for PDAF
// type 3 and e - 6 for the others.
const PafCase kPafCases[] = {
    // No description: blocks (4000 - 8) / 16 = 249 -> 248 and (3000 - 8) / 24 = 124; line 4000;
    // the tuning's shifter stays.
    {"no description",
     4000,
     3000,
     1,
     make_tuning(),
     false,
     0,
     0,
     {},
     0,
     0,
     {1, 4000, 3000, 8, 4, 248, 124, 5, 0, 4000, 0}},
    {"disabled entry still computes",
     4000,
     3000,
     0,
     make_tuning(),
     false,
     0,
     0,
     {},
     0,
     0,
     {0, 4000, 3000, 8, 4, 248, 124, 5, 0, 4000, 0}},
    // Type 2 with a 512-pixel line in a 1000-wide frame: blocks from 512: 32 x (750 / 24 = 31),
    // split 1, no skip (512 = 32 x 16); e = trunc(log2(992)) = 9: shifter 3.
    {"type 2, line 512",
     1000,
     750,
     1,
     make_tuning(0, 0, 0, 512),
     true,
     2,
     0,
     {},
     0,
     0,
     {1, 1000, 750, 0, 0, 32, 31, 3, 1, 512, 0}},
    // Line 600: 600 / 16 = 37 -> 36; 36 x 16 = 576 < 600: skip (600 - 576) / 2 = 12;
    // e = trunc(log2(36 x 31 = 1116)) = 10: shifter 4.
    {"type 2, line 600",
     1000,
     750,
     1,
     make_tuning(0, 0, 0, 600),
     true,
     2,
     0,
     {},
     0,
     0,
     {1, 1000, 750, 12, 0, 36, 31, 4, 1, 600, 0}},
    // Type 2 with the line as long as the frame: no split.
    // 1000 / 16 = 62 -> 60 blocks; 60 x 16 = 960 < 1000: skip 20; e = trunc(log2(1860)) = 10.
    {"type 2, full line",
     1000,
     750,
     1,
     make_tuning(0, 0, 0, 1000),
     true,
     2,
     0,
     {},
     0,
     0,
     {1, 1000, 750, 20, 0, 60, 31, 4, 0, 1000, 0}},
    // Type 3, sub-mode 1: mode 3, blocks 3000 / 12 = 250 high, 4000 / 32 = 125 -> 124 wide, line
    // 2000; e = trunc(log2(31000)) = 14: shifter 7.
    {"type 3, sub-mode 1",
     4000,
     3000,
     1,
     make_tuning(),
     true,
     3,
     1,
     {},
     0,
     0,
     {1, 4000, 3000, 8, 4, 124, 250, 7, 0, 2000, 3}},
    // Type 3, sub-mode 0, pattern 2 on a 4000 x 3008 sensor, blocks 16 x 16 from (0, 0): 250 x 188
    // blocks, so a PDAF frame of 4 x 250 = 1000 by 2 x 188 = 376. Period >= start: no skips.
    // Mode 2: 1000 / 32 = 31 -> 28, 376 / 12 = 31; line 500; e = trunc(log2(868)) = 9: shifter 2.
    {"type 3, sub-mode 0, pattern found",
     4000,
     3000,
     1,
     make_tuning(),
     true,
     3,
     0,
     kAlternatingRows,
     0,
     0,
     {1, 1000, 376, 0, 0, 28, 31, 2, 0, 500, 2}},
    // Start (20, 4): the horizontal skip 200 stays (period 16 < 20), the vertical one goes. 248
    // blocks across ((4000 - 20) / 16), 187 down ((3008 - 4) / 16): frame 992 x 374. Blocks
    // (992 - 400) / 32 = 18 -> 16, 374 / 12 = 31; line 496; e = trunc(log2(496)) = 8: shifter 1.
    {"type 3, sub-mode 0, skip kept",
     4000,
     3000,
     1,
     make_tuning(0, 200, 100),
     true,
     3,
     0,
     kAlternatingRows,
     20,
     4,
     {1, 992, 374, 200, 0, 16, 31, 1, 0, 496, 2}},
    // A skip of 600 leaves (992 - 1200) / 32 = -6 -> -4 columns: no pixels, no logarithm: shifter
    // 0; the written block width is raised to 4.
    {"type 3, sub-mode 0, no block left",
     4000,
     3000,
     1,
     make_tuning(0, 600, 100),
     true,
     3,
     0,
     kAlternatingRows,
     20,
     4,
     {1, 992, 374, 600, 0, 4, 31, 0, 0, 496, 2}},
    // No pattern in an empty pixel list: only the skips change (period >= start); the blocks of
    // the first case; e = trunc(log2(248 x 124 = 30752)) = 14: shifter 7.
    {"type 3, sub-mode 0, no pattern",
     4000,
     3000,
     1,
     make_tuning(),
     true,
     3,
     0,
     {},
     0,
     0,
     {1, 4000, 3000, 0, 0, 248, 124, 7, 0, 4000, 0}},
    // Another type: only the shifter, e - 6 = 8.
    {"type 5", 4000, 3000, 1, make_tuning(), true, 5, 0, {}, 0, 0, {1, 4000, 3000, 8, 4, 248, 124, 8, 0, 4000, 0}},
    // A 64 x 12 frame: blocks 4 x (12 / 24 = 0 -> 1): e = 2: shifter 0. A requested line of 0 is
    // below the frame width: split.
    {"small blocks", 64, 12, 1, make_tuning(0, 0, 0), true, 2, 0, {}, 0, 0, {1, 64, 12, 0, 0, 4, 1, 0, 1, 64, 0}},
};

template <typename Record, typename Compute>
void check_paf_cases(jeb_rux_uuid uuid, Compute compute, bool disabled_computes) {
  const vuq_general_data_t sensor = make_sensor(4000, 3008);
  for (const PafCase& c : kPafCases) {
    if (c.enable == 0 && !disabled_computes) continue;
    SCOPED_TRACE(c.name);
    Frame frame(uuid, c.out_w, c.out_h, c.enable);
    PhaseDifference description(c.pdaf_type, c.sub_mode, c.rows, c.start_x, c.start_y);
    Record record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(compute(&frame.entry, &c.tuning, c.has_description ? &description.record : nullptr, &sensor, &record), 0);
    EXPECT_TRUE(log.texts().empty());
    expect_paf(record, c.expected);
  }
}

TEST(PafStatistics1, RecordFollowsTheTuningFrameAndPdafLayout) {
  check_paf_cases<jeb_rux_isp_pafstatistics_1_t>(id::pafstatistics_1, jeb_rux_compute_pafstatistics_1, true);
}

// A disabled entry gives the no-op values in version 1.1 (pafstatistics_fallbacks_test.cpp).
TEST(PafStatistics11, RecordFollowsTheTuningFrameAndPdafLayout) {
  check_paf_cases<jeb_rux_isp_pafstatistics_1_1_t>(id::pafstatistics_1_1, jeb_rux_compute_pafstatistics_1_1, false);
}

}  // namespace
}  // namespace pdaf_test
