// Multi-frame YUV noise reduction (xnr_dss): a joint bilateral filter over several frames, with
// noise sigmas and epsilons per plane and their radial variants, 7x7 low-pass kernels, blend powers
// from the manual noise control, the frame's noise-model colour matrix, a radial table and centre,
// and a local-contrast curve. The medium-band arithmetic is the XNR4 one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "kernels/nr/xnr4_common.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/isp/yuv_nr.h"
#include "utils/round_and_wrap.h"

namespace {

using jeb_rux_xnr4_utils::xnr4_mf_calc_outputs;
using rux::numeric::round_half_away_f;

constexpr float kInv32767 = 3.05185094e-05f;

int32_t code(float v) { return std::clamp(round_half_away_f(v), 0, 32767); }

// A tuning noise level (Q15) squared, times a scale.
int32_t sigma(int32_t white, float scale) {
  const float w = static_cast<float>(white) * kInv32767;
  return code(w * w * scale);
}
int32_t epsilon(int32_t black) {
  const float b = static_cast<float>(black) * kInv32767;
  return code(b * b);
}
int32_t radial_form(int32_t value, float factor) { return code(static_cast<float>(value) * factor); }

// The squared-radius step of the radial table: ceil(log2(radius^2 / 4096 / 127)), 0 when negative
// (and for a scale that has no logarithm).
int32_t radial_exponent(float radius_sq) {
  const float f = static_cast<float>(static_cast<double>(radius_sq) * (1.0 / 4096.0) / 127.0);
  if (!(f > 0.0f)) return 0;
  const float e = std::ceil(std::log2(f));
  return e < 0.0f ? 0 : rux::numeric::saturate_to_int(static_cast<double>(e));
}

}  // namespace

int32_t jeb_rux_compute_xnr_dss(const jeb_isp_vmo_run_kernels* run_kernel,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                const rux::jeb_rux_algo_lsca_results_xnr_t* lsca_results_xnr,
                                const rux::jeb_rux_algo_xnr_dss_t* xnr_dss,
                                const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                const rux::jeb_rux_algo_manual_noise_control_t* manual_noise_control,
                                jeb_rux_isp_xnr_dss_t* r) {
  if (r == nullptr) return -1;
  if (xnr_dss == nullptr) return 0;
  const rux::jeb_rux_algo_xnr_dss_t& t = *xnr_dss;

  // 1. Bypasses.
  r->jbl_mf_bypass_y = (t.bypass_mf_y != 0 || t.bypass != 0) ? 1 : 0;
  r->jbl_mf_bypass_c = (t.bypass_mf_c != 0 || t.bypass != 0) ? 1 : 0;

  // 2. Band powers moved by the manual noise control (-128: everything off).
  manual_power_vmo_xnr4_m powers{};
  apply_manual_denoise_power(jeb_rux_xnr4_utils::manual_offset(run_kernel, manual_noise_control).offset, xnr_dss,
                             powers);

  // 3. The XNR4 medium band: only the fields it reads are taken from the tuning. The outputs start
  // zeroed, so an early end of the computation leaves zeros, never stale bytes.
  rux::jeb_rux_algo_vmo_xnr4_m_t partial{};
  partial.rad_enable = t.rad_enable;
  partial.spatial_sigma_mf_y = t.spatial_sigma_mf_y;
  partial.spatial_sigma_mf_c = t.spatial_sigma_mf_c;
  partial.rad_noise_compensation_mf_chroma = t.rad_noise_compensation_mf_chroma;
  partial.rad_noise_compensation_mf_luma = t.rad_noise_compensation_mf_luma;
  xnr4_mf_calc_outputs o;
  int32_t center_x = 0;
  int32_t center_y = 0;
  const bool radial = run_kernel != nullptr && run_kernel->resolution_history != nullptr && t.rad_enable != 0;
  jeb_isp_vmo_resolution_info history{};
  if (radial) {
    history = *run_kernel->resolution_history;
    center_x = static_cast<int32_t>(static_cast<uint32_t>(history.input_width) >> 1);
    center_y = static_cast<int32_t>(static_cast<uint32_t>(history.input_height) >> 1);
  }
  jeb_rux_xnr4_utils::xnr4_mf_params_kept(radial, history, lsca_results_xnr, partial, linear_rgb2luma,
                                          wb_gains_accurate, color_correction_matrix, o);

  // 4 to 8. Low-pass kernels, radial centre, table and step, noise matrix.
  std::copy(std::begin(o.lpf_y), std::end(o.lpf_y), r->lpf_mf_coef_y);
  std::copy(std::begin(o.lpf_c), std::end(o.lpf_c), r->lpf_mf_coef_c);
  r->rad_center_x = rux::numeric::wrap_mul(center_x, t.rad_enable);
  r->rad_center_y = rux::numeric::wrap_mul(center_y, t.rad_enable);
  std::copy(std::begin(o.rad_lut), std::end(o.rad_lut), r->rad_lut);
  r->rad_exp = radial_exponent(o.radius_sq);
  r->noise_beta_y_0 = o.nm[0];
  r->noise_beta_u_0 = o.nm[3];
  r->noise_beta_u_1 = o.nm[4];
  r->noise_beta_v_0 = o.nm[6];
  r->noise_beta_v_2 = o.nm[8];

  // 9 to 11. Noise sigmas (scaled by the noise matrix's scale), epsilons and their radial forms.
  r->noise_sigma_mf_y_y = sigma(t.noise_white_mf_y_y, o.nm_max);
  r->noise_sigma_mf_y_s = sigma(t.noise_white_mf_y_s, o.nm_max);
  r->noise_sigma_mf_c_y = sigma(t.noise_white_mf_c_y, o.nm_max);
  r->noise_sigma_mf_c_u = sigma(t.noise_white_mf_c_u, o.nm_max);
  r->noise_sigma_mf_c_v = sigma(t.noise_white_mf_c_v, o.nm_max);
  r->noise_epsilon_mf_y_y = epsilon(t.noise_black_mf_y_y);
  r->noise_epsilon_mf_c_y = epsilon(t.noise_black_mf_c_y);
  r->noise_epsilon_mf_c_u = epsilon(t.noise_black_mf_c_u);
  r->noise_epsilon_mf_c_v = epsilon(t.noise_black_mf_c_v);
  r->rad_noise_sigma_mf_y_y = radial_form(r->noise_sigma_mf_y_y, o.rad_comp_y_sq);
  r->rad_noise_sigma_mf_y_s = radial_form(r->noise_sigma_mf_y_s, o.rad_comp_y_sq);
  r->rad_noise_sigma_mf_c_y = radial_form(r->noise_sigma_mf_c_y, o.rad_comp_c_sq);
  r->rad_noise_sigma_mf_c_u = radial_form(r->noise_sigma_mf_c_u, o.rad_comp_c_sq);
  r->rad_noise_sigma_mf_c_v = radial_form(r->noise_sigma_mf_c_v, o.rad_comp_c_sq);
  r->rad_noise_epsilon_mf_y_y = radial_form(r->noise_epsilon_mf_y_y, o.rad_comp_c_sq);
  r->rad_noise_epsilon_mf_c_y = radial_form(r->noise_epsilon_mf_c_y, o.rad_comp_c_sq);
  r->rad_noise_epsilon_mf_c_u = radial_form(r->noise_epsilon_mf_c_u, o.rad_comp_c_sq);
  r->rad_noise_epsilon_mf_c_v = radial_form(r->noise_epsilon_mf_c_v, o.rad_comp_c_sq);

  // 12. Blend powers; the radial ones as differences from the plain ones.
  r->blend_mf_power_y = powers.mf_luma;
  r->blend_mf_power_c = powers.mf_chroma;
  r->rad_blend_mf_power_y = powers.rad_mf_luma - powers.mf_luma;
  r->rad_blend_mf_power_c = powers.rad_mf_chroma - powers.mf_chroma;

  // 13. Fixed tables.
  jeb_rux_xnr4_utils::write_fixed_medium_tables(r);

  // 14, 15. Local contrast and the high-band blend powers.
  r->lcs_th_low = t.lcs_th_for_black;
  r->lcs_th_high_delta = rux::numeric::wrap_sub(t.lcs_th_for_white, t.lcs_th_for_black);
  r->rad_lcs_th_low = rux::numeric::wrap_sub(t.rad_lcs_th_for_black, t.lcs_th_for_black);
  const int64_t rad_delta = (static_cast<int64_t>(t.rad_lcs_th_for_white) - t.rad_lcs_th_for_black) -
                            (static_cast<int64_t>(t.lcs_th_for_white) - t.lcs_th_for_black);
  r->rad_lcs_th_high_delta = static_cast<int32_t>(std::clamp<int64_t>(rad_delta, -32767, 32767));
  r->xcu_lcs_exp = t.xcu_lcs_exp;
  r->xcu_lcs_slp_a_res = t.xcu_lcs_slp_a_res;
  std::copy(std::begin(t.xcu_lcs_offset), std::end(t.xcu_lcs_offset), r->xcu_lcs_offset);
  std::copy(std::begin(t.xcu_lcs_slope), std::end(t.xcu_lcs_slope), r->xcu_lcs_slope);
  std::copy(std::begin(t.xcu_lcs_x), std::end(t.xcu_lcs_x), r->xcu_lcs_x);
  r->blend_hf_power_y = t.blnd_hf_power_y;
  r->blend_hf_power_c = t.blnd_hf_power_c;
  return 0;
}
