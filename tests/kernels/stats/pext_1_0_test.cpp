// PDAF pixel extraction kernel pext_1_0. Expected registers are worked out by hand beside each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/stats/pdaf_fixture.h"

namespace pdaf_test {
namespace {

// ---- pext_1_0 -------------------------------------------------------------------------------------

struct PextExpected {
  int32_t output_mode;
  int32_t swaps[4];
  int32_t width, height;
  std::vector<int> dropped;  // drop_pattern entries that are 1
  int32_t drop_period;
};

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
    for (int d : e.dropped) dropped = dropped || d == i;
    EXPECT_EQ(r.drop_pattern[i], dropped ? 1 : 0) << "drop entry " << i;
  }
  EXPECT_EQ(r.drop_period, e.drop_period);
}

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

TEST(Pext10, PatternGivesTheExtractionSetUp) {
  for (const PextCase& c : kPextCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::pext_1_0, c.sensor_width, c.sensor_height);
    const rux::jeb_rux_algo_pext_1_0_t tuning{c.tuning_enable};
    const vuq_general_data_t sensor = make_sensor(c.sensor_width, c.sensor_height);
    PhaseDifference description(0, 0, c.rows);
    jeb_rux_isp_pext_1_0_t record;
    poison(record);
    EXPECT_EQ(jeb_rux_compute_pext_1_0(&frame.entry, &tuning, &sensor, &description.record, &record), c.result);
    expect_pext(record, c.expected);
  }
}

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
    if (c.enable != 0) {
      expect_pext(record, {0, {0, 0, 0, 0}, 1024, 1024, {}, 1});
    } else {
      // Only the swaps and the drop period are written.
      EXPECT_EQ(record.swapping1stbc, 0);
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
  frame.entry.resolution_history = nullptr;
  const rux::jeb_rux_algo_pext_1_0_t tuning{1};
  const vuq_general_data_t sensor = make_sensor(64, 48);
  PhaseDifference description(0, 0, kAlternatingRows);
  jeb_rux_isp_pext_1_0_t record;
  poison(record);
  EXPECT_EQ(jeb_rux_compute_pext_1_0(&frame.entry, &tuning, &sensor, &description.record, &record), 32);
  expect_pext(record, {0, {0, 0, 0, 0}, 1024, 1024, {}, 1});
}

TEST(Pext10, ClassHasTwoStagesAndAlwaysChanges) {
  rux::RuxKernel_pext_1_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  Frame frame(id::pext_1_0, 64, 48);
  EXPECT_TRUE((kernel.*rux::RuxKernel_pext_1_0::mCallPairs[1].isChanged)(&frame.entry, {nullptr, nullptr, nullptr}));
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_pext_1_0(&frame.entry, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: pext_1_0: no valid output pointer."});
}

}  // namespace
}  // namespace pdaf_test
