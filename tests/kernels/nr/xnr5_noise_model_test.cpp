// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: the single- and multi-exposure noise models and
// squash mode. Expected registers are worked out by hand in the comments. A flat curve of value c has
// the normalisation factors R(4096 / (128 c / 65535)) and R(4096 / (512 c / 65535)).
#include <gtest/gtest.h>

#include "kernels/nr/xnr5_fixture.h"

namespace xnr5_test {
namespace {

// A curve whose values at the knots 0, 64, 128, 256 and 1023 are 1/16, 1/8, 1/4, 1/2 and 1 of its
// largest value 64000 (the samples on both sides of a knot are equal): log codes 512, 384, 256, 128, 0.
void step_curve(int32_t* c) {
  std::fill(c, c + 32, 1000);
  c[0] = 4000;
  c[1] = c[2] = 8000;
  c[3] = c[4] = 16000;
  c[7] = c[8] = 32000;
  c[31] = 64000;
}

TEST(Xnr5Kernels, SingleExposureNoiseModels) {
  // Flat curves of 100: factors 4096 x 65535 / 12800 = 20971.2 -> 20971 and / 51200 = 5242.8 -> 5243.
  // Normalised (xnr_5_1) until the tested factor is below 4096: the uv factor for hf (5243 -> 1 shift:
  // 2621), the y factor elsewhere (20971 -> 3 shifts: 2621, uv 655); vhf knots raised by 3 x 128. The "b" function is
  // flat at 128 x shift. xnr_5_2 keeps the factors and shifts nothing. hf u follows the step curve (factors 32.8 -> 33
  // and 8.2 -> 8; slopes -128 / 64 x 1024 = -2048, -2048, -128 / 128 x 1024 = -1024, -128 / 767 x 1024 = -170.9 ->
  // -171), mf v a flat 65535 (factors 32 and 8).
  struct Expected {
    Ints mf_y_factors, hf_y_uv_factor, mf_y_b_y, hf_y_b_y, vhf_a_y;
    int32_t vhf_factor;
  };
  const Expected normalised{{2621, 655}, {2621}, Ints(4, 384), Ints(4, 128), Ints(4, 384), 2621};
  const Expected raw{{20971, 5243}, {5243}, Ints(4, 0), Ints(4, 0), Ints(4, 0), 20971};
  const auto setup = [](Xnr5Inputs& in) {
    in.tune([](auto& t) {
      flat_curves(t, 100);
      step_curve(t.hf_noisemodel_linear_values_u);
      std::fill(t.mf_noisemodel_linear_values_v, t.mf_noisemodel_linear_values_v + 32, 65535);
    });
  };
  const auto common = [](const auto& r, const Expected& e) {
    const Ints knots = {0, 64, 128, 256, 1023};
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_a_x), knots);
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_a_y), Ints(4, 0));
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_a_slope), Ints(4, 0));
    EXPECT_EQ((Ints{r.mf_blf_noisemodel_normfactor_y_y, r.mf_blf_noisemodel_normfactor_uv_y}), e.mf_y_factors);
    EXPECT_EQ((Ints{r.vlf_blf_noisemodel_normfactor_y_u, r.vlf_blf_noisemodel_normfactor_uv_u}), e.mf_y_factors);
    EXPECT_EQ(Ints{r.hf_blf_noisemodel_normfactor_uv_y}, e.hf_y_uv_factor);
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_b_x), knots);
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_b_y), e.mf_y_b_y);
    EXPECT_EQ(ints(r.lf_blf_noisemodel_basefunc_v_b_slope), Ints(4, 0));
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_y_b_y), e.hf_y_b_y);
    EXPECT_EQ(ints(r.vhf_blf_noisemodel_basefunc_y_a_x), knots);
    EXPECT_EQ(ints(r.vhf_blf_noisemodel_basefunc_y_a_y), e.vhf_a_y);
    EXPECT_EQ(r.vhf_blf_noisemodel_normfactor_y_y, e.vhf_factor);
    // The step curve in hf u.
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_u_a_y), (Ints{512, 384, 256, 128}));
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_u_a_slope), (Ints{-2048, -2048, -1024, -171}));
    EXPECT_EQ(r.hf_blf_noisemodel_normfactor_uv_u, 8);
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_u_b_y), Ints(4, 0));
    // mf v from its own curve.
    EXPECT_EQ((Ints{r.mf_blf_noisemodel_normfactor_y_v, r.mf_blf_noisemodel_normfactor_uv_v}), (Ints{32, 8}));
    // Every wbg field 0.
    EXPECT_EQ((Ints{r.vhf_blf_noisemodel_basefunc_y_wbg, r.hf_blf_noisemodel_basefunc_u_wbg,
                    r.mf_blf_noisemodel_basefunc_v_wbg, r.vlf_blf_noisemodel_basefunc_y_wbg}),
              Ints(4, 0));
  };
  {
    Xnr5Inputs in;
    setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    common(*r, normalised);
  }
  {
    Xnr5Inputs in;
    setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    common(*r, raw);
  }
}

TEST(Xnr5Kernels, SquashModeForCompressedExposures) {
  // Flat curves of 1000, squashed by min(cap, (x / 1024)^power): the value at 0 is the cap, so the
  // curve's maximum is 1000 x cap. Knot 256 lies between the samples at 231 and 264.
  // Ratio 4: G 2, cap 4, power -2/7; 231 -> (0.2256)^(-2/7) = 1.5302 -> 1530, 264 -> 1.4730 -> 1473;
  // at 256: 1486.8 -> R(-128 log2(1486.8 / 4000) = 182.75) = 183; at 1023: 1000 -> 256.
  // Ratio 1: cap 2, power -1/6: 1282 and 1253 -> 1260.8 / 2000: 85.3 -> 85; 1023: 128.
  // Ratio 8: G 3, cap 8, power -3/8: 1748 and 1662 -> 1682.8 / 8000: 287.9 -> 288; 1023: 384.
  // Factors: 4096 x 65535 / (128 x 1000 cap) and / (512 x 1000 cap), all below 4096.
  struct Case {
    const char* what;
    int32_t exposures, long_time, mode;
    int32_t min_distance;
    Ints a_y;
    Ints factors;
  };
  const Case cases[] = {
      {"ratio 4", 2, 400, 7, 1, {0, 109, 146, 183}, {524, 131}},
      {"one exposure", 1, 400, 7, 1, {0, 42, 64, 85}, {1049, 262}},
      {"ratio 8", 2, 800, 7, 1, {0, 191, 240, 288}, {262, 66}},
      // Another mode: no squash, the tuning's distance, the flat curve.
      {"other mode", 2, 400, 6, 9, {0, 0, 0, 0}, {2097, 524}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Xnr5Inputs in;
    in.tuning1.min_distance_clamp = 9;
    flat_curves(in.tuning1, 1000);
    in.exposure.num_of_exposures = c.exposures;
    in.exposure.exposure_times[0] = c.long_time;
    in.exposure.exposure_times[1] = 100;
    in.dlexa.mode = c.mode;
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    EXPECT_EQ(r->vhf_min_distance_clamp, c.min_distance);
    EXPECT_EQ(ints(r->mf_blf_noisemodel_basefunc_y_a_y), c.a_y);
    EXPECT_EQ((Ints{r->mf_blf_noisemodel_normfactor_y_y, r->mf_blf_noisemodel_normfactor_uv_y}), c.factors);
  }
}

TEST(Xnr5Kernels, MultiExposureNoiseModels) {
  // Factor table F of the y plane: 1023 / 1023 = 1 over the first eight points, 256 / 1023 over the
  // rest; normalised and coded: 0 and R(-128 log2(0.2502) = 255.8) = 256 at the points 11 and 15. Its
  // knots run over 128 x 0 / 1023 .. 128 x 1023 / 1023: 0, 26 (25.6), 60 (59.7), 94 (93.9), 128.
  // Blue gain 0.75: B = 96 lies between 94 and 128: 256. The u and v tables are flat: 0.
  const auto setup = [](Xnr5Inputs& in) {
    in.dol.enable = 1;
    in.wb.b = 0.75f;
    in.tune([](auto& t) {
      flat_curves(t, 3000);
      std::fill(t.mf_noisemodel_linear_values_v, t.mf_noisemodel_linear_values_v + 32, 40000);
      std::fill(t.d_wbg_min, t.d_wbg_min + 3, 0);
      std::fill(t.d_wbg_max, t.d_wbg_max + 3, 1023);
      for (int i = 0; i < 16; ++i) t.Y_parafacF[i] = i < 8 ? 1023 : 256;
    });
  };
  for_both(setup, [](const auto& r) {
    EXPECT_EQ((Ints{r.vhf_blf_noisemodel_basefunc_y_wbg, r.hf_blf_noisemodel_basefunc_y_wbg,
                    r.mf_blf_noisemodel_basefunc_y_wbg, r.lf_blf_noisemodel_basefunc_y_wbg,
                    r.vlf_blf_noisemodel_basefunc_y_wbg}),
              Ints(5, 256));
    EXPECT_EQ((Ints{r.hf_blf_noisemodel_basefunc_u_wbg, r.mf_blf_noisemodel_basefunc_v_wbg,
                    r.vlf_blf_noisemodel_basefunc_u_wbg}),
              Ints(3, 0));
    // "b" and "c" are copies of "a" in every band and plane.
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_y_b_x), ints(r.hf_blf_noisemodel_basefunc_y_a_x));
    EXPECT_EQ(ints(r.lf_blf_noisemodel_basefunc_u_c_y), ints(r.lf_blf_noisemodel_basefunc_u_a_y));
    EXPECT_EQ(ints(r.vlf_blf_noisemodel_basefunc_v_c_slope), ints(r.vlf_blf_noisemodel_basefunc_v_a_slope));
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_v_b_y), ints(r.mf_blf_noisemodel_basefunc_v_a_y));
    // mf v comes from its own curve: it differs from mf u (same band, same factor tables of 1).
    EXPECT_NE(r.mf_blf_noisemodel_normfactor_uv_v, r.mf_blf_noisemodel_normfactor_uv_u);
    EXPECT_EQ(r.lf_blf_noisemodel_normfactor_uv_v, r.lf_blf_noisemodel_normfactor_uv_u);
  });
}

}  // namespace
}  // namespace xnr5_test
