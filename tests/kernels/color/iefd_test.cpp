// Edge enhancement kernels sc_iefd and sc_iefd_v2 (table-driven and tool configurations) and the
// end-point fit of their config units. Expected registers are worked out by hand in the comments.
#include "rux/records/isp/iefd.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kernels/color/iefd_common.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/qov.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/sharpening.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;
using rux_test::vec;

jeb_isp_vmo_run_kernels entry(int32_t enable, jeb_isp_vmo_resolution_info* history = nullptr) {
  jeb_isp_vmo_run_kernels e{};
  e.enable = enable;
  e.resolution_history = history;
  return e;
}

// 4000 x 3000 input, no crop, 2000 x 1500 output: half sizes 2000 and 1500, scale 0.5, resets
// R(-2000 * 0.5) = -1000 and -750.
jeb_isp_vmo_resolution_info half_scale_history() {
  jeb_isp_vmo_resolution_info h{};
  h.input_width = 4000;
  h.input_height = 3000;
  h.output_width = 2000;
  h.output_height = 1500;
  return h;
}

// ---------------------------------------------------------------------------------------------
// End-point fit

struct FitCase {
  std::string name;
  std::vector<int32_t> x, t;
  int scale;
  int32_t y_max, slope_min, slope_max;
  std::vector<int32_t> want_y, want_slope;
};

TEST(IefdEndPointFit, Units) {
  const std::vector<FitCase> cases = {
      // s = 6.4: floor 6 predicts 0 + ceil(37.5) = 38 (|38 - 40| = 2 against 44 for 7), moved to 39;
      // s = 0.16: floor 0 predicts 39; s = -3.04: floor -4 predicts 14, ceiling -3 predicts 21: -3.
      {"floor, floor, ceiling", {0, 100, 200, 300}, {0, 40, 40, 20}, 16, 64, -256, 255, {0, 39, 39}, {6, 0, -3}},
      // Equal knots: slope 0 and the first value repeated.
      {"equal knots", {5, 5, 5, 5}, {10, 20, 30, 40}, 16, 64, -256, 255, {10, 10, 10}, {0, 0, 0}},
      // s = 0.5: floor 0 predicts 0, ceiling 1 predicts 2; |0 - 1| = |2 - 1|: the floor.
      {"tie takes the floor", {0, 32}, {0, 1}, 16, 64, -256, 255, {0}, {0}},
      // Radial scale 256: s = 5 * 256 / 10 = 128 exactly.
      {"radial scale", {0, 10}, {0, 5}, 256, 511, -32768, 32767, {0}, {128}},
      // s = 511 * 16 = 8176 held to 255; the start value 70 held to 64.
      {"clamped", {0, 1}, {70, 581}, 16, 64, -256, 255, {64}, {255}},
      // Falling middle segment moved one step down: s = -20 * 16 / 30 = -10.67, floor -11 predicts
      // 40 + ceil(-20.625) = 20, ceiling -10 predicts 40 - 18 = 22: floor, 20 is not above 20.
      // From 20: s = 0 exactly, slope 0.
      {"falling", {0, 10, 40, 50}, {40, 40, 20, 20}, 16, 64, -256, 255, {40, 40, 20}, {0, -11, 0}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int segments = static_cast<int>(c.x.size()) - 1;
    std::vector<int32_t> y(static_cast<std::size_t>(segments), rux_test::kUntouched);
    std::vector<int32_t> slope(static_cast<std::size_t>(segments), rux_test::kUntouched);
    rux::iefd::fit_end_points(c.x.data(), c.t.data(), segments, c.scale, c.y_max, c.slope_min, c.slope_max, y.data(),
                              slope.data());
    EXPECT_EQ(y, c.want_y);
    EXPECT_EQ(slope, c.want_slope);
  }
}

// ---------------------------------------------------------------------------------------------
// sc_iefd

rux::jeb_rux_algo_sc_iefd_t iefd_tuning() {
  auto t = defaults<rux::jeb_rux_algo_sc_iefd_t>();
  t.sharpening_power[0] = 40;
  t.sharpening_power[1] = 10;
  t.sharp_power_detail = 20;
  t.sharp_power_edge = 30;
  t.unsharp_weight_detail = 16;  // 0.25
  t.unsharp_weight_edge = 32;    // 0.5
  const int32_t th[4] = {0, 100, 200, 300};
  std::copy(th, th + 4, t.cu_var_metric_th);
  return t;
}

struct IefdPowerCase {
  std::string name;
  int32_t enable;  // -1: no run-kernel entry
  bool drc;
  int32_t drc_gain;
  int32_t level, strength;
  int32_t bypass, p0, p0_half, p1, p1_half;
};

TEST(ScIefd, Powers) {
  const std::vector<IefdPowerCase> cases = {
      // No DRC: m = 1; P0 40, P1 10.
      {"unscaled", 1, false, 0, 2, 0, 0, 40, 20, 10, 5},
      // g = 0.4, m = 1.4: 56 - 5 = 51, 14 - 5 = 9.
      {"drc 400, strength -5", 1, true, 400, 1, -5, 0, 51, 25, 9, 4},
      // g = 0.7: m = 1.5: 60, 15; level 0: no offset, bypassed.
      {"drc 700, level 0", 1, true, 700, 0, 100, 1, 60, 30, 15, 7},
      // A disabled kernel is bypassed and still computed.
      {"disabled", 0, false, 0, 2, 3, 1, 43, 21, 13, 6},
      {"no entry", -1, false, 0, 2, 0, 0, 40, 20, 10, 5},
  };
  const auto tuning = iefd_tuning();
  for (const IefdPowerCase& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels e = entry(c.enable);
    jeb_ltm_drc_params* drc = nullptr;
    std::unique_ptr<jeb_ltm_drc_params> drc_record;
    if (c.drc) {
      drc_record.reset(new jeb_ltm_drc_params{});
      drc_record->saturation_gain = c.drc_gain;
      drc = drc_record.get();
    }
    const rux::jeb_rux_algo_manual_sharpness_control_t manual{c.level, c.strength};
    jeb_rux_isp_sc_iefd_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_sc_iefd(c.enable < 0 ? nullptr : &e, &tuning, nullptr, &manual, drc, &out), 0);
    EXPECT_EQ(out.bypass, c.bypass);
    EXPECT_EQ(out.cu6_ndir_shrpn_pwr, c.p0);
    EXPECT_EQ(out.cuunsharpen_power, c.p0_half);
    EXPECT_EQ(out.rad_cu6_ndir_shrpn_pwr, c.p1);
    EXPECT_EQ(out.rad_cuun_shrpn_pwr, c.p1_half);
  }
}

TEST(ScIefd, ConfigUnitsAndFixedValues) {
  const auto tuning = iefd_tuning();
  const rux::jeb_rux_algo_manual_sharpness_control_t manual{2, 0};
  jeb_rux_isp_sc_iefd_t out;
  rux_test::poison(out);
  ASSERT_EQ(jeb_rux_compute_sc_iefd(nullptr, &tuning, nullptr, &manual, nullptr, &out), 0);
  // Pd 20, Pe 30, Ud 0.25, Ue 0.5: A = R(15) = 15, B = 15, C = 5, D = 15.
  // configunit6 targets 0, 15, 15, 15 over 0, 100, 200, 300: s = 2.4, floor 2 predicts ceil(12.5) =
  // 13 (against 19), moved to 14; then s = 0.16 twice: slope 0, 14.
  EXPECT_EQ(vec(out.configunit6_opt_y), (std::vector<int32_t>{0, 14, 14}));
  EXPECT_EQ(vec(out.configunit6_opt_slope), (std::vector<int32_t>{2, 0, 0}));
  // Unsharp targets 0, 5, 5, 15: s = 0.8, ceiling 1 predicts 7 (against 0): 7; s = -0.32, ceiling 0
  // keeps 7 (against 1); s = 1.28, floor 1 predicts 14 (against 20).
  EXPECT_EQ(vec(out.configunitunsharp_opt_y), (std::vector<int32_t>{0, 7, 7}));
  EXPECT_EQ(vec(out.configunitunsharp_opt_slope), (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(vec(out.configunit6_opt_x), (std::vector<int32_t>{0, 100, 200, 300}));
  EXPECT_EQ(out.rad_cu6_x1, 100);
  EXPECT_EQ(out.rad_cuunshrp_x1, 100);
  // configunit5: targets cu_nr_power[0] = 0, 0 over 0..100: slope 0, y 0.
  EXPECT_EQ(out.configunit5_y, 0);
  EXPECT_EQ(out.configunit5_slope, 0);
  EXPECT_EQ(out.horver_diag_coeff, 45);
  EXPECT_EQ(out.ed_horver_diag_coeff, 45);
  EXPECT_EQ(out.unsharp_weight, 0);
  EXPECT_EQ(out.unsharp_amount, 128);
  EXPECT_EQ(out.directional_smooth_en, 1);
  EXPECT_EQ(out.vssnlm_enable, 1);
  // rad_enable 0 in the tuning: the default sensor's reset values.
  EXPECT_EQ(out.rad_enable, 0);
  EXPECT_EQ(out.rad_xreset, -2104);
  EXPECT_EQ(out.rad_x2reset, 4426816);
  EXPECT_EQ(out.rad_inv_r2, 78);
}

struct RadialCase {
  std::string name;
  int32_t width, height, out_width, out_height, crop_left;
  bool history;
  int32_t enable, xreset, yreset, x2reset, nf, inv_r2;
};

TEST(ScIefd, Radial) {
  const std::vector<RadialCase> cases = {
      // R2 = (2000^2 + 1500^2) * 0.25 = 1562500; floor(log2(1562500 * 127 / 128)) = 20, n = 4;
      // R(2^27 / 1562500) = R(85.9) = 86.
      {"half scale", 4000, 3000, 2000, 1500, 0, true, 1, -1000, -750, 1000000, 4, 86},
      // 200 x 100 at scale 1: R2 = 12500; log2(12402.3) = 13.6: n = -3 < 0: nf 0, R(8388608 / 12500) = 671.
      {"small frame", 200, 100, 200, 100, 0, true, 1, -100, -50, 10000, 0, 671},
      // Left crop 1000 of 4000: s = (3000 / 3000 + 3000 / 3000) / 2 = 1; xreset = R(1000 - 2000);
      // R2 = 6250000, floor(log2(6201172)) = 22, n = 6; R(2^29 / 6250000) = R(85.9) = 86.
      {"cropped", 4000, 3000, 3000, 3000, 1000, true, 1, -1000, -1500, 1000000, 6, 86},
      {"no history", 4000, 3000, 2000, 1500, 0, false, 0, -2104, -1561, 4426816, 6, 78},
      // A crop that leaves no image is treated as a missing history.
      {"empty crop", 4000, 3000, 2000, 1500, 4000, true, 0, -2104, -1561, 4426816, 6, 78},
      // An output of 0 x 0: no scale, treated as a missing history.
      {"zero output", 4000, 3000, 0, 0, 0, true, 0, -2104, -1561, 4426816, 6, 78},
  };
  auto tuning = iefd_tuning();
  tuning.rad_enable = 1;
  for (const RadialCase& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_resolution_info h{};
    h.input_width = c.width;
    h.input_height = c.height;
    h.output_width = c.out_width;
    h.output_height = c.out_height;
    h.input_crop.left = c.crop_left;
    jeb_isp_vmo_run_kernels e = entry(1, c.history ? &h : nullptr);
    jeb_rux_isp_sc_iefd_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_sc_iefd(&e, &tuning, nullptr, nullptr, nullptr, &out), 0);
    EXPECT_EQ(out.rad_enable, c.enable);
    EXPECT_EQ(out.rad_xreset, c.xreset);
    EXPECT_EQ(out.rad_yreset, c.yreset);
    EXPECT_EQ(out.rad_x2reset, c.x2reset);
    EXPECT_EQ(out.rad_nf, c.nf);
    EXPECT_EQ(out.rad_inv_r2, c.inv_r2);
  }
}

// A geometry whose squared radius is finite but whose normalisation (R2 x 127 / 128) is not: the
// largest frame cropped to one pixel, s = (2147483647 / 1 + 2147483647 / 1) / 2, R2 = 2 x 2^60 x s^2
// = 1.06e37, x 127 past the float range. The radial correction is off (the default sensor's
// resets), never an exponent of 2^31 - 17 added to.
TEST(ScIefd, RadialNormalisationOutOfRangeTurnsTheRadialCorrectionOff) {
  auto tuning = iefd_tuning();
  tuning.rad_enable = 1;
  jeb_isp_vmo_resolution_info h{};
  h.input_width = h.input_height = 2147483647;
  h.output_width = h.output_height = 2147483647;
  h.input_crop.left = h.input_crop.top = 2147483646;
  jeb_isp_vmo_run_kernels e = entry(1, &h);
  jeb_rux_isp_sc_iefd_t out;
  rux_test::poison(out);
  ASSERT_EQ(jeb_rux_compute_sc_iefd(&e, &tuning, nullptr, nullptr, nullptr, &out), 0);
  EXPECT_EQ(out.rad_enable, 0);
  EXPECT_EQ(out.rad_xreset, -2104);
  EXPECT_EQ(out.rad_yreset, -1561);
  EXPECT_EQ(out.rad_x2reset, 4426816);
  EXPECT_EQ(out.rad_nf, 6);
  EXPECT_EQ(out.rad_inv_r2, 78);
}

TEST(ScIefd, NoRecord) {
  const auto tuning = iefd_tuning();
  EXPECT_EQ(jeb_rux_compute_sc_iefd(nullptr, &tuning, nullptr, nullptr, nullptr, nullptr), -1);
}

// ---------------------------------------------------------------------------------------------
// sc_iefd_v2, table-driven configuration

struct RadialResetCase {
  std::string name;
  int32_t width, height;
  int32_t nf, inv_r2;
};

TEST(ScIefdV2, RadialResetParams) {
  const std::vector<RadialResetCase> cases = {
      // D = 6250000 >> 15 = 190; q = (255 / 190 / 0.25) * 256 = 1374.3; n = ceil(log2(10.82)) = 4:
      // nf 4, ceil(1374.3 / 16) = ceil(85.9) = 86.
      {"half scale", 4000, 3000, 4, 86},
      // 200 x 100: ax^2 + ay^2 = 12500 < 32768, D = 0: nf 8, 127.
      {"below 2^15", 200, 100, 8, 127},
  };
  for (const RadialResetCase& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_resolution_info h{};
    h.input_width = c.width;
    h.input_height = c.height;
    h.output_width = c.width / 2;
    h.output_height = c.height / 2;
    jeb_rux_isp_sc_iefd_v2_t out;
    rux_test::poison(out);
    ASSERT_TRUE(rux::calc_radial_reset_params(h, out));
    EXPECT_EQ(out.rad_nf, c.nf);
    EXPECT_EQ(out.rad_inv_r2, c.inv_r2);
    EXPECT_EQ(out.rad_xreset, -c.width / 4);
    EXPECT_EQ(out.rad_y2reset, (c.height / 4) * (c.height / 4));
  }
}

struct IrCase {
  std::string name;
  bool rgbir, levels;
  float limit;
  int32_t level, strength;
  int32_t p0, p1;
};

TEST(ScIefdV2, LegacyPowers) {
  // IR levels 100, 300, 200 less 100: v = 200; T = 50: e = 4. Gain 4 x 4: L = log2(16) / 4 = 1, not
  // above 1: weight 0.5 x 1; d = 1.5 x 4 + 1 = 7. Powers 10 and 3.
  const std::vector<IrCase> cases = {
      {"adapted", true, true, 60.0f, 2, 0, 70, 21},
      {"adapted, strength 10", true, true, 60.0f, 1, 10, 80, 31},
      {"adapted, clamped", true, true, 60.0f, 1, 100, 127, 121},
      {"limit not above T", true, true, 50.0f, 2, 0, 10, 3},
      {"no statistics", true, false, 60.0f, 2, 0, 10, 3},
      {"no record", false, false, 60.0f, 2, 0, 10, 3},
      {"strength -20", false, false, 60.0f, 1, -20, 0, 0},
  };
  std::array<uint16_t, 24> levels{};
  levels[5] = 100;
  levels[13] = 300;
  levels[21] = 200;
  auto tuning = defaults<rux::jeb_rux_algo_sc_iefd_v2_t>();
  tuning.sharpening_power[0] = 10;
  tuning.sharpening_power[1] = 3;
  auto exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  exposure.analog_gain[0] = 4.0f;
  exposure.digital_gain[0] = 4.0f;
  for (const IrCase& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_qov_rgbir_t ir{};
    ir.ir_levels = c.levels ? levels.data() : nullptr;
    ir.ir_offset = 100.0f;
    ir.iefd_threshold = 50.0f;
    ir.gain_weight = 0.5f;
    ir.limit = c.limit;
    const rux::jeb_rux_algo_manual_sharpness_control_t manual{c.level, c.strength};
    jeb_isp_vmo_run_kernels e = entry(1);
    jeb_rux_isp_sc_iefd_v2_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_sc_iefd_v2(&e, &tuning, nullptr, nullptr, nullptr, nullptr, &manual,
                                         c.rgbir ? &ir : nullptr, &exposure, &out),
              0);
    EXPECT_EQ(out.enable, 1);
    EXPECT_EQ(out.cu6_ndir_shrpn_pwr, c.p0);
    EXPECT_EQ(out.cuunsharpen_power, c.p0 >> 1);
    EXPECT_EQ(out.rad_cu6_ndir_shrpn_pwr, c.p1);
    // The tuning's gradient threshold 0: unsharpmet 0.
    EXPECT_EQ(out.unsharpmet, 0);
  }
}

struct EnableCase {
  std::string name;
  int32_t entry_enable;  // -1: no entry
  bool manual;
  int32_t level;
  int32_t want;
};

TEST(ScIefdV2, EnableWord) {
  const std::vector<EnableCase> cases = {
      {"enabled, no manual", 1, false, 0, 1}, {"enabled, level 2", 1, true, 2, 1},
      {"enabled, level 0", 1, true, 0, 0},    {"disabled", 0, true, 2, 0},
      {"no entry", -1, false, 0, 1},
  };
  const auto tuning = defaults<rux::jeb_rux_algo_sc_iefd_v2_t>();
  for (const EnableCase& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels e = entry(c.entry_enable);
    const rux::jeb_rux_algo_manual_sharpness_control_t manual{c.level, 0};
    jeb_rux_isp_sc_iefd_v2_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_sc_iefd_v2(c.entry_enable < 0 ? nullptr : &e, &tuning, nullptr, nullptr, nullptr, nullptr,
                                         c.manual ? &manual : nullptr, nullptr, nullptr, &out),
              0);
    EXPECT_EQ(out.enable, c.want);
  }
}

// ---------------------------------------------------------------------------------------------
// sc_iefd_v2, tool configuration

rux::jeb_rux_algo_sc_iefd_v2_toolv3_t tool_tuning() {
  auto t = defaults<rux::jeb_rux_algo_sc_iefd_v2_toolv3_t>();
  t.tool_mode = 1;
  return t;
}

jeb_rux_isp_sc_iefd_v2_t run_tool(const rux::jeb_rux_algo_sc_iefd_v2_toolv3_t& tool,
                                  const jeb_isp_vmo_run_kernels* e = nullptr,
                                  const rux::jeb_rux_algo_manual_sharpness_control_t* manual = nullptr,
                                  const rux::jeb_rux_algo_sc_iefd_v2_toolv3_gradth_t* gradth = nullptr,
                                  int32_t want = 0) {
  const auto tuning = defaults<rux::jeb_rux_algo_sc_iefd_v2_t>();
  jeb_rux_isp_sc_iefd_v2_t out;
  rux_test::poison(out);
  EXPECT_EQ(jeb_rux_compute_sc_iefd_v2(e, &tuning, &tool, nullptr, gradth, nullptr, manual, nullptr, nullptr, &out),
            want);
  return out;
}

struct KernelCase {
  std::string name;
  int32_t radius;
  std::vector<int32_t> want;
};

TEST(ScIefdV2Tool, UnsharpKernel) {
  const std::vector<KernelCase> cases = {
      // sigma = 0.5002: weights 1, 0.1356, 0.0184, 0.0003, ...; sum 1.6175; 158, 21, 3, 0...: the
      // 81-tap sum 254 is one short: the centre takes it.
      {"radius 1639", 1639, {159, 21, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"radius 8192", 8192, {7, 7, 5, 5, 5, 4, 4, 3, 3, 2, 2, 2, 2, 1, 1}},
      // A radius of 0 (outside the tuning range) narrows the kernel to its centre.
      {"radius 0", 0, {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const KernelCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto tool = tool_tuning();
    tool.unsharpm_radius = c.radius;
    const auto out = run_tool(tool);
    EXPECT_EQ(vec(out.unsharpfilter), c.want);
  }
  auto tool = tool_tuning();
  tool.unsharpm_manual_kernel_enable = 1;
  for (int i = 0; i < 15; ++i) tool.unsharpm_manual_kernel_coeffs[i] = i - 7;
  EXPECT_EQ(vec(run_tool(tool).unsharpfilter),
            (std::vector<int32_t>{-7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(ScIefdV2Tool, Curves) {
  auto tool = tool_tuning();
  tool.unsharpm_amount = 20;
  tool.unsharpm_threshold_flats = 16384;
  tool.unsharpm_threshold_edges = 16384;
  tool.unsharpm_edge_texture_balance = 50;
  tool.additionalfunc_edge_directional_sharpening_power = 50;
  tool.additionalfunc_denoise_power_flats = 25;
  tool.additionalfunc_denoise_power_edge = 40;
  tool.additionalfunc_denoise_power_edge_postproc_x0 = 10;
  tool.osc_overshoot_limit = 16384;
  tool.osc_undershoot_limit = 32767;
  tool.radial_enable = 1;
  tool.radial_sharpening_power = 50;
  tool.radial_denoise_power = 50;
  jeb_isp_vmo_resolution_info h = half_scale_history();
  jeb_isp_vmo_run_kernels e = entry(1, &h);
  const rux::jeb_rux_algo_sc_iefd_v2_toolv3_gradth_t gradth{100};
  const auto out = run_tool(tool, &e, nullptr, &gradth);
  // c = 0.500015 x 0.15 = 0.0750023, f = 1 - 0.500015 x 0.85 = 0.574987; d = 0.0787524,
  // e = 0.0287524, g = 0.603736, h = 0.553736. x 511: 14.69 -> 15, 40.24 -> 40, 282.96 -> 283,
  // 308.51 -> 309.
  EXPECT_EQ(vec(out.configunitunsharp_opt_x), (std::vector<int32_t>{15, 40, 283, 309}));
  // y 0, 0.5, 0.5, 0.75 x 64 = 0, 32, 32, 48: slopes R(32 / 25 x 16) = 20, 0, R(16 / 26 x 16) = 10.
  EXPECT_EQ(vec(out.configunitunsharp_opt_y), (std::vector<int32_t>{0, 32, 32}));
  EXPECT_EQ(vec(out.configunitunsharp_opt_slope), (std::vector<int32_t>{20, 0, 10}));
  // Directional curve: y 0, 0, 0, R(0.5 x 127) = 64: last slope R(64 / 26 x 16) = 39.
  EXPECT_EQ(vec(out.configunit6_opt_x), (std::vector<int32_t>{15, 40, 283, 309}));
  EXPECT_EQ(vec(out.configunit6_opt_y), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(vec(out.configunit6_opt_slope), (std::vector<int32_t>{0, 0, 39}));
  EXPECT_EQ(out.cu6_ndir_shrpn_pwr, 127);
  // Flat denoise: 64 down to 0 over 15..40: R(-64 / 25 x 16) = R(-40.96) = -41.
  EXPECT_EQ(vec(out.configunit5_x), (std::vector<int32_t>{15, 40}));
  EXPECT_EQ(out.configunit5_y, 64);
  EXPECT_EQ(out.configunit5_slope, -41);
  EXPECT_EQ(out.ndir_dns_power, 16);
  // Edge denoise: 0 up to R(0.4 x 64) = 26 over 283..309: slope 16.
  EXPECT_EQ(vec(out.configunit3_x), (std::vector<int32_t>{283, 309}));
  EXPECT_EQ(out.configunit3_slope, 16);
  // Direction: 15..309, R(64 / 294 x 16) = R(3.48) = 3.
  EXPECT_EQ(vec(out.configunit1_x), (std::vector<int32_t>{15, 309}));
  EXPECT_EQ(out.configunit1_slope, 3);
  EXPECT_EQ(vec(out.configunitvssnlm_x), (std::vector<int32_t>{15, 309}));
  EXPECT_EQ(out.configunitvssnlm_slope, 3);
  EXPECT_EQ(out.denoise_en, 1);
  EXPECT_EQ(out.vssnlm_enable, 1);
  EXPECT_EQ(out.vs_x0, 10);
  // Limits: R(0.500015 x 8191) = R(4095.6) = 4096; 8191.
  EXPECT_EQ(out.shrpn_posi_lmt_dir, 4096);
  EXPECT_EQ(out.shrpn_nega_lmt_dir, 8191);
  // Default sensitivity 9830: E = 0.314997; R(0.264997 x 511) = 135, R(0.314997 x 511) = 161;
  // R(64 / 26 x 16) = 39.
  EXPECT_EQ(vec(out.configunit7_x), (std::vector<int32_t>{135, 161}));
  EXPECT_EQ(out.configunit7_slope, 39);
  // Radial on with the half-scale history; Qs = 1.5: R(190.5) held to 127, R(20 x 1.5) = 30,
  // R(1.5 x 16) = 24.
  EXPECT_EQ(out.rad_enable, 1);
  EXPECT_EQ(out.rad_xreset, -1000);
  EXPECT_EQ(out.rad_nf, 4);
  EXPECT_EQ(out.rad_inv_r2, 86);
  EXPECT_EQ(out.cuunsharpen_power, 20);
  EXPECT_EQ(out.rad_cu6_ndir_shrpn_pwr, 127);
  EXPECT_EQ(out.rad_cuun_shrpn_pwr, 30);
  EXPECT_EQ(out.rad_ndir_dns_power, 24);
  EXPECT_EQ(out.rad_cu6_x1, 40);
  EXPECT_EQ(out.rad_cuunshrp_x1, 40);
  EXPECT_EQ(out.rad_dir_far_sharp_w, 32);
  EXPECT_EQ(out.unsharpmet, 1);
  EXPECT_EQ(out.gradth, 100);
  EXPECT_EQ(out.unsharp_weight, 32);
  EXPECT_EQ(out.unsharp_amount, 98);
}

struct SensitivityCase {
  std::string name;
  int32_t sensitivity;
  std::vector<int32_t> x;
  int32_t slope;
};

TEST(ScIefdV2Tool, OvershootUnit) {
  const std::vector<SensitivityCase> cases = {
      {"0", 0, {0, 511}, 255},
      {"32767", 32767, {511, 511}, 0},
      // E = 1.049; R(0.999 x 511) = 511 and 511: equal knots give slope 0.
      {"32740", 32740, {511, 511}, 0},
      // E = 1000 / 32767 x 1.05 = 0.03204 < 0.05: 0 and R(16.37) = 16; R(64 / 16 x 16) = 64.
      {"1000", 1000, {0, 16}, 64},
  };
  for (const SensitivityCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto tool = tool_tuning();
    tool.osc_texture_edge_sensitivity = c.sensitivity;
    const auto out = run_tool(tool);
    EXPECT_EQ(vec(out.configunit7_x), c.x);
    EXPECT_EQ(out.configunit7_slope, c.slope);
  }
}

TEST(ScIefdV2Tool, EdgesAtZeroAndManualStrength) {
  auto tool = tool_tuning();
  tool.unsharpm_amount = 10;
  tool.unsharpm_threshold_flats = 16384;
  tool.additionalfunc_edge_directional_sharpening_power = 50;
  tool.additionalfunc_denoise_power_edge = 40;
  const rux::jeb_rux_algo_manual_sharpness_control_t manual{1, -3};
  const auto out = run_tool(tool, nullptr, &manual);
  // f = 1: all-zero directional curve with power 127, flat edge denoise curve.
  EXPECT_EQ(vec(out.configunit6_opt_y), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(vec(out.configunit6_opt_slope), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(out.cu6_ndir_shrpn_pwr, 127);
  EXPECT_EQ(out.configunit3_slope, 0);
  // -3 / 2 truncates to -1.
  EXPECT_EQ(out.cuunsharpen_power, 9);
  // Radial off: the fixed values stay.
  EXPECT_EQ(out.rad_enable, 0);
  EXPECT_EQ(out.rad_xreset, -2016);
  EXPECT_EQ(out.rad_inv_r2, 84);
}

TEST(ScIefdV2Tool, RadialWithoutHistoryWarns) {
  auto tool = tool_tuning();
  tool.radial_enable = 1;
  rux_test::LogCapture log;
  const auto out = run_tool(tool);
  EXPECT_EQ(out.rad_enable, 1);
  EXPECT_EQ(out.rad_xreset, -2016);
  EXPECT_EQ(out.rad_nf, 6);
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{"JEBRUX: WARNING: run_kernels or resolution_history is not configured, "
                                      "radial_reset not calculated"}));
}

TEST(ScIefdV2Tool, SwitchedOffAndUnsupportedMode) {
  // Disabled kernel or general_iefdEnable 0: enable 0, nothing else written.
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    auto tool = tool_tuning();
    jeb_isp_vmo_run_kernels e = entry(which == 0 ? 0 : 1);
    if (which == 1) tool.general_iefdEnable = 0;
    const auto out = run_tool(tool, &e);
    EXPECT_EQ(out.enable, 0);
    EXPECT_EQ(out.horver_diag_coeff, rux_test::kUntouched);
    EXPECT_EQ(out.gradth, rux_test::kUntouched);
  }
  auto tool = tool_tuning();
  tool.tool_mode = 2;
  rux_test::LogCapture log;
  const auto out = run_tool(tool, nullptr, nullptr, nullptr, -1);
  EXPECT_EQ(out.enable, 1);
  EXPECT_EQ(out.horver_diag_coeff, rux_test::kUntouched);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: Running on mode=2. mode not supported!"}));
}

}  // namespace
