// Conversions and 32-bit integer arithmetic with defined results on every input.
//
// The block utilities reproduce arithmetic that was written for 32-bit registers: integer sums
// and products that wrap, and float-to-int conversions. These helpers give the wrapped result
// without signed-overflow undefined behaviour, and convert floating values only after testing
// their range (converting an out-of-range value is undefined behaviour).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace rux::numeric {

// Two's-complement 32-bit arithmetic: the low 32 bits of the exact result.
inline int32_t wrap_add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrap_sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t wrap_mul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Left shift of the 32-bit pattern; a count outside 0..31 shifts every bit out.
inline int32_t wrap_shl(int32_t v, int s) {
  if (s < 0 || s > 31) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(v) << s);
}
inline uint32_t wrap_shl(uint32_t v, int s) {
  if (s < 0 || s > 31) return 0;
  return v << s;
}
// Arithmetic right shift; a count above 31 leaves the sign (0 or -1).
inline int32_t shift_right_arith(int32_t v, int s) {
  if (s <= 0) return v;
  if (s > 31) return v < 0 ? -1 : 0;
  return v >> s;
}

// Nearest int for an already integral value: saturated to the int range, NaN gives 0.
inline int32_t saturate_to_int(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
inline int32_t saturate_to_int(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Truncation toward zero, saturated to the int range; NaN gives 0. The conversion of an in-range
// value truncates by itself, and a value reaches a bound exactly when its truncation does (the
// bounds are integers), so no call to trunc is needed.
inline int32_t trunc_to_int(double v) { return saturate_to_int(v); }

// trunc(x) in single precision without a libm call: below 2^23 in magnitude the conversion through
// int truncates exactly, from there on every float is an integer already (NaN stays NaN). A zero
// keeps no sign: callers compare or convert the result.
inline float trunc_f(float x) { return std::fabs(x) < 8388608.0f ? static_cast<float>(static_cast<int32_t>(x)) : x; }

// Round half away from zero in double: add 0.5 and truncate for values of 0 or more, subtract 0.5
// and truncate below 0. Saturated to the int range; NaN gives 0.
inline int32_t round_half_away(double v) { return v >= 0.0 ? trunc_to_int(v + 0.5) : trunc_to_int(v - 0.5); }

// The same rule in single precision: trunc(x + 0.5f) above 0, else ceil(x - 0.5f). The sum is
// rounded to float first, as written; below 0.5 the difference is negative, where ceil and
// truncation agree.
inline int32_t round_half_away_f(float x) {
  return x > 0.0f ? trunc_to_int(static_cast<double>(x + 0.5f)) : trunc_to_int(static_cast<double>(x - 0.5f));
}

// 64-bit forms: conversions saturate to the int64 range (NaN gives 0), and products, sums and
// left shifts saturate instead of overflowing.
inline int64_t saturate_to_i64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}
inline int64_t trunc_to_i64(double v) { return saturate_to_i64(std::trunc(v)); }
inline int64_t round_half_away_i64(double v) { return v >= 0.0 ? trunc_to_i64(v + 0.5) : trunc_to_i64(v - 0.5); }
inline int64_t round_half_away_i64f(float x) {
  return x > 0.0f ? trunc_to_i64(std::trunc(x + 0.5f)) : trunc_to_i64(std::ceil(x - 0.5f));
}
inline int64_t saturating_mul(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}
inline int64_t saturating_add(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return a < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}
// v * 2^s for s in 0..62; a negative count leaves v.
inline int64_t saturating_shl(int64_t v, int s) {
  if (s <= 0) return v;
  return saturating_mul(v, int64_t{1} << (s > 62 ? 62 : s));
}

}  // namespace rux::numeric
