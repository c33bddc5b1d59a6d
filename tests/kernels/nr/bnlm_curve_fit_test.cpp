// Curve fitting of the Bayer non-local-means tables and the vmo_bnlm kernel built on it. Expected
// values are worked out by hand in the comments.
#include "kernels/nr/bnlm_curve_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;

namespace id = rux::kernel_id;
namespace bn = rux::bnlm;

// ---------------------------------------------------------------------------------------------
// Power table, fast power of two and the qnn tables

TEST(BnlmCurveFit, PowerTableFollowsTheExponent) {
  const float* t = bn::power_table();
  // n^0.45 within about 1e-5: 1^0.45 = 1, 2^0.45 = 1.366040, 16383^0.45 = 78.79004.
  EXPECT_NEAR(t[1], 1.0f, 1e-5f);
  EXPECT_NEAR(t[2], 1.366040f, 2e-5f);
  EXPECT_NEAR(t[16383], 78.79004f, 78.79f * 2e-5f);
  // Entry 0 is a tiny positive number (about 2^-57), not 0.
  EXPECT_GT(t[0], 0.0f);
  EXPECT_LT(t[0], 1e-16f);
  // 2^0 = 1, 2^-3 = 0.125; far below -126 counts as -126.
  EXPECT_NEAR(bn::fast_pow2(0.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(bn::fast_pow2(-3.0f), 0.125f, 0.125f * 1e-5f);
  EXPECT_EQ(bn::fast_pow2(-1000.0f), bn::fast_pow2(-126.0f));
}

// The table is built by the compiler: every entry must be the very float the run-time functions give.
TEST(BnlmCurveFit, PowerTableIsItsFormula) {
  const float* t = bn::power_table();
  for (int n = 0; n < bn::kPowerTableSize; ++n) {
    const float expected = bn::fast_pow2(0.45f * bn::fast_log2(static_cast<float>(n)));
    ASSERT_EQ(std::memcmp(&t[n], &expected, sizeof expected), 0) << "n = " << n;
  }
}

TEST(BnlmCurveFit, QnnTablesHoldTheFirstCodeOfEveryValue) {
  const bn::Qnn3Row* t3 = bn::qnn3_table();
  // Row 0: 1.0 = 1 - 1 + 1; row 1: 1 - 2^-14 = 1 - 2^-13 + 2^-14; row 1195 = 2^-14; then 0.0.
  EXPECT_EQ(t3[0].value, 1.0);
  EXPECT_EQ((std::vector<int>{t3[0].f1, t3[0].f2, t3[0].s1, t3[0].s2, t3[0].s3}), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(t3[1].value, 1.0 - std::ldexp(1.0, -14));
  EXPECT_EQ((std::vector<int>{t3[1].f1, t3[1].f2, t3[1].s1, t3[1].s2, t3[1].s3}), (std::vector<int>{1, 0, 0, 13, 14}));
  EXPECT_EQ(t3[1195].value, std::ldexp(1.0, -14));
  EXPECT_EQ(t3[1196].value, 0.0);
  EXPECT_EQ((std::vector<int>{t3[1196].f1, t3[1196].f2, t3[1196].s1, t3[1196].s2, t3[1196].s3}),
            (std::vector<int>{0, 1, 14, 14, 14}));
  for (int i = 1; i < bn::kQnn3Rows; ++i) ASSERT_LT(t3[i].value, t3[i - 1].value) << i;
  // Every code yields its row's value.
  for (int i = 0; i < bn::kQnn3Rows - 1; ++i) {
    const bn::Qnn3Row& r = t3[i];
    const double v =
        std::ldexp(1.0, -r.s1) + (r.f1 ? -1 : 1) * std::ldexp(1.0, -r.s2) + (r.f2 ? -1 : 1) * std::ldexp(1.0, -r.s3);
    ASSERT_EQ(v, r.value) << i;
  }

  const bn::Qnn2Row* t2 = bn::qnn2_table();
  // Row 0: 1.0 = 2^-1 + 2^-1; row 1: 1 - 2^-10; row 91: 2^-10; row 92 the zero row.
  EXPECT_EQ((std::vector<int>{t2[0].f1, t2[0].s1, t2[0].s2}), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(t2[1].value, 1.0 - std::ldexp(1.0, -10));
  EXPECT_EQ((std::vector<int>{t2[1].f1, t2[1].s1, t2[1].s2}), (std::vector<int>{1, 0, 10}));
  EXPECT_EQ(t2[91].value, std::ldexp(1.0, -10));
  EXPECT_EQ((std::vector<int>{t2[92].f1, t2[92].s1, t2[92].s2}), (std::vector<int>{1, 14, 14}));
  EXPECT_EQ(t2[92].value, 0.0);
}

struct QnnCase {
  std::string name;
  int32_t x;
  double y;
  int32_t v, f1, f2, s1, s2, s3;
  double realised;
};

TEST(BnlmCurveFit, ThreeTermEncoderTakesTheNearestValue) {
  const double half_step = std::ldexp(1.0, -15);
  const std::vector<QnnCase> cases = {
      {"above one", 10, 1.2, 10, 1, 0, 0, 0, 0, 1.0},
      {"far above", 10, 3.5, 10, 1, 0, 0, 0, 0, 1.0},
      {"far below", 10, -1.5, 10, 1, 0, 0, 0, 0, 1.0},
      {"negative", 10, -0.5, 10, 0, 1, 14, 14, 14, 0.0},
      // 0.75 = 1 - 2^-1 + 2^-2, first met at s1 0, s2 1, s3 2.
      {"three quarters", 7, 0.75, 7, 1, 0, 0, 1, 2, 0.75},
      // Halfway between 1.0 and 1 - 2^-14: the smaller value.
      {"tie", 3, 1.0 - half_step, 3, 1, 0, 0, 13, 14, 1.0 - 2 * half_step},
      {"x zero", 0, 0.75, 1, 1, 0, 0, 1, 2, 0.75},
      {"x negative", -4, 0.75, 1, 1, 0, 0, 1, 2, 0.75},
      {"not a number", 5, std::nan(""), 5, 0, 1, 14, 14, 14, 0.0},
  };
  for (const QnnCase& c : cases) {
    int32_t kx[12];
    double ky[12];
    for (int i = 0; i < 12; ++i) {
      kx[i] = c.x;
      ky[i] = c.y;
    }
    int32_t v[12], s1[12], s2[12], s3[12], f1[12], f2[12];
    double realised[12];
    EXPECT_EQ(bn::calc_qnn_from_points_qnn2(v, s1, s2, s3, f1, f2, realised, kx, ky), 0);
    EXPECT_EQ((std::vector<int>{v[11], f1[11], f2[11], s1[11], s2[11], s3[11]}),
              (std::vector<int>{c.v, c.f1, c.f2, c.s1, c.s2, c.s3}))
        << c.name;
    EXPECT_EQ(realised[11], c.realised) << c.name;
  }
}

TEST(BnlmCurveFit, TwoTermEncoderTakesTheNearestValue) {
  struct Case {
    double y;
    int32_t f1, s1, s2;
    double realised;
  };
  const std::vector<Case> cases = {
      {1.0, 0, 1, 1, 1.0},      // 2^-1 + 2^-1
      {4.0, 0, 1, 1, 1.0},      // more than 2 away: the code of 1.0
      {0.5, 1, 0, 1, 0.5},      // 1 - 2^-1
      {0.6, 0, 1, 3, 0.625},    // 614.4 / 1024: 640 (2^-1 + 2^-3) is nearer than 576
      {0.75, 1, 0, 2, 0.75},    // 1 - 2^-2
      {0.9, 1, 0, 3, 0.875},    // 921.6 / 1024: 896 nearer than 960
      {-0.25, 1, 14, 14, 0.0},  // below 0: the zero row
  };
  for (const Case& c : cases) {
    int32_t kx[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    double ky[10];
    for (double& y : ky) y = c.y;
    int32_t v[10], s1[10], s2[10], f1[10];
    double realised[10];
    EXPECT_EQ(bn::calc_qnn_from_points(v, s1, s2, f1, realised, kx, ky), 0);
    EXPECT_EQ((std::vector<int>{f1[9], s1[9], s2[9]}), (std::vector<int>{c.f1, c.s1, c.s2})) << c.y;
    EXPECT_EQ(realised[9], c.realised) << c.y;
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[9], 9);
  }
}

// ---------------------------------------------------------------------------------------------
// Samplers and knot placement

TEST(BnlmCurveFit, StraightLineKnotsEveryNinetyThreeSamples) {
  bn::BnlmCurveScratch& s = bn::curve_scratch();
  for (int i = 0; i < 1024; ++i) {
    s.sample_x[i] = i;
    s.curve[i] = i / 1023.0;
  }
  bn::fit_knots_by_arc_length(s, false, 1.0, 0.0);
  // Equal steps in x and y: knot k near sample 1023 k / 11 = 93 k (the sample after the target).
  EXPECT_EQ(s.knot_x[0], 0);
  EXPECT_EQ(s.knot_y[0], 0.0);
  for (int k = 1; k < 11; ++k) {
    EXPECT_GE(s.knot_x[k], 93 * k) << k;
    EXPECT_LE(s.knot_x[k], 93 * k + 1) << k;
    EXPECT_EQ(s.knot_y[k], s.knot_x[k] / 1023.0) << k;
  }
  EXPECT_EQ(s.knot_x[11], 1023);
  EXPECT_EQ(s.knot_y[11], 1.0);

  // Blend 0.5: a knot's value is the mean of the previous knot's sample and its own.
  bn::fit_knots_by_arc_length(s, false, 1.0, 0.5);
  EXPECT_EQ(s.knot_y[0], 0.0);
  EXPECT_NEAR(s.knot_y[1], 0.5 * (s.knot_x[1] / 1023.0), 1.0 / 1023.0);
  EXPECT_NEAR(s.knot_y[11], 0.5 * (1.0 + s.knot_x[10] / 1023.0), 1.0 / 1023.0);
}

TEST(BnlmCurveFit, NormalisedFitStartsAtOneWhenTheMaximumLeads) {
  bn::BnlmCurveScratch& s = bn::curve_scratch();
  for (int i = 0; i < 1024; ++i) {
    s.sample_x[i] = i;
    s.curve[i] = 0.8 - i / 4096.0;  // largest at sample 0
  }
  bn::fit_knots_by_arc_length(s, true, 0.45, 0.0);
  EXPECT_EQ(s.knot_y[0], 1.0);
  EXPECT_EQ(s.knot_x[11], 1023);
  EXPECT_DOUBLE_EQ(s.knot_y[11], (0.8 - 1023 / 4096.0) / 0.8);
  for (int k = 1; k < 12; ++k) EXPECT_GT(s.knot_x[k], s.knot_x[k - 1]);
}

TEST(BnlmCurveFit, PowerFitKeepsSamplePositionsInsideTheTable) {
  bn::BnlmCurveScratch& s = bn::curve_scratch();
  // A radial curve over r_max = 1e6 (an unclamped radius): positions beyond the power table are
  // looked up at its last entry; the fit stays defined and the last knot is the last sample.
  bn::radial_curve_params p{{0.0, 1e-3, 0.0, 0.0, 0.0}, 0, 1000000, 1.0};
  bn::sample_radial_shading_curve(s, p);
  EXPECT_EQ(s.sample_x[1023], 1000000);
  bn::fit_knots_by_arc_length(s, true, 0.45, 0.5);
  EXPECT_EQ(s.knot_x[11], 1000000);
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(std::isnan(s.knot_y[k])) << k;
}

TEST(BnlmCurveFit, Samplers) {
  bn::BnlmCurveScratch& s = bn::curve_scratch();
  // Constant polynomial 3 at scale 1: 1 / sqrt(3 + 1) = 0.5 at every radius 0..1023 (step 1).
  bn::sample_radial_shading_curve(s, bn::radial_curve_params{{3.0, 0.0, 0.0, 0.0, 0.0}, 0, 1023, 1.0});
  EXPECT_EQ(s.sample_x[0], 0);
  EXPECT_EQ(s.sample_x[517], 517);
  EXPECT_EQ(s.curve[0], 0.5);
  EXPECT_EQ(s.curve[1023], 0.5);
  // A negative polynomial counts as 0: 1 / sqrt(1).
  bn::sample_radial_shading_curve(s, bn::radial_curve_params{{-3.0, 0.0, 0.0, 0.0, 0.0}, 0, 1023, 1.0});
  EXPECT_EQ(s.curve[100], 1.0);

  // Inverse noise: c = 4 gives 0.5; with exposure ratio 4 and nm_offset 4096 the offset is
  // 4096 * 2 / 32767 = 0.2500076 and is taken off above nm_th = 500.
  auto exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  auto bnlm = defaults<rux::jeb_rux_algo_bnlm_t>();
  bnlm.nm_offset = 4096;
  bnlm.nm_th = 500;
  const int32_t range[2] = {0, 1023};
  bn::sample_inverse_noise_curve(s, bn::noise_curve_coeffs{0.0f, 0.0f, 4.0f}, range, exposure, bnlm);
  EXPECT_EQ(s.curve[1000], 0.5);  // ratio 1: no offset
  exposure.exposure_ratios[0] = 4.0f;
  bn::sample_inverse_noise_curve(s, bn::noise_curve_coeffs{0.0f, 0.0f, 4.0f}, range, exposure, bnlm);
  EXPECT_EQ(s.sample_x[500], 500);
  EXPECT_EQ(s.curve[500], 0.5);
  EXPECT_NEAR(s.curve[501], 0.5 - 8192.0 / 32767.0, 1e-7);
  // An offset of 1 or more is 1, and the difference stops at 0.
  bnlm.nm_offset = 32767;
  bn::sample_inverse_noise_curve(s, bn::noise_curve_coeffs{0.0f, 0.0f, 4.0f}, range, exposure, bnlm);
  EXPECT_EQ(s.curve[501], 0.0);

  // Gaussian R = 100: samples 0 .. 250, exp(-(250/100)^2) = exp(-6.25) = 0.0019305 at the end.
  bn::sample_gaussian_curve(s, 100);
  EXPECT_EQ(s.sample_x[1023], 250);
  EXPECT_NEAR(s.curve[0], 1.0, 1e-5);
  EXPECT_NEAR(s.curve[1023], 0.0019305, 0.0019305 * 1e-4);

  // Alpha power, alpha 16, base 0.5: 0.5 / 17 + 0.5 at 0 and 0.5 / (17 - 1023 * 16 / 1024) + 0.5
  // = 0.5 / 1.015625 + 0.5 at 1023.
  std::vector<int32_t> x(1024);
  std::vector<double> y(1024);
  EXPECT_EQ(bn::calc_alpha_power_func2(x.data(), y.data(), {16.0, 0.5}), 0);
  EXPECT_EQ(x[1023], 1023);
  EXPECT_DOUBLE_EQ(y[0], 0.5 / 17.0 + 0.5);
  EXPECT_DOUBLE_EQ(y[1023], 0.5 / 1.015625 + 0.5);
}

TEST(BnlmCurveFit, EveryThreadHasItsOwnScratch) {
  bn::BnlmCurveScratch* mine = &bn::curve_scratch();
  bn::BnlmCurveScratch* other = nullptr;
  std::thread([&] { other = &bn::curve_scratch(); }).join();
  EXPECT_NE(mine, other);
}

// ---------------------------------------------------------------------------------------------
// vmo_bnlm

struct BnlmInputs {
  rux::jeb_rux_algo_wb_gains_accurate_t wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
  rux::jeb_rux_algo_bnlm_t bnlm = defaults<rux::jeb_rux_algo_bnlm_t>();
  rux::jeb_rux_algo_lsca_results_bnlm_t lsca = defaults<rux::jeb_rux_algo_lsca_results_bnlm_t>();
  rux::jeb_rux_algo_linear_rgb2luma_t luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
  rux::jeb_rux_algo_color_correction_matrix_t ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
  rux::jeb_rux_algo_manual_noise_control_t control = defaults<rux::jeb_rux_algo_manual_noise_control_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  std::unique_ptr<jeb_ltm_drc_params> drc = std::make_unique<jeb_ltm_drc_params>();
  bool with_lsca = true, with_control = false, with_drc = false;

  BnlmInputs() {
    // Flat noise curves: c = 4 (detail) and 1 (sad) with the white-balance scales 1.
    bnlm.detailix_coeffs[0] = bnlm.detailix_coeffs[1] = 0;
    bnlm.detailix_coeffs[2] = 262144;
    bnlm.detailix_x_range[0] = 0;
    bnlm.detailix_x_range[1] = 1023;
    bnlm.sad_mu_coeffs[0] = bnlm.sad_mu_coeffs[1] = 0;
    bnlm.sad_mu_coeffs[2] = 65536;
    bnlm.sad_mu_x_range[0] = 0;
    bnlm.sad_mu_x_range[1] = 1023;
    const int32_t lutx[4] = {100, 200, 300, 400};
    const int32_t luty[4] = {100, 50, 25, 0};
    std::copy(lutx, lutx + 4, bnlm.sad_detailixlutx);
    std::copy(luty, luty + 4, bnlm.sad_detailixluty);
    bnlm.detailth[0] = 10;
    bnlm.detailth[1] = 20;
    bnlm.detailth[2] = 30;
    const int32_t cands[4] = {1, 2, 3, 4};
    std::copy(cands, cands + 4, bnlm.numcandforavg);
    // Base 0.5 and blend threshold 0: each blend table is flat at 0.5 / (alpha + 1) + 0.5.
    for (int i = 0; i < 4; ++i) {
      bnlm.blend_power[i] = 32768;
      bnlm.blend_th[i] = 0;
    }
    bnlm.wsumminth = 300;
    bnlm.wmaxminth = 200;
  }
  int32_t run(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_vmo_bnlm_t* out) {
    return jeb_rux_compute_vmo_bnlm(entry, &wb, &bnlm, with_lsca ? &lsca : nullptr, &luma, &ccm,
                                    with_control ? &control : nullptr, &exposure, with_drc ? drc.get() : nullptr, out);
  }
};

template <std::size_t N>
std::vector<int32_t> vec(const int32_t (&a)[N]) {
  return std::vector<int32_t>(a, a + N);
}

TEST(VmoBnlm, WithoutEntryTheFixedRadialTablesAndTheTunedCurves) {
  BnlmInputs in;
  jeb_rux_isp_vmo_bnlm_t r;
  rux_test::poison(r);
  ASSERT_EQ(in.run(nullptr, &r), 0);

  EXPECT_EQ(r.m_bypass, 0);
  EXPECT_EQ(r.rad_enable, 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_rxinitial, r.m_rxsqrinitial, r.m_ryinitial, r.m_rysqrinitial}),
            (std::vector<int32_t>{-960, 921600, -540, 291600}));
  EXPECT_EQ(r.m_frame_width, 4208);
  const std::vector<int32_t> fixed_v{1, 6, 28, 68, 128, 209, 312, 437, 587, 760, 959, 1184};
  const std::vector<int32_t> fixed_f2{0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0};
  EXPECT_EQ(vec(r.m_detail_radial_lut_v), fixed_v);
  EXPECT_EQ(vec(r.m_detail_radial_lut_f1), std::vector<int32_t>(12, 1));
  EXPECT_EQ(vec(r.m_detail_radial_lut_f2), fixed_f2);
  EXPECT_EQ(vec(r.m_detail_radial_lut_s1), std::vector<int32_t>(12, 0));
  EXPECT_EQ(vec(r.m_detail_radial_lut_s2), (std::vector<int32_t>{0, 11, 8, 7, 6, 5, 5, 4, 4, 4, 3, 3}));
  EXPECT_EQ(vec(r.m_detail_radial_lut_s3), (std::vector<int32_t>{0, 13, 10, 12, 12, 8, 7, 7, 7, 6, 5, 7}));
  EXPECT_EQ(vec(r.m_sig_n_rad_lut_s3), (std::vector<int32_t>{0, 13, 10, 13, 14, 8, 7, 7, 8, 6, 5, 7}));
  EXPECT_EQ(vec(r.m_sig_n_rad_lut_v), fixed_v);
  EXPECT_EQ(vec(r.m_radial_power_lut_s1), (std::vector<int32_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(vec(r.m_radial_power_lut_s2), (std::vector<int32_t>{0, 12, 9, 8, 7, 6, 6, 5, 5, 5, 4, 4}));
  EXPECT_EQ(vec(r.m_radial_power_lut_s3), (std::vector<int32_t>{1, 14, 11, 14, 14, 9, 8, 8, 9, 7, 6, 8}));
  EXPECT_EQ(vec(r.m_radial_power_lut_f2), fixed_f2);

  // Flat inverse noise curves: 1 / sqrt(4) = 0.5 = 1 - 1 + 2^-1 and 1 / sqrt(1) = 1.0; the first
  // knot at x 0 is written 1 and the last on sample 1023.
  EXPECT_EQ(vec(r.m_mu_root_lut_s3), std::vector<int32_t>(12, 1));
  EXPECT_EQ(vec(r.m_mu_root_lut_f1), std::vector<int32_t>(12, 1));
  EXPECT_EQ(vec(r.m_mu_root_lut_s2), std::vector<int32_t>(12, 0));
  EXPECT_EQ(r.m_mu_root_lut_v[0], 1);
  EXPECT_EQ(r.m_mu_root_lut_v[11], 1023);
  EXPECT_EQ(vec(r.m_sad_norm_lut_s3), std::vector<int32_t>(12, 0));
  EXPECT_EQ(vec(r.m_sad_norm_lut_f1), std::vector<int32_t>(12, 1));

  EXPECT_EQ(vec(r.m_nl_th), (std::vector<int32_t>{30, 20, 10}));
  EXPECT_EQ(vec(r.m_ncandforavgpixel), (std::vector<int32_t>{1, 2, 3, 4}));

  // Detail table: x from the four points; y' = 1.5 - y / 100 for y = 100, 90, 80, 70, 60, 25, 18,
  // 12, 6, 0 is 0.5, 0.6, 0.7, 0.8, 0.9 and then 1 (capped): codes of 0.5, 0.625, 0.75, 0.75,
  // 0.875 and 1.0.
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_v), (std::vector<int32_t>{110, 130, 150, 170, 190, 312, 337, 362, 387, 387}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_f1), (std::vector<int32_t>{1, 0, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s1), (std::vector<int32_t>{0, 1, 0, 0, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s2), (std::vector<int32_t>{1, 3, 2, 2, 3, 1, 1, 1, 1, 1}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_f2), std::vector<int32_t>(10, 0));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s3), std::vector<int32_t>(10, 0));

  // Gaussian of R = 100 over 0 .. 250: starts at 1.0 (o = 1023) and ends at exp(-6.25) = 0.00193,
  // 31.6 units of 2^-14, nearest 32 = 2^-9 = 1 - 1 + 2^-9 (o = trunc(1023 / 512) = 1).
  EXPECT_EQ(r.m_exp_lut_v[0], 1);
  EXPECT_EQ(r.m_exp_lut_o[0], 1023);
  EXPECT_EQ(r.m_exp_lut_v[11], 250);
  EXPECT_EQ((std::vector<int32_t>{r.m_exp_lut_f1[11], r.m_exp_lut_f2[11], r.m_exp_lut_s1[11], r.m_exp_lut_s2[11],
                                  r.m_exp_lut_s3[11]}),
            (std::vector<int32_t>{1, 0, 0, 0, 9}));
  EXPECT_EQ(r.m_exp_lut_o[11], 1);

  // Blend tables flat at 0.5 / (alpha + 1) + 0.5: 0.75 (alpha 1), 0.6667 -> 0.625 = 2^-1 + 2^-3
  // (682.7 / 1024: 640 is nearer than 768; alpha 2), 0.625 (alpha 3), 0.6 -> 0.625 (alpha 4). Knots of a flat curve
  // every 1023 / 9 = 113.67 samples, on the sample after the target: 114, 228, (341|342), 455, 569, ...
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut1_f1[0], r.m_nl_lut1_s1[0], r.m_nl_lut1_s2[0]}),
            (std::vector<int32_t>{1, 0, 2}));
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut2_f1[5], r.m_nl_lut2_s1[5], r.m_nl_lut2_s2[5]}),
            (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut3_f1[9], r.m_nl_lut3_s1[9], r.m_nl_lut3_s2[9]}),
            (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut4_f1[2], r.m_nl_lut4_s1[2], r.m_nl_lut4_s2[2]}),
            (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ(r.m_nl_lut1_v[0], 1);
  EXPECT_EQ(r.m_nl_lut1_v[1], 114);
  EXPECT_EQ(r.m_nl_lut1_v[2], 228);
  EXPECT_EQ(r.m_nl_lut1_v[4], 455);
  EXPECT_EQ(r.m_nl_lut1_v[5], 569);
  EXPECT_EQ(r.m_nl_lut1_v[7], 796);
  EXPECT_EQ(r.m_nl_lut1_v[8], 910);
  EXPECT_EQ(r.m_nl_lut1_v[9], 1023);
  EXPECT_EQ(vec(r.m_nl_lut4_f2), std::vector<int32_t>(10, 0));
  EXPECT_EQ(vec(r.m_nl_lut4_s3), std::vector<int32_t>(10, 0));

  // Fixed fields and the two tuned thresholds.
  EXPECT_EQ(vec(r.div_unit_slope), (std::vector<int32_t>{-970, -870, -777, -692, -614, -543, -479, -420, -367, -319,
                                                         -276, -276, -276, -276, -276}));
  EXPECT_EQ(vec(r.div_unit_x), (std::vector<int32_t>{0, 3635, 7582, 11876, 16559, 21680, 27296, 33471, 40283, 47823,
                                                     56198, 65535, 65535, 65535, 65535, 65535}));
  EXPECT_EQ(vec(r.div_unit_y),
            (std::vector<int32_t>{1023, 969, 917, 866, 817, 769, 722, 677, 633, 591, 551, 551, 551, 551, 551}));
  EXPECT_EQ(vec(r.m_sortth), (std::vector<int32_t>{500, 871, 1242, 1613, 1984, 2355, 2726, 3468, 4210, 4952, 5694, 7548,
                                                   9032, 10516, 12000}));
  EXPECT_EQ(vec(r.m_matchqualitycands), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2}));
  for (const auto* a :
       {r.m_bcandshift1, r.m_ccandshift1, r.m_dcandshift1, r.m_bcandsubflag, r.m_ccandsubflag, r.m_dcandsubflag}) {
    EXPECT_EQ((std::vector<int32_t>(a, a + 4)), std::vector<int32_t>(4, 1));
  }
  for (const auto* a : {r.m_bcandshift2, r.m_ccandshift2, r.m_dcandshift2}) {
    EXPECT_EQ((std::vector<int32_t>(a, a + 4)), std::vector<int32_t>(4, 2));
  }
  EXPECT_EQ(vec(r.m_matchqualitymaxidx), std::vector<int32_t>(4, 3));
  EXPECT_EQ(vec(r.m_candconstellation), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(vec(r.m_sve_gain), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(vec(r.m_sve_shift), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ((std::vector<int32_t>{r.m_sve_groups, r.m_sve_enable, r.m_signglobal_shift1, r.m_signglobal_shift2,
                                  r.m_signglobal_sub_flag, r.m_statusetopleft, r.m_detailidxshiftleft}),
            (std::vector<int32_t>{0, 0, 1, 1, 0, 1, 2}));
  EXPECT_EQ(r.m_wmaxminth, 200);
  EXPECT_EQ(r.m_wsumminth, 300);
  // Every field written: a second fill gives the same record.
  jeb_rux_isp_vmo_bnlm_t alt;
  rux_test::poison(alt, rux_test::kUntouchedByteAlt);
  ASSERT_EQ(in.run(nullptr, &alt), 0);
  EXPECT_EQ(std::memcmp(&r, &alt, sizeof r), 0);
}

struct BypassCase {
  std::string name;
  int32_t enable;  // -1: no entry
  int32_t level;   // -1: no manual control
  int32_t tuned_bypass;
  int32_t bypass;
};

TEST(VmoBnlm, BypassAndDisabledKernelComputeEverythingElse) {
  const std::vector<BypassCase> cases = {
      {"tuned on", 1, -1, 0, 0},      {"tuned off", 1, -1, 1, 1},     {"entry disabled", 0, -1, 0, 1},
      {"manual level 0", 1, 0, 0, 1}, {"manual level 2", 1, 2, 1, 1}, {"no entry, level 0", -1, 0, 0, 1},
      {"no entry", -1, -1, 1, 1},
  };
  BnlmInputs reference_in;
  jeb_rux_isp_vmo_bnlm_t reference;
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
  entry.metadata[0] = 1;  // luma gain 1, as without an entry
  ASSERT_EQ(reference_in.run(&entry, &reference), 0);
  for (const BypassCase& c : cases) {
    BnlmInputs in;
    in.bnlm.bypass = c.tuned_bypass;
    in.with_control = c.level >= 0;
    in.control.level = c.level;
    entry.enable = c.enable;
    jeb_rux_isp_vmo_bnlm_t r;
    ASSERT_EQ(in.run(c.enable >= 0 ? &entry : nullptr, &r), 0) << c.name;
    EXPECT_EQ(r.m_bypass, c.bypass) << c.name;
    r.m_bypass = reference.m_bypass;
    EXPECT_EQ(std::memcmp(&r, &reference, sizeof r), 0) << c.name;
  }
}

TEST(VmoBnlm, ManualStrengthAndToneMappingBoostCapTheBlendPower) {
  auto blend_tables_equal = [](const jeb_rux_isp_vmo_bnlm_t& a, const jeb_rux_isp_vmo_bnlm_t& b) {
    return std::memcmp(a.m_nl_lut1_f1, b.m_nl_lut1_f1,
                       reinterpret_cast<const char*>(&a.m_nl_th) - reinterpret_cast<const char*>(a.m_nl_lut1_f1)) == 0;
  };
  // Strength 127 on a power of 65535/65536 passes 1 and is held at 1: the same tables as a power
  // of exactly 1.0 (65536) without manual control.
  BnlmInputs strong;
  for (int32_t& p : strong.bnlm.blend_power) p = 65535;
  strong.with_control = true;
  strong.control.level = 1;
  strong.control.strength = 127;
  BnlmInputs one;
  for (int32_t& p : one.bnlm.blend_power) p = 65536;
  jeb_rux_isp_vmo_bnlm_t a, b;
  ASSERT_EQ(strong.run(nullptr, &a), 0);
  ASSERT_EQ(one.run(nullptr, &b), 0);
  EXPECT_TRUE(blend_tables_equal(a, b));
  // Strength -128 takes 0.5 to 0 (held at 0): the same as a tuned power of 0.
  BnlmInputs weak;
  weak.with_control = true;
  weak.control.level = 2;
  weak.control.strength = -128;
  BnlmInputs zero;
  for (int32_t& p : zero.bnlm.blend_power) p = 0;
  ASSERT_EQ(weak.run(nullptr, &a), 0);
  ASSERT_EQ(zero.run(nullptr, &b), 0);
  EXPECT_TRUE(blend_tables_equal(a, b));

  // DRC 800 and 500 both boost by the cap 1.5; 0.5 * 1.5 = 0.75 is a power tuned 49152.
  BnlmInputs drc800;
  drc800.with_drc = true;
  drc800.drc->saturation_gain = 800;
  BnlmInputs tuned;
  for (int32_t& p : tuned.bnlm.blend_power) p = 49152;
  ASSERT_EQ(drc800.run(nullptr, &a), 0);
  ASSERT_EQ(tuned.run(nullptr, &b), 0);
  EXPECT_TRUE(blend_tables_equal(a, b));
  // DRC -500 halves: 0.5 * 0.5 = 0.25 is a power tuned 16384.
  drc800.drc->saturation_gain = -500;
  for (int32_t& p : tuned.bnlm.blend_power) p = 16384;
  ASSERT_EQ(drc800.run(nullptr, &a), 0);
  ASSERT_EQ(tuned.run(nullptr, &b), 0);
  EXPECT_TRUE(blend_tables_equal(a, b));
}

struct RadialCase {
  std::string name;
  jeb_isp_vmo_resolution_info history;
  int32_t rx, rxsqr, ry, rysqr, frame_width;
};

TEST(VmoBnlm, RadialGeometryFromTheResolutionHistory) {
  const std::vector<RadialCase> cases = {
      // No crop, ratio 1: (0 - 960) and (0 - 540); output width 1920.
      {"full frame", rux_test::make_resolution(1920, 1080, 1920, 1080), -960, 921600, -540, 291600, 1920},
      // Output width 0: ratios 0 and 1, mean 0.5; rx = -960 * 0.5, ry = -540 * 0.5; width 1920 * 0.5.
      {"no output width", rux_test::make_resolution(1920, 1080, 0, 1080), -480, 230400, -270, 72900, 960},
      // Crop 100 / 50 of 2000 x 1200 to 1800 x 1100, output 900 x 550: ratio 0.5;
      // (100 - 1000) * 0.5 = -450, (50 - 600) * 0.5 = -275.
      {"cropped half", rux_test::make_resolution(2000, 1200, 900, 550, {100, 50, 100, 50}), -450, 202500, -275, 75625,
       900},
  };
  for (RadialCase c : cases) {
    BnlmInputs in;
    in.lsca._maxRadius = 1023.0f;
    auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
    entry.metadata[0] = 1;  // luma gain 1
    entry.resolution_history = &c.history;
    jeb_rux_isp_vmo_bnlm_t r;
    ASSERT_EQ(in.run(&entry, &r), 0) << c.name;
    EXPECT_EQ(r.rad_enable, 1) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.m_rxinitial, r.m_rxsqrinitial, r.m_ryinitial, r.m_rysqrinitial, r.m_frame_width}),
              (std::vector<int32_t>{c.rx, c.rxsqr, c.ry, c.rysqr, c.frame_width}))
        << c.name;
    // Zero shading polynomials: every curve is 1 / sqrt(0 + 1) = 1. The detail and noise tables
    // encode 1.0 (1 - 1 + 1), the power table the halved 0.5 (1 - 1 + 2^-1); x 0 is written 1
    // and the last knot lies on radius 1023.
    EXPECT_EQ(vec(r.m_detail_radial_lut_f1), std::vector<int32_t>(12, 1)) << c.name;
    EXPECT_EQ(vec(r.m_detail_radial_lut_s3), std::vector<int32_t>(12, 0)) << c.name;
    EXPECT_EQ(vec(r.m_sig_n_rad_lut_s3), std::vector<int32_t>(12, 0)) << c.name;
    EXPECT_EQ(vec(r.m_radial_power_lut_s3), std::vector<int32_t>(12, 1)) << c.name;
    EXPECT_EQ(vec(r.m_radial_power_lut_s2), std::vector<int32_t>(12, 0)) << c.name;
    EXPECT_EQ(r.m_detail_radial_lut_v[0], 1) << c.name;
    EXPECT_EQ(r.m_detail_radial_lut_v[11], 1023) << c.name;
    EXPECT_EQ(r.m_radial_power_lut_v[11], 1023) << c.name;
  }
}

TEST(VmoBnlm, RadialPartWithoutShadingResultsWritesOnlyTheBypass) {
  BnlmInputs in;
  in.with_lsca = false;
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 0);
  entry.resolution_history = &history;
  jeb_rux_isp_vmo_bnlm_t r;
  rux_test::poison(r);
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(&entry, &r), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: BNLM: lens shading analysis results not found!");
  EXPECT_EQ(r.m_bypass, 1);
  r.m_bypass = rux_test::kUntouched;
  EXPECT_EQ(rux_test::first_touched(&r, sizeof r), sizeof r);
  // rad_enable 0: the shading results are not needed.
  in.bnlm.rad_enable = 0;
  EXPECT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.rad_enable, 0);
  EXPECT_EQ(r.m_frame_width, 1920);
}

TEST(VmoBnlm, DetailScaleOfZeroCountsAsOne) {
  // A first detail y of 0 would divide by zero; it counts as 1. q = {0, 50, 25, 0} gives y = 0, 10,
  // 20, 30, 40, 25, 18, 12, 6, 0 and y' = 1.5 - y: 1.0 (capped) at both ends, 0 in between. The
  // Gaussian of R = 1 spans 0 .. 2.5.
  BnlmInputs in;
  const int32_t luty[4] = {0, 50, 25, 0};
  std::copy(luty, luty + 4, in.bnlm.sad_detailixluty);
  jeb_rux_isp_vmo_bnlm_t r;
  ASSERT_EQ(in.run(nullptr, &r), 0);
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s1), (std::vector<int32_t>{1, 14, 14, 14, 14, 14, 14, 14, 14, 1}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s2), (std::vector<int32_t>{1, 14, 14, 14, 14, 14, 14, 14, 14, 1}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_f1), (std::vector<int32_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_LE(r.m_exp_lut_v[11], 3);
  EXPECT_EQ(r.m_exp_lut_o[0], 1023);
}

TEST(VmoBnlm, RepeatedCallsFollowEveryInput) {
  // Calls one after another on one thread, each changing one input: each record follows it.
  BnlmInputs in;
  in.lsca._maxRadius = 1023.0f;
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
  entry.metadata[0] = 1;
  entry.resolution_history = &history;
  jeb_rux_isp_vmo_bnlm_t r;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_bypass, r.m_wmaxminth, r.m_frame_width, r.m_detail_radial_lut_v[11]}),
            (std::vector<int32_t>{0, 200, 1920, 1023}));
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_bypass, r.m_wmaxminth, r.m_frame_width, r.m_detail_radial_lut_v[11]}),
            (std::vector<int32_t>{0, 200, 1920, 1023}));
  in.bnlm.wmaxminth = 201;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.m_wmaxminth, 201);
  entry.enable = 0;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.m_bypass, 1);
  entry.enable = 1;
  in.with_control = true;
  in.control.level = 0;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.m_bypass, 1);
  in.with_control = false;
  history.output_width = 1280;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_bypass, r.m_frame_width}), (std::vector<int32_t>{0, 1280}));
  in.lsca._maxRadius = 2047.0f;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.m_detail_radial_lut_v[11], 2047);
  // Exposure ratio 4 with nm_offset 16384: offset 16384 * 2 / 32767 = 1.00003 -> 1, taking the flat
  // 0.5 of the detail noise curve to 0 above nm_th (32767 by default: no sample above it).
  in.bnlm.nm_offset = 16384;
  in.bnlm.nm_th = 100;
  ASSERT_EQ(in.run(&entry, &r), 0);  // ratio 1: no offset, 0.5 = 1 - 1 + 2^-1
  EXPECT_EQ((std::vector<int32_t>{r.m_mu_root_lut_f1[11], r.m_mu_root_lut_f2[11], r.m_mu_root_lut_s1[11],
                                  r.m_mu_root_lut_s2[11], r.m_mu_root_lut_s3[11]}),
            (std::vector<int32_t>{1, 0, 0, 0, 1}));
  in.exposure.exposure_ratios[0] = 4.0f;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_mu_root_lut_f1[11], r.m_mu_root_lut_f2[11], r.m_mu_root_lut_s1[11],
                                  r.m_mu_root_lut_s2[11], r.m_mu_root_lut_s3[11]}),
            (std::vector<int32_t>{0, 1, 14, 14, 14}));
  in.with_drc = true;
  in.drc->saturation_gain = 500;  // blend power 0.5 * 1.5 = 0.75: alpha 1 gives 0.25 / 2 + 0.75
  ASSERT_EQ(in.run(&entry, &r), 0);
  // 0.875 = 1 - 2^-3.
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut1_f1[3], r.m_nl_lut1_s1[3], r.m_nl_lut1_s2[3]}),
            (std::vector<int32_t>{1, 0, 3}));
}

// The Gaussian table is kept by the detail scale and each blend table by its count, power and
// threshold, apart from the record: frames that move the gains, the blend powers and the detail
// scale back and forth on one thread give what a thread that has kept nothing gives.
TEST(VmoBnlm, KeptTablesFollowWhatTheyAreMadeOf) {
  struct Step {
    float wb_r;
    int32_t power, detail_scale, threshold;
  };
  const Step steps[] = {{1.0f, 32768, 100, 0},   {1.7f, 32768, 100, 0},  {1.7f, 40000, 100, 512},
                        {1.7f, 40000, 250, 512}, {1.0f, 32768, 100, 0},  {2.2f, 20000, 250, 1023},
                        {1.0f, 32768, 100, 0},   {1.7f, 40000, 250, 512}};
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
  entry.resolution_history = &history;
  for (const Step& step : steps) {
    BnlmInputs in;
    in.lsca._maxRadius = 1023.0f;
    in.wb.r = step.wb_r;
    in.bnlm.sad_detailixluty[0] = step.detail_scale;
    for (int k = 0; k < 4; ++k) {
      in.bnlm.blend_power[k] = step.power + 1000 * k;
      in.bnlm.blend_th[k] = step.threshold;
    }
    jeb_rux_isp_vmo_bnlm_t kept;
    jeb_rux_isp_vmo_bnlm_t fresh;
    std::memset(&kept, 0, sizeof kept);
    std::memset(&fresh, 0, sizeof fresh);
    ASSERT_EQ(in.run(&entry, &kept), 0);
    int32_t fresh_result = -1;
    std::thread([&] { fresh_result = in.run(&entry, &fresh); }).join();
    ASSERT_EQ(fresh_result, 0);
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0)
        << "r " << step.wb_r << " power " << step.power << " scale " << step.detail_scale;
  }
}

// The radial tables are kept by their polynomial, radius, gain and switches, and the inverse noise
// tables by their scaled coefficients, x range, exposure ratio, noise offset and threshold: frames
// that change one of these in place at a time, on one thread, give what a thread that has kept
// nothing gives.
TEST(VmoBnlm, KeptRadialAndNoiseTablesFollowWhatTheyAreMadeOf) {
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
  entry.resolution_history = &history;
  BnlmInputs in;
  in.lsca._maxRadius = 1023.0f;
  const float green[5] = {0.5f, 4e-3f, 6e-6f, 0.0f, 0.0f};
  const float gray[5] = {0.5f, 8e-3f, 4e-6f, 0.0f, 0.0f};
  for (int i = 0; i < 5; ++i) {
    in.lsca._polynomCoefficientsGreen[i] = green[i];
    in.lsca._polynomCoefficientsGray[i] = gray[i];
  }
  in.bnlm.nm_th = 100;
  in.bnlm.nm_offset = 300;
  in.exposure.exposure_ratios[0] = 4.0f;
  const std::function<void(BnlmInputs&)> changes[] = {
      [](BnlmInputs&) {},
      [](BnlmInputs& b) { b.lsca._polynomCoefficientsGreen[2] = 1.2e-5f; },
      [](BnlmInputs& b) { b.lsca._polynomCoefficientsGreen[3] = 1e-8f; },
      [](BnlmInputs& b) { b.lsca._polynomCoefficientsGray[3] = 2e-8f; },
      [](BnlmInputs& b) { b.bnlm.detailix_radgain = 40000; },
      [](BnlmInputs& b) { b.bnlm.blend_radgain = 60000; },
      [](BnlmInputs& b) { b.lsca._maxRadius = 1500.0f; },
      [](BnlmInputs& b) { b.bnlm.nm_offset = 900; },
      [](BnlmInputs& b) { b.bnlm.nm_th = 600; },
      [](BnlmInputs& b) { b.exposure.exposure_ratios[0] = 2.0f; },
      [](BnlmInputs& b) { b.bnlm.detailix_x_range[1] = 2047; },
      [](BnlmInputs& b) { b.bnlm.sad_mu_coeffs[2] = 131072; },
      [](BnlmInputs& b) { b.wb.gr = b.wb.gb = 1.25f; },
      [](BnlmInputs& b) { b.wb.r = 1.9f; },
      [](BnlmInputs& b) { b.wb.b = 1.6f; },
      [](BnlmInputs& b) { b.lsca._polynomCoefficientsGreen[2] = 6e-6f; },
  };
  int step = 0;
  for (const auto& change : changes) {
    change(in);
    jeb_rux_isp_vmo_bnlm_t kept;
    jeb_rux_isp_vmo_bnlm_t fresh;
    std::memset(&kept, 0, sizeof kept);
    std::memset(&fresh, 0, sizeof fresh);
    // Twice on this thread: the second call takes the record the first one kept.
    ASSERT_EQ(in.run(&entry, &kept), 0);
    ASSERT_EQ(in.run(&entry, &kept), 0);
    int32_t fresh_result = -1;
    std::thread([&] { fresh_result = in.run(&entry, &fresh); }).join();
    ASSERT_EQ(fresh_result, 0);
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << "step " << step;
    ++step;
  }
}

TEST(VmoBnlm, MissingRecordsAreRefused) {
  BnlmInputs in;
  EXPECT_EQ(in.run(nullptr, nullptr), -1);
  jeb_rux_isp_vmo_bnlm_t r;
  EXPECT_EQ(jeb_rux_compute_vmo_bnlm(nullptr, &in.wb, nullptr, nullptr, &in.luma, &in.ccm, nullptr, &in.exposure,
                                     nullptr, &r),
            -1);
}

}  // namespace
