// The RGB enhancement kernels b2i_sie_1_0 and b2i_sie_1_1: defaults on missing tuning, the
// disabled road, sharpening, gamma, tone-map, colour matrix, chroma noise and the colour-space
// conversion step. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kernels/color/b2i_sie_1_0.h"
#include "kernels/color/b2i_sie_1_1.h"
#include "layout/kernel_id.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/demosaic.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"
#include "support/untouched.h"

namespace {

using Matrix = std::array<int32_t, 9>;

using rux_test::kUntouched;

// Holds one of each tuning record the compute functions take, each reset by rux::init, plus one
// has_ flag per record. run passes null for every record whose flag is cleared, so a test can drop
// one input at a time.
struct Inputs {
  rux::jeb_rux_algo_b2i_sie_t b2i;
  rux::jeb_rux_algo_gamma_tone_map_t gtm;
  rux::jeb_rux_algo_color_correction_matrix_t ccm;
  rux::jeb_rux_algo_color_effect_t effect;
  rux::jeb_rux_algo_manual_sharpness_control_t manual;
  rux::jeb_rux_algo_wb_gains_accurate_t wb;
  rux::jeb_rux_algo_linear_rgb2luma_t luma;
  rux::jeb_rux_algo_sharpening_t sharpening;
  rux::jeb_rux_algo_dol_1_0_t dol;
  rux::jeb_rux_algo_media_format_t media;
  rux::jeb_rux_algo_vmo_csc_t vmo_csc;
  // Only the second generation's run passes this record; the first generation never reads it.
  rux::jeb_rux_algo_sharpening_overshoot_undershoot_t limits;
  // Which records are passed.
  bool has_b2i = true, has_gtm = true, has_ccm = true, has_effect = true, has_manual = true, has_wb = true,
       has_luma = true, has_sharpening = true, has_dol = true, has_media = true, has_vmo_csc = true, has_limits = true;

  Inputs() {
    rux::init(&b2i);
    rux::init(&gtm);
    rux::init(&ccm);
    rux::init(&effect);
    rux::init(&manual);
    rux::init(&wb);
    rux::init(&luma);
    rux::init(&sharpening);
    rux::init(&dol);
    rux::init(&media);
    rux::init(&vmo_csc);
    rux::init(&limits);
    media.csc = 48;  // BT.709
  }
  // Maps a cleared flag to a null pointer and a set one to the record's address.
  template <typename T>
  static const T* p(bool has, const T& r) {
    return has ? &r : nullptr;
  }
  // Overloaded on the record pointer type, so TypeParam* in typed tests selects the matching
  // compute function even when the pointer is null.
  int32_t run(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_b2i_sie_1_0_t* record) const {
    return jeb_rux_compute_b2i_sie_1_0(entry, p(has_b2i, b2i), p(has_gtm, gtm), p(has_ccm, ccm), p(has_effect, effect),
                                       p(has_manual, manual), p(has_wb, wb), p(has_luma, luma),
                                       p(has_sharpening, sharpening), p(has_dol, dol), p(has_media, media),
                                       p(has_vmo_csc, vmo_csc), record);
  }
  int32_t run(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_b2i_sie_1_1_t* record) const {
    return jeb_rux_compute_b2i_sie_1_1(entry, p(has_b2i, b2i), p(has_gtm, gtm), p(has_ccm, ccm), p(has_effect, effect),
                                       p(has_manual, manual), p(has_wb, wb), p(has_luma, luma),
                                       p(has_sharpening, sharpening), p(has_dol, dol), p(has_media, media),
                                       p(has_vmo_csc, vmo_csc), p(has_limits, limits), record);
  }
};

// Poisons every byte of the new record, so a field the kernel never writes still equals kUntouched
// afterwards.
template <typename Record>
std::unique_ptr<Record> unset_record() {
  auto record = std::make_unique<Record>();
  rux_test::poison_bytes(static_cast<void*>(record.get()), sizeof(Record));
  return record;
}

// Copies a fixed-size C array into a std::array, so EXPECT_EQ can compare and print whole register
// arrays. N comes from the array type, so comparing with an expected std::array of another length
// does not compile.
template <typename T, std::size_t N>
std::array<T, N> as_array(const T (&a)[N]) {
  std::array<T, N> out{};
  std::copy(a, a + N, out.begin());
  return out;
}

// The first generation names its tone-map enable tm_lut_enable and the second tmlut_enable; these
// overloads let templated checks reach either one.
int32_t& tm_enable(jeb_rux_isp_b2i_sie_1_0_t& r) { return r.tm_lut_enable; }
int32_t& tm_enable(jeb_rux_isp_b2i_sie_1_1_t& r) { return r.tmlut_enable; }

// The kernel's own default register set.
template <typename Record>
void expect_defaults(Record& r, const std::string& name) {
  EXPECT_EQ(r.csc_enable, 1) << name;
  EXPECT_EQ(r.sharp_enable, 0) << name;
  EXPECT_EQ(r.gamma_lut_enable, 0) << name;
  EXPECT_EQ(tm_enable(r), 0) << name;
  EXPECT_EQ(r.ccm_enable, 0) << name;
  EXPECT_EQ(r.cnr_enable, 0) << name;
  EXPECT_EQ(as_array(r.csc_matrix), (Matrix{354, 367, 303, -251, -261, 512, 512, -281, -231})) << name;
  EXPECT_EQ(r.csc_matrix_norm, 10) << name;
  EXPECT_EQ(as_array(r.csc_bias_vec), (std::array<int32_t, 3>{0, 0, 0})) << name;
  EXPECT_EQ(as_array(r.cds_coeff_array), (std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1})) << name;
  EXPECT_EQ(r.cds_coeff_array_norm, 4) << name;
  // The gamma table is piecewise. Segment k starts at glut_start_bin[k] with glut_base_level[k]
  // and climbs by 2^glut_step[k] per bin (16, 32, 64, 128, 256), so each segment ends on the next
  // base: for example 8192 + 64 * 128 = 16384.
  EXPECT_EQ(as_array(r.glut_base_level), (std::array<int32_t, 5>{0, 2048, 4096, 8192, 16384})) << name;
  EXPECT_EQ(as_array(r.glut_start_bin), (std::array<int32_t, 5>{0, 128, 192, 256, 320})) << name;
  EXPECT_EQ(as_array(r.glut_step), (std::array<int32_t, 5>{4, 5, 6, 7, 8})) << name;
  // Identity layout: 16 per bin up to 2032 at 127, then 2048, 2080 (+32), ... 16384 at 320, 32767 at the end.
  EXPECT_EQ(r.glut_gen_lut[1], 16) << name;
  EXPECT_EQ(r.glut_gen_lut[127], 2032) << name;
  EXPECT_EQ(r.glut_gen_lut[129], 2080) << name;
  // Bin 193 is one bin into the third segment: 4096 + 64 = 4160.
  EXPECT_EQ(r.glut_gen_lut[193], 4160) << name;
  EXPECT_EQ(r.glut_gen_lut[320], 16384) << name;
  // Bin 383 is 63 bins into the last segment: 16384 + 63 * 256 = 32512. The next step would reach
  // 32768 and is held to 32767 at bin 384.
  EXPECT_EQ(r.glut_gen_lut[383], 32512) << name;
  EXPECT_EQ(r.glut_gen_lut[384], 32767) << name;
  EXPECT_EQ(r.gamma_prog_shift, 13) << name;
  // The identity colour matrix is 1023 on the diagonal at norm 10, one short of 1024.
  EXPECT_EQ(as_array(r.ccm_matrix), (Matrix{1023, 0, 0, 0, 1023, 0, 0, 0, 1023})) << name;
  EXPECT_EQ(r.ccm_matrix_norm, 10) << name;
  EXPECT_EQ(r.tmlut_step, 6) << name;
  EXPECT_EQ(r.tmlut_gen_lut[512], 0) << name;
  EXPECT_EQ(as_array(r.x_points_for_noise_th), (std::array<int32_t, 6>{0, 5000, 10000, 15000, 20000, 25000})) << name;
  EXPECT_EQ(as_array(r.b_points_for_sharp_pos_th), (std::array<int32_t, 5>{1023, 1023, 1023, 1023, 1023})) << name;
  EXPECT_EQ(r.sharp_texture_coeff_norm, 0) << name;
  EXPECT_EQ(r.sharp_texture_undershoot, 1024) << name;
  EXPECT_EQ(r.sharp_edge_undershoot, 30) << name;
  EXPECT_EQ(as_array(r.sharp_kernel_coeffs), (std::array<int32_t, 6>{32, -3, -1, -1, -1, -1})) << name;
  EXPECT_EQ(as_array(r.x_points_for_local_coring), (std::array<int32_t, 6>{0, 512, 768, 896, 1024, 32767})) << name;
  EXPECT_EQ(as_array(r.b_points_for_local_coring), (std::array<int32_t, 5>{0, 64, 192, 512, 1023})) << name;
  EXPECT_EQ(as_array(r.a_points_for_global_coring), (std::array<int32_t, 5>{13, 21, 192, 320, 64})) << name;
  EXPECT_EQ(r.cnr_iir_weight, 0) << name;
  EXPECT_EQ(as_array(r.cnr_fir_weight), (std::array<int32_t, 3>{0, 1, 126})) << name;
}

// Empty fixture; TYPED_TEST_SUITE runs each typed test once for each record type in Records.
template <typename Record>
class B2iSieTest : public ::testing::Test {};
using Records = ::testing::Types<jeb_rux_isp_b2i_sie_1_0_t, jeb_rux_isp_b2i_sie_1_1_t>;
// Suffixes the typed instances with the kernel names instead of their index.
struct RecordName {
  template <typename Record>
  static std::string GetName(int) {
    return std::is_same<Record, jeb_rux_isp_b2i_sie_1_0_t>::value ? "b2i_sie_1_0" : "b2i_sie_1_1";
  }
};
TYPED_TEST_SUITE(B2iSieTest, Records, RecordName);

// Overloads chosen by a null pointer of the record type, so typed tests derive the kernel id from
// TypeParam alone.
jeb_rux_uuid uuid_of(const jeb_rux_isp_b2i_sie_1_0_t*) { return rux::kernel_id::b2i_sie_1_0; }
jeb_rux_uuid uuid_of(const jeb_rux_isp_b2i_sie_1_1_t*) { return rux::kernel_id::b2i_sie_1_1; }

TYPED_TEST(B2iSieTest, MissingRecordLogsAndFails) {
  Inputs in;
  const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
  rux_test::LogCapture log;
  // A null record must make the run return -1 and log exactly one error naming the kernel; the
  // name is chosen just as RecordName chooses it.
  EXPECT_EQ(in.run(&entry, static_cast<TypeParam*>(nullptr)), -1);
  const std::string name = std::is_same<TypeParam, jeb_rux_isp_b2i_sie_1_0_t>::value ? "b2i_sie_1_0" : "b2i_sie_1_1";
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: " + name + ": no valid output pointer."});
}

// Drops each of the seven records in turn, with the entry disabled and then enabled. Every
// combination must still return 0 with the complete default register set.
TYPED_TEST(B2iSieTest, MissingMandatoryInputGivesDefaults) {
  // Each of the seven tested inputs, and the untested ones (which change nothing).
  const std::vector<std::pair<std::string, bool Inputs::*>> missing = {{"b2i_sie", &Inputs::has_b2i},
                                                                       {"gamma_tone_map", &Inputs::has_gtm},
                                                                       {"ccm", &Inputs::has_ccm},
                                                                       {"color_effect", &Inputs::has_effect},
                                                                       {"wb_gains_accurate", &Inputs::has_wb},
                                                                       {"linear_rgb2luma", &Inputs::has_luma},
                                                                       {"sharpening", &Inputs::has_sharpening}};
  for (const auto& [name, flag] : missing) {
    for (int32_t enable : {0, 1}) {
      Inputs in;
      // Clears one has_ flag through the member pointer, so that record goes to the kernel as
      // null.
      in.*flag = false;
      // Set to 1 together with cnr_enable. If the kernel used the remaining tuning instead of the
      // defaults, these registers would come out 1 and expect_defaults, which wants 0, would fail.
      in.b2i.gamma_lut_enable = 1;
      in.b2i.cnr_enable = 1;
      const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)), enable);
      auto record = unset_record<TypeParam>();
      EXPECT_EQ(in.run(&entry, record.get()), 0) << name;
      expect_defaults(*record, name);
    }
  }
}

TYPED_TEST(B2iSieTest, WithoutEntryTheDefaults) {
  // Without any run-kernel entry the kernel still returns 0 and writes the defaults, so the
  // gamma_lut_enable of 1 must not show.
  Inputs in;
  in.b2i.gamma_lut_enable = 1;
  auto record = unset_record<TypeParam>();
  EXPECT_EQ(in.run(nullptr, record.get()), 0);
  expect_defaults(*record, "no entry");
}

TYPED_TEST(B2iSieTest, DisabledWritesTheBypassConversion) {
  Inputs in;
  // Mode 2: the weights alone, 0.25, 0.5, 0.25; rows U = (B - Y) / 2 and V = (R - Y) / 2 times 1024.
  in.luma.mode = 2;
  in.luma.luma_coefs[0] = 8192;
  in.luma.luma_coefs[1] = 16384;
  in.luma.luma_coefs[2] = 8192;
  // The second argument 0 disables the kernel for this entry.
  const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)), 0);
  auto record = unset_record<TypeParam>();
  EXPECT_EQ(in.run(&entry, record.get()), 0);
  TypeParam& r = *record;
  // Even on the disabled road csc_enable stays 1, while the five other enables are 0.
  EXPECT_EQ(r.csc_enable, 1);
  EXPECT_EQ(r.sharp_enable, 0);
  EXPECT_EQ(r.gamma_lut_enable, 0);
  EXPECT_EQ(tm_enable(r), 0);
  EXPECT_EQ(r.ccm_enable, 0);
  EXPECT_EQ(r.cnr_enable, 0);
  // The luma row 8192, 16384, 8192 in Q15 is 0.25, 0.5, 0.25, which is 256, 512, 256 at norm 10. U
  // = (B - Y) / 2 is (-0.25, -0.5, 0.75) / 2 * 1024 = -128, -256, 384. V = (R - Y) / 2 gives 384,
  // -256, -128.
  EXPECT_EQ(as_array(r.csc_matrix), (Matrix{256, 512, 256, -128, -256, 384, 384, -256, -128}));
  EXPECT_EQ(r.csc_matrix_norm, 10);
  EXPECT_EQ(as_array(r.csc_bias_vec), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(as_array(r.cds_coeff_array), (std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1}));
  EXPECT_EQ(r.cds_coeff_array_norm, 4);
  // Nothing else is written.
  EXPECT_EQ(r.glut_gen_lut[5], kUntouched);
  EXPECT_EQ(r.sharp_kernel_coeffs[0], kUntouched);
  EXPECT_EQ(r.ccm_matrix_norm, kUntouched);
}

TYPED_TEST(B2iSieTest, DisabledWithAnUnknownLumaModeLeavesNoUnsetChroma) {
  Inputs in;
  in.luma.mode = 7;  // outside the record's range: only the luma row is defined (0)
  const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)), 0);
  auto record = unset_record<TypeParam>();
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(&entry, record.get()), 0);
  // With no defined chroma rows for the mode, the six chroma entries come out 0 rather than
  // kUntouched.
  EXPECT_EQ(as_array(record->csc_matrix), (Matrix{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(B2iSie, DisabledWithoutLumaDiffersByGeneration) {
  // Validation stops a frame without the luma record before the per-frame step; driving the step
  // directly shows what each generation writes then.
  rux::b2i_sie_inputs in{};
  // One entry, with the 1_0 id and enable 0, serves both calls; the version argument, not the
  // entry, selects the generation.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0, 0);
  // Receives the per-frame output flag; its value is not checked here.
  bool flag = false;
  auto r10 = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  rux::b2i_sie_compute_frame(&entry, in, RuxKernel_b2i_sie_1_0::kVersion, r10.get(), &flag);
  // The first generation turns csc off but still writes norm 10 and a zero bias, while the matrix
  // keeps the poison.
  EXPECT_EQ(r10->csc_enable, 0);
  EXPECT_EQ(r10->csc_matrix_norm, 10);
  EXPECT_EQ(r10->csc_bias_vec[0], 0);
  EXPECT_EQ(r10->csc_matrix[0], kUntouched);
  auto r11 = unset_record<jeb_rux_isp_b2i_sie_1_1_t>();
  rux::b2i_sie_compute_frame(&entry, in, RuxKernel_b2i_sie_1_1::kVersion, r11.get(), &flag);
  // The second generation writes only csc_enable; the norm and the bias stay untouched.
  EXPECT_EQ(r11->csc_enable, 0);
  EXPECT_EQ(r11->csc_matrix_norm, kUntouched);
  EXPECT_EQ(r11->csc_bias_vec[0], kUntouched);
}

// ---------------------------------------------------------------------------------------------
// Enabled kernel

TYPED_TEST(B2iSieTest, EnabledBaseFrame) {
  Inputs in;  // b2i defaults: csc on, everything else off; sharpening defaults; BT.709; no effect
  // The entry has no enable argument, so the kernel runs enabled with the untouched tuning from
  // the Inputs constructor.
  const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
  auto record = unset_record<TypeParam>();
  EXPECT_EQ(in.run(&entry, record.get()), 0);
  TypeParam& r = *record;
  EXPECT_EQ(r.csc_enable, 1);
  EXPECT_EQ(r.sharp_enable, 0);
  // The BT.709 matrix, selected by media.csc 48. Each chroma row reaches 512, which is 0.5 at norm
  // 10.
  EXPECT_EQ(as_array(r.csc_matrix), (Matrix{217, 732, 73, -118, -395, 512, 512, -466, -47}));
  EXPECT_EQ(as_array(r.csc_bias_vec), (std::array<int32_t, 3>{0, 0, 0}));
  EXPECT_EQ(as_array(r.cds_coeff_array), (std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1}));
  EXPECT_EQ(r.csc_matrix_norm, 10);  // from the defaults
  // threshold 0 and sensitivity 32767: every threshold unit flat at 1023 with its knots at the end.
  const std::array<int32_t, 6> end{32767, 32767, 32767, 32767, 32767, 32767};
  const std::array<int32_t, 5> top{1023, 1023, 1023, 1023, 1023};
  const std::array<int32_t, 5> zero{0, 0, 0, 0, 0};
  EXPECT_EQ(as_array(r.x_points_for_noise_th), end);
  EXPECT_EQ(as_array(r.b_points_for_noise_th), top);
  EXPECT_EQ(as_array(r.a_points_for_noise_th), zero);
  EXPECT_EQ(as_array(r.x_points_for_sharp_pos_th), end);
  EXPECT_EQ(as_array(r.b_points_for_sharp_neg_th), top);
  EXPECT_EQ(as_array(r.x_points_for_sharp_pixval_th), end);
  EXPECT_EQ(as_array(r.a_points_for_sharp_pixval_th), zero);
  // sharp_enable is 0, yet the per-frame stage still rewrites the sharpening registers: the norm
  // moves from the default 0 to 10, and the kernel coefficients from 32, -3, -1, ... to those
  // below.
  EXPECT_EQ(r.sharp_texture_coeff_norm, 10);
  EXPECT_EQ(r.sharp_undershoot_power, 0);
  EXPECT_EQ(r.sharp_overshoot_power, 0);
  EXPECT_EQ(as_array(r.sharp_kernel_coeffs), (std::array<int32_t, 6>{24, -5, -1, 0, 0, 0}));  // radius 3277
  EXPECT_EQ(r.sharp_edge_overshoot, 32767);
  EXPECT_EQ(r.sharp_edge_undershoot, 32767);
  EXPECT_EQ(r.sharp_texture_overshoot, 32767);
  EXPECT_EQ(r.sharp_texture_undershoot, 32767);
  // Steps that are off keep the defaults the stream-constant stage wrote.
  EXPECT_EQ(r.glut_gen_lut[129], 2080);
  EXPECT_EQ(r.gamma_prog_shift, 13);
  EXPECT_EQ(r.ccm_matrix[0], 1023);
  EXPECT_EQ(r.x_points_for_local_coring[1], 512);
}

// Each case turns sharpening on. One power is expected in both the undershoot and the overshoot
// register, and the sensitivity drives both the positive and the negative shoot threshold units.
TYPED_TEST(B2iSieTest, SharpeningAmountAndThresholds) {
  struct Case {
    std::string name;
    int32_t amount, level, strength, sensitivity, threshold;
    int32_t power;
    std::array<int32_t, 5> shoot_values;
    std::array<int32_t, 6> noise_x;
  };
  // power = round(A * 0.16): 1508 -> 241.28; 488 -> 78.08; level 0 ignores the strength: 160.
  const std::vector<Case> cases = {
      {"strength 127",
       1000,
       1,
       127,
       32767,
       0,
       241,
       {1023, 1023, 1023, 1023, 1023},
       {32767, 32767, 32767, 32767, 32767, 32767}},
      {"strength -128",
       1000,
       1,
       -128,
       32767,
       0,
       78,
       {1023, 1023, 1023, 1023, 1023},
       {32767, 32767, 32767, 32767, 32767, 32767}},
      {"level 0",
       1000,
       0,
       127,
       32767,
       0,
       160,
       {1023, 1023, 1023, 1023, 1023},
       {32767, 32767, 32767, 32767, 32767, 32767}},
      // Sensitivity 0: both shoot units all 0; threshold 16384: ramp knots 15565 and 17203 (the
      // third value stays the initial 1023).
      {"sensitivity 0, threshold 16384", 0, 0, 0, 0, 16384, 0, {0, 0, 0, 0, 0}, {0, 15565, 17203, 32767, 32767, 32767}},
  };
  // The expected A values fit amount + 4 * strength when level is non-zero: 1000 + 4 * 127 = 1508
  // and 1000 - 4 * 128 = 488. With level 0, A is the amount alone: 1000 * 0.16 = 160.
  for (const Case& c : cases) {
    Inputs in;
    in.sharpening.enable = 1;
    in.sharpening.amount = c.amount;
    in.manual.level = c.level;
    in.manual.strength = c.strength;
    in.sharpening.osc_texture_edge_sensitivity = c.sensitivity;
    in.sharpening.threshold = c.threshold;
    in.sharpening.osc_limit = 40000;  // beyond the range: held to 32767
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(record->sharp_enable, 1) << c.name;
    EXPECT_EQ(record->sharp_undershoot_power, c.power) << c.name;
    EXPECT_EQ(record->sharp_overshoot_power, c.power) << c.name;
    EXPECT_EQ(as_array(record->b_points_for_sharp_pos_th), c.shoot_values) << c.name;
    EXPECT_EQ(as_array(record->b_points_for_sharp_neg_th), c.shoot_values) << c.name;
    // With threshold 0, all six noise knots sit at 32767. With 16384, the second and third knots
    // bracket it at 819 on each side, 15565 and 17203, and the rest stay at 32767.
    EXPECT_EQ(as_array(record->x_points_for_noise_th), c.noise_x) << c.name;
    // osc_limit 40000 is held to 32767 whatever the other settings.
    EXPECT_EQ(record->sharp_edge_overshoot, 32767) << c.name;
  }
}

TEST(B2iSie, EdgeLimitsOfTheSecondGeneration) {
  struct Case {
    int32_t is_valid;
    int32_t over, under;
    int32_t want_over, want_under;
  };
  const std::vector<Case> cases = {
      {1, 100, 200, 100, 200},
      {1, -5, 40000, 0, 32767},  // held to [0, 32767]
      {0, 100, 200, 300, 300},   // not valid: both from osc_limit
  };
  for (const Case& c : cases) {
    Inputs in;
    // osc_limit 300 is the fallback the second generation uses when the limits record is not
    // valid.
    in.sharpening.osc_limit = 300;
    in.limits.is_valid = c.is_valid;
    in.limits.osc_limit_overshoot = c.over;
    in.limits.osc_limit_undershoot = c.under;
    const auto entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_1);
    auto r11 = unset_record<jeb_rux_isp_b2i_sie_1_1_t>();
    EXPECT_EQ(in.run(&entry, r11.get()), 0);
    // A valid limits record is copied into both registers, each held to [0, 32767]: -5 becomes 0
    // and 40000 becomes 32767.
    EXPECT_EQ(r11->sharp_edge_overshoot, c.want_over) << c.is_valid << " " << c.over;
    EXPECT_EQ(r11->sharp_edge_undershoot, c.want_under) << c.is_valid << " " << c.over;
    // The first generation has no such record.
    auto r10 = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
    // The first generation, run with the same inputs and even the 1_1 entry, still returns 0 and
    // never reads the limits record, so its edge overshoot is osc_limit's 300.
    EXPECT_EQ(in.run(&entry, r10.get()), 0);
    EXPECT_EQ(r10->sharp_edge_overshoot, 300);
  }
}

TYPED_TEST(B2iSieTest, GammaTable) {
  struct Case {
    std::string name;
    uint32_t oetf;
    uint32_t custom_size;
    std::vector<std::pair<int, int32_t>> want;  // bin, value
  };
  // Bin i reads the curve at its identity position * 2048 / 32768; the built-in curves are cut to
  // five decimals. Linear: bin 128 -> index 128, 128 / 2047 = 0.0625305 -> 0.06253 * 32768 = 2049.0;
  // bin 256 -> index 512: 0.25012 * 32768 = 8195.9 -> 8196. sRGB bin 1 -> index 1: 12.92 / 2047 =
  // 0.0063116 -> 0.00631 -> 206.8 -> 207; bin 128 -> index 128: 1.055 * 0.0625305^(1 / 2.4) - 0.055 =
  // 0.277372 -> 0.27737 -> 9088.9 -> 9089. BT.709 bin 1 -> index 1: 4.5 / 2047 = 0.0021983 -> 0.00219
  // -> 71.8 -> 72. A custom curve of size 0 is refused: the identity table.
  const std::vector<Case> cases = {
      {"linear", 1, 2048, {{0, 0}, {1, 16}, {2, 32}, {128, 2049}, {256, 8196}, {384, 32767}}},
      {"sRGB", 0, 2048, {{0, 0}, {1, 207}, {128, 9089}, {384, 32767}}},
      {"BT.709", 32, 2048, {{1, 72}, {384, 32767}}},
      {"custom of size 0", 240, 0, {{1, 16}, {129, 2080}, {384, 32767}}},
      // A custom curve of 1024 entries of 0.5: every bin 16384 (0.5 * 32768).
      {"custom", 240, 1024, {{0, 16384}, {1, 16384}, {384, 16384}}},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.gamma_lut_enable = 1;
    // The cases pick the curve by oetf: 1 linear, 0 sRGB, 32 BT.709 and 240 the tuning's own gamma
    // array.
    in.media.oetf = c.oetf;
    // Number of custom entries in use. With 0 the custom curve is refused and the identity table
    // stays, as the size-0 case checks against bins 1 and 129.
    in.gtm.gamma_lut_size = c.custom_size;
    // The custom array is flat 0.5, so every bin of an accepted custom table reads 0.5 * 32768 =
    // 16384, the last one included.
    std::fill(in.gtm.gamma, in.gtm.gamma + 2048, 0.5f);
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(record->gamma_lut_enable, 1) << c.name;
    // Bin 256 sits at identity value 8192, which is curve index 8192 * 2048 / 32768 = 512.
    for (const auto& [bin, value] : c.want) EXPECT_EQ(record->glut_gen_lut[bin], value) << c.name << " bin " << bin;
    EXPECT_EQ(record->glut_step[0], 4) << c.name;  // the layout is never changed
  }
}

// The shift comes from the largest gain among the entries in use, wherever it lies: a flat 1.0 map
// with one larger gain. 6 needs 3 integer bits (shift 12), 20 five (10), 3 two (13). A gain past
// the size in use is not searched (shift 15). A not-a-number after the first entry is passed over;
// as the first entry it is the peak, counted as 2^15 (shift 0).
TYPED_TEST(B2iSieTest, ToneMapShiftFollowsThePeakWhereverItLies) {
  // The shift is 15 minus the integer bits of the peak gain. 6 needs 3 bits, so 12; a flat 1.0
  // needs none, so 15; a NaN first entry counts as 2^15 and gives 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::string name;
    std::vector<std::pair<int, float>> gains;
    uint32_t size;
    int32_t shift;
  };
  const std::vector<Case> cases = {
      {"6 at the last entry", {{2047, 6.0f}}, 2048, 12},
      {"20 at entry 1029", {{1029, 20.0f}}, 2048, 10},
      {"3 at entry 2046 after a not-a-number", {{5, nan}, {2046, 3.0f}}, 2048, 13},
      {"6 past the size in use", {{1000, 6.0f}}, 1000, 15},
      {"6 at the last entry in use", {{999, 6.0f}}, 1000, 12},
      {"a not-a-number first", {{0, nan}, {7, 6.0f}}, 2048, 0},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.gamma_tm_enable = 1;
    // The flat 1.0 base keeps the peak at 1 wherever no larger gain is placed, so a gain left out
    // of the search gives shift 15.
    std::fill(in.gtm.tone_map, in.gtm.tone_map + 2048, 1.0f);
    for (const auto& [at, gain] : c.gains) in.gtm.tone_map[at] = gain;
    // Only the entries below tone_map_lut_size are searched; with size 1000, index 999 is the last
    // one in and index 1000 is out.
    in.gtm.tone_map_lut_size = c.size;
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(record->gamma_prog_shift, c.shift) << c.name;
  }
}

TYPED_TEST(B2iSieTest, ToneMapTable) {
  struct Case {
    std::string name;
    float value;
    uint32_t size;
    int32_t shift;
    int32_t entry;  // every entry
  };
  // Peak 1: n = 0, shift 15, scale 32767, every entry 32767. Peak 4: n = 2, shift 13, scale 8192,
  // 4 * 8192 = 32768 held to 32767. Peak 0.5: shift 15, 0.5 * 32767 = 16383.5 -> 16384. Peak 2 with
  // size 0: n = 1, shift 14, the curve refused, the flat table at scale 16384. Size 3000 is searched
  // only over the 2048 entries and refused: flat at 8192.
  const std::vector<Case> cases = {
      {"all 1.0", 1.0f, 2048, 15, 32767}, {"all 4.0", 4.0f, 2048, 13, 32767},  {"all 0.5", 0.5f, 2048, 15, 16384},
      {"size 0", 2.0f, 0, 14, 16384},     {"size 3000", 4.0f, 3000, 13, 8192},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.gamma_tm_enable = 1;
    std::fill(in.gtm.tone_map, in.gtm.tone_map + 2048, c.value);
    in.gtm.tone_map_lut_size = c.size;
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(tm_enable(*record), 1) << c.name;
    EXPECT_EQ(record->gamma_prog_shift, c.shift) << c.name;
    // Each case expects a single value across the whole table, so four sample entries stand for
    // all of them.
    for (int i : {0, 1, 256, 512}) EXPECT_EQ(record->tmlut_gen_lut[i], c.entry) << c.name << " entry " << i;
    // The tone-map step register stays 6 whatever the curve and shift.
    EXPECT_EQ(record->tmlut_step, 6) << c.name;
  }
}

TYPED_TEST(B2iSieTest, ColourMatrix) {
  struct Case {
    std::string name;
    Matrix gains_x10;  // gains times 10
    int32_t norm;
    Matrix want;
  };
  // Largest 1.9: n = 1, norm 9: 1.9 * 512 = 972.8 -> 973, -0.9 * 512 = -460.8 -> -461, 1 -> 512.
  // Largest 600: n = 10, norm clamp(0, 1, 15) = 1: 600 * 2 held to 1023, 1 -> 2, -600 -> -1024.
  // All below 1: n = 0, norm 10: 0.5 -> 512.
  const std::vector<Case> cases = {
      {"1.9", {19, -9, 0, 0, 10, 0, 0, 0, 10}, 9, {973, -461, 0, 0, 512, 0, 0, 0, 512}},
      {"600", {6000, 10, 0, 0, -6000, 0, 0, 0, 10}, 1, {1023, 2, 0, 0, -1024, 0, 0, 0, 2}},
      {"0.5", {5, 0, 0, 0, 5, 0, 0, 0, 5}, 10, {512, 0, 0, 0, 512, 0, 0, 0, 512}},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.ccm_enable = 1;
    // The gains are kept in tenths as integers and divided here, so 19 becomes 1.9f and -9 becomes
    // -0.9f.
    for (int i = 0; i < 9; ++i) in.ccm.ccm_gains[i] = static_cast<float>(c.gains_x10[i]) / 10.0f;
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(record->ccm_enable, 1) << c.name;
    // The norm is 10 minus the integer bits n of the largest magnitude, held to [1, 15]. Entries
    // are then held to [-1024, 1023], which is why 600 * 2 becomes 1023 but -600 * 2 becomes
    // -1024.
    EXPECT_EQ(record->ccm_matrix_norm, c.norm) << c.name;
    EXPECT_EQ(as_array(record->ccm_matrix), c.want) << c.name;
  }
}

TYPED_TEST(B2iSieTest, ChromaNoise) {
  struct Case {
    int32_t fir_power;
    std::array<int32_t, 3> fir;
  };
  // p = power / 20. 0: both weights 0, centre 128 held to 127. 20: e1 = 0.367879, e2 = 0.0183156,
  // d = 1.77239: w1 = 26.57 -> 27, w2 = 1.32 -> 1, centre 128 - 56 = 72.
  const std::vector<Case> cases = {{0, {0, 0, 127}}, {20, {1, 27, 72}}};
  // d is 1 + 2 * e1 + 2 * e2 and each side weight is 128 * e / d. The centre is what is left of
  // 128 after two taps of each size: 128 - 2 * (27 + 1) = 72. The array lists the outer tap, then
  // the inner tap, then the centre.
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.cnr_enable = 1;
    // The FIR power is the only input that differs between the cases, so the IIR and coring
    // registers checked below must match in both.
    in.b2i.cnr_fir_power = c.fir_power;
    in.b2i.cnr_iir_power = 33;
    in.b2i.cnr_local_coring_th = 10;
    in.b2i.cnr_global_coring_th = 1;
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0);
    EXPECT_EQ(record->cnr_enable, 1);
    EXPECT_EQ(as_array(record->cnr_fir_weight), c.fir) << c.fir_power;
    // The IIR power 33 is copied straight into the IIR weight register.
    EXPECT_EQ(record->cnr_iir_weight, 33);
    // The local coring knots are 9 and 10 around the threshold 10, then steps of 10919 from 10 up
    // to 32767.
    EXPECT_EQ(as_array(record->x_points_for_local_coring), (std::array<int32_t, 6>{0, 9, 10, 10929, 21848, 32767}));
    EXPECT_EQ(as_array(record->a_points_for_local_coring), (std::array<int32_t, 5>{0, 640, 64, 64, 64}));
    // The global coring knots step by 6553 from 0, whatever the FIR power.
    EXPECT_EQ(as_array(record->b_points_for_global_coring), (std::array<int32_t, 5>{0, 6553, 13106, 19659, 26212}));
  }
}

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
  // Most cases use csc 32 for the BT.601 matrix in bt601. Where a second-generation offset is not
  // held, it is the first's times 64, as in aqua: 128 * 64 = 8192 and -160 * 64 = -10240;
  // brightness 127 gives 127 * 32 = 4064.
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
    // A tuning matrix that only the csc 240 cases read. Scaled by 1.024, 1000 gives 1024, held to
    // 1023, 500 gives 512 and -250 gives -256.
    const int32_t tuning[9] = {1000, 500, 0, -250, 0, 0, 0, 0, 1000};
    std::copy(tuning, tuning + 9, in.vmo_csc.rgb2yuv_coef);
    // Each coefficient set sums to 2 to the power of its norm: 0 + 1 + 1 + 0 twice is 4 = 2^2, and
    // 1 + 3 + 3 + 1 twice is 16 = 2^4.
    const std::array<int32_t, 8> cds = c.mpeg_type != 0 ? std::array<int32_t, 8>{0, 1, 1, 0, 0, 1, 1, 0}
                                                        : std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1};
    {
      // Only the first generation checks the downsampling coefficients, their norm and that csc
      // stays enabled.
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
      // The second generation must give the same matrix, but its offsets come from bias_11 with
      // the wider range.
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
  // csc 0 has no table, so the matrix is built from the luma record's weights, 0.25, 0.5 and 0.25
  // in Q15.
  in.media.csc = 0;
  in.luma.luma_coefs[0] = 8192;
  in.luma.luma_coefs[1] = 16384;
  in.luma.luma_coefs[2] = 8192;
  const auto e10 = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0);
  auto r10 = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  EXPECT_EQ(in.run(&e10, r10.get()), 0);
  // The first generation writes 512 for the U entry of B and the V entry of R directly, while the
  // other chroma entries come from -0.5 * k / 0.75 * 1024.
  EXPECT_EQ(as_array(r10->csc_matrix), (Matrix{256, 512, 256, -171, -341, 512, 512, -341, -171}));
  const auto e11 = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_1);
  auto r11 = unset_record<jeb_rux_isp_b2i_sie_1_1_t>();
  EXPECT_EQ(in.run(&e11, r11.get()), 0);
  // The second generation uses halved differences instead, so its matrix matches the disabled-road
  // bypass matrix for the same weights.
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
  // Drops only the media-format record; the kernel still returns 0 but turns csc off.
  in.has_media = false;
  const auto entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0);
  auto r = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  EXPECT_EQ(in.run(&entry, r.get()), 0);
  EXPECT_EQ(r->csc_enable, 0);
  // The stream-constant defaults stay in place: 354 is the first entry expect_defaults wants.
  EXPECT_EQ(r->csc_matrix[0], 354);  // the defaults of the stream-constant stage
}

TEST(B2iSie, StagesThroughTheClass) {
  RuxKernel_b2i_sie_1_0 kernel;
  // Two compute stages, the stream-constant one and then the per-frame one, called in that order
  // below.
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  Inputs in;
  rux::jeb_rux_b2i_sie_1_0_output output;
  auto record = unset_record<jeb_rux_isp_b2i_sie_1_0_t>();
  // The output object writes into the poisoned record, so the final defaults check reads the same
  // memory.
  output.setOutputDataBuffer(record.get());
  const auto entry = rux_test::make_run_kernel(rux::kernel_id::b2i_sie_1_0);
  // Holds pointers into in, so a field changed on in after this line, such as ccm_enable, still
  // reaches both stages.
  const RuxKernel_b2i_sie_1_0::Inputs inputs{&in.b2i,  &in.gtm,        &in.ccm, &in.effect, &in.manual, &in.wb,
                                             &in.luma, &in.sharpening, &in.dol, &in.media,  &in.vmo_csc};
  in.b2i.ccm_enable = 1;
  EXPECT_EQ(kernel.jeb_wug_compute_b2i_sie_1_0_stream_constant(&entry, inputs, &output), 0);
  // The stream-constant stage leaves mOutputFlag false. Only the per-frame stage, here with
  // ccm_enable on, sets it.
  EXPECT_FALSE(output.mOutputFlag);
  EXPECT_EQ(kernel.jeb_wug_compute_b2i_sie_1_0(&entry, inputs, &output), 0);
  EXPECT_TRUE(output.mOutputFlag);  // the colour matrix was written
  // The per-frame stage runs on every frame.
  EXPECT_TRUE((kernel.*RuxKernel_b2i_sie_1_0::mCallPairs[1].isChanged)(&entry, inputs));
  // An output object without a record: each stage fails with the kernel's message.
  rux::jeb_rux_b2i_sie_1_0_output empty;
  rux_test::LogCapture log;
  // Each stage is run through run_stage with an output that has no record. Each returns -1 and
  // logs one error, which gives the two identical lines below.
  for (const auto& pair : RuxKernel_b2i_sie_1_0::mCallPairs) {
    EXPECT_EQ(RuxKernel_b2i_sie_1_0::run_stage(&kernel, pair.compute, &entry, inputs, &empty), -1);
  }
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: b2i_sie_1_0: no valid output pointer.",
                                                   "JEBRUX: ERROR: b2i_sie_1_0: no valid output pointer."}));
  // Writing the defaults through the output replaces the per-frame result, ccm registers included,
  // so the full default set is expected again.
  b2i_sie_1_0_default(&output);
  expect_defaults(*record, "b2i_sie_1_0_default");
}

// The realistic frame's tuning reaches the kernel through a run: one b2i_sie_1_0 entry, whose record
// follows the 32-byte call-information record and its own 24-byte header.
TEST(B2iSie, RealisticTuningReachesTheRecord) {
  rux_test::RealisticFrame frame;
  rux_test::ProgramGroup group;
  group.add(rux::kernel_id::b2i_sie_1_0);
  // Sized by jeb_rux_get_output_size for a group holding only the b2i_sie_1_0 entry, and filled
  // with zeros.
  std::vector<char> buffer(jeb_rux_get_output_size(group.get()), 0);
  jeb_rux_handle* handle = jeb_rux_init();
  // Stops the test if init fails, so the calls below never get a null handle.
  ASSERT_NE(handle, nullptr);
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  std::vector<jeb_rux_kernel_status> statuses(1);
  uint32_t count = 0;
  EXPECT_EQ(jeb_rux_run(handle, frame.tunings(), &output, group.get(), frame.results(), statuses.data(), &count),
            JEB_ERR_NONE);
  // The run must report JEB_ERR_NONE with count 0.
  EXPECT_EQ(count, 0u);
  jeb_rux_isp_b2i_sie_1_0_t r;
  // Skips the 32-byte call-information record and the 24-byte header, then copies the kernel's
  // record out of the buffer into a local one.
  std::memcpy(&r, buffer.data() + 32 + 24, sizeof r);
  // Every step on; IIR power 8; the edge limit 2000; BT.709 gamma (bin 1: 72).
  EXPECT_EQ(r.sharp_enable, 1);
  EXPECT_EQ(r.gamma_lut_enable, 1);
  EXPECT_EQ(r.tm_lut_enable, 1);
  EXPECT_EQ(r.ccm_enable, 1);
  EXPECT_EQ(r.cnr_enable, 1);
  // Matches the realistic tuning named in the comment above: IIR power 8, edge limit 2000 and
  // BT.709 gamma, where bin 1 reads 72.
  EXPECT_EQ(r.cnr_iir_weight, 8);
  EXPECT_EQ(r.sharp_edge_overshoot, 2000);
  EXPECT_EQ(r.glut_gen_lut[1], 72);
  // Releases the handle that jeb_rux_init returned.
  jeb_rux_deinit(handle);
}

}  // namespace
