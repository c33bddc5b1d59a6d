/*
 * Checks the generated dispatch that turns a run-kernel entry into a call of its compute function,
 * and the helpers it rests on: the system-api block check, fetching inputs by type and the
 * per-kernel lists of tuning records. Each test builds a structure with make_structure and fills
 * its record slots, direct results and output slots by hand before dispatching. The last test lays
 * the whole output out in one buffer and runs every kernel in layout order, so its outcome depends
 * on which kernel comes first and which is the first to need an entry.
 */
#include "dispatch/dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "dispatch/kernel_record_table.h"
#include "layout/kernel_id.h"
#include "layout/kernel_records.h"
#include "layout/kernel_slots.h"
#include "platform/platform.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp_records.h"
#include "rux/rux_frame.h"
#include "rux/rux_kernel_table.h"
#include "rux/rux_layout.h"
#include "rux/rux_output.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;

TEST(Dispatch, UnknownKernelsGiveMinusOne) {
  auto s = rux_test::make_structure();
  // 6209 is the lca tuning record's identifier, not a kernel's, so it dispatches nowhere either.
  for (jeb_rux_uuid uuid : {0u, 1u, 65535u, 6209u}) {
    auto entry = rux_test::make_run_kernel(uuid);
    EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(s.get(), &entry), -1) << uuid;
  }
  // A null entry is refused in the same way as an unknown identifier.
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(s.get(), nullptr), -1);
}

TEST(Dispatch, CallInformationGetsItsTuningRecordAndItsOwnOutputRecord) {
  auto s = rux_test::make_structure();
  rux::jeb_rux_algo_call_info_t tuning{};
  tuning.timestamp[0] = 1234;
  tuning.timestamp[1] = -5;
  // The tuning record goes in its algo slot and the output record in the kernel's slot; the
  // dispatch finds both through the structure.
  s->algo_record_slots[rux::jeb_rux_algo_row_call_info] = &tuning;
  jeb_rux_isp_call_info_t record{};
  s->isp_output_slots[rux::kernel_slot(id::call_info)] = &record;
  auto entry = rux_test::make_run_kernel(id::call_info);
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(s.get(), &entry), 0);
  EXPECT_EQ(record.timestamp[0], 1234);
  // The negative value arrives unchanged.
  EXPECT_EQ(record.timestamp[1], -5);
}

TEST(Dispatch, CallInformationWithoutRecordsLogsTheBoundedCopy) {
  rux_test::LogCapture log;
  rux::jeb_rux_algo_call_info_t tuning{};
  // With no output record the bounded copy reports the null through the log, and the function
  // still returns 0.
  EXPECT_EQ(jeb_rux_compute_call_info(nullptr, &tuning, nullptr), 0);
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0], "memcpy_s: nullptr received\n");
  jeb_rux_isp_call_info_t record;
  record.timestamp[0] = 99;
  // With no tuning record the output record is cleared instead: 99 becomes 0.
  EXPECT_EQ(jeb_rux_compute_call_info(nullptr, nullptr, &record), 0);
  EXPECT_EQ(record.timestamp[0], 0);
}

TEST(Dispatch, SystemApiBlockMustMatchSizeAndIdentifier) {
  rux_test::LogCapture log;
  // A 2-byte identifier and padding make a 144-byte block, the size the dispatch accepts.
  struct Block {
    uint16_t uuid;
    uint8_t pad[142];
  } block{};
  auto entry = rux_test::make_run_kernel(id::io_buffer_16026);
  entry.system_api.data = &block;
  using Io = jeb_rux_system_api_io_buffer_t;
  const auto check = rux::SystemApiCheck::kDispatch;

  block.uuid = 47777;
  entry.system_api.size = 144;
  // The record starts 4 bytes into the block: 144 - 4 = 140 bytes, the record size named in the
  // stage-driver message below.
  EXPECT_EQ(static_cast<const void*>(rux::system_api_record<Io>(&entry, check)),
            static_cast<const void*>(reinterpret_cast<char*>(&block) + 4));
  EXPECT_TRUE(log.lines().empty());

  // A mismatched identifier is refused, and the log names both the received and the expected
  // value.
  block.uuid = 47778;
  EXPECT_EQ(rux::system_api_record<Io>(&entry, check), nullptr);
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0],
            "io_buffer (uuid:16026): run_kernel system_api UUID (47778) is different than that kernel system_api "
            "UUID (47777)\n");

  log.clear();
  // Under the dispatch check, sizes below and above 144 are refused without a message.
  for (uint32_t size : {0u, 148u}) {
    entry.system_api.size = size;
    EXPECT_EQ(rux::system_api_record<Io>(&entry, check), nullptr);
  }
  EXPECT_TRUE(log.lines().empty());  // the dispatch says nothing about a wrong size

  entry.system_api.size = 4;  // the stage drivers do
  // The stage-driver check logs the size against the record's 140 bytes.
  EXPECT_EQ(rux::system_api_record<Io>(&entry, rux::SystemApiCheck::kStageDriver), nullptr);
  ASSERT_EQ(log.texts().size(), 1u);
  EXPECT_EQ(log.texts()[0],
            "io_buffer (uuid:16026): run_kernels->system_api.size(4) != "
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
  // Each type maps to one field of the direct results, so the pointer put there comes back.
  EXPECT_EQ(rux::fetch_input<vuq_general_data_t>(s.get(), nullptr, rux::SystemApiCheck::kDispatch), &general);
  EXPECT_EQ(rux::fetch_input<jeb_view_t>(s.get(), nullptr, rux::SystemApiCheck::kDispatch), &view);
  // A direct result left unset comes back null.
  EXPECT_EQ(rux::fetch_input<jeb_qov_scd_results>(s.get(), nullptr, rux::SystemApiCheck::kDispatch), nullptr);
  // With no slot filled, a tuning record type falls back to the structure's own default copy.
  EXPECT_EQ(rux::fetch_input<rux::jeb_rux_algo_dol_1_0_t>(s.get(), nullptr, rux::SystemApiCheck::kDispatch),
            &s->algo_record_defaults.dol_1_0);
}

// The lists are derived from the compute-function declarations; kKernelRecordTable is the reference
// list of tuning records per kernel they are checked against. Every identifier must get its
// kernel's row.
TEST(Dispatch, EveryKernelsRecordListIsTheTablesRow) {
  struct Slot {
    jeb_rux_uuid uuid;
    const char* kernel;
  };
// The X-macro turns each row of RUX_KERNEL_TABLE into its identifier and the kernel's name as a
// string.
#define RUX_SLOT_ROW(slot, uuid, name, kernel) Slot{uuid, #kernel},
  const Slot slots[] = {RUX_KERNEL_TABLE(RUX_SLOT_ROW)};
#undef RUX_SLOT_ROW
  std::set<std::string> kernels_seen;
  for (const Slot& slot : slots) {
    const rux_test::KernelRecordRow* row = nullptr;
    for (const auto& candidate : rux_test::kKernelRecordTable) {
      if (std::string(candidate.kernel) == slot.kernel) row = &candidate;
    }
    ASSERT_NE(row, nullptr) << slot.kernel;
    kernels_seen.insert(slot.kernel);
    // Seeded with call_rate, so the comparison fails if the call appended instead of replacing.
    std::vector<rux::jeb_rux_algo_uuid> listed{rux::jeb_rux_algo_uuid_call_rate};
    ASSERT_EQ(ispIdToAlgoStructs(slot.uuid, listed), JEB_ERR_NONE);
    EXPECT_EQ(listed, std::vector<rux::jeb_rux_algo_uuid>(row->records, row->records + row->count)) << slot.kernel;
  }
  // Several identifiers can share one kernel, so the set of distinct names, not the number of
  // identifiers, must equal the count of record types.
  EXPECT_EQ(kernels_seen.size(), static_cast<std::size_t>(RUX_KERNEL_RECORD_TYPE_COUNT));
}

TEST(Dispatch, RecordListsOfSharedAndUnknownIdentifiers) {
  std::vector<rux::jeb_rux_algo_uuid> records{rux::jeb_rux_algo_uuid_sve, rux::jeb_rux_algo_uuid_dol_1_0,
                                              rux::jeb_rux_algo_uuid_call_info};
  EXPECT_EQ(ispIdToAlgoStructs(0, records), JEB_ERR_ARGUMENT);
  EXPECT_EQ(records.size(), 3u);  // left as it was
  EXPECT_EQ(ispIdToAlgoStructs(id::io_buffer_36665, records), JEB_ERR_NONE);
  EXPECT_TRUE(records.empty());
  // All three tnr_scale identifiers give the same one-record list.
  for (jeb_rux_uuid uuid : {id::tnr_scale_1_0_33723, id::tnr_scale_1_0_60056, id::tnr_scale_1_0_44886}) {
    ASSERT_EQ(ispIdToAlgoStructs(uuid, records), JEB_ERR_NONE);
    EXPECT_EQ(records, std::vector<rux::jeb_rux_algo_uuid>{rux::jeb_rux_algo_uuid_tnr_scale_1_0});
  }
}

TEST(ComputeEverything, StopsAtTheFirstFailureWithOne) {
  rux_test::LogCapture log;
  auto s = rux_test::make_structure();
  std::vector<char> buffer(RUX_FULL_OUTPUT_SIZE);
  char* cursor = buffer.data();
  // The records are laid out in this buffer in layout order, so acm_1_1's record starts right
  // after the first header.
  jeb_rux_init_reserve_memory_autogen(s.get(), cursor);
  // Without run-kernel entries the first kernel of the layout order (acm_1_1) bypasses itself and
  // succeeds (each of its two stages logs the missing entry); the second needs an entry and fails.
  EXPECT_EQ(jeb_rux_run_compute_autogen(s.get()), 1);
  const std::string missing = "JEBRUX: ERROR: acm_1_1: mandatory parameters missing. run_kernels uses defaults";
  // The failing kernel logs its own message, then the dispatcher reports the value it returned.
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{
                missing, missing, "JEBRUX: ERROR: jeb_rux_compute_aestatistics_2_0: ERROR, Inputs are not available!",
                "JEBRUX: ERROR: jeb_rux_compute_aestatistics_2_0 returned an error: 1"}));
  const auto* acm = reinterpret_cast<const jeb_rux_isp_acm_1_1_t*>(buffer.data() + sizeof(jeb_rux_record_header));
  // acm_1_1 wrote its bypass values before the second kernel stopped the run.
  EXPECT_EQ(acm->bypass, 1);
}

}  // namespace
