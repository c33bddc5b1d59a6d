// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: filter controls and weights, and the radial
// terms. Expected registers are worked out by hand in the comments. Linear values are given in 32
// samples at 0, 33, ..., 1023.
#include <gtest/gtest.h>

#include "kernels/nr/xnr5_fixture.h"

namespace xnr5_test {
namespace {

// Runs each case through both kernels with for_both, so one tuning change and one set of checks
// covers xnr_5_1 and xnr_5_2 alike. The weight cases turn a linear weight field into a log code,
// R(-128 log2(field / 4096 / 16)), and show the afc setting and the minimum distance clamp
// reaching every band. The radial cases derive the centre offset of each band from the crop and
// scale in the resolution history, together with the square norm shift and the bypass.
TEST(Xnr5Kernels, FilterControlsAndWeights) {
  struct Case {
    const char* what;
    int32_t afc, min_distance;
    // One tuning value for all luma weights and one for the chroma weights; the fields after them
    // are the expected outputs.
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
            // The mf chroma weight stays at 32768 in all cases: 32768 / 4096 = 8 codes as 128,
            // checked below.
            t.mf_blf_noisemodel_lin_weight_uv_uv = 32768;
          });
        },
        [&](const auto& r) {
          // afc 0 bypasses both afc stages; the weight is 1023 / afc, so 3 gives 341, 1 gives 1023
          // and 1023 gives 1, and afc off also gives 1023.
          EXPECT_EQ((Ints{r.hf_afc_bypass, r.mf_afc_bypass}), Ints(2, c.afc_bypass));
          EXPECT_EQ((Ints{r.hf_afc_weight_snr, r.hf_afc_weight_chroma, r.mf_afc_weight_snr, r.mf_afc_weight_chroma}),
                    Ints(4, c.afc_weight));
          // The clamp is held to 0..1023 and reaches all five bands; 5000 comes out as 1023.
          EXPECT_EQ((Ints{r.hf_min_distance_clamp, r.mf_min_distance_clamp, r.lf_min_distance_clamp,
                          r.vlf_min_distance_clamp, r.vhf_min_distance_clamp}),
                    Ints(5, c.min_distance_out));
          // The luma weights tuned as y_y also set the y_v and y_u outputs listed here.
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
          // Each band floors the offset by a right shift, x by 0, 1, 2, 3, 5 and y by 0, 1, 2, 2,
          // 2 from vhf to vlf: -965 / 4 = -241.25 floors to -242.
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_x0, r.hf_blf_noisemodel_radialdependent_x0,
                          r.mf_blf_noisemodel_radialdependent_x0, r.lf_blf_noisemodel_radialdependent_x0,
                          r.vlf_blf_noisemodel_radialdependent_x0}),
                    c.x0);
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_y0, r.hf_blf_noisemodel_radialdependent_y0,
                          r.mf_blf_noisemodel_radialdependent_y0, r.lf_blf_noisemodel_radialdependent_y0,
                          r.vlf_blf_noisemodel_radialdependent_y0}),
                    c.y0);
          // The square registers hold the shifted offset squared, e.g. 965 x 965 = 931225 for the
          // cropped vhf x.
          EXPECT_EQ(r.vhf_blf_noisemodel_radialdependent_x0_square, c.x0[0] * c.x0[0]);
          EXPECT_EQ(r.hf_blf_noisemodel_radialdependent_y0_square, c.y0[1] * c.y0[1]);
          EXPECT_EQ(r.vlf_blf_noisemodel_radialdependent_x0_square, c.x0[4] * c.x0[4]);
          // Uncropped: d = 960 x 960 + 540 x 540 = 1213200, ceil(log2 d = 20.2) - 10 = 11;
          // centred: d = 0 gives 0.
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_rshift_norm_square_distance,
                          r.vlf_blf_noisemodel_radialdependent_rshift_norm_square_distance}),
                    Ints(2, c.rshift));
          // The radial bypass is 1 only in the zero gain case.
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
