// Seventh-generation temporal noise reduction: output blend and spatial noise reduction. Expected
// registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/tnr7_fixture.h"

namespace tnr7_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Output blend

struct BlendInputs {
  // Every LUT and curve gets a distinct ramp below, so the tests can tell each copied entry apart
  // and rebuild it with ramp().
  rux::jeb_rux_algo_tnr7_blend_1_0_t tuning = rux_test::defaults<rux::jeb_rux_algo_tnr7_blend_1_0_t>();
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_blend_1_0);
  BlendInputs() {
    tuning.enable = 1;
    tuning.single_output_mode = 1;
    tuning.spatial_weight_coeff = 64;
    tuning.max_recursive_similarity = 20;
    tuning.spatial_alpha = 99;
    for (int i = 0; i < 32; ++i) {
      // The four LUTs run 0, 10, ...; 1000, 999, ...; 500, 501, ...; and 0, 3, ..., matching the
      // ramp(32, ...) checks in the test.
      tuning.w_out_prev_LUT[i] = 10 * i;
      tuning.w_out_spl_LUT[i] = 1000 - i;
      tuning.w_vsn_out_prev_LUT[i] = 500 + i;
      tuning.w_vsn_out_spl_LUT[i] = 3 * i;
    }
    // output_cu_x holds 6 values, while output_cu_a and output_cu_b hold 5 each.
    for (int i = 0; i < 6; ++i) tuning.output_cu_x[i] = 700 * i;
    for (int i = 0; i < 5; ++i) {
      tuning.output_cu_a[i] = 5000 + i;
      tuning.output_cu_b[i] = 40 * i;
    }
    tuning.max_recursive_similarity_vsn = 25;
    // Main output off and vision output on: this is the pair the tuning case expects when no
    // system-API struct is passed.
    tuning.enable_main_output = 0;
    tuning.enable_vision_output = 1;
  }
};

// A non-null system-API struct sets both output enables, even to 0, 0. With nullptr, the tuning's
// flags are used. Every other register is copied from the tuning either way.
TEST(Tnr7OutputBlend, OutputsFromSystemApiOrTuning) {
  struct Case {
    const char* what;
    bool system_api;
    uint8_t main, vision;
    int32_t enable_main_output, enable_vision_output;
  };
  const Case cases[] = {
      // The caller's choice wins over the tuning's 0, 1.
      {"system-API 1, 0", true, 1, 0, 1, 0},
      {"system-API 0, 0", true, 0, 0, 0, 0},
      {"tuning", false, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlendInputs in;
    // The aggregate order is main then vision, matching the enable_main_output and
    // enable_vision_output checks.
    const jeb_rux_system_api_tnr7_blend_1_0_t api{c.main, c.vision};
    jeb_rux_isp_tnr7_blend_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_blend_1_0(&in.entry, &in.tuning, c.system_api ? &api : nullptr, &r), 0);
    EXPECT_EQ(r.enable, 1);
    EXPECT_EQ(r.enable_main_output, c.enable_main_output);
    EXPECT_EQ(r.enable_vision_output, c.enable_vision_output);
    EXPECT_EQ(r.single_output_mode, 1);
    EXPECT_EQ(r.spatial_weight_coeff, 64);
    EXPECT_EQ(r.max_recursive_similarity, 20);
    EXPECT_EQ(r.spatial_alpha, 99);
    EXPECT_EQ(vec(r.w_out_prev_LUT), ramp(32, 0, 10));
    EXPECT_EQ(vec(r.w_out_spl_LUT), ramp(32, 1000, -1));
    EXPECT_EQ(vec(r.output_cu_x), ramp(6, 0, 700));
    EXPECT_EQ(vec(r.output_cu_a), ramp(5, 5000, 1));
    EXPECT_EQ(vec(r.output_cu_b), ramp(5, 0, 40));
    EXPECT_EQ(r.max_recursive_similarity_vsn, 25);
    EXPECT_EQ(vec(r.w_vsn_out_prev_LUT), ramp(32, 500, 1));
    EXPECT_EQ(vec(r.w_vsn_out_spl_LUT), ramp(32, 0, 3));
  }
}

// A disabled entry, a null tuning or a null entry all return 0. Each writes enable 0 with both
// outputs switched on and leaves every other byte as poisoned.
TEST(Tnr7OutputBlend, FallbackEnablesBothOutputsOnly) {
  struct Case {
    const char* what;
    bool entry, tuning, enabled;
  };
  const Case cases[] = {
      {"disabled", true, true, false},
      {"no tuning", true, false, true},
      {"no entry", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlendInputs in;
    // Only the disabled case clears the flag; the other two cases hit the fallback through a null
    // pointer instead.
    in.entry.enable = c.enabled ? 1 : 0;
    jeb_rux_isp_tnr7_blend_1_0_t r;
    poison(r);
    EXPECT_EQ(
        jeb_rux_compute_tnr7_blend_1_0(c.entry ? &in.entry : nullptr, c.tuning ? &in.tuning : nullptr, nullptr, &r), 0);
    jeb_rux_isp_tnr7_blend_1_0_t expected;
    // Poisoned the same way as r, so memcmp checks that only these three fields changed.
    poison(expected);
    expected.enable = 0;
    expected.enable_main_output = 1;
    expected.enable_vision_output = 1;
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Spatial noise reduction

TEST(Tnr7Spatial, NoiseModelRadiusAndFixedConfiguration) {
  struct Case {
    int32_t b;
    int32_t radius;
  };
  // The radius is -8 / ln(b / 511), rounded and held to 0..511. The cases b = 0, b = 511, b above
  // 511 and negative b give the fixed values listed rather than a logarithm result.
  const Case cases[] = {
      // -8 / ln(b / 511), rounded: ln(1/511) = -6.2364 -> 1.283 -> 1; ln(100/511) = -1.6312 ->
      // 4.904 -> 5; ln(256/511) = -0.69119 -> 11.574 -> 12; ln(400/511) = -0.24490 -> 32.667 ->
      // 33; ln(500/511) = -0.021761 -> 367.63 -> 368; ln(510/511) = -0.0019589 -> 4083.9 -> 511.
      {1, 1},
      {100, 5},
      {256, 12},
      {400, 33},
      {500, 368},
      {510, 511},
      {0, 0},
      {511, 511},
      // Past 511 the logarithm is positive: ln(600/511) = 0.16056 -> -49.8 -> 0.
      {600, 0},
      // A negative value has no logarithm: 0.
      {-3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    // The aggregate order, as read back below, is enable 1, the case's b, luma 33, chroma 44, IIR
    // luma 55 and IIR chroma 60.
    rux::jeb_rux_algo_tnr7_spatial_1_0_t tuning{1, c.b, 33, 44, 55, 60};
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_spatial_1_0);
    jeb_rux_isp_tnr7_spatial_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_spatial_1_0(&entry, &tuning, &r), 0);
    EXPECT_EQ(r.noise_model_radius, c.radius);
    EXPECT_EQ(r.enable, 1);
    EXPECT_EQ(r.luma_strength, 33);
    EXPECT_EQ(r.chroma_strength, 44);
    EXPECT_EQ(r.iir_luma_power, 55);
    EXPECT_EQ(r.iir_chroma_power, 60);
    // The rest is fixed whatever the tuning: 16 entries of 20, and bins matching 4096 x k / 17
    // rounded for k = 1..16 (for k = 9, 2168.47 gives 2168). Both gain limit pairs equal the third
    // and thirteenth bins.
    EXPECT_EQ(vec(r.lumaLUT_v), all(16, 20));
    EXPECT_EQ(vec(r.lumaLUT_v_bins), (std::vector<int32_t>{241, 482, 723, 964, 1205, 1446, 1687, 1928, 2168, 2409, 2650,
                                                           2891, 3132, 3373, 3614, 3855}));
    EXPECT_EQ(vec(r.lumaLUT_v_limits), (std::vector<int32_t>{0, 4095}));
    EXPECT_EQ(vec(r.nmGain_h_limits), (std::vector<int32_t>{723, 3132}));
    EXPECT_EQ(vec(r.nmGain_iir_limits), (std::vector<int32_t>{723, 3132}));
    EXPECT_EQ(r.nmGain_h, 128);
    EXPECT_EQ(r.nmGain_iir, 128);
    EXPECT_EQ(r.update_limit, 128);
    EXPECT_EQ(r.update_coeff, 1023);
  }
}

// The stream-constant stage writes strengths 51 and 64 in place of the tuning's 33 and 44. The
// radius for b = 100 is the same 5 as in the table above.
TEST(Tnr7Spatial, StreamConstantStageWritesPlaceholderStrengths) {
  rux::jeb_rux_algo_tnr7_spatial_1_0_t tuning{1, 100, 33, 44, 55, 60};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_spatial_1_0);
  jeb_rux_isp_tnr7_spatial_1_0_t r;
  poison(r);
  rux::jeb_rux_tnr7_spatial_1_0_output output;
  // The output object writes into r, so the checks read r after the stage returns.
  output.setOutputDataBuffer(&r);
  rux::RuxKernel_tnr7_spatial_1_0 kernel;
  EXPECT_EQ(kernel.jeb_wug_compute_tnr7_spatial_1_0_stream_constant(&entry, {&tuning}, &output), 0);
  EXPECT_EQ(r.luma_strength, 51);
  EXPECT_EQ(r.chroma_strength, 64);
  EXPECT_EQ(r.noise_model_radius, 5);
}

// A null tuning, a null entry and a disabled entry all return 0 and write only enable 0. Only the
// two null cases log.
TEST(Tnr7Spatial, FallbacksWriteEnableOnly) {
  rux::jeb_rux_algo_tnr7_spatial_1_0_t tuning{1, 100, 33, 44, 55, 60};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_spatial_1_0);
  // The trailing 0 builds the entry with its enable flag cleared.
  jeb_isp_vmo_run_kernels disabled = rux_test::make_run_kernel(id::tnr7_spatial_1_0, 0);
  struct Case {
    const char* what;
    const jeb_isp_vmo_run_kernels* entry;
    const rux::jeb_rux_algo_tnr7_spatial_1_0_t* tuning;
    bool logged;
  };
  const Case cases[] = {
      {"no tuning", &entry, nullptr, true},
      {"no entry", nullptr, &tuning, true},
      {"disabled", &disabled, &tuning, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jeb_rux_isp_tnr7_spatial_1_0_t r;
    poison(r);
    // Built inside the loop, so it captures the log of this case only.
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_tnr7_spatial_1_0(c.entry, c.tuning, &r), 0);
    jeb_rux_isp_tnr7_spatial_1_0_t expected;
    poison(expected);
    expected.enable = 0;
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
    if (c.logged) {
      char text[256];
      // Uses the same %p conversions as the expected text, so a null pointer prints however the
      // platform renders it.
      std::snprintf(text, sizeof text,
                    "JEBRUX: ERROR: Mandatory parameters missing. tnr7_spatial_1_0 uses defaults. Rux inputs: "
                    "run_kernels: %p, tnr7_spatial_1_0: %p",
                    static_cast<const void*>(c.entry), static_cast<const void*>(c.tuning));
      // Once by each stage: the first turns its missing input into success and the second runs.
      EXPECT_EQ(log.texts(), (std::vector<std::string>{text, text}));
    } else {
      EXPECT_TRUE(log.texts().empty());
    }
  }
}

}  // namespace
}  // namespace tnr7_test
