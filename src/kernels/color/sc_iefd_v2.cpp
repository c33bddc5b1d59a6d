// Edge enhancement, second generation (sc_iefd_v2). Two configurations: the table-driven one of
// the first generation, with the sharpening powers adapted to the RGB-IR content, and one from a
// handful of perceptual controls (unsharp amount and radius, flat and edge thresholds, overshoot
// limits, denoise powers, a radial profile) from which every register is derived.
#include <algorithm>
#include <cmath>

#include "kernels/color/iefd_common.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/qov.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/isp/iefd.h"
#include "utils/rgbir_factor.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::round_half_away_f;

}  // namespace

// Table-driven path. The two sharpening powers are adapted and offset, while the detail and edge
// powers pass straight from the tuning to write_legacy_registers. It does not read record->enable,
// which the dispatcher has already set.
int32_t jeb_rux_compute_sc_iefd_v2_legacy_mode(const jeb_isp_vmo_run_kernels* run_kernel,
                                               const rux::jeb_rux_algo_sc_iefd_v2_t* tuning,
                                               const rux::jeb_rux_algo_shading_table_t* /*shading_table*/,
                                               const rux::jeb_rux_algo_manual_sharpness_control_t* manual,
                                               const jeb_qov_rgbir_t* rgbir,
                                               const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                                               jeb_rux_isp_sc_iefd_v2_t* record) {
  // Returns -1 only for a missing record or tuning; every other input may be null and only narrows
  // what is adapted.
  if (record == nullptr || tuning == nullptr) return -1;
  int32_t p0 = tuning->sharpening_power[0];
  int32_t p1 = tuning->sharpening_power[1];
  // Without the exposure record the gain, and with it the adaptation, is unknown.
  if (rgbir != nullptr && rgbir->ir_levels != nullptr && exposure != nullptr) {
    const float d = rux::rgbir_factor(*rgbir, rgbir->iefd_threshold, *exposure);
    // The factor scales both powers alike; for example, a power of 40 at a factor of 1.2 becomes
    // 48.
    p0 = round_half_away_f(static_cast<float>(p0) * d);
    p1 = round_half_away_f(static_cast<float>(p1) * d);
  }
  if (manual != nullptr && manual->level > 0) {
    // The manual strength is added after the RGB-IR scaling, so it is an unscaled offset: 48 plus
    // a strength of 100 gives 148, which the clamp below brings to 127.
    p0 = rux::numeric::wrap_add(p0, manual->strength);
    p1 = rux::numeric::wrap_add(p1, manual->strength);
  }
  // The range is enforced only after every adjustment, so a negative strength larger than the
  // power ends at 0.
  p0 = std::clamp(p0, 0, 127);
  p1 = std::clamp(p1, 0, 127);
  rux::iefd::write_legacy_registers(*tuning, tuning->sharp_power_detail, tuning->sharp_power_edge, p0, p1, *record);

  const bool wanted = tuning->rad_enable != 0 && run_kernel != nullptr && run_kernel->resolution_history != nullptr;
  // calc_radial_reset_params places the reset fields from the history. When it reports failure,
  // the radial term is off, or no history exists, the default radial values are written and
  // rad_enable stays 0.
  if (wanted && rux::calc_radial_reset_params(*run_kernel->resolution_history, *record)) {
    record->rad_enable = 1;
  } else {
    record->rad_enable = 0;
    rux::iefd::write_default_radial(*record);
  }
  return 0;
}

namespace rux::iefd_v2_toolv3 {

namespace {

// The 15 distinct taps of the symmetric 9x9 unsharp kernel: squared distance and multiplicity.
constexpr int32_t kTapDistance2[15] = {0, 1, 2, 4, 5, 8, 9, 10, 13, 18, 16, 17, 20, 25, 32};
// The multiplicities sum to 81, the taps of a 9x9 kernel, so the weighted sums below cover the
// whole kernel. Index i of both tables is index i of unsharpfilter.
constexpr int32_t kTapCount[15] = {1, 4, 4, 4, 8, 4, 4, 8, 8, 4, 4, 8, 8, 8, 4};

int32_t sign_of(int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// A normalised Gaussian of the radius, quantised so that the 81 taps sum to exactly 255.
void gaussian_unsharp_kernel(int32_t radius, int32_t (&c)[15]) {
  // A radius of 16383 maps to sigma 5, and 3277 to about 1. A negative radius gives a negative
  // sigma and takes the centre-tap branch like 0, which yields c[0] = 255 with all other taps 0
  // and no residual.
  const float sigma = static_cast<float>(radius) / 16383.0f * 5.0f;
  float w[15];
  float sum = 0.0f;
  for (int i = 0; i < 15; ++i) {
    // A radius of 0 narrows the Gaussian to the centre tap.
    w[i] = sigma > 0.0f ? std::exp(-static_cast<float>(kTapDistance2[i]) / (2.0f * sigma * sigma))
                        : (i == 0 ? 1.0f : 0.0f);
    // Each distinct weight counts once per tap it stands for, so sum is the total of all 81
    // weights.
    sum += static_cast<float>(kTapCount[i]) * w[i];
  }
  int32_t total = 0;
  for (int i = 0; i < 15; ++i) {
    // Dividing by sum/255 scales the weights to total 255 before rounding; the rounding residual
    // is handled next.
    c[i] = round_half_away_f(w[i] / (sum / 255.0f));
    total += kTapCount[i] * c[i];
  }
  // The residual is spread by multiplicity: a step of c[4] moves the total by 8, a step of c[2] by
  // 4, and c[0] takes the rest one for one, so the total is exactly 255 for any residual. Example:
  // a total of 245 gives k = 10, c[4] gains 1, k falls to 2, and c[0] gains 2.
  int32_t k = 255 - total;
  if (std::abs(k) > 7) {
    c[4] += sign_of(k);
    k -= 8 * sign_of(k);
  }
  if (std::abs(k) > 3) {
    c[2] += sign_of(k);
    k -= 4 * sign_of(k);
  }
  c[0] += k;
}

// Slope in sixteenths of y per x, clamped to plus or minus 255. For dx 51 and dy 32, 32 / 51 x 16
// = 10.04, rounded to 10. A zero-width step takes the extreme value of its sign.
int32_t segment_slope(int32_t dx, int32_t dy) {
  if (dx == 0) return dy == 0 ? 0 : (dy < 0 ? -255 : 255);
  return std::clamp(round_half_away_f(static_cast<float>(dy) / static_cast<float>(dx) * 16.0f), -255, 255);
}

// The slope of a unit that rises by 64 over the knots, 0 between equal knots.
int32_t rise_64_slope(int32_t x0, int32_t x1) {
  // With 64 / (x1 - x0) x 16, knots 0 and 511 give 2, while knots 4 apart give 256, clamped to
  // 255.
  if (x1 == x0) return 0;
  return std::clamp(round_half_away_f(64.0f / static_cast<float>(x1 - x0) * 16.0f), -255, 255);
}

}  // namespace

// Knot x values are fractions of 511 and y values fractions of y_scale. The slopes come from the
// rounded integer knots, so they agree with what is stored. Only the first three y values are
// written; the fourth enters only the last slope. y may be null when only x and slopes are wanted.
void calc_curve_slopes(const float (&x_fraction)[4], const float (&y_fraction)[4], float y_scale, int32_t (&x)[4],
                       int32_t* y, int32_t (&slope)[3]) {
  int32_t ys[4];
  for (int i = 0; i < 4; ++i) {
    x[i] = round_half_away_f(x_fraction[i] * 511.0f);
    ys[i] = round_half_away_f(y_fraction[i] * y_scale);
  }
  for (int i = 0; i < 3; ++i) {
    slope[i] = segment_slope(x[i + 1] - x[i], ys[i + 1] - ys[i]);
    if (y != nullptr) y[i] = ys[i];
  }
}

// The two-knot form, with y fixed on a scale of 64. Only the first y is stored; the second only
// shapes the slope.
void calc_curve_slope(const float (&x_fraction)[2], const float (&y_fraction)[2], int32_t (&x)[2], int32_t* y,
                      int32_t& slope) {
  int32_t ys[2];
  for (int i = 0; i < 2; ++i) {
    x[i] = round_half_away_f(x_fraction[i] * 511.0f);
    ys[i] = round_half_away_f(y_fraction[i] * 64.0f);
  }
  slope = segment_slope(x[1] - x[0], ys[1] - ys[0]);
  if (y != nullptr) *y = ys[0];
}

namespace {

// Both arrays share N, so a braced list must have exactly the register array's length, or
// deduction fails at compile time.
template <typename T, std::size_t N>
void set(T (&to)[N], const T (&from)[N]) {
  std::copy(from, from + N, to);
}

// Registers the perceptual configuration does not derive. They are written before fill_registers
// so that it can overwrite the radial ones. The squared resets match their bases: 2016 squared is
// 4064256 and 1495 squared is 2235025.
void write_fixed(jeb_rux_isp_sc_iefd_v2_t& out) {
  out.horver_diag_coeff = 45;
  out.ed_horver_diag_coeff = 45;
  out.direct_metric_update = 0;
  out.directional_smooth_en = 0;
  out.clamp_stitch = 0;
  out.rad_enable = 0;
  out.rad_xreset = -2016;
  out.rad_yreset = -1495;
  out.rad_x2reset = 4064256;
  out.rad_y2reset = 2235025;
  out.rad_nf = 6;
  out.rad_inv_r2 = 84;
  out.rad_dir_far_sharp_w = 64;
  out.rad_cu6_ndir_shrpn_pwr = 127;
  out.rad_cuun_shrpn_pwr = 63;
  out.rad_cu6_x1 = 0;
  out.rad_cuunshrp_x1 = 0;
  out.rad_dir_far_dns_w = 0;
  out.rad_ndir_dns_power = 0;
  set(out.configunited_x, {0, 100, 200, 298, 399, 499});
  set(out.configunited_y, {511, 505, 511, 511, 511});
  set(out.configunited_slope, {-1, 1, 0, 0, 0});
  set(out.configunitradial_x, {50, 86, 142, 189, 224, 255});
  set(out.configunitradial_y, {1, 101, 162, 216, 255});
  set(out.configunitradial_slope, {711, 278, 294, 285, 0});
  set(out.configunitusmpownorm_x, {0, 101, 197, 297, 396, 511});
  set(out.configunitusmpownorm_y, {64, 64, 64, 64, 64});
  set(out.configunitusmpownorm_slope, {0, 0, 0, 0, 0});
  set(out.denoisefilter, {64, 32, 16, 0, 0, 0});
}

// Reads out.cuunsharpen_power, which the caller sets before the call. The write order matters: the
// unit 1 and vssnlm knots are taken from units 5 and 3, and the radial powers from the non-radial
// ones already written.
void fill_registers(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_sc_iefd_v2_toolv3_t& tool,
                    const rux::jeb_rux_algo_sc_iefd_v2_toolv3_flats_limit_t* flats_limit,
                    const rux::jeb_rux_algo_sc_iefd_v2_toolv3_gradth_t* gradth, jeb_rux_isp_sc_iefd_v2_t& out) {
  out.unsharp_weight = 32;
  out.unsharp_amount = 98;
  if (tool.unsharpm_manual_kernel_enable != 0) {
    std::copy(tool.unsharpm_manual_kernel_coeffs, tool.unsharpm_manual_kernel_coeffs + 15, out.unsharpfilter);
  } else {
    gaussian_unsharp_kernel(tool.unsharpm_radius, out.unsharpfilter);
  }

  // Flat and edge thresholds as fractions of the metric range.
  const float a = flats_limit != nullptr && flats_limit->enable == 1
                      ? static_cast<float>(flats_limit->flats_threshold_limit) / 1000000.0f
                      : 0.15f;
  // As the two thresholds run over 0 to 32767, c lies in [0, a] and f in [a, 1], so the flat knot
  // never passes the edge knot. With the default a = 0.15 and a flats threshold of 32767, c =
  // 0.15, d = 0.1575 and e = 0.1075.
  const float b = 1.0f - a;
  const float c = static_cast<float>(tool.unsharpm_threshold_flats) / 32767.0f * a;
  const float f = 1.0f - static_cast<float>(tool.unsharpm_threshold_edges) / 32767.0f * b;
  const float d = 1.05f * c;
  const float e = d - 0.05f;
  const float g = 1.05f * f;
  const float h = g - 0.05f;
  // Each threshold becomes a ramp 0.05 wide ending at 1.05 times the threshold, clipped to [0, 1].
  // The example above gives knots 0.1075 and 0.1575, or 55 and 80 after scaling by 511. x2 and x3
  // are kept no lower than x1 so the knots never decrease.
  const float x0 = std::max(e, 0.0f);
  const float x1 = std::min(d, 1.0f);
  const float x2 = std::max(x1, h);
  const float x3 = std::min(std::max(x1, g), 1.0f);
  // The edge-only ramp used by units 6 and 3 skips the x1 floor and is only clipped to [0, 1].
  const float x2e = std::max(h, 0.0f);
  const float x3e = std::min(g, 1.0f);

  // Scaled by 64, the curve runs y0, 32, 32, y3. y0 is 0, or 32 when there is no flat region. y3
  // is 32 when there is no edge region; otherwise, for a balance of 50, it is 1.5 x 32 = 48.
  const float y0 = c == 0.0f ? 0.5f : 0.0f;
  const float y3 = f == 1.0f ? 0.5f : (1.0f + static_cast<float>(tool.unsharpm_edge_texture_balance) / 100.0f) * 0.5f;
  calc_curve_slopes({x0, x1, x2, x3}, {y0, 0.5f, 0.5f, y3}, 64.0f, out.configunitunsharp_opt_x,
                    out.configunitunsharp_opt_y, out.configunitunsharp_opt_slope);

  const float p = static_cast<float>(tool.additionalfunc_edge_directional_sharpening_power) / 100.0f;
  float y6[4] = {0.0f, 0.0f, 0.0f, p};
  out.cu6_ndir_shrpn_pwr = 127;
  // An edge threshold of 0 makes f = 1 and drops the curve to zero. f = 0, reachable only when a
  // is 0 and the edge threshold is 32767, makes the power flat and turns the non-directional power
  // off.
  if (f == 1.0f) {
    y6[3] = 0.0f;
  } else if (f == 0.0f) {
    std::fill(y6, y6 + 4, p);
    out.cu6_ndir_shrpn_pwr = 0;
  }
  calc_curve_slopes({x0, x1, x2e, x3e}, y6, 127.0f, out.configunit6_opt_x, out.configunit6_opt_y,
                    out.configunit6_opt_slope);
  out.dir_far_sharp_w = 32;

  const int32_t v = tool.osc_texture_edge_sensitivity;
  // A sensitivity of 16384 gives big_e of about 0.525, knots round(0.475 x 511) = 243 and
  // round(0.525 x 511) = 268, and a slope of 64 / 25 x 16 = 40.96, rounded to 41.
  if (v == 0) {
    set(out.configunit7_x, {0, 511});
    out.configunit7_slope = 255;
  } else if (v == 32767) {
    set(out.configunit7_x, {511, 511});
    out.configunit7_slope = 0;
  } else {
    const float big_e = static_cast<float>(v) / 32767.0f * 1.05f;
    if (big_e - 0.05f < 0.0f) {
      out.configunit7_x[0] = 0;
      out.configunit7_x[1] = round_half_away_f(big_e * 511.0f);
    } else {
      out.configunit7_x[0] = round_half_away_f((big_e - 0.05f) * 511.0f);
      out.configunit7_x[1] = big_e > 1.0f ? 511 : round_half_away_f(big_e * 511.0f);
    }
    out.configunit7_slope = rise_64_slope(out.configunit7_x[0], out.configunit7_x[1]);
  }
  // The directional limits map 0 to 32767 onto 0 to 8191; the texture limits stay at the top of
  // that range.
  out.shrpn_posi_lmt_dir = round_half_away_f(static_cast<float>(tool.osc_overshoot_limit) / 32767.0f * 8191.0f);
  out.shrpn_nega_lmt_dir = round_half_away_f(static_cast<float>(tool.osc_undershoot_limit) / 32767.0f * 8191.0f);
  out.shrpn_posi_lmt_txt = 8191;
  out.shrpn_nega_lmt_txt = 8191;

  // Scaled by 64, the flat denoise curve falls from 64 to 0 over [x0, x1]; c = 1 keeps it at 64,
  // and c = 0 keeps it at 0.
  float y5[2] = {1.0f, 0.0f};
  if (c == 1.0f) y5[1] = 1.0f;
  if (c == 0.0f) y5[0] = 0.0f;
  calc_curve_slope({x0, x1}, y5, out.configunit5_x, &out.configunit5_y, out.configunit5_slope);
  // A flats power of 100 gives 64, the top of the range to which the radial denoise power is
  // clamped below.
  out.ndir_dns_power = round_half_away_f(static_cast<float>(tool.additionalfunc_denoise_power_flats) / 100.0f * 64.0f);

  // Edge denoise rises from 0 over the edge ramp and is zero when there is no edge region.
  const float edge_power = f == 1.0f ? 0.0f : static_cast<float>(tool.additionalfunc_denoise_power_edge) / 100.0f;
  calc_curve_slope({x2e, x3e}, {0.0f, edge_power}, out.configunit3_x, nullptr, out.configunit3_slope);
  out.dir_far_dns_w = 32;

  // Unit 1 spans from the start of the flat denoise curve to the end of the edge denoise curve, so
  // it must follow both; vssnlm reuses its knots and slope.
  out.configunit1_x[0] = out.configunit5_x[0];
  out.configunit1_x[1] = out.configunit3_x[1];
  out.configunit1_slope = rise_64_slope(out.configunit1_x[0], out.configunit1_x[1]);
  set(out.configunitvssnlm_x, out.configunit1_x);
  out.configunitvssnlm_slope = out.configunit1_slope;
  out.denoise_en = tool.additionalfunc_denoise_power_flats != 0 || tool.additionalfunc_denoise_power_edge != 0 ? 1 : 0;
  out.vs_x0 = tool.additionalfunc_denoise_power_edge_postproc_x0;
  out.vs_x1 = tool.additionalfunc_denoise_power_edge_postproc_x1;
  out.vs_x2 = tool.additionalfunc_denoise_power_edge_postproc_x2;
  out.vssnlm_enable = out.vs_x0 > 0 || out.vs_x1 > 0 || out.vs_x2 > 0 ? 1 : 0;
  out.vs_y1 = 1;
  out.vs_y2 = 2;
  out.vs_y3 = 8;

  // rad_enable is set before placement. A failed placement therefore keeps the radial term on,
  // with whatever reset fields calc_radial_reset_params or write_fixed left, and only logs a
  // warning.
  if (tool.radial_enable != 0) {
    out.rad_enable = 1;
    const bool placed = run_kernel != nullptr && run_kernel->resolution_history != nullptr &&
                        rux::calc_radial_reset_params(*run_kernel->resolution_history, out);
    if (!placed) {
      jeb_log(2, "JEBRUX: WARNING: run_kernels or resolution_history is not configured, radial_reset not calculated");
    }
    set(out.configunitradial_x, tool.radial_profile_x2);
    std::copy(tool.radial_profile_y, tool.radial_profile_y + 5, out.configunitradial_y);
    std::copy(tool.radial_profile_slope, tool.radial_profile_slope + 5, out.configunitradial_slope);
    // A radial power of 50 gives qs = 1.5, so a cuunsharpen_power of 40 becomes 60, under the 63
    // cap, while 127 stays at its 127 cap.
    const float qs = 1.0f + static_cast<float>(tool.radial_sharpening_power) / 100.0f;
    out.rad_cu6_ndir_shrpn_pwr = std::clamp(round_half_away_f(static_cast<float>(out.cu6_ndir_shrpn_pwr) * qs), 0, 127);
    out.rad_cuun_shrpn_pwr = std::clamp(round_half_away_f(static_cast<float>(out.cuunsharpen_power) * qs), 0, 63);
    // Denoise is scaled the same way: an ndir_dns_power of 32 with a radial power of 50 gives 48,
    // while 64 cannot rise.
    out.rad_ndir_dns_power =
        std::clamp(round_half_away_f((static_cast<float>(tool.radial_denoise_power) / 100.0f + 1.0f) *
                                     static_cast<float>(out.ndir_dns_power)),
                   0, 64);
    out.rad_dir_far_sharp_w = 32;
    out.rad_dir_far_dns_w = 32;
    // The radial curves restart at the second knot of unit 6 and of the unsharp curve, so these
    // copies need those curves written above.
    out.rad_cu6_x1 = out.configunit6_opt_x[1];
    out.rad_cuunshrp_x1 = out.configunitunsharp_opt_x[1];
  }

  // Without a gradient record the threshold is 0 and the unsharp metric is off.
  const int32_t threshold = gradth != nullptr ? gradth->gradient_threshold : 0;
  out.unsharpmet = threshold != 0 ? 1 : 0;
  out.gradth = threshold;
}

}  // namespace

// Returns -1 only for a missing record. A missing or disabled tool, or an enable already cleared
// by the dispatcher, writes the ineffective values and returns 0. The RGB-IR, exposure and shading
// inputs are not read here.
int32_t jeb_rux_compute_sc_iefd_v2_toolv3_mode(const jeb_isp_vmo_run_kernels* run_kernel,
                                               const rux::jeb_rux_algo_sc_iefd_v2_toolv3_t* tool,
                                               const rux::jeb_rux_algo_sc_iefd_v2_toolv3_flats_limit_t* flats_limit,
                                               const rux::jeb_rux_algo_sc_iefd_v2_toolv3_gradth_t* gradth,
                                               const rux::jeb_rux_algo_shading_table_t* /*shading_table*/,
                                               const rux::jeb_rux_algo_manual_sharpness_control_t* manual,
                                               const jeb_qov_rgbir_t* /*rgbir*/,
                                               const rux::jeb_rux_algo_exposure_parameters_t* /*exposure*/,
                                               jeb_rux_isp_sc_iefd_v2_t* record) {
  if (record == nullptr) return -1;
  if (tool == nullptr || record->enable == 0 || tool->general_iefdEnable == 0) {
    set_ineffective_values(record);
    return 0;
  }
  record->enable = tool->general_iefdEnable;
  write_fixed(*record);
  // Half the manual strength is added, truncated toward zero (7 gives 3, -7 gives -3), then
  // clamped to 0 to 63. Without manual control, the tuning's amount passes unclamped. It is set
  // before fill_registers, which scales it for the radial power.
  record->cuunsharpen_power =
      manual != nullptr && manual->level > 0
          ? std::clamp(rux::numeric::wrap_add(tool->unsharpm_amount, manual->strength / 2), 0, 63)
          : tool->unsharpm_amount;
  fill_registers(run_kernel, *tool, flats_limit, gradth, *record);
  return 0;
}

}  // namespace rux::iefd_v2_toolv3

// Chooses the configuration from tool_mode; a missing tool means the table-driven one. enable is
// written first, so it stays set even when a mode returns -1.
int32_t jeb_rux_compute_sc_iefd_v2(
    const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_sc_iefd_v2_t* tuning,
    const rux::jeb_rux_algo_sc_iefd_v2_toolv3_t* tool,
    const rux::jeb_rux_algo_sc_iefd_v2_toolv3_flats_limit_t* flats_limit,
    const rux::jeb_rux_algo_sc_iefd_v2_toolv3_gradth_t* gradth, const rux::jeb_rux_algo_shading_table_t* shading_table,
    const rux::jeb_rux_algo_manual_sharpness_control_t* manual, const jeb_qov_rgbir_t* rgbir,
    const rux::jeb_rux_algo_exposure_parameters_t* exposure, jeb_rux_isp_sc_iefd_v2_t* record) {
  if (record == nullptr) return -1;
  if (run_kernel != nullptr && run_kernel->enable == 0) {
    record->enable = 0;
  } else {
    // Enabled unless the entry is switched off or a manual control is present with level 0; the
    // toolv3 mode reads this value back.
    record->enable = manual == nullptr || manual->level != 0 ? 1 : 0;
  }
  if (tool == nullptr || tool->tool_mode == 0) {
    return jeb_rux_compute_sc_iefd_v2_legacy_mode(run_kernel, tuning, shading_table, manual, rgbir, exposure, record);
  }
  if (tool->tool_mode == 1) {
    return rux::iefd_v2_toolv3::jeb_rux_compute_sc_iefd_v2_toolv3_mode(run_kernel, tool, flats_limit, gradth,
                                                                       shading_table, manual, rgbir, exposure, record);
  }
  // Any tool_mode other than 0 or 1 is rejected with -1 after enable has been written.
  jeb_log(0, "JEBRUX: ERROR: Running on mode=%d. mode not supported!", tool->tool_mode);
  return -1;
}
