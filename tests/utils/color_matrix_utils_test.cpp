/*
 * Checks the colour-matrix helpers against hand-traced numbers. calc_linear_rgb2yuv_coefs combines
 * Q15 luma weights, white-balance gains and a row-major 3x3 matrix into a nine-entry block: the
 * luma row, then U, then V. Its cases compare every entry, exactly or within a tolerance, while a
 * scoped LogCapture records any error line the call writes. The smaller helpers are checked on
 * small worked inputs: weight-times-matrix products, Q12 gain slots and their index pattern,
 * sensor mode and Bayer-order reset, black-level lookup, matrix rotation, 3x3 and 4x4 inversion,
 * and mixed-precision 3x3 products.
 */
#include "utils/color_matrix_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "rux/direct_results/vuq.h"
#include "support/log_capture.h"
#include "support/untouched.h"

using namespace jeb_rux_block_utils;

namespace {

// The whole logged line is compared, so any change to the message wording must be mirrored here.
const char* const kWrongModeText =
    "JEBRUX: ERROR: jeb_rux_block_utils::calc_linear_rgb2yuv_coefs ERROR: wrong 'linear_rgb2luma->mode' value, "
    "valid range is be between 0-2!";

// Row-major identity: it is regular, so the mode check is reached, and mode 0's
// weights-times-matrix step leaves the weights unchanged.
const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Gains in gr, r, b, gb order, all 1, so mode 1's division by (r, (gr + gb) / 2, b) changes
// nothing.
const wb_channel_gains kUnitGains{1, 1, 1, 1};

// One table row of the coefficient test; the expected nine values are the Y row, then U, then V.
struct Rgb2YuvCase {
  const char* what;
  int mode;
  // Q15 luma weights, with 32768 standing for 1.0.
  int weights[3];
  wb_channel_gains gains;
  float ccm[9];
  float want[9];
  double tolerance;  // 0: exact
};

TEST(CalcLinearRgb2YuvCoefs, LumaRowAndColourDifferenceRows) {
  // Q15 weights 6966, 23436, 2366 sum to 32768, so k = 1 and every entry is exact:
  // Y = w / 32768, U = (-Yr/2, -Yg/2, (1 - Yb)/2), V = ((1 - Yr)/2, -Yg/2, -Yb/2).
  const float raw[9] = {0.21258544921875f,  0.7152099609375f,    0.07220458984375f,
                        -0.106292724609375f, -0.35760498046875f, 0.463897705078125f,
                        0.393707275390625f, -0.35760498046875f,  -0.036102294921875f};
  // The mode 2 matrix is regular (determinant -90), so matching the raw weights shows it is
  // ignored and not a singular-matrix fallback.
  const Rgb2YuvCase cases[] = {
      {"mode 2 ignores the matrix", 2, {6966, 23436, 2366}, kUnitGains, {3, 1, 4, 1, 5, 9, 2, 6, 5},
       {raw[0], raw[1], raw[2], raw[3], raw[4], raw[5], raw[6], raw[7], raw[8]}, 0},
      // A singular matrix makes every mode use the raw weights.
      {"singular matrix", 0, {6966, 23436, 2366}, kUnitGains, {1, 2, 3, 2, 4, 6, 0, 0, 1},
       {raw[0], raw[1], raw[2], raw[3], raw[4], raw[5], raw[6], raw[7], raw[8]}, 0},
      // Mode 1 divides by (r, (gr + gb) / 2, b) = (2, 1, 1.5) and renormalises:
      // c = (0.1062927, 0.7152100, 0.0481364), sum 0.8696391.
      {"mode 1 white balance", 1, {6966, 23436, 2366}, {1, 2, 1.5f, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
       {0.1222263f, 0.8224216f, 0.0553522f, -0.0611131f, -0.4112108f, 0.4723239f, 0.4388869f, -0.4112108f,
        -0.0276761f},
       1e-6},
      // Mode 0: weights (0.25, 0.5, 0.125) times a permutation matrix, w_j = sum_i w_i m[3i + j]
      // = (w2, w0, w1) = (0.125, 0.25, 0.5); renormalised by 1 / 0.875.
      {"mode 0 colour matrix", 0, {8192, 16384, 4096}, kUnitGains, {0, 1, 0, 0, 0, 1, 1, 0, 0},
       {0.1428571f, 0.2857143f, 0.5714286f, -0.0714286f, -0.1428571f, 0.2142857f, 0.4285714f, -0.1428571f,
        -0.2857143f},
       1e-6},
      // A negative weight counts as 0 before renormalising.
      {"negative weight", 2, {-100, 16384, 16384}, kUnitGains, {1, 0, 0, 0, 1, 0, 0, 0, 1},
       {0, 0.5f, 0.5f, 0, -0.25f, 0.25f, 0.5f, -0.25f, -0.25f}, 0},
      // All weights 0: the sum is 0 and the weights stay as they are.
      {"zero weights", 2, {0, 0, 0}, kUnitGains, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0.5f, 0.5f, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    float out[9];
    // A fresh capture for each case, so a line logged by one case cannot be counted against the
    // next.
    rux_test::LogCapture capture;
    calc_linear_rgb2yuv_coefs(&c.mode, c.weights, &c.gains, c.ccm, out);
    // None of these valid cases may log anything.
    EXPECT_TRUE(capture.lines().empty()) << c.what;
    for (int i = 0; i < 9; ++i) {
      // A tolerance of 0 selects exact comparison, because the Q15 derivations are representable
      // bit for bit.
      if (c.tolerance == 0) {
        EXPECT_EQ(out[i], c.want[i]) << c.what << " [" << i << "]";
      } else {
        EXPECT_NEAR(out[i], c.want[i], c.tolerance) << c.what << " [" << i << "]";
      }
    }
  }
}

TEST(CalcLinearRgb2YuvCoefs, WrongModeZeroesTheLumaRowWhenTheMatrixIsRegular) {
  const int weights[3] = {6966, 23436, 2366};
  for (int mode : {5, -1, 3}) {
    // Pre-filled with 7, so the U and V rows can be seen to stay untouched while only the luma row
    // is zeroed.
    float out[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    rux_test::LogCapture capture;
    calc_linear_rgb2yuv_coefs(&mode, weights, &kUnitGains, kIdentity, out);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[1], 0.0f);
    EXPECT_EQ(out[2], 0.0f);
    for (int i = 3; i < 9; ++i) EXPECT_EQ(out[i], 7.0f) << i;
    // Exactly one line per call, at level 0.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, 0);
    EXPECT_EQ(capture.lines()[0].text, kWrongModeText);
    // linear_rgb2yuv_mode_reported must predict the logging: true for an out-of-range mode with a
    // regular matrix.
    EXPECT_TRUE(linear_rgb2yuv_mode_reported(mode, kIdentity)) << mode;
  }
  for (int mode : {0, 1, 2}) EXPECT_FALSE(linear_rgb2yuv_mode_reported(mode, kIdentity)) << mode;
  // With a zero matrix the wrong mode goes unreported and the raw weights are used.
  const int mode = 5;
  // An all-zero matrix is singular, so the raw-weight fallback comes before the mode check; out[0]
  // and out[8] equal Y_r and V_b from the first test.
  const float zero[9] = {};
  float out[9];
  rux_test::LogCapture capture;
  calc_linear_rgb2yuv_coefs(&mode, weights, &kUnitGains, zero, out);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_FALSE(linear_rgb2yuv_mode_reported(mode, zero));
  EXPECT_EQ(out[0], 0.21258544921875f);
  EXPECT_EQ(out[8], -0.036102294921875f);
}

TEST(CalcLumaCoef, WeightsTimesMatrix) {
  // w = (0.5, 0.25, 0.25); out_j = 0.5 m[j] + 0.25 m[3 + j] + 0.25 m[6 + j].
  const int weights[3] = {16384, 8192, 8192};
  const float m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  float out[3];
  calc_luma_coef(weights, m, out);
  // out[0] = 0.5 * 1 + 0.25 * 4 + 0.25 * 7 = 3.25; each column adds 1 as j grows.
  EXPECT_EQ(out[0], 3.25f);
  EXPECT_EQ(out[1], 4.25f);
  EXPECT_EQ(out[2], 5.25f);
}

TEST(GlinearYuvNmMtrx, SquaredMatrixTimesGainsTimesInverse) {
  // m = [1 2 0; 0 1 0; 0 0 1], inverse [1 -2 0; 0 1 0; 0 0 1], squares [1 4 0; 0 1 0; 0 0 1];
  // gains r 2, (gr + gb) / 2 = (1 + 2) / 2 = 1.5, b 3:
  // squares x diag = [2 6 0; 0 1.5 0; 0 0 3], times the inverse = [2 2 0; 0 1.5 0; 0 0 3].
  const float m[9] = {1, 2, 0, 0, 1, 0, 0, 0, 1};
  // gr 1, r 2, b 3, gb 2; the two greens enter only through their mean.
  const wb_channel_gains gains{1, 2, 3, 2};
  float out[9];
  glinear_yuv_nm_mtrx(gains, m, out);
  const float want[9] = {2, 2, 0, 0, 1.5f, 0, 0, 0, 3};
  // Every value is a small dyadic number, so exact equality holds.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(out[i], want[i]) << i;
}

// The eight output slots are Gr at 0, Gb at 1, B at 3 and R at 4, in Q12 (4096 is 1.0) and held to
// [4096, 65535]; slots 2, 5, 6 and 7 are zero.
TEST(FillWbGainch, Q12ChannelsHeldToRange) {
  struct Case {
    wb_channel_gains gains;
    int want[8];
  };
  const float inf = INFINITY;
  const float nan = NAN;
  const Case cases[] = {
      // Gr 0.5 -> 2048 raised to 4096; R 2 -> 8192; B 20 -> 81920 lowered to 65535; Gb 1 -> 4096.
      {{0.5f, 2, 20, 1}, {4096, 4096, 0, 65535, 8192, 0, 0, 0}},
      // 1.5 -> 6144; 1.00048828125 -> 4098; 15.9999 -> 65535.59 truncated to 65535; 3.0001 -> 12288.4.
      {{1.5f, 1.00048828125f, 15.99990234375f, 3.0001f}, {6144, 12288, 0, 65535, 4098, 0, 0, 0}},
      // Products that do not fit an int (2^31 and above, NaN, infinities) count as no gain, while
      // 524287 x 4096 = 2147479552 still fits and is lowered to 65535.
      {{524288.0f, 524287.0f, nan, inf}, {4096, 4096, 0, 4096, 65535, 0, 0, 0}},
      {{-inf, -1e10f, -2.0f, 0.0f}, {4096, 4096, 0, 4096, 4096, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    int out[8];
    // Poisoned first, so the expected zeros in the unused slots must be written by fill_wb_gainch
    // itself.
    rux_test::poison(out);
    fill_wb_gainch(c.gains, out);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], c.want[i]) << i;
  }
}

// The record forms read any record with the gains' field names.
struct GainsRecord {
  // Field order matches wb_channel_gains' brace order: gr, r, b, gb.
  float gr, r, b, gb;
};

TEST(FillWbGainch, RecordFormReadsTheFourFields) {
  const GainsRecord record{1.25f, 2.0f, 3.0f, 1.5f};
  int out[8];
  fill_wb_gainch(&record, out);
  // Gr 1.25 -> 5120, Gb 1.5 -> 6144, B 3 -> 12288, R 2 -> 8192, in the slots listed above.
  const int want[8] = {5120, 6144, 0, 12288, 8192, 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], want[i]) << i;
}

TEST(CreateWbIndMat, GrRBGbChannels) {
  int out[16];
  create_wb_ind_mat(out);
  // A 4x4 row-major grid of indices into fill_wb_gainch's slots: rows Gr R Gr R, then B Gb B Gb,
  // repeated.
  const int want[16] = {0, 4, 0, 4, 3, 1, 3, 1, 0, 4, 0, 4, 3, 1, 3, 1};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], want[i]) << i;
}

// Builds a zeroed sensor record whose 16 pattern bytes are all 1; clearing byte 3 is how these
// tests mark a multi-exposure sensor.
vuq_general_data_t sensor(uint16_t order, bool multi_exposure) {
  vuq_general_data_t s;
  std::memset(&s, 0, sizeof s);
  s.color_order = order;
  std::memset(s.sve_pattern, 1, sizeof s.sve_pattern);
  if (multi_exposure) s.sve_pattern[3] = 0;
  return s;
}

TEST(GetSensorMode, TwoForHighOrdersAndMultiExposure) {
  struct Case {
    uint16_t order;
    bool multi;
    int mode;
  };
  // Low orders give 1 unless the sensor is multi-exposure; orders of 128 and above give 2.
  const Case cases[] = {{0, false, 1}, {3, false, 1},  {5, false, 1},  {1, true, 2},
                        {128, false, 2}, {131, false, 2}, {256, false, 2}, {300, false, 2}};
  for (const auto& c : cases) {
    const vuq_general_data_t s = sensor(c.order, c.multi);
    int mode = -1;
    get_sensor_mode(&s, &mode);
    EXPECT_EQ(mode, c.mode) << c.order << " " << c.multi;
  }
  int mode = -1;
  get_sensor_mode(nullptr, &mode);
  // A null record falls back to mode 1 rather than leaving -1.
  EXPECT_EQ(mode, 1);
}

TEST(SetBayerOrderToGrbg, ResetsByFamilyAndExposure) {
  struct Case {
    uint16_t order;
    bool multi, include_ir;
    uint16_t order_after;
    bool crop_cleared, pattern_cleared;
  };
  const Case cases[] = {
      {129, true, false, 0, true, true},     // md, multi-exposure: the pattern is cleared too
      {129, false, false, 0, true, false},   // md, single exposure
      {2, true, false, 2, false, false},     // multi-exposure Bayer: unchanged
      {2, false, false, 0, true, false},     // Bayer
      {5, false, false, 5, false, false},    // RGB-IR without include_ir: unchanged
      {5, false, true, 0, true, false},      // ... with it
      {260, false, true, 0, true, false},    // IR 4x4 with include_ir
      {260, false, false, 260, false, false},
      {5, true, true, 5, false, false},      // multi-exposure RGB-IR: unchanged
      {12, false, true, 12, false, false},   // unsupported order: unchanged
  };
  for (const auto& c : cases) {
    vuq_general_data_t s = sensor(c.order, c.multi);
    const vuq_general_data_t before = s;
    // A nonzero crop, so clearing is visible; in the table a crop is cleared exactly when the
    // order is reset.
    jeb_rectangle crop{10, 20, 30, 40};
    set_bayer_order_to_grbg(&s, &crop, c.include_ir);
    EXPECT_EQ(s.color_order, c.order_after) << c.order;
    EXPECT_EQ(crop.left == 0 && crop.top == 0 && crop.right == 0 && crop.bottom == 0, c.crop_cleared) << c.order;
    if (!c.crop_cleared) {
      // One field is checked as a sample that an uncleared crop keeps its values.
      EXPECT_EQ(crop.bottom, 40) << c.order;
    }
    const uint8_t zeros[16] = {};
    // Only the md multi-exposure row expects the pattern zeroed; every other row must keep the
    // original bytes.
    if (c.pattern_cleared) {
      EXPECT_EQ(std::memcmp(s.sve_pattern, zeros, 16), 0) << c.order;
    } else {
      EXPECT_EQ(std::memcmp(s.sve_pattern, before.sve_pattern, 16), 0) << c.order;
    }
  }
}

TEST(GetBlackLevelCij, RowMajorLookup) {
  float cc[16];
  for (int i = 0; i < 16; ++i) cc[i] = 100.0f + i;
  EXPECT_EQ(get_black_level_c_ij(cc, 0, 0), 100.0f);
  EXPECT_EQ(get_black_level_c_ij(cc, 1, 2), 106.0f);
  EXPECT_EQ(get_black_level_c_ij(cc, 3, 3), 115.0f);
  // Only the flat index 4i + j is bounded, so (0, 5) reads element 5.
  EXPECT_EQ(get_black_level_c_ij(cc, 0, 5), 105.0f);  // index 4i + j, as given
  EXPECT_EQ(get_black_level_c_ij(static_cast<const float*>(nullptr), 1, 1), 0.0f);
  // Indices outside the table read nothing.
  EXPECT_EQ(get_black_level_c_ij(cc, 4, 0), 0.0f);
  EXPECT_EQ(get_black_level_c_ij(cc, -1, 3), 0.0f);
  EXPECT_EQ(get_black_level_c_ij(cc, 1000000000, 0), 0.0f);
  struct Record {
    float cc[16];
  } record{};
  record.cc[9] = 3.5f;
  // The record overload reads its cc member: 4 * 2 + 1 = 9.
  EXPECT_EQ(get_black_level_c_ij(&record, 2, 1), 3.5f);
  EXPECT_EQ(get_black_level_c_ij(static_cast<const Record*>(nullptr), 2, 1), 0.0f);
}

TEST(CircularMatrixShift, RotatesRowsAndColumns) {
  int m[4][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}};
  // Each row's first element moves to the end; the up shift that follows moves the first row to
  // the bottom.
  circular_matrix_shift_left(m);
  const int left[4][4] = {{1, 2, 3, 0}, {5, 6, 7, 4}, {9, 10, 11, 8}, {13, 14, 15, 12}};
  EXPECT_EQ(std::memcmp(m, left, sizeof m), 0);
  circular_matrix_shift_up(m);
  const int up[4][4] = {{5, 6, 7, 4}, {9, 10, 11, 8}, {13, 14, 15, 12}, {1, 2, 3, 0}};
  EXPECT_EQ(std::memcmp(m, up, sizeof m), 0);
}

TEST(Inverse3x3, InvertsOrRejectsANearZeroDeterminant) {
  struct Case {
    const char* what;
    double m[9];
    jeb_err status;
    double want[9];
  };
  const double third = 1.0 / 3;
  // A power of two, so 1 / p26 and its reciprocal are exact and the expected inverses can be
  // compared with EXPECT_EQ.
  const double p26 = std::ldexp(1.0, 26);
  const Case cases[] = {
      // det 3; adjugate [1 1 -1; -1 2 1; 1 -2 2] times 1/3.
      {"regular", {2, 0, 1, 1, 1, 0, 0, 1, 1}, 0,
       {third, third, -third, -third, 2 * third, third, third, -2 * third, 2 * third}},
      // det 2^-26 = 1.49e-8 lies outside (-1e-8, 1e-8).
      {"small determinant", {1 / p26, 0, 0, 0, 1, 0, 0, 0, 1}, 0, {p26, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"small negative determinant", {-1 / p26, 0, 0, 0, 1, 0, 0, 0, 1}, 0, {-p26, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"determinant 5e-9", {5e-9, 0, 0, 0, 1, 0, 0, 0, 1}, 8, {}},
      {"determinant -5e-9", {-5e-9, 0, 0, 0, 1, 0, 0, 0, 1}, 8, {}},
      {"singular", {1, 2, 3, 2, 4, 6, 1, 1, 1}, 8, {}},
  };
  for (const auto& c : cases) {
    // Filled with 7 so that a rejected matrix can be seen to leave the output untouched.
    double out[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    rux_test::LogCapture capture;
    // inverse3x3_reported must agree with whether a call logs; a nonzero status (8 here) means
    // rejection.
    EXPECT_EQ(inverse3x3_reported(c.m), c.status != 0) << c.what;
    EXPECT_EQ(inverse3x3(c.m, out), c.status) << c.what;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out[i], c.status == 0 ? c.want[i] : 7.0) << c.what << " [" << i << "]";
    if (c.status == 0) {
      EXPECT_TRUE(capture.lines().empty()) << c.what;
    } else {
      EXPECT_EQ(capture.texts(), std::vector<std::string>{"JEBRUX: ERROR: inverse3x3: ERROR: determinant is zero"})
          << c.what;
    }
  }
  // The determinant 2e-8 inverts.
  const double m[9] = {2e-8, 0, 0, 0, 1, 0, 0, 0, 1};
  double out[9];
  EXPECT_EQ(inverse3x3(m, out), 0);
  // 1 / 2e-8 = 5e7, just past the rejection band.
  EXPECT_NEAR(out[0], 5e7, 1e-6);
  EXPECT_NEAR(out[4], 1.0, 1e-15);
}

TEST(Inverse4x4, AdjugateScaledUnlessSingular) {
  struct Case {
    const char* what;
    double m[16];
    double want[16];
  };
  const Case cases[] = {
      {"zero matrix: the adjugate, all zeros", {}, {}},
      {"diagonal", {2, 0, 0, 0, 0, 4, 0, 0, 0, 0, 8, 0, 0, 0, 0, 16},
       {0.5, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 0.125, 0, 0, 0, 0, 0.0625}},
      {"unimodular", {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1},
       {1, -1, 1, -1, 0, 1, -1, 1, 0, 0, 1, -1, 0, 0, 0, 1}},
      // Singular, determinant 0: the unscaled adjugate diag(1*2*3, 0, 0, 0).
      {"singular diagonal", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3}, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    double out[16];
    // The output comes first here, unlike inverse3x3; no status is returned, and a singular input
    // yields the unscaled adjugate.
    inverse4x4(out, c.m);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], c.want[i]) << c.what << " [" << i << "]";
  }
  // A dense matrix: m x inverse is the identity.
  const double m[16] = {4, 7, 2, 3, 0, 5, 1, 6, 8, 1, 9, 2, 3, 3, 3, 4};
  double inv[16];
  inverse4x4(inv, m);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double sum = 0;
      // m times inv must come back as the identity within 1e-12, checked entry by entry.
      for (int k = 0; k < 4; ++k) sum += m[4 * i + k] * inv[4 * k + j];
      EXPECT_NEAR(sum, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
    }
  }
}

TEST(Mmult3x3, RowByColumnInEveryPrecision) {
  // [1 2 3; 4 5 6; 7 8 9] x [1 0 2; 0 1 0; 3 0 1] = [10 2 5; 22 5 14; 34 8 23].
  const float af[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const double ad[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const int ai[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const float bf[9] = {1, 0, 2, 0, 1, 0, 3, 0, 1};
  const double bd[9] = {1, 0, 2, 0, 1, 0, 3, 0, 1};
  const double want[9] = {10, 2, 5, 22, 5, 14, 34, 8, 23};
  // Rows 0..3 hold float results from the float-float, int-float, double-float and float-double
  // inputs; od holds the two double-output forms.
  float of[6][9];
  double od[2][9];
  mmult3x3(of[0], af, bf);
  mmult3x3(of[1], ai, bf);
  mmult3x3(of[2], ad, bf);
  mmult3x3(of[3], af, bd);
  mmult3x3(od[0], ad, bd);
  mmult3x3(od[1], af, bf);
  for (int i = 0; i < 9; ++i) {
    // Small integers throughout, so every overload must match exactly.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(of[k][i], want[i]) << "float overload " << k << " [" << i << "]";
    for (int k = 0; k < 2; ++k) EXPECT_EQ(od[k][i], want[i]) << "double overload " << k << " [" << i << "]";
  }
}

TEST(Mmult3x3, SumsInTheOverloadsPrecision) {
  // Row [1, 2^-24, 2^-24] times a column of ones. In single precision 1 + 2^-24 rounds to 1 twice;
  // in double the sum is 1 + 2^-23, which a float holds.
  const float e = std::ldexp(1.0f, -24);
  const float af[9] = {1, e, e, 0, 0, 0, 0, 0, 0};
  const double ad[9] = {1, e, e, 0, 0, 0, 0, 0, 0};
  const float bf[9] = {1, 0, 0, 1, 0, 0, 1, 0, 0};
  const double bd[9] = {1, 0, 0, 1, 0, 0, 1, 0, 0};
  const float wide = 1.0f + std::ldexp(1.0f, -23);
  float of[9];
  double od[9];
  // Float inputs with float output sum in single precision, losing both 2^-24 terms.
  mmult3x3(of, af, bf);
  EXPECT_EQ(of[0], 1.0f);
  // One double operand makes the sum run in double, and 1 + 2^-23 survives the store to float.
  mmult3x3(of, ad, bf);
  EXPECT_EQ(of[0], wide);
  mmult3x3(of, af, bd);
  EXPECT_EQ(of[0], wide);
  // A double output with float inputs also sums in double.
  mmult3x3(od, af, bf);
  EXPECT_EQ(od[0], static_cast<double>(wide));
  mmult3x3(od, ad, bd);
  EXPECT_EQ(od[0], static_cast<double>(wide));
  // The integer operand goes through float: 16777217 becomes 16777216.
  const int ai[9] = {16777217, 0, 0, 0, 0, 0, 0, 0, 0};
  mmult3x3(of, ai, bf);
  // 16777217 is 2^24 + 1, which float cannot hold, so it rounds to 2^24 before the product.
  EXPECT_EQ(of[0], 16777216.0f);
}

}  // namespace
