// The factor by which RGB-IR content scales a block's strength: 1 + (weight + 1) x IR excess, the
// IR excess measured from the brightest of the first three IR statistics entries over a family's
// own threshold, the weight growing with the exposure gain. Shared by the edge-enhancement and
// temporal noise-reduction kernels, each with its threshold of the RGB-IR record.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rux/direct_results/qov.h"
#include "rux/records/algo_records.h"

namespace rux {

// The caller tests that the statistics pointer is set. A gain that is not positive has no
// logarithm and counts as unity gain.
inline float rgbir_factor(const jeb_qov_rgbir_t& ir, float threshold,
                          const rux::jeb_rux_algo_exposure_parameters_t& exposure) {
  const float gain = exposure.analog_gain[0] * exposure.digital_gain[0];
  float excess = 0.0f;
  if (ir.limit > threshold) {
    const uint16_t level = std::max({ir.ir_levels[5], ir.ir_levels[13], ir.ir_levels[21]});
    const float v = static_cast<float>(level) - ir.ir_offset;
    if (v > 0.0f) excess = threshold >= 1.0f ? v / threshold : v;
  }
  const float l = gain > 0.0f && std::isfinite(gain) ? std::log(gain) / 0.6931472f * 0.25f : 0.0f;
  const float weight = l > 1.0f ? ir.gain_weight : ir.gain_weight * l;
  return (weight + 1.0f) * excess + 1.0f;
}

}  // namespace rux
