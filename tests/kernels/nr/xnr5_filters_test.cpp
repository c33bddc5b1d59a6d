// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: filter controls and weights, SNR modulation, gray
// level, chroma suppression and the radial terms. Expected registers are worked out by hand in the
// comments. Linear values are given in 32 samples at 0, 33, ..., 1023.
#include <gtest/gtest.h>

#include "kernels/nr/xnr5_fixture.h"

namespace xnr5_test {
namespace {

TEST(Xnr5Kernels, FilterControlsAndWeights) {
  struct Case {
    const char* what;
    int32_t afc, min_distance;
    int32_t luma_weight, chroma_weight;
    int32_t afc_bypass, afc_weight, min_distance_out, luma_code, chroma_code;
  };
  const Case cases[] = {
      // w = field / 4096; code = R(-128 log2(w / 16)): 65535 -> 0.0028 -> 0; 32768 -> 8 -> 128;
      // 16384 -> 256; 8192 -> 384; 4096 -> 512; 0 -> 2047.
      {"afc off", 0, 12, 65535, 4096, 1, 1023, 12, 0, 512},
      {"afc 3", 3, 0, 32768, 8192, 0, 341, 0, 128, 384},
      {"afc 1023", 1023, 1023, 16384, 0, 0, 1, 1023, 256, 2047},
      // Out-of-range distance clamps; a zero weight codes as 2047.
      {"distance above range", 1, 5000, 0, 65535, 0, 1023, 1023, 2047, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_both(
        [&](Xnr5Inputs& in) {
          in.tune([&](auto& t) {
            t.afc_configuration = c.afc;
            t.min_distance_clamp = c.min_distance;
            t.vlf_blf_noisemodel_lin_weight_y_y = c.luma_weight;
            t.lf_blf_noisemodel_lin_weight_y_y = c.luma_weight;
            t.mf_blf_noisemodel_lin_weight_y_y = c.luma_weight;
            t.vhf_blf_noisemodel_lin_weight_y = c.luma_weight;
            t.vlf_blf_noisemodel_lin_weight_uv_y = c.chroma_weight;
            t.lf_blf_noisemodel_lin_weight_uv_uv = c.chroma_weight;
            t.hf_blf_noisemodel_lin_weight_uv_y = c.chroma_weight;
            t.mf_blf_noisemodel_lin_weight_uv_uv = 32768;
          });
        },
        [&](const auto& r) {
          EXPECT_EQ((Ints{r.hf_afc_bypass, r.mf_afc_bypass}), Ints(2, c.afc_bypass));
          EXPECT_EQ((Ints{r.hf_afc_weight_snr, r.hf_afc_weight_chroma, r.mf_afc_weight_snr, r.mf_afc_weight_chroma}),
                    Ints(4, c.afc_weight));
          EXPECT_EQ((Ints{r.hf_min_distance_clamp, r.mf_min_distance_clamp, r.lf_min_distance_clamp,
                          r.vlf_min_distance_clamp, r.vhf_min_distance_clamp}),
                    Ints(5, c.min_distance_out));
          EXPECT_EQ(
              (Ints{r.vlf_blf_noisemodel_weight_y_y, r.vlf_blf_noisemodel_weight_y_v, r.lf_blf_noisemodel_weight_y_u,
                    r.mf_blf_noisemodel_weight_y_y, r.vhf_blf_noisemodel_weight_y_y}),
              Ints(5, c.luma_code));
          EXPECT_EQ((Ints{r.vlf_blf_noisemodel_weight_uv_y, r.lf_blf_noisemodel_weight_uv_u,
                          r.lf_blf_noisemodel_weight_uv_v, r.hf_blf_noisemodel_weight_uv_y}),
                    Ints(4, c.chroma_code));
          EXPECT_EQ((Ints{r.mf_blf_noisemodel_weight_uv_u, r.mf_blf_noisemodel_weight_uv_v}), (Ints{128, 128}));
        });
  }
}

TEST(Xnr5Kernels, SnrModulationGrayLevelAndChromaSuppression) {
  struct Case {
    const char* what;
    int32_t depth_y, depth_uv, strength_y, thresh_y, strength_uv, thresh_uv, gray, desaturation;
    Ints mf_y, lf_y;           // slope, xoffset, maxval, minval
    Ints hf_uv, mf_uv, lf_uv;  // bypass, slope, xoffset, maxval, minval
    Ints gray_bypass;          // hf, mf, lf
    Ints gray_y, gray_slope;
    int32_t lf_cs, vlf_cs, cs_coef;
  };
  const Ints off4 = {107, 0, 1023, 0};
  const Ints off5 = {1, 107, 0, 1023, 0};
  // Strength 1023: y_i = trunc(f_i x 128) = 0, 7 (7.04), 25 (25.6), 102 (102.4), 120 (120.96); slopes
  // to the next point x 1024: 7/342 -> 20.96 -> 21, 18/123 -> 149.9 -> 150, 77/102 -> 773.0 -> 773,
  // 18/113 -> 163.1 -> 163, and to (1023, 128): 8/343 -> 23.9 -> 24.
  const Ints full_y = {0, 7, 25, 102, 120};
  const Ints full_slope = {21, 150, 773, 163, 24};
  const Case cases[] = {
      // Luma ramp in mf only: slope trunc(1000 / 200 x 64) = 320, the threshold clamped to 1023. No chroma
      // ramp: gray dependence bypassed everywhere despite its strength; suppression off, coefficient 63.
      {"luma mf, no chroma",
       1,
       0,
       1000,
       2000,
       500,
       30,
       1023,
       0,
       {320, 1023, 1000, 0},
       off4,
       off5,
       off5,
       off5,
       {1, 1, 1},
       full_y,
       full_slope,
       1,
       1,
       63},
      // Chroma in hf only.
      {"chroma hf",          2,    1,    100,       10,     500,        30, 1023, 0, {32, 10, 100, 0}, {32, 10, 100, 0},
       {0, 160, 30, 500, 0}, off5, off5, {0, 1, 1}, full_y, full_slope, 1,  1,    63},
      // Chroma in hf and mf, strength 12800 beyond the range: slope 4096 -> 4095, maxval 1023. No gray
      // strength: bypassed, zero gains, only the last slope 128 / 343 x 1024 = 382.1 -> 382. Desaturation
      // 256: coefficient R((1 - 0.15) x 63 = 53.55) = 54, lf suppression on.
      {"chroma hf and mf",
       0,
       2,
       0,
       0,
       12800,
       5,
       0,
       256,
       off4,
       off4,
       {0, 4095, 5, 1023, 0},
       {0, 4095, 5, 1023, 0},
       off5,
       {1, 1, 1},
       {0, 0, 0, 0, 0},
       {0, 0, 0, 0, 382},
       0,
       1,
       54},
      // All three chroma bands: gray dependence in hf, mf and lf; both suppressions on unless the
      // desaturation strength is 0 (lf). Strength 511: m = 0.4995, y = 0, 3 (3.52), 12 (12.79), 51 (51.15),
      // 60 (60.43); slopes 3/342 -> 8.98 -> 9, 9/123 -> 74.9 -> 75, 39/102 -> 391.5 -> 392,
      // 9/113 -> 81.6 -> 82, 68/343 -> 203.0 -> 203.
      {"chroma everywhere",
       0,
       3,
       0,
       0,
       200,
       0,
       511,
       0,
       off4,
       off4,
       {0, 64, 0, 200, 0},
       {0, 64, 0, 200, 0},
       {0, 64, 0, 200, 0},
       {0, 0, 0},
       {0, 3, 12, 51, 60},
       {9, 75, 392, 82, 203},
       1,
       0,
       63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_both(
        [&](Xnr5Inputs& in) {
          in.tune([&](auto& t) {
            t.snrm_depth_y = c.depth_y;
            t.snrm_depth_uv = c.depth_uv;
            t.snrm_strength_y = c.strength_y;
            t.snrm_thresh_y = c.thresh_y;
            t.snrm_strength_uv = c.strength_uv;
            t.snrm_thresh_uv = c.thresh_uv;
            t.gray_dependent_strength = c.gray;
            t.gray_dependent_thresh = 77;
            t.snrm_desaturation_strength = c.desaturation;
          });
        },
        [&](const auto& r) {
          EXPECT_EQ(
              (Ints{r.mf_blf_snrm_slope_y, r.mf_blf_snrm_xoffset_y, r.mf_blf_snrm_maxval_y, r.mf_blf_snrm_minval_y}),
              c.mf_y);
          EXPECT_EQ(
              (Ints{r.lf_blf_snrm_slope_y, r.lf_blf_snrm_xoffset_y, r.lf_blf_snrm_maxval_y, r.lf_blf_snrm_minval_y}),
              c.lf_y);
          EXPECT_EQ((Ints{r.hf_blf_snrm_bypass, r.hf_blf_snrm_slope_uv, r.hf_blf_snrm_xoffset_uv,
                          r.hf_blf_snrm_maxval_uv, r.hf_blf_snrm_minval_uv}),
                    c.hf_uv);
          EXPECT_EQ((Ints{r.mf_blf_snrm_bypass, r.mf_blf_snrm_slope_uv, r.mf_blf_snrm_xoffset_uv,
                          r.mf_blf_snrm_maxval_uv, r.mf_blf_snrm_minval_uv}),
                    c.mf_uv);
          EXPECT_EQ((Ints{r.lf_blf_snrm_bypass, r.lf_blf_snrm_slope_uv, r.lf_blf_snrm_xoffset_uv,
                          r.lf_blf_snrm_maxval_uv, r.lf_blf_snrm_minval_uv}),
                    c.lf_uv);
          EXPECT_EQ((Ints{r.mf_blf_2dfir_bypass_snr_y, r.lf_blf_fir_bypass_snr_y, r.vlf_blf_fir_bypass_snr_y}),
                    Ints(3, 0));
          EXPECT_EQ((Ints{r.hf_blf_noisemodel_graydependent_bypass, r.mf_blf_noisemodel_graydependent_bypass,
                          r.lf_blf_noisemodel_graydependent_bypass}),
                    c.gray_bypass);
          EXPECT_EQ((Ints{r.mf_blf_noisemodel_graydependent_graylevel_thresh,
                          r.lf_blf_noisemodel_graydependent_graylevel_slope}),
                    (Ints{77, 20}));
          EXPECT_EQ(ints(r.hf_blf_noisemodel_graydependent_gain_x), (Ints{0, 342, 465, 567, 680, 1023}));
          EXPECT_EQ(ints(r.mf_blf_noisemodel_graydependent_gain_y), c.gray_y);
          EXPECT_EQ(ints(r.lf_blf_noisemodel_graydependent_gain_slope), c.gray_slope);
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_graydependent_gain_x), (Ints{0, 1023, 1023, 1023, 1023, 1023}));
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_graydependent_gain_y), Ints(5, 256));
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_graydependent_gain_slope), Ints(5, 0));
          EXPECT_EQ((Ints{r.lf_cs_bypass, r.vlf_cs_bypass}), (Ints{c.lf_cs, c.vlf_cs}));
          EXPECT_EQ((Ints{r.lf_cs_coef, r.vlf_cs_coef}), Ints(2, c.cs_coef));
        });
  }
}

TEST(Xnr5Kernels, RadialTerms) {
  struct Case {
    const char* what;
    jeb_isp_vmo_resolution_info history;
    int32_t radial_gain;
    Ints x0, y0;  // vhf, hf, mf, lf, vlf
    int32_t rshift, bypass;
  };
  const Case cases[] = {
      // Cropped 3780 x 2860 to 1920 x 1080: X = R((100 - 2000) x 0.50794 = -965.08) = -965, Y = R((60 - 1500)
      // x 0.37762 = -543.78) = -544. Shifts: x 1, 2, 3, 5 -> -483, -242, -121, -31; y 1, 2, 2, 2 -> -272, -136.
      // d = 931225 + 295936 = 1227161: ceil(log2 d = 20.2) - 10 = 11.
      {"cropped",
       rux_test::make_resolution(4000, 3000, 1920, 1080, {100, 60, 120, 80}),
       128,
       {-965, -483, -242, -121, -31},
       {-544, -272, -136, -136, -136},
       11,
       0},
      // The crop starts at the centre: no offset, no shift. A zero gain bypasses the radial terms.
      {"centred",
       rux_test::make_resolution(4000, 3000, 1000, 750, {2000, 1500, 0, 0}),
       0,
       {0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0},
       0,
       1},
      // No scaling: X = -960, Y = -540.
      {"uncropped",
       rux_test::make_resolution(1920, 1080, 1920, 1080),
       300,
       {-960, -480, -240, -120, -30},
       {-540, -270, -135, -135, -135},
       11,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_both(
        [&](Xnr5Inputs& in) {
          in.history = c.history;
          in.tune([&](auto& t) { t.Radial_gain_user_tuning = c.radial_gain; });
        },
        [&](const auto& r) {
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_x0, r.hf_blf_noisemodel_radialdependent_x0,
                          r.mf_blf_noisemodel_radialdependent_x0, r.lf_blf_noisemodel_radialdependent_x0,
                          r.vlf_blf_noisemodel_radialdependent_x0}),
                    c.x0);
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_y0, r.hf_blf_noisemodel_radialdependent_y0,
                          r.mf_blf_noisemodel_radialdependent_y0, r.lf_blf_noisemodel_radialdependent_y0,
                          r.vlf_blf_noisemodel_radialdependent_y0}),
                    c.y0);
          EXPECT_EQ(r.vhf_blf_noisemodel_radialdependent_x0_square, c.x0[0] * c.x0[0]);
          EXPECT_EQ(r.hf_blf_noisemodel_radialdependent_y0_square, c.y0[1] * c.y0[1]);
          EXPECT_EQ(r.vlf_blf_noisemodel_radialdependent_x0_square, c.x0[4] * c.x0[4]);
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_rshift_norm_square_distance,
                          r.vlf_blf_noisemodel_radialdependent_rshift_norm_square_distance}),
                    Ints(2, c.rshift));
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_bypass, r.hf_blf_noisemodel_radialdependent_bypass,
                          r.lf_blf_noisemodel_radialdependent_bypass}),
                    Ints(3, c.bypass));
          // The default shading table is flat: the neutral curve.
          EXPECT_EQ(ints(r.mf_blf_noisemodel_radialdependent_gain_x), (Ints{0, 1, 2, 3}));
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_radialdependent_gain_y), (Ints{384, 384, 384}));
          EXPECT_EQ(ints(r.hf_blf_noisemodel_radialdependent_gain_slope), (Ints{0, 0, 0}));
        });
  }
}

}  // namespace
}  // namespace xnr5_test
