// The square-root noise model of the Bayer non-local-means kernels: its constant tables and the
// model sampled from them. Expected values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kernels/nr/bnlm_noise_model.h"
#include "kernels/nr/bnlm_sqrt_noise_tables.h"

namespace {

namespace bn = rux::bnlm;

TEST(BnlmNoiseModel, SquareRootNoiseTables) {
  const bn::SqrtNoiseTables t = bn::sqrt_noise_tables();
  // The fine tables to 10 significant digits, exactly.
  EXPECT_EQ(t.fine_a[0], 65125877.91);
  EXPECT_EQ(t.fine_b[0], 1.382424844e-08);
  EXPECT_EQ(t.fine_a[1], 97.04512013);
  EXPECT_EQ(t.fine_b[1], 0.009277295993);
  EXPECT_EQ(t.fine_a[10000], 0.9106419904);
  EXPECT_EQ(t.fine_b[10000], 0.4134419985);
  // The coarse tables and the erf table in full precision (to a few units of the last place).
  EXPECT_NEAR(t.coarse_a[0], 65125877.905860946, 65125877.9 * 4e-16);
  EXPECT_NEAR(t.coarse_a[100], 0.9106419904, 1e-10);
  EXPECT_NEAR(t.coarse_b[100], 0.4134419985, 1e-10);
  EXPECT_NEAR(t.coarse_a[10000], 0.011967981667194375, 0.012 * 4e-16);
  EXPECT_NEAR(t.coarse_b[10000], 0.003989460206898683, 0.004 * 4e-16);
  EXPECT_EQ(t.erf[0], 0.0);
  EXPECT_NEAR(t.erf[100], 0.9544997361036416, 2e-16);
  EXPECT_EQ(t.erf[500], 1.0);
}

// The tables are constant data: every entry must be the very double its formula gives.
TEST(BnlmNoiseModel, SquareRootNoiseTablesAreTheirFormulas) {
  const bn::SqrtNoiseTables t = bn::sqrt_noise_tables();
  const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (int k = 0; k < bn::kSqrtNoiseTableSize; ++k) {
    const bn::SqrtNoiseEntry fine = bn::sqrt_noise_entry(k, true);
    const bn::SqrtNoiseEntry coarse = bn::sqrt_noise_entry(k, false);
    ASSERT_TRUE(same(t.fine_a[k], fine.a)) << "fine A, k = " << k;
    ASSERT_TRUE(same(t.fine_b[k], fine.b)) << "fine B, k = " << k;
    ASSERT_TRUE(same(t.coarse_a[k], coarse.a)) << "coarse A, k = " << k;
    ASSERT_TRUE(same(t.coarse_b[k], coarse.b)) << "coarse B, k = " << k;
  }
  for (int k = 0; k < bn::kSqrtNoiseErfSize; ++k) {
    ASSERT_TRUE(same(t.erf[k], bn::sqrt_noise_erf_entry(k))) << "erf, k = " << k;
  }
}

TEST(BnlmNoiseModel, SquareRootNoiseModel) {
  std::vector<double> out(1024);
  const int32_t ranges[4][2] = {{0, 32767}, {0, 0}, {0, 0}, {0, 0}};
  // A scaled mean that never exceeds 0 (scale 0): every entry is gain * V at m = 1.
  const double poisson[4][3] = {{0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}};
  std::fill(out.begin(), out.end(), std::nan(""));
  const double peak = bn::sqrt_nm_calc(poisson, ranges, 0, 64.0, out.data());
  EXPECT_EQ(out[1023], out[0]);
  EXPECT_EQ(out[517], out[0]);
  EXPECT_EQ(peak, out[0]);
  // Poisson noise (variance m): the square root has variance about 1/4 once the level is well
  // above 0, so gain 64 gives about 16; code 64 j holds the level with sqrt(m) = j, m = j^2. The
  // levels end at 32767 (64 sqrt = 11585): the entries after code 181 * 64 repeat entry 181.
  std::fill(out.begin(), out.end(), std::nan(""));
  bn::sqrt_nm_calc(poisson, ranges, 64, 64.0, out.data());
  EXPECT_NEAR(out[100], 16.0, 0.05);
  EXPECT_NEAR(out[180], 16.0, 0.05);
  EXPECT_NEAR(out[181], 16.0, 0.05);
  EXPECT_EQ(out[1023], out[181]);
  EXPECT_EQ(out[182], out[181]);
  for (double v : out) ASSERT_FALSE(std::isnan(v));
}

// The model sampled step by step as written: mean and variance of the root at every level, each
// grid code interpolated between the levels around it. The library works out the variance only
// where the grid is filled; every output word must agree.
double reference_sqrt_nm(const double (&nm)[4][3], const int32_t (&ranges)[4][2], int32_t scale, double gain,
                         double* out) {
  const bn::SqrtNoiseTables t = bn::sqrt_noise_tables();
  int s = 0, b = 0;
  int32_t p = 0;
  double e_prev = 0.0, v_prev = 0.0, largest = 0.0;
  for (int m = 1; m < 32768; ++m) {
    if (m > ranges[s][1] && s < 3) ++s;
    const double md = m;
    double var = nm[s][0] * md * md + nm[s][1] * md + nm[s][2];
    const double sigma = var > 1e-8 ? std::sqrt(var) : 1e-4;
    if (!(var > 1e-8)) var = 1e-8;
    const double f = 0.5 * md / sigma;
    const bool fine = f < 1.0;
    const double a = bn::get_lut_val_linear_interp(fine ? 10000.0 * f : 100.0 * f, 10000, fine ? t.fine_a : t.coarse_a);
    const double bb =
        bn::get_lut_val_linear_interp(fine ? 10000.0 * f : 100.0 * f, 10000, fine ? t.fine_b : t.coarse_b);
    const double c = bn::get_lut_val_linear_interp(100.0 * f, 500, t.erf);
    const double denominator = std::sqrt(md) * 10.026513098524001 * sigma;
    const double k = denominator > 1e-8 ? 3.141592653589793 / denominator : 314159265.35897928;
    const double mean = ((2.0 * var + md * md) * bb + md * md * a) * k;
    double v =
        (2.5066282746310002 * md * (c + 1.0) + 2.0 * std::exp(-(md * md) / (2.0 * var)) * sigma) / 5.0132565492620005 -
        mean * mean;
    if (!(v > 0.0)) v = 0.0;
    double e = mean * scale;
    if (!(e > 0.0)) e = 0.0;
    const int32_t end = e > 0.0 ? (e >= 65535.0 ? 65535 : static_cast<int32_t>(e)) : 0;
    if (p <= end) {
      for (int32_t q = p; q <= end; q += 64) {
        out[q / 64] = m == 1 ? gain * v : gain * (v_prev + (q - e_prev) * (v - v_prev) / (e - e_prev));
        largest = std::max(largest, out[q / 64]);
        b = q / 64;
      }
      p = p + ((end - p) & ~63) + 64;
    }
    e_prev = e;
    v_prev = v;
    if (b > 1022 || p > 65534) break;
  }
  for (int i = b + 1; i < 1024; ++i) out[i] = out[b];
  return largest;
}

TEST(BnlmNoiseModel, SquareRootNoiseModelAgreesWithTheStepByStepModel) {
  // Rows as the kernels make them (one row over all levels; three rows of a merged frame), and
  // rows that go negative or flat; scales 64 and 144 and a scale of 0.
  struct Case {
    double nm[4][3];
    int32_t ranges[4][2];
    int32_t scale;
  };
  const Case cases[] = {
      {{{0.0012, 366.2, 48.8}, {0.0012, 366.2, 48.8}, {0.0012, 366.2, 48.8}, {0.0012, 366.2, 48.8}},
       {{0, 32767}, {0, 0}, {0, 0}, {0, 0}},
       144},
      {{{0.0012, 5.7, 0.01}, {0.0012, 5.7, 0.01}, {0.0012, 5.7, 0.01}, {0.0012, 5.7, 0.01}},
       {{0, 32767}, {0, 0}, {0, 0}, {0, 0}},
       64},
      {{{0.001, 20.0, 3.0}, {0.004, 45.0, 12.0}, {0.002, 80.0, 40.0}, {0.0, 0.0, 0.0}},
       {{0, 300}, {301, 4000}, {4001, 32767}, {0, 0}},
       144},
      {{{-0.01, 2.0, -5.0}, {0.0, 0.0, 0.0}, {0.5, -3.0, 100.0}, {1e-6, 1e-6, 1e-6}},
       {{0, 50}, {51, 40}, {41, 9000}, {9001, 32767}},
       64},
      {{{0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}}, {{0, 32767}, {0, 0}, {0, 0}, {0, 0}}, 0},
  };
  std::vector<double> fast(1024), slow(1024);
  for (const Case& c : cases) {
    const double fast_peak = bn::sqrt_nm_calc(c.nm, c.ranges, c.scale, 64.0, fast.data());
    const double slow_peak = reference_sqrt_nm(c.nm, c.ranges, c.scale, 64.0, slow.data());
    EXPECT_EQ(std::memcmp(&fast_peak, &slow_peak, sizeof fast_peak), 0) << c.scale;
    EXPECT_EQ(std::memcmp(fast.data(), slow.data(), fast.size() * sizeof(double)), 0) << c.scale;
  }
}

}  // namespace
