// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: chroma gain adaptations and the clamp of the
// adapted radial gain. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/xnr5_fixture.h"

namespace xnr5_test {
namespace {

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

}  // namespace
}  // namespace xnr5_test
