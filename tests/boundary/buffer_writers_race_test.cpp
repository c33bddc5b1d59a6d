// The table of buffer writers under threads that record at the same time: cameras on threads of
// their own, each taking turns with another on buffers they share, more buffers than the table
// holds, overlapping ranges among them. Whatever the timing, a write is named as a handle's own
// only when that handle's run really wrote exactly that buffer last; under ThreadSanitizer the
// table shows no race.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "run/buffer_writers.h"

namespace {

// Buffers in families: the members of a family overlap one another (the same start with two
// sizes, and one shifted by 8 bytes), families are apart. Writes within a family are taken in
// turn (a caller never writes one buffer from two threads at once), families at the same time.
constexpr int kFamilies = 24;
constexpr int kMembers = 3;
constexpr uint32_t kFamilyBytes = 4096;

struct Member {
  uint32_t offset;
  uint32_t size;
};
constexpr Member kMembersOf[kMembers] = {{0, 2048}, {0, 1024}, {8, 2048}};

struct Family {
  std::mutex turn;  // the test's own: the caller's hand-over of a buffer between cameras
  // Who wrote last, and into which member: the truth the table's answers are held to.
  int last_camera = -1;
  int last_member = -1;
  uint64_t last_run = 0;
};

TEST(BoundaryBufferWriters, ThreadsRecordingAtOnceNeverTakeAnotherWriteForTheirOwn) {
  constexpr int kCameras = 6;
  constexpr int kRuns = 4000;
  std::vector<uint64_t> storage(kFamilies * kFamilyBytes / 8, 0);
  const char* const base = reinterpret_cast<const char*>(storage.data());
  std::vector<Family> families(kFamilies);
  std::atomic<int> wrong{0};
  std::atomic<int> named{0};

  std::vector<std::thread> cameras;
  for (int c = 0; c < kCameras; ++c) {
    cameras.emplace_back([&, c] {
      rux::BufferWrites writes;
      uint64_t runs = 0;
      uint32_t random = 2463534242u + static_cast<uint32_t>(c) * 7919u;
      for (int r = 0; r < kRuns; ++r) {
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        // Mostly the camera's own two families, now and then any other.
        const int f = random % 8 != 0 ? (c * 4 + static_cast<int>(random >> 8) % 2) % kFamilies
                                      : static_cast<int>(random >> 8) % kFamilies;
        const int m = random % 16 != 0 ? 0 : static_cast<int>(random >> 16) % kMembers;
        Family& family = families[f];
        const std::lock_guard<std::mutex> lock(family.turn);
        const uint64_t run = ++runs;
        const uint64_t before =
            rux::record_buffer_write(base + f * kFamilyBytes + kMembersOf[m].offset, kMembersOf[m].size, writes, run);
        if (before != 0) {
          named.fetch_add(1, std::memory_order_relaxed);
          if (family.last_camera != c || family.last_member != m || family.last_run != before) {
            wrong.fetch_add(1, std::memory_order_relaxed);
          }
        }
        family.last_camera = c;
        family.last_member = m;
        family.last_run = run;
      }
    });
  }
  for (std::thread& t : cameras) t.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_GT(named.load(), kCameras * kRuns / 4);  // the table still names most repeated writes
}

}  // namespace
