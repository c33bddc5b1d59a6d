// Black level kernels: vmo_blc (with its instances _b and _c), vmo_gridbaseob (and _b, _c),
// hdr_blc_1 and ldr_blc_1. Expected registers are worked out by hand in the comments.
#include "rux/records/algo/black_level.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/dispatch.h"
#include "kernels/raw/vmo_blc.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/black_level_wb.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::kUntouched;  // a register value no path writes

// ---------------------------------------------------------------------------------------------
// vmo_blc

using BlcRecord = jeb_rux_isp_vmo_blc_t;

// Member pointers to the sixteen offset registers in row order, fixobc00 to fixobc33, so that
// index row x 4 + column names each one. fill and offsets_of both walk this array, which is why
// every expected table in this file lists offsets in this order. For example, index 5 is fixobc11:
// 600 x 32 = 19200 is held to 16383 there in the first tuning case.
constexpr int32_t BlcRecord::*kFixobc[16] = {
    &BlcRecord::fixobc00, &BlcRecord::fixobc01, &BlcRecord::fixobc02, &BlcRecord::fixobc03,
    &BlcRecord::fixobc10, &BlcRecord::fixobc11, &BlcRecord::fixobc12, &BlcRecord::fixobc13,
    &BlcRecord::fixobc20, &BlcRecord::fixobc21, &BlcRecord::fixobc22, &BlcRecord::fixobc23,
    &BlcRecord::fixobc30, &BlcRecord::fixobc31, &BlcRecord::fixobc32, &BlcRecord::fixobc33,
};

// Sets every register the vmo_blc tests check (filter type, both bypasses and all sixteen offsets)
// to one value. With kUntouched, any register that still holds it after a run was never written.
void fill(BlcRecord& record, int32_t value) {
  record.cfa_type = value;
  record.bypass = value;
  record.dummy_bypass = value;
  // Writes through each member pointer in turn; record.*field names the register that the pointer
  // selects.
  for (const auto field : kFixobc) record.*field = value;
}

// Gathers the offsets in kFixobc order so that a single EXPECT_EQ compares the whole table and
// prints all sixteen values on a mismatch.
std::vector<int32_t> offsets_of(const BlcRecord& record) {
  std::vector<int32_t> out;
  for (const auto field : kFixobc) out.push_back(record.*field);
  return out;
}

// Expected offsets when a path may write none of them.
const std::vector<int32_t> kAllUntouched(16, kUntouched);

// Every input of vmo_blc, present and usable: 10-bit packed levels (scale 2^5 = 32), Bayer GRBG,
// no under-correction, the 2x2 form selected, sensor decompanding absent.
struct BlcInputs {
  // The entry carries the vmo_blc identifier and, as the disabled cases show by clearing it,
  // starts enabled.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_blc);
  // The first member, named cc1 elsewhere, feeds fixobc00. The four values feed positions 00, 01,
  // 10 and 11, and the cases show a scale of 2^(15 - packed depth): 32 at 10 bits.
  rux::jeb_rux_algo_global_black_level_t levels{64.0f, 100.0f, 0.5f, 600.0f};
  // Used only when the 4x4 form is chosen (kru_version 1). At 10 bits these would become 32 to
  // 512; the 12-bit cases give 8 to 128.
  rux::jeb_rux_algo_global_black_level_4x4_t levels_4x4{
      {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f}};
  // kru_version 0 selects the 2x2 form.
  rux::jeb_rux_algo_isp_general_data_t isp_general{0};
  // An under-correction level of 0 leaves the scaled levels as they are.
  rux::jeb_rux_algo_dss_bluc_t dss_bluc{0};
  vuq_general_data_t general{};
  vuq_parsed_sensor_decompand_t decompand{};

  // The kernel receives these pointers, not the objects. A test can null one of them to stand for
  // a missing input without losing the data behind it.
  const jeb_isp_vmo_run_kernels* entry_ptr = &entry;
  const rux::jeb_rux_algo_global_black_level_t* levels_ptr = &levels;
  const rux::jeb_rux_algo_global_black_level_4x4_t* levels_4x4_ptr = &levels_4x4;
  const rux::jeb_rux_algo_isp_general_data_t* isp_general_ptr = &isp_general;
  const rux::jeb_rux_algo_dss_bluc_t* dss_bluc_ptr = &dss_bluc;
  const vuq_general_data_t* general_ptr = &general;
  // The sensor decompanding input stays absent until use_decompand points it at decompand.
  const vuq_parsed_sensor_decompand_t* decompand_ptr = nullptr;

  BlcInputs() {
    // Packed depth 10 gives the scale of 32 used throughout. Colour order 0 yields filter type 1.
    general.bit_depth_packed = 10;
    general.color_order = 0;
  }
  // Fills the sensor record and only then attaches it. Call it before run when a case needs the
  // sensor pedestal path.
  void use_decompand(uint8_t enable, uint16_t level, uint8_t mode0, uint8_t mode1) {
    decompand.enable = enable;
    decompand.black_level = level;
    decompand.mode[0] = mode0;
    decompand.mode[1] = mode1;
    decompand_ptr = &decompand;
  }
  // Passes the seven inputs in the kernel's argument order, followed by the output record. Being
  // const, it can run the same inputs any number of times.
  int32_t run(BlcRecord* record) const {
    return jeb_rux_compute_vmo_blc(entry_ptr, levels_ptr, levels_4x4_ptr, isp_general_ptr, general_ptr, dss_bluc_ptr,
                                   decompand_ptr, record);
  }
};

// One tuning scenario. with_2x2 and with_4x4 decide whether each black level record is passed at
// all. fixobc holds the expected offsets in kFixobc order.
struct BlcTuningCase {
  const char* name;
  int32_t kru_version;
  bool with_2x2;
  bool with_4x4;
  uint16_t bit_depth_packed;
  uint16_t color_order;
  int32_t under_correction_level;
  float cc[4];  // the 2x2 levels
  // 1 for Bayer and the 2x2 RGB-IR order, 2 for colour orders 129 and 256.
  int32_t cfa_type;
  int32_t fixobc[16];
};

// 4x4 levels are 1 to 16 in row order; at 12 bits (scale 8) they become 8, 16, ..., 128.
const BlcTuningCase kBlcTuningCases[] = {
    // 64 x 32 = 2048, 100 x 32 = 3200, 0.5 x 32 = 16, 600 x 32 = 19200 -> 16383; others 0.
    {"levels_2x2_at_10_bits",
     0,
     true,
     true,
     10,
     0,
     0,
     {64.0f, 100.0f, 0.5f, 600.0f},
     1,
     {2048, 3200, 0, 0, 16, 16383, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Less 100 each: 1948, 3100, 16 - 100 -> 0, 19100 -> 16383.
    {"under_correction",
     0,
     true,
     false,
     10,
     0,
     100,
     {64.0f, 100.0f, 0.5f, 600.0f},
     1,
     {1948, 3100, 0, 0, 0, 16383, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 14 bits, scale 2: 0.5 -> 1, 1.5 -> 2 (half away from zero), 2.4 -> 2, 2.52 -> 3.
    {"rounding_half_away",
     0,
     true,
     false,
     14,
     0,
     0,
     {0.25f, 0.75f, 1.2f, 1.26f},
     1,
     {1, 2, 0, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Only the low byte of bit_depth_packed (0x010A) counts: 10 bits, 64 x 32 = 2048.
    {"packed_depth_low_byte",
     0,
     true,
     false,
     0x010A,
     0,
     0,
     {64.0f, 0.0f, 0.0f, 0.0f},
     1,
     {2048, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 15 bits: scale 1, levels as they are.
    {"fifteen_bits",
     0,
     true,
     false,
     15,
     0,
     0,
     {7.0f, 0.0f, 0.0f, 16384.0f},
     1,
     {7, 0, 0, 0, 0, 16383, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // kru_version 1 without the 4x4 record falls back to the 2x2 form.
    {"kru_without_4x4_record",
     1,
     true,
     false,
     10,
     0,
     0,
     {64.0f, 0.0f, 0.0f, 1.0f},
     1,
     {2048, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // kru_version 1 with the 4x4 record: every position from it (the 2x2 levels ignored).
    {"levels_4x4_bayer",
     1,
     true,
     true,
     12,
     0,
     0,
     {1000.0f, 1000.0f, 1000.0f, 1000.0f},
     1,
     {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128}},
    // 2x2 RGB-IR orders keep the 2x2 filter type.
    {"levels_4x4_rgb_ir_2x2",
     1,
     false,
     true,
     12,
     4,
     0,
     {},
     1,
     {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128}},
    // md order 129: rows 2 and 3 repeat rows 0 and 1.
    {"levels_4x4_md_order",
     1,
     false,
     true,
     12,
     129,
     0,
     {},
     2,
     {8, 16, 24, 32, 40, 48, 56, 64, 8, 16, 24, 32, 40, 48, 56, 64}},
    // IR order 256: all four rows from the tuning.
    {"levels_4x4_ir_order",
     1,
     false,
     true,
     12,
     256,
     0,
     {},
     2,
     {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128}},
    // 4x4 less 20: 8 and 16 -> 0, then 4, 12, 20, ...
    {"levels_4x4_under_correction",
     1,
     false,
     true,
     12,
     0,
     20,
     {},
     1,
     {0, 0, 4, 12, 20, 28, 36, 44, 52, 60, 68, 76, 84, 92, 100, 108}},
    // Only the 4x4 record, not selected (kru_version 0): the offsets stay, the block turns on.
    {"only_4x4_not_selected",
     0,
     false,
     true,
     10,
     0,
     0,
     {},
     1,
     {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched,
      kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched}},
};

// Each case starts from fresh inputs and a record filled with kUntouched. That is how
// only_4x4_not_selected can show the offsets unwritten while the filter type and bypass are still
// set.
TEST(VmoBlc, OffsetsFromTheTuning) {
  for (const BlcTuningCase& c : kBlcTuningCases) {
    SCOPED_TRACE(c.name);
    BlcInputs in;
    in.isp_general.kru_version = c.kru_version;
    // Assigned even when with_2x2 is false; the null pointer then keeps these values from being
    // read.
    in.levels = {c.cc[0], c.cc[1], c.cc[2], c.cc[3]};
    in.levels_ptr = c.with_2x2 ? &in.levels : nullptr;
    in.levels_4x4_ptr = c.with_4x4 ? &in.levels_4x4 : nullptr;
    in.general.bit_depth_packed = c.bit_depth_packed;
    in.general.color_order = c.color_order;
    in.dss_bluc.under_correction_level = c.under_correction_level;
    BlcRecord record;
    fill(record, kUntouched);
    EXPECT_EQ(in.run(&record), 0);
    EXPECT_EQ(offsets_of(record), std::vector<int32_t>(c.fixobc, c.fixobc + 16));
    EXPECT_EQ(record.cfa_type, c.cfa_type);
    // Every case in this table enables the block, including the one that writes no offsets.
    EXPECT_EQ(record.bypass, 0);
    EXPECT_EQ(record.dummy_bypass, 0);
  }
}

// With no run-kernel entry the block still computes. It gives the same offsets as
// levels_2x2_at_10_bits: 64 x 32 = 2048 and 600 x 32 held to 16383.
TEST(VmoBlc, WithoutEntryComputesFromTheTuning) {
  BlcInputs in;
  in.entry_ptr = nullptr;
  BlcRecord record;
  fill(record, kUntouched);
  EXPECT_EQ(in.run(&record), 0);
  EXPECT_EQ(record.fixobc00, 2048);
  EXPECT_EQ(record.fixobc11, 16383);
  EXPECT_EQ(record.bypass, 0);
}

// Missing inputs, a disabled kernel and an unusable bit depth set both bypasses, succeed and
// leave every other register as it was.
TEST(VmoBlc, BypassedExits) {
  // A plain function pointer, so each case's prepare step must be a captureless lambda.
  struct Case {
    const char* name;
    void (*prepare)(BlcInputs&);
  };
  const Case cases[] = {
      {"disabled", [](BlcInputs& in) { in.entry.enable = 0; }},
      {"no_general_data", [](BlcInputs& in) { in.general_ptr = nullptr; }},
      {"no_isp_general_data", [](BlcInputs& in) { in.isp_general_ptr = nullptr; }},
      {"no_dss_bluc", [](BlcInputs& in) { in.dss_bluc_ptr = nullptr; }},
      {"no_black_level_record",
       [](BlcInputs& in) {
         // Both black level records have to be missing. Either one alone still computes, as
         // kru_without_4x4_record and only_4x4_not_selected show.
         in.levels_ptr = nullptr;
         in.levels_4x4_ptr = nullptr;
       }},
      {"packed_depth_above_15", [](BlcInputs& in) { in.general.bit_depth_packed = 16; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlcInputs in;
    c.prepare(in);
    BlcRecord record;
    fill(record, kUntouched);
    // These exits must stay silent; the empty log is checked after the run.
    rux_test::LogCapture log;
    EXPECT_EQ(in.run(&record), 0);
    EXPECT_EQ(record.bypass, 1);
    EXPECT_EQ(record.dummy_bypass, 1);
    EXPECT_EQ(record.cfa_type, kUntouched);
    EXPECT_EQ(offsets_of(record), kAllUntouched);
    EXPECT_TRUE(log.lines().empty());
  }
}

// A null record is the one vmo_blc input whose absence fails. It returns -1 with a single line at
// level 0.
TEST(VmoBlc, NoRecordIsAnError) {
  BlcInputs in;
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: vmo_blc: no valid output pointer.");
}

// The sensor's pedestal replaces the tuning when its data is companded (enable byte exactly 1) and
// a mode byte is set or the first metadata word is 1. The tuning path here gives fixobc00 2048.
TEST(VmoBlc, SensorDecompandLevel) {
  // kTuning expects the 2048 of the tuning path, kLevel expects the sensor level in every offset,
  // and kBypassed expects both bypasses set with nothing else written.
  enum class Expect { kTuning, kLevel, kBypassed };
  struct Case {
    const char* name;
    uint8_t enable;
    uint16_t level;
    uint8_t mode0;
    uint8_t mode1;
    uint32_t metadata0;
    void (*prepare)(BlcInputs&);
    Expect expect;
    int32_t offset;  // every fixobc for kLevel
  };
  // The prepare step for cases that change nothing beyond the sensor record and metadata.
  const auto none = [](BlcInputs&) {};
  // Traced through the rows, the level is used when enable is exactly 1 and either mode byte is
  // nonzero or metadata word 0 equals 1; otherwise the tuning path runs. The level is capped at
  // 16383, and a level of 0 bypasses. A disabled kernel or missing tuning does not stop the level.
  // Without an entry, only the mode bytes count, since the metadata word lives on the entry.
  const Case cases[] = {
      {"modes_and_metadata_clear", 1, 256, 0, 0, 0, none, Expect::kTuning, 0},
      {"metadata_word_1", 1, 256, 0, 0, 1, none, Expect::kLevel, 256},
      {"first_mode_byte", 1, 256, 1, 0, 0, none, Expect::kLevel, 256},
      {"second_mode_byte", 1, 256, 0, 3, 0, none, Expect::kLevel, 256},
      {"metadata_word_2", 1, 256, 0, 0, 2, none, Expect::kTuning, 0},
      {"enable_byte_2", 2, 256, 1, 0, 1, none, Expect::kTuning, 0},
      {"not_enabled", 0, 256, 1, 0, 1, none, Expect::kTuning, 0},
      {"level_capped", 1, 20000, 0, 0, 1, none, Expect::kLevel, 16383},
      {"level_zero", 1, 0, 0, 0, 1, none, Expect::kBypassed, 0},
      {"disabled_kernel", 1, 300, 1, 0, 0, [](BlcInputs& in) { in.entry.enable = 0; }, Expect::kLevel, 300},
      {"missing_tuning", 1, 300, 1, 0, 0, [](BlcInputs& in) { in.dss_bluc_ptr = nullptr; }, Expect::kLevel, 300},
      {"no_entry_mode_byte", 1, 300, 0, 1, 0, [](BlcInputs& in) { in.entry_ptr = nullptr; }, Expect::kLevel, 300},
      {"no_entry_no_mode_byte", 1, 300, 0, 0, 1, [](BlcInputs& in) { in.entry_ptr = nullptr; }, Expect::kTuning, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlcInputs in;
    in.use_decompand(c.enable, c.level, c.mode0, c.mode1);
    // Set on the entry even when prepare then nulls entry_ptr, so the no_entry rows show that the
    // word is no longer read.
    in.entry.metadata[0] = c.metadata0;
    c.prepare(in);
    BlcRecord record;
    fill(record, kUntouched);
    EXPECT_EQ(in.run(&record), 0);
    switch (c.expect) {
      case Expect::kTuning:
        EXPECT_EQ(record.fixobc00, 2048);
        EXPECT_EQ(record.fixobc02, 0);
        EXPECT_EQ(record.cfa_type, 1);
        EXPECT_EQ(record.bypass, 0);
        EXPECT_EQ(record.dummy_bypass, 0);
        break;
      case Expect::kLevel:
        // The sensor level fills all sixteen offsets alike, with no bit-depth scaling: 256 stays
        // 256.
        EXPECT_EQ(offsets_of(record), std::vector<int32_t>(16, c.offset));
        EXPECT_EQ(record.cfa_type, 1);
        EXPECT_EQ(record.bypass, 0);
        EXPECT_EQ(record.dummy_bypass, 0);
        break;
      case Expect::kBypassed:  // and the per-frame stage skipped: the offsets stay
        EXPECT_EQ(offsets_of(record), kAllUntouched);
        EXPECT_EQ(record.cfa_type, kUntouched);
        EXPECT_EQ(record.bypass, 1);
        EXPECT_EQ(record.dummy_bypass, 1);
        break;
    }
  }
}

// vmo_blc_b and vmo_blc_c run the vmo_blc block on their own record without the sensor data.
TEST(VmoBlcInstances, ComputeFromTheTuning) {
  // Both instances get the same tuning inputs as the vmo_blc defaults but have no sensor
  // decompanding argument.
  BlcInputs in;
  jeb_rux_isp_vmo_blc_b_t record_b;
  jeb_rux_isp_vmo_blc_c_t record_c;
  fill(record_b, kUntouched);
  fill(record_c, kUntouched);
  EXPECT_EQ(jeb_rux_compute_vmo_blc_b(&in.entry, &in.levels, &in.levels_4x4, &in.isp_general, &in.general, &in.dss_bluc,
                                      &record_b),
            0);
  EXPECT_EQ(jeb_rux_compute_vmo_blc_c(&in.entry, &in.levels, &in.levels_4x4, &in.isp_general, &in.general, &in.dss_bluc,
                                      &record_c),
            0);
  // The same table as levels_2x2_at_10_bits, since the instances share the vmo_blc computation.
  const std::vector<int32_t> expected = {2048, 3200, 0, 0, 16, 16383, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(offsets_of(record_b), expected);
  EXPECT_EQ(offsets_of(record_c), expected);
  EXPECT_EQ(record_b.bypass, 0);
  EXPECT_EQ(record_c.bypass, 0);

  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_blc_b(&in.entry, &in.levels, &in.levels_4x4, &in.isp_general, &in.general, &in.dss_bluc,
                                      nullptr),
            -1);
  EXPECT_EQ(jeb_rux_compute_vmo_blc_c(&in.entry, &in.levels, &in.levels_4x4, &in.isp_general, &in.general, &in.dss_bluc,
                                      nullptr),
            -1);
  // Both instances report under the vmo_blc name, once per failed call.
  EXPECT_EQ(log.texts(), std::vector<std::string>(2, "JEBRUX: ERROR: vmo_blc: no valid output pointer."));
}

// The change test of the per-frame stage answers false once the stream-constant stage took the
// level from the sensor data, and true otherwise; a stage driver then skips that stage.
class VmoBlcStages : public ::testing::Test {
 protected:
  // The structure supplies the inputs to the stage driver. cc1 at 64 with packed depth 10 gives
  // 2048, and kru_version 0 keeps the 2x2 form. The sensor record is prepared here but attached
  // only inside the test.
  void SetUp() override {
    structure_ = rux_test::make_structure();
    general_.bit_depth_packed = 10;
    structure_->direct_results.vuq_general_data = &general_;
    rux_test::slot<rux::jeb_rux_algo_global_black_level_t>(*structure_)->cc1 = 64.0f;  // 2048 at 10 bits
    rux_test::slot<rux::jeb_rux_algo_isp_general_data_t>(*structure_)->kru_version = 0;
    decompand_.enable = 1;
    decompand_.black_level = 500;
    decompand_.mode[0] = 1;
    // The output object carries the record that wugCompute writes into.
    output_.setOutputDataBuffer(&record_);
    fill(record_, kUntouched);
  }

  std::unique_ptr<jeb_rux_structure> structure_;
  vuq_general_data_t general_{};
  vuq_parsed_sensor_decompand_t decompand_{};
  jeb_isp_vmo_run_kernels entry_ = rux_test::make_run_kernel(id::vmo_blc);
  BlcRecord record_;
  rux::jeb_rux_vmo_blc_output output_;
};

TEST_F(VmoBlcStages, ChangeTestFollowsTheSensorDecompandLevel) {
  // Stage 0 is the stream-constant stage and stage 1 the per-frame stage, as the change-test
  // comments on the next lines name them.
  rux::RuxKernel_vmo_blc kernel;
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  EXPECT_TRUE(kernel.wugIsChanged(&entry_, structure_.get(), 1));   // fresh object
  EXPECT_FALSE(kernel.wugIsChanged(&entry_, structure_.get(), 0));  // the stream-constant stage has none

  // Attaching the sensor data lets stage 0 take the pedestal (500, mode byte 0 set, enable 1).
  structure_->direct_results.vuq_sensor_decompand = &decompand_;
  EXPECT_EQ(kernel.wugCompute(&entry_, structure_.get(), 0, &output_), 0);
  EXPECT_EQ(record_.fixobc00, 500);
  // Once stage 0 has used the sensor level, the per-frame stage reports no change. The driver then
  // skips it, so the 500 written by stage 0 survives.
  EXPECT_FALSE(kernel.wugIsChanged(&entry_, structure_.get(), 1));
  EXPECT_EQ(kernel.wugCompute(&entry_, structure_.get(), 1, &output_), 0);
  EXPECT_EQ(record_.fixobc00, 500);  // the per-frame stage wrote nothing

  // Without the sensor data the stream-constant stage clears the flag again.
  structure_->direct_results.vuq_sensor_decompand = nullptr;
  // Stage 0 without sensor data clears the flag. Stage 1 then reports a change and recomputes 2048
  // from the tuning.
  EXPECT_EQ(kernel.wugCompute(&entry_, structure_.get(), 0, &output_), 0);
  EXPECT_TRUE(kernel.wugIsChanged(&entry_, structure_.get(), 1));
  EXPECT_EQ(kernel.wugCompute(&entry_, structure_.get(), 1, &output_), 0);
  EXPECT_EQ(record_.fixobc00, 2048);
}

// A vmo_blc kernel object accepts only its own identifier. The vmo_blc_b identifier is logged and
// rejected before anything is written.
TEST_F(VmoBlcStages, DriverRejectsOtherIdentifiersAndEmptyOutputs) {
  rux::RuxKernel_vmo_blc kernel;
  rux_test::LogCapture log;
  jeb_isp_vmo_run_kernels instance_b = rux_test::make_run_kernel(id::vmo_blc_b);
  EXPECT_EQ(kernel.wugCompute(&instance_b, structure_.get(), 1, &output_), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{
                             "JEBRUX: ERROR: RuxKernel_vmo_blc::wugCompute - unknown uuid 26932 was provided."});
  EXPECT_EQ(offsets_of(record_), kAllUntouched);

  // An output object without a record is reported like a missing record, never written through.
  log.clear();
  // Constructed without setOutputDataBuffer, so it holds no record.
  rux::jeb_rux_vmo_blc_output empty;
  EXPECT_EQ(kernel.wugCompute(&entry_, structure_.get(), 1, &empty), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: vmo_blc: no valid output pointer."});
}

// ---------------------------------------------------------------------------------------------
// vmo_gridbaseob

template <typename Record>
using GridCompute = int32_t (*)(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_global_black_level_t*, Record*);

// Shared by the three grid instances. It pre-fills a record with values that differ from the fixed
// geometry and runs with no entry and no levels. The expected result is success with filter type
// 1, grid exponents 3 and 3, a 34 x 26 table and bypass 1, while the start and table contents keep
// what they held. A null record alone returns -1.
template <typename Record>
void expect_fixed_bypassed_grid(GridCompute<Record> compute) {
  // The record is allocated on the heap because of its size.
  auto record = std::make_unique<Record>();  // 256 KB
  record->cfa_type = 0;
  record->blc_log2gridwidth = 8;
  record->blc_log2gridheight = 7;
  record->blc_col_start = -5;
  record->blc_row_start = 9;
  // The first and last table entries (index 0 of the first table, index 4095 of the last) show
  // that the whole range is left alone.
  record->blc_grid_tablec00[0] = 123;
  record->blc_grid_tablec33[4095] = 456;
  record->blc_table_width = 64;
  record->blc_table_height = 63;
  record->bypass = 0;
  EXPECT_EQ(compute(nullptr, nullptr, record.get()), 0);
  EXPECT_EQ(record->cfa_type, 1);
  EXPECT_EQ(record->blc_log2gridwidth, 3);
  EXPECT_EQ(record->blc_log2gridheight, 3);
  EXPECT_EQ(record->blc_table_width, 34);
  EXPECT_EQ(record->blc_table_height, 26);
  EXPECT_EQ(record->bypass, 1);
  // Start and tables keep what they held.
  EXPECT_EQ(record->blc_col_start, -5);
  EXPECT_EQ(record->blc_row_start, 9);
  EXPECT_EQ(record->blc_grid_tablec00[0], 123);
  EXPECT_EQ(record->blc_grid_tablec33[4095], 456);
  EXPECT_EQ(compute(nullptr, nullptr, nullptr), -1);
}

TEST(VmoGridBaseOb, BypassedOnAFixedGridKeepingTheTables) {
  {
    SCOPED_TRACE("vmo_gridbaseob");
    expect_fixed_bypassed_grid<jeb_rux_isp_vmo_gridbaseob_t>(&jeb_rux_compute_vmo_gridbaseob);
  }
  {
    SCOPED_TRACE("vmo_gridbaseob_b");
    expect_fixed_bypassed_grid<jeb_rux_isp_vmo_gridbaseob_b_t>(&jeb_rux_compute_vmo_gridbaseob_b);
  }
  {
    SCOPED_TRACE("vmo_gridbaseob_c");
    expect_fixed_bypassed_grid<jeb_rux_isp_vmo_gridbaseob_c_t>(&jeb_rux_compute_vmo_gridbaseob_c);
  }
}

// ---------------------------------------------------------------------------------------------
// hdr_blc_1

struct HdrBlcCase {
  // One hdr_blc_1 scenario. input_bpp and metadata0 go on the entry, general_bit_depth on the
  // sensor data, and msb_align on the tuning record. expected holds bl_cc00, bl_cc01, bl_cc10 and
  // bl_cc11.
  const char* name;
  uint32_t input_bpp;
  uint32_t metadata0;
  int general_bit_depth;  // -1: no general data
  bool with_tuning;
  int32_t msb_align;
  bool with_levels;
  float cc[4];
  int32_t expected[4];
};

// Traced through the rows, the input depth comes from input_bpp when the shifts can use it, else
// from metadata word 0, else from the sensor bit depth, else 20. The scale is 2^(alignment -
// depth) and the limit is 2^min(alignment, 30). An alignment of 0 keeps the depth, giving scale 1
// and limit 2^depth. Missing tuning uses alignment 30, and rounding is half away from zero.
const HdrBlcCase kHdrBlcCases[] = {
    // 12 -> 20 bits: scale 256, limit 2^20 = 1048576. 256 -> 65536, 5000 -> 1280000 -> 1048576,
    // 0.5 -> 128, 2^-9 x 256 = 0.5 -> 1.
    {"scaled_to_msb_align", 12, 0, 14, true, 20, true, {256.0f, 5000.0f, 0.5f, 0.001953125f}, {65536, 1048576, 128, 1}},
    // No alignment: scale 1, limit 2^12 = 4096 (reachable). 4095.5 -> 4096, 5000 -> 4096, 2.5 -> 3.
    {"no_align_limit_is_bit_depth", 12, 0, 14, true, 0, true, {4095.5f, 5000.0f, 2.5f, 0.0f}, {4096, 4096, 3, 0}},
    // Bit depth from the first metadata word (10): 10 -> 14 bits, scale 16: 64 -> 1024.
    {"depth_from_metadata", 0, 10, 14, true, 14, true, {64.0f, 1.0f, 0.0f, 0.0f}, {1024, 16, 0, 0}},
    // Bit depth from the sensor data (14): 14 -> 16 bits, scale 4: 100 -> 400.
    {"depth_from_general_data", 0, 0, 14, true, 16, true, {100.0f, 0.0f, 0.0f, 0.0f}, {400, 0, 0, 0}},
    // No source: 20 bits; 20 -> 30, scale 1024: 3 -> 3072.
    {"depth_fallback_20", 0, 0, -1, true, 30, true, {3.0f, 0.0f, 0.0f, 0.0f}, {3072, 0, 0, 0}},
    // Built-in tuning (alignment 30): 12 -> 30, scale 2^18 = 262144, limit 2^30 = 1073741824.
    // 1 -> 262144, 5000 -> 1310720000 -> 1073741824.
    {"built_in_tuning", 12, 0, -1, false, 0, true, {1.0f, 5000.0f, 0.0f, 0.0f}, {262144, 1073741824, 0, 0}},
    // Alignment 31: scale 2^19, limit 2^30. 4096 -> 2^31 -> 1073741824; 1 -> 524288.
    {"align_31_limit_2_30", 12, 0, -1, true, 31, true, {4096.0f, 1.0f, 0.0f, 0.0f}, {1073741824, 524288, 0, 0}},
    // An input bit depth the shifts cannot use (40) counts as not given: the metadata word's 12.
    // 12 -> 20, scale 256: 1 -> 256.
    {"unusable_input_depth", 40, 12, -1, true, 20, true, {1.0f, 0.0f, 0.0f, 0.0f}, {256, 0, 0, 0}},
    // An input depth of 1 likewise: the sensor's 12. 12 -> 16, scale 16: 2 -> 32.
    {"input_depth_1", 1, 0, 12, true, 16, true, {2.0f, 0.0f, 0.0f, 0.0f}, {32, 0, 0, 0}},
    // Alignment below the bit depth: 12 -> 8 bits, scale 1/16, limit 256. 1000 -> 62.5 -> 63,
    // 8000 -> 500 -> 256.
    {"align_below_depth", 12, 0, -1, true, 8, true, {1000.0f, 8000.0f, 0.0f, 0.0f}, {63, 256, 0, 0}},
    // Without black levels every register is 0.
    {"no_levels", 12, 0, -1, true, 20, false, {}, {0, 0, 0, 0}},
};

TEST(HdrBlc1, LevelsScaledToTheAlignment) {
  for (const HdrBlcCase& c : kHdrBlcCases) {
    SCOPED_TRACE(c.name);
    // The second argument enables the entry; the fourth is its input bit depth.
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_blc_1, 1, nullptr, c.input_bpp);
    entry.metadata[0] = c.metadata0;
    vuq_general_data_t general{};
    // The cast of -1 is never read, because that row passes no sensor data.
    general.bit_depth = static_cast<uint16_t>(c.general_bit_depth);
    // The first member is the tuning's enable; DisabledGivesZeros clears it.
    const rux::jeb_rux_algo_hdr_blc_1_t tuning{1, c.msb_align};
    const rux::jeb_rux_algo_global_black_level_t levels{c.cc[0], c.cc[1], c.cc[2], c.cc[3]};
    // Pre-filled so that a missed register shows as kUntouched rather than as a plausible 0.
    jeb_rux_isp_hdr_blc_1_t record{kUntouched, kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(jeb_rux_compute_hdr_blc_1(&entry, c.general_bit_depth >= 0 ? &general : nullptr,
                                        c.with_levels ? &levels : nullptr, c.with_tuning ? &tuning : nullptr, &record),
              0);
    EXPECT_EQ(record.bl_cc00, c.expected[0]);
    EXPECT_EQ(record.bl_cc01, c.expected[1]);
    EXPECT_EQ(record.bl_cc10, c.expected[2]);
    EXPECT_EQ(record.bl_cc11, c.expected[3]);
  }
}

// Case 0 disables the entry and case 1 the tuning. Either way all four registers are written as 0,
// not left untouched.
TEST(HdrBlc1, DisabledGivesZeros) {
  const rux::jeb_rux_algo_global_black_level_t levels{100.0f, 100.0f, 100.0f, 100.0f};
  for (const int case_index : {0, 1}) {
    SCOPED_TRACE(case_index);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_blc_1, case_index == 0 ? 0 : 1, nullptr, 12);
    const rux::jeb_rux_algo_hdr_blc_1_t tuning{case_index == 0 ? 1 : 0, 20};
    jeb_rux_isp_hdr_blc_1_t record{kUntouched, kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(jeb_rux_compute_hdr_blc_1(&entry, nullptr, &levels, &tuning, &record), 0);
    EXPECT_EQ(record.bl_cc00, 0);
    EXPECT_EQ(record.bl_cc01, 0);
    EXPECT_EQ(record.bl_cc10, 0);
    EXPECT_EQ(record.bl_cc11, 0);
  }
}

// Only the entry and the record are required. Missing tuning and sensor data fall back to
// defaults, as the rows above show.
TEST(HdrBlc1, MissingEntryOrRecordIsAnError) {
  const rux::jeb_rux_algo_global_black_level_t levels{100.0f, 0.0f, 0.0f, 0.0f};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_blc_1, 1, nullptr, 12);
  jeb_rux_isp_hdr_blc_1_t record{kUntouched, kUntouched, kUntouched, kUntouched};
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_hdr_blc_1(nullptr, nullptr, &levels, nullptr, &record), -1);
  EXPECT_EQ(jeb_rux_compute_hdr_blc_1(&entry, nullptr, &levels, nullptr, nullptr), -1);
  // The call with a valid record but no entry leaves it unwritten.
  EXPECT_EQ(record.bl_cc00, kUntouched);
  EXPECT_EQ(log.texts(), std::vector<std::string>(2, "JEBRUX: ERROR: HDR_BLC_1 ERROR: Necessary input not provided!"));
  for (const auto& line : log.lines()) EXPECT_EQ(line.level, 0);
}

// ---------------------------------------------------------------------------------------------
// ldr_blc_1

TEST(LdrBlc1, LevelsRoundedIntoFifteenBits) {
  // Input depth 10 is given but has no effect; ldr_blc_1 never scales.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ldr_blc_1, 1, nullptr, 10);
  // The values test rounding, the lower clamp at 0, the upper clamp at 32767 and a value just
  // below half.
  const rux::jeb_rux_algo_global_black_level_t levels{2.5f, -1.0f, 40000.0f, 100.49f};
  const rux::jeb_rux_algo_ldrblc_t tuning{1};
  jeb_rux_isp_ldr_blc_1_t record{kUntouched, kUntouched, kUntouched, kUntouched};
  EXPECT_EQ(jeb_rux_compute_ldr_blc_1(&entry, &levels, &tuning, &record), 0);
  EXPECT_EQ(record.bl_cc00, 3);      // 2.5 rounds away from zero
  EXPECT_EQ(record.bl_cc01, 0);      // -1 clamped
  EXPECT_EQ(record.bl_cc10, 32767);  // 40000 clamped
  EXPECT_EQ(record.bl_cc11, 100);    // no bit-depth scaling
}

// As in hdr_blc_1, a disabled entry (case 0) or disabled tuning (case 1) writes zeros.
TEST(LdrBlc1, DisabledGivesZeros) {
  const rux::jeb_rux_algo_global_black_level_t levels{50.0f, 50.0f, 50.0f, 50.0f};
  for (const int case_index : {0, 1}) {
    SCOPED_TRACE(case_index);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ldr_blc_1, case_index == 0 ? 0 : 1);
    const rux::jeb_rux_algo_ldrblc_t tuning{case_index == 0 ? 1 : 0};
    jeb_rux_isp_ldr_blc_1_t record{kUntouched, kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(jeb_rux_compute_ldr_blc_1(&entry, &levels, &tuning, &record), 0);
    EXPECT_EQ(record.bl_cc00, 0);
    EXPECT_EQ(record.bl_cc01, 0);
    EXPECT_EQ(record.bl_cc10, 0);
    EXPECT_EQ(record.bl_cc11, 0);
  }
}

// Unlike hdr_blc_1, the tuning record is required here too; each of the four missing inputs fails
// on its own and logs once.
TEST(LdrBlc1, AnyMissingInputIsAnError) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ldr_blc_1);
  const rux::jeb_rux_algo_global_black_level_t levels{50.0f, 0.0f, 0.0f, 0.0f};
  const rux::jeb_rux_algo_ldrblc_t tuning{1};
  jeb_rux_isp_ldr_blc_1_t record{kUntouched, kUntouched, kUntouched, kUntouched};
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_ldr_blc_1(nullptr, &levels, &tuning, &record), -1);
  EXPECT_EQ(jeb_rux_compute_ldr_blc_1(&entry, nullptr, &tuning, &record), -1);
  EXPECT_EQ(jeb_rux_compute_ldr_blc_1(&entry, &levels, nullptr, &record), -1);
  EXPECT_EQ(jeb_rux_compute_ldr_blc_1(&entry, &levels, &tuning, nullptr), -1);
  EXPECT_EQ(record.bl_cc00, kUntouched);
  EXPECT_EQ(log.texts(), std::vector<std::string>(4, "JEBRUX: ERROR: LDR_BLC_1 ERROR: Necessary input not provided!"));
}

// ---------------------------------------------------------------------------------------------
// Through the generated dispatch: each kernel gets its inputs from the structure.

class BlackLevelDispatch : public ::testing::Test {
 protected:
  // The packed depth 10 serves vmo_blc, and the bit depth 12 is the sensor depth available to
  // hdr_blc_1.
  void SetUp() override {
    structure_ = rux_test::make_structure();
    general_.bit_depth_packed = 10;
    general_.bit_depth = 12;
    structure_->direct_results.vuq_general_data = &general_;
    // kru_version 1 by default: the 4x4 form. Position (1, 1) at 10 bits: 2 x 32 = 64.
    rux_test::slot<rux::jeb_rux_algo_global_black_level_4x4_t>(*structure_)->cc[5] = 2.0f;
    // The first 2x2 level. It gives ldr_blc_1 its 3 and hdr_blc_1 its 655360, but vmo_blc_b
    // ignores it under the 4x4 form.
    rux_test::slot<rux::jeb_rux_algo_global_black_level_t>(*structure_)->cc1 = 2.5f;
  }
  // Places the record in the output slot for that identifier. It then builds an enabled entry with
  // the given input depth and runs the dispatch, which gathers each kernel's inputs from the
  // structure.
  template <typename Record>
  int32_t run(jeb_rux_uuid uuid, Record* record, uint32_t input_bpp = 0) {
    structure_->isp_output_slots[rux::kernel_slot(uuid)] = record;
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(uuid, 1, nullptr, input_bpp);
    return jeb_rux_run_compute_kernels_autogen(structure_.get(), &entry);
  }

  std::unique_ptr<jeb_rux_structure> structure_;
  vuq_general_data_t general_{};
};

// Sensor data with enable 1 and mode byte 1 set reaches vmo_blc through the dispatch, so all
// offsets take 500.
TEST_F(BlackLevelDispatch, VmoBlcTakesTheSensorData) {
  vuq_parsed_sensor_decompand_t decompand{};
  decompand.enable = 1;
  decompand.black_level = 500;
  decompand.mode[1] = 1;
  structure_->direct_results.vuq_sensor_decompand = &decompand;
  BlcRecord record;
  fill(record, kUntouched);
  EXPECT_EQ(run(id::vmo_blc, &record), 0);
  EXPECT_EQ(offsets_of(record), std::vector<int32_t>(16, 500));
}

// Same sensor data, but the _b instance uses the 4x4 tuning. That gives 2 x 32 = 64 at (1, 1) and
// 0 at (0, 0), where the 4x4 record holds nothing.
TEST_F(BlackLevelDispatch, VmoBlcBIgnoresTheSensorData) {
  vuq_parsed_sensor_decompand_t decompand{};
  decompand.enable = 1;
  decompand.black_level = 500;
  decompand.mode[1] = 1;
  structure_->direct_results.vuq_sensor_decompand = &decompand;
  jeb_rux_isp_vmo_blc_b_t record;
  fill(record, kUntouched);
  EXPECT_EQ(run(id::vmo_blc_b, &record), 0);
  EXPECT_EQ(record.fixobc11, 64);
  EXPECT_EQ(record.fixobc00, 0);
}

TEST_F(BlackLevelDispatch, VmoBlcC) {
  jeb_rux_isp_vmo_blc_c_t record;
  fill(record, kUntouched);
  EXPECT_EQ(run(id::vmo_blc_c, &record), 0);
  EXPECT_EQ(record.fixobc11, 64);
  EXPECT_EQ(record.bypass, 0);
}

// The grid instances need no inputs from the structure and report the fixed 34 x 26 geometry with
// bypass set.
TEST_F(BlackLevelDispatch, VmoGridBaseOb) {
  auto record = std::make_unique<jeb_rux_isp_vmo_gridbaseob_t>();
  EXPECT_EQ(run(id::vmo_gridbaseob, record.get()), 0);
  EXPECT_EQ(record->blc_table_width, 34);
}

TEST_F(BlackLevelDispatch, VmoGridBaseObB) {
  auto record = std::make_unique<jeb_rux_isp_vmo_gridbaseob_b_t>();
  EXPECT_EQ(run(id::vmo_gridbaseob_b, record.get()), 0);
  EXPECT_EQ(record->blc_table_height, 26);
}

TEST_F(BlackLevelDispatch, VmoGridBaseObC) {
  auto record = std::make_unique<jeb_rux_isp_vmo_gridbaseob_c_t>();
  EXPECT_EQ(run(id::vmo_gridbaseob_c, record.get()), 0);
  EXPECT_EQ(record->bypass, 1);
}

TEST_F(BlackLevelDispatch, HdrBlc1) {
  // Default tuning: alignment 30. Input 12 bits: scale 2^18, 2.5 x 262144 = 655360.
  jeb_rux_isp_hdr_blc_1_t record{};
  // Input depth 12 is taken from the entry, giving the scale of 2^18 under the default alignment.
  EXPECT_EQ(run(id::hdr_blc_1, &record, 12), 0);
  EXPECT_EQ(record.bl_cc00, 655360);
}

TEST_F(BlackLevelDispatch, LdrBlc1) {
  jeb_rux_isp_ldr_blc_1_t record{};
  // 2.5 rounds half away from zero to 3, with no bit-depth scaling.
  EXPECT_EQ(run(id::ldr_blc_1, &record), 0);
  EXPECT_EQ(record.bl_cc00, 3);
}

}  // namespace
