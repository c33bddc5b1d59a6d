/*
 * Tests the compute dispatch of the structure. Unknown identifiers and a null entry return -1, and
 * the call-information kernel copies its tuning record into its own output slot. A system-API
 * block is accepted only at the declared size and identifier. Inputs are fetched by declared type
 * from the direct results or the default records, and each kernel with a compute function declares
 * the records the registry lists for it. The whole-frame compute returns 1 at its first failing
 * kernel and logs that kernel's name.
 */
#include "frame/dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "frame/kernel_records.h"
#include "frame/kernel_slots.h"
#include "kernels/io/call_info.h"
#include "platform/platform.h"
#include "rux/rux_frame.h"
#include "rux/rux_output.h"
#include "rux/records/isp_records.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

TEST(Dispatch, UnknownOrUnbuiltKernelsGiveMinusOne) {
  auto s = rux_test::make_structure();
  // Both ends of the 16-bit range are covered along with two other values; the uuid is streamed
  // into the failure message so a failing value names itself.
  for (jeb_rux_uuid uuid : {0u, 1u, 65535u, 6209u}) {
    auto entry = rux_test::make_run_kernel(uuid);
    EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(s.get(), &entry), -1) << uuid;
  }
  // A null entry also gives -1.
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(s.get(), nullptr), -1);
}

TEST(Dispatch, CallInformationGetsItsTuningRecordAndItsOwnOutputRecord) {
  auto s = rux_test::make_structure();
  rux::jeb_rux_algo_call_info_t tuning{};
  tuning.timestamp[0] = 1234;
  tuning.timestamp[1] = -5;
  // The tuning record reaches the kernel through the slot of its algo row, not through a blob; the
  // output record goes to the slot that kernel_slot gives for the same identifier passed to
  // make_run_kernel.
  s->algo_record_slots[rux::jeb_rux_algo_row_call_info] = &tuning;
  jeb_rux_isp_call_info_t record{};
  s->isp_output_slots[rux::kernel_slot(28030)] = &record;
  auto entry = rux_test::make_run_kernel(28030);
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(s.get(), &entry), 0);
  // Both timestamp words arrive unchanged, the negative one included.
  EXPECT_EQ(record.timestamp[0], 1234);
  EXPECT_EQ(record.timestamp[1], -5);
}

TEST(Dispatch, CallInformationWithoutRecordsLogsTheBoundedCopy) {
  rux_test::LogCapture log;
  rux::jeb_rux_algo_call_info_t tuning{};
  // With no structure and no output record the compute still returns 0; its only effect is the
  // single message from the bounded copy.
  EXPECT_EQ(jeb_rux_compute_call_info(nullptr, &tuning, nullptr), 0);
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0], "memcpy_s: nullptr received\n");
  jeb_rux_isp_call_info_t record;
  record.timestamp[0] = 99;
  // With no tuning record the output is zeroed: the 99 written just before reads back as 0.
  EXPECT_EQ(jeb_rux_compute_call_info(nullptr, nullptr, &record), 0);
  EXPECT_EQ(record.timestamp[0], 0);
}

TEST(Dispatch, SystemApiBlockMustMatchSizeAndIdentifier) {
  rux_test::LogCapture log;
  // 2 + 142 = 144 bytes, the block size accepted below for this identifier.
  struct Block {
    uint16_t uuid;
    uint8_t pad[142];
  } block{};
  auto entry = rux_test::make_run_kernel(16026);  // an io_buffer identifier
  entry.system_api.data = &block;
  using Io = jeb_rux_system_api_io_buffer_t;
  const auto check = rux::SystemApiCheck::kDispatch;

  block.uuid = 47777;
  entry.system_api.size = 144;
  // The record starts 4 bytes into the block, past the identifier and its padding: 144 - 4 = 140,
  // the struct size quoted in the stage-driver message below.
  EXPECT_EQ(static_cast<const void*>(rux::system_api_record<Io>(&entry, check)),
            static_cast<const void*>(reinterpret_cast<char*>(&block) + 4));
  EXPECT_TRUE(log.lines().empty());

  // Changing only the identifier makes the lookup fail and log one line naming both the found and
  // the expected identifier.
  block.uuid = 47778;
  EXPECT_EQ(rux::system_api_record<Io>(&entry, check), nullptr);
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0],
            "io_buffer (uuid:16026): run_kernel system_api UUID (47778) is different than that kernel system_api "
            "UUID (47777)\n");

  log.clear();
  // A size of 0 and a size 4 bytes too large (148) are both rejected.
  for (uint32_t size : {0u, 148u}) {
    entry.system_api.size = size;
    EXPECT_EQ(rux::system_api_record<Io>(&entry, check), nullptr);
  }
  EXPECT_TRUE(log.lines().empty());  // the dispatch says nothing about a wrong size

  // 4 bytes is only the identifier header; under kStageDriver the mismatch is logged with 4 set
  // against 140.
  entry.system_api.size = 4;  // the stage drivers do
  EXPECT_EQ(rux::system_api_record<Io>(&entry, rux::SystemApiCheck::kStageDriver), nullptr);
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0], "io_buffer (uuid:16026): run_kernels->system_api.size(4) != "
                            "sizeof(jeb_rux_system_api_io_buffer_t) (140)\n");

  log.clear();
  entry.system_api.size = 144;
  entry.system_api.data = nullptr;  // size fits, no block: treated as missing, never read
  EXPECT_EQ(rux::system_api_record<Io>(&entry, check), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

TEST(Dispatch, InputsAreFetchedByTheirDeclaredType) {
  auto s = rux_test::make_structure();
  vuq_general_data_t general{};
  jeb_view_t view{};
  s->direct_results.vuq_general_data = &general;
  s->direct_results.view = &view;
  // Each type resolves to its own direct-results field; no entry is needed because none of these
  // come from a system-API block.
  EXPECT_EQ(rux::fetch_input<vuq_general_data_t>(s.get(), nullptr, rux::SystemApiCheck::kDispatch), &general);
  EXPECT_EQ(rux::fetch_input<jeb_view_t>(s.get(), nullptr, rux::SystemApiCheck::kDispatch), &view);
  // A direct result the test did not set comes back as nullptr.
  EXPECT_EQ(rux::fetch_input<jeb_qov_scd_results>(s.get(), nullptr, rux::SystemApiCheck::kDispatch), nullptr);
  // A tuning record type with no mapped record resolves to its default inside the structure.
  EXPECT_EQ(rux::fetch_input<rux::jeb_rux_algo_dol_1_0_t>(s.get(), nullptr, rux::SystemApiCheck::kDispatch),
            &s->algo_record_defaults.dol_1_0);
}

TEST(Dispatch, RecordListsAgreeWithEveryBuiltKernelsSignature) {
  // The holders provision records from the lists; the dispatch passes what the signatures declare.
  int built = 0;
  // Walks every layout slot; kernels without a compute function are skipped and not counted.
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
    const jeb_rux_uuid uuid = rux::kernel_uuid_at(slot);
    if (!rux::kernel_has_compute(uuid)) continue;
    ++built;
    std::vector<rux::jeb_rux_algo_uuid> listed;
    // Vector equality compares order too, so the signature must list the registry's records in the
    // same order.
    ASSERT_EQ(ispIdToAlgoStructs(uuid, listed), JEB_ERR_NONE);
    EXPECT_EQ(rux::kernel_signature_records(uuid), listed) << uuid;
  }
  // Guards against a vacuous pass in which the loop checked almost no kernels.
  EXPECT_GT(built, 100);
}

TEST(ComputeEverything, StopsAtTheFirstFailureWithOne) {
  rux_test::LogCapture log;
  auto s = rux_test::make_structure();
  // Zero-filled memory handed to the reserve step through the cursor before any compute runs.
  std::vector<char> buffer(10300720);
  char* cursor = buffer.data();
  jeb_rux_init_reserve_memory_autogen(s.get(), cursor);
  // The first kernel of the layout order has no compute function yet: it fails at once.
  EXPECT_EQ(jeb_rux_run_compute_autogen(s.get()), 1);
  ASSERT_FALSE(log.texts().empty());
  // The last message names the failing compute function and repeats the 1 that the run returned.
  EXPECT_EQ(log.texts().back(), "JEBRUX: ERROR: jeb_rux_compute_acm_1_1 returned an error: 1");
}

}  // namespace
