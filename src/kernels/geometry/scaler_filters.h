// Filter shapes shared by the polyphase scalers: the cubic convolution kernel and the rounding of
// a tap into its register range; and the test of a usable resolution.
#pragma once

#include <algorithm>
#include <cstdint>

#include "rux/rux_types.h"
#include "utils/round_and_wrap.h"

namespace rux {

// Cubic convolution weight at distance x with parameter a, single precision: (a + 2)|x|^3 -
// (a + 3)|x|^2 + 1 within 1, a|x|^3 - 5a|x|^2 + 8a|x| - 4a within 2, 0 beyond.
float bicubic_kernel(float x, float a);

// A filter tap rounded half away from zero and kept within -limit .. limit.
inline int32_t scaler_tap(float value, int32_t limit) {
  return std::clamp(rux::numeric::round_half_away(static_cast<double>(value)), -limit, limit);
}

// An int64 quotient or product kept within lo .. hi (scaler ratios and Q16 positions).
inline int32_t clamp_to_field(int64_t value, int64_t lo, int64_t hi) {
  return static_cast<int32_t>(std::clamp(value, lo, hi));
}

// Whether every size of the resolution information is at least 1 (the ratios divide by them).
inline bool sizes_usable(const jeb_isp_vmo_resolution_info& res) {
  return res.input_width >= 1 && res.input_height >= 1 && res.output_width >= 1 && res.output_height >= 1;
}

}  // namespace rux
