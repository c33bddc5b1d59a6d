// The C boundary under misuse: allocations that fail inside init and inside a run, buffers at
// misaligned addresses, and handles on several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "failing_allocation.h"
#include "layout/kernel_id.h"
#include "run/rux_handle.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/algo_registry.h"
#include "rux/rux.h"
#include "support/blob_builder.h"
#include "support/frame_builders.h"
#include "support/realistic_frame.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::FailingAllocation;

// The allocations inside a successful call of `call` on this thread.
template <typename Call>
int64_t allocations_in(Call call) {
  FailingAllocation counting(0);
  call();
  return counting.counted();
}

TEST(BoundaryAllocation, InitGivesNullWhenAnyAllocationFails) {
  int64_t total = 0;
  {
    jeb_rux_handle* handle = nullptr;
    total = allocations_in([&] { handle = jeb_rux_init(); });
    ASSERT_NE(handle, nullptr);
    jeb_rux_deinit(handle);
  }
  // The handle, both holders, the registry, the lca object and what they hold inside.
  ASSERT_GE(total, 5);
  for (int64_t nth = 1; nth <= total; ++nth) {
    jeb_rux_handle* handle = reinterpret_cast<jeb_rux_handle*>(1);
    {
      FailingAllocation failing(nth);
      handle = jeb_rux_init();
    }
    // Nothing escapes and nothing is left allocated (LeakSanitizer checks the latter).
    EXPECT_EQ(handle, nullptr) << "allocation " << nth << " of " << total;
    jeb_rux_deinit(handle);
  }
  jeb_rux_handle* handle = jeb_rux_init();
  EXPECT_NE(handle, nullptr);
  jeb_rux_deinit(handle);
}

// Runs `call` on a thread of its own, whose first frame makes that thread's tables and work areas
// (a frame on a thread that has run one before may allocate nothing at all).
template <typename Call>
void on_a_new_thread(Call call) {
  std::thread(call).join();
}

TEST(BoundaryAllocation, AFailedRunLeavesNoEarlierFrameToReuse) {
  // A buffer that holds last frame's output loses its call-information header when the next run
  // fails, so no record of the half-done frame is kept as if it were complete. The handle ran its
  // first frame on this thread; the failing ones run on threads of their own, which allocate.
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  rux_test::RealisticFrame frame;
  std::vector<uint64_t> buffer(frame.output_size() / 8 + 1, 0);
  uint32_t count = 0;
  jeb_binary_data output{};
  const auto run = [&] {
    output = jeb_binary_data{buffer.data(), frame.output_size(), {}};
    count = 77;
    return jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
  };
  ASSERT_EQ(run(), JEB_ERR_NONE);
  int64_t total = 0;
  on_a_new_thread([&] { total = allocations_in(run); });
  ASSERT_GT(total, 0);
  const auto* first = reinterpret_cast<const jeb_rux_record_header*>(buffer.data());
  int failed_runs = 0;
  for (int64_t nth = 1; nth <= total; ++nth) {
    ASSERT_EQ(run(), JEB_ERR_NONE);
    ASSERT_EQ(first->kernel_uuid, id::call_info);
    jeb_err result = JEB_ERR_NONE;
    on_a_new_thread([&] {
      FailingAllocation failing(nth);
      result = run();
    });
    if (result == JEB_ERR_NONE) continue;  // a table that could not be kept, computed all the same
    ++failed_runs;
    EXPECT_EQ(result, JEB_ERR_RESOURCE) << "allocation " << nth;
    EXPECT_EQ(count, 0u) << "allocation " << nth;
    EXPECT_EQ(output.data, buffer.data()) << "allocation " << nth;
    EXPECT_EQ(first->kernel_uuid, 0u) << "allocation " << nth;
    EXPECT_EQ(first->record_size, 0u) << "allocation " << nth;
  }
  EXPECT_GT(failed_runs, 0);
  jeb_rux_deinit(handle);
}

// ---- alignment ---------------------------------------------------------------------------------

TEST(BoundaryAlignment, MisalignedBufferOrBlobIsAnArgumentErrorWithNothingWritten) {
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  rux_test::ProgramGroup group;
  group.add(id::acm_1_1);
  const uint32_t size = jeb_rux_get_output_size(group.get());
  const int32_t timestamp[2] = {7, 0};
  rux_test::BlobBuilder blob;
  blob.add(rux::jeb_rux_algo_uuid_call_info, timestamp, sizeof timestamp);

  struct Case {
    std::size_t output_offset;
    std::size_t blob_offset;
    jeb_err expected;
  };
  const Case cases[] = {
      {1, 0, JEB_ERR_ARGUMENT}, {2, 0, JEB_ERR_ARGUMENT}, {4, 0, JEB_ERR_ARGUMENT}, {0, 1, JEB_ERR_ARGUMENT},
      {0, 4, JEB_ERR_ARGUMENT}, {4, 4, JEB_ERR_ARGUMENT}, {8, 8, JEB_ERR_NONE},     {0, 0, JEB_ERR_NONE},
  };
  for (const Case& c : cases) {
    // Both buffers start 8-aligned and are shifted by the case's offsets.
    std::vector<uint64_t> out_words(size / 8 + 2, 0xA5A5A5A5A5A5A5A5u);
    std::vector<uint64_t> blob_words(blob.bytes().size() / 8 + 2, 0);
    auto* blob_bytes = reinterpret_cast<uint8_t*>(blob_words.data()) + c.blob_offset;
    std::memcpy(blob_bytes, blob.bytes().data(), blob.bytes().size());
    const std::vector<uint64_t> blob_before = blob_words;
    const std::vector<uint64_t> out_before = out_words;

    void* const out_data = reinterpret_cast<uint8_t*>(out_words.data()) + c.output_offset;
    jeb_binary_data output{out_data, size, {}};
    jeb_binary_data tunings{blob_bytes, static_cast<uint32_t>(blob.bytes().size()), {}};
    jeb_rux_kernel_status statuses[1] = {{5, 5}};
    uint32_t count = 55;
    EXPECT_EQ(jeb_rux_run(handle, &tunings, &output, group.get(), nullptr, statuses, &count), c.expected)
        << c.output_offset << " " << c.blob_offset;
    if (c.expected != JEB_ERR_ARGUMENT) {
      EXPECT_EQ(output.size, size);
      continue;
    }
    EXPECT_TRUE(out_words == out_before);
    EXPECT_TRUE(blob_words == blob_before);
    EXPECT_EQ(output.data, out_data);
    EXPECT_EQ(output.size, size);
    EXPECT_EQ(count, 55u);
    EXPECT_EQ(statuses[0].kernel_uuid, 5u);
  }
  jeb_rux_deinit(handle);
}

TEST(BoundaryAlignment, AMissingDataPointerNeedsNoAlignment) {
  // No blob data and no output data (the work buffer): nothing to misalign.
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  rux_test::ProgramGroup group;
  group.add(id::acm_1_1);
  jeb_binary_data tunings{nullptr, 0, {}};
  jeb_binary_data output{nullptr, 0, {}};
  jeb_rux_kernel_status statuses[1] = {};
  uint32_t count = 0;
  EXPECT_EQ(jeb_rux_run(handle, &tunings, &output, group.get(), nullptr, statuses, &count), JEB_ERR_NONE);
  EXPECT_EQ(output.data, handle->structure->work_buffer);
  EXPECT_EQ(output.size, jeb_rux_get_output_size(group.get()));
  jeb_rux_deinit(handle);
}

// ---- threads -----------------------------------------------------------------------------------

// Three frames of the realistic frame on a handle of its own; the output of the last.
struct FramesResult {
  std::vector<uint8_t> output;
  std::vector<jeb_err> results;
  std::vector<jeb_rux_kernel_status> statuses;
  bool made = false;
};

FramesResult run_frames() {
  FramesResult result;
  jeb_rux_handle* handle = jeb_rux_init();
  if (handle == nullptr) return result;
  result.made = true;
  rux_test::RealisticFrame frame;
  std::vector<uint64_t> buffer(frame.output_size() / 8 + 1, 0);
  uint32_t count = 0;
  for (int32_t timestamp = 100; timestamp < 103; ++timestamp) {
    frame.set_timestamp(timestamp);
    jeb_binary_data output{buffer.data(), frame.output_size(), {}};
    result.results.push_back(
        jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count));
  }
  const auto* start = reinterpret_cast<const uint8_t*>(buffer.data());
  result.output.assign(start, start + frame.output_size());
  result.statuses.assign(frame.statuses(), frame.statuses() + count);
  jeb_rux_deinit(handle);
  return result;
}

bool same(const FramesResult& a, const FramesResult& b) {
  if (a.statuses.size() != b.statuses.size()) return false;
  for (std::size_t i = 0; i < a.statuses.size(); ++i) {
    if (a.statuses[i].kernel_uuid != b.statuses[i].kernel_uuid || a.statuses[i].status != b.statuses[i].status) {
      return false;
    }
  }
  return a.made == b.made && a.output == b.output && a.results == b.results;
}

TEST(BoundaryThreads, HandlesOnSeveralThreadsComputeWhatOneThreadComputes) {
  const FramesResult alone = run_frames();
  ASSERT_TRUE(alone.made);
  ASSERT_FALSE(alone.output.empty());

  constexpr int kThreads = 4;
  std::vector<FramesResult> results(kThreads);
  std::vector<jeb_rux_handle*> refused(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &results, &refused] {
      // The allocation-failure hook of one thread does not reach the others' handles.
      rux::testing::fail_handle_allocation(1);
      refused[t] = jeb_rux_init();
      rux::testing::fail_handle_allocation(0);
      results[t] = run_frames();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(refused[t], nullptr) << "thread " << t;
    EXPECT_TRUE(same(results[t], alone)) << "thread " << t;
  }
}

// The realistic frame's blob with records appended at their defaults: the blob then carries every
// record a run writes in place (filter and lens tables, the temporal filter's clamps and frame
// counter), so that each handle writes its own copy.
template <typename... Records>
std::vector<uint8_t> blob_carrying(const jeb_binary_data& tunings) {
  const auto* start = static_cast<const uint8_t*>(tunings.data);
  std::vector<uint8_t> blob(start, start + tunings.size);
  const auto append = [&blob](auto record) {
    init(&record);
    const uint32_t payload = (sizeof record + 7u) & ~7u;
    const uint32_t header[2] = {static_cast<uint32_t>(rux::algo_record_info<decltype(record)>::id), 8u + payload};
    const std::size_t at = blob.size();
    blob.resize(at + 8 + payload, 0);
    std::memcpy(blob.data() + at, header, sizeof header);
    std::memcpy(blob.data() + at + 8, &record, sizeof record);
  };
  (append(Records{}), ...);
  return blob;
}

// Three frames on a handle of its own, from its own copy of `blob`; the group and the direct
// results are shared (the run only reads them: no entry has `enable` 2, no view is set).
FramesResult run_frames_on_a_copy(rux_test::RealisticFrame& frame, const std::vector<uint8_t>& blob) {
  FramesResult result;
  std::vector<uint64_t> copy((blob.size() + 7) / 8, 0);
  std::memcpy(copy.data(), blob.data(), blob.size());
  jeb_binary_data tunings{copy.data(), static_cast<uint32_t>(blob.size()), {}};
  std::vector<uint64_t> buffer(frame.output_size() / 8 + 1, 0);
  std::vector<jeb_rux_kernel_status> statuses(frame.kernel_count());
  jeb_rux_handle* handle = jeb_rux_init();
  if (handle == nullptr) return result;
  result.made = true;
  uint32_t count = 0;
  for (int32_t timestamp = 100; timestamp < 103; ++timestamp) {
    std::memcpy(reinterpret_cast<uint8_t*>(copy.data()) + 8, &timestamp, sizeof timestamp);
    jeb_binary_data output{buffer.data(), frame.output_size(), {}};
    result.results.push_back(
        jeb_rux_run(handle, &tunings, &output, frame.group(), frame.results(), statuses.data(), &count));
  }
  const auto* start = reinterpret_cast<const uint8_t*>(buffer.data());
  result.output.assign(start, start + frame.output_size());
  result.statuses.assign(statuses.begin(), statuses.begin() + count);
  jeb_rux_deinit(handle);
  return result;
}

TEST(BoundaryThreads, TwoHandlesOnTwoCopiesOfOneBlobComputeWhatOneComputes) {
  rux_test::RealisticFrame frame;
  const std::vector<uint8_t> blob =
      blob_carrying<rux::jeb_rux_algo_vmo_gdc_mode_lut_t, rux::jeb_rux_algo_tnr_call_count_t>(*frame.tunings());
  const FramesResult alone = run_frames_on_a_copy(frame, blob);
  ASSERT_TRUE(alone.made);
  ASSERT_EQ(alone.results, std::vector<jeb_err>(3, JEB_ERR_NONE));

  FramesResult results[2];
  std::thread first([&] { results[0] = run_frames_on_a_copy(frame, blob); });
  std::thread second([&] { results[1] = run_frames_on_a_copy(frame, blob); });
  first.join();
  second.join();
  for (const FramesResult& result : results) EXPECT_TRUE(same(result, alone));
}

}  // namespace
