#include "run/buffer_writers.h"

#include <atomic>

namespace rux {
namespace {

// Every recorded write takes a number unique in the process; an entry holds the number of the last
// write recorded there. 0: an entry never used; kNobody: the entry's buffer was overwritten in part
// (or under doubt) and holds nobody's frame. While a run replaces an entry's range it marks the
// entry with kReplacing, so that a reader never takes a half-written range for a whole one.
constexpr uint64_t kNobody = 1;
constexpr uint64_t kFirstWrite = 2;
constexpr uint64_t kReplacing = uint64_t{1} << 63;

struct Entry {
  std::atomic<uint64_t> write{0};
  std::atomic<uintptr_t> begin{0};
  std::atomic<uintptr_t> end{0};
};

// Constant-initialised: no guard on first use, and usable while static objects are torn down.
Entry g_entries[kBufferTableEntries];
std::atomic<uint64_t> g_next_write{kFirstWrite};

// One entry read as a whole: its range and the write number that went with it, or not steady when
// the entry was being replaced while it was read.
struct Seen {
  uint64_t write;
  uintptr_t begin;
  uintptr_t end;
  bool steady;
};

Seen see_once(const Entry& entry) {
  Seen seen;
  seen.write = entry.write.load(std::memory_order_acquire);
  seen.begin = entry.begin.load(std::memory_order_relaxed);
  seen.end = entry.end.load(std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_acquire);
  seen.steady = (seen.write & kReplacing) == 0 && entry.write.load(std::memory_order_relaxed) == seen.write;
  return seen;
}

// Read again once when the entry changed while it was read: a run of another buffer may just have
// recorded its write there.
Seen see(const Entry& entry) {
  const Seen first = see_once(entry);
  return first.steady ? first : see_once(entry);
}

}  // namespace

uint64_t record_buffer_write(const void* base, uint32_t size, BufferWrites& mine, uint64_t run) {
  const uintptr_t begin = reinterpret_cast<uintptr_t>(base);
  const uintptr_t end = begin + size;
  const uint64_t number = g_next_write.fetch_add(1, std::memory_order_relaxed);

  int match = -1;
  uint64_t match_write = 0;
  int victim = -1;
  uint64_t victim_write = ~uint64_t{0};
  for (int i = 0; i < kBufferTableEntries; ++i) {
    Entry& entry = g_entries[i];
    const Seen seen = see(entry);
    if (seen.steady && seen.begin == begin && seen.end == end && seen.write != 0 && match < 0) {
      match = i;
      match_write = seen.write;
      continue;
    }
    // Empty ranges share no byte with any range.
    const bool apart = seen.end <= begin || end <= seen.begin || seen.begin == seen.end || begin == end;
    if (seen.steady && (apart || seen.write <= kNobody)) {
      // The least recently written entry, a free or dead one first, is the one a new buffer takes.
      if (seen.write < victim_write) {
        victim = i;
        victim_write = seen.write;
      }
      continue;
    }
    // Overwritten in part, a second entry of this range, or changing while read: whatever it
    // describes holds nobody's frame now. If it changed since it was read, the thread that changed
    // it was recording at the same moment, and the entry holds that thread's write.
    uint64_t expected = entry.write.load(std::memory_order_relaxed);
    if (expected > kNobody) entry.write.compare_exchange_strong(expected, kNobody, std::memory_order_acq_rel);
  }

  if (match >= 0) {
    const uint64_t before = g_entries[match].write.exchange(number, std::memory_order_acq_rel);
    BufferWrites::Own& own = mine.own[match];
    const uint64_t run_before = before == match_write && before == own.write ? own.run : 0;
    // Unchanged since it was read, the entry still describes this buffer; otherwise another
    // thread replaced it meanwhile and it now holds this write under another range, which matches
    // nobody's.
    own = before == match_write ? BufferWrites::Own{number, run} : BufferWrites::Own{};
    return run_before;
  }
  // A buffer the table does not hold. If another thread takes the chosen entry first, the buffer
  // stays unknown: its next run computes every record.
  if (victim >= 0) {
    Entry& entry = g_entries[victim];
    if (entry.write.compare_exchange_strong(victim_write, kReplacing | number, std::memory_order_acq_rel)) {
      std::atomic_thread_fence(std::memory_order_release);
      entry.begin.store(begin, std::memory_order_relaxed);
      entry.end.store(end, std::memory_order_relaxed);
      entry.write.store(number, std::memory_order_release);
      mine.own[victim] = BufferWrites::Own{number, run};
    }
  }
  return 0;
}

}  // namespace rux
