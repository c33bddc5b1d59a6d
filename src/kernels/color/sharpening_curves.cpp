#include "kernels/color/sharpening_curves.h"

#include <algorithm>
#include <cmath>

#include "rux/records/algo/sharpening.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using rux::numeric::round_half_away_f;
using rux::numeric::wrap_shl;
using rux::numeric::wrap_sub;

constexpr int32_t kMaxPosition = 32767;
constexpr int32_t kMaxSlope = 1048575;

// The ramp's centre from a 15-bit setting and its two ends, 0.025 either side (float constant).
struct ramp_ends {
  double lo;
  double hi;
};
ramp_ends ramp_around(int32_t setting) {
  const double t = static_cast<double>(static_cast<float>(setting) / 32767.0f * 1.05f - 0.025f);
  const double half_width = static_cast<double>(0.025f);
  return {t - half_width, t + half_width};
}

// A ramp end as a 15-bit position: the double product narrowed to float, then rounded.
int32_t position_of(double end) { return round_half_away_f(static_cast<float>(end * 32767.0)); }

// Threshold-unit slope from (x0, y0) to (x1, y1); a vertical step is the steepest slope.
int32_t threshold_slope(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (x0 == x1) return y1 > y0 ? kMaxSlope : -kMaxSlope;
  const float slope = static_cast<float>(wrap_sub(y1, y0)) / static_cast<float>(wrap_sub(x1, x0)) * 1024.0f;
  return std::clamp(round_half_away_f(slope), -kMaxSlope, kMaxSlope);
}

// Coring-unit slope (value step << 6) / position step, 0 for a segment without width.
int32_t coring_slope(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (x1 <= x0) return 0;
  const int32_t width = wrap_sub(x1, x0);
  if (width <= 0) return 0;  // a width past the 32-bit range has no slope either
  return wrap_shl(wrap_sub(y1, y0), 6) / width;
}

}  // namespace

void SharpeningCUMask(const jeb_rux_algo_sharpening_t* sharpening, int32_t kernel[6]) {
  static constexpr int kDistance2[6] = {0, 1, 2, 4, 5, 8};
  static constexpr int kCount[6] = {1, 4, 4, 4, 8, 4};
  const float sigma = static_cast<float>(sharpening->radius) * 5.0f / 32767.0f;
  const float c = 2.0f * sigma * sigma;
  float w[6];
  float sum = 0.0f;
  for (int k = 0; k < 6; ++k) {
    w[k] = std::exp(-static_cast<float>(kDistance2[k]) / c);
    sum += static_cast<float>(kCount[k]) * w[k];
  }
  kernel[0] = round_half_away_f((1.0f - w[0] / sum) * 63.0f);
  for (int k = 1; k < 6; ++k) kernel[k] = round_half_away_f(-w[k] / sum * 63.0f);

  // Zero-sum correction: the weighted sum goes to the centre tap, in steps of 8 and 4 first.
  int32_t t = kernel[0] + 4 * kernel[1] + 4 * kernel[2] + 4 * kernel[3] + 8 * kernel[4] + 4 * kernel[5];
  const int32_t s = (t > 0) - (t < 0);
  if (std::abs(t) > 7) {
    kernel[4] -= s;
    t -= 8 * s;
  }
  if (std::abs(t) > 3) {
    kernel[2] -= s;
    t -= 4 * s;
  }
  kernel[0] -= t;
}

void SetFlatTextureThreshold(const jeb_rux_algo_sharpening_t* sharpening, int32_t x[6], int32_t y[5],
                             int32_t a[5]) {
  const ramp_ends ends = ramp_around(sharpening->threshold);
  x[0] = 0;
  y[0] = 0;
  y[1] = 0;
  if (ends.lo < 0.0) {
    x[1] = 0;
    x[2] = position_of(ends.hi);
  } else {
    x[1] = position_of(ends.lo);
    x[2] = ends.hi > 1.0 ? kMaxPosition : position_of(ends.hi);
  }
  a[1] = x[1] == x[2] ? (y[2] > 0 ? kMaxSlope : -kMaxSlope) : threshold_slope(x[1], 0, x[2], y[2]);
}

void OverUnderShootControl(const jeb_rux_algo_sharpening_t* sharpening, int32_t x[6], int32_t y[5], int32_t a[5]) {
  std::fill(y, y + 5, 0);
  if (sharpening->osc_texture_edge_sensitivity == 0) return;
  const ramp_ends ends = ramp_around(sharpening->osc_texture_edge_sensitivity);
  y[0] = 1023;
  if (ends.lo < 0.0) {
    x[0] = 0;
    x[1] = position_of(ends.hi);
  } else {
    x[0] = position_of(ends.lo);
    x[1] = ends.hi > 1.0 ? kMaxPosition : position_of(ends.hi);
  }
  a[0] = threshold_slope(x[0], y[0], x[1], y[1]);
}

void calc_coring_function(int32_t threshold, int32_t x[6], int32_t a[5], int32_t y[5]) {
  const int32_t t = threshold;
  x[0] = 0;
  y[0] = 0;
  if (t >= 11) {
    const float tf = static_cast<float>(t);
    x[1] = round_half_away_f(0.485f * tf);
    y[1] = round_half_away_f(0.0031f * tf);
    x[2] = round_half_away_f(0.75f * tf);
    y[2] = round_half_away_f(0.1012f * tf);
    x[3] = round_half_away_f(0.87f * tf);
    y[3] = round_half_away_f(0.3312f * tf);
    x[4] = t;
    y[4] = t;
  } else if (t >= 2) {
    const int32_t h = (kMaxPosition - t) / 3;
    x[1] = t - 1;
    y[1] = 0;
    x[2] = y[2] = t;
    x[3] = y[3] = t + h;
    x[4] = y[4] = t + 2 * h;
  } else {
    x[1] = y[1] = 6553;
    x[2] = y[2] = 13106;
    x[3] = y[3] = 19659;
    x[4] = y[4] = 26212;
  }
  x[5] = kMaxPosition;
  for (int k = 0; k < 4; ++k) a[k] = coring_slope(x[k], y[k], x[k + 1], y[k + 1]);
  a[4] = coring_slope(x[4], y[4], kMaxPosition, kMaxPosition);
}

namespace {

void sample_curve(const int32_t* x, const float* curve, int32_t curve_size, int32_t* out, int32_t count, float maximum,
                  int32_t clamp_max, int32_t scale, bool product) {
  const int32_t limit = std::max(clamp_max, 0);
  // Curve values clipped to [0, maximum] (not-a-number as 0); a non-positive maximum is the value.
  const auto clip = [maximum](float v) -> float {
    if (!(maximum > 0.0f)) return maximum;
    if (std::isnan(v)) return 0.0f;
    return std::clamp(v, 0.0f, maximum);
  };
  // r rounded half away from zero and held to [0, limit]: only positive values round up from 0.
  const auto store = [limit](double r) -> int32_t {
    if (!(r > 0.0)) return 0;
    const double up = r + 0.5;
    return up >= static_cast<double>(limit) + 1.0 ? limit : static_cast<int32_t>(up);
  };
  const double n = static_cast<double>(curve_size);
  const double s = static_cast<double>(scale);
  for (int32_t i = 1; i < count; ++i) {
    const double u = static_cast<double>(x[i]) * n * (1.0 / 32768.0);
    // Grid positions lie in 0..32767, so j stays inside the curve; held there all the same. For
    // u >= 0 (below 2^27 for any 32-bit position) the conversion is the floor.
    const int32_t j = std::min(static_cast<int32_t>(std::max(u, 0.0)), curve_size - 1);
    const double f = u - static_cast<double>(j);
    const double left = static_cast<double>(clip(curve[j]));
    const double right = static_cast<double>(clip(curve[std::min(j + 1, curve_size - 1)]));
    double r;
    if (product) {
      r = (static_cast<double>(j + 1) * f * right + static_cast<double>(j) * (1.0 - f) * left) / u * s;
    } else {
      r = (left * (1.0 - f) + right * f) * s;
    }
    out[i] = store(r);
  }
  if (count > 0) {
    out[0] = std::clamp(round_half_away_f(static_cast<float>(scale) * clip(curve[0])), 0, limit);
  }
}

// Sampled tables of this thread by every input byte: the tone and gamma kernels of a frame sample
// the same tuning curves, and steady frames sample nothing.
constexpr int32_t kKeptSamples = 2048;
struct SampleKey {
  int32_t curve_size;
  int32_t count;
  float maximum;
  int32_t clamp_max;
  int32_t scale;
  int32_t product;
};
struct SampledTable {
  int32_t values[kKeptSamples];
};
using SampledTableMemo =
    ContentMemo<SampledTable, sizeof(SampleKey) + kKeptSamples * sizeof(int32_t) + 2048 * sizeof(float), 4>;

}  // namespace

bool interpolate_lut(const int32_t* x, const float* curve, int32_t curve_size, int32_t* out, int32_t count,
                     float maximum, int32_t clamp_max, int32_t scale, bool product) {
  if (curve == nullptr || curve_size < 1 || curve_size > 2048) return false;
  if (count < 1 || count > kKeptSamples) {
    sample_curve(x, curve, curve_size, out, count, maximum, clamp_max, scale, product);
    return true;
  }
  const SampleKey key{curve_size, count, maximum, clamp_max, scale, product ? 1 : 0};
  const std::size_t n = static_cast<std::size_t>(count);
  const SampledTable* kept = kept_or_built<SampledTableMemo>(
      {KeyPart{&key, sizeof key}, KeyPart{x, n * sizeof(int32_t)},
       KeyPart{curve, static_cast<std::size_t>(curve_size) * sizeof(float)}},
      [&](SampledTable* table) {
        sample_curve(x, curve, curve_size, table->values, count, maximum, clamp_max, scale, product);
        return true;
      });
  if (kept == nullptr) {
    sample_curve(x, curve, curve_size, out, count, maximum, clamp_max, scale, product);
  } else {
    std::copy(kept->values, kept->values + n, out);
  }
  return true;
}

void initialize_tm_lut(int32_t* table, int32_t count, int32_t value) {
  for (int32_t i = 0; i < count; ++i) table[i] = value;
}

}  // namespace rux
