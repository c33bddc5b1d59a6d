// The noise-model library of the xnr5 kernels and the radial lens-shading analysis of the
// temporal noise reduction kernels. Expected values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>

#include "kernels/nr/xnr5_noise_model.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/utils/lsc_analysis.h"

namespace {

using xnr5_common::factor_table;
using xnr5_common::multiSample;
using xnr5_common::noisemodel_config_t;
using xnr5_common::paraFac;
using xnr5_common::paraFac_nm;

// ---------------------------------------------------------------------------------------------
// Exposure-time ratios

TEST(Xnr5NoiseModel, ExposureRatiosSortLongestFirst) {
  struct Case {
    int exposures;
    int times[4];
    int count;
    float etr[3];
  };
  const Case cases[] = {
      {1, {100, 0, 0, 0}, 0, {1.0f, 0.0f, 0.0f}},
      {5, {100, 400, 200, 50}, 0, {1.0f, 0.0f, 0.0f}},
      {3, {100, 400, 200, 0}, 2, {4.0f, 2.0f, 1.0f}},  // sorted 400, 200, 100
      {2, {300, 1200, 0, 0}, 1, {4.0f, 1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    rux::jeb_rux_algo_exposure_parameters_t exposure{};
    exposure.num_of_exposures = c.exposures;
    for (int i = 0; i < 4; ++i) exposure.exposure_times[i] = c.times[i];
    int count = -1;
    float etr[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    xnr5_common::calculate_etr(count, etr, &exposure);
    EXPECT_EQ(count, c.count) << c.exposures;
    for (int i = 0; i <= c.count; ++i) EXPECT_EQ(etr[i], c.etr[i]) << c.exposures << " " << i;
  }
  int count = -1;
  float etr[4] = {5.0f, 5.0f, 5.0f, 5.0f};
  xnr5_common::calculate_etr(count, etr, nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(etr[0], 1.0f);
}

TEST(Xnr5NoiseModel, CompareDescendingOrdersLargerFirst) {
  const int a = 5, b = 7;
  EXPECT_EQ(xnr5_common::compare_descending(&b, &a), -1);
  EXPECT_EQ(xnr5_common::compare_descending(&a, &a), 0);
  EXPECT_EQ(xnr5_common::compare_descending(&a, &b), 1);
}

// ---------------------------------------------------------------------------------------------
// Tables

TEST(Xnr5NoiseModel, InterpolateFactorExtendsTheFirstSegment) {
  const factor_table t{{0, 100, 200, 300, 400}, {10, 20, 40, 80, 160}};
  struct Case {
    int query;
    float value;
  };
  const Case cases[] = {
      {150, 30.0f},   // 20 + 20 x 50 / 100
      {350, 120.0f},  // 80 + 80 x 50 / 100
      {0, 10.0f},     // first knot
      {400, 50.0f},   // at the last knot: first segment, 10 + 10 x 400 / 100
      {500, 60.0f},   // 10 + 10 x 500 / 100
      {-100, 0.0f},   // 10 + 10 x -100 / 100
  };
  for (const Case& c : cases) EXPECT_EQ(xnr5_common::interpolate_factor(t, c.query), c.value) << c.query;
  const factor_table flat{{5, 5, 5, 5, 5}, {7, 9, 9, 9, 9}};
  EXPECT_EQ(xnr5_common::interpolate_factor(flat, 5), 7.0f);  // zero-width segment: its first y
}

TEST(Xnr5NoiseModel, NormalizeDividesByTheLargestValue) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float in[3] = {1.0f, nan, 4.0f};
  float out[3];
  EXPECT_EQ(xnr5_common::normalize_noise_model(in, out, 3), 4.0f);  // NaN skipped
  EXPECT_EQ(out[0], 0.25f);
  EXPECT_TRUE(std::isnan(out[1]));
  EXPECT_EQ(out[2], 1.0f);
  float same[2] = {-2.0f, 0.0f};  // nothing above 1e-8: divided by 1e-8, in place
  EXPECT_EQ(xnr5_common::normalize_noise_model(same, same, 2), 1e-8f);
  EXPECT_EQ(same[0], -2.0f / 1e-8f);
  float untouched[1] = {3.0f};
  EXPECT_EQ(xnr5_common::normalize_noise_model(in, untouched, 0), 0.0f);
  EXPECT_EQ(untouched[0], 3.0f);
}

TEST(Xnr5NoiseModel, FactorTablesFromCurves) {
  paraFac_nm nm{};
  for (int k = 0; k < 3; ++k) {
    nm.range[k] = {1.0f, 16.0f};  // lo 128, step (2048 - 128) / 15 = 128: x = 128 (i + 1)
    for (float& v : nm.curve[k]) v = 2.0f;
  }
  nm.curve[1][11] = 1.0f;  // 1 / 2 of the maximum: -128 log2(0.5) = 128
  nm.curve[2][3] = 0.0f;   // a zero gives 1023
  nm.curve[2][7] = -1.0f;  // negative counts as 0: 1023
  paraFac tables{};
  xnr5_common::create_NM_DEF(&nm, &tables);
  const int32_t x[5] = {128, 512, 1024, 1536, 2048};  // knots 0, 3, 7, 11, 15
  const int32_t y[3][5] = {{0, 0, 0, 0, 0}, {0, 0, 0, 128, 0}, {0, 1023, 1023, 0, 0}};
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(tables.table[k].x[j], x[j]) << k << " " << j;
      EXPECT_EQ(tables.table[k].y[j], y[k][j]) << k << " " << j;
    }
  }
}

TEST(Xnr5NoiseModel, ConfigNoiseModelStaysWithin0To4095) {
  struct Case {
    int32_t level;  // y of every knot of every table
    int expected;
  };
  const Case cases[] = {{1000, 3000}, {2000, 4095}, {-5, 0}, {0, 0}};
  for (const Case& c : cases) {
    paraFac tables{};
    for (factor_table& t : tables.table) {
      for (int j = 0; j < 5; ++j) {
        t.x[j] = 100 * j;
        t.y[j] = c.level;
      }
    }
    EXPECT_EQ(xnr5_common::ConfigNoiseModel(&tables, 50, 150, 999), c.expected) << c.level;
  }
}

// ---------------------------------------------------------------------------------------------
// Config units

TEST(Xnr5NoiseModel, DefaultModelUsesTheLevelOfEachCall) {
  noisemodel_config_t cfg{};
  cfg.normfactor_0 = 77;
  cfg.normfactor_1 = 78;
  xnr5_common::default_noisemodel_cu_logspace(cfg, 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(cfg.basefunc_y[k], 0);
  xnr5_common::default_noisemodel_cu_logspace(cfg, 2);  // no latch of the first level
  const int32_t x[5] = {0, 64, 128, 256, 1023};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(cfg.basefunc_x[k], x[k]);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cfg.basefunc_y[k], 256);
    EXPECT_EQ(cfg.basefunc_slope[k], 0);
  }
  EXPECT_EQ(cfg.normfactor_0, 77);
  EXPECT_EQ(cfg.normfactor_1, 78);
}

struct SampleCurve {
  int x[32];
  int noise[32];
};
// Samples at 0, 33, ..., 1023; noise `high` below sample 16 and `low` from it on.
SampleCurve step_curve(int high, int low) {
  SampleCurve c{};
  for (int j = 0; j < 32; ++j) {
    c.x[j] = 33 * j;
    c.noise[j] = j < 16 ? high : low;
  }
  return c;
}

TEST(Xnr5NoiseModel, SingleExposureModelInterpolatesTheCurve) {
  const SampleCurve c = step_curve(4000, 1000);
  // Knot 500 lies between samples 15 (495) and 16 (528): P = 5 / 33, level 4000 - 3000 P =
  // 3545.45, -128 log2(3545.45 / 4000) = 22.28 -> 22. Knot 528 is sample 16: 1000, 256. Knot 2000
  // is beyond every sample and keeps the level of the knot before it (256).
  const int knots[5] = {0, 33, 500, 528, 2000};
  noisemodel_config_t cfg{};
  int shift = -1;
  xnr5_common::calc_noisemodel_cu_logspace(c.x, c.noise, knots, nullptr, nullptr, cfg, shift, 3, false);
  EXPECT_EQ(shift, 0);
  // 4096 / (128 x 4000 / 65535) = 524.28; 4096 / (4000 x 512 / 65535) = 131.07.
  EXPECT_EQ(cfg.normfactor_0, 524);
  EXPECT_EQ(cfg.normfactor_1, 131);
  const int32_t y[4] = {0, 0, 22, 256};
  // Slopes: 0; 22 / 467 x 1024 = 48.24; 234 / 28 x 1024 = 8557.7 (8191); 0 / 1472.
  const int32_t slope[4] = {0, 48, 8191, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(cfg.basefunc_x[k], knots[k]);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(cfg.basefunc_y[k], y[k]) << k;
    EXPECT_EQ(cfg.basefunc_slope[k], slope[k]) << k;
  }
}

TEST(Xnr5NoiseModel, SingleExposureModelEdges) {
  struct Case {
    const char* what;
    int high, low;
    int knots[5];
    int mode;
    bool normalize;
    int32_t normfactor_0, normfactor_1, shift;
    int32_t y[4];
    int32_t slope[4];
  };
  const Case cases[] = {
      // All noise 0: both factors 65535, every level log2(0) -> 1023, level slopes.
      {"silent", 0, 0, {0, 64, 128, 256, 1023}, 3, false, 65535, 65535, 0, {1023, 1023, 1023, 1023}, {0, 0, 0, 0}},
      // M = 105: 4096 x 65535 / 13440 = 19972.57 -> 19973 and 53760 -> 4993.14 -> 4993. Normalised
      // in mode 3 by 3 halvings (19973 -> 2496), 4993 >> 3 = 624.
      {"normalised", 105, 105, {0, 64, 128, 256, 1023}, 3, true, 2496, 624, 3, {0, 0, 0, 0}, {0, 0, 0, 0}},
      // Mode 5 also raises the levels by 128 x 3.
      {"mode 5", 105, 105, {0, 64, 128, 256, 1023}, 5, true, 2496, 624, 3, {384, 384, 384, 384}, {0, 0, 0, 0}},
      // Mode 4 examines normfactor_1 (4993): one halving, 19973 >> 1 = 9986.
      {"mode 4", 105, 105, {0, 64, 128, 256, 1023}, 4, true, 9986, 2496, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
      // A zero-width segment that stays level gives 0 / 0: -8192. 256 / 495 x 1024 = 529.6 -> 530.
      {"zero width", 4000, 1000, {0, 33, 33, 528, 1023}, 3, false, 524, 131, 0, {0, 0, 0, 256}, {0, -8192, 530, 0}},
  };
  for (const Case& c : cases) {
    const SampleCurve curve = step_curve(c.high, c.low);
    noisemodel_config_t cfg{};
    int shift = -1;
    xnr5_common::calc_noisemodel_cu_logspace(curve.x, curve.noise, c.knots, nullptr, nullptr, cfg, shift, c.mode,
                                             c.normalize);
    EXPECT_EQ(cfg.normfactor_0, c.normfactor_0) << c.what;
    EXPECT_EQ(cfg.normfactor_1, c.normfactor_1) << c.what;
    EXPECT_EQ(shift, c.shift) << c.what;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(cfg.basefunc_y[k], c.y[k]) << c.what << " " << k;
      EXPECT_EQ(cfg.basefunc_slope[k], c.slope[k]) << c.what << " " << k;
    }
  }
}

TEST(Xnr5NoiseModel, MultiExposureModelSwitchesAtTheKnees) {
  struct Case {
    const char* what;
    multiSample ms;
    float curve_max;
    int32_t x[5];
    int32_t y[4];
    int32_t normfactor_0, normfactor_1;
  };
  // Every sample 65535: samples 1, normalised 1. With curves of maximum 1, w = 1 and s = 1: Q all
  // 65535, v = 1 (log code 0). q = 0.5 / 3: 4^-q gives 128 x 2 / 6 = 42.67 -> 43, 16^-q 85.33 ->
  // 85. Knees 0.5 -> floor(511.5) = 511, 0.25 -> 255. Factors 4096 / 128 = 32, 4096 / 512 = 8.
  const Case cases[] = {
      {"one knee", {true, 4.0f, 1.0f, 0.5f, 0.25f}, 1.0f, {0, 511, 1023, 1023, 1023}, {43, 0, 0, 0}, 32, 8},
      {"two knees", {true, 16.0f, 4.0f, 0.5f, 0.25f}, 1.0f, {0, 255, 511, 1023, 1023}, {85, 43, 0, 0}, 32, 8},
      // Curves of maximum 2: w = 8, factors 4096 / 1024 = 4 and 4096 / 4096 = 1.
      {"strong curves", {true, 4.0f, 4.0f, 2.0f, 0.0f}, 2.0f, {0, 1023, 1023, 1023, 1023}, {43, 0, 0, 0}, 4, 1},
  };
  for (const Case& c : cases) {
    SampleCurve curve = step_curve(65535, 65535);
    paraFac_nm nm{};
    for (auto& row : nm.curve) {
      for (float& v : row) v = c.curve_max;
    }
    noisemodel_config_t cfg{};
    int shift = -1;
    xnr5_common::calc_noisemodel_cu_logspace(curve.x, curve.noise, nullptr, &c.ms, &nm, cfg, shift, 3, false);
    EXPECT_EQ(nm.samples[0], 1.0f) << c.what;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cfg.basefunc_x[k], c.x[k]) << c.what << " " << k;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(cfg.basefunc_y[k], c.y[k]) << c.what << " " << k;
      EXPECT_EQ(cfg.basefunc_slope[k], 0) << c.what << " " << k;
    }
    EXPECT_EQ(cfg.normfactor_0, c.normfactor_0) << c.what;
    EXPECT_EQ(cfg.normfactor_1, c.normfactor_1) << c.what;
  }
  // Weak curves (maximum 0.1): w = 0.001 is raised to 0.0078, so 4096 / (0.0078 x 128) = 4102.6
  // is held at 4095 and 4096 / (4 x 0.9984) = 1025.6 -> 1026.
  SampleCurve curve = step_curve(65535, 65535);
  paraFac_nm nm{};
  for (auto& row : nm.curve) {
    for (float& v : row) v = 0.1f;
  }
  const multiSample ms{true, 4.0f, 1.0f, 0.5f, 0.25f};
  noisemodel_config_t cfg{};
  int shift = -1;
  xnr5_common::calc_noisemodel_cu_logspace(curve.x, curve.noise, nullptr, &ms, &nm, cfg, shift, 3, false);
  EXPECT_EQ(cfg.normfactor_0, 4095);
  EXPECT_EQ(cfg.normfactor_1, 1026);
}

TEST(Xnr5NoiseModel, MultiSampleFromExposureAndThresholds) {
  rux::jeb_rux_algo_exposure_parameters_t exposure{};
  exposure.num_of_exposures = 2;
  exposure.exposure_times[0] = 400;
  exposure.exposure_times[1] = 100;
  for (int i = 0; i < 10; ++i) {
    exposure.analog_gain[i] = 1.0f;
    exposure.digital_gain[i] = 1.0f;
  }
  rux::jeb_rux_algo_dol_1_0_t dol{};
  dol.long_maps_burnt_threshold = 1023;
  dol.med_maps_burnt_threshold = 512;
  jeb_dlexa_results dlexa{};
  dlexa.mode = 3;
  vuq_general_data_t general{};
  general.bit_depth_packed = 10;
  // count 1, etr {4, 1}. Mode 3 ("other"): m = log2(4) + 15 = 17 > 15: 20 bits, max 1048575.
  // knee_b: s0 = 2^(20 - 2) = 262144; level_b 1048575 x 1023 / 1048575 x 262144 - 1 =
  // 268173311, / 1048575 = 255.75, sqrt = 15.99 (the model's knee is above full scale).
  // knee_a: idx 0, s1 = 2^18 as well, level_a 4096: 4096 x 1023 / 1048575 = 3.9961 x 262144 - 1,
  // / 1048575 = 0.99902, sqrt = 0.99951.
  multiSample ms{};
  xnr5_common::genMultisample(4096, 1048575, &general, &exposure, &dol, &dlexa, &ms);
  EXPECT_TRUE(ms.valid);
  EXPECT_EQ(ms.etr0, 4.0f);
  EXPECT_EQ(ms.etr1, 1.0f);
  EXPECT_NEAR(ms.knee_a, 0.99951f, 1e-5f);
  EXPECT_NEAR(ms.knee_b, 15.9922f, 1e-4f);
  // Mode 1 with three exposures (400, 100, 200: etr {4, 2, 1}, count 2) takes the medium threshold
  // for knee_a at idx 1; m = log2(4) + 10 = 12: 15 bits, max 32767, s1 = 2^(15 - 1) = 16384.
  // level_a 1024: 1024 x 512 / 1048575 x 16384 - 1 = 8191.0, / 32767 = 0.249977, sqrt = 0.499977.
  exposure.num_of_exposures = 3;
  exposure.exposure_times[2] = 200;
  dlexa.mode = 1;
  xnr5_common::genMultisample(1024, 1048575, &general, &exposure, &dol, &dlexa, &ms);
  EXPECT_EQ(ms.etr0, 4.0f);
  EXPECT_EQ(ms.etr1, 2.0f);
  EXPECT_NEAR(ms.knee_a, 0.499977f, 1e-5f);
  // The dlexa results and the dol record are required: without them the description is not valid.
  ms.valid = true;
  xnr5_common::genMultisample(4096, 1048575, &general, &exposure, &dol, nullptr, &ms);
  EXPECT_FALSE(ms.valid);
  ms.valid = true;
  xnr5_common::genMultisample(4096, 1048575, &general, &exposure, nullptr, &dlexa, &ms);
  EXPECT_FALSE(ms.valid);
}

// ---------------------------------------------------------------------------------------------
// Squash, SNR mapping, radial unit

TEST(Xnr5NoiseModel, SquashScalesByThePowerOfTheSamplePosition) {
  int x[32];
  int y[32];
  for (int i = 0; i < 32; ++i) {
    x[i] = 1024;
    y[i] = 100;
  }
  // power 0.5, shift 10: 2^-5 x sqrt(x). 1024 -> 1; 0 (taken as 1) -> 1 / 32; 4096 -> 2.
  x[0] = 0;
  y[0] = 64;
  x[1] = 4096;
  y[1] = 10;
  int out[32];
  xnr5_common::squash(1000u, x, y, 0.5f, 10, out);
  EXPECT_EQ(out[0], 2);
  EXPECT_EQ(out[1], 20);
  EXPECT_EQ(out[2], 100);
  xnr5_common::squash(1u, x, y, 0.5f, 10, out);  // limited to 1
  EXPECT_EQ(out[1], 10);
  xnr5_common::squash(0u, x, y, 0.5f, 10, out);
  EXPECT_EQ(out[2], 0);
}

TEST(Xnr5NoiseModel, SnrmParameterSets) {
  struct Case {
    int enable, xoffset_in, maxval_in;
    int bypass, slope, xoffset, maxval, minval;
  };
  const Case cases[] = {
      {0, 500, 500, 1, 107, 0, 1023, 0},
      {1, 2000, 300, 0, 96, 1023, 300, 0},   // 300 / 200 x 64 = 96
      {1, -5, -100, 0, 0, 0, 0, 0},          // negative slope held at 0
      {1, 10, 20000, 0, 4095, 10, 1023, 0},  // 6400 held at 4095
  };
  for (const Case& c : cases) {
    int bypass = -1, slope = -1, xoffset = -1, maxval = -1, minval = -1;
    xnr5_common::calc_snrm_params_single_band(c.enable, c.xoffset_in, c.maxval_in, bypass, slope, xoffset, maxval,
                                              minval);
    EXPECT_EQ(bypass, c.bypass);
    EXPECT_EQ(slope, c.slope) << c.maxval_in;
    EXPECT_EQ(xoffset, c.xoffset);
    EXPECT_EQ(maxval, c.maxval);
    EXPECT_EQ(minval, c.minval);
  }
}

TEST(Xnr5NoiseModel, RadialConfigUnitFromThePolynomial) {
  int x[4], y[3], slope[3];
  const double flat[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
  xnr5_common::lsc_polynomial_2_cfu_xnr_static_x(flat, 1.0, 128, x, y, slope);
  EXPECT_EQ(x[0], 0);
  EXPECT_EQ(x[3], 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(y[k], 384);
    EXPECT_EQ(slope[k], 0);
  }
  // P = 0.001 r at r = 0, 341, 682, 1023; gain 128: -128 log2((P + 1) / 8) = 384, 329.8, 287.98,
  // 253.9, floored. Slopes floor(d / 341 x 1024): -55 -> -165.2 -> -166, -42 -> -127, -34 -> -103.
  const double linear[5] = {1.0, 0.0, 0.001, 0.0, 0.0};
  xnr5_common::lsc_polynomial_2_cfu_xnr_static_x(linear, 1.0, 128, x, y, slope);
  const int ex[4] = {0, 341, 682, 1023}, ey[3] = {384, 329, 287}, es[3] = {-166, -127, -103};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(x[k], ex[k]);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(y[k], ey[k]);
    EXPECT_EQ(slope[k], es[k]);
  }
  // A gain far beyond the log range: y 0 after the first knot; a negative polynomial counts as 0.
  const double falling[5] = {1.0, 0.0, -0.001, 0.0, 0.0};
  xnr5_common::lsc_polynomial_2_cfu_xnr_static_x(falling, 1.0, 128, x, y, slope);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(y[k], 384);
  xnr5_common::lsc_polynomial_2_cfu_xnr_static_x(linear, 1.0, 1 << 30, x, y, slope);
  EXPECT_EQ(y[0], 384);
  EXPECT_EQ(y[1], 0);
  EXPECT_EQ(slope[0], -1154);  // -384 / 341 x 1024 = -1153.1, floored
}

// A shading table on the heap (it is 256 KB).
std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading_table(int w, int h) {
  auto t = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  for (int i = 0; i < 16384; ++i) {
    t->channel_gr[i] = t->channel_r[i] = t->channel_b[i] = t->channel_gb[i] = 1.0f;
  }
  t->width = w;
  t->height = h;
  return t;
}

void set_cell(rux::jeb_rux_algo_shading_table_t& t, int i, float gain) {
  t.channel_gr[i] = t.channel_r[i] = t.channel_b[i] = t.channel_gb[i] = gain;
}

TEST(Xnr5NoiseModel, ShadingPolynomialOfTheGreenChannel) {
  // 16 x 16 image on an 8 x 8 grid: cell centres at -7, -5, ..., 7 on both axes. Gains 1 + 0.01 r
  // give the fit c1 = 0.01 and the other terms 0.
  auto t = shading_table(8, 8);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const double radius = std::hypot(-7.0 + 2 * c, -7.0 + 2 * r);
      t->channel_gr[r * 8 + c] = static_cast<float>(1.0 + 0.01 * radius);
      t->channel_r[r * 8 + c] = 9.0f;  // other channels are not read
    }
  }
  double coef[5] = {7.0, 0.0, 0.0, 0.0, 0.0};
  xnr5_common::get_avg_lsc_polynomial(16, 16, t.get(), coef);
  EXPECT_EQ(coef[0], 7.0);
  EXPECT_NEAR(coef[1], 0.01, 1e-6);
  EXPECT_NEAR(coef[2], 0.0, 1e-6);
  EXPECT_NEAR(coef[3], 0.0, 1e-6);
  EXPECT_NEAR(coef[4], 0.0, 1e-6);
  auto flat = shading_table(8, 8);
  xnr5_common::get_avg_lsc_polynomial(16, 16, flat.get(), coef);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(coef[k], 0.0);
  coef[1] = 5.0;
  xnr5_common::get_avg_lsc_polynomial(16, 16, nullptr, coef);
  EXPECT_EQ(coef[1], 0.0);
}

// ---------------------------------------------------------------------------------------------
// Radial lens-shading analysis

TEST(LscRadialAnalysis, TwoByTwoInverse) {
  double inverse[4] = {9.0, 9.0, 9.0, 9.0};
  const double singular[4] = {1.0, 2.0, 2.0, 4.0};
  EXPECT_FALSE(Get_Inverse_2x2(inverse, singular));
  for (double v : inverse) EXPECT_EQ(v, 9.0);
  const double diagonal[4] = {2.0, 0.0, 0.0, 4.0};
  EXPECT_TRUE(Get_Inverse2x2(inverse, diagonal));
  EXPECT_EQ(inverse[0], 0.5);
  EXPECT_EQ(inverse[1], 0.0);
  EXPECT_EQ(inverse[2], 0.0);
  EXPECT_EQ(inverse[3], 0.25);
}

TEST(LscRadialAnalysis, PowerSumsByOrder) {
  // One point x = 2, y = 1: x^2 = 4, x^3 = 8, x^4 = 16.
  struct Case {
    int order;
    double T[4];
  };
  const Case cases[] = {
      {4, {2, 4, 8, 16}}, {3, {2, 4, 8, 0}}, {2, {2, 4, 0, 0}}, {1, {2, 0, 0, 0}}, {0, {0, 0, 0, 0}},
  };
  const double x = 2.0;
  const float y = 1.0f;
  for (const Case& c : cases) {
    double S[4] = {-1.0, 0.0, 0.0, 0.0};
    double T[4] = {0.0, 0.0, 0.0, 0.0};
    Get_Pre_Calc_Powers(S, T, c.order, &x, &y, 1);
    EXPECT_EQ(S[0], -1.0);
    EXPECT_EQ(S[1], 4.0);
    EXPECT_EQ(S[2], 8.0);
    EXPECT_EQ(S[3], 16.0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(T[k], c.T[k]) << c.order << " " << k;
  }
}

TEST(LscRadialAnalysis, QuadraticFitWithoutConstant) {
  // y = 2x + 3x^2 at x = 1, 2: exact.
  const double x[2] = {1.0, 2.0};
  const float y[2] = {5.0f, 16.0f};
  double coef[3] = {7.0, 0.0, 0.0};
  Fit_polynomial_curve(coef, x, y, 2);
  EXPECT_EQ(coef[0], 7.0);
  EXPECT_NEAR(coef[1], 2.0, 1e-12);
  EXPECT_NEAR(coef[2], 3.0, 1e-12);
  const tnr53x::c_fit_polynomial_curve object(std::array<float, 2>{1.0f, 2.0f}.data(), y, 2);
  EXPECT_EQ(object.coef[0], 0.0);
  EXPECT_NEAR(object.coef[1], 2.0, 1e-12);
  EXPECT_NEAR(object.coef[2], 3.0, 1e-12);
  // A single point at the origin: singular, both forms give 0.
  const double origin = 0.0;
  Fit_poly_curve(coef, &origin, y, 1);
  EXPECT_EQ(coef[1], 0.0);
  EXPECT_EQ(coef[2], 0.0);
  const float zero = 0.0f;
  const tnr53x::c_fit_polynomial_curve single(&zero, y, 1);
  EXPECT_EQ(single.coef[1], 0.0);
  EXPECT_EQ(single.coef[2], 0.0);
}

TEST(LscRadialAnalysis, ObjectFitIsOverTheSamplesOfEachCall) {
  // y = 2x + 3x^2 at x = 1, 2 fits exactly; fitting again on the same object gives the same
  // coefficients (the sums start afresh, they do not double).
  const float x[2] = {1.0f, 2.0f};
  const float y[2] = {5.0f, 16.0f};
  tnr53x::c_fit_polynomial_curve object(x, y, 2);
  for (int call = 0; call < 3; ++call) {
    if (call > 0) object.do_fit();
    EXPECT_EQ(object.coef[0], 0.0) << call;
    EXPECT_NEAR(object.coef[1], 2.0, 1e-12) << call;
    EXPECT_NEAR(object.coef[2], 3.0, 1e-12) << call;
  }
  // Other samples on the same object: y = x - x^2 at x = 1, 3 (0, -6) gives 1 and -1.
  const float x2[2] = {1.0f, 3.0f};
  const float y2[2] = {0.0f, -6.0f};
  object.x = x2;
  object.y = y2;
  object.do_fit();
  EXPECT_NEAR(object.coef[1], 1.0, 1e-12);
  EXPECT_NEAR(object.coef[2], -1.0, 1e-12);
  // Then a singular set, two samples at x = 1 (sums 2, 2, 2: determinant 0) with y = 1: the
  // inverse is zero for this call, so both coefficients are 0 whatever the earlier fits left.
  const float ones[2] = {1.0f, 1.0f};
  object.x = ones;
  object.y = ones;
  object.do_fit();
  EXPECT_EQ(object.coef[1], 0.0);
  EXPECT_EQ(object.coef[2], 0.0);
}

TEST(LscRadialAnalysis, AnalysisOfATwoByTwoGrid) {
  // Cells 1.5, 1.0 / 1.25, 1.0; the centre is cell (1, 1) = 1.0. Excess 0.5, 0, 0.25, 0; max 0.5,
  // normalised 1, 0, 0.5, 0. 8 x 8 image: cells of 4, centre (4, 4); radii from the cells'
  // top-left corners: sqrt(32), 4, 4, 0. Least squares of c1 r + c2 r^2 over (5.657, 1), (4, 0),
  // (4, 0.5), (0, 0): S = 64, 309.02, 1536; T = 7.657, 40; det 2811.1: c1 = -0.213388,
  // c2 = 0.068972.
  auto t = shading_table(2, 2);
  set_cell(*t, 0, 1.5f);
  set_cell(*t, 2, 1.25f);
  for (auto analysis : {LSC_Analysis, LSC_Analysis_Compute}) {
    const LSC_Analysis_Output out = analysis(8, 8, t.get());
    EXPECT_EQ(out.center_x, 4);
    EXPECT_EQ(out.center_y, 4);
    EXPECT_EQ(out.max_radius, 6.0);  // sqrt(32) = 5.66
    EXPECT_EQ(out.max_shading, 0.5);
    EXPECT_EQ(out.poly_coef[0], 0.0);
    EXPECT_NEAR(out.poly_coef[1], -0.2133883476, 1e-7);
    EXPECT_NEAR(out.poly_coef[2], 0.0689720869, 1e-7);
    EXPECT_EQ(out.poly_coef[3], 0.0);
    for (double v : out.spare) EXPECT_EQ(v, 0.0);
  }
  // Flat: nothing above the centre.
  auto flat = shading_table(4, 3);
  const LSC_Analysis_Output out = LSC_Analysis(100, 60, flat.get());
  EXPECT_EQ(out.max_shading, 0.0);
  EXPECT_EQ(out.poly_coef[1], 0.0);
  EXPECT_EQ(out.poly_coef[2], 0.0);
  EXPECT_EQ(out.max_radius, 58.0);  // hypot(50, 30) = 58.3
  auto empty = shading_table(0, 5);
  EXPECT_EQ(LSC_Analysis(100, 60, empty.get()).max_shading, 0.0);
  EXPECT_EQ(LSC_Analysis(100, 60, nullptr).center_x, 0);
}

jeb_isp_vmo_resolution_info resolution(int w, int h) {
  jeb_isp_vmo_resolution_info r{};
  r.input_width = w + 40;
  r.input_height = h + 20;
  r.input_crop.left = 10;
  r.input_crop.right = 30;
  r.input_crop.top = 5;
  r.input_crop.bottom = 15;
  r.output_width = w;
  r.output_height = h;
  return r;
}

TEST(LscRadialAnalysis, RadialComputeConstructorClearsAllButThePointers) {
  // Storage full of a marker, then the constructor: every member is 0 except the two pointers,
  // which refer to the table and the resolution given.
  auto flat = shading_table(16, 12);
  const auto res = resolution(1920, 1080);
  void* storage = ::operator new(sizeof(tnr53x::c_radialcompute));
  std::memset(storage, 0x5a, sizeof(tnr53x::c_radialcompute));
  auto* object = new (storage) tnr53x::c_radialcompute(*flat, res);
  EXPECT_EQ(object->center_x16, 0);
  EXPECT_EQ(object->center_y16, 0);
  EXPECT_EQ(object->lut_shift, 0);
  for (int v : object->lut) EXPECT_EQ(v, 0);
  EXPECT_EQ(object->table, flat.get());
  EXPECT_EQ(object->resolution, &res);
  EXPECT_EQ(std::count(std::begin(object->radius), std::end(object->radius), 0.0f), 16384);
  EXPECT_EQ(std::count(std::begin(object->lsc), std::end(object->lsc), 0.0f), 16384);
  EXPECT_EQ(object->lsc_count, 0);
  EXPECT_EQ(object->corner_radius, 0.0f);
  EXPECT_EQ(object->lsc_max, 0.0f);
  EXPECT_EQ(object->half_width, 0);
  EXPECT_EQ(object->half_height, 0);
  // A table computed on it fills 16 x 12 cells of each grid; the rest stays 0.
  EXPECT_EQ(object->calculate_lut(255), 0);
  EXPECT_EQ(std::count(std::begin(object->radius) + 192, std::end(object->radius), 0.0f), 16384 - 192);
  EXPECT_EQ(std::count(std::begin(object->lsc) + 192, std::end(object->lsc), 0.0f), 16384 - 192);
  object->~c_radialcompute();
  ::operator delete(storage);
}

TEST(LscRadialAnalysis, RadialTableOfTheClass) {
  // Flat shading, 1920 x 1080 crop: half 960 x 540, centre 60 and 33.75 -> 34, f = 4756,
  // ceil(log2 f) = 13, shift 6; no excess gain: every entry 256.
  auto flat = shading_table(16, 12);
  const auto res = resolution(1920, 1080);
  auto object = std::make_unique<tnr53x::c_radialcompute>(*flat, res);
  EXPECT_EQ(object->calculate_lut(255), 0);
  EXPECT_EQ(object->half_width, 960);
  EXPECT_EQ(object->half_height, 540);
  EXPECT_EQ(object->center_x16, 60);
  EXPECT_EQ(object->center_y16, 34);
  EXPECT_EQ(object->lut_shift, 6);
  EXPECT_EQ(object->lsc_max, 0.0f);
  EXPECT_EQ(object->lsc_count, 192);
  EXPECT_EQ(object->corner_radius, std::hypot(960.0f, 540.0f));
  for (int v : object->lut) EXPECT_EQ(v, 256);

  // 2 x 2 grid on a 1024 x 1024 crop: grid points (-512, -512), (0, -512), (-512, 0), (0, 0);
  // excess 1, 0, 0.5, 0 after normalisation (max 0.5). The fit at r = 512 is the mean of the two
  // points there, 0.25. Centre 32, 32: f = 2048, shift 11 - 7 = 4. Entry i is at r = 64 sqrt(i):
  // entry 64 at r = 512: d = 0.25 x 255 x 0.5 / 255 + 1 = 1.125, 256 / 1.125 = 227.6 -> 228;
  // entry 1 (r = 64) lies where the fit is negative: 256; entry 0: 256.
  auto shaded = shading_table(2, 2);
  set_cell(*shaded, 0, 1.5f);
  set_cell(*shaded, 2, 1.25f);
  const auto square = resolution(1024, 1024);
  object = std::make_unique<tnr53x::c_radialcompute>(*shaded, square);
  EXPECT_EQ(object->calculate_lut(255), 0);
  EXPECT_EQ(object->lut_shift, 4);
  EXPECT_EQ(object->lsc_max, 0.5f);
  EXPECT_EQ(object->lut[0], 256);
  EXPECT_EQ(object->lut[1], 256);
  EXPECT_EQ(object->lut[64], 228);

  // 32 x 32: centre 1, 1, f = 2, ceil(log2 2) - 7 < 0: -1 and the table left as it was.
  const auto tiny = resolution(32, 32);
  object = std::make_unique<tnr53x::c_radialcompute>(*flat, tiny);
  object->lut[5] = 77;
  EXPECT_EQ(object->calculate_lut(255), -1);
  EXPECT_EQ(object->lut[5], 77);
  // An empty crop: f = 0, still -1 and no undefined conversion.
  const auto none = resolution(0, 0);
  object = std::make_unique<tnr53x::c_radialcompute>(*flat, none);
  EXPECT_EQ(object->calculate_lut(255), -1);
}

}  // namespace
