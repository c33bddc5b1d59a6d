// Colour-space conversion and chroma resampler kernels: vmo_csc, vmo_csc2, vmo_csc_yuv2rgb, the
// vmo_vcsc family, vcsc_2_0, sie_vcsc1_1, vmo_vcr, vmo_vcr2, vcr_3_1 and vcr3. Expected registers
// are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernels/color/sie_vcsc1_1.h"
#include "kernels/color/vcr3.h"
#include "kernels/color/vcsc_2_0.h"
#include "kernels/color/vmo_csc.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/csc.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/structure_fixture.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;

namespace id = rux::kernel_id;
using Matrix = std::array<int32_t, 9>;

using rux_test::as_array;
using rux_test::kUntouched;

// Returns a record whose bytes are all poison, so any field a kernel leaves alone still equals
// kUntouched afterwards.
template <typename Record>
Record unset_record() {
  Record record;
  rux_test::poison_bytes(static_cast<void*>(&record), sizeof(Record));
  return record;
}

// ---------------------------------------------------------------------------------------------
// vmo_csc

struct VmoCscCase {
  std::string name;
  // Written to media.csc. 48 selects the built-in matrix, 240 scales the tuning coefficients and
  // other codes copy them.
  uint32_t csc;
  int32_t effect;
  // Manual brightness; it moves the Y offset only in the effect cases, and the 240 case shows it
  // ignored.
  int32_t brightness;
  bool drc;
  // DRC saturation gain, used only when drc is true. The two cases fit g = 1 + gain / 1000: -1000
  // gives 0 and 500 gives 1.5.
  int32_t drc_gain;
  Matrix want;
  std::array<int32_t, 3> bias;
};

TEST(VmoCsc, Matrix) {
  // Luma row 3484 + 11716 + 1183 = 16383, while each chroma row sums to zero: -1877 - 6315 + 8192
  // = 0 and 8192 - 7441 - 751 = 0.
  const Matrix bt709{3484, 11716, 1183, -1877, -6315, 8192, 8192, -7441, -751};
  const std::vector<VmoCscCase> cases = {
      {"BT.709", 48, 0, 0, false, 0, bt709, {0, 0, 0}},
      // A DRC gain of -1000: g = 0, both chroma rows 0 before the manual controls.
      {"DRC gain -1000", 48, 0, 0, true, -1000, {3484, 11716, 1183, 0, 0, 0, 0, 0, 0}, {0, 0, 0}},
      // A DRC gain of 500: g = 1.5: -1877 * 1.5 = -2815.5 -> -2815, -6315 -> -9472.5 -> -9472, 8192 ->
      // 12288, -7441 -> -11161.5 -> -11161, -751 -> -1126.5 -> -1126.
      {"DRC gain 500", 48, 0, 0, true, 500, {3484, 11716, 1183, -2815, -9472, 12288, 12288, -11161, -1126}, {0, 0, 0}},
      // csc 240: coef * 16.384: 1000 -> 16384 held to 16383, 601 -> 9846.8 -> 9847; no manual controls.
      {"tuning matrix", 240, 0, 127, false, 0, {16383, 9847, 0, 0, 16383, 0, 0, 0, 16383}, {0, 0, 0}},
      // Another code copies the tuning's coefficients unscaled.
      {"copied", 33, 0, 0, false, 0, {1000, 601, 0, 0, 1000, 0, 0, 0, 1000}, {0, 0, 0}},
      // Black and white with brightness 127: luma row 16383 three times, offset 0 + 4064.
      {"black and white", 48, 64, 127, false, 0, {16383, 16383, 16383, 0, 0, 0, 0, 0, 0}, {4064, 0, 0}},
      // Negative with csc 48: plain negation, Y offset 2^13 - 1.
      {"negative", 48, 128, 0, false, 0, {-3484, -11716, -1183, 1877, 6315, -8192, -8192, 7441, 751}, {8191, 0, 0}},
      // Aqua at 13 offset bits: +1024 / -1280; -1877 / 8 = -234.6 -> -234, -6315 / 8 -> -789, 1024;
      // 8192 / -8 = -1024, -7441 / -8 = 930.1 -> 930, -751 / -8 = 93.9 -> 93.
      {"aqua", 48, 2048, 0, false, 0, {3484, 11716, 1183, -234, -789, 1024, -1024, 930, 93}, {0, 1024, -1280}},
  };
  for (const VmoCscCase& c : cases) {
    auto effect = defaults<rux::jeb_rux_algo_color_effect_t>();
    auto tuning = defaults<rux::jeb_rux_algo_vmo_csc_t>();
    auto media = defaults<rux::jeb_rux_algo_media_format_t>();
    effect.effect = c.effect;
    effect.manual_brightness = c.brightness;
    // Tuning coefficients that only the 240 and 33 cases read; the other cases show they are
    // otherwise ignored.
    const int32_t coefs[9] = {1000, 601, 0, 0, 1000, 0, 0, 0, 1000};
    std::copy(coefs, coefs + 9, tuning.rgb2yuv_coef);
    media.csc = c.csc;
    // Co-siting and lattice are fixed at values that give the 1, 2, 1, 0 filter with nf 3 and
    // uv_bin 1, so only the matrix and bias vary here.
    media.co_siting = 48;
    media.sampling_lattice = 48;
    // make_unique value-initialises the DRC parameters, so only saturation_gain is set by the
    // case.
    auto drc = std::make_unique<jeb_ltm_drc_params>();
    drc->saturation_gain = c.drc_gain;
    const auto entry = rux_test::make_run_kernel(id::vmo_csc);
    auto record = unset_record<jeb_rux_isp_vmo_csc_t>();
    // The DRC record is passed only for the two DRC cases; otherwise the chroma rows keep the
    // unscaled values.
    EXPECT_EQ(jeb_rux_compute_vmo_csc(&entry, &effect, &tuning, &media, c.drc ? drc.get() : nullptr, &record), 0)
        << c.name;
    EXPECT_EQ(as_array(record.m_csc_c_matrix_arr), c.want) << c.name;
    EXPECT_EQ(as_array(record.m_csc_b_vec_arr), c.bias) << c.name;
    EXPECT_EQ(as_array(record.m_chroma_ds_coeff_arr), (std::array<int32_t, 8>{1, 2, 1, 0, 1, 2, 1, 0})) << c.name;
    EXPECT_EQ(record.m_chroma_ds_nf, 3) << c.name;
    EXPECT_EQ(record.m_uv_bin_output, 1) << c.name;
    EXPECT_EQ(record.m_bypass, 0) << c.name;
  }
}

// Co-siting picks the chroma downsampling filter and its nf, and the lattice picks uv_bin.
// Co-siting 0 defers to the entry's first metadata word, and unsupported values log a warning and
// write zeros.
TEST(VmoCsc, ChromaFilterAndBinning) {
  struct Case {
    uint32_t co_siting;
    uint32_t metadata;
    uint32_t lattice;
    std::array<int32_t, 8> filter;
    int32_t nf;
    int32_t uv_bin;
    std::vector<std::string> log;
  };
  const std::string kMeta = "JEBRUX: WARNING: unsupported metadata value in mf_cos_legacy co-siting";
  const std::string kCos = "JEBRUX: WARNING: unsupported co-siting value in media_format";
  // Co-siting 48 and 80 give the same filter. Lattices 0 and 16 give uv_bin 0, 48 gives 1, and 64
  // leaves it unwritten. Co-siting 99 writes zeros but uv_bin is still 1.
  const std::vector<Case> cases = {
      {0, 0, 0, {1, 3, 3, 1, 1, 3, 3, 1}, 4, 0, {}},
      {0, 1, 48, {0, 1, 1, 0, 0, 1, 1, 0}, 2, 1, {}},
      {0, 2, 64, {0, 0, 0, 0, 0, 0, 0, 0}, 0, kUntouched, {kMeta}},
      {32, 0, 16, {3, 2, 0, 0, 2, 1, 0, 0}, 3, 0, {}},
      {48, 0, 48, {1, 2, 1, 0, 1, 2, 1, 0}, 3, 1, {}},
      {64, 0, 64, {0, 1, 1, 0, 0, 1, 1, 0}, 2, kUntouched, {}},
      {80, 0, 48, {1, 2, 1, 0, 1, 2, 1, 0}, 3, 1, {}},
      {99, 0, 48, {0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, {kCos}},
  };
  for (const Case& c : cases) {
    auto effect = defaults<rux::jeb_rux_algo_color_effect_t>();
    auto tuning = defaults<rux::jeb_rux_algo_vmo_csc_t>();
    auto media = defaults<rux::jeb_rux_algo_media_format_t>();
    media.csc = 48;
    media.co_siting = c.co_siting;
    media.sampling_lattice = c.lattice;
    auto entry = rux_test::make_run_kernel(id::vmo_csc);
    // Metadata varies only in rows with co-siting 0, the one value that reads it.
    entry.metadata[0] = c.metadata;
    auto record = unset_record<jeb_rux_isp_vmo_csc_t>();
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_vmo_csc(&entry, &effect, &tuning, &media, nullptr, &record), 0);
    EXPECT_EQ(as_array(record.m_chroma_ds_coeff_arr), c.filter) << c.co_siting << "/" << c.metadata;
    EXPECT_EQ(record.m_chroma_ds_nf, c.nf) << c.co_siting;
    EXPECT_EQ(record.m_uv_bin_output, c.uv_bin) << c.lattice;
    EXPECT_EQ(log.texts(), c.log) << c.co_siting;
  }
}

// Every listed cause returns 0 and sets bypass, leaving the matrix and filter unwritten; only a
// missing output fails.
TEST(VmoCsc, BypassRoads) {
  auto effect = defaults<rux::jeb_rux_algo_color_effect_t>();
  auto tuning = defaults<rux::jeb_rux_algo_vmo_csc_t>();
  auto media = defaults<rux::jeb_rux_algo_media_format_t>();
  const auto enabled = rux_test::make_run_kernel(id::vmo_csc);
  const auto disabled = rux_test::make_run_kernel(id::vmo_csc, 0);
  struct Case {
    std::string name;
    const jeb_isp_vmo_run_kernels* entry;
    bool effect, tuning, media;
  };
  const std::vector<Case> cases = {{"no entry", nullptr, true, true, true},
                                   {"disabled", &disabled, true, true, true},
                                   {"no effect", &enabled, false, true, true},
                                   {"no tuning", &enabled, true, false, true},
                                   {"no media format", &enabled, true, true, false}};
  for (const Case& c : cases) {
    auto record = unset_record<jeb_rux_isp_vmo_csc_t>();
    EXPECT_EQ(jeb_rux_compute_vmo_csc(c.entry, c.effect ? &effect : nullptr, c.tuning ? &tuning : nullptr,
                                      c.media ? &media : nullptr, nullptr, &record),
              0)
        << c.name;
    EXPECT_EQ(record.m_bypass, 1) << c.name;
    EXPECT_EQ(record.m_csc_c_matrix_arr[0], kUntouched) << c.name;
    EXPECT_EQ(record.m_chroma_ds_nf, kUntouched) << c.name;
  }
  rux_test::LogCapture log;
  // With a null output, -1 and one log line, even though all inputs are present.
  EXPECT_EQ(jeb_rux_compute_vmo_csc(&enabled, &effect, &tuning, &media, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: vmo_csc: no valid output pointer."});
}

// ---------------------------------------------------------------------------------------------
// vmo_csc2 and vmo_csc_yuv2rgb

TEST(VmoCsc2, LumaTaps) {
  struct Case {
    std::string name;
    int32_t mode;
    std::array<int32_t, 3> luma;
    int32_t enable;
    int32_t bypass;
    std::array<int32_t, 3> want;
    int32_t want_bypass;
  };
  // Weights normalised to 1, 0, 0: 32768 limited to 32767. 0.25, 0.5, 0.25: 8192, 16384, 8192.
  // Mode 0 with the identity CCM keeps the weights.
  const std::vector<Case> cases = {
      {"1, 0, 0", 2, {20000, 0, 0}, 1, 0, {32767, 0, 0}, 0},
      {"quarter, half, quarter", 2, {8192, 16384, 8192}, 1, 1, {8192, 16384, 8192}, 1},
      {"disabled", 0, {8192, 16384, 8192}, 0, 0, {8192, 16384, 8192}, 1},
  };
  for (const Case& c : cases) {
    auto luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
    auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
    auto csc2 = defaults<rux::jeb_rux_algo_vmo_csc2_t>();
    auto wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
    luma.mode = c.mode;
    std::copy(c.luma.begin(), c.luma.end(), luma.luma_coefs);
    // Passed through to bypass_0_1 while the entry is enabled; the disabled case reports 1 with
    // tuning bypass 0.
    csc2.bypass = c.bypass;
    csc2.use_fir_flag = 0;
    const auto entry = rux_test::make_run_kernel(id::vmo_csc2, c.enable);
    auto record = unset_record<jeb_rux_isp_vmo_csc2_t>();
    EXPECT_EQ(jeb_rux_compute_vmo_csc2(&entry, &luma, &ccm, &csc2, &wb, &record), 0) << c.name;
    EXPECT_EQ(as_array(record.rgb2yuv_coef), c.want) << c.name;
    EXPECT_EQ(record.bypass_0_1, c.want_bypass) << c.name;
    EXPECT_EQ(record.use_fir_flag, 0) << c.name;
  }
  auto luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
  auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
  auto csc2 = defaults<rux::jeb_rux_algo_vmo_csc2_t>();
  const auto entry = rux_test::make_run_kernel(id::vmo_csc2);
  rux_test::LogCapture log;
  // No output gives -1 with a log line. Missing luma or tuning records also give -1, and the
  // record is left unwritten.
  EXPECT_EQ(jeb_rux_compute_vmo_csc2(&entry, &luma, &ccm, &csc2, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: vmo_csc2: no valid output pointer."});
  auto record = unset_record<jeb_rux_isp_vmo_csc2_t>();
  EXPECT_EQ(jeb_rux_compute_vmo_csc2(&entry, nullptr, &ccm, &csc2, nullptr, &record), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_csc2(&entry, &luma, &ccm, nullptr, nullptr, &record), -1);
  EXPECT_EQ(record.bypass_0_1, kUntouched);
}

// The fixed matrix needs no entry or tuning. With coeff_shift 10, 1164 stands for 1164 / 1024,
// about 1.137.
TEST(VmoCscYuv2Rgb, FixedMatrix) {
  auto record = unset_record<jeb_rux_isp_vmo_csc_yuv2rgb_t>();
  EXPECT_EQ(jeb_rux_compute_vmo_csc_yuv2rgb(nullptr, nullptr, &record), 0);
  EXPECT_EQ(record.coeff_shift, 10);
  EXPECT_EQ(as_array(record.yuv_calibration), (std::array<int32_t, 3>{16, 128, 128}));
  EXPECT_EQ(as_array(record.yuv2rgb_coef), (Matrix{1164, 0, 1596, 1164, -391, -813, 1164, 2017, 0}));
  // Even this input-free kernel fails without an output record.
  EXPECT_EQ(jeb_rux_compute_vmo_csc_yuv2rgb(nullptr, nullptr, nullptr), -1);
}

// ---------------------------------------------------------------------------------------------
// vmo_vcsc family

using VcscFn = int32_t (*)(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_vcsc_t*,
                           const rux::jeb_rux_algo_color_correction_matrix_t*,
                           const rux::jeb_rux_algo_linear_rgb2luma_t*, const rux::jeb_rux_algo_wb_gains_accurate_t*,
                           jeb_rux_isp_vmo_vcsc_t*);

// Adapts the stills entry point to the shared VcscFn signature, so one table can drive all three
// kernels.
int32_t run_stills(const jeb_isp_vmo_run_kernels* e, const rux::jeb_rux_algo_vmo_vcsc_t* v,
                   const rux::jeb_rux_algo_color_correction_matrix_t* c, const rux::jeb_rux_algo_linear_rgb2luma_t* l,
                   const rux::jeb_rux_algo_wb_gains_accurate_t* w, jeb_rux_isp_vmo_vcsc_t* r) {
  return jeb_rux_compute_vmo_vcsc_stills(e, v, c, l, w, static_cast<jeb_rux_isp_vmo_vcsc_stills_t*>(r));
}
int32_t run_video(const jeb_isp_vmo_run_kernels* e, const rux::jeb_rux_algo_vmo_vcsc_t* v,
                  const rux::jeb_rux_algo_color_correction_matrix_t* c, const rux::jeb_rux_algo_linear_rgb2luma_t* l,
                  const rux::jeb_rux_algo_wb_gains_accurate_t* w, jeb_rux_isp_vmo_vcsc_t* r) {
  return jeb_rux_compute_vmo_vcsc_video(e, v, c, l, w, static_cast<jeb_rux_isp_vmo_vcsc_video_t*>(r));
}

// coef_matrix holds three rows of four with a zero last column. For the quarter weights, the U row
// is (B - Y) / 2 x 1024 = (-0.25, -0.5, 0.75) / 2 x 1024 = -128, -256, 384. The disabled case
// gives a 512 identity with gain 1 and the FIR alphas at 0.
TEST(VmoVcsc, Matrix) {
  struct Case {
    std::string name;
    int32_t mode;
    std::array<int32_t, 3> luma;
    int32_t enable;
    int32_t alpha;
    std::array<int32_t, 12> coef;
    int32_t gain;
    int32_t fir;
  };
  // 0.25, 0.5, 0.25: peak 0.50002, log2 -0.99994, n = 0: gain 0, scale 1024.
  // 1, 0, 0: peak 1.00002, n = 1: scale 512, gain 1: rows 512, 0, 0; U = (B - Y) / 2: -256, 0, 256;
  // V = (R - Y) / 2 = 0 as Y is R.
  // Mode 5: only the luma row is defined (0), the chroma rows start at 0: peak 0.00002, n < 0.
  const std::vector<Case> cases = {
      {"quarter, half, quarter",
       2,
       {8192, 16384, 8192},
       1,
       100,
       {256, 512, 256, 0, -128, -256, 384, 0, 384, -256, -128, 0},
       0,
       100},
      {"one weight", 2, {32767, 0, 0}, 1, 400, {512, 0, 0, 0, -256, 0, 256, 0, 0, 0, 0, 0}, 1, 341},
      {"disabled", 2, {8192, 16384, 8192}, 0, 100, {512, 0, 0, 0, 0, 512, 0, 0, 0, 0, 512, 0}, 1, 0},
      {"unknown mode", 5, {8192, 16384, 8192}, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
  };
  // The same cases run through all three entry points, so the stills and video variants must match
  // the plain kernel register for register.
  const std::vector<std::pair<std::string, VcscFn>> kernels = {
      {"vmo_vcsc", &jeb_rux_compute_vmo_vcsc}, {"vmo_vcsc_stills", &run_stills}, {"vmo_vcsc_video", &run_video}};
  for (const auto& [kernel, fn] : kernels) {
    for (const Case& c : cases) {
      auto tuning = defaults<rux::jeb_rux_algo_vmo_vcsc_t>();
      auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
      auto luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
      auto wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
      tuning.alpha = c.alpha;
      luma.mode = c.mode;
      std::copy(c.luma.begin(), c.luma.end(), luma.luma_coefs);
      // The entry uses the vmo_vcsc id for all three kernels.
      const auto entry = rux_test::make_run_kernel(id::vmo_vcsc, c.enable);
      auto record = unset_record<jeb_rux_isp_vmo_vcsc_t>();
      rux_test::LogCapture log;
      EXPECT_EQ(fn(&entry, &tuning, &ccm, &luma, &wb, &record), 0) << kernel << " " << c.name;
      EXPECT_EQ(as_array(record.coef_matrix), c.coef) << kernel << " " << c.name;
      EXPECT_EQ(record.gain, c.gain) << kernel << " " << c.name;
      EXPECT_EQ(record.fir_alpha_h, c.fir) << kernel << " " << c.name;
      EXPECT_EQ(record.fir_alpha_v, c.fir) << kernel << " " << c.name;
      EXPECT_EQ(record.bypass, 0) << kernel << " " << c.name;
      EXPECT_EQ(record.t0, 0) << kernel << " " << c.name;
      EXPECT_EQ(record.t2, 0) << kernel << " " << c.name;
    }
    // A missing input: -1, nothing written, no log.
    auto ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
    auto luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
    auto wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
    auto record = unset_record<jeb_rux_isp_vmo_vcsc_t>();
    rux_test::LogCapture log;
    // Unlike vmo_csc, a missing entry here makes the call fail, and it does so without logging.
    EXPECT_EQ(fn(nullptr, nullptr, &ccm, &luma, &wb, &record), -1) << kernel;
    EXPECT_EQ(record.t0, kUntouched) << kernel;
    EXPECT_TRUE(log.lines().empty()) << kernel;
  }
}

// ---------------------------------------------------------------------------------------------
// vcsc_2_0

struct Vcsc20Set {
  // Expected enable flag; all three sets give 1, even for the disabled entry.
  int32_t enable;
  Matrix matrix;
  std::array<int32_t, 8> filter;
  int32_t nf;
  int32_t uv_bin;
};

// Compares one vcsc_2_0 record against a set; the bias vector must be zero in every set.
void expect_vcsc_2_0(const jeb_rux_isp_vcsc_2_0_t& r, const Vcsc20Set& want, const std::string& name) {
  EXPECT_EQ(r.enable, want.enable) << name;
  EXPECT_EQ(as_array(r.csc_c_matrix_arr), want.matrix) << name;
  EXPECT_EQ(as_array(r.csc_b_vec_arr), (std::array<int32_t, 3>{0, 0, 0})) << name;
  EXPECT_EQ(as_array(r.chroma_ds_coeff_arr), want.filter) << name;
  EXPECT_EQ(r.chroma_ds_nf, want.nf) << name;
  EXPECT_EQ(r.uv_bin_output, want.uv_bin) << name;
}

TEST(Vcsc20, ValueSets) {
  // Written with no entry. The luma row 2304 + 30464 + 0 = 32768, and the U and V rows sum to
  // zero.
  const Vcsc20Set defaults_set{
      1, {2304, 30464, 0, -1152, -15232, 16384, 15232, -15232, 0}, {0, 1, 1, 0, 0, 1, 1, 0}, 2, 1};
  // The disabled entry gets a 16383 identity, so the stage passes colours through.
  const Vcsc20Set ineffective{1, {16383, 0, 0, 0, 16383, 0, 0, 0, 16383}, {1, 3, 3, 1, 1, 3, 3, 1}, 4, 0};
  // The enabled conversion: 6963 + 23436 + 2369 = 32768, and -3482 - 11718 + 15200 = 0 and 12902 -
  // 11718 - 1184 = 0.
  const Vcsc20Set conversion{
      1, {6963, 23436, 2369, -3482, -11718, 15200, 12902, -11718, -1184}, {1, 3, 3, 1, 1, 3, 3, 1}, 4, 0};
  // The enabled and disabled entries carry different vcsc_2_0 ids; the expected sets follow the
  // enable flag.
  const auto enabled = rux_test::make_run_kernel(id::vcsc_2_0_6086);
  const auto disabled = rux_test::make_run_kernel(id::vcsc_2_0_21802, 0);
  struct Case {
    std::string name;
    const jeb_isp_vmo_run_kernels* entry;
    const Vcsc20Set* want;
  };
  for (const Case& c : std::vector<Case>{{"no entry", nullptr, &defaults_set},
                                         {"disabled", &disabled, &ineffective},
                                         {"enabled", &enabled, &conversion}}) {
    auto record = unset_record<jeb_rux_isp_vcsc_2_0_t>();
    EXPECT_EQ(jeb_rux_compute_vcsc_2_0(c.entry, &record), 0) << c.name;
    expect_vcsc_2_0(record, *c.want, c.name);
  }
  rux_test::LogCapture log;
  // A missing output is the only failing case, with one log line.
  EXPECT_EQ(jeb_rux_compute_vcsc_2_0(&enabled, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: vcsc_2_0: no valid output pointer."});
}

// Records every hook call, to show each value passes its hook before it is stored.
class RecordingVcscOutput : public rux::jeb_rux_vcsc_2_0_output {
 public:
  void local_hw_set_enable(int32_t v) override { calls.push_back("enable=" + std::to_string(v)); }
  void local_hw_set_chroma_ds_nf(int32_t v) override { calls.push_back("nf=" + std::to_string(v)); }
  void local_hw_set_uv_bin_output(int32_t v) override { calls.push_back("uv=" + std::to_string(v)); }
  // Logs only indices 0 and 8, the first and last coefficients, to keep the expected call list
  // short.
  void local_hw_set_array_csc_c_matrix_arr(int32_t v, unsigned int i) override {
    if (i == 0 || i == 8) calls.push_back("m" + std::to_string(i) + "=" + std::to_string(v));
  }
  std::vector<std::string> calls;
};

// Checks the order in which the stream-constant stage and setDefaultValues call the output hooks,
// and that the getters read the bound record and return 0 for out-of-range indices.
TEST(Vcsc20, HooksAndGetters) {
  RecordingVcscOutput output;
  auto record = unset_record<jeb_rux_isp_vcsc_2_0_t>();
  // The poisoned record becomes the buffer that the getters read back.
  output.setOutputDataBuffer(&record);
  rux::RuxKernel_vcsc_2_0 kernel;
  EXPECT_EQ(kernel.getNumCompute(), 1u);
  const auto enabled = rux_test::make_run_kernel(id::vcsc_2_0_13708);
  // The stage's call sequence carries the enabled conversion set: 6963 first, -1184 last, nf 4 and
  // uv 0.
  EXPECT_EQ(kernel.jeb_wug_compute_vcsc_2_0_stream_constant(&enabled, {}, &output), 0);
  // The stage writes enable first; the sets write it after the tables.
  EXPECT_EQ(output.calls, (std::vector<std::string>{"enable=1", "m0=6963", "m8=-1184", "nf=4", "uv=0"}));
  output.calls.clear();
  // Writes the no-entry set: 2304 first, 0 last, nf 2 and enable 1.
  output.setDefaultValues();
  EXPECT_EQ(output.calls, (std::vector<std::string>{"m0=2304", "m8=0", "nf=2", "enable=1", "uv=1"}));
  EXPECT_EQ(output.local_hw_get_array_csc_c_matrix_arr(0), 2304);
  EXPECT_EQ(output.local_hw_get_array_chroma_ds_coeff_arr(7), 0);
  EXPECT_EQ(output.local_hw_get_chroma_ds_nf(), 2);
  // Past the array: 0, nothing read or written outside it.
  EXPECT_EQ(output.local_hw_get_array_csc_c_matrix_arr(9), 0);
  EXPECT_EQ(output.local_hw_get_array_csc_b_vec_arr(3), 0);
  EXPECT_EQ(output.local_hw_get_array_chroma_ds_coeff_arr(1000000), 0);
}

// ---------------------------------------------------------------------------------------------
// sie_vcsc1_1

TEST(SieVcsc11, Sets) {
  // The luma row 218 + 732 + 74 = 1024 is 1.0 at norm 10, and both chroma rows sum to zero. The
  // identity uses 1023.
  const Matrix conversion{218, 732, 74, -109, -366, 475, 403, -366, -37};
  const Matrix identity{1023, 0, 0, 0, 1023, 0, 0, 0, 1023};
  auto tuning = defaults<rux::jeb_rux_algo_sie_vcsc_t>();
  const auto enabled = rux_test::make_run_kernel(id::sie_vcsc1_1);
  const auto disabled = rux_test::make_run_kernel(id::sie_vcsc1_1, 0);
  struct Case {
    std::string name;
    const jeb_isp_vmo_run_kernels* entry;
    bool tuning;
    Matrix want;
  };
  // Only a present tuning record with a disabled entry gives the identity. A missing tuning record
  // or entry gives the conversion.
  for (const Case& c : std::vector<Case>{{"enabled", &enabled, true, conversion},
                                         {"disabled", &disabled, true, identity},
                                         {"no tuning", &disabled, false, conversion},
                                         {"no entry", nullptr, true, conversion}}) {
    auto record = unset_record<jeb_rux_isp_sie_vcsc1_1_t>();
    EXPECT_EQ(jeb_rux_compute_sie_vcsc1_1(c.entry, c.tuning ? &tuning : nullptr, &record), 0) << c.name;
    // csc_enable reads 1 in every case, including the identity one.
    EXPECT_EQ(record.csc_enable, 1) << c.name;
    EXPECT_EQ(as_array(record.csc_matrix), c.want) << c.name;
    EXPECT_EQ(record.csc_matrix_norm, 10) << c.name;
    EXPECT_EQ(as_array(record.csc_bias_vec), (std::array<int32_t, 3>{0, 0, 0})) << c.name;
    EXPECT_EQ(as_array(record.cds_coeff_array), (std::array<int32_t, 8>{1, 3, 3, 1, 1, 3, 3, 1})) << c.name;
    EXPECT_EQ(record.cds_coeff_array_norm, 4) << c.name;
  }
  rux_test::LogCapture log;
  // A missing output is the only failure, with one log line.
  EXPECT_EQ(jeb_rux_compute_sie_vcsc1_1(&enabled, &tuning, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: sie_vcsc1_1: no valid output pointer."});
}

// The class interface performs no work: it reports two computes, never reports a change, fails its
// compute and leaves the output unwritten.
TEST(SieVcsc11, ClassInterfaceDoesNothing) {
  auto structure = rux_test::make_structure();
  RuxKernel_sie_vcsc1_1 kernel;
  rux::jeb_rux_sie_vcsc1_1_output output;
  auto record = unset_record<jeb_rux_isp_sie_vcsc1_1_t>();
  output.setOutputDataBuffer(&record);
  const auto entry = rux_test::make_run_kernel(id::sie_vcsc1_1);
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  EXPECT_FALSE(kernel.wugIsChanged(&entry, structure.get(), 1));
  EXPECT_EQ(kernel.wugCompute(&entry, structure.get(), 0, &output), -1);
  EXPECT_EQ(record.csc_enable, kUntouched);
}

// ---------------------------------------------------------------------------------------------
// Chroma resamplers

TEST(VmoVcr, Bypass) {
  auto tuning = defaults<rux::jeb_rux_algo_vmo_vcr_t>();
  tuning.bypass = 1;
  const auto enabled = rux_test::make_run_kernel(id::vmo_vcr);
  const auto disabled = rux_test::make_run_kernel(id::vmo_vcr, 0);
  struct Case {
    std::string name;
    const jeb_isp_vmo_run_kernels* entry;
    int32_t tuning_bypass;
    int32_t want;
  };
  // Bypass is 1 with no entry or a disabled entry; with an enabled entry it follows the tuning
  // bypass.
  for (const Case& c : std::vector<Case>{{"no entry", nullptr, 1, 1},
                                         {"enabled", &enabled, 0, 0},
                                         {"enabled, tuning bypass", &enabled, 1, 1},
                                         {"disabled", &disabled, 0, 1}}) {
    tuning.bypass = c.tuning_bypass;
    auto record = unset_record<jeb_rux_isp_vmo_vcr_t>();
    EXPECT_EQ(jeb_rux_compute_vmo_vcr(c.entry, &tuning, &record), 0) << c.name;
    EXPECT_EQ(record.bypass_0_1, c.want) << c.name;
  }
  auto record = unset_record<jeb_rux_isp_vmo_vcr_t>();
  // With an enabled entry a missing tuning record fails without writing. With a disabled entry it
  // succeeds with bypass 1.
  EXPECT_EQ(jeb_rux_compute_vmo_vcr(&enabled, nullptr, &record), -1);
  EXPECT_EQ(record.bypass_0_1, kUntouched);
  EXPECT_EQ(jeb_rux_compute_vmo_vcr(&disabled, nullptr, &record), 0);
  EXPECT_EQ(record.bypass_0_1, 1);
  EXPECT_EQ(jeb_rux_compute_vmo_vcr(&enabled, &tuning, nullptr), -1);
}

TEST(VmoVcr2, Filters) {
  // Each filter's taps sum to 256: 0 + 256, -16 + 144 + 144 - 16, and 128 + 128.
  const std::array<int32_t, 4> identity{0, 256, 0, 0};
  const std::array<int32_t, 4> half_band{-16, 144, 144, -16};
  const std::array<int32_t, 4> averaging{0, 128, 128, 0};
  const auto enabled = rux_test::make_run_kernel(id::vmo_vcr2);
  const auto disabled = rux_test::make_run_kernel(id::vmo_vcr2, 0);
  struct Case {
    std::string name;
    const jeb_isp_vmo_run_kernels* entry;
    bool tuning;
    int32_t enable, mode;
    int32_t bypass;
    std::array<int32_t, 4> p1;
  };
  // Averaging taps and bypass 1 appear only with a disabled entry and tuning enable 1. Mode 0
  // keeps the half-band taps, and tuning enable 0, a missing tuning record or no entry all give
  // bypass 0.
  for (const Case& c : std::vector<Case>{{"enabled, mode 1", &enabled, true, 1, 1, 0, half_band},
                                         {"disabled, mode 1", &disabled, true, 1, 1, 1, averaging},
                                         {"disabled, mode 0", &disabled, true, 1, 0, 1, half_band},
                                         {"disabled, tuning off", &disabled, true, 0, 1, 0, half_band},
                                         {"disabled, no tuning", &disabled, false, 1, 1, 0, half_band},
                                         {"no entry", nullptr, true, 1, 1, 0, half_band}}) {
    auto tuning = defaults<rux::jeb_rux_algo_vmo_vcr2_t>();
    tuning.enable = c.enable;
    tuning.mode = c.mode;
    auto r = unset_record<jeb_rux_isp_vmo_vcr2_t>();
    EXPECT_EQ(jeb_rux_compute_vmo_vcr2(c.entry, c.tuning ? &tuning : nullptr, &r), 0) << c.name;
    EXPECT_EQ(r.bypass_0_1, c.bypass) << c.name;
    // input_format_420 is 1 in every case; vcr3 writes 0 instead.
    EXPECT_EQ(r.input_format_420, 1) << c.name;
    EXPECT_EQ((std::array<int32_t, 4>{r.lpf_p0_c0, r.lpf_p0_c1, r.lpf_p0_c2, r.lpf_p0_c3}), identity) << c.name;
    EXPECT_EQ((std::array<int32_t, 4>{r.lpf_p1_c0, r.lpf_p1_c1, r.lpf_p1_c2, r.lpf_p1_c3}), c.p1) << c.name;
  }
  EXPECT_EQ(jeb_rux_compute_vmo_vcr2(&enabled, nullptr, nullptr), -1);
}

TEST(Vcr31, Matrix) {
  const Matrix identity{2048, 0, 0, 0, 2048, 0, 0, 0, 2048};
  const Matrix yuv_to_rgb{2048, 0, 4096, 2048, -414, -1217, 2048, 4096, 0};
  auto gains_accurate = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
  auto gains = defaults<rux::jeb_rux_algo_wb_gains_t>();
  const auto enabled = rux_test::make_run_kernel(id::vcr_3_1);
  const auto disabled = rux_test::make_run_kernel(id::vcr_3_1, 0);
  struct Case {
    std::string name;
    const jeb_isp_vmo_run_kernels* entry;
    bool accurate, plain;
    Matrix want;
  };
  // The YUV-to-RGB matrix appears only with an enabled entry and both gain records. Every other
  // case gets the 2048 identity, with enable still 1.
  for (const Case& c : std::vector<Case>{{"enabled", &enabled, true, true, yuv_to_rgb},
                                         {"disabled", &disabled, true, true, identity},
                                         {"no gains", &enabled, true, false, identity},
                                         {"no accurate gains", &enabled, false, true, identity},
                                         {"no entry", nullptr, true, true, identity}}) {
    auto r = unset_record<jeb_rux_isp_vcr_3_1_t>();
    EXPECT_EQ(jeb_rux_compute_vcr_3_1(c.entry, c.accurate ? &gains_accurate : nullptr, c.plain ? &gains : nullptr, &r),
              0)
        << c.name;
    EXPECT_EQ(r.enable, 1) << c.name;
    EXPECT_EQ(r.nb1, 0) << c.name;
    EXPECT_EQ(r.nb2, 0) << c.name;
    EXPECT_EQ(r.nb3, 0) << c.name;
    EXPECT_EQ(as_array(r.yuv2rgb_matrix), c.want) << c.name;
  }
  rux_test::LogCapture log;
  // A missing output is the only failure, with one log line.
  EXPECT_EQ(jeb_rux_compute_vcr_3_1(&enabled, &gains_accurate, &gains, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: vcr_3_1: no valid output pointer."});
}

TEST(Vcr3, Flags) {
  auto tuning = defaults<rux::jeb_rux_algo_vcr3_t>();
  const auto enabled = rux_test::make_run_kernel(id::vcr3);
  const auto disabled = rux_test::make_run_kernel(id::vcr3, 0);
  struct Case {
    std::string name;
    const jeb_isp_vmo_run_kernels* entry;
    bool tuning;
    int32_t bypass;
  };
  // Bypass 0 appears only with a disabled entry and a present tuning record. An enabled entry, a
  // missing tuning record or no entry all give 1.
  for (const Case& c : std::vector<Case>{{"enabled", &enabled, true, 1},
                                         {"disabled", &disabled, true, 0},
                                         {"no tuning", &disabled, false, 1},
                                         {"no entry", nullptr, true, 1}}) {
    auto r = unset_record<jeb_rux_isp_vcr3_t>();
    EXPECT_EQ(jeb_rux_compute_vcr3(c.entry, c.tuning ? &tuning : nullptr, &r), 0) << c.name;
    EXPECT_EQ(r.bypass_0_1, c.bypass) << c.name;
    EXPECT_EQ(r.input_format_420, 0) << c.name;
  }
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vcr3(&enabled, &tuning, nullptr), -1);
  // A missing output is the only failing case, with one log line.
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: vcr3: no valid output pointer."});
}

}  // namespace
