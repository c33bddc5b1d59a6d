// Curve fitting of the Bayer non-local-means tables: the power table, the qnn encoders, the samplers
// and knot placement. Expected values are worked out by hand in the comments.
#include "kernels/nr/bnlm_curve_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "support/record_values.h"

namespace {

using rux_test::defaults;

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

}  // namespace
