#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rux/utils/c_utils.h"

namespace {

// ---- Partial exchange selection ------------------------------------------------------------------

TEST(CalculateIthSmallest, PartlyOrdersTheWorkWindowAroundRankK) {
  const int32_t src[] = {5, 1, 4, 2, 3};
  int32_t work[5] = {};
  EXPECT_EQ(calculate_ith_smallest(src, work, 0, 5, 2), 3);
  EXPECT_EQ(std::min(work[0], work[1]), 1);
  EXPECT_EQ(std::max(work[0], work[1]), 2);
  EXPECT_EQ(work[2], 3);
  EXPECT_EQ(std::min(work[3], work[4]), 4);
  EXPECT_EQ(std::max(work[3], work[4]), 5);
  const int32_t unchanged[] = {5, 1, 4, 2, 3};
  EXPECT_TRUE(std::equal(src, src + 5, unchanged));
}

TEST(CalculateIthSmallest, SelectsEveryRankOfAnOffsetWindow) {
  // The window is elements 1 to 6; the elements around it are neither read nor written.
  const int32_t src[] = {-100, 7, -2, 9, 0, 7, 3, 100};
  const int32_t sorted[] = {-2, 0, 3, 7, 7, 9};
  for (int32_t k = 0; k < 6; ++k) {
    int32_t work[8] = {-7, -7, -7, -7, -7, -7, -7, -7};
    EXPECT_EQ(calculate_ith_smallest(src, work, 1, 6, k), sorted[k]) << k;
    EXPECT_EQ(calculate_ith_smallest_int32(src, work, 1, 6, static_cast<uint32_t>(k)), sorted[k]) << k;
    EXPECT_EQ(work[0], -7);
    EXPECT_EQ(work[7], -7);
    for (int32_t i = 1; i < 1 + k; ++i) EXPECT_LE(work[i], sorted[k]) << k;
    for (int32_t i = 2 + k; i < 7; ++i) EXPECT_GE(work[i], sorted[k]) << k;
    // Without a work array the own copy gives the same value and the source stays as it was.
    EXPECT_EQ(calculate_ith_smallest(src, nullptr, 1, 6, k), sorted[k]) << k;
  }
  EXPECT_EQ(src[2], -2);
}

TEST(CalculateIthSmallest, FloatsAndMissingSources) {
  const float src[] = {2.5f, -1.0f, 7.0f, 0.5f};
  float work[4];
  EXPECT_EQ(calculate_ith_smallest_f(src, work, 0, 4, 1), 0.5f);
  EXPECT_EQ(calculate_ith_smallest_f(src, nullptr, 0, 4, 3), 7.0f);
  // Without a source the window is zero.
  int32_t iwork[3] = {5, 5, 5};
  EXPECT_EQ(calculate_ith_smallest(nullptr, iwork, 0, 3, 1), 0);
  EXPECT_EQ(iwork[2], 0);
  EXPECT_EQ(calculate_ith_smallest_f(nullptr, nullptr, 0, 3, 2), 0.0f);
}

TEST(CalculateIthSmallest, RankOutsideTheWindowIsABadArgument) {
  const int32_t src[] = {5, 1, 4};
  int32_t work[3] = {9, 9, 9};
  const float fsrc[] = {5.0f, 1.0f, 4.0f};
  float fwork[3] = {9.0f, 9.0f, 9.0f};
  EXPECT_EQ(calculate_ith_smallest(src, work, 0, 3, 3), 32);
  EXPECT_EQ(calculate_ith_smallest(src, work, 0, 3, -1), 32);
  EXPECT_EQ(calculate_ith_smallest(src, work, 0, 0, 0), 32);
  EXPECT_EQ(calculate_ith_smallest_int32(src, work, 0, 3, 3), 32);
  EXPECT_EQ(calculate_ith_smallest_f(fsrc, fwork, 0, 3, 3), 32.0f);
  EXPECT_EQ(work[0], 9);  // nothing written
  EXPECT_EQ(fwork[0], 9.0f);
}

// ---- Quickselect with tolerance ------------------------------------------------------------------

TEST(CalculateIthSmallestQuicksort, SelectsTheRankAndItsIndex) {
  const float src[] = {5.0f, 1.0f, 4.0f, 2.0f, 3.0f};
  const int32_t index[] = {10, 11, 12, 13, 14};
  struct Case {
    uint32_t k, tolerance;
    float expected;
    int32_t expected_index;
  } cases[] = {
      {1, 0, 1.0f, 11},
      {2, 0, 2.0f, 13},
      {3, 0, 3.0f, 14},
      {4, 0, 4.0f, 12},
      {5, 0, 5.0f, 10},
      // The first pivot, 3, has rank 3: within 2 of the rank 1 asked for.
      {1, 2, 3.0f, 14},
  };
  for (const Case& c : cases) {
    float work[5];
    int32_t work_index[5];
    int32_t out = -1;
    EXPECT_EQ(calculate_ith_smallest_quicksort(src, work, index, work_index, 0, 5, c.k, c.tolerance, &out),
              c.expected)
        << c.k;
    EXPECT_EQ(out, c.expected_index) << c.k;
    // Without work arrays the source and its index array are left alone.
    out = -1;
    EXPECT_EQ(calculate_ith_smallest_quicksort(src, nullptr, index, nullptr, 0, 5, c.k, c.tolerance, &out),
              c.expected)
        << c.k;
    EXPECT_EQ(out, c.expected_index) << c.k;
  }
  const float src_before[] = {5.0f, 1.0f, 4.0f, 2.0f, 3.0f};
  const int32_t index_before[] = {10, 11, 12, 13, 14};
  EXPECT_TRUE(std::equal(src, src + 5, src_before));
  EXPECT_TRUE(std::equal(index, index + 5, index_before));
}

TEST(CalculateIthSmallestQuicksort, RanksCountWithinTheWindow) {
  const float src[] = {100.0f, 5.0f, 1.0f, 4.0f, 2.0f, 3.0f};
  float work[6] = {-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
  int32_t out = -1;
  EXPECT_EQ(calculate_ith_smallest_quicksort(src, work, nullptr, nullptr, 1, 5, 1, 0, &out), 1.0f);
  EXPECT_EQ(out, -1);  // no index array travels
  EXPECT_EQ(work[0], -1.0f);
  EXPECT_EQ(calculate_ith_smallest_quicksort(src, work, nullptr, nullptr, 1, 5, 5, 0, nullptr), 5.0f);
}

TEST(CalculateIthSmallestQuicksort, RankOutsideTheWindowReturnsTheFirstElementUntouched) {
  // {7, 5, 1, 4}: rank 0, and a rank above count, return src[0] = 7 (element 0, also for the
  // window [1, 4)) and write neither the work arrays nor out_index. Rank 1 of the window [0, 3)
  // is its minimum, 1, whose index 12 travels with it.
  const float src[] = {7.0f, 5.0f, 1.0f, 4.0f};
  const int32_t index[] = {10, 11, 12, 13};
  struct Case {
    uint32_t start, count, k;
    float expected;
    int32_t expected_index;
    bool written;
  } cases[] = {
      {0, 3, 0, 7.0f, -1, false}, {1, 3, 0, 7.0f, -1, false},    {0, 3, 4, 7.0f, -1, false},
      {1, 3, 4, 7.0f, -1, false}, {1, 3, 1000, 7.0f, -1, false}, {0, 3, 1, 1.0f, 12, true},
  };
  for (const Case& c : cases) {
    const std::string what = "start " + std::to_string(c.start) + ", k " + std::to_string(c.k);
    float work[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    int32_t work_index[4] = {-1, -1, -1, -1};
    int32_t out = -1;
    EXPECT_EQ(calculate_ith_smallest_quicksort(src, work, index, work_index, c.start, c.count, c.k, 0, &out),
              c.expected)
        << what;
    EXPECT_EQ(out, c.expected_index) << what;
    EXPECT_EQ(work[1] != -1.0f, c.written) << what;
    EXPECT_EQ(work_index[1] != -1, c.written) << what;
  }
  // Without a source there is nothing to read: 0.
  int32_t out = -1;
  EXPECT_EQ(calculate_ith_smallest_quicksort(nullptr, nullptr, nullptr, nullptr, 0, 3, 0, 0, &out), 0.0f);
  EXPECT_EQ(calculate_ith_smallest_quicksort(nullptr, nullptr, nullptr, nullptr, 0, 3, 4, 0, &out), 0.0f);
  EXPECT_EQ(out, -1);
}

TEST(SwapF, ExchangesTwoValues) {
  float a = 1.5f, b = -2.0f;
  swap_f(&a, &b);
  EXPECT_EQ(a, -2.0f);
  EXPECT_EQ(b, 1.5f);
  swap_f(&a, nullptr);
  EXPECT_EQ(a, -2.0f);
}

}  // namespace
