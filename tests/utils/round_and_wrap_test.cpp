// The float-to-int conversions against their plain forms with trunc and ceil: the library's
// versions skip the libm calls and must give the same int on every input, including halves,
// values next to the int range's ends, infinities and NaN.
#include "utils/round_and_wrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Reference conversion: NaN gives 0, anything at or past either int32 end saturates to that end,
// and values in between are cast, which truncates toward zero.
int32_t plain_saturate(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
// Truncating first means the cast only ever sees whole values.
int32_t plain_trunc_to_int(double v) { return plain_saturate(std::trunc(v)); }
// Adds or subtracts one half by sign before truncating, so 2.5 gives 3 and -2.5 gives -3;
// 0.49999999999999994 + 0.5 itself rounds to 1.0 in double, and the library must match that too.
int32_t plain_round_half_away(double v) { return v >= 0.0 ? plain_trunc_to_int(v + 0.5) : plain_trunc_to_int(v - 0.5); }
int32_t plain_round_half_away_f(float x) {
  return x > 0.0f ? plain_trunc_to_int(std::trunc(x + 0.5f)) : plain_trunc_to_int(std::ceil(x - 0.5f));
}

// 8388608 is 2^23 and 16777217 is 2^24 + 1, where float spacing reaches 1 and 2, so casting these
// to float forces rounding before the float conversions see them.
std::vector<double> edge_values() {
  std::vector<double> v = {0.0,
                           -0.0,
                           0.5,
                           -0.5,
                           1.5,
                           -1.5,
                           2.5,
                           -2.5,
                           0.49999999999999994,
                           -0.49999999999999994,
                           1e-300,
                           -1e-300,
                           2147483646.5,
                           2147483647.0,
                           2147483647.4,
                           2147483647.5,
                           2147483648.0,
                           -2147483647.5,
                           -2147483648.0,
                           -2147483648.4,
                           -2147483648.5,
                           -2147483649.0,
                           8388607.5,
                           8388608.5,
                           -8388608.5,
                           16777217.0,
                           1e30,
                           -1e30,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min()};
  // Neighbours of every edge, one unit in the last place either side, in both precisions.
  const std::size_t n = v.size();
  // Stops at the original count n, so the appended neighbours do not get neighbours of their own.
  for (std::size_t i = 0; i < n; ++i) {
    v.push_back(std::nextafter(v[i], 1e300));
    v.push_back(std::nextafter(v[i], -1e300));
    // The float neighbours are pushed back as doubles, so the double conversions are tested on
    // them as well.
    const float f = static_cast<float>(v[i]);
    v.push_back(static_cast<double>(std::nextafter(f, 1e30f)));
    v.push_back(static_cast<double>(std::nextafter(f, -1e30f)));
  }
  return v;
}

// Equal values (a zero of either sign), or both NaN.
void expect_same_trunc(float f) {
  const float got = rux::numeric::trunc_f(f);
  const float want = std::trunc(f);
  // NaN needs its own branch because it compares unequal even to itself.
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(got)) << f;
  } else {
    EXPECT_EQ(got, want) << f;
  }
}

TEST(RoundAndWrap, ConversionsMatchTheirTruncAndCeilForms) {
  for (const double d : edge_values()) {
    EXPECT_EQ(rux::numeric::trunc_to_int(d), plain_trunc_to_int(d)) << d;
    EXPECT_EQ(rux::numeric::round_half_away(d), plain_round_half_away(d)) << d;
    const float f = static_cast<float>(d);
    EXPECT_EQ(rux::numeric::round_half_away_f(f), plain_round_half_away_f(f)) << f;
    expect_same_trunc(f);
  }
}

TEST(RoundAndWrap, RandomBitPatternsMatchTheirTruncAndCeilForms) {
  // A fixed seed makes any failing value reproducible.
  std::mt19937_64 rng(5);
  for (int i = 0; i < 200000; ++i) {
    // Raw 64-bit patterns spread evenly over exponents, so most such doubles are far outside the
    // int32 range, hence the extra near value.
    const uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    // Spread the exponents over the range where conversions matter most as well.
    const double near = std::ldexp(static_cast<double>(static_cast<int64_t>(bits)) / 9.2233720368547758e18,
                                   static_cast<int>(bits % 40));
    // near is the bits as a signed 64-bit value over 2^63, in [-1, 1], scaled by up to 2^39, so it
    // straddles the int32 ends at 2^31.
    for (const double v : {d, near}) {
      // ASSERT ends the test at the first mismatch instead of logging thousands of failures.
      ASSERT_EQ(rux::numeric::trunc_to_int(v), plain_trunc_to_int(v)) << v;
      ASSERT_EQ(rux::numeric::round_half_away(v), plain_round_half_away(v)) << v;
    }
    float f;
    // The low 32 bits become a raw float pattern, while near_f narrows the scaled double.
    const uint32_t low = static_cast<uint32_t>(bits);
    std::memcpy(&f, &low, sizeof f);
    const float near_f = static_cast<float>(near);
    for (const float v : {f, near_f}) {
      ASSERT_EQ(rux::numeric::round_half_away_f(v), plain_round_half_away_f(v)) << v;
      expect_same_trunc(v);
    }
  }
}

}  // namespace
