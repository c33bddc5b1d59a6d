// Edge enhancement tables (see, see2), the sharpening switch (sharpening_1_0) and the demosaic
// kernels (b2i_dm_1_0, vmo_demosaic). Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/color/demosaic.h"
#include "kernels/color/see.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/isp/demosaic.h"
#include "rux/records/isp/sharpening_tone.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;

using rux_test::kUntouched;

// Builds a run-kernels entry with only enable and resolution history set; every other field is
// zero, and the history defaults to null, which the demosaic bypass cases rely on.
jeb_isp_vmo_run_kernels entry(int32_t enable, jeb_isp_vmo_resolution_info* history = nullptr) {
  jeb_isp_vmo_run_kernels e{};
  e.enable = enable;
  e.resolution_history = history;
  return e;
}

// ---------------------------------------------------------------------------------------------
// see, see2, sharpening_1_0

struct SeeCase {
  std::string name;
  int32_t alpha, shift, width, bias;
  // Indices into Alpha_LUT; want holds the expected value for each index at the same position, so
  // both vectors must be the same length.
  std::vector<int> at;
  std::vector<int32_t> want;
};

// Only the four alpha fields vary per case. edge_max and edge_thres are fixed at 20 and 5 to show
// they are copied through unchanged while the table is computed.
TEST(See, AlphaTable) {
  const std::vector<SeeCase> cases = {
      // Defaults 200, 78, 21, 47: gain 3.125, floor 47 / 256; i = 19: g = 19 / 63 - 78 / 256 =
      // -0.0031, h = exp(-g^2 / (2 x 0.08203^2)) = 0.99929: (0.99929 x 209 / 256 + 47 / 256) x 3.125
      // x 8192 = 25585.08; i = 0: h = exp(-6.898) = 0.00101: 4721.1; i = 40: 4706.3; i = 63: the
      // floor alone, 47 / 256 x 3.125 x 8192 = 4700.
      {"defaults", 200, 78, 21, 47, {0, 19, 40, 63}, {4721, 25585, 4706, 4700}},
      // alpha 255, bias 255, shift 0: the peak (1 / 256 + 255 / 256) x 3.984375 x 8192 = 32640 at 0;
      // far away only the floor: 255 / 256 x 3.984375 x 8192 = 32512.
      {"full gain and bias", 255, 0, 21, 255, {0, 63}, {32640, 32512}},
      // Width 0: the bump is the one entry at its centre (shift 0 -> entry 0); elsewhere the floor
      // 128 / 256 x 2 x 8192 = 8192; the peak is 2 x 8192 = 16384.
      {"zero width", 128, 0, 0, 128, {0, 1, 63}, {16384, 8192, 8192}},
  };
  for (const SeeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto tuning = defaults<rux::jeb_rux_algo_see_t>();
    tuning.alpha = c.alpha;
    tuning.alpha_shift = c.shift;
    tuning.alpha_width = c.width;
    tuning.alpha_bias = c.bias;
    tuning.edge_max = 20;
    tuning.edge_thres = 5;
    jeb_isp_vmo_run_kernels e = entry(1);
    jeb_rux_isp_see_t out;
    // Poisoning the output means an entry the kernel never writes shows up as the poison value
    // instead of passing by chance as zero.
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_see(&e, &tuning, &out), 0);
    for (std::size_t k = 0; k < c.at.size(); ++k) EXPECT_EQ(out.Alpha_LUT[c.at[k]], c.want[k]) << "entry " << c.at[k];
    EXPECT_EQ(out.Edge_Max, 20);
    EXPECT_EQ(out.Edge_Thres, 5);
  }
}

struct SeeGateCase {
  std::string name;
  bool entry, tuning;
  int32_t enable, bypass;
  // Expected Edge_Max: 20 when both entry and tuning are given, even if bypassed or disabled, and
  // kUntouched when either pointer is missing.
  int32_t edge_max;  // expected
};

// In all four cases the kernel returns 0 and the whole 64-entry table is zero. Only the copy of
// edge_max tells a bypassed or disabled run apart from one with a missing input.
TEST(See, BypassDisabledAndMissing) {
  const std::vector<SeeGateCase> cases = {
      {"bypass", true, true, 1, 1, 20},
      {"disabled", true, true, 0, 0, 20},
      {"no entry", false, true, 1, 0, kUntouched},
      {"no tuning", true, false, 1, 0, kUntouched},
  };
  for (const SeeGateCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto tuning = defaults<rux::jeb_rux_algo_see_t>();
    tuning.bypass = c.bypass;
    tuning.edge_max = 20;
    jeb_isp_vmo_run_kernels e = entry(c.enable);
    jeb_rux_isp_see_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_see(c.entry ? &e : nullptr, c.tuning ? &tuning : nullptr, &out), 0);
    EXPECT_EQ(std::vector<int32_t>(out.Alpha_LUT, out.Alpha_LUT + 64), std::vector<int32_t>(64, 0));
    EXPECT_EQ(out.Edge_Max, c.edge_max);
  }
  // With every pointer null the result is -1, the only failure return this test shows.
  EXPECT_EQ(jeb_rux_compute_see(nullptr, nullptr, nullptr), -1);
}

// The tuning's edge_max of 99 and the disabled entry do not reach the output. The expected
// registers are the fixed 14 and 2, with an all-zero table.
TEST(See2, FixedValues) {
  auto tuning = defaults<rux::jeb_rux_algo_see2_t>();
  tuning.edge_max = 99;
  jeb_isp_vmo_run_kernels e = entry(0);
  jeb_rux_isp_see2_t out;
  rux_test::poison(out);
  ASSERT_EQ(jeb_rux_compute_see2(&e, &tuning, &out), 0);
  EXPECT_EQ(std::vector<int32_t>(out.Alpha_LUT, out.Alpha_LUT + 64), std::vector<int32_t>(64, 0));
  EXPECT_EQ(out.Edge_Max, 14);
  EXPECT_EQ(out.Edge_Thres, 2);
}

// which selects an enabled entry (0), a disabled one (1) or no entry (2). The output starts at 1,
// so each case proves enable is written as 0.
TEST(Sharpening10, AlwaysOff) {
  for (int which = 0; which < 3; ++which) {
    SCOPED_TRACE(which);
    jeb_isp_vmo_run_kernels e = entry(which == 0 ? 1 : 0);
    jeb_rux_isp_sharpening_1_0_t out{1};
    ASSERT_EQ(jeb_rux_compute_sharpening_1_0(which == 2 ? nullptr : &e, &out), 0);
    EXPECT_EQ(out.enable, 0);
  }
  rux_test::LogCapture log;
  // A null output is the one case that fails. It returns -1 and logs exactly one line.
  EXPECT_EQ(jeb_rux_compute_sharpening_1_0(nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: sharpening_1_0: no valid output pointer."}));
}

// ---------------------------------------------------------------------------------------------
// b2i_dm_1_0

struct DmCase {
  std::string name;
  int32_t g1, g2, c1, c2, low, m1, m2;
  // Expected slopes of the three ramps, as worked out in the case comments: a rise of 1023 x 1024
  // = 1047552 divided by the threshold gap.
  int32_t g_a, c_a, m_a;
  // Expected ramp x positions: the thresholds held to 0..1023 (the clamped case maps -1 to 0 and
  // 2000 to 1023), while the slopes use the unclamped values.
  std::vector<int32_t> g_x, c_x;
  int32_t low_out;
};

// The expected slopes follow from (v + d / 2) / d with the quotient truncated toward zero. For
// example, 1047952 / 800 = 1309.94 gives 1309, and -945132 / 40 = -23628.3 gives -23628. The b
// points are always 0 and 1023.
TEST(B2iDm10, Ramps) {
  const std::vector<DmCase> cases = {
      // d = 800: (1047552 + 400) / 800 = 1309; c: v = (100 - 1023) x 1024 = -945152, d = 40:
      // (-945152 + 20) / 40 = -23628.3 -> -23628; m: d = 600: (300 - 1047552) / 600 = -1745.
      {"typical", 200, 1000, 370, 410, 100, 400, 1000, 1309, -23628, -1745, {200, 1000}, {370, 410}, 100},
      // Equal thresholds: the rises themselves.
      {"equal", 500, 500, 300, 300, 100, 700, 700, 1047552, -945152, -1047552, {500, 500}, {300, 300}, 100},
      // Low level 1023: v = 0, (0 + 20) / 40 = 0.
      {"flat cas", 200, 1000, 370, 410, 1023, 400, 1000, 1309, 0, -1745, {200, 1000}, {370, 410}, 1023},
      // Thresholds outside the fields: the slopes from the unclamped values (g: d = 1 gives 1047552),
      // the positions clamped; low level 2000 held to 1023, its v = 977 x 1024 = 1000448 over
      // d = 2000: (1000448 + 1000) / 2000 = 500.
      {"clamped", -1, 0, 0, 2000, 2000, 40000, 40001, 1047552, 500, -1047552, {0, 0}, {0, 1023}, 1023},
      // Falling thresholds: d = -800: (1047552 - 400) / -800 = -1308.9 -> -1308; d = -40:
      // (-945152 - 20) / -40 = 23629.3; d = -600: (-300 - 1047552) / -600 = 1746.4.
      {"reversed", 1000, 200, 410, 370, 100, 1000, 400, -1308, 23629, 1746, {1000, 200}, {410, 370}, 100},
  };
  for (const DmCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto tuning = defaults<rux::jeb_rux_algo_b2i_dm_t>();
    tuning.g_int_th1 = c.g1;
    tuning.g_int_th2 = c.g2;
    tuning.cas_th1 = c.c1;
    tuning.cas_th2 = c.c2;
    tuning.cas_low_level = c.low;
    tuning.lmed_int_th1 = c.m1;
    tuning.lmed_int_th2 = c.m2;
    tuning.cas_enable = 1;
    // sharp_power is set to 20, yet every case expects 15 in the output.
    tuning.sharp_power = 20;
    jeb_isp_vmo_run_kernels e = entry(1);
    jeb_rux_isp_b2i_dm_1_0_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_b2i_dm_1_0(&e, &tuning, &out), 0);
    EXPECT_EQ(out.enable, 1);
    EXPECT_EQ(out.local_median_bypass, 1);
    EXPECT_EQ(out.cas_bypass, 0);
    EXPECT_EQ(out.g_int_a_points, c.g_a);
    EXPECT_EQ(out.cas_a_points, c.c_a);
    EXPECT_EQ(out.local_med_a_points, c.m_a);
    EXPECT_EQ(std::vector<int32_t>(out.g_int_x_points, out.g_int_x_points + 2), c.g_x);
    EXPECT_EQ(std::vector<int32_t>(out.cas_x_points, out.cas_x_points + 2), c.c_x);
    EXPECT_EQ(out.g_int_b_points, 0);
    EXPECT_EQ(out.cas_b_points, 1023);
    EXPECT_EQ(out.local_med_b_points, 1023);
    EXPECT_EQ(out.cas_low_level, c.low_out);
    EXPECT_EQ(out.sharp_power, 15);
  }
}

// which selects a disabled entry (0), no entry (1) or no tuning (2). All three give the same fixed
// register set with enable 0 and cas_bypass 1, not values derived from the default tuning.
TEST(B2iDm10, FixedSetWhenDisabledOrMissing) {
  const auto tuning = defaults<rux::jeb_rux_algo_b2i_dm_t>();
  for (int which = 0; which < 3; ++which) {
    SCOPED_TRACE(which);
    jeb_isp_vmo_run_kernels e = entry(which == 0 ? 0 : 1);
    jeb_rux_isp_b2i_dm_1_0_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_b2i_dm_1_0(which == 1 ? nullptr : &e, which == 2 ? nullptr : &tuning, &out), 0);
    EXPECT_EQ(out.enable, 0);
    EXPECT_EQ(out.cas_bypass, 1);
    EXPECT_EQ(out.g_int_a_points, 1311);
    EXPECT_EQ(out.cas_a_points, -9165);
    EXPECT_EQ(out.local_med_a_points, -1748);
    EXPECT_EQ(out.local_med_x_points[0], 400);
    EXPECT_EQ(out.cas_low_level, 128);
  }
  rux_test::LogCapture log;
  // The tuning is valid here, so the -1 and the single log line come from the null output alone.
  EXPECT_EQ(jeb_rux_compute_b2i_dm_1_0(nullptr, &tuning, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: b2i_dm_1_0: no valid output pointer."}));
}

// ---------------------------------------------------------------------------------------------
// vmo_demosaic

struct VmoDemosaicCase {
  std::string name;
  bool tuning;
  // high_frequency_denoise_power, where 65536 is full power.
  int32_t power;
  // Expected registers. es_pow is also the expected value of es_enable and hfar_en.
  int32_t gammasg, lcctrl, coringparam, crparam2, es_pow, hfar_en;
};

// With t = round(32 x power / 65536), crparam2 is 64 - t and es_pow is 31 + t. Full power gives t
// = 32, so 32 and 63. Without tuning, a fixed set is written with hfar_en and es_enable both 0.
// frame_width always comes from the history's output_width.
TEST(VmoDemosaic, Registers) {
  const std::vector<VmoDemosaicCase> cases = {
      // Power 32768: 64 - round(32 x 32768 / 65536) = 48 and 31 + 16 = 47.
      {"half power", true, 32768, 17, 56, 12, 48, 47, 1},
      {"no power", true, 0, 17, 56, 12, 64, 31, 1},
      {"full power", true, 65536, 17, 56, 12, 32, 63, 1},
      {"no tuning", false, 0, 8, 7, 4, 8, 0, 0},
  };
  for (const VmoDemosaicCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto tuning = defaults<rux::jeb_rux_algo_vmo_demosaic_t>();
    tuning.high_frequency_denoise_power = c.power;
    jeb_isp_vmo_resolution_info history{};
    history.output_width = 1920;
    jeb_isp_vmo_run_kernels e = entry(1, &history);
    jeb_rux_isp_vmo_demosaic_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_vmo_demosaic(&e, c.tuning ? &tuning : nullptr, &out), 0);
    EXPECT_EQ(out.bypass, 0);
    EXPECT_EQ(out.frame_width, 1920);
    EXPECT_EQ(out.gammasg, c.gammasg);
    EXPECT_EQ(out.lcctrl, c.lcctrl);
    EXPECT_EQ(out.coringparam, c.coringparam);
    EXPECT_EQ(out.crparam2, c.crparam2);
    EXPECT_EQ(out.es_pow, c.es_pow);
    EXPECT_EQ(out.hfar_en, c.hfar_en);
    EXPECT_EQ(out.es_enable, c.hfar_en);
    EXPECT_EQ(out.crparam1, 64);
    EXPECT_EQ(out.stream_ylp_mul_norm, 1);
    EXPECT_EQ(out.configunitdiag3_slope[0], -112);
    EXPECT_EQ(out.configunitcar_sat_x[1], 415);
  }
}

// Tuning is always passed, so only a disabled entry or a missing entry or history leads to bypass.
// In each case the kernel still returns 0, sets bypass to 1 and leaves the other registers
// untouched.
TEST(VmoDemosaic, BypassPaths) {
  const auto tuning = defaults<rux::jeb_rux_algo_vmo_demosaic_t>();
  jeb_isp_vmo_resolution_info history{};
  struct Case {
    std::string name;
    bool entry, history;
    int32_t enable;
    // The expected log lines spell a null pointer as "(nil)". A disabled kernel logs nothing.
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"disabled", true, true, 0, {}},
      {"no entry",
       false,
       true,
       1,
       {"JEBRUX: ERROR: Mandatory parameters missing. vmo_demosaic set to bypass. Rux inputs: run_kernels: (nil)"}},
      {"no history",
       true,
       false,
       1,
       {"JEBRUX: ERROR: Mandatory parameters missing. vmo_demosaic set to bypass. Rux inputs: resolution_history: "
        "(nil)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels e = entry(c.enable, c.history ? &history : nullptr);
    jeb_rux_isp_vmo_demosaic_t out;
    rux_test::poison(out);
    rux_test::LogCapture log;
    ASSERT_EQ(jeb_rux_compute_vmo_demosaic(c.entry ? &e : nullptr, &tuning, &out), 0);
    EXPECT_EQ(out.bypass, 1);
    EXPECT_EQ(out.frame_width, kUntouched);
    EXPECT_EQ(out.crparam1, kUntouched);
    EXPECT_EQ(log.texts(), c.log);
  }
}

}  // namespace
