// Which handle's run last wrote each output buffer, process-wide.
//
// A buffer holds last frame's records for a handle only if that handle's run wrote it last: the
// caller may pool buffers, and hand one buffer to several handles in turn. Every run records its
// write before it writes; the run learns at the same time who wrote the same buffer before it.
#pragma once

#include <cstdint>

namespace rux {

// A handle's run (the handle's number, unique in the process, and its count of runs); handle 0:
// nobody known.
struct BufferWriter {
  uint64_t handle = 0;
  uint64_t run = 0;
};

// Records that run `run` of handle `handle` writes the `size` bytes at `base`, and returns who wrote
// exactly that buffer (same start, same size) last, when no write into an overlapping range came
// between. The table is fixed in size: a buffer it no longer knows counts as written by nobody,
// which only costs a fully computed frame. Safe to call from any thread.
BufferWriter record_buffer_write(const void* base, uint32_t size, uint64_t handle, uint64_t run);

}  // namespace rux
