// Piecewise-linear fits of noise and shading curves into the configuration units of the Bayer
// non-local-means kernels, and the measure ramp unit. Expected values are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernels/nr/bnlm_noise_model.h"
#include "support/record_values.h"

namespace {

using rux_test::vec;

namespace bn = rux::bnlm;

TEST(BnlmNoiseModel, PiecewiseDecomposition) {
  int32_t x[8], y[8], slope[8];
  // A constant curve: two knots {0, n step - 1}, slope 0.
  std::vector<double> flat(64, 37.4);
  EXPECT_EQ(bn::PLDecomp(flat.data(), 64, 4, 0.5, 8, x, y, slope, 4), 2);
  EXPECT_EQ((std::vector<int32_t>{x[0], x[1], y[0], slope[0]}), (std::vector<int32_t>{0, 255, 37, 0}));
  // A straight ramp 0..255 with tol 0.5, step 1, shift 4: only its first and last knots. The ramp
  // leaves 0 by the tolerance at sample 1, so the first knot is sample 0; the last is 255.
  std::vector<double> ramp(256);
  for (int i = 0; i < 256; ++i) ramp[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(bn::PLDecomp(ramp.data(), 256, 1, 0.5, 8, x, y, slope, 4), 2);
  EXPECT_EQ((std::vector<int32_t>{x[0], x[1], y[0], slope[0]}), (std::vector<int32_t>{0, 255, 0, 16}));
  // A bend: 0..99 flat at 0, then rising by 2 per sample to 200 at 199. The flat run is within
  // tolerance up to sample 99 (first off sample 100 -> first knot 99), the rise ends at 199.
  std::vector<double> bend(200);
  for (int i = 0; i < 200; ++i) bend[static_cast<std::size_t>(i)] = i < 100 ? 0.0 : 2.0 * (i - 99);
  EXPECT_EQ(bn::PLDecomp(bend.data(), 200, 1, 0.5, 8, x, y, slope, 4), 2);
  EXPECT_EQ((std::vector<int32_t>{x[0], x[1], y[0], slope[0]}), (std::vector<int32_t>{99, 199, 0, 32}));
  // Needing more than max_points knots: -1.
  std::vector<double> zigzag(64);
  for (int i = 0; i < 64; ++i) zigzag[static_cast<std::size_t>(i)] = (i % 2) * 100.0;
  EXPECT_EQ(bn::PLDecomp(zigzag.data(), 64, 1, 0.5, 4, x, y, slope, 4), -1);
  // A tolerance that is not positive fits nothing (no sample is within it of the first): -1, and
  // no read before the samples.
  for (const double tol : {0.0, -1.0, std::nan("")}) {
    EXPECT_EQ(bn::PLDecomp(ramp.data(), 256, 1, tol, 8, x, y, slope, 4), -1) << tol;
  }
  // A single sample is one flat unit whatever the tolerance.
  EXPECT_EQ(bn::PLDecomp(ramp.data() + 5, 1, 1, 0.0, 8, x, y, slope, 4), 2);
}

TEST(BnlmNoiseModel, ConfigUnitFitPadsToMaxPoints) {
  // Flat at 10 over 0..49, then rising by 1 per sample to 60 at 99: fitted with knots at 49 and
  // 99, padded to six: x = 49, 99 (n step - 1 = 99 caps the padding), y[1] completed from the
  // slope: 10 + ((99 - 49) * 16 >> 4) = 60, then repeated with slope 0.
  std::vector<double> v(100);
  for (int i = 0; i < 100; ++i) v[static_cast<std::size_t>(i)] = i < 50 ? 10.0 : 10.0 + (i - 49);
  int32_t x[6], y[5], slope[5];
  bn::FitFunc2CFU(v.data(), 100, 1, 6, x, y, slope, 4, 12);
  EXPECT_EQ(vec(x), (std::vector<int32_t>{49, 99, 99, 99, 99, 99}));
  EXPECT_EQ(vec(y), (std::vector<int32_t>{10, 60, 60, 60, 60}));
  EXPECT_EQ(vec(slope), (std::vector<int32_t>{16, 0, 0, 0, 0}));
  // Values above 2^bits - 1 (and NaN) are capped in place: a constant 5000 at 12 bits is 4095.
  std::vector<double> big(10, 5000.0);
  big[3] = std::nan("");
  bn::FitFunc2CFU(big.data(), 10, 2, 6, x, y, slope, 4, 12);
  EXPECT_EQ(big[3], 4095.0);
  EXPECT_EQ((std::vector<int32_t>{x[0], x[1], x[2], x[5], y[0], y[4]}),
            (std::vector<int32_t>{0, 19, 19, 19, 4095, 4095}));
  // A flat tail ends the fit early: 0 up to 49, rising by 1 to 50 at 99, flat to 199. Tol 100 sees
  // a flat curve; tol 0.5 fits knots 49 and 99 (the last sample off 50 is 98), slope 50 / 50 * 16.
  // Padding runs on past 99 one by one: y[1] = 0 + (50 * 16 >> 4) = 50, then 50 with slope 0,
  // whatever the arrays held before (here slopes of -16 that must not leak into the padding).
  std::vector<double> tail(200);
  for (int i = 0; i < 200; ++i) tail[static_cast<std::size_t>(i)] = std::clamp(i - 49, 0, 50);
  std::fill_n(x, 6, -16);
  std::fill_n(y, 5, -16);
  std::fill_n(slope, 5, -16);
  bn::FitFunc2CFU(tail.data(), 200, 1, 6, x, y, slope, 4, 12);
  EXPECT_EQ(vec(x), (std::vector<int32_t>{49, 99, 100, 101, 102, 103}));
  EXPECT_EQ(vec(y), (std::vector<int32_t>{0, 50, 50, 50, 50}));
  EXPECT_EQ(vec(slope), (std::vector<int32_t>{16, 0, 0, 0, 0}));
}

// The unit fit as written, on PLDecomp calls alone: cap, coarsest fit, finest fit or the tolerance
// bisection, padding. The library keeps line errors across the search; every word must agree.
void reference_fit(std::vector<double> v, int step, int max_points, int shift, int32_t* x, int32_t* y, int32_t* slope) {
  const int n = static_cast<int>(v.size());
  for (double& s : v) s = s <= 1023.0 ? s : 1023.0;
  int points = bn::PLDecomp(v.data(), n, step, 100.0, max_points, x, y, slope, shift);
  if (points == -1) {
    for (int i = 0; i < max_points; ++i) x[i] = i;
    for (int i = 0; i + 1 < max_points; ++i) y[i] = slope[i] = 0;
    return;
  }
  const int fine = bn::PLDecomp(v.data(), n, step, 0.5, max_points, x, y, slope, shift);
  if (fine != -1) {
    points = fine;
  } else {
    double lo = 0.5, hi = 100.0;
    for (int iteration = 0; iteration < 64; ++iteration) {
      const double t = (hi + lo) * 0.5;
      const int p = bn::PLDecomp(v.data(), n, step, t, max_points, x, y, slope, shift);
      if (p < 1) {
        lo = t;
        continue;
      }
      points = p;
      if (t - lo < 0.001) break;
      hi = t;
    }
  }
  if (points >= max_points) return;
  const int32_t completed = y[points - 2] + ((x[points - 1] - x[points - 2]) * slope[points - 2] >> shift);
  for (int i = points; i < max_points; ++i) x[i] = std::min(n * step - 1, x[points - 1] + (i - points + 1));
  for (int i = points - 1; i + 1 < max_points; ++i) {
    y[i] = completed;
    slope[i] = 0;
  }
}

TEST(BnlmNoiseModel, ConfigUnitFitAgreesWithItsPlainForm) {
  // Noise curves of 1024 samples 64 apart (a rise to a plateau, with a kink) into 10 knots, and
  // shading-like curves of 256 samples into 6 knots.
  std::vector<std::vector<double>> curves;
  for (int g = 1; g <= 6; ++g) {
    std::vector<double> v(1024);
    for (int i = 0; i < 1024; ++i) v[static_cast<std::size_t>(i)] = std::min(900.0, g * 40.0 * std::sqrt(i + 1.0));
    v[300] += 7.0 * g;
    curves.push_back(v);
  }
  for (int g = 1; g <= 6; ++g) {
    std::vector<double> v(256);
    for (int i = 0; i < 256; ++i)
      v[static_cast<std::size_t>(i)] = g * 3.0 * std::pow(i / 32.0, 1.5) - 2.0 * g * std::sin(i / 20.0);
    curves.push_back(v);
  }
  for (const std::vector<double>& curve : curves) {
    const bool noise = curve.size() == 1024;
    const int step = noise ? 64 : 1, points = noise ? 10 : 6, shift = noise ? 8 : 4;
    int32_t x[10] = {}, y[9] = {}, slope[9] = {};
    int32_t rx[10] = {}, ry[9] = {}, rslope[9] = {};
    std::vector<double> v = curve;
    bn::FitFunc2CFU(v.data(), static_cast<int>(v.size()), step, points, x, y, slope, shift, 10);
    reference_fit(curve, step, points, shift, rx, ry, rslope);
    EXPECT_EQ(vec(x), vec(rx));
    EXPECT_EQ(vec(y), vec(ry));
    EXPECT_EQ(vec(slope), vec(rslope));
  }
}

TEST(BnlmNoiseModel, ConfigUnitFitOfAnUnfittableCurve) {
  // 0, 1000, 0, 1000, ...: no tolerance up to 100 fits in four knots: x = 0..3, y and slopes 0.
  std::vector<double> v(64);
  for (int i = 0; i < 64; ++i) v[static_cast<std::size_t>(i)] = (i % 2) * 1000.0;
  int32_t x[4], y[3], slope[3];
  bn::FitFunc2CFU(v.data(), 64, 1, 4, x, y, slope, 4, 12);
  EXPECT_EQ(vec(x), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(vec(y), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(vec(slope), (std::vector<int32_t>{0, 0, 0}));
}

TEST(BnlmNoiseModel, MeasureRamp) {
  struct Case {
    int32_t t1, t2;
    std::vector<int32_t> x, y, slope;
  };
  // q = ((t2 >> 1) + 4096) / t2: t2 64 -> 4128 / 64 = 64; t2 100 -> 4146 / 100 = 41.
  const std::vector<Case> cases = {
      {0, 0, {0, 1, 2, 3}, {64, 64, 64}, {0, 0, 0}},
      {5, 0, {0, 1, 2, 3}, {0, 0, 0}, {0, 0, 0}},
      {0, 100, {0, 100, 101, 102}, {0, 64, 64}, {41, 0, 0}},
      {100, 64, {99, 100, 164, 165}, {0, 0, 64}, {0, 64, 0}},
  };
  for (const Case& c : cases) {
    int32_t x[4], y[3], slope[3];
    bnlm_utils::measure_thr_2_bnlm_measure_cfu(c.t1, c.t2, x, y, slope);
    EXPECT_EQ(vec(x), c.x) << c.t1 << "/" << c.t2;
    EXPECT_EQ(vec(y), c.y) << c.t1 << "/" << c.t2;
    EXPECT_EQ(vec(slope), c.slope) << c.t1 << "/" << c.t2;
  }
}

}  // namespace
