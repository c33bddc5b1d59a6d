// Small helpers shared by the buffer, format and data-movement kernels: reading the run-kernel
// entry's words the way these kernels compare them, and bit masks from a caller's bit depth.
#pragma once

#include <algorithm>
#include <cstdint>

#include "rux/rux_types.h"
#include "utils/round_and_wrap.h"

namespace rux_io {

// The entry's bit depths and metadata words are unsigned on the wire; the kernels compare them as
// signed 32-bit values.
inline int32_t as_signed(uint32_t word) { return static_cast<int32_t>(word); }

// The entry's resolution information, or null without an entry.
inline const jeb_isp_vmo_resolution_info* resolution_of(const jeb_isp_vmo_run_kernels* entry) {
  return entry != nullptr ? entry->resolution_info : nullptr;
}

// The window between two margins of a size, on 32-bit register arithmetic.
inline int32_t inner_size(int32_t size, int32_t first_margin, int32_t second_margin) {
  return rux_numeric::wrap_sub(rux_numeric::wrap_sub(size, first_margin), second_margin);
}

// (1 << bits) - 1 without an out-of-range shift: 0 for a depth of 0 or below, `widest` for a depth
// of 31 or more (the largest value the receiving field allows).
inline int32_t low_bits_mask(int64_t bits, int32_t widest) {
  if (bits <= 0) return 0;
  if (bits >= 31) return widest;
  return static_cast<int32_t>((int64_t{1} << bits) - 1);
}

// v held to lo..hi, computed on 64 bits so that no difference or sum before it can overflow.
inline int32_t hold(int64_t v, int64_t lo, int64_t hi) { return static_cast<int32_t>(std::clamp(v, lo, hi)); }

// value rounded up to a multiple of n (n > 0): the value itself when the remainder is 0, else
// value + n - remainder (the remainder takes the sign of the value); saturated to the int range.
inline int32_t round_up_to(int32_t value, int32_t n) {
  const int64_t remainder = value % n;
  if (remainder == 0) return value;
  return hold(int64_t{value} + n - remainder, INT32_MIN, INT32_MAX);
}

}  // namespace rux_io
