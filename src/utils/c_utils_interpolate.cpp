// Integer interpolation in a table of ascending sample positions.
#include "rux/utils/c_utils.h"

namespace {

// 32-bit integer arithmetic that wraps like the hardware instead of overflowing.
inline int32_t wrap_add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrap_sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t wrap_mul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Division truncating toward zero; the one quotient that does not fit wraps.
inline int32_t wrap_div(int32_t a, int32_t b) {
  if (b == -1) return wrap_sub(0, a);
  return a / b;
}

inline void set_info(linear_interpolation_info* info, int32_t lower, int32_t upper, float lower_weight,
                     float upper_weight) {
  if (!info) return;
  info->lower_index = lower;
  info->upper_index = upper;
  info->lower_weight = lower_weight;
  info->upper_weight = upper_weight;
}

}  // namespace

extern "C" int32_t linear_interpolate_i(const int32_t* xs, const int32_t* ys, int32_t n, int32_t xq,
                                        linear_interpolation_info* info) {
  // An empty (or missing) table has nothing to interpolate.
  if (n <= 0 || !xs || !ys) return 0;
  if (xs[0] >= xq || n == 1) {
    set_info(info, 0, 0, 1.0f, 0.0f);
    return ys[0];
  }
  const int32_t last = n - 1;
  if (xs[last] > xq) {
    for (int32_t i = 1; i < n; ++i) {
      if (xs[i] >= xq && xs[i] > xs[i - 1]) {
        const int32_t span = wrap_sub(xs[i], xs[i - 1]);
        const int32_t to_upper = wrap_sub(xs[i], xq);
        const int32_t from_lower = wrap_sub(xq, xs[i - 1]);
        set_info(info, i - 1, i, static_cast<float>(to_upper) / static_cast<float>(span),
                 static_cast<float>(from_lower) / static_cast<float>(span));
        return wrap_div(wrap_add(wrap_mul(ys[i - 1], to_upper), wrap_mul(ys[i], from_lower)), span);
      }
    }
  }
  // At or beyond the last position, or positions that never ascend past xq.
  set_info(info, last, last, 0.0f, 1.0f);
  return ys[last];
}
