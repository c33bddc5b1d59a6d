#include "run/buffer_writers.h"

#include <mutex>

namespace rux {
namespace {

// Enough for several cameras, each with a pool of buffers; the least recently written falls out.
constexpr int kBuffers = 64;

struct Written {
  uintptr_t begin = 0;
  uintptr_t end = 0;
  BufferWriter writer;  // handle 0: a free entry
  uint64_t order = 0;   // of the last write, to find the least recent
};

struct Table {
  std::mutex mutex;
  uint64_t writes = 0;
  Written entries[kBuffers];
};

Table& table() {
  static Table the_table;
  return the_table;
}

}  // namespace

BufferWriter record_buffer_write(const void* base, uint32_t size, uint64_t handle, uint64_t run) {
  const uintptr_t begin = reinterpret_cast<uintptr_t>(base);
  const uintptr_t end = begin + size;
  Table& t = table();
  const std::lock_guard<std::mutex> lock(t.mutex);
  BufferWriter before;
  Written* slot = nullptr;
  Written* oldest = &t.entries[0];
  for (Written& entry : t.entries) {
    if (entry.writer.handle == 0) {
      if (slot == nullptr) slot = &entry;
      continue;
    }
    if (entry.begin == begin && entry.end == end) {
      before = entry.writer;
      slot = &entry;
    } else if (entry.begin < end && begin < entry.end) {
      entry.writer = BufferWriter{};  // overwritten in part: it holds nobody's frame now
      if (slot == nullptr) slot = &entry;
      continue;
    }
    if (entry.order < oldest->order) oldest = &entry;
  }
  if (slot == nullptr) slot = oldest;
  *slot = Written{begin, end, BufferWriter{handle, run}, ++t.writes};
  return before;
}

}  // namespace rux
