// Spatial noise-reduction kernels: the three-tap Gaussian exy and the chroma denoise vmo_vcud.
// Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/nr/nr_test_support.h"
#include "layout/kernel_id.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/multi_frame.h"
#include "rux/records/isp/yuv_nr.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// ---------------------------------------------------------------------------------------------
// exy

TEST(ExyKernel, TapsFromSigma) {
  // s = sigma / 100, q = 2 s^2; taps 1 and e^(-1/q) twice, normalised, in 1/32768.
  // sigma 50: q 0.5, e^-2 = 0.135335, sum 1.270671: 25787.96 -> 25787, 2 x 3490.0 = 6980.
  // sigma 99: 14889, 17878. sigma 100 (and above, held): q 2, e^-0.5: 14806, 17960.
  // sigma 0 or 1 (held at 1): q 0.0002, e^-5000 = 0: 32768 -> 32767, 0.
  struct Case {
    int32_t sigma;
    int32_t coef[2];
  };
  const Case cases[] = {{0, {32767, 0}},      {1, {32767, 0}},       {50, {25787, 6980}},
                        {99, {14889, 17878}}, {100, {14806, 17960}}, {255, {14806, 17960}}};
  for (const Case& c : cases) {
    rux::jeb_rux_algo_exy_t exy{0, c.sigma, 5};
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::exy);
    jeb_rux_isp_exy_t record;
    rux_test::poison(record);
    EXPECT_EQ(jeb_rux_compute_exy(&entry, &exy, &record), 0);
    EXPECT_EQ(record.bypass, 0) << c.sigma;
    EXPECT_EQ(record.Coef[0], c.coef[0]) << c.sigma;
    EXPECT_EQ(record.Coef[1], c.coef[1]) << c.sigma;
    EXPECT_EQ(record.NS_shift, 5) << c.sigma;
  }
}

TEST(ExyKernel, BypassAndMissingInputs) {
  rux::jeb_rux_algo_exy_t exy{0, 50, 3};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::exy, 0);
  jeb_rux_isp_exy_t record;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_exy(&entry, &exy, &record), 0);  // disabled: computed, bypassed
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(record.Coef[0], 25787);
  EXPECT_EQ(record.NS_shift, 3);
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_exy(nullptr, &exy, &record), 0);  // no entry: bypassed too
  EXPECT_EQ(record.bypass, 1);
  exy.bypass = 1;
  entry.enable = 1;
  EXPECT_EQ(jeb_rux_compute_exy(&entry, &exy, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_exy(&entry, nullptr, &record), 0);  // no tuning: bypassed, rest untouched
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(record.Coef[0], rux_test::kUntouched);
  EXPECT_EQ(record.NS_shift, rux_test::kUntouched);
  // No record: a failure without a message (the kernel logs nothing).
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_exy(&entry, &exy, nullptr), -1);
  EXPECT_TRUE(log.texts().empty());
}

// ---------------------------------------------------------------------------------------------
// vmo_vcud

// Luma from green: noise matrix {1, 0, 0, 1/2, 1/2, 0, 1/2, 0, 1/2}, maximum 1: noise_beta
// {127, 0, 0, 64, 64, 0, 64, 0, 64} (63.5 rounded away from zero).
struct VcudInputs {
  rux::jeb_rux_algo_vmo_vcud_t tuning{};
  rux::jeb_rux_algo_linear_rgb2luma_t luma{};
  rux::jeb_rux_algo_wb_gains_accurate_t wb{};
  rux::jeb_rux_algo_lsca_results_vcud_t lsca{};
  rux::jeb_rux_algo_color_correction_matrix_t ccm{};
  rux::jeb_rux_algo_manual_noise_control_t manual{};
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_vcud);
  VcudInputs() {
    nr_test::luma_from_green(luma, wb, ccm);
    rux::init(&tuning);
    rux::init(&lsca);
    rux::init(&manual);
    entry.resolution_history = &history;
    tuning.bypass = 0;
    tuning.rad_enable = 1;
    tuning.lcs_th_for_black = 200;
    tuning.lcs_th_for_white = 100;
    tuning.spatial_sigma = 1024;             // sigma 1
    tuning.hf_chroma_power = 32768;          // power 1
    tuning.noise_white_hf_c_y = 10 * 32768;  // 100
    tuning.noise_white_hf_c_u = 20 * 32768;  // 400
    tuning.noise_white_hf_c_v = 40 * 32768;  // 1600 -> 1023
    tuning.noise_black_hf_c_y = 3 * 32768;   // 9
    tuning.rad_noise_power_hf_chroma = 2;    // p2 = 4
    tuning.cu_noise_slopes[5] = -9;
    tuning.cu_lcs_x_points[0] = 11;
    lsca._maxRadius = 1.0f;
    lsca._polynomCoefficients[2] = 1.0f;  // gain t^2 = x / Z
  }
  int32_t run(jeb_rux_isp_vmo_vcud_t* record) {
    return jeb_rux_compute_vmo_vcud(&entry, &tuning, &luma, &wb, &lsca, &ccm, &manual, record);
  }
};

TEST(VcudKernel, FullHdRecord) {
  VcudInputs in;
  jeb_rux_isp_vmo_vcud_t r;
  rux_test::poison(r);
  EXPECT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.bypass, 0);
  EXPECT_EQ(r.upscale_only_en, 0);
  const int32_t beta[9] = {127, 0, 0, 64, 64, 0, 64, 0, 64};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r.noise_beta[i], beta[i]) << i;
  // 5 x 5 Gaussian of sigma 1: axis weights 1, e^-0.5, e^-2; sum 6.16893. Q10 taps: centre 165.99
  // -> 166, above 100.68 -> 101, diagonal 61.07 -> 61, top middle 22.46 -> 22, beside 13.63 -> 14,
  // corner 3.04 -> 3; all 25 sum to 166 + 4 x (101 + 61 + 22 + 3) + 8 x 14 = 1026: centre 164.
  const int32_t lpf[6] = {164, 101, 61, 22, 14, 3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.lpf_coefs[i], lpf[i]) << i;
  // Radial, 1920 x 1080 without crop: resets -960, -540 and their squares; D = 960^2 + 540^2 =
  // 1213200, log2(127 D / 128) = 20.2: nf 4, inv_r2 = 2^27 / D = 110.6 -> 111; Z = D / 4096 =
  // 296.2: step 51. y = x / Z x 256: 44.08, 88.16, 132.24, 176.32 (and 220.4 at the last knot);
  // slopes 44 / 51 x 256 = 220.9 -> 221.
  EXPECT_EQ(r.rad_en, 1);
  EXPECT_EQ(r.rad_x_reset, -960);
  EXPECT_EQ(r.rad_y_reset, -540);
  EXPECT_EQ(r.rad_x2_reset, 921600);
  EXPECT_EQ(r.rad_y2_reset, 291600);
  EXPECT_EQ(r.rad_nf, 4);
  EXPECT_EQ(r.rad_inv_r2, 111);
  const int32_t x[6] = {0, 51, 102, 153, 204, 255};
  const int32_t y[5] = {0, 44, 88, 132, 176};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.cu_radial_x_points[i], x[i]) << i;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.cu_radial_y_points[i], y[i]) << i;
    EXPECT_EQ(r.cu_radial_slopes[i], 221) << i;
  }
  EXPECT_EQ(r.jbl_center_loc, 1);
  EXPECT_EQ(r.jbl_sigma_y, 100);
  EXPECT_EQ(r.jbl_sigma_u, 400);
  EXPECT_EQ(r.jbl_sigma_v, 1023);
  EXPECT_EQ(r.jbl_dist_epsilon, 0);
  EXPECT_EQ(r.jbl_noise_epsilon2, 9);
  // p2 = 4: 401, 1601 -> 1023, 1023; epsilon 37.
  EXPECT_EQ(r.rad_jbl_sigma_y, 401);
  EXPECT_EQ(r.rad_jbl_sigma_u, 1023);
  EXPECT_EQ(r.rad_jbl_sigma_v, 1023);
  EXPECT_EQ(r.rad_jbl_dist_epsilon, 0);
  EXPECT_EQ(r.rad_jbl_noise_epsilon2, 37);
  EXPECT_EQ(r.jbl_exp2_min, 1);
  EXPECT_EQ(r.jbl_weight_th, 1);
  EXPECT_EQ(r.chm_offset_u, 0);
  EXPECT_EQ(r.chm_offset_v, 0);
  EXPECT_EQ(r.chm_gain, 3);
  EXPECT_EQ(r.lcs_th_low, 200);
  EXPECT_EQ(r.lcs_th_high, 100);
  EXPECT_EQ(r.cu_noise_slopes[5], -9);
  EXPECT_EQ(r.cu_lcs_x_points[0], 11);
  EXPECT_EQ(r.cu_psdiv_lcs_y_points[0], 255);
  EXPECT_EQ(r.cu_psdiv_lcs_slopes[10], -313);
  EXPECT_EQ(r.cu_psdiv_lcs_x_points[11], 222);
  EXPECT_EQ(r.cu_psdiv_jbl_x_points[11], 1023);
  EXPECT_EQ(r.cu_psdiv_jbl_y_points[0], 1023);
  EXPECT_EQ(r.cu_psdiv_jbl_slopes[10], -276);
}

TEST(VcudKernel, Cases) {
  struct Case {
    const char* what;
    void (*setup)(VcudInputs&);
    int32_t bypass, lcs_low, lcs_high, lpf0, lpf1, rad_en, rad_inv_r2, radial_y1;
    int32_t rad_sigma_y, rad_eps;
  };
  const Case cases[] = {
      {"disabled", [](VcudInputs& in) { in.entry.enable = 0; }, 1, 200, 100, 164, 101, 1, 111, 44, 401, 37},
      // Manual level 0: the strength is ignored.
      {"level 0",
       [](VcudInputs& in) {
         in.manual.level = 0;
         in.manual.strength = -128;
       },
       0, 200, 100, 164, 101, 1, 111, 44, 401, 37},
      // Strength -128: power 1 - 1 = 0: {1024 -> 1023, 0, ...}; thresholds lowered by 256 -> 0.
      {"strength -128",
       [](VcudInputs& in) {
         in.manual.level = 1;
         in.manual.strength = -128;
       },
       0, 0, 0, 1023, 0, 1, 111, 44, 401, 37},
      // Strength -10: thresholds 180 and 80.
      {"strength -10",
       [](VcudInputs& in) {
         in.manual.level = 1;
         in.manual.strength = -10;
         in.tuning.hf_chroma_power = 0;
       },
       0, 180, 80, 1023, 0, 1, 111, 44, 401, 37},
      // rad_enable 0: radial fields 0.
      {"radial off", [](VcudInputs& in) { in.tuning.rad_enable = 0; }, 0, 200, 100, 164, 101, 0, 0, 0, 401, 37},
      {"no history", [](VcudInputs& in) { in.entry.resolution_history = nullptr; }, 0, 200, 100, 164, 101, 0, 0, 0, 401,
       37},
      // A one-pixel-wide input cannot place the centre: treated as no history.
      {"degenerate history", [](VcudInputs& in) { in.history.input_width = 1; }, 0, 200, 100, 164, 101, 0, 0, 0, 401,
       37},
      {"cropped to nothing",
       [](VcudInputs& in) {
         in.history.input_crop.left = 960;
         in.history.input_crop.right = 960;
       },
       0, 200, 100, 164, 101, 0, 0, 0, 401, 37},
      // Default radial noise power 0: every radial sigma and the epsilon 1.
      {"no radial power", [](VcudInputs& in) { in.tuning.rad_noise_power_hf_chroma = 0; }, 0, 200, 100, 164, 101, 1,
       111, 44, 1, 1},
      // A huge power saturates.
      {"huge power", [](VcudInputs& in) { in.tuning.rad_noise_power_hf_chroma = 2000000000; }, 0, 200, 100, 164, 101, 1,
       111, 44, 1023, 255},
  };
  for (const Case& c : cases) {
    VcudInputs in;
    c.setup(in);
    jeb_rux_isp_vmo_vcud_t r;
    rux_test::poison(r);
    EXPECT_EQ(in.run(&r), 0) << c.what;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.bypass, c.bypass);
    EXPECT_EQ(r.lcs_th_low, c.lcs_low);
    EXPECT_EQ(r.lcs_th_high, c.lcs_high);
    EXPECT_EQ(r.lpf_coefs[0], c.lpf0);
    EXPECT_EQ(r.lpf_coefs[1], c.lpf1);
    EXPECT_EQ(r.rad_en, c.rad_en);
    EXPECT_EQ(r.rad_inv_r2, c.rad_inv_r2);
    EXPECT_EQ(r.cu_radial_y_points[1], c.radial_y1);
    EXPECT_EQ(r.rad_jbl_sigma_y, c.rad_sigma_y);
    EXPECT_EQ(r.rad_jbl_noise_epsilon2, c.rad_eps);
    if (c.rad_en == 0) {
      EXPECT_EQ(r.rad_x_reset, 0);
      EXPECT_EQ(r.rad_nf, 0);
      EXPECT_EQ(r.cu_radial_x_points[5], 0);
      EXPECT_EQ(r.cu_radial_slopes[0], 0);
      EXPECT_EQ(r.rad_x2_reset, rux_test::kUntouched);  // not written without the radial part
    }
  }
}

// rad_nf = max(e, 0) however large e is. 20 x 20 scaled by 2^20: P = Q = 10, k = 2^20, D = 200 x
// 2^40, log2(127 D / 128) = 47.6: e = 31, inv_r2 = 2^54 / D = 81.92 -> 82, Z = D / 2^39 = 400:
// step 51. The largest D the sizes allow: an input of 2147483646 cropped to one pixel (left and
// top crops 2147483645) scaled to 2147483647: P = Q = 2^30 - 1, P^2 + Q^2 = 2^61 as a float, k =
// 2^31, D = 2^123 (127 D overflows the float range; 127 D / 128 does not): log2 = 122.99, e = 106,
// inv_r2 = 2^129 / 2^123 = 64, Z = 2^123 / 2^114 = 512: step 51.
TEST(VcudKernel, NoiseFloorShiftOfLargeRadii) {
  struct Case {
    const char* what;
    jeb_isp_vmo_resolution_info history;
    int32_t nf, inv_r2;
  };
  const Case cases[] = {
      {"scaled by 2^20", rux_test::make_resolution(20, 20, 20971520, 20971520), 31, 82},
      {"largest radius",
       rux_test::make_resolution(2147483646, 2147483646, 2147483647, 2147483647, {2147483645, 2147483645, 0, 0}), 106,
       64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VcudInputs in;
    in.history = c.history;
    jeb_rux_isp_vmo_vcud_t r;
    rux_test::poison(r);
    EXPECT_EQ(in.run(&r), 0);
    EXPECT_EQ(r.rad_en, 1);
    EXPECT_EQ(r.rad_nf, c.nf);
    EXPECT_EQ(r.rad_inv_r2, c.inv_r2);
    EXPECT_EQ(r.cu_radial_x_points[1], 51);
    EXPECT_EQ(r.cu_radial_x_points[5], 255);
  }
}

TEST(VcudKernel, TinyFrameHasAFlatRadialCurve) {
  // 20 x 20: P = Q = 10, D = 200, log2(127 x 200 / 128) = 7.6: nf 0, inv_r2 = 2^23 / 200 = 41943.04
  // -> 41943; Z = 200 / 256 = 0.78: floor 0, step 0, every knot at 0: zero-width segments, slope 0.
  VcudInputs in;
  in.history = rux_test::make_resolution(20, 20, 20, 20);
  jeb_rux_isp_vmo_vcud_t r;
  rux_test::poison(r);
  EXPECT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.rad_en, 1);
  EXPECT_EQ(r.rad_nf, 0);
  EXPECT_EQ(r.rad_inv_r2, 41943);
  EXPECT_EQ(r.rad_x_reset, -10);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.cu_radial_x_points[i], 0) << i;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.cu_radial_y_points[i], 0) << i;
    EXPECT_EQ(r.cu_radial_slopes[i], 0) << i;
  }
}

TEST(VcudKernel, MissingInputsFail) {
  VcudInputs in;
  rux_test::LogCapture log;
  jeb_rux_isp_vmo_vcud_t r;
  rux_test::poison(r);
  // The radial part needs the lens-shading results: logged, and the half-written record fails.
  EXPECT_EQ(jeb_rux_compute_vmo_vcud(&in.entry, &in.tuning, &in.luma, &in.wb, nullptr, &in.ccm, &in.manual, &r), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: VCUD: lens shading analysis results not found!"});
  // No tuning and no record: failures without a message.
  log.clear();
  EXPECT_EQ(jeb_rux_compute_vmo_vcud(&in.entry, nullptr, &in.luma, &in.wb, &in.lsca, &in.ccm, &in.manual, &r), -1);
  EXPECT_EQ(in.run(nullptr), -1);
  EXPECT_TRUE(log.texts().empty());
}

}  // namespace
