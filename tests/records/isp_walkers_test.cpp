/*
 * Tests the record walkers over a full output structure. SetUp points the structure's
 * isp_output_slots into one zeroed buffer of RUX_FULL_OUTPUT_SIZE bytes, and record() casts the
 * slot for a uuid to its record type. set_defaults and set_ineffective fill the slots, and
 * validate_rux_output checks them and pulls fields back into range. The tests show four things:
 * valid data stays byte for byte unchanged, each failing call repairs only the first bad record it
 * meets, the last slot is reached, and null slots are skipped.
 */
#include "rux/records/isp_walkers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "rux/records/isp_records.h"
#include "rux/rux_layout.h"
#include "rux/rux_output.h"
#include "rux/rux_structure.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

class Walkers : public ::testing::Test {
 protected:
  void SetUp() override {
    char* cursor = buffer.data();
    jeb_rux_init_reserve_memory_autogen(structure.get(), cursor);
  }
  template <typename Record>
  Record* record(jeb_rux_uuid uuid) {
    // There is no null or type check, so the caller must name the record type that really lives in
    // the slot for uuid.
    return static_cast<Record*>(structure->isp_output_slots[rux::kernel_slot(uuid)]);
  }
  std::unique_ptr<jeb_rux_structure> structure = std::make_unique<jeb_rux_structure>();
  std::vector<char> buffer = std::vector<char>(RUX_FULL_OUTPUT_SIZE, 0);
};

TEST_F(Walkers, DefaultsValidateUnchanged) {
  set_defaults(structure.get());
  const std::vector<char> before = buffer;
  EXPECT_TRUE(validate_rux_output(structure.get()));
  // Comparing the whole buffer proves that validation wrote nothing at all, not just that it
  // reported success.
  EXPECT_EQ(buffer, before);
}

TEST_F(Walkers, NoopRecordsFailAtBurstIspFirst) {
  set_defaults(structure.get());
  set_ineffective(structure.get());
  auto* burst = record<jeb_rux_isp_burst_isp_t>(id::burst_isp);  // slot 15
  EXPECT_EQ(burst->analog_gain, 0);
  EXPECT_EQ(burst->num_channel, 0);
  auto* irs = record<jeb_rux_isp_irs_1_0_t>(id::irs_1_0);
  EXPECT_EQ(irs->coord_stride, 0);
  // The no-op values leave burst_isp out of range, so the walk fails at this record and repairs it
  // alone.
  EXPECT_FALSE(validate_rux_output(structure.get()));
  EXPECT_EQ(burst->analog_gain, 1);
  EXPECT_EQ(burst->num_channel, 4);
  EXPECT_EQ(irs->coord_stride, 0);  // later slots untouched
  // Repeated calls walk on to the next out-of-range record until everything is in range.
  int calls = 1;
  while (!validate_rux_output(structure.get())) ASSERT_LT(++calls, 2000);
  // Only after enough further calls does the walk reach irs_1_0 and raise coord_stride to 1; the
  // 2000 cap stops a walk that never converges from hanging the test.
  EXPECT_EQ(irs->coord_stride, 1);
  EXPECT_TRUE(validate_rux_output(structure.get()));
}

TEST_F(Walkers, LastSlotIsReached) {
  set_defaults(structure.get());
  // Slot 380 is addressed by raw index rather than through record(), and only its first int32_t
  // field is touched.
  auto* xnr_dss = static_cast<int32_t*>(structure->isp_output_slots[380]);
  const int32_t saved = xnr_dss[0];
  xnr_dss[0] = 2147483647;  // first field of the last record, far above any range
  EXPECT_FALSE(validate_rux_output(structure.get()));
  EXPECT_NE(xnr_dss[0], 2147483647);
  (void)saved;
}

TEST_F(Walkers, IneffectiveLeavesRecordsWithoutNoopValues) {
  set_defaults(structure.get());
  auto* io = record<jeb_rux_isp_io_buffer_t>(id::io_buffer_36665);
  rux_test::poison(*io);
  set_ineffective(structure.get());
  EXPECT_TRUE(rux_test::untouched(*io));
}

TEST_F(Walkers, NullSlotsAreSkipped) {
  auto empty = std::make_unique<jeb_rux_structure>();
  // With every slot null, validation reports success and both writers must skip the slots; the
  // test passes by not crashing.
  std::memset(empty->isp_output_slots, 0, sizeof empty->isp_output_slots);
  EXPECT_TRUE(validate_rux_output(empty.get()));
  set_defaults(empty.get());
  set_ineffective(empty.get());
}

}  // namespace
