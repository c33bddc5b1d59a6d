// The per-frame run through the public entry points. Kernels that fail (-1) make the order of
// computation visible in the status array.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "layout/kernel_id.h"
#include "platform/platform.h"
#include "run/rux_handle.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo_records.h"
#include "rux/records/algo_registry.h"
#include "rux/records/isp_records.h"
#include "rux/rux.h"
#include "support/blob_builder.h"
#include "support/frame_builders.h"

namespace {

namespace id = rux::kernel_id;

class Run : public ::testing::Test {
 protected:
  void SetUp() override { handle = jeb_rux_init(); }
  void TearDown() override { jeb_rux_deinit(handle); }

  jeb_err run(std::vector<char>& buffer, jeb_isp_vmo_program_group* group, jeb_binary_data* tunings = nullptr,
              const jeb_rux_direct_results* results = nullptr) {
    output = jeb_binary_data{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    return jeb_rux_run(handle, tunings, &output, group, results, statuses, &count);
  }
  const jeb_rux_record_header& header(const std::vector<char>& buffer, std::size_t offset) {
    return *reinterpret_cast<const jeb_rux_record_header*>(buffer.data() + offset);
  }
  jeb_rux_structure& structure() { return *handle->structure; }
  // The apply-correction record behind its header: global_enable, gdc_enable, dpc_enable, green_pos.
  std::vector<int32_t> apply_correction(const std::vector<char>& buffer, std::size_t offset) {
    std::vector<int32_t> fields(4);
    std::memcpy(fields.data(), buffer.data() + offset + sizeof(jeb_rux_record_header), 16);
    return fields;
  }

  jeb_rux_handle* handle = nullptr;
  jeb_binary_data output{};
  jeb_rux_kernel_status statuses[16] = {};
  uint32_t count = 99;
};

TEST_F(Run, MissingArgumentsDoNothing) {
  std::vector<char> buffer(64);
  jeb_binary_data out{buffer.data(), 64, {}};
  rux_test::ProgramGroup group;
  EXPECT_EQ(jeb_rux_run(nullptr, nullptr, &out, group.get(), nullptr, statuses, &count), JEB_ERR_ARGUMENT);
  EXPECT_EQ(jeb_rux_run(handle, nullptr, nullptr, group.get(), nullptr, statuses, &count), JEB_ERR_ARGUMENT);
  EXPECT_EQ(jeb_rux_run(handle, nullptr, &out, group.get(), nullptr, nullptr, &count), JEB_ERR_ARGUMENT);
  EXPECT_EQ(jeb_rux_run(handle, nullptr, &out, group.get(), nullptr, statuses, nullptr), JEB_ERR_ARGUMENT);
  jeb_isp_vmo_program_group announced{};
  announced.kernel_count = 3;  // entries announced, none given
  EXPECT_EQ(jeb_rux_run(handle, nullptr, &out, &announced, nullptr, statuses, &count), JEB_ERR_ARGUMENT);
  EXPECT_EQ(count, 99u);
  EXPECT_EQ(out.size, 64u);
}

TEST_F(Run, LaysOutInGroupOrderAndComputesDeferredKernelsLast) {
  std::vector<char> buffer(16384, 0);
  rux_test::ProgramGroup group;
  group.add(id::acm_1_1);
  group.add(id::xnr_5_2);
  group.add(id::dol_1_0);
  group.add(id::vmo_applycorrection);
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(640, 480, 640, 480);
  group.entry(1).resolution_history = &resolution;
  // Exposure merge on in the tuning and in the group: the deferred xnr_5_2 sees it (the run keeps
  // the enable after its loop) and, without general data or exposure results, fails.
  rux::jeb_rux_algo_dol_1_0_t dol;
  rux::init(&dol);
  dol.enable = 1;
  rux_test::BlobBuilder blob;
  blob.add_record(static_cast<uint32_t>(rux::algo_record_info<rux::jeb_rux_algo_dol_1_0_t>::id), dol);
  EXPECT_EQ(run(buffer, group.get(), blob.descriptor()), JEB_ERR_NONE);
  EXPECT_EQ(header(buffer, 0).kernel_uuid, id::call_info);
  EXPECT_EQ(header(buffer, 32).kernel_uuid, id::acm_1_1);
  EXPECT_EQ(header(buffer, 2264).kernel_uuid, id::xnr_5_2);              // 32 + 24 + 2208
  EXPECT_EQ(header(buffer, 7760).kernel_uuid, id::dol_1_0);              // 2264 + 24 + 5468 padded to 5472
  EXPECT_EQ(header(buffer, 8584).kernel_uuid, id::vmo_applycorrection);  // 7760 + 24 + 800
  EXPECT_EQ(output.size, 8624u);                                         // 8584 + 24 + 16
  EXPECT_EQ(output.data, buffer.data());
  // acm_1_1 and dol_1_0 in the loop and the apply correction after it compute (no status); the
  // deferred xnr_5_2 fails last.
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(statuses[0].kernel_uuid, id::xnr_5_2);
  EXPECT_EQ(statuses[0].status, -1);
  EXPECT_EQ(header(buffer, 32).updated, 1);
  // No defect pixel or disparity kernel ran: both bypasses are set in the records the slots use,
  // and the apply correction turns both corrections off.
  EXPECT_EQ(structure().algo_record_defaults.vmo_dpc.bypass, 1);
  EXPECT_EQ(structure().algo_record_defaults.disparity.bypass, 1);
  EXPECT_EQ(apply_correction(buffer, 8584), (std::vector<int32_t>{1, 0, 0, 3}));
}

TEST_F(Run, DirectDefectPixelAndDisparityKernelsKeepTheirCorrectionsOn) {
  // dpc_1_3 computed directly copies its bypass (0) into the vmo_dpc record; vmo_disparity computed
  // directly leaves the disparity bypass as tuned (0): both corrections stay on.
  std::vector<char> buffer(1 << 16, 0);
  rux_test::ProgramGroup group;
  group.add(id::dpc_1_3);
  group.add(id::vmo_disparity);
  group.add(id::vmo_applycorrection);
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(640, 480, 640, 480);
  for (std::size_t i = 0; i < 3; ++i) group.entry(i).resolution_history = &resolution;
  vuq_general_data_t general{};
  jeb_rux_direct_results results{};
  results.vuq_general_data = &general;
  rux::jeb_rux_algo_disparity_t disparity;
  rux::init(&disparity);
  disparity.bypass = 0;
  rux_test::BlobBuilder blob;
  blob.add_record(56116, disparity);  // the disparity tuning record
  EXPECT_EQ(run(buffer, group.get(), blob.descriptor(), &results), JEB_ERR_NONE);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(structure().algo_record_defaults.vmo_dpc.bypass, 0);
  ASSERT_EQ(header(buffer, output.size - 40).kernel_uuid, id::vmo_applycorrection);
  EXPECT_EQ(apply_correction(buffer, output.size - 40), (std::vector<int32_t>{1, 1, 1, 3}));
}

TEST_F(Run, ARecordThatDoesNotFitEndsTheRunWithEight) {
  std::vector<char> buffer(3000, 0);
  rux_test::ProgramGroup group;
  group.add(id::acm_1_1);
  group.add(id::bnlm_3_0);
  group.add(id::vmo_applycorrection);
  EXPECT_EQ(run(buffer, group.get()), JEB_ERR_DATA);
  EXPECT_EQ(output.size, 3000u);  // descriptor unchanged
  EXPECT_EQ(header(buffer, 32).kernel_uuid, id::acm_1_1);
  EXPECT_EQ(count, 0u);  // acm_1_1 computed without a failure; the deferred kernels never ran

  std::vector<char> tiny(31, 0);
  EXPECT_EQ(run(tiny, group.get()), JEB_ERR_DATA);
}

TEST_F(Run, EmptyGroupWritesOnlyTheCallInformation) {
  std::vector<char> buffer(64, 0);
  rux_test::ProgramGroup group;
  EXPECT_EQ(run(buffer, group.get()), JEB_ERR_NONE);
  EXPECT_EQ(output.size, 32u);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(structure().algo_record_defaults.dol_1_0.enable, 0);
}

TEST_F(Run, UnknownIdentifiersAreSkipped) {
  std::vector<char> buffer(4096, 0);
  rux_test::ProgramGroup group;
  group.add(1);
  group.add(id::vmo_applycorrection);
  group.add(65535);
  EXPECT_EQ(run(buffer, group.get()), JEB_ERR_NONE);
  EXPECT_EQ(output.size, 72u);
  EXPECT_EQ(header(buffer, 32).kernel_uuid, id::vmo_applycorrection);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(apply_correction(buffer, 32), (std::vector<int32_t>{1, 0, 0, 3}));
}

// The handle remembers the slot of each entry by position: a group whose identifiers change at the
// same positions, on the same handle, is laid out by its own identifiers, then the first again.
TEST_F(Run, AnotherGroupOnTheSameHandleIsLaidOutByItsOwnIdentifiers) {
  rux_test::ProgramGroup first;
  first.add(id::acm_1_1);
  first.add(id::xnr_5_2);
  first.add(id::dol_1_0);
  first.add(id::vmo_applycorrection);
  rux_test::ProgramGroup second;
  second.add(id::dol_1_0);
  second.add(65535);
  second.add(id::acm_1_1);
  second.add(id::vmo_applycorrection);
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<char> buffer(16384, 0);
    EXPECT_EQ(run(buffer, first.get()), JEB_ERR_NONE);
    EXPECT_EQ(header(buffer, 32).kernel_uuid, id::acm_1_1);
    EXPECT_EQ(header(buffer, 2264).kernel_uuid, id::xnr_5_2);              // 32 + 24 + 2208
    EXPECT_EQ(header(buffer, 7760).kernel_uuid, id::dol_1_0);              // 2264 + 24 + 5472
    EXPECT_EQ(header(buffer, 8584).kernel_uuid, id::vmo_applycorrection);  // 7760 + 24 + 800
    EXPECT_EQ(output.size, 8624u);                                         // 8584 + 24 + 16
    std::vector<char> other(16384, 0);
    EXPECT_EQ(run(other, second.get()), JEB_ERR_NONE);
    EXPECT_EQ(header(other, 32).kernel_uuid, id::dol_1_0);
    EXPECT_EQ(header(other, 856).kernel_uuid, id::acm_1_1);               // 32 + 24 + 800
    EXPECT_EQ(header(other, 3088).kernel_uuid, id::vmo_applycorrection);  // 856 + 24 + 2208
    EXPECT_EQ(output.size, 3128u);                                        // 3088 + 24 + 16
  }
}

TEST_F(Run, EnableTwoIsRecordedAndRewritten) {
  std::vector<char> buffer(4096, 0);
  rux_test::ProgramGroup group;
  auto res = rux_test::make_resolution(0x12345, 480, 100, 100);
  jeb_isp_vmo_run_kernels& entry = group.add(rux_test::make_run_kernel(id::vmo_applycorrection, 2, &res));
  EXPECT_EQ(run(buffer, group.get()), JEB_ERR_NONE);
  EXPECT_EQ(header(buffer, 32).enable, 2);
  EXPECT_EQ(header(buffer, 32).updated, 1);
  EXPECT_EQ(header(buffer, 32).width, 0x2345);  // low 16 bits
  EXPECT_EQ(header(buffer, 32).height, 480);
  EXPECT_EQ(entry.enable, 0);

  // Without resolution info the history's output size is used.
  auto history = rux_test::make_resolution(1, 1, 320, 240);
  entry.resolution_info = nullptr;
  entry.resolution_history = &history;
  run(buffer, group.get());
  EXPECT_EQ(header(buffer, 32).width, 320);
  EXPECT_EQ(header(buffer, 32).height, 240);
}

TEST_F(Run, TwoEntriesOfADeferredKernelGetTwoRecordsButOneComputation) {
  std::vector<char> buffer(4096, 0x5a);
  rux_test::ProgramGroup group;
  group.add(id::bnlm_3_0);
  group.add(id::bnlm_3_0);
  EXPECT_EQ(run(buffer, group.get()), JEB_ERR_NONE);
  EXPECT_EQ(output.size, 32u + 2 * 1464u);
  EXPECT_EQ(count, 0u);
  // The first record (parameters from 32 + 24) keeps the buffer's bytes; the second (from
  // 1496 + 24) is computed: its last output knot is 32767.
  const auto word = [&](std::size_t at) {
    int32_t v;
    std::memcpy(&v, buffer.data() + at, sizeof v);
    return v;
  };
  const std::size_t last_knot = offsetof(jeb_rux_isp_bnlm_3_0_t, cu_output_compression_x) + 15 * 4;
  EXPECT_EQ(word(56 + last_knot), 0x5a5a5a5a);
  EXPECT_EQ(word(1520 + last_knot), 32767);
}

TEST_F(Run, CallRateThrottleKeepsRecordsOnAReusedBuffer) {
  std::vector<char> buffer(4096, 0);
  rux_test::ProgramGroup group;
  group.add(id::acm_1_1);
  rux::jeb_rux_algo_call_rate_t rate{};
  rate.isp_uuids[0] = static_cast<int32_t>(id::acm_1_1);
  rate.execution_interval[0] = 3;
  struct Frame {
    int32_t timestamp;
    uint8_t updated;
    uint32_t elapsed;
    bool computed;
  };
  // First frame: no previous output, computed. Then kept while the elapsed time stays below 3.
  // A timestamp that stands still or goes back counts 0. A computed acm_1_1 rewrites its bypass
  // word (0 from the tuning), a kept record still holds the mark put there before the frame.
  const Frame frames[] = {{100, 1, 0, true},  {101, 0, 1, false}, {102, 0, 2, false}, {103, 1, 0, true},
                          {103, 0, 0, false}, {90, 0, 0, false},  {91, 0, 1, false}};
  for (const auto& f : frames) {
    rux::jeb_rux_algo_call_info_t info{};
    info.timestamp[0] = f.timestamp;
    rux_test::BlobBuilder blob;
    blob.add_record(28030, info).add_record(7495, rate);
    const int32_t mark = 7;
    std::memcpy(buffer.data() + 32 + 24, &mark, sizeof mark);
    EXPECT_EQ(run(buffer, group.get(), blob.descriptor()), JEB_ERR_NONE);
    EXPECT_EQ(header(buffer, 32).updated, f.updated) << f.timestamp;
    EXPECT_EQ(header(buffer, 32).elapsed, f.elapsed) << f.timestamp;
    int32_t bypass = 0;
    std::memcpy(&bypass, buffer.data() + 32 + 24, sizeof bypass);
    EXPECT_EQ(bypass, f.computed ? 0 : mark) << f.timestamp;
    EXPECT_EQ(count, 0u) << f.timestamp;
  }
}

TEST_F(Run, AnotherBufferThrottlesNothing) {
  std::vector<char> first(4096, 0), second(4096, 0);
  rux_test::ProgramGroup group;
  group.add(id::acm_1_1);
  rux::jeb_rux_algo_call_rate_t rate{};
  rate.isp_uuids[0] = static_cast<int32_t>(id::acm_1_1);
  rate.execution_interval[0] = 1000;
  rux_test::BlobBuilder blob;
  blob.add_record(7495, rate);
  run(first, group.get(), blob.descriptor());
  run(first, group.get(), blob.descriptor());
  EXPECT_EQ(header(first, 32).updated, 0);
  run(second, group.get(), blob.descriptor());
  EXPECT_EQ(header(second, 32).updated, 1);
  EXPECT_EQ(count, 0u);  // computed, without a failure
}

TEST_F(Run, MalformedBlobStillComputesAndReportsEight) {
  std::vector<char> buffer(4096, 0);
  rux_test::ProgramGroup group;
  group.add(id::vmo_applycorrection);
  rux_test::BlobBuilder blob;
  blob.add(20593, nullptr, 8).raw({1, 2, 3, 4});
  EXPECT_EQ(run(buffer, group.get(), blob.descriptor()), JEB_ERR_DATA);
  EXPECT_EQ(output.size, 72u);  // the descriptor is written
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(apply_correction(buffer, 32), (std::vector<int32_t>{1, 0, 0, 3}));  // computed all the same
}

TEST_F(Run, WithoutAGroupEveryRecordIsLaidOut) {
  std::vector<char> small(10300719, 0);
  count = 5;
  EXPECT_EQ(run(small, nullptr), JEB_ERR_DATA);
  EXPECT_EQ(output.size, 10300719u);
  // The handle's work buffer when no data pointer is given.
  jeb_binary_data out{};
  EXPECT_EQ(jeb_rux_run(handle, nullptr, &out, nullptr, nullptr, statuses, &count), JEB_ERR_NONE);
  EXPECT_EQ(out.data, structure().work_buffer);
  EXPECT_EQ(out.size, RUX_FULL_OUTPUT_SIZE);
  EXPECT_EQ(count, 5u);  // untouched
  EXPECT_EQ(reinterpret_cast<const jeb_rux_record_header*>(structure().work_buffer)->kernel_uuid, id::acm_1_1);
}

TEST_F(Run, WithoutAGroupABufferTooSmallForEveryRecordIsLeftAsItIs) {
  // Under RUX_FULL_OUTPUT_SIZE bytes nothing is laid out: 8, and not a byte written, the first
  // record header included, nor the descriptor or the status count.
  for (const uint32_t capacity : {100u, 4096u, 10300719u}) {
    SCOPED_TRACE(capacity);
    std::vector<char> buffer(capacity);
    for (uint32_t i = 0; i < capacity; ++i) buffer[i] = static_cast<char>(0x5A ^ (i * 7));
    const std::vector<char> before = buffer;
    count = 5;
    EXPECT_EQ(run(buffer, nullptr), JEB_ERR_DATA);
    EXPECT_EQ(output.data, buffer.data());
    EXPECT_EQ(output.size, capacity);
    EXPECT_EQ(count, 5u);
    EXPECT_TRUE(buffer == before);
  }
}

TEST_F(Run, DirectResultsPersistUntilReplaced) {
  std::vector<char> buffer(256, 0);
  rux_test::ProgramGroup group;
  vuq_general_data_t general{};
  jeb_rux_direct_results results{};
  results.vuq_general_data = &general;
  run(buffer, group.get(), nullptr, &results);
  EXPECT_EQ(structure().direct_results.vuq_general_data, &general);
  run(buffer, group.get(), nullptr, nullptr);
  EXPECT_EQ(structure().direct_results.vuq_general_data, &general);
}

// The dol_1_0 record's enable, which the deferred kernels read, is ANDed after the loop with the
// enable of the group's dol_1_0 entry that was computed, and cleared without such an entry.
TEST_F(Run, DolEnableFollowsTheGroupsDolEntry) {
  std::vector<char> buffer(8192, 0);
  struct Case {
    bool with_entry;
    int32_t entry_enable, expected;
  };
  for (const Case& c : {Case{true, 1, 1}, Case{true, 0, 0}, Case{false, 1, 0}}) {
    structure().algo_record_defaults.dol_1_0.enable = 1;
    rux_test::ProgramGroup group;
    if (c.with_entry) group.add(id::dol_1_0, c.entry_enable);
    group.add(id::bnlm_3_1);
    EXPECT_EQ(run(buffer, group.get()), JEB_ERR_NONE);
    EXPECT_EQ(structure().algo_record_defaults.dol_1_0.enable, c.expected) << c.with_entry << c.entry_enable;
  }
}

}  // namespace
