// Which run last wrote each output buffer, process-wide, without a lock.
//
// A buffer holds last frame's records for a handle only if that handle's run wrote it last: the
// caller may pool buffers, and hand one buffer to several handles in turn. Every run records its
// write before it writes; the run learns at the same time whether the same buffer was last written
// by an earlier run of its own handle, and by which.
#pragma once

#include <cstdint>

namespace rux {

// The process-wide table's size: enough for several cameras, each with a pool of buffers; the
// least recently written buffer falls out.
constexpr int kBufferTableEntries = 64;

// What a handle knows of its own writes: by table entry, the write number its run took there and
// that run's number. Write numbers are unique in the process, so an entry that still holds one of
// them was written by nobody else since.
struct BufferWrites {
  struct Own {
    uint64_t write = 0;
    uint64_t run = 0;
  };
  Own own[kBufferTableEntries];
};

// Records that run `run` of the handle whose writes `mine` holds writes the `size` bytes at `base`,
// and returns the number of this handle's run that wrote exactly that buffer (same start, same
// size) last, with no write into an overlapping range since; 0 when another handle's run or nobody
// known wrote it last. Any doubt answers 0 (a buffer the table no longer knows, two threads
// recording at the same moment), which only costs a fully computed frame. Takes no lock and never
// waits: safe to call from any thread, for different handles at the same time.
uint64_t record_buffer_write(const void* base, uint32_t size, BufferWrites& mine, uint64_t run);

}  // namespace rux
