// HDR stitch and motion thresholds: hdr_stitch_1w and mas. Expected registers are worked out by
// hand in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/exposure_merge.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

constexpr int32_t kUnset = rux_test::kUntouched;

// The tuning record's defaults, in record order.
constexpr rux::jeb_rux_algo_hdr_stitch_1w_t kDefaultTuning{1, 1,   1,   1,    10,    990, 3, 0,  1, 120, 35,
                                                           0, 900, 100, 1023, 32767, 300, 0, 16, 1, 1,   3276};

struct StitchInputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::hdr_stitch_1w);
  vuq_general_data_t general{};
  rux::jeb_rux_algo_global_black_level_t levels{0.0f, 0.0f, 0.0f, 0.0f};
  rux::jeb_rux_algo_ob_black_level_t ob_levels{0.0f, 0.0f, 0.0f, 0.0f};
  rux::jeb_rux_algo_wb_gains_accurate_t gains{1.0f, 1.0f, 1.0f, 1.0f};
  std::unique_ptr<rux::jeb_rux_algo_exposure_parameters_t> exposure =
      std::make_unique<rux::jeb_rux_algo_exposure_parameters_t>();
  rux::jeb_rux_algo_manual_digital_gain_t digital_gain{1.0f};
  rux::jeb_rux_algo_hdr_stitch_1w_t tuning = kDefaultTuning;
  jeb_rux_isp_hdr_stitch_1w_t record{};

  StitchInputs() {
    std::memset(static_cast<void*>(exposure.get()), 0, sizeof *exposure);
    exposure->exposure_ratios[0] = 16.0f;
    rux_test::poison_bytes(static_cast<void*>(&record), sizeof record);
  }
  int32_t run() {
    return jeb_rux_compute_hdr_stitch_1w(&entry, &general, &levels, &ob_levels, &gains, exposure.get(), &digital_gain,
                                         &tuning, &record);
  }
};

// The record in field order, as one array.
constexpr int kStitchFields = 37;
using StitchFields = int32_t[kStitchFields];
void stitch_fields(const jeb_rux_isp_hdr_stitch_1w_t& r, StitchFields& out) {
  static_assert(sizeof(jeb_rux_isp_hdr_stitch_1w_t) == sizeof(StitchFields), "field count");
  std::memcpy(out, &r, sizeof out);
}

// Default tuning, R 16, unit gains, DG 1, black 0: blend_hithr round(0.99 x 32767) = 32439; t = 10
// - 3 = 7: 128 and shift 3; maxblendval2 1024; Yshift 5; dg_A = round(1.35 x 1024 / 1.0) = 1382;
// dg_S = 0.3 x 1000 = 300; Yfactshift 5, Yfactoffset 2^10 + 1024 = 2048; ylothr 900; dg_blur 128;
// a = 1024 / 1023 x 32 / 16 = 2.001955: shift floor(ln(16367.5) / ln 2) = 13, factor 8192 a = 16400;
// cgl 1024; cgs 128 x 16 = 2048; black levels 0; dpc 3276; lowlight 300, shift 0, strength 16.
constexpr StitchFields kDefaultStitch = {32439, 128,  3,    1024, 5,    1382, 300,  5,    2048, 900, 128, 16400, 13,
                                         1024,  1024, 1024, 1024, 2048, 2048, 2048, 2048, 0,    0,   0,   0,     0,
                                         0,     0,    0,    0,    0,    0,    0,    3276, 300,  0,   16};

enum Field {
  kBlendHithr,
  kMaxBlendVal,
  kBlendShift,
  kMaxBlendVal2,
  kYshift,
  kDgA,
  kDgS,
  kYfactShift,
  kYfactOffset,
  kYlothr,
  kDgBlur,
  kNgFactor,
  kNgShift,
  kCglR,
  kCglGr,
  kCglGb,
  kCglB,
  kCgsR,
  kCgsGr,
  kCgsGb,
  kCgsB,
  kBll00,
  kBll01,
  kBll10,
  kBll11,
  kBls00,
  kBls01,
  kBls10,
  kBls11,
  kBlr00,
  kBlr01,
  kBlr10,
  kBlr11,
  kDpc,
  kLowlightValue,
  kLowlightShift,
  kLowlightStrength
};

struct Override {
  Field field;
  int32_t value;
};

TEST(HdrStitch1w, RegistersFromTuningRatioGainsAndBlackLevels) {
  struct Case {
    const char* name;
    void (*setup)(StitchInputs&);
    std::vector<Override> changed;  // the fields that differ from kDefaultStitch
  };
  const Case cases[] = {
      {"defaults", [](StitchInputs&) {}, {}},
      // R 40: all ratios 32, cgs 4096; a = 1024 / 1023 x 0.8 = 0.8008 < 1, so a = DG = 1: shift
      // floor(ln 32767 / ln 2) = 14, factor 16384.
      {"ratio above 32",
       [](StitchInputs& in) { in.exposure->exposure_ratios[0] = 40.0f; },
       {{kCgsR, 4096}, {kCgsGr, 4096}, {kCgsGb, 4096}, {kCgsB, 4096}, {kNgFactor, 16384}, {kNgShift, 14}}},
      // R 1: ratio 1, cgs 128; a = 1024 / 1023 x 32 = 32.0313: shift 9, factor 512 a = 16400.
      {"ratio 1",
       [](StitchInputs& in) { in.exposure->exposure_ratios[0] = 1.0f; },
       {{kCgsR, 128}, {kCgsGr, 128}, {kCgsGb, 128}, {kCgsB, 128}, {kNgFactor, 16400}, {kNgShift, 9}}},
      // R 6 on the [4, 8] segment: 2/4 x 8 + 2/4 x 4 = 6, cgs 768; a = 1.000977 x 32 / 6 = 5.3385:
      // shift floor(log2(6137.9)) = 12, factor 4096 a = 21866.7 -> 21867.
      {"ratio 6",
       [](StitchInputs& in) { in.exposure->exposure_ratios[0] = 6.0f; },
       {{kCgsR, 768}, {kCgsGr, 768}, {kCgsGb, 768}, {kCgsB, 768}, {kNgFactor, 21867}, {kNgShift, 12}}},
      // R 0.5 extrapolates the [1, 4] segment: -0.5/3 x 4 + 3.5/3 x 1 = 0.5, cgs 64; a = 1.000977 x
      // 64 = 64.0626: shift floor(log2(511.5)) = 8, factor 256 a = 16400.
      {"ratio below 1",
       [](StitchInputs& in) { in.exposure->exposure_ratios[0] = 0.5f; },
       {{kCgsR, 64}, {kCgsGr, 64}, {kCgsGb, 64}, {kCgsB, 64}, {kNgFactor, 16400}, {kNgShift, 8}}},
      // DG 2: a = 4.0039, shift 12, factor 4096 a = 16400.
      {"digital gain 2", [](StitchInputs& in) { in.digital_gain.gain = 2.0f; }, {{kNgFactor, 16400}, {kNgShift, 12}}},
      // White balance r 2, b 1.5: cgl 2048 and 1536; cgs 128 x 16 x gain: 4096 and 3072.
      {"white balance",
       [](StitchInputs& in) {
         in.gains.r = 2.0f;
         in.gains.b = 1.5f;
       },
       {{kCglR, 2048}, {kCglB, 1536}, {kCgsR, 4096}, {kCgsB, 3072}}},
      {"white balance off",
       [](StitchInputs& in) {
         in.gains.r = 2.0f;
         in.gains.b = 1.5f;
         in.tuning.wb_enable = 0;
       },
       {}},
      // GRBG levels cc1 10.4 (Gr), cc2 70 (R), cc3 -5 (B), cc4 62.75 (Gb) with ratio 16:
      // Gr 10 / 10 / round(0.4 x 16) = 6; R 63 / 63 / (63 - 63) x 16 = 0; B 0 / 0 / 0; Gb 63 / 62 /
      // round(0.75 x 16) = 12.
      {"black levels",
       [](StitchInputs& in) {
         in.levels = {10.4f, 70.0f, -5.0f, 62.75f};
       },
       {{kBll00, 10}, {kBll01, 63}, {kBll11, 63}, {kBls00, 10}, {kBls01, 63}, {kBls11, 62}, {kBlr00, 6}, {kBlr11, 12}}},
      // RGGB: Gr = cc2, R = cc1, B = cc4, Gb = cc3.
      {"RGGB levels",
       [](StitchInputs& in) {
         in.general.color_order = 1;
         in.levels = {1.0f, 2.0f, 3.0f, 4.0f};
       },
       {{kBll00, 2}, {kBll01, 1}, {kBll10, 4}, {kBll11, 3}, {kBls00, 2}, {kBls01, 1}, {kBls10, 4}, {kBls11, 3}}},
      {"OB levels",
       [](StitchInputs& in) {
         in.tuning.bl_select = 0;
         in.levels = {9.0f, 9.0f, 9.0f, 9.0f};
         in.ob_levels = {5.0f, 6.0f, 7.0f, 8.0f};
       },
       {{kBll00, 5}, {kBll01, 6}, {kBll10, 7}, {kBll11, 8}, {kBls00, 5}, {kBls01, 6}, {kBls10, 7}, {kBls11, 8}}},
      {"black level off",
       [](StitchInputs& in) {
         in.tuning.blc_enable = 0;
         in.levels = {9.0f, 9.0f, 9.0f, 9.0f};
       },
       {}},
      // 0.251 x 1000 in single precision lies just below 251.
      {"ylothr 251", [](StitchInputs& in) { in.tuning.dg_ylothr = 251; }, {{kYlothr, 250}}},
      {"ylothr 1000", [](StitchInputs& in) { in.tuning.dg_ylothr = 1000; }, {{kYlothr, 1000}}},
      {"lowlight",
       [](StitchInputs& in) {
         in.tuning.lowlight_value = 1023;
         in.tuning.lowlight_filterType = 3;
         in.tuning.lowlight_filterStrength = 4;
       },
       {{kLowlightValue, 1000}, {kLowlightShift, 7}, {kLowlightStrength, 4}}},
      {"lowlight filter type 5", [](StitchInputs& in) { in.tuning.lowlight_filterType = 5; }, {}},
      // Shoulder 0: 1.7 x 1024 / 1.7 = 1024; slope 2: Yfactshift 3, offset 2^12 + 1024 = 5120;
      // sigma 400: 1000; blur 50: 64.
      {"dg terms",
       [](StitchInputs& in) {
         in.tuning.dg_shoulder = 0;
         in.tuning.dg_yslope = 2;
         in.tuning.dg_sigma = 400;
         in.tuning.dg_blur = 50;
       },
       {{kDgA, 1024}, {kYfactShift, 3}, {kYfactOffset, 5120}, {kDgS, 1000}, {kDgBlur, 64}}},
      // Shoulder 80: 0.9 x 1024 / 0.1 = 9216.
      {"shoulder 80", [](StitchInputs& in) { in.tuning.dg_shoulder = 80; }, {{kDgA, 9216}}},
      {"dg off", [](StitchInputs& in) { in.tuning.dg_enable = 0; }, {{kDgS, 0}}},
      // bppin 12 with transition width 15: t = max(12 - 15, 0) = 0, maxblendval 1, shift 10;
      // sedark 50: 512; Yshift 3; a = 4096 / 1023 x 2 = 8.0078: shift 11, factor 2048 a = 16400.
      {"blend terms",
       [](StitchInputs& in) {
         in.tuning.blend_trwidth = 15;
         in.tuning.blend_sedark = 50;
         in.tuning.bppin = 12;
       },
       {{kMaxBlendVal, 1}, {kBlendShift, 10}, {kMaxBlendVal2, 512}, {kYshift, 3}, {kNgFactor, 16400}, {kNgShift, 11}}},
      // normsatptHDR 0: blend_hithr 0 and no gain (ng 1, 0).
      {"no HDR saturation point",
       [](StitchInputs& in) { in.tuning.normsatptHDR = 0; },
       {{kBlendHithr, 0}, {kNgFactor, 1}, {kNgShift, 0}}},
      // Ratio 0 makes a infinite: the pair saturates at factor 32767, shift 0.
      {"ratio 0",
       [](StitchInputs& in) { in.exposure->exposure_ratios[0] = 0.0f; },
       {{kCgsR, 0}, {kCgsGr, 0}, {kCgsGb, 0}, {kCgsB, 0}, {kNgFactor, 32767}, {kNgShift, 0}}},
  };
  for (const Case& c : cases) {
    StitchInputs in;
    c.setup(in);
    rux_test::LogCapture log;
    EXPECT_EQ(in.run(), 0) << c.name;
    StitchFields want;
    std::memcpy(want, kDefaultStitch, sizeof want);
    for (const Override& o : c.changed) want[o.field] = o.value;
    StitchFields got;
    stitch_fields(in.record, got);
    for (int i = 0; i < kStitchFields; ++i) EXPECT_EQ(got[i], want[i]) << c.name << " field " << i;
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

TEST(HdrStitch1w, InactiveStitch) {
  // Without stitching: ratios 1 (cgs 128), dg_blur 0, dg_S 0.
  const std::vector<Override> inactive = {{kCgsR, 128}, {kCgsGr, 128}, {kCgsGb, 128},
                                          {kCgsB, 128}, {kDgBlur, 0},  {kDgS, 0}};
  // The long exposure passes through: 32767, 8192, 0, 1024.
  const std::vector<Override> pass_long = {
      {kBlendHithr, 32767}, {kMaxBlendVal, 8192}, {kBlendShift, 0}, {kMaxBlendVal2, 1024}};
  // Not passed through: maxblendval2 0 and dpc 0; blend_hithr etc. as computed.
  const std::vector<Override> no_pass = {{kMaxBlendVal2, 0}, {kDpc, 0}};
  // Stitch switched off in an enabled kernel: a = 32767 / 1023 = 32.0303, shift 9, factor 16400.
  const std::vector<Override> stitch_gain = {{kNgFactor, 16400}, {kNgShift, 9}};
  const std::vector<Override> no_gain = {{kNgFactor, 1}, {kNgShift, 0}};
  struct Case {
    const char* name;
    int32_t enable, tuning_enable, stitch_enable, pass_long;
    std::vector<const std::vector<Override>*> changes;
  };
  const Case cases[] = {
      {"stitch off, long passes", 1, 1, 0, 1, {&inactive, &pass_long, &stitch_gain}},
      {"stitch off, no pass", 1, 1, 0, 0, {&inactive, &no_pass, &stitch_gain}},
      {"kernel disabled", 0, 1, 1, 1, {&inactive, &pass_long, &no_gain}},
      {"tuning disabled", 1, 0, 1, 1, {&inactive, &pass_long, &no_gain}},
      {"tuning disabled, no pass", 1, 0, 1, 0, {&inactive, &no_pass, &no_gain}},
  };
  for (const Case& c : cases) {
    StitchInputs in;
    in.entry.enable = c.enable;
    in.tuning.enable = c.tuning_enable;
    in.tuning.stitch_enable = c.stitch_enable;
    in.tuning.pass_long = c.pass_long;
    EXPECT_EQ(in.run(), 0) << c.name;
    StitchFields want;
    std::memcpy(want, kDefaultStitch, sizeof want);
    for (const auto* list : c.changes) {
      for (const Override& o : *list) want[o.field] = o.value;
    }
    StitchFields got;
    stitch_fields(in.record, got);
    for (int i = 0; i < kStitchFields; ++i) EXPECT_EQ(got[i], want[i]) << c.name << " field " << i;
  }
}

TEST(HdrStitch1w, MissingInputsWriteTheRecordDefaults) {
  // The record's defaults: blend_hithr 1013, 128, 3, 1024, 5, 1382, 300, 5, 2048, 900, 128, ng
  // 17242 / 13, cgl 2048, cgs 512, black levels 0, dpc_enable 1, 300, 0, 16.
  const StitchFields defaults = {1013, 128,  3,    1024, 5,   1382, 300, 5,   2048, 900, 128, 17242, 13,
                                 2048, 2048, 2048, 2048, 512, 512,  512, 512, 0,    0,   0,   0,     0,
                                 0,    0,    0,    0,    0,   0,    0,   1,   300,  0,   16};
  const std::string message = "JEBRUX: ERROR: HDR_STITCH_1W ERROR: Necessary input not provided!";
  for (int missing = 0; missing < 8; ++missing) {
    StitchInputs in;
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_hdr_stitch_1w(
                  missing == 0 ? nullptr : &in.entry, missing == 1 ? nullptr : &in.general,
                  missing == 2 ? nullptr : &in.levels, missing == 3 ? nullptr : &in.ob_levels,
                  missing == 4 ? nullptr : &in.gains, missing == 5 ? nullptr : in.exposure.get(),
                  missing == 6 ? nullptr : &in.digital_gain, missing == 7 ? nullptr : &in.tuning, &in.record),
              0)
        << missing;
    EXPECT_EQ(log.texts(), std::vector<std::string>{message}) << missing;
    StitchFields got;
    stitch_fields(in.record, got);
    for (int i = 0; i < kStitchFields; ++i) EXPECT_EQ(got[i], defaults[i]) << missing << " field " << i;
  }
  // Without a record nothing can be written: the output message, and still 0 (the kernel never
  // reports a failure), with every input present or none.
  StitchInputs in;
  for (const bool inputs : {true, false}) {
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_hdr_stitch_1w(
                  inputs ? &in.entry : nullptr, inputs ? &in.general : nullptr, inputs ? &in.levels : nullptr,
                  inputs ? &in.ob_levels : nullptr, inputs ? &in.gains : nullptr, inputs ? in.exposure.get() : nullptr,
                  inputs ? &in.digital_gain : nullptr, inputs ? &in.tuning : nullptr, nullptr),
              0)
        << inputs;
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"JEBRUX: ERROR: HDR_STITCH_1W ERROR: Necessary output not provided!"})
        << inputs;
  }
}

// ---------------------------------------------------------------------------------------------
// mas

TEST(Mas, ThresholdsScaledByWhiteBalance) {
  constexpr rux::jeb_rux_algo_mas_t kDefaultMas{1, 2000, 4000, 131, 4915, 15, 9830};
  struct Case {
    const char* name;
    rux::jeb_rux_algo_mas_t tuning;
    rux::jeb_rux_algo_wb_gains_t gains;
    uint32_t metadata;
    int32_t want[13];  // the record in field order
  };
  const Case cases[] = {
      // r 1.2, b 2.5, green (1.2 + 1.0) / 2 = 1.1: 2400 / 4800, 2200 / 4400, 5000 / 10000; frame 1
      // (metadata 5 >= 2); b / r = 2.08 > 2: flag 1.
      {"gains",
       kDefaultMas,
       {1.0f, 1.2f, 2.5f, 1.2f},
       5,
       {131, 2400, 4800, 2200, 4400, 5000, 10000, 15, 4915, 9830, 1, 1, 1}},
      // Metadata 1: frame 0; b / r = 2 is not above 2.
      {"unit gains",
       kDefaultMas,
       {1.0f, 1.0f, 2.0f, 1.0f},
       1,
       {131, 2000, 4000, 2000, 4000, 4000, 8000, 15, 4915, 9830, 1, 0, 0}},
      // A metadata word that is negative as a signed value is large as an unsigned one: frame 1.
      {"metadata as unsigned",
       kDefaultMas,
       {1.0f, 1.0f, 1.0f, 1.0f},
       0xFFFFFFFFu,
       {131, 2000, 4000, 2000, 4000, 2000, 4000, 15, 4915, 9830, 1, 1, 0}},
      // Values held to their registers: 20000 x 2.5 and 40000 to 32767, index 16 to 15.
      {"held to range",
       {1, 100, 20000, 40000, 40000, 16, 40000},
       {1.0f, 1.0f, 2.5f, 1.0f},
       0,
       {32767, 100, 20000, 100, 20000, 250, 32767, 15, 32767, 32767, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::mas);
    entry.metadata[0] = c.metadata;
    jeb_rux_isp_mas_t record;
    rux_test::poison_bytes(&record, sizeof record);
    EXPECT_EQ(jeb_rux_compute_mas(&entry, &c.gains, &c.tuning, &record), 0) << c.name;
    int32_t got[13];
    std::memcpy(got, &record, sizeof got);
    for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], c.want[i]) << c.name << " field " << i;
  }
}

TEST(Mas, DisabledAndMissingInputs) {
  const rux::jeb_rux_algo_mas_t tuning{1, 2000, 4000, 131, 4915, 15, 9830};
  const rux::jeb_rux_algo_mas_t tuning_off{0, 2000, 4000, 131, 4915, 15, 9830};
  const rux::jeb_rux_algo_wb_gains_t gains{1.0f, 1.0f, 1.0f, 1.0f};
  jeb_isp_vmo_run_kernels enabled = rux_test::make_run_kernel(id::mas, 1);
  jeb_isp_vmo_run_kernels disabled = rux_test::make_run_kernel(id::mas, 0);
  struct Case {
    const char* name;
    const jeb_isp_vmo_run_kernels* entry;
    const rux::jeb_rux_algo_mas_t* tuning;
    const rux::jeb_rux_algo_wb_gains_t* gains;
    int32_t enable;  // the record's enable afterwards; every other field stays unset
  };
  const Case cases[] = {
      {"kernel disabled", &disabled, &tuning, &gains, 0}, {"tuning disabled", &enabled, &tuning_off, &gains, 0},
      {"no entry", nullptr, &tuning, &gains, kUnset},     {"no tuning", &enabled, nullptr, &gains, kUnset},
      {"no gains", &enabled, &tuning, nullptr, kUnset},
  };
  for (const Case& c : cases) {
    jeb_rux_isp_mas_t record;
    rux_test::poison_bytes(&record, sizeof record);
    EXPECT_EQ(jeb_rux_compute_mas(c.entry, c.gains, c.tuning, &record), 0) << c.name;
    EXPECT_EQ(record.enable, c.enable) << c.name;
    EXPECT_EQ(record.gain_motion, kUnset) << c.name;
    EXPECT_EQ(record.th_low_r, kUnset) << c.name;
    EXPECT_EQ(record.flag_by, kUnset) << c.name;
  }
  // Without a record: nothing written, nothing logged, and 0 like every other call.
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_mas(&enabled, &gains, &tuning, nullptr), 0);
  EXPECT_EQ(jeb_rux_compute_mas(nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_TRUE(log.texts().empty());
}

}  // namespace
