// Phase-detection autofocus statistics pafstatistics_1, pafstatistics_1_1 and pafstatistics_1_2: the
// failures, the defaults and the no-op values, and the kernel classes. Expected registers are worked
// out by hand beside each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/stats/pdaf_fixture.h"

namespace pdaf_test {
namespace {

// ---- pafstatistics_1 and pafstatistics_1_1 --------------------------------------------------------

TEST(PafStatistics1, EveryExitIsAFailure) {
  const char* const kNoHistory = "JEBRUX: ERROR: No resolution history structure(run_kernels->resolution_history)!";
  const PafTuning tuning = make_tuning();
  const PafTuning odd_skip = make_tuning(0, 6, 0);
  {
    SCOPED_TRACE("no resolution history: logged, nothing written");
    Frame frame(id::pafstatistics_1, 4000, 3000);
    frame.entry.resolution_history = nullptr;
    jeb_rux_isp_pafstatistics_1_t record;
    // Poisoning the record first lets the later check on paf_en tell a record the compute never
    // wrote (still kUntouched) from any value it would write.
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1(&frame.entry, &tuning, nullptr, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), Strings{kNoHistory});
    // A missing history makes the compute return -1 before writing any field, so paf_en still
    // holds the poison value.
    EXPECT_EQ(record.paf_en, kUntouched);
  }
  // A null tuning and a horizontal start skip of 6 both fail with no log line, but unlike the
  // missing history they still fill the record with kPafDefaults.
  for (const PafTuning* t : {static_cast<const PafTuning*>(nullptr), &odd_skip}) {
    SCOPED_TRACE(t == nullptr ? "no tuning" : "horizontal skip of 6");
    Frame frame(id::pafstatistics_1, 4000, 3000);
    jeb_rux_isp_pafstatistics_1_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1(&frame.entry, t, nullptr, nullptr, &record), -1);
    EXPECT_TRUE(log.texts().empty());
    expect_paf_fallback(record, kPafDefaults);
  }
  {
    SCOPED_TRACE("no entry: logged with both pointers");
    jeb_rux_isp_pafstatistics_1_t record;
    poison(record);
    LogCapture log;
    // A null entry produces exactly one log line, built from the output and run_kernels pointers;
    // the record stays as poisoned.
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1(nullptr, &tuning, nullptr, nullptr, &record), -1);
    ASSERT_EQ(log.texts().size(), 1u);
    const std::string text = log.texts()[0];
    // rfind with position 0 matches only at the start of the text, so this checks the prefix and
    // ignores the output pointer's hex value, which changes from run to run.
    EXPECT_EQ(text.rfind("JEBRUX: ERROR: pafstatistics_1: output= 0x", 0), 0u) << text;
    // The null run_kernels pointer appears in the text as (nil).
    EXPECT_NE(text.find(", run_kernels=(nil)"), std::string::npos) << text;
    EXPECT_EQ(record.paf_en, kUntouched);
  }
  {
    SCOPED_TRACE("no record");
    Frame frame(id::pafstatistics_1, 4000, 3000);
    LogCapture log;
    // With a null record there is nothing to inspect, so only the return value and the single log
    // line are checked.
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1(&frame.entry, &tuning, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: pafstatistics_1: no valid output pointer."});
  }
  RuxKernel_pafstatistics_1 kernel;
  // Version 1 reports one compute stage; version 1.2 reports two.
  EXPECT_EQ(kernel.getNumCompute(), 1u);
}

TEST(PafStatistics11, MissingInputsGiveDefaultsAndDisabledGivesNoOpValues) {
  const char* const kNoHistory = "JEBRUX: ERROR: No resolution history structure(run_kernels->resolution_history)!";
  // Each case chooses which of entry, tuning and history are passed, plus the entry's enable flag
  // and horizontal start skip, and gives the expected return value, value set and log lines.
  struct Case {
    const char* name;
    bool entry, tuning, history;
    int32_t enable, skip_h;
    int32_t result;
    const PafFallback* values;
    Strings logs;
  };
  // Unlike version 1, a missing entry or tuning returns 0 with the defaults, and a disabled entry
  // returns 0 with the no-op values. Only the missing history and the skip of 6 return -1, and
  // both log the history message, even though the skip-of-6 case keeps its history.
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
    if (!c.history) frame.entry.resolution_history = nullptr;
    // A skip of 8 is the horizontal start skip that make_tuning() gives in the layout cases, so
    // only the last case differs from the usual tuning.
    const PafTuning tuning = make_tuning(0, c.skip_h);
    jeb_rux_isp_pafstatistics_1_1_t record;
    poison(record);
    LogCapture log;
    // The description and sensor arguments are always null here, because version 1.1 reaches both
    // outcomes without them.
    EXPECT_EQ(jeb_rux_compute_pafstatistics_1_1(c.entry ? &frame.entry : nullptr, c.tuning ? &tuning : nullptr, nullptr,
                                                nullptr, &record),
              c.result);
    EXPECT_EQ(log.texts(), c.logs);
    expect_paf_fallback(record, *c.values);
  }
}

// ---- pafstatistics_1_2 ----------------------------------------------------------------------------

TEST(PafStatistics12, BothStagesWriteTheDefaults) {
  const PafTuning tuning = make_tuning();
  // The sensor is 4000 x 3008, not the frame's 4000 x 3000; in the layout cases the type-3 PDAF
  // frame is derived from the sensor size.
  const vuq_general_data_t sensor = make_sensor(4000, 3008);
  // A type-3, sub-mode-1 description changes the block layout and shifter for version 1 in the
  // layout cases, yet here version 1.2 still writes only the fallback values.
  PhaseDifference description(3, 1);
  struct Case {
    const char* name;
    bool entry, tuning, description, sensor;
    int32_t enable;
    const PafFallback* values;
  };
  // Every case returns 0, whichever input is missing. An enabled entry always gets kPafDefaults
  // and a disabled one kPafNoOp, so no input shapes the record.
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
  RuxKernel_pafstatistics_1_2 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  // The structure only supplies the second argument that wugIsChanged and wugCompute require.
  auto structure = rux_test::make_structure();
  Frame frame(id::pafstatistics_1_2, 4000, 3000);
  jeb_rux_isp_pafstatistics_1_2_t record;
  rux::jeb_rux_pafstatistics_1_2_output output;
  // The output object wraps the record as its data buffer, which is how wugCompute would receive
  // somewhere to write.
  output.setOutputDataBuffer(&record);
  // Indexes 0 and 1 are the two stages the kernel reports, and 2 lies past them. For all three,
  // wugIsChanged answers false and wugCompute fails with -1.
  for (unsigned int index = 0; index < 3; ++index) {
    EXPECT_FALSE(kernel.wugIsChanged(&frame.entry, structure.get(), index));
    EXPECT_EQ(kernel.wugCompute(&frame.entry, structure.get(), index, &output), -1);
  }
  // The per-frame stage's own change test answers true on every frame.
  EXPECT_TRUE(
      (kernel.*RuxKernel_pafstatistics_1_2::mCallPairs[1].isChanged)(&frame.entry, {nullptr, nullptr, nullptr}));
  LogCapture log;
  // A null record is the one case in this file where version 1.2 returns -1 and logs.
  EXPECT_EQ(jeb_rux_compute_pafstatistics_1_2(&frame.entry, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), Strings{"JEBRUX: ERROR: pafstatistics_1_2: no valid output pointer."});
}

}  // namespace
}  // namespace pdaf_test
