// The b2i_bnr_1_0 kernel: radial geometry from the resolution history and the radial units from the
// shading polynomial. Expected values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/b2i_bnr_fixture.h"

namespace b2i_bnr_test {
namespace {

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

}  // namespace
}  // namespace b2i_bnr_test
