// The RGB enhancement kernels b2i_sie_1_0 and b2i_sie_1_1: the enabled base frame, sharpening and
// its edge limits. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/color/b2i_sie_fixture.h"

namespace b2i_sie_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Enabled kernel

TYPED_TEST(B2iSieTest, EnabledBaseFrame) {
  Inputs in;  // b2i defaults: csc on, everything else off; sharpening defaults; BT.709; no effect
  const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
  auto record = unset_record<TypeParam>();
  EXPECT_EQ(in.run(&entry, record.get()), 0);
  TypeParam& r = *record;
  EXPECT_EQ(r.csc_enable, 1);
  EXPECT_EQ(r.sharp_enable, 0);
  EXPECT_EQ(as_array(r.csc_matrix), (Matrix{217, 732, 73, -118, -395, 512, 512, -466, -47}));
  EXPECT_EQ(as_array(r.csc_bias_vec), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(as_array(r.cds_coeff_array), (std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1}));
  EXPECT_EQ(r.csc_matrix_norm, 10);  // from the defaults
  // threshold 0 and sensitivity 32767: every threshold unit flat at 1023 with its knots at the end.
  const std::array<int32_t, 6> end{32767, 32767, 32767, 32767, 32767, 32767};
  const std::array<int32_t, 5> top{1023, 1023, 1023, 1023, 1023};
  const std::array<int32_t, 5> zero{0, 0, 0, 0, 0};
  EXPECT_EQ(as_array(r.x_points_for_noise_th), end);
  EXPECT_EQ(as_array(r.b_points_for_noise_th), top);
  EXPECT_EQ(as_array(r.a_points_for_noise_th), zero);
  EXPECT_EQ(as_array(r.x_points_for_sharp_pos_th), end);
  EXPECT_EQ(as_array(r.b_points_for_sharp_neg_th), top);
  EXPECT_EQ(as_array(r.x_points_for_sharp_pixval_th), end);
  EXPECT_EQ(as_array(r.a_points_for_sharp_pixval_th), zero);
  EXPECT_EQ(r.sharp_texture_coeff_norm, 10);
  EXPECT_EQ(r.sharp_undershoot_power, 0);
  EXPECT_EQ(r.sharp_overshoot_power, 0);
  EXPECT_EQ(as_array(r.sharp_kernel_coeffs), (std::array<int32_t, 6>{24, -5, -1, 0, 0, 0}));  // radius 3277
  EXPECT_EQ(r.sharp_edge_overshoot, 32767);
  EXPECT_EQ(r.sharp_edge_undershoot, 32767);
  EXPECT_EQ(r.sharp_texture_overshoot, 32767);
  EXPECT_EQ(r.sharp_texture_undershoot, 32767);
  // Steps that are off keep the defaults the stream-constant stage wrote.
  EXPECT_EQ(r.glut_gen_lut[129], 2080);
  EXPECT_EQ(r.gamma_prog_shift, 13);
  EXPECT_EQ(r.ccm_matrix[0], 1023);
  EXPECT_EQ(r.x_points_for_local_coring[1], 512);
}

TYPED_TEST(B2iSieTest, SharpeningAmountAndThresholds) {
  struct Case {
    std::string name;
    int32_t amount, level, strength, sensitivity, threshold;
    int32_t power;
    std::array<int32_t, 5> shoot_values;
    std::array<int32_t, 6> noise_x;
  };
  // power = round(A * 0.16): 1508 -> 241.28; 488 -> 78.08; level 0 ignores the strength: 160.
  const std::vector<Case> cases = {
      {"strength 127",
       1000,
       1,
       127,
       32767,
       0,
       241,
       {1023, 1023, 1023, 1023, 1023},
       {32767, 32767, 32767, 32767, 32767, 32767}},
      {"strength -128",
       1000,
       1,
       -128,
       32767,
       0,
       78,
       {1023, 1023, 1023, 1023, 1023},
       {32767, 32767, 32767, 32767, 32767, 32767}},
      {"level 0",
       1000,
       0,
       127,
       32767,
       0,
       160,
       {1023, 1023, 1023, 1023, 1023},
       {32767, 32767, 32767, 32767, 32767, 32767}},
      // Sensitivity 0: both shoot units all 0; threshold 16384: ramp knots 15565 and 17203 (the
      // third value stays the initial 1023).
      {"sensitivity 0, threshold 16384", 0, 0, 0, 0, 16384, 0, {0, 0, 0, 0, 0}, {0, 15565, 17203, 32767, 32767, 32767}},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.sharpening.enable = 1;
    in.sharpening.amount = c.amount;
    in.manual.level = c.level;
    in.manual.strength = c.strength;
    in.sharpening.osc_texture_edge_sensitivity = c.sensitivity;
    in.sharpening.threshold = c.threshold;
    in.sharpening.osc_limit = 40000;  // beyond the range: held to 32767
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(record->sharp_enable, 1) << c.name;
    EXPECT_EQ(record->sharp_undershoot_power, c.power) << c.name;
    EXPECT_EQ(record->sharp_overshoot_power, c.power) << c.name;
    EXPECT_EQ(as_array(record->b_points_for_sharp_pos_th), c.shoot_values) << c.name;
    EXPECT_EQ(as_array(record->b_points_for_sharp_neg_th), c.shoot_values) << c.name;
    EXPECT_EQ(as_array(record->x_points_for_noise_th), c.noise_x) << c.name;
    EXPECT_EQ(record->sharp_edge_overshoot, 32767) << c.name;
  }
}

TEST(B2iSie, EdgeLimitsOfTheSecondGeneration) {
  struct Case {
    int32_t is_valid;
    int32_t over, under;
    int32_t want_over, want_under;
  };
  const std::vector<Case> cases = {
      {1, 100, 200, 100, 200},
      {1, -5, 40000, 0, 32767},  // held to [0, 32767]
      {0, 100, 200, 300, 300},   // not valid: both from osc_limit
  };
  for (const Case& c : cases) {
    Inputs in;
    in.sharpening.osc_limit = 300;
    in.limits.is_valid = c.is_valid;
    in.limits.osc_limit_overshoot = c.over;
    in.limits.osc_limit_undershoot = c.under;
    const auto entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_1);
    auto r11 = unset_record<jeb_rux_isp_b2i_sie_1_1_t>();
    EXPECT_EQ(in.run(&entry, r11.get()), 0);
    EXPECT_EQ(r11->sharp_edge_overshoot, c.want_over) << c.is_valid << " " << c.over;
    EXPECT_EQ(r11->sharp_edge_undershoot, c.want_under) << c.is_valid << " " << c.over;
    // The first generation has no such record.
    auto r10 = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
    EXPECT_EQ(in.run(&entry, r10.get()), 0);
    EXPECT_EQ(r10->sharp_edge_overshoot, 300);
  }
}

}  // namespace
}  // namespace b2i_sie_test
