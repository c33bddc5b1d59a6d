// Error measures between sample arrays and an in-place rescaling of a 16-bit array.
#include <cfloat>
#include <cmath>
#include <limits>

#include "rux/utils/c_utils.h"
#include "utils/c_utils_internal.h"

namespace {

// 2^-frac computed in double and narrowed to float (a value beyond the float range becomes inf).
inline float fixed_point_scale(int32_t frac) {
  // A large negative frac makes the double scale exceed the float range, giving infinity; a large
  // positive one narrows to a tiny value or 0.
  const double scale = std::ldexp(1.0, -frac);
  if (scale > static_cast<double>(FLT_MAX)) return std::numeric_limits<float>::infinity();
  return static_cast<float>(scale);
}

// 1 / norm in float, 0 for a zero norm.
template <typename T>
inline float reciprocal_or_zero(T norm) {
  // A zero norm gives a factor of 0, so that array's values drop out and only its partner's remain
  // in the distance.
  return norm == 0 ? 0.0f : 1.0f / static_cast<float>(norm);
}

}  // namespace

extern "C" double get_mse(const uint16_t* a, const uint16_t* b, uint32_t n, int16_t frac_a, int16_t frac_b) {
  // An empty range returns 0 before the pointers are checked; missing arrays give NaN.
  if (n == 0) return 0.0;
  if (!a || !b) return std::numeric_limits<double>::quiet_NaN();
  const float fa = fixed_point_scale(frac_a);
  const float fb = fixed_point_scale(frac_b);
  double sum = 0.0;
  for (uint32_t i = 0; i < n; ++i) {
    // Each sample is a fixed-point value scaled by 2^-frac: 512 with frac 8 is 2.0; the difference
    // is formed in float, then squared and summed in double.
    const float d = static_cast<float>(a[i]) * fa - static_cast<float>(b[i]) * fb;
    sum += static_cast<double>(d) * static_cast<double>(d);
  }
  return sum / n;
}

extern "C" float get_psnr(const uint16_t* a, const uint16_t* b, uint32_t n, uint16_t frac_a, uint16_t frac_b,
                          uint16_t peak) {
  // The unsigned frac values are reinterpreted as int16, so 65535 becomes -1, a scale of 2.
  const double mse = get_mse(a, b, n, static_cast<int16_t>(frac_a), static_cast<int16_t>(frac_b));
  // Identical or empty inputs return the 999 sentinel instead of an infinite ratio.
  if (mse == 0.0) return 999.0f;
  // At most 65535^2, which fits in 32 bits. Example: peak 255 and mse 65.025 give 10 * log10(1000)
  // = 30.
  const uint32_t peak_squared = static_cast<uint32_t>(peak) * peak;
  return static_cast<float>(10.0 * std::log10(peak_squared / mse));
}

extern "C" float normalize_and_calculate_L1_distance(const int32_t* a, int32_t norm_a, const int32_t* b,
                                                     int32_t norm_b, uint32_t n) {
  if (n != 0 && (!a || !b)) return std::numeric_limits<float>::quiet_NaN();
  const float sa = reciprocal_or_zero(norm_a);
  const float sb = reciprocal_or_zero(norm_b);
  float sum = 0.0f;
  for (uint32_t i = 0; i < n; ++i) sum += std::fabs(static_cast<float>(a[i]) * sa - static_cast<float>(b[i]) * sb);
  return sum;
}

extern "C" float normalize_and_calculate_L2_distance(const uint32_t* a, uint32_t norm_a, const uint32_t* b,
                                                     uint32_t norm_b, uint32_t n) {
  if (n != 0 && (!a || !b)) return std::numeric_limits<float>::quiet_NaN();
  const float sa = reciprocal_or_zero(norm_a);
  const float sb = reciprocal_or_zero(norm_b);
  float sum = 0.0f;
  for (uint32_t i = 0; i < n; ++i) {
    const float d = static_cast<float>(a[i]) * sa - static_cast<float>(b[i]) * sb;
    sum += d * d;
  }
  return sum;
}

extern "C" void normalize_array_uint16(uint16_t* data, uint32_t n, uint32_t numerator, uint32_t denominator) {
  // A zero denominator, an empty range or a null array leaves the data unchanged.
  if (denominator == 0 || n == 0 || !data) return;
  const float num = static_cast<float>(numerator);
  const float den = static_cast<float>(denominator);
  for (uint32_t i = 0; i < n; ++i) {
    // Adding 0.5 before truncation rounds halves up; results above 65535 keep only their low 16
    // bits, so 40000 * 2 / 1 gives 80000 and stores 14464.
    data[i] = rux::c_utils::low16_of_trunc(static_cast<float>(data[i]) * num / den + 0.5f);
  }
}
