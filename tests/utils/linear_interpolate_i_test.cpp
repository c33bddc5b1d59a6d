/*
 * Tests the integer piecewise-linear lookup over a table of knots. A query between two knots
 * interpolates between them, and a query outside the table clamps to the end value. The optional
 * info struct reports the two bracketing indices and their weights. Further tests pin the 32-bit
 * integer arithmetic, where division truncates and products wrap, and the zero result for empty,
 * negative-length or null tables.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rux/utils/c_utils.h"

namespace {

TEST(LinearInterpolateI, InterpolatesClampsAndReportsTheWeights) {
  const int32_t xs[] = {0, 10, 20};
  const int32_t ys[] = {0, 100, 400};
  struct Case {
    int32_t xq;
    int32_t expected;
    linear_interpolation_info info;
  } cases[] = {
      {15, 250, {1, 2, 0.5f, 0.5f}},
      {3, 30, {0, 1, 0.7f, 0.3f}},
      {10, 100, {0, 1, 0.0f, 1.0f}},
      {-5, 0, {0, 0, 1.0f, 0.0f}},
      {0, 0, {0, 0, 1.0f, 0.0f}},
      {20, 400, {2, 2, 0.0f, 1.0f}},
      {25, 400, {2, 2, 0.0f, 1.0f}},
  };
  // For example, a query of 15 lies halfway between knots 10 and 20, so the result is 100 + (400 -
  // 100) * 5 / 10 = 250, with weight 0.5 on each knot.
  for (const Case& c : cases) {
    // Each field starts at -9 so that any field the call leaves unwritten fails its check.
    linear_interpolation_info info{-9, -9, -9.0f, -9.0f};
    EXPECT_EQ(linear_interpolate_i(xs, ys, 3, c.xq, &info), c.expected) << c.xq;
    EXPECT_EQ(info.lower_index, c.info.lower_index) << c.xq;
    EXPECT_EQ(info.upper_index, c.info.upper_index) << c.xq;
    EXPECT_FLOAT_EQ(info.lower_weight, c.info.lower_weight) << c.xq;
    EXPECT_FLOAT_EQ(info.upper_weight, c.info.upper_weight) << c.xq;
    // Passing a null info pointer must not change the returned value.
    EXPECT_EQ(linear_interpolate_i(xs, ys, 3, c.xq, nullptr), c.expected) << c.xq;
  }
}

TEST(LinearInterpolateI, IntegerArithmeticTruncatesAndWrapsIn32Bits) {
  struct Case {
    const char* name;
    int32_t xs[2], ys[2];
    int32_t xq;
    int32_t expected;
  } cases[] = {
      {"(-7 * 1) / 2 truncates toward zero", {0, 2}, {0, -7}, 1, -3},
      // 2e9 * 2 wraps to -294967296, divided by 4.
      {"a product beyond 32 bits wraps", {0, 4}, {0, 2000000000}, 2, -73741824},
      // The span INT32_MAX - INT32_MIN wraps to -1 and INT32_MIN / -1 wraps to itself.
      {"the widest span", {INT32_MIN, INT32_MAX}, {0, 1}, 0, INT32_MIN},
  };
  // Each expected value follows y0 + (y1 - y0) * (xq - x0) / (x1 - x0) evaluated in wrapping
  // 32-bit integers.
  for (const Case& c : cases) EXPECT_EQ(linear_interpolate_i(c.xs, c.ys, 2, c.xq, nullptr), c.expected) << c.name;
}

TEST(LinearInterpolateI, SmallTables) {
  const int32_t xs[] = {5};
  const int32_t ys[] = {42};
  linear_interpolation_info info{-9, -9, -9.0f, -9.0f};
  // A count of 0 returns 0 and leaves the info untouched.
  EXPECT_EQ(linear_interpolate_i(xs, ys, 0, 7, &info), 0);
  EXPECT_EQ(info.lower_index, -9);  // untouched
  // A one-knot table returns its only value for any query, with full weight on index 0.
  EXPECT_EQ(linear_interpolate_i(xs, ys, 1, 70, &info), 42);
  EXPECT_EQ(info.lower_index, 0);
  EXPECT_EQ(info.lower_weight, 1.0f);
  // A negative count and a null knot array both return 0.
  EXPECT_EQ(linear_interpolate_i(xs, ys, -3, 7, nullptr), 0);
  EXPECT_EQ(linear_interpolate_i(nullptr, ys, 1, 7, nullptr), 0);
}

}  // namespace
