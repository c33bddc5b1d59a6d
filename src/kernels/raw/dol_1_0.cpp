// Merge of two or three line-interleaved exposures (dol_1_0): exposure-ratio gains with the white
// balance folded in, a noise model per exposure and channel, motion and defect-pixel windows,
// flicker mitigation lines, blending weights, the burnt/shadow knee curves and a compression curve.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/exposure_merge.h"
#include "utils/config_unit_fit.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::round_half_away_f;
using rux::numeric::round_half_away_i64;
using rux::numeric::round_half_away_i64f;
using rux::numeric::saturating_add;
using rux::numeric::saturating_mul;
using rux::numeric::saturating_shl;
using rux::numeric::trunc_to_i64;

constexpr int kChannels = 4;  // Gr, R, B, Gb
// 2^20 - 1, the cap of every radiance motion limit and of max_input_val.
constexpr int32_t kRadianceMax = 1048575;
// 2^30 - 1, the cap of variances and of the beta_0 fields.
constexpr int32_t kVarianceMax = 1073741823;
constexpr float kLn2 = 0.6931472f;

// Motion sensitivity 0..100 in steps of ten.
constexpr float kMotionSensitivity[11] = {100000000.0f, 50000.0f, 10000.0f, 3000.0f, 1000.0f, 500.0f,
                                          144.0f,       81.0f,    36.0f,    9.0f,    0.0f};

// 256 cos(k / 8), k = 0..50, rounded to the nearest integer.
constexpr int32_t kCosine[51] = {256,  254,  248,  238,  225,  208,  187,  164,  138,  110,  81,   50,   18,
                                 -14,  -46,  -77,  -107, -135, -161, -184, -205, -223, -237, -247, -253, -256,
                                 -254, -249, -240, -227, -210, -190, -167, -142, -114, -85,  -54,  -22,  10,
                                 41,   73,   103,  131,  157,  181,  203,  220,  235,  246,  253,  256};
constexpr double kPi = 3.14159265358979323846;

// clamp32 narrows only after clamping, so lo and hi must lie in int32 range.
int64_t clamp64(int64_t v, int64_t lo, int64_t hi) { return std::min(std::max(v, lo), hi); }
int32_t clamp32(int64_t v, int64_t lo, int64_t hi) { return static_cast<int32_t>(clamp64(v, lo, hi)); }
float log2_of(float v) { return std::log(v) / kLn2; }
// Arithmetic right shift of a 64-bit value (floor division by 2^s).
int64_t shr(int64_t v, int s) { return v >= 0 ? v >> s : -((-(v + 1)) >> s) - 1; }

// Four knots and the three segment slopes between them; x stays in 0..32767, y in 0..128, and
// slopes are dy * 4096 / dx held to ±16383.
struct KneeCurve {
  int32_t x[4];
  int32_t y[4];
  int32_t slope[3];
};

// Raised-cosine knee rising from 0 to 128 around the threshold `a` with half-width from `width`;
// both already scaled by 32 and held to 0..1023 * 32. Mode 4 mirrors it and scales the knots.
KneeCurve dol_1_0_curve_params(int32_t a, int32_t width, int32_t mode, float scale) {
  KneeCurve unit{};
  // A zero threshold gives a flat curve at 128 over evenly spaced knots, with zero slopes.
  if (a == 0) {
    const int32_t x[4] = {0, 10922, 21844, 32767};
    for (int k = 0; k < 4; ++k) {
      unit.x[k] = x[k];
      unit.y[k] = 128;
    }
  } else {
    // g = 2^24 / a; a = 16384 (threshold 512) gives g = 1024.
    const float g = static_cast<float>(round_half_away_f(33554432.0f / static_cast<float>(2 * a)));
    int32_t h = width;
    // h stays the roll-off unless 2^31 / (a * width) exceeds 4096; with a = 16384 and width = 1024
    // the quotient is 128, so h = 1024.
    if (int64_t{2147483648} / (int64_t{a} * width) > 4096)
      h = round_half_away_f(65536.0f / static_cast<float>(4096 * a));
    // Outer knots at (32768 ∓ h) * 512 / g; in the example x0' = 15872 and x3' = 16896, centred on
    // a.
    const float x0p = static_cast<float>(round_half_away_f(static_cast<float>((32768 - h) * 1024) / (2.0f * g)));
    const float x3p = static_cast<float>(round_half_away_f(static_cast<float>((32768 + h) * 1024) / (2.0f * g)));
    const int64_t x0i = static_cast<int64_t>(x0p);
    const int64_t x3i = static_cast<int64_t>(x3p);
    unit.x[0] = clamp32(x0i, 0, 32767);
    unit.x[3] = clamp32(x3i, 0, 32767);
    // Inner knots sit 717/1024 of the way from a toward the outer ones: 16384 - floor(512 * 717 /
    // 1024) = 16384 - 358 = 16026, and 16742 on the other side.
    unit.x[1] = clamp32(a - shr((a - x0i) * 717, 10), 0, 32767);
    unit.x[2] = clamp32(a + shr((x3i - a) * 717, 10), 0, 32767);
    // Each knot gets 128 - v, with v = 128 before x0', 0 from x3' on and a table cosine in
    // between, so y climbs from 0 at x0' to 128 at x3'.
    for (int k = 0; k < 4; ++k) {
      const float xk = static_cast<float>(unit.x[k]);
      float v = 0.0f;
      if (xk < x0p) {
        v = 128.0f;
      } else if (xk < x3p) {
        // Only reached with h > 0: with h = 0 the two knots x0' and x3' coincide.
        const double angle = (static_cast<double>(xk) - x0p) * g * kPi / (128.0 * h);
        // Index into kCosine: x = 16026 gives 154 * 1024 * pi / 131072 ≈ 3.78, so n = 4, v = (225
        // + 256) * 64 / 256 = 120.25 and y = 8.
        const int32_t n = round_half_away_f(static_cast<float>(angle));
        v = n >= 0 ? static_cast<float>((kCosine[n % 51] + 256) * 64) / 256.0f : 128.0f;
      }
      // Rounds half away from zero before clamping to 0..128.
      const float r = v > 0.0f ? std::floor(v + 0.5f) : std::ceil(v - 0.5f);
      unit.y[k] = 128 - static_cast<int32_t>(std::clamp(r, 0.0f, 128.0f));
    }
  }
  // Mode 4 flips y so the curve falls from 128 to 0, and divides each knot position by scale,
  // rounding and clamping back into 0..32767.
  if (mode == 4) {
    for (int k = 0; k < 4; ++k) {
      unit.y[k] = 128 - unit.y[k];
      unit.x[k] = std::clamp(round_half_away_f(static_cast<float>(unit.x[k]) / scale), 0, 32767);
    }
  }
  // dx is at least 1, so coincident knots still give a finite slope; 0 to 8 over 154 gives
  // round(32768 / 154) = 213.
  for (int k = 0; k < 3; ++k) {
    const float rise = static_cast<float>((unit.y[k + 1] - unit.y[k]) * 4096);
    const float run = static_cast<float>(std::max(unit.x[k + 1] - unit.x[k], 1));
    unit.slope[k] = std::clamp(round_half_away_f(rise / run), -16383, 16383);
  }
  return unit;
}

void write_curve(const KneeCurve& unit, int32_t* x, int32_t* y, int32_t* slope) {
  for (int k = 0; k < 4; ++k) x[k] = unit.x[k];
  for (int k = 0; k < 3; ++k) {
    y[k] = unit.y[k];
    slope[k] = unit.slope[k];
  }
}

// Gain in 14 (or 19) fraction bits; anything not above 0, NaN included, gives 0.
int32_t fixed_gain(float v, int fraction_bits, int32_t max) {
  const float one = static_cast<float>(1 << fraction_bits);
  if (!(v > 0.0f)) return 0;
  // Values at or above max / 2^bits saturate; otherwise 1.5 with 14 bits gives 24576.
  if (v >= static_cast<float>(max) / one) return max;
  return round_half_away_f(one * v);
}

// Noise-model coefficients of one exposure and channel: variance b0 + z (b1 + b2 z), 2^31 scale.
struct Coefficients {
  int64_t b0;
  int64_t b1;
  int64_t b2;
};

// Evaluates b0 + z (b1 + b2 z) with saturating steps, floors by 2^31 and clamps into 0..2^30 - 1.
int32_t variance(const Coefficients& c, int64_t z) {
  const int64_t inner = saturating_add(c.b1, saturating_mul(c.b2, z));
  return clamp32(shr(saturating_add(c.b0, saturating_mul(z, inner)), 31), 0, kVarianceMax);
}

// Field value of a coefficient brought up by the normalisation shift.
int32_t shifted(int64_t v, int shift, int32_t max) { return v <= 0 ? 0 : clamp32(saturating_shl(v, shift), 0, max); }

// One LFM line through the two thresholds: slope a (at most 1984) and offset b.
void lfm_line(int32_t lower, int32_t upper, int32_t* a_out, int32_t* b_out) {
  // a = 31 * 65536 / (31 * (upper - lower)) with the divisor at least 1; lower = 512 and upper =
  // 1024 give a = 128.
  const int64_t d = 31 * int64_t{upper} - 31 * int64_t{lower};
  const int64_t a = 2031616 / std::max<int64_t>(d, 1);
  *a_out = static_cast<int32_t>(std::min<int64_t>(a, 1984));
  // b is minus floor(-a * 31 * lower / 65536): 128 * 31 * 512 gives 31. Products below -1022 *
  // 65536 would give 1023 or more and are held at 1023, and a non-negative product gives 0.
  const int64_t v = -a * 31 * lower;
  const int64_t high = shr(v, 16);
  *b_out = v < -66977792 ? 1023 : (high < 0 ? static_cast<int32_t>(-high) : 0);
}

}  // namespace

int32_t jeb_rux_compute_dol_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_dol_1_0_t* dol_1_0,
                                const vuq_general_data_t* general_data,
                                const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                const jeb_dlexa_results* dlexa_results, jeb_rux_isp_dol_1_0_t* record) {
  // A null record is the only path returning -1; every other path returns 0.
  if (!rux::contract::has_output(record, "dol_1_0", "JEBRUX: ERROR: DOL_1_0 ERROR: output not provided!")) return -1;
  // Defaults go in first, and is_medium_used is set from the exposure count before the gate, so
  // gated records carry it too; counts other than 2 and 3 keep the default.
  set_default_values(record);
  if (exposure_parameters != nullptr) {
    if (exposure_parameters->num_of_exposures == 3) record->is_medium_used = 1;
    if (exposure_parameters->num_of_exposures == 2) record->is_medium_used = 0;
  }
  // Missing inputs leave the defaults, a disabled kernel gets the no-op values; both succeed.
  if (rux::contract::gate(
          record,
          run_kernel != nullptr && dol_1_0 != nullptr && general_data != nullptr && global_black_level != nullptr &&
              exposure_parameters != nullptr && wb_gains_accurate != nullptr && dlexa_results != nullptr,
          rux::contract::enabled(run_kernel), rux::contract::WriteNothing{}, rux::contract::WriteNoop{}) != 0) {
    return 0;
  }
  const rux::jeb_rux_algo_dol_1_0_t& tuning = *dol_1_0;
  const rux::jeb_rux_algo_exposure_parameters_t& ep = *exposure_parameters;
  const bool medium = record->is_medium_used != 0;
  const int32_t mode = dlexa_results->mode;
  const float f = dlexa_results->gain;

  // Bit depth held to 1..20 so that every power of two below is defined.
  const int b = std::clamp<int>(general_data->bit_depth_packed, 1, 20);
  // Example b = 12: s = 8, maxv = 4095, A = 256, D = 4095 * 8 * 32 = 1048320 and V = 4095 << 8 =
  // 1048320.
  const double s = std::ldexp(1.0, 15 - b);
  const int64_t maxv = (int64_t{1} << b) - 1;
  const double A = std::ldexp(1.0, 20 - b);
  const double D = static_cast<double>(maxv) * s * 32.0;
  const int32_t V = clamp32(maxv << (20 - b), 0, kRadianceMax);
  record->max_input_val = V;

  // Digital gains normalised by the black level; a zero denominator leaves the gain at 1.
  const float denominator = 32767.0f - static_cast<float>(s) * global_black_level->cc1;
  // g[e] = 32767 * digital gain / (32767 - s * black level), so a black level of 0 leaves the
  // digital gains as they are.
  float g[3];
  for (int e = 0; e < 3; ++e) g[e] = denominator != 0.0f ? 32767.0f * ep.digital_gain[e] / denominator : 1.0f;
  const float w[kChannels] = {wb_gains_accurate->gr, wb_gains_accurate->r, wb_gains_accurate->b, wb_gains_accurate->gb};
  // W, the largest white-balance gain, scales the burnt thresholds and the mode-4 knee positions
  // below.
  const float W = std::max(std::max(w[0], w[1]), std::max(w[2], w[3]));

  record->enable = tuning.enable;
  record->motion_dilation_enable = tuning.motion_dilation_enable;
  // Shifting left 8 and right 10 divides by 4 with floor, then clamps to 0..255: 512 becomes 128.
  const auto quarter = [](int32_t v) {
    return clamp32(rux::numeric::shift_right_arith(rux::numeric::wrap_shl(v, 8), 10), 0, 255);
  };
  record->blf_scale_med = quarter(tuning.rad_med_blur_power);
  record->blf_scale_short = quarter(tuning.rad_short_blur_power);
  record->chroma_coring_med = quarter(tuning.cc_power_med);
  record->chroma_coring_short = quarter(tuning.cc_power_short);

  // Exposure ratios.
  const float t0 = static_cast<float>(ep.exposure_times[0]);
  const float t1 = static_cast<float>(ep.exposure_times[1]);
  const float t2 = static_cast<float>(ep.exposure_times[2]);
  float R1 = 1.0f;
  float R2 = 1.0f;
  float R3 = 1.0f;
  // Mode 2 compares gain products of exposures 1 and 0 times f, mode 3 uses t2 / t1, mode 4 sets
  // all three with f on the longest, and other modes use plain time ratios; ratios not set stay 1.
  if (mode == 2) {
    R2 = R3 = g[1] * ep.analog_gain[1] * f / (g[0] * ep.analog_gain[0]);
  } else if (mode == 3) {
    R2 = R3 = t2 / t1;
  } else if (mode == 4) {
    R1 = t1 / t0;
    R2 = t2 * f / t0;
    R3 = g[2] * ep.analog_gain[2] * f / (g[1] * ep.analog_gain[1]);
  } else if (medium) {
    R1 = t1 / t0;
    R2 = t2 / t0;
    R3 = t2 / t1;
  } else {
    R2 = R3 = t1 / t0;
  }

  // Blending weights.
  const int64_t S = tuning.max_snr_weight;
  // S is the tuning weight in 1024ths; p and q are S's and its complement's share of 128.
  const int64_t p = (S * 128) >> 10;
  const int64_t q = shr((1024 - S) * 128, 10);
  int64_t a0 = 0;
  int64_t a1 = 0;
  int64_t bc = 0;
  // a0 is 128 * S/1024 * (1 - 1/(R2 + 1)) in integer steps: S = 1024 and R2 = 15 give 1024 - 64 =
  // 960, then 960 * 131072 >> 20 = 120; with p = 128, q = 0 and a2 = 8, weights 1..4 become 0,
  // 120, 0, 120.
  if (!medium) {
    a0 = shr(saturating_mul(1024 - trunc_to_i64(1024.0f / (R2 + 1.0f)), S * 128), 20);
  } else {
    // With a medium exposure the share k uses all three ratios, a1 splits k by R1 / (R2 + R1), and
    // bc is the medium-versus-short share from R1 alone.
    const int64_t k = 1024 - trunc_to_i64(1024.0f / (R2 + 1.0f + R1));
    a0 = shr(saturating_mul(k, S * 128), 20);
    const int64_t share = trunc_to_i64(static_cast<float>(k) * R1 / (R2 + R1));
    const float j = static_cast<float>(saturating_mul(share, S * 128));
    a1 = shr(round_half_away_i64f(j), 20);
    bc = shr(saturating_mul(1024 - trunc_to_i64(1024.0f / (R1 + 1.0f)), S * 128), 20);
  }
  const int64_t a2 = 128 - a0 - q;
  record->hdr_blending_weight_1 = clamp32(bc - p + 128, 0, 128);
  record->hdr_blending_weight_2 = clamp32(a0, 0, 128);
  record->hdr_blending_weight_3 = clamp32(q, 0, 128);
  record->hdr_blending_weight_4 = clamp32(p - a2 - a1, 0, 128);

  // Light-flicker mitigation.
  record->lfm_rshift3 = 15;
  // Shifts follow log2 of the ratios: R1 = 1 gives m = 15 and L = 32767, R1 = 4 gives m = 13 and L
  // = 8191; m2 subtracts round(log2 R3) more, and both stay in 0..20.
  const int64_t k1 = clamp64(round_half_away_i64f(log2_of(R1)), -64, 64);
  const int32_t m = clamp32(15 - k1, 0, 20);
  record->lfm_rshift2 = m;
  const int32_t L = (int32_t{1} << m) - 1;
  const int64_t k3 = clamp64(round_half_away_i64f(log2_of(R3)), -64, 64);
  const int32_t m2 = clamp32(m - k3, 0, 20);
  record->lfm_rshift1 = m2;
  record->lfm_clipval1 = record->lfm_clipval2 = record->lfm_clipval3 = 31;
  record->lfm_blend_shift_long = 5;
  record->lfm_blend_shift_long_med = 10;
  record->lfm_blend_shift_long_med_short = 15;
  record->lfm_maxval_long = L;
  record->lfm_maxval_med = 32767;
  // Thresholds in 1024ths are mapped onto 0..31: 512 becomes 15.
  record->lfm_smf_th = clamp32(shr(int64_t{tuning.lfm_th1} * 31, 10), 0, 31);
  record->lfm_flicker_thre = clamp32(shr(int64_t{tuning.lfm_flicker_th} * 31, 10), 0, 31);
  record->lfm_flicker_gain = clamp32(tuning.lfm_flicker_gain >> 4, 0, 511);
  lfm_line(tuning.lfm_th2_1, tuning.lfm_th2_2, &record->lfm_a2, &record->lfm_b2);
  lfm_line(tuning.lfm_th3_1, tuning.lfm_th3_2, &record->lfm_a3, &record->lfm_b3);
  record->lfm_enable = tuning.lfm_enable;
  // Mode 4 swaps the first and third shifts and lets the long line reach V.
  if (mode == 4) {
    record->lfm_rshift3 = m2;
    record->lfm_rshift1 = 15;
    record->lfm_maxval_long = V;
  }

  // Exposure-ratio gains with the white balance folded in (or not).
  float GM[kChannels];
  float GL[kChannels];
  // Mode 4 keeps the long gain at G with 19 fraction bits and scales short and medium down; other
  // modes keep short at G and scale medium and long down instead.
  for (int c = 0; c < kChannels; ++c) {
    const float G = tuning.wb_in_dol != 0 ? w[c] : 1.0f;
    if (mode == 4) {
      record->wb_multiplied_etr_short[c] = fixed_gain(G / R2, 14, 262143);
      record->wb_multiplied_etr_med[c] = fixed_gain(G / R1, 14, 262143);
      record->wb_multiplied_etr_long[c] = fixed_gain(G, 19, 8388607);
    } else {
      record->wb_multiplied_etr_short[c] = fixed_gain(G, 14, 262143);
      record->wb_multiplied_etr_med[c] = fixed_gain(G / R1, 14, 262143);
      record->wb_multiplied_etr_long[c] = fixed_gain(G / R2, 19, 8388607);
    }
    // GM and GL always use the white balance, whatever wb_in_dol says.
    GM[c] = w[c] / R1;
    GL[c] = w[c] / R2;
  }

  // Noise model: (beta1, beta0) per exposure from its gain x.
  const int64_t N0 = tuning.nm_coeffs[0];
  const float N1 = static_cast<float>(tuning.nm_coeffs[1]);
  const int64_t N2 = tuning.nm_coeffs[2];
  struct Betas {
    int64_t beta1;
    int64_t beta0;
  };
  // beta1 = x * N1 and beta0 = x^2 * N0, rounded; N2 goes unscaled into b2.
  const auto betas_of = [&](float x) {
    return Betas{round_half_away_i64f(x * N1), round_half_away_i64f(x * x * static_cast<float>(N0))};
  };
  enum { kShort = 0, kMed = 1, kLong = 2 };
  Betas betas[3];
  betas[kShort] = betas_of(g[0]);
  // The medium betas copy the short ones except in mode 4 or with a medium exposure outside mode
  // 2.
  betas[kMed] = (mode == 4 || (medium && mode != 2)) ? betas_of(g[1]) : betas[kShort];
  // The long gain is g[2] with a medium exposure, otherwise g[1]; modes 2 and 4 also multiply by
  // f.
  float long_gain = medium ? g[2] : g[1];
  if (mode == 2) long_gain = g[1] * f;
  if (mode == 4) long_gain = g[2] * f;
  betas[kLong] = betas_of(long_gain);

  Coefficients coeff[3][kChannels];
  for (int c = 0; c < kChannels; ++c) {
    const float gains[3] = {w[c], GM[c], GL[c]};
    for (int x = 0; x < 3; ++x) {
      // Slot x pairs betas[x] with gain w, GM or GL at 2^15 scale: b0 = beta0 * Q^2, b1 = beta1 *
      // Q.
      const int64_t Q = rux::numeric::trunc_to_int(32768.0f * gains[x]);
      const float Qf = static_cast<float>(Q);
      const int64_t Q2 = trunc_to_i64(Qf * Qf);
      coeff[x][c] = Coefficients{saturating_mul(betas[x].beta0, Q2), saturating_mul(betas[x].beta1, Q), N2};
    }
  }

  // Motion multiplier of the coefficients.
  const int32_t sensitivity = std::clamp(tuning.motion_sensitivity, 0, 100);
  // Interpolates linearly between table entries: 35 gives t = 3, r = 0.5 and motion = 2000; 100
  // gives t = 10 and keeps 0, the last entry.
  const int32_t t = sensitivity / 10;
  float motion = 0.0f;
  if (t <= 9) {
    const float r = static_cast<float>(sensitivity - 10 * t) / 10.0f;
    motion = kMotionSensitivity[t] * (1.0f - r) + r * kMotionSensitivity[t + 1];
  }

  // Defect-pixel reduction.
  record->dp_enable = tuning.dp_enable;
  record->dpreduce_prec_med = 16;
  const float Rx = mode == 4 ? R1 : R3;
  // Precision bits shrink by log2 of the ratio: Rx = 16 gives e = 12 and P = 4096.
  const int32_t e = clamp32(trunc_to_i64(std::ceil(16.0f - log2_of(Rx))), 0, 16);
  record->dpreduce_prec_long = e;
  const float P = static_cast<float>(1 << e);
  // dS starts at 0.01 and grows by 0.24 per unit of dpSens_power; thresholds are (hi - lo) * dS /
  // 1024, held to 0..65535.
  const float dS = static_cast<float>(tuning.dpSens_power) * 0.24f + 0.01f;
  const auto dp_threshold = [&](int64_t hi, int64_t lo) {
    return clamp32(shr(trunc_to_i64(static_cast<double>(hi - lo) * dS), 10), 0, 65535);
  };

  bool unnormalisable[3] = {false, false, false};
  for (int c = 0; c < kChannels; ++c) {
    // K is 1024 times the channel gain when the white balance is merged here, else the clip factor
    // scaled by 124/128.
    const double K = tuning.wb_in_dol != 0
                         ? static_cast<double>(1024.0f * w[c])
                         : static_cast<double>(round_half_away_f(static_cast<float>(tuning.linearization_clip_factor) *
                                                                 124.0f / 128.0f));
    const double T = K * D / R1;
    const int64_t Ti = trunc_to_i64(T);
    // hiT is T / 1024 capped at V, or 0 for negative T.
    const int64_t hiT = shr(Ti, 10) >= V ? V : (Ti < 0 ? 0 : shr(Ti, 10));
    const int64_t u = trunc_to_i64(w[c] * A * 0.03125);
    const int64_t um = trunc_to_i64(GM[c] * A * 0.03125);
    const double wA = w[c] * A;
    const double mA = GM[c] * A;
    // The low radiance limits use the larger of the short and medium gains times A, rounded;
    // med_min is the clamped form written to the min fields.
    const int64_t med_lo = round_half_away_i64(std::max(mA, wA));
    const int32_t med_min = clamp32(med_lo, -kRadianceMax, kRadianceMax);
    const int64_t lo = clamp64(med_lo, -1048576, kRadianceMax);
    // Mode 4 fills only the long-versus-short limits, zeroes the medium ones and switches the
    // medium defect threshold off with 65535 and slope 0; with a medium exposure the short and
    // long variance minima swap coefficient slots.
    if (mode == 4) {
      record->radiance_long_max_val_for_motion[c] = clamp32(hiT, 0, kRadianceMax);
      record->radiance_short_or_med_max_val_for_motion_vs_long[c] = clamp32(hiT, 0, kRadianceMax);
      record->radiance_long_min_val_for_motion[c] = med_min;
      record->radiance_short_or_med_min_val_for_motion_vs_long[c] = med_min;
      record->radiance_med_max_val_for_motion[c] = 0;
      record->radiance_med_min_val_for_motion[c] = 0;
      record->radiance_short_max_val_for_motion_vs_med[c] = 0;
      record->radiance_short_min_val_for_motion[c] = 0;
      record->noise_model_var_min_val_med[c] = variance(coeff[kMed][c], u);
      if (medium) {
        record->noise_model_var_min_val_long[c] = variance(coeff[kShort][c], u);
        record->noise_model_var_min_val_short[c] = variance(coeff[kLong][c], um);
      } else {
        record->noise_model_var_min_val_short[c] = variance(coeff[kShort][c], u);
        record->noise_model_var_min_val_long[c] = variance(coeff[kLong][c], u);
      }
      record->dpreduce_thre_med[c] = 65535;
      record->dpreduce_slope_med[c] = 0;
      record->dpreduce_thre_long[c] = dp_threshold(hiT, lo);
    } else {
      // Mode 3 uses a fixed top of 1048544 in place of D.
      const double TL = K * (mode == 3 ? 1048544.0 : D) / R2;
      const int64_t nL = shr(round_half_away_i64(TL), 10);
      const int64_t nT = shr(Ti, 10);
      // Mode 2 zeroes the long limits, which also makes the long defect threshold below 0.
      if (mode == 2) {
        record->radiance_long_max_val_for_motion[c] = 0;
        record->radiance_long_min_val_for_motion[c] = 0;
        record->radiance_short_or_med_max_val_for_motion_vs_long[c] = 0;
        record->radiance_short_or_med_min_val_for_motion_vs_long[c] = 0;
      } else {
        const int32_t max_long = clamp32(std::min(nL, nT), 0, kRadianceMax);
        const int32_t min_long =
            clamp32(round_half_away_i64(std::max(static_cast<double>(GL[c]) * A, mA)), -kRadianceMax, kRadianceMax);
        record->radiance_long_max_val_for_motion[c] = max_long;
        record->radiance_short_or_med_max_val_for_motion_vs_long[c] = max_long;
        record->radiance_long_min_val_for_motion[c] = min_long;
        record->radiance_short_or_med_min_val_for_motion_vs_long[c] = min_long;
      }
      // Medium limits are zero only in mode 2 without a medium exposure.
      if (mode == 2 && !medium) {
        record->radiance_med_max_val_for_motion[c] = 0;
        record->radiance_short_max_val_for_motion_vs_med[c] = 0;
        record->radiance_med_min_val_for_motion[c] = 0;
        record->radiance_short_min_val_for_motion[c] = 0;
      } else {
        record->radiance_med_max_val_for_motion[c] = clamp32(hiT, 0, kRadianceMax);
        record->radiance_short_max_val_for_motion_vs_med[c] = clamp32(hiT, 0, kRadianceMax);
        record->radiance_med_min_val_for_motion[c] = med_min;
        record->radiance_short_min_val_for_motion[c] = med_min;
      }
      record->noise_model_var_min_val_short[c] = variance(coeff[kShort][c], u);
      record->noise_model_var_min_val_med[c] = variance(coeff[kMed][c], u);
      record->noise_model_var_min_val_long[c] = variance(coeff[kLong][c], medium ? um : u);
      const int32_t thre_med = dp_threshold(hiT, lo);
      record->dpreduce_thre_med[c] = thre_med;
      // slope_med = 65536 / threshold, so a threshold of 256 gives 256; a zero threshold counts as
      // 1.
      record->dpreduce_slope_med[c] =
          std::clamp(round_half_away_f(65536.0f / static_cast<float>(std::max(thre_med, 1))), 0, 65535);
      record->dpreduce_thre_long[c] =
          dp_threshold(record->radiance_long_max_val_for_motion[c], record->radiance_long_min_val_for_motion[c]);
    }
    // A zero long threshold counts as 1, giving slope P clamped to 65535.
    record->dpreduce_slope_long[c] =
        std::clamp(round_half_away_f(P / static_cast<float>(std::max(record->dpreduce_thre_long[c], 1))), 0, 65535);

    // The coefficients scaled by the motion multiplier.
    for (int x = 0; x < 3; ++x) {
      // Each coefficient is multiplied by the motion factor, then b0 and b1 drop 31 bits and b2
      // drops 16; any channel whose result would fall below 1 marks the whole exposure.
      Coefficients& k = coeff[x][c];
      const int64_t scaled2 = trunc_to_i64(static_cast<double>(k.b2) * motion);
      const int64_t scaled1 = trunc_to_i64(static_cast<double>(k.b1) * motion);
      const int64_t scaled0 = trunc_to_i64(static_cast<double>(k.b0) * motion);
      if (shr(scaled2, 16) <= 0 || scaled1 < (int64_t{1} << 31) || scaled0 < (int64_t{1} << 31))
        unnormalisable[x] = true;
      k = Coefficients{shr(scaled0, 31), shr(scaled1, 31), shr(scaled2, 16)};
    }
  }

  int shift[3];
  // The shift per exposure is the smallest floor(log2) headroom over channels that keeps b1 and b2
  // within 32767 and b0 within 2^30, starting at 15: b2 = 100, b1 = 1000, b0 = 10^6 give headrooms
  // 327.7, 32.8 and 1073.7, so 5. Marked exposures get 0; only unmarked ones reach the divisions,
  // and their coefficients are all at least 1.
  for (int x = 0; x < 3; ++x) {
    if (unnormalisable[x]) {
      shift[x] = 0;
      continue;
    }
    int64_t smallest = 15;
    for (int c = 0; c < kChannels; ++c) {
      const Coefficients& k = coeff[x][c];
      const float room = std::min(std::min(32767.0f / static_cast<float>(k.b2), 32767.0f / static_cast<float>(k.b1)),
                                  1073741824.0f / static_cast<float>(k.b0));
      smallest = std::min(smallest, trunc_to_i64(log2_of(room)));
    }
    shift[x] = static_cast<int>(clamp64(smallest, 0, 15));
  }

  // Mode 4 carries the long exposure in the short fields and the other way round.
  const int short_slot = mode == 4 ? kLong : kShort;
  const int long_slot = mode == 4 ? kShort : kLong;
  for (int c = 0; c < kChannels; ++c) {
    const Coefficients& cs = coeff[short_slot][c];
    const Coefficients& cm = coeff[kMed][c];
    const Coefficients& cl = coeff[long_slot][c];
    // shifted writes 0 for any non-positive coefficient.
    record->noise_model_beta_0_short[c] = shifted(cs.b0, shift[short_slot], kVarianceMax);
    record->noise_model_beta_1_short[c] = shifted(cs.b1, shift[short_slot], 32767);
    record->noise_model_beta_2_short[c] = shifted(cs.b2, shift[short_slot], 32767);
    record->noise_model_beta_0_med[c] = shifted(cm.b0, shift[kMed], kVarianceMax);
    record->noise_model_beta_1_med[c] = shifted(cm.b1, shift[kMed], 32767);
    record->noise_model_beta_2_med[c] = shifted(cm.b2, shift[kMed], 32767);
    record->noise_model_beta_0_long[c] = shifted(cl.b0, shift[long_slot], kVarianceMax);
    record->noise_model_beta_1_long[c] = shifted(cl.b1, shift[long_slot], 32767);
    record->noise_model_beta_2_long[c] = shifted(cl.b2, shift[long_slot], 32767);
  }
  record->noise_norm_shift_short = shift[short_slot];
  record->noise_norm_shift_med = shift[kMed];
  record->noise_norm_shift_long = shift[long_slot];

  // The gain is divided by 8 into 0..511; the false-alarm threshold is multiplied by 32, so tuning
  // values of 8 or more saturate at 255.
  record->motion_detector_gain = clamp32(tuning.motion_gain >> 3, 0, 511);
  record->motion_detector_falarm_th = clamp32(int64_t{tuning.motion_false_alarm_th} * 32, 0, 255);

  // Knee curves of the burnt and shadow maps; thresholds and roll-offs held to their tuning ranges.
  const auto threshold_of = [](int32_t v) { return std::clamp(v, 0, 1023); };
  const auto rolloff_of = [](int32_t v) { return std::clamp(v, 1, 1023) * 32; };
  // The burnt threshold is held to at most 1022, divided by W / R2 when that is at least 1, then
  // scaled by 32; W * R1 is the position scale used in mode 4.
  float h = static_cast<float>(std::min(threshold_of(tuning.long_maps_burnt_threshold), 1022));
  const float qL = W / R2;
  if (qL >= 1.0f) h = h / qL;
  write_curve(dol_1_0_curve_params(round_half_away_f(h) * 32, rolloff_of(tuning.long_burnt_rolloff), mode, W * R1),
              record->cu_long_not_burnt_x, record->cu_long_not_burnt_y, record->cu_long_not_burnt_slope);
  // Without a medium exposure the medium map gets a flat 128 curve with zero slopes.
  if (medium) {
    float hm = static_cast<float>(std::min(threshold_of(tuning.med_maps_burnt_threshold), 1022));
    const float qM = W / R1;
    if (qM >= 1.0f) hm = hm / qM;
    write_curve(dol_1_0_curve_params(round_half_away_f(hm) * 32, rolloff_of(tuning.med_burnt_rolloff), mode, W * R3),
                record->cu_med_not_burnt_x, record->cu_med_not_burnt_y, record->cu_med_not_burnt_slope);
  } else {
    const KneeCurve flat{{0, 10922, 21845, 32767}, {128, 128, 128, 128}, {0, 0, 0}};
    write_curve(flat, record->cu_med_not_burnt_x, record->cu_med_not_burnt_y, record->cu_med_not_burnt_slope);
  }
  record->rad_blur_not_shadow_not_burnt_power = clamp32(tuning.rad_blur_not_shadow_not_burnt_power >> 3, 0, 128);
  // A shadow threshold of at least 1 keeps the cosine branch, and mode 0 with scale 1 leaves the
  // curve unmirrored.
  write_curve(dol_1_0_curve_params(std::max(threshold_of(tuning.maps_shadow_threshold), 1) * 32,
                                   rolloff_of(tuning.shadow_rolloff), 0, 1.0f),
              record->cu_short_not_shadow_x, record->cu_short_not_shadow_y, record->cu_short_not_shadow_slope);

  // The compression curve comes from dlexa's curve through the shared 8-point builder.
  jeb_rux_block_utils::create_8point_cu_from_curve(dlexa_results->curve_x, dlexa_results->curve_y, 10,
                                                   record->cu_compression_x, record->cu_compression_y,
                                                   record->cu_compression_slope);
  return 0;
}
