// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: the band layout, fixed registers and switches.
// Expected registers are worked out by hand in the comments. Linear values are given in 32 samples at
// 0, 33, ..., 1023; a flat curve of value c has the normalisation factors R(4096 / (128 c / 65535)) and
// R(4096 / (512 c / 65535)).
#include <gtest/gtest.h>

#include "kernels/nr/xnr5_fixture.h"

namespace xnr5_test {
namespace {

TEST(Xnr5Kernels, BandLayout) {
  struct Case {
    int32_t j, y;
    Ints lengths;      // hf, mf, lf, vlf chroma filter lengths
    Ints nr_bypass;    // hf, mf, lf, vlf
    Ints low_off;      // vhf, hf, mf, lf, vlf low-band disables
    Ints dcdc;         // hf uv, mf uv, hf y, mf y bypasses
    Ints snrm_y;       // mf, lf luma ramp bypasses
    Ints mf, lf, vlf;  // luma coefficients
    Ints bits;         // mf, lf, vlf denominator bits
    Ints alphas;       // lf y, lf uv, vlf y, vlf uv
  };
  const Ints id10 = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const Ints id6 = {1, 0, 0, 0, 0, 0};
  const Ints mf2 = {36, 24, 16, 6, 4, 1, 0, 0, 0, 0};
  const Ints fir5 = {252, 210, 120, 45, 10, 1};
  const Case cases[] = {
      // Nothing filters: every band bypassed and cut off from the band below, identity sets.
      {0,
       15,
       {0, 0, 0, 0},
       {1, 1, 1, 1},
       {1, 1, 1, 1, 1},
       {1, 1, 1, 1},
       {1, 1},
       id10,
       id6,
       id6,
       {0, 0, 0},
       {0, 0, 0, 0}},
      // A negative size lies outside the tuning range: taken as 0.
      {-1,
       15,
       {0, 0, 0, 0},
       {1, 1, 1, 1},
       {1, 1, 1, 1, 1},
       {1, 1, 1, 1},
       {1, 1},
       id10,
       id6,
       id6,
       {0, 0, 0},
       {0, 0, 0, 0}},
      // J 4: hf 3, mf 1; w 4: m 1 (4, 2, 1 over 16), l = v = 0. K 1.
      {4,
       15,
       {3, 1, 0, 0},
       {0, 0, 1, 1},
       {0, 0, 1, 1, 1},
       {0, 1, 0, 1},
       {1, 1},
       {4, 2, 1, 0, 0, 0, 0, 0, 0, 0},
       id6,
       id6,
       {4, 0, 0},
       {0, 0, 0, 0}},
      // J 8, Y 15: chroma 3, 2, 3, 0; w 8: m 2, l 3 (20, 15, 6, 1 over 64, alpha R(4096 x 0.68) = 2785),
      // v 0; lf chroma alpha R(4096 x 0.79) = 3236. K 2.
      {8,
       15,
       {3, 2, 3, 0},
       {0, 0, 0, 1},
       {0, 0, 0, 1, 1},
       {0, 0, 0, 0},
       {0, 1},
       mf2,
       {20, 15, 6, 1, 0, 0},
       id6,
       {8, 6, 0},
       {2785, 3236, 0, 0}},
      // J 11, Y 11: chroma 3, 2, 5, 1; w 11: m 2, l 5 (alpha 0.74: 3031), v 1 (2, 1 over 4); vlf alphas from
      // the lf lengths: 0.928 -> 3801, 0.964 -> 3949; lf chroma 0.86 -> 3523.
      {11,
       11,
       {3, 2, 5, 1},
       {0, 0, 0, 0},
       {0, 0, 0, 0, 1},
       {0, 0, 0, 0},
       {0, 0},
       mf2,
       fir5,
       {2, 1, 0, 0, 0, 0},
       {8, 10, 2},
       {3031, 3523, 3801, 3949}},
      // J 15, Y 3: chroma everywhere, luma only in hf: both hf luma switches bypassed.
      {15,
       3,
       {3, 2, 5, 5},
       {0, 0, 0, 0},
       {0, 0, 0, 0, 1},
       {0, 0, 1, 1},
       {1, 1},
       id10,
       id6,
       id6,
       {0, 0, 0},
       {0, 3523, 0, 3949}},
      // J 20 lies above the range: taken as 15; with Y 15 every band filters luma at full length.
      {20,
       15,
       {3, 2, 5, 5},
       {0, 0, 0, 0},
       {0, 0, 0, 0, 1},
       {0, 0, 0, 0},
       {0, 0},
       mf2,
       fir5,
       fir5,
       {8, 10, 10},
       {3031, 3523, 3801, 3949}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "J " << c.j << ", Y " << c.y);
    for_both(
        [&](Xnr5Inputs& in) {
          in.tune([&](auto& t) {
            t.filter_size_uv = c.j;
            t.filter_size_y = c.y;
          });
        },
        [&](const auto& r) {
          EXPECT_EQ((Ints{r.hf_blf_2dfir_filter_length, r.mf_blf_2dfir_filter_length, r.lf_blf_fir_filter_length,
                          r.vlf_blf_fir_filter_length}),
                    c.lengths);
          EXPECT_EQ((Ints{r.hf_nr_bypass, r.mf_nr_bypass, r.lf_nr_bypass, r.vlf_nr_bypass}), c.nr_bypass);
          EXPECT_EQ((Ints{r.vhf_low_band_disable, r.hf_low_band_disable, r.mf_low_band_disable, r.lf_low_band_disable,
                          r.vlf_low_band_disable}),
                    c.low_off);
          EXPECT_EQ((Ints{r.hf_blf_2dfir_dcdc_bypass_uv, r.mf_blf_2dfir_dcdc_bypass_uv, r.hf_blf_2dfir_dcdc_bypass_y,
                          r.mf_blf_2dfir_dcdc_bypass_y}),
                    c.dcdc);
          EXPECT_EQ((Ints{r.mf_blf_snrm_bypass_y, r.lf_blf_snrm_bypass_y}), c.snrm_y);
          EXPECT_EQ(ints(r.mf_blf_2dfir_luma_coefs), c.mf);
          EXPECT_EQ(ints(r.lf_blf_fir_luma_coefs), c.lf);
          EXPECT_EQ(ints(r.vlf_blf_fir_luma_coefs), c.vlf);
          EXPECT_EQ((Ints{r.mf_blf_2dfir_luma_denom_bits, r.lf_blf_fir_luma_denom_bits, r.vlf_blf_fir_luma_denom_bits}),
                    c.bits);
          EXPECT_EQ((Ints{r.lf_blf_iir_alpha_y, r.lf_blf_iir_alpha_uv, r.vlf_blf_iir_alpha_y, r.vlf_blf_iir_alpha_uv}),
                    c.alphas);
        });
  }
}

TEST(Xnr5Kernels, FixedRegistersAndSwitches) {
  struct Case {
    const char* what;
    int32_t xnr_bypass, color_space, vhf_weight;
    int32_t top_bypass, colorspace, vhf_bypass;
  };
  const Case cases[] = {
      {"on", 0, 1, 4096, 0, 1, 0},
      {"tuning bypass, YUV estimation, no vhf weight", 1, 0, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_both(
        [&](Xnr5Inputs& in) {
          in.tune([&](auto& t) {
            t.xnr_bypass = c.xnr_bypass;
            t.noise_estimation_colorSpace = c.color_space;
            t.vhf_blf_noisemodel_lin_weight_y = c.vhf_weight;
          });
        },
        [&](const auto& r) {
          EXPECT_EQ(r.top_xnr_bypass, c.top_bypass);
          EXPECT_EQ(r.Bypass, 0);
          EXPECT_EQ(r.vhf_blf_bypass, c.vhf_bypass);
          EXPECT_EQ((Ints{r.hf_blf_colorspace, r.mf_blf_colorspace, r.lf_blf_colorspace, r.vlf_blf_colorspace}),
                    Ints(4, c.colorspace));
          EXPECT_EQ((Ints{r.hf_low_band_only, r.vlf_se_bypass, r.mf_se_bypass_val}), (Ints{0, 0, 0}));
          EXPECT_EQ(ints(r.top_viir_coefs_b), (Ints{182, 365, 182}));
          EXPECT_EQ(ints(r.top_viir_coefs_a), (Ints{5032, -1666}));
          EXPECT_EQ((Ints{r.top_viir_offset, r.top_viir_alpha}), (Ints{3, 51}));
          EXPECT_EQ(ints(r.top_hus_vlf_image_coefs), (Ints{2731, 2507, 1963, 1291, 683, 288, 85, 11, 0}));
          EXPECT_EQ(ints(r.top_hus_vlf_delta_coefs), (Ints{4096, 3648, 2560, 1216, 0, -576, -512, -192, 0}));
          EXPECT_EQ(ints(r.top_hus_mf_image_coefs), (Ints{2731, 1963, 683, 85, 0}));
          EXPECT_EQ(ints(r.top_hus_lf_delta_coefs), (Ints{4096, 2560, 0, -512, 0}));
          EXPECT_EQ(r.hf_blf_2dfir_dcdc_thresh_uv_v, 314573u);
          EXPECT_EQ(r.mf_blf_2dfir_dcdc_thresh_y_u, 52429u);
          EXPECT_EQ(r.mf_blf_2dfir_dcdc_thresh_uv_y, 314573u);
          // Single exposure: base function "c" stays the fixed flat function.
          EXPECT_EQ(ints(r.lf_blf_noisemodel_basefunc_v_c_x), (Ints{0, 64, 128, 256, 1023}));
          EXPECT_EQ(ints(r.lf_blf_noisemodel_basefunc_v_c_y), Ints(4, 0));
          EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_y_c_slope), Ints(4, 0));
          EXPECT_EQ(r.vlf_blf_noisemodel_colordependent_bypass, 1);
          EXPECT_EQ(ints(r.mf_blf_noisemodel_colordependent_b), Ints(32, 1023));
          EXPECT_EQ(r.hf_blf_noisemodel_colordependent_norm_offset, 54);
          EXPECT_EQ(ints(r.lf_blf_noisemodel_colordependent_gain_x), (Ints{0, 64, 128, 256, 1023, 1023}));
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_colordependent_gain_y), Ints(5, 256));
          EXPECT_EQ(ints(r.hf_blf_noisemodel_colordependent_gain_slope), Ints(5, 0));
          // Frame sizes from the output.
          EXPECT_EQ((Ints{r.top_frame_width, r.vlf_frame_width, r.hf_frame_height}), (Ints{1920, 1920, 1080}));
        });
  }
}

}  // namespace
}  // namespace xnr5_test
