// Input scalers vmo_inputscaler and vmo_inputscalerv2: factor choice, normalisation, anti-aliasing
// rows, white-balance gains, the green gain folded into the green kernel, and the record clamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using rux_test::make_resolution;
using rux_test::make_run_kernel;

using Expected = std::vector<std::pair<std::string, std::vector<int32_t>>>;

template <typename Record>
std::map<std::string, std::vector<int32_t>> fields_of(const Record& r) {
  auto v = [](const auto& a) { return std::vector<int32_t>(std::begin(a), std::end(a)); };
  return {
      {"bypass", {r.block_bypass, r.demo_bypass, r.scaler_bypass}},
      {"ratio", {r.vnumerator, r.hnumerator, r.vdenominator, r.hdenominator}},
      {"norm", {r.norm_mul, r.norm_shift, r.shift_to_lb}},
      {"frame", {r.Input_Frame_Width, r.output_height, r.output_width}},
      {"gains", {r.r_wb_gain, r.g_wb_gain, r.b_wb_gain, r.bayer_type}},
      {"fixed", {r.output_sensor_mode, r.input_is_bayer, r.input_sensor_mode, r.is_ul_w}},
      {"lut_values", v(r.lut_values)},
      {"lut_shifts1", v(r.lut_shifts1)},
      {"lut_output_values", v(r.lut_output_values)},
      {"kernel_g_coef", v(r.kernel_g_coef)},
      {"kernel_g_norm", {r.kernel_g_norm}},
      {"cbi_r_wgt[0..23]", std::vector<int32_t>(r.cbi_r_wgt, r.cbi_r_wgt + 24)},
      {"cbi_b_pos[72..95]", std::vector<int32_t>(r.cbi_b_pos + 72, r.cbi_b_pos + 96)},
      {"cbi_g", {r.cbi_g_pos[0], r.cbi_g_pos[95], r.cbi_g_wgt[0], r.cbi_g_wgt[95]}},
      {"cbf", {r.cbf_div_cu_x[1], r.cbf_div_cu_y[10], r.cbf_div_cu_slope[0]}},
      {"wb_matrix", v(r.wb_matrix)},
  };
}

const std::vector<int32_t> kFixedKernel = {460, 162, 64, -17, -67, 16};
const std::vector<int32_t> kFixedLutValues = {1,    513,   1281,  1537,  2305,  3073,  4353,  6017,
                                              7809, 10083, 14564, 26215, 26215, 26215, 26215, 26215};
const std::vector<int32_t> kFixedOutputValues = {255, 128, 48, 40, 28, 20, 15, 10, 8, 6, 4, 2, 2, 2, 2, 2};
const std::vector<int32_t> kUnitLutValues = {384,  768,  1152, 1536, 1920,  2304,  2688,  3456,
                                             4224, 4992, 6528, 8064, 11904, 17664, 24704, 32640};
const std::vector<int32_t> kUnitOutputValues = {255, 64, 36, 25, 19, 16, 13, 11, 9, 7, 6, 5, 3, 2, 2, 1};
const std::vector<int32_t> kLowLutValues = {2048,  4096,  6144,  8192,  10240, 12288, 14336, 16384,
                                            18432, 20480, 22528, 24576, 26624, 28672, 30720, 32767};
const std::vector<int32_t> kLowOutputValues = {255, 236, 222, 208, 200, 191, 184, 176,
                                               168, 161, 156, 148, 144, 138, 134, 130};
const std::vector<int32_t> kHighOutputValues = {255, 156, 114, 92, 74, 64, 56, 47, 38, 33, 28, 24, 18, 13, 9, 7};

struct Gains {
  float gr, r, b, gb;
};

// A resolution record with an output crop (left, top, right, bottom).
jeb_isp_vmo_resolution_info with_output_crop(jeb_isp_vmo_resolution_info info, jeb_rectangle crop) {
  info.output_crop = crop;
  return info;
}

struct Case {
  const char* name;
  bool has_entry, has_resolution, has_gains;
  int32_t enable;
  jeb_isp_vmo_resolution_info info;
  int32_t block_bypass, demo_bypass, scaler_bypass, aliasing;
  Gains gains;
  Expected expected;
  std::vector<std::string> log;
};

const std::string kPrefix = "JEBRUX: ERROR: jeb_rux_compute_inputscaler: ";

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {"equal sizes: the unit row",
       true,
       true,
       false,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       0,
       {},
       {{"bypass", {0, 0, 1}},
        {"ratio", {6, 6, 13, 13}},
        {"norm", {3, 5, 4}},
        {"frame", {4208, 3120, 4208}},
        {"gains", {4096, 4096, 4096, 2}},
        {"fixed", {1, 1, 1, 1}},
        {"lut_values", kFixedLutValues},
        {"lut_shifts1", {1, 0, 2, 3, 3, 4, 4, 5, 4, 5, 5, 6, 6, 6, 6, 6}},
        {"lut_output_values", kFixedOutputValues},
        {"kernel_g_coef", kFixedKernel},
        {"kernel_g_norm", {9}},
        {"cbi_r_wgt[0..23]", {1, 1, 2, 2, 1, 1, 2, 1, 1, 1, 1, 7, 1, 1, 1, 1, 7, 7, 1, 2, 1, 1, 2, 1}},
        {"cbi_b_pos[72..95]", {3, 4, 5, 9, 10, 11, 4, 5, 10, 11, 1, 1, 10, 4, 9, 11, 16, 10, 4, 10, 16, 5, 11, 17}},
        {"cbi_g", {0, 0, 0, 0}},
        {"cbf", {3635, 551, -970}},
        {"wb_matrix", {0, 1, 0, 1, 2, 0, 2, 0, 0, 1, 0, 1, 2, 0, 2, 0}}},
       {}},
      {"equal sizes, aliasing 1: row 1",
       true,
       true,
       false,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       1,
       {},
       {{"lut_values", kUnitLutValues},
        {"lut_output_values", kUnitOutputValues},
        {"kernel_g_coef", {344, 140, 64, -6, -32, 10}},
        {"lut_shifts1", {1, 0, 2, 3, 3, 4, 4, 5, 4, 5, 5, 6, 6, 6, 6, 6}}},
       {}},
      {"equal sizes, aliasing 2: row 35",
       true,
       true,
       false,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       2,
       {},
       {{"lut_values", kUnitLutValues}, {"kernel_g_coef", {324, 140, 64, -6, -22, 5}}},
       {}},
      {"half size, aliasing 2: entry 18 and row 54",
       true,
       true,
       false,
       1,
       make_resolution(4208, 3120, 2104, 1560),
       0,
       1,
       0,
       2,
       {},
       {{"bypass", {0, 1, 0}},
        {"ratio", {1, 1, 2, 2}},
        {"norm", {1, 2, 0}},
        {"frame", {4208, 1560, 2104}},
        {"lut_values", kLowLutValues},
        {"lut_output_values", kLowOutputValues},
        {"kernel_g_coef", {164, 90, 64, 19, 8, 15}}},
       {}},
      {"factor 0.62: entry 25 (5/8) with the crop message",
       true,
       true,
       false,
       1,
       make_resolution(1000, 800, 620, 496),
       0,
       0,
       1,
       0,
       {},
       {{"bypass", {0, 0, 1}}, {"ratio", {5, 5, 8, 8}}, {"norm", {1, 4, 2}}},
       {kPrefix + "Output and input resolutions define an invalid scale factor: 0.620000. Scale + crop was done to "
                  "achieve expected output resolution."}},
      {"factor 0.2: entry 0 without a message, aliasing 1: row 2",
       true,
       true,
       false,
       1,
       make_resolution(1000, 800, 200, 160),
       0,
       0,
       0,
       1,
       {},
       {{"ratio", {1, 1, 4, 4}},
        {"norm", {1, 4, 0}},
        {"lut_values", kLowLutValues},
        {"lut_output_values", kLowOutputValues},
        {"kernel_g_coef", {184, 122, 64, 3, 30, -12}}},
       {}},
      {"factor 0.9: invalid, ratio 1/4",
       true,
       true,
       false,
       1,
       make_resolution(1000, 800, 900, 720),
       0,
       0,
       0,
       1,
       {},
       {{"bypass", {0, 0, 1}},
        {"ratio", {1, 1, 4, 4}},
        {"norm", {1, 4, 0}},
        {"kernel_g_coef", {184, 122, 64, 3, 30, -12}}},
       {kPrefix + "Invalid scale factor: 0.900000"}},
      {"factor 4/5, aliasing 1: row 34",
       true,
       true,
       false,
       1,
       make_resolution(1000, 800, 800, 640),
       0,
       0,
       0,
       1,
       {},
       {{"ratio", {4, 4, 5, 5}},
        {"norm", {41, 9, 1}},
        {"lut_output_values", kHighOutputValues},
        {"kernel_g_coef", {384, 112, 64, 8, -80, 48}}},
       {}},
      {"factor 4/5, aliasing 2: row 68",
       true,
       true,
       false,
       1,
       make_resolution(1000, 800, 800, 640),
       0,
       0,
       0,
       2,
       {},
       {{"lut_output_values", kHighOutputValues}, {"kernel_g_coef", {324, 108, 64, 10, -54, 37}}},
       {}},
      {"output width 1922: factor from 1922, then 1920",
       true,
       true,
       false,
       1,
       make_resolution(4208, 3120, 1922, 1080),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4208, 1080, 1920}}, {"ratio", {6, 6, 13, 13}}, {"norm", {3, 5, 4}}},
       {kPrefix + "Invalid (not multiple of 4) output width: 1922",
        kPrefix + "Output and input resolutions define an invalid scale factor: 0.456749. Scale + crop was done to "
                  "achieve expected output resolution."}},
      {"input crop and odd input width: logged, not applied",
       true,
       true,
       false,
       1,
       make_resolution(4207, 3120, 4207, 3120, {8, 0, 0, 0}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4207, 3120, 4204}}, {"ratio", {6, 6, 13, 13}}},
       {kPrefix + "no input crop should be done. No output top or left crop is possible",
        kPrefix + "Invalid (not multiple of 2) input width: 4207",
        kPrefix + "Invalid (not multiple of 4) output width: 4207"}},
      {"output crop right and bottom: sizes and factor after it",
       // 2200 - 96 = 2104 and 1600 - 40 = 1560: J = 0.5, entry 18 (1/2) without a message (the
       // uncropped sizes would give 0.5228, between 1/2 and 7/13).
       true,
       true,
       false,
       1,
       with_output_crop(make_resolution(4208, 3120, 2200, 1600), {0, 0, 96, 40}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4208, 1560, 2104}}, {"ratio", {1, 1, 2, 2}}, {"norm", {1, 2, 0}}},
       {}},
      {"output crop: factor from the cropped sizes before their rounding",
       // 625 - 3 = 622 and 500 - 2 = 498: J = max(0.622, 0.6225) = 0.6225, between 3/5 and 5/8:
       // entry 25 with the crop message; then 622 -> 620 and 498 -> 496 (rounded first, J would
       // be 0.62).
       true,
       true,
       false,
       1,
       with_output_crop(make_resolution(1000, 800, 625, 500), {0, 0, 3, 2}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {1000, 496, 620}}, {"ratio", {5, 5, 8, 8}}, {"norm", {1, 4, 2}}},
       {kPrefix + "Invalid (not multiple of 4) output width: 622",
        kPrefix + "Invalid (not multiple of 4) output height: 498",
        kPrefix + "Output and input resolutions define an invalid scale factor: 0.622500. Scale + crop was done to "
                  "achieve expected output resolution."}},
      {"output crop left and top: logged, not applied",
       true,
       true,
       false,
       1,
       with_output_crop(make_resolution(4208, 3120, 4208, 3120), {8, 4, 0, 0}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4208, 3120, 4208}}, {"bypass", {0, 0, 1}}, {"ratio", {6, 6, 13, 13}}},
       {kPrefix + "no input crop should be done. No output top or left crop is possible"}},
      {"output crop top alone: logged",
       true,
       true,
       false,
       1,
       with_output_crop(make_resolution(4208, 3120, 4208, 3120), {0, 2, 0, 0}),
       0,
       0,
       0,
       0,
       {},
       {{"frame", {4208, 3120, 4208}}},
       {kPrefix + "no input crop should be done. No output top or left crop is possible"}},
      {"gains: R below 1, B 2.5",
       true,
       true,
       true,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       0,
       {1.0f, 0.9f, 2.5f, 1.0f},
       {{"gains", {4096, 4096, 10240, 2}}, {"kernel_g_coef", kFixedKernel}},
       {kPrefix + "Invalid configuraion: R WB gain smaller than 1 is not supported. Gain was set to 1 (4096)."}},
      {"Gr 1.2 and Gb 1.0: green gain 1.1 folded in",
       true,
       true,
       true,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       0,
       // G = 1.1: products 506, 178.2, 70.4, -18.7, -73.7, 17.6 need no halving (W = 1, X = 0.5)
       // and round half away from zero to 506, 178, 70, -19, -74, 18. T = R(1.1 x 512) = 563,
       // S = 8 x -19 + 4 x 178 = 560 is off by 3: c1 = 179, S = 564. B = 564 - 4 x (70 - 74 + 18)
       // = 508, D = 2: c0 = 508.
       {1.2f, 1.0f, 1.0f, 1.0f},
       {{"kernel_g_coef", {508, 179, 70, -19, -74, 18}}, {"kernel_g_norm", {9}}},
       {kPrefix + "Invalid configuraion: WB gains are different for Gr and Gb. G gain set to their average."}},
      {"green gain 1.05: no halving, products rounded, the centre takes the balance",
       // Products (single precision) 482.99997, 170.1, 67.2, -17.85, -70.35, 16.8; the largest
       // truncated one is 482, no halving, so they round to 483, 170, 67, -18, -70, 17.
       // T = R(537.59998) = 538, S = -144 + 680 = 536 (within 2); B = 536 - 4 x 14 = 480,
       // D = -3: c0 = 480, c2 stays.
       true,
       true,
       true,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       0,
       {1.05f, 1.0f, 1.0f, 1.05f},
       {{"kernel_g_coef", {480, 170, 67, -18, -70, 17}}, {"kernel_g_norm", {9}}},
       {}},
      {"green gain 1.5: one halving (W = 2, X = 1)",
       // Products 690, 243, 96, -25.5, -100.5, 24; 690 > 511: m = 345, one halving. q = trunc(691 / 2),
       // trunc(244 / 2), trunc(97 / 2), trunc(-26.5 / 2), trunc(-101.5 / 2), trunc(25 / 2) = 345, 122,
       // 48, -13, -50, 12; norm 8; T = 384 = S; B = 384 - 4 x 10 = 344, D = -1: c0 = 344.
       true,
       true,
       true,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       0,
       {1.5f, 1.0f, 1.0f, 1.5f},
       {{"kernel_g_coef", {344, 122, 48, -13, -50, 12}}, {"kernel_g_norm", {8}}},
       {}},
      {"green gain 2: one halving, kernel unchanged, norm 8",
       true,
       true,
       true,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       0,
       {2.0f, 1.5f, 1.0f, 2.0f},
       {{"gains", {6144, 4096, 4096, 2}}, {"kernel_g_coef", kFixedKernel}, {"kernel_g_norm", {8}}},
       {}},
      {"green gain below 1: logged, kernel unchanged",
       true,
       true,
       true,
       1,
       make_resolution(4208, 3120, 4208, 3120),
       0,
       0,
       0,
       0,
       {0.8f, 1.0f, 1.0f, 0.8f},
       {{"kernel_g_coef", kFixedKernel}, {"kernel_g_norm", {9}}},
       {kPrefix + "Invalid configuraion: G WB gain smaller than 1 is not supported. G WB gain was set to 1 (4096)."}},
      {"block bypass: the bypass set",
       true,
       true,
       true,
       1,
       make_resolution(4208, 3120, 2104, 1560),
       1,
       0,
       0,
       2,
       {1.0f, 2.0f, 2.0f, 1.0f},
       {{"bypass", {0, 1, 1}},
        {"ratio", {6, 6, 13, 13}},
        {"norm", {6, 6, 4}},
        {"frame", {4208, 1080, 1920}},
        {"gains", {4096, 4096, 4096, 2}},
        {"lut_values", kFixedLutValues},
        {"kernel_g_coef", kFixedKernel}},
       {}},
      {"disabled entry: the bypass set",
       true,
       true,
       false,
       0,
       make_resolution(4208, 3120, 2104, 1560),
       0,
       0,
       0,
       0,
       {},
       {{"bypass", {0, 1, 1}}, {"norm", {6, 6, 4}}, {"frame", {4208, 1080, 1920}}},
       {}},
      {"enable 2 is not 1: the bypass set",
       true,
       true,
       false,
       2,
       make_resolution(4208, 3120, 2104, 1560),
       0,
       0,
       0,
       0,
       {},
       {{"bypass", {0, 1, 1}}, {"norm", {6, 6, 4}}},
       {}},
      {"no entry: the bypass set", false, true, false, 1, {}, 0, 0, 0, 0, {}, {{"bypass", {0, 1, 1}}}, {}},
      {"no resolution information: the bypass set",
       true,
       false,
       false,
       1,
       {},
       0,
       0,
       0,
       0,
       {},
       {{"bypass", {0, 1, 1}}, {"frame", {4208, 1080, 1920}}},
       {}},
      {"output width 0: the factor from the height (1560 / 3120 = 1/2)",
       true,
       true,
       false,
       1,
       make_resolution(4208, 3120, 0, 1560),
       0,
       0,
       0,
       2,
       {},
       {{"bypass", {0, 0, 0}},
        {"ratio", {1, 1, 2, 2}},
        {"norm", {1, 2, 0}},
        {"lut_values", kLowLutValues},
        {"kernel_g_coef", {164, 90, 64, 19, 8, 15}}},
       {}},
      {"output 0 x 0: factor 0, entry 0 (1/4) without a message",
       true,
       true,
       false,
       1,
       make_resolution(4208, 3120, 0, 0),
       0,
       0,
       0,
       0,
       {},
       {{"bypass", {0, 0, 0}}, {"ratio", {1, 1, 4, 4}}, {"norm", {1, 4, 0}}},
       {}},
      {"input height 0 (the factor divides by it): the bypass set",
       true,
       true,
       false,
       1,
       make_resolution(4208, 0, 2104, 1560),
       0,
       0,
       0,
       0,
       {},
       {{"bypass", {0, 1, 1}}, {"ratio", {6, 6, 13, 13}}, {"norm", {6, 6, 4}}, {"frame", {4208, 1080, 1920}}},
       {}},
      {"input width 0 (the factor divides by it): the bypass set",
       true,
       true,
       false,
       1,
       make_resolution(0, 3120, 2104, 1560),
       0,
       0,
       0,
       0,
       {},
       {{"bypass", {0, 1, 1}}, {"frame", {4208, 1080, 1920}}},
       {}},
  };
  return table;
}

template <typename Record,
          int32_t (*Compute)(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_vmo_inputscaler_t*,
                             const rux::jeb_rux_algo_wb_gains_accurate_t*, Record*)>
void check_all(jeb_rux_uuid uuid) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    rux_test::LogCapture log;
    jeb_isp_vmo_resolution_info info = c.info;
    jeb_isp_vmo_run_kernels entry = make_run_kernel(uuid, c.enable, c.has_resolution ? &info : nullptr);
    rux::jeb_rux_algo_vmo_inputscaler_t params{c.block_bypass, c.demo_bypass, c.scaler_bypass, c.aliasing};
    rux::jeb_rux_algo_wb_gains_accurate_t gains{c.gains.gr, c.gains.r, c.gains.b, c.gains.gb};
    auto record = rux_test::poisoned<Record>();
    EXPECT_EQ(Compute(c.has_entry ? &entry : nullptr, &params, c.has_gains ? &gains : nullptr, record.get()), 0);
    const auto fields = fields_of(*record);
    for (const auto& [name, value] : c.expected) EXPECT_EQ(fields.at(name), value) << name;
    EXPECT_EQ(log.texts(), c.log);
  }
}

TEST(InputScaler, FactorRowsGainsAndBypass) {
  check_all<jeb_rux_isp_vmo_inputscaler_t, &jeb_rux_compute_vmo_inputscaler>(rux::kernel_id::vmo_inputscaler);
}

TEST(InputScaler, FactorRowsGainsAndBypassV2) {
  check_all<jeb_rux_isp_vmo_inputscalerv2_t, &jeb_rux_compute_vmo_inputscalerv2>(rux::kernel_id::vmo_inputscalerv2);
}

TEST(InputScaler, RangesDifferBetweenTheTwoRecords) {
  // 4208 x 3120 to 8 x 8: factor entry 0 (1/4), output 8 x 8; the first record keeps its sizes at
  // 16 at least, the second does not. An output width of 0 (the factor from the height) stays 0
  // in the second record only. A 7000-wide input is kept at 6400 by both. An output crop
  // larger than the output (4208 - 5000 = -792, 3120 - 4000 = -880, J below 1/4) gives the lower
  // bounds; a crop of -2^31 on the right gives a width past the int range, held there (2^31 - 1,
  // then 2147483644 as a multiple of 4) and brought to the upper bounds.
  struct Case {
    jeb_isp_vmo_resolution_info info;
    std::vector<int32_t> frame_v1, frame_v2;
  };
  const std::vector<Case> cases = {
      {make_resolution(4208, 3120, 8, 8), {4208, 16, 16}, {4208, 8, 8}},
      {make_resolution(4208, 3120, 0, 1560), {4208, 1560, 16}, {4208, 1560, 0}},
      {make_resolution(7000, 3120, 7000, 3120), {6400, 3120, 5120}, {6400, 3120, 7000}},
      {with_output_crop(make_resolution(4208, 3120, 4208, 3120), {0, 0, 5000, 4000}), {4208, 16, 16}, {4208, 0, 0}},
      {with_output_crop(make_resolution(4208, 3120, 4208, 3120), {0, 0, INT32_MIN, 0}),
       {4208, 3120, 5120},
       {4208, 3120, 8191}},
  };
  for (const Case& c : cases) {
    rux_test::LogCapture log;  // the last case logs its width and factor
    jeb_isp_vmo_resolution_info info = c.info;
    jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::vmo_inputscaler, 1, &info);
    rux::jeb_rux_algo_vmo_inputscaler_t params{0, 0, 0, 0};
    jeb_rux_isp_vmo_inputscaler_t v1{};
    jeb_rux_isp_vmo_inputscalerv2_t v2{};
    EXPECT_EQ(jeb_rux_compute_vmo_inputscaler(&entry, &params, nullptr, &v1), 0);
    EXPECT_EQ(jeb_rux_compute_vmo_inputscalerv2(&entry, &params, nullptr, &v2), 0);
    EXPECT_EQ((std::vector<int32_t>{v1.Input_Frame_Width, v1.output_height, v1.output_width}), c.frame_v1);
    EXPECT_EQ((std::vector<int32_t>{v2.Input_Frame_Width, v2.output_height, v2.output_width}), c.frame_v2);
    EXPECT_EQ(v2.g_min_r_en, 1);
  }
}

TEST(InputScaler, EveryAntiAliasingRowHasTheRowStructure) {
  // Each factor of the table exactly (input den x 64, output num x 64) with both aliasing sets:
  // the entry's own ratio, an ascending curve starting at 255 on the output side, 64 as the third
  // green coefficient, and the weight patterns repeated four times.
  const int32_t num[33] = {1, 4, 3, 2, 3, 4, 1, 5, 4, 3, 5, 2, 5, 3, 4, 5, 6,
                           7, 1, 7, 6, 5, 4, 7, 3, 5, 7, 2, 7, 5, 3, 7, 4};
  const int32_t den[33] = {4,  15, 11, 7,  10, 13, 3,  14, 11, 8,  13, 5,  12, 7, 9, 11, 13,
                           15, 2,  13, 11, 9,  7,  12, 5,  8,  11, 3,  10, 7,  4, 9, 5};
  for (int aliasing = 1; aliasing <= 2; ++aliasing) {
    for (int e = 0; e < 33; ++e) {
      SCOPED_TRACE(std::to_string(aliasing) + " / " + std::to_string(e));
      rux_test::LogCapture log;
      jeb_isp_vmo_resolution_info info = make_resolution(den[e] * 64, den[e] * 64, num[e] * 64, num[e] * 64);
      jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::vmo_inputscalerv2, 1, &info);
      rux::jeb_rux_algo_vmo_inputscaler_t params{0, 0, 0, aliasing};
      jeb_rux_isp_vmo_inputscalerv2_t r{};
      ASSERT_EQ(jeb_rux_compute_vmo_inputscalerv2(&entry, &params, nullptr, &r), 0);
      EXPECT_TRUE(log.texts().empty());
      EXPECT_EQ(r.vnumerator, num[e]);
      EXPECT_EQ(r.vdenominator, den[e]);
      EXPECT_EQ(r.lut_output_values[0], 255);
      for (int i = 1; i < 16; ++i) {
        EXPECT_LE(r.lut_values[i - 1], r.lut_values[i]);
        EXPECT_GE(r.lut_output_values[i - 1], r.lut_output_values[i]);
      }
      EXPECT_EQ(r.kernel_g_coef[2], 64);
      for (int i = 24; i < 96; ++i) {
        EXPECT_EQ(r.cbi_r_wgt[i], r.cbi_r_wgt[i - 24]);
        EXPECT_EQ(r.cbi_b_wgt[i], r.cbi_b_wgt[i - 24]);
      }
    }
  }
}

TEST(InputScaler, MissingRecordIsAnError) {
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_inputscaler(nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_inputscalerv2(nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts().size(), 2u);
}

}  // namespace
