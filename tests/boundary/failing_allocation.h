// Makes the n-th allocation through operator new on the calling thread fail. This test executable
// replaces the global allocation functions, and the library's allocations resolve to them too, so
// every allocation the library makes through new (throwing or not) can be made to fail in turn.
#pragma once

#include <cstdint>

namespace rux_test {

class FailingAllocation {
 public:
  // Fails every allocation of the calling thread (and counts them).
  static constexpr int64_t kEvery = -1;

  // Counts the allocations of the calling thread from now on and fails the n-th (1-based); 0
  // fails none and only counts; kEvery fails them all.
  explicit FailingAllocation(int64_t nth);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  int64_t counted() const;
};

}  // namespace rux_test
