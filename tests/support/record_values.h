// Small value helpers shared by the kernel tests: a tuning record at its built-in defaults, and a
// fixed-size array as a vector (so that gtest prints the whole of it when a comparison fails) or
// as a std::array (to compare with a brace list of the same length).
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "rux/records/algo_records.h"

namespace rux_test {

template <typename Record>
Record defaults() {
  Record r;
  rux::init(&r);
  return r;
}

template <typename T, std::size_t N>
std::vector<T> vec(const T (&a)[N]) {
  return std::vector<T>(a, a + N);
}

template <typename T, std::size_t N>
std::array<T, N> as_array(const T (&a)[N]) {
  std::array<T, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = a[i];
  return out;
}

}  // namespace rux_test
