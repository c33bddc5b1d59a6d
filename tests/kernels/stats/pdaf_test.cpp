// Phase-detection autofocus statistics and pixel extraction kernels: vmo_pafstatistics,
// pafstatistics_1, pafstatistics_1_1, pafstatistics_1_2 and pext_1_0 (the last four kernel
// classes). Expected registers are worked out by hand beside each case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernels/stats/pafstatistics_1.h"
#include "kernels/stats/pafstatistics_1_1.h"
#include "kernels/stats/pafstatistics_1_2.h"
#include "kernels/stats/pafstatistics_common.h"
#include "kernels/stats/pext_1_0.h"
#include "kernels/stats/stats_test_support.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;
namespace common = pafstatistics_common;

using rux_test::kUntouched;
using rux_test::LogCapture;
using rux_test::poison;
using stats_test::Frame;
using stats_test::Strings;
using PafTuning = rux::jeb_rux_algo_pafstatistics_1_t;
using VmoTuning = rux::jeb_rux_algo_paf_statistics_t;

// A phase-difference description over its own pixel list: `rows` gives the phase types of map rows
// 0, 2, 4, ... at x = 0, 1, 2, ...
struct PhaseDifference {
  // Builds the pixel list before filling the record, because `record.pixels` must point at the
  // finished vector's storage. Each entry is {x, y, phase}, with y = 2 x row index. For example,
  // kAlternatingRows gives eight pixels: (0,0,0) (1,0,1) (2,0,0) (3,0,1), then the same four x
  // values at y = 2. `period` sets both period_x and period_y, so every test that keeps the
  // default uses 16 x 16 blocks.
  PhaseDifference(uint16_t pdaf_type, uint16_t sub_mode, const std::vector<std::vector<uint16_t>>& rows = {},
                  uint16_t start_x = 0, uint16_t start_y = 0, uint16_t period = 16) {
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t x = 0; x < rows[r].size(); ++x) {
        // The x and y casts to uint16_t wrap for lists longer than 65535 entries. The tests stay
        // far below that; the largest list has 33 pixels in one row.
        pixels.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(2 * r), rows[r][x]});
      }
    }
    // Zeroing the whole record first means every field not assigned below reaches the kernel as 0,
    // not as stack garbage.
    std::memset(&record, 0, sizeof record);
    record.pdaf_type = pdaf_type;
    record.sub_mode = sub_mode;
    record.start_x = start_x;
    record.start_y = start_y;
    record.period_x = period;
    record.period_y = period;
    // The count is cast to uint16_t, like the coordinates, so it must match the vector size for
    // the kernel to read only valid entries.
    record.pdaf_pixel_count = static_cast<uint16_t>(pixels.size());
    // An empty list gives a null pointer with a count of 0. The "no pattern" cases depend on this
    // to present a description without any pixels.
    record.pixels = pixels.empty() ? nullptr : pixels.data();
  }
  // Copying is deleted because a copied record would still point into the original's `pixels`
  // buffer. Declaring the copy constructor also suppresses the implicit move, so each description
  // must be built where it is used and must outlive the compute call.
  PhaseDifference(const PhaseDifference&) = delete;
  // Declared before `record`, so the vector exists when the constructor body takes its data
  // pointer.
  std::vector<vuq_pdaf_pixel_t> pixels;
  vuq_phase_difference_t record;
};

// Two rows of alternating phases: PDAF pattern 2 (lines paired, output mode 3), four PDAF pixels
// per row of each 16 x 16 block.
const std::vector<std::vector<uint16_t>> kAlternatingRows = {{0, 1, 0, 1}, {0, 1, 0, 1}};

// Every field except width and height is left zero, so the kernels see a sensor described only by
// its size.
vuq_general_data_t make_sensor(uint16_t width, uint16_t height) {
  vuq_general_data_t sensor;
  std::memset(&sensor, 0, sizeof sensor);
  sensor.width = width;
  sensor.height = height;
  return sensor;
}

// ---- set_block_resolution, set_pixels_per_line ----------------------------------------------------

TEST(PafStatisticsCommon, BlocksAndLineLengthFollowTheInputMode) {
  // `limits` selects the limit table passed to both functions. `requested` is the line length
  // asked for, and only set_pixels_per_line reads it. The last three fields are the expected
  // outputs.
  struct Case {
    const char* name;
    const common::jeb_rux_common_pafstatistics_limits_t* limits;
    int32_t width, height, skip_h, skip_v, mode, requested;
    int32_t block_width, block_height, pixels_per_line;
  };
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
  // Both helpers run on the same inputs for each case, and each case is checked independently
  // under its own trace name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The outputs start at 0 and are written only through the reference parameters. A helper that
    // failed to write one would show up as a mismatch against a nonzero expectation.
    int32_t bw = 0;
    int32_t bh = 0;
    int32_t ppl = 0;
    common::set_block_resolution(c.width, c.height, c.skip_h, c.skip_v, c.mode, *c.limits, bw, bh);
    // Takes neither the skips nor the height: the line length depends only on the width, the
    // requested length, the mode and the limits.
    common::set_pixels_per_line(c.width, c.requested, c.mode, *c.limits, ppl);
    EXPECT_EQ(bw, c.block_width);
    EXPECT_EQ(bh, c.block_height);
    EXPECT_EQ(ppl, c.pixels_per_line);
  }
}

// ---- vmo_pafstatistics ----------------------------------------------------------------------------

struct VmoPafExpected {
  // The fields follow the order checked in expect_vmo_paf. `skip_h` and `skip_v` are compared with
  // the start skips, while `skip_hz` and `skip_vt` are compared with skip_horizontal and
  // skip_vertical.
  int32_t paf_en, frame_width, frame_height, skip_h, skip_v, block_width, block_height;
  int32_t accum_h, skip_hz, accum_v, skip_vt, min_shift, shift_steps, step_size, shifter, split;
  int32_t pixels_per_line, input_modes, input_bpp, int_prec;
};

// Compares every record field separately, so a failure names the exact register instead of
// reporting a whole-struct mismatch.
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

// One table row per vmo case: the entry's enable flag, the two metadata words that carry the frame
// size, the tuning aggregate and the full expected record.
struct VmoPafCase {
  const char* name;
  int32_t enable;
  uint32_t frame_width, frame_height;  // the first two metadata words
  // Brace-initialised positionally in the field order listed above the table, so the seventh value
  // is the horizontal start skip.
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

// The Frame is always 4000 x 3000, and the metadata words then override the frame the kernel uses.
// That is why the expected frame sizes follow the metadata, not the entry. In every successful
// case the shifter is 2 and int_prec is 10, whatever the tuning holds.
TEST(VmoPafStatistics, BlocksFromTheMetadataFrame) {
  for (const VmoPafCase& c : kVmoPafCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::vmo_pafstatistics, 4000, 3000, c.enable);
    frame.entry.metadata[0] = c.frame_width;
    frame.entry.metadata[1] = c.frame_height;
    jeb_rux_isp_vmo_pafstatistics_t record;
    // Poisoning fills the record with a marker value, so any field the kernel leaves unwritten
    // fails its comparison instead of matching by chance.
    poison(record);
    LogCapture log;
    ASSERT_EQ(jeb_rux_compute_vmo_pafstatistics(&frame.entry, &c.tuning, nullptr, &record), 0);
    // A successful compute must log nothing; any logged text fails the case even when the return
    // value is 0.
    EXPECT_TRUE(log.texts().empty());
    expect_vmo_paf(record, c.expected);
  }
}

// Each failure returns -1. A bad skip or a missing tuning still writes the default record, which
// differs from any computed one: frame 16 x 1, blocks 1 x 1 and shifter 6. A missing entry or
// record writes nothing.
TEST(VmoPafStatistics, FailuresLeaveTheDefaults) {
  Frame frame(id::vmo_pafstatistics, 4000, 3000);
  frame.entry.metadata[0] = 2000;
  frame.entry.metadata[1] = 1500;
  // The seventh value, skip_horizontal_start, is 6, which is not a multiple of 4. Every other
  // value matches a tuning that succeeds.
  const VmoTuning odd_skip = {1, -5, 11, 1, 0, 0, 6, 0, 0, 0};
  jeb_rux_isp_vmo_pafstatistics_t record;
  {
    SCOPED_TRACE("horizontal skip of 6");
    poison(record);
    LogCapture log;
    // The kernel logs the skip check's message and then leaves kVmoPafDefaults in the record.
    EXPECT_EQ(jeb_rux_compute_vmo_pafstatistics(&frame.entry, &odd_skip, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: PAF ERROR: skip_horizontal_start not '%'4!"});
    expect_vmo_paf(record, kVmoPafDefaults);
  }
  {
    SCOPED_TRACE("no tuning");
    poison(record);
    LogCapture log;
    // A null tuning is reported with its own message but leaves the same defaults as the skip
    // failure.
    EXPECT_EQ(jeb_rux_compute_vmo_pafstatistics(&frame.entry, nullptr, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: PAF ERROR: input parameters!"});
    expect_vmo_paf(record, kVmoPafDefaults);
  }
  {
    SCOPED_TRACE("no entry or record");
    poison(record);
    LogCapture log;
    // The two calls share one log capture, so the log must hold the same message twice. The second
    // call passes a null record, so `record` keeps what the first call left.
    EXPECT_EQ(jeb_rux_compute_vmo_pafstatistics(nullptr, &odd_skip, nullptr, &record), -1);
    EXPECT_EQ(jeb_rux_compute_vmo_pafstatistics(&frame.entry, &odd_skip, nullptr, nullptr), -1);
    const char* const kMessage = "JEBRUX: ERROR: No run_kernels or output structs";
    EXPECT_EQ(log.texts(), (Strings{kMessage, kMessage}));
    // Only paf_en is checked: it still holds the poison marker, which shows that neither call
    // wrote into the record.
    EXPECT_EQ(record.paf_en, kUntouched);
  }
}

// ---- pafstatistics_1 and pafstatistics_1_1 --------------------------------------------------------

struct PafExpected {
  // Holds only the fields that depend on the frame and the PDAF layout. Every other field is
  // checked in expect_paf against the constants make_tuning sets.
  int32_t paf_en, frame_width, frame_height, skip_h, skip_v, block_width, block_height;
  int32_t shifter, split, pixels_per_line, input_modes;
};

// A tuning that differs from the defaults everywhere it is copied.
PafTuning make_tuning(int32_t input_mode = 0, int32_t skip_h = 8, int32_t skip_v = 4, int32_t pixels_per_line = 0) {
  PafTuning t;
  // Zeroing first gives every unnamed tuning field a known value of 0.
  std::memset(&t, 0, sizeof t);
  t.paf_en = 1;
  t.min_shift = -4;
  t.shift_steps = 9;
  t.shift_step_size = 3;
  t.input_mode = input_mode;
  t.input_bpp = 1;
  t.skip_horizontal_start = skip_h;
  t.skip_vertical_start = skip_v;
  t.split_across_multiple_lines = 0;
  t.pixels_per_line = pixels_per_line;
  t.accum_horizontal = 2;
  t.skip_horizontal = 1;
  t.accum_vertical = 3;
  t.skip_vertical = 2;
  t.paf_shifter = 5;
  t.paf_blacklevel = 64;
  // Each shading table has 192 entries. The left table holds its index and the right holds 100, so
  // checks at either end see values that differ from the fallback's 128 and 0.
  for (int i = 0; i < 192; ++i) {
    t.shading_coeff_l[i] = i;
    t.shading_coeff_r[i] = 100;
  }
  t.paf_abs_shifter = 3;
  return t;
}

// The first group of checks varies per case. The second group must match make_tuning's values for
// every layout and description.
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
  // int_prec is expected to be 10 even though make_tuning assigns no field of that name.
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

// `has_description` decides whether the PhaseDifference built from pdaf_type, sub_mode, rows and
// the start is passed to the kernel or replaced by a null pointer.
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

// A template over the record type and the compute function, so pafstatistics_1 and 1.1 run the
// same table. Every case uses a 4000 x 3008 sensor, while the entry's output size comes from the
// case. When `disabled_computes` is false, cases with enable 0 are skipped.
template <typename Record, typename Compute>
void check_paf_cases(jeb_rux_uuid uuid, Compute compute, bool disabled_computes) {
  const vuq_general_data_t sensor = make_sensor(4000, 3008);
  for (const PafCase& c : kPafCases) {
    if (c.enable == 0 && !disabled_computes) continue;
    SCOPED_TRACE(c.name);
    // Builds the run entry for the kernel's uuid, with the case's output size and enable flag.
    Frame frame(uuid, c.out_w, c.out_h, c.enable);
    // Built even when it is not passed. It lives until the end of the iteration, which keeps
    // `record.pixels` valid during the compute call.
    PhaseDifference description(c.pdaf_type, c.sub_mode, c.rows, c.start_x, c.start_y);
    Record record;
    poison(record);
    LogCapture log;
    // ASSERT_EQ inside this helper returns from the whole function, so a nonzero result stops the
    // remaining cases as well as this one.
    ASSERT_EQ(compute(&frame.entry, &c.tuning, c.has_description ? &description.record : nullptr, &sensor, &record), 0);
    EXPECT_TRUE(log.texts().empty());
    // Success must also be silent: the log check runs before the record comparison.
    expect_paf(record, c.expected);
  }
}

TEST(PafStatistics1, RecordFollowsTheTuningFrameAndPdafLayout) {
  // True: the disabled-entry case is expected to compute the full record, with only paf_en set to
  // 0.
  check_paf_cases<jeb_rux_isp_pafstatistics_1_t>(id::pafstatistics_1, jeb_rux_compute_pafstatistics_1, true);
}

// A disabled entry gives the no-op values in version 1.1 (see below).
TEST(PafStatistics11, RecordFollowsTheTuningFrameAndPdafLayout) {
  // False: the disabled-entry row would not match here, because 1.1 writes the no-op values in
  // that case.
  check_paf_cases<jeb_rux_isp_pafstatistics_1_1_t>(id::pafstatistics_1_1, jeb_rux_compute_pafstatistics_1_1, false);
}

// The family's default and no-op values.
struct PafFallback {
  // One set of values per fallback. The fields not listed here are the same in both sets and are
  // checked as constants in expect_paf_fallback.
  int32_t paf_en, block_width, block_height, min_shift, shift_steps, shifter, pixels_per_line, int_prec, shading;
};
// The defaults, for example 63 x 63 blocks, shifter 16, a 1024-pixel line and shading coefficients
// of 128.
constexpr PafFallback kPafDefaults = {1, 63, 63, -5, 11, 16, 1024, 10, 128};
// The no-op values, for example disabled, 4 x 1 blocks, a single shift step, a 64-pixel line and
// zero shading.
constexpr PafFallback kPafNoOp = {0, 4, 1, 0, 1, 0, 64, 1, 0};

template <typename Record>
void expect_paf_fallback(const Record& r, const PafFallback& f) {
  EXPECT_EQ(r.paf_en, f.paf_en);
  EXPECT_EQ(r.paf_frame_width, 64);
  EXPECT_EQ(r.paf_frame_height, 1);
  EXPECT_EQ(r.skip_horizontal_start, 0);
  EXPECT_EQ(r.skip_vertical_start, 0);
  EXPECT_EQ(r.block_width, f.block_width);
  EXPECT_EQ(r.block_height, f.block_height);
  EXPECT_EQ(r.accum_horizontal, 1);
  EXPECT_EQ(r.skip_horizontal, 0);
  EXPECT_EQ(r.accum_vertical, 1);
  EXPECT_EQ(r.skip_vertical, 0);
  EXPECT_EQ(r.min_shift, f.min_shift);
  EXPECT_EQ(r.shift_steps, f.shift_steps);
  EXPECT_EQ(r.paf_shift_step_size, 1);
  EXPECT_EQ(r.paf_shifter, f.shifter);
  EXPECT_EQ(r.split_accross_multiple_lines, 0);
  EXPECT_EQ(r.pixels_per_line, f.pixels_per_line);
  EXPECT_EQ(r.input_modes, 0);
  EXPECT_EQ(r.input_bpp, 0);
  EXPECT_EQ(r.int_prec, f.int_prec);
  EXPECT_EQ(r.paf_blacklevel, 0);
  EXPECT_EQ(r.shading_coeff_l[0], f.shading);
  EXPECT_EQ(r.shading_coeff_r[191], f.shading);
  EXPECT_EQ(r.paf_abs_shifter, 0);
}

// Every exit returns -1. A missing history is logged and leaves the record untouched. A null
// tuning or an odd skip is silent but writes kPafDefaults. A missing entry or record is logged.
TEST(PafStatistics1, EveryExitIsAFailure) {
  const char* const kNoHistory = "JEBRUX: ERROR: No resolution history structure(run_kernels->resolution_history)!";
  const PafTuning tuning = make_tuning();
  const PafTuning odd_skip = make_tuning(0, 6, 0);
  {
    SCOPED_TRACE("no resolution history: logged, nothing written");
    Frame frame(id::pafstatistics_1, 4000, 3000);
    frame.entry.resolution_history = nullptr;
    jeb_rux_isp_pafstatistics_1_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1(&frame.entry, &tuning, nullptr, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), Strings{kNoHistory});
    EXPECT_EQ(record.paf_en, kUntouched);
  }
  // The static_cast gives the braced list a single element type, const PafTuning*, so the
  // range-for can deduce it.
  for (const PafTuning* t : {static_cast<const PafTuning*>(nullptr), &odd_skip}) {
    SCOPED_TRACE(t == nullptr ? "no tuning" : "horizontal skip of 6");
    Frame frame(id::pafstatistics_1, 4000, 3000);
    jeb_rux_isp_pafstatistics_1_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1(&frame.entry, t, nullptr, nullptr, &record), -1);
    // Unlike the vmo kernel, these two failures must log nothing.
    EXPECT_TRUE(log.texts().empty());
    expect_paf_fallback(record, kPafDefaults);
  }
  {
    SCOPED_TRACE("no entry: logged with both pointers");
    jeb_rux_isp_pafstatistics_1_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1(nullptr, &tuning, nullptr, nullptr, &record), -1);
    ASSERT_EQ(log.texts().size(), 1u);
    const std::string text = log.texts()[0];
    // rfind(prefix, 0) == 0 checks a prefix only, because the rest of the text holds the record's
    // address, which changes from run to run.
    EXPECT_EQ(text.rfind("JEBRUX: ERROR: pafstatistics_1: output= 0x", 0), 0u) << text;
    // A null pointer is expected to print as "(nil)" in the same message.
    EXPECT_NE(text.find(", run_kernels=(nil)"), std::string::npos) << text;
    EXPECT_EQ(record.paf_en, kUntouched);
  }
  {
    SCOPED_TRACE("no record");
    Frame frame(id::pafstatistics_1, 4000, 3000);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1(&frame.entry, &tuning, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: pafstatistics_1: no valid output pointer."});
  }
  RuxKernel_pafstatistics_1 kernel;
  // One compute stage, unlike 1.2 and pext_1_0, which report two.
  EXPECT_EQ(kernel.getNumCompute(), 1u);
}

// Unlike version 1, a missing entry or tuning returns 0 with the defaults, and a disabled entry
// returns 0 with the no-op values. A missing history and a skip of 6 both return -1, log the same
// history message and leave the no-op values.
TEST(PafStatistics11, MissingInputsGiveDefaultsAndDisabledGivesNoOpValues) {
  const char* const kNoHistory = "JEBRUX: ERROR: No resolution history structure(run_kernels->resolution_history)!";
  struct Case {
    const char* name;
    bool entry, tuning, history;
    int32_t enable, skip_h;
    int32_t result;
    const PafFallback* values;
    Strings logs;
  };
  const Case cases[] = {
      {"no entry", false, true, true, 1, 8, 0, &kPafDefaults, {}},
      {"no tuning", true, false, true, 1, 8, 0, &kPafDefaults, {}},
      {"disabled", true, true, true, 0, 8, 0, &kPafNoOp, {}},
      {"no resolution history", true, true, false, 1, 8, -1, &kPafNoOp, {kNoHistory}},
      {"horizontal skip of 6", true, true, true, 1, 6, -1, &kPafNoOp, {kNoHistory}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::pafstatistics_1_1, 4000, 3000, c.enable);
    // Clearing the history pointer is the only thing that separates the "no resolution history"
    // case from a good call.
    if (!c.history) frame.entry.resolution_history = nullptr;
    // The tuning is rebuilt for each case with that case's start skip; the vertical start skip
    // stays at 4.
    const PafTuning tuning = make_tuning(0, c.skip_h);
    jeb_rux_isp_pafstatistics_1_1_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1_1(c.entry ? &frame.entry : nullptr, c.tuning ? &tuning : nullptr, nullptr,
                                                nullptr, &record),
              c.result);
    EXPECT_EQ(log.texts(), c.logs);
    // Dereferenced through a pointer, so the cases can name the two shared fallback constants
    // without copying them.
    expect_paf_fallback(record, *c.values);
  }
}

// ---- pafstatistics_1_2 ----------------------------------------------------------------------------

TEST(PafStatistics12, BothStagesWriteTheDefaults) {
  // Every input combination returns 0. Each enabled case writes kPafDefaults and the disabled case
  // writes kPafNoOp, so neither the description nor the sensor data changes the record.
  const PafTuning tuning = make_tuning();
  const vuq_general_data_t sensor = make_sensor(4000, 3008);
  // Type 3, sub-mode 1, with no pixels; in version 1 this combination selects mode 3.
  PhaseDifference description(3, 1);
  struct Case {
    const char* name;
    bool entry, tuning, description, sensor;
    int32_t enable;
    const PafFallback* values;
  };
  const Case cases[] = {
      {"all inputs", true, true, true, true, 1, &kPafDefaults},
      {"no description", true, true, false, true, 1, &kPafDefaults},
      {"no sensor data", true, true, true, false, 1, &kPafDefaults},
      {"no entry", false, true, true, true, 1, &kPafDefaults},
      {"disabled", true, true, true, true, 0, &kPafNoOp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::pafstatistics_1_2, 4000, 3000, c.enable);
    jeb_rux_isp_pafstatistics_1_2_t record;
    poison(record);
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1_2(c.entry ? &frame.entry : nullptr, c.tuning ? &tuning : nullptr,
                                                c.description ? &description.record : nullptr,
                                                c.sensor ? &sensor : nullptr, &record),
              0);
    expect_paf_fallback(record, *c.values);
  }
}

TEST(PafStatistics12, IsDrivenOnlyByItsComputeFunction) {
  // getNumCompute reports 2 stages, yet the dispatch entry points are expected to refuse every
  // index from 0 to 2, including index 2, which is past that count.
  RuxKernel_pafstatistics_1_2 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  auto structure = rux_test::make_structure();
  Frame frame(id::pafstatistics_1_2, 4000, 3000);
  jeb_rux_isp_pafstatistics_1_2_t record;
  rux::jeb_rux_pafstatistics_1_2_output output;
  // The output wrapper points at `record`, so a wugCompute that did run would have somewhere to
  // write.
  output.setOutputDataBuffer(&record);
  for (unsigned int index = 0; index < 3; ++index) {
    // Each index is expected to report no change and a compute result of -1 on the same entry and
    // structure.
    EXPECT_FALSE(kernel.wugIsChanged(&frame.entry, structure.get(), index));
    EXPECT_EQ(kernel.wugCompute(&frame.entry, structure.get(), index, &output), -1);
  }
  // The per-frame stage's own change test answers true on every frame.
  EXPECT_TRUE(
      (kernel.*RuxKernel_pafstatistics_1_2::mCallPairs[1].isChanged)(&frame.entry, {nullptr, nullptr, nullptr}));
  LogCapture log;
  // A null record is rejected with this message even though every other argument is also null.
  EXPECT_EQ(jeb_rux_compute_pafstatistics_1_2(&frame.entry, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: pafstatistics_1_2: no valid output pointer."});
}

// ---- pext_1_0 -------------------------------------------------------------------------------------

struct PextExpected {
  // `dropped` lists the drop_pattern indexes that must be 1. expect_pext requires the other
  // entries of the 32 to be 0.
  int32_t output_mode;
  int32_t swaps[4];
  int32_t width, height;
  std::vector<int> dropped;  // drop_pattern entries that are 1
  int32_t drop_period;
};

// Checks all 32 drop entries one by one, so a failure names the index.
void expect_pext(const jeb_rux_isp_pext_1_0_t& r, const PextExpected& e) {
  EXPECT_EQ(r.paf_output_mode, e.output_mode);
  EXPECT_EQ(r.swapping1stbc, e.swaps[0]);
  EXPECT_EQ(r.swapping1stcd, e.swaps[1]);
  EXPECT_EQ(r.swapping2ndbc, e.swaps[2]);
  EXPECT_EQ(r.swapping2ndcd, e.swaps[3]);
  EXPECT_EQ(r.pdaf_width, e.width);
  EXPECT_EQ(r.pdaf_height, e.height);
  for (int i = 0; i < 32; ++i) {
    bool dropped = false;
    // A linear search through the small expected list; an index repeated in the list has no extra
    // effect.
    for (int d : e.dropped) dropped = dropped || d == i;
    EXPECT_EQ(r.drop_pattern[i], dropped ? 1 : 0) << "drop entry " << i;
  }
  EXPECT_EQ(r.drop_period, e.drop_period);
}

// `tuning_enable` is the tuning's only field. `result` is the expected return value, which is
// nonzero in the 33-pixel case.
struct PextCase {
  const char* name;
  int32_t tuning_enable;
  std::vector<std::vector<uint16_t>> rows;
  uint16_t sensor_width, sensor_height;
  int32_t result;
  PextExpected expected;
};

// Blocks of 16 x 16 from (0, 0), no crop.
const PextCase kPextCases[] = {
    // 4000 x 3008: 250 x 188 blocks; pattern 2: output mode 3, four pixels per row, two rows.
    {"pattern 2", 1, kAlternatingRows, 4000, 3008, 0, {3, {0, 0, 0, 0}, 1000, 376, {}, 32}},
    // Rows 0011 are read as 0101 with the second and third entries swapped, in both rows.
    {"swapped rows", 1, {{0, 0, 1, 1}, {0, 0, 1, 1}}, 64, 48, 0, {3, {1, 0, 1, 0}, 16, 6, {}, 32}},
    // Eight rows 0,0,1,1,1,1,0,0: pattern 8 drops rows 0, 3, 4 and 7 of every 8: four rows kept
    // per block, 3 blocks down.
    {"dropping pattern 8",
     1,
     {{0}, {0}, {1}, {1}, {1}, {1}, {0}, {0}},
     64,
     48,
     0,
     {2, {0, 0, 0, 0}, 4, 12, {0, 3, 4, 7}, 8}},
    // No pattern in an empty list: the stream-constant values stay, and extraction is off in the
    // tuning: no PDAF frame.
    {"no pattern, extraction off", 0, {}, 64, 48, 0, {0, {0, 0, 0, 0}, 0, 0, {}, 1}},
    {"no pattern", 1, {}, 64, 48, 0, {0, {0, 0, 0, 0}, 1024, 1024, {}, 1}},
    // 33 pixels: both searches report 8, the defaults stay.
    {"more than 32 pixels", 1, {std::vector<uint16_t>(33, 0)}, 64, 48, 8, {0, {0, 0, 0, 0}, 1024, 1024, {}, 1}},
};

// Each Frame and sensor match the case's size, and each description is type 0, sub-mode 0, with 16
// x 16 blocks from (0, 0). In "swapped rows", 64 / 16 = 4 blocks across give 4 x 4 = 16 and 48 /
// 16 = 3 down give 2 x 3 = 6. In "dropping pattern 8", one pixel per row gives 4 x 1 = 4 across
// and 3 x 4 kept rows = 12 down.
TEST(Pext10, PatternGivesTheExtractionSetUp) {
  for (const PextCase& c : kPextCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::pext_1_0, c.sensor_width, c.sensor_height);
    // Only the first member is given, so any other tuning members are value-initialised to zero.
    const rux::jeb_rux_algo_pext_1_0_t tuning{c.tuning_enable};
    const vuq_general_data_t sensor = make_sensor(c.sensor_width, c.sensor_height);
    PhaseDifference description(0, 0, c.rows);
    jeb_rux_isp_pext_1_0_t record;
    poison(record);
    // The order here is sensor before description, the reverse of the pafstatistics compute
    // functions.
    EXPECT_EQ(jeb_rux_compute_pext_1_0(&frame.entry, &tuning, &sensor, &description.record, &record), c.result);
    expect_pext(record, c.expected);
  }
}

// Each missing input returns 0 and writes the fixed defaults: output mode 0, no swaps, 1024 x
// 1024, an empty drop pattern and drop period 1. A disabled entry also returns 0, but writes only
// the swaps and the drop period.
TEST(Pext10, MissingInputsGiveDefaultsAndDisabledGivesNoSwaps) {
  const rux::jeb_rux_algo_pext_1_0_t tuning{1};
  const vuq_general_data_t sensor = make_sensor(64, 48);
  PhaseDifference description(0, 0, kAlternatingRows);
  struct Case {
    const char* name;
    bool entry, tuning, sensor, description;
    int32_t enable;
  };
  const Case cases[] = {{"no entry", false, true, true, true, 1},
                        {"no tuning", true, false, true, true, 1},
                        {"no sensor data", true, true, false, true, 1},
                        {"no description", true, true, true, false, 1},
                        {"disabled", true, true, true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::pext_1_0, 64, 48, c.enable);
    jeb_rux_isp_pext_1_0_t record;
    poison(record);
    EXPECT_EQ(
        jeb_rux_compute_pext_1_0(c.entry ? &frame.entry : nullptr, c.tuning ? &tuning : nullptr,
                                 c.sensor ? &sensor : nullptr, c.description ? &description.record : nullptr, &record),
        0);
    // Enabled cases differ only in which input is null, and all of them expect the same record.
    if (c.enable != 0) {
      expect_pext(record, {0, {0, 0, 0, 0}, 1024, 1024, {}, 1});
    } else {
      // Only the swaps and the drop period are written.
      EXPECT_EQ(record.swapping1stbc, 0);
      // The two swaps checked, along with the drop period, show the disabled path did write. The
      // three kUntouched checks below show it left every other field alone.
      EXPECT_EQ(record.swapping2ndcd, 0);
      EXPECT_EQ(record.drop_period, 1);
      EXPECT_EQ(record.paf_output_mode, kUntouched);
      EXPECT_EQ(record.pdaf_width, kUntouched);
      EXPECT_EQ(record.drop_pattern[0], kUntouched);
    }
  }
}

// Without the resolution history both pattern functions report a missing argument, which is the
// kernel's result; the stream-constant defaults stay with the drop pattern cleared.
TEST(Pext10, MissingResolutionHistoryIsReportedByThePatternSearch) {
  Frame frame(id::pext_1_0, 64, 48);
  // With the history removed, the entry, tuning, sensor and description are all otherwise valid,
  // so only the history can change the result.
  frame.entry.resolution_history = nullptr;
  const rux::jeb_rux_algo_pext_1_0_t tuning{1};
  const vuq_general_data_t sensor = make_sensor(64, 48);
  PhaseDifference description(0, 0, kAlternatingRows);
  jeb_rux_isp_pext_1_0_t record;
  poison(record);
  // The kernel returns 32, the pattern search's result, not 0 or -1.
  EXPECT_EQ(jeb_rux_compute_pext_1_0(&frame.entry, &tuning, &sensor, &description.record, &record), 32);
  expect_pext(record, {0, {0, 0, 0, 0}, 1024, 1024, {}, 1});
}

TEST(Pext10, ClassHasTwoStagesAndAlwaysChanges) {
  // Like 1.2, this kernel reports two compute stages.
  rux::RuxKernel_pext_1_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  Frame frame(id::pext_1_0, 64, 48);
  // Calls stage 1's change test through a pointer to member with an all-null three-member
  // argument; it is expected to answer true.
  EXPECT_TRUE((kernel.*rux::RuxKernel_pext_1_0::mCallPairs[1].isChanged)(&frame.entry, {nullptr, nullptr, nullptr}));
  LogCapture log;
  // With a null record the kernel returns -1 and logs once, even though the tuning, sensor and
  // description are also null.
  EXPECT_EQ(jeb_rux_compute_pext_1_0(&frame.entry, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: pext_1_0: no valid output pointer."});
}

}  // namespace
