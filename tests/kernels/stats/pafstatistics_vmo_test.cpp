// Phase-detection autofocus statistics: the block and line-length rules the family shares, and the
// vmo_pafstatistics kernel. Expected registers are worked out by hand beside each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/stats/pdaf_fixture.h"

namespace pdaf_test {
namespace {

// ---- set_block_resolution, set_pixels_per_line ----------------------------------------------------

TEST(PafStatisticsCommon, BlocksAndLineLengthFollowTheInputMode) {
  // Each case gives a limits table, a frame size, start skips, an input mode and a requested line
  // length, plus the block counts and line length expected back.
  struct Case {
    const char* name;
    const common::jeb_rux_common_pafstatistics_limits_t* limits;
    int32_t width, height, skip_h, skip_v, mode, requested;
    int32_t block_width, block_height, pixels_per_line;
  };
  // The cases show the rules. In mode 0 the width drops by the horizontal skip over 16 and the
  // height by twice the vertical skip over 24. In mode 3 twice the horizontal skip is taken off
  // before dividing by 32, and one vertical skip before dividing by 12. Block widths round down to
  // a multiple of 4, negatives become 0 and then 4, and the height is at least 1.
  const Case cases[] = {
      // Width held to 16 x 64 = 1024: 1024 / 16 = 64, 1500 / 24 = 62; the line 2000 held to 1024.
      {"vmo limits, mode 0", &common::kVmoLimits, 2000, 1500, 0, 0, 0, 0, 64, 62, 1024},
      // Paired lines: 1024 / 32 = 32, 1500 / 12 = 125; the requested 600 halved to 300.
      {"vmo limits, mode 2", &common::kVmoLimits, 2000, 1500, 0, 0, 2, 600, 32, 125, 300},
      // Mode 6 is mode 2: the same.
      {"mode 6 counts as 2", &common::kVmoLimits, 2000, 1500, 0, 0, 6, 600, 32, 125, 300},
      // (1024 - 4) / 16 = 63, cut to 60; (1500 - 2 x 6) / 24 = 62.
      {"skips in mode 0", &common::kVmoLimits, 2000, 1500, 4, 6, 0, 0, 60, 62, 1024},
      // (1024 - 2 x 4) / 32 = 31, cut to 28; (1500 - 6) / 12 = 124.
      {"skips in mode 3", &common::kVmoLimits, 2000, 1500, 4, 6, 3, 0, 28, 124, 1000},
      // A 16 x 1 frame: width raised to 64 (4 blocks of 4 x 16), height to 12: 12 / 24 = 0,
      // raised to 1; the line 16.
      {"smallest frame", &common::kVmoLimits, 16, 1, 0, 0, 0, 0, 4, 1, 16},
      // Version 1 limits: 4000 / 16 = 250, cut to 248; 3000 / 24 = 125; line 4000.
      {"version 1 limits", &common::kPafstatistics1Limits, 4000, 3000, 0, 0, 0, 0, 248, 125, 4000},
      // Skips larger than the frame: (64 - 100) / 16 = -2, cut to 0 and raised to 4.
      {"skips beyond the frame", &common::kPafstatistics1Limits, 64, 3000, 100, 0, 0, 0, 4, 125, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both functions write through these references, so they start at 0 and each case begins
    // clean.
    int32_t bw = 0;
    int32_t bh = 0;
    int32_t ppl = 0;
    common::set_block_resolution(c.width, c.height, c.skip_h, c.skip_v, c.mode, *c.limits, bw, bh);
    // The line length takes the raw frame width and the requested length. In mode 3 with nothing
    // requested, a 2000 width gives 1000, half the frame.
    common::set_pixels_per_line(c.width, c.requested, c.mode, *c.limits, ppl);
    EXPECT_EQ(bw, c.block_width);
    EXPECT_EQ(bh, c.block_height);
    EXPECT_EQ(ppl, c.pixels_per_line);
  }
}

// ---- vmo_pafstatistics ----------------------------------------------------------------------------

struct VmoPafExpected {
  int32_t paf_en, frame_width, frame_height, skip_h, skip_v, block_width, block_height;
  // skip_hz and skip_vt are compared with skip_horizontal and skip_vertical, while skip_h and
  // skip_v go to the two start fields.
  int32_t accum_h, skip_hz, accum_v, skip_vt, min_shift, shift_steps, step_size, shifter, split;
  int32_t pixels_per_line, input_modes, input_bpp, int_prec;
};

// Unlike expect_paf, no tuning-copied value is fixed here; every one of the twenty fields comes
// from the expected set.
void expect_vmo_paf(const jeb_rux_isp_vmo_pafstatistics_t& r, const VmoPafExpected& e) {
  EXPECT_EQ(r.paf_en, e.paf_en);
  EXPECT_EQ(r.paf_frame_width, e.frame_width);
  EXPECT_EQ(r.paf_frame_height, e.frame_height);
  EXPECT_EQ(r.skip_horizontal_start, e.skip_h);
  EXPECT_EQ(r.skip_vertical_start, e.skip_v);
  EXPECT_EQ(r.block_width, e.block_width);
  EXPECT_EQ(r.block_height, e.block_height);
  EXPECT_EQ(r.accum_horizontal, e.accum_h);
  EXPECT_EQ(r.skip_horizontal, e.skip_hz);
  EXPECT_EQ(r.accum_vertical, e.accum_v);
  EXPECT_EQ(r.skip_vertical, e.skip_vt);
  EXPECT_EQ(r.min_shift, e.min_shift);
  EXPECT_EQ(r.shift_steps, e.shift_steps);
  EXPECT_EQ(r.paf_shift_step_size, e.step_size);
  EXPECT_EQ(r.paf_shifter, e.shifter);
  EXPECT_EQ(r.split_accross_multiple_lines, e.split);
  EXPECT_EQ(r.pixels_per_line, e.pixels_per_line);
  EXPECT_EQ(r.input_modes, e.input_modes);
  EXPECT_EQ(r.input_bpp, e.input_bpp);
  EXPECT_EQ(r.int_prec, e.int_prec);
}

// The record's defaults: frame 16 x 1, blocks 1 x 1, shifter 6, line 16.
constexpr VmoPafExpected kVmoPafDefaults = {1, 16, 1, 0, 0, 1, 1, 1, 0, 1, 0, -5, 11, 1, 6, 0, 16, 0, 0, 10};

struct VmoPafCase {
  const char* name;
  int32_t enable;
  uint32_t frame_width, frame_height;  // the first two metadata words
  // Field order is the one listed above the case table, so brace-initialised tunings depend on it.
  VmoTuning tuning;
  VmoPafExpected expected;
};

// Tuning fields in order: paf_en, min_shift, shift_steps, shift_step_size, input_mode, input_bpp,
// skip_horizontal_start, skip_vertical_start, split_across_multiple_lines, pixels_per_line.
const VmoPafCase kVmoPafCases[] = {
    // Frame 2000 x 1500: blocks (1024 - 4) / 16 = 63 -> 60 and (1500 - 12) / 24 = 62; line 2000 held
    // to 1024. The shifter, precision and accumulations are fixed.
    {"mode 0", 1, 2000, 1500, {1, -3, 7, 2, 0, 2, 4, 6, 1, 0}, {1, 2000, 1500, 4, 6, 60, 62,   1, 0, 1,
                                                                0, -3,   7,    2, 2, 1,  1024, 0, 2, 10}},
    // Paired lines: 1024 / 32 = 32, 1500 / 12 = 125; the line 600 halved.
    {"mode 2", 1, 2000, 1500, {1, -5, 11, 1, 2, 0, 0, 0, 0, 600}, {1, 2000, 1500, 0, 0, 32, 125, 1, 0, 1,
                                                                   0, -5,   11,   1, 2, 0,  300, 2, 0, 10}},
    // Metadata 0 x 0 gives the smallest frame; words past 16383 the largest.
    {"empty metadata", 1, 0, 0, {1, -5, 11, 1, 0, 0, 0, 0, 0, 0}, {1, 16, 1,  0, 0, 4, 1,  1, 0, 1,
                                                                   0, -5, 11, 1, 2, 0, 16, 0, 0, 10}},
    {"oversized metadata", 1, 0xFFFFFFFFu, 70000, {1, -5, 11, 1, 0, 0, 0, 0, 0, 0}, {1, 16383, 16383, 0, 0,  64, 64,
                                                                                     1, 0,     1,     0, -5, 11, 1,
                                                                                     2, 0,     1024,  0, 0,  10}},
    {"disabled entry", 0, 2000, 1500, {1, -5, 11, 1, 0, 0, 0, 0, 0, 0}, {0, 2000, 1500, 0, 0, 64, 62,   1, 0, 1,
                                                                         0, -5,   11,   1, 2, 0,  1024, 0, 0, 10}},
    {"disabled by the tuning", 1, 2000, 1500, {0, -5, 11, 1, 0, 0, 0, 0, 0, 0}, {0, 2000, 1500, 0, 0,  64, 62,
                                                                                 1, 0,    1,    0, -5, 11, 1,
                                                                                 2, 0,    1024, 0, 0,  10}},
};

TEST(VmoPafStatistics, BlocksFromTheMetadataFrame) {
  for (const VmoPafCase& c : kVmoPafCases) {
    SCOPED_TRACE(c.name);
    // The frame is built 4000 x 3000, but every expected frame size follows the two metadata words
    // set below, so the compute reads its frame from metadata.
    Frame frame(id::vmo_pafstatistics, 4000, 3000, c.enable);
    frame.entry.metadata[0] = c.frame_width;
    frame.entry.metadata[1] = c.frame_height;
    jeb_rux_isp_vmo_pafstatistics_t record;
    poison(record);
    LogCapture log;
    // The third argument stays null in every case, and each case must succeed without logging.
    ASSERT_EQ(jeb_rux_compute_vmo_pafstatistics(&frame.entry, &c.tuning, nullptr, &record), 0);
    EXPECT_TRUE(log.texts().empty());
    expect_vmo_paf(record, c.expected);
  }
}

TEST(VmoPafStatistics, FailuresLeaveTheDefaults) {
  Frame frame(id::vmo_pafstatistics, 4000, 3000);
  frame.entry.metadata[0] = 2000;
  frame.entry.metadata[1] = 1500;
  // The seventh field is the horizontal start skip, here 6, which is not a multiple of 4, matching
  // the logged message.
  const VmoTuning odd_skip = {1, -5, 11, 1, 0, 0, 6, 0, 0, 0};
  jeb_rux_isp_vmo_pafstatistics_t record;
  {
    SCOPED_TRACE("horizontal skip of 6");
    // The one record is reused across the three blocks, so each block poisons it again before its
    // own call.
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_vmo_pafstatistics(&frame.entry, &odd_skip, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: PAF ERROR: skip_horizontal_start not '%'4!"});
    // Both failures still fill the record with kVmoPafDefaults rather than leaving the poison.
    expect_vmo_paf(record, kVmoPafDefaults);
  }
  {
    SCOPED_TRACE("no tuning");
    poison(record);
    LogCapture log;
    // A null tuning takes a different message from the bad skip, showing the tuning is checked for
    // presence before its skip.
    EXPECT_EQ(jeb_rux_compute_vmo_pafstatistics(&frame.entry, nullptr, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: PAF ERROR: input parameters!"});
    expect_vmo_paf(record, kVmoPafDefaults);
  }
  {
    SCOPED_TRACE("no entry or record");
    poison(record);
    LogCapture log;
    // Even with the bad-skip tuning, a null entry gives only the pointer message, so the pointer
    // check comes before the skip check.
    EXPECT_EQ(jeb_rux_compute_vmo_pafstatistics(nullptr, &odd_skip, nullptr, &record), -1);
    EXPECT_EQ(jeb_rux_compute_vmo_pafstatistics(&frame.entry, &odd_skip, nullptr, nullptr), -1);
    const char* const kMessage = "JEBRUX: ERROR: No run_kernels or output structs";
    EXPECT_EQ(log.texts(), (Strings{kMessage, kMessage}));
    // Neither call wrote the record: the first had no entry and the second was given no record.
    EXPECT_EQ(record.paf_en, kUntouched);
  }
}

}  // namespace
}  // namespace pdaf_test
