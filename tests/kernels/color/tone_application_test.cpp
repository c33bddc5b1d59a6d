// De-gamma and tone-map application kernels ltm_de_gamma_1_0 and tm_app. Expected registers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp/gamma_tone.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using rux_test::kUntouched;
using DeGamma = jeb_rux_isp_ltm_de_gamma_1_0_t;
using TmApp = jeb_rux_isp_tm_app_t;

struct DeGammaInputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ltm_de_gamma_1_0);
  rux::jeb_rux_algo_gamma_tone_map_t gtm{};
  rux::jeb_rux_algo_media_format_t media{};
  rux::jeb_rux_algo_color_effect_t effect{};
  rux::jeb_rux_algo_ltm_de_1_0_t ltm_de{};
  const rux::jeb_rux_algo_ltm_de_1_0_t* ltm_de_ptr = &ltm_de;
  const vuq_parsed_pipe_decompand_t* decompand = nullptr;
  DeGammaInputs() {
    rux::init(&gtm);
    rux::init(&media);
    rux::init(&effect);
    rux::init(&ltm_de);
  }
  std::unique_ptr<DeGamma> run(int32_t expected_result = 0) {
    auto record = std::make_unique<DeGamma>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_ltm_de_gamma_1_0(&entry, &gtm, &media, &effect, ltm_de_ptr, decompand, record.get()),
              expected_result);
    return record;
  }
};

TEST(LtmDeGamma, MissingInputsAndDisabledKernelWriteOnlyTheEnable) {
  {
    DeGammaInputs in;
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_ltm_de_gamma_1_0(&in.entry, &in.gtm, &in.media, &in.effect, &in.ltm_de, nullptr, nullptr),
              -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: ltm_de_gamma_1_0: no valid output pointer."});
  }
  for (int disabled = 0; disabled < 2; ++disabled) {
    SCOPED_TRACE(disabled);
    DeGammaInputs in;
    if (disabled == 1) {
      in.entry.enable = 0;
    } else {
      in.ltm_de_ptr = nullptr;
    }
    const auto record = in.run();
    EXPECT_EQ(record->enable, 0);
    EXPECT_EQ(record->enable_decomp, kUntouched);
    EXPECT_EQ(record->gamma_lut_size, kUntouched);
    EXPECT_EQ(record->tm_lut_gen_lut[0], kUntouched);
  }
}

TEST(LtmDeGamma, DecompandingCurveFromTheSensorOrBuiltIn) {
  const uint16_t knots[13] = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000, 32767};
  const uint32_t values[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4000000};
  const uint32_t slopes[12] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
  vuq_parsed_pipe_decompand_t curve{};
  curve.enable = 1;
  curve.num_points = 12;
  curve.pedestal = 64;
  curve.x_points = knots;
  curve.y_points = values;
  curve.slopes = slopes;
  DeGammaInputs in;
  in.decompand = &curve;
  auto record = in.run();
  EXPECT_EQ(record->enable_decomp, 1);
  EXPECT_EQ(record->cu_decompand_x[12], 32767);
  EXPECT_EQ(record->cu_decompand_x[11], 2000);
  EXPECT_EQ(record->cu_decompand_y[11], 4000000);
  EXPECT_EQ(record->cu_decompand_slopes[0], 11);
  EXPECT_EQ(record->linear_pedestal, 64);
  EXPECT_EQ(record->use_pedestal, 1);

  // Eleven segments: the built-in curve (knot 1 at 8192, value 11 at 8388608, slope 0 at 64).
  curve.num_points = 11;
  record = in.run();
  EXPECT_EQ(record->enable_decomp, 0);
  EXPECT_EQ(record->cu_decompand_x[1], 8192);
  EXPECT_EQ(record->cu_decompand_y[11], 8388608);
  EXPECT_EQ(record->cu_decompand_slopes[0], 64);
  EXPECT_EQ(record->linear_pedestal, 0);
  EXPECT_EQ(record->use_pedestal, 0);
}

// Tone map at the 1419 sample levels (x_scale 2^24, Q10). With tone_map[i] = i: sample 1 (level
// 16) has p = 16 x 2047 / 2^24 = 0.00195 -> 0.00195 x 1024 = 2.0 -> 2; sample 400 (level 95232)
// has p = 11.6193237, interpolated 11.6193237 x 1024 = 11898.19 -> 11898; sample 1418 is value
// 2047 x 1024, clamped to 524287; entries 1419..2048 are 1023.
TEST(LtmDeGamma, ToneMapSampledAtTheNonUniformLevels) {
  DeGammaInputs in;
  for (int i = 0; i < 2048; ++i) in.gtm.tone_map[i] = static_cast<float>(i);
  auto record = in.run();
  EXPECT_EQ(record->enable, 1);
  EXPECT_EQ(record->enable_gtm, 1);
  EXPECT_EQ(record->gtm_gain_shift, 0);
  EXPECT_EQ(record->tm_lut_size, 1419);
  EXPECT_EQ(record->tm_lut_gen_lut[0], 0);
  EXPECT_EQ(record->tm_lut_gen_lut[1], 2);
  EXPECT_EQ(record->tm_lut_gen_lut[400], 11898);
  EXPECT_EQ(record->tm_lut_gen_lut[1418], 524287);
  EXPECT_EQ(record->tm_lut_gen_lut[1419], 1023);
  EXPECT_EQ(record->tm_lut_gen_lut[2048], 1023);
  EXPECT_EQ(record->tm_lut_base_level[6], 16760832);
  EXPECT_EQ(record->tm_lut_step[6], 14);

  // No tone map: the built-in table of 1024, size 2048.
  in.gtm.tone_map_lut_size = 0;
  record = in.run();
  EXPECT_EQ(record->tm_lut_size, 2048);
  EXPECT_EQ(record->tm_lut_gen_lut[0], 1024);
  EXPECT_EQ(record->tm_lut_gen_lut[2048], 1024);
  EXPECT_EQ(record->tm_lut_start_bin[1], 48);
}

// Gamma tables by transfer code. Layout H levels: entries 0..105 one apart, then 2 apart from 106.
// sRGB resampled to layout H: level 3 lies between source levels 2 (26) and 4 (52): 39; level 5
// between 4 (52) and 6 (77.5 -> 78): 65; level 106 is a source level: 1.055 (106/32768)^(1/2.4) -
// 0.055 = 0.04175 -> 1368; entry 1535 (level 32640): 32712; entry 1536 (32768): 32767.
// BT.709 keeps its own layout (entry 1 at level 4: 18); HLG is on layout H (entry 1: 314).
// Identity: each entry its level (entry 110: 106 + 2 x 4 = 114), the last 32766.
TEST(LtmDeGamma, GammaTableOfEachTransferCode) {
  struct Case {
    uint32_t code;
    int32_t base_level_1;
    std::vector<std::pair<int, int32_t>> entries;
  };
  const Case cases[] = {
      {0, 106, {{1, 13}, {3, 39}, {5, 65}, {106, 1368}, {1535, 32712}, {1536, 32767}}},
      {48, 106, {{3, 39}, {106, 1368}}},
      {32, 696, {{1, 18}, {10, 180}, {1536, 32767}}},
      {64, 106, {{1, 314}, {10, 991}}},
      {224, 106, {{1, 1}, {110, 114}, {1535, 32640}, {1536, 32766}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    DeGammaInputs in;
    in.media.oetf = c.code;
    rux_test::LogCapture log;
    const auto record = in.run();
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record->enable_gamma, 1);
    EXPECT_EQ(record->gamma_lut_size, 1537);
    EXPECT_EQ(record->gamma_lut_base_level[1], c.base_level_1);
    for (const auto& [index, value] : c.entries) EXPECT_EQ(record->gamma_lut_gen_lut[index], value) << index;
  }
}

TEST(LtmDeGamma, CustomCurveAndFallbacks) {
  DeGammaInputs in;
  in.media.oetf = 240;
  // 1537 values: copied, 0.5 -> 16384, size 1537.
  for (float& v : in.gtm.gamma) v = 0.5f;
  in.gtm.gamma_lut_size = 1537;
  auto record = in.run();
  EXPECT_EQ(record->gamma_lut_size, 1537);
  EXPECT_EQ(record->gamma_lut_gen_lut[1536], 16384);
  EXPECT_EQ(record->gamma_lut_start_bin[5], 384);

  // 2048 values k / 2048 at the x_points_gm2k levels: p = x 2047 / 32768 and the value p / 2048,
  // so entry = x 2047 / 2048: level 100 -> 99.95 -> 100; entry 1343 (32736) -> 32720.02 -> 32720;
  // entry 1344 = 2047 / 2048 x 32768 = 32752; entries 1345.. = 32767; size 1345.
  for (int i = 0; i < 2048; ++i) in.gtm.gamma[i] = static_cast<float>(i) / 2048.0f;
  in.gtm.gamma_lut_size = 2048;
  record = in.run();
  EXPECT_EQ(record->gamma_lut_size, 1345);
  EXPECT_EQ(record->gamma_lut_gen_lut[100], 100);
  EXPECT_EQ(record->gamma_lut_gen_lut[1343], 32720);
  EXPECT_EQ(record->gamma_lut_gen_lut[1344], 32752);
  EXPECT_EQ(record->gamma_lut_gen_lut[1345], 32767);

  struct Fallback {
    uint32_t code, size;
    std::string message;
  };
  const Fallback fallbacks[] = {
      {240, 1, "JEBRUX: ERROR: ltm_de_gamma_1_0: failed to load custom oetf, defaulting to bypass."},
      {7, 2048, "JEBRUX: ERROR: ltm_de_gamma_1_0: unknown oetf selection, defaulting to bypass."},
  };
  for (const Fallback& f : fallbacks) {
    SCOPED_TRACE(f.code);
    in.media.oetf = f.code;
    in.gtm.gamma_lut_size = f.size;
    rux_test::LogCapture log;
    record = in.run();
    EXPECT_EQ(log.texts(), std::vector<std::string>{f.message});
    EXPECT_EQ(record->gamma_lut_gen_lut[110], 114);
    EXPECT_EQ(record->gamma_lut_gen_lut[1536], 32766);
  }
}

// Two-level effect: s_linear's layout of 1026 entries, 0 below trunc(1026 x 0.25) = 256, 32767 on;
// the tuning's enable_ltm_de reaches enable_df.
TEST(LtmDeGamma, TwoLevelEffectAndDetailFlag) {
  DeGammaInputs in;
  in.effect.effect = 64;
  in.effect.brightness_level = 0.25f;
  in.ltm_de.enable_ltm_de = 0;
  const auto record = in.run();
  EXPECT_EQ(record->gamma_lut_size, 1026);
  EXPECT_EQ(record->gamma_lut_step[1], 5);
  EXPECT_EQ(record->gamma_lut_gen_lut[255], 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[256], 32767);
  EXPECT_EQ(record->gamma_lut_gen_lut[1536], 32767);
  EXPECT_EQ(record->enable_gamma, 1);
  EXPECT_EQ(record->enable_df, 0);
}

// ---------------------------------------------------------------------------------------------
// tm_app

struct TmAppInputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tm_app);
  rux::jeb_rux_algo_tm_app_control_t control{};
  rux::jeb_rux_algo_media_format_t media{};
  rux::jeb_rux_algo_gamma_tone_map_t gtm{};
  rux::jeb_rux_algo_gammatm_v3_control_t v3{};
  const rux::jeb_rux_algo_tm_app_control_t* control_ptr = &control;
  TmAppInputs() {
    rux::init(&control);
    rux::init(&media);
    rux::init(&gtm);
    rux::init(&v3);
    control.gtm4_a = 1;
    control.gtm4_b = 700;
    control.gtm4_c = 5;
    control.gammaType = 3;
    control.Bit_Precision = 10;
    control.gtm4_yuv2rgb[0] = 9000;
  }
  std::unique_ptr<TmApp> run() {
    auto record = std::make_unique<TmApp>();
    rux_test::poison(*record);
    EXPECT_EQ(jeb_rux_compute_tm_app(&entry, control_ptr, &media, &gtm, &v3, record.get()), 0);
    return record;
  }
};

// Largest gain 2.0: gain 1.0 -> trunc(32767 / 2) = 16383, gain 2.0 -> 32767, entry 2048 = entry
// 2047. Quantization range 32 restricts both ranges. The controls are copied, compression 450.
TEST(TmApp, ToneMapNormalisedToItsLargestGain) {
  TmAppInputs in;
  for (float& g : in.gtm.tone_map) g = 1.0f;
  in.gtm.tone_map[2047] = 2.0f;
  in.media.quantization_range = 32;
  const auto record = in.run();
  EXPECT_EQ(record->Bypass, 0);
  EXPECT_EQ(record->tm_lut[0], 16383);
  EXPECT_EQ(record->tm_lut[2047], 32767);
  EXPECT_EQ(record->tm_lut[2048], 32767);
  EXPECT_EQ(record->gtm4_a, 1);
  EXPECT_EQ(record->gtm4_b, 700);
  EXPECT_EQ(record->gtm4_c, 5);
  EXPECT_EQ(record->gammaType, 3);
  EXPECT_EQ(record->Bit_Precision, 10);
  EXPECT_EQ(record->gtm4_yuv2rgb[0], 9000);
  EXPECT_EQ(record->compression_gamma, 450);
  EXPECT_EQ(record->input_range_restricted, 1);
  EXPECT_EQ(record->output_range_restricted, 1);
}

// A table of the largest gain everywhere (32767) when the tone map is not 2048 entries, or when no
// gain is positive (nothing to normalise by). An enable of 3 bypasses the block but still computes
// the table; quantization range 0 leaves the full ranges.
TEST(TmApp, UnityTableAndBypass) {
  struct Case {
    uint32_t size;
    float gain;
    int32_t enable;
    int32_t bypass, entry0;
  };
  const Case cases[] = {{1024, 1.0f, 1, 0, 32767}, {2048, 0.0f, 1, 0, 32767}, {2048, 0.5f, 3, 1, 32767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    TmAppInputs in;
    for (float& g : in.gtm.tone_map) g = c.gain;
    in.gtm.tone_map_lut_size = c.size;
    in.entry.enable = c.enable;
    const auto record = in.run();
    EXPECT_EQ(record->Bypass, c.bypass);
    EXPECT_EQ(record->tm_lut[0], c.entry0);
    EXPECT_EQ(record->tm_lut[2048], 32767);
    EXPECT_EQ(record->input_range_restricted, 0);
  }
}

// Largest gain 2.0: a negative gain keeps its sign, trunc(g x 32767 / 2) toward zero; a gain
// beyond the int range (or an infinite one) gives the int's lower bound.
TEST(TmApp, NegativeGainsStayNegative) {
  struct Case {
    int index;
    float gain;
    int32_t entry;
  };
  const Case cases[] = {
      {0, -1.0f, -16383},                                       // -16383.5
      {1, -0.25f, -4095},                                       // -4095.875
      {2, 0.0f, 0},                                             // 0
      {3, -1e30f, INT32_MIN},                                   // -1.6e34
      {4, -std::numeric_limits<float>::infinity(), INT32_MIN},  // -inf
      {5, 1.0f, 16383},                                         // 16383.5
  };
  TmAppInputs in;
  for (float& g : in.gtm.tone_map) g = 1.0f;
  in.gtm.tone_map[2047] = 2.0f;
  for (const Case& c : cases) in.gtm.tone_map[c.index] = c.gain;
  const auto record = in.run();
  for (const Case& c : cases) EXPECT_EQ(record->tm_lut[c.index], c.entry) << c.index;
  EXPECT_EQ(record->tm_lut[2048], 32767);
}

TEST(TmApp, MissingInputsGiveBuiltInValuesAndDisabledKernelTheOffValues) {
  for (int missing = 0; missing < 2; ++missing) {
    SCOPED_TRACE(missing);
    TmAppInputs in;
    if (missing == 0) {
      in.control_ptr = nullptr;
    } else {
      in.gtm.base_gamma = 0.0f;
    }
    const auto record = in.run();
    EXPECT_EQ(record->Bypass, 0);
    EXPECT_EQ(record->tm_lut[0], 8192);
    EXPECT_EQ(record->tm_lut[2048], 8192);
    EXPECT_EQ(record->gtm4_a, 2);
    EXPECT_EQ(record->gtm4_b, 1000);
    EXPECT_EQ(record->gtm4_yuv2rgb[2], 12900);
    EXPECT_EQ(record->gtm4_yuv2rgb[4], -1534);
    EXPECT_EQ(record->gtm4_offset_rgb2yuv[1], 256);
    EXPECT_EQ(record->gtm4_rgb2yuv[8], -375);
    EXPECT_EQ(record->Bit_Precision, 8);
    EXPECT_EQ(record->compression_gamma, 450);
  }
  TmAppInputs in;
  in.entry.enable = 0;
  const auto record = in.run();
  EXPECT_EQ(record->Bypass, 0);
  EXPECT_EQ(record->tm_lut[1000], 0);
  EXPECT_EQ(record->gtm4_a, 0);
  EXPECT_EQ(record->gtm4_b, 0);
  EXPECT_EQ(record->compression_gamma, 1000);
  EXPECT_EQ(record->output_range_restricted, 0);
  EXPECT_EQ(record->gammaType, kUntouched);
  EXPECT_EQ(record->Bit_Precision, kUntouched);
}

}  // namespace
