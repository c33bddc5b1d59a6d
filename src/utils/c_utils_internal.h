// Helpers shared by the C-linkage utility layer: status codes, size guards, float-to-integer
// conversions that stay defined for every input, and a zero-filled heap block.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace rux::c_utils {

constexpr int32_t kStatusOk = 0;
constexpr int32_t kStatusFailedStep = 2;
constexpr int32_t kStatusNoMemory = 4;
constexpr int32_t kStatusBadArgument = 32;

// True when the product of the sizes fits in 32 bits (the width of the index arithmetic).
inline bool product_fits_u32(uint64_t a, uint64_t b, uint64_t c = 1) {
  if (a == 0 || b == 0 || c == 0) return true;
  const uint64_t limit = UINT32_MAX;
  if (a > limit || b > limit || c > limit) return false;
  const uint64_t ab = a * b;
  return ab <= limit && ab * c <= limit;
}

// Integer part (truncation toward zero) of v as a 64-bit value; 0 for NaN and for values whose
// integer part does not fit, so the conversion is always defined.
inline int64_t trunc_to_i64(float v) {
  if (!(std::fabs(v) < 9.2233720e18f)) return 0;
  return static_cast<int64_t>(v);
}

// Low 16 bits of the integer part of v.
inline uint16_t low16_of_trunc(float v) { return static_cast<uint16_t>(static_cast<uint64_t>(trunc_to_i64(v))); }

// Low 32 bits of the integer part of v, as a signed value.
inline int32_t low32_of_trunc(float v) { return static_cast<int32_t>(static_cast<uint32_t>(trunc_to_i64(v))); }

// 2^-bits as a float, bits taken as a shift count (low 5 bits).
inline float pow2_neg(uint32_t bits) { return std::ldexp(1.0f, -static_cast<int>(bits & 31u)); }
inline float pow2(uint32_t bits) { return std::ldexp(1.0f, static_cast<int>(bits & 31u)); }

// A zero-filled heap block of `count` elements, freed on scope exit. Allocation never throws;
// test ok() before use.
template <typename T>
class ZeroedBlock {
 public:
  explicit ZeroedBlock(std::size_t count) : data_(count ? static_cast<T*>(std::calloc(count, sizeof(T))) : nullptr),
                                            count_(count) {}
  ~ZeroedBlock() { std::free(data_); }
  ZeroedBlock(const ZeroedBlock&) = delete;
  ZeroedBlock& operator=(const ZeroedBlock&) = delete;

  bool ok() const { return count_ == 0 || data_ != nullptr; }
  T* get() { return data_; }
  T& operator[](std::size_t i) { return data_[i]; }

 private:
  T* data_;
  std::size_t count_;
};

}  // namespace rux::c_utils
