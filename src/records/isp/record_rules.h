// Default-cell rules shared by the kernel parameter record sources.
//
// Each returns a rux::rec::Rule, usable wherever a field list takes a default or no-op cell:
//   repeat(block)            the block over and over until the field is full
//   repeat(block, times)     the block `times` times, then zeros
//   evenly_spaced(span, n)   element i is span * i / n to the nearest integer (halves away from 0)
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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
  // The block once, then the filled part doubled by copies of itself (each copy a whole number of
  // blocks), then the zeros.
  void operator()(int32_t* field, std::size_t count) const {
    const std::size_t filled = size == 0 ? 0 : times == 0 || times * size > count ? count : times * size;
    std::size_t done = filled < size ? filled : size;
    for (std::size_t i = 0; i < done; ++i) field[i] = block[i];
    while (done < filled) {
      const std::size_t more = done < filled - done ? done : filled - done;
      std::memcpy(field + done, field, more * sizeof(int32_t));
      done += more;
    }
    for (std::size_t i = filled; i < count; ++i) field[i] = 0;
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
