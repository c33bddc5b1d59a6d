/*
 * Replaces global operator new and delete so that a test can fail allocations on its own thread: a
 * FailingAllocation resets the thread's counter and target, and while it lives each new counts one
 * allocation and fails the nth, or every one with kEvery.
 */
#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so that handles running on other threads are never disturbed.
thread_local bool t_counting = false;
thread_local int64_t t_count = 0;
thread_local int64_t t_fail_at = 0;

bool this_allocation_fails() {
  if (!t_counting) return false;
  // Counting starts at 1, and counted() includes the failed allocation.
  ++t_count;
  return t_fail_at == rux_test::FailingAllocation::kEvery || t_count == t_fail_at;
}

// Size 0 becomes 1 byte, so malloc's possible null for 0 is never taken as a failure.
void* allocate(std::size_t size) { return std::malloc(size == 0 ? 1 : size); }

}  // namespace

namespace rux_test {

FailingAllocation::FailingAllocation(int64_t nth) {
  t_count = 0;
  t_fail_at = nth;
  t_counting = true;
}

FailingAllocation::~FailingAllocation() { t_counting = false; }

int64_t FailingAllocation::counted() const { return t_count; }

}  // namespace rux_test

void* operator new(std::size_t size) {
  void* p = this_allocation_fails() ? nullptr : allocate(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
// Array forms route through the scalar forms, so they are counted too.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return this_allocation_fails() ? nullptr : allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every delete form frees with free, matching allocate's malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
