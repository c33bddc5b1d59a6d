/*
 * Checks the Robertson isotemperature table and the colour-temperature helpers that use it. The
 * table's end rows are pinned, along with its mired grid, that n is 1 / sqrt(1 + t^2), and that u
 * rises down the table. xy_to_cct is tried on standard illuminants and past both table ends, and
 * xy_to_cct_fast on its cubic, including the pole and a negative value. wp_to_wb_gains is checked
 * for scaling, for rejection and for leaving its outputs alone on failure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rux/utils/c_utils.h"
#include "utils/isotemperature_lines.h"

namespace {

TEST(IsotemperatureLines, HoldRobertsonsGridAndTheLastColumnFollowsFromTheSlope) {
  using rux::c_utils::kIsotemperatureLines;
  const rux::c_utils::IsotemperatureLine& first = kIsotemperatureLines[0];
  // Index 30 holds 600 mired: ten steps of 10 up to index 10, then twenty steps of 25.
  const rux::c_utils::IsotemperatureLine& last = kIsotemperatureLines[30];
  EXPECT_EQ(first.mired, 0.0f);
  EXPECT_EQ(first.u, 0.18006f);
  EXPECT_EQ(first.v, 0.26352f);
  EXPECT_EQ(first.t, -0.24341f);
  EXPECT_NEAR(first.n, 0.97163f, 5e-6f);
  EXPECT_EQ(last.mired, 600.0f);
  EXPECT_EQ(last.u, 0.33724f);
  EXPECT_EQ(last.v, 0.36051f);
  EXPECT_EQ(last.t, -116.45f);
  EXPECT_NEAR(last.n, 0.0085871f, 5e-8f);
  for (int i = 0; i < rux::c_utils::kIsotemperatureLineCount; ++i) {
    const float expected_mired = i <= 10 ? 10.0f * i : 100.0f + 25.0f * (i - 10);
    EXPECT_EQ(kIsotemperatureLines[i].mired, expected_mired) << i;
    const double t = kIsotemperatureLines[i].t;
    // n follows from the slope t alone, so an edited t without a recomputed n fails here.
    EXPECT_FLOAT_EQ(kIsotemperatureLines[i].n, static_cast<float>(1.0 / std::sqrt(1.0 + t * t))) << i;
    if (i > 0) {
      // u must rise strictly with mired.
      EXPECT_GT(kIsotemperatureLines[i].u, kIsotemperatureLines[i - 1].u) << i;
    }
  }
}

TEST(XyToCct, FollowsRobertsonsMethodAndSignalsTheTableEnds) {
  struct Case {
    const char* name;
    float x, y;
    uint32_t expected;
  } cases[] = {
      {"D65", 0.3127f, 0.3290f, 6504},
      {"illuminant A", 0.44757f, 0.40745f, 2856},
      {"D50", 0.3457f, 0.3585f, 5001},
      {"bluish, between 30 and 40 mired", 0.25f, 0.25f, 28848},
      {"below the 0-mired line", 0.15f, 0.05f, 100000},
      {"beyond the 600-mired line", 0.6f, 0.38f, 1667},
  };
  for (const Case& c : cases) EXPECT_EQ(xy_to_cct(c.x, c.y), c.expected) << c.name;
}

TEST(XyToCctFast, EvaluatesTheCubicAndTruncates) {
  struct Case {
    const char* name;
    float x, y;
    uint32_t expected;
  } cases[] = {
      {"D65", 0.3127f, 0.3290f, 6505},
      {"illuminant A", 0.44757f, 0.40745f, 2857},
      {"D50", 0.3457f, 0.3585f, 5001},
      {"the cubic's pole", 0.3f, 0.1858f, 0},
      {"a negative cubic (n = 10)", 1.332f, 0.2858f, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(xy_to_cct_fast(c.x, c.y), c.expected) << c.name;
}

TEST(WpToWbGains, ScalesSoThatTheSmallestGainIsOne) {
  struct Case {
    float p, q;
    int32_t status;
    float gains[4];
  } cases[] = {
      {0.5f, 2.0f, 0, {2.0f, 4.0f, 1.0f, 2.0f}},
      {2.0f, 0.5f, 0, {2.0f, 1.0f, 4.0f, 2.0f}},
      {0.5f, 0.25f, 0, {1.0f, 2.0f, 4.0f, 1.0f}},
      {1e-4f, 1.0f, 32, {-1.0f, -1.0f, -1.0f, -1.0f}},
      {1.0f, 0.0f, 32, {-1.0f, -1.0f, -1.0f, -1.0f}},
  };
  for (const Case& c : cases) {
    // Preset to -1 so the rejected cases can be seen to leave the gains untouched.
    float g[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    EXPECT_EQ(wp_to_wb_gains(&g[0], &g[1], &g[2], &g[3], c.p, c.q), c.status) << c.p << ", " << c.q;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g[i], c.gains[i]) << c.p << ", " << c.q << " gain " << i;
  }
  float g = 0.0f;
  // A null output pointer is rejected with status 32.
  EXPECT_EQ(wp_to_wb_gains(&g, &g, nullptr, &g, 1.0f, 1.0f), 32);
}

}  // namespace
