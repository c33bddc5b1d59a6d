// Default-cell rules shared by the kernel parameter record sources.
//
// Each returns a rux::rec::Rule, usable wherever a field list takes a default or no-op cell:
//   repeat(block)            the block over and over until the field is full
//   repeat(block, times)     the block `times` times, then zeros
//   evenly_spaced(span, n)   element i is span * i / n to the nearest integer (halves away from 0)
#pragma once

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace rux {
namespace isp {

// Nearest integer to numerator / denominator (denominator > 0), halves away from zero.
constexpr int64_t nearest_quotient(int64_t numerator, int64_t denominator) {
  return numerator >= 0 ? (2 * numerator + denominator) / (2 * denominator)
                        : -((-2 * numerator + denominator) / (2 * denominator));
}

struct RepeatedBlock {
  const int32_t* block;
  std::size_t size;
  std::size_t times;  // 0: until the field is full
  void operator()(int32_t* field, std::size_t count) const {
    const std::size_t filled = times == 0 ? count : times * size;
    for (std::size_t i = 0; i < count; ++i) field[i] = i < filled ? block[i % size] : 0;
  }
};

template <std::size_t N>
constexpr rec::Rule<RepeatedBlock> repeat(const int32_t (&block)[N], std::size_t times = 0) {
  return rec::rule(RepeatedBlock{block, N, times});
}

struct EvenlySpaced {
  int64_t span;
  int64_t parts;
  void operator()(int32_t* field, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) {
      field[i] = static_cast<int32_t>(nearest_quotient(span * static_cast<int64_t>(i), parts));
    }
  }
};

constexpr rec::Rule<EvenlySpaced> evenly_spaced(int64_t span, int64_t parts) {
  return rec::rule(EvenlySpaced{span, parts});
}

}  // namespace isp
}  // namespace rux
