// Bayer noise reduction: the noise-model helpers shared by the bnlm_3 and b2i_bnr kernels, the
// b2i_bnr_1_0 kernel class and bnlm_3_1. Expected values are worked out by hand in the comments.
#include "rux/records/isp/bayer_nr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kernels/nr/b2i_bnr_1_0.h"
#include "kernels/nr/bnlm_noise_model.h"
#include "kernels/nr/bnlm_sqrt_noise_tables.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;
using rux_test::vec;

namespace id = rux::kernel_id;
namespace bn = rux::bnlm;

// ---------------------------------------------------------------------------------------------
// Noise-model helpers

TEST(BnlmNoiseModel, ShadingCoefficientFunction) {
  const double zero[5] = {0, 0, 0, 0, 0};
  EXPECT_EQ(bn::lsc_coeff_func(zero, 12345, false), 0.0);
  EXPECT_EQ(bn::lsc_coeff_func(zero, 12345, true), 0.0);
  // G = 3 + 1 = 4: (2 - 1) * 64 = 64, or (4^(1/4) - 1) * 64 = 0.41421354 * 64 = 26.5097.
  const double three[5] = {3, 0, 0, 0, 0};
  EXPECT_EQ(bn::lsc_coeff_func(three, 0, false), 64.0);
  EXPECT_NEAR(bn::lsc_coeff_func(three, 0, true), 26.5097, 1e-4);
  // c1 = 0.5 at r2 = 36 (r = 6): G = 1 + 3 = 4 -> 64.
  const double linear[5] = {0, 0.5, 0, 0, 0};
  EXPECT_EQ(bn::lsc_coeff_func(linear, 36, false), 64.0);
  // b2i form: no 1 and no root: 2 + 3 r + r^2 at r = 4 -> 2 + 12 + 16 = 30.
  const double poly[5] = {2, 3, 1, 0, 0};
  EXPECT_EQ(lsc_coeff_func_b2i(poly, 16), 30.0);
}

// The number naming a shading table's content follows exactly the cells its readers use: the
// sides, the update flag and the cells inside the sides.
TEST(BnlmNoiseModel, ShadingTableVersionFollowsTheCellsInUse) {
  auto table = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(table.get());
  table->width = 4;
  table->height = 3;
  const uint64_t first = rux::bnlm::shading_table_version(*table);
  EXPECT_EQ(rux::bnlm::shading_table_version(*table), first);
  table->channel_b[12] = 3.0f;  // the first cell past the 4 x 3 grid: never read
  EXPECT_EQ(rux::bnlm::shading_table_version(*table), first);
  struct Case {
    const char* what;
    void (*change)(rux::jeb_rux_algo_shading_table_t&);
  };
  const Case cases[] = {
      {"the last cell in use", [](rux::jeb_rux_algo_shading_table_t& t) { t.channel_gb[11] = 1.5f; }},
      {"the first cell in use", [](rux::jeb_rux_algo_shading_table_t& t) { t.channel_gr[0] = 1.25f; }},
      {"a wider grid", [](rux::jeb_rux_algo_shading_table_t& t) { t.width = 5; }},
      {"the update flag", [](rux::jeb_rux_algo_shading_table_t& t) { t.update = 0; }},
  };
  uint64_t before = first;
  for (const Case& c : cases) {
    c.change(*table);
    const uint64_t after = rux::bnlm::shading_table_version(*table);
    EXPECT_NE(after, before) << c.what;
    before = after;
  }
}

TEST(BnlmNoiseModel, TableInterpolation) {
  std::vector<double> t(11);
  for (int i = 0; i <= 10; ++i) t[static_cast<std::size_t>(i)] = i * i;
  t[2] = 4;
  t[3] = 8;
  t[10] = 77;
  EXPECT_EQ(bn::get_lut_val_linear_interp(2.25, 10, t.data()), 5.0);  // 4 + 0.25 * 4
  EXPECT_EQ(bn::get_lut_val_linear_interp(10.0, 10, t.data()), 77.0);
  EXPECT_EQ(bn::get_lut_val_linear_interp(12.5, 10, t.data()), 77.0);
  // x at -1 or below truncates to a negative i, a huge unsigned index: the last entry.
  EXPECT_EQ(bn::get_lut_val_linear_interp(-1.0, 10, t.data()), 77.0);
  EXPECT_EQ(bn::get_lut_val_linear_interp(-2.5, 10, t.data()), 77.0);
  EXPECT_EQ(bn::get_lut_val_linear_interp(std::nan(""), 10, t.data()), 77.0);
  EXPECT_EQ(bn::get_lut_val_linear_interp(0.0, 10, t.data()), 0.0);
  // x between -1 and 0 truncates to i = 0: t0 + x (t1 - t0), the first segment extended.
  t[0] = 2;
  t[1] = 6;
  EXPECT_EQ(bn::get_lut_val_linear_interp(-0.5, 10, t.data()), 0.0);   // 2 - 0.5 x 4
  EXPECT_EQ(bn::get_lut_val_linear_interp(-0.25, 10, t.data()), 1.0);  // 2 - 0.25 x 4
  EXPECT_EQ(bn::get_lut_val_linear_interp(-0.0, 10, t.data()), 2.0);
  // A table of one entry (n = 0): i = 0 is not below n, so t[0] whatever x.
  const double single[1] = {9.0};
  EXPECT_EQ(bn::get_lut_val_linear_interp(-0.5, 0, single), 9.0);
  EXPECT_EQ(bn::get_lut_val_linear_interp(0.0, 0, single), 9.0);
}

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

TEST(BnlmNoiseModel, FloatInterpolation) {
  const float xs[3] = {0.0f, 10.0f, 20.0f};
  const float ys[3] = {0.0f, 100.0f, 50.0f};
  EXPECT_EQ(bnlm_utils::interpolate(xs, ys, 3, 5.0f), 50.0f);
  EXPECT_EQ(bnlm_utils::interpolate(xs, ys, 3, 20.0f), 50.0f);   // the last point itself
  EXPECT_EQ(bnlm_utils::interpolate(xs, ys, 3, 22.0f), 40.0f);   // 50 + (-50) * 2 / 10
  EXPECT_EQ(bnlm_utils::interpolate(xs, ys, 3, -2.0f), -20.0f);  // 0 + 100 * (-2) / 10
  const float same[3] = {0.0f, 0.0f, 10.0f};
  EXPECT_EQ(bnlm_utils::interpolate(same, ys, 3, 0.0f), 100.0f);  // segment 1: 100 + 0 * ...
  rux_test::LogCapture log;
  EXPECT_EQ(bnlm_utils::interpolate(xs, ys, 1, 5.0f), 0.0f);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text,
            "JEBRUX: ERROR: jeb_rux_bnlm_utils_common interpolate() - num=1 too low, must have at least 2 elements");
}

TEST(BnlmNoiseModel, ExposureTimeRatios) {
  struct Case {
    int32_t exposures;
    std::vector<int32_t> times;
    int32_t count;
    std::vector<float> ratios;
  };
  const std::vector<Case> cases = {
      {3, {400, 100, 200}, 2, {2.0f, 4.0f, 1.0f}},
      {2, {300, 600}, 1, {2.0f, 1.0f}},
      {4, {80, 10, 40, 20}, 3, {2.0f, 4.0f, 8.0f, 1.0f}},
      {1, {100}, 0, {1.0f}},
      {5, {1, 2, 3, 4, 5}, 0, {1.0f}},
  };
  for (const Case& c : cases) {
    auto exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
    exposure.num_of_exposures = c.exposures;
    std::copy(c.times.begin(), c.times.end(), exposure.exposure_times);
    int32_t count = -7;
    float ratios[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    bnlm_utils::calculate_etr(&count, ratios, exposure);
    EXPECT_EQ(count, c.count) << c.exposures;
    EXPECT_EQ(std::vector<float>(ratios, ratios + c.ratios.size()), c.ratios) << c.exposures;
  }
  int32_t count = -7;
  bnlm_utils::calculate_etr(&count, nullptr, defaults<rux::jeb_rux_algo_exposure_parameters_t>());
  EXPECT_EQ(count, -7);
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

TEST(BnlmNoiseModel, ShadingPolynomialOfAQuadraticTable) {
  // A 4 x 4 grid over a 400 x 200 image: cells 100 x 50 px, centres at x = -150, -50, 50, 150 and
  // y = -75, -25, 25, 75 (four distinct radii). Gains 1 + r^2 / 10^5 fit c2 = 1e-5 and the other
  // coefficients about 0; element 0 stays as the caller set it.
  auto table = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(table.get());
  table->width = 4;
  table->height = 4;
  const float xs[4] = {-150.0f, -50.0f, 50.0f, 150.0f};
  const float ys[4] = {-75.0f, -25.0f, 25.0f, 75.0f};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const float g = 1.0f + (xs[j] * xs[j] + ys[i] * ys[i]) / 100000.0f;
      table->channel_gr[i * 4 + j] = g;
      table->channel_r[i * 4 + j] = g;
      table->channel_b[i * 4 + j] = 1.0f;
      table->channel_gb[i * 4 + j] = g;
    }
  }
  double gr[5] = {7, 0, 0, 0, 0}, r[5] = {}, b[5] = {}, gb[5] = {};
  bn::get_lsc_polynomial(400, 200, *table, gr, r, b, gb);
  EXPECT_EQ(gr[0], 7.0);
  EXPECT_NEAR(gr[2], 1e-5, 1e-7);
  EXPECT_NEAR(r[2], 1e-5, 1e-7);
  // At the corner cell (r^2 = 22500 + 5625 = 28125) the fit gives 0.28125.
  const double rc = std::sqrt(28125.0);
  const double at_corner = gb[1] * rc + gb[2] * rc * rc + gb[3] * rc * rc * rc + gb[4] * rc * rc * rc * rc;
  EXPECT_NEAR(at_corner, 0.28125, 1e-5);
  EXPECT_NEAR(b[2], 0.0, 1e-12);  // flat gain: no excess
  // A changed grid is fitted again: doubled excess, doubled c2.
  for (int k = 0; k < 16; ++k) table->channel_gr[k] = 1.0f + 2.0f * (table->channel_gr[k] - 1.0f);
  bn::get_lsc_polynomial(400, 200, *table, gr, r, b, gb);
  EXPECT_NEAR(gr[2], 2e-5, 2e-7);
  EXPECT_NEAR(r[2], 1e-5, 1e-7);
  // The same grids over an image twice as large: radii doubled, c2 a quarter.
  bn::get_lsc_polynomial(800, 400, *table, gr, r, b, gb);
  EXPECT_NEAR(gr[2], 0.5e-5, 0.5e-7);
  EXPECT_NEAR(r[2], 0.25e-5, 0.25e-7);
  // An empty grid fits nothing: the coefficients come out 0.
  table->width = 0;
  bn::get_lsc_polynomial(400, 200, *table, gr, r, b, gb);
  EXPECT_EQ((std::vector<double>{gr[1], gr[2], gr[3], gr[4]}), (std::vector<double>{0, 0, 0, 0}));
}

TEST(BnlmNoiseModel, ShadingPolynomialOfGridsGrowingAndShrinkingOnOneThread) {
  // The work arrays follow the largest grid a thread has fitted: a sequence of grid sizes on one
  // thread gives, for each, the coefficients of the same fit on a fresh thread.
  const int sides[][2] = {{2, 2}, {128, 128}, {4, 4}, {64, 48}, {16, 12}, {0, 5}, {128, 96}};
  auto table = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(table.get());
  for (int k = 0; k < bn::kShadingCells; ++k) {
    const float u = static_cast<float>(k % 97) / 97.0f;
    table->channel_gr[k] = 1.0f + u * u;
    table->channel_r[k] = 1.0f + 0.5f * u;
    table->channel_b[k] = 1.0f + u * u * u;
    table->channel_gb[k] = 1.25f;
  }
  using Fit = std::vector<double>;
  const auto fit = [&table] {
    double gr[5] = {}, r[5] = {}, b[5] = {}, gb[5] = {};
    bn::get_lsc_polynomial(4000, 3000, *table, gr, r, b, gb);
    Fit all;
    for (const double* c : {gr, r, b, gb}) all.insert(all.end(), c + 1, c + 5);
    return all;
  };
  for (const auto& side : sides) {
    table->width = side[0];
    table->height = side[1];
    const Fit here = fit();
    Fit fresh;
    std::thread([&] { fresh = fit(); }).join();
    EXPECT_EQ(here, fresh) << side[0] << " x " << side[1];
  }
}

// ---------------------------------------------------------------------------------------------
// b2i_bnr_1_0

struct BnrInputs {
  rux::jeb_rux_algo_b2i_bnr_t bnr = defaults<rux::jeb_rux_algo_b2i_bnr_t>();
  rux::jeb_rux_algo_wb_gains_t wb = defaults<rux::jeb_rux_algo_wb_gains_t>();
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::jeb_rux_algo_linear_rgb2luma_t luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
  BnrInputs() { rux::init(shading.get()); }
  int32_t run(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_b2i_bnr_1_0_t* out, bool with_shading = true) {
    return jeb_rux_compute_b2i_bnr_1_0(entry, &bnr, &wb, with_shading ? shading.get() : nullptr, &luma, nullptr, out);
  }
};

struct SpatialCase {
  int32_t power;
  std::vector<int32_t> g, rb;
};

TEST(B2iBnr, SpatialWeights) {
  // s = p / 10; w = round(exp(-d^2 / s) * 1024) for d^2 = 0, 1.99996, 4, 7.99985.
  // p 7: 1024 e^-2.857 = 58.8 -> 59, 1024 e^-5.714 = 3.4 -> 3, 1024 e^-11.43 = 0.01 -> 0;
  //      Rb = 1023, 29 + 3 = 32, 30 + 0 = 30.
  // p 100: e^-0.2 -> 838.4 -> 838, e^-0.4 -> 686.4 -> 686, e^-0.8 -> 460.1 -> 460;
  //      Rb = 1023, 419 + 686 = 1105 -> 1023, 419 + 460 = 879.
  const std::vector<SpatialCase> cases = {
      {0, {1023, 0, 0, 0}, {1023, 0, 0}},
      {-5, {1023, 0, 0, 0}, {1023, 0, 0}},
      {7, {1023, 59, 3, 0}, {1023, 32, 30}},
      {100, {1023, 838, 686, 460}, {1023, 1023, 879}},
  };
  for (const SpatialCase& c : cases) {
    BnrInputs in;
    in.bnr.spatial_denoise_power = c.power;
    auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
    jeb_rux_isp_b2i_bnr_1_0_t r;
    ASSERT_EQ(in.run(&entry, &r), 0);
    EXPECT_EQ(vec(r.bayer_noise_spatial_Gcoeff), c.g) << c.power;
    EXPECT_EQ(vec(r.bayer_noise_spatial_Rbcoeff), c.rb) << c.power;
  }
}

struct NoiseCase {
  std::string name;
  int32_t c0, c1, total_gain;
  float gr, r, b, gb;
  int32_t poisson, gauss;
  std::vector<int32_t> gains;
};

TEST(B2iBnr, NoiseModel) {
  const std::vector<NoiseCase> cases = {
      // Gains 1.0 at total gain 256: 1 * 1 * 128 = 128; coefficients 0 become 1.
      {"unity", 0, 0, 256, 1.0f, 1.0f, 1.0f, 1.0f, 1, 1, {128, 128, 128, 128}},
      // (102400 + 5) >> 10 = 100, (819200 + 6) >> 13 = 100; gain 2 * 2 * 128 = 512 at total 512,
      // 1.5 * 2 * 128 = 384, 100 * 2 * 128 = 25600 -> 16383.
      {"scaled", 102400, 819200, 512, 1.0f, 2.0f, 1.5f, 100.0f, 100, 100, {256, 512, 384, 16383}},
      // The largest coefficients reach the caps 511 and 131071 ((2^31 - 1 + 6) >> 13 = 262144).
      {"caps", 2147483647, 2147483647, 256, 1.0f, 1.0f, 1.0f, 1.0f, 511, 131071, {128, 128, 128, 128}},
      // (2042 + 5) >> 10 = 2047 >> 10 = 1 and (16376 + 6) >> 13 = 16382 >> 13 = 1: the small addends
      // round down where half-unit addends (512, 4096) would give 2.
      {"addends", 2042, 16376, 256, 1.0f, 1.0f, 1.0f, 1.0f, 1, 1, {128, 128, 128, 128}},
      // Total gain 1: 1 / 256 * 128 = 0.5 -> 1 (half away from zero); (1023 + 5) >> 10 = 1.
      {"small gain", 1023, 8191, 1, 1.0f, 1.0f, 1.0f, 1.0f, 1, 1, {1, 1, 1, 1}},
  };
  for (const NoiseCase& c : cases) {
    BnrInputs in;
    in.bnr.noise_model_coeffs[0] = c.c0;
    in.bnr.noise_model_coeffs[1] = c.c1;
    in.bnr.total_gain = c.total_gain;
    in.wb.gr = c.gr;
    in.wb.r = c.r;
    in.wb.b = c.b;
    in.wb.gb = c.gb;
    auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
    jeb_rux_isp_b2i_bnr_1_0_t r;
    ASSERT_EQ(in.run(&entry, &r), 0) << c.name;
    EXPECT_EQ(r.bayer_noise_mod_poiss_coeff, c.poisson) << c.name;
    EXPECT_EQ(r.bayer_noise_mod_gauss_coeff, c.gauss) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.bayer_noise_mod_gain_gr, r.bayer_noise_mod_gain_r, r.bayer_noise_mod_gain_b,
                                    r.bayer_noise_mod_gain_gb}),
              c.gains)
        << c.name;
  }
}

struct GeometryCase {
  std::string name;
  bool history;
  jeb_isp_vmo_resolution_info resolution;
  int32_t col, row, shift;
  std::vector<int32_t> x;
};

TEST(B2iBnr, RadialGeometry) {
  const std::vector<GeometryCase> cases = {
      // 1 - 2104 = -2103, 1 - 1561 = -1560; S = 4422609 + 2433600 = 6856209, log2 22.7 -> 23 - 8 =
      // 15; S >> 15 = 209: x = 0, 41.8 -> 42, 83.6 -> 84, 125.4 -> 125, 209, 255.
      {"no history", false, {}, -2103, -1560, 15, {0, 42, 84, 125, 209, 255}},
      // -960 + 1 = -959, -540 + 1 = -539; S = 919681 + 290521 = 1210202, log2 20.2 -> 13;
      // S >> 13 = 147: 29.4 -> 29, 58.8 -> 59, 88.2 -> 88, 147.
      {"1920x1080", true, rux_test::make_resolution(1920, 1080, 1920, 1080), -959, -539, 13, {0, 29, 59, 88, 147, 255}},
      // Crop 480 / 270 of 1920 x 1080 to 960 x 540, output 480 x 270 (ratio 0.5): (480 - 960) *
      // 0.5 + 1 = -239, (270 - 540) * 0.5 + 1 = -134; S = 57121 + 17956 = 75077, log2 16.2 -> 9;
      // S >> 9 = 146: 29.2 -> 29, 58.4 -> 58, 87.6 -> 88, 146.
      {"cropped",
       true,
       rux_test::make_resolution(1920, 1080, 480, 270, {480, 270, 480, 270}),
       -239,
       -134,
       9,
       {0, 29, 58, 88, 146, 255}},
      // A 1 x 1 frame: (0 - 0) * 1 + 1 = 1 on both axes, corner at (1, 1): S = 2 <= 256, shift 0,
      // radius 2: x = 0, 0.4 -> 0, 0.8 -> 1, 1.2 -> 1, 2.
      {"tiny", true, rux_test::make_resolution(1, 1, 1, 1), 1, 1, 0, {0, 0, 1, 1, 2, 255}},
  };
  for (GeometryCase c : cases) {
    BnrInputs in;
    auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
    if (c.history) entry.resolution_history = &c.resolution;
    jeb_rux_isp_b2i_bnr_1_0_t r;
    ASSERT_EQ(in.run(&entry, &r), 0) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.radial_x_initial, r.radial_y_initial, r.radial_coords_prec_reduc}),
              (std::vector<int32_t>{c.col, c.row, c.shift}))
        << c.name;
    for (const auto* xs :
         {r.cu_radial_coeff_gr_x, r.cu_radial_coeff_r_x, r.cu_radial_coeff_b_x, r.cu_radial_coeff_gb_x}) {
      EXPECT_EQ(std::vector<int32_t>(xs, xs + 6), c.x) << c.name;
    }
    // Default (flat 1.0) shading: no excess, so every y and slope is 0.
    EXPECT_EQ(vec(r.cu_radial_coeff_gb_y), std::vector<int32_t>(5, 0)) << c.name;
    EXPECT_EQ(vec(r.cu_radial_coeff_gb_slope), std::vector<int32_t>(5, 0)) << c.name;
    EXPECT_EQ(r.enable, 0) << c.name;  // the tuning's enable (default 0)
    EXPECT_EQ(r.psdy_noise_th, 1) << c.name;
  }
}

// Crops that leave the frame: the squared corner distance is formed in 64 bits (it no longer fits
// 32), and a crop that leaves no frame counts as no history (the 4208 x 3122 sensor: -2103, -1560,
// shift 15, radius 209 as in RadialGeometry).
TEST(B2iBnr, CropsOutsideTheFrame) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const std::vector<int32_t> no_history_x = {0, 42, 84, 125, 209, 255};
  const std::vector<GeometryCase> cases = {
      // 4096 x 3072 cropped {222, 47840, -222, -47840}: still 4096 x 3072, ratio 1. 222 - 2048 + 1 =
      // -1825, 47840 - 1536 + 1 = 46305; S = 3330625 + 2144153025 = 2147483650 = 2^31 + 2, log2 just
      // above 31 -> 32 - 8 = 24; S >> 24 = 128: x = 25.6 -> 26, 51.2 -> 51, 76.8 -> 77, 128.
      {"top crop below the frame",
       true,
       rux_test::make_resolution(4096, 3072, 4096, 3072, {222, 47840, -222, -47840}),
       -1825,
       46305,
       24,
       {0, 26, 51, 77, 128, 255}},
      // 1920 x 1080 cropped {-100000, 0, 100000, 0}: 1920 wide, ratio 1. -100000 - 960 + 1 = -100959,
      // -540 + 1 = -539; S = 10192719681 + 290521 = 10193010202, between 2^33 and 2^34 -> 34 - 8 =
      // 26; S >> 26 = 151 (151.9): x = 30.2 -> 30, 60.4 -> 60, 90.6 -> 91, 151.
      {"left crop far left of the frame",
       true,
       rux_test::make_resolution(1920, 1080, 1920, 1080, {-100000, 0, 100000, 0}),
       -100959,
       -539,
       26,
       {0, 30, 60, 91, 151, 255}},
      // 4096 cropped {2^31 - 1, 0, -2^31, 0}: 4096 - 2147483647 + 2147483648 = 4097 wide, output
      // 4097, ratio 1. 2147483647 - 2048 = 2147481599 is 2147481600 in float (steps of 128), + 1 =
      // 2147481601; -1536 + 1 = -1535. S = 2147481601^2 + 1535^2 = 4611677226635879426, log2
      // 61.999997 -> 62 - 8 = 54; S >> 54 = 255 (255.9995): above 254, x = k * 42.5 -> 43, 85, 128,
      // 170.
      {"extreme crop amounts",
       true,
       rux_test::make_resolution(4096, 3072, 4097, 3072, {kMax, 0, kMin, 0}),
       2147481601,
       -1535,
       54,
       {0, 43, 85, 128, 170, 255}},
      // Crops that leave no frame: nothing left across, less than nothing down, an empty frame, and
      // more than 32 bits of width left (2147483647 + 1).
      {"nothing left across", true, rux_test::make_resolution(4096, 3072, 4096, 3072, {2048, 0, 2048, 0}), -2103, -1560,
       15, no_history_x},
      {"crop taller than the frame", true, rux_test::make_resolution(4096, 3072, 4096, 3072, {0, 2000, 0, 2000}), -2103,
       -1560, 15, no_history_x},
      {"empty frame", true, rux_test::make_resolution(0, 0, 0, 0), -2103, -1560, 15, no_history_x},
      {"width past 32 bits", true, rux_test::make_resolution(kMax, 3072, 4096, 3072, {-1, 0, 0, 0}), -2103, -1560, 15,
       no_history_x},
      {"most negative crops", true, rux_test::make_resolution(4096, 3072, 4096, 3072, {kMin, kMin, kMin, kMin}), -2103,
       -1560, 15, no_history_x},
  };
  for (GeometryCase c : cases) {
    SCOPED_TRACE(c.name);
    BnrInputs in;
    in.bnr.radial_power = 255;
    auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
    entry.resolution_history = &c.resolution;
    jeb_rux_isp_b2i_bnr_1_0_t r;
    ASSERT_EQ(in.run(&entry, &r), 0);
    EXPECT_EQ((std::vector<int32_t>{r.radial_x_initial, r.radial_y_initial, r.radial_coords_prec_reduc}),
              (std::vector<int32_t>{c.col, c.row, c.shift}));
    for (const auto* xs :
         {r.cu_radial_coeff_gr_x, r.cu_radial_coeff_r_x, r.cu_radial_coeff_b_x, r.cu_radial_coeff_gb_x}) {
      EXPECT_EQ(std::vector<int32_t>(xs, xs + 6), c.x);
    }
    // Flat shading: no excess at any knot, whatever the shift.
    EXPECT_EQ(vec(r.cu_radial_coeff_gr_y), std::vector<int32_t>(5, 0));
    EXPECT_EQ(vec(r.cu_radial_coeff_gr_slope), std::vector<int32_t>(5, 0));
  }
}

TEST(B2iBnr, RadialUnitFromThePolynomial) {
  struct Case {
    std::string name;
    int32_t a;
    double strength;
    std::vector<int32_t> x, y, slope;
  };
  // Excess 0.001 * r2 at shift 4 (r2 = x << 4 = 16 x): v = 0.016 x * strength * 64.
  const double c[5] = {0.0, 0.0, 0.001, 0.0, 0.0};
  const std::vector<Case> cases = {
      // a 209, strength 1: v = 1.024 x: x 0, 42, 84, 125, 209 -> 0, 43.0 -> 43, 86.0 -> 86,
      // 128 -> 128, 214.0 -> 214; slopes floor(43 * 64 / 42) = 65, floor(43 * 64 / 42) = 65,
      // floor(42 * 64 / 41) = 65, floor(86 * 64 / 84) = 65, then flat: 0.
      {"inside", 209, 1.0, {0, 42, 84, 125, 209, 255}, {0, 43, 86, 128, 214}, {65, 65, 65, 65, 0}},
      // a 256: x 0, 43, 85, 128, 171 -> v 0, 44.0 -> 44, 87.0 -> 87, 131.1 -> 131, 175.1 -> 175;
      // end at 255: 261.1 -> 261. Slopes floor(44*64/43) = 65, floor(43*64/42) = 65,
      // floor(44*64/43) = 65, floor(44*64/43) = 65, floor(86*64/84) = 65.
      {"corner", 256, 1.0, {0, 43, 85, 128, 171, 255}, {0, 44, 87, 131, 175}, {65, 65, 65, 65, 65}},
      // Strength 0: every y and slope 0.
      {"no strength", 209, 0.0, {0, 42, 84, 125, 209, 255}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      // Radius 2: knots 0, 0, 1, 1, 2; zero-width segments are flat. v = 1.024 x -> 0, 0, 1, 1, 2;
      // slopes 0 (no width), floor(64 / 1) = 64, 0 (no width), floor(64 / 1) = 64, 0.
      {"tiny", 2, 1.0, {0, 0, 1, 1, 2, 255}, {0, 0, 1, 1, 2}, {0, 64, 0, 64, 0}},
  };
  for (const Case& k : cases) {
    int32_t x[6], y[5], slope[5];
    FitFunc2CFU_b2i(c, k.a, k.strength, 4, x, y, slope);
    EXPECT_EQ(vec(x), k.x) << k.name;
    EXPECT_EQ(vec(y), k.y) << k.name;
    EXPECT_EQ(vec(slope), k.slope) << k.name;
  }
  // Values are held to 0..1023 and slopes to +-4095.
  const double steep[5] = {100.0, 0.0, 0.0, 0.0, 0.0};
  int32_t x[6], y[5], slope[5];
  FitFunc2CFU_b2i(steep, 256, 1.0, 4, x, y, slope);
  EXPECT_EQ(vec(y), std::vector<int32_t>(5, 1023));
}

TEST(B2iBnr, MissingInputsDisabledKernelAndNoRecord) {
  jeb_rux_isp_b2i_bnr_1_0_t defaults_record;
  set_default_values(&defaults_record);
  EXPECT_EQ(vec(defaults_record.bayer_noise_spatial_Gcoeff), (std::vector<int32_t>{1023, 505, 377, 249}));

  // No shading table (or no entry): the defaults and 0.
  BnrInputs in;
  auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
  jeb_rux_isp_b2i_bnr_1_0_t r;
  rux_test::poison(r);
  EXPECT_EQ(in.run(&entry, &r, false), 0);
  EXPECT_EQ(std::memcmp(&r, &defaults_record, sizeof r), 0);
  rux_test::poison(r);
  EXPECT_EQ(in.run(nullptr, &r), 0);
  EXPECT_EQ(std::memcmp(&r, &defaults_record, sizeof r), 0);

  // Disabled: only enable is written (0).
  entry.enable = 0;
  rux_test::poison(r);
  EXPECT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.enable, 0);
  r.enable = rux_test::kUntouched;
  EXPECT_EQ(rux_test::first_touched(&r, sizeof r), sizeof r);

  rux_test::LogCapture log;
  EXPECT_EQ(in.run(&entry, nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: b2i_bnr_1_0: no valid output pointer.");
}

TEST(B2iBnr, ShadingTableDrivesTheRadialUnits) {
  // Gr gains 1 + r^2 / 10^5 on a 4 x 4 grid over the 1920 x 1080 frame fit c2 = 1e-5 (up to the
  // fit's rounding); at shift 13 and radius 147 knot x = 29 stands for r2 = 29 << 13 = 237568:
  // excess 2.37568 -> 152.04 -> 152 at full strength; the flat R, B and Gb channels stay 0.
  BnrInputs in;
  in.bnr.radial_power = 255;
  in.shading->width = 4;
  in.shading->height = 4;
  const float xs[4] = {-720.0f, -240.0f, 240.0f, 720.0f};
  const float ys[4] = {-405.0f, -135.0f, 135.0f, 405.0f};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) in.shading->channel_gr[i * 4 + j] = 1.0f + (xs[j] * xs[j] + ys[i] * ys[i]) / 100000.0f;
  }
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
  entry.resolution_history = &history;
  jeb_rux_isp_b2i_bnr_1_0_t r;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.cu_radial_coeff_gr_x[1], 29);
  EXPECT_EQ(r.cu_radial_coeff_gr_y[0], 0);
  EXPECT_EQ(r.cu_radial_coeff_gr_y[1], 152);
  EXPECT_EQ(vec(r.cu_radial_coeff_r_y), std::vector<int32_t>(5, 0));
}

TEST(B2iBnr, ChangeTests) {
  BnrInputs in;
  const RuxKernel_b2i_bnr_1_0::Inputs inputs{&in.bnr, &in.wb, in.shading.get(), &in.luma, nullptr};
  const RuxKernel_b2i_bnr_1_0::Inputs no_shading{&in.bnr, &in.wb, nullptr, &in.luma, nullptr};
  auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
  RuxKernel_b2i_bnr_1_0 kernel;
  // The base stage runs on every frame.
  EXPECT_TRUE((kernel.*RuxKernel_b2i_bnr_1_0::mCallPairs[1].isChanged)(&entry, inputs));
  EXPECT_FALSE(kernel.isChanged_b2i_bnr_1_0_lsc(&entry, no_shading));
  in.shading->update = 1;
  EXPECT_TRUE(kernel.isChanged_b2i_bnr_1_0_lsc(&entry, inputs));
  in.shading->update = 0;
  EXPECT_TRUE(kernel.isChanged_b2i_bnr_1_0_lsc(&entry, inputs));  // first run
  // A new strength sets the dirty flag; the radial stage clears it.
  rux::jeb_rux_b2i_bnr_1_0_output output;
  jeb_rux_isp_b2i_bnr_1_0_t record;
  output.setOutputDataBuffer(&record);
  in.bnr.radial_power = 99;
  EXPECT_TRUE(kernel.isChanged_b2i_bnr_1_0_radial(&entry, inputs));
  EXPECT_EQ(kernel.jeb_wug_compute_b2i_bnr_1_0_radial(&entry, inputs, &output), 0);
  EXPECT_TRUE(kernel.isChanged_b2i_bnr_1_0_radial(&entry, inputs));  // still the first run
}

// ---------------------------------------------------------------------------------------------
// bnlm_3_1

TEST(Bnlm31, DefaultsOrNoOpValues) {
  auto bnlm3 = defaults<rux::jeb_rux_algo_bnlm3_t>();
  auto wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
  vuq_general_data_t general{};
  auto shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(shading.get());
  auto luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
  auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
  auto control = defaults<rux::jeb_rux_algo_manual_noise_control_t>();
  auto sve = defaults<rux::jeb_rux_algo_sve_t>();
  auto exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  jeb_dlexa_results dlexa{};
  auto black = defaults<rux::jeb_rux_algo_global_black_level_t>();
  auto dol = defaults<rux::jeb_rux_algo_dol_1_0_t>();
  auto entry = rux_test::make_run_kernel(id::bnlm_3_1, 0);

  auto run = [&](const jeb_isp_vmo_run_kernels* e, const jeb_dlexa_results* d, jeb_rux_isp_bnlm_3_1_t* record) {
    return jeb_rux_compute_bnlm_3_1(e, &bnlm3, &wb, &general, shading.get(), &luma, &ccm, &control, &sve, &exposure, d,
                                    &black, &dol, record);
  };
  // The defaults: every field 0 but alpha_i_max 1, the edge measure unit {13, 26, 27, 28} /
  // {0, 64, 64} / {315, 0, 0}, the noise units' x {0, 317, 0 ...}, the input compression unit and
  // the identity units (knots 0, 2184, 4369, ... 32767, slope 32).
  const auto expect_defaults = [](const jeb_rux_isp_bnlm_3_1_t& r, const std::string& name) {
    EXPECT_EQ((std::vector<int32_t>{r.bayer_fmt, r.bypass, r.run_on_y, r.sigma_flat, r.alpha_i_max}),
              (std::vector<int32_t>{0, 0, 0, 0, 1}))
        << name;
    EXPECT_EQ(vec(r.cu_ed_measure_x), (std::vector<int32_t>{13, 26, 27, 28})) << name;
    EXPECT_EQ(vec(r.cu_ed_measure_slope), (std::vector<int32_t>{315, 0, 0})) << name;
    EXPECT_EQ(vec(r.cu_nm_block_x), (std::vector<int32_t>{0, 317, 0, 0, 0, 0, 0, 0, 0, 0})) << name;
    EXPECT_EQ(vec(r.cu_nm_block_slope),
              (std::vector<int32_t>{0, -65536, -65536, -65536, -65536, -65536, -65536, -65536, -65536}))
        << name;
    EXPECT_EQ(r.cu_input_compression_x[15], 32609) << name;
    EXPECT_EQ(r.cu_input_compression_slope[0], 37837) << name;
    EXPECT_EQ(
        (std::vector<int32_t>{r.cu_output_compression_x[1], r.cu_output_compression_x[2], r.cu_output_compression_x[15],
                              r.cu_output_compression_y[14], r.cu_output_compression_slope[7]}),
        (std::vector<int32_t>{2184, 4369, 32767, 30583, 32}))
        << name;
    EXPECT_EQ(vec(r.cu_lsc_coeff_b_slope), std::vector<int32_t>(5, 0)) << name;
  };

  jeb_rux_isp_bnlm_3_1_t r;
  rux_test::poison(r);
  ASSERT_EQ(run(&entry, &dlexa, &r), 0);
  // Disabled with every input: the no-op record, all zeros.
  jeb_rux_isp_bnlm_3_1_t zeros;
  std::memset(&zeros, 0, sizeof zeros);
  EXPECT_EQ(std::memcmp(&r, &zeros, sizeof r), 0);
  // Disabled but without the dlexa results: the defaults.
  rux_test::poison(r);
  ASSERT_EQ(run(&entry, nullptr, &r), 0);
  expect_defaults(r, "disabled, no dlexa");
  // Enabled: the defaults.
  entry.enable = 1;
  rux_test::poison(r);
  ASSERT_EQ(run(&entry, &dlexa, &r), 0);
  expect_defaults(r, "enabled");
  // No entry: the defaults.
  rux_test::poison(r);
  ASSERT_EQ(run(nullptr, &dlexa, &r), 0);
  expect_defaults(r, "no entry");

  rux_test::LogCapture log;
  EXPECT_EQ(run(&entry, &dlexa, nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: bnlm_3_1: no valid output pointer.");
}

}  // namespace
