// The shared medium-band computation of the XNR4 noise reduction (see the header).
#include "kernels/nr/xnr4_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/jeb_log.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "utils/blocks_utils.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace jeb_rux_xnr4_utils {

namespace {

using rux::numeric::round_half_away_f;

}  // namespace

// sigma is Q10. Each tap is rounded in Q7, and the centre (index 24) takes the rounding remainder
// so the taps sum to 128, unless the 0..127 clamp cuts it. For example, rounded taps summing to
// 130 lower the centre by 2.
void quantised_gaussian_7x7(int32_t sigma, int32_t (&taps)[49]) {
  float g[49];
  jeb_rux_block_utils::gaussian_filter(7, 7, static_cast<float>(sigma) / 1024.0f, g);
  int32_t sum = 0;
  for (int i = 0; i < 49; ++i) {
    taps[i] = round_half_away_f(g[i] * 128.0f);
    sum += taps[i];
  }
  taps[24] = std::clamp(taps[24] + 128 - sum, 0, 127);
}

float yuv_noise_matrix(const rux::jeb_rux_algo_linear_rgb2luma_t* luma, const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                       const rux::jeb_rux_algo_color_correction_matrix_t* ccm, float (&n)[9]) {
  // If any input is missing, the matrix is zero and 0 is returned. Callers then use a scale of 1,
  // which keeps every scaled entry at 0.
  if (luma == nullptr || wb == nullptr || ccm == nullptr) {
    std::fill(n, n + 9, 0.0f);
    return 0.0f;
  }
  float m[9] = {};
  jeb_rux_block_utils::calc_linear_rgb2yuv_coefs(&luma->mode, luma->luma_coefs, wb, ccm->ccm_gains, m);
  jeb_rux_block_utils::glinear_yuv_nm_mtrx(wb, m, n);
  float largest = n[0];
  for (int i = 1; i < 9; ++i) largest = std::max(largest, n[i]);
  return largest;
}

// The low-pass taps are written first, so they are present even when a radial error returns early.
// The fields after an early return keep the zeros the memo's build lambda laid down.
void xnr4_mf_params_calc(bool radial, const jeb_isp_vmo_resolution_info* resolution,
                         const rux::jeb_rux_algo_lsca_results_xnr_t* lsca, const rux::jeb_rux_algo_vmo_xnr4_m_t* m,
                         const rux::jeb_rux_algo_linear_rgb2luma_t* luma,
                         const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                         const rux::jeb_rux_algo_color_correction_matrix_t* ccm, xnr4_mf_calc_outputs* out) {
  quantised_gaussian_7x7(m->spatial_sigma_mf_y, out->lpf_y);
  quantised_gaussian_7x7(m->spatial_sigma_mf_c, out->lpf_c);

  // v stays 0 when the band is not radial, which zeroes both compensations below.
  float v = 0.0f;  // polynomial gain at the maximum radius
  if (!radial) {
    std::fill(out->rad_lut, out->rad_lut + 128, 0);
    // A radius_sq of 1 makes the radial exponent 0.
    out->radius_sq = 1.0f;
    out->rad_gain_max = 0.0f;
  } else {
    if (resolution == nullptr || resolution->input_width <= 0 || resolution->input_height <= 0) {
      jeb_log(0, "JEBRUX: ERROR: Invalid resolution history input for xnr4");
      return;
    }
    if (lsca == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: XNR4MF: lens shading analysis results not found!");
      return;
    }
    const float r = lsca->_maxRadius;
    const float g = lsca->_maxGain;
    const float r2 = r * r;
    out->radius_sq = r2;
    double a[5];
    for (int k = 0; k < 5; ++k) a[k] = static_cast<double>(g * lsca->_polynomCoefficients[k]);
    // The gain at the maximum radius is the polynomial without its constant term. Dividing every
    // coefficient by it makes the normalised curve equal 1 at r.
    v = static_cast<float>(static_cast<double>(r) * a[1] + static_cast<double>(r2) * a[2] +
                           static_cast<double>(std::pow(r, 3.0f)) * a[3] +
                           static_cast<double>(std::pow(r, 4.0f)) * a[4]);
    out->rad_gain_max = v;
    const double inv_v = static_cast<double>(1.0f / v);
    for (int k = 0; k < 5; ++k) out->rad_poly[k] = a[k] * inv_v;

    // Entry i stands for the squared radius i x step, the step a power of two of at least 4096
    // chosen so that 128 entries reach the maximum radius.
    const double e = std::ceil(std::log2(static_cast<double>(r2) / 4096.0 / 127.0));
    const float step = static_cast<float>(std::pow(2.0, 12.0 + (e > 0.0 ? e : 0.0)));
    const int32_t enable = m->rad_enable;
    for (int i = 0; i < 128; ++i) {
      // t is capped at 1, so entries beyond the maximum radius repeat its value.
      float t = std::sqrt(static_cast<float>(i) * step / r2);
      if (t > 1.0f) t = 1.0f;
      const float x = t * r;
      const float x2 = x * x;
      const float x3 = x2 * x;
      const float x4 = x3 * x;
      const float p = static_cast<float>(out->rad_poly[1] * static_cast<double>(x)) +
                      static_cast<float>(out->rad_poly[2] * static_cast<double>(x2)) +
                      static_cast<float>(out->rad_poly[3] * static_cast<double>(x3)) +
                      static_cast<float>(out->rad_poly[4] * static_cast<double>(x4));
      // A non-positive or NaN p gives 0, and p ≥ 1 gives 32767. For example, 0.5 becomes 16383.5,
      // which rounds to 16384.
      const int32_t entry = !(p > 0.0f) ? 0 : (p >= 1.0f ? 32767 : round_half_away_f(p * 32767.0f));
      out->rad_lut[i] = rux::numeric::wrap_mul(entry, enable);
    }
  }

  // For example, v 1.5 with compensation 16384 gives 0.75, whose square is 0.5625.
  const float comp_c = v * static_cast<float>(m->rad_noise_compensation_mf_chroma) / 32768.0f;
  const float comp_y = v * static_cast<float>(m->rad_noise_compensation_mf_luma) / 32768.0f;
  out->rad_comp_c_sq = comp_c * comp_c;
  out->rad_comp_y_sq = comp_y * comp_y;

  float n[9];
  out->nm_max = yuv_noise_matrix(luma, wb, ccm, n);
  // The noise matrix is scaled so that its largest entry becomes 2048. With no matrix (nm_max 0)
  // the scale is 1, and all entries stay 0.
  const float s = out->nm_max != 0.0f ? 2048.0f / out->nm_max : 1.0f;
  for (int i = 0; i < 9; ++i) out->nm[i] = round_half_away_f(n[i] * s);
}

namespace {

// The key of the kept medium-band outputs besides the records read whole.
struct MediumBandKey {
  int32_t radial;
  // A null record adds no bytes to the key. This mask therefore records which records were absent,
  // so keys with different records missing cannot match.
  int32_t present;  // bit 0 lens-shading results, 1 luma weights, 2 white balance, 3 colour matrix
  jeb_isp_vmo_resolution_info resolution;
  rux::jeb_rux_algo_vmo_xnr4_m_t m;
};
// Four ways: the kernels of a frame (vmo_xnr4_m, vmo_xnr4_mh, xnr_dss) may ask with different
// tunings.
using MediumBandMemo =
    rux::ContentMemo<xnr4_mf_calc_outputs,
                     sizeof(MediumBandKey) + sizeof(rux::jeb_rux_algo_lsca_results_xnr_t) +
                         sizeof(rux::jeb_rux_algo_linear_rgb2luma_t) + sizeof(rux::jeb_rux_algo_wb_gains_accurate_t) +
                         sizeof(rux::jeb_rux_algo_color_correction_matrix_t),
                     4>;

template <typename T>
rux::KeyPart bytes_of(const T* record) {
  // A null record gives an empty part.
  return rux::KeyPart{record, record != nullptr ? sizeof(T) : 0};
}

}  // namespace

void xnr4_mf_params_kept(bool radial, const jeb_isp_vmo_resolution_info& resolution,
                         const rux::jeb_rux_algo_lsca_results_xnr_t* lsca, const rux::jeb_rux_algo_vmo_xnr4_m_t& m,
                         const rux::jeb_rux_algo_linear_rgb2luma_t* luma,
                         const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                         const rux::jeb_rux_algo_color_correction_matrix_t* ccm, xnr4_mf_calc_outputs& out) {
  const auto build = [&](xnr4_mf_calc_outputs* fresh) {
    *fresh = xnr4_mf_calc_outputs{};
    xnr4_mf_params_calc(radial, &resolution, lsca, &m, luma, wb, ccm, fresh);
    return true;
  };
  // A computation that logs (a radial part without its inputs, a wrong luma mode) is never kept, so
  // that every call logs as the first did.
  const bool wrong_luma_mode = luma != nullptr && wb != nullptr && ccm != nullptr &&
                               jeb_rux_block_utils::linear_rgb2yuv_mode_reported(luma->mode, ccm->ccm_gains);
  // A call is memoised only when it cannot log: the luma mode must not be reported, and a radial
  // call must have a positive input size and lens-shading results.
  const bool quiet =
      !wrong_luma_mode && (!radial || (resolution.input_width > 0 && resolution.input_height > 0 && lsca != nullptr));
  if (!quiet) {
    build(&out);
    return;
  }
  MediumBandKey key;
  // The key is zeroed first so that its padding bytes are equal in equal keys, because the key is
  // passed as raw bytes.
  std::memset(&key, 0, sizeof key);
  key.radial = radial ? 1 : 0;
  key.present =
      (lsca != nullptr ? 1 : 0) | (luma != nullptr ? 2 : 0) | (wb != nullptr ? 4 : 0) | (ccm != nullptr ? 8 : 0);
  key.resolution = resolution;
  key.m = m;
  const xnr4_mf_calc_outputs* kept = rux::kept_or_built<MediumBandMemo>(
      {rux::KeyPart{&key, sizeof key}, bytes_of(lsca), bytes_of(luma), bytes_of(wb), bytes_of(ccm)}, build);
  // When the memo returns nothing, the outputs are computed directly into out.
  if (kept != nullptr) {
    out = *kept;
  } else {
    build(&out);
  }
}

}  // namespace jeb_rux_xnr4_utils

namespace {

// A tuning power shifted by the manual offset: x = P / 32768 + o.
float shifted_power(int32_t power, float o) { return static_cast<float>(power) / 32768.0f + o; }

// The power is coded as follows. x ≤ 0 gives 0 and x ≥ 1 gives 32767. For example, P 16384 with an
// offset of +16 (o 0.125) gives 0.625, which becomes 20479.
int32_t power_code(int32_t power, float o) {
  const float x = shifted_power(power, o);
  if (x <= 0.0f) return 0;
  if (x >= 1.0f) return 32767;
  return rux::numeric::round_half_away_f(x * 32767.0f);
}

// The four medium-band powers of a record that carries them (vmo_xnr4_m, xnr_dss).
template <typename Tuning>
void medium_powers(char offset, const Tuning* m, manual_power_vmo_xnr4_m& out) {
  // offset is read as a signed char, so each unit is 1/128, over -128..127.
  const float o = static_cast<float>(static_cast<signed char>(offset)) * 0.0078125f;
  out.mf_luma = power_code(m->mf_luma_power, o);
  out.rad_mf_luma = power_code(m->rad_mf_luma_power, o);
  out.mf_chroma = power_code(m->mf_chroma_power, o);
  out.rad_mf_chroma = power_code(m->rad_mf_chroma_power, o);
}

}  // namespace

void apply_manual_denoise_power(char offset, const rux::jeb_rux_algo_vmo_xnr4_m_t* m, manual_power_vmo_xnr4_m& out) {
  medium_powers(offset, m, out);
}

void apply_manual_denoise_power(char offset, const rux::jeb_rux_algo_xnr_dss_t* m, manual_power_vmo_xnr4_m& out) {
  medium_powers(offset, m, out);
}

// The mh kernel takes the four medium powers plus the two high-band powers. hf_luma is coded like
// the others, while hf_chroma stays a float held to 0..1.
void apply_manual_denoise_power(char offset, const rux::jeb_rux_algo_vmo_xnr4_m_t* m,
                                const rux::jeb_rux_algo_vmo_xnr4_h_t* h, manual_power_vmo_xnr4_mh& out) {
  manual_power_vmo_xnr4_m medium{};
  apply_manual_denoise_power(offset, m, medium);
  const float o = static_cast<float>(static_cast<signed char>(offset)) * 0.0078125f;
  out.hf_luma = power_code(h->hf_luma_power, o);
  out.hf_chroma = std::clamp(shifted_power(h->hf_chroma_power, o), 0.0f, 1.0f);
  out.mf_luma = medium.mf_luma;
  out.rad_mf_luma = medium.rad_mf_luma;
  out.mf_chroma = medium.mf_chroma;
  out.rad_mf_chroma = medium.rad_mf_chroma;
}
