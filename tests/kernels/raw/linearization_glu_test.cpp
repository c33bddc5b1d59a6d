// Generic linearization LUT: linearization2_0 (the normalisation curve built from the black
// level and the digital gain, the sensor, pipe-compand and CBD curves, the masks and the change
// tests) and its instances _b and _c. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernels/raw/linearization2_0.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/linearization.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using Record = jeb_rux_isp_linearization2_0_t;

constexpr int32_t kUnset = rux_test::kUntouched;

// The inputs of one call, with every tuning record present and neutral: no sve, RGB-IR bypassed,
// one exposure without digital gain, black 0, unit gains, no exposure merge.
struct GluInputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::linearization2_0);
  std::unique_ptr<rux::jeb_rux_algo_sve_t> sve = std::make_unique<rux::jeb_rux_algo_sve_t>();
  std::unique_ptr<rux::jeb_rux_algo_rgb_ir_2_0_t> rgb_ir = std::make_unique<rux::jeb_rux_algo_rgb_ir_2_0_t>();
  std::unique_ptr<rux::jeb_rux_algo_exposure_parameters_t> exposure =
      std::make_unique<rux::jeb_rux_algo_exposure_parameters_t>();
  std::unique_ptr<rux::jeb_rux_algo_x2imd1_t> x2imd1 = std::make_unique<rux::jeb_rux_algo_x2imd1_t>();
  vuq_general_data_t general{};
  rux::jeb_rux_algo_global_black_level_t levels{0.0f, 0.0f, 0.0f, 0.0f};
  rux::jeb_rux_algo_wb_gains_accurate_t gains{1.0f, 1.0f, 1.0f, 1.0f};
  std::unique_ptr<rux::jeb_rux_algo_dol_1_0_t> dol = std::make_unique<rux::jeb_rux_algo_dol_1_0_t>();
  const vuq_parsed_sensor_decompand_t* decompand = nullptr;
  const vuq_parsed_pipe_compand_t* compand = nullptr;
  const vuq_parsed_cbd_t* cbd = nullptr;
  std::unique_ptr<Record> record = std::make_unique<Record>();

  GluInputs() {
    std::memset(static_cast<void*>(sve.get()), 0, sizeof *sve);
    std::memset(static_cast<void*>(rgb_ir.get()), 0, sizeof *rgb_ir);
    rgb_ir->bypass = 1;
    std::memset(static_cast<void*>(exposure.get()), 0, sizeof *exposure);
    exposure->num_of_exposures = 1;
    exposure->digital_gain[0] = 1.0f;
    std::memset(static_cast<void*>(x2imd1.get()), 0, sizeof *x2imd1);
    std::memset(static_cast<void*>(dol.get()), 0, sizeof *dol);
    dol->linearization_clip_factor = 1008;
    general.bit_depth_packed = 10;
    rux_test::poison_bytes(static_cast<void*>(record.get()), sizeof(Record));
  }
  void set_black(float level) { levels = {level, level, level, level}; }
  rux::RuxKernel_linearization2_0::Inputs inputs() const {
    return {sve.get(), rgb_ir.get(), exposure.get(), x2imd1.get(), &general, &levels,
            &gains,    dol.get(),    decompand,      compand,      cbd};
  }
  int32_t run() {
    return jeb_rux_compute_linearization2_0(&entry, sve.get(), rgb_ir.get(), exposure.get(), x2imd1.get(), &general,
                                            &levels, &gains, dol.get(), decompand, compand, cbd, record.get());
  }
};

struct GluWant {
  int32_t base_levels[5];
  int32_t steps[5];
  int32_t start_bins[5];
  int32_t size;
  std::vector<std::pair<int, int32_t>> entries;  // {index, value} samples of the table
};

// Every unit holds the same segments and table; the block is enabled.
void expect_glu(const Record& r, const GluWant& want, const std::string& name) {
  EXPECT_EQ(r.Linearization2_0_enable, 1) << name;
  const int32_t(*const base[8])[5] = {&r.glu_base_level0, &r.glu_base_level1, &r.glu_base_level2, &r.glu_base_level3,
                                      &r.glu_base_level4, &r.glu_base_level5, &r.glu_base_level6, &r.glu_base_level7};
  const int32_t(*const step[8])[5] = {&r.glu_step0, &r.glu_step1, &r.glu_step2, &r.glu_step3,
                                      &r.glu_step4, &r.glu_step5, &r.glu_step6, &r.glu_step7};
  const int32_t(*const start[8])[5] = {&r.glu_start_bin0, &r.glu_start_bin1, &r.glu_start_bin2, &r.glu_start_bin3,
                                       &r.glu_start_bin4, &r.glu_start_bin5, &r.glu_start_bin6, &r.glu_start_bin7};
  const int32_t size[8] = {r.glu_gen_lut_size0, r.glu_gen_lut_size1, r.glu_gen_lut_size2, r.glu_gen_lut_size3,
                           r.glu_gen_lut_size4, r.glu_gen_lut_size5, r.glu_gen_lut_size6, r.glu_gen_lut_size7};
  const int32_t(*const lut[8])[512] = {&r.glu_gen_lut0, &r.glu_gen_lut1, &r.glu_gen_lut2, &r.glu_gen_lut3,
                                       &r.glu_gen_lut4, &r.glu_gen_lut5, &r.glu_gen_lut6, &r.glu_gen_lut7};
  for (int u = 0; u < 8; ++u) {
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ((*base[u])[k], want.base_levels[k]) << name << " unit " << u << " segment " << k;
      EXPECT_EQ((*step[u])[k], want.steps[k]) << name << " unit " << u << " segment " << k;
      EXPECT_EQ((*start[u])[k], want.start_bins[k]) << name << " unit " << u << " segment " << k;
    }
    EXPECT_EQ(size[u], want.size) << name << " unit " << u;
    for (const auto& [index, value] : want.entries) EXPECT_EQ((*lut[u])[index], value) << name << " entry " << index;
  }
}

void expect_masks(const Record& r, const int32_t (&want)[4][4], const std::string& name) {
  const int32_t* rows[4] = {r.mask0, r.mask1, r.mask2, r.mask3};
  for (int row = 0; row < 4; ++row) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(rows[row][c], want[row][c]) << name << " mask" << row << "[" << c << "]";
  }
}

constexpr int32_t kPlainMasks[4][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}};

// Black 64 at 10 bits: d = 2048, scale = 32767 / 30719 = 1.0666689. Segment 0: g = floor(30719 /
// 512) = 59 knots from -32767; segment 1 from l = 512 x 59 - 32767 = -2559, m = floor(33278 /
// 512) = 64 knots, to o = 30209 at bin 123; segment 2: log2 2048 = 11 > 9, so 4 knots of 512 to
// J = 32257 at bin 127; segment 3: K3 = 511 is odd, the entry counts 256, 130, 70, 46, 46, ...
// make step 4 the first smallest: 31 knots to P = 32753 at bin 158; segment 4: K4 = 15 odd,
// step 0 with 15 knots, so Y = 173 and size 174. Entries: max(round(K x scale), -round(2048 x
// scale) = -2185): K = -32767 and -2559 give -2185, -2047 -> -2183, -1535 -> -1637, 1 -> 1,
// 29697 (bin 122) -> 31677, 30209 -> 32223, then 32767 from bin 127 on.
const GluWant kBlack64At10Bits{{-32767, -2559, 30209, 32257, 32753},
                               {9, 9, 9, 4, 0},
                               {0, 59, 123, 127, 158},
                               174,
                               {{0, -2185},
                                {59, -2185},
                                {60, -2183},
                                {61, -1637},
                                {64, 1},
                                {122, 31677},
                                {123, 32223},
                                {127, 32767},
                                {173, 32767},
                                {511, 32767}}};
// Black 64 at 12 bits: d = 512, scale = 32767 / 32255 = 1.0158736, low -520. g = 62, l = -1023,
// m = 64, o = 31745 at bin 126; log2 512 = 9: one knot, J = 32257 at bin 127; then as above.
// Entries: -1023 -> -520 (held), -511 -> -519, 31745 -> 32249.
const GluWant kBlack64At12Bits{{-32767, -1023, 31745, 32257, 32753},
                               {9, 9, 9, 4, 0},
                               {0, 62, 126, 127, 158},
                               174,
                               {{0, -520}, {62, -520}, {63, -519}, {64, 1}, {126, 32249}, {127, 32767}}};
// Black 0.5 with digital gain 2 at packed depth 0: d = 0.5 x 2^15 = 16384, scale = 65534 / 16383 =
// 4 + 2^-13 in single precision, low -65538. g = floor(16383 / 512) = 31 knots, l = 15872 - 32767
// = -16895; m = floor(33278 / 512) = 64 knots to o = 15873 at bin 95; log2 16384 = 14 > 9: 32
// knots of 512 to J = 32257 at bin 127; from there as at black 64 and 10 bits (step 4 to P =
// 32753 at bin 158, 15 knots of step 0, size 174). Entries: K = -32767 and -16895 (bin 31) are
// held to -32767, -511 (bin 63) -> -2044.06 -> -2044, 1 -> 4, 513 -> 2052.06 -> 2052, 7681
// (bin 79) -> 30724.94 -> 30725, 8193 (bin 80) -> 32767.
const GluWant kHalfBlackGain2AtDepth0{{-32767, -16895, 15873, 32257, 32753},
                                      {9, 9, 9, 4, 0},
                                      {0, 31, 95, 127, 158},
                                      174,
                                      {{0, -32767},
                                       {31, -32767},
                                       {63, -2044},
                                       {64, 4},
                                       {65, 2052},
                                       {79, 30725},
                                       {80, 32767},
                                       {173, 32767},
                                       {511, 32767}}};
// Black 0 with digital gain 2: d = 0, scale 2. g = 63, l = -511, m = 64, o = 32257 at bin 127;
// segment 2 one knot of step 0, J = 32258 at bin 128; K3 = 510 even, M = 509, step 8, one knot,
// P = 32514 at bin 129; K4 = 254 even, step 7, one knot, Y = 130. Entries: max(2K, -0): 0 up to
// bin 63, then 2 (K = 1), 1026 (513), 16386 (8193 at bin 80), 32767 from 31233 (bin 126) on.
const GluWant kGain2{{-32767, -511, 32257, 32258, 32514},
                     {9, 9, 0, 8, 7},
                     {0, 63, 127, 128, 129},
                     131,
                     {{0, 0}, {63, 0}, {64, 2}, {65, 1026}, {80, 16386}, {126, 32767}, {511, 32767}}};

TEST(Linearization2_0, NormalisationCurveFromBlackLevelAndGain) {
  struct Case {
    const char* name;
    float black;
    uint16_t packed;
    uint32_t metadata;
    float digital_gain;
    int32_t apply_dg;
    const GluWant* want;
  };
  const Case cases[] = {
      {"black 64, 10 bits", 64.0f, 10, 0, 1.0f, 0, &kBlack64At10Bits},
      {"black 64, 12 bits", 64.0f, 12, 0, 1.0f, 0, &kBlack64At12Bits},
      {"metadata 12 wins over packed 10", 64.0f, 10, 12, 1.0f, 0, &kBlack64At12Bits},
      // Metadata 16 cannot scale to 15 bits: taken as not given, the packed depth follows.
      {"metadata above 15 skipped", 64.0f, 12, 16, 1.0f, 0, &kBlack64At12Bits},
      // A packed depth of 0 is the depth 0 (a scale of 2^15); a metadata word before it wins.
      {"black 0.5 and gain 2 at packed 0", 0.5f, 0, 0, 2.0f, 1, &kHalfBlackGain2AtDepth0},
      {"metadata 12 wins over packed 0", 64.0f, 0, 12, 1.0f, 0, &kBlack64At12Bits},
      {"digital gain 2", 0.0f, 10, 0, 2.0f, 1, &kGain2},
      // Negative levels count as 0.
      {"negative black with gain 2", -40.0f, 10, 0, 2.0f, 1, &kGain2},
  };
  for (const Case& c : cases) {
    GluInputs in;
    in.set_black(c.black);
    in.general.bit_depth_packed = c.packed;
    in.entry.metadata[0] = c.metadata;
    in.exposure->digital_gain[0] = c.digital_gain;
    in.exposure->apply_dg_in_kru = c.apply_dg;
    EXPECT_EQ(in.run(), 0) << c.name;
    expect_glu(*in.record, *c.want, c.name);
    expect_masks(*in.record, kPlainMasks, c.name);
  }
}

TEST(Linearization2_0, NothingToCorrectOrBlackAtFullScale) {
  struct Case {
    const char* name;
    float black;
    float digital_gain;
    int32_t apply_dg;
    int32_t num_of_exposures;
    uint16_t packed;
  };
  const Case cases[] = {
      {"black 0, gain 1", 0.0f, 1.0f, 1, 1, 10},
      {"black 0.5, no gain", 0.5f, 1.0f, 1, 1, 10},
      // The gain applies only with apply_dg_in_kru and at least one exposure.
      {"gain 2 not applied", 0.0f, 2.0f, 0, 1, 10},
      {"gain 2 without exposures", 0.0f, 2.0f, 1, 0, 10},
      // 1024 x 32 = 32768 at 10 bits leaves no code range.
      {"black at full scale", 1024.0f, 1.0f, 0, 1, 10},
      // At packed depth 0 the scale is 2^15: 64 x 32768 and 1 x 32768 are both 32767 or more.
      {"black 64 at packed 0", 64.0f, 1.0f, 0, 1, 0},
      {"black 1 with gain 2 at packed 0", 1.0f, 2.0f, 1, 1, 0},
  };
  for (const Case& c : cases) {
    GluInputs in;
    in.set_black(c.black);
    in.general.bit_depth_packed = c.packed;
    in.exposure->digital_gain[0] = c.digital_gain;
    in.exposure->apply_dg_in_kru = c.apply_dg;
    in.exposure->num_of_exposures = c.num_of_exposures;
    rux_test::LogCapture log;
    EXPECT_EQ(in.run(), 0) << c.name;
    EXPECT_EQ(in.record->Linearization2_0_enable, 0) << c.name;
    EXPECT_EQ(in.record->glu_gen_lut_size3, kUnset) << c.name;
    EXPECT_EQ(in.record->glu_gen_lut5[100], kUnset) << c.name;
    expect_masks(*in.record, kPlainMasks, c.name);  // the masks are set before the curve
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

TEST(Linearization2_0, Masks) {
  // Two exposures: P = 0,1,1,0 | 1,0,0,1 | 0,0,1,1 | 1,1,0,0 (four 2x2 blocks, row-major);
  // mask0 = 4 P0, 4 P1 + 1, 4 P4 + 2, 4 P5 + 3 = 0, 5, 6, 3; mask1 from P2, P3, P6, P7 = 4, 1, 2, 7;
  // mask2 from P8, P9, P12, P13 = 0, 1, 6, 7; mask3 from P10, P11, P14, P15 = 4, 5, 2, 3.
  const uint8_t pattern[16] = {0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0};
  const int32_t exposures[4][4] = {{0, 5, 6, 3}, {4, 1, 2, 7}, {0, 1, 6, 7}, {4, 5, 2, 3}};
  const int32_t ir[4][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 2, 3}, {4, 5, 6, 7}};
  struct Case {
    const char* name;
    int32_t sve_enable;
    int32_t num_of_exposures;
    int32_t rgb_ir_bypass;
    int32_t x2imd1_bypass;
    const int32_t (*want)[4][4];
  };
  const Case cases[] = {
      {"two exposures", 1, 2, 1, 0, &exposures},
      {"two exposures win over RGB-IR", 1, 2, 0, 1, &exposures},
      {"sve with three exposures", 1, 3, 1, 0, &kPlainMasks},
      {"RGB-IR", 0, 2, 0, 1, &ir},
      {"RGB-IR with x2imd1 on", 0, 2, 0, 0, &kPlainMasks},
      {"plain", 0, 1, 1, 1, &kPlainMasks},
  };
  for (const Case& c : cases) {
    GluInputs in;
    in.set_black(64.0f);
    std::memcpy(in.general.sve_pattern, pattern, sizeof pattern);
    in.sve->enable = c.sve_enable;
    in.exposure->num_of_exposures = c.num_of_exposures;
    in.rgb_ir->bypass = c.rgb_ir_bypass;
    in.x2imd1->bypass = c.x2imd1_bypass;
    EXPECT_EQ(in.run(), 0) << c.name;
    expect_masks(*in.record, *c.want, c.name);
  }
}

TEST(Linearization2_0, DisabledMissingInputsAndNullRecord) {
  for (int missing = -1; missing < 9; ++missing) {
    GluInputs in;
    in.set_black(64.0f);
    if (missing == -1) in.entry.enable = 0;
    rux_test::LogCapture log;
    const int32_t status = jeb_rux_compute_linearization2_0(
        missing == 0 ? nullptr : &in.entry, missing == 1 ? nullptr : in.sve.get(),
        missing == 2 ? nullptr : in.rgb_ir.get(), missing == 3 ? nullptr : in.exposure.get(),
        missing == 4 ? nullptr : in.x2imd1.get(), missing == 5 ? nullptr : &in.general,
        missing == 6 ? nullptr : &in.levels, missing == 7 ? nullptr : &in.gains, missing == 8 ? nullptr : in.dol.get(),
        nullptr, nullptr, nullptr, in.record.get());
    EXPECT_EQ(status, 0) << missing;
    EXPECT_EQ(in.record->Linearization2_0_enable, 0) << missing;
    EXPECT_EQ(in.record->glu_base_level0[1], kUnset) << missing;
    EXPECT_EQ(in.record->mask0[1], kUnset) << missing;
    EXPECT_TRUE(log.lines().empty()) << missing;
  }
  GluInputs in;
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_linearization2_0(&in.entry, in.sve.get(), in.rgb_ir.get(), in.exposure.get(),
                                             in.x2imd1.get(), &in.general, &in.levels, &in.gains, in.dol.get(), nullptr,
                                             nullptr, nullptr, nullptr),
            -1);
  EXPECT_EQ(
      jeb_rux_compute_linearization2_0_b(&in.entry, in.sve.get(), in.rgb_ir.get(), in.exposure.get(), in.x2imd1.get(),
                                         &in.general, &in.levels, &in.gains, in.dol.get(), nullptr),
      -1);
  const std::string message = "JEBRUX: ERROR: linearization2_0: no valid output pointer.";
  EXPECT_EQ(log.texts(), (std::vector<std::string>{message, message}));
}

// A straight sensor curve: x 0 and 4096, y 0 and 65536 (16 output bits), so t = 16 a.
const uint16_t kSensorX[2] = {0, 4096};
const int32_t kSensorY[2] = {0, 65536};

vuq_parsed_sensor_decompand_t sensor_curve(uint8_t input_bits, uint8_t output_bits, uint16_t black) {
  vuq_parsed_sensor_decompand_t d{};
  d.enable = 1;
  d.black_level = black;
  d.input_bit_depth = input_bits;
  d.output_bit_depth = output_bits;
  d.num_points = 2;
  d.x_points = kSensorX;
  d.y_points = kSensorY;
  return d;
}

TEST(Linearization2_0, SensorDecompandingCurve) {
  // 12 input bits: a = round(4095 i / 256): 16 at i = 1, 2047.5 -> 2048 at i = 128, 4095 at 256;
  // LUT = min(16 a - black 10, 2^16 - 1): 246, 32758, 65510. The stages that build the
  // normalisation curve are skipped: the black level 64 leaves no trace.
  GluInputs in;
  in.set_black(64.0f);
  const vuq_parsed_sensor_decompand_t decompand = sensor_curve(12, 16, 10);
  in.decompand = &decompand;
  EXPECT_EQ(in.run(), 0);
  expect_glu(*in.record,
             {{0, 4080, 4080, 4080, 4080},
              {4, 4, 4, 4, 4},
              {0, 255, 255, 255, 255},
              257,
              {{0, -10}, {1, 246}, {128, 32758}, {256, 65510}, {257, 0}, {511, 0}}},
             "sensor curve");
  expect_masks(*in.record, kPlainMasks, "sensor curve");

  // The output bit depth caps the table: at 15 bits 2^15 - 1 = 32767.
  GluInputs capped;
  const vuq_parsed_sensor_decompand_t narrow = sensor_curve(12, 15, 0);
  capped.decompand = &narrow;
  EXPECT_EQ(capped.run(), 0);
  EXPECT_EQ(capped.record->glu_gen_lut0[128], 32767);  // 16 x 2048 = 32768
  EXPECT_EQ(capped.record->glu_gen_lut7[1], 256);

  // An enabled curve without bit depths (or without points) is not used.
  for (const bool without_points : {false, true}) {
    GluInputs ignored;
    ignored.set_black(64.0f);
    vuq_parsed_sensor_decompand_t unusable = sensor_curve(without_points ? 12 : 0, without_points ? 16 : 0, 10);
    if (without_points) unusable.num_points = 0;
    ignored.decompand = &unusable;
    EXPECT_EQ(ignored.run(), 0);
    expect_glu(*ignored.record, kBlack64At10Bits, "unusable sensor curve");
  }
}

TEST(Linearization2_0, SensorCurveThroughThePipeCompanding) {
  // Sensor curve x 0 and 65535 to y 0 and 65535 at 16 output bits: 256 a at 24 bits. Pipe
  // companding of one segment from 0 to 2^24 with slope 32 (2^-14 units): out = round(32 e /
  // 16384) = round(e / 512) = round(a / 2). First half: inputs round(32768 + 258.007874 i):
  // 32768 -> 16384, 33026 -> 16513; 65535 is not below 65535 - black 0 -> 0. Second half:
  // round(32767 i / 128): 0 -> 0, 256 -> 128, 32767 -> 16383.5 -> 16384.
  static const uint16_t x[2] = {0, 65535};
  static const int32_t y[2] = {0, 65535};
  vuq_parsed_sensor_decompand_t decompand{};
  decompand.enable = 1;
  decompand.input_bit_depth = 16;
  decompand.output_bit_depth = 16;
  decompand.num_points = 2;
  decompand.x_points = x;
  decompand.y_points = y;
  static const uint32_t cx[2] = {0, 16777216};
  static const uint16_t cy[1] = {0};
  static const uint16_t cs[1] = {32};
  vuq_parsed_pipe_compand_t compand{};
  compand.enable = 1;
  compand.num_points = 1;
  compand.x_points = cx;
  compand.y_points = cy;
  compand.slopes = cs;

  GluInputs in;
  in.decompand = &decompand;
  in.compand = &compand;
  EXPECT_EQ(in.run(), 0);
  expect_glu(*in.record,
             {{-32767, 32513, 32513, 32513, 32513},
              {8, 8, 8, 8, 8},
              {0, 255, 255, 255, 255},
              257,
              {{0, 16384}, {1, 16513}, {127, 0}, {128, 0}, {129, 128}, {256, 16384}, {257, 0}}},
             "pipe companding");

  // A sensor curve of 15 input bits or fewer with the pipe companding: the block is switched off
  // and the per-frame stages are skipped.
  GluInputs narrow;
  narrow.set_black(64.0f);
  decompand.input_bit_depth = 12;
  narrow.decompand = &decompand;
  narrow.compand = &compand;
  EXPECT_EQ(narrow.run(), 0);
  EXPECT_EQ(narrow.record->Linearization2_0_enable, 0);
  EXPECT_EQ(narrow.record->glu_base_level0[1], kUnset);
  EXPECT_EQ(narrow.record->mask0[1], kUnset);
}

TEST(Linearization2_0, CbdCurve) {
  // CBD x 0 and 32768, y 0 and 32768 (v = u). Black 64 at 10 bits: g = 2048, s = 32767 / 30719 =
  // 1.0666689; u = round(127.996094 i): 128 -> 137, 12800 (i = 100) -> 13653, 25599 (i = 200) ->
  // 27306, 32767 (i = 256) -> 34952 held to 32767.
  static const int32_t x[2] = {0, 32768};
  static const int32_t y[2] = {0, 32768};
  vuq_parsed_cbd_t cbd{};
  cbd.enable = 1;
  cbd.num_points = 2;
  cbd.x_points = x;
  cbd.y_points = y;
  GluInputs in;
  in.set_black(64.0f);
  in.cbd = &cbd;
  EXPECT_EQ(in.run(), 0);
  expect_glu(*in.record,
             {{-2048, 32640, 32640, 32640, 32640},
              {7, 7, 7, 7, 7},
              {0, 255, 255, 255, 255},
              257,
              {{0, 0}, {1, 137}, {100, 13653}, {200, 27306}, {256, 32767}, {257, 0}}},
             "cbd");

  // A smallest scaled black level of 32767 or more: off. 1024 x 32 = 32768 at 10 bits; at packed
  // depth 0 the scale is 2^15, so 64 x 32768 and 1 x 32768.
  struct Full {
    const char* name;
    float black;
    uint16_t packed;
  };
  for (const Full& c : {Full{"black 1024 at 10 bits", 1024.0f, 10}, Full{"black 64 at packed 0", 64.0f, 0},
                        Full{"black 1 at packed 0", 1.0f, 0}}) {
    GluInputs full;
    full.set_black(c.black);
    full.general.bit_depth_packed = c.packed;
    full.cbd = &cbd;
    EXPECT_EQ(full.run(), 0) << c.name;
    EXPECT_EQ(full.record->Linearization2_0_enable, 0) << c.name;
    EXPECT_EQ(full.record->glu_base_level0[1], kUnset) << c.name;
  }
}

TEST(Linearization2_0, ChangeTestsFollowTheSourceAndTheInputs) {
  GluInputs in;
  in.set_black(64.0f);
  rux::RuxKernel_linearization2_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 3u);
  rux::jeb_rux_linearization2_0_output output;
  output.setOutputDataBuffer(in.record.get());
  // A fresh object: both per-frame stages run.
  EXPECT_TRUE(kernel.isChanged_linearization2_0_part0(&in.entry, in.inputs()));
  EXPECT_TRUE(kernel.isChanged_linearization2_0_part1(&in.entry, in.inputs()));

  // A driver that keeps the object: part1 runs again only after part0 saw a change.
  kernel.mFirstRun = false;
  EXPECT_EQ(kernel.jeb_wug_compute_linearization2_0_part0(&in.entry, in.inputs(), &output), 0);
  EXPECT_TRUE(kernel.isChanged_linearization2_0_part1(&in.entry, in.inputs()));
  EXPECT_EQ(kernel.jeb_wug_compute_linearization2_0_part1(&in.entry, in.inputs(), &output), 0);
  EXPECT_FALSE(kernel.isChanged_linearization2_0_part1(&in.entry, in.inputs()));
  EXPECT_EQ(kernel.jeb_wug_compute_linearization2_0_part0(&in.entry, in.inputs(), &output), 0);
  EXPECT_FALSE(kernel.isChanged_linearization2_0_part1(&in.entry, in.inputs()));
  struct Change {
    const char* name;
    void (*apply)(GluInputs&);
  };
  const Change changes[] = {
      {"black level", [](GluInputs& g) { g.levels.cc3 = 65.0f; }},
      {"digital gain",
       [](GluInputs& g) {
         g.exposure->apply_dg_in_kru = 1;
         g.exposure->digital_gain[0] = 1.5f;
       }},
      {"merge clipping", [](GluInputs& g) { g.dol->enable = 1; }},
      {"gain under merge clipping",
       [](GluInputs& g) {
         g.dol->enable = 1;
         g.gains.b = 2.0f;
       }},
  };
  for (const Change& c : changes) {
    GluInputs changed;
    changed.set_black(64.0f);
    c.apply(changed);
    EXPECT_EQ(kernel.jeb_wug_compute_linearization2_0_part0(&changed.entry, changed.inputs(), &output), 0) << c.name;
    EXPECT_TRUE(kernel.isChanged_linearization2_0_part1(&in.entry, in.inputs())) << c.name;
    // Back to the first inputs: a change again.
    EXPECT_EQ(kernel.jeb_wug_compute_linearization2_0_part0(&in.entry, in.inputs(), &output), 0) << c.name;
    EXPECT_TRUE(kernel.isChanged_linearization2_0_part1(&in.entry, in.inputs())) << c.name;
    EXPECT_EQ(kernel.jeb_wug_compute_linearization2_0_part0(&in.entry, in.inputs(), &output), 0) << c.name;
    EXPECT_FALSE(kernel.isChanged_linearization2_0_part1(&in.entry, in.inputs())) << c.name;
  }

  // With a usable sensor curve or an enabled CBD curve neither stage runs.
  const vuq_parsed_sensor_decompand_t decompand = sensor_curve(12, 16, 0);
  GluInputs sensor;
  sensor.decompand = &decompand;
  EXPECT_FALSE(kernel.isChanged_linearization2_0_part0(&sensor.entry, sensor.inputs()));
  EXPECT_FALSE(kernel.isChanged_linearization2_0_part1(&sensor.entry, sensor.inputs()));
  static const int32_t points[2] = {0, 1};
  vuq_parsed_cbd_t cbd{};
  cbd.enable = 1;
  cbd.num_points = 2;
  cbd.x_points = points;
  cbd.y_points = points;
  GluInputs with_cbd;
  with_cbd.cbd = &cbd;
  EXPECT_FALSE(kernel.isChanged_linearization2_0_part0(&with_cbd.entry, with_cbd.inputs()));
  cbd.enable = 0;
  EXPECT_TRUE(kernel.isChanged_linearization2_0_part0(&with_cbd.entry, with_cbd.inputs()));
}

TEST(Linearization2_0, DecompandWithoutDepthsSelectedByMetadataIsLinear15Bits) {
  // Enabled sensor data without bit depths and the second metadata word set: the curve is built
  // at 15 bits with black 0, so only the digital gain (2) acts.
  vuq_parsed_sensor_decompand_t decompand{};
  decompand.enable = 1;
  GluInputs in;
  in.set_black(64.0f);
  in.decompand = &decompand;
  in.entry.metadata[1] = 1;
  in.exposure->apply_dg_in_kru = 1;
  in.exposure->digital_gain[0] = 2.0f;
  EXPECT_EQ(in.run(), 0);
  expect_glu(*in.record, kGain2, "linear 15 bits");
}

// ---------------------------------------------------------------------------------------------
// linearization2_0_b and _c

template <typename Instance>
std::unique_ptr<Instance> unset_record() {
  auto record = std::make_unique<Instance>();
  rux_test::poison_bytes(static_cast<void*>(record.get()), sizeof(Instance));
  return record;
}

TEST(Linearization2_0, InstanceBIgnoresTheExternalCurves) {
  for (const bool with_dol : {true, false}) {
    GluInputs in;
    in.set_black(64.0f);
    auto record = unset_record<jeb_rux_isp_linearization2_0_b_t>();
    EXPECT_EQ(jeb_rux_compute_linearization2_0_b(&in.entry, in.sve.get(), in.rgb_ir.get(), in.exposure.get(),
                                                 in.x2imd1.get(), &in.general, &in.levels, &in.gains,
                                                 with_dol ? in.dol.get() : nullptr, record.get()),
              0);
    if (with_dol) {
      expect_glu(*record, kBlack64At10Bits, "_b");
    } else {
      EXPECT_EQ(record->Linearization2_0_enable, 0);
      EXPECT_EQ(record->glu_base_level0[1], kUnset);
    }
  }
}

// The record's defaults: enable 1; base levels -32767, -2559, 30209, 32257, 32513; steps 9, 9,
// 9, 8, 8; start bins 0, 59, 123, 127, 128; size 129; the built-in table starting at -2185 and
// ending at 32767; masks 0 to 3 in every row.
const GluWant kDefaults{{-32767, -2559, 30209, 32257, 32513},
                        {9, 9, 9, 8, 8},
                        {0, 59, 123, 127, 128},
                        129,
                        {{0, -2185}, {1, -2185}, {511, 32767}}};

TEST(Linearization2_0, InstanceCStartsFromTheDefaults) {
  struct Case {
    const char* name;
    bool sve;
    bool gains;
    int32_t enable;
    int32_t status;
    int32_t glu_enable;
    const GluWant* want;  // null: only the enable and the masks are checked
  };
  const Case cases[] = {
      {"no sve record: the defaults", false, true, 1, 0, 1, &kDefaults},
      {"disabled: the defaults switched off", true, true, 0, 0, 0, nullptr},
      // The gains are not among _c's mandatory inputs, but the main entry's: off.
      {"no gains: switched off", true, false, 1, 0, 0, nullptr},
      // Clip factor 1008 in the tuning is replaced by 1024; the curve is the main entry's.
      {"enabled", true, true, 1, 0, 1, &kBlack64At10Bits},
  };
  for (const Case& c : cases) {
    GluInputs in;
    in.set_black(64.0f);
    in.entry.enable = c.enable;
    auto record = unset_record<jeb_rux_isp_linearization2_0_c_t>();
    EXPECT_EQ(jeb_rux_compute_linearization2_0_c(&in.entry, c.sve ? in.sve.get() : nullptr, in.rgb_ir.get(),
                                                 in.exposure.get(), in.x2imd1.get(), &in.general, &in.levels,
                                                 c.gains ? &in.gains : nullptr, in.dol.get(), record.get()),
              c.status)
        << c.name;
    if (c.want != nullptr) {
      expect_glu(*record, *c.want, c.name);
    } else {
      EXPECT_EQ(record->Linearization2_0_enable, c.glu_enable) << c.name;
      EXPECT_EQ(record->glu_gen_lut_size2, 129) << c.name;
    }
    expect_masks(*record, kPlainMasks, c.name);
  }
  rux_test::LogCapture log;
  GluInputs in;
  EXPECT_EQ(
      jeb_rux_compute_linearization2_0_c(&in.entry, in.sve.get(), in.rgb_ir.get(), in.exposure.get(), in.x2imd1.get(),
                                         &in.general, &in.levels, &in.gains, in.dol.get(), nullptr),
      -1);
  EXPECT_EQ(log.texts(),
            std::vector<std::string>{"JEBRUX: ERROR: RUX-linearization_2_0_c ERROR: output not provided!"});
}

}  // namespace
