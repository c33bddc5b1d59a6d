#include "rux/utils/invert_3x3_matrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 2^-21 = 4.76837158203125e-7 lies below 1e-6; 1e6 x 2^-21 = 15625 x 2^-15 = 0.476837158203125
// exactly, so every expected value below is exact in single precision.
constexpr float kTiny = 4.76837158203125e-7f;

struct Case {
  const char* what;
  float m[9];
  float want[9];
};

TEST(Invert3x3Matrix, CofactorsScaledByTheDeterminantRule) {
  const Case cases[] = {
      // det 3: the adjugate [1 1 -1; -1 2 1; 1 -2 2] times 1/3.
      {"regular",
       {2, 0, 1, 1, 1, 0, 0, 1, 1},
       {1 / 3.0f, 1 / 3.0f, -(1 / 3.0f), -(1 / 3.0f), 2 * (1 / 3.0f), 1 / 3.0f, 1 / 3.0f, -2 * (1 / 3.0f),
        2 * (1 / 3.0f)}},
      {"diagonal", {2, 0, 0, 0, 4, 0, 0, 0, 0.5f}, {0.5f, 0, 0, 0, 0.25f, 0, 0, 0, 2}},
      // det 2^-21 in [0, 1e-6): scale 1e6 instead of 2^21.
      {"tiny positive", {kTiny, 0, 0, 0, 1, 0, 0, 0, 1}, {1e6f, 0, 0, 0, 0.476837158203125f, 0, 0, 0, 0.476837158203125f}},
      // det -2^-21 in (-1e-6, 0): scale -1e6.
      {"tiny negative",
       {-kTiny, 0, 0, 0, 1, 0, 0, 0, 1},
       {-1e6f, 0, 0, 0, 0.476837158203125f, 0, 0, 0, 0.476837158203125f}},
      // Singular: det 0 counts as positive; adjugate of [1 2 0; 2 4 0; 0 0 1] is [4 -2 0; -2 1 0; 0 0 0].
      {"singular", {1, 2, 0, 2, 4, 0, 0, 0, 1}, {4e6f, -2e6f, 0, -2e6f, 1e6f, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    float out[9];
    invert_3x3_matrix(c.m, out);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out[i], c.want[i]) << c.what << " [" << i << "]";
  }
}

TEST(Invert3x3Matrix, DeterminantIsSummedLeftToRightInSinglePrecision) {
  // m = [4096 0 2^18; 2^18 4096 1; 0 -2^-12 1]. Terms: m0 m4 m8 = 2^24, m0 m5 m7 = -1,
  // m3 m2 m7 = -2^24, the others 0. Left to right: 2^24 - (-1) = 2^24 + 1 rounds to 2^24 in
  // single precision, then + (-2^24) gives 0, so the scale is 1e6 (the exact determinant is 1).
  // out0 = (m4 m8 - m5 m7) s = (4096 + 2^-12) s, and 4096 + 2^-12 rounds to 4096.
  const float m[9] = {4096, 0, 262144, 262144, 4096, 1, 0, -1.0f / 4096, 1};
  float out[9];
  invert_3x3_matrix(m, out);
  EXPECT_EQ(out[0], 4096e6f);
}

TEST(Invert3x3Matrix, NullPointersWriteNothing) {
  const float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  float out[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
  invert_3x3_matrix(nullptr, out);
  for (float v : out) EXPECT_EQ(v, 7.0f);
  invert_3x3_matrix(m, nullptr);  // must not crash
}

TEST(Invert3x3Matrix, NanDeterminantDividesThrough) {
  const float nan = std::nanf("");
  const float m[9] = {nan, 0, 0, 0, 1, 0, 0, 0, 1};
  float out[9];
  invert_3x3_matrix(m, out);
  EXPECT_TRUE(std::isnan(out[0]));
}

}  // namespace
