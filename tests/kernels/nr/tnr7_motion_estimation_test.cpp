// Seventh-generation temporal noise reduction: coarse and refined motion estimation and motion
// compensation. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/tnr7_fixture.h"

namespace tnr7_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Coarse motion estimation

rux::jeb_rux_algo_tnr7_cme_1_0_t cme_tuning() {
  // Every field gets a distinct value so the computed test can tell a copied register from a
  // default or a forced one.
  auto t = rux_test::defaults<rux::jeb_rux_algo_tnr7_cme_1_0_t>();
  t.enable = 1;
  t.hor_search_enable = 0;
  t.ver_search_enable = 1;
  t.half_pel_enable = 0;
  t.quarter_pel_enable = 1;
  t.search_range_x = 3;
  t.search_range_y = 2;
  t.spatial_reg_mod_factor = 111;
  t.temporal_reg_mod_factor = 222;
  t.noise_confidence_factor = 333;
  t.confidence_thr = 44;
  t.model_confidence_deadzone = 55;
  t.noise_thr_est_enable = 1;  // written 0 whatever the tuning says
  t.noise_thr = 666;
  t.noise_apu_min = 77;
  t.noise_apu_alpha_limit = 88;
  t.noise_apu_alpha_power = 999;
  t.predictor_enable = 1;  // written 0
  t.model_valid = 1;       // written 0
  t.model_confidence = 11;
  // Mixed signs on the model coefficients check that negative values are copied unchanged.
  t.model_ax0 = -1000;
  t.model_ay0 = 2000;
  t.model_ax1 = -3000;
  t.model_ay1 = 4000;
  // Both estimator fields are copied as set, 1 and 1500.
  t.noise_estimator_level_valid = 1;
  t.noise_estimator_level = 1500;
  return t;
}

// input_width and input_height come from the history's output size, held to 18..256 and 18..314.
// The other registers are copied from the tuning, except noise_thr_est_enable, predictor_enable
// and model_valid, which the expected list puts at 0.
TEST(Tnr7CoarseMotion, ComputedFrame) {
  struct Case {
    int32_t out_w, out_h;
    int32_t input_width, input_height;
  };
  const Case cases[] = {
      {100, 50, 100, 50},
      {10, 10, 18, 18},        // held up to 18
      {1000, 1000, 256, 314},  // held down to 256 and 314
  };
  const auto tuning = cme_tuning();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out_w);
    // The history's input size stays 4096 x 3072; only its output size varies, and that is what
    // reaches the two size registers.
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4096, 3072, c.out_w, c.out_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_cme_1_0);
    entry.resolution_history = &history;
    jeb_rux_isp_tnr7_cme_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_cme_1_0(&entry, &tuning, &r), 0);
    // Collected in register order so one comparison reports the whole record. The order must match
    // the expected list below.
    const std::vector<int32_t> got = {r.enable,
                                      r.input_width,
                                      r.input_height,
                                      r.hor_search_enable,
                                      r.ver_search_enable,
                                      r.half_pel_enable,
                                      r.quarter_pel_enable,
                                      r.search_range_x,
                                      r.search_range_y,
                                      r.spatial_reg_mod_factor,
                                      r.temporal_reg_mod_factor,
                                      r.noise_confidence_factor,
                                      r.confidence_thr,
                                      r.model_confidence_deadzone,
                                      r.noise_thr_est_enable,
                                      r.noise_thr,
                                      r.noise_apu_min,
                                      r.noise_apu_alpha_limit,
                                      r.noise_apu_alpha_power,
                                      r.predictor_enable,
                                      r.model_valid,
                                      r.model_confidence,
                                      r.model_ax0,
                                      r.model_ay0,
                                      r.model_ax1,
                                      r.model_ay1,
                                      r.noise_estimator_level_valid,
                                      r.noise_estimator_level};
    // The 0 after 55 and the two 0s after 999 are the three fields written 0 although the tuning
    // sets them to 1.
    const std::vector<int32_t> expected = {
        1,  c.input_width, c.input_height, 0,     1,    0, 1,   3, 2, 111, 222, 333, 44, 55, 0, 666, 77, 88, 999, 0, 0,
        11, -1000,         2000,           -3000, 4000, 1, 1500};
    EXPECT_EQ(got, expected);
  }
}

// Every case returns 0. An enabled kernel with a null entry, tuning or history, or with output
// width 0, writes the default record, checked through sample fields. A disabled kernel writes all
// zeros and needs no history.
TEST(Tnr7CoarseMotion, Fallbacks) {
  struct Case {
    const char* what;
    bool entry, tuning, enabled, history;
    int32_t out_w, out_h;
    bool defaults;  // else every field 0
  };
  const Case cases[] = {
      {"no entry", false, true, true, true, 100, 50, true},
      {"no tuning", true, false, true, true, 100, 50, true},
      {"no history", true, true, true, false, 100, 50, true},
      {"width 0", true, true, true, true, 0, 50, true},
      {"disabled", true, true, false, true, 100, 50, false},
      {"disabled, no history", true, true, false, false, 100, 50, false},
  };
  const auto tuning = cme_tuning();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4096, 3072, c.out_w, c.out_h);
    // The second argument sets the entry's enable flag.
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_cme_1_0, c.enabled ? 1 : 0);
    entry.resolution_history = c.history ? &history : nullptr;
    jeb_rux_isp_tnr7_cme_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_cme_1_0(c.entry ? &entry : nullptr, c.tuning ? &tuning : nullptr, &r), 0);
    if (c.defaults) {
      EXPECT_EQ(r.enable, 0);
      // The default size is 18 x 18, equal to the lower bound of the clamp in ComputedFrame.
      EXPECT_EQ(r.input_width, 18);
      EXPECT_EQ(r.input_height, 18);
      EXPECT_EQ(r.search_range_x, 7);
      EXPECT_EQ(r.search_range_y, 5);
      EXPECT_EQ(r.spatial_reg_mod_factor, 339);
      EXPECT_EQ(r.temporal_reg_mod_factor, 1356);
      EXPECT_EQ(r.noise_thr_est_enable, 1);
      EXPECT_EQ(r.noise_thr, 41);
      EXPECT_EQ(r.predictor_enable, 1);
      EXPECT_EQ(r.model_ax1, 4096);
      EXPECT_EQ(r.model_ay1, 4096);
    } else {
      // Value-initialized to zeros, so memcmp proves the disabled path wrote 0 over every poisoned
      // field.
      jeb_rux_isp_tnr7_cme_1_0_t zero{};
      EXPECT_EQ(std::memcmp(&r, &zero, sizeof r), 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Refined motion estimation

struct RmeInputs {
  // Starts from rux_test::defaults. The constructor then sets distinct values that the tests read
  // back through the copied registers.
  rux::jeb_rux_algo_tnr7_rme_1_0_t tuning = rux_test::defaults<rux::jeb_rux_algo_tnr7_rme_1_0_t>();
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(1920, 1080, 1920, 1080);
  // Built with no resolution pointer. The constructor points resolution_info at this object's own
  // member, which the refined-motion kernel needs; a null pointer fails, as
  // MissingEntryOrResolutionFails shows.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_rme_1_0, 1, nullptr);
  RmeInputs() {
    // Reassigning resolution later keeps this pointer valid, because it names the member itself.
    entry.resolution_info = &resolution;
    tuning.rme16_n_iterations = 20;
    tuning.rme4_n_iterations = 30;
    tuning.rme16_median_enable = 0;
    tuning.rme4_median_enable = 1;
    tuning.rme_mv16y_max = 3;
    tuning.rme_mv16x_max = 5;
    tuning.rme16_band_height = 2;
  }
  // Runs the compute function on this object's entry and tuning; callers check for 0 and then read
  // r.
  int32_t run(jeb_rux_isp_tnr7_rme_1_0_t* r) { return jeb_rux_compute_tnr7_rme_1_0(&entry, &tuning, r); }
};

// rme16 sizes are twice the input divided by 8 and rounded up, held to 18..512 in height and
// 18..256 in width. rme4 sizes are the input held to 66..2048 and 66..1024. The grid is (rme16
// size - 3) / 4, truncated, held to 3..127 and 3..63. For 960 x 540, h8 = ceil(67.5) = 68 gives
// 136 and w8 = 120 gives 240, so the grid is 33 x 59. In these cases, resampling is on when input
// and output differ, and down-sampling when the output shrinks in at least one dimension.
TEST(Tnr7RefinedMotion, ImageSizesAndResampling) {
  struct Case {
    int32_t in_w, in_h, out_w, out_h;
    int32_t rme16_h, rme16_w, rme4_h, rme4_w, grid_h, grid_w;
    int32_t resample, down_sample;
  };
  const Case cases[] = {
      // h8 = 135, w8 = 240: 270; 480 -> 256; 1080; 1920 -> 1024; (270 - 3) / 4 = 66;
      // (480 - 3) / 4 = 119 -> 63.
      {1920, 1080, 1920, 1080, 270, 256, 1080, 1024, 66, 63, 0, 0},
      {1920, 1080, 960, 540, 270, 256, 1080, 1024, 66, 63, 1, 1},
      {960, 540, 1920, 1080, 136, 240, 540, 960, 33, 59, 1, 0},
      // Only the height shrinks.
      {1920, 1080, 1920, 540, 270, 256, 1080, 1024, 66, 63, 1, 1},
      // 100 x 60: h8 = ceil(7.5) = 8, w8 = ceil(12.5) = 13: 16 -> 18, 26; 66 (60 held up), 100;
      // (16 - 3) / 4 = 3, (26 - 3) / 4 = 5.
      {100, 60, 100, 60, 18, 26, 66, 100, 3, 5, 0, 0},
      // 8 x 8: h8 = w8 = 1: 2 -> 18; grid (2 - 3) / 4 = 0 (toward zero) -> 3.
      {8, 8, 8, 8, 18, 18, 66, 66, 3, 3, 0, 0},
      // 9000 x 5000: h8 = 625, w8 = 1125: 1250 -> 512, 2250 -> 256; 2048, 1024;
      // (1250 - 3) / 4 = 311 -> 127, (2250 - 3) / 4 = 561 -> 63.
      {9000, 5000, 9000, 5000, 512, 256, 2048, 1024, 127, 63, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in_w << "x" << c.in_h << " -> " << c.out_w << "x" << c.out_h);
    RmeInputs in;
    // Assigning a new value keeps entry.resolution_info valid, because it points at this member.
    in.resolution = rux_test::make_resolution(c.in_w, c.in_h, c.out_w, c.out_h);
    jeb_rux_isp_tnr7_rme_1_0_t r;
    poison(r);
    EXPECT_EQ(in.run(&r), 0);
    EXPECT_EQ(r.rme16_image_height, c.rme16_h);
    EXPECT_EQ(r.rme16_image_width, c.rme16_w);
    EXPECT_EQ(r.rme4_image_height, c.rme4_h);
    EXPECT_EQ(r.rme4_image_width, c.rme4_w);
    EXPECT_EQ(r.rme_mv64_grid_height, c.grid_h);
    EXPECT_EQ(r.rme_mv64_grid_width, c.grid_w);
    EXPECT_EQ(r.rme_out_resample_enable, c.resample);
    EXPECT_EQ(r.rme_out_down_sample_enable, c.down_sample);
    // Copied.
    EXPECT_EQ(r.rme_mv16y_max, 3);
    EXPECT_EQ(r.rme_mv16x_max, 5);
    EXPECT_EQ(r.rme16_band_height, 2);
    EXPECT_EQ(r.rme16_n_iterations, 20);
    EXPECT_EQ(r.rme4_n_iterations, 30);
    EXPECT_EQ(r.rme16_median_enable, 0);
    EXPECT_EQ(r.rme4_median_enable, 1);
    // Both pass-through registers come out 0 in every size case.
    EXPECT_EQ(r.rme16_mc_pass_through, 0);
    EXPECT_EQ(r.rme4_mc_pass_through, 0);
  }
}

// sv_wd is (data weight x motion step + 2048) >> 12 in 64 bits, held to 1..4095. The inverse pair
// uses x = (4096 / step)^2, with a step of 0 or less counted as 1. e is log2 x truncated toward
// zero, the mantissa is x x 2^(3 - e) rounded, and the exponent is e + 1. A mantissa of 16 becomes
// 15 with the exponent raised by one. An exponent below 0 is raised to 0, and one above 15 makes
// both values 15.
TEST(Tnr7RefinedMotion, SmoothnessWeightsAndInversePairs) {
  struct Case {
    int32_t data_weight, motion_step;
    int32_t sv_wd;
    int32_t mantissa, exponent;
  };
  const Case cases[] = {
      // 512 x 256 = 131072; (131072 + 2048) >> 12 = 32. x = 16^2 = 256 = 2^8: e = 8,
      // 256 x 2^-5 = 8 -> 8, exponent 9.
      {512, 256, 32, 8, 9},
      // 4096 x 4096: (16777216 + 2048) >> 12 = 4096 -> 4095. x = 1: e = 0, 8, exponent 1.
      {4096, 4096, 4095, 8, 1},
      // 1 x 1: 2049 >> 12 = 0 -> 1. x = 4096^2 = 2^24: exponent 25 > 15 -> 15, 15.
      {1, 1, 1, 15, 15},
      // 4095 x 4095 = 16769025; + 2048 = 16771073; >> 12 = 4094. x = (4096 / 4095)^2 = 1.0005:
      // e = 0, 8.004 + 0.5 -> 8, exponent 1.
      {4095, 4095, 4094, 8, 1},
      // 1000 x 3000 = 3000000; 3002048 >> 12 = 732. x = 1.36533^2 = 1.86414: e = 0,
      // 14.913 + 0.5 -> 15, exponent 1.
      {1000, 3000, 732, 15, 1},
      // x = (4096 / 2900)^2 = 1.41241^2 = 1.99491: e = 0, 15.959 + 0.5 -> 16, which is written
      // 15 with exponent 2. 2000 x 2900 = 5800000; 5802048 >> 12 = 1416.
      {2000, 2900, 1416, 15, 2},
      // x = (4096 / 700)^2 = 5.85143^2 = 34.2392: log2 = 5.098, e = 5; 34.2392 / 4 = 8.56 + 0.5
      // -> 9, exponent 6. 100 x 700 = 70000; 72048 >> 12 = 17.
      {100, 700, 17, 9, 6},
      // A step past the tuning range: x = (4096 / 5000)^2 = 0.67109, log2 = -0.575 truncates to 0:
      // 5.369 + 0.5 -> 5, exponent 1. 1 x 5000 = 5000; 7048 >> 12 = 1.
      {1, 5000, 1, 5, 1},
      // x = (4096 / 100000)^2 = 0.0016777: log2 = -9.22, e = -9; x * 2^12 = 6.872 + 0.5 -> 7,
      // exponent -8 raised to 0. 1 x 100000 + 2048 = 102048 >> 12 = 24.
      {1, 100000, 24, 7, 0},
      // Steps of 0 and below count as 1. Negative product: (-5 x 0 + 2048) >> 12 = 0 -> 1.
      {-5, 0, 1, 15, 15},
      {100, -7, 1, 15, 15},
      // A product past 32 bits: 2e9 x 2e9 in 64 bits -> 4095 (x = (4096 / 2e9)^2 = 4.19e-12:
      // log2 = -37.8, e = -37; x * 2^40 = 4.61 + 0.5 -> 5, exponent -36 raised to 0).
      {2000000000, 2000000000, 4095, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.data_weight << " x " << c.motion_step);
    RmeInputs in;
    // rme16 varies while rme4 is pinned to 512 x 256, so any cross-talk between the two scales
    // would show in the rme4 checks.
    in.tuning.rme16_data_weight_int = c.data_weight;
    in.tuning.rme16_motion_step_int = c.motion_step;
    // The other scale keeps 512 x 256 -> 32, (8, 9).
    in.tuning.rme4_data_weight_int = 512;
    in.tuning.rme4_motion_step_int = 256;
    jeb_rux_isp_tnr7_rme_1_0_t r;
    poison(r);
    EXPECT_EQ(in.run(&r), 0);
    EXPECT_EQ(r.rme16_sv_wd_int, c.sv_wd);
    EXPECT_EQ(r.rme16_sv2_inv_man_int, c.mantissa);
    EXPECT_EQ(r.rme16_sv2_inv_exp, c.exponent);
    EXPECT_EQ(r.rme4_sv_wd_int, 32);
    EXPECT_EQ(r.rme4_sv2_inv_man_int, 8);
    EXPECT_EQ(r.rme4_sv2_inv_exp, 9);

    // The same pair on the other scale.
    RmeInputs in4;
    // Here rme16 keeps its defaults and is not checked.
    in4.tuning.rme4_data_weight_int = c.data_weight;
    in4.tuning.rme4_motion_step_int = c.motion_step;
    jeb_rux_isp_tnr7_rme_1_0_t r4;
    poison(r4);
    EXPECT_EQ(in4.run(&r4), 0);
    EXPECT_EQ(r4.rme4_sv_wd_int, c.sv_wd);
    EXPECT_EQ(r4.rme4_sv2_inv_man_int, c.mantissa);
    EXPECT_EQ(r4.rme4_sv2_inv_exp, c.exponent);
  }
}

// Every case returns 0 and writes the 1920 x 1080 sizes and the no-op values. With rme_enable 0,
// the default record is written first, whatever the entry's enable flag. With no tuning or a
// disabled entry, the remaining registers stay poisoned.
TEST(Tnr7RefinedMotion, FallbacksWriteSizesAndNoOpValues) {
  struct Case {
    const char* what;
    bool tuning;
    int32_t rme_enable;
    int32_t enable;
    bool defaults_first;
  };
  const Case cases[] = {
      {"no tuning", false, 1, 1, false},
      {"disabled", true, 1, 0, false},
      {"rme_enable 0", true, 0, 1, true},
      {"rme_enable 0, disabled", true, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RmeInputs in;
    in.tuning.rme_enable = c.rme_enable;
    // The entry's flag and the tuning's rme_enable are separate switches, and the table pairs them
    // in each combination that reaches a fallback.
    in.entry.enable = c.enable;
    jeb_rux_isp_tnr7_rme_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_rme_1_0(&in.entry, c.tuning ? &in.tuning : nullptr, &r), 0);
    // Sizes of 1920 x 1080 (see above) and the no-op values.
    EXPECT_EQ(r.rme16_image_height, 270);
    EXPECT_EQ(r.rme16_image_width, 256);
    EXPECT_EQ(r.rme4_image_height, 1080);
    EXPECT_EQ(r.rme4_image_width, 1024);
    EXPECT_EQ(r.rme_mv64_grid_height, 66);
    EXPECT_EQ(r.rme_mv64_grid_width, 63);
    // The no-op band height is 4, not the tuning's 2.
    EXPECT_EQ(r.rme16_band_height, 4);
    EXPECT_EQ(r.rme16_n_iterations, 0);
    EXPECT_EQ(r.rme4_n_iterations, 0);
    EXPECT_EQ(r.rme16_median_enable, 0);
    EXPECT_EQ(r.rme4_median_enable, 0);
    EXPECT_EQ(r.rme_out_resample_enable, 0);
    if (c.defaults_first) {
      // 6 and 8 are default values, not the tuning's 3 and 5.
      EXPECT_EQ(r.rme_mv16y_max, 6);
      EXPECT_EQ(r.rme_mv16x_max, 8);
      EXPECT_EQ(r.rme16_sv_wd_int, 32);
      EXPECT_EQ(r.rme4_sv_wd_int, 32);
      EXPECT_EQ(r.rme16_sv2_inv_man_int, 8);
      EXPECT_EQ(r.rme4_sv2_inv_exp, 9);
      EXPECT_EQ(r.rme_out_down_sample_enable, 1);
      EXPECT_EQ(r.rme16_mc_pass_through, 0);
    } else {
      // These sample registers still hold their poisoned values, so this path wrote nothing beyond
      // the sizes and no-op values.
      EXPECT_TRUE(untouched(r.rme_mv16y_max));
      EXPECT_TRUE(untouched(r.rme16_sv_wd_int));
      EXPECT_TRUE(untouched(r.rme4_sv2_inv_exp));
      EXPECT_TRUE(untouched(r.rme_out_down_sample_enable));
      EXPECT_TRUE(untouched(r.rme4_mc_pass_through));
    }
  }
}

// Unlike the other fallbacks, this one returns -1. A null entry or a null resolution_info logs one
// error per call and writes nothing.
TEST(Tnr7RefinedMotion, MissingEntryOrResolutionFails) {
  RmeInputs in;
  jeb_rux_isp_tnr7_rme_1_0_t r;
  poison(r);
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_tnr7_rme_1_0(nullptr, &in.tuning, &r), -1);
  // The second call keeps a valid entry but drops its resolution pointer.
  in.entry.resolution_info = nullptr;
  EXPECT_EQ(jeb_rux_compute_tnr7_rme_1_0(&in.entry, &in.tuning, &r), -1);
  const std::string message =
      "JEBRUX: ERROR: tnr7_rme_1_0: Mandatory parameters missing. run_kernels or resolution_info struct pointers "
      "are null.";
  EXPECT_EQ(log.texts(), (std::vector<std::string>{message, message}));
  // Neither failing call touched any byte of r.
  EXPECT_TRUE(untouched(r));
}

// ---------------------------------------------------------------------------------------------
// Motion compensation

// Records every set operation the kernel makes, in order.
class RecordingMcOutput : public rux::jeb_rux_tnr7_mc_1_0_output {
 public:
  // Each override records its name and value in place of the base set operation, so the test sees
  // the order and values the stage uses.
  void local_hw_set_passThrough(int32_t v) override { writes.emplace_back("passThrough", v); }
  void local_hw_set_imageHeightFR(int32_t v) override { writes.emplace_back("imageHeightFR", v); }
  void local_hw_set_imageWidthFR(int32_t v) override { writes.emplace_back("imageWidthFR", v); }
  void local_hw_set_imageHeightDS(int32_t v) override { writes.emplace_back("imageHeightDS", v); }
  void local_hw_set_imageWidthDS(int32_t v) override { writes.emplace_back("imageWidthDS", v); }
  // Appended in call order and compared as a whole, so an extra, absent or reordered write fails.
  std::vector<std::pair<std::string, int32_t>> writes;
};

// The same five values are checked through the compute function and through the stage's set
// operations. Valid sizes are held to 0..16383 and passThrough is copied. A zero full width or
// down-scaled height, a disabled entry, a null tuning or a null frame gives passThrough 1 and four
// zero sizes.
TEST(Tnr7MotionCompensation, SizesThroughSetOperations) {
  struct Case {
    const char* what;
    jeb_tnr7_t frame;  // full width, full height, down-scaled width, down-scaled height
    int32_t passthrough;
    bool enabled;
    bool tuning, direct_result;
    std::vector<int32_t> expected;  // passThrough, heightFR, widthFR, heightDS, widthDS
  };
  const Case cases[] = {
      {"sizes", {1920, 1080, 480, 270}, 0, true, true, true, {0, 1080, 1920, 270, 480}},
      // Held to 0..16383; the pass-through switch copied as it stands.
      {"clamped", {20000, -5, 100, 50}, 7, true, true, true, {7, 0, 16383, 50, 100}},
      {"down-scaled height 0", {1920, 1080, 480, 0}, 0, true, true, true, {1, 0, 0, 0, 0}},
      {"full width 0", {0, 1080, 480, 270}, 0, true, true, true, {1, 0, 0, 0, 0}},
      {"disabled", {1920, 1080, 480, 270}, 0, false, true, true, {1, 0, 0, 0, 0}},
      {"no tuning", {1920, 1080, 480, 270}, 0, true, false, true, {1, 0, 0, 0, 0}},
      {"no direct result", {1920, 1080, 480, 270}, 0, true, true, false, {1, 0, 0, 0, 0}},
  };
  const char* const names[] = {"passThrough", "imageHeightFR", "imageWidthFR", "imageHeightDS", "imageWidthDS"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The tuning's only initializer is the pass-through switch.
    rux::jeb_rux_algo_tnr7_mc_1_0_t tuning{c.passthrough};
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_mc_1_0_43550, c.enabled ? 1 : 0);
    const rux::jeb_rux_algo_tnr7_mc_1_0_t* t = c.tuning ? &tuning : nullptr;
    // The frame holds the sizes the kernel reads; it is nullptr for the case without a direct
    // result.
    const jeb_tnr7_t* frame = c.direct_result ? &c.frame : nullptr;

    // Through the compute function.
    jeb_rux_isp_tnr7_mc_1_0_t r;
    poison(r);
    // Returns 0 on the fallback cases too.
    EXPECT_EQ(jeb_rux_compute_tnr7_mc_1_0(&entry, t, frame, &r), 0);
    EXPECT_EQ((std::vector<int32_t>{r.passThrough, r.imageHeightFR, r.imageWidthFR, r.imageHeightDS, r.imageWidthDS}),
              c.expected);

    // Through the stage with an output that watches the set operations.
    jeb_rux_isp_tnr7_mc_1_0_t watched;
    poison(watched);
    RecordingMcOutput output;
    output.setOutputDataBuffer(&watched);
    rux::RuxKernel_tnr7_mc_1_0 kernel;
    // The stage takes tuning and frame as one list, either possibly null, in the same roles as in
    // the compute function.
    EXPECT_EQ(kernel.jeb_wug_compute_tnr7_mc_1_0_stream_constant(&entry, {t, frame}, &output), 0);
    std::vector<std::pair<std::string, int32_t>> expected_writes;
    // Pairs the fixed name order with the case's values, so the stage must call the setters in
    // exactly this order.
    for (int i = 0; i < 5; ++i) expected_writes.emplace_back(names[i], c.expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(output.writes, expected_writes);
    // Reads imageWidthFR back through the getter and expects the case's full-width value.
    EXPECT_EQ(output.local_hw_get_imageWidthFR(), c.expected[2]);
  }
}

}  // namespace
}  // namespace tnr7_test
