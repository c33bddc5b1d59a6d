// Output scaler family of the scaler stage (sc_outputscaler_dp, _dp_1_1, _ppp, _ppp_1_1) and the
// luma low-pass filter sc_ylpf.
#include "kernels/geometry/sc_outputscaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using rux_test::make_resolution;
using rux_test::make_run_kernel;

using Expected = std::vector<std::pair<std::string, int32_t>>;

// The record's fields by name; array elements as name[index].
template <typename Record>
std::map<std::string, int32_t> fields_of(const Record& r) {
  // Builds a flat name-to-value view of the compared fields so that a case lists only the fields
  // it cares about. The names must match the Expected strings exactly, because check_all looks
  // each one up with at().
  std::map<std::string, int32_t> f = {
      {"bypass", r.bypass},
      {"block_width", r.block_width},
      {"block_height", r.block_height},
      {"chunk_width", r.chunk_width},
      {"chunk_height", r.chunk_height},
      {"input_image_y_start_column", r.input_image_y_start_column},
      {"in_width_y", r.in_width_y},
      {"in_height_y", r.in_height_y},
      {"in_width_uv", r.in_width_uv},
      {"in_height_uv", r.in_height_uv},
      {"out_width_y", r.out_width_y},
      {"out_height_y", r.out_height_y},
      {"out_width_uv", r.out_width_uv},
      {"out_height_uv", r.out_height_uv},
      {"updown_sel", r.updown_sel},
      {"scaling_ratio", r.scaling_ratio},
      {"phase_init_y_top", r.phase_init_y_top},
      {"phase_init_y_left", r.phase_init_y_left},
      {"phase_init_uv_top", r.phase_init_uv_top},
      {"phase_init_uv_left", r.phase_init_uv_left},
      {"pad_left_y", r.pad_left_y},
      {"pad_left_uv", r.pad_left_uv},
      {"pad_right_y", r.pad_right_y},
      {"pad_right_uv", r.pad_right_uv},
      {"pad_top_y", r.pad_top_y},
      {"pad_top_uv", r.pad_top_uv},
      {"pad_bttm_y", r.pad_bttm_y},
      {"pad_bttm_uv", r.pad_bttm_uv},
      {"exp_shift", r.exp_shift},
      {"output0_out_y_left_crop", r.output0_out_y_left_crop},
      {"output0_out_uv_left_crop", r.output0_out_uv_left_crop},
      {"output0_out_y_top_crop", r.output0_out_y_top_crop},
      {"output0_out_uv_top_crop", r.output0_out_uv_top_crop},
  };
  // Holds 128 luma and 64 chroma table entries. The bank cases check mirroring across the luma
  // range, pairing index i with 127 - i: 0 with 127, 60 with 67, and 63 with 64.
  for (int i = 0; i < 128; ++i) f["coeff_lut_y[" + std::to_string(i) + "]"] = r.coeff_lut_y[i];
  for (int i = 0; i < 64; ++i) f["coeff_lut_uv[" + std::to_string(i) + "]"] = r.coeff_lut_uv[i];
  return f;
}

// One scenario, run against each of the four scaler variants. has_params and has_resolution decide
// whether the tuning record and the resolution info are passed or replaced by null. meta32, meta36
// and meta40 go to entry.metadata[0], [1] and [2] in that order. tuning_bypass and
// luma_filter_type fill the tuning record. result is the expected return value, and log is the
// exact list of captured messages.
struct Case {
  const char* name;
  bool has_params, has_resolution;
  int32_t enable;
  jeb_isp_vmo_resolution_info info;
  uint32_t meta32, meta36, meta40;
  int32_t tuning_bypass, luma_filter_type;
  int32_t result;
  Expected expected;
  std::vector<std::string> log;
};

// 1920x1080 to 960x540 with siting (0.25, 0): R = 1024, pads 3/4 (luma), 1/2 (chroma).
const Expected kHalf = {{"bypass", 0},
                        {"updown_sel", 2},
                        {"block_width", 128},
                        {"block_height", 32},
                        {"chunk_width", 128},
                        {"chunk_height", 32},
                        {"in_width_y", 1920},
                        {"in_height_y", 1080},
                        {"in_width_uv", 960},
                        {"in_height_uv", 540},
                        {"out_width_y", 960},
                        {"out_height_y", 540},
                        {"out_width_uv", 480},
                        {"out_height_uv", 270},
                        {"scaling_ratio", 1024},
                        {"pad_left_y", 3},
                        {"pad_top_y", 3},
                        {"pad_right_y", 4},
                        {"pad_bttm_y", 4},
                        {"pad_left_uv", 1},
                        {"pad_top_uv", 1},
                        {"pad_right_uv", 2},
                        {"pad_bttm_uv", 2},
                        {"phase_init_y_left", 992},
                        {"phase_init_y_top", 992},
                        {"phase_init_uv_left", 736},
                        {"phase_init_uv_top", 736},
                        {"exp_shift", 2},
                        {"output0_out_y_left_crop", 3},
                        {"output0_out_uv_left_crop", 1},
                        {"output0_out_y_top_crop", 3},
                        {"output0_out_uv_top_crop", 1},
                        {"input_image_y_start_column", 0},
                        // bank 1 as stored (gain 1): row 0, row 7, row 31; chroma rows 0 and 31
                        {"coeff_lut_y[0]", 0},
                        {"coeff_lut_y[1]", 2},
                        {"coeff_lut_y[2]", 127},
                        {"coeff_lut_y[3]", -2},
                        {"coeff_lut_y[28]", -3},
                        {"coeff_lut_y[31]", -9},
                        {"coeff_lut_y[124]", 0},
                        {"coeff_lut_y[126]", 0},
                        {"coeff_lut_y[125]", 127},
                        {"coeff_lut_uv[0]", 3},
                        {"coeff_lut_uv[1]", 125},
                        {"coeff_lut_uv[62]", 125},
                        {"coeff_lut_uv[63]", 3}};

// Shared by all four variant tests, so every variant must produce the same fields for the same
// input. Expectations are partial, and fields a case does not name are not checked. The expected
// scaling_ratio values fit 2048 times the smaller size over the larger: 960/1920 gives 1024,
// 1440/1920 gives 1536, the 2x upscale 960/1920 gives 1024, 480/1920 gives 512, and 100/1920 gives
// 106.7, rounded to 107.
const std::vector<Case>& cases() {
  // Expected when the tuning record or resolution info is absent, or when the output height is 0.
  // The record then carries bypass defaults that do not follow the given 1920x1080 input; for
  // example, in_width_y is 4208 and out_height_y is 3120.
  const std::string missing =
      "JEBRUX: WARNING: Outputscaler: Input parameters missing or invalid, setting default values (=bypass).";
  // Cases that log an error or fall back to defaults expect 32; computed and passed-through cases
  // expect 0. In the three-quarters case the luma and chroma banks are multiplied by 0.75, with
  // halves rounded away from zero: 61 becomes 45.75, rounded to 46, and chroma 3 and 125 become 2
  // and 94. The half-size case keeps gain 1, because 0.5 lies outside the range where gain is
  // applied. luma_filter_type selects the bank: 0, 1 or 2.
  static const std::vector<Case> table = {
      {"half size, bank 1", true, true, 1, make_resolution(1920, 1080, 960, 540), 0, 0, 0, 0, 1, 0, kHalf, {}},
      {"three quarters: banks scaled by 0.75",
       true,
       true,
       1,
       make_resolution(1920, 1080, 1440, 810),
       0,
       0,
       0,
       0,
       1,
       0,
       {{"scaling_ratio", 1536},
        {"pad_left_y", 2},
        {"pad_right_y", 2},
        {"phase_init_y_left", 992},
        {"pad_left_uv", 1},
        {"phase_init_uv_left", 352},
        {"phase_init_uv_top", 352},
        {"exp_shift", 3},
        {"out_width_y", 1440},
        {"out_height_y", 810},
        {"out_width_uv", 720},
        {"out_height_uv", 405},
        {"chunk_width", 128},
        {"chunk_height", 32},
        // row 0: 0 2 127 -2 -> 0 2 95 -2; row 7: -3 29 111 -9 -> -2 22 83 -7; row 17 tap 2: 61 -> 46
        {"coeff_lut_y[0]", 0},
        {"coeff_lut_y[1]", 2},
        {"coeff_lut_y[2]", 95},
        {"coeff_lut_y[3]", -2},
        {"coeff_lut_y[28]", -2},
        {"coeff_lut_y[29]", 22},
        {"coeff_lut_y[30]", 83},
        {"coeff_lut_y[31]", -7},
        {"coeff_lut_y[70]", 46},
        {"coeff_lut_uv[0]", 2},
        {"coeff_lut_uv[1]", 94}},
       {}},
      {"bank 0, mirrored second half",
       true,
       true,
       1,
       make_resolution(1920, 1080, 960, 540),
       0,
       0,
       0,
       0,
       0,
       0,
       {{"coeff_lut_y[0]", 0},
        {"coeff_lut_y[1]", 33},
        {"coeff_lut_y[2]", 61},
        {"coeff_lut_y[3]", 31},
        {"coeff_lut_y[60]", 11},
        {"coeff_lut_y[63]", 12},
        {"coeff_lut_y[64]", 12},
        {"coeff_lut_y[67]", 11},
        {"coeff_lut_y[124]", 31},
        {"coeff_lut_y[125]", 61},
        {"coeff_lut_y[126]", 33},
        {"coeff_lut_y[127]", 0}},
       {}},
      {"bank 2, mirrored second half",
       true,
       true,
       1,
       make_resolution(1920, 1080, 960, 540),
       0,
       0,
       0,
       0,
       2,
       0,
       {{"coeff_lut_y[0]", -1},
        {"coeff_lut_y[2]", 127},
        {"coeff_lut_y[61]", 87},
        {"coeff_lut_y[62]", 93},
        {"coeff_lut_y[65]", 93},
        {"coeff_lut_y[66]", 87},
        {"coeff_lut_y[127]", -1}},
       {}},
      {"siting words 0, 1: (0.25, -0.25)",
       true,
       true,
       1,
       make_resolution(1920, 1080, 960, 540),
       0,
       1,
       0,
       0,
       1,
       0,
       {{"pad_left_uv", 2},
        {"phase_init_uv_left", 224},
        {"pad_right_uv", 2},
        {"pad_top_uv", 1},
        {"phase_init_uv_top", 736}},
       {}},
      {"siting words 1, 0: (0, 0.25)",
       true,
       true,
       1,
       make_resolution(1920, 1080, 960, 540),
       1,
       0,
       0,
       0,
       1,
       0,
       {{"pad_left_uv", 1}, {"phase_init_uv_left", 480}, {"pad_right_uv", 3}},
       {}},
      {"unit scale with equal siting words: bypass over the R = 2048 fields",
       true,
       true,
       1,
       make_resolution(1920, 1080, 1920, 1080),
       0,
       0,
       0,
       0,
       1,
       0,
       {{"bypass", 1},
        {"updown_sel", 2},
        {"scaling_ratio", 2048},
        {"pad_left_y", 1},
        {"pad_right_y", 2},
        {"phase_init_y_left", 2016},
        {"pad_left_uv", 0},
        {"phase_init_uv_left", 2016},
        {"exp_shift", 3},
        {"chunk_width", 128},
        {"chunk_height", 16},
        {"out_width_y", 1920},
        {"out_height_y", 1080}},
       {}},
      {"unit scale with different siting words: not bypassed",
       true,
       true,
       1,
       make_resolution(1920, 1080, 1920, 1080),
       1,
       0,
       0,
       0,
       1,
       0,
       {{"bypass", 0}, {"updown_sel", 2}},
       {}},
      {"2x upscale",
       true,
       true,
       1,
       make_resolution(960, 540, 1920, 1080),
       0,
       0,
       0,
       0,
       1,
       0,
       {{"bypass", 0},
        {"updown_sel", 1},
        {"scaling_ratio", 1024},
        {"phase_init_y_top", 32},
        {"phase_init_y_left", 32},
        {"phase_init_uv_top", 32},
        {"phase_init_uv_left", 32},
        {"chunk_width", 64},
        {"chunk_height", 8},
        {"out_width_y", 1920},
        {"out_height_y", 1080},
        {"out_width_uv", 960},
        {"out_height_uv", 540},
        {"exp_shift", 0},
        {"pad_left_y", 1},
        {"pad_left_uv", 0},
        {"pad_right_y", 2},
        {"pad_right_uv", 1},
        {"pad_top_y", 1},
        {"pad_top_uv", 0},
        {"pad_bttm_y", 2},
        {"pad_bttm_uv", 1},
        {"coeff_lut_y[0]", 0},
        {"coeff_lut_y[2]", 127},
        {"coeff_lut_y[3]", 1},
        {"coeff_lut_y[124]", -2},
        {"coeff_lut_y[125]", 127},
        {"coeff_lut_uv[0]", 1},
        {"coeff_lut_uv[1]", 127},
        {"coeff_lut_uv[2]", 4},
        {"coeff_lut_uv[3]", 124},
        {"coeff_lut_uv[60]", 120},
        {"coeff_lut_uv[62]", 123},
        {"coeff_lut_uv[63]", 5}},
       {}},
      {"4x upscale: past the maximum, still computed",
       true,
       true,
       1,
       make_resolution(480, 270, 1920, 1080),
       0,
       0,
       0,
       0,
       1,
       32,
       {{"updown_sel", 1},
        {"scaling_ratio", 512},
        {"phase_init_y_top", 32},
        {"phase_init_uv_top", 32},
        {"chunk_width", 32},
        {"chunk_height", 4}},
       {"JEBRUX: ERROR: Outputscaler: Scale 4.000000 > maximum upscale 3.000000!"}},
      {"downscale past the minimum, still computed",
       true,
       true,
       1,
       make_resolution(1920, 1080, 100, 56),
       0,
       0,
       0,
       0,
       1,
       32,
       {{"updown_sel", 2}, {"scaling_ratio", 107}},
       {"JEBRUX: ERROR: Outputscaler: Scale 0.052083 < minimum downscale 0.087890!"}},
      {"metadata word 40 = 10: luma height 538 to a multiple of 4",
       true,
       true,
       1,
       make_resolution(1920, 1076, 960, 538),
       0,
       0,
       10,
       0,
       1,
       0,
       {{"out_height_y", 536},
        {"out_height_uv", 268},
        {"output0_out_y_top_crop", 5},
        {"output0_out_uv_top_crop", 2},
        {"out_width_y", 960}},
       {}},
      {"tuning bypass: computed, then passed through",
       true,
       true,
       1,
       make_resolution(1920, 1080, 960, 540),
       0,
       0,
       0,
       1,
       1,
       0,
       {{"bypass", 1},
        {"updown_sel", 0},
        {"out_width_y", 1920},
        {"out_height_y", 1080},
        {"out_width_uv", 960},
        {"out_height_uv", 540},
        {"scaling_ratio", 1024},
        {"phase_init_y_left", 992}},
       {}},
      {"disabled entry: passed through",
       true,
       true,
       0,
       make_resolution(1920, 1080, 960, 540),
       0,
       0,
       0,
       0,
       1,
       0,
       {{"bypass", 1}, {"updown_sel", 0}, {"out_width_y", 1920}, {"out_height_uv", 540}},
       {}},
      {"no tuning record: bypass defaults",
       false,
       true,
       1,
       make_resolution(1920, 1080, 960, 540),
       0,
       0,
       0,
       0,
       1,
       32,
       {{"bypass", 1},
        {"updown_sel", 0},
        {"block_width", 128},
        {"chunk_height", 16},
        {"in_width_y", 4208},
        {"in_height_uv", 1560},
        {"out_height_y", 3120},
        {"scaling_ratio", 2048},
        {"phase_init_uv_left", 2016},
        {"pad_left_y", 1},
        {"pad_left_uv", 0},
        {"pad_right_y", 2},
        {"pad_right_uv", 1},
        {"pad_bttm_uv", 1},
        {"exp_shift", 3},
        {"output0_out_y_top_crop", 3},
        {"output0_out_uv_left_crop", 1},
        {"coeff_lut_y[2]", 127},
        {"coeff_lut_y[3]", -2},
        {"coeff_lut_uv[0]", 3}},
       {missing}},
      {"no resolution information: bypass defaults",
       true,
       false,
       1,
       {},
       0,
       0,
       0,
       0,
       1,
       32,
       {{"bypass", 1}, {"updown_sel", 0}, {"scaling_ratio", 2048}},
       {missing}},
      {"output height 0: bypass defaults",
       true,
       true,
       1,
       make_resolution(1920, 1080, 960, 0),
       0,
       0,
       0,
       0,
       1,
       32,
       {{"bypass", 1}, {"out_width_y", 4208}},
       {missing}},
  };
  // Returned by reference to the static, so the 17 cases are built once for all four variant
  // tests. In the word-40 case the 538-row luma output drops to 536. The top crops grow from 3 and
  // 1 in kHalf to 5 and 2.
  return table;
}

// One body drives every variant. Compute receives the run-kernel entry, a tuning pointer that may
// be null, and the output record, and returns an int32_t status.
template <typename Tuning, typename Record, int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const Tuning*, Record*)>
void check_all(jeb_rux_uuid uuid) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, so the log comparison sees only messages from this case's
    // Compute call.
    rux_test::LogCapture log;
    // Copied to a local so the entry can point at it; the pointer stays valid for the whole
    // iteration.
    jeb_isp_vmo_resolution_info info = c.info;
    // Passing nullptr here is how the no-resolution case reaches the bypass defaults.
    jeb_isp_vmo_run_kernels entry = make_run_kernel(uuid, c.enable, c.has_resolution ? &info : nullptr);
    entry.metadata[0] = c.meta32;
    entry.metadata[1] = c.meta36;
    entry.metadata[2] = c.meta40;
    // Value-initialised, so every tuning field other than bypass and luma_filter_type is zero.
    Tuning params{};
    params.bypass = c.tuning_bypass;
    params.luma_filter_type = c.luma_filter_type;
    // Poisoned, so a field that Compute leaves unwritten shows up as a mismatch wherever a case
    // names it.
    auto record = rux_test::poisoned<Record>();
    EXPECT_EQ(Compute(&entry, c.has_params ? &params : nullptr, record.get()), c.result);
    const auto fields = fields_of(*record);
    // at() throws on a misspelt field name, so the case fails instead of comparing against a
    // default-constructed zero.
    for (const auto& [name, value] : c.expected) EXPECT_EQ(fields.at(name), value) << name;
    // Compared as a whole list, so an extra or missing message fails the case. Cases with {} must
    // log nothing at all.
    EXPECT_EQ(log.texts(), c.log);
  }
}

// The kernel id passed in is the uuid placed in the run-kernel entry for every case.
TEST(ScOutputScaler, Dp) {
  check_all<rux::jeb_rux_algo_sc_outputscaler_dp_t, jeb_rux_isp_sc_outputscaler_dp_t,
            &jeb_rux_compute_sc_outputscaler_dp>(rux::kernel_id::sc_outputscaler_dp);
}
TEST(ScOutputScaler, Dp11) {
  check_all<rux::jeb_rux_algo_sc_outputscaler_dp_1_1_t, jeb_rux_isp_sc_outputscaler_dp_1_1_t,
            &jeb_rux_compute_sc_outputscaler_dp_1_1>(rux::kernel_id::sc_outputscaler_dp_1_1);
}
TEST(ScOutputScaler, Ppp) {
  check_all<rux::jeb_rux_algo_sc_outputscaler_ppp_t, jeb_rux_isp_sc_outputscaler_ppp_t,
            &jeb_rux_compute_sc_outputscaler_ppp>(rux::kernel_id::sc_outputscaler_ppp);
}
TEST(ScOutputScaler, Ppp11) {
  check_all<rux::jeb_rux_algo_sc_outputscaler_ppp_1_1_t, jeb_rux_isp_sc_outputscaler_ppp_1_1_t,
            &jeb_rux_compute_sc_outputscaler_ppp_1_1>(rux::kernel_id::sc_outputscaler_ppp_1_1);
}

// Tests the coefficient gain directly. Values are multiplied by the factor and rounded half away
// from zero: 0.75 × 2 = 1.5 gives 2, and 0.75 × -2 = -1.5 gives -2. Results are kept within ±127,
// and at exactly 0.5 or 1.5 the values are left unchanged.
TEST(ScOutputScaler, GainFitOnlyBetweenHalfAndOneAndAHalf) {
  struct Case {
    float factor;
    std::vector<int> in, out;
  };
  const std::vector<Case> cases = {
      {0.75f, {61, 127, -9, 2, -2}, {46, 95, -7, 2, -2}},
      {1.4f, {100, -100, 3}, {127, -127, 4}},  // 140 and -140 kept within +-127
      {0.5f, {61, 127}, {61, 127}},            // bounds excluded
      {1.5f, {61, 127}, {61, 127}},
  };
  for (const Case& c : cases) {
    std::vector<int> values = c.in;
    // Works in place on the first values.size() entries.
    jeb_rux_compute_sc_outputscaler_lut_scaling(c.factor, static_cast<int>(values.size()), values.data());
    EXPECT_EQ(values, c.out) << c.factor;
  }
}

// With every pointer null the call returns -1 and logs one fatal error.
TEST(ScOutputScaler, MissingRecordIsAnError) {
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_sc_outputscaler_ppp(nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: Outputscaler: Fatal error: no valid output!"});
}

// sc_ylpf writes the same kernel vector and decimation mode 2 in all three cases. Only m_bypass
// depends on the entry: it is 1 for a disabled entry, and a null entry counts as enabled. A null
// record returns -1.
TEST(ScYlpf, FixedKernelsAndBypassOnlyForADisabledEntry) {
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    int32_t bypass;
  };
  for (const Case& c : {Case{"enabled", true, 1, 0}, Case{"disabled", true, 0, 1}, Case{"no entry", false, 1, 0}}) {
    jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::sc_ylpf, c.enable);
    auto record = rux_test::poisoned<jeb_rux_isp_sc_ylpf_t>();
    EXPECT_EQ(jeb_rux_compute_sc_ylpf(c.has_entry ? &entry : nullptr, record.get()), 0) << c.name;
    EXPECT_EQ(record->m_bypass, c.bypass) << c.name;
    EXPECT_EQ(std::vector<int32_t>(record->m_vec_kernels, record->m_vec_kernels + 8),
              (std::vector<int32_t>{0, 1, 1, 0, 0, 1, 1, 0}));
    EXPECT_EQ(record->m_decimationmode, 2);
  }
  EXPECT_EQ(jeb_rux_compute_sc_ylpf(nullptr, nullptr), -1);
}

}  // namespace
