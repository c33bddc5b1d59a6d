// Gamma and tone-map table kernels gammatm_v3 and vmo_gammatm. Expected registers are worked out by
// hand from the transfer curves and the table rules in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernels/color/gamma_oetf.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/qov.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp/gamma_tone.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

namespace id = rux::kernel_id;
using V3 = jeb_rux_isp_gammatm_v3_t;
using Vmo = jeb_rux_isp_vmo_gammatm_t;

// The inputs of both kernels, every record given, the kernel enabled; a flat tone map of gain 1.
struct GammaInputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::gammatm_v3);
  rux::jeb_rux_algo_gamma_tone_map_t gtm{};
  rux::jeb_rux_algo_gammatm_v3_control_t control{};
  rux::jeb_rux_algo_gammatm_control_t vmo_control{};
  rux::jeb_rux_algo_media_format_t media{};
  rux::jeb_rux_algo_color_effect_t effect{};
  rux::jeb_rux_algo_exposure_parameters_t exposure{};
  GammaInputs() {
    rux::init(&gtm);
    rux::init(&control);
    rux::init(&vmo_control);
    rux::init(&media);
    rux::init(&effect);
    rux::init(&exposure);
  }
  int32_t run_v3(V3* record, const jeb_qov_rgbir_t* rgbir = nullptr) {
    return jeb_rux_compute_gammatm_v3(&entry, &gtm, &control, &media, &effect, rgbir, &exposure, record);
  }
  int32_t run_vmo(Vmo* record, bool with_entry = true) {
    return jeb_rux_compute_vmo_gammatm(with_entry ? &entry : nullptr, &gtm, &vmo_control, &media, &effect, record);
  }
};

// ---------------------------------------------------------------------------------------------
// gammatm_v3: the gamma table of each transfer code.

struct OetfCase {
  uint32_t code;
  int32_t size;
  int32_t base_level_1;
  // entries 1, 10 and 112: the curve at their input level x, min(32767, round(f(x / 32768) x 32768))
  int32_t e1, e10, e112;
};

// sRGB (step 2 below 224): x = 2, 20, 224: 12.92 x 2 = 25.84 -> 26; 12.92 x 20 = 258.4 -> 258;
//   1.055 (224/32768)^(1/2.4) - 0.055 = 0.07715 -> 2528.
// BT.709 (x = 4, 40, 448): 4.5 x 4 = 18, 4.5 x 40 = 180, 4.5 x 448 = 2016 (all below 0.018).
// HLG (x = 1, 10, 118): sqrt(3 x 32768 x) = 313.5 -> 314, 991.4 -> 991, 3405.7 -> 3406.
// 1/2.2 (x = 1, 10, 220): 32768^(1 - 1/2.2) = 289.6 -> 290, 10^(1/2.2) x 289.6 = 826.9 -> 827,
//   220^(1/2.2) x 289.6 = 3371.
// 1/2.4 (x = 1, 10, 166): 32768^(1 - 1/2.4) = 430.5 -> 431, 1123.7 -> 1124, 3622.9 -> 3623.
// AdobeRGB (x = 1, 10, 184, exponent 256/563): 32768^(307/563) = 289.5 -> 290, 826.4 -> 826, 3105.
// Identity (x = 16, 288, 3552): the levels themselves.
const OetfCase kOetfCases[] = {
    {0, 1537, 224, 26, 258, 2528},   {48, 1537, 224, 26, 258, 2528}, {32, 1537, 696, 18, 180, 2016},
    {64, 1537, 106, 314, 991, 3406}, {96, 1437, 40, 290, 827, 3371}, {112, 1403, 58, 431, 1124, 3623},
    {80, 1537, 44, 290, 826, 3105},  {224, 1026, 32, 16, 288, 3552},
};

TEST(GammatmV3, EachTransferCodeLoadsItsCurveOnItsLayout) {
  for (const OetfCase& c : kOetfCases) {
    SCOPED_TRACE(c.code);
    GammaInputs in;
    in.media.oetf = c.code;
    auto record = std::make_unique<V3>();
    std::memset(record.get(), 0x5A, sizeof(V3));
    rux_test::LogCapture log;
    EXPECT_EQ(in.run_v3(record.get()), 0);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record->enable, 1);
    EXPECT_EQ(record->a2, 0);
    EXPECT_EQ(record->a3, 2);
    EXPECT_EQ(record->gamma_lut_enable, 1);
    EXPECT_EQ(record->tm_lut_enable, 1);
    EXPECT_EQ(record->gamma_lut_size, c.size);
    EXPECT_EQ(record->gamma_lut_base_level[1], c.base_level_1);
    EXPECT_EQ(record->gamma_lut_gen_lut[0], 0);
    EXPECT_EQ(record->gamma_lut_gen_lut[1], c.e1);
    EXPECT_EQ(record->gamma_lut_gen_lut[10], c.e10);
    EXPECT_EQ(record->gamma_lut_gen_lut[112], c.e112);
    // The end point (level 32768) and the entries past the size hold 32767.
    EXPECT_EQ(record->gamma_lut_gen_lut[c.size - 1], 32767);
    EXPECT_EQ(record->gamma_lut_gen_lut[1536], 32767);
  }
}

TEST(GammatmV3, HlgIsTheSameForBothQuantizationRanges) {
  GammaInputs in;
  in.media.oetf = 64;
  in.media.quantization_range = 64;
  auto full = std::make_unique<V3>();
  in.run_v3(full.get());
  in.media.quantization_range = 32;
  auto narrow = std::make_unique<V3>();
  in.run_v3(narrow.get());
  EXPECT_EQ(std::memcmp(full->gamma_lut_gen_lut, narrow->gamma_lut_gen_lut, sizeof full->gamma_lut_gen_lut), 0);
  EXPECT_EQ(full->gamma_lut_gen_lut[1], 314);
}

TEST(GammatmV3, UnknownCodeAndFailedCustomCurveFallBackToLinear) {
  struct Case {
    uint32_t code;
    uint32_t gamma_size;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {7, 2048, {"JEBRUX: ERROR: gammatm_v3: unknown oetf selection, defaulting to bypass."}},
      {240,
       1,
       {"JEBRUX: ERROR: gammatm_v3_internal: gamma lut: copy_lut failed",
        "JEBRUX: ERROR: gammatm_v3: failed to load custom oetf, defaulting to bypass."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    GammaInputs in;
    in.media.oetf = c.code;
    in.gtm.gamma_lut_size = c.gamma_size;
    auto record = std::make_unique<V3>();
    rux_test::LogCapture log;
    EXPECT_EQ(in.run_v3(record.get()), 0);
    EXPECT_EQ(log.texts(), c.messages);
    EXPECT_EQ(record->gamma_lut_size, 1026);
    EXPECT_EQ(record->gamma_lut_step[0], 4);
    EXPECT_EQ(record->gamma_lut_gen_lut[3], 64);
    EXPECT_EQ(record->gamma_lut_gen_lut[1025], 32767);
    EXPECT_EQ(record->gamma_lut_enable, 1);
  }
}

// Custom curves (code 240) on the x_points_gm2k layout (levels 0..127, ..., 2048 + 32 (i - 384)).
TEST(GammatmV3, CustomCurveIsCopiedOrResampled) {
  GammaInputs in;
  in.media.oetf = 240;
  auto record = std::make_unique<V3>();

  // 1345 points: copied point for point through q15; 0.5 -> 16384, 1.0 -> 32767; the rest 0.
  for (int i = 0; i < 2048; ++i) in.gtm.gamma[i] = i < 600 ? 0.5f : 1.0f;
  in.gtm.gamma_lut_size = 1345;
  in.run_v3(record.get());
  EXPECT_EQ(record->gamma_lut_size, 1345);
  EXPECT_EQ(record->gamma_lut_gen_lut[0], 16384);
  EXPECT_EQ(record->gamma_lut_gen_lut[599], 16384);
  EXPECT_EQ(record->gamma_lut_gen_lut[1344], 32767);
  EXPECT_EQ(record->gamma_lut_gen_lut[1345], 0);
  EXPECT_EQ(record->gamma_lut_base_level[5], 2048);
  EXPECT_EQ(record->gamma_lut_start_bin[5], 384);
  EXPECT_EQ(record->gamma_lut_step[5], 5);

  // 2048 points of a ramp k / 2048: p = x * 2048 / 32768 = x / 16, so every entry is its own level
  // x (x = 100: p = 6.25, 0.75 x 6/2048 + 0.25 x 7/2048 = 6.25/2048 -> 100); entry 1344 is q15 of
  // value 2047 = 2047/2048 x 32768 = 32752.
  for (int i = 0; i < 2048; ++i) in.gtm.gamma[i] = static_cast<float>(i) / 2048.0f;
  in.gtm.gamma_lut_size = 2048;
  in.run_v3(record.get());
  EXPECT_EQ(record->gamma_lut_size, 1345);
  EXPECT_EQ(record->gamma_lut_gen_lut[100], 100);
  EXPECT_EQ(record->gamma_lut_gen_lut[200], 256 + (200 - 192) * 4);
  EXPECT_EQ(record->gamma_lut_gen_lut[1343], 32736);
  EXPECT_EQ(record->gamma_lut_gen_lut[1344], 32752);
  EXPECT_EQ(record->gamma_lut_gen_lut[1345], 0);

  // 1000 points of 0.25 followed by 1.0: entry 1343 (x = 32736) has p = 999.0234375 and
  // interpolates toward value 1000: 0.9765625 x 0.25 + 0.0234375 x 1 = 0.267578125 -> 8768; entry
  // 1344 is q15 of value 999 = 8192.
  for (int i = 0; i < 2048; ++i) in.gtm.gamma[i] = i < 1000 ? 0.25f : 1.0f;
  in.gtm.gamma_lut_size = 1000;
  in.run_v3(record.get());
  EXPECT_EQ(record->gamma_lut_gen_lut[1343], 8768);
  EXPECT_EQ(record->gamma_lut_gen_lut[1344], 8192);
}

// Colour effect 64: s_linear's layout, 0 below trunc(1026 x brightness), 32767 from there on; the
// transfer code is not looked at (no message for an unknown one).
TEST(GammatmV3, TwoLevelEffectGivesABinaryTable) {
  GammaInputs in;
  in.effect.effect = 64;
  in.effect.brightness_level = 0.5f;  // k = 513
  in.media.oetf = 7;
  auto record = std::make_unique<V3>();
  rux_test::LogCapture log;
  EXPECT_EQ(in.run_v3(record.get()), 0);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(record->gamma_lut_size, 1026);
  EXPECT_EQ(record->gamma_lut_gen_lut[0], 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[512], 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[513], 32767);
  EXPECT_EQ(record->gamma_lut_gen_lut[1025], 32767);
  EXPECT_EQ(record->gamma_lut_gen_lut[1536], 32767);
}

// Variable compression (first metadata word 1) with no tone map: the pure 0.45 power curve on the
// x_points_gm2k levels. x = 1: v = 8/2048 x 1/128 = 2^-15, 2^-6.75 x 32767 = 304.4 -> 304;
// x = 128: v = 2^-8, 2^-3.6 x 32767 = 2702.3 -> 2702; x = 32736 (entry 1343): v = 32736/32768,
// 0.99902^0.45 x 32767 = 32752.6 -> 32753, repeated up to entry 1536.
TEST(GammatmV3, VariableCompressionFoldsTheToneMapIntoThePowerCurve) {
  GammaInputs in;
  in.entry.metadata[0] = 1;
  in.gtm.tone_map_lut_size = 0;
  auto record = std::make_unique<V3>();
  EXPECT_EQ(in.run_v3(record.get()), 0);
  EXPECT_EQ(record->gamma_lut_size, 1537);
  EXPECT_EQ(record->gamma_lut_gen_lut[0], 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[1], 304);
  EXPECT_EQ(record->gamma_lut_gen_lut[128], 2702);
  EXPECT_EQ(record->gamma_lut_gen_lut[1343], 32753);
  EXPECT_EQ(record->gamma_lut_gen_lut[1344], 32753);
  EXPECT_EQ(record->gamma_lut_gen_lut[1536], 32753);
  EXPECT_EQ(record->gamma_lut_start_bin[4], 320);
  EXPECT_EQ(record->gamma_lut_enable, 1);
  EXPECT_EQ(record->tm_lut_enable, 0);
  // The unity tone map is still loaded.
  EXPECT_EQ(record->prog_shift, 13);
  EXPECT_EQ(record->tm_lut_size, 2049);
}

// Tone map: prog_shift = 15 - ceil(log2(max(1, largest gain))); entries gain x 2^prog_shift.
TEST(GammatmV3, ToneMapFractionBitsFollowTheLargestGain) {
  struct Case {
    float largest;
    uint32_t size;
    int32_t prog_shift, tm_size, e0, e_last, e2048;
  };
  // Every gain 1 except entry 2047 (the largest). 1.0: shift 15, 1 x 32768 -> 32767.
  // 2.0: shift 14, 1 -> 16384, 2 -> 32768 -> 32767. 4.0: shift 13, 8192 and 32767. 3.0: shift 13,
  // 24576. Any size other than 2048 or 2049 (1024 here) loads the unity table, size 2049.
  const Case cases[] = {
      {1.0f, 2048, 15, 2048, 32767, 32767, 32767}, {2.0f, 2048, 14, 2048, 16384, 32767, 32767},
      {4.0f, 2048, 13, 2048, 8192, 32767, 32767},  {3.0f, 2048, 13, 2048, 8192, 24576, 24576},
      {3.0f, 1024, 13, 2049, 8192, 8192, 8192},    {3.0f, 0, 13, 2049, 8192, 8192, 8192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    SCOPED_TRACE(c.size);
    GammaInputs in;
    for (float& g : in.gtm.tone_map) g = 1.0f;
    in.gtm.tone_map[2047] = c.largest;
    in.gtm.tone_map_lut_size = c.size;
    auto record = std::make_unique<V3>();
    EXPECT_EQ(in.run_v3(record.get()), 0);
    EXPECT_EQ(record->prog_shift, c.prog_shift);
    EXPECT_EQ(record->tm_lut_size, c.tm_size);
    EXPECT_EQ(record->tm_lut_gen_lut[0], c.e0);
    EXPECT_EQ(record->tm_lut_gen_lut[2047], c.e_last);
    EXPECT_EQ(record->tm_lut_gen_lut[2048], c.e2048);
    EXPECT_EQ(record->tm_lut_step[0], 4);
    EXPECT_EQ(record->tm_lut_enable, 1);
  }
}

// RGB-IR: levels 100, 300, 200 (L = 300), offset 100 (t = 200); gain 2 x 2 (s = 0.5), weight 2
// (s w + 1 = 2); limit 1000, level divisor 100 (A = 3), exposure divisor 200 (B = 1);
// M = 2 x 1 + 1 = 3, P = 2 x 2 + 1 = 5. A flat tone map of 3.0 is divided by 18 at entry 0
// (0.1667 -> 5461 at shift 15), by (0.5 x 5 + 1) x 3 = 10.5 at entry 50 (9362), by 3.15 at entry 99
// (31208) and by 3 from entry 100 on (1.0 -> 32767). Without the exposure record there is no
// attenuation: 3.0 at shift 13 = 24576.
TEST(GammatmV3, RgbIrLevelAttenuatesTheToneMap) {
  GammaInputs in;
  for (float& g : in.gtm.tone_map) g = 3.0f;
  in.exposure.analog_gain[0] = 2.0f;
  in.exposure.digital_gain[0] = 2.0f;
  // 16-byte entries with the level at byte 10: 16-bit values 5, 13 and 21.
  uint16_t levels[24] = {};
  levels[5] = 100;
  levels[13] = 300;
  levels[21] = 200;
  jeb_qov_rgbir_t rgbir{};
  rgbir.ir_levels = levels;
  rgbir.ir_offset = 100.0f;
  rgbir.exposure_divisor = 200.0f;
  rgbir.level_divisor = 100.0f;
  rgbir.gain_weight = 2.0f;
  rgbir.limit = 1000.0f;
  auto record = std::make_unique<V3>();
  EXPECT_EQ(in.run_v3(record.get(), &rgbir), 0);
  EXPECT_EQ(record->prog_shift, 15);
  EXPECT_EQ(record->tm_lut_gen_lut[0], 5461);
  EXPECT_EQ(record->tm_lut_gen_lut[50], 9362);
  EXPECT_EQ(record->tm_lut_gen_lut[99], 31208);
  EXPECT_EQ(record->tm_lut_gen_lut[100], 32767);

  rgbir.ir_levels = nullptr;
  in.run_v3(record.get(), &rgbir);
  EXPECT_EQ(record->tm_lut_gen_lut[0], 24576);
  rgbir.ir_levels = levels;
  EXPECT_EQ(
      jeb_rux_compute_gammatm_v3(&in.entry, &in.gtm, &in.control, &in.media, &in.effect, &rgbir, nullptr, record.get()),
      0);
  EXPECT_EQ(record->tm_lut_gen_lut[0], 24576);
}

// Missing inputs: no record -> -1 and the message; a missing record -> the defaults (gamma size 385,
// tone map size 2048 at shift 13); disabled -> the no-op record (all zero).
TEST(GammatmV3, MissingInputsAndDisabledKernel) {
  GammaInputs in;
  {
    rux_test::LogCapture log;
    EXPECT_EQ(in.run_v3(nullptr), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: gammatm_v3: no valid output pointer."});
  }
  auto record = std::make_unique<V3>();
  EXPECT_EQ(jeb_rux_compute_gammatm_v3(&in.entry, &in.gtm, nullptr, &in.media, &in.effect, nullptr, &in.exposure,
                                       record.get()),
            0);
  EXPECT_EQ(record->enable, 1);
  EXPECT_EQ(record->gamma_lut_size, 385);
  EXPECT_EQ(record->tm_lut_size, 2048);
  EXPECT_EQ(record->prog_shift, 13);
  EXPECT_EQ(record->tm_lut_gen_lut[5], 8192);

  in.entry.enable = 0;
  EXPECT_EQ(in.run_v3(record.get()), 0);
  EXPECT_EQ(record->enable, 0);
  EXPECT_EQ(record->gamma_lut_enable, 0);
  EXPECT_EQ(record->gamma_lut_size, 0);
  EXPECT_EQ(record->prog_shift, 0);
  EXPECT_EQ(record->tm_lut_gen_lut[5], 0);
}

// ---------------------------------------------------------------------------------------------
// vmo_gammatm. Gamma input levels: 16 j (j < 128), 2048 + 32 (j - 128), ..., 32767 at j = 384.

TEST(VmoGammatm, WithoutEntryIdentityGammaAndUnityToneMap) {
  GammaInputs in;
  auto record = std::make_unique<Vmo>();
  rux_test::LogCapture log;
  EXPECT_EQ(in.run_vmo(record.get(), false), 0);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(record->enable, 0);
  EXPECT_EQ(record->a3, 2);
  EXPECT_EQ(record->gamma_lut_size, 385);
  EXPECT_EQ(record->gamma_lut_step[4], 8);
  EXPECT_EQ(record->gamma_lut_start_bin[4], 320);
  EXPECT_EQ(record->gamma_lut_gen_lut[1], 16);
  EXPECT_EQ(record->gamma_lut_gen_lut[129], 2080);
  EXPECT_EQ(record->gamma_lut_gen_lut[384], 32767);
  EXPECT_EQ(record->tm_lut_gen_lut[0], 8192);
  EXPECT_EQ(record->tm_lut_gen_lut[512], 8192);
  EXPECT_EQ(record->tm_lut_size, 513);
  EXPECT_EQ(record->tm_lut_step, 6);
  EXPECT_EQ(record->gamma_lut_enable, 0);
  EXPECT_EQ(record->tm_lut_enable, 0);
}

// Identity curve (code 224), entry k = k / 2047 truncated to five decimals. Gamma before the tone
// map: entry j samples the curve at X / 16. j = 1: curve[1] = 0.00048 -> 15.7 -> 16; j = 128:
// curve[128] = 0.06253 -> 2049.0 -> 2049; j = 384: c = 2047.9375 between two 1.0 -> 32767.
// Tone map {1, 3} (size 2): every entry j >= 1 is the interpolated output over the input, 3.0 ->
// 24576; entry 0 = q13(1.0) = 8192.
TEST(VmoGammatm, SamplesTheCurveAndTheToneMapGain) {
  GammaInputs in;
  in.media.oetf = 224;
  in.vmo_control.gammaBeforeTM = 1;
  in.gtm.tone_map[0] = 1.0f;
  in.gtm.tone_map[1] = 3.0f;
  in.gtm.tone_map_lut_size = 2;
  auto record = std::make_unique<Vmo>();
  EXPECT_EQ(in.run_vmo(record.get()), 0);
  EXPECT_EQ(record->enable, 1);
  EXPECT_EQ(record->gammaBeforeTM, 1);
  EXPECT_EQ(record->gamma_lut_enable, 1);
  EXPECT_EQ(record->tm_lut_enable, 1);
  EXPECT_EQ(record->gamma_lut_gen_lut[0], 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[1], 16);
  EXPECT_EQ(record->gamma_lut_gen_lut[128], 2049);
  EXPECT_EQ(record->gamma_lut_gen_lut[384], 32767);
  EXPECT_EQ(record->tm_lut_gen_lut[0], 8192);
  EXPECT_EQ(record->tm_lut_gen_lut[1], 24576);
  EXPECT_EQ(record->tm_lut_gen_lut[300], 24576);
  EXPECT_EQ(record->tm_lut_gen_lut[512], 24576);
}

// Gains above 4 move into the curve (identity curve, gamma after the tone map, gamma size 2048):
// gain 8 at i = 100 sets curve[400] = curve[800] = 0.39081, gain 8 at i = 102 sets curve[408] =
// curve[816] = 0.39863 and fills 401..407 linearly. Entry 228 (X = 6400, c = 400) -> 12806.06 ->
// 12806; entry 229 (X = 6464, c = 404): (0.39081 + 0.39863) / 2 x 32768 = 12934.2 -> 12934; entry
// 192 (X = 4096, c = 256): curve[256] = 0.12506 -> 4097.97 -> 4098 unchanged.
TEST(VmoGammatm, GainsAboveFourMoveIntoTheCurve) {
  GammaInputs in;
  in.media.oetf = 224;
  in.vmo_control.gammaBeforeTM = 0;
  for (float& g : in.gtm.tone_map) g = 1.0f;
  in.gtm.tone_map[100] = 8.0f;
  in.gtm.tone_map[102] = 8.0f;
  in.gtm.gamma_lut_size = 2048;
  auto record = std::make_unique<Vmo>();
  EXPECT_EQ(in.run_vmo(record.get()), 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[228], 12806);
  EXPECT_EQ(record->gamma_lut_gen_lut[229], 12934);
  EXPECT_EQ(record->gamma_lut_gen_lut[192], 4098);
  EXPECT_EQ(record->gamma_lut_enable, 1);
}

// Gamma after the tone map with a gamma size outside 1..2048: identity levels, gamma table off, the
// tone map still computed (flat 1.0 -> 8192).
TEST(VmoGammatm, BadGammaSizeGivesIdentityTable) {
  GammaInputs in;
  in.vmo_control.gammaBeforeTM = 0;
  in.gtm.gamma_lut_size = 0;
  auto record = std::make_unique<Vmo>();
  EXPECT_EQ(in.run_vmo(record.get()), 0);
  EXPECT_EQ(record->gamma_lut_enable, 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[1], 16);
  EXPECT_EQ(record->gamma_lut_gen_lut[384], 32767);
  EXPECT_EQ(record->tm_lut_enable, 1);
  EXPECT_EQ(record->tm_lut_gen_lut[7], 8192);
}

// Two-level effect (bit 6 of effect; 65 here), brightness 0.5: curve entries below 1024 are 0, the
// rest the curve's last value 1.0. Entry 319 (X = 16256, c = 1016) -> 0, entry 320 (c = 1024) ->
// 32767. An unknown code logs and takes the identity curve.
TEST(VmoGammatm, TwoLevelEffectAndUnknownCode) {
  GammaInputs in;
  in.media.oetf = 9;
  in.vmo_control.gammaBeforeTM = 1;
  in.effect.effect = 65;
  in.effect.brightness_level = 0.5f;
  auto record = std::make_unique<Vmo>();
  rux_test::LogCapture log;
  EXPECT_EQ(in.run_vmo(record.get()), 0);
  EXPECT_EQ(log.texts(), std::vector<std::string>{
                             "JEBRUX: ERROR: gammatm: unknown oetf selection, defaulting to linear (i.e. no gamma)."});
  EXPECT_EQ(record->gamma_lut_gen_lut[0], 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[319], 0);
  EXPECT_EQ(record->gamma_lut_gen_lut[320], 32767);
}

TEST(VmoGammatm, MissingRecordIsRefused) {
  GammaInputs in;
  auto record = std::make_unique<Vmo>();
  EXPECT_EQ(jeb_rux_compute_vmo_gammatm(&in.entry, nullptr, &in.vmo_control, &in.media, &in.effect, record.get()), -1);
  EXPECT_EQ(in.run_vmo(nullptr), -1);
}

}  // namespace
