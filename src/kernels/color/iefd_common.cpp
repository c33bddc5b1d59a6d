/*
 * Turns sharpening tuning into IEFD register values. It scales the manual sharpness powers and
 * fits piecewise-linear curves as fixed-point start values and slopes. It also derives the radial
 * reset and inverse-radius terms from the crop and scale history. fit_end_points does the curve
 * work for each table that write_legacy_registers fills, and radial_geometry is the shared first
 * step of calc_radial_reset_params.
 */
#include "kernels/color/iefd_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "rux/records/algo/sharpening.h"
#include "rux/records/isp/iefd.h"
#include "utils/round_and_wrap.h"

namespace rux {

using rux::numeric::round_half_away;
using rux::numeric::round_half_away_f;

// The gain m is 1 + g up to 1.5, reached at g ≥ 0.5. Each power is scaled, rounded half away from
// zero, shifted by the signed offset with wrapping, then clamped to 0..127. Example: power 40, g
// 0.2 gives 48; an offset of -10 gives 38.
void apply_manual_sharpness(char offset, const jeb_rux_algo_sc_iefd_t* tuning, float g, int& power0, int& power1) {
  const float m = g < 0.5f ? 1.0f + g : 1.5f;
  const auto scaled = [&](int32_t power) {
    const int32_t r = round_half_away_f(static_cast<float>(power) * m);
    return std::clamp(rux::numeric::wrap_add(r, static_cast<signed char>(offset)), 0, 127);
  };
  power0 = scaled(tuning->sharpening_power[0]);
  power1 = scaled(tuning->sharpening_power[1]);
}
}  // namespace rux

namespace rux::iefd {

// x and t each hold segments + 1 points; slope must not be null, but y may be. Slopes are fixed
// point with `scale` steps per unit: 256 means 1/256, and any other value is treated as 16.
void fit_end_points(const int32_t* x, const int32_t* t, int segments, int scale, int32_t y_max, int32_t slope_min,
                    int32_t slope_max, int32_t* y, int32_t* slope) {
  const float inverse = scale == 256 ? 0.00390625f : 0.0625f;
  int64_t start = t[0];
  for (int i = 0; i < segments; ++i) {
    // y[i] is the running start value, clamped only on output, so later segments still work from
    // the unclamped value.
    if (y != nullptr) y[i] = static_cast<int32_t>(std::clamp<int64_t>(start, 0, y_max));
    const int64_t dx = static_cast<int64_t>(x[i + 1]) - x[i];
    const int64_t target = t[i + 1];
    // A zero-width segment gets slope 0, pushed into [slope_min, slope_max] if 0 lies outside.
    // start is kept, not moved to the target.
    if (dx == 0) {
      slope[i] = std::clamp(0, slope_min, slope_max);
      continue;  // the next segment starts from the same value
    }
    // Example with scale 16: dx 64, start 0, target 41 gives s = 10.25. Floor 10 predicts 40 and
    // ceil 11 predicts 44.
    const float s = static_cast<float>((target - start) * scale) / static_cast<float>(dx);
    const float sf = std::floor(s);
    const float sc = std::ceil(s);
    const auto predict = [&](float slope_value) {
      return start + rux::numeric::trunc_to_int(std::ceil(static_cast<float>(dx) * slope_value * inverse));
    };
    const int64_t pf = predict(sf);
    const int64_t pc = predict(sc);
    // The slope whose predicted endpoint lands nearer the target wins, and ties go to the floor.
    // In the example 40 wins, so chosen is 10.
    const bool take_floor = std::llabs(pf - target) <= std::llabs(pc - target);
    const int32_t chosen = rux::numeric::trunc_to_int(take_floor ? sf : sc);
    int64_t next = take_floor ? pf : pc;
    // Between segments, the next start steps one unit toward the target along the slope's
    // direction (40 becomes 41 in the example). The last endpoint is never stored, so it is left
    // as predicted.
    if (i + 1 < segments) {
      if (chosen < 0 && next > target) --next;
      if (chosen > 0 && next < target) ++next;
    }
    slope[i] = std::clamp(chosen, slope_min, slope_max);
    start = next;
  }
}

// ax and ay are the larger halves, so odd sizes round up. r2_sum is the squared distance from the
// split point to the farthest corner.
bool radial_geometry(const jeb_isp_vmo_resolution_info& history, RadialGeometry& out) {
  const int64_t w = history.input_width;
  const int64_t h = history.input_height;
  const int64_t hw = static_cast<int64_t>(static_cast<uint32_t>(history.input_width) >> 1);
  const int64_t hh = static_cast<int64_t>(static_cast<uint32_t>(history.input_height) >> 1);
  const int64_t ax = std::max(w - hw, hw);
  const int64_t ay = std::max(h - hh, hh);
  const int64_t span_x = w - history.input_crop.left - history.input_crop.right;
  const int64_t span_y = h - history.input_crop.top - history.input_crop.bottom;
  // A crop that leaves no image has no scale from input to output.
  if (span_x <= 0 || span_y <= 0) return false;
  // s is the mean of the horizontal and vertical output/crop ratios. It must be positive and
  // finite or nothing is written.
  const float s = (static_cast<float>(history.output_width) / static_cast<float>(span_x) +
                   static_cast<float>(history.output_height) / static_cast<float>(span_y)) *
                  0.5f;
  if (!(s > 0.0f) || !std::isfinite(s)) return false;
  out.r2_sum = ax * ax + ay * ay;
  out.scale = s;
  // The crop's top-left offset from the split point is taken into output units. Example: width
  // 4000, left 100, s 0.5 gives (100 − 2000) × 0.5 = −950.
  out.xreset = round_half_away_f(static_cast<float>(history.input_crop.left - hw) * s);
  out.yreset = round_half_away_f(static_cast<float>(history.input_crop.top - hh) * s);
  return true;
}

namespace {

template <typename T, std::size_t N>
void copy(T (&to)[N], const int32_t* from) {
  std::copy(from, from + N, to);
}

}  // namespace

template <typename Tuning, typename Record>
void write_legacy_registers(const Tuning& tuning, int32_t pd, int32_t pe, int32_t p0, int32_t p1, Record& out) {
  // Only the v2 record receives the USM power-norm curve and the gradient fields below.
  constexpr bool kSecondGeneration = std::is_same<Record, jeb_rux_isp_sc_iefd_v2_t>::value;
  out.horver_diag_coeff = 45;
  out.ed_horver_diag_coeff = 45;
  out.unsharp_weight = 0;
  out.unsharp_amount = 128;
  out.direct_metric_update = 0;
  out.directional_smooth_en = 1;
  out.clamp_stitch = 0;
  out.denoise_en = 1;
  out.vssnlm_enable = 1;
  out.dir_far_dns_w = 0;
  out.rad_dir_far_dns_w = 0;

  out.dir_far_sharp_w = tuning.dir_far_sharp_weight[0];
  out.rad_dir_far_sharp_w = tuning.dir_far_sharp_weight[1];
  out.cu6_ndir_shrpn_pwr = p0;
  out.cuunsharpen_power = p0 >> 1;
  out.rad_cu6_ndir_shrpn_pwr = p1;
  out.rad_cuun_shrpn_pwr = p1 >> 1;
  out.rad_cu6_x1 = tuning.cu_var_metric_th[1];
  out.rad_cuunshrp_x1 = tuning.cu_var_metric_th[1];
  copy(out.unsharpfilter, tuning.unsharp_filter);
  out.shrpn_posi_lmt_dir = tuning.shrpn_posi_lmt_dir;
  out.shrpn_nega_lmt_dir = tuning.shrpn_nega_lmt_dir;
  out.shrpn_posi_lmt_txt = tuning.shrpn_posi_lmt_txt;
  out.shrpn_nega_lmt_txt = tuning.shrpn_nega_lmt_txt;
  copy(out.configunit6_opt_x, tuning.cu_var_metric_th);
  copy(out.configunitunsharp_opt_x, tuning.cu_var_metric_th);
  copy(out.configunited_x, tuning.configunited_x);
  copy(out.configunit7_x, tuning.cu_ed2_metric_th);
  copy(out.configunit3_x, tuning.cu_ed2_metric_th);
  copy(out.configunitradial_x, tuning.configunitradial_x);
  copy(out.configunitvssnlm_x, tuning.cu_dir_metric_th);
  copy(out.configunit1_x, tuning.cu_dir_metric_th);
  copy(out.configunit5_x, tuning.cu_var_metric_th);
  out.vs_x0 = tuning.vssnlm_x0;
  out.vs_x1 = tuning.vssnlm_x1;
  out.vs_x2 = tuning.vssnlm_x2;
  out.vs_y1 = tuning.vssnlm_y1;
  out.vs_y2 = tuning.vssnlm_y2;
  out.vs_y3 = tuning.vssnlm_y3;
  out.ndir_dns_power = tuning.denoise_power;
  out.rad_ndir_dns_power = tuning.radial_denoise_power;
  copy(out.denoisefilter, tuning.denoise_filter);

  // The detail and edge powers split between the directional curve and the unsharp-mask curve in
  // the proportion of the unsharp weights.
  const float ud = static_cast<float>(tuning.unsharp_weight_detail) * 0.015625f;
  const float ue = static_cast<float>(tuning.unsharp_weight_edge) * 0.015625f;
  // ud and ue are weights in 1/64 units. Example: pd 40, weight 16 gives ud 0.25, a = 30 and c =
  // 10, so a + c rebuilds pd.
  const int32_t a = round_half_away_f(static_cast<float>(pd * (1.0 - static_cast<double>(ud))));
  const int32_t b = round_half_away_f(static_cast<float>(pe * (1.0 - static_cast<double>(ue))));
  const int32_t c = round_half_away_f(static_cast<float>(pd) * ud);
  const int32_t d = round_half_away_f(static_cast<float>(pe) * ue);

  const int32_t* var_th = tuning.cu_var_metric_th;
  // The curve is 0 at the first threshold, rises to a, holds a, then moves to b. cu_var_metric_th
  // therefore needs four entries.
  const int32_t t6[4] = {0, a, a, b};
  fit_end_points(var_th, t6, 3, 16, 64, -256, 255, out.configunit6_opt_y, out.configunit6_opt_slope);
  const int32_t tu[4] = {0, c, c, d};
  fit_end_points(var_th, tu, 3, 16, 64, -256, 255, out.configunitunsharp_opt_y, out.configunitunsharp_opt_slope);
  fit_end_points(tuning.configunited_x, tuning.configunited_y, 5, 16, 511, -256, 255, out.configunited_y,
                 out.configunited_slope);
  fit_end_points(tuning.configunitradial_x, tuning.configunitradial_y, 5, 256, 511, -32768, 32767,
                 out.configunitradial_y, out.configunitradial_slope);
  if constexpr (kSecondGeneration) {
    copy(out.configunitusmpownorm_x, tuning.cu_usm_pow_norm_x);
    fit_end_points(tuning.cu_usm_pow_norm_x, tuning.cu_usm_pow_norm_y, 5, 16, 64, -256, 255, out.configunitusmpownorm_y,
                   out.configunitusmpownorm_slope);
    out.gradth = tuning.gradient_threshold;
    // The unsharp metric is enabled exactly when a gradient threshold is set.
    out.unsharpmet = tuning.gradient_threshold != 0 ? 1 : 0;
  }
  // These single-segment ramps run from 0 to 64; with y null, only the slope is written.
  const int32_t full[2] = {0, 64};
  fit_end_points(tuning.cu_ed2_metric_th, full, 1, 16, 0, -256, 255, nullptr, &out.configunit7_slope);
  fit_end_points(tuning.cu_dir_metric_th, full, 1, 16, 0, -256, 255, nullptr, &out.configunitvssnlm_slope);
  // Both slopes come from the same thresholds and targets, so the second fit is reused rather than
  // repeated.
  out.configunit1_slope = out.configunitvssnlm_slope;
  const int32_t t3[2] = {0, tuning.cu_nr_power[1]};
  fit_end_points(tuning.cu_ed2_metric_th, t3, 1, 16, 0, -256, 255, nullptr, &out.configunit3_slope);
  // This is a falling ramp from cu_nr_power[0] down to 0, and its start value is stored in
  // configunit5_y.
  const int32_t t5[2] = {tuning.cu_nr_power[0], 0};
  fit_end_points(var_th, t5, 1, 16, 64, -256, 255, &out.configunit5_y, &out.configunit5_slope);
}

template void write_legacy_registers(const jeb_rux_algo_sc_iefd_t&, int32_t, int32_t, int32_t, int32_t,
                                     jeb_rux_isp_sc_iefd_t&);
template void write_legacy_registers(const jeb_rux_algo_sc_iefd_v2_t&, int32_t, int32_t, int32_t, int32_t,
                                     jeb_rux_isp_sc_iefd_v2_t&);

}  // namespace rux::iefd

namespace rux {

// Returns false, writing nothing, when radial_geometry fails. Squared resets wrap rather than
// saturate. The radius is capped at 2^24 − 1 and counted in 2^15 units. q = 255 / d / s² × 256 is
// then split so that q ≈ rad_inv_r2 × 2^(8 − rad_nf).
bool calc_radial_reset_params(const jeb_isp_vmo_resolution_info& history, jeb_rux_isp_sc_iefd_v2_t& out) {
  iefd::RadialGeometry geometry{};
  if (!iefd::radial_geometry(history, geometry)) return false;
  out.rad_xreset = geometry.xreset;
  out.rad_yreset = geometry.yreset;
  out.rad_x2reset = rux::numeric::wrap_mul(geometry.xreset, geometry.xreset);
  out.rad_y2reset = rux::numeric::wrap_mul(geometry.yreset, geometry.yreset);
  const int64_t d = std::min<int64_t>(geometry.r2_sum, 16777215) >> 15;
  const double s2 = static_cast<double>(geometry.scale * geometry.scale);
  float q = d > 0 ? static_cast<float>((255.0 / static_cast<double>(d)) / s2) * 256.0f : 0.0f;
  // A frame below 2^15 square pixels (d = 0) gives an unbounded q: no shift, the largest inverse.
  if (d == 0 || !std::isfinite(q)) {
    out.rad_nf = 8;
    out.rad_inv_r2 = 127;
    return true;
  }
  // n = ceil(log2(q / 127)) is the number of halvings needed to bring q to 127 or below. Example:
  // 4000×3000 at s 1 gives d = 190, q ≈ 343.6, and n = 2.
  const float n_real = std::ceil(std::log(q / 127.0f) / 0.6931472f);
  const int32_t n = rux::numeric::trunc_to_int(n_real);
  if (n > 0) {
    // rad_nf stops at 0, and the ldexp exponent is capped at 200.
    out.rad_nf = std::max(8 - n, 0);
    q = std::ldexp(q, -std::min(n, 200));
  } else {
    out.rad_nf = 8;
  }
  const float up = std::ceil(q);
  // The mantissa is rounded up and capped at 127. In the example, q ≈ 85.9 gives rad_inv_r2 = 86
  // with rad_nf = 6.
  out.rad_inv_r2 = up > 0.0f ? std::min(rux::numeric::trunc_to_int(up), 127) : 0;
  return true;
}

}  // namespace rux
