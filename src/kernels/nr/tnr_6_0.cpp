// Temporal noise reduction 6.0 (tnr_6_0): a temporal filter that also sharpens. Spatial 5x5 luma
// and 3x3 chroma filters, three two-segment blending curves (motion similarity, static similarity,
// input weight) adapted to the manual noise control, RGB-IR content and the scene-change detector,
// and an unsharp mask with its four sharpening curves. Disabled, it is programmed as a pass-through.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "rux/direct_results/qov.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"
#include "utils/rgbir_factor.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::round_half_away_f;

using Record = jeb_rux_isp_tnr_6_0_t;
using Tuning = rux::jeb_rux_algo_tnr_6_0_t;

// One sharpening curve: six knots, five segment start levels and slopes (single precision, values
// integral once built).
struct SharpeningCurve {
  quz::vector<float, 6> x;
  quz::vector<float, 5> a;
  quz::vector<float, 5> b;
};

constexpr float kFullSlope = 1048576.0f;  // a ramp from 0 to 1024 over a distance D has slope 2^20 / D

float rounded(float v) { return static_cast<float>(round_half_away_f(v)); }

quz::vector<float, 5> flat(float level) { return {level, level, level, level, level}; }

void fill(SharpeningCurve& c, float level) {
  c.x = {0.0f, 819.0f, 1638.0f, 2457.0f, 3276.0f, 4095.0f};
  c.a = flat(0.0f);
  c.b = flat(level);
}

// Knots of a band [lo, hi] rising or falling at its start; the rest of the range split in four
// (band at the origin) or in three (band inside the range).
void band_at_origin(SharpeningCurve& c, float hi) {
  c.x = {0.0f, hi, rounded(hi + (4095.0f - hi) / 4.0f), rounded(hi + (4095.0f - hi) / 2.0f),
         rounded(hi + 3.0f * (4095.0f - hi) / 4.0f), 4095.0f};
}
void band_inside(SharpeningCurve& c, float lo, float hi) {
  c.x = {0.0f, lo, hi, rounded((4095.0f - hi) / 3.0f + hi), rounded((4095.0f - hi) / 1.5f + hi), 4095.0f};
}

int real_bpp_2_register_tnr6(int bpp) {
  if (bpp == 8) return 0;
  if (bpp == 10) return 1;
  return 2;
}

// Element (r, c) of the n x n symmetric kernel from its distinct coefficients, the far corner first.
void ParseSpatialKernel(const int* coeffs, int n, int* kernel) {
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const int u = std::min(r, n - 1 - r);
      const int v = std::min(c, n - 1 - c);
      kernel[r * n + c] = coeffs[u + v + (u > 0 && v > 0 ? n / 2 - 1 : 0)];
    }
  }
}

// Two segments through three knots: the first given by its intercept at 0, the second by its level
// at the first knee; slopes in 1/64. Equal knots give a flat segment.
void DoubleAffineRUX(const int* x, const int* y, int* a, int* b, int* knees) {
  knees[0] = x[0];
  knees[1] = x[1];
  for (int k = 0; k < 2; ++k) {
    const int64_t dx = static_cast<int64_t>(x[k + 1]) - x[k];
    const float dy64 = static_cast<float>(static_cast<int64_t>(y[k + 1]) - y[k]) * 64.0f;
    a[k] = dx == 0 ? 0 : round_half_away_f(dy64 / static_cast<float>(dx));
  }
  const int64_t offset = (static_cast<int64_t>(a[0]) * x[0] + 32) >> 6;
  b[0] = rux::numeric::saturate_to_int(static_cast<int64_t>(y[0]) - offset);
  b[1] = y[1];
}

// The zero-sum 5x5 unsharp kernel of a Gaussian whose width is `radius` on a scale of radius_max.
void UnsharpMaskDesignTnr(int radius, int radius_max, int (&coeffs)[6]) {
  constexpr int kDistance2[6] = {0, 1, 2, 4, 5, 8};
  constexpr int kCount[6] = {1, 4, 4, 4, 8, 4};
  int64_t p = 1;
  while (p < radius_max) p <<= 1;
  const float sigma = static_cast<float>(radius) * 5.0f / static_cast<float>(p - 1);
  float g[6];
  float total = 0.0f;
  for (int i = 0; i < 6; ++i) {
    // A width of zero or less is the limit of a narrowing Gaussian: the centre alone.
    g[i] = sigma > 0.0f ? std::exp(-static_cast<float>(kDistance2[i]) / (2.0f * sigma * sigma)) : (i == 0 ? 1.0f : 0.0f);
    total += static_cast<float>(kCount[i]) * g[i];
  }
  coeffs[0] = round_half_away_f((1.0f - g[0] / total) * 255.0f);
  for (int i = 1; i < 6; ++i) coeffs[i] = round_half_away_f(-g[i] / total * 255.0f);
  int sum = 0;
  for (int i = 0; i < 6; ++i) sum += kCount[i] * coeffs[i];
  const auto sign = [](int v) { return v > 0 ? 1 : -1; };
  if (std::abs(sum) > 7) {
    coeffs[4] -= sign(sum);
    sum -= 8 * sign(sum);
  }
  if (std::abs(sum) > 3) {
    coeffs[2] -= sign(sum);
    sum -= 4 * sign(sum);
  }
  coeffs[0] -= sum;
}

// Rises from 0 to full over a band 409.5 wide centred on 0.15 t.
void usm_noise_config(int threshold, quz::vector<float, 6>& x, quz::vector<float, 5>& a, quz::vector<float, 5>& b) {
  SharpeningCurve c;
  fill(c, 0.0f);
  const float t = static_cast<float>(std::clamp(threshold, 0, 4095));
  if (threshold <= 0) {
    c.b = flat(1024.0f);
  } else if (threshold < 4095) {
    const float lo = rounded(0.15f * t - 204.75f);
    const float hi = rounded(0.15f * t + 204.75f);
    if (lo <= 0.0f) {
      band_at_origin(c, hi);
      c.a[0] = rounded(kFullSlope / hi);
      c.b = {0.0f, 1024.0f, 1024.0f, 1024.0f, 1024.0f};
    } else {
      band_inside(c, lo, hi);
      c.a[1] = rounded(kFullSlope / (hi - lo));
      c.b = {0.0f, 0.0f, 1024.0f, 1024.0f, 1024.0f};
    }
  }
  x = c.x;
  a = c.a;
  b = c.b;
}

// Full level everywhere.
void usm_pixval_config(quz::vector<float, 6>& x, quz::vector<float, 5>& a, quz::vector<float, 5>& b) {
  x = {0.0f, 32.0f, 1376.0f, 2719.0f, 4063.0f, 4095.0f};
  a = flat(0.0f);
  b = flat(1024.0f);
}

// Falls from full to 0 over a band 409.5 wide centred on the sensitivity.
void usm_over_under_shoot_config(int sensitivity, quz::vector<float, 6>& x, quz::vector<float, 5>& a,
                                 quz::vector<float, 5>& b) {
  SharpeningCurve c;
  fill(c, 1024.0f);
  const float v = static_cast<float>(std::clamp(sensitivity, 0, 4095));
  if (sensitivity <= 0) {
    c.b = flat(0.0f);
  } else if (sensitivity < 4095) {
    const float lo = rounded(v - 204.75f);
    const float hi = rounded(v + 204.75f);
    if (lo <= 0.0f) {
      band_at_origin(c, hi);
      c.a[0] = -rounded(kFullSlope / hi);
      c.b = {1024.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    } else if (hi < 4095.0f) {
      band_inside(c, lo, hi);
      c.a[1] = -rounded(kFullSlope / (hi - lo));
      c.b = {1024.0f, 1024.0f, 0.0f, 0.0f, 0.0f};
    } else {
      const float l1 = lo - 1.0f;
      c.x = {rounded(l1 / 4.0f), rounded(l1 / 2.0f), rounded(3.0f * l1 / 4.0f), l1, lo, 4095.0f};
      c.a[4] = -rounded(kFullSlope / (4095.0f - lo));
    }
  }
  x = c.x;
  a = c.a;
  b = c.b;
}

template <std::size_t N>
void store(const quz::vector<float, N>& from, int32_t* to) {
  for (std::size_t i = 0; i < from.size(); ++i) to[i] = rux::numeric::trunc_to_int(from[i]);
}

void store_curve(const SharpeningCurve& c, int32_t* x, int32_t* a, int32_t* b) {
  store(c.x, x);
  store(c.a, a);
  store(c.b, b);
}

template <std::size_t N>
void clamp_all(int32_t (&values)[N], int32_t lo, int32_t hi) {
  for (int32_t& v : values) v = std::clamp(v, lo, hi);
}
void clamp_one(int32_t& v, int32_t lo, int32_t hi) { v = std::clamp(v, lo, hi); }

// A level scaled by the manual strength factor, in 1/128 truncated toward zero.
int32_t t128(int64_t v) { return rux::numeric::saturate_to_int(v / 128); }

void SharpeningSetup(const Tuning* tuning, const rux::jeb_rux_algo_tnr_6_0_sharpening_overshoot_undershoot_t* shoot,
                     Record* r) {
  r->sharpening_texture_coeff_norm = 10;
  r->sharpening_overshoot_power = round_half_away_f(static_cast<float>(tuning->sharpening_amount) * 0.16f);
  r->sharpening_undershoot_power = r->sharpening_overshoot_power;
  if (shoot != nullptr && shoot->is_valid == 1) {
    r->sharpening_edge_overshoot = shoot->osc_limit_overshoot;
    r->sharpening_edge_undershoot = shoot->osc_limit_undershoot;
  } else {
    r->sharpening_edge_overshoot = tuning->sharpening_osc_limit;
    r->sharpening_edge_undershoot = tuning->sharpening_osc_limit;
  }
  r->sharpening_texture_overshoot = 4095;
  r->sharpening_texture_undershoot = 4095;
  r->sharpening_rec_sim_damp = tuning->sharpening_rec_sim_damp;

  SharpeningCurve c;
  usm_noise_config(tuning->sharpening_threshold, c.x, c.a, c.b);
  store_curve(c, r->sharpening_cu_x_points_noise_th, r->sharpening_cu_a_points_noise_th,
              r->sharpening_cu_b_points_noise_th);
  usm_pixval_config(c.x, c.a, c.b);
  store_curve(c, r->sharpening_cu_x_points_pixval_th, r->sharpening_cu_a_points_pixval_th,
              r->sharpening_cu_b_points_pixval_th);
  usm_over_under_shoot_config(tuning->sharpening_osc_texture_edge_sensitivity, c.x, c.a, c.b);
  store_curve(c, r->sharpening_cu_x_points_pos_th, r->sharpening_cu_a_points_pos_th, r->sharpening_cu_b_points_pos_th);
  store_curve(c, r->sharpening_cu_x_points_neg_th, r->sharpening_cu_a_points_neg_th, r->sharpening_cu_b_points_neg_th);
}

void PassThroughSetup(const Tuning* tuning, Record* r) {
  std::fill(std::begin(r->spatial_luma_kernel), std::end(r->spatial_luma_kernel), 0);
  r->spatial_luma_kernel[12] = 255;
  std::fill(std::begin(r->spatial_chroma_kernel), std::end(r->spatial_chroma_kernel), 0);
  r->spatial_chroma_kernel[4] = 255;
  std::fill(std::begin(r->sharpening_kernel_coeffs), std::end(r->sharpening_kernel_coeffs), 0);
  const int none[3] = {0, 0, 0};
  const int full[3] = {1024, 1024, 1024};
  DoubleAffineRUX(tuning->blending_da_rec_sim_motion_x, none, r->blending_da_rec_sim_motion_a,
                  r->blending_da_rec_sim_motion_b, r->blending_da_rec_sim_motion_knees);
  DoubleAffineRUX(tuning->blending_da_rec_sim_static_x, none, r->blending_da_rec_sim_static_a,
                  r->blending_da_rec_sim_static_b, r->blending_da_rec_sim_static_knees);
  DoubleAffineRUX(tuning->blending_da_winp_x, full, r->blending_da_winp_a, r->blending_da_winp_b,
                  r->blending_da_winp_knees);
}

int ClampToMinMax(Record* r) {
  clamp_all(r->spatial_luma_kernel, 0, 255);
  clamp_all(r->spatial_chroma_kernel, 0, 255);
  clamp_one(r->spatial_luma_denoise_control, 0, 255);
  clamp_one(r->spatial_chroma_denoise_luma_control, 0, 255);
  clamp_one(r->spatial_chroma_denoise_chroma_control, 0, 255);
  clamp_one(r->blending_inlier_th_motion, 0, 127);
  clamp_one(r->blending_inlier_th_static, 0, 127);
  clamp_one(r->blending_inlier_gain, 0, 127);
  for (auto* curve : {&r->blending_da_rec_sim_motion_knees, &r->blending_da_rec_sim_static_knees,
                      &r->blending_da_winp_knees}) {
    clamp_all(*curve, 0, 127);
  }
  for (auto* curve : {&r->blending_da_rec_sim_motion_a, &r->blending_da_rec_sim_static_a, &r->blending_da_winp_a}) {
    clamp_all(*curve, 0, 4095);
  }
  for (auto* curve : {&r->blending_da_rec_sim_motion_b, &r->blending_da_rec_sim_static_b, &r->blending_da_winp_b}) {
    clamp_all(*curve, 0, 1024);
  }
  clamp_one(r->sharpening_rec_sim_damp, 0, 255);
  clamp_one(r->sharpening_texture_coeff_norm, 0, 15);
  for (int32_t* limit : {&r->sharpening_texture_undershoot, &r->sharpening_edge_undershoot,
                         &r->sharpening_texture_overshoot, &r->sharpening_edge_overshoot}) {
    clamp_one(*limit, 0, 4095);
  }
  clamp_one(r->sharpening_undershoot_power, 0, 255);
  clamp_one(r->sharpening_overshoot_power, 0, 255);
  for (auto* knots : {&r->sharpening_cu_x_points_pos_th, &r->sharpening_cu_x_points_neg_th,
                      &r->sharpening_cu_x_points_pixval_th, &r->sharpening_cu_x_points_noise_th}) {
    clamp_all(*knots, 0, 4095);
  }
  for (auto* slopes : {&r->sharpening_cu_a_points_pos_th, &r->sharpening_cu_a_points_neg_th,
                       &r->sharpening_cu_a_points_pixval_th, &r->sharpening_cu_a_points_noise_th}) {
    clamp_all(*slopes, -32768, 32767);
  }
  for (auto* levels : {&r->sharpening_cu_b_points_pos_th, &r->sharpening_cu_b_points_neg_th,
                       &r->sharpening_cu_b_points_pixval_th, &r->sharpening_cu_b_points_noise_th}) {
    clamp_all(*levels, 0, 1024);
  }
  clamp_all(r->sharpening_kernel_coeffs, -256, 255);
  return 0;
}

}  // namespace

int32_t jeb_rux_compute_tnr_6_0(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_mrc_1_0_t* mrc_1_0,
                                const rux::jeb_rux_algo_tnr_6_0_t* tuning,
                                const rux::jeb_rux_algo_tnr_6_0_sharpening_overshoot_undershoot_t* shoot,
                                const rux::jeb_rux_algo_manual_noise_control_t* manual, const jeb_qov_rgbir_t* rgbir,
                                const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                                const jeb_qov_scd_results* scd, const rux::jeb_rux_algo_tnr_6_0_scd_params_t* scd_params,
                                jeb_rux_isp_tnr_6_0_t* r) {
  if (r == nullptr || mrc_1_0 == nullptr || tuning == nullptr) return -1;

  // 1. Pixel depth codes, the entry's depths taking precedence.
  r->tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type =
      real_bpp_2_register_tnr6(tuning->tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type);
  r->output_bpp = real_bpp_2_register_tnr6(tuning->output_bpp);
  if (run_kernel != nullptr) {
    const int32_t in_bpp = static_cast<int32_t>(run_kernel->input_bpp);
    const int32_t out_bpp = static_cast<int32_t>(run_kernel->output_bpp);
    if (in_bpp > 0) r->tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type = real_bpp_2_register_tnr6(in_bpp);
    if (out_bpp > 0) r->output_bpp = real_bpp_2_register_tnr6(out_bpp);
  }

  // 2. Manual noise control: a positive strength weakens the blending and the luma denoise, a
  // negative one moves the input weight toward 1024 and the luma denoise toward 255.
  int32_t m[3], s[3], w[3];
  for (int i = 0; i < 3; ++i) {
    m[i] = tuning->blending_da_rec_sim_motion_y[i];
    s[i] = tuning->blending_da_rec_sim_static_y[i];
    w[i] = tuning->blending_da_winp_y[i];
  }
  int32_t ld = tuning->spatial_luma_denoise_control;
  if (manual != nullptr && manual->level > 0) {
    const int64_t c = manual->strength;
    const int64_t keep = 128 - (c < 0 ? -c : c);
    for (int i = 0; i < 3; ++i) {
      m[i] = t128(m[i] * keep);
      s[i] = t128(s[i] * keep);
      w[i] = c >= 0 ? t128(w[i] * (128 - c))
                    : rux::numeric::saturate_to_int(w[i] + int64_t{t128((w[i] - int64_t{1024}) * c)});
    }
    ld = c >= 0 ? t128(ld * (128 - c)) : rux::numeric::saturate_to_int(ld + int64_t{t128((ld - int64_t{255}) * c)});
  }
  r->feedback_image_bittage = r->tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type;

  // 3. RGB-IR content strengthens the similarity levels.
  if (rgbir != nullptr && rgbir->ir_levels != nullptr && exposure != nullptr) {
    const float d = rux::rgbir_factor(*rgbir, rgbir->tnr6_threshold, *exposure);
    for (int i = 0; i < 3; ++i) {
      m[i] = std::clamp(round_half_away_f(static_cast<float>(m[i]) * d), 0, 1024);
      s[i] = std::clamp(round_half_away_f(static_cast<float>(s[i]) * d), 0, 1024);
    }
  }

  // 4. Scene change: much motion lowers the motion levels, few static pixels scale the static ones.
  if (scd_params != nullptr && scd_params->use_scd != 0 && scd != nullptr && scd->confidence >= 0.0f &&
      scd->confidence <= 1.0f) {
    const float moving = scd->confidence;
    const float still = scd->confidence_2;
    if (moving > static_cast<float>(scd_params->scd_motion_pixels_threshold) / 1000.0f) {
      for (int32_t& v : m) v = round_half_away_f(static_cast<float>(v) * (1.0f - moving));
    }
    const float st = static_cast<float>(scd_params->scd_static_pixels_threshold) / 1000.0f;
    const float gm = static_cast<float>(scd_params->scd_max_tnr6_gain) / 100.0f;
    if (st > still && st > moving) {
      const float f = (1.0f - gm) * still / st + gm;
      for (int i = 1; i < 3; ++i) s[i] = std::min(round_half_away_f(static_cast<float>(s[i]) * f), 1024);
    }
  }

  // 5. Spatial filters and controls.
  ParseSpatialKernel(tuning->spatial_luma_kernel_coeffs, 5, r->spatial_luma_kernel);
  ParseSpatialKernel(tuning->spatial_chroma_kernel_coeffs, 3, r->spatial_chroma_kernel);
  r->spatial_luma_denoise_control = ld;
  r->spatial_chroma_denoise_luma_control = tuning->spatial_chroma_denoise_luma_control;
  r->spatial_chroma_denoise_chroma_control = tuning->spatial_chroma_denoise_chroma_control;
  r->blending_inlier_th_motion = tuning->blending_inlier_th_motion;
  r->blending_inlier_th_static = tuning->blending_inlier_th_static;
  r->blending_inlier_gain = tuning->blending_inlier_gain;

  // 6. Blending curves.
  DoubleAffineRUX(tuning->blending_da_rec_sim_motion_x, m, r->blending_da_rec_sim_motion_a,
                  r->blending_da_rec_sim_motion_b, r->blending_da_rec_sim_motion_knees);
  DoubleAffineRUX(tuning->blending_da_rec_sim_static_x, s, r->blending_da_rec_sim_static_a,
                  r->blending_da_rec_sim_static_b, r->blending_da_rec_sim_static_knees);
  DoubleAffineRUX(tuning->blending_da_winp_x, w, r->blending_da_winp_a, r->blending_da_winp_b,
                  r->blending_da_winp_knees);

  // 7, 8. Sharpening curves and the unsharp-mask kernel.
  SharpeningSetup(tuning, shoot, r);
  if (tuning->sharpening_enable != 0) {
    UnsharpMaskDesignTnr(tuning->sharpening_radius, 22937, r->sharpening_kernel_coeffs);
  } else {
    std::fill(std::begin(r->sharpening_kernel_coeffs), std::end(r->sharpening_kernel_coeffs), 0);
  }

  // 9. Geometry: one fragment of the output size.
  int32_t width = 0;
  int32_t height = 0;
  if (run_kernel != nullptr && run_kernel->resolution_info != nullptr) {
    width = run_kernel->resolution_info->output_width;
    height = run_kernel->resolution_info->output_height;
  }
  r->frame_width = r->op_fragment_width = width;
  r->frame_height = r->op_fragment_height = height;
  r->start_block_id_X = 0;
  r->start_block_id_Y = 0;

  // 10. Bypass: programmed as a pass-through; the bypass register itself is written only here.
  if ((run_kernel != nullptr && run_kernel->enable == 0) || tuning->bypass != 0) {
    PassThroughSetup(tuning, r);
  } else {
    r->bypass = 0;
  }
  return ClampToMinMax(r);
}
