/*
 * Checks the error measures on tiny arrays. get_mse divides each uint16 array by 2^frac before
 * averaging squared differences. get_psnr reports 10 log10(peak^2 / MSE), or 999 for identical
 * data. The L1 and L2 distances divide each int array by its own norm argument and sum over the
 * count given last, the L2 result without a square root. normalize_array_uint16 scales in place by
 * numerator / denominator.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "rux/utils/c_utils.h"

namespace {

TEST(GetMse, ScalesEachArrayByItsFractionBits) {
  struct Case {
    const char* name;
    uint16_t a[2], b[2];
    int16_t frac_a, frac_b;
    double expected;
  } cases[] = {
      {"plain", {4, 8}, {2, 8}, 0, 0, 2.0},             // (2^2 + 0) / 2
      {"a has one fraction bit", {4, 8}, {2, 4}, 1, 0, 0.0},
      {"b has two", {3, 0}, {4, 0}, 0, 2, 2.0},         // (3 - 1)^2 / 2
      {"negative fraction bits scale up", {1, 1}, {1, 1}, -1, 0, 1.0},
      {"fractional differences", {1, 0}, {0, 0}, 2, 0, 0.03125},  // 0.25^2 / 2
  };
  for (const Case& c : cases) EXPECT_EQ(get_mse(c.a, c.b, 2, c.frac_a, c.frac_b), c.expected) << c.name;
  const uint16_t a[] = {1};
  // A count of 0 gives 0, while a null array gives NaN.
  EXPECT_EQ(get_mse(a, a, 0, 0, 0), 0.0);
  EXPECT_TRUE(std::isnan(get_mse(nullptr, a, 1, 0, 0)));
}

TEST(GetPsnr, IsTenLog10OfPeakSquaredOverMse) {
  const uint16_t one[] = {1};
  const uint16_t zero[] = {0};
  // Identical data gives 999 rather than an infinite ratio.
  EXPECT_EQ(get_psnr(one, one, 1, 0, 0, 65535), 999.0f);
  EXPECT_FLOAT_EQ(get_psnr(one, zero, 1, 0, 0, 65535), 96.32947f);  // 10 log10(65535^2)
  const uint16_t black[] = {0, 0};
  const uint16_t white[] = {255, 255};
  // MSE 255^2 equals the peak squared, so 10 log10(1) = 0.
  EXPECT_EQ(get_psnr(black, white, 2, 0, 0, 255), 0.0f);
  EXPECT_FLOAT_EQ(get_psnr(one, zero, 1, 0, 0, 10), 20.0f);
}

TEST(NormalizedDistances, NormaliseThenSumAbsoluteOrSquaredDifferences) {
  const int32_t a[] = {2, 4};
  const int32_t b[] = {1, 1};
  EXPECT_EQ(normalize_and_calculate_L1_distance(a, 2, b, 1, 2), 1.0f);  // |1 - 1| + |2 - 1|
  const int32_t neg[] = {-4};
  const int32_t two[] = {2};
  // (-4 / 2) = -2 against 2 / 1 = 2 gives |-2 - 2| = 4.
  EXPECT_EQ(normalize_and_calculate_L1_distance(neg, 2, two, 1, 1), 4.0f);
  const int32_t five[] = {5};
  const int32_t three[] = {3};
  EXPECT_EQ(normalize_and_calculate_L1_distance(five, 0, three, 3, 1), 1.0f);  // a zero norm scales by 0

  const uint32_t ua[] = {4, 6};
  const uint32_t ub[] = {1, 1};
  EXPECT_EQ(normalize_and_calculate_L2_distance(ua, 2, ub, 1, 2), 5.0f);  // 1^2 + 2^2, no square root
  // Only one element counts: (4 / 2 - 0)^2 = 4; a count of 0 gives 0.
  EXPECT_EQ(normalize_and_calculate_L2_distance(ua, 2, ub, 0, 1), 4.0f);
  EXPECT_EQ(normalize_and_calculate_L2_distance(ua, 2, ub, 1, 0), 0.0f);
  EXPECT_TRUE(std::isnan(normalize_and_calculate_L2_distance(nullptr, 2, ub, 1, 1)));
  EXPECT_TRUE(std::isnan(normalize_and_calculate_L1_distance(a, 2, nullptr, 1, 1)));
}

TEST(NormalizeArrayUint16, RoundsInFloatAndKeepsTheLow16Bits) {
  struct Case {
    const char* name;
    uint16_t value;
    uint32_t numerator, denominator;
    uint16_t expected;
  } cases[] = {
      {"75000 wraps", 50000, 3, 2, 9464},
      {"4.5 rounds up", 3, 3, 2, 5},
      {"1.5 rounds up", 1, 3, 2, 2},
      {"1/3 rounds down", 1, 1, 3, 0},
      // 65535 * 65535 = 4294836225 is 4294836224 = 65534 * 65536 in float.
      {"float product", 65535, 65535, 1, 0},
      // 6553500000 is 6553500160 in float; its low 16 bits are 31232.
      {"product beyond 32 bits", 65535, 100000, 1, 31232},
      {"zero denominator leaves the data", 123, 3, 0, 123},
  };
  for (const Case& c : cases) {
    uint16_t data[1] = {c.value};
    normalize_array_uint16(data, 1, c.numerator, c.denominator);
    EXPECT_EQ(data[0], c.expected) << c.name;
  }
  uint16_t data[1] = {7};
  // A count of 0 writes nothing.
  normalize_array_uint16(data, 0, 2, 1);
  EXPECT_EQ(data[0], 7);
}

}  // namespace
