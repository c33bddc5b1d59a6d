// Noise-model arithmetic of the xnr5 kernels (see the header). Loops run in ascending index order
// and float sums accumulate in that order; rounding is half away from zero.
#include "kernels/nr/xnr5_noise_model.h"

#include <algorithm>
#include <cmath>

#include "kernels/nr/bnlm_noise_model.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "utils/filter_utils.h"
#include "utils/round_and_wrap.h"

namespace xnr5_common {

namespace {

using rux::numeric::round_half_away;
using rux::numeric::round_half_away_f;
using rux::numeric::trunc_to_int;
using rux::numeric::wrap_sub;

constexpr float kLn2 = 0.6931472f;  // base-2 logarithms are taken as ln(x) / kLn2

// A level of 0 gives negative infinity, and negative levels give NaN; callers either clamp the
// result or feed it to std::pow.
float log2_single(float z) { return std::log(z) / kLn2; }

// -128 log2(z) clamped to 0..1023 and rounded; a level of 0 gives 1023.
int32_t log_code(float z) {
  // Worked values: z = 0.5 gives 128 and z = 0.25 gives 256. Any level above 1 gives a negative t,
  // which is clamped to 0.
  float t = -128.0f * std::log(z) / kLn2;
  if (t > 1023.0f) t = 1023.0f;
  if (t < 0.0f) t = 0.0f;
  return round_half_away_f(t);
}

// Half away from zero kept in double, so that infinities and NaN survive to the final clamp.
double round_keep(double v) { return v >= 0.0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5); }

// A slope into -8192..8191: truncated inside, 8191 at or above, -8192 below (NaN included).
int32_t slope_code(double s) {
  // Worked values: 8190.7 truncates to 8190, 8191.0 becomes 8191, and -9000 becomes -8192.
  if (s > -8192.0 && s < 8191.0) return static_cast<int32_t>(std::trunc(s));
  return s >= 8191.0 ? 8191 : -8192;
}

constexpr int kKnotIndex[5] = {0, 3, 7, 11, 15};  // curve points sampled into the 5-knot tables

}  // namespace

// The result is negative when *a should come first, so larger values sort ahead. For example, (5,
// 3) gives -1 and (3, 5) gives 1.
int compare_descending(const int* a, const int* b) {
  if (*a > *b) return -1;
  return *a == *b ? 0 : 1;
}

// The first segment k with x[k] <= query < x[k+1] is used. If no segment matches, seg stays 0 and
// the first segment is extended linearly. Example: x = {0, 100, …} and y = {0, 50, …} with query
// 40 gives 0 + 50·40/100 = 20.
float interpolate_factor(const factor_table& table, int query) {
  int seg = 0;
  for (int k = 0; k < 4; ++k) {
    if (table.x[k] <= query && query < table.x[k + 1]) {
      seg = k;
      break;
    }
  }
  const int32_t xa = table.x[seg];
  const int32_t xb = table.x[seg + 1];
  const int32_t ya = table.y[seg];
  const int32_t yb = table.y[seg + 1];
  // Equal knots return the left value rather than dividing by zero.
  if (xa == xb) return static_cast<float>(ya);
  return static_cast<float>(ya) + static_cast<float>(wrap_sub(yb, ya)) * static_cast<float>(wrap_sub(query, xa)) /
                                      static_cast<float>(wrap_sub(xb, xa));
}

// Each ratio is an exposure time over the shortest one, listed longest first. Example: times {10,
// 40, 20} sort to {40, 20, 10}, so count is 2 and etr is {4, 2, 1}. A null record or an exposure
// count outside 2..4 yields count 0 and etr[0] = 1. etr must hold up to 4 entries.
void calculate_etr(int& count, float* etr, const rux::jeb_rux_algo_exposure_parameters_t* exposure) {
  const int n = exposure != nullptr ? exposure->num_of_exposures : 0;
  if (n < 2 || n > 4) {
    count = 0;
    etr[0] = 1.0f;
    return;
  }
  count = n - 1;
  int sorted[4];
  std::copy(exposure->exposure_times, exposure->exposure_times + n, sorted);
  std::sort(sorted, sorted + n, [](const int& a, const int& b) { return compare_descending(&a, &b) < 0; });
  for (int i = 0; i < count; ++i) etr[i] = static_cast<float>(sorted[i]) / static_cast<float>(sorted[count]);
  etr[count] = 1.0f;
}

// The running maximum starts at 1e-8, so the division never uses zero. Example: {2, 4, 1} becomes
// {0.5, 1, 0.25} and 4 is returned. When n < 1, nothing is written.
float normalize_noise_model(const float* in, float* out, int n) {
  if (n < 1) return 0.0f;
  float m = 1e-8f;
  for (int i = 0; i < n; ++i) {
    if (in[i] > m) m = in[i];
  }
  for (int i = 0; i < n; ++i) out[i] = in[i] / m;
  return m;
}

// Each of the three curves' 16 points is spread evenly over 128·range_min..128·range_max. Five of
// those points become knots: x is the rounded position and y is the -128 log2 code of the
// normalised value. Example: a range of 0..1 gives step 128/15, so index 3 lands at x = 26, and a
// value of 0.5 gives y = 128.
void create_NM_DEF(const paraFac_nm* source, paraFac* tables) {
  for (int k = 0; k < 3; ++k) {
    const float lo = 128.0f * source->range[k].range_min;
    const float step = (128.0f * source->range[k].range_max - lo) / 15.0f;
    float curve[16];
    normalize_noise_model(source->curve[k], curve, 16);
    factor_table& table = tables->table[k];
    for (int j = 0; j < 5; ++j) {
      const int i = kKnotIndex[j];
      const float x = step * static_cast<float>(i) + lo;
      // Negative values become 0. The log is then negative infinity, so y_log is positive infinity
      // and is capped to 1023.
      const float v = curve[i] < 0.0f ? 0.0f : curve[i];
      const float y_log = -128.0f * std::log(v) / kLn2;
      const float y = y_log < 1023.0f ? y_log : 1023.0f;
      table.x[j] = round_half_away_f(x);
      table.y[j] = round_half_away_f(y);
    }
  }
}

// The three interpolated codes are added in float, then truncated into 0..4095. A NaN sum gives 0.
int ConfigNoiseModel(paraFac* tables, int q0, int q1, int q2) {
  const float s = (interpolate_factor(tables->table[0], q0) + interpolate_factor(tables->table[1], q1)) +
                  interpolate_factor(tables->table[2], q2);
  if (!(s > 0.0f)) return 0;
  if (s >= 4095.0f) return 4095;
  return static_cast<int>(s);
}

// When dlexa or dol is null, the result is marked invalid with zeros. Otherwise it is always
// valid. The knees are sqrt((level · threshold / 1048575 · 2^(bits − log2 ratio) − 1) /
// max_level). Example: a level-times-threshold product equal to 1048575, with bits 15 and a ratio
// of 1, gives sqrt(32767 / 32767) = 1.
void genMultisample(int level_a, int level_b, const vuq_general_data_t* general,
                    const rux::jeb_rux_algo_exposure_parameters_t* exposure, const rux::jeb_rux_algo_dol_1_0_t* dol,
                    const jeb_dlexa_results* dlexa, multiSample* out) {
  if (out == nullptr) return;
  if (dlexa == nullptr || dol == nullptr) {
    *out = multiSample{false, 0.0f, 0.0f, 0.0f, 0.0f};
    return;
  }
  const int32_t mode = dlexa->mode;
  const float rb = dlexa->gain;

  float etr[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  int count = 1;
  float e0 = 0.0f;
  float e1 = 0.0f;
  int idx = 0;
  bool mixed = false;
  int bits = 15;
  float max_level = 32767.0f;
  if (exposure != nullptr) {
    calculate_etr(count, etr, exposure);
    // With a single exposure, count is 0, so idx would be -1; the clamp makes it 0.
    idx = std::clamp(count - 1, 0, 3);
    e0 = etr[0];
    e1 = etr[1];
    // Only three exposures (two ratios) in mode 1 take knee_a from the medium burnt threshold.
    mixed = count == 2 && mode == 1;

    const float g0 = exposure->analog_gain[0] * exposure->digital_gain[0];
    const float gc = exposure->analog_gain[count] * exposure->digital_gain[count];
    // Gains are paired by comparing exposure times, so the array order does not decide which gain
    // is long and which is short. When count is 0, both gains are g0.
    const bool first_longer = exposure->exposure_times[0] > exposure->exposure_times[count];
    const float g_long = first_longer ? g0 : gc;
    const float g_short = first_longer ? gc : g0;

    if (general != nullptr) {
      const float d = static_cast<float>(general->bit_depth_packed);
      float m;
      if (count <= 0) {
        m = d;
      } else if (mode == 1) {
        // Example: equal gains, e0 = 16 and a packed depth of 12 give m = 4 + 12 = 16. That is
        // above 15, so the 20-bit range is used.
        m = log2_single(g_long * e0 / g_short) + d;
      } else if (mode == 2 || mode == 4) {
        m = log2_single(g_long * (rb * e0) / g_short) + d;
      } else {
        // Modes other than 1, 2 and 4 replace the packed bit depth with 15.
        m = log2_single(g_long * e0 / g_short) + 15.0f;
      }
      if (m > 15.0f) {
        bits = 20;
        max_level = 1048575.0f;
      }
    }
  }

  const float t = static_cast<float>(dol->long_maps_burnt_threshold);
  const float s0 = std::pow(2.0f, static_cast<float>(bits) - log2_single(e0));
  const float knee_b = std::pow((static_cast<float>(level_b) * t / 1048575.0f * s0 - 1.0f) / max_level, 0.5f);
  const float s1 = std::pow(2.0f, static_cast<float>(bits) - log2_single(etr[idx]));
  const float base = mixed
                         ? static_cast<float>(level_a) * static_cast<float>(dol->med_maps_burnt_threshold) / 1048575.0f
                         : static_cast<float>(level_a) * t / 1048575.0f;
  const float knee_a = std::pow((base * s1 - 1.0f) / max_level, 0.5f);
  *out = multiSample{true, e0, e1, knee_a, knee_b};
}

// Example: level 3 gives a flat curve at 384 on every segment, with zero slopes.
void default_noisemodel_cu_logspace(noisemodel_config_t& cfg, int level) {
  static constexpr int32_t kKnots[5] = {0, 64, 128, 256, 1023};
  std::copy(kKnots, kKnots + 5, cfg.basefunc_x);
  const int32_t y = rux::numeric::wrap_mul(level, 128);
  for (int k = 0; k < 4; ++k) {
    cfg.basefunc_y[k] = y;
    cfg.basefunc_slope[k] = 0;
  }
}

// Normfactors come from the largest of the 32 samples. Example: m = 65535 gives normfactor_0 = 32
// and normfactor_1 = 8. A non-positive maximum sets both to 65535.
void calc_noisemodel_cu_logspace(const int* sample_x, const int* sample_noise, const int* knot_x, const multiSample* ms,
                                 paraFac_nm* nm, noisemodel_config_t& cfg, int& shift, int mode, bool normalize) {
  shift = 0;
  float m_max = static_cast<float>(sample_noise[0]);
  for (int j = 1; j < 32; ++j) m_max = std::max(m_max, static_cast<float>(sample_noise[j]));

  float divisor = 1e-8f;
  if (static_cast<double>(m_max) > 1e-8) {
    const double m = m_max;
    cfg.normfactor_0 = std::clamp(round_half_away(4096.0 / (128.0 * m / 65535.0)), 0, 65535);
    cfg.normfactor_1 = std::clamp(round_half_away(4096.0 / (m * 512.0 / 65535.0)), 0, 65535);
    divisor = m_max;
  } else {
    cfg.normfactor_0 = 65535;
    cfg.normfactor_1 = 65535;
  }

  int32_t y[5] = {0, 0, 0, 0, 0};
  double slope[4] = {0.0, 0.0, 0.0, 0.0};
  if (ms == nullptr || !ms->valid || nm == nullptr) {
    // Single exposure: the curve's level at each knot, interpolated between its two samples.
    float c = static_cast<float>(sample_noise[31]);
    for (int k = 0; k < 5; ++k) {
      // The first sample equal to the knot is taken, or the first sample beyond it is interpolated
      // with the previous one. A knot below sample 0 therefore takes sample 0. If no sample
      // reaches the knot, c keeps the previous knot's value; for the first knot, that is sample
      // 31.
      const int target = knot_x[k];
      for (int j = 0; j < 32; ++j) {
        if (sample_x[j] == target) {
          c = static_cast<float>(sample_noise[j]);
          break;
        }
        if (target < sample_x[j]) {
          const int p = std::max(j - 1, 0);
          const float f = (static_cast<float>(target) - static_cast<float>(sample_x[p])) /
                          static_cast<float>(static_cast<double>(wrap_sub(sample_x[j], sample_x[p])) + 1e-8);
          const float weight = std::clamp(f, 0.0f, 1.0f);
          c = static_cast<float>(static_cast<double>(weight) * sample_noise[j] +
                                 (1.0 - static_cast<double>(weight)) * sample_noise[p]);
          break;
        }
      }
      // Example: c equal to a quarter of the maximum gives 256, and c equal to the maximum gives
      // 0.
      const int32_t code = round_half_away(-128.0 * std::log2(static_cast<double>(c / divisor)));
      y[k] = code > 0 ? std::min(code, 1023) : 0;
    }
    for (int k = 0; k < 4; ++k) {
      // The slope is Δy/Δx·1024. Example: y going from 0 to 256 over knots 0..64 gives 4096. Equal
      // knots give an infinite or NaN ratio, which round_keep passes on to slope_code's clamp.
      const float ratio =
          static_cast<float>(wrap_sub(y[k + 1], y[k])) / static_cast<float>(wrap_sub(knot_x[k + 1], knot_x[k]));
      slope[k] = round_keep(static_cast<double>(ratio) * 1024.0);
    }
    std::copy(knot_x, knot_x + 5, cfg.basefunc_x);
  } else {
    // Multi exposure: one flat level per exposure, switching at the description's knees.
    float normalised[32];
    for (int i = 0; i < 32; ++i) nm->samples[i] = static_cast<float>(sample_noise[i]) / 65535.0f;
    normalize_noise_model(nm->samples, normalised, 32);
    // The exponent p is 1 in mode 5 and 3 otherwise. If the weight w falls below 0.0078, the
    // samples are scaled by (w/0.0078)^(1/p) and w is raised to 0.0078. Example: w = 0.00195 with
    // p = 1 gives s = 0.25.
    const float p = mode == 5 ? 1.0f : 3.0f;
    float m0 = 0.0f;
    for (float v : nm->samples) m0 = std::max(m0, v);
    float m_curve[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 3; ++k) {
      for (float v : nm->curve[k]) m_curve[k] = std::max(m_curve[k], v);
    }
    float w = std::pow(m0, p) * m_curve[0] * m_curve[1] * m_curve[2];
    float s = 1.0f;
    if (w < 0.0078f) {
      const float a = 0.0078f / w;
      s = std::pow(1.0f / a, 1.0f / p);
      w = a * w;
    }
    int32_t sum = 0;
    for (int i = 0; i < 32; ++i) {
      const float q = normalised[i] * s * 65535.0f;
      sum += !(q > 0.0f) ? 0 : (q >= 65535.0f ? 65535 : static_cast<int32_t>(q));
    }
    // v is the mean quantised sample (0.03125 is 1/32) divided by 65535.
    const float v = static_cast<float>(sum) * 0.03125f / 65535.0f;
    // Each exposure level is v / ratio^(0.5/p). With p = 1 and a ratio of 4, the level is v/2,
    // which is 128 above the flat code.
    const float q = 0.5f / p;
    const float e0 = ms->etr0;
    const float e1 = ms->etr1;
    const int32_t knee_a = std::clamp(trunc_to_int(std::floor(static_cast<double>(ms->knee_a * 1023.0f))), 0, 1023);
    const int32_t knee_b = std::clamp(trunc_to_int(std::floor(static_cast<double>(ms->knee_b * 1023.0f))), 0, 1023);
    const int32_t flat = log_code(v);
    // With two distinct ratios, the curve steps twice: the e0 level below knee_b, the e1 level up
    // to knee_a, and flat above. Otherwise it steps once, at knee_a. Slopes stay 0 here, so every
    // segment is flat.
    if (e0 != e1 && e1 > 1.0f) {
      const int32_t x[5] = {0, knee_b, knee_a, 1023, 1023};
      std::copy(x, x + 5, cfg.basefunc_x);
      y[0] = log_code(v / std::pow(e0, q));
      y[1] = log_code(v / std::pow(e1, q));
      y[2] = flat;
      y[3] = flat;
    } else {
      const int32_t x[5] = {0, knee_a, 1023, 1023, 1023};
      std::copy(x, x + 5, cfg.basefunc_x);
      y[0] = log_code(v / std::pow(e0, q));
      y[1] = flat;
      y[2] = flat;
      y[3] = flat;
    }
    const auto factor = [](double r) { return !(r > 0.0) ? 0 : (r >= 4095.0 ? 4095 : round_half_away(r)); };
    const double wd = w;
    // normfactor_0 is 32/w, clamped to 0..4095, and normfactor_1 is a quarter of it. Example: w =
    // 1 gives 32 and 8.
    cfg.normfactor_0 = factor(4096.0 / (wd * 128.0));
    cfg.normfactor_1 = factor(4096.0 / (4.0 * (wd * 128.0)));
  }

  // The examined factor (normfactor_1 in mode 4) is halved until it is at most 4095, and both
  // factors are shifted by that count. Example: 20000 needs 3 halvings. Mode 5 then adds 128 per
  // halving to y, because one halving equals 128 in the -128 log2 code.
  if (normalize) {
    const int32_t examined = mode == 4 ? cfg.normfactor_1 : cfg.normfactor_0;
    if (examined > 4095) {
      int n = 0;
      for (int32_t f = examined; f > 4095; f >>= 1) ++n;
      cfg.normfactor_0 >>= n;
      cfg.normfactor_1 >>= n;
      shift = n;
      if (mode == 5) {
        for (int k = 0; k < 4; ++k) y[k] = std::clamp(y[k] + 128 * n, 0, 1023);
      }
    }
  }
  // Only four levels and slopes are written; y[4] is never used.
  for (int k = 0; k < 4; ++k) {
    cfg.basefunc_y[k] = y[k];
    cfg.basefunc_slope[k] = slope_code(slope[k]);
  }
}

// d is recomputed for each sample, so the returned value belongs to sample 31. Example: x = 4 with
// power 0.5 gives d = 2 at shift 0 and d = 1 at shift 2. x ≤ 0 is treated as 1.
float squash(unsigned limit, const int* x, const int* y, float power, int shift, int* out) {
  float d = 0.0f;
  for (int i = 0; i < 32; ++i) {
    d = std::pow(2.0f, -(static_cast<float>(shift) * power));
    const float b = static_cast<float>(std::max(x[i], 1));
    d = std::min(static_cast<float>(limit), std::pow(b, power) * d);
    out[i] = round_half_away_f(static_cast<float>(y[i]) * d);
  }
  return d;
}

void calc_snrm_params_single_band(int enable, int xoffset_in, int maxval_in, int& bypass, int& slope, int& xoffset,
                                  int& maxval, int& minval) {
  if (enable == 0) {
    bypass = 1;
    slope = 107;
    xoffset = 0;
    maxval = 1023;
    minval = 0;
    return;
  }
  bypass = 0;
  minval = 0;
  xoffset = std::clamp(xoffset_in, 0, 1023);
  maxval = std::clamp(maxval_in, 0, 1023);
  // The slope uses the unclamped maxval_in. Example: 500 gives 160, while 2000 gives 640 even
  // though maxval is clamped to 1023.
  slope = std::clamp(trunc_to_int(static_cast<double>(maxval_in - minval) / 200.0 * 64.0), 0, 4095);
}

void get_avg_lsc_polynomial(int width, int height, const rux::jeb_rux_algo_shading_table_t* table, double (&coef)[5]) {
  if (table == nullptr) {
    // coef[0] is left untouched.
    std::fill(coef + 1, coef + 5, 0.0);
    return;
  }
  const int gw = rux::bnlm::shading_grid_side(table->width);
  const int gh = rux::bnlm::shading_grid_side(table->height);
  // The points are formed on the fly and fed to the fit in index order (row by row), which gives
  // the fit over the whole grid without holding the grid's distances and gains in scratch arrays.
  jeb_rux_block_utils::ls_polynom_sums sums;
  if (gw > 0 && gh > 0) {
    const float sx = static_cast<float>(width) / static_cast<float>(gw);
    const float sy = static_cast<float>(height) / static_cast<float>(gh);
    // The points are the grid cell centres measured from the image centre. Example: width 4000
    // with 10 columns gives sx = 400 and a first x of -1800.
    float y = static_cast<float>(-(height >> 1)) + 0.5f * sy;
    for (int r = 0; r < gh; ++r) {
      float x = static_cast<float>(-(width >> 1)) + 0.5f * sx;
      const double y2 = static_cast<double>(y * y);
      for (int c = 0; c < gw; ++c) {
        const int i = r * gw + c;
        const double xd = x;
        sums.add(std::sqrt(xd * xd + y2), table->channel_gr[i] - 1.0f);
        x += sx;
      }
      y += sy;
    }
  }
  sums.solve(coef);
}

void lsc_polynomial_2_cfu_xnr_static_x(const double (&coef)[5], const double& scale, const int& gain, int* x, int* y,
                                       int* slope) {
  const auto flat = [](double c) { return c >= -1e-8 && c <= 1e-8; };
  // When the curve is flat, coef[0] is ignored. 384 is the level that the formula below gives for
  // p = 0.
  if (flat(coef[1]) && flat(coef[2]) && flat(coef[3]) && flat(coef[4])) {
    for (int k = 0; k < 4; ++k) x[k] = k;
    for (int k = 0; k < 3; ++k) {
      y[k] = 384;
      slope[k] = 0;
    }
    return;
  }
  static constexpr int kKnots[4] = {0, 341, 682, 1023};
  int32_t level[4];
  for (int k = 0; k < 4; ++k) {
    const double r = kKnots[k] * scale;
    double p = coef[4] * (r * r) + coef[3] * std::pow(r, 1.5) + coef[2] * r + coef[1] * std::sqrt(r) + coef[0] - 1.0;
    if (p < 0.0) p = 0.0;
    // Example: p = 0 gives -128·log2(1/8) = 384, and gain·p/128 = 1 gives 256.
    const double v = std::floor(-128.0 * std::log2((gain * p * 0.0078125 + 1.0) * 0.125));
    level[k] = v > 1022.0 ? 1023 : (v < 0.0 ? 0 : trunc_to_int(v));
  }
  for (int k = 0; k < 4; ++k) x[k] = kKnots[k];
  for (int k = 0; k < 3; ++k) {
    y[k] = level[k];
    // Example: levels going from 384 to 256 give floor(-128/341·1024) = -385.
    slope[k] = std::clamp(trunc_to_int(std::floor((level[k + 1] - level[k]) / 341.0 * 1024.0)), -2048, 2047);
  }
}

}  // namespace xnr5_common
