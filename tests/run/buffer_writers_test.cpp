// The process-wide table of buffer writers, called directly: a handle learns that its own run
// wrote a buffer last only when nobody wrote that buffer, or any range overlapping it, since.
#include "run/buffer_writers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A writer: a handle's own entries and its count of runs.
struct Writer {
  rux::BufferWrites writes;
  uint64_t runs = 0;
  uint64_t write(const void* base, uint32_t size) { return rux::record_buffer_write(base, size, writes, ++runs); }
};

class BufferWriters : public ::testing::Test {
 protected:
  // Storage of its own per test, so no test finds another's buffers in the table.
  std::vector<uint64_t> storage = std::vector<uint64_t>(4096, 0);
  const char* at(uint32_t offset) const { return reinterpret_cast<const char*>(storage.data()) + offset; }
};

TEST_F(BufferWriters, TheSameBufferAgainNamesTheRunThatWroteIt) {
  Writer h;
  EXPECT_EQ(h.write(at(0), 4096), 0u);  // unknown before
  EXPECT_EQ(h.write(at(0), 4096), 1u);
  EXPECT_EQ(h.write(at(0), 4096), 2u);
}

TEST_F(BufferWriters, PooledBuffersNameEachTheirOwnLastRun) {
  Writer h;
  EXPECT_EQ(h.write(at(0), 1024), 0u);     // run 1 into A
  EXPECT_EQ(h.write(at(1024), 1024), 0u);  // run 2 into B
  EXPECT_EQ(h.write(at(2048), 1024), 0u);  // run 3 into C
  EXPECT_EQ(h.write(at(0), 1024), 1u);     // run 4 into A
  EXPECT_EQ(h.write(at(1024), 1024), 2u);  // run 5 into B
  EXPECT_EQ(h.write(at(2048), 1024), 3u);  // run 6 into C
  EXPECT_EQ(h.write(at(0), 1024), 4u);
}

TEST_F(BufferWriters, AnotherWriteSinceMakesTheBufferNobodys) {
  // Each case: h writes A = [0, 4096) twice, g writes the range, then h writes A again.
  struct Case {
    const char* what;
    uint32_t offset;
    uint32_t size;
    uint64_t h_then;  // what h's next write of A answers
  };
  const Case cases[] = {
      {"the same buffer by another handle", 0, 4096, 0},
      {"the same start, shorter", 0, 2048, 0},
      {"a range inside it", 1024, 8, 0},
      {"a range over its end", 4088, 4096, 0},
      {"a range over its start", 0, 8, 0},
      {"a range just after it", 4096, 4096, 2},
      {"an empty range inside it", 1024, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Writer h, g;
    std::vector<uint64_t> own(1024, 0);  // a buffer of this case alone
    const char* a = reinterpret_cast<const char*>(own.data());
    EXPECT_EQ(h.write(a, 4096), 0u);
    EXPECT_EQ(h.write(a, 4096), 1u);
    g.write(a + c.offset, c.size);
    EXPECT_EQ(h.write(a, 4096), c.h_then);
    EXPECT_EQ(h.write(a, 4096), 3u);  // from then on the handle's own again
  }
}

TEST_F(BufferWriters, TheSameStartWithAnotherSizeIsAnotherBuffer) {
  Writer h;
  EXPECT_EQ(h.write(at(0), 4096), 0u);
  EXPECT_EQ(h.write(at(0), 2048), 0u);
  EXPECT_EQ(h.write(at(0), 4096), 0u);  // the shorter write went into it
  EXPECT_EQ(h.write(at(0), 4096), 3u);
}

TEST_F(BufferWriters, ABufferPushedOutOfTheTableIsUnknown) {
  // After writes into as many other buffers as the table holds, the first one is forgotten;
  // one fewer, and it is still known.
  Writer h;
  std::vector<uint64_t> others(rux::kBufferTableEntries * 8, 0);
  EXPECT_EQ(h.write(at(0), 64), 0u);
  for (int i = 0; i < rux::kBufferTableEntries - 1; ++i) h.write(others.data() + 8 * i, 64);
  EXPECT_EQ(h.write(at(0), 64), 1u);
  for (int i = 0; i < rux::kBufferTableEntries; ++i) h.write(others.data() + 8 * i, 64);
  EXPECT_EQ(h.write(at(0), 64), 0u);
}

TEST_F(BufferWriters, ARunIsNeverTakenForAnotherHandles) {
  // Two handles with the same run numbers: each names only its own runs.
  Writer h, g;
  EXPECT_EQ(h.write(at(0), 512), 0u);    // h run 1 into A
  EXPECT_EQ(g.write(at(512), 512), 0u);  // g run 1 into B
  EXPECT_EQ(g.write(at(0), 512), 0u);    // g run 2 into A, which h wrote
  EXPECT_EQ(h.write(at(512), 512), 0u);  // h run 2 into B, which g wrote
  EXPECT_EQ(g.write(at(0), 512), 2u);
  EXPECT_EQ(h.write(at(512), 512), 2u);
}

}  // namespace
