// White-balance (RGBS) and HDR statistics kernels: awbstatistics_2_0, vmo_awbstatistics,
// rgbs_grid_1_0 (kernel class with a system-API record), rgbs_statistics_1_0 and hdrstats_1.
// Expected registers are worked out by hand in the comments beside each case.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/dispatch.h"
#include "kernels/stats/awb_statistics_common.h"
#include "kernels/stats/rgbs_grid_1_0.h"
#include "kernels/stats/stats_test_support.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/awb_hdr_stats.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::kUntouched;
using rux_test::LogCapture;
using rux_test::poison;
using stats_test::expect_grid;
using stats_test::Frame;
using stats_test::Grid;
using stats_test::Strings;
using Ids = std::array<int32_t, 16>;
using Shifts = std::array<int32_t, 8>;
using Parameters = rux::jeb_rux_algo_awb_statistics_parameters_t;

using Exposures = std::array<uint8_t, 16>;
constexpr Exposures kOneExposure = {};
// Rows 2 and 3 carry the second exposure (exposure byte 0).
constexpr Exposures kLowerRowsShort = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// Only the top-left pixel is of the second exposure.
constexpr Exposures kOnePixelShort = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The Gr pixels of a GRBG cell (even rows, even columns) carry the second exposure.
constexpr Exposures kGreenRedShort = {0, 1, 0, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1};

vuq_general_data_t make_sensor(uint16_t color_order, const Exposures& exposures = kOneExposure) {
  vuq_general_data_t sensor;
  std::memset(&sensor, 0, sizeof sensor);
  sensor.color_order = color_order;
  std::memcpy(sensor.sve_pattern, exposures.data(), 16);
  return sensor;
}

template <typename Record>
Ids pattern_of(const Record& r) {
  return {r.pat_00, r.pat_01, r.pat_02, r.pat_03, r.pat_10, r.pat_11, r.pat_12, r.pat_13,
          r.pat_20, r.pat_21, r.pat_22, r.pat_23, r.pat_30, r.pat_31, r.pat_32, r.pat_33};
}
template <typename Record>
Shifts shifts_of(const Record& r) {
  Shifts out;
  std::memcpy(out.data(), r.shftr_val_cx, sizeof r.shftr_val_cx);
  return out;
}
template <typename Record>
Shifts thresholds_of(const Record& r) {
  Shifts out;
  std::memcpy(out.data(), r.rgbs_thr_cx, sizeof r.rgbs_thr_cx);
  return out;
}
Shifts all8(int32_t v) { return {v, v, v, v, v, v, v, v}; }

constexpr Ids kGrbg = {0, 1, 0, 1, 2, 3, 2, 3, 0, 1, 0, 1, 2, 3, 2, 3};
constexpr Ids kZeros = {};

// ---- awbstatistics_2_0 ------------------------------------------------------------------------------

struct Awb20Case {
  const char* name;
  uint16_t color_order;
  Exposures exposures;
  jeb_rectangle crop;
  bool has_parameters;
  Parameters parameters;
  int32_t out_w, out_h;
  int32_t sensor_mode, packed;
  Grid grid;
  Ids pattern;
  Shifts shifts;
  int32_t sat_shift;
};

// Width: M cells of up to 2^8 with the count a multiple of 4; a first search from trunc(log2(S / M))
// leaving more than a block uncovered is run again one block size up. Height likewise, any count.
//  4000 / 96: log2 41.7 -> 5: blocks grow from 32 to 41 (97 -> 96 cells), 928 px left > 32, so again
//    from 64: 62 -> 60 cells of 64 (3840). Start (4000 - 3840) / 2 = 80.
//  3000 / 72: log2 41.7 -> 5: blocks grow to 42 (71 cells), 728 left, again from 64: 46 of 64 (2944).
//    Start 28, masked to 4 (mode 1) 28 or to 8 (mode 2) 24.
//  Shifts: O = 6 + 6 = 12; mode 1 all O - 3 = 9; saturation O - 8 = 4.
const Awb20Case kAwb20Cases[] = {
    // RGGB becomes GRBG and the crop is dropped with the order.
    {"single-exposure Bayer",
     1,
     kOneExposure,
     {1, 3, 0, 0},
     false,
     {},
     4000,
     3000,
     1,
     0,
     {60, 46, 6, 6, 80, 3919, 28, 2971},
     kGrbg,
     all8(9),
     4},
    // md orders are normalised to GRBG with their exposure pattern cleared: mode 1, not packed.
    {"md multi-exposure",
     130,
     kLowerRowsShort,
     {1, 1, 0, 0},
     false,
     {},
     4000,
     3000,
     1,
     0,
     {60, 46, 6, 6, 80, 3919, 28, 2971},
     kGrbg,
     all8(9),
     4},
    // Multi-exposure Bayer keeps RGGB and its crop: ids 1 0 / 3 2 with 4 added in rows 2 and 3,
    // then seen from (1, 2): row r, column c takes old[(2 + r) % 4][(1 + c) % 4]. Every id twice:
    // O - 4 + 1 - 1 = 8. Packed, mode 2, y start 28 masked to 24.
    {"multi-exposure Bayer",
     1,
     kLowerRowsShort,
     {1, 2, 0, 0},
     false,
     {},
     4000,
     3000,
     2,
     1,
     {60, 46, 6, 6, 80, 3919, 24, 2967},
     {4, 5, 4, 5, 6, 7, 6, 7, 0, 1, 0, 1, 2, 3, 2, 3},
     all8(8),
     4},
    // 4x4 IR order 256 (not normalised): ids B Gb R Gb / Gr I Gr I / R Gb B Gb / Gr I Gr I =
    // 2 3 1 3 / 0 4 0 4 / 1 3 2 3 / 0 4 0 4, seen from (2, 1). Counts 0:4 1:2 2:2 3:4 4:4, 5-7:0:
    // 4 times O - 3 = 9, twice O - 4 = 8, never O - 5 = 7. Packed, mode 2.
    {"4x4 RGB-IR",
     256,
     kOneExposure,
     {2, 1, 0, 0},
     false,
     {},
     4000,
     3000,
     2,
     1,
     {60, 46, 6, 6, 80, 3919, 24, 2967},
     {0, 4, 0, 4, 2, 3, 1, 3, 0, 4, 0, 4, 1, 3, 2, 3},
     {9, 8, 8, 9, 9, 7, 7, 7},
     4},
    // Tuned 200 x 100 is held to 96 x 72: the grid of the first case.
    {"tuned maximum above the limit",
     0,
     kOneExposure,
     {},
     true,
     {200, 100},
     4000,
     3000,
     1,
     0,
     {60, 46, 6, 6, 80, 3919, 28, 2971},
     kGrbg,
     all8(9),
     4},
    // Tuned 64 x 48 at 1920 x 1080:
    //  1920 / 64 = 30 -> log2 4: blocks 16 .. 29 (120 -> 64 cells), 896 left > 16, again from 32:
    //  60 cells (a multiple of 4) of 32 = 1920, start 0.
    //  1080 / 48 = 22.5 -> 4: blocks 16 .. 23 (67 -> 46), 344 left, again from 32: 33 of 32 = 1056,
    //  start 12. O = 10: shifts 7, saturation 2.
    {"tuned 64 x 48",
     0,
     kOneExposure,
     {},
     true,
     {64, 48},
     1920,
     1080,
     1,
     0,
     {60, 33, 5, 5, 0, 1919, 12, 1067},
     kGrbg,
     all8(7),
     2},
    // Tuned 2 x 2 is raised to 16 x 16 at 1920 x 1080:
    //  1920 / 16 -> log2 6: blocks 64 .. 97 (28 -> 16 cells), 896 left > 64, again from 128: 12 cells,
    //  blocks shrink to 120 (16 cells), log2 6: 1024 covered, start 448.
    //  1080 / 16 -> 6: 16 of 64 = 1024, 56 left (not above a block), start 28. O = 12.
    {"tuned maximum below 16",
     0,
     kOneExposure,
     {},
     true,
     {2, 2},
     1920,
     1080,
     1,
     0,
     {16, 16, 6, 6, 448, 1471, 28, 1051},
     kGrbg,
     all8(9),
     4},
};

TEST(AwbStatistics20, GridColourIdsAndShiftsFollowTheFrameAndSensor) {
  for (const Awb20Case& c : kAwb20Cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::awbstatistics_2_0, c.out_w, c.out_h, 1, c.crop);
    const vuq_general_data_t sensor = make_sensor(c.color_order, c.exposures);
    jeb_rux_isp_awbstatistics_2_0_t record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(
        jeb_rux_compute_awbstatistics_2_0(&frame.entry, &sensor, c.has_parameters ? &c.parameters : nullptr, &record),
        0);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record.awb_en, 1);
    EXPECT_EQ(record.sensor_mode, c.sensor_mode);
    EXPECT_EQ(record.output_packed, c.packed);
    EXPECT_EQ(record.rgbs_incl_sat, 1);
    EXPECT_EQ(record.grid_height_per_slice, 1);
    EXPECT_EQ(thresholds_of(record), all8(32000));
    expect_grid(record, c.grid);
    EXPECT_EQ(pattern_of(record), c.pattern);
    EXPECT_EQ(shifts_of(record), c.shifts);
    EXPECT_EQ(record.shftr_sat, c.sat_shift);
  }
}

// Without general data the sensor counts as all zero: GRBG, one exposure.
TEST(AwbStatistics20, MissingSensorIsGrbg) {
  Frame frame(id::awbstatistics_2_0, 4000, 3000);
  jeb_rux_isp_awbstatistics_2_0_t record;
  poison(record);
  ASSERT_EQ(jeb_rux_compute_awbstatistics_2_0(&frame.entry, nullptr, nullptr, &record), 0);
  EXPECT_EQ(record.sensor_mode, 1);
  EXPECT_EQ(record.output_packed, 0);
  EXPECT_EQ(pattern_of(record), kGrbg);
}

struct Awb20FailureCase {
  const char* name;
  int32_t out_w, out_h, enable;
  bool entry, history;
  uint16_t color_order;
  Exposures exposures;
  Strings logs;
  int32_t awb_en;
  int32_t grid_width;  // kUntouched when the grid is not reached
  int32_t x_start, x_end;
  int32_t pat_00;
};

const Awb20FailureCase kAwb20Failures[] = {
    {"no entry",
     4000,
     3000,
     1,
     false,
     true,
     0,
     kOneExposure,
     {"JEBRUX: ERROR: jeb_rux_compute_awbstatistics_2_0: ERROR, Inputs are not available!"},
     0,
     kUntouched,
     kUntouched,
     kUntouched,
     kUntouched},
    {"no resolution history",
     4000,
     3000,
     1,
     true,
     false,
     0,
     kOneExposure,
     {"JEBRUX: ERROR: jeb_rux_compute_awbstatistics_2_0: ERROR, Inputs are not available!"},
     0,
     kUntouched,
     kUntouched,
     kUntouched,
     kUntouched},
    {"disabled",
     4000,
     3000,
     0,
     true,
     true,
     0,
     kOneExposure,
     {"JEBRUX: ERROR: awb_statistics_calc_grid_parameters: AWB ERROR: Error in arguments or AWB is disabled"},
     0,
     kUntouched,
     kUntouched,
     kUntouched,
     kUntouched},
    // Width 100: 16 blocks of 8 (128), start (100 - 128) / 2 = -14 masked to -16, end 111.
    {"grid wider than the frame",
     100,
     3000,
     1,
     true,
     true,
     0,
     kOneExposure,
     {"JEBRUX: ERROR: awb_statistics_calc_grid_parameters: AWB ERROR: x_end > input_frame_width! 111 > 100"},
     0,
     16,
     -16,
     111,
     kUntouched},
    // Height 100: the same on y; x fits (80 .. 3919).
    {"grid taller than the frame",
     4000,
     100,
     1,
     true,
     true,
     0,
     kOneExposure,
     {"JEBRUX: ERROR: awb_statistics_calc_grid_parameters: AWB ERROR: y_end > input_frame_height! 111 > 100"},
     0,
     60,
     80,
     3919,
     kUntouched},
    // Multi-exposure GRBG with only its top-left Gr short: ids 4 1 0 1 / 2 3 2 3 / 0 1 0 1 / 2 3 2 3,
    // id 0 three times: no shift for it, the statistics go off.
    {"an id three times in mode 2", 4000, 3000, 1, true, true, 0, kOnePixelShort, {}, 0, 60, 80, 3919, 4},
    // An order without a colour layout: mode 2 (order 128 or above), the ids fail, the enable stays.
    {"unknown colour order",
     4000,
     3000,
     1,
     true,
     true,
     500,
     kOneExposure,
     {"JEBRUX: ERROR: jeb_rux_common_awbstatistic: ERROR in setting ColorIDs !"},
     1,
     60,
     80,
     3919,
     kUntouched},
};

TEST(AwbStatistics20, FailuresLogAndReportMinusOne) {
  for (const Awb20FailureCase& c : kAwb20Failures) {
    SCOPED_TRACE(c.name);
    Frame frame(id::awbstatistics_2_0, c.out_w, c.out_h, c.enable);
    if (!c.history) frame.entry.resolution_history = nullptr;
    const vuq_general_data_t sensor = make_sensor(c.color_order, c.exposures);
    jeb_rux_isp_awbstatistics_2_0_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_awbstatistics_2_0(c.entry ? &frame.entry : nullptr, &sensor, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), c.logs);
    EXPECT_EQ(record.awb_en, c.awb_en);
    EXPECT_EQ(record.grid_width, c.grid_width);
    EXPECT_EQ(record.x_start, c.x_start);
    EXPECT_EQ(record.x_end, c.x_end);
    EXPECT_EQ(record.pat_00, c.pat_00);
  }
}

TEST(AwbStatistics20, NullRecordIsLogged) {
  Frame frame(id::awbstatistics_2_0, 4000, 3000);
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_awbstatistics_2_0(&frame.entry, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: jeb_rux_compute_awbstatistics_2_0: ERROR, output ptr is not valid!"});
}

// ---- vmo_awbstatistics ------------------------------------------------------------------------------

struct VmoAwbCase {
  const char* name;
  bool has_parameters;
  Parameters parameters;
  int32_t out_w, out_h;
  Grid grid;
  int32_t shift, sat_shift;
};

// Grid from the origin, up to 80 x 60 blocks of up to 2^7; shifts O + 1 held to 8..16, saturation
// shift max(O - 9, 0) (6 above 14).
const VmoAwbCase kVmoAwbCases[] = {
    // 4000 / 80 = 50 -> log2 5: blocks 32 .. 50 (125 -> 80 cells), 1440 left, again from 64: 62.
    // 3000 / 60 = 50 -> 5: blocks 32 .. 50 (93 -> 60), 1080 left, again from 64: 46. O = 12.
    {"4000 x 3000", false, {}, 4000, 3000, {62, 46, 6, 6, 0, 3967, 0, 2943}, 13, 3},
    // The largest grid: 80 x 2^7 = 10240 <= 16384 and 60 x 2^7 = 7680 <= 8192. O = 14.
    {"largest grid", false, {}, 16384, 8192, {80, 60, 7, 7, 0, 10239, 0, 7679}, 15, 5},
    // Up to 128 pixels: 16 blocks of 8. O = 6: 7 raised to 8.
    {"smallest grid", false, {}, 128, 128, {16, 16, 3, 3, 0, 127, 0, 127}, 8, 0},
    // Tuned 40 x 30: 4000 / 40 = 100 -> 6: blocks 64 .. 98 (62 -> 40), 1440 left, again from 128:
    // 31. 3000 / 30 -> 6: blocks 64 .. 97 (46 -> 30), 1080 left, again from 128: 23. O = 14.
    {"tuned 40 x 30", true, {40, 30}, 4000, 3000, {31, 23, 7, 7, 0, 3967, 0, 2943}, 15, 5},
    // Tuned 96 x 72 is held to 80 x 60: the first case.
    {"tuned above the limit", true, {96, 72}, 4000, 3000, {62, 46, 6, 6, 0, 3967, 0, 2943}, 13, 3},
};

TEST(VmoAwbStatistics, GridFromTheOriginWithGrbgCell) {
  for (const VmoAwbCase& c : kVmoAwbCases) {
    SCOPED_TRACE(c.name);
    // A crop never moves the GRBG pattern of this generation.
    Frame frame(id::vmo_awbstatistics, c.out_w, c.out_h, 1, {1, 1, 0, 0});
    jeb_rux_isp_vmo_awbstatistics_t record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(jeb_rux_compute_vmo_awbstatistics(&frame.entry, c.has_parameters ? &c.parameters : nullptr, &record), 0);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record.awb_en, 1);
    EXPECT_EQ(record.rgbs_incl_sat, 1);
    EXPECT_EQ(record.sensor_mode, 1);
    EXPECT_EQ(record.grid_height_per_slice, 2);
    EXPECT_EQ(thresholds_of(record), all8(3400));
    expect_grid(record, c.grid);
    EXPECT_EQ(pattern_of(record), kGrbg);
    EXPECT_EQ(shifts_of(record), all8(c.shift));
    EXPECT_EQ(record.shftr_sat, c.sat_shift);
  }
}

TEST(VmoAwbStatistics, FailuresLogAndReportMinusOne) {
  const char* const kDisabled =
      "JEBRUX: ERROR: awb_statistics_calc_grid_parameters: AWB ERROR: Error in arguments or AWB is disabled";
  struct Case {
    const char* name;
    int32_t out_w, enable;
    bool entry, history;
    Strings logs;
    int32_t x_end;
  };
  const Case cases[] = {
      {"no entry", 4000, 1, false, true, {kDisabled}, kUntouched},
      {"no resolution history", 4000, 1, true, false, {kDisabled}, kUntouched},
      {"disabled", 4000, 0, true, true, {kDisabled}, kUntouched},
      {"grid wider than the frame",
       100,
       1,
       true,
       true,
       {"JEBRUX: ERROR: awb_statistics_calc_grid_parameters: AWB ERROR: x_end > input_frame_width! 127 > 100"},
       127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::vmo_awbstatistics, c.out_w, 3000, c.enable);
    if (!c.history) frame.entry.resolution_history = nullptr;
    jeb_rux_isp_vmo_awbstatistics_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_vmo_awbstatistics(c.entry ? &frame.entry : nullptr, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), c.logs);
    EXPECT_EQ(record.awb_en, 0);
    EXPECT_EQ(record.x_end, c.x_end);
  }
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_awbstatistics(nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: jeb_rux_compute_vmo_awbstatistics: ERROR, output ptr is not valid!"});
}

// ---- rgbs_grid_1_0 ----------------------------------------------------------------------------------

constexpr Parameters kFullGrid = {96, 72};

struct RgbsCase {
  const char* name;
  uint16_t color_order;
  Exposures exposures;
  jeb_rectangle crop;
  Parameters parameters;
  uint8_t min_out_bytes_enable;
  int32_t out_w, out_h;
  int32_t sensor_mode, packed;
  Grid grid;
  int32_t min_out_bytes;
  Ids pattern;
  Shifts shifts;
  int32_t sat_shift;
  uint32_t copy_out;
  Strings logs;
};

// Grid from the origin, column count any multiple of 1:
//  4000 / 96 -> log2 5: blocks 32 .. 42 (125 -> 95 cells), 960 left, again from 64: 62 of 64 (3968).
//  3000 / 72 -> 5: 71 cells of 42, 728 left, again from 64: 46 of 64 (2944). O = 12.
// Frames of 24576 or more columns take the full 96 blocks of 256, ending at 24575 (stored 16383).
const RgbsCase kRgbsCases[] = {
    {"single-exposure Bayer",
     1,
     kOneExposure,
     {},
     kFullGrid,
     1,
     4000,
     3000,
     1,
     0,
     {62, 46, 6, 6, 0, 3967, 0, 2943},
     0,
     kGrbg,
     all8(9),
     4,
     0,
     {}},
    // 96 columns: a multiple of 32, not of 64: 2 bytes. O = 8 + 6: shifts 11, saturation 6.
    {"96 columns ask for 2 bytes",
     0,
     kOneExposure,
     {},
     kFullGrid,
     1,
     24576,
     3000,
     1,
     0,
     {96, 46, 8, 6, 0, 16383, 0, 2943},
     2,
     kGrbg,
     all8(11),
     6,
     0,
     {}},
    {"without the request no bytes",
     0,
     kOneExposure,
     {},
     kFullGrid,
     0,
     24576,
     3000,
     1,
     0,
     {96, 46, 8, 6, 0, 16383, 0, 2943},
     0,
     kGrbg,
     all8(11),
     6,
     0,
     {}},
    // Tuned to 80 columns: a multiple of 16 only: 4 bytes.
    {"80 columns ask for 4 bytes",
     0,
     kOneExposure,
     {},
     {80, 72},
     1,
     24576,
     3000,
     1,
     0,
     {80, 46, 8, 6, 0, 16383, 0, 2943},
     4,
     kGrbg,
     all8(11),
     6,
     0,
     {}},
    // Tuned to 64 columns: a multiple of 64: none.
    {"64 columns ask for none",
     0,
     kOneExposure,
     {},
     {64, 72},
     1,
     24576,
     3000,
     1,
     0,
     {64, 46, 8, 6, 0, 16383, 0, 2943},
     0,
     kGrbg,
     all8(11),
     6,
     0,
     {}},
    // RGB-IR 2x2 order 6 (R G / I B) keeps its order: ids 1 0 / 3 2; the IR pixel found at pat_10
    // takes id 4. Mode 1 with ids 4 and 0 in the 2x2 cell: copy-out 4096.
    {"2x2 RGB-IR with IR at pat_10",
     6,
     kOneExposure,
     {},
     kFullGrid,
     0,
     4000,
     3000,
     1,
     0,
     {62, 46, 6, 6, 0, 3967, 0, 2943},
     0,
     {1, 0, 1, 0, 4, 2, 3, 2, 1, 0, 1, 0, 3, 2, 3, 2},
     all8(9),
     4,
     4096,
     {"JEBRUX: ERROR: rgbs_grid_1_0: 2x2 IR found from pat_10, this should not happen."}},
    // Order 5 (I R / B G): ids 3 1 / 2 0, seen from (1, 0): 1 3 / 0 2; the IR at pat_01.
    {"2x2 RGB-IR with IR at pat_01",
     5,
     kOneExposure,
     {1, 0, 0, 0},
     kFullGrid,
     0,
     4000,
     3000,
     1,
     0,
     {62, 46, 6, 6, 0, 3967, 0, 2943},
     0,
     {1, 4, 1, 3, 0, 2, 0, 2, 1, 3, 1, 3, 0, 2, 0, 2},
     all8(9),
     4,
     4096,
     {"JEBRUX: ERROR: rgbs_grid_1_0: 2x2 IR found from pat_01, this should not happen."}},
    // Order 5 as it stands: the IR at pat_00, no message.
    {"2x2 RGB-IR with IR at pat_00",
     5,
     kOneExposure,
     {},
     kFullGrid,
     0,
     4000,
     3000,
     1,
     0,
     {62, 46, 6, 6, 0, 3967, 0, 2943},
     0,
     {4, 1, 3, 1, 2, 0, 2, 0, 3, 1, 3, 1, 2, 0, 2, 0},
     all8(9),
     4,
     4096,
     {}},
    // Multi-exposure GRBG whose Gr pixels are short: ids 4 1 4 1 / 2 3 2 3, neither 0 nor 7: copy-out
    // 0x90000007. Ids 1 to 4 four times each (O - 3 = 9), the others never (O - 5 = 7). Packed.
    {"multi-exposure without ids 0 and 7",
     0,
     kGreenRedShort,
     {},
     kFullGrid,
     0,
     4000,
     3000,
     2,
     1,
     {62, 46, 6, 6, 0, 3967, 0, 2943},
     0,
     {4, 1, 4, 1, 2, 3, 2, 3, 4, 1, 4, 1, 2, 3, 2, 3},
     {7, 9, 9, 9, 9, 7, 7, 7},
     4,
     0x90000007u,
     {}},
    // Multi-exposure RGGB, rows 2 and 3 short: ids 0 to 7 twice each (O - 4 = 8): copy-out 0.
    {"multi-exposure with id 0",
     1,
     kLowerRowsShort,
     {},
     kFullGrid,
     0,
     4000,
     3000,
     2,
     1,
     {62, 46, 6, 6, 0, 3967, 0, 2943},
     0,
     {1, 0, 1, 0, 3, 2, 3, 2, 5, 4, 5, 4, 7, 6, 7, 6},
     all8(8),
     4,
     0,
     {}},
};

struct RgbsInputs {
  explicit RgbsInputs(const RgbsCase& c)
      : frame(id::rgbs_grid_1_0, c.out_w, c.out_h, 1, c.crop),
        sensor(make_sensor(c.color_order, c.exposures)),
        parameters(c.parameters),
        system_api{c.min_out_bytes_enable} {}
  Frame frame;
  vuq_general_data_t sensor;
  Parameters parameters;
  jeb_rux_system_api_rgbs_grid_1_0_t system_api;
};

TEST(RgbsGrid10, GridColourIdsAndOutputFormat) {
  for (const RgbsCase& c : kRgbsCases) {
    SCOPED_TRACE(c.name);
    RgbsInputs in(c);
    jeb_rux_isp_rgbs_grid_1_0_t record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(jeb_rux_compute_rgbs_grid_1_0(&in.frame.entry, &in.sensor, &in.parameters, &in.system_api, &record), 0);
    EXPECT_EQ(log.texts(), c.logs);
    EXPECT_EQ(record.rgbs_en, 1);
    EXPECT_EQ(record.rgbs_incl_sat, 1);
    EXPECT_EQ(record.sensor_mode, c.sensor_mode);
    EXPECT_EQ(record.output_packed, c.packed);
    EXPECT_EQ(thresholds_of(record), all8(32000));
    expect_grid(record, c.grid);
    EXPECT_EQ(record.min_out_bytes_per_cell, c.min_out_bytes);
    EXPECT_EQ(pattern_of(record), c.pattern);
    EXPECT_EQ(shifts_of(record), c.shifts);
    EXPECT_EQ(record.shftr_sat, c.sat_shift);
    EXPECT_EQ(record.copy_out_components, c.copy_out);
  }
}

// The record's default values (missing input) and no-op values (disabled).
void expect_rgbs_fallback(const jeb_rux_isp_rgbs_grid_1_0_t& r, bool defaults) {
  expect_grid(r, defaults ? Grid{96, 72, 3, 3, 0, 127, 0, 127} : Grid{16, 16, 3, 3, 0, 127, 0, 127});
  EXPECT_EQ(r.min_out_bytes_per_cell, 0);
  EXPECT_EQ(r.rgbs_en, defaults ? 1 : 0);
  EXPECT_EQ(r.rgbs_incl_sat, defaults ? 1 : 0);
  EXPECT_EQ(r.sensor_mode, defaults ? 1 : 0);
  EXPECT_EQ(pattern_of(r), kZeros);
  EXPECT_EQ(thresholds_of(r), all8(defaults ? 32767 : 0));
  EXPECT_EQ(shifts_of(r), all8(2));
  EXPECT_EQ(r.shftr_sat, 0);
  EXPECT_EQ(r.output_packed, defaults ? 1 : 0);
  EXPECT_EQ(r.copy_out_components, 0u);
}

TEST(RgbsGrid10, MissingInputsGiveDefaultsAndDisabledGivesNoOpValues) {
  struct Case {
    const char* name;
    bool entry, sensor, parameters, system_api;
    int32_t enable;
    bool defaults;
  };
  const Case cases[] = {
      {"no entry", false, true, true, true, 1, true},
      {"no general data", true, false, true, true, 1, true},
      {"no grid parameters", true, true, false, true, 1, true},
      {"no system-API record", true, true, true, false, 1, true},
      {"disabled", true, true, true, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RgbsInputs in(kRgbsCases[0]);
    in.frame.entry.enable = c.enable;
    jeb_rux_isp_rgbs_grid_1_0_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_rgbs_grid_1_0(c.entry ? &in.frame.entry : nullptr, c.sensor ? &in.sensor : nullptr,
                                            c.parameters ? &in.parameters : nullptr,
                                            c.system_api ? &in.system_api : nullptr, &record),
              0);
    EXPECT_TRUE(log.texts().empty());
    expect_rgbs_fallback(record, c.defaults);
  }
}

TEST(RgbsGrid10, FailuresLogAndClearTheEnable) {
  struct Case {
    const char* name;
    int32_t out_w;
    bool history;
    Exposures exposures;
    Strings logs;
    int32_t x_end;
  };
  const Case cases[] = {
      {"no resolution history",
       4000,
       false,
       kOneExposure,
       {"JEBRUX: ERROR: awb_statistics_calc_grid_parameters: AWB ERROR: Error in arguments or AWB is disabled"},
       kUntouched},
      // Width 100: 16 blocks of 8 from 0 end at 127 (also the stored value).
      {"grid wider than the frame",
       100,
       true,
       kOneExposure,
       {"JEBRUX: ERROR: awb_statistics_calc_grid_parameters: AWB ERROR: x_end > input_frame_width! 127 > 100"},
       127},
      // Multi-exposure GRBG with one Gr short: id 0 three times.
      {"an id three times in mode 2", 4000, true, kOnePixelShort, {}, 3967},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RgbsCase setup = kRgbsCases[0];
    setup.out_w = c.out_w;
    setup.color_order = 0;
    setup.exposures = c.exposures;
    RgbsInputs in(setup);
    if (!c.history) in.frame.entry.resolution_history = nullptr;
    jeb_rux_isp_rgbs_grid_1_0_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_rgbs_grid_1_0(&in.frame.entry, &in.sensor, &in.parameters, &in.system_api, &record), -1);
    EXPECT_EQ(log.texts(), c.logs);
    EXPECT_EQ(record.rgbs_en, 0);
    EXPECT_EQ(record.x_end, c.x_end);
    EXPECT_EQ(record.copy_out_components, static_cast<uint32_t>(kUntouched));
  }
}

TEST(RgbsGrid10, NullRecordIsLoggedAndTheClassHasOneStage) {
  RgbsInputs in(kRgbsCases[0]);
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_rgbs_grid_1_0(&in.frame.entry, &in.sensor, &in.parameters, &in.system_api, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: rgbs_grid_1_0: no valid output pointer."});
  rux::RuxKernel_rgbs_grid_1_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 1u);
}

// The dispatch hands the record over only from a 5-byte block with identifier 35673; otherwise the
// kernel sees no system-API record and writes its defaults.
TEST(RgbsGrid10, JoinsTheDispatchThroughItsSystemApiBlock) {
  auto structure = rux_test::make_structure();
  vuq_general_data_t sensor = make_sensor(0);
  structure->direct_results.vuq_general_data = &sensor;
  auto record = std::make_unique<jeb_rux_isp_rgbs_grid_1_0_t>();
  structure->isp_output_slots[rux::kernel_slot(id::rgbs_grid_1_0)] = record.get();
  struct Case {
    const char* name;
    uint16_t identifier;
    int32_t grid_width;
    int32_t min_out_bytes;
    Strings logs;
  };
  const Case cases[] = {
      {"matching block", 35673, 96, 2, {}},
      {"another identifier",
       35672,
       96,
       0,
       {"rgbs_grid_1_0 (uuid:18844): run_kernel system_api UUID (35672) is different than that kernel system_api "
        "UUID (35673)\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::rgbs_grid_1_0, 24576, 3000);
    rux_test::SystemApiBlock block(c.identifier, jeb_rux_system_api_rgbs_grid_1_0_t{1});
    block.attach(frame.entry);
    poison(*record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &frame.entry), 0);
    EXPECT_EQ(log.texts(), c.logs);
    EXPECT_EQ(record->grid_width, c.grid_width);
    EXPECT_EQ(record->min_out_bytes_per_cell, c.min_out_bytes);
  }
}

// ---- Helpers shared by the three grid kernels --------------------------------------------------------

TEST(AwbStatisticsCommon, RemapSeesThePatternFromTheCropOffset) {
  int ids[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) ids[r][c] = 10 * r + c;
  // Offsets taken modulo 4: (5, 3) is (1, 3). Row r, column c = old[(3 + r) % 4][(1 + c) % 4].
  EXPECT_EQ(rux::remap_to_input_cropped_data(ids, 5, 3), 0);
  const int expected[4][4] = {{31, 32, 33, 30}, {1, 2, 3, 0}, {11, 12, 13, 10}, {21, 22, 23, 20}};
  EXPECT_EQ(std::memcmp(ids, expected, sizeof ids), 0);

  LogCapture log;
  EXPECT_EQ(rux::remap_to_input_cropped_data(nullptr, 0, 0), 0);
  EXPECT_EQ(log.texts(), Strings{"memcpy_s: nullptr received\n"});
}

TEST(AwbStatisticsCommon, OutputIsPackedForMultiExposureAndFourByFourIr) {
  struct Case {
    uint16_t color_order;
    Exposures exposures;
    int packed;
  };
  const Case cases[] = {{0, kOneExposure, 0},   {0, kLowerRowsShort, 1}, {255, kOneExposure, 0},
                        {256, kOneExposure, 1}, {263, kOneExposure, 1},  {264, kOneExposure, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color_order);
    const vuq_general_data_t sensor = make_sensor(c.color_order, c.exposures);
    int packed = -1;
    rux::jeb_rux_common_calculate_awb_statistics_output_packed_parameter(&sensor, &packed);
    EXPECT_EQ(packed, c.packed);
  }
  int packed = -1;
  rux::jeb_rux_common_calculate_awb_statistics_output_packed_parameter(nullptr, &packed);
  EXPECT_EQ(packed, 0);
}

// ---- rgbs_statistics_1_0 ----------------------------------------------------------------------------

TEST(RgbsStatistics10, FixedConfigurationWhateverTheEntry) {
  Frame enabled(id::rgbs_statistics_1_0, 4000, 3000);
  Frame disabled(id::rgbs_statistics_1_0, 640, 480, 0);
  const jeb_isp_vmo_run_kernels* entries[] = {&enabled.entry, &disabled.entry, nullptr};
  for (const jeb_isp_vmo_run_kernels* entry : entries) {
    jeb_rux_isp_rgbs_statistics_1_0_t record;
    poison(record);
    ASSERT_EQ(jeb_rux_compute_rgbs_statistics_1_0(entry, &record), 0);
    expect_grid(record, Grid{96, 72, 3, 3, 0, 127, 0, 127});
    EXPECT_EQ(record.grid_height_per_slice, 1);
    EXPECT_EQ(record.awb_en, 1);
    EXPECT_EQ(record.rgbs_incl_sat, 1);
    EXPECT_EQ(record.sensor_mode, 1);
    EXPECT_EQ(pattern_of(record), kZeros);
    EXPECT_EQ(thresholds_of(record), all8(32767));
    EXPECT_EQ(shifts_of(record), all8(2));
    EXPECT_EQ(record.shftr_sat, 0);
    EXPECT_EQ(record.output_packed, 0);
    EXPECT_EQ(record.output_sat_packed, 0);
    EXPECT_EQ(record.cx_sat_id, 0);
    EXPECT_EQ(record.shftr_sat_1, 0);
  }
  EXPECT_EQ(jeb_rux_compute_rgbs_statistics_1_0(&enabled.entry, nullptr), -1);
}

// ---- hdrstats_1 -------------------------------------------------------------------------------------

struct HdrCase {
  const char* name;
  int32_t out_w, out_h, enable;
  int32_t enabled;
  int32_t rgbs_w, rgbs_h, dcn_mode, sat_rshift;
  int32_t hist_w, hist_h, drc_w, drc_h;
};

// hist = (size + 4) >> 3, drc = (size + 31) >> 4; the RGBS band follows w + 4.
const HdrCase kHdrCases[] = {
    // hw 240, hh 135; 1924 <= 2591: 1924 >> 5 = 60 by 135 >> 2 = 33, mode 2, shift 4. DRC 121 x 69.
    {"1920 x 1080", 1920, 1080, 1, 1, 60, 33, 2, 4, 240, 135, 121, 69},
    // hw 80: first band, 80 x 60 = 4800 cells, not above 4800.
    {"640 x 480", 640, 480, 1, 1, 80, 60, 0, 0, 80, 60, 41, 31},
    // hw 80, hh 61: 4880 cells: fallback mode 1, shift 2, grid 40 x 30.
    {"640 x 484 falls back", 640, 484, 1, 1, 40, 30, 1, 2, 80, 61, 41, 32},
    // w + 4 = 1284 <= 1295: 1284 >> 4 = 80 by 125 >> 1 = 62 (4960 cells): fallback 2, 4: 40 x 31.
    {"1280 x 1000 falls back", 1280, 1000, 1, 1, 40, 31, 2, 4, 160, 125, 81, 64},
    // w + 4 = 4004 > 2591: hw 500 >> 3 = 62 by hh 375 >> 3 = 46, mode 3, shift 6.
    {"4000 x 3000", 4000, 3000, 1, 1, 62, 46, 3, 6, 500, 375, 251, 189},
    // Any non-zero enable is 1; 0 turns the three statistics off, the grids stay.
    {"enable 2", 1920, 1080, 2, 1, 60, 33, 2, 4, 240, 135, 121, 69},
    {"disabled", 1920, 1080, 0, 0, 60, 33, 2, 4, 240, 135, 121, 69},
};

TEST(HdrStats1, GridsFollowTheFrameSize) {
  for (const HdrCase& c : kHdrCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::hdrstats_1, c.out_w, c.out_h, c.enable);
    jeb_rux_isp_hdrstats_1_t record;
    poison(record);
    ASSERT_EQ(jeb_rux_compute_hdrstats_1(&frame.entry, &record), 0);
    EXPECT_EQ(record.rgbsstat_en, c.enabled);
    EXPECT_EQ(record.histstat_en, c.enabled);
    EXPECT_EQ(record.drcstat_en, c.enabled);
    EXPECT_EQ(record.rgbs_grid_width, c.rgbs_w);
    EXPECT_EQ(record.rgbs_grid_height, c.rgbs_h);
    EXPECT_EQ(record.dcn_mode, c.dcn_mode);
    EXPECT_EQ(record.sat_rshift, c.sat_rshift);
    EXPECT_EQ(record.hist_grid_width, c.hist_w);
    EXPECT_EQ(record.hist_grid_height, c.hist_h);
    EXPECT_EQ(record.drc_grid_width, c.drc_w);
    EXPECT_EQ(record.drc_grid_height, c.drc_h);
    EXPECT_EQ(record.bayer_startcolor, 1);
    EXPECT_EQ(record.sat_thrsh, 27200);
    EXPECT_EQ(record.drcstat_xx2x_bypass, 0);
    EXPECT_EQ(record.decomp_bypass, 1);
    EXPECT_EQ(record.decomp_y_mode, 1);
  }
}

TEST(HdrStats1, MissingInputsAreLogged) {
  Frame frame(id::hdrstats_1, 1920, 1080);
  frame.entry.resolution_history = nullptr;
  jeb_rux_isp_hdrstats_1_t record;
  poison(record);
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_hdrstats_1(&frame.entry, &record), -1);
  EXPECT_EQ(jeb_rux_compute_hdrstats_1(nullptr, &record), -1);
  const char* const kMessage = "JEBRUX: ERROR: HDRStats ERROR: kernels are not available!";
  EXPECT_EQ(log.texts(), (Strings{kMessage, kMessage}));
  EXPECT_EQ(record.rgbsstat_en, kUntouched);
  EXPECT_EQ(jeb_rux_compute_hdrstats_1(&frame.entry, nullptr), -1);
}

}  // namespace
