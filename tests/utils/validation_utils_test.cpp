/*
 * Unit tests for the validation_utils clamp helpers: scalar ValidateIntValue/ValidateFloatValue
 * and array ValidateIntArrayValue/ValidateFloatArrayValue return true when the checked values lie
 * within [min, max]. Otherwise they write a bound into the offending value and return false. The
 * cases fix several rules: the upper bound is tested before the lower, comparison uses the element
 * type's own signedness, and NaN passes through. An array call clamps only its first out-of-range
 * element and leaves later ones for another call. Every test builds its own inputs, so no state is
 * shared between tests.
 */
#include "utils/validation_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace validation_utils;

namespace {

// One scalar row: bounds, input value, the value expected after the call, and the expected return.
struct IntCase {
  int max, min, value, expected;
  bool result;
};

TEST(ValidationUtils, SignedScalarClampsUpperBoundFirst) {
  // Crossed-bounds trace for {0, 5, 3}: 3 is above max 0 so it becomes 0, then 0 is below min 5 so
  // it ends at 5. The last row checks that INT_MIN is raised to -2147483647 with no overflow.
  const IntCase cases[] = {
      {10, 0, 11, 10, false}, {10, 0, -3, 0, false}, {10, 0, 10, 10, true}, {10, 0, 0, 0, true},
      {10, 0, 5, 5, true},
      // max below min: the upper test runs first, then the lower one wins.
      {0, 5, 3, 5, false},    {0, 5, 9, 5, false},
      {0, -10, -11, -10, false}, {2147483647, -2147483647, -2147483647 - 1, -2147483647, false},
  };
  for (const auto& c : cases) {
    // The input is copied into v because the helper writes the clamped value through the pointer;
    // the input is streamed so a failing row can be identified.
    int v = c.value;
    EXPECT_EQ(ValidateIntValue(c.max, c.min, &v, "field"), c.result) << c.value;
    EXPECT_EQ(v, c.expected) << c.value;
  }
}

TEST(ValidationUtils, UnsignedScalarsCompareUnsigned) {
  unsigned int u = 4294967295u;
  // 4294967295 must compare above 100 as an unsigned value, not as -1, so it is lowered to 100.
  EXPECT_FALSE(ValidateIntValue(100u, 0u, &u, "u"));
  EXPECT_EQ(u, 100u);
  u = 4294967295u;
  // A max of 4294967295 admits the largest value unchanged, which shows both bounds are inclusive.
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
  // 32767 is above max 100, so it is lowered to 100 and false is returned.
  EXPECT_FALSE(ValidateIntValue(static_cast<short>(100), static_cast<short>(-100), &h, "h"));
  EXPECT_EQ(h, 100);
}

TEST(ValidationUtils, FloatScalarLetsNanThrough) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float v = nan;
  // NaN compares false against both bounds, so neither clamp fires and the call returns true with
  // NaN kept.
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
  // With bounds 0..10, 20 is the first out-of-range element; it becomes 10 and the call returns
  // without touching 30 or -1.
  EXPECT_FALSE(ValidateIntArrayValue(4, 10, 0, values, "a"));
  EXPECT_EQ(values[0], 5);
  EXPECT_EQ(values[1], 10);
  EXPECT_EQ(values[2], 30);
  EXPECT_EQ(values[3], -1);

  int second[] = {5, 12, 3, 20};
  // With bounds 5..9, 12 becomes 9; 3 and 20 are left for later calls.
  EXPECT_FALSE(ValidateIntArrayValue(4, 9, 5, second, "a"));
  EXPECT_EQ(second[1], 9);
  EXPECT_EQ(second[2], 3);
  EXPECT_EQ(second[3], 20);
  // A second call reaches the next out-of-range element.
  EXPECT_FALSE(ValidateIntArrayValue(4, 9, 5, second, "a"));
  // On the repeated call 9 is now in range, so 3 is the first offender and becomes 5, while 20
  // still waits.
  EXPECT_EQ(second[2], 5);
  EXPECT_EQ(second[3], 20);

  int ok[] = {0, 10, 5};
  // An array whose values all lie within the inclusive bounds, including 0 and 10, returns true.
  EXPECT_TRUE(ValidateIntArrayValue(3, 10, 0, ok, "a"));
}

TEST(ValidationUtils, ArrayCountsOfZeroAndBelowReadNothing) {
  for (int count : {0, -1, -100}) {
    // A count of zero or below returns true without reading the pointer, so null is accepted for
    // every element type.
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
  // Index 1 becomes 100 and index 2 keeps 4294967295, because scanning stops after the first
  // clamp.
  EXPECT_FALSE(ValidateIntArrayValue(3, 100u, 0u, u, "u"));
  EXPECT_EQ(u[1], 100u);
  EXPECT_EQ(u[2], 4294967295u);

  unsigned short s[] = {65535, 65535};
  EXPECT_FALSE(ValidateIntArrayValue(2, static_cast<unsigned short>(1000), static_cast<unsigned short>(0), s, "s"));
  EXPECT_EQ(s[0], 1000);
  EXPECT_EQ(s[1], 65535);
  unsigned short full[] = {0, 65535};
  // A max of 65535 admits 65535 itself.
  EXPECT_TRUE(
      ValidateIntArrayValue(2, static_cast<unsigned short>(65535), static_cast<unsigned short>(0), full, "s"));

  short h[] = {-5, -200};
  // -5 lies within -100..10; -200 is the first offender and is raised to -100.
  EXPECT_FALSE(ValidateIntArrayValue(2, static_cast<short>(10), static_cast<short>(-100), h, "h"));
  EXPECT_EQ(h[0], -5);
  EXPECT_EQ(h[1], -100);

  float f[] = {std::numeric_limits<float>::quiet_NaN(), 2.0f, 3.0f};
  // The NaN at index 0 is skipped as in range, 2.0 is lowered to 1.0, and 3.0 is never reached.
  EXPECT_FALSE(ValidateFloatArrayValue(3, 1.0f, 0.0f, f, "f"));
  EXPECT_TRUE(std::isnan(f[0]));
  EXPECT_EQ(f[1], 1.0f);
  EXPECT_EQ(f[2], 3.0f);
}

// Long arrays (37 elements, past any vector width and with a remainder): only the first
// out-of-range element is clamped, wherever it lies; an array within its bounds is left as it is.
TEST(ValidationUtils, LongArrayClampsOnlyItsFirstOutOfRangeElement) {
  struct Case {
    int first_out;   // index of the first out-of-range element, -1 for none
    int second_out;  // a later out-of-range element, -1 for none
    bool above;      // the first one lies above the upper bound (else below the lower)
  };
  // The cases put the first offender at the start, in the middle and at the last index. Each
  // second offender lies later and on the opposite side, so its survival shows the scan stopped.
  const Case cases[] = {{-1, -1, true},  {0, 36, true},  {3, 4, false},  {4, -1, true},
                        {31, 32, false}, {35, 36, true}, {36, -1, false}};
  constexpr int kCount = 37;
  for (const Case& c : cases) {
    int ints[kCount];
    unsigned int uints[kCount];
    unsigned short ushorts[kCount];
    short shorts[kCount];
    float floats[kCount];
    // The base values stay inside every type's bounds: ints -50..58, uints 1000..1252, ushorts
    // 100..136, shorts -20..16, floats 0.5..0.86.
    for (int i = 0; i < kCount; ++i) {
      ints[i] = -50 + 3 * i;                              // -50 .. 58 within -100 .. 100
      uints[i] = 1000u + 7u * static_cast<unsigned>(i);   // within 10 .. 3000000000
      ushorts[i] = static_cast<unsigned short>(100 + i);  // within 50 .. 60000
      shorts[i] = static_cast<short>(-20 + i);            // within -300 .. 300
      floats[i] = 0.5f + 0.01f * static_cast<float>(i);   // within 0 .. 1
    }
    floats[kCount / 2] = std::numeric_limits<float>::quiet_NaN();  // a NaN is within any bounds
    // Each type receives an extreme value outside its bounds, e.g. uint 3 below min 10 or float
    // -infinity below 0.
    const auto set_out = [&](int at, bool above) {
      ints[at] = above ? 2147483647 : -2147483647 - 1;
      uints[at] = above ? 4294967295u : 3u;
      ushorts[at] = above ? 65535 : 0;
      shorts[at] = above ? 32767 : -32768;
      floats[at] = above ? 1.5f : -std::numeric_limits<float>::infinity();
    };
    // No case shares an index between the two offenders, so the order of these calls does not
    // matter here.
    if (c.second_out >= 0) set_out(c.second_out, !c.above);
    if (c.first_out >= 0) set_out(c.first_out, c.above);
    // The call should return true only when no element was pushed out of range.
    const bool expected = c.first_out < 0;
    EXPECT_EQ(ValidateIntArrayValue(kCount, 100, -100, ints, "a"), expected) << c.first_out;
    EXPECT_EQ(ValidateIntArrayValue(kCount, 3000000000u, 10u, uints, "a"), expected) << c.first_out;
    EXPECT_EQ(ValidateIntArrayValue(kCount, static_cast<unsigned short>(60000), static_cast<unsigned short>(50),
                                    ushorts, "a"),
              expected)
        << c.first_out;
    EXPECT_EQ(ValidateIntArrayValue(kCount, static_cast<short>(300), static_cast<short>(-300), shorts, "a"), expected)
        << c.first_out;
    EXPECT_EQ(ValidateFloatArrayValue(kCount, 1.0f, 0.0f, floats, "a"), expected) << c.first_out;
    for (int i = 0; i < kCount; ++i) {
      // The base values are recomputed rather than copied, so a clamp at the wrong index shows up
      // as a mismatch.
      int want_int = -50 + 3 * i;
      unsigned int want_uint = 1000u + 7u * static_cast<unsigned>(i);
      unsigned short want_ushort = static_cast<unsigned short>(100 + i);
      short want_short = static_cast<short>(-20 + i);
      float want_float = 0.5f + 0.01f * static_cast<float>(i);
      if (i == c.first_out) {
        want_int = c.above ? 100 : -100;
        want_uint = c.above ? 3000000000u : 10u;
        want_ushort = c.above ? 60000 : 50;
        want_short = c.above ? 300 : -300;
        want_float = c.above ? 1.0f : 0.0f;
      } else if (i == c.second_out) {  // never reached: left out of range
        want_int = !c.above ? 2147483647 : -2147483647 - 1;
        want_uint = !c.above ? 4294967295u : 3u;
        want_ushort = !c.above ? 65535 : 0;
        want_short = !c.above ? 32767 : -32768;
        want_float = !c.above ? 1.5f : -std::numeric_limits<float>::infinity();
      }
      EXPECT_EQ(ints[i], want_int) << c.first_out << " at " << i;
      EXPECT_EQ(uints[i], want_uint) << c.first_out << " at " << i;
      EXPECT_EQ(ushorts[i], want_ushort) << c.first_out << " at " << i;
      EXPECT_EQ(shorts[i], want_short) << c.first_out << " at " << i;
      // Index 18 holds NaN, which EXPECT_EQ can never match since NaN != NaN, so it is checked
      // with isnan unless a case overwrote it.
      if (i == kCount / 2 && i != c.first_out && i != c.second_out) {
        EXPECT_TRUE(std::isnan(floats[i])) << c.first_out;
      } else {
        EXPECT_EQ(floats[i], want_float) << c.first_out << " at " << i;
      }
    }
  }
}

// Bounds with max below min: every element is out of range, and only the first is clamped (to min).
TEST(ValidationUtils, LongArrayWithCrossedBoundsClampsItsFirstElementToMin) {
  int values[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  // For values[0] = 0, 0 is not above max 2 but is below min 6, so it becomes 6 and the call
  // returns false without visiting the rest.
  EXPECT_FALSE(ValidateIntArrayValue(9, 2, 6, values, "a"));
  const int expected[9] = {6, 1, 2, 3, 4, 5, 6, 7, 8};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(values[i], expected[i]) << i;
}

}  // namespace
