#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "rux/quz_vector.h"
#include "utils/config_unit_fit.h"

using namespace jeb_rux_block_utils;

namespace {

TEST(Create8PointCuFromCurve, KnotsAndRoundedSlopesInUnsigned32Bit) {
  // Knots are curve points 0, 1, 4, 6, 8, 10, 13, 15. With F = 2, slope = ((dy << 3) / dx + 1) >> 1:
  //   0-1:   dy 5,  dx 10: 40 / 10 = 4       -> 2
  //   1-4:   dy 3,  dx 10: 24 / 10 = 2       -> 1
  //   4-6:   dy 0                            -> 0
  //   6-8:   dy 3 - 8 wraps to 2^32 - 5; << 3 gives 2^32 - 40; / 10 = 429496725 -> 214748363
  //   8-10:  dy 97, dx 10: 776 / 10 = 77     -> 39
  //   10-13: equal x (50, 50) divides by 1: dy 3: 24 -> 12
  //   13-15: dy 101 - 103 wraps; << 3 gives 2^32 - 16; / 20 = 214748364 -> 107374182
  const uint32_t x[16] = {0, 10, 11, 12, 20, 21, 30, 31, 40, 41, 50, 51, 52, 50, 61, 70};
  const uint32_t y[16] = {0, 5, 0, 0, 8, 0, 8, 0, 3, 0, 100, 0, 0, 103, 0, 101};
  int cu_x[8], cu_y[7], cu_s[7];
  create_8point_cu_from_curve(x, y, 2, cu_x, cu_y, cu_s);
  EXPECT_EQ(std::vector<int>(cu_x, cu_x + 8), (std::vector<int>{0, 10, 20, 30, 40, 50, 50, 70}));
  EXPECT_EQ(std::vector<int>(cu_y, cu_y + 7), (std::vector<int>{0, 5, 8, 8, 3, 100, 103}));
  EXPECT_EQ(std::vector<int>(cu_s, cu_s + 7), (std::vector<int>{2, 1, 0, 214748363, 39, 12, 107374182}));
}

TEST(Create8PointCuFromCurve, SlopesRoundHalfUp) {
  struct Case {
    uint32_t dy, dx;
    int frac_bits;
    int slope;
  };
  const Case cases[] = {
      {1, 2, 0, 1},        // 0.5 -> 1
      {3, 2, 0, 2},        // 1.5 -> 2
      {1, 3, 0, 0},        // 0.33 -> 0
      {2, 3, 0, 1},        // 0.67 -> 1
      {100, 64, 10, 1600}, // 1.5625 in Q10
      {5, 0, 10, 5120},    // a zero-width segment divides by 1
  };
  for (const auto& c : cases) {
    // A curve whose every segment between knots has the same rise and run.
    uint32_t x[16], y[16];
    for (int i = 0; i < 16; ++i) {
      x[i] = c.dx * static_cast<uint32_t>(i);
      y[i] = c.dy * static_cast<uint32_t>(i);
    }
    int cu_x[8], cu_y[7], cu_s[7];
    create_8point_cu_from_curve(x, y, c.frac_bits, cu_x, cu_y, cu_s);
    // Segment 0 spans one curve step.
    EXPECT_EQ(cu_s[0], c.slope) << c.dy << "/" << c.dx;
  }
}

TEST(GetPiecewiseLinQnn, InterpolatesInTruncatingAndShiftingSteps) {
  struct Case {
    int p[4], q[4];
    int a[10], b[10];
  };
  const Case cases[] = {
      {{100, 200, 300, 400},
       {1000, 500, 400, 0},
       {110, 130, 150, 170, 190, 312, 337, 362, 387, 387},
       {1000, 900, 800, 700, 600, 400, 300, 200, 100, 0}},
      // Negative points: divisions truncate toward zero (-135 / 10 = -13), shifts floor
      // (-63 >> 3 = -8, -9 >> 2 = -3).
      {{-15, 0, -9, 0},
       {-7, 0, -3, 0},
       {-13, -10, -7, -4, -1, -8, -6, -4, -2, -2},
       {-7, -5, -4, -2, -1, -3, -3, -2, -1, 0}},
      // 32-bit arithmetic: with q0 = q1 = 500000000 every weighted sum of b[0..4] is 5 * 500000000,
      // which wraps to -1794967296; / 5 gives -358993459.
      {{0, 0, 0, 0},
       {500000000, 500000000, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {-358993459, -358993459, -358993459, -358993459, -358993459, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    quz::vector<int, 10> a;
    quz::vector<int, 10> b;
    get_piecewise_lin_qnn(a, b, c.p, c.q);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(a[i], c.a[i]) << "a[" << i << "]";
      EXPECT_EQ(b[i], c.b[i]) << "b[" << i << "]";
    }
  }
}

TEST(GetPiecewiseLinQnn, WritesTenEntriesThroughTheStorageAndKeepsTheElementCounts) {
  // Vectors holding fewer than ten elements: all ten entries land in their storage, their sizes
  // stay. p = {100, 200, 300, 400}, q = {1000, 500, 400, 0} as in the first case above.
  quz::vector<int, 10> a{7, 7, 7};
  quz::vector<int, 10> b{-1};
  get_piecewise_lin_qnn(a, b, {100, 200, 300, 400}, {1000, 500, 400, 0});
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(b.size(), 1u);
  const int want_a[10] = {110, 130, 150, 170, 190, 312, 337, 362, 387, 387};
  const int want_b[10] = {1000, 900, 800, 700, 600, 400, 300, 200, 100, 0};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(a.data()[i], want_a[i]) << "a[" << i << "]";
    EXPECT_EQ(b.data()[i], want_b[i]) << "b[" << i << "]";
  }
}

TEST(RightShiftAndRound, RoundsHalfUpWithArithmeticShift) {
  struct Case {
    int v, s, want;
  };
  const Case cases[] = {
      {5, 0, 5},     {5, -2, 5},   {-3, 1, -1},  {5, 1, 3},    {4, 1, 2},     {6, 2, 2},
      {-6, 2, -1},   {7, 2, 2},    {-7, 2, -2},  {100, 40, 0}, {-100, 40, 0},
      // (INT_MAX + 1) wraps to INT_MIN in 32 bits before the shift.
      {INT_MAX, 1, INT_MIN / 2},
  };
  for (const auto& c : cases) EXPECT_EQ(right_shift_and_round(c.v, c.s), c.want) << c.v << " >> " << c.s;
}

TEST(CalcLinearInterpolationBySlider, BlendsFromEitherEnd) {
  struct Case {
    int a, b, slider, shift;
    bool from_a;
    int want;
  };
  const Case cases[] = {
      {100, 200, 0, 8, true, 100},   {100, 200, 0, 8, false, 200},
      {100, 200, 256, 8, true, 200}, {100, 200, 256, 8, false, 100},
      // d = 100 * 77 = 7700, (7700 + 128) >> 8 = 30.
      {100, 200, 77, 8, true, 130},  {100, 200, 77, 8, false, 170},
      // d = -7700, (-7700 + 128) >> 8 = -30.
      {200, 100, 77, 8, true, 170},  {200, 100, 77, 8, false, 130},
      // (b - a) * slider = 2^30 * 8 wraps to 0 in 32 bits.
      {0, 1 << 30, 8, 0, true, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calc_linear_interpolation_by_slider(c.a, c.b, c.slider, c.shift, c.from_a), c.want)
        << c.a << " " << c.b << " " << c.slider << " " << c.from_a;
  }
}

}  // namespace
