#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "support/frame_builders.h"
#include "utils/filter_utils.h"

using namespace jeb_rux_block_utils;

namespace {

constexpr float kUnwritten = -7.0f;

std::vector<float> gaussian(int rows, int cols, float sigma) {
  // Exactly rows x cols entries, so a write past the kernel trips the sanitizer.
  std::vector<float> out(rows > 0 && cols > 0 ? rows * cols : 1, kUnwritten);
  gaussian_filter(rows, cols, sigma, out.data());
  return out;
}

TEST(GaussianFilter, SeparableWeightsScaledToSumOne) {
  struct Entry {
    int r, c;
    float want;
  };
  struct Case {
    int rows, cols;
    float sigma;
    std::vector<Entry> entries;
  };
  // 3x3, sigma 1: k = -1/2, corner exp(-1) = 0.3678794, edge exp(-0.5) = 0.6065307, centre 1;
  // sum 4.8976404.
  // 3x5, sigma 2: k = -1/8; rows (a, 1, a), columns (b, a, 1, a, b) with a = exp(-1/8) = 0.8824969,
  // b = exp(-1/2); sum 2.7649938 x 3.9780551 = 10.9992978.
  const Case cases[] = {
      {3, 3, 1.0f, {{0, 0, 0.0751136f}, {0, 1, 0.1238414f}, {1, 1, 0.2041800f}, {2, 2, 0.0751136f}}},
      {3, 5, 2.0f, {{0, 0, 0.0486632f}, {0, 1, 0.0708046f}, {0, 2, 0.0802321f}, {1, 2, 0.0909149f}, {2, 4, 0.0486632f}}},
  };
  for (const auto& c : cases) {
    const std::vector<float> g = gaussian(c.rows, c.cols, c.sigma);
    for (const auto& e : c.entries) EXPECT_NEAR(g[e.r * c.cols + e.c], e.want, 1e-6) << c.rows << "x" << c.cols;
    double sum = 0;
    for (float v : g) sum += v;
    EXPECT_NEAR(sum, 1.0, 1e-6);
    // The quadrants are mirrors of one another.
    for (int r = 0; r < c.rows; ++r) {
      for (int col = 0; col < c.cols; ++col) {
        EXPECT_EQ(g[r * c.cols + col], g[(c.rows - 1 - r) * c.cols + (c.cols - 1 - col)]);
      }
    }
  }
}

TEST(GaussianFilter, WithoutSigmaAnImpulseOrNothing) {
  // Odd size: a unit impulse at the centre. Even size: every weight is 0, the sum 0, nothing scaled.
  for (float sigma : {0.0f, 1e-13f, -3.0f}) {
    const std::vector<float> odd = gaussian(5, 5, sigma);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(odd[i], i == 12 ? 1.0f : 0.0f) << sigma << " [" << i << "]";
    const std::vector<float> even = gaussian(4, 4, sigma);
    for (float v : even) EXPECT_EQ(v, 0.0f) << sigma;
  }
  EXPECT_EQ(gaussian(1, 1, 2.0f)[0], 1.0f);
}

TEST(GaussianFilter, SizesBeyondTheWeightTablesWriteNothing) {
  struct Case {
    int rows, cols;
  };
  for (const Case c : {Case{15, 15}, Case{3, 15}, Case{15, 3}, Case{0, 3}, Case{-1, 3}, Case{3, 0}}) {
    const std::vector<float> g = gaussian(c.rows, c.cols, 1.0f);
    for (float v : g) EXPECT_EQ(v, kUnwritten) << c.rows << "x" << c.cols;
  }
  // The largest size still fits its tables.
  const std::vector<float> g = gaussian(14, 14, 3.0f);
  double sum = 0;
  for (float v : g) sum += v;
  EXPECT_NEAR(sum, 1.0, 1e-6);
}

TEST(NormFiltFp, RoundsAndPutsTheRemainderOnTheFirstLargestTap) {
  struct Case {
    std::vector<float> taps;
    int total;
    std::vector<int> want;
  };
  const Case cases[] = {
      {{0.25f, 0.5f, 0.25f}, 64, {16, 32, 16}},
      // 21.312 rounds to 21 each; the remainder 1 goes to the first of the equal largest.
      {{0.333f, 0.333f, 0.333f}, 64, {22, 21, 21}},
      // 1, 5, 5: the first 5 takes the remainder -1.
      {{0.1f, 0.5f, 0.5f}, 10, {1, 4, 5}},
      // Half away from zero: 2.5 -> 3, -2.5 -> -3; sum 0, remainder 64 to tap 0.
      {{2.5f / 64, -2.5f / 64}, 64, {67, -3}},
      // No positive tap: -16 and -32, the remainder 112 goes to tap 0.
      {{-0.25f, -0.5f}, 64, {96, -32}},
      {{0.0f, 0.0f}, 100, {100, 0}},
  };
  for (const auto& c : cases) {
    std::vector<int> out(c.taps.size(), -1);
    norm_filt_fp(c.taps.data(), static_cast<int>(c.taps.size()), c.total, out.data());
    EXPECT_EQ(out, c.want) << c.total;
  }
}

TEST(NormFiltFp, NoTapsWritesNothing) {
  for (int count : {0, -1}) {
    int out[1] = {-1};
    norm_filt_fp(nullptr, count, 64, out);
    EXPECT_EQ(out[0], -1) << count;
  }
}

TEST(NormFiltFp, HugeTapsStayDefined) {
  // Products beyond the int range saturate; the taps still sum to the total in 32 bits.
  const float taps[2] = {1e10f, 1e10f};
  int out[2];
  norm_filt_fp(taps, 2, 1000, out);
  EXPECT_EQ(static_cast<uint32_t>(out[0]) + static_cast<uint32_t>(out[1]), 1000u);
  EXPECT_EQ(out[1], 2147483647);
}

TEST(FitLsPolynom, LeastSquaresWithoutConstantTerm) {
  struct Case {
    const char* what;
    std::vector<double> x;
    std::vector<float> y;
    double want[4];
  };
  const Case cases[] = {
      {"y = 2x + 3x^2", {1, 2, 3, 4, 5, 6}, {5, 16, 33, 56, 85, 120}, {2, 3, 0, 0}},
      {"y = x^4", {1, 2, 3, 4, 5}, {1, 16, 81, 256, 625}, {0, 0, 0, 1}},
      {"y = -x + 0.5x^3", {-2, -1, 0.5, 1, 2}, {-2, 0.5f, -0.4375f, -0.5f, 2}, {-1, 0, 0.5, 0}},
      // No points: a zero normal matrix, whose adjugate is 0.
      {"no points", {}, {}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    double coef[5] = {42, -1, -1, -1, -1};
    fit_ls_polynom(coef, c.x.data(), c.y.data(), static_cast<int>(c.x.size()));
    EXPECT_EQ(coef[0], 42) << c.what;
    for (int a = 0; a < 4; ++a) EXPECT_NEAR(coef[a + 1], c.want[a], 1e-6) << c.what << " c" << a + 1;
  }
}

TEST(CalcScalingRatio, OutputOverCroppedInput) {
  struct Case {
    int in_w, in_h;
    jeb_rectangle crop;
    int out_w, out_h;
    float x, y, mean;
  };
  const Case cases[] = {
      {4096, 3072, {0, 0, 0, 0}, 1920, 1440, 0.46875f, 0.46875f, 0.46875f},
      {4000, 3000, {100, 50, 100, 50}, 1900, 1450, 0.5f, 0.5f, 0.5f},
      {3840, 2160, {0, 0, 0, 1080}, 1920, 1080, 0.5f, 1.0f, 0.75f},
      // 1000 / 3000 in single precision is 0.333333343; the mean (0.333333343 + 0.5) * 0.5.
      {3000, 1000, {0, 0, 0, 0}, 1000, 500, 1.0f / 3.0f, 0.5f, (1.0f / 3.0f + 0.5f) * 0.5f},
  };
  for (const auto& c : cases) {
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(c.in_w, c.in_h, c.out_w, c.out_h, c.crop);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(1);
    entry.resolution_history = &history;
    scaling_ratio_params r{};
    calc_scaling_ratio(&entry, &r);
    EXPECT_EQ(r.ratio_x, c.x);
    EXPECT_EQ(r.ratio_y, c.y);
    EXPECT_EQ(r.ratio_mean, c.mean);
  }
}

TEST(CalcScalingRatio, DegenerateInputs) {
  // A cropped size of 0 gives an infinite ratio.
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(100, 100, 50, 50, {50, 0, 50, 0});
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(1);
  entry.resolution_history = &history;
  scaling_ratio_params r{};
  calc_scaling_ratio(&entry, &r);
  EXPECT_TRUE(std::isinf(r.ratio_x));
  EXPECT_EQ(r.ratio_y, 0.5f);
  // Without an entry or a resolution history nothing is written.
  scaling_ratio_params untouched{9, 9, 9};
  calc_scaling_ratio(nullptr, &untouched);
  entry.resolution_history = nullptr;
  calc_scaling_ratio(&entry, &untouched);
  EXPECT_EQ(untouched.ratio_x, 9);
  EXPECT_EQ(untouched.ratio_y, 9);
  EXPECT_EQ(untouched.ratio_mean, 9);
}

}  // namespace
