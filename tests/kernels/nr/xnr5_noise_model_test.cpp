// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: the single- and multi-exposure noise models,
// squash mode and chroma gain adaptations. Expected registers are worked out by hand in the comments.
// A flat curve of value c has the normalisation factors R(4096 / (128 c / 65535)) and
// R(4096 / (512 c / 65535)).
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

TEST(Xnr5Kernels, ChromaGainAdaptations) {
  struct Case {
    const char* what;
    bool plc_on;
    float gamma;        // gbce value, 0: no gbce results
    bool ir;            // rgbir results with IR levels
    float analog_gain;  // exposure gain with digital gain 1
    float divisor;
    int32_t radial_tuning;
    int32_t code_4096;  // weight code of a chroma field 4096
    int32_t code_big;   // of a field 50000
    int32_t radial_bypass;
  };
  const Case cases[] = {
      // PLC: c = 500000 / 1e6 = 0.5, g = 0.25: h = 20000 / 1e4 x 0.25 + 1 = 1.5. 4096 x 1.5 / 4096 = 1.5:
      // R(-128 log2(1.5 / 16) = 437.1) = 437; 50000 x 1.5 >= 65535: 15.999756 -> 0.
      {"plc below the low gamma", true, 0.25f, false, 1.0f, 2.0f, 100, 437, 0, 0},
      // g at c: h = 1: 512, and 50000 / 4096 = 12.2: R(-128 log2(0.763) = 49.9) = 50.
      {"plc at the low gamma", true, 0.5f, false, 1.0f, 2.0f, 100, 512, 50, 0},
      // PLC off: the RGB-IR branch. Levels 103 (max of 100, 103, 101) - 100 = 3 over 2: ratio 1.5. Gain
      // 16: log2 16 / 4 = 1, factor 1 x 1; h = 2 x 1.5 + 1 = 4: 4 -> 256; 200000 -> 0.
      {"rgb-ir", false, 0.0f, true, 16.0f, 2.0f, 100, 256, 0, 0},
      // A gbce value of 1e-9 does not count: RGB-IR again.
      {"plc with a tiny gamma", true, 1e-9f, true, 16.0f, 2.0f, 100, 256, 0, 0},
      // Divisor at the limit 10: ratio 0, h 1.
      {"rgb-ir divisor at the limit", false, 0.0f, true, 16.0f, 10.0f, 100, 512, 50, 0},
      // A gain of 0 has no logarithm: level 0, factor 0, h = 1.5 + 1 = 2.5: R(-128 log2(2.5 / 16) = 342.8) =
      // 343; 125000 -> 0.
      {"rgb-ir with a zero gain", false, 0.0f, true, 0.0f, 2.0f, 100, 343, 0, 0},
      // No branch: weights unscaled.
      {"no adaptation", false, 0.0f, false, 1.0f, 2.0f, 100, 512, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Xnr5Inputs in;
    in.plc.plc_adaptation_enable = c.plc_on ? 1 : 0;
    in.plc.low_gamma = 500000;
    in.plc.slope = 20000;
    jeb_qov_gbce_results gbce{};
    gbce.gamma = c.gamma;
    if (c.gamma != 0.0f) in.gbce = &gbce;
    uint16_t levels[24] = {};
    levels[5] = 100;
    levels[13] = 103;
    levels[21] = 101;
    jeb_qov_rgbir_t rgbir{};
    rgbir.ir_levels = levels;
    rgbir.ir_offset = 100.0f;
    rgbir.excess_divisor = c.divisor;
    rgbir.limit = 10.0f;
    rgbir.gain_weight = 1.0f;
    if (c.ir) in.rgbir = &rgbir;
    in.exposure.analog_gain[0] = c.analog_gain;
    in.exposure.digital_gain[0] = 1.0f;
    in.tuning2.hf_blf_noisemodel_lin_weight_uv_y = 4096;
    in.tuning2.mf_blf_noisemodel_lin_weight_uv_uv = 50000;
    in.tuning2.Radial_gain_user_tuning = c.radial_tuning;
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    EXPECT_EQ(r->hf_blf_noisemodel_weight_uv_y, c.code_4096);
    EXPECT_EQ((Ints{r->mf_blf_noisemodel_weight_uv_u, r->mf_blf_noisemodel_weight_uv_v}), Ints(2, c.code_big));
    EXPECT_EQ(r->vlf_blf_noisemodel_radialdependent_bypass, c.radial_bypass);
  }
  // xnr_5_1 takes no adaptation whatever the results say.
  Xnr5Inputs in;
  in.tuning1.hf_blf_noisemodel_lin_weight_uv_y = 4096;
  auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
  ASSERT_EQ(in.run(r.get()), 0);
  EXPECT_EQ(r->hf_blf_noisemodel_weight_uv_y, 512);
}

// The radial gain after the adaptation shows in the radial curve of a shading table with fall-off:
// PLC with h = 1 clamps a tuning of 300 to 256, so it gives the curve of a tuning of 256; without an
// adaptation 300 stays 300, which gives another curve; xnr_5_1 never clamps.
TEST(Xnr5Kernels, AdaptedRadialGainIsClampedOnlyWhenAdapted) {
  const auto curve = [](int32_t tuning, bool plc, bool second) {
    Xnr5Inputs in;
    for (int i = 0; i < 128 * 128; ++i) {
      const int x = i % 128 - 64, y = i / 128 - 64;
      in.shading->channel_gr[i] = 1.0f + static_cast<float>(x * x + y * y) / 8192.0f;
    }
    in.tune([&](auto& t) { t.Radial_gain_user_tuning = tuning; });
    in.plc.plc_adaptation_enable = plc ? 1 : 0;
    jeb_qov_gbce_results gbce{};
    gbce.gamma = 0.9f;  // above the default low gamma 0.3: h = 1
    in.gbce = &gbce;
    Ints out;
    if (second) {
      auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
      EXPECT_EQ(in.run(r.get()), 0);
      out = ints(r->hf_blf_noisemodel_radialdependent_gain_y);
    } else {
      auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
      EXPECT_EQ(in.run(r.get()), 0);
      out = ints(r->hf_blf_noisemodel_radialdependent_gain_y);
    }
    return out;
  };
  EXPECT_EQ(curve(300, true, true), curve(256, false, true));
  EXPECT_NE(curve(300, false, true), curve(256, false, true));
  EXPECT_EQ(curve(300, true, false), curve(300, false, true));
  EXPECT_NE(curve(256, false, true), (Ints{384, 384, 384}));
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
