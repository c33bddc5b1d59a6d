// Temporal noise reduction 6.0 (tnr_6_0). Expected registers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/qov.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"
#include "support/frame_builders.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

template <std::size_t N>
std::array<int32_t, N> values(const int32_t (&a)[N]) {
  std::array<int32_t, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = a[i];
  return out;
}

struct Tnr6Inputs {
  rux::jeb_rux_algo_mrc_1_0_t mrc{};
  rux::jeb_rux_algo_tnr_6_0_t tuning{};
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(1920, 1080, 1280, 720);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr_6_0, 1, &resolution, 10, 8);
  rux::jeb_rux_algo_tnr_6_0_sharpening_overshoot_undershoot_t shoot{};
  rux::jeb_rux_algo_manual_noise_control_t manual{};
  rux::jeb_rux_algo_exposure_parameters_t exposure{};
  std::vector<uint16_t> ir_levels = std::vector<uint16_t>(24, 0);
  jeb_qov_rgbir_t rgbir{};
  jeb_qov_scd_results scd{};
  rux::jeb_rux_algo_tnr_6_0_scd_params_t scd_params{};
  bool with_entry = true, with_shoot = false, with_manual = false, with_rgbir = false, with_scd = false;

  Tnr6Inputs() {
    rux::init(&mrc);
    rux::init(&tuning);
    rux::init(&shoot);
    rux::init(&manual);
    rux::init(&exposure);
    rux::init(&scd_params);
    const int32_t luma[6] = {1, 2, 3, 4, 5, 6};
    const int32_t chroma[3] = {7, 8, 9};
    std::copy(luma, luma + 6, tuning.spatial_luma_kernel_coeffs);
    std::copy(chroma, chroma + 3, tuning.spatial_chroma_kernel_coeffs);
    tuning.spatial_luma_denoise_control = 100;
    tuning.spatial_chroma_denoise_luma_control = 50;
    tuning.spatial_chroma_denoise_chroma_control = 60;
    tuning.blending_inlier_th_motion = 10;
    tuning.blending_inlier_th_static = 20;
    tuning.blending_inlier_gain = 30;
    set3(tuning.blending_da_rec_sim_motion_x, 10, 50, 100);
    set3(tuning.blending_da_rec_sim_motion_y, 0, 512, 1024);
    set3(tuning.blending_da_rec_sim_static_x, 0, 64, 127);
    set3(tuning.blending_da_rec_sim_static_y, 100, 300, 300);
    set3(tuning.blending_da_winp_x, 20, 20, 60);  // equal first knots
    set3(tuning.blending_da_winp_y, 1024, 512, 256);
    tuning.sharpening_enable = 1;
    tuning.sharpening_threshold = 1000;
    tuning.sharpening_radius = 3829;
    tuning.sharpening_amount = 100;
    tuning.sharpening_osc_limit = 3000;
    tuning.sharpening_osc_texture_edge_sensitivity = 4000;
    tuning.sharpening_rec_sim_damp = 77;
    tuning.tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type = 12;
    tuning.output_bpp = 8;
    rgbir.ir_levels = ir_levels.data();
  }
  static void set3(int32_t* v, int32_t a, int32_t b, int32_t c) {
    v[0] = a;
    v[1] = b;
    v[2] = c;
  }
  int32_t run(jeb_rux_isp_tnr_6_0_t* r) {
    return jeb_rux_compute_tnr_6_0(with_entry ? &entry : nullptr, &mrc, &tuning, with_shoot ? &shoot : nullptr,
                                   with_manual ? &manual : nullptr, with_rgbir ? &rgbir : nullptr, &exposure,
                                   with_scd ? &scd : nullptr, with_scd ? &scd_params : nullptr, r);
  }
};

using A2 = std::array<int32_t, 2>;
using A5 = std::array<int32_t, 5>;
using A6 = std::array<int32_t, 6>;

TEST(Tnr6Kernel, RecordOfOneFrame) {
  Tnr6Inputs in;
  jeb_rux_isp_tnr_6_0_t r;
  rux_test::poison(r);
  ASSERT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.bypass, 0);
  // Depths from the entry: 10 -> 1, 8 -> 0; the feedback code follows the input code.
  EXPECT_EQ(r.tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type, 1);
  EXPECT_EQ(r.output_bpp, 0);
  EXPECT_EQ(r.feedback_image_bittage, 1);
  // Coefficients {1..6} serve distances (2,2) (2,1) (2,0) (1,1) (1,0) (0,0).
  EXPECT_EQ(values(r.spatial_luma_kernel),
            (std::array<int32_t, 25>{1, 2, 3, 2, 1, 2, 4, 5, 4, 2, 3, 5, 6, 5, 3, 2, 4, 5, 4, 2, 1, 2, 3, 2, 1}));
  EXPECT_EQ(values(r.spatial_chroma_kernel), (std::array<int32_t, 9>{7, 8, 7, 8, 9, 8, 7, 8, 7}));
  EXPECT_EQ(r.spatial_luma_denoise_control, 100);
  EXPECT_EQ(r.spatial_chroma_denoise_luma_control, 50);
  EXPECT_EQ(r.spatial_chroma_denoise_chroma_control, 60);
  EXPECT_EQ(r.blending_inlier_th_motion, 10);
  EXPECT_EQ(r.blending_inlier_th_static, 20);
  EXPECT_EQ(r.blending_inlier_gain, 30);
  // Motion {10, 50, 100} / {0, 512, 1024}: a = R(32768 / 40) = 819, R(32768 / 50) = 655;
  // b0 = 0 - ((8190 + 32) >> 6) = -128, stored 0; b1 = 512.
  EXPECT_EQ(values(r.blending_da_rec_sim_motion_knees), (A2{10, 50}));
  EXPECT_EQ(values(r.blending_da_rec_sim_motion_a), (A2{819, 655}));
  EXPECT_EQ(values(r.blending_da_rec_sim_motion_b), (A2{0, 512}));
  // Static {0, 64, 127} / {100, 300, 300}: a = 200, 0; b = 100 - (32 >> 6) = 100, 300.
  EXPECT_EQ(values(r.blending_da_rec_sim_static_knees), (A2{0, 64}));
  EXPECT_EQ(values(r.blending_da_rec_sim_static_a), (A2{200, 0}));
  EXPECT_EQ(values(r.blending_da_rec_sim_static_b), (A2{100, 300}));
  // Input weight {20, 20, 60} / {1024, 512, 256}: equal knots give slope 0; R(-16384 / 40) = -410
  // stored 0; b0 = 1024 - (32 >> 6) = 1024, b1 = 512.
  EXPECT_EQ(values(r.blending_da_winp_knees), (A2{20, 20}));
  EXPECT_EQ(values(r.blending_da_winp_a), (A2{0, 0}));
  EXPECT_EQ(values(r.blending_da_winp_b), (A2{1024, 512}));
  // Sharpening: powers R(100 x 0.16) = 16; edge limits from the osc limit.
  EXPECT_EQ(r.sharpening_texture_coeff_norm, 10);
  EXPECT_EQ(r.sharpening_overshoot_power, 16);
  EXPECT_EQ(r.sharpening_undershoot_power, 16);
  EXPECT_EQ(r.sharpening_edge_overshoot, 3000);
  EXPECT_EQ(r.sharpening_edge_undershoot, 3000);
  EXPECT_EQ(r.sharpening_texture_overshoot, 4095);
  EXPECT_EQ(r.sharpening_texture_undershoot, 4095);
  EXPECT_EQ(r.sharpening_rec_sim_damp, 77);
  // Noise curve, threshold 1000: lo = R(-54.75) = -55, hi = R(354.75) = 355: knots 0, 355,
  // 355 + 935 = 1290, 355 + 1870 = 2225, 355 + 2805 = 3160, 4095; a0 = R(1048576 / 355) = 2954.
  EXPECT_EQ(values(r.sharpening_cu_x_points_noise_th), (A6{0, 355, 1290, 2225, 3160, 4095}));
  EXPECT_EQ(values(r.sharpening_cu_a_points_noise_th), (A5{2954, 0, 0, 0, 0}));
  EXPECT_EQ(values(r.sharpening_cu_b_points_noise_th), (A5{0, 1024, 1024, 1024, 1024}));
  EXPECT_EQ(values(r.sharpening_cu_x_points_pixval_th), (A6{0, 32, 1376, 2719, 4063, 4095}));
  EXPECT_EQ(values(r.sharpening_cu_a_points_pixval_th), (A5{0, 0, 0, 0, 0}));
  EXPECT_EQ(values(r.sharpening_cu_b_points_pixval_th), (A5{1024, 1024, 1024, 1024, 1024}));
  // Sensitivity 4000: lo = 3795, hi = 4205 >= 4095: knots R(3794 / 4) = R(948.5) = 949, 1897,
  // R(2845.5) = 2846, 3794, 3795, 4095; a4 = -R(1048576 / 300) = -3495.
  for (const auto* x : {&r.sharpening_cu_x_points_pos_th, &r.sharpening_cu_x_points_neg_th}) {
    EXPECT_EQ(values(*x), (A6{949, 1897, 2846, 3794, 3795, 4095}));
  }
  for (const auto* a : {&r.sharpening_cu_a_points_pos_th, &r.sharpening_cu_a_points_neg_th}) {
    EXPECT_EQ(values(*a), (A5{0, 0, 0, 0, -3495}));
  }
  EXPECT_EQ(values(r.sharpening_cu_b_points_neg_th), (A5{1024, 1024, 1024, 1024, 1024}));
  // Unsharp mask, radius 3829: sigma = 3829 x 5 / 32767 = 0.584277; g = 1, 0.23114, 0.05342,
  // 0.002856, 0.000660, 0.0000082; G = 2.15499: taps R(136.68), R(-27.35), R(-6.32), R(-0.34),
  // R(-0.08), 0 = 137, -27, -6, 0, 0, 0 with sum 137 - 108 - 24 = 5: the (1, 1) tap takes one
  // step (-7, sum 1) and the centre the rest (136).
  EXPECT_EQ(values(r.sharpening_kernel_coeffs), (A6{136, -27, -7, 0, 0, 0}));
  // One fragment of the output size.
  EXPECT_EQ(r.frame_width, 1280);
  EXPECT_EQ(r.op_fragment_width, 1280);
  EXPECT_EQ(r.frame_height, 720);
  EXPECT_EQ(r.op_fragment_height, 720);
  EXPECT_EQ(r.start_block_id_X, 0);
  EXPECT_EQ(r.start_block_id_Y, 0);
}

// The sharpening curves over their branches, and the unsharp kernel.
TEST(Tnr6Kernel, SharpeningCurvesAndKernel) {
  struct Case {
    const char* what;
    int32_t threshold, sensitivity, radius, enable, valid_shoot;
    A6 noise_x;
    A5 noise_a, noise_b;
    A6 shoot_x;
    A5 shoot_a, shoot_b;
    A6 kernel;
    int32_t edge_over, edge_under;
  };
  const A6 knots{0, 819, 1638, 2457, 3276, 4095};
  const A5 zero{0, 0, 0, 0, 0};
  const A5 full{1024, 1024, 1024, 1024, 1024};
  const Case cases[] = {
      // Threshold 0: flat full noise curve; sensitivity 0: all-zero shoot curve; sharpening off.
      {"zero ends", 0, 0, 3829, 0, 0, knots, zero, full, knots, zero, zero, A6{0, 0, 0, 0, 0, 0}, 3000, 3000},
      // 4095: the default knots with nothing more (noise 0, shoot full).
      {"top ends", 4095, 4095, 3829, 0, 1, knots, zero, zero, knots, zero, full, A6{0, 0, 0, 0, 0, 0}, 111, 222},
      // Threshold 3000: 0.15 t = 450, lo = R(245.25) = 245, hi = R(654.75) = 655; knots
      // R(3440 / 3 + 655) = R(1801.67) = 1802, R(3440 / 1.5 + 655) = R(2948.33) = 2948;
      // a1 = R(1048576 / 410) = R(2557.50) = 2558.
      // Sensitivity 100: lo = R(-104.75) = -105, hi = R(304.75) = 305; knots R(305 + 947.5) = 1253,
      // 305 + 1895 = 2200, R(305 + 2842.5) = 3148; a0 = -R(3437.95) = -3438.
      // Radius 4781: sigma 0.729564, taps R(178.72), R(-29.81), R(-11.65), R(-1.78), R(-0.70),
      // R(-0.04) = 179, -30, -12, -2, -1, 0 with sum 179 - 120 - 48 - 8 - 8 = -5: the (1, 1) tap
      // moves up (-11, sum -1), the centre takes the rest (180).
      {"inner bands", 3000, 100, 4781, 1, 0, A6{0, 245, 655, 1802, 2948, 4095}, A5{0, 2558, 0, 0, 0},
       A5{0, 0, 1024, 1024, 1024}, A6{0, 305, 1253, 2200, 3148, 4095}, A5{-3438, 0, 0, 0, 0}, A5{1024, 0, 0, 0, 0},
       A6{180, -30, -11, -2, -1, 0}, 3000, 3000},
      // Sensitivity 2000: lo = R(1795.25) = 1795, hi = R(2204.75) = 2205; knots
      // R(1890 / 3 + 2205) = 2835, R(1890 / 1.5 + 2205) = 3465; a1 = -2558.
      {"shoot inside", 4095, 2000, 3829, 1, 1, knots, zero, zero, A6{0, 1795, 2205, 2835, 3465, 4095},
       A5{0, -2558, 0, 0, 0}, A5{1024, 1024, 0, 0, 0}, A6{136, -27, -7, 0, 0, 0}, 111, 222},
  };
  for (const Case& c : cases) {
    Tnr6Inputs in;
    in.tuning.sharpening_threshold = c.threshold;
    in.tuning.sharpening_osc_texture_edge_sensitivity = c.sensitivity;
    in.tuning.sharpening_radius = c.radius;
    in.tuning.sharpening_enable = c.enable;
    in.with_shoot = true;
    in.shoot.is_valid = c.valid_shoot;
    in.shoot.osc_limit_overshoot = 111;
    in.shoot.osc_limit_undershoot = 222;
    jeb_rux_isp_tnr_6_0_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(values(r.sharpening_cu_x_points_noise_th), c.noise_x);
    EXPECT_EQ(values(r.sharpening_cu_a_points_noise_th), c.noise_a);
    EXPECT_EQ(values(r.sharpening_cu_b_points_noise_th), c.noise_b);
    EXPECT_EQ(values(r.sharpening_cu_x_points_pos_th), c.shoot_x);
    EXPECT_EQ(values(r.sharpening_cu_a_points_pos_th), c.shoot_a);
    EXPECT_EQ(values(r.sharpening_cu_b_points_pos_th), c.shoot_b);
    EXPECT_EQ(values(r.sharpening_cu_b_points_neg_th), c.shoot_b);
    EXPECT_EQ(values(r.sharpening_kernel_coeffs), c.kernel);
    EXPECT_EQ(r.sharpening_edge_overshoot, c.edge_over);
    EXPECT_EQ(r.sharpening_edge_undershoot, c.edge_under);
  }
}

// Manual noise control, RGB-IR content and the scene-change detector move the blending levels
// (motion {0, 512, 1024}, static {100, 300, 300}, input weight {1024, 512, 256}, luma denoise 100).
TEST(Tnr6Kernel, BlendingLevelsFollowTheFrame) {
  struct Case {
    const char* what;
    int32_t level, strength;
    bool rgbir;
    float ir_limit;
    bool scd;
    float moving, still;
    A2 motion_a, motion_b, static_a, static_b, winp_a, winp_b;
    int32_t luma_control;
  };
  const Case cases[] = {
      {"tuning values", 0, 90, false, 0, false, 0, 0, A2{819, 655}, A2{0, 512}, A2{200, 0}, A2{100, 300}, A2{0, 0},
       A2{1024, 512}, 100},
      // Strength 64: levels halved: motion {0, 256, 512}: a = R(409.6) = 410, R(327.68) = 328,
      // b0 = -((4100 + 32) >> 6) = -64 -> 0; static {50, 150, 150}: a 100, 0; weight
      // {512, 256, 128}: a1 = R(-8192 / 40) = -205 -> 0; luma denoise 50.
      {"strength 64", 1, 64, false, 0, false, 0, 0, A2{410, 328}, A2{0, 256}, A2{100, 0}, A2{50, 150}, A2{0, 0},
       A2{512, 256}, 50},
      // Strength -128: similarity levels 0, input weight 1024 everywhere, luma denoise 255.
      {"strength -128", 1, -128, false, 0, false, 0, 0, A2{0, 0}, A2{0, 0}, A2{0, 0}, A2{0, 0}, A2{0, 0},
       A2{1024, 1024}, 255},
      // Strength -64: similarity halved; weight 1024, 512 + (32768 / 128) = 768,
      // 256 + (49152 / 128) = 640: a1 = R(-8192 / 40) -> 0; denoise 100 + trunc(9920 / 128) = 177.
      {"strength -64", 1, -64, false, 0, false, 0, 0, A2{410, 328}, A2{0, 256}, A2{100, 0}, A2{50, 150}, A2{0, 0},
       A2{1024, 768}, 177},
      // IR: max(300, 500, 100) - 100 = 400 over threshold 200: e = 2; weight 0: d = 3. Motion
      // {0, 1536, 3072} -> {0, 1024, 1024}: a0 = R(1638.4) = 1638, b0 = -((16380 + 32) >> 6) = -256
      // -> 0; static {300, 900, 900}: a0 = 600, b = 300, 900.
      {"rgb-ir", 0, 0, true, 1000.0f, false, 0, 0, A2{1638, 0}, A2{0, 1024}, A2{600, 0}, A2{300, 900}, A2{0, 0},
       A2{1024, 512}, 100},
      // The limit does not pass the threshold: no IR excess, d = 1.
      {"rgb-ir below limit", 0, 0, true, 150.0f, false, 0, 0, A2{819, 655}, A2{0, 512}, A2{200, 0}, A2{100, 300},
       A2{0, 0}, A2{1024, 512}, 100},
      // Scene change r = 0.4 > 0.3: motion x 0.6 = {0, 307, 614}: a = R(491.2) = 491,
      // R(392.96) = 393; b0 = -((4910 + 32) >> 6) = -77 -> 0. Static threshold 0.5 above q = 0.2
      // and r: f = (1 - 2) x 0.2 / 0.5 + 2 = 1.6: static {100, 480, 480}: a0 = 380.
      {"scene change", 0, 0, false, 0, true, 0.4f, 0.2f, A2{491, 393}, A2{0, 307}, A2{380, 0}, A2{100, 480}, A2{0, 0},
       A2{1024, 512}, 100},
      // A share of moving pixels above 1 switches the whole step off.
      {"scene change out of range", 0, 0, false, 0, true, 1.5f, 0.2f, A2{819, 655}, A2{0, 512}, A2{200, 0},
       A2{100, 300}, A2{0, 0}, A2{1024, 512}, 100},
  };
  for (const Case& c : cases) {
    Tnr6Inputs in;
    in.with_manual = true;
    in.manual.level = c.level;
    in.manual.strength = c.strength;
    in.with_rgbir = c.rgbir;
    in.ir_levels[5] = 300;
    in.ir_levels[13] = 500;
    in.ir_levels[21] = 100;
    in.rgbir.ir_offset = 100.0f;
    in.rgbir.tnr6_threshold = 200.0f;
    in.rgbir.iefd_threshold = 5000.0f;  // another family's threshold, not read here
    in.rgbir.limit = c.ir_limit;
    in.rgbir.gain_weight = 0.0f;
    in.exposure.analog_gain[0] = 2.0f;
    in.exposure.digital_gain[0] = 1.0f;
    in.with_scd = c.scd;
    in.scd.confidence = c.moving;
    in.scd.confidence_2 = c.still;
    in.scd_params.use_scd = 1;
    in.scd_params.scd_motion_pixels_threshold = 300;
    in.scd_params.scd_static_pixels_threshold = 500;
    in.scd_params.scd_max_tnr6_gain = 200;
    jeb_rux_isp_tnr_6_0_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(values(r.blending_da_rec_sim_motion_a), c.motion_a);
    EXPECT_EQ(values(r.blending_da_rec_sim_motion_b), c.motion_b);
    EXPECT_EQ(values(r.blending_da_rec_sim_static_a), c.static_a);
    EXPECT_EQ(values(r.blending_da_rec_sim_static_b), c.static_b);
    EXPECT_EQ(values(r.blending_da_winp_a), c.winp_a);
    EXPECT_EQ(values(r.blending_da_winp_b), c.winp_b);
    EXPECT_EQ(r.spatial_luma_denoise_control, c.luma_control);
  }
}

// Disabled (by the entry or the tuning): a pass-through of identity filters, zero similarity
// levels and full input weight; the sharpening curves, limits and geometry are still written and
// the bypass register is left alone. Without the entry: tuning depths (12 -> 2, 8 -> 0) and no
// geometry.
TEST(Tnr6Kernel, PassThroughAndMissingInputs) {
  for (const bool by_entry : {true, false}) {
    Tnr6Inputs in;
    if (by_entry) in.entry.enable = 0;
    if (!by_entry) in.tuning.bypass = 1;
    jeb_rux_isp_tnr_6_0_t r;
    rux_test::poison(r);
    ASSERT_EQ(in.run(&r), 0);
    SCOPED_TRACE(by_entry);
    EXPECT_TRUE(rux_test::untouched(r.bypass));
    std::array<int32_t, 25> luma{};
    luma[12] = 255;
    EXPECT_EQ(values(r.spatial_luma_kernel), luma);
    EXPECT_EQ(values(r.spatial_chroma_kernel), (std::array<int32_t, 9>{0, 0, 0, 0, 255, 0, 0, 0, 0}));
    EXPECT_EQ(values(r.sharpening_kernel_coeffs), (A6{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(values(r.blending_da_rec_sim_motion_knees), (A2{10, 50}));
    EXPECT_EQ(values(r.blending_da_rec_sim_motion_a), (A2{0, 0}));
    EXPECT_EQ(values(r.blending_da_rec_sim_motion_b), (A2{0, 0}));
    EXPECT_EQ(values(r.blending_da_rec_sim_static_b), (A2{0, 0}));
    EXPECT_EQ(values(r.blending_da_winp_a), (A2{0, 0}));
    EXPECT_EQ(values(r.blending_da_winp_b), (A2{1024, 1024}));
    EXPECT_EQ(values(r.sharpening_cu_a_points_noise_th), (A5{2954, 0, 0, 0, 0}));
    EXPECT_EQ(r.sharpening_edge_overshoot, 3000);
    EXPECT_EQ(r.frame_width, 1280);
    EXPECT_EQ(r.spatial_luma_denoise_control, 100);
  }

  Tnr6Inputs in;
  in.with_entry = false;
  jeb_rux_isp_tnr_6_0_t r;
  rux_test::poison(r);
  ASSERT_EQ(in.run(&r), 0);
  EXPECT_EQ(r.bypass, 0);
  EXPECT_EQ(r.tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type, 2);
  EXPECT_EQ(r.output_bpp, 0);
  EXPECT_EQ(r.feedback_image_bittage, 2);
  EXPECT_EQ(r.frame_width, 0);
  EXPECT_EQ(r.op_fragment_height, 0);

  // Missing output, mrc_1_0 or tnr_6_0 record: -1 and nothing written.
  rux_test::poison(r);
  EXPECT_EQ(
      jeb_rux_compute_tnr_6_0(&in.entry, nullptr, &in.tuning, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &r),
      -1);
  EXPECT_EQ(
      jeb_rux_compute_tnr_6_0(&in.entry, &in.mrc, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &r),
      -1);
  EXPECT_TRUE(rux_test::untouched(r));
  EXPECT_EQ(jeb_rux_compute_tnr_6_0(&in.entry, &in.mrc, &in.tuning, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr),
            -1);
}

}  // namespace
