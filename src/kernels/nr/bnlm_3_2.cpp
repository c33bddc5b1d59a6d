/*
 * Computes the registers of the generation-3 Bayer non-local means family and runs the bnlm_3_2
 * kernel class around them. calculate runs frame_state first, then the strength registers, the
 * geometry, the shading units (or bnlm_3_3's radial tables), and then the noise and companding
 * units. normalise overwrites thresholds and measure units that the strength step wrote, so that
 * order matters. Whole results, shading fits, sample radii and noise curves are kept per thread in
 * content memos keyed by zero-filled byte images of their inputs; a per-thread object takes over
 * when nothing is kept. The kernel's check gates on the tuning record and the enable flag, and its
 * compute step limits the result into the output.
 */
#include "kernels/nr/bnlm_3_2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/nr/bnlm_noise_model.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/qov.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "utils/config_unit_fit.h"
#include "utils/content_memo.h"
#include "utils/filter_utils.h"
#include "utils/round_and_wrap.h"

namespace {

using Record = jeb_rux_isp_bnlm_3_2_t;
using rux::bnlm3::Variant;
using rux::numeric::round_half_away;
using rux::numeric::round_half_away_f;
using rux::numeric::saturate_to_int;
using rux::numeric::trunc_to_int;

// Single- and double-precision ln 2. log2_single divides a float log by kLn2f, while geometry and
// norm_exponent take log2 in double through kLn2.
constexpr float kLn2f = 0.6931472f;
constexpr double kLn2 = 0.6931471805599453;

// Base-2 log in float; as with std::log, 0 gives minus infinity and a negative value gives NaN.
float log2_single(float v) { return std::log(v) / kLn2f; }

// v limited to [lo, hi], lower bound first.
int32_t limit(int64_t v, int64_t lo, int64_t hi) { return static_cast<int32_t>(std::min(std::max(v, lo), hi)); }

// The shading config units receive the curves crosswise in Bayer mode.
struct ShadingUnit {
  // Each pointer leads into one channel's register arrays: six knots in x, five values in y and
  // five slopes, the counts shading_units copies from a ShadingFit.
  int32_t* x;
  int32_t* y;
  int32_t* slope;
};

// Frame state shared by the register steps.
struct FrameState {
  // Set when an exposure record is present; the reads of that record elsewhere in this file sit
  // behind this flag or behind flags derived from it.
  bool exposure = false;
  // 0 without a merge result. Mode 1 skips the gain correction of the bit depth, mode 2 picks the
  // two-band knots of nine_knot_patch, and any positive mode with an exposure record counts as
  // compressed input.
  int32_t mode = 0;  // the companding mode D
  // Merge gain, multiplied into the last exposure ratio when mode is not 1.
  float mode_gain = 1.0f;
  // Count of active multi-exposure sources (SVE noise model, more than one exposure, DOL enable);
  // 0 skips the exposure ratios altogether.
  int32_t hdr = 0;  // H
  // Number of ratios from calculate_etr, clamped to 0..3; it stays 0 when hdr is 0 or there is no
  // exposure record.
  int32_t n = 0;
  // Without calculate_etr these stay 1, so the divisions by r[0] or last_ratio() divide by 1.
  float r[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  // Effective bit depth of the merged signal. It stays 0 without the general record or without
  // hdr, which keeps the default companding units.
  float bits = 0.0f;  // B
  // Above 15 bits: selects the fourth-root shading fit and the exponent 0.25 of the nine-knot
  // curve instead of 0.5.
  bool high_depth = false;
  // Written to the run_on_y register.
  int32_t luma = 0;  // R
  // The luma mode that picks the shading order and the noise scales: R, but the tuning's own switch
  // for bnlm_3_0.
  int32_t choice_luma = 0;
  // When set, the noise curve uses scale 64, the patch knots use factor 4 and the block ratio is
  // 25/4, instead of 144, 9 and 9.
  bool luma_scales = false;  // N, P, K of luma mode
  // Only in Bayer mode with gains present; the shading polynomials, or bnlm_3_3's tables, are then
  // weighted by the channel gains.
  bool white_balance = false;
  // Scale applied to sigmas and radial power; stays 1 without an IR level table.
  float s_ir = 1.0f;
  // The IR path needs the level table itself, not just the record.
  bool rgbir_table = false;
  // r[n - 1] with n - 1 kept inside the table (n is 0 for a frame without exposure ratios).
  float last_ratio() const { return r[std::clamp(n - 1, 0, 3)]; }
};

// Derives the frame's switches from the input records. Only the tuning record t is required; every
// other pointer may be null. Example: packed depth 12, last ratio 16 and mode 1 give bits = 4 + 12
// = 16, so high_depth is set. With mode 0, merge gain 0.25 and equal analog gains, bits = log2 4 +
// 12 = 14 and high_depth stays clear.
FrameState frame_state(Variant variant, const rux::bnlm3::CalcInputs& in, const rux::jeb_rux_algo_bnlm3_t& t) {
  const jeb_isp_vmo_run_kernels* run_kernel = in.entry;
  const rux::jeb_rux_algo_wb_gains_accurate_t* wb = in.wb;
  const vuq_general_data_t* general = in.general;
  const rux::jeb_rux_algo_sve_t* sve = in.sve;
  const rux::jeb_rux_algo_exposure_parameters_t* exposure = in.exposure;
  const jeb_dlexa_results* dlexa = in.dlexa;
  const rux::jeb_rux_algo_dol_1_0_t* dol = in.dol;
  const jeb_qov_rgbir_t* rgbir = in.rgbir;
  FrameState f;
  f.exposure = exposure != nullptr;
  if (dlexa != nullptr) {
    f.mode = dlexa->mode;
    f.mode_gain = dlexa->gain;
  }
  int64_t hdr = 0;
  // The SVE record adds 1 only when both its enable and its adaptive noise model are set.
  if (sve != nullptr && sve->enable != 0) hdr += sve->adaptive_noise_model_en != 0 ? 1 : 0;
  // bnlm_3_2 leaves a single-to-dual exposure switch out of the count; bnlm_3_0 and bnlm_3_3 count
  // every multi-exposure frame, and bnlm_3_3 counts nothing without the exposure record.
  const bool ldr_switch = variant == Variant::k3_2 && f.exposure && exposure->shdr_ldr_mode != 0;
  if (f.exposure && !ldr_switch) hdr += exposure->num_of_exposures > 1 ? 1 : 0;
  // dol->enable is added with its full value, not just as 0 or 1.
  if (dol != nullptr) hdr += dol->enable;
  if (variant == Variant::k3_3 && !f.exposure) hdr = 0;
  f.hdr = limit(hdr, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  // Ratios and bit depth are only worked out for an HDR frame with an exposure record; otherwise n
  // stays 0, r stays 1 and bits stays 0.
  if (f.exposure && f.hdr > 0) {
    int32_t count = 0;
    bnlm_utils::calculate_etr(&count, f.r, *exposure);
    f.n = std::clamp(count, 0, 3);
    if (general != nullptr) {
      const float packed = static_cast<float>(general->bit_depth_packed);
      if (f.n < 1) {
        f.bits = packed;
        f.high_depth = general->bit_depth_packed > 15;
      } else {
        float q = f.r[f.n - 1];
        // Outside mode 1, the last ratio is corrected by the merge gain and by the analog gain of
        // exposure n against exposure 0, before its log2 joins the packed depth.
        if (f.mode != 1) q = q * f.mode_gain * exposure->analog_gain[f.n] / exposure->analog_gain[0];
        f.bits = log2_single(q) + packed;
        f.high_depth = f.bits > 15.0f;
      }
    }
  }
  // Luma mode starts from the tuning's run_on_y. bnlm_3_3 takes the caller's flag instead;
  // otherwise metadata[0] of 1 forces Bayer mode and 2 forces luma mode, and any other value
  // leaves the tuning's choice.
  f.luma = t.run_on_y;
  if (variant == Variant::k3_3) {
    f.luma = in.luma;
  } else if (run_kernel != nullptr) {
    if (run_kernel->metadata[0] == 1) f.luma = 0;
    if (run_kernel->metadata[0] == 2) f.luma = 1;
  }
  // bnlm_3_0 ignores the metadata override for shading order and noise scales, although run_on_y
  // still carries f.luma.
  f.choice_luma = variant == Variant::k3_0 ? t.run_on_y : f.luma;
  // bnlm_3_3 treats any nonzero luma as luma mode; the others only 1.
  f.luma_scales = variant == Variant::k3_3 ? f.choice_luma != 0 : f.choice_luma == 1;
  f.white_balance = wb != nullptr && f.choice_luma == 0;
  f.rgbir_table = rgbir != nullptr && rgbir->ir_levels != nullptr;
  if (f.rgbir_table) {
    float ir = 0.0f;
    // The IR level stays 0 unless limit exceeds ir_scale. It is then the largest of entries 5, 13
    // and 21 above ir_offset, divided by ir_scale when that is at least 1; a level at or below the
    // offset gives 0.
    if (rgbir->limit > rgbir->ir_scale) {
      const uint16_t* levels = rgbir->ir_levels;
      const float v = static_cast<float>(std::max({levels[5], levels[13], levels[21]}));
      const float d = v - rgbir->ir_offset;
      float q = 0.0f;
      if (d > 0.0f) q = rgbir->ir_scale >= 1.0f ? d / rgbir->ir_scale : d;
      ir = (1.0f + q) - 1.0f;
    }
    // The sensor gain needs the exposure record; without it the gain counts as 1.
    const float g = f.exposure ? exposure->analog_gain[0] * exposure->digital_gain[0] : 1.0f;
    // l = log2(gain) / 4 reaches 1 at a gain of 16. From there gain_weight applies in full; below
    // it, proportionally, and negatively under a gain of 1.
    const float l = log2_single(g) / 4.0f;
    const float w = l > 1.0f ? rgbir->gain_weight : rgbir->gain_weight * l;
    // Example: ir 0.5, gain 16 and gain_weight 0.2 give w = 0.2 and s_ir = 1.2 × 0.5 + 1 = 1.6.
    // With ir 0 it stays 1 whatever the weight.
    f.s_ir = (w + 1.0f) * ir + 1.0f;
  }
  return f;
}

// Saturates the 64-bit threshold and width into int32 before the measure unit's x, y and slope
// arrays are written.
void measure_unit(int64_t thr, int64_t width, int32_t* x, int32_t* y, int32_t* slope) {
  bnlm_utils::measure_thr_2_bnlm_measure_cfu(saturate_to_int(thr), saturate_to_int(width), x, y, slope);
}

// Fills the edge thresholds, sigmas, deltas, alphas, spatial sigmas and six measure units from the
// tuning. normalise may later rescale the horizontal and diagonal thresholds and four of these
// units, so this step has to run first.
void strength_registers(Variant variant, const rux::jeb_rux_algo_bnlm3_t& t,
                        const rux::jeb_rux_algo_bnlm3_plc_adaptation_t* plc,
                        const rux::jeb_rux_algo_manual_noise_control_t* manual, const jeb_qov_gbce_results* gbce,
                        const FrameState& f, Record* w) {
  w->hv_edge_density_thr = t.edge_density_thr;
  w->minmax_hv_edge_density_thr = t.maxmin_edge_density_thr;
  // Diagonal thresholds are the tuning's times √2, rounded half up: 100 gives 141.42 + 0.5,
  // truncated to 141.
  w->d_edge_density_thr = trunc_to_int(static_cast<double>(t.edge_density_thr) * 1.414213562 + 0.5);
  w->minmax_d_edge_density_thr = trunc_to_int(static_cast<double>(t.maxmin_edge_density_thr) * 1.414213562 + 0.5);

  const int32_t sigmas[4] = {t.sigma_flat, t.sigma_slope, t.sigma_edge, t.sigma_texture};
  int32_t* sigma_out[4] = {&w->sigma_flat, &w->sigma_slope, &w->sigma_edge, &w->sigma_texture};
  const int32_t alphas[4] = {t.alpha_flat, t.alpha_slope, t.alpha_edge, t.alpha_texture};
  int32_t* alpha_out[4] = {&w->alpha_flat, &w->alpha_slope, &w->alpha_edge, &w->alpha_texture};
  const float gamma = gbce != nullptr ? gbce->gamma : 0.0f;
  // PLC adaptation needs the PLC and GBCE records and a positive gamma. factor grows linearly as
  // gamma falls below low_gamma / 10^6 and is 1 otherwise.
  const bool plc_ready = plc != nullptr && gbce != nullptr && gamma > 1e-8f;
  const float lo = plc != nullptr ? static_cast<float>(plc->low_gamma) / 1000000.0f : 0.0f;
  const auto factor = [&](int32_t slope) {
    return lo > gamma ? static_cast<float>(slope) / 10000.0f * (lo - gamma) + 1.0f : 1.0f;
  };
  // Sigmas adapt only for enable == 1; alphas below adapt for any nonzero enable. Example:
  // low_gamma 2200000, gamma 2.0 and sigma_slope 5000 give fs = 0.5 × 0.2 + 1 = 1.1, so sigma 1000
  // becomes 1100, limited to 0..65535.
  if (plc_ready && plc->plc_adaptation_enable == 1) {
    const float fs = factor(plc->sigma_slope);
    for (int i = 0; i < 4; ++i)
      *sigma_out[i] = std::clamp(round_half_away_f(static_cast<float>(sigmas[i]) * fs), 0, 65535);
  } else if (f.rgbir_table && f.exposure) {
    for (int i = 0; i < 4; ++i)
      *sigma_out[i] = std::clamp(round_half_away_f(static_cast<float>(sigmas[i]) * f.s_ir), 0, 65535);
  } else {
    for (int i = 0; i < 4; ++i) *sigma_out[i] = sigmas[i];
  }
  w->delta_flat = t.delta_flat;
  w->delta_slope = t.delta_slope;
  w->delta_edge = t.delta_edge;
  w->delta_texture = t.delta_texture;
  // Alphas are divided by the factor and limited to 0..32, so a larger factor weakens them: with
  // fa 1.1, alpha 16 becomes 14.55, rounded to 15.
  if (plc_ready && plc->plc_adaptation_enable != 0) {
    const float fa = factor(plc->alpha_slope);
    for (int i = 0; i < 4; ++i)
      *alpha_out[i] = std::clamp(round_half_away_f(static_cast<float>(alphas[i]) / fa), 0, 32);
  } else if (manual != nullptr && manual->level >= 1) {
    const int64_t s = manual->strength;
    for (int i = 0; i < 4; ++i) {
      const int64_t a = alphas[i];
      // bnlm_3_3 scales every alpha by (128 - s) / 128 for both signs of s.
      const int64_t v = variant == Variant::k3_3 ? (a * (128 - s)) / 128
                        : s < 0                  ? a + (s * (a - 32)) / 127
                                                 : a - (a * s) / 128;
      *alpha_out[i] = limit(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    }
  } else {
    for (int i = 0; i < 4; ++i) *alpha_out[i] = alphas[i];
  }
  w->sigma_s = t.sigma_s;
  w->sigma_s_b = t.sigma_s_b;
  w->sigma_s_a = t.sigma_s_a;
  w->color_penalty_weight = t.color_penalty_weight;
  w->alpha_i_max = t.alpha_i_max;
  // Cleared here; normalise sets it when the noise peak exceeds 1024.
  w->nm_norm_scale = 0;

  measure_unit(t.ed_measure_thr, t.ed_measure_transition_width, w->cu_ed_measure_x, w->cu_ed_measure_y,
               w->cu_ed_measure_slope);
  measure_unit(t.ed_dir_measure_thr, t.ed_dir_measure_transition_width, w->cu_ed_dir_measure_x, w->cu_ed_dir_measure_y,
               w->cu_ed_dir_measure_slope);
  measure_unit(t.slope_measure_thr, t.slope_measure_transition_width, w->cu_lin_slope_measure_x,
               w->cu_lin_slope_measure_y, w->cu_lin_slope_measure_slope);
  measure_unit(t.slope_edge_measure_thr, t.slope_edge_measure_transition_width, w->cu_lin_slope_edge_measure_x,
               w->cu_lin_slope_edge_measure_y, w->cu_lin_slope_edge_measure_slope);
  measure_unit(t.var_edge_measure_thr, t.var_edge_measure_transition_width, w->cu_var_edge_measure_x,
               w->cu_var_edge_measure_y, w->cu_var_edge_measure_slope);
  measure_unit(t.var_measure_thr, t.var_measure_transition_width, w->cu_var_measure_x, w->cu_var_measure_y,
               w->cu_var_measure_slope);
  // The alpha_i unit gets fixed knots whatever the tuning, with its first three values and slopes
  // cleared.
  const int32_t alpha_i_x[4] = {2047, 4095, 6143, 8191};
  std::copy_n(alpha_i_x, 4, w->cu_alpha_i_x);
  std::fill_n(w->cu_alpha_i_y, 3, 0);
  std::fill_n(w->cu_alpha_i_slope, 3, 0);
}

// Start column or row moved off the reduced value -256, and its reduced square.
int64_t reduced_start(int32_t* start, int32_t s) {
  // Example with s = 4: start -4096 reduces to -256, so it moves by 16 to -4080, which reduces to
  // -255 and returns 65025. Any other reduced value is squared as it is.
  int64_t c = rux::numeric::shift_right_arith(*start, s);
  if (c == -256) {
    *start = rux::numeric::wrap_add(*start, rux::numeric::wrap_shl(1, s));
    c = rux::numeric::shift_right_arith(*start, s);
  }
  return c * c;
}

// Geometry registers; returns the scaled image size through width and height.
int32_t geometry(const jeb_isp_vmo_run_kernels* run_kernel, Record* w, int32_t* width, int32_t* height) {
  // Without a resolution history the registers describe a 4208 x 3122 frame centred on the image:
  // starts -2103 and -1560, half size 2104.
  const jeb_isp_vmo_resolution_info* h = run_kernel != nullptr ? run_kernel->resolution_history : nullptr;
  int64_t m = 2104;
  *width = 4208;
  *height = 3122;
  w->start_col = -2103;
  w->start_row = -1560;
  if (h != nullptr) {
    jeb_rux_block_utils::scaling_ratio_params ratio{1.0f, 1.0f, 1.0f};
    jeb_rux_block_utils::calc_scaling_ratio(run_kernel, &ratio);
    *width = round_half_away_f(static_cast<float>(h->input_width) * ratio.ratio_x);
    *height = round_half_away_f(static_cast<float>(h->input_height) * ratio.ratio_y);
    // The start offsets are the crop corner relative to the input centre, scaled like the size,
    // plus 1.
    const int64_t col = static_cast<int64_t>(h->input_crop.left) - (h->input_width >> 1);
    const int64_t row = static_cast<int64_t>(h->input_crop.top) - (h->input_height >> 1);
    w->start_col = rux::numeric::wrap_add(round_half_away_f(static_cast<float>(col) * ratio.ratio_x), 1);
    w->start_row = rux::numeric::wrap_add(round_half_away_f(static_cast<float>(row) * ratio.ratio_y), 1);
    m = std::max(*width >> 1, *height >> 1);
  }
  // s = ceil(log2 m) - 8 brings the largest half size under 2^8: m = 2104 gives ceil(11.04) - 8 =
  // 4, and 2104 >> 4 = 131. Small half sizes give 0.
  const double sd = std::ceil(std::log(static_cast<double>(m)) / kLn2) - 8.0;
  // A half size of 2^31 at most keeps the shift at 23 or below.
  const int32_t s = sd > 0.0 ? static_cast<int32_t>(std::min(sd, 23.0)) : 0;
  w->coordinates_shift = s;
  // reduced_start may also move start_col and start_row themselves, and calculate reads those
  // moved values for the delta counters.
  w->rx_sqr_start = limit(reduced_start(&w->start_col, s), 0, std::numeric_limits<int32_t>::max());
  w->ry_sqr_start = limit(reduced_start(&w->start_row, s), 0, std::numeric_limits<int32_t>::max());
  return s;
}

// One lens-shading unit: the six-knot fit of the shading curve of one channel's polynomial.
struct ShadingFit {
  // Six knot positions, five values and five slopes, the sizes FitFunc2CFU is asked for.
  int32_t x[6], y[5], slope[5];
};

// What the fit reads: the polynomial, the sample shift and the fourth-root switch.
struct ShadingFitKey {
  // The key is zero-filled before use, so its bytes, padding included, match whenever the
  // polynomial, shift and switch match.
  double poly[5];
  int32_t shift, quarter;
};

// Every channel of bnlm_3_0 and bnlm_3_2 in a frame, and the last frame's.
using ShadingFitMemo = rux::ContentMemo<ShadingFit, sizeof(ShadingFitKey), 16>;

// The radius terms of the 256 sample positions of a sample shift, kept per thread by the shift:
// they follow the image geometry alone, so a frame whose gains move works out no powers.
struct SampleRadii {
  // One entry per sample index 0..255 at the shift the memo is keyed by.
  rux::bnlm::LscRadiusTerms terms[256];
};
using SampleRadiiMemo = rux::ContentMemo<SampleRadii, sizeof(int32_t), 2>;

// Sample i maps to squared radius i << shift, saturated and limited to 0..INT32_MAX. With s = 4
// the shift is 17, and i = 255 gives 33423360.
rux::bnlm::LscRadiusTerms sample_radius_terms(int i, int shift) {
  const int64_t x = rux::numeric::saturating_shl(i, shift);
  return rux::bnlm::lsc_radius_terms(limit(x, 0, std::numeric_limits<int32_t>::max()));
}

void fit_shading_curve(const double* p, int shift, bool quarter, ShadingFit* fit) {
  double v[256];
  const int32_t key = shift;
  // When the memo keeps nothing, the terms are worked out per sample instead, with the same
  // values.
  const SampleRadii* radii = rux::kept_or_built<SampleRadiiMemo>({rux::KeyPart{&key, sizeof key}}, [&](SampleRadii* r) {
    for (int i = 0; i < 256; ++i) r->terms[i] = sample_radius_terms(i, shift);
    return true;
  });
  for (int i = 0; i < 256; ++i) {
    v[i] = rux::bnlm::lsc_coeff_func(p, radii != nullptr ? radii->terms[i] : sample_radius_terms(i, shift), quarter);
  }
  // The 256 samples, at unit step, are fitted into the six-knot unit.
  rux::bnlm::FitFunc2CFU(v, 256, 1, 6, fit->x, fit->y, fit->slope, 4, 10);
}

// The unit of a polynomial, kept per thread by the polynomial's bytes: a frame whose gains or
// exposure moved but left the polynomial as it was fits nothing.
const ShadingFit& shading_fit(const double* p, int shift, bool quarter) {
  ShadingFitKey key;
  // Zero-filling first makes the padding bytes fixed, since the memo compares keys byte for byte.
  std::memset(&key, 0, sizeof key);
  std::copy_n(p, 5, key.poly);
  key.shift = shift;
  key.quarter = quarter ? 1 : 0;
  const auto build = [&](ShadingFit* fit) {
    *fit = ShadingFit{};
    fit_shading_curve(p, shift, quarter, fit);
    return true;
  };
  const ShadingFit* kept = rux::kept_or_built<ShadingFitMemo>({rux::KeyPart{&key, sizeof key}}, build);
  // If the memo returns null, a per-thread object is rebuilt on every call; shading_units copies
  // each fit before asking for the next.
  if (kept != nullptr) return *kept;
  ShadingFit& fresh = rux::this_thread_object<ShadingFit>();
  build(&fresh);
  return fresh;
}

// Turns the shading table into four six-knot gain-excess units. The polynomials (all zero without
// a table) are scaled by radial power / 64 and weighted for white balance, then fitted and copied
// into the straight or crossed channel registers.
void shading_units(const rux::jeb_rux_algo_bnlm3_t& t, const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                   const rux::jeb_rux_algo_shading_table_t* shading, const FrameState& f, int32_t width, int32_t height,
                   int32_t s, Record* w) {
  double poly[4][5] = {};  // gr, r, b, gb
  if (shading != nullptr) rux::bnlm::get_lsc_polynomial(width, height, *shading, poly[0], poly[1], poly[2], poly[3]);
  double power = t.radial_power;
  // With an IR table the power is s_ir × radial_power, rounded and limited to 0..320: s_ir 1.6 and
  // power 64 give 102.
  if (f.rgbir_table) {
    const float p = static_cast<float>(static_cast<double>(f.s_ir) * static_cast<double>(t.radial_power));
    power = std::clamp(round_half_away_f(p), 0, 320);
  }
  const double gains[4] = {wb != nullptr ? static_cast<double>(wb->gr) : 1.0, wb != nullptr ? wb->r : 1.0,
                           wb != nullptr ? wb->b : 1.0, wb != nullptr ? wb->gb : 1.0};
  for (int c = 0; c < 4; ++c) {
    for (double& k : poly[c]) k *= power / 64.0;
    if (f.white_balance) {
      for (int k = 1; k < 5; ++k) poly[c][k] *= gains[c];
      // The polynomial holds the excess over 1, so the weighted excess is g(1 + p) - 1 = g·p + (g
      // - 1). With g = 2 and c0 = 0.1, the constant becomes 1.2.
      poly[c][0] = gains[c] * poly[c][0] + (gains[c] - 1.0);
    }
  }
  // The sample positions stay within 32 bits whatever the shift.
  const int shift = 2 * s + 9;
  ShadingUnit gr{w->cu_lsc_coeff_gr_x, w->cu_lsc_coeff_gr_y, w->cu_lsc_coeff_gr_slope};
  ShadingUnit r{w->cu_lsc_coeff_r_x, w->cu_lsc_coeff_r_y, w->cu_lsc_coeff_r_slope};
  ShadingUnit b{w->cu_lsc_coeff_b_x, w->cu_lsc_coeff_b_y, w->cu_lsc_coeff_b_slope};
  ShadingUnit gb{w->cu_lsc_coeff_gb_x, w->cu_lsc_coeff_gb_y, w->cu_lsc_coeff_gb_slope};
  // In order gr, gb, r, b: straight in luma mode, crosswise in Bayer mode.
  const int order[4] = {0, 3, 1, 2};
  const bool straight = f.choice_luma == 1;
  // In Bayer mode, gr's curve goes to the gb registers and r's to the b registers, and the other
  // way round.
  const ShadingUnit targets[4] = {straight ? gr : gb, straight ? gb : gr, straight ? r : b, straight ? b : r};
  for (int k = 0; k < 4; ++k) {
    // high_depth selects the fourth-root form of the fit, and the memo key includes it.
    const ShadingFit& fit = shading_fit(poly[order[k]], shift, f.high_depth);
    std::copy_n(fit.x, 6, targets[k].x);
    std::copy_n(fit.y, 5, targets[k].y);
    std::copy_n(fit.slope, 5, targets[k].slope);
  }
}

// Sensor noise rows and their level bounds.
struct NoiseRows {
  // Coefficients a, b and c for up to four level bands; bounds holds each band's first and last
  // level, 32767 at most.
  double rows[4][3] = {};
  int32_t bounds[4][2] = {};
};

NoiseRows default_rows(double a, double b, double c) {
  NoiseRows nr;
  for (auto& row : nr.rows) {
    row[0] = a;
    row[1] = b;
    row[2] = c;
  }
  // A single band from 0 to 32767; all other bounds stay 0.
  nr.bounds[0][1] = 32767;
  return nr;
}

// Three bands. The first holds the long exposure's coefficients divided by the ratio m, the second
// a blend weighted by t, and the third the coefficients scaled by s; the bounds split at k0 and
// k1. Example with m = 4 and t = 0: the middle band has 17a/25, b/5 and 2c/25.
NoiseRows blended_rows(double a, double b, double c, double m, double t, double s, int32_t k0, int32_t k1) {
  NoiseRows nr;
  const double m1 = (m + 1.0) * (m + 1.0);
  nr.rows[0][0] = a;
  nr.rows[0][1] = b / m;
  nr.rows[0][2] = c / (m * m);
  nr.rows[1][0] = a * (m * m + 1.0 + (2.0 * m - 2.0) * t + 2.0 * t * t) / m1;
  nr.rows[1][1] = b * ((1.0 / m + 1.0) * t * t + m + 1.0) / m1;
  nr.rows[1][2] = c * ((2.0 / m - 2.0) * t + 2.0 + (1.0 / (m * m) + 1.0) * t * t) / m1;
  nr.rows[2][0] = a * s;
  nr.rows[2][1] = b * s;
  nr.rows[2][2] = c * s;
  nr.bounds[0][1] = k0;
  nr.bounds[1][0] = rux::numeric::wrap_add(k0, 1);
  nr.bounds[1][1] = k1;
  nr.bounds[2][0] = rux::numeric::wrap_add(k1, 1);
  nr.bounds[2][1] = 32767;
  return nr;
}

int32_t trunc_f(float v) { return trunc_to_int(static_cast<double>(v)); }

// Chooses the band layout from the SVE record, exposure count, companding mode and DOL record;
// every path ends in default_rows, blended_rows or three_rows. Without an exposure record the
// count is 0, and the single default band results.
NoiseRows noise_rows(const rux::jeb_rux_algo_bnlm3_t& t, const rux::jeb_rux_algo_sve_t* sve,
                     const rux::jeb_rux_algo_exposure_parameters_t* exposure, const rux::jeb_rux_algo_dol_1_0_t* dol,
                     const FrameState& f) {
  // A total_gain of 1 or less counts as 1; b grows with the gain and c with its square.
  const double g = t.total_gain > 1 ? t.total_gain : 1.0;
  const double a = t.nm_coeffs[0] / 32768.0;
  const double b = t.nm_coeffs[1] / 32768.0 * g;
  const double c = t.nm_coeffs[2] / 32768.0 * g * g;
  const double m = f.r[0];
  const double ml = f.last_ratio();
  const int32_t exposures = f.exposure ? exposure->num_of_exposures : 0;
  const auto sve_rows = [&] {
    // k0 is the SVE quantisation threshold in 1/32 steps (0 if negative); k1 is the saturation
    // level over the first ratio.
    const int32_t k0 = sve->max_snr_quantization_th < 0 ? 0 : sve->max_snr_quantization_th >> 5;
    const int32_t k1 = trunc_f(static_cast<float>(sve->max_saturation_val) / f.r[0]);
    return blended_rows(a, b, c, m, sve->max_snr_long_only_blend_factor / 1024.0, sve->adaptive_noise_model_short_gain,
                        k0, k1);
  };
  const auto three_rows = [&] {
    NoiseRows nr = default_rows(a, b, c);
    nr.rows[0][1] = b / ml;
    nr.rows[0][2] = c / (ml * ml);
    nr.rows[1][1] = b / m;
    nr.rows[1][2] = c / (m * m);
    const int32_t k0 =
        dol != nullptr ? trunc_f(static_cast<float>(dol->long_maps_burnt_threshold * 32) / f.last_ratio()) : 0;
    const int32_t k1 = dol != nullptr ? trunc_f(static_cast<float>(dol->med_maps_burnt_threshold * 32) / f.r[0]) : 0;
    nr.bounds[0][1] = k0;
    nr.bounds[1][0] = rux::numeric::wrap_add(k0, 1);
    nr.bounds[1][1] = k1;
    nr.bounds[2][0] = rux::numeric::wrap_add(k1, 1);
    nr.bounds[2][1] = 32767;
    return nr;
  };
  // With the SVE adaptive model on, neither the HDR count nor the DOL blend is consulted.
  if (sve != nullptr && sve->enable == 1 && sve->adaptive_noise_model_en == 1) {
    if (exposures == 2) return sve_rows();
    if (exposures == 3 && f.mode == 1) return three_rows();
    return default_rows(a, b, c);
  }
  if (exposures == 2) {
    if (f.hdr == 0 || f.mode != 1) return default_rows(a, b, c);
    if (sve != nullptr && sve->enable != 0) return sve_rows();
    if (dol != nullptr) {
      // Example: threshold 1000, rolloff 200 and m = 4 give k0 = 800 × 1024 / 4 = 204800 >> 5 =
      // 6400 and k1 = 32000 / 4 = 8000.
      const int64_t burnt = (static_cast<int64_t>(dol->long_maps_burnt_threshold) - dol->long_burnt_rolloff) * 1024;
      int32_t k0 = round_half_away_f(static_cast<float>(static_cast<double>(burnt) / m));
      k0 = k0 < 0 ? 0 : k0 >> 5;
      const int32_t k1 = trunc_f(static_cast<float>(dol->long_maps_burnt_threshold * 32) / f.r[0]);
      return blended_rows(a, b, c, m, dol->max_snr_weight / 1024.0, 1.0, k0, k1);
    }
    // Without SVE or DOL records the bands are unblended, and the split lies at 32767 over the
    // first ratio.
    return blended_rows(a, b, c, m, 0.0, 1.0, 0, trunc_f(32767.0f / f.r[0]));
  }
  if (exposures == 3 && f.mode == 1) return three_rows();
  return default_rows(a, b, c);
}

// The nine-knot patch curve of compressed multi-exposure input.
void nine_knot_patch(const rux::jeb_rux_algo_bnlm3_t& t, const rux::jeb_rux_algo_dol_1_0_t* dol, double b,
                     const FrameState& f, int32_t k_factor, Record* w) {
  // lambda is the shot-noise coefficient b, gain included, times 11584 / 32767.
  const float lambda = static_cast<float>(b * 11584.0) / 32767.0f;
  const int32_t long_thr = dol != nullptr ? dol->long_maps_burnt_threshold : 0;
  const int32_t long_roll = dol != nullptr ? dol->long_burnt_rolloff : 0;
  // The medium threshold applies with two ratios, the short one otherwise; wu = 1024 - u weights
  // both long-band knots.
  const float u = static_cast<float>(f.n == 2 ? t.adaptive_med_threshold : t.adaptive_short_threshold);
  const float wu = 1024.0f - u;
  const float l = static_cast<float>(long_thr) / 1024.0f;
  const float rho = static_cast<float>(long_roll) / 1024.0f * 0.5f;
  const float hi = rho + l;
  float lo = l - rho;
  // The lower edge of the long burnt band l ± rho is held above 1e-8.
  if (!(lo > 1e-8f)) lo = 1e-8f;
  float cq = std::min(hi * wu / 1024.0f, 1.0f);
  float cr = wu * lo / 1024.0f;
  // ct = (2^15 / last ratio - 1) / 32767 rescales both knots: a ratio of 16 gives 2047 / 32767.
  if (f.n > 0) {
    const float ct = (std::pow(2.0f, 15.0f - log2_single(f.last_ratio())) - 1.0f) / 32767.0f;
    cq *= ct;
    cr *= ct;
  }
  float x[9];
  float t1;
  float t2;
  // Mode 2 puts knots at fixed fractions of lo, then at the band top (at most 1), between it and
  // 1, and at 1. The variance breaks t1 and t2 both sit at the band top.
  if (f.mode == 2) {
    const float e = hi < 1.0f ? hi : 1.0f;
    const float h = hi < 1.0f ? (7.0f * hi + 1.0f) / 8.0f : 1.0f;
    const float k[9] = {std::min(0.001f * lo, 1e-6f), 0.001f * lo, 0.01f * lo, 0.1f * lo, 0.2f * lo, lo, e, h, 1.0f};
    std::copy_n(k, 9, x);
    t1 = t2 = e;
  } else if (f.mode == 1 && f.n > 1) {
    const float mm = static_cast<float>(dol != nullptr ? dol->med_maps_burnt_threshold : 0) / 1024.0f;
    const float mu = static_cast<float>(dol != nullptr ? dol->med_burnt_rolloff : 0) / 1024.0f * 0.5f;
    const float ws = 1024.0f - static_cast<float>(t.adaptive_short_threshold);
    float lo2 = mm - mu;
    if (!(lo2 > 1e-8f)) lo2 = 1e-8f;
    const float hi2 = std::min((mu + mm) * ws / 1024.0f, 1.0f);
    const float cx = (std::pow(2.0f, 15.0f - log2_single(f.r[0])) - 1.0f) / 32767.0f;
    const float cy = ws * lo2 / 1024.0f * cx;
    const float e = hi2 * cx;
    const float f0 = std::min(cr, 1e-6f);
    const float k[9] = {f0, (7.0f * f0 + cr) / 8.0f,  cr,  cq, (7.0f * cq + cy) / 8.0f, cy,
                        e,  (7.0f * e + 1.0f) / 8.0f, 1.0f};
    std::copy_n(k, 9, x);
    t1 = cq;
    t2 = e;
  } else {
    const float k[9] = {std::min(0.001f * cr, 1e-6f), 0.001f * cr, 0.01f * cr, 0.1f * cr, 0.2f * cr, cr, cq,
                        (7.0f * cq + 1.0f) / 8.0f,    1.0f};
    std::copy_n(k, 9, x);
    t1 = t2 = cq;
  }
  const float y = f.high_depth ? 0.25f : 0.5f;
  int64_t kx[10] = {};
  int64_t ky[10] = {};
  // For each knot, the position is x^y times 2896 × k_factor. The variance λx is divided by the
  // last ratio below t1 and by the first ratio between t1 and t2.
  for (int j = 0; j < 9; ++j) {
    const float p = std::pow(x[j], y);
    float var = lambda * x[j];
    if (f.n > 0 && x[j] < t1) {
      var /= f.last_ratio();
    } else if (t1 <= x[j] && x[j] < t2) {
      var /= f.r[0];
    }
    // A knot at level 0 has no noise slope.
    const float s = x[j] != 0.0f ? std::sqrt(var) * p / x[j] * y : 0.0f;
    // Example: x = 1, y = 0.5 and k_factor 9 give 26064.
    kx[j + 1] = rux::numeric::round_half_away_i64f(p * 2896.0f * static_cast<float>(k_factor));
    kx[j + 1] =
        std::clamp<int64_t>(kx[j + 1], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    ky[j + 1] = rux::numeric::saturate_to_i64(std::ceil(static_cast<double>(s * s * 2896.0f * 0.25f * 0.25f)));
    ky[j + 1] =
        std::clamp<int64_t>(ky[j + 1], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  }
  w->cu_nm_patch_x[0] = 0;
  for (int j = 1; j <= 9; ++j) w->cu_nm_patch_x[j] = limit(kx[j], 0, 65535);
  // Knot 0 sits at 0 and repeats knot 1's value, so value j for j of 1..8 carries knot j's noise.
  w->cu_nm_patch_y[0] = limit(ky[1], 0, 1023);
  for (int j = 1; j < 9; ++j) w->cu_nm_patch_y[j] = limit(ky[j], 0, 1023);
  w->cu_nm_patch_slope[0] = 0;
  // Slopes are in 1/256 steps between consecutive knots; 0 where two knots coincide.
  for (int k = 1; k < 9; ++k) {
    const int64_t dx = kx[k + 1] - kx[k];
    w->cu_nm_patch_slope[k] =
        dx == 0 ? 0 : round_half_away_f(static_cast<float>(ky[k + 1] - ky[k]) / static_cast<float>(dx) * 256.0f);
  }
}

// The output code over 1048575, taken to the fourth root and scaled by 2896, capped at 4095:
// 1048575 gives 2896, and 65535 gives about 1448.
int32_t companding_level(uint32_t o) {
  const float v = 2896.0f * std::pow(static_cast<float>(o) / 1048575.0f, 0.25f);
  const int32_t f = trunc_f(v);
  return f > 4095 ? 4095 : f;
}

// Slope with `bits` fraction bits over a knot interval; 0 for an interval of zero width.
int32_t interval_slope(int64_t dy, int64_t dx, int bits) {
  if (dx == 0) return 0;
  // Example: dy 100, dx 64 and 12 bits give 100 × 4096 / 64 = 6400.
  return round_half_away_f(static_cast<float>(dy * (int64_t{1} << bits)) / static_cast<float>(dx));
}

// Builds compression units (curve_y against the fourth-root level of curve_x) and decompression
// units (the reverse, through an eight-knot fit of the curve).
void companding_units(const jeb_dlexa_results& d, Record* w) {
  const uint32_t* o = d.curve_x;
  const uint32_t* in = d.curve_y;
  const auto as_int = [](uint32_t v) { return limit(v, 0, std::numeric_limits<int32_t>::max()); };
  for (int i = 0; i < 16; ++i) w->cu_input_compression_x[i] = as_int(in[i]);
  // Only 15 levels are stored; the 15th slope reaches to the level of the 16th point.
  for (int i = 0; i < 15; ++i) w->cu_input_compression_y[i] = companding_level(o[i]);
  for (int i = 1; i < 15; ++i) {
    w->cu_input_compression_slope[i - 1] = interval_slope(
        w->cu_input_compression_y[i] - w->cu_input_compression_y[i - 1], static_cast<int64_t>(in[i]) - in[i - 1], 12);
  }
  w->cu_input_compression_slope[14] = interval_slope(companding_level(o[15]) - w->cu_input_compression_y[14],
                                                     static_cast<int64_t>(in[15]) - in[14], 12);
  int x8[8];
  int y7[7];
  int s7[7];
  // The curve is refitted to eight knots with 10 fraction bits of slope, and each o[i] is
  // evaluated on that fit.
  jeb_rux_block_utils::create_8point_cu_from_curve(o, in, 10, x8, y7, s7);
  int64_t dx[16];
  for (int i = 0; i < 15; ++i) {
    const int64_t level = o[i];
    bool found = false;
    // An exact knot takes its value. A point strictly inside one of the first six intervals
    // interpolates with the slope shifted down 10 bits; anything else extrapolates from knot 6.
    for (int j = 0; j < 7 && !found; ++j) {
      if (level == x8[j]) {
        dx[i] = y7[j];
        found = true;
      } else if (j <= 5 && x8[j] < level && level < x8[j + 1]) {
        dx[i] = y7[j] + (((level - x8[j]) * s7[j]) >> 10);
        found = true;
      }
    }
    if (!found) dx[i] = y7[6] + (((level - x8[6]) * s7[6]) >> 10);
  }
  // The last decompression knot is the curve's final curve_y value itself.
  dx[15] = in[15];
  for (int i = 0; i < 16; ++i)
    w->cu_input_decompression_x[i] =
        limit(dx[i], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  for (int i = 0; i < 15; ++i) w->cu_input_decompression_y[i] = as_int(in[i]);
  for (int i = 0; i < 14; ++i) {
    // Slopes carry 5 fraction bits and are 0 for coincident knots.
    w->cu_input_decompression_slope[i] = interval_slope(static_cast<int64_t>(in[i + 1]) - in[i], dx[i + 1] - dx[i], 5);
  }
  w->cu_input_decompression_slope[14] = interval_slope(static_cast<int64_t>(in[15]) - in[14], in[15] - dx[14], 5);
}

// The noise normalisation by 2^q (q > 0): the edge thresholds and the slope and variance measures
// scaled by 2^(q / 2).
void normalise(const rux::jeb_rux_algo_bnlm3_t& t, int32_t q, Record* w) {
  // Example: q = 3 scales by √8 ≈ 2.83, so a threshold of 100 becomes 283. The diagonal threshold
  // is scaled from its register, which is already √2 times the tuning value. The minmax thresholds
  // and both edge-direction units keep their values.
  w->nm_norm_scale = q;
  const double k = std::pow(std::pow(2.0, q), 0.5);
  const auto scaled = [k](int32_t x) { return round_half_away_f(static_cast<float>(x * k)); };
  w->hv_edge_density_thr = scaled(t.edge_density_thr);
  w->d_edge_density_thr = scaled(w->d_edge_density_thr);
  measure_unit(scaled(t.slope_measure_thr), scaled(t.slope_measure_transition_width), w->cu_lin_slope_measure_x,
               w->cu_lin_slope_measure_y, w->cu_lin_slope_measure_slope);
  measure_unit(scaled(t.slope_edge_measure_thr), scaled(t.slope_edge_measure_transition_width),
               w->cu_lin_slope_edge_measure_x, w->cu_lin_slope_edge_measure_y, w->cu_lin_slope_edge_measure_slope);
  measure_unit(scaled(t.var_edge_measure_thr), scaled(t.var_edge_measure_transition_width), w->cu_var_edge_measure_x,
               w->cu_var_edge_measure_y, w->cu_var_edge_measure_slope);
  measure_unit(scaled(t.var_measure_thr), scaled(t.var_measure_transition_width), w->cu_var_measure_x,
               w->cu_var_measure_y, w->cu_var_measure_slope);
}

// The exponent q = ceil(log2 v) of a noise peak v / 1024 above 1, kept to a 32-bit field.
int32_t norm_exponent(double v) {
  // Example: v = 3 gives ceil(1.58) = 2, and v = 5 gives 3; the exponent is capped at 1000.
  const float qf = std::ceil(static_cast<float>(std::log(v) / kLn2));
  return static_cast<int32_t>(std::min(qf, 1000.0f));
}

// Ratio of the block to the patch size: P / K.
double block_ratio(const FrameState& f) { return f.luma_scales ? 25.0 / 4.0 : 81.0 / 9.0; }

// The input companding units from the merge curve with more than 15 bits, else the defaults; the
// identity output unit.
void companding(const FrameState& f, const jeb_dlexa_results* dlexa, Record* w) {
  // The defaults come from a default record built fresh on each call.
  Record defaults;
  set_default_values(&defaults);
  // The merge curve replaces the input units only above 15 bits and only with a merge result; the
  // output unit is always the default.
  if (f.bits > 15.0f && dlexa != nullptr) {
    companding_units(*dlexa, w);
  } else {
    std::copy_n(defaults.cu_input_compression_x, 16, w->cu_input_compression_x);
    std::copy_n(defaults.cu_input_compression_y, 15, w->cu_input_compression_y);
    std::copy_n(defaults.cu_input_compression_slope, 15, w->cu_input_compression_slope);
    std::copy_n(defaults.cu_input_decompression_x, 16, w->cu_input_decompression_x);
    std::copy_n(defaults.cu_input_decompression_y, 15, w->cu_input_decompression_y);
    std::copy_n(defaults.cu_input_decompression_slope, 15, w->cu_input_decompression_slope);
  }
  std::copy_n(defaults.cu_output_compression_x, 16, w->cu_output_compression_x);
  std::copy_n(defaults.cu_output_compression_y, 15, w->cu_output_compression_y);
  std::copy_n(defaults.cu_output_compression_slope, 15, w->cu_output_compression_slope);
}

// The sampled noise model of a set of rows: its peak and, when asked for, its patch unit (the
// samples normalised by the peak's power of two and fitted).
struct NoiseCurve {
  // The peak is kept as sqrt_nm_calc returns it, before any division; x, y and slope stay zero
  // when the curve is not fitted.
  double peak;
  int32_t x[10], y[9], slope[9];
};

// What the sampling and the fit read: the rows, their bounds, the code scale and whether the unit
// is fitted.
struct NoiseCurveKey {
  double rows[4][3];
  int32_t bounds[4][2];
  int32_t scale, fitted;
};

// bnlm_3_0 and bnlm_3_2 of a frame share the curve when their rows agree.
using NoiseCurveMemo = rux::ContentMemo<NoiseCurve, sizeof(NoiseCurveKey), 4>;

void sample_noise_curve(const NoiseRows& nr, int32_t scale, bool fitted, NoiseCurve* curve) {
  // The 1024 samples live in a per-thread buffer reused by every call.
  double* samples = rux::this_thread_object<std::array<double, 1024>>().data();
  curve->peak = rux::bnlm::sqrt_nm_calc(nr.rows, nr.bounds, scale, 64.0, samples);
  const double v = curve->peak / 1024.0;
  // Peaks above 1024 divide every sample by 2^q, the same q noise_and_companding passes to
  // normalise. A peak of 3072 divides by 4.
  if (v > 1.0) {
    const double div = std::pow(2.0, norm_exponent(v));
    for (int i = 0; i < 1024; ++i) samples[i] /= div;
  }
  // The 1024 samples, at step 64, are fitted into ten knots.
  if (fitted) rux::bnlm::FitFunc2CFU(samples, 1024, 64, 10, curve->x, curve->y, curve->slope, 8, 10);
}

// The curve of these rows, kept per thread by the rows, bounds and scale: exposure and gains that
// move without moving the rows sample nothing.
const NoiseCurve& noise_curve(const NoiseRows& nr, int32_t scale, bool fitted) {
  NoiseCurveKey key;
  // Zero-filling first makes the padding bytes fixed, since the memo compares keys byte for byte.
  std::memset(&key, 0, sizeof key);
  std::memcpy(key.rows, nr.rows, sizeof nr.rows);
  std::memcpy(key.bounds, nr.bounds, sizeof nr.bounds);
  key.scale = scale;
  key.fitted = fitted ? 1 : 0;
  const auto build = [&](NoiseCurve* curve) {
    *curve = NoiseCurve{};
    sample_noise_curve(nr, scale, fitted, curve);
    return true;
  };
  const NoiseCurve* kept = rux::kept_or_built<NoiseCurveMemo>({rux::KeyPart{&key, sizeof key}}, build);
  // If the memo returns null, the curve is rebuilt on every call in a per-thread object.
  if (kept != nullptr) return *kept;
  NoiseCurve& fresh = rux::this_thread_object<NoiseCurve>();
  build(&fresh);
  return fresh;
}

// Order: the rows give the sampled curve and its peak; the peak may rescale thresholds and
// measures; the patch unit comes from the fit or the nine-knot curve; the block unit follows from
// the patch unit; then the companding units.
void noise_and_companding(Variant variant, const rux::jeb_rux_algo_bnlm3_t& t, const rux::jeb_rux_algo_sve_t* sve,
                          const rux::jeb_rux_algo_exposure_parameters_t* exposure, const jeb_dlexa_results* dlexa,
                          const rux::jeb_rux_algo_dol_1_0_t* dol, const FrameState& f, Record* w) {
  const NoiseRows nr = noise_rows(t, sve, exposure, dol, f);
  const int32_t scale = f.luma_scales ? 64 : 144;
  const int32_t k_factor = f.luma_scales ? 4 : 9;
  // bnlm_3_0 takes the nine-knot curve for compressed input whatever the exposure switch.
  const bool compressed = f.mode > 0 && f.exposure;
  // exposure is non-null here, since compressed requires f.exposure. The fit is skipped when the
  // nine-knot curve replaces it, but the peak still normalises.
  const bool nine_knots = compressed && (variant == Variant::k3_0 || exposure->shdr_ldr_mode == 0);
  const NoiseCurve& curve = noise_curve(nr, scale, !nine_knots);
  const double v = curve.peak / 1024.0;
  if (v > 1.0) normalise(t, norm_exponent(v), w);
  if (nine_knots) {
    const double g = t.total_gain > 1 ? t.total_gain : 1.0;
    // b carries the same gain rule as in noise_rows.
    nine_knot_patch(t, dol, t.nm_coeffs[1] / 32768.0 * g, f, k_factor, w);
  } else {
    std::copy_n(curve.x, 10, w->cu_nm_patch_x);
    std::copy_n(curve.y, 9, w->cu_nm_patch_y);
    std::copy_n(curve.slope, 9, w->cu_nm_patch_slope);
  }
  const double ratio = block_ratio(f);
  // Block knots are the patch knots times the block ratio, truncated. Values are shared, and
  // slopes are divided by the ratio and gain 4 fraction bits: slope 90 with ratio 9 gives 160.
  for (int i = 0; i < 10; ++i) w->cu_nm_block_x[i] = trunc_to_int(w->cu_nm_patch_x[i] * ratio);
  std::copy_n(w->cu_nm_patch_y, 9, w->cu_nm_block_y);
  for (int i = 0; i < 9; ++i) w->cu_nm_block_slope[i] = round_half_away(w->cu_nm_patch_slope[i] / ratio * 16.0);
  companding(f, dlexa, w);
}

// bnlm_3_3: the noise units from the tuning's ready curve, normalised by its peak.
void curve_noise_units(const rux::jeb_rux_algo_bnlm3_3_t& c, const rux::jeb_rux_algo_bnlm3_t& t,
                       const jeb_dlexa_results* dlexa, const FrameState& f, Record* w) {
  // The end of the curve (last slope times last knot) in 64 bits, kept to a 32-bit value.
  int64_t peak = limit(static_cast<int64_t>(c.nm_cu_slope[8]) * c.nm_cu_x[9], std::numeric_limits<int32_t>::min(),
                       std::numeric_limits<int32_t>::max());
  // The peak is the largest of the tuned values and the curve's end point. Example: a peak of 3000
  // gives v = 2.93 and q = 2, so each value and slope is shifted right by 2 (2000 becomes 500).
  for (int32_t y : c.nm_cu_y) peak = std::max<int64_t>(peak, y);
  const double v = static_cast<double>(peak) / 1024.0;
  int32_t q = 0;
  // Cleared first, since only a peak above 1024 normalises.
  w->nm_norm_scale = 0;
  if (v > 1.0) {
    q = norm_exponent(v);
    normalise(t, q, w);
  }
  const double ratio = block_ratio(f);
  for (int i = 0; i < 10; ++i) {
    w->cu_nm_patch_x[i] = c.nm_cu_x[i];
    w->cu_nm_block_x[i] = trunc_to_int(c.nm_cu_x[i] * ratio);
  }
  for (int i = 0; i < 9; ++i) {
    const int32_t y = rux::numeric::shift_right_arith(c.nm_cu_y[i], q);
    const int32_t slope = rux::numeric::shift_right_arith(c.nm_cu_slope[i], q);
    w->cu_nm_patch_y[i] = w->cu_nm_block_y[i] = y;
    w->cu_nm_patch_slope[i] = slope;
    // Block slopes divide by the ratio and gain 4 fraction bits, as in noise_and_companding.
    w->cu_nm_block_slope[i] = round_half_away_f(static_cast<float>(slope / ratio * 16.0));
  }
  companding(f, dlexa, w);
}

// The bnlm3 view of a bnlm3_3 tuning record: the fields the two share.
rux::jeb_rux_algo_bnlm3_t as_bnlm3(const rux::jeb_rux_algo_bnlm3_3_t& c) {
  // Value-initialised, so any field outside the shared list and the six copied below reads as
  // zero.
  rux::jeb_rux_algo_bnlm3_t t{};
#define RUX_BNLM3_SHARE_S(type, name, ...) t.name = c.name;
#define RUX_BNLM3_SHARE_A(type, name, count, ...) std::copy_n(c.name, count, t.name);
  RUX_ALGO_BNLM3_FILTER_FIELDS(RUX_BNLM3_SHARE_S, RUX_BNLM3_SHARE_A)
#undef RUX_BNLM3_SHARE_S
#undef RUX_BNLM3_SHARE_A
  t.bayer_fmt = c.bayer_fmt;
  t.bypass = c.bypass;
  t.total_gain = c.total_gain;
  t.radial_power = c.radial_power;
  t.adaptive_med_threshold = c.adaptive_med_threshold;
  t.adaptive_short_threshold = c.adaptive_short_threshold;
  return t;
}

// The family calculation into w (and, for bnlm_3_3, its shading tables into lut[4][32]).
void calculate(Variant variant, const rux::bnlm3::CalcInputs& in, Record* w, int32_t (*lut)[32]) {
  // bnlm_3_3 works on a bnlm3 view of its own tuning; the other variants read the bnlm3 record,
  // which must then be present.
  const rux::jeb_rux_algo_bnlm3_t t = variant == Variant::k3_3 ? as_bnlm3(*in.bnlm3_3) : *in.bnlm3;
  const FrameState f = frame_state(variant, in, t);
  w->bayer_fmt = t.bayer_fmt;
  w->bypass = t.bypass;
  w->run_on_y = f.luma;
  strength_registers(variant, t, in.plc, in.manual, in.gbce, f, w);
  int32_t width = 0;
  int32_t height = 0;
  // geometry must run before the shading step, which needs its size and shift, and before the
  // delta counters, which read the starts it may move.
  const int32_t s = geometry(in.entry, w, &width, &height);
  if (variant == Variant::k3_3) {
    rux::bnlm3::radial_shading_tables(in.shading, in.wb, f.white_balance, t.radial_power, lut);
  } else {
    shading_units(t, in.wb, in.shading, f, width, height, s, w);
  }
  // The delta counters are the start's offset inside its cell of 2^s. Start -2103 at s = 4 rounds
  // down to -2112, giving 9; with s = 0 they are 0.
  const int32_t low_col = rux::numeric::wrap_shl(rux::numeric::shift_right_arith(w->start_col, s), s);
  const int32_t low_row = rux::numeric::wrap_shl(rux::numeric::shift_right_arith(w->start_row, s), s);
  w->delta_y_counter = s > 0 ? rux::numeric::wrap_sub(w->start_row, low_row) : 0;
  w->delta_x_counter = s > 0 ? rux::numeric::wrap_sub(w->start_col, low_col) : 0;
  if (variant == Variant::k3_3) {
    curve_noise_units(*in.bnlm3_3, t, in.dlexa, f, w);
  } else {
    noise_and_companding(variant, t, in.sve, in.exposure, in.dlexa, in.dol, f, w);
  }
}

}  // namespace

// Calculates bnlm_3_2 straight into w, bypassing the per-thread memo and the register limits; the
// bnlm3 record must be present.
void jeb_rux_calculate_bnlm_3_2(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_bnlm3_t* bnlm3,
                                const rux::jeb_rux_algo_bnlm3_plc_adaptation_t* plc,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* wb, const vuq_general_data_t* general,
                                const rux::jeb_rux_algo_shading_table_t* shading,
                                const rux::jeb_rux_algo_manual_noise_control_t* manual,
                                const rux::jeb_rux_algo_sve_t* sve,
                                const rux::jeb_rux_algo_exposure_parameters_t* exposure, const jeb_dlexa_results* dlexa,
                                const rux::jeb_rux_algo_dol_1_0_t* dol, const jeb_qov_rgbir_t* rgbir,
                                const jeb_qov_gbce_results* gbce, Record* w) {
  rux::bnlm3::CalcInputs in;
  in.entry = run_kernel;
  in.bnlm3 = bnlm3;
  in.plc = plc;
  in.wb = wb;
  in.general = general;
  in.shading = shading;
  in.manual = manual;
  in.sve = sve;
  in.exposure = exposure;
  in.dlexa = dlexa;
  in.dol = dol;
  in.rgbir = rgbir;
  in.gbce = gbce;
  calculate(Variant::k3_2, in, w, nullptr);
}

// The three flags are rewritten after the field list, so their 0-or-1 form wins over the list's
// ranges.
#define RUX_BNLM3_CLAMP_S(type, name, min, max, ...) out->name = limit(working.name, min, max);
#define RUX_BNLM3_CLAMP_A(type, name, count, min, max, ...) \
  for (int i = 0; i < count; ++i) out->name[i] = limit(working.name[i], min, max);
void jeb_rux_bnlm_3_2__SetStructClamp(const jeb_rux_isp_bnlm_3_0_t& working, jeb_rux_isp_bnlm_3_0_t* out) {
  RUX_ISP_BNLM_3_0_FIELDS(RUX_BNLM3_CLAMP_S, RUX_BNLM3_CLAMP_A)
  out->bypass = working.bypass > 0 ? 1 : 0;
  out->run_on_y = working.run_on_y > 0 ? 1 : 0;
  out->alpha_i_max = working.alpha_i_max > 0 ? 1 : 0;
}
#undef RUX_BNLM3_CLAMP_S
#undef RUX_BNLM3_CLAMP_A

void ClampToMinMax(jeb_rux_isp_bnlm_3_0_t* record) { jeb_rux_bnlm_3_2__SetStructClamp(*record, record); }

// The stream-constant step writes defaults and has no change test. The per-frame step is marked
// always changed; repeated inputs are served by the memo in calculated().
const quz::vector<RuxKernel_bnlm_3_2::callPair, 2> RuxKernel_bnlm_3_2::mCallPairs = {
    {&RuxKernel_bnlm_3_2::jeb_wug_compute_bnlm_3_2_stream_constant, nullptr},
    {&RuxKernel_bnlm_3_2::jeb_wug_compute_bnlm_3_2, always_changed()},
};

// A disabled kernel gets a zeroed record with bypass 1 and the tuning's bayer_fmt limited to 0..3,
// so 5 becomes 3. A null run_kernel counts as enabled.
int32_t RuxKernel_bnlm_3_2::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const rux::jeb_rux_algo_bnlm3_t* bnlm3 = std::get<0>(in);
  const auto disabled = [bnlm3](Record* r) {
    std::memset(r, 0, sizeof *r);
    r->bypass = 1;
    r->bayer_fmt = std::clamp(bnlm3->bayer_fmt, 0, 3);
  };
  return rux::contract::gate(record, bnlm3 != nullptr, run_kernel == nullptr || run_kernel->enable != 0,
                             rux::contract::WriteDefaults{}, disabled);
}

int32_t RuxKernel_bnlm_3_2::jeb_wug_compute_bnlm_3_2_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& /*in*/, OutputType* output) {
  // Only defaults here; the calculated registers come from the per-frame step.
  set_default_values(output->record());
  return 0;
}

namespace {

// Every input byte the calculation reads, with the variant and a presence flag per record.
struct InputsKey {
  // The key holds copies, not pointers, so a record changed in place between frames changes the
  // key. For the entry, general, RGB-IR and GBCE records only the parts the calculation reads are
  // copied.
  int32_t variant, luma;
  int32_t has_entry, metadata0, has_history;
  jeb_isp_vmo_resolution_info history;
  int32_t has_bnlm3;
  rux::jeb_rux_algo_bnlm3_t bnlm3;
  int32_t has_bnlm3_3;
  rux::jeb_rux_algo_bnlm3_3_t bnlm3_3;
  int32_t has_plc;
  rux::jeb_rux_algo_bnlm3_plc_adaptation_t plc;
  int32_t has_wb;
  rux::jeb_rux_algo_wb_gains_accurate_t wb;
  int32_t has_general, bit_depth_packed;
  int32_t has_manual;
  rux::jeb_rux_algo_manual_noise_control_t manual;
  int32_t has_sve;
  rux::jeb_rux_algo_sve_t sve;
  int32_t has_exposure;
  rux::jeb_rux_algo_exposure_parameters_t exposure;
  int32_t has_dlexa;
  jeb_dlexa_results dlexa;
  int32_t has_dol;
  rux::jeb_rux_algo_dol_1_0_t dol;
  int32_t has_rgbir, has_ir_levels;
  // Entries 5, 13 and 21 of the level table, the ones frame_state reads.
  uint16_t ir_levels[3];
  float ir_offset, ir_scale, ir_weight, ir_limit;
  int32_t has_gbce;
  float gamma;
  int32_t has_shading;
  uint64_t shading_version;
};

// One way for each kernel of the family in a frame.
using CalculatedMemo = rux::ContentMemo<rux::bnlm3::Calculated, sizeof(InputsKey), 3>;

void fill_key(Variant variant, const rux::bnlm3::CalcInputs& in, InputsKey* key) {
  // Zeroes the whole key first, so absent records and padding compare equal byte for byte.
  std::memset(key, 0, sizeof *key);
  key->variant = static_cast<int32_t>(variant);
  key->luma = in.luma;
  key->has_entry = in.entry != nullptr;
  if (in.entry != nullptr) {
    key->metadata0 = static_cast<int32_t>(in.entry->metadata[0]);
    key->has_history = in.entry->resolution_history != nullptr;
    if (key->has_history != 0) key->history = *in.entry->resolution_history;
  }
  // Copies a present record by value and returns its presence flag; for an absent record the
  // zeroed bytes stay.
  const auto take = [](auto* from, auto& to) {
    if (from != nullptr) to = *from;
    return from != nullptr ? 1 : 0;
  };
  key->has_bnlm3 = take(in.bnlm3, key->bnlm3);
  key->has_bnlm3_3 = take(in.bnlm3_3, key->bnlm3_3);
  key->has_plc = take(in.plc, key->plc);
  key->has_wb = take(in.wb, key->wb);
  key->has_general = in.general != nullptr;
  if (in.general != nullptr) key->bit_depth_packed = in.general->bit_depth_packed;
  key->has_manual = take(in.manual, key->manual);
  key->has_sve = take(in.sve, key->sve);
  key->has_exposure = take(in.exposure, key->exposure);
  key->has_dlexa = take(in.dlexa, key->dlexa);
  key->has_dol = take(in.dol, key->dol);
  const jeb_qov_rgbir_t* rgbir = in.rgbir;
  key->has_rgbir = rgbir != nullptr;
  if (rgbir != nullptr) {
    key->has_ir_levels = rgbir->ir_levels != nullptr;
    if (rgbir->ir_levels != nullptr) {
      key->ir_levels[0] = rgbir->ir_levels[5];
      key->ir_levels[1] = rgbir->ir_levels[13];
      key->ir_levels[2] = rgbir->ir_levels[21];
    }
    key->ir_offset = rgbir->ir_offset;
    key->ir_scale = rgbir->ir_scale;
    key->ir_weight = rgbir->gain_weight;
    key->ir_limit = rgbir->limit;
  }
  key->has_gbce = in.gbce != nullptr;
  if (in.gbce != nullptr) key->gamma = in.gbce->gamma;
  key->has_shading = in.shading != nullptr;
  // The shading table (262 KB) enters the key by the number naming its content.
  if (in.shading != nullptr) key->shading_version = rux::bnlm::shading_table_version(*in.shading);
}

}  // namespace

const rux::bnlm3::Calculated& rux::bnlm3::calculated(Variant variant, const CalcInputs& in) {
  // The key is a per-thread object because it embeds several whole records.
  InputsKey& key = rux::this_thread_object<InputsKey>();
  fill_key(variant, in, &key);
  const auto build = [&](Calculated* c) {
    *c = Calculated{};
    calculate(variant, in, &c->record, c->lsc_lut);
    return true;
  };
  // bnlm_3_3's shading tables log for a table too small to hold two rings: such a calculation is
  // not kept, so that every call logs as the first did.
  const bool logs = variant == Variant::k3_3 && rux::bnlm3::radial_shading_tables_log(in.shading);
  // Without a kept entry, or when logging bypasses the memo, the result is built into a per-thread
  // object. bnlm_3_0 and bnlm_3_2 copy or limit it at once.
  const Calculated* kept = logs ? nullptr : rux::kept_or_built<CalculatedMemo>({rux::KeyPart{&key, sizeof key}}, build);
  if (kept != nullptr) return *kept;
  Calculated& fresh = rux::this_thread_object<Calculated>();
  build(&fresh);
  return fresh;
}

// The sixth and seventh Inputs members are not read by the calculation.
int32_t RuxKernel_bnlm_3_2::jeb_wug_compute_bnlm_3_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) {
  rux::bnlm3::CalcInputs c;
  c.entry = run_kernel;
  std::tie(c.bnlm3, c.plc, c.wb, c.general, c.shading, std::ignore, std::ignore, c.manual, c.sve, c.exposure, c.dlexa,
           c.dol, c.rgbir, c.gbce) = in;
  // The result is limited into the output record before the output flag is set.
  jeb_rux_bnlm_3_2__SetStructClamp(rux::bnlm3::calculated(Variant::k3_2, c).record, output->record());
  output->mOutputFlag = true;
  return 0;
}

// Registers the kernel class; the Inputs tuple unpacked in the compute step has 14 members.
RUX_KERNEL_CLASS_COMPUTE(bnlm_3_2, RuxKernel_bnlm_3_2, 14)
