// A global operator new that counts every allocation of the program, the library's included (its
// calls bind to the program's operators). Include this header in exactly one source file of a
// program: it defines the replaceable allocation functions.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace rux_test {

inline std::atomic<long>& allocation_counter() {
  static std::atomic<long> count{0};
  return count;
}

// Allocations made through operator new since the program started.
inline long allocations() { return allocation_counter().load(std::memory_order_relaxed); }

}  // namespace rux_test

namespace rux_test_detail {

inline void* counted_allocation(std::size_t size) {
  rux_test::allocation_counter().fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

// Kept out of line: the compiler would otherwise pair the inlined free with operator new.
[[gnu::noinline]] inline void counted_release(void* p) noexcept { std::free(p); }

}  // namespace rux_test_detail

// Every plain form goes through malloc and free, so that no form pairs with another library's.
void* operator new(std::size_t size) {
  if (void* p = rux_test_detail::counted_allocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = rux_test_detail::counted_allocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return rux_test_detail::counted_allocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return rux_test_detail::counted_allocation(size);
}
void operator delete(void* p) noexcept { rux_test_detail::counted_release(p); }
void operator delete[](void* p) noexcept { rux_test_detail::counted_release(p); }
void operator delete(void* p, std::size_t) noexcept { rux_test_detail::counted_release(p); }
void operator delete[](void* p, std::size_t) noexcept { rux_test_detail::counted_release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { rux_test_detail::counted_release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { rux_test_detail::counted_release(p); }
