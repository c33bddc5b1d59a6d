// Multi-frame YUV noise reduction (xnr_dss). Expected registers worked out by hand in the comments.
#include <gtest/gtest.h>

#include <array>

#include "kernels/nr/nr_test_support.h"
#include "layout/kernel_id.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/isp/yuv_nr.h"
#include "support/frame_builders.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

struct DssInputs {
  rux::jeb_rux_algo_wb_gains_accurate_t wb{};
  rux::jeb_rux_algo_lsca_results_xnr_t lsca{};
  rux::jeb_rux_algo_xnr_dss_t tuning{};
  rux::jeb_rux_algo_linear_rgb2luma_t luma{};
  rux::jeb_rux_algo_color_correction_matrix_t ccm{};
  rux::jeb_rux_algo_manual_noise_control_t manual{};
  bool with_manual = false;
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4000, 3000, 4000, 3000);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::xnr_dss);

  // Luma = G: noise matrix {1, 0, 0, 1/2, 1/2, 0, 1/2, 0, 1/2}, scale 1, in Q11
  // {2048, 0, 0, 1024, 1024, 0, 1024, 0, 1024}.
  DssInputs() {
    nr_test::luma_from_green(luma, wb, ccm);
    rux::init(&lsca);
    rux::init(&tuning);
    rux::init(&manual);
    entry.resolution_history = &history;
    tuning.rad_enable = 1;
    tuning.bypass = 0;
    tuning.bypass_mf_y = 1;
    tuning.bypass_mf_c = 0;
    tuning.spatial_sigma_mf_y = 0;  // unit impulses: 128 at the centre, held to 127
    tuning.spatial_sigma_mf_c = 0;
    // Noise levels as multiples of 32767: (w / 32767)^2 is the multiple squared.
    tuning.noise_white_mf_y_y = 10 * 32767;  // 100
    tuning.noise_white_mf_y_s = 20 * 32767;  // 400
    tuning.noise_white_mf_c_y = 3 * 32767;   // 9
    tuning.noise_white_mf_c_u = 32767;       // 1
    tuning.noise_white_mf_c_v = 0;
    tuning.noise_black_mf_y_y = 2 * 32767;  // 4
    tuning.noise_black_mf_c_y = 32767;      // 1
    tuning.noise_black_mf_c_u = 0;
    tuning.noise_black_mf_c_v = 4194304;  // 128.0039^2 = 16385.0
    tuning.mf_luma_power = 16384;
    tuning.rad_mf_luma_power = 32768;
    tuning.mf_chroma_power = 0;
    tuning.rad_mf_chroma_power = 8192;
    tuning.rad_noise_compensation_mf_luma = 16384;    // half the gain V: squared 0.25
    tuning.rad_noise_compensation_mf_chroma = 32768;  // V: squared 1
    tuning.lcs_th_for_black = 300;
    tuning.lcs_th_for_white = 100;
    tuning.rad_lcs_th_for_black = 500;
    tuning.rad_lcs_th_for_white = 50;
    tuning.xcu_lcs_exp = 7;
    tuning.xcu_lcs_offset[31] = 999;
    tuning.blnd_hf_power_y = 1234;
    tuning.blnd_hf_power_c = 4321;
    // Radial gain r^2 / R^2 with R = 2048: V = 1; R^2 / 4096 / 127 = 8.06: exponent 4, step 65536,
    // entry i at (i / 64) of the maximum.
    lsca._maxRadius = 2048.0f;
    lsca._maxGain = 1.0f;
    lsca._polynomCoefficients[2] = 1.0f / 4194304.0f;
  }
  int32_t run(jeb_rux_isp_xnr_dss_t* r) {
    return jeb_rux_compute_xnr_dss(&entry, &wb, &lsca, &tuning, &luma, &ccm, with_manual ? &manual : nullptr, r);
  }
};

using A4 = std::array<int32_t, 4>;
using A5 = std::array<int32_t, 5>;

A5 sigmas(const jeb_rux_isp_xnr_dss_t& r) {
  return {r.noise_sigma_mf_y_y, r.noise_sigma_mf_y_s, r.noise_sigma_mf_c_y, r.noise_sigma_mf_c_u, r.noise_sigma_mf_c_v};
}
A5 radial_sigmas(const jeb_rux_isp_xnr_dss_t& r) {
  return {r.rad_noise_sigma_mf_y_y, r.rad_noise_sigma_mf_y_s, r.rad_noise_sigma_mf_c_y, r.rad_noise_sigma_mf_c_u,
          r.rad_noise_sigma_mf_c_v};
}
A4 epsilons(const jeb_rux_isp_xnr_dss_t& r) {
  return {r.noise_epsilon_mf_y_y, r.noise_epsilon_mf_c_y, r.noise_epsilon_mf_c_u, r.noise_epsilon_mf_c_v};
}
A4 radial_epsilons(const jeb_rux_isp_xnr_dss_t& r) {
  return {r.rad_noise_epsilon_mf_y_y, r.rad_noise_epsilon_mf_c_y, r.rad_noise_epsilon_mf_c_u,
          r.rad_noise_epsilon_mf_c_v};
}
A4 blend(const jeb_rux_isp_xnr_dss_t& r) {
  return {r.blend_mf_power_y, r.blend_mf_power_c, r.rad_blend_mf_power_y, r.rad_blend_mf_power_c};
}

TEST(XnrDssKernel, RadialRecord) {
  DssInputs in;
  auto r = rux_test::poisoned<jeb_rux_isp_xnr_dss_t>();
  ASSERT_EQ(in.run(r.get()), 0);
  EXPECT_EQ(r->jbl_mf_bypass_y, 1);
  EXPECT_EQ(r->jbl_mf_bypass_c, 0);
  EXPECT_EQ(r->lpf_mf_coef_y[24], 127);
  EXPECT_EQ(r->lpf_mf_coef_c[0], 0);
  EXPECT_EQ(r->rad_center_x, 2000);
  EXPECT_EQ(r->rad_center_y, 1500);
  EXPECT_EQ(r->rad_exp, 4);
  // Entry i: (i / 64) x 32767: 1 -> 511.98, 16 -> 8191.75, from 64 on the maximum; 32 -> the
  // single-precision sqrt(0.5) x 2048 squares back to 2097151.875, 0.49999997 x 32767 = 16383.499.
  EXPECT_EQ(r->rad_lut[0], 0);
  EXPECT_EQ(r->rad_lut[1], 512);
  EXPECT_EQ(r->rad_lut[16], 8192);
  EXPECT_EQ(r->rad_lut[32], 16383);
  EXPECT_EQ(r->rad_lut[64], 32767);
  EXPECT_EQ(r->rad_lut[127], 32767);
  EXPECT_EQ(r->noise_beta_y_0, 2048);
  EXPECT_EQ(r->noise_beta_u_0, 1024);
  EXPECT_EQ(r->noise_beta_u_1, 1024);
  EXPECT_EQ(r->noise_beta_v_0, 1024);
  EXPECT_EQ(r->noise_beta_v_2, 1024);
  EXPECT_EQ(sigmas(*r), (A5{100, 400, 9, 1, 0}));
  // Luma factor 0.25, chroma factor 1 (the epsilons all take the chroma factor).
  EXPECT_EQ(radial_sigmas(*r), (A5{25, 100, 9, 1, 0}));
  EXPECT_EQ(epsilons(*r), (A4{4, 1, 0, 16385}));
  EXPECT_EQ(radial_epsilons(*r), (A4{4, 1, 0, 16385}));
  // No manual control: powers 0.5 -> R(16383.5) = 16384, 1 -> 32767, 0, 0.25 -> R(8191.75) = 8192.
  EXPECT_EQ(blend(*r), (A4{16384, 0, 32767 - 16384, 8192}));
  // Fixed tables.
  EXPECT_EQ(r->one_div_64_lut[0], 255);
  EXPECT_EQ(r->one_div_64_lut[2], 181);  // 256 / sqrt(2) = 181.02
  EXPECT_EQ(r->one_div_64_lut[63], 32);  // 256 / sqrt(63) = 32.25
  EXPECT_EQ(r->xcu_divsqrt_exp, 11);
  EXPECT_EQ(r->xcu_divsqrt_slp_a_res, 15);
  EXPECT_EQ(r->xcu_divsqrt_offset[3], 31);
  EXPECT_EQ(r->xcu_divsqrt_slope[2], -16384);
  EXPECT_EQ(r->xcu_divsqrt_x[16], 32767);
  EXPECT_EQ(r->range_weight_lut[4], 15691);
  EXPECT_EQ(r->jbl_weight_th_mf_y, 100);
  EXPECT_EQ(r->jbl_weight_th_mf_c, 100);
  // Local contrast: 300; 100 - 300; 500 - 300; (50 - 500) - (-200) = -250.
  EXPECT_EQ(r->lcs_th_low, 300);
  EXPECT_EQ(r->lcs_th_high_delta, -200);
  EXPECT_EQ(r->rad_lcs_th_low, 200);
  EXPECT_EQ(r->rad_lcs_th_high_delta, -250);
  EXPECT_EQ(r->xcu_lcs_exp, 7);
  EXPECT_EQ(r->xcu_lcs_offset[31], 999);
  EXPECT_EQ(r->blend_hf_power_y, 1234);
  EXPECT_EQ(r->blend_hf_power_c, 4321);
  EXPECT_TRUE(rux_test::untouched(r->hf_luma_power));
}

// Manual noise control and the entry's enable move the blend powers; rad_enable 0 drops the radial
// part (zero centre even with a history, exponent of radius^2 = 1 is 0, zero table, factors 0);
// the tuning's bypass sets both bypass registers.
TEST(XnrDssKernel, ManualPowersRadialOffAndBypass) {
  struct Case {
    const char* what;
    bool manual;
    int32_t level, strength, enable, rad_enable, bypass;
    A4 blend;
    int32_t center_x, rad_exp, lut_16, rad_sigma_y;
    int32_t bypass_y, bypass_c;
  };
  const Case cases[] = {
      // +0.5: 1.0 -> 32767, 1.5 -> 32767, 0.5 -> 16384 (R(16383.5)), 0.75 -> R(24575.25) = 24575.
      {"strength 64", true, 1, 64, 1, 1, 0, {32767, 16384, 0, 8191}, 2000, 4, 8192, 25, 1, 0},
      {"level 0", true, 0, 64, 1, 1, 0, {0, 0, 0, 0}, 2000, 4, 8192, 25, 1, 0},
      {"disabled", false, 0, 0, 0, 1, 1, {0, 0, 0, 0}, 2000, 4, 8192, 25, 1, 1},
      {"radial off", false, 0, 0, 1, 0, 0, {16384, 0, 16383, 8192}, 0, 0, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    DssInputs in;
    in.with_manual = c.manual;
    in.manual.level = c.level;
    in.manual.strength = c.strength;
    in.entry.enable = c.enable;
    in.tuning.rad_enable = c.rad_enable;
    in.tuning.bypass = c.bypass;
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_dss_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(blend(*r), c.blend);
    EXPECT_EQ(r->rad_center_x, c.center_x);
    EXPECT_EQ(r->rad_exp, c.rad_exp);
    EXPECT_EQ(r->rad_lut[16], c.lut_16);
    EXPECT_EQ(r->rad_noise_sigma_mf_y_y, c.rad_sigma_y);
    EXPECT_EQ(r->noise_sigma_mf_y_y, 100);
    EXPECT_EQ(r->jbl_mf_bypass_y, c.bypass_y);
    EXPECT_EQ(r->jbl_mf_bypass_c, c.bypass_c);
  }
}

// Inputs rewritten in place between frames reach the record (the medium band is kept between calls
// by the bytes it comes from): a gain of 2 doubles V, so the luma factor becomes (2 x 0.5)^2 = 1 and
// the chroma factor 2^2 = 4.
TEST(XnrDssKernel, InputsChangedInPlace) {
  DssInputs in;
  auto r = rux_test::poisoned<jeb_rux_isp_xnr_dss_t>();
  ASSERT_EQ(in.run(r.get()), 0);
  EXPECT_EQ(radial_sigmas(*r), (A5{25, 100, 9, 1, 0}));
  in.lsca._maxGain = 2.0f;
  ASSERT_EQ(in.run(r.get()), 0);
  EXPECT_EQ(radial_sigmas(*r), (A5{100, 400, 36, 4, 0}));
  in.tuning.rad_noise_compensation_mf_luma = 8192;  // (2 x 0.25)^2 = 0.25
  ASSERT_EQ(in.run(r.get()), 0);
  EXPECT_EQ(radial_sigmas(*r), (A5{25, 100, 36, 4, 0}));
}

// The radial high delta is held to +-32767; without the tuning record nothing is written; without
// the parameter record -1.
TEST(XnrDssKernel, LimitsAndMissingInputs) {
  DssInputs in;
  in.tuning.lcs_th_for_black = 0;
  in.tuning.lcs_th_for_white = 32767;
  in.tuning.rad_lcs_th_for_black = 32767;
  in.tuning.rad_lcs_th_for_white = 0;
  auto r = rux_test::poisoned<jeb_rux_isp_xnr_dss_t>();
  ASSERT_EQ(in.run(r.get()), 0);
  EXPECT_EQ(r->lcs_th_high_delta, 32767);
  EXPECT_EQ(r->rad_lcs_th_high_delta, -32767);  // (0 - 32767) - 32767 = -65534
  EXPECT_EQ(r->rad_lcs_th_low, 32767);

  rux_test::poison(*r);
  EXPECT_EQ(jeb_rux_compute_xnr_dss(&in.entry, &in.wb, &in.lsca, nullptr, &in.luma, &in.ccm, nullptr, r.get()), 0);
  EXPECT_TRUE(rux_test::untouched(*r));
  EXPECT_EQ(jeb_rux_compute_xnr_dss(&in.entry, &in.wb, &in.lsca, &in.tuning, &in.luma, &in.ccm, nullptr, nullptr), -1);
}

}  // namespace
