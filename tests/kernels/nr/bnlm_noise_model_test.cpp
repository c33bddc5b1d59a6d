// Noise-model helpers shared by the Bayer non-local-means and b2i_bnr kernels: shading coefficients
// and polynomials, table and point interpolation and exposure ratios. Expected values are worked out
// by hand in the comments.
#include "kernels/nr/bnlm_noise_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "kernels/nr/b2i_bnr_1_0.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "support/log_capture.h"
#include "support/record_values.h"

namespace {

using rux_test::defaults;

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

}  // namespace
