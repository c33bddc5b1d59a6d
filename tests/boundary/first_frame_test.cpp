// Allocations that fail in a thread's first frame, when the per-thread tables and work areas are
// made: the frame either answers 4 or is exactly a clean frame, and no later frame on that thread
// differs from a clean thread's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "failing_allocation.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/rux.h"
#include "support/frame_builders.h"
#include "support/realistic_frame.h"

namespace {

using rux_test::FailingAllocation;

// One run of the realistic frame into a zeroed buffer of its own.
struct Frame {
  jeb_err result = JEB_ERR_ARGUMENT;
  jeb_binary_data descriptor{};
  std::vector<jeb_rux_kernel_status> statuses;
  std::vector<uint8_t> bytes;
  const void* buffer = nullptr;
};

// Runs the realistic frame into `buffer`, zeroed beforehand; nothing else allocates between the
// start and the end of the run, so a failing allocation is always the library's.
class FrameRunner {
 public:
  explicit FrameRunner(rux_test::RealisticFrame& frame) : frame_(frame) {}
  void prepare(std::vector<uint64_t>& buffer) {
    buffer.assign(frame_.output_size() / 8 + 1, 0);
    run_ = Frame{};
    run_.buffer = buffer.data();
    run_.descriptor = jeb_binary_data{buffer.data(), frame_.output_size(), {}};
    run_.statuses.reserve(frame_.kernel_count());
    run_.bytes.reserve(frame_.output_size());
  }
  void run(jeb_rux_handle* handle) {
    count_ = 12345;
    run_.result = jeb_rux_run(handle, frame_.tunings(), &run_.descriptor, frame_.group(), frame_.results(),
                              frame_.statuses(), &count_);
  }
  Frame finish() {
    if (count_ <= frame_.kernel_count()) run_.statuses.assign(frame_.statuses(), frame_.statuses() + count_);
    const auto* start = static_cast<const uint8_t*>(run_.buffer);
    run_.bytes.assign(start, start + frame_.output_size());
    return run_;
  }
  Frame run_on(jeb_rux_handle* handle, std::vector<uint64_t>& buffer) {
    prepare(buffer);
    run(handle);
    return finish();
  }

 private:
  rux_test::RealisticFrame& frame_;
  Frame run_;
  uint32_t count_ = 0;
};

// A thread's first frame with its n-th allocation failing (0: none), on a thread of its own; then
// two frames on the same handle and a frame on a fresh handle, with nothing failing.
//
// The blob carries the distortion kernels' filter tables from frame to frame (rows a kernel does
// not generate keep what the record held), so a first frame that stopped before those kernels
// leaves the next frame's tables one frame behind a clean thread's. From the frame after, every
// byte agrees: that frame, and the fresh handle's, are compared in full.
struct ThreadFrames {
  Frame first;
  int64_t allocations = 0;  // attempted during the first frame
  Frame next;
  Frame same_handle;
  Frame fresh_handle;
};

// The frames of one thread, run on the calling thread, which must not have run a frame before.
ThreadFrames frames_of_a_new_thread(int64_t failing_allocation) {
  ThreadFrames frames;
  rux_test::RealisticFrame frame;
  std::vector<uint64_t> buffer;
  jeb_rux_handle* handle = jeb_rux_init();
  if (handle == nullptr) return frames;
  FrameRunner runner(frame);
  runner.prepare(buffer);
  {
    FailingAllocation failing(failing_allocation);
    runner.run(handle);
    frames.allocations = failing.counted();
  }
  frames.first = runner.finish();
  frames.next = runner.run_on(handle, buffer);
  frames.same_handle = runner.run_on(handle, buffer);
  jeb_rux_deinit(handle);
  handle = jeb_rux_init();
  if (handle == nullptr) return frames;
  frames.fresh_handle = runner.run_on(handle, buffer);
  jeb_rux_deinit(handle);
  return frames;
}

// frames_of_a_new_thread(n) for n = first .. last, each on a thread of its own, all at once.
std::vector<ThreadFrames> on_new_threads(int64_t first, int64_t last) {
  std::vector<ThreadFrames> frames(static_cast<std::size_t>(last - first + 1));
  std::vector<std::thread> threads;
  for (int64_t nth = first; nth <= last; ++nth) {
    threads.emplace_back(
        [&frames, first, nth] { frames[static_cast<std::size_t>(nth - first)] = frames_of_a_new_thread(nth); });
  }
  for (std::thread& thread : threads) thread.join();
  return frames;
}

bool same_statuses(const Frame& a, const Frame& b) {
  if (a.statuses.size() != b.statuses.size()) return false;
  for (std::size_t i = 0; i < a.statuses.size(); ++i) {
    if (a.statuses[i].kernel_uuid != b.statuses[i].kernel_uuid || a.statuses[i].status != b.statuses[i].status) {
      return false;
    }
  }
  return true;
}

void expect_same_frame(const Frame& got, const Frame& expected, const char* which, int64_t nth) {
  EXPECT_EQ(got.result, expected.result) << which << ", allocation " << nth;
  EXPECT_EQ(got.descriptor.size, expected.descriptor.size) << which << ", allocation " << nth;
  EXPECT_TRUE(got.bytes == expected.bytes) << which << ", allocation " << nth;
  EXPECT_TRUE(same_statuses(got, expected)) << which << ", allocation " << nth;
}

TEST(BoundaryAllocation, EveryAllocationOfAThreadsFirstFrameFailsWithoutATrace) {
  // The process's first run also makes what every thread shares; the frame counted comes after.
  on_new_threads(0, 0);
  const ThreadFrames clean = on_new_threads(0, 0)[0];
  ASSERT_EQ(clean.first.result, JEB_ERR_NONE);
  ASSERT_EQ(clean.next.result, JEB_ERR_NONE);
  ASSERT_EQ(clean.same_handle.result, JEB_ERR_NONE);
  ASSERT_EQ(clean.fresh_handle.result, JEB_ERR_NONE);
  // A thread's first frame makes its tables and work areas: there is something to fail.
  ASSERT_GT(clean.allocations, 0);

  // Four threads at a time: each fails its own allocation, the others are not disturbed.
  constexpr int64_t kAtOnce = 4;
  std::vector<ThreadFrames> batch;
  for (int64_t nth = 1; nth <= clean.allocations; ++nth) {
    if ((nth - 1) % kAtOnce == 0) batch = on_new_threads(nth, std::min(nth + kAtOnce - 1, clean.allocations));
    const ThreadFrames& failed = batch[static_cast<std::size_t>((nth - 1) % kAtOnce)];
    ASSERT_GE(failed.allocations, nth) << "allocation " << nth << " was never made";
    const Frame& first = failed.first;
    if (first.result == JEB_ERR_NONE) {
      // Answering 0 is right only for the frame a clean run writes.
      expect_same_frame(first, clean.first, "first frame", nth);
    } else {
      EXPECT_EQ(first.result, JEB_ERR_RESOURCE) << "allocation " << nth;
      EXPECT_TRUE(first.statuses.empty()) << "allocation " << nth;
      EXPECT_EQ(first.descriptor.data, first.buffer) << "allocation " << nth;
      EXPECT_EQ(first.descriptor.size, clean.first.descriptor.size) << "allocation " << nth;
      // No call-information header: the next run on this buffer reuses nothing of it.
      jeb_rux_record_header header;
      std::memcpy(&header, first.bytes.data(), sizeof header);
      EXPECT_EQ(header.kernel_uuid, 0u) << "allocation " << nth;
      EXPECT_EQ(header.record_size, 0u) << "allocation " << nth;
    }
    EXPECT_EQ(failed.next.result, JEB_ERR_NONE) << "allocation " << nth;
    EXPECT_TRUE(same_statuses(failed.next, clean.next)) << "allocation " << nth;
    expect_same_frame(failed.same_handle, clean.same_handle, "same handle", nth);
    expect_same_frame(failed.fresh_handle, clean.fresh_handle, "fresh handle", nth);
  }
}

// A frame of the phase-detection pixel extraction on a sensor with phase pixels in two rows of
// alternating phases; its pattern search works in a per-thread matrix.
struct PhaseFrame {
  PhaseFrame() {
    entry = rux_test::make_run_kernel(rux::kernel_id::pext_1_0, 1, &resolution);
    entry.resolution_history = &resolution;
    group.kernel_count = 1;
    group.run_kernels = &entry;
    for (uint16_t row = 0; row < 2; ++row) {
      for (uint16_t x = 0; x < 4; ++x)
        pixels[row * 4 + x] = vuq_pdaf_pixel_t{x, static_cast<uint16_t>(2 * row), static_cast<uint16_t>(x & 1)};
    }
    phase.period_x = phase.period_y = 16;
    phase.pdaf_pixel_count = 8;
    phase.pixels = pixels;
    sensor.width = 4000;
    sensor.height = 3008;
    results.vuq_phase_difference = &phase;
    results.vuq_general_data = &sensor;
  }
  // Runs into a zeroed buffer with the n-th allocation of the run failing (0: none).
  void run(int64_t failing_allocation) {
    buffer.assign(jeb_rux_get_output_size(&group) / 8 + 1, 0);
    output = jeb_binary_data{buffer.data(), jeb_rux_get_output_size(&group), {}};
    count = 99;
    FailingAllocation failing(failing_allocation);
    result = jeb_rux_run(handle, nullptr, &output, &group, &results, statuses, &count);
    allocations = failing.counted();
  }

  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4000, 3008, 4000, 3008);
  jeb_isp_vmo_run_kernels entry{};
  jeb_isp_vmo_program_group group{};
  vuq_pdaf_pixel_t pixels[8] = {};
  vuq_phase_difference_t phase{};
  vuq_general_data_t sensor{};
  jeb_rux_direct_results results{};
  jeb_rux_handle* handle = nullptr;
  std::vector<uint64_t> buffer;
  jeb_binary_data output{};
  jeb_rux_kernel_status statuses[1] = {};
  uint32_t count = 0;
  jeb_err result = JEB_ERR_ARGUMENT;
  int64_t allocations = 0;
};

TEST(BoundaryAllocation, APatternSearchThatCannotGetItsMatrixFailsTheFrame) {
  // A clean first frame on a thread: its allocations, its output.
  PhaseFrame clean;
  std::thread([&clean] {
    clean.handle = jeb_rux_init();
    clean.run(0);
    jeb_rux_deinit(clean.handle);
  }).join();
  ASSERT_EQ(clean.result, JEB_ERR_NONE);
  ASSERT_EQ(clean.count, 0u);
  ASSERT_GT(clean.allocations, 0);
  for (int64_t nth = 1; nth <= clean.allocations; ++nth) {
    PhaseFrame failed;
    std::thread([&failed, nth] {
      failed.handle = jeb_rux_init();
      failed.run(nth);
      jeb_rux_deinit(failed.handle);
    }).join();
    if (failed.result == JEB_ERR_NONE) {
      EXPECT_EQ(failed.count, 0u) << "allocation " << nth;
      EXPECT_TRUE(failed.buffer == clean.buffer) << "allocation " << nth;
    } else {
      EXPECT_EQ(failed.result, JEB_ERR_RESOURCE) << "allocation " << nth;
      EXPECT_EQ(failed.count, 0u) << "allocation " << nth;
    }
  }
}

}  // namespace
