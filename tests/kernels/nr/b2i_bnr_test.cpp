// The b2i_bnr_1_0 kernel and its kernel class: spatial weights, the noise model, missing inputs and
// the change tests of the class stages. Expected values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/b2i_bnr_fixture.h"

namespace b2i_bnr_test {
namespace {

struct SpatialCase {
  int32_t power;
  std::vector<int32_t> g, rb;
};

TEST(B2iBnr, SpatialWeights) {
  // s = p / 10; w = round(exp(-d^2 / s) * 1024) for d^2 = 0, 1.99996, 4, 7.99985.
  // p 7: 1024 e^-2.857 = 58.8 -> 59, 1024 e^-5.714 = 3.4 -> 3, 1024 e^-11.43 = 0.01 -> 0;
  //      Rb = 1023, 29 + 3 = 32, 30 + 0 = 30.
  // p 100: e^-0.2 -> 838.4 -> 838, e^-0.4 -> 686.4 -> 686, e^-0.8 -> 460.1 -> 460;
  //      Rb = 1023, 419 + 686 = 1105 -> 1023, 419 + 460 = 879.
  const std::vector<SpatialCase> cases = {
      {0, {1023, 0, 0, 0}, {1023, 0, 0}},
      {-5, {1023, 0, 0, 0}, {1023, 0, 0}},
      {7, {1023, 59, 3, 0}, {1023, 32, 30}},
      {100, {1023, 838, 686, 460}, {1023, 1023, 879}},
  };
  for (const SpatialCase& c : cases) {
    BnrInputs in;
    in.bnr.spatial_denoise_power = c.power;
    auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
    jeb_rux_isp_b2i_bnr_1_0_t r;
    ASSERT_EQ(in.run(&entry, &r), 0);
    EXPECT_EQ(vec(r.bayer_noise_spatial_Gcoeff), c.g) << c.power;
    EXPECT_EQ(vec(r.bayer_noise_spatial_Rbcoeff), c.rb) << c.power;
  }
}

struct NoiseCase {
  std::string name;
  int32_t c0, c1, total_gain;
  float gr, r, b, gb;
  int32_t poisson, gauss;
  std::vector<int32_t> gains;
};

TEST(B2iBnr, NoiseModel) {
  const std::vector<NoiseCase> cases = {
      // Gains 1.0 at total gain 256: 1 * 1 * 128 = 128; coefficients 0 become 1.
      {"unity", 0, 0, 256, 1.0f, 1.0f, 1.0f, 1.0f, 1, 1, {128, 128, 128, 128}},
      // (102400 + 5) >> 10 = 100, (819200 + 6) >> 13 = 100; gain 2 * 2 * 128 = 512 at total 512,
      // 1.5 * 2 * 128 = 384, 100 * 2 * 128 = 25600 -> 16383.
      {"scaled", 102400, 819200, 512, 1.0f, 2.0f, 1.5f, 100.0f, 100, 100, {256, 512, 384, 16383}},
      // The largest coefficients reach the caps 511 and 131071 ((2^31 - 1 + 6) >> 13 = 262144).
      {"caps", 2147483647, 2147483647, 256, 1.0f, 1.0f, 1.0f, 1.0f, 511, 131071, {128, 128, 128, 128}},
      // (2042 + 5) >> 10 = 2047 >> 10 = 1 and (16376 + 6) >> 13 = 16382 >> 13 = 1: the small addends
      // round down where half-unit addends (512, 4096) would give 2.
      {"addends", 2042, 16376, 256, 1.0f, 1.0f, 1.0f, 1.0f, 1, 1, {128, 128, 128, 128}},
      // Total gain 1: 1 / 256 * 128 = 0.5 -> 1 (half away from zero); (1023 + 5) >> 10 = 1.
      {"small gain", 1023, 8191, 1, 1.0f, 1.0f, 1.0f, 1.0f, 1, 1, {1, 1, 1, 1}},
  };
  for (const NoiseCase& c : cases) {
    BnrInputs in;
    in.bnr.noise_model_coeffs[0] = c.c0;
    in.bnr.noise_model_coeffs[1] = c.c1;
    in.bnr.total_gain = c.total_gain;
    in.wb.gr = c.gr;
    in.wb.r = c.r;
    in.wb.b = c.b;
    in.wb.gb = c.gb;
    auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
    jeb_rux_isp_b2i_bnr_1_0_t r;
    ASSERT_EQ(in.run(&entry, &r), 0) << c.name;
    EXPECT_EQ(r.bayer_noise_mod_poiss_coeff, c.poisson) << c.name;
    EXPECT_EQ(r.bayer_noise_mod_gauss_coeff, c.gauss) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.bayer_noise_mod_gain_gr, r.bayer_noise_mod_gain_r, r.bayer_noise_mod_gain_b,
                                    r.bayer_noise_mod_gain_gb}),
              c.gains)
        << c.name;
  }
}

TEST(B2iBnr, MissingInputsDisabledKernelAndNoRecord) {
  jeb_rux_isp_b2i_bnr_1_0_t defaults_record;
  set_default_values(&defaults_record);
  EXPECT_EQ(vec(defaults_record.bayer_noise_spatial_Gcoeff), (std::vector<int32_t>{1023, 505, 377, 249}));

  // No shading table (or no entry): the defaults and 0.
  BnrInputs in;
  auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
  jeb_rux_isp_b2i_bnr_1_0_t r;
  rux_test::poison(r);
  EXPECT_EQ(in.run(&entry, &r, false), 0);
  EXPECT_EQ(std::memcmp(&r, &defaults_record, sizeof r), 0);
  rux_test::poison(r);
  EXPECT_EQ(in.run(nullptr, &r), 0);
  EXPECT_EQ(std::memcmp(&r, &defaults_record, sizeof r), 0);

  // Disabled: only enable is written (0).
  entry.enable = 0;
  rux_test::poison(r);
  EXPECT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.enable, 0);
  r.enable = rux_test::kUntouched;
  EXPECT_EQ(rux_test::first_touched(&r, sizeof r), sizeof r);

  rux_test::LogCapture log;
  EXPECT_EQ(in.run(&entry, nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: b2i_bnr_1_0: no valid output pointer.");
}

TEST(B2iBnr, ChangeTests) {
  BnrInputs in;
  const RuxKernel_b2i_bnr_1_0::Inputs inputs{&in.bnr, &in.wb, in.shading.get(), &in.luma, nullptr};
  const RuxKernel_b2i_bnr_1_0::Inputs no_shading{&in.bnr, &in.wb, nullptr, &in.luma, nullptr};
  auto entry = rux_test::make_run_kernel(id::b2i_bnr_1_0);
  RuxKernel_b2i_bnr_1_0 kernel;
  // The base stage runs on every frame.
  EXPECT_TRUE((kernel.*RuxKernel_b2i_bnr_1_0::mCallPairs[1].isChanged)(&entry, inputs));
  EXPECT_FALSE(kernel.isChanged_b2i_bnr_1_0_lsc(&entry, no_shading));
  in.shading->update = 1;
  EXPECT_TRUE(kernel.isChanged_b2i_bnr_1_0_lsc(&entry, inputs));
  in.shading->update = 0;
  EXPECT_TRUE(kernel.isChanged_b2i_bnr_1_0_lsc(&entry, inputs));  // first run
  // A new strength sets the dirty flag; the radial stage clears it.
  rux::jeb_rux_b2i_bnr_1_0_output output;
  jeb_rux_isp_b2i_bnr_1_0_t record;
  output.setOutputDataBuffer(&record);
  in.bnr.radial_power = 99;
  EXPECT_TRUE(kernel.isChanged_b2i_bnr_1_0_radial(&entry, inputs));
  EXPECT_EQ(kernel.jeb_wug_compute_b2i_bnr_1_0_radial(&entry, inputs, &output), 0);
  EXPECT_TRUE(kernel.isChanged_b2i_bnr_1_0_radial(&entry, inputs));  // still the first run
}

}  // namespace
}  // namespace b2i_bnr_test
