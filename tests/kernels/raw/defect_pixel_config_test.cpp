// Configuration arithmetic of the defect pixel kernels: detection curves into eight-knot units,
// the four-knot units, HDR weights, exposure ratios, SVE masks and the IR layouts. Expected values
// are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "kernels/raw/dpc_config.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "support/frame_builders.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::vec;

namespace dpc = rux_dpc_utils;
constexpr int32_t kUnset = rux_test::kUntouched;

// ---------------------------------------------------------------------------------------------
// prepareCU

struct CurveCase {
  std::string name;
  int32_t x[3], y[3];
  int32_t cu_x[8], cu_y[7], cu_slope[7];
};

// 1. x = {513, 1966, 4089}: fixed {513, 1966, 3839}, quantised {512, 1952, 3840}; n = 46 > 6, step
//    288: knots 512 800 1088 1376 1664 1952 3840 4064. y = {0, 0, 2000}: the square-root part is
//    flat 0 (t = 0), 3840 >= 3839 is y[2]. Slope 5 = 2000 / 1888 x 256 = 271.19 -> 271.
// 2. x = {0, 64, 1000}: quantised {0, 64, 992}, n = 3: knots 0 32 64 | 992 1024 1056 1088 | 4064.
//    y = {0, 0, 936}: the line h = 1 gives 936 - 1000 + (K + 1): 1 at 64, 929 at 992, then 936.
//    Slopes: 1/32 x 256 = 8, 928/928 x 256 = 256, 7/32 x 256 = 56.
// 3. The pairs of 2 given out of order: sorted the same, but cu_y[0] is the caller's y[0] (936).
const CurveCase kCurveCases[] = {
    {"record defaults x",
     {513, 1966, 4089},
     {0, 0, 2000},
     {16, 25, 34, 43, 52, 61, 120, 127},
     {0, 0, 0, 0, 0, 0, 2000},
     {0, 0, 0, 0, 0, 271, 0}},
    {"short first segment",
     {0, 64, 1000},
     {0, 0, 936},
     {0, 1, 2, 31, 32, 33, 34, 127},
     {0, 0, 1, 929, 936, 936, 936},
     {0, 8, 256, 56, 0, 0, 0}},
    {"unsorted knots",
     {1000, 0, 64},
     {936, 0, 0},
     {0, 1, 2, 31, 32, 33, 34, 127},
     {936, 0, 1, 929, 936, 936, 936},
     {0, 8, 256, 56, 0, 0, 0}},
};

TEST(DpcConfig, PrepareCuTurnsThreeKnotsIntoEightKnotUnits) {
  for (const CurveCase& c : kCurveCases) {
    int32_t cu_x[8], cu_y[7], cu_slope[7];
    dpc::prepareCU(c.x, c.y, cu_x, cu_y, cu_slope);
    EXPECT_EQ(vec(cu_x), vec(c.cu_x)) << c.name;
    EXPECT_EQ(vec(cu_y), vec(c.cu_y)) << c.name;
    EXPECT_EQ(vec(cu_slope), vec(c.cu_slope)) << c.name;
  }
}

TEST(DpcConfig, EnsureValidXSpreadsAndLimitsTheKnots) {
  // x[1] closer than 32 to x[0] moves to 132; x[2] below 256 becomes 256; 100/32 = 3.125 -> 96.
  const int32_t x[3] = {100, 110, 200};
  int32_t fixed[3], quantized[3];
  dpc::ensureValidX(x, fixed, quantized);
  EXPECT_EQ(vec(fixed), (std::vector<int32_t>{100, 132, 256}));
  EXPECT_EQ(vec(quantized), (std::vector<int32_t>{96, 128, 256}));
}

TEST(DpcConfig, PrepareCuWithHugeKnotsStaysDefined) {
  // Far outside the 12-bit range: no overflow (the sanitizers watch), the last knot stays 127.
  const int32_t x[3] = {2147483647, -2147483647 - 1, 2147483647};
  const int32_t y[3] = {-2147483647 - 1, 2147483647, 5};
  int32_t cu_x[8], cu_y[7], cu_slope[7];
  dpc::prepareCU(x, y, cu_x, cu_y, cu_slope);
  EXPECT_EQ(cu_x[7], 127);
  EXPECT_EQ(cu_y[0], y[0]);
  for (int32_t s : cu_slope) {
    EXPECT_GE(s, -32768);
    EXPECT_LE(s, 32767);
  }
}

// ---------------------------------------------------------------------------------------------
// Four-knot units and thresholds

TEST(DpcConfig, DirectionalDetailsFollowTheLineFrom20To80) {
  struct Case {
    int32_t threshold;
    int32_t out[5];
  };
  // 50: 66 + 54/60 x 30 = 93; 81 + 39.5 = 120.5 -> 121; 26 + 6 = 32; 82 - 16 = 66;
  // 192 - 52.5 = 139.5 -> 140.
  const Case cases[] = {
      {20, {66, 81, 26, 82, 192}}, {80, {120, 160, 38, 50, 87}}, {0, {0, 0, 0, 0, 0}}, {50, {93, 121, 32, 66, 140}}};
  for (const Case& c : cases) {
    int32_t o[5];
    EXPECT_EQ(dpc::setDirectionalDetails(c.threshold, &o[0], &o[1], &o[2], &o[3], &o[4]), 0);
    EXPECT_EQ(vec(o), vec(c.out)) << c.threshold;
  }
  EXPECT_EQ(dpc::setDirectionalDetails(20, nullptr, nullptr, nullptr, nullptr, nullptr), 32);
}

struct UnitCase {
  std::string name;
  int32_t (*make)(int32_t, int32_t[4], int32_t[3], int32_t[3]);
  int32_t argument;
  int32_t x[4], y[3], slope[3];
};

// softness 0 acts as 1: 256/1 x 8 = 2048 -> 1023; 200 as 125: 16.38 -> 16; 16: 128.
// median blend 16: round(12.8) = 13; power 0: max(0, 1) = 1.
// ridge 40: w = 25.2 -> 25, x {0, 25, 102, 127}, 128/77 x 8 = 13.3 -> 13; ridge 1: w = 0.63 -> the
// fixed {0, 1, 126, 127} with 128/125 x 8 = 8.19 -> 8; ridge 200: r = 126, 128/-125 x 8 -> -8.
const UnitCase kUnitCases[] = {
    {"softness 0", dpc::setCfgUnitFix, 0, {0, 1, 126, 127}, {0, 256, 256}, {1023, 0, 0}},
    {"softness 200", dpc::setCfgUnitFix, 200, {0, 125, 126, 127}, {0, 256, 256}, {16, 0, 0}},
    {"softness 16", dpc::setCfgUnitFix, 16, {0, 16, 126, 127}, {0, 256, 256}, {128, 0, 0}},
    {"median blend 16", dpc::configMedBlend, 16, {0, 13, 62, 63}, {16, 0, 0}, {-10, 0, 0}},
    {"median blend 0", dpc::configMedBlend, 0, {0, 1, 62, 63}, {0, 0, 0}, {-10, 0, 0}},
    {"ridge 40", dpc::setRidgeConfig, 40, {0, 25, 102, 127}, {0, 0, 128}, {0, 13, 0}},
    {"ridge 1", dpc::setRidgeConfig, 1, {0, 1, 126, 127}, {0, 0, 128}, {0, 8, 0}},
    {"ridge 200", dpc::setRidgeConfig, 200, {0, 126, 1, 127}, {0, 0, 128}, {0, -8, 0}},
};

TEST(DpcConfig, FourKnotUnits) {
  for (const UnitCase& c : kUnitCases) {
    int32_t x[4], y[3], slope[3];
    EXPECT_EQ(c.make(c.argument, x, y, slope), 0) << c.name;
    EXPECT_EQ(vec(x), vec(c.x)) << c.name;
    EXPECT_EQ(vec(y), vec(c.y)) << c.name;
    EXPECT_EQ(vec(slope), vec(c.slope)) << c.name;
    EXPECT_EQ(c.make(c.argument, nullptr, y, slope), 32) << c.name;
  }
}

TEST(DpcConfig, MedianProtectionFollowsTheSquareRootShapeAt60) {
  // d = 100 + 200 / 11.2694273 x 7.74596691 = 237.47: slope 137.47/60 x 8 = 18.3 -> 18,
  // 62.53/66 x 8 = 7.58 -> 8. Equal thresholds give a flat unit.
  int32_t x[4], y[3], slope[3];
  ASSERT_EQ(dpc::setMedProtection(300, 100, x, y, slope), 0);
  EXPECT_EQ(vec(x), (std::vector<int32_t>{0, 60, 126, 127}));
  EXPECT_EQ(vec(y), (std::vector<int32_t>{100, 237, 300}));
  EXPECT_EQ(vec(slope), (std::vector<int32_t>{18, 8, 0}));
  ASSERT_EQ(dpc::setMedProtection(64, 64, x, y, slope), 0);
  EXPECT_EQ(vec(y), (std::vector<int32_t>{64, 64, 64}));
  EXPECT_EQ(vec(slope), (std::vector<int32_t>{0, 0, 0}));
}

// ---------------------------------------------------------------------------------------------
// White balance and exposures

TEST(DpcConfig, HdrWeightsFromRevisedGains) {
  // gr 1, r 2, b 0.05, gb 1: m = 2, b raised to 2/16 = 0.125. v: gr 0.5 -> 128 / 512, r 1 ->
  // 256 / 256, b 0.0625 -> 16 / 4096, gb 0.5 -> 128 / 512; rows gr r gr r / b gb b gb.
  rux::jeb_rux_algo_wb_gains_accurate_t gains{};
  gains.gr = 1.0f;
  gains.r = 2.0f;
  gains.b = 0.05f;
  gains.gb = 1.0f;
  ASSERT_EQ(dpc::reviseWbGains(&gains), 0);
  EXPECT_EQ(gains.b, 0.125f);
  EXPECT_EQ(gains.r, 2.0f);
  int32_t factors[16], inverse[16];
  ASSERT_EQ(dpc::createHdrWeights(&gains, factors, inverse), 0);
  const int32_t want_factors[16] = {128, 256, 128, 256, 16, 128, 16, 128, 128, 256, 128, 256, 16, 128, 16, 128};
  const int32_t want_inverse[16] = {512, 256, 512, 256, 4096, 512, 4096, 512, 512, 256, 512, 256, 4096, 512, 4096, 512};
  EXPECT_EQ(vec(factors), vec(want_factors));
  EXPECT_EQ(vec(inverse), vec(want_inverse));

  // All gains 0: nothing written.
  rux::jeb_rux_algo_wb_gains_accurate_t zero{};
  rux_test::poison(factors);
  rux_test::poison(inverse);
  EXPECT_EQ(dpc::createHdrWeights(&zero, factors, inverse), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(factors[i], kUnset);
  EXPECT_EQ(dpc::reviseWbGains(nullptr), 32);
}

TEST(DpcConfig, ExposureTimeRatios) {
  struct Case {
    std::string name;
    int32_t count;
    int32_t times[4];
    int32_t ratio_count;
    float ratios[4];
  };
  // {400, 100, 200} sorts to 100 200 400: ratios 2, 4 and the closing 1. The count is the
  // exposure count less one whatever the times: {100, 0} sorts to 0 100, 100 / 0 = +inf;
  // {200, -50, 100, 300} sorts to -50 100 200 300: -2, -4, -6 and 1.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"two exposures", 2, {1000, 250}, 1, {4.0f, 1.0f}},
      {"three exposures", 3, {400, 100, 200}, 2, {2.0f, 4.0f, 1.0f}},
      {"five exposures", 5, {1, 2, 3, 4}, 0, {}},
      {"one exposure", 1, {100}, 0, {}},
      {"shortest time 0", 2, {100, 0}, 1, {kInf, 1.0f}},
      {"negative shortest time", 4, {200, -50, 100, 300}, 3, {-2.0f, -4.0f, -6.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    rux::jeb_rux_algo_exposure_parameters_t exposure{};
    exposure.num_of_exposures = c.count;
    for (int i = 0; i < 4; ++i) exposure.exposure_times[i] = c.times[i];
    int32_t count = -7;
    float ratios[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    EXPECT_EQ(dpc::calculateEtr(count, ratios, &exposure), 0) << c.name;
    EXPECT_EQ(count, c.ratio_count) << c.name;
    for (int k = 0; k < 4; ++k) {
      const float want = c.ratio_count > 0 && k <= c.ratio_count ? c.ratios[k] : -1.0f;
      EXPECT_EQ(ratios[k], want) << c.name << " ratio " << k;
    }
  }
  // Three exposures all of time 0: two ratios 0 / 0, not numbers, and the closing 1.
  rux::jeb_rux_algo_exposure_parameters_t zero{};
  zero.num_of_exposures = 3;
  int32_t count = -7;
  float ratios[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
  EXPECT_EQ(dpc::calculateEtr(count, ratios, &zero), 0);
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(std::isnan(ratios[0]));
  EXPECT_TRUE(std::isnan(ratios[1]));
  EXPECT_EQ(ratios[2], 1.0f);
  EXPECT_EQ(ratios[3], -1.0f);
}

TEST(DpcConfig, SvePatternScalesOnlyByFinitePositiveRatios) {
  // Ratio count 2 and the pattern's columns e = 0 1 2 0: e divides by ratios[2 - e], so
  // column 1 by ratios[1] and column 2 by ratios[0] = 4 (1000 / 4 = 250). A ratio at ratios[1]
  // that is not a finite positive number leaves column 1 at 1000; 8 is the finite positive
  // control (125).
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    float ratio;
    int32_t column1;
  } cases[] = {
      {"8", 8.0f, 125},  {"NaN", std::nanf(""), 1000}, {"+inf", kInf, 1000}, {"-inf", -kInf, 1000},
      {"0", 0.0f, 1000}, {"-0", -0.0f, 1000},          {"-2", -2.0f, 1000},
  };
  constexpr uint8_t kColumns[16] = {0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0};
  for (const auto& c : cases) {
    jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 64, 64, 64, {0, 0, 0, 0});
    vuq_general_data_t sensor{};
    std::memcpy(sensor.sve_pattern, kColumns, 16);
    int32_t values[16];
    std::fill(values, values + 16, 1000);
    int32_t count = 2;
    float ratios[4] = {4.0f, c.ratio, 1.0f, 0.0f};
    uint8_t index[16] = {};
    EXPECT_EQ(dpc::calculateSvePattern(&info, &sensor, values, count, ratios, index), 0) << c.name;
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(values[4 * r + 0], 1000) << c.name;
      EXPECT_EQ(values[4 * r + 1], c.column1) << c.name;
      EXPECT_EQ(values[4 * r + 2], 250) << c.name;
      EXPECT_EQ(values[4 * r + 3], 1000) << c.name;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// SVE masks

// The twelve entries of a block for a neighbour with base N: 8 N N-16 36 N N+12 12 N N-12 40 N N+16.
std::vector<int32_t> block(int32_t n) { return {8, n, n - 16, 36, n, n + 12, 12, n, n - 12, 40, n, n + 16}; }
constexpr int32_t kUp = 17, kRight = 25, kDown = 31, kLeft = 23;

std::vector<int32_t> masks_at(const int32_t* masks, int position) {
  return std::vector<int32_t>(masks + 24 * position, masks + 24 * position + 24);
}
std::vector<int32_t> two_blocks(int32_t first, int32_t second) {
  std::vector<int32_t> v = block(first);
  const std::vector<int32_t> b = block(second);
  v.insert(v.end(), b.begin(), b.end());
  return v;
}

// Exposure blocks of 2 x 2: every position has exactly two same-exposure neighbours.
constexpr uint8_t kBlocks2x2[16] = {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0};
// Exposure rows of 2: position 0 has three (down, left, right).
constexpr uint8_t kRows2[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};

TEST(DpcConfig, SveMasksFromTheExposurePattern) {
  int32_t masks[384];
  rux_test::poison(masks);
  ASSERT_EQ(dpc::createSVEPmasks(kBlocks2x2, masks), 0);
  // (0,0): up (3,0) is 1, down (1,0) 0, left (0,3) 1, right (0,1) 0 -> down, right.
  EXPECT_EQ(masks_at(masks, 0), two_blocks(kDown, kRight));
  // (0,1): down, left. (1,0): up, right. (1,1): up, left.
  EXPECT_EQ(masks_at(masks, 1), two_blocks(kDown, kLeft));
  EXPECT_EQ(masks_at(masks, 4), two_blocks(kUp, kRight));
  EXPECT_EQ(masks_at(masks, 5), two_blocks(kUp, kLeft));

  // Three neighbours at position 0: 8 at once, the table cleared.
  rux_test::poison(masks);
  EXPECT_EQ(dpc::createSVEPmasks(kRows2, masks), 8);
  for (int32_t m : masks) EXPECT_EQ(m, 0);
  EXPECT_EQ(dpc::createSVEPmasks(kRows2, nullptr), 32);
}

TEST(DpcConfig, NeighbourSearchWritesAtMostTwoSlots) {
  // A uniform pattern gives four matches: counted, never written past the two slots.
  const uint8_t uniform[16] = {};
  dpc::SVENeighbor out[3] = {dpc::SVE_LEFT, dpc::SVE_LEFT, dpc::SVE_LEFT};
  EXPECT_EQ(dpc::getSVENeighbors(1, 2, uniform, 0, out), 8);
  EXPECT_EQ(out[0], dpc::SVE_UP);
  EXPECT_EQ(out[1], dpc::SVE_DOWN);
  EXPECT_EQ(out[2], dpc::SVE_LEFT);
}

struct SveCase {
  std::string name;
  int32_t exposures;
  int32_t times[3];
  const uint8_t* pattern;
  jeb_rectangle crop;
  int32_t status;
  std::vector<int32_t> mask0;   // the 24 entries of position 0 (empty: the caller's table stays)
  std::vector<int32_t> values;  // the 16 values afterwards (all 256 before)
};

// Three exposures of 100, 200, 400: ratios {2, 4, 1}, n = 2; an index e divides by ratios[2 - e]:
// e 0 by 1, e 1 by 4 (64), e 2 by 2 (128). An index 3 has no ratio: value kept, status 8.
constexpr uint8_t kThree[16] = {0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0};
constexpr uint8_t kBeyond[16] = {0, 1, 2, 3, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0};
const std::vector<int32_t> kThreeValues = {256, 64, 128, 256, 256, 64, 128, 256, 256, 64, 128, 256, 256, 64, 128, 256};
const std::vector<int32_t> kBeyondValues = {256, 64, 128, 256, 256, 64, 128, 256, 256, 64, 128, 256, 256, 64, 128, 256};
const std::vector<int32_t> kAll256(16, 256);

const SveCase kSveCases[] = {
    // Two exposures: masks from the pattern, values as given.
    {"two exposures", 2, {100, 400}, kBlocks2x2, {0, 0, 0, 0}, 0, two_blocks(kDown, kRight), kAll256},
    // Crop left 1: position 0 reads pattern column 1 (0,1) -> its neighbours down, left.
    {"two exposures, crop left 1", 2, {100, 400}, kBlocks2x2, {1, 0, 0, 0}, 0, two_blocks(kDown, kLeft), kAll256},
    // No SVE masks: the default table, whose position 0 is (down, left), and status 8.
    {"three neighbours", 2, {100, 400}, kRows2, {0, 0, 0, 0}, 8, two_blocks(kDown, kLeft), kAll256},
    {"three exposures", 3, {100, 200, 400}, kThree, {0, 0, 0, 0}, 0, {}, kThreeValues},
    {"index beyond the exposures", 3, {100, 200, 400}, kBeyond, {0, 0, 0, 0}, 8, {}, kBeyondValues},
    // A shortest time of 0 still counts the exposures: two exposures take the masks of the
    // pattern; three have ratios {inf, inf, 1} (or 0 / 0 for all times 0), which scale nothing.
    {"two exposures, shortest time 0", 2, {0, 400}, kBlocks2x2, {0, 0, 0, 0}, 0, two_blocks(kDown, kRight), kAll256},
    {"three exposures, shortest time 0", 3, {0, 200, 400}, kThree, {0, 0, 0, 0}, 0, {}, kAll256},
    {"three exposures, all times 0", 3, {0, 0, 0}, kThree, {0, 0, 0, 0}, 0, {}, kAll256},
    // {-100, 200, 400}: ratios {-2, -4, 1}; the negative ones scale nothing.
    {"three exposures, negative shortest time", 3, {-100, 200, 400}, kThree, {0, 0, 0, 0}, 0, {}, kAll256},
};

TEST(DpcConfig, CalcSveBuildsConstantsMasksAndRidge) {
  for (const SveCase& c : kSveCases) {
    rux::jeb_rux_algo_exposure_parameters_t exposure{};
    exposure.num_of_exposures = c.exposures;
    for (int i = 0; i < 3; ++i) exposure.exposure_times[i] = c.times[i];
    jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 64, 64, 64, c.crop);
    vuq_general_data_t sensor{};
    std::memcpy(sensor.sve_pattern, c.pattern, 16);
    int32_t constants[48], values[16], masks[384], x[4], y[3], slope[3];
    std::fill(values, values + 16, 256);
    rux_test::poison(masks);
    EXPECT_EQ(dpc::calcSVE(&exposure, &info, &sensor, 40, constants, values, masks, x, y, slope), c.status) << c.name;
    // (32, 16, 44) x 4, (16, 4, 32) x 4, twice.
    EXPECT_EQ(std::vector<int32_t>(constants, constants + 6), (std::vector<int32_t>{32, 16, 44, 32, 16, 44})) << c.name;
    EXPECT_EQ(std::vector<int32_t>(constants + 12, constants + 15), (std::vector<int32_t>{16, 4, 32})) << c.name;
    EXPECT_EQ(std::vector<int32_t>(constants + 24, constants + 27), (std::vector<int32_t>{32, 16, 44})) << c.name;
    if (c.mask0.empty()) {
      EXPECT_EQ(masks[0], kUnset) << c.name;
    } else {
      EXPECT_EQ(masks_at(masks, 0), c.mask0) << c.name;
    }
    EXPECT_EQ(vec(values), c.values) << c.name;
    EXPECT_EQ(vec(x), (std::vector<int32_t>{0, 25, 102, 127})) << c.name;  // ridge 40, as above
  }
}

// ---------------------------------------------------------------------------------------------
// Sensor family and IR layouts

TEST(DpcConfig, TypeSelectionByColourOrder) {
  const std::pair<uint16_t, int32_t> cases[] = {{0, 0},   {3, 0},   {4, 2},   {11, 2},  {12, 0},  {127, 0},
                                                {128, 1}, {131, 1}, {132, 0}, {256, 2}, {263, 2}, {264, 0}};
  for (const auto& c : cases) {
    int32_t type = -1;
    dpc::getTypeSelection(c.first, &type);
    EXPECT_EQ(type, c.second) << c.first;
  }
}

TEST(DpcConfig, IrLayoutsFollowTheCropPhase) {
  // Colour order 6 with crop (4, 6): rows start at row 2 of 1111 / 5151 / 1111 / 5151.
  int32_t pelest[16];
  jeb_rectangle crop{4, 6, 0, 0};
  ASSERT_EQ(dpc::createPelestType(6, pelest, &crop), 0);
  EXPECT_EQ(vec(pelest), (std::vector<int32_t>{1, 1, 1, 1, 5, 1, 5, 1, 1, 1, 1, 1, 5, 1, 5, 1}));

  // Colour order 6, no crop: mask ids 5 6 / 3 4 in the 2 x 2 cell.
  const std::vector<int32_t> id3 = {8, 0, 0, 10, 0, 0, 12, 0, 0, 22, 0, 0, 26, 0, 0, 36, 0, 0, 38, 0, 0, 40, 0, 0};
  const std::vector<int32_t> id5 = {8,  23, 7,  8,  25, 9,  12, 23, 11, 12, 25, 13,
                                    36, 23, 35, 36, 25, 37, 40, 23, 39, 40, 25, 41};
  const std::vector<int32_t> id2 = {8, 23, 7,  12, 25, 13, 36, 23, 35, 40, 25, 41,
                                    8, 32, 16, 12, 30, 18, 40, 16, 32, 36, 18, 30};
  int32_t masks[384];
  jeb_rectangle none{0, 0, 0, 0};
  ASSERT_EQ(dpc::createPmasks(6, masks, &none), 0);
  EXPECT_EQ(masks_at(masks, 0), id5);
  EXPECT_EQ(masks_at(masks, 4), id3);
  EXPECT_EQ(masks_at(masks, 10), id5);
  // IR order 258 with crop left 1: position 0 takes Q[1] = 2.
  jeb_rectangle left1{1, 0, 0, 0};
  ASSERT_EQ(dpc::createPmasks(258, masks, &left1), 0);
  EXPECT_EQ(masks_at(masks, 0), id2);

  // A Bayer order has no IR layout: 32, nothing written.
  rux_test::poison(pelest);
  EXPECT_EQ(dpc::createPelestType(1, pelest, &crop), 32);
  EXPECT_EQ(pelest[0], kUnset);
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(64, 64, 64, 64);
  vuq_general_data_t sensor{};
  sensor.color_order = 1;
  EXPECT_EQ(dpc::determineIRType(&info, &sensor, pelest, masks), 32);
  EXPECT_EQ(dpc::determineIRType(nullptr, &sensor, pelest, masks), 32);
}

}  // namespace
