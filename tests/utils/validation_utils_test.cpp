#include "utils/validation_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace validation_utils;

namespace {

struct IntCase {
  int max, min, value, expected;
  bool result;
};

TEST(ValidationUtils, SignedScalarClampsUpperBoundFirst) {
  const IntCase cases[] = {
      {10, 0, 11, 10, false}, {10, 0, -3, 0, false}, {10, 0, 10, 10, true}, {10, 0, 0, 0, true},
      {10, 0, 5, 5, true},
      // max below min: the upper test runs first, then the lower one wins.
      {0, 5, 3, 5, false},    {0, 5, 9, 5, false},
      {0, -10, -11, -10, false}, {2147483647, -2147483647, -2147483647 - 1, -2147483647, false},
  };
  for (const auto& c : cases) {
    int v = c.value;
    EXPECT_EQ(ValidateIntValue(c.max, c.min, &v, "field"), c.result) << c.value;
    EXPECT_EQ(v, c.expected) << c.value;
  }
}

TEST(ValidationUtils, UnsignedScalarsCompareUnsigned) {
  unsigned int u = 4294967295u;
  EXPECT_FALSE(ValidateIntValue(100u, 0u, &u, "u"));
  EXPECT_EQ(u, 100u);
  u = 4294967295u;
  EXPECT_TRUE(ValidateIntValue(4294967295u, 0u, &u, "u"));
  EXPECT_EQ(u, 4294967295u);

  unsigned short s = 65535;
  EXPECT_FALSE(ValidateIntValue(static_cast<unsigned short>(100), static_cast<unsigned short>(0), &s, "s"));
  EXPECT_EQ(s, 100);

  // Signed 16-bit compares as signed: 0xFFFF is -1 and falls below a min of 0.
  short h = -1;
  EXPECT_FALSE(ValidateIntValue(static_cast<short>(100), static_cast<short>(0), &h, "h"));
  EXPECT_EQ(h, 0);
  h = 32767;
  EXPECT_FALSE(ValidateIntValue(static_cast<short>(100), static_cast<short>(-100), &h, "h"));
  EXPECT_EQ(h, 100);
}

TEST(ValidationUtils, FloatScalarLetsNanThrough) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float v = nan;
  EXPECT_TRUE(ValidateFloatValue(1.0f, 0.0f, &v, "f"));
  EXPECT_TRUE(std::isnan(v));
  v = 1.5f;
  EXPECT_FALSE(ValidateFloatValue(1.0f, 0.0f, &v, "f"));
  EXPECT_EQ(v, 1.0f);
  v = -0.25f;
  EXPECT_FALSE(ValidateFloatValue(1.0f, 0.0f, &v, "f"));
  EXPECT_EQ(v, 0.0f);
  // A NaN bound is never applied.
  v = 7.0f;
  EXPECT_TRUE(ValidateFloatValue(nan, nan, &v, "f"));
  EXPECT_EQ(v, 7.0f);
}

TEST(ValidationUtils, ArrayStopsAtFirstClampedElement) {
  int values[] = {5, 20, 30, -1};
  EXPECT_FALSE(ValidateIntArrayValue(4, 10, 0, values, "a"));
  EXPECT_EQ(values[0], 5);
  EXPECT_EQ(values[1], 10);
  EXPECT_EQ(values[2], 30);
  EXPECT_EQ(values[3], -1);

  int second[] = {5, 12, 3, 20};
  EXPECT_FALSE(ValidateIntArrayValue(4, 9, 5, second, "a"));
  EXPECT_EQ(second[1], 9);
  EXPECT_EQ(second[2], 3);
  EXPECT_EQ(second[3], 20);
  // A second call reaches the next out-of-range element.
  EXPECT_FALSE(ValidateIntArrayValue(4, 9, 5, second, "a"));
  EXPECT_EQ(second[2], 5);
  EXPECT_EQ(second[3], 20);

  int ok[] = {0, 10, 5};
  EXPECT_TRUE(ValidateIntArrayValue(3, 10, 0, ok, "a"));
}

TEST(ValidationUtils, ArrayCountsOfZeroAndBelowReadNothing) {
  for (int count : {0, -1, -100}) {
    EXPECT_TRUE(ValidateIntArrayValue(count, 10, 0, static_cast<int*>(nullptr), "a"));
    EXPECT_TRUE(ValidateIntArrayValue(count, 10u, 0u, static_cast<unsigned int*>(nullptr), "a"));
    EXPECT_TRUE(ValidateIntArrayValue(count, static_cast<unsigned short>(10), static_cast<unsigned short>(0),
                                      static_cast<unsigned short*>(nullptr), "a"));
    EXPECT_TRUE(ValidateIntArrayValue(count, static_cast<short>(10), static_cast<short>(0),
                                      static_cast<short*>(nullptr), "a"));
    EXPECT_TRUE(ValidateFloatArrayValue(count, 1.0f, 0.0f, static_cast<float*>(nullptr), "a"));
  }
}

TEST(ValidationUtils, ArrayFormsUseTheirElementTypeComparison) {
  unsigned int u[] = {1u, 4294967295u, 4294967295u};
  EXPECT_FALSE(ValidateIntArrayValue(3, 100u, 0u, u, "u"));
  EXPECT_EQ(u[1], 100u);
  EXPECT_EQ(u[2], 4294967295u);

  unsigned short s[] = {65535, 65535};
  EXPECT_FALSE(ValidateIntArrayValue(2, static_cast<unsigned short>(1000), static_cast<unsigned short>(0), s, "s"));
  EXPECT_EQ(s[0], 1000);
  EXPECT_EQ(s[1], 65535);
  unsigned short full[] = {0, 65535};
  EXPECT_TRUE(
      ValidateIntArrayValue(2, static_cast<unsigned short>(65535), static_cast<unsigned short>(0), full, "s"));

  short h[] = {-5, -200};
  EXPECT_FALSE(ValidateIntArrayValue(2, static_cast<short>(10), static_cast<short>(-100), h, "h"));
  EXPECT_EQ(h[0], -5);
  EXPECT_EQ(h[1], -100);

  float f[] = {std::numeric_limits<float>::quiet_NaN(), 2.0f, 3.0f};
  EXPECT_FALSE(ValidateFloatArrayValue(3, 1.0f, 0.0f, f, "f"));
  EXPECT_TRUE(std::isnan(f[0]));
  EXPECT_EQ(f[1], 1.0f);
  EXPECT_EQ(f[2], 3.0f);
}

}  // namespace
