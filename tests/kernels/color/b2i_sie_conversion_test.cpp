// The RGB enhancement kernels b2i_sie_1_0 and b2i_sie_1_1: the colour-space conversion step.
// Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/color/b2i_sie_fixture.h"

namespace b2i_sie_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Conversion step

struct ConversionCase {
  std::string name;
  uint32_t csc;
  int32_t effect;
  int32_t brightness;
  int32_t saturation;
  bool dol;
  int32_t mpeg_type;
  Matrix want;
  std::array<int32_t, 3> bias_10;  // first generation
  std::array<int32_t, 3> bias_11;  // second generation
};

TEST(B2iSie, ConversionStep) {
  // BT.601 >> 4: 306, 600, 117, -173, -340, 512, 512, -429, -84.
  const Matrix bt601{306, 600, 117, -173, -340, 512, 512, -429, -84};
  const std::vector<ConversionCase> cases = {
      {"BT.709", 48, 0, 0, 0, false, 0, {217, 732, 73, -118, -395, 512, 512, -466, -47}, {0, 0, 0}, {0, 0, 0}},
      // Plain negative: Y offset 2^ob - 1, chroma offsets kept.
      {"negative",
       32,
       128,
       0,
       0,
       false,
       0,
       {-306, -600, -117, 173, 340, -512, -512, 429, 84},
       {1023, 0, 0},
       {65535, 0, 0}},
      // Brightness 127: 4064, held to 1023 with 10-bit offsets.
      {"brightness", 32, 0, 127, 0, false, 0, bt601, {1023, 0, 0}, {4064, 0, 0}},
      // Aqua: Cb / 8 (-21.6 -> -21, -42.5 -> -42, 64), Cr / -8 (-64, 53.6 -> 53, 10.5 -> 10).
      {"aqua", 32, 2048, 0, 0, false, 0, {306, 600, 117, -21, -42, 64, -64, 53, 10}, {0, 128, -160}, {0, 8192, -10240}},
      {"no chroma", 32, 1024, 0, 0, false, 0, {306, 600, 117, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      // Zero matrix: only black and white sets entries; the offsets as brightness leaves them.
      {"zero matrix, black and white",
       68,
       64,
       127,
       0,
       false,
       0,
       {1023, 1023, 1023, 0, 0, 0, 0, 0, 0},
       {1023, 0, 0},
       {4064, 0, 0}},
      // csc 224: chroma rows 0 stay 0 under saturation.
      {"luma only", 224, 0, 0, 64, false, 0, {306, 600, 117, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      // csc 240: the tuning's Q14 matrix * 1.024, no manual controls (brightness ignored).
      {"tuning matrix", 240, 0, 127, 0, false, 0, {1023, 512, 0, -256, 0, 0, 0, 0, 1023}, {0, 0, 0}, {0, 0, 0}},
      // csc 240 with negative: the custom negative. Luma row sum 1535 / 2 = 767: 1023 + 767 held to
      // 1023 (10 bits) or 65535 + 767 held to 65535 (16 bits); Cb row -256 / 2 = -128.
      {"tuning matrix, negative",
       240,
       128,
       0,
       0,
       false,
       0,
       {-1023, -512, 0, 256, 0, 0, 0, 0, -1023},
       {1023, -128, 511},
       {65535, -128, 511}},
      // The exposure merge fixes the matrix; the effect is ignored and the offsets not written.
      {"exposure merge",
       48,
       128,
       0,
       0,
       true,
       1,
       {306, 601, 117, -175, -343, 518, 478, -400, -78},
       {0, 0, 0},
       {0, 0, 0}},
  };
  for (const ConversionCase& c : cases) {
    Inputs in;
    in.media.csc = c.csc;
    in.effect.effect = c.effect;
    in.effect.manual_brightness = c.brightness;
    in.effect.manual_saturation = c.saturation;
    in.dol.enable = c.dol ? 1 : 0;
    in.b2i.mpeg_type = c.mpeg_type;
    const int32_t tuning[9] = {1000, 500, 0, -250, 0, 0, 0, 0, 1000};
    std::copy(tuning, tuning + 9, in.vmo_csc.rgb2yuv_coef);
    const std::array<int32_t, 8> cds = c.mpeg_type != 0 ? std::array<int32_t, 8>{0, 1, 1, 0, 0, 1, 1, 0}
                                                        : std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1};
    {
      const auto entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0);
      auto r = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
      EXPECT_EQ(in.run(&entry, r.get()), 0) << c.name;
      EXPECT_EQ(as_array(r->csc_matrix), c.want) << c.name << " 1_0";
      EXPECT_EQ(as_array(r->csc_bias_vec), c.bias_10) << c.name << " 1_0";
      EXPECT_EQ(as_array(r->cds_coeff_array), cds) << c.name;
      EXPECT_EQ(r->cds_coeff_array_norm, c.mpeg_type != 0 ? 2 : 4) << c.name;
      EXPECT_EQ(r->csc_enable, 1) << c.name;
    }
    {
      const auto entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_1);
      auto r = unset_record<jeb_rux_isp_b2i_sie_1_1_t>();
      EXPECT_EQ(in.run(&entry, r.get()), 0) << c.name;
      EXPECT_EQ(as_array(r->csc_matrix), c.want) << c.name << " 1_1";
      EXPECT_EQ(as_array(r->csc_bias_vec), c.bias_11) << c.name << " 1_1";
    }
  }
}

TEST(B2iSie, LumaWeightMatrixByGeneration) {
  // csc 0 (no table): kr, kg, kb = 0.25, 0.5, 0.25. First generation: -0.5 * 0.25 / 0.75 * 1024 =
  // -170.7 -> -171, -0.5 * 0.5 / 0.75 * 1024 = -341.3 -> -341, then 512 written directly. Second:
  // halved differences -128, -256, 0.5 * 0.75 * 1024 = 384.
  Inputs in;
  in.media.csc = 0;
  in.luma.luma_coefs[0] = 8192;
  in.luma.luma_coefs[1] = 16384;
  in.luma.luma_coefs[2] = 8192;
  const auto e10 = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0);
  auto r10 = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  EXPECT_EQ(in.run(&e10, r10.get()), 0);
  EXPECT_EQ(as_array(r10->csc_matrix), (Matrix{256, 512, 256, -171, -341, 512, 512, -341, -171}));
  const auto e11 = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_1);
  auto r11 = unset_record<jeb_rux_isp_b2i_sie_1_1_t>();
  EXPECT_EQ(in.run(&e11, r11.get()), 0);
  EXPECT_EQ(as_array(r11->csc_matrix), (Matrix{256, 512, 256, -128, -256, 384, 384, -256, -128}));

  // With csc 0 the negative is the custom one: luma row sum 1024 / 2 = 512, 1023 + 512 held to 1023;
  // chroma row sums 0; every coefficient negated and held to +-1023.
  in.effect.effect = 128;
  auto n10 = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  EXPECT_EQ(in.run(&e10, n10.get()), 0);
  EXPECT_EQ(as_array(n10->csc_matrix), (Matrix{-256, -512, -256, 171, 341, -512, -512, 341, 171}));
  EXPECT_EQ(as_array(n10->csc_bias_vec), (std::array<int32_t, 3>{1023, 0, 0}));
}

TEST(B2iSie, ConversionWithoutMediaFormatTurnsCscOff) {
  Inputs in;
  in.has_media = false;
  const auto entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0);
  auto r = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  EXPECT_EQ(in.run(&entry, r.get()), 0);
  EXPECT_EQ(r->csc_enable, 0);
  EXPECT_EQ(r->csc_matrix[0], 354);  // the defaults of the stream-constant stage
}

}  // namespace
}  // namespace b2i_sie_test
