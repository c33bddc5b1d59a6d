// XNR4 multi-frequency YUV noise reduction: vmo_xnr4_m filters the medium band of luma and chroma,
// vmo_xnr4_mh the medium and the high band. Noise levels from tuning are scaled by the frame's YUV
// noise matrix and by the lens-shading gain towards the corners; the manual noise control moves
// the band powers. Every field of the record is written on each call.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "kernel_class/kernel_contract.h"
#include "kernels/nr/xnr4_common.h"
#include "records/tables/yuv_nr_tables.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/isp/yuv_nr.h"
#include "utils/round_and_wrap.h"

namespace {

using jeb_rux_xnr4_utils::manual_offset;
using jeb_rux_xnr4_utils::ManualOffset;
using jeb_rux_xnr4_utils::xnr4_mf_calc_outputs;
using rux::numeric::round_half_away_f;

// Raised-cosine ramp of the high-band luma blend: 32767 (1 - cos(pi (i + 1) / 64)) / 2, entry 0 = 0.
constexpr int32_t kLumaBlendRamp[64] = {
    0,     79,    177,   315,   491,   705,   958,   1247,  1573,  1935,  2331,  2761,  3224,  3719,  4244,  4799,
    5381,  5990,  6624,  7281,  7961,  8660,  9379,  10114, 10864, 11628, 12403, 13187, 13979, 14778, 15580, 16384,
    17187, 17989, 18788, 19580, 20364, 21139, 21903, 22653, 23388, 24107, 24806, 25486, 26143, 26777, 27386, 27968,
    28523, 29048, 29543, 30006, 30436, 30832, 31194, 31520, 31809, 32062, 32276, 32452, 32590, 32688, 32747, 32767};

// The reciprocal is computed once. square multiplies by it twice instead of dividing.
constexpr float kInv32767 = 1.0f / 32767.0f;

// A tuning noise level (Q15) squared: w k w k, multiplied in that order.
float square(int32_t w) { return static_cast<float>(w) * kInv32767 * static_cast<float>(w) * kInv32767; }

// The value is rounded half away from zero and then clamped. For example, 40000.4 becomes 32767,
// and -3.5 rounds to -4 and is then raised to lo.
int32_t clamp_code(float v, int32_t lo, int32_t hi) { return std::clamp(round_half_away_f(v), lo, hi); }

// The medium-band outputs: the radial form when the entry has a resolution history and the radial
// part is enabled; the centres go with it.
struct MediumBand {
  // These are the medium-band outputs, taken from the memo or computed.
  xnr4_mf_calc_outputs o;
  int32_t center_x;
  int32_t center_y;
};
// The radial form is used only when run_kernel, its history and rad_enable are all present and
// non-zero. In that case each centre is half the input size times rad_enable, using a wrapping
// multiply. For example, a width of 1921 with rad_enable 1 gives 960.
void medium_band(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_lsca_results_xnr_t* lsca,
                 const rux::jeb_rux_algo_vmo_xnr4_m_t* m, const rux::jeb_rux_algo_linear_rgb2luma_t* luma,
                 const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                 const rux::jeb_rux_algo_color_correction_matrix_t* ccm, MediumBand& band) {
  if (run_kernel != nullptr && run_kernel->resolution_history != nullptr && m->rad_enable != 0) {
    const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
    jeb_rux_xnr4_utils::xnr4_mf_params_kept(true, history, lsca, *m, luma, wb, ccm, band.o);
    // The width is shifted as unsigned, so for a non-negative width this is half rounded down:
    // 1921 gives 960.
    const int32_t half_w = static_cast<int32_t>(static_cast<uint32_t>(history.input_width) >> 1);
    const int32_t half_h = static_cast<int32_t>(static_cast<uint32_t>(history.input_height) >> 1);
    band.center_x = rux::numeric::wrap_mul(m->rad_enable, half_w);
    band.center_y = rux::numeric::wrap_mul(m->rad_enable, half_h);
  } else {
    // The non-radial path always passes a zeroed history. That way the memo key built from it has
    // the same bytes on every non-radial call.
    const jeb_isp_vmo_resolution_info none{};
    jeb_rux_xnr4_utils::xnr4_mf_params_kept(false, none, lsca, *m, luma, wb, ccm, band.o);
    band.center_x = 0;
    band.center_y = 0;
  }
}

// ceil(log2(radius^2 / 4096 / 127)), 0 when negative: the squared-radius step of the radial table.
int32_t radial_exponent(float radius_sq) {
  // The exponent for a given radius_sq works like this. A radius_sq of 1e6 gives 1e6 / 4096 / 127
  // ≈ 1.92, log2 ≈ 0.94, which rounds up to 1. The non-radial default of 1.0 gives a negative
  // value and so 0.
  const double e = std::ceil(std::log2(static_cast<double>(radius_sq) / 4096.0 / 127.0));
  return std::max(rux::numeric::saturate_to_int(e), 0);
}

// The fields vmo_xnr4_m and vmo_xnr4_mh share (the mh record starts with the m record's fields);
// `limited` selects the m kernel's clamps of the centres, blend powers, betas and exponent.
template <typename Record, typename Powers>
void write_medium_band(const rux::jeb_rux_algo_vmo_xnr4_m_t* m, const MediumBand& band, const Powers& mp, bool limited,
                       Record* record) {
  const xnr4_mf_calc_outputs& o = band.o;
  // Each sigma is (white / 32767)² times nm_max, the largest noise-matrix entry. For example,
  // white 16384 with nm_max 1000 gives about 250.
  const auto sigma = [&](int32_t white) { return clamp_code(square(white) * o.nm_max, 0, 32767); };
  record->noise_sigma_mf_y_y = sigma(m->noise_white_mf_y_y);
  record->noise_sigma_mf_y_s = sigma(m->noise_white_mf_y_s);
  record->noise_sigma_mf_c_y = sigma(m->noise_white_mf_c_y);
  record->noise_sigma_mf_c_u = sigma(m->noise_white_mf_c_u);
  record->noise_sigma_mf_c_v = sigma(m->noise_white_mf_c_v);
  const auto scaled = [](int32_t v, float factor) { return clamp_code(static_cast<float>(v) * factor, 0, 32767); };
  // The luma sigmas scale by the luma compensation and the chroma ones by the chroma compensation.
  // Both compensations are 0 when the band is not radial, so these come out as 0.
  record->rad_noise_sigma_mf_y_y = scaled(record->noise_sigma_mf_y_y, o.rad_comp_y_sq);
  record->rad_noise_sigma_mf_y_s = scaled(record->noise_sigma_mf_y_s, o.rad_comp_y_sq);
  record->rad_noise_sigma_mf_c_y = scaled(record->noise_sigma_mf_c_y, o.rad_comp_c_sq);
  record->rad_noise_sigma_mf_c_u = scaled(record->noise_sigma_mf_c_u, o.rad_comp_c_sq);
  record->rad_noise_sigma_mf_c_v = scaled(record->noise_sigma_mf_c_v, o.rad_comp_c_sq);
  // square is at most 1 for |black| ≤ 32767, so each epsilon rounds to 0 or 1. For example, 16384
  // gives 0.25, which rounds to 0.
  const auto epsilon = [](int32_t black) { return clamp_code(square(black), 0, 32767); };
  record->noise_epsilon_mf_y_y = epsilon(m->noise_black_mf_y_y);
  record->noise_epsilon_mf_c_y = epsilon(m->noise_black_mf_c_y);
  record->noise_epsilon_mf_c_u = epsilon(m->noise_black_mf_c_u);
  record->noise_epsilon_mf_c_v = epsilon(m->noise_black_mf_c_v);
  // All four radial epsilons take the chroma factor, the luma one included.
  record->rad_noise_epsilon_mf_y_y = scaled(record->noise_epsilon_mf_y_y, o.rad_comp_c_sq);
  record->rad_noise_epsilon_mf_c_y = scaled(record->noise_epsilon_mf_c_y, o.rad_comp_c_sq);
  record->rad_noise_epsilon_mf_c_u = scaled(record->noise_epsilon_mf_c_u, o.rad_comp_c_sq);
  record->rad_noise_epsilon_mf_c_v = scaled(record->noise_epsilon_mf_c_v, o.rad_comp_c_sq);
  // Each low-pass filter is 7 × 7, so there are 49 taps.
  std::copy(o.lpf_y, o.lpf_y + 49, record->lpf_mf_coef_y);
  std::copy(o.lpf_c, o.lpf_c + 49, record->lpf_mf_coef_c);

  // The radial blend is stored as a difference from the plain power, with a wrapping subtract. For
  // example, a radial power of 20000 and a plain power of 16000 give 4000.
  const int32_t rad_blend_y = rux::numeric::wrap_sub(mp.rad_mf_luma, mp.mf_luma);
  const int32_t rad_blend_c = rux::numeric::wrap_sub(mp.rad_mf_chroma, mp.mf_chroma);
  // The clamps apply only to the m kernel. The mh kernel stores these values as computed.
  const auto limit = [limited](int32_t v, int32_t lo, int32_t hi) { return limited ? std::clamp(v, lo, hi) : v; };
  record->blend_mf_power_y = limit(mp.mf_luma, 0, 32767);
  record->blend_mf_power_c = limit(mp.mf_chroma, 0, 32767);
  record->rad_blend_mf_power_y = limit(rad_blend_y, -32767, 32767);
  record->rad_blend_mf_power_c = limit(rad_blend_c, -32767, 32767);
  // These are entries 0, 3, 4, 6 and 8 of the nine. They are scaled so that the largest is 2048,
  // which this range still admits.
  record->noise_beta_y_0 = limit(o.nm[0], -2047, 2048);
  record->noise_beta_u_0 = limit(o.nm[3], -2047, 2048);
  record->noise_beta_u_1 = limit(o.nm[4], -2047, 2048);
  record->noise_beta_v_0 = limit(o.nm[6], -2047, 2048);
  record->noise_beta_v_2 = limit(o.nm[8], -2047, 2048);
  record->rad_center_x = limit(band.center_x, -16384, 16384);
  record->rad_center_y = limit(band.center_y, -16384, 16384);
  // The exponent is capped at 23 only in the limited (m) record.
  const int32_t exponent = radial_exponent(o.radius_sq);
  record->rad_exp = limited ? std::min(exponent, 23) : exponent;
  std::copy(o.rad_lut, o.rad_lut + 128, record->rad_lut);
  jeb_rux_xnr4_utils::write_fixed_medium_tables(record);
}

// The high-band luma blend curve from its threshold and width.
void write_luma_blend(int32_t th, int32_t wd, jeb_rux_isp_vmo_xnr4_mh_t* record) {
  // The width exponent is s = ceil(log2(wd / 63)), kept within 0..16. A width of 63 gives 0, and
  // 1000 gives log2(15.9) ≈ 3.99, so 4. A zero or negative width gives a non-positive or NaN l, so
  // 0.
  const double l = std::ceil(std::log2(static_cast<double>(wd) / 63.0));
  const int s = l > 0.0 ? static_cast<int>(std::min(l, 16.0)) : 0;
  record->nncu_hf_luma_blend_exp = s;
  // A threshold at either end gives a flat curve: all 32767 when th ≤ 0 and all 0 when th ≥ 32767.
  // The x range is then fixed at 0..64.
  if (th <= 0 || th >= 32767) {
    std::fill(record->nncu_hf_luma_blend_offset, record->nncu_hf_luma_blend_offset + 64, th <= 0 ? 32767 : 0);
    record->nncu_hf_luma_blend_x_0 = 0;
    record->nncu_hf_luma_blend_x_max = 64;
    return;
  }
  std::copy(std::begin(kLumaBlendRamp), std::end(kLumaBlendRamp), record->nncu_hf_luma_blend_offset);
  // th is below 32767 and s at most 16: the sums stay well inside the int range.
  record->nncu_hf_luma_blend_x_0 = std::clamp(th - (31 << s), 0, 32767);
  const int32_t a = std::clamp(th + (32 << s), 0, 32767);
  const int32_t b = std::clamp(th + (33 << s), 0, 32767) - 1;
  // When both ends clamp at 32767, b is 32766, which is not above a, so x_max is min(32768, 32767)
  // = 32767.
  record->nncu_hf_luma_blend_x_max = a < b ? b : std::min(a + 1, 32767);
}

// The record goes through has_output with the kernel's name, and the tuning must also be non-null.
bool record_present(const void* record, const void* tuning, const char* kernel) {
  return rux::contract::has_output(record, kernel) && tuning != nullptr;
}

}  // namespace

// This returns -1 when the record or the m tuning is missing, and 0 otherwise. The steps run in
// order: manual offset, medium powers, bypass flags, then the medium band written with the m
// kernel's clamps.
int32_t jeb_rux_compute_vmo_xnr4_m(const jeb_isp_vmo_run_kernels* run_kernel,
                                   const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                   const rux::jeb_rux_algo_lsca_results_xnr_t* lsca_results_xnr,
                                   const rux::jeb_rux_algo_vmo_xnr4_m_t* m,
                                   const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                   const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                   const rux::jeb_rux_algo_manual_noise_control_t* manual_noise_control,
                                   jeb_rux_isp_vmo_xnr4_m_t* record) {
  if (!record_present(record, m, "vmo_xnr4_m")) return -1;
  // A forced manual offset bypasses both medium-band filters, just like the global or per-channel
  // bypass in tuning.
  const ManualOffset manual = manual_offset(run_kernel, manual_noise_control);
  manual_power_vmo_xnr4_m mp{};
  apply_manual_denoise_power(manual.offset, m, mp);
  record->jbl_mf_bypass_y = (manual.forced || m->bypass != 0 || m->bypass_mf_y != 0) ? 1 : 0;
  record->jbl_mf_bypass_c = (manual.forced || m->bypass != 0 || m->bypass_mf_c != 0) ? 1 : 0;
  MediumBand band;
  medium_band(run_kernel, lsca_results_xnr, m, linear_rgb2luma, wb_gains_accurate, color_correction_matrix, band);
  write_medium_band(m, band, mp, true, record);
  return 0;
}

// Besides what the m kernel needs, this also needs the h tuning. It writes the shared medium
// fields unclamped and then the high-band fields.
int32_t jeb_rux_compute_vmo_xnr4_mh(const jeb_isp_vmo_run_kernels* run_kernel,
                                    const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                    const rux::jeb_rux_algo_lsca_results_xnr_t* lsca_results_xnr,
                                    const rux::jeb_rux_algo_vmo_xnr4_m_t* m, const rux::jeb_rux_algo_vmo_xnr4_h_t* h,
                                    const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                    const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                    const rux::jeb_rux_algo_manual_noise_control_t* manual_noise_control,
                                    jeb_rux_isp_vmo_xnr4_mh_t* record) {
  if (!record_present(record, m, "vmo_xnr4_mh") || h == nullptr) return -1;
  const ManualOffset manual = manual_offset(run_kernel, manual_noise_control);
  manual_power_vmo_xnr4_mh mp{};
  apply_manual_denoise_power(manual.offset, m, h, mp);
  // This one flag, the manual force or the tuning's global bypass, also drives the high-band
  // chroma bypass, the threshold branch and the high-band luma power below.
  const bool forced = manual.forced || m->bypass != 0;
  record->jbl_mf_bypass_y = (forced || m->bypass_mf_y != 0) ? 1 : 0;
  record->jbl_mf_bypass_c = (forced || m->bypass_mf_c != 0) ? 1 : 0;
  MediumBand band;
  medium_band(run_kernel, lsca_results_xnr, m, linear_rgb2luma, wb_gains_accurate, color_correction_matrix, band);
  write_medium_band(m, band, mp, false, record);
  const xnr4_mf_calc_outputs& o = band.o;

  // High band. The radial factors come from this call's polynomial gain V.
  const float v = o.rad_gain_max;
  const float comp = v * static_cast<float>(h->rad_noise_compensation_hf_chroma) / 32768.0f;
  const float l1 = comp * comp;
  const float l2 = static_cast<float>(h->rad_hf_luma_power) / 32768.0f * v;
  record->jbl_hf_bypass_c = (forced || h->bypass_hf_c != 0) ? 1 : 0;
  const auto sigma = [&](int32_t white) { return clamp_code(square(white) * o.nm_max, 0, 32767); };
  const auto scaled = [](int32_t s, float factor) { return clamp_code(static_cast<float>(s) * factor, 0, 32767); };
  record->noise_sigma_hf_c_y = sigma(h->noise_white_hf_c_y);
  record->noise_sigma_hf_c_u = sigma(h->noise_white_hf_c_u);
  record->noise_sigma_hf_c_v = sigma(h->noise_white_hf_c_v);
  record->rad_noise_sigma_hf_c_y = scaled(record->noise_sigma_hf_c_y, l1);
  record->rad_noise_sigma_hf_c_u = scaled(record->noise_sigma_hf_c_u, l1);
  record->rad_noise_sigma_hf_c_v = scaled(record->noise_sigma_hf_c_v, l1);
  // Unlike the medium-band epsilons, these are not clamped, so they are 0 or 1 only while |black|
  // ≤ 32767.
  record->noise_epsilon_hf_c_y = round_half_away_f(square(h->noise_black_hf_c_y));
  record->noise_epsilon_hf_c_u = round_half_away_f(square(h->noise_black_hf_c_u));
  record->noise_epsilon_hf_c_v = round_half_away_f(square(h->noise_black_hf_c_v));
  record->rad_noise_epsilon_hf_c_y = scaled(record->noise_epsilon_hf_c_y, o.rad_comp_c_sq);
  record->rad_noise_epsilon_hf_c_u = scaled(record->noise_epsilon_hf_c_u, o.rad_comp_c_sq);
  record->rad_noise_epsilon_hf_c_v = scaled(record->noise_epsilon_hf_c_v, o.rad_comp_c_sq);
  // The chroma high band uses the same Q7 7 × 7 Gaussian as the medium band, with taps summing to
  // 128.
  jeb_rux_xnr4_utils::quantised_gaussian_7x7(h->spatial_sigma_hf_c, record->lpf_hf_coef_c);
  record->jbl_weight_th_hf_c = 100;

  // The thresholds are written only while high-band chroma filtering is active. High and radial
  // values are stored as differences. For example, black 20, white 60, radial black 30 and radial
  // white 90 give low 20, high delta 40, radial low 10 and radial high delta 60 - 40 = 20.
  if (!forced && h->bypass_hf_c == 0) {
    using rux::numeric::wrap_sub;
    record->lcs_th_low = h->lcs_th_for_black;
    record->lcs_th_high_delta = wrap_sub(h->lcs_th_for_white, h->lcs_th_for_black);
    record->rad_lcs_th_low = wrap_sub(h->rad_lcs_th_for_black, h->lcs_th_for_black);
    // The difference of differences is formed in 64 bits and then held to ±32767.
    const int64_t delta = (static_cast<int64_t>(h->rad_lcs_th_for_white) - h->rad_lcs_th_for_black) -
                          (static_cast<int64_t>(h->lcs_th_for_white) - h->lcs_th_for_black);
    record->rad_lcs_th_high_delta = static_cast<int32_t>(std::clamp<int64_t>(delta, -32767, 32767));
  } else {
    record->lcs_th_low = 0;
    record->lcs_th_high_delta = 0;
    record->rad_lcs_th_low = 0;
    record->rad_lcs_th_high_delta = 0;
  }
  record->xcu_lcs_exp = h->xcu_lcs_exp;
  record->xcu_lcs_slp_a_res = h->xcu_lcs_slp_a_res;
  std::copy(h->xcu_lcs_offset, h->xcu_lcs_offset + 32, record->xcu_lcs_offset);
  std::copy(h->xcu_lcs_slope, h->xcu_lcs_slope + 32, record->xcu_lcs_slope);
  std::copy(h->xcu_lcs_x, h->xcu_lcs_x + 33, record->xcu_lcs_x);
  write_luma_blend(h->st_hf_luma_blend_th, h->st_hf_luma_blend_width, record);

  // The radial luma power scales the stored power. That power is 0 when forced or when the
  // high-band luma is bypassed, so the radial power is then 0 as well.
  record->hf_luma_power = (forced || h->bypass_hf_y != 0) ? 0 : mp.hf_luma;
  record->rad_hf_luma_power = clamp_code(static_cast<float>(record->hf_luma_power) * l2, 0, 32767);
  // hf_chroma is a float in 0..1. At 1.0, 32768 is truncated and capped to 32767, and 0.5 gives
  // 16384.
  record->blend_hf_power_c = std::min(rux::numeric::trunc_to_int(32768.0f * mp.hf_chroma), 32767);
  return 0;
}
