/*
 * Tests the degree-4 least-squares fit that upscales lens-shading grids. lu_decomposition writes
 * the 15 monomials of each grid point into the design matrix and its transpose, then factors their
 * product. lsc_polynomial_upscale_float fits each of four channels with those factors and
 * evaluates the surface on an output grid. The upscale reads the transpose, factors and
 * permutation that the decomposition left in the shared Geometry buffers, so the decomposition
 * must run first with the same grid size. Further tests cover the variant that drops a border of
 * margin rows and columns from the fit, and which outputs stay unwritten when a call fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rux/utils/c_utils.h"

namespace {

// Buffers of one fitting geometry: design matrix, transpose, factors and permutation.
struct Geometry {
  uint32_t grid_w, grid_h;
  std::vector<float> A, AT, lu;
  std::vector<int32_t> perm;
  // A holds one row of 15 monomials per grid point, AT is its 15 x points transpose, lu is 15 x
  // 15, and perm has 15 entries. All entries start at -1 so that unwritten entries show.
  Geometry(uint32_t w, uint32_t h)
      : grid_w(w), grid_h(h), A(w * h * 15, -1.0f), AT(15 * w * h, -1.0f), lu(225, -1.0f), perm(15, -1) {}
};

// A degree-4 gain surface in the grid coordinates (counted from 1).
float surface(float x, float y) {
  // Each term lies in the 15-monomial degree-4 basis, x^2y^2 included, so an exact fit reproduces
  // it up to float rounding.
  return 1.5f + 0.05f * x - 0.02f * y + 0.01f * x * y - 0.004f * x * x + 0.0001f * x * x * y * y;
}

TEST(LuDecomposition, WritesTheMonomialsOfEveryGridPoint) {
  Geometry g(4, 3);
  ASSERT_EQ(lu_decomposition(g.A.data(), g.AT.data(), g.lu.data(), g.perm.data(), 4, 3, 15), 0);
  // Point (x 2, y 3) is row (3 - 1) * 4 + (2 - 1) = 9:
  // 1, x, y, x^2, xy, y^2, x^3, x^2y, xy^2, y^3, x^4, x^3y, x^2y^2, xy^3, y^4.
  const float expected[] = {1, 2, 3, 4, 6, 9, 8, 12, 18, 27, 16, 24, 36, 54, 81};
  for (int t = 0; t < 15; ++t) {
    EXPECT_EQ(g.A[9 * 15 + t], expected[t]) << t;
    // AT is the transpose of the 12 points, so monomial t of point 9 sits at t * 12 + 9.
    EXPECT_EQ(g.AT[t * 12 + 9], expected[t]) << t;
  }
  // The permutation comes back as the identity for this grid.
  for (int k = 0; k < 15; ++k) EXPECT_EQ(g.perm[k], k);
  // The first pivot is the point count (the sum of 1 * 1).
  EXPECT_EQ(g.lu[0], 12.0f);
}

TEST(LuDecomposition, StatusCodes) {
  Geometry g(4, 3);
  // A term count other than 15 returns 32, and a null A, AT or lu returns 2.
  EXPECT_EQ(lu_decomposition(g.A.data(), g.AT.data(), g.lu.data(), g.perm.data(), 4, 3, 14), 32);
  EXPECT_EQ(lu_decomposition(nullptr, g.AT.data(), g.lu.data(), g.perm.data(), 4, 3, 15), 2);
  EXPECT_EQ(lu_decomposition(g.A.data(), nullptr, g.lu.data(), g.perm.data(), 4, 3, 15), 2);
  EXPECT_EQ(lu_decomposition(g.A.data(), g.AT.data(), nullptr, g.perm.data(), 4, 3, 15), 2);
  // With margins 2 and 0 on a 4 x 3 grid, the window variant returns 2.
  EXPECT_EQ(lu_decomposition_lsc(g.A.data(), g.AT.data(), g.lu.data(), g.perm.data(), 4, 3, 15, 2, 0), 2);
}

TEST(LscPolynomialUpscale, ReproducesADegree4SurfaceAtTheGridPoints) {
  Geometry g(9, 7);
  ASSERT_EQ(lu_decomposition(g.A.data(), g.AT.data(), g.lu.data(), g.perm.data(), 9, 7, 15), 0);
  // The constant channel needs only the degree-0 term, so its fit must return 2.25 everywhere.
  std::vector<float> grid(63), constant(63, 2.25f);
  for (int y = 1; y <= 7; ++y) {
    for (int x = 1; x <= 9; ++x) grid[(y - 1) * 9 + (x - 1)] = surface(static_cast<float>(x), static_cast<float>(y));
  }
  std::vector<float> out0(63), out1(63), out2(63), out3(63);
  // Channels 0 and 2 read the same data, so out2 must equal out0 exactly.
  const float* const data[4] = {grid.data(), constant.data(), grid.data(), constant.data()};
  float* const out[4] = {out0.data(), out1.data(), out2.data(), out3.data()};
  // Input and output are both 9 x 7, so every output point is a grid point and the fit should
  // return the input values.
  ASSERT_EQ(lsc_polynomial_upscale_float(g.AT.data(), g.lu.data(), g.perm.data(), data, out, 9, 7, 9, 7, 15, 0, 0,
                                         false),
            0);
  for (int i = 0; i < 63; ++i) {
    EXPECT_NEAR(out0[i], grid[i], 2e-3f) << i;
    EXPECT_NEAR(out1[i], 2.25f, 2e-3f) << i;
    EXPECT_EQ(out2[i], out0[i]) << i;
  }
}

TEST(LscPolynomialUpscale, EvaluatesCornerAlignedOnTheOutputGrid) {
  // 9 x 7 to 17 x 13: output (k, j) lies at (1 + k / 2, 1 + j / 2).
  Geometry g(9, 7);
  ASSERT_EQ(lu_decomposition(g.A.data(), g.AT.data(), g.lu.data(), g.perm.data(), 9, 7, 15), 0);
  std::vector<float> grid(63);
  for (int y = 1; y <= 7; ++y) {
    for (int x = 1; x <= 9; ++x) grid[(y - 1) * 9 + (x - 1)] = surface(static_cast<float>(x), static_cast<float>(y));
  }
  std::vector<float> fine(4 * 17 * 13);
  const float* const data[4] = {grid.data(), grid.data(), grid.data(), grid.data()};
  // The four 17 x 13 planes lie back to back, 221 floats apart; only the first is checked.
  float* const out[4] = {&fine[0], &fine[221], &fine[442], &fine[663]};
  ASSERT_EQ(lsc_polynomial_upscale_float(g.AT.data(), g.lu.data(), g.perm.data(), data, out, 9, 7, 17, 13, 15, 0, 0,
                                         false),
            0);
  for (int j = 0; j < 13; ++j) {
    for (int k = 0; k < 17; ++k) {
      // For example, output (3, 4) lies at grid position (2.5, 3).
      EXPECT_NEAR(fine[j * 17 + k], surface(1.0f + k / 2.0f, 1.0f + j / 2.0f), 2e-3f) << k << ", " << j;
    }
  }
}

TEST(LscPolynomialUpscale, TheWindowIgnoresTheBorder) {
  Geometry g(9, 7);
  ASSERT_EQ(lu_decomposition_lsc(g.A.data(), g.AT.data(), g.lu.data(), g.perm.data(), 9, 7, 15, 1, 1), 0);
  std::vector<float> grid(63), bordered(63);
  for (int y = 1; y <= 7; ++y) {
    for (int x = 1; x <= 9; ++x) {
      const float v = surface(static_cast<float>(x), static_cast<float>(y));
      grid[(y - 1) * 9 + (x - 1)] = v;
      const bool border = x == 1 || x == 9 || y == 1 || y == 7;
      // Only points outside the one-point margin window change, and they change to values far from
      // the surface.
      bordered[(y - 1) * 9 + (x - 1)] = border ? 100.0f + x * y : v;
    }
  }
  std::vector<float> a(4 * 63), b(4 * 63);
  const float* const plain[4] = {grid.data(), grid.data(), grid.data(), grid.data()};
  const float* const changed[4] = {bordered.data(), bordered.data(), bordered.data(), bordered.data()};
  float* const out_a[4] = {&a[0], &a[63], &a[126], &a[189]};
  float* const out_b[4] = {&b[0], &b[63], &b[126], &b[189]};
  ASSERT_EQ(lsc_polynomial_upscale_float(g.AT.data(), g.lu.data(), nullptr, plain, out_a, 9, 7, 9, 7, 15, 1, 1, true), 0);
  ASSERT_EQ(lsc_polynomial_upscale_float(g.AT.data(), g.lu.data(), nullptr, changed, out_b, 9, 7, 9, 7, 15, 1, 1, true),
            0);
  // Identical outputs show that the border values never enter the fit.
  for (int i = 0; i < 4 * 63; ++i) EXPECT_EQ(a[i], b[i]) << i;
  // Index 4 * 9 + 4 is the interior point (5, 5), which the windowed fit still recovers.
  EXPECT_NEAR(a[4 * 9 + 4], grid[4 * 9 + 4], 2e-3f);
}

TEST(LscPolynomialUpscale, StatusCodesAndUnwrittenOutputs) {
  Geometry g(5, 5);
  ASSERT_EQ(lu_decomposition(g.A.data(), g.AT.data(), g.lu.data(), g.perm.data(), 5, 5, 15), 0);
  std::vector<float> grid(25, 1.0f);
  std::vector<float> o0(25, -7.0f), o1(25, -7.0f), o2(25, -7.0f), o3(25, -7.0f);
  float* const out[4] = {o0.data(), o1.data(), o2.data(), o3.data()};

  // An output width of 1 writes nothing and succeeds.
  const float* const data[4] = {grid.data(), grid.data(), grid.data(), grid.data()};
  EXPECT_EQ(lsc_polynomial_upscale_float(g.AT.data(), g.lu.data(), nullptr, data, out, 5, 5, 1, 25, 15, 0, 0, false), 0);
  EXPECT_EQ(o0[0], -7.0f);

  // Ten terms return 32 before any output is written.
  EXPECT_EQ(lsc_polynomial_upscale_float(g.AT.data(), g.lu.data(), nullptr, data, out, 5, 5, 5, 5, 10, 0, 0, false), 32);
  EXPECT_EQ(o0[0], -7.0f);

  // A missing channel stops the run: the channels before it stay written.
  const float* const third_missing[4] = {grid.data(), grid.data(), nullptr, grid.data()};
  EXPECT_EQ(
      lsc_polynomial_upscale_float(g.AT.data(), g.lu.data(), nullptr, third_missing, out, 5, 5, 5, 5, 15, 0, 0, false),
      2);
  // The constant channel of ones fits back to 1.
  EXPECT_NEAR(o1[12], 1.0f, 1e-3f);
  // The run returns at the missing channel 2, so channels 2 and 3 keep their sentinels.
  EXPECT_EQ(o2[12], -7.0f);
  EXPECT_EQ(o3[12], -7.0f);

  // Margins that leave no window fail the product.
  EXPECT_EQ(lsc_polynomial_upscale_float(g.AT.data(), g.lu.data(), nullptr, data, out, 5, 5, 5, 5, 15, 3, 0, true), 2);
}

}  // namespace
