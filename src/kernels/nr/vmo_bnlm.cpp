// Older-generation Bayer non-local-means noise reduction (vmo_bnlm). Most of the record is look-up
// tables of 12 or 10 knots: each is described as a curve (inverse noise, lens shading, Gaussian,
// alpha power), sampled, fitted at equal arc length and encoded as sums of powers of two.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kernels/nr/bnlm_curve_fit.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "rux/utils/block_utils.h"
#include "utils/blocks_utils.h"
#include "utils/content_memo.h"
#include "utils/exported_call.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::bnlm::BnlmCurveScratch;
using Record = jeb_rux_isp_vmo_bnlm_t;

// The bnlm tuning as the curves use it.
struct jeb_rux_algo_bnlm_float_t {
  int32_t detailix_x_range[2];
  float detailix_radgain;
  float detailix_coeffs[3];
  float sad_spatialrad[4];
  int32_t sad_mu_x_range[2];
  float sad_radgain;
  float sad_mu_coeffs[3];
  int32_t detailth[3];
  int32_t numcandforavg[4];
  float blend_power[4];
  int32_t blend_th[4];
  float blend_texturegain[4];
  float blend_radgain;
  float matchqualitycands[4];
  int32_t wsumminth;
  int32_t wmaxminth;
};

constexpr float kCoeffUnit = 2.38418636e-7f;  // 1 / 4194303

void convert_bnlm_algo2float(const rux::jeb_rux_algo_bnlm_t& in, jeb_rux_algo_bnlm_float_t& out) {
  const auto q16 = [](int32_t v) { return static_cast<float>(v) / 65536.0f; };
  std::copy_n(in.detailix_x_range, 2, out.detailix_x_range);
  out.detailix_radgain = q16(in.detailix_radgain);
  out.detailix_coeffs[0] = static_cast<float>(in.detailix_coeffs[0]) * kCoeffUnit;
  out.detailix_coeffs[1] = q16(in.detailix_coeffs[1]);
  out.detailix_coeffs[2] = q16(in.detailix_coeffs[2]);
  for (int i = 0; i < 4; ++i) out.sad_spatialrad[i] = static_cast<float>(in.sad_spatialrad[i]) / 31.0f;
  std::copy_n(in.sad_mu_x_range, 2, out.sad_mu_x_range);
  out.sad_radgain = q16(in.sad_radgain);
  out.sad_mu_coeffs[0] = static_cast<float>(in.sad_mu_coeffs[0]) * kCoeffUnit;
  out.sad_mu_coeffs[1] = q16(in.sad_mu_coeffs[1]);
  out.sad_mu_coeffs[2] = q16(in.sad_mu_coeffs[2]);
  std::copy_n(in.detailth, 3, out.detailth);
  std::copy_n(in.numcandforavg, 4, out.numcandforavg);
  for (int i = 0; i < 4; ++i) {
    out.blend_power[i] = q16(in.blend_power[i]);
    out.blend_texturegain[i] = q16(in.blend_texturegain[i]);
    out.matchqualitycands[i] = static_cast<float>(in.matchqualitycands[i]) / 256.0f;
  }
  std::copy_n(in.blend_th, 4, out.blend_th);
  out.blend_radgain = q16(in.blend_radgain);
  out.wsumminth = in.wsumminth;
  out.wmaxminth = in.wmaxminth;
}

// Each blend power raised by strength / 128 and kept in [0, 1].
void Apply_manual_denoise_power(char strength, jeb_rux_algo_bnlm_float_t& t) {
  for (float& p : t.blend_power) {
    const float v = p + static_cast<float>(strength) / 128.0f;
    p = !(v > 0.0f) ? 0.0f : (v >= 1.0f ? 1.0f : v);
  }
}

// The six arrays of a knot table (a two-term table leaves f2 and s3 at 0).
struct Table {
  int32_t* f1;
  int32_t* f2;
  int32_t* s1;
  int32_t* s2;
  int32_t* s3;
  int32_t* v;
};

void encode12(const BnlmCurveScratch& s, const Table& t, double* realised) {
  rux::bnlm::calc_qnn_from_points_qnn2(t.v, t.s1, t.s2, t.s3, t.f1, t.f2, realised, s.knot_x, s.knot_y);
}
void encode12(const BnlmCurveScratch& s, const Table& t) {
  double realised[rux::bnlm::kKnots12];
  encode12(s, t, realised);
}

void encode10(const int32_t* x, const double* y, const Table& t) {
  double realised[rux::bnlm::kKnots10];
  rux::bnlm::calc_qnn_from_points(t.v, t.s1, t.s2, t.f1, realised, x, y);
  std::fill_n(t.f2, rux::bnlm::kKnots10, 0);
  std::fill_n(t.s3, rux::bnlm::kKnots10, 0);
}

#define RUX_TABLE(rec, name) \
  Table { rec.name##_f1, rec.name##_f2, rec.name##_s1, rec.name##_s2, rec.name##_s3, rec.name##_v }

// The radial tables when the radial part is off.
struct FixedRadialTable {
  int32_t f2[12], s1[12], s2[12], s3[12];
};
constexpr int32_t kFixedRadialV[12] = {1, 6, 28, 68, 128, 209, 312, 437, 587, 760, 959, 1184};
constexpr FixedRadialTable kFixedDetailRadial{{0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0},
                                              {},
                                              {0, 11, 8, 7, 6, 5, 5, 4, 4, 4, 3, 3},
                                              {0, 13, 10, 12, 12, 8, 7, 7, 7, 6, 5, 7}};
constexpr FixedRadialTable kFixedSigNRad{{0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0},
                                         {},
                                         {0, 11, 8, 7, 6, 5, 5, 4, 4, 4, 3, 3},
                                         {0, 13, 10, 13, 14, 8, 7, 7, 8, 6, 5, 7}};
constexpr FixedRadialTable kFixedRadialPower{{0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0},
                                             {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                             {0, 12, 9, 8, 7, 6, 6, 5, 5, 5, 4, 4},
                                             {1, 14, 11, 14, 14, 9, 8, 8, 9, 7, 6, 8}};

void write_fixed(const Table& t, const FixedRadialTable& f) {
  std::fill_n(t.f1, 12, 1);
  std::copy_n(f.f2, 12, t.f2);
  std::copy_n(f.s1, 12, t.s1);
  std::copy_n(f.s2, 12, t.s2);
  std::copy_n(f.s3, 12, t.s3);
  std::copy_n(kFixedRadialV, 12, t.v);
}

constexpr int32_t kDivUnitSlope[15] = {-970, -870, -777, -692, -614, -543, -479, -420,
                                       -367, -319, -276, -276, -276, -276, -276};
constexpr int32_t kDivUnitX[16] = {0,     3635,  7582,  11876, 16559, 21680, 27296, 33471,
                                   40283, 47823, 56198, 65535, 65535, 65535, 65535, 65535};
constexpr int32_t kDivUnitY[15] = {1023, 969, 917, 866, 817, 769, 722, 677, 633, 591, 551, 551, 551, 551, 551};
constexpr int32_t kSortTh[15] = {500,  871,  1242, 1613, 1984, 2355,  2726, 3468,
                                 4210, 4952, 5694, 7548, 9032, 10516, 12000};

void write_fixed_fields(Record& r) {
  std::copy_n(kDivUnitSlope, 15, r.div_unit_slope);
  std::copy_n(kDivUnitX, 16, r.div_unit_x);
  std::copy_n(kDivUnitY, 15, r.div_unit_y);
  for (int i = 0; i < 4; ++i) {
    r.m_bcandshift1[i] = r.m_ccandshift1[i] = r.m_dcandshift1[i] = 1;
    r.m_bcandshift2[i] = r.m_ccandshift2[i] = r.m_dcandshift2[i] = 2;
    r.m_bcandsubflag[i] = r.m_ccandsubflag[i] = r.m_dcandsubflag[i] = 1;
  }
  r.m_candconstellation[0] = r.m_candconstellation[1] = 0;
  r.m_sve_groups = 0;
  r.m_sve_enable = 0;
  r.m_sve_gain[0] = r.m_sve_gain[1] = 1;
  r.m_sve_shift[0] = r.m_sve_shift[1] = 0;
  r.m_signglobal_shift1 = 1;
  r.m_signglobal_shift2 = 1;
  r.m_signglobal_sub_flag = 0;
  for (int i = 0; i < 16; ++i) r.m_matchqualitycands[i] = i < 8 ? 0 : 2;
  std::copy_n(kSortTh, 15, r.m_sortth);
  r.m_statusetopleft = 1;
}

// The six arrays of a knot table as values, and what a table of ten knots or twelve is made of.
struct KeptTable {
  int32_t f1[12], f2[12], s1[12], s2[12], s3[12], v[12];
};
void store(const KeptTable& k, int knots, const Table& t) {
  std::copy_n(k.f1, knots, t.f1);
  std::copy_n(k.f2, knots, t.f2);
  std::copy_n(k.s1, knots, t.s1);
  std::copy_n(k.s2, knots, t.s2);
  std::copy_n(k.s3, knots, t.s3);
  std::copy_n(k.v, knots, t.v);
}
#define RUX_KEPT_TABLE(k) \
  Table { k.f1, k.f2, k.s1, k.s2, k.s3, k.v }

// One radial table: the shading curve of the coefficients scaled by `scale`, fitted and encoded.
// `cap_x` limits the knot positions; `halve_y` halves the knot values.
// Each table kept per thread by what it reads, so that a frame whose white-balance gains move fits
// only the tables the gains enter (the gray radial tables and the noise table of all four gains),
// not the green radial table or the noise table of the greens. The record memo below keys the
// whole record by every input, gains included.
struct RadialKey {
  double c[5];
  int32_t r_max;
  float scale;
  int32_t cap_x, halve_y;
};
// Three radial tables a frame, one of them the same frame after frame.
using RadialMemo = rux::ContentMemo<KeptTable, sizeof(RadialKey), 4>;

void build_radial_table(BnlmCurveScratch& s, const RadialKey& key, const Table& t) {
  rux::bnlm::radial_curve_params p{
      {key.c[0], key.c[1], key.c[2], key.c[3], key.c[4]}, 0, key.r_max, static_cast<double>(key.scale)};
  rux::bnlm::sample_radial_shading_curve(s, p);
  rux::bnlm::fit_knots_by_arc_length(s, true, 0.45, 0.5);
  for (int i = 0; i < rux::bnlm::kKnots12; ++i) {
    if (key.cap_x != 0 && s.knot_x[i] > 65535) s.knot_x[i] = 65535;
    if (key.halve_y != 0) s.knot_y[i] *= 0.5;
  }
  encode12(s, t);
}

// One radial table: the shading curve of the coefficients scaled by `scale`, fitted and encoded.
// `cap_x` limits the knot positions; `halve_y` halves the knot values.
void radial_table(BnlmCurveScratch& s, const double (&c)[5], int32_t r_max, float scale, const Table& t, bool cap_x,
                  bool halve_y) {
  RadialKey key;
  std::memset(&key, 0, sizeof key);
  std::copy_n(c, 5, key.c);
  key.r_max = r_max;
  key.scale = scale;
  key.cap_x = cap_x ? 1 : 0;
  key.halve_y = halve_y ? 1 : 0;
  const KeptTable* kept = rux::kept_or_built<RadialMemo>({rux::KeyPart{&key, sizeof key}}, [&](KeptTable* table) {
    *table = KeptTable{};
    build_radial_table(s, key, RUX_KEPT_TABLE((*table)));
    return true;
  });
  if (kept == nullptr) {
    build_radial_table(s, key, t);
    return;
  }
  store(*kept, rux::bnlm::kKnots12, t);
}

// What an inverse noise table reads: the scaled coefficients, the x range, the first exposure
// ratio and the tuning's noise offset and threshold.
struct NoiseKey {
  float a, b, c;
  int32_t x_range[2];
  float exposure_ratio;
  int32_t nm_offset, nm_th;
};
// Two noise tables a frame, one of them (the greens') the same while only red and blue move.
using NoiseMemo = rux::ContentMemo<KeptTable, sizeof(NoiseKey), 4>;

void build_noise_table(BnlmCurveScratch& s, const NoiseKey& key,
                       const rux::jeb_rux_algo_exposure_parameters_t& exposure, const rux::jeb_rux_algo_bnlm_t& bnlm,
                       const Table& t) {
  const rux::bnlm::noise_curve_coeffs k{key.a, key.b, key.c};
  rux::bnlm::sample_inverse_noise_curve(s, k, key.x_range, exposure, bnlm);
  rux::bnlm::fit_knots_by_arc_length(s, false, 0.45, 0.0);
  encode12(s, t);
}

// An inverse noise table over the x range with the coefficients times `scale`.
void noise_table(BnlmCurveScratch& s, const float (&coeffs)[3], float scale, const int32_t (&x_range)[2],
                 const rux::jeb_rux_algo_exposure_parameters_t& exposure, const rux::jeb_rux_algo_bnlm_t& bnlm,
                 const Table& t) {
  NoiseKey key;
  std::memset(&key, 0, sizeof key);
  key.a = coeffs[0] * scale;
  key.b = coeffs[1] * scale;
  key.c = coeffs[2] * scale;
  std::copy_n(x_range, 2, key.x_range);
  key.exposure_ratio = exposure.exposure_ratios[0];
  key.nm_offset = bnlm.nm_offset;
  key.nm_th = bnlm.nm_th;
  const KeptTable* kept = rux::kept_or_built<NoiseMemo>({rux::KeyPart{&key, sizeof key}}, [&](KeptTable* table) {
    *table = KeptTable{};
    build_noise_table(s, key, exposure, bnlm, RUX_KEPT_TABLE((*table)));
    return true;
  });
  if (kept == nullptr) {
    build_noise_table(s, key, exposure, bnlm, t);
    return;
  }
  store(*kept, rux::bnlm::kKnots12, t);
}

// The Gaussian table and its realised values, kept per thread by the detail scale alone: a frame
// whose gains or exposure move does not fit it again.
struct GaussianTable {
  KeptTable table;
  int32_t realised[12];
};
using GaussianMemo = rux::ContentMemo<GaussianTable, sizeof(int32_t), 2>;

void build_gaussian_table(BnlmCurveScratch& s, int32_t detail_scale, GaussianTable* g) {
  *g = GaussianTable{};
  rux::bnlm::sample_gaussian_curve(s, detail_scale);
  rux::bnlm::fit_knots_by_arc_length(s, false, 1.0, 0.0);
  double realised[rux::bnlm::kKnots12];
  encode12(s, RUX_KEPT_TABLE(g->table), realised);
  for (int i = 0; i < rux::bnlm::kKnots12; ++i) g->realised[i] = static_cast<int32_t>(realised[i] * 1023.0);
}

void gaussian_table(BnlmCurveScratch& s, int32_t detail_scale, Record& r) {
  const auto build = [&](GaussianTable* g) {
    build_gaussian_table(s, detail_scale, g);
    return true;
  };
  const GaussianTable* kept =
      rux::kept_or_built<GaussianMemo>({rux::KeyPart{&detail_scale, sizeof detail_scale}}, build);
  GaussianTable fresh;
  if (kept == nullptr) {
    build(&fresh);
    kept = &fresh;
  }
  store(kept->table, rux::bnlm::kKnots12, RUX_TABLE(r, m_exp_lut));
  std::copy_n(kept->realised, 12, r.m_exp_lut_o);
}

// A blend table, kept per thread by its candidate count, blend power and threshold.
struct BlendKey {
  int32_t candidates;
  float power;
  int32_t threshold;
};
using BlendMemo = rux::ContentMemo<KeptTable, sizeof(BlendKey), 8>;

void build_blend_table(BnlmCurveScratch& s, const BlendKey& key, KeptTable* table) {
  *table = KeptTable{};
  const jeb_rux_block_utils::arg_alpha_power_t arg{static_cast<double>(key.candidates), static_cast<double>(key.power)};
  rux::bnlm::calc_alpha_power_func2(s.sample_x, s.work, arg);
  const double th = static_cast<double>(key.threshold) / 1023.0;
  const double y0 = s.work[0];
  for (int i = 0; i < rux::bnlm::kCurveSamples; ++i) s.curve[i] = std::min(1.0, (s.work[i] - y0) * th + y0);
  int32_t x[10];
  double y[10];
  rux::bnlm::fit_knots_by_arc_length_10(s, x, y);
  encode10(x, y, RUX_KEPT_TABLE((*table)));
}

void blend_table(BnlmCurveScratch& s, int32_t candidates, float power, int32_t threshold, const Table& t) {
  BlendKey key;
  std::memset(&key, 0, sizeof key);
  key.candidates = candidates;
  key.power = power;
  key.threshold = threshold;
  const auto build = [&](KeptTable* table) {
    build_blend_table(s, key, table);
    return true;
  };
  const KeptTable* kept = rux::kept_or_built<BlendMemo>({rux::KeyPart{&key, sizeof key}}, build);
  KeptTable fresh;
  if (kept == nullptr) {
    build(&fresh);
    kept = &fresh;
  }
  store(*kept, rux::bnlm::kKnots10, t);
}

// The record from its inputs (all but lsca, control, drc and the entry present).
int32_t compute_record(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                       const rux::jeb_rux_algo_bnlm_t* bnlm, const rux::jeb_rux_algo_lsca_results_bnlm_t* lsca,
                       const rux::jeb_rux_algo_linear_rgb2luma_t* rgb2luma,
                       const rux::jeb_rux_algo_color_correction_matrix_t* ccm,
                       const rux::jeb_rux_algo_manual_noise_control_t* control,
                       const rux::jeb_rux_algo_exposure_parameters_t* exposure, const jeb_ltm_drc_params* drc,
                       jeb_rux_isp_vmo_bnlm_t* out) {
  Record& r = *out;

  // 1. Luma noise gain from the YUV noise model, unless the entry says otherwise.
  float luma_gain = 1.0f;
  if (run_kernel != nullptr && run_kernel->metadata[0] == 0) {
    float m[9] = {};
    float nm[9] = {};
    jeb_rux_block_utils::calc_linear_rgb2yuv_coefs(&rgb2luma->mode, rgb2luma->luma_coefs, wb, ccm->ccm_gains, m);
    jeb_rux_block_utils::glinear_yuv_nm_mtrx(wb, m, nm);
    luma_gain = nm[0];
  }

  // 2. Bypass and the working copy of the tuning.
  const bool disabled =
      (run_kernel != nullptr && run_kernel->enable == 0) || (control != nullptr && control->level == 0);
  r.m_bypass = disabled ? 1 : bnlm->bypass;
  jeb_rux_algo_bnlm_float_t t;
  convert_bnlm_algo2float(*bnlm, t);
  if (control != nullptr && control->level > 0) {
    Apply_manual_denoise_power(static_cast<char>(control->strength), t);
  }

  BnlmCurveScratch& s = rux::bnlm::curve_scratch();

  // 3. Radial part.
  const jeb_isp_vmo_resolution_info* history = run_kernel != nullptr ? run_kernel->resolution_history : nullptr;
  int32_t width_candidate = 4208;
  if (history != nullptr && bnlm->rad_enable != 0) {
    if (lsca == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: BNLM: lens shading analysis results not found!");
      return 0;
    }
    jeb_rux_block_utils::scaling_ratio_params ratio{1.0f, 1.0f, 1.0f};
    jeb_rux_block_utils::calc_scaling_ratio(run_kernel, &ratio);
    const float sm = ratio.ratio_mean;
    const int32_t rx = rux::numeric::round_half_away_f(
        (static_cast<float>(history->input_crop.left) - static_cast<float>(history->input_width >> 1)) * sm);
    const int32_t ry = rux::numeric::round_half_away_f(
        (static_cast<float>(history->input_crop.top) - static_cast<float>(history->input_height >> 1)) * sm);
    // A tuning value other than 0 and 1 counts as 1: the tables are always written.
    r.rad_enable = 1;
    r.m_rxinitial = rx;
    r.m_rxsqrinitial = rux::numeric::wrap_mul(rx, rx);
    r.m_ryinitial = ry;
    r.m_rysqrinitial = rux::numeric::wrap_mul(ry, ry);

    const int32_t r_max = rux::numeric::trunc_to_int(static_cast<double>(lsca->_maxRadius));
    double green[5];
    double gray[5];
    const float w = 1.0f / (wb->gr + wb->r + wb->b + wb->gb);
    for (int i = 0; i < 5; ++i) {
      green[i] = static_cast<double>(lsca->_polynomCoefficientsGreen[i]) * 0.5;
      gray[i] = static_cast<double>(lsca->_polynomCoefficientsGray[i] * w);
    }
    radial_table(s, green, r_max, t.detailix_radgain, RUX_TABLE(r, m_detail_radial_lut), true, false);
    radial_table(s, gray, r_max, t.sad_radgain, RUX_TABLE(r, m_sig_n_rad_lut), false, false);
    radial_table(s, gray, r_max, t.blend_radgain, RUX_TABLE(r, m_radial_power_lut), false, true);
    width_candidate = rux::numeric::trunc_to_int(static_cast<double>(static_cast<float>(history->input_width) * sm));
  } else {
    r.rad_enable = 0;
    r.m_rxinitial = -960;
    r.m_rxsqrinitial = 921600;
    r.m_ryinitial = -540;
    r.m_rysqrinitial = 291600;
    write_fixed(RUX_TABLE(r, m_detail_radial_lut), kFixedDetailRadial);
    write_fixed(RUX_TABLE(r, m_sig_n_rad_lut), kFixedSigNRad);
    write_fixed(RUX_TABLE(r, m_radial_power_lut), kFixedRadialPower);
  }

  // 4. Frame width and fixed indices.
  r.m_frame_width = history != nullptr && history->output_width != 0 ? history->output_width : width_candidate;
  std::fill_n(r.m_matchqualitymaxidx, 4, 3);
  r.m_detailidxshiftleft = 2;

  // 5. Tone-mapping boost of the blend powers, at most 1.5 times.
  const float drc_strength = drc != nullptr ? static_cast<float>(drc->saturation_gain) / 1000.0f : 0.0f;
  const float boost = drc_strength >= 0.5f ? 0.5f : drc_strength;
  for (float& p : t.blend_power) p *= 1.0f + boost;

  // 6. Noise curve scales: the luma gain, or the white-balance spread of the greens and of all four.
  float s1 = luma_gain;
  float s2 = luma_gain;
  if (luma_gain == 1.0f) {
    const float k = 2.0f / (wb->gr + wb->gb);
    const float gr = wb->gr * k;
    const float gb = wb->gb * k;
    const float rr = wb->r * k;
    const float bb = wb->b * k;
    s1 = (gr * gr + gb * gb) * 0.5f;
    s2 = (rr * rr + gr * gr + gb * gb + bb * bb) * 0.25f;
  }

  // 7 - 9. Inverse noise tables, thresholds and candidate counts.
  noise_table(s, t.detailix_coeffs, s1, t.detailix_x_range, *exposure, *bnlm, RUX_TABLE(r, m_mu_root_lut));
  r.m_nl_th[0] = t.detailth[2];
  r.m_nl_th[1] = t.detailth[1];
  r.m_nl_th[2] = t.detailth[0];
  std::copy_n(t.numcandforavg, 4, r.m_ncandforavgpixel);
  noise_table(s, t.sad_mu_coeffs, s2, t.sad_mu_x_range, *exposure, *bnlm, RUX_TABLE(r, m_sad_norm_lut));

  // 10. Detail-to-noise table from four tuned points, relative to the first y. A first y of 0
  // (no scale) counts as 1.
  const int32_t detail_scale = std::max(bnlm->sad_detailixluty[0], 1);
  {
    quz::vector<int32_t, 10> x;
    quz::vector<int32_t, 10> y;
    jeb_rux_block_utils::get_piecewise_lin_qnn(x, y, bnlm->sad_detailixlutx, bnlm->sad_detailixluty);
    double yd[10];
    for (std::size_t i = 0; i < 10; ++i) {
      yd[i] = std::clamp(1.5 - static_cast<double>(y[i]) / static_cast<double>(detail_scale), 0.0, 1.0);
    }
    encode10(x.data(), yd, RUX_TABLE(r, m_sig_n_detail_lut));
  }

  // 11. Gaussian of the detail scale.
  gaussian_table(s, detail_scale, r);

  // 12. The four blend tables: the alpha-power curve of each candidate count, limited by its
  // blend threshold.
  const Table nl[4] = {RUX_TABLE(r, m_nl_lut1), RUX_TABLE(r, m_nl_lut2), RUX_TABLE(r, m_nl_lut3),
                       RUX_TABLE(r, m_nl_lut4)};
  for (int k = 0; k < 4; ++k) blend_table(s, t.numcandforavg[k], t.blend_power[k], t.blend_th[k], nl[k]);

  // 13. Fixed fields and the tuned thresholds.
  write_fixed_fields(r);
  r.m_wmaxminth = bnlm->wmaxminth;
  r.m_wsumminth = bnlm->wsumminth;
  return 0;
}

// Everything the record is computed from, copied; a call whose inputs equal the previous call's
// on the same thread takes that call's record instead of fitting the curves again.
struct InputsKey {
  int32_t has_entry, enable;
  uint32_t metadata0;
  int32_t has_history;
  jeb_isp_vmo_resolution_info history;
  rux::jeb_rux_algo_wb_gains_accurate_t wb;
  rux::jeb_rux_algo_bnlm_t bnlm;
  int32_t has_lsca;
  rux::jeb_rux_algo_lsca_results_bnlm_t lsca;
  rux::jeb_rux_algo_linear_rgb2luma_t rgb2luma;
  rux::jeb_rux_algo_color_correction_matrix_t ccm;
  int32_t has_control;
  rux::jeb_rux_algo_manual_noise_control_t control;
  float exposure_ratio;
  int32_t has_drc, drc;
};

struct ComputedRecord {
  int32_t result;
  Record record;
};
using ComputedRecordMemo = rux::ContentMemo<ComputedRecord, sizeof(InputsKey), 1>;

}  // namespace

int32_t jeb_rux_compute_vmo_bnlm(const jeb_isp_vmo_run_kernels* run_kernel,
                                 const rux::jeb_rux_algo_wb_gains_accurate_t* wb, const rux::jeb_rux_algo_bnlm_t* bnlm,
                                 const rux::jeb_rux_algo_lsca_results_bnlm_t* lsca,
                                 const rux::jeb_rux_algo_linear_rgb2luma_t* rgb2luma,
                                 const rux::jeb_rux_algo_color_correction_matrix_t* ccm,
                                 const rux::jeb_rux_algo_manual_noise_control_t* control,
                                 const rux::jeb_rux_algo_exposure_parameters_t* exposure, const jeb_ltm_drc_params* drc,
                                 jeb_rux_isp_vmo_bnlm_t* out) {
  return rux::failure_on_exception(-1, [&]() -> int32_t {
    // The dispatch always passes the records; a direct caller that does not has nothing to compute.
    if (out == nullptr || wb == nullptr || bnlm == nullptr || rgb2luma == nullptr || ccm == nullptr ||
        exposure == nullptr) {
      return -1;
    }
    const jeb_isp_vmo_resolution_info* history = run_kernel != nullptr ? run_kernel->resolution_history : nullptr;
    // The radial part without shading results writes only the bypass and reports it, and a wrong
    // luma mode is reported by the noise gain's coefficients: a computation that logs is never
    // cached, so that every call logs as the first did.
    const bool wrong_luma_mode = run_kernel != nullptr && run_kernel->metadata[0] == 0 &&
                                 jeb_rux_block_utils::linear_rgb2yuv_mode_reported(rgb2luma->mode, ccm->ccm_gains);
    if ((history != nullptr && bnlm->rad_enable != 0 && lsca == nullptr) || wrong_luma_mode) {
      return compute_record(run_kernel, wb, bnlm, lsca, rgb2luma, ccm, control, exposure, drc, out);
    }
    InputsKey key;
    std::memset(&key, 0, sizeof key);
    key.has_entry = run_kernel != nullptr;
    if (run_kernel != nullptr) {
      key.enable = run_kernel->enable;
      key.metadata0 = run_kernel->metadata[0];
    }
    key.has_history = history != nullptr;
    if (history != nullptr) key.history = *history;
    key.wb = *wb;
    key.bnlm = *bnlm;
    key.has_lsca = lsca != nullptr;
    if (lsca != nullptr) key.lsca = *lsca;
    key.rgb2luma = *rgb2luma;
    key.ccm = *ccm;
    key.has_control = control != nullptr;
    if (control != nullptr) key.control = *control;
    key.exposure_ratio = exposure->exposure_ratios[0];
    key.has_drc = drc != nullptr;
    if (drc != nullptr) key.drc = drc->saturation_gain;
    // A new computation starts from the caller's record, as a direct one would.
    const ComputedRecord* kept =
        rux::kept_or_built<ComputedRecordMemo>({rux::KeyPart{&key, sizeof key}}, [&](ComputedRecord* c) {
          c->record = *out;
          c->result = compute_record(run_kernel, wb, bnlm, lsca, rgb2luma, ccm, control, exposure, drc, &c->record);
          return true;
        });
    if (kept == nullptr) return compute_record(run_kernel, wb, bnlm, lsca, rgb2luma, ccm, control, exposure, drc, out);
    *out = kept->record;
    return kept->result;
  });
}
