// Auto-exposure statistics kernels: aestatistics_2_0, aestatistics_2_1 (kernel class) and
// vmo_aestatistics. Expected registers are worked out by hand in the comments beside each case.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/dispatch.h"
#include "kernels/stats/aestatistics_2_1.h"
#include "kernels/stats/stats_test_support.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "rux/direct_results/qov.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/exposure_fr_stats.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::kUntouched;
using rux_test::LogCapture;
using rux_test::poison;
using stats_test::Frame;
using stats_test::Strings;

using Exposures = std::array<uint8_t, 16>;
constexpr Exposures kOneExposure = {};
// md layout: the two exposures in 2x2 blocks, alternating.
constexpr Exposures kMdExposures = {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1};
// Columns 2 and 3 short: rows 0 and 1 mix the exposures.
constexpr Exposures kColumnExposures = {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0};
// Rows 2 and 3 short: rows 0 and 1 hold one exposure.
constexpr Exposures kRowExposures = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};

vuq_general_data_t make_sensor(uint16_t color_order, const Exposures& exposures) {
  vuq_general_data_t sensor;
  std::memset(&sensor, 0, sizeof sensor);
  sensor.color_order = color_order;
  std::memcpy(sensor.sve_pattern, exposures.data(), 16);
  return sensor;
}

// A weight grid that owns its bytes; every cell `fill`, then single cells poked.
struct WeightGrid {
  WeightGrid(uint16_t width, uint16_t height, uint8_t fill) : bytes(static_cast<size_t>(width) * height, fill) {
    grid.grid_width = width;
    grid.grid_height = height;
    grid.weights = bytes.data();
  }
  WeightGrid(const WeightGrid&) = delete;
  void poke(int x, int y, uint8_t value) { bytes[static_cast<size_t>(y) * grid.grid_width + x] = value; }
  std::vector<uint8_t> bytes;
  jeb_qov_hist_weight_grid grid{};
};

struct Poke {
  int x;
  int y;
  uint8_t value;
};

// Element `element` of array cell<array>.
struct CellCheck {
  int array;
  int element;
  int32_t value;
};

template <typename Record>
const int32_t* cell_array(const Record& r, int array) {
  const int32_t* arrays[8] = {r.cell0, r.cell1, r.cell2, r.cell3, r.cell4, r.cell5, r.cell6, r.cell7};
  return arrays[array];
}

template <typename Record>
void expect_all_cells(const Record& r, int32_t value) {
  for (int a = 0; a < 8; ++a) {
    for (int e = 0; e < 96; ++e) {
      ASSERT_EQ(cell_array(r, a)[e], value) << "cell" << a << "[" << e << "]";
    }
  }
}

template <typename Record>
std::array<int32_t, 16> pattern_of(const Record& r) {
  return {r.pat_00, r.pat_01, r.pat_02, r.pat_03, r.pat_10, r.pat_11, r.pat_12, r.pat_13,
          r.pat_20, r.pat_21, r.pat_22, r.pat_23, r.pat_30, r.pat_31, r.pat_32, r.pat_33};
}

template <typename Record>
std::array<int32_t, 8> shifts_of(const Record& r) {
  std::array<int32_t, 8> out;
  std::memcpy(out.data(), r.shift_id, sizeof r.shift_id);
  return out;
}

constexpr std::array<int32_t, 16> kBasePattern = {0, 2, 0, 2, 1, 3, 1, 3, 0, 2, 0, 2, 1, 3, 1, 3};
constexpr std::array<int32_t, 8> kShifts7 = {7, 7, 7, 7, 7, 7, 7, 7};

// The record's default values (weights 1, shifts 7) or no-op values (weights 0, shifts 0).
void expect_fallback(const jeb_rux_isp_aestatistics_2_1_t& r, int32_t weight, int32_t shift) {
  expect_all_cells(r, weight);
  EXPECT_EQ(r.grid_width, 16);
  EXPECT_EQ(r.grid_height, 16);
  EXPECT_EQ(r.block_width, 3);
  EXPECT_EQ(r.block_height, 3);
  EXPECT_EQ(r.ae_en, 0);
  EXPECT_EQ(r.rst_hist_array, 0);
  EXPECT_EQ(r.x_start, 0);
  EXPECT_EQ(r.x_end, 127);
  EXPECT_EQ(r.y_start, 0);
  EXPECT_EQ(r.y_end, 127);
  EXPECT_EQ(r.sensor_mode, 1);
  EXPECT_EQ(pattern_of(r), (std::array<int32_t, 16>{}));
  EXPECT_EQ(shifts_of(r), (std::array<int32_t, 8>{shift, shift, shift, shift, shift, shift, shift, shift}));
}

// ---- Grid, pattern and shifts of aestatistics_2_0 and aestatistics_2_1 ----------------------------

struct LayoutCase {
  const char* name;
  uint16_t color_order;
  Exposures exposures;
  int32_t out_w, out_h;
  int32_t sensor_mode;
  int32_t grid_width, grid_height, block_width, block_height;
  int32_t x_start, x_end, y_start, y_end;
  std::array<int32_t, 16> pattern;
  std::array<int32_t, 8> shifts;
};

// frame_width = output width / 2. Single exposure, md sensors and uniform upper 4x2: the statistics
// see frame_width / 2 columns. Grid sizes: 1000 px -> 31 cells of 32 (992 covered, the best fit of
// 16..32 cells at 2^3..2^8); 2000 px -> 31 of 64 (1984); 3000 px -> 23 of 128 (2944); 3004 px ->
// 23 of 128. Starts: half the uncovered pixels rounded up to 2 (mode 1) or 4 (mode 2).
const LayoutCase kLayoutCases[] = {
    // 1000 x 3000: x (1000 - 992) / 2 = 4, end 4 + 992 - 1; y (3000 - 2944) / 2 = 28, end 2971.
    {"single exposure", 0, kOneExposure, 4000, 3000, 1, 31, 23, 5, 7, 4, 995, 28, 2971, kBasePattern, kShifts7},
    // An md order with one exposure is a single-exposure sensor: y (3004 - 2944) / 2 = 30 (even).
    {"md order, one exposure", 128, kOneExposure, 4000, 3004, 1, 31, 23, 5, 7, 4, 995, 30, 2973, kBasePattern,
     kShifts7},
    // md multi-exposure: mode 2, y start 30 rounded up to 32; checkerboard pattern, ids 4..7 unshifted.
    {"md multi-exposure",
     128,
     kMdExposures,
     4000,
     3004,
     2,
     31,
     23,
     5,
     7,
     4,
     995,
     32,
     2975,
     {0, 2, 4, 6, 1, 3, 5, 7, 4, 6, 0, 2, 5, 7, 1, 3},
     {7, 7, 7, 7, 0, 0, 0, 0}},
    // Upper 4x2 mixes the exposures: the width is not halved, 2000 px: x (2000 - 1984) / 2 = 8.
    {"columns mix exposures",
     1,
     kColumnExposures,
     4000,
     3000,
     2,
     31,
     23,
     6,
     7,
     8,
     1991,
     28,
     2971,
     {0, 2, 4, 6, 1, 3, 5, 7, 0, 2, 4, 6, 1, 3, 5, 7},
     kShifts7},
    // Rows 2 and 3 hold the second exposure.
    {"rows mix exposures",
     0,
     kRowExposures,
     4000,
     3004,
     2,
     31,
     23,
     5,
     7,
     4,
     995,
     32,
     2975,
     {0, 2, 0, 2, 1, 3, 1, 3, 4, 6, 4, 6, 5, 7, 5, 7},
     kShifts7},
};

template <typename Record, typename Compute>
void check_layouts(jeb_rux_uuid uuid, Compute compute) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.name);
    Frame frame(uuid, c.out_w, c.out_h);
    const vuq_general_data_t sensor = make_sensor(c.color_order, c.exposures);
    Record record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(compute(&frame.entry, nullptr, &sensor, &record), 0);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record.ae_en, 1);
    EXPECT_EQ(record.rst_hist_array, 1);
    EXPECT_EQ(record.sensor_mode, c.sensor_mode);
    EXPECT_EQ(record.grid_width, c.grid_width);
    EXPECT_EQ(record.grid_height, c.grid_height);
    EXPECT_EQ(record.block_width, c.block_width);
    EXPECT_EQ(record.block_height, c.block_height);
    EXPECT_EQ(record.x_start, c.x_start);
    EXPECT_EQ(record.x_end, c.x_end);
    EXPECT_EQ(record.y_start, c.y_start);
    EXPECT_EQ(record.y_end, c.y_end);
    EXPECT_EQ(pattern_of(record), c.pattern);
    EXPECT_EQ(shifts_of(record), c.shifts);
    expect_all_cells(record, 1);  // no weight grid
  }
}

TEST(AeStatistics20, GridPatternAndShiftsFollowTheSensorLayout) {
  check_layouts<jeb_rux_isp_aestatistics_2_0_t>(id::aestatistics_2_0, jeb_rux_compute_aestatistics_2_0);
}

TEST(AeStatistics21, GridPatternAndShiftsFollowTheSensorLayout) {
  check_layouts<jeb_rux_isp_aestatistics_2_1_t>(id::aestatistics_2_1, jeb_rux_compute_aestatistics_2_1);
}

// ---- aestatistics_2_0 ------------------------------------------------------------------------------

TEST(AeStatistics20, DisabledKernelIsComputedWithStatisticsOff) {
  Frame frame(id::aestatistics_2_0, 4000, 3000, /*enable=*/0);
  const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
  jeb_rux_isp_aestatistics_2_0_t record;
  poison(record);
  ASSERT_EQ(jeb_rux_compute_aestatistics_2_0(&frame.entry, nullptr, &sensor, &record), 0);
  EXPECT_EQ(record.ae_en, 0);
  EXPECT_EQ(record.rst_hist_array, 0);
  EXPECT_EQ(record.grid_width, 31);
  EXPECT_EQ(record.x_end, 995);
  EXPECT_EQ(pattern_of(record), kBasePattern);
  EXPECT_EQ(shifts_of(record), kShifts7);
  expect_all_cells(record, 1);
}

TEST(AeStatistics20, MissingInputsLogAndClearOnlyTheEnable) {
  const char* const kMessage = "JEBRUX: ERROR: jeb_rux_compute_aestatistics_2_0: ERROR, Inputs are not available!";
  struct Case {
    const char* name;
    bool entry;
    bool history;
    bool sensor;
  };
  const Case cases[] = {
      {"no entry", false, false, true},
      {"no resolution history", true, false, true},
      {"no general data", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::aestatistics_2_0, 4000, 3000);
    if (!c.history) frame.entry.resolution_history = nullptr;
    const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
    WeightGrid weights(31, 23, 9);
    jeb_rux_isp_aestatistics_2_0_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_aestatistics_2_0(c.entry ? &frame.entry : nullptr, &weights.grid,
                                               c.sensor ? &sensor : nullptr, &record),
              -1);
    EXPECT_EQ(log.texts(), Strings{kMessage});
    EXPECT_EQ(record.ae_en, 0);
    EXPECT_EQ(record.rst_hist_array, kUntouched);
    EXPECT_EQ(record.grid_width, kUntouched);
    EXPECT_EQ(record.cell0[0], kUntouched);
    EXPECT_EQ(record.shift_id[0], kUntouched);
  }
}

TEST(AeStatistics20, NullRecordIsLogged) {
  Frame frame(id::aestatistics_2_0, 4000, 3000);
  const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_aestatistics_2_0(&frame.entry, nullptr, &sensor, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: jeb_rux_compute_aestatistics_2_0: ERROR, output ptr is not valid!"});
}

// Output width 200: frame_width 100, halved to 50 pixels, below the smallest grid (16 x 8 = 128):
// x_start max(0, (50 - 128) / 2) = 0, x_end 127 > 50. y is not placed and keeps the old value.
TEST(AeStatistics20, GridWiderThanTheFrameFailsBeforePatternAndWeights) {
  Frame frame(id::aestatistics_2_0, 200, 3000);
  const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
  WeightGrid weights(16, 16, 9);
  jeb_rux_isp_aestatistics_2_0_t record;
  poison(record);
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_aestatistics_2_0(&frame.entry, &weights.grid, &sensor, &record), -1);
  const Strings expected = {
      "JEBRUX: ERROR: ae_statistics_2_calculate_statistics_x_y_start_end_params: ERROR: a_x_end=127 > "
      "input_frame_width=50 (a_x_start=0, a_grid_width=16, a_block_width=3)",
      "JEBRUX: ERROR: ae_statistics_2_calculate_statistics_x_y_start_end_params: ERROR: a_x_start=0 "
      "(min_x_start=0, uncovered_x_pixels=-78, alignment=2, sensor_mode=1, width_halved=1)",
      "JEBRUX: ERROR: jeb_rux_compute_aestatistics_2_0: ERROR in x_start=0, x_end=127, y_start=1515870810, "
      "y_end=1515870810 parameters",
      "JEBRUX: ERROR: jeb_rux_compute_aestatistics_2_0: ERROR (sensor_mode=1, input_frame_width=100, "
      "width_halved=1, grid_width=16, block_width=3, grid_height=23, block_height=7)",
  };
  EXPECT_EQ(log.texts(), expected);
  EXPECT_EQ(record.ae_en, 1);
  EXPECT_EQ(record.grid_width, 16);
  EXPECT_EQ(record.block_width, 3);
  EXPECT_EQ(record.grid_height, 23);
  EXPECT_EQ(record.block_height, 7);
  EXPECT_EQ(record.x_start, 0);
  EXPECT_EQ(record.x_end, 127);
  EXPECT_EQ(record.y_start, kUntouched);
  EXPECT_EQ(record.pat_00, kUntouched);
  EXPECT_EQ(record.cell0[0], kUntouched);
  EXPECT_EQ(record.shift_id[0], kUntouched);
}

// ---- Weight grids of aestatistics_2_0 and vmo_aestatistics --------------------------------------------

struct WeightCase {
  const char* name;
  int32_t out_w, out_h;  // the statistics grid follows from the frame
  uint16_t width, height;
  uint8_t fill;
  std::vector<Poke> pokes;
  bool weights_missing;
  std::vector<CellCheck> checks;  // empty: all 768 weights are 1
};

// Resizes are corner-aligned bilinear in 8-bit fixed point: source step ((src - 1) << 8) / (dst - 1)
// per axis, value (sum of wy * wx * sample + 32768) >> 16.
const WeightCase kAe20WeightCases[] = {
    // 4000 x 3000: statistics grid 31 x 23 (713 cells). Same size: copied, 200 clamped to 15. Cell
    // (1, 1) is number 32 (cell0[4]); the last, 712, is cell0[89]; 713 (cell1[89]) lies beyond.
    {"same size as the statistics grid",
     4000,
     3000,
     31,
     23,
     5,
     {{0, 0, 200}, {1, 1, 9}},
     false,
     {{0, 0, 15}, {1, 0, 5}, {0, 4, 9}, {0, 89, 5}, {1, 89, kUntouched}, {7, 95, kUntouched}}},
    // 32768 x 6144: statistics grid 32 x 24. 20 x 15 weights, 3 except 12 at (0, 0). Steps x
    // (19 << 8) / 31 = 156, y (14 << 8) / 23 = 155.
    //   (1, 0): x taps 100 / 156 on columns 0, 1: (256 (100 x 12 + 156 x 3) + 32768) >> 16 = 7
    //   (0, 1): y taps 101 / 155 on rows 0, 1:   (101 x 256 x 12 + 155 x 256 x 3 + 32768) >> 16 = 7
    //   (1, 1): (101 (100 x 12 + 156 x 3) + 155 (256 x 3) + 32768) >> 16 = 320276 >> 16 = 4
    {"smaller weight grid is upsampled",
     32768,
     6144,
     20,
     15,
     3,
     {{0, 0, 12}},
     false,
     {{0, 0, 12}, {1, 0, 7}, {2, 0, 3}, {0, 4, 7}, {1, 4, 4}, {7, 95, 3}}},
    // 4000 x 3000: 32 x 24 weights of 3 with 200 at (0, 0) and 15 at (31, 23) onto 31 x 23. Steps
    // x (31 << 8) / 30 = 264, y (23 << 8) / 22 = 267.
    //   (0, 0): 200, clamped to 15
    //   (30, 22) = cell 712 (cell0[89]): x 7920 -> columns 30, 31 with 16 / 240; y 5874 -> rows 22,
    //   23 with 14 / 242: (14 x 256 x 3 + 242 (16 x 3 + 240 x 15) + 32768) >> 16 = 926336 >> 16 = 14
    //   (29, 22) = cell 711 (cell7[88]): columns 29, 30, all 3
    {"larger weight grid is downsampled",
     4000,
     3000,
     32,
     24,
     3,
     {{0, 0, 200}, {31, 23, 15}},
     false,
     {{0, 0, 15}, {1, 0, 3}, {0, 89, 14}, {7, 88, 3}, {1, 89, kUntouched}}},
    {"fewer than 256 cells", 4000, 3000, 16, 15, 9, {}, false, {}},
    {"more than 768 cells", 4000, 3000, 32, 25, 9, {}, false, {}},
    {"a side of one cannot be resized", 4000, 3000, 1, 300, 9, {}, false, {}},
    {"no weights", 4000, 3000, 31, 23, 9, {}, true, {}},
};

template <typename Record>
void expect_weights(const Record& record, const WeightCase& c) {
  if (c.checks.empty()) {
    expect_all_cells(record, 1);
    return;
  }
  for (const CellCheck& check : c.checks) {
    EXPECT_EQ(cell_array(record, check.array)[check.element], check.value)
        << "cell" << check.array << "[" << check.element << "]";
  }
}

TEST(AeStatistics20, WeightGridIsSpreadOverTheStatisticsGrid) {
  const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
  for (const WeightCase& c : kAe20WeightCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::aestatistics_2_0, c.out_w, c.out_h);
    WeightGrid weights(c.width, c.height, c.fill);
    for (const Poke& p : c.pokes) weights.poke(p.x, p.y, p.value);
    if (c.weights_missing) weights.grid.weights = nullptr;
    jeb_rux_isp_aestatistics_2_0_t record;
    poison(record);
    ASSERT_EQ(jeb_rux_compute_aestatistics_2_0(&frame.entry, &weights.grid, &sensor, &record), 0);
    expect_weights(record, c);
  }
}

TEST(VmoAeStatistics, WeightGridIsSpreadOverTheStatisticsGrid) {
  // 4000 x 3000 gives the vmo grid 31 x 23 as well (blocks of 128), so the same-size case applies.
  const WeightCase& c = kAe20WeightCases[0];
  Frame frame(id::vmo_aestatistics, c.out_w, c.out_h);
  WeightGrid weights(c.width, c.height, c.fill);
  for (const Poke& p : c.pokes) weights.poke(p.x, p.y, p.value);
  jeb_rux_isp_vmo_aestatistics_t record;
  poison(record);
  ASSERT_EQ(jeb_rux_compute_vmo_aestatistics(&frame.entry, &weights.grid, &record), 0);
  ASSERT_EQ(record.grid_width, 31);
  ASSERT_EQ(record.grid_height, 23);
  expect_weights(record, c);
}

// ---- aestatistics_2_1 ------------------------------------------------------------------------------

// The per-frame stage takes weight grids of 16..32 x 16..24 only; cells beyond the statistics grid
// hold the stream-constant stage's defaults (1).
const WeightCase kAe21WeightCases[] = {
    {"same size as the statistics grid",
     4000,
     3000,
     31,
     23,
     5,
     {{0, 0, 200}, {1, 1, 9}},
     false,
     {{0, 0, 15}, {1, 0, 5}, {0, 4, 9}, {0, 89, 5}, {1, 89, 1}, {7, 95, 1}}},
    // The downsampling of the aestatistics_2_0 table.
    {"larger weight grid is downsampled",
     4000,
     3000,
     32,
     24,
     3,
     {{0, 0, 200}, {31, 23, 15}},
     false,
     {{0, 0, 15}, {1, 0, 3}, {0, 89, 14}, {7, 88, 3}, {1, 89, 1}}},
    {"15 rows are too few", 32768, 6144, 20, 15, 3, {}, false, {}},
    {"25 rows are too many", 4000, 3000, 16, 25, 9, {}, false, {}},
    {"33 columns are too many", 4000, 3000, 33, 24, 9, {}, false, {}},
    {"no weights", 4000, 3000, 31, 23, 9, {}, true, {}},
};

TEST(AeStatistics21, WeightGridIsSpreadOverTheStatisticsGrid) {
  const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
  for (const WeightCase& c : kAe21WeightCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::aestatistics_2_1, c.out_w, c.out_h);
    WeightGrid weights(c.width, c.height, c.fill);
    for (const Poke& p : c.pokes) weights.poke(p.x, p.y, p.value);
    if (c.weights_missing) weights.grid.weights = nullptr;
    jeb_rux_isp_aestatistics_2_1_t record;
    poison(record);
    ASSERT_EQ(jeb_rux_compute_aestatistics_2_1(&frame.entry, &weights.grid, &sensor, &record), 0);
    expect_weights(record, c);
  }
}

TEST(AeStatistics21, MissingInputsGiveDefaultsAndDisabledGivesNoOpValues) {
  struct Case {
    const char* name;
    bool entry;
    bool history;
    bool sensor;
    int32_t enable;
    int32_t weight;  // 1 for the defaults, 0 for the no-op values
    int32_t shift;
  };
  const Case cases[] = {
      {"no entry", false, true, true, 1, 1, 7},
      {"no general data", true, true, false, 1, 1, 7},
      {"disabled", true, true, true, 0, 0, 0},
      {"no resolution history", true, false, true, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::aestatistics_2_1, 4000, 3000, c.enable);
    if (!c.history) frame.entry.resolution_history = nullptr;
    const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
    WeightGrid weights(31, 23, 9);  // usable, yet neither stage spreads it
    jeb_rux_isp_aestatistics_2_1_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_aestatistics_2_1(c.entry ? &frame.entry : nullptr, &weights.grid,
                                               c.sensor ? &sensor : nullptr, &record),
              0);
    EXPECT_TRUE(log.texts().empty());
    expect_fallback(record, c.weight, c.shift);
  }
}

// Through the compute function without a record, and through the stage driver (each stage) with
// an output object without one.
TEST(AeStatistics21, NullRecordOrOutputIsLogged) {
  const char* const kMessage = "JEBRUX: ERROR: aestatistics_2_1: no valid output pointer.";
  Frame frame(id::aestatistics_2_1, 4000, 3000);
  const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
  auto structure = rux_test::make_structure();
  structure->direct_results.vuq_general_data = &sensor;
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_aestatistics_2_1(&frame.entry, nullptr, &sensor, nullptr), -1);
  rux::RuxKernel_aestatistics_2_1 kernel;
  rux::jeb_rux_aestatistics_2_1_output no_record;  // an output object without a record
  EXPECT_EQ(kernel.wugCompute(&frame.entry, structure.get(), 0, &no_record), -1);
  EXPECT_EQ(kernel.wugCompute(&frame.entry, structure.get(), 1, &no_record), -1);
  EXPECT_EQ(log.texts(), (Strings{kMessage, kMessage, kMessage}));
}

// Output 4000 x 100: x fits (4 .. 995), y does not: 16 rows of 8 = 128 > 100, y_start
// max(0, (100 - 128) / 2) = 0, y_end 127. The coordinates keep their defaults; the per-frame stage
// never runs, so the weights stay 1.
TEST(AeStatistics21, GridTallerThanTheFrameStopsAfterTheStreamConstantStage) {
  Frame frame(id::aestatistics_2_1, 4000, 100);
  const vuq_general_data_t sensor = make_sensor(0, kOneExposure);
  WeightGrid weights(31, 16, 9);
  jeb_rux_isp_aestatistics_2_1_t record;
  poison(record);
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_aestatistics_2_1(&frame.entry, &weights.grid, &sensor, &record), -1);
  const Strings expected = {
      "JEBRUX: ERROR: ae_statistics_2_calculate_statistics_x_y_start_end_params: ERROR: a_y_end=127 > "
      "input_frame_height=100 (a_y_start=0, a_grid_height=16, a_block_height=3)",
      "JEBRUX: ERROR: ae_statistics_2_calculate_statistics_x_y_start_end_params: ERROR: a_y_start=0 "
      "(min_y_start=0, uncovered_y_pixels=-28, alignment=2, sensor_mode=1)",
      "JEBRUX: ERROR: jeb_wug_compute_aestatistics_2_1_stream_constant: ERROR in x_start=4, x_end=995, "
      "y_start=0, y_end=127 parameters",
      "JEBRUX: ERROR: jeb_wug_compute_aestatistics_2_1_stream_constant: ERROR (sensor_mode=1, "
      "input_frame_width=2000, width_halved=1)",
  };
  EXPECT_EQ(log.texts(), expected);
  EXPECT_EQ(record.ae_en, 1);
  EXPECT_EQ(record.grid_width, 31);
  EXPECT_EQ(record.block_width, 5);
  EXPECT_EQ(record.grid_height, 16);
  EXPECT_EQ(record.block_height, 3);
  EXPECT_EQ(record.x_start, 0);
  EXPECT_EQ(record.x_end, 127);
  EXPECT_EQ(record.y_start, 0);
  EXPECT_EQ(record.y_end, 127);
  EXPECT_EQ(pattern_of(record), (std::array<int32_t, 16>{}));
  EXPECT_EQ(shifts_of(record), kShifts7);
  expect_all_cells(record, 1);
}

// The kernel object kept by an outside driver: stages run one by one, then the change test.
class AeStatistics21Object : public ::testing::Test {
 protected:
  AeStatistics21Object() : frame(id::aestatistics_2_1, 4000, 3000), sensor(make_sensor(0, kOneExposure)) {
    poison(record);
    output.setOutputDataBuffer(&record);
  }
  void run_stages(const jeb_qov_hist_weight_grid* weights) {
    ASSERT_EQ(kernel.jeb_wug_compute_aestatistics_2_1_stream_constant(&frame.entry, {weights, &sensor}, &output), 0);
    ASSERT_EQ(kernel.jeb_wug_compute_aestatistics_2_1(&frame.entry, {weights, &sensor}, &output), 0);
  }
  bool changed(const jeb_qov_hist_weight_grid* weights) {
    return kernel.isChanged_aestatistics_2_1(&frame.entry, {weights, &sensor});
  }

  Frame frame;  // statistics grid 31 x 23
  vuq_general_data_t sensor;
  jeb_rux_isp_aestatistics_2_1_t record;
  rux::jeb_rux_aestatistics_2_1_output output;
  rux::RuxKernel_aestatistics_2_1 kernel;
};

TEST_F(AeStatistics21Object, SameSizeWeightGridChangesOnlyWithItsBytes) {
  WeightGrid weights(31, 23, 5);
  run_stages(&weights.grid);
  EXPECT_FALSE(changed(&weights.grid));
  weights.poke(30, 22, 6);
  EXPECT_TRUE(changed(&weights.grid));
  weights.poke(30, 22, 5);
  EXPECT_FALSE(changed(&weights.grid));

  EXPECT_FALSE(changed(nullptr));
  weights.grid.weights = nullptr;
  EXPECT_FALSE(changed(&weights.grid));
}

TEST_F(AeStatistics21Object, OtherSizedWeightGridAlwaysChanges) {
  WeightGrid weights(32, 24, 5);
  run_stages(&weights.grid);
  EXPECT_TRUE(changed(&weights.grid));
  WeightGrid smaller(16, 16, 0);
  EXPECT_TRUE(changed(&smaller.grid));
}

TEST_F(AeStatistics21Object, RejectedWeightGridIsNotKept) {
  WeightGrid weights(16, 25, 9);
  run_stages(&weights.grid);
  expect_all_cells(record, 1);
  for (uint8_t byte : kernel.mWeights) ASSERT_EQ(byte, 0);
  EXPECT_TRUE(changed(&weights.grid));
}

TEST_F(AeStatistics21Object, StageDriverTakesItsInputsFromTheStructure) {
  auto structure = rux_test::make_structure();
  WeightGrid weights(31, 23, 5);
  weights.poke(0, 0, 12);
  structure->direct_results.hist_weight_grid = &weights.grid;
  structure->direct_results.vuq_general_data = &sensor;

  EXPECT_EQ(kernel.getNumCompute(), 2u);
  ASSERT_EQ(kernel.wugCompute(&frame.entry, structure.get(), 0, &output), 0);
  EXPECT_EQ(record.grid_width, 31);
  EXPECT_EQ(record.cell0[0], 1);  // the stream-constant stage leaves the default weights
  ASSERT_EQ(kernel.wugCompute(&frame.entry, structure.get(), 1, &output), 0);
  EXPECT_EQ(record.cell0[0], 12);
  EXPECT_FALSE(kernel.wugIsChanged(&frame.entry, structure.get(), 0));  // no change test
  EXPECT_FALSE(kernel.wugIsChanged(&frame.entry, structure.get(), 1));
  weights.poke(3, 3, 7);
  EXPECT_TRUE(kernel.wugIsChanged(&frame.entry, structure.get(), 1));
}

// ---- vmo_aestatistics ----------------------------------------------------------------------------

struct VmoCase {
  const char* name;
  int32_t out_w, out_h, enable;
  int32_t ae_en;
  int32_t grid_width, block_width, grid_height, block_height;
  int32_t x_end, y_end;
  Strings logs;
};

// Between 128 and the largest grid, the block starts at trunc(log2(w / 20)) across and
// trunc(log2(h / 16)) down (held to 3..8) and the cell count is size / block, then adjusted.
const VmoCase kVmoCases[] = {
    // 4000 / 20 = 200 -> 2^7: 4000 / 128 = 31; 3000 / 16 = 187.5 -> 2^7: 23. Ends 31 x 128 - 1 and
    // 23 x 128 - 1.
    {"4000 x 3000", 4000, 3000, 1, 1, 31, 7, 23, 7, 3967, 2943, {}},
    // 1920 / 20 = 96 -> 2^6: 30 cells; 1080 / 16 = 67.5 -> 2^6: 16 cells. Any non-zero enable is 1.
    {"1920 x 1080, enable 2", 1920, 1080, 2, 1, 30, 6, 16, 6, 1919, 1023, {}},
    // 250 / 16 -> 2^3: 31 rows of 8 are too many; blocks of 9, 10, 11 give 27, 25, 22 rows:
    // 22 rows, log2 of 11 truncated to 3, end 22 x 8 - 1 = 175.
    {"250 rows grow the block", 4000, 250, 1, 1, 31, 7, 22, 3, 3967, 175, {}},
    // Beyond 8191 x 6143: the largest grid, 32 x 256 and 24 x 256.
    {"largest grid", 8192, 6144, 1, 1, 32, 8, 24, 8, 8191, 6143, {}},
    // Below 128: the smallest grid, 16 x 8, ends at 127 beyond the frame.
    {"narrow frame", 100, 3000, 1, 1, 16, 3, 23, 7, 127, 2943, {"JEBRUX: ERROR: ERROR: x_end > input_frame_width!"}},
    {"low frame", 4000, 100, 1, 1, 31, 7, 16, 3, 3967, 127, {"JEBRUX: ERROR: ERROR: y_end > input_frame_height!"}},
    {"disabled", 4000, 3000, 0, 0, 31, 7, 23, 7, 3967, 2943, {}},
};

TEST(VmoAeStatistics, GridCoversTheFullOutputFrame) {
  for (const VmoCase& c : kVmoCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::vmo_aestatistics, c.out_w, c.out_h, c.enable);
    jeb_rux_isp_vmo_aestatistics_t record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(jeb_rux_compute_vmo_aestatistics(&frame.entry, nullptr, &record), 0);
    EXPECT_EQ(log.texts(), c.logs);
    EXPECT_EQ(record.ae_en, c.ae_en);
    EXPECT_EQ(record.rst_hist_array, 1);
    EXPECT_EQ(record.sensor_mode, 1);
    EXPECT_EQ(record.grid_width, c.grid_width);
    EXPECT_EQ(record.block_width, c.block_width);
    EXPECT_EQ(record.grid_height, c.grid_height);
    EXPECT_EQ(record.block_height, c.block_height);
    EXPECT_EQ(record.x_start, 0);
    EXPECT_EQ(record.y_start, 0);
    EXPECT_EQ(record.x_end, c.x_end);
    EXPECT_EQ(record.y_end, c.y_end);
    EXPECT_EQ(pattern_of(record), (std::array<int32_t, 16>{0, 1, 0, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    expect_all_cells(record, 1);
  }
}

TEST(VmoAeStatistics, MissingArgumentsAreLogged) {
  const char* const kMessage = "JEBRUX: ERROR: AE statistics: error in arguments!";
  struct Case {
    const char* name;
    bool entry;
    bool history;
    bool record;
  };
  const Case cases[] = {
      {"no entry", false, true, true},
      {"no resolution history", true, false, true},
      {"no record", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::vmo_aestatistics, 4000, 3000);
    if (!c.history) frame.entry.resolution_history = nullptr;
    jeb_rux_isp_vmo_aestatistics_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_vmo_aestatistics(c.entry ? &frame.entry : nullptr, nullptr, c.record ? &record : nullptr),
              -1);
    EXPECT_EQ(log.texts(), Strings{kMessage});
    EXPECT_EQ(record.ae_en, kUntouched);
    EXPECT_EQ(record.grid_width, kUntouched);
  }
}

// ---- Through the generated dispatch -----------------------------------------------------------------

// Each kernel computed from the structure: the weight grid (direct result 1) and, where taken, the
// general data (direct result 6) reach it. A 31 x 23 weight grid with 12 at (0, 0).
template <typename Record>
Record* dispatch(jeb_rux_uuid uuid, std::unique_ptr<Record>& record) {
  auto structure = rux_test::make_structure();
  Frame frame(uuid, 4000, 3000);
  const vuq_general_data_t sensor = make_sensor(0, kRowExposures);  // multi-exposure: sensor mode 2
  WeightGrid weights(31, 23, 4);
  weights.poke(0, 0, 12);
  structure->direct_results.hist_weight_grid = &weights.grid;
  structure->direct_results.vuq_general_data = &sensor;
  record = std::make_unique<Record>();
  poison(*record);
  structure->isp_output_slots[rux::kernel_slot(uuid)] = record.get();
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &frame.entry), 0);
  return record.get();
}

TEST(AeStatisticsDispatch, Aestatistics20) {
  std::unique_ptr<jeb_rux_isp_aestatistics_2_0_t> record;
  dispatch(id::aestatistics_2_0, record);
  EXPECT_EQ(record->sensor_mode, 2);
  EXPECT_EQ(record->cell0[0], 12);
  EXPECT_EQ(record->cell1[0], 4);
}

TEST(AeStatisticsDispatch, Aestatistics21) {
  std::unique_ptr<jeb_rux_isp_aestatistics_2_1_t> record;
  dispatch(id::aestatistics_2_1, record);
  EXPECT_EQ(record->sensor_mode, 2);
  EXPECT_EQ(record->cell0[0], 12);
  EXPECT_EQ(record->cell1[0], 4);
}

TEST(AeStatisticsDispatch, VmoAestatistics) {
  std::unique_ptr<jeb_rux_isp_vmo_aestatistics_t> record;
  dispatch(id::vmo_aestatistics, record);
  EXPECT_EQ(record->grid_width, 31);
  EXPECT_EQ(record->cell0[0], 12);
  EXPECT_EQ(record->cell1[0], 4);
}

}  // namespace
