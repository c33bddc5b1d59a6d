/*
 * Tests the strided dense-matrix helpers. These are transpose, matrix-matrix and matrix-vector
 * products, their _lsc variants that sum only over grid points inside a margin window, and an LU
 * factorization without pivoting. Each matrix is a pointer with a row stride and a column stride
 * in bytes, so reading with the strides swapped yields the transpose. The tests check exact
 * results, status 32 for mismatched sizes or a missing destination, and status 0 with nothing
 * written for empty sizes.
 */
#include <gtest/gtest.h>

#include "rux/utils/c_utils.h"

namespace {

TEST(TransposeM, StridedCopyTransposesWhenTheStridesSwapRoles) {
  const float src[] = {1, 2, 3, 4, 5, 6};  // dense 2 x 3
  float dst[6] = {};
  // The source is read with strides 12 and 4 as a 2 x 3 matrix, and the result is written with
  // strides 8 and 4 as a dense 3 x 2 matrix.
  ASSERT_EQ(transpose_m(src, 12, 4, 3, 2, dst, 8, 4), 0);
  const float expected[] = {1, 4, 2, 5, 3, 6};  // dense 3 x 2
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], expected[i]) << i;
  float untouched[2] = {9, 9};
  // A zero or negative size returns 0 and writes nothing.
  EXPECT_EQ(transpose_m(src, 12, 4, 0, 2, untouched, 8, 4), 0);
  EXPECT_EQ(transpose_m(src, 12, 4, 3, -1, untouched, 8, 4), 0);
  EXPECT_EQ(untouched[0], 9);
  EXPECT_EQ(transpose_m(src, 12, 4, 3, 2, nullptr, 8, 4), 32);
}

TEST(MulMm, MultipliesStridedMatrices) {
  const float A[] = {1, 2, 3, 4, 5, 6};     // 2 x 3
  const float B[] = {7, 8, 9, 10, 11, 12};  // 3 x 2
  float C[4] = {};
  // For example, C[0] = 1 * 7 + 2 * 9 + 3 * 11 = 58.
  ASSERT_EQ(mul_mm(A, 12, 4, 3, 2, B, 8, 4, 2, 3, C, 8, 4), 0);
  const float expected[] = {58, 64, 139, 154};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(C[i], expected[i]) << i;
  // B read as the transpose of a dense 2 x 3 (row stride 4, column stride 12); C written column-major.
  const float BT[] = {7, 9, 11, 8, 10, 12};
  float CT[4] = {};
  ASSERT_EQ(mul_mm(A, 12, 4, 3, 2, BT, 4, 12, 2, 3, CT, 4, 8), 0);
  const float expected_ct[] = {58, 139, 64, 154};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(CT[i], expected_ct[i]) << i;

  float untouched[4] = {-1, -1, -1, -1};
  // B has 4 rows against A's 3 columns, so the call returns 32; zero rows of A return 0 with C
  // untouched.
  EXPECT_EQ(mul_mm(A, 12, 4, 3, 2, B, 8, 4, 2, 4, untouched, 8, 4), 32);
  EXPECT_EQ(mul_mm(A, 12, 4, 3, 0, B, 8, 4, 2, 3, untouched, 8, 4), 0);
  EXPECT_EQ(untouched[0], -1);
}

TEST(MulMv, MultipliesByAStridedVector) {
  const float A[] = {1, 2, 3, 4, 5, 6};
  const float x[] = {1, -5, 2, -5, 3};  // elements every 8 bytes
  float y[4] = {0, 7, 0, 7};
  // Strides of 8 bytes read x as 1, 2, 3, skipping each -5, and write only y[0] and y[2].
  ASSERT_EQ(mul_mv(A, 12, 4, 3, 2, x, 8, 3, y, 8), 0);
  EXPECT_EQ(y[0], 14);  // 1 + 4 + 9
  EXPECT_EQ(y[1], 7);
  EXPECT_EQ(y[2], 32);  // 4 + 10 + 18
  // A vector length of 2 against A's 3 columns returns 32.
  EXPECT_EQ(mul_mv(A, 12, 4, 3, 2, x, 8, 2, y, 8), 32);
}

TEST(MulLsc, SumOnlyOverTheWindowPoints) {
  // One row of 12 grid-point values k + 1 (a 4 x 3 grid), times a column of ones.
  float A[12];
  float ones[12];
  for (int k = 0; k < 12; ++k) {
    A[k] = static_cast<float>(k + 1);
    ones[k] = 1.0f;
  }
  struct Case {
    const char* name;
    uint32_t grid_rows, grid_cols, row_margin, col_margin;
    int32_t status;
    float expected;
  } cases[] = {
      {"no margins", 4, 3, 0, 0, 0, 78.0f},
      {"one row off the top and bottom: points 3 to 8", 4, 3, 1, 0, 0, 39.0f},    // 4 + ... + 9
      {"one column off each side: points 1, 4, 7, 10", 4, 3, 0, 1, 0, 26.0f},   // 2 + 5 + 8 + 11
      {"both: points 4 and 7", 4, 3, 1, 1, 0, 13.0f},
      {"low 16 bits of the margins", 4, 3, 0x10001u, 0x10001u, 0, 13.0f},
      {"a window without columns", 4, 3, 0, 2, 32, -1.0f},
      {"a window without rows", 4, 3, 2, 0, 32, -1.0f},
      {"a grid larger than the matrices", 5, 3, 0, 0, 32, -1.0f},
  };
  // Grid point k sits at row k / 3 and column k % 3. A row margin drops whole grid rows and a
  // column margin drops grid columns, so only the values of the remaining points are summed.
  for (const Case& c : cases) {
    float C = -1.0f;
    EXPECT_EQ(mul_mm_lsc(A, 48, 4, 12, 1, ones, 4, 4, 1, 12, &C, 4, 4, c.grid_rows, c.grid_cols, c.row_margin,
                         c.col_margin),
              c.status)
        << c.name;
    // On failure C keeps its -1.
    EXPECT_EQ(C, c.expected) << c.name;
    float y = -1.0f;
    // The vector variant must give the same window, sum and status.
    EXPECT_EQ(mul_mv_lsc(A, 48, 4, 12, 1, ones, 4, 12, &y, 4, c.grid_rows, c.grid_cols, c.row_margin, c.col_margin),
              c.status)
        << c.name;
    EXPECT_EQ(y, c.expected) << c.name;
  }
}

TEST(LuDecompositionM, FactorsWithoutPivoting) {
  const float m2[] = {4, 3, 6, 3};
  float lu2[4] = {};
  int32_t perm2[2] = {-1, -1};
  // For [[4, 3], [6, 3]] the multiplier is 6 / 4 = 1.5 and the pivot is 3 - 1.5 * 3 = -1.5, with
  // no row swap even though 6 > 4. The result keeps U on and above the diagonal and L below it.
  ASSERT_EQ(lu_decomposition_m(m2, 8, 4, perm2, lu2, 8, 4, 2), 0);
  const float expected2[] = {4, 3, 1.5f, -1.5f};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lu2[i], expected2[i]) << i;
  EXPECT_EQ(perm2[0], 0);
  EXPECT_EQ(perm2[1], 1);

  // [[2, 1, 1], [4, 3, 3], [8, 7, 9]] = L U with L = [[1], [2, 1], [4, 3, 1]], U = [[2, 1, 1], [1, 1], [2]].
  // The source is read through its strides: here column-major with a padded column.
  const float m3_columns[] = {2, 4, 8, 0, 1, 3, 7, 0, 1, 3, 9, 0};
  float lu3[9] = {};
  int32_t perm3[3] = {};
  // The source strides 4 and 16 read the columns; the factors are written densely by rows.
  ASSERT_EQ(lu_decomposition_m(m3_columns, 4, 16, perm3, lu3, 12, 4, 3), 0);
  const float expected3[] = {2, 1, 1, 2, 1, 1, 4, 3, 2};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lu3[i], expected3[i]) << i;
  EXPECT_EQ(perm3[2], 2);

  // No source: a zero matrix, whose zero pivots give non-finite factors.
  ASSERT_EQ(lu_decomposition_m(nullptr, 8, 4, perm2, lu2, 8, 4, 2), 0);
  // The zero first pivot stays 0, and the multiplier below it becomes NaN.
  EXPECT_EQ(lu2[0], 0.0f);
  EXPECT_NE(lu2[2], lu2[2]);  // 0 / 0
  // Size 0 or a null destination returns 32.
  EXPECT_EQ(lu_decomposition_m(m2, 8, 4, perm2, lu2, 8, 4, 0), 32);
  EXPECT_EQ(lu_decomposition_m(m2, 8, 4, perm2, nullptr, 8, 4, 2), 32);
}

}  // namespace
