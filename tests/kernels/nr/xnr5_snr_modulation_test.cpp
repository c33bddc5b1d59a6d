// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: SNR modulation, gray level and chroma
// suppression. Expected registers are worked out by hand in the comments. Linear values are given in
// 32 samples at 0, 33, ..., 1023.
#include <gtest/gtest.h>

#include "kernels/nr/xnr5_fixture.h"

namespace xnr5_test {
namespace {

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

}  // namespace
}  // namespace xnr5_test
