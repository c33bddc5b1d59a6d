// The local tone mappers' global tone curve from the tuning's tone map.
#include "kernels/color/ltm_common.h"

#include <algorithm>
#include <cmath>

#include "platform/jeb_log.h"
#include "rux/records/algo/tone.h"
#include "utils/round_and_wrap.h"

namespace rux::ltm_common {

namespace {

using rux::numeric::round_half_away_f;

// Fallback curve, used in place of tone-map samples; norm_gtm still normalises and clamps it.
constexpr float kDefaultGtm[15] = {7338,  29350, 30748, 31194, 31582, 31612, 31316, 30516,
                                   28773, 25902, 23356, 20985, 19134, 17586, 16384};
// Knots 4..13 take the mean of three tone-map entries around them.
constexpr int kMeanOf[10][3] = {{5, 6, 9},        {9, 12, 18},       {19, 25, 38},    {39, 52, 80},
                                {81, 109, 169},   {170, 230, 295},   {295, 360, 492}, {493, 625, 793},
                                {793, 961, 1212}, {1212, 1463, 1755}};

float round_f(float v) { return static_cast<float>(round_half_away_f(v)); }

}  // namespace

// Knots 0..3 take tone-map entries 0..3, knots 4..13 the rounded mean of the three entries in
// kMeanOf, e.g. y[4] = round((t[5] + t[6] + t[9]) / 3), and knot 14 entry 2047. A null map or any
// size other than 2048 logs a warning and gets kDefaultGtm.
void calc_gtm_cu(const jeb_rux_algo_gamma_tone_map_t* gamma_tone_map, float (&y)[15]) {
  if (gamma_tone_map == nullptr || gamma_tone_map->tone_map_lut_size != 2048) {
    if (gamma_tone_map == nullptr) {
      jeb_log(2, "JEBRUX: WARNING: gamma_tone_map is nullptr, using default configuration");
    } else {
      jeb_log(2, "JEBRUX: WARNING: gamma_tone_map size: %d and it's different than 2048. using default configuration",
              static_cast<int>(gamma_tone_map->tone_map_lut_size));
    }
    std::copy(kDefaultGtm, kDefaultGtm + 15, y);
    return;
  }
  const float* t = gamma_tone_map->tone_map;
  for (int i = 0; i < 4; ++i) y[i] = t[i];
  for (int i = 0; i < 10; ++i) y[4 + i] = round_f((t[kMeanOf[i][0]] + t[kMeanOf[i][1]] + t[kMeanOf[i][2]]) / 3.0f);
  y[14] = t[2047];
}

void norm_gtm(const int32_t* norm_x, const int32_t* norm_y, const int32_t* norm_slopes, float (&y)[15],
              float (&slopes)[14], float max_y, float max_slope) {
  for (int i = 0; i < 14; ++i) {
    // Each value is divided by its norm value and quartered, e.g. 1000 over 250 gives 1; a zero
    // norm multiplies by max_y instead, and the clamp keeps values in [1, max_y].
    const float v = norm_y[i] != 0 ? round_f(y[i] / static_cast<float>(norm_y[i]) * 0.25f) : y[i] * max_y;
    y[i] = std::clamp(v, 1.0f, max_y);
  }
  // Divisor of the last value, from the norm unit's last segment; 64 bits keep the x times slope
  // product from overflowing.
  const int64_t d = int64_t{norm_x[14]} - int64_t{norm_x[13]} * norm_slopes[13] + norm_y[13];
  const float last = d != 0 ? round_f(y[14] / static_cast<float>(d) * 0.25f) : y[14] * max_y;
  y[14] = std::clamp(last, 1.0f, max_y);
  // Slopes are the rise per knot in 1/256 units, rounded up and clamped to ±max_slope; the right
  // value becomes the mean of itself and the left value carried along that slope, so later slopes
  // start from it. E.g. 10 to 20 over dx 16: slope 160, line end 20, mean 20.
  for (int k = 0; k < 14; ++k) {
    const float dx = static_cast<float>(kGtmKnots[k + 1] - kGtmKnots[k]);
    slopes[k] = std::clamp(std::ceil((y[k + 1] - y[k]) / dx * 256.0f), -max_slope, max_slope);
    y[k + 1] = std::clamp(round_f((dx / 256.0f * slopes[k] + y[k] + y[k + 1]) * 0.5f), 1.0f, max_y);
  }
}

// Only 14 values are written; y[14] shapes just the last slope.
void write_gtm_curve(const jeb_rux_algo_gamma_tone_map_t* gamma_tone_map, const int32_t* norm_x, const int32_t* norm_y,
                     const int32_t* norm_slopes, int32_t (&cu_y)[14], int32_t (&cu_slopes)[14]) {
  float y[15];
  float slopes[14];
  calc_gtm_cu(gamma_tone_map, y);
  norm_gtm(norm_x, norm_y, norm_slopes, y, slopes, 255.0f, 4095.0f);
  for (int k = 0; k < 14; ++k) {
    cu_y[k] = rux::numeric::trunc_to_int(static_cast<double>(y[k]));
    cu_slopes[k] = rux::numeric::trunc_to_int(static_cast<double>(slopes[k]));
  }
}

}  // namespace rux::ltm_common
