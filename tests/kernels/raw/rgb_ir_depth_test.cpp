// RGB-IR kernels (rgb_ir_2_0, rgb_ir_2_1, rgb_ir_2_1_bbb) and the depth register sets (sdp_scp,
// x2i_md_1_0). Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/disparity_depth.h"
#include "rux/records/isp/rgb_ir.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using rux_test::kUntouched;

template <typename T, std::size_t N>
std::vector<int32_t> values(const T (&array)[N]) {
  return std::vector<int32_t>(array, array + N);
}
using V = std::vector<int32_t>;

const V kP4{-1, -1, -1, -1, -1, -1, 0, 1, 0, -1, -1, 1, 2, 1, -1, -1, 0, 1, 0, -1, -1, -1, -1, -1, -1};
const V kP5{-1, -1, 0, -1, -1, -1, 1, 2, 1, -1, 0, 2, 2, 2, 0, -1, 1, 2, 1, -1, -1, -1, 0, -1, -1};
const V kBA{-1, -1, -1, 1, 1, -1, 1, 1};
const V kBB{-1, 1, 1, -1, 0, 0, 0, 0};
const V kBC{-1, -1, 1, 1, 0, 0, 0, 0};
const V kBD{-2, 0, 0, -2, 0, 2, 2, 0};
const V kZ8(8, 0);
const V kQ1{0, 0, 0, 2, 2, 0, 2, 2, 4, 0, 4, 0};
const V kQ2{0, -1, 0, 1, 2, -1, 2, 1, 2, 2, 4, 0};
const V kQ3{-1, 0, -1, 2, 1, 0, 1, 2, 4, 0, 2, 2};
const V kQ4{-1, -1, -1, 1, 1, -1, 1, 1, 2, 2, 2, 2};
const V kZ12(12, 0);
const V kCfa2x2{3, 0, 3, 0, 2, 1, 2, 1, 3, 0, 3, 0, 2, 1, 2, 1};
const V kCfa4x4{1, 3, 1, 3, 0, 1, 2, 1, 1, 3, 1, 3, 2, 1, 0, 1};
const V kCfaDefault{1, 0, 1, 0, 2, 1, 2, 1, 1, 0, 1, 0, 2, 1, 2, 1};
const V kBaseX{0, 51, 128, 205, 282, 384, 486, 589, 717, 998, 1382, 4096};

// ---------------------------------------------------------------------------------------------
// rgb_ir_2_0

// Default tuning (models 0, 1, 2 = sigma 225, 325, 305, offset 50, 42, 55; grid indices 0, 1, 2,
// then -1), a 1920 x 1080 input cropped at (8, 4) and a 960 x 540 output.
struct RgbIrInputs {
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 960, 540, {8, 4, 0, 0});
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::rgb_ir_2_0, 1);
  rux::jeb_rux_algo_rgb_ir_2_0_t tuning{};
  vuq_general_data_t general{};
  jeb_rux_isp_rgb_ir_2_0_t record{};

  explicit RgbIrInputs(uint16_t order) {
    entry.resolution_history = &history;
    entry.resolution_info = &history;
    rux::init(&tuning);
    general.color_order = order;
    rux_test::poison(record);
  }
  int32_t run() { return jeb_rux_compute_rgb_ir_2_0(&entry, &tuning, &general, &record); }
};

TEST(RgbIr_2_0, TwoByTwoOrderWithDefaultModels) {
  RgbIrInputs in(4);
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_rgb_ir_2_0_t& r = in.record;
  EXPECT_EQ(r.Bypass, 0);
  EXPECT_EQ(values(r.SensorDim), (V{1080, 1920}));
  EXPECT_EQ(values(r.ImageDim), (V{540, 960}));
  EXPECT_EQ(values(r.IRspatialOffset), (V{4, 8}));
  EXPECT_EQ(values(r.IRbinningFactor), (V{1, 1}));  // quotients 2
  EXPECT_EQ(values(r.CFArgbir), kCfa2x2);
  EXPECT_EQ(values(r.CFAbayer), (V{1, 0, 2, 1}));
  EXPECT_EQ(values(r.IRimageDim), (V{270, 480}));
  EXPECT_EQ(r.IRtype, 2);
  EXPECT_EQ(r.IRrefloc, 0);
  EXPECT_EQ(values(r.LumaWeights23), kP4);
  EXPECT_EQ(values(r.LumaWeightSums), V(16, 4));
  EXPECT_EQ(values(r.BayerRestNeighbors33), kBA);
  EXPECT_EQ(values(r.BayerRestNeighbors12), kZ8);
  EXPECT_EQ(values(r.IRinterpNeighbors11), kQ1);
  EXPECT_EQ(values(r.IRinterpNeighbors34), kQ2);
  EXPECT_EQ(values(r.IRinterpNeighbors41), kQ3);
  EXPECT_EQ(values(r.IRinterpNeighbors22), kQ4);
  EXPECT_EQ(r.IRcormode, 1);
  EXPECT_EQ(r.BayerRestLuma, 1);
  // 32768 * 2048 / 1080 = 62137.8 and 32768 * 2048 / 1920 = 34952.5.
  EXPECT_EQ(values(r.IRscaledSensorDim), (V{62137, 34952}));
  // R at pixels 1, 3, 9, 11: pixel 1 names model 1; G pixel 0 model 0; B (4, 6, 12, 14) none and
  // keeps the default model (sigma 305, offset 55).
  EXPECT_EQ(values(r.IRmodelSigma), (V{325, 225, 305}));
  EXPECT_EQ(values(r.IRmodelOffset), (V{42, 50, 55}));
  EXPECT_EQ(values(r.IRscaledModelSigma), (V{201, 291, 214}));  // 65536 / sigma
  EXPECT_EQ(values(r.IRmodelCUxB), kBaseX);
  EXPECT_EQ(values(r.IRmodelCUaR), (V{-932, -722, -535, -396, -282, -189, -125, -81, -38, -11, 0}));
}

TEST(RgbIr_2_0, ModelBasesSelectCurveRows) {
  RgbIrInputs in(4);
  in.tuning.IRmodelBase[1] = 270;       // R: row (270 - 105) / 5 = 33
  in.tuning.IRmodelBase[0] = 1000;      // G: row 59
  in.tuning.IRmodelGridIndices[4] = 2;  // B at pixel 4 now names model 2
  in.tuning.IRmodelBase[2] = 50;        // B: row 0
  in.tuning.IRmodelSigma[2] = 20000;
  in.tuning.IRmodelHeight[2] = 300;
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_rgb_ir_2_0_t& r = in.record;
  EXPECT_EQ(values(r.IRmodelCUxR), (V{0, 51, 128, 205, 282, 384, 486, 589, 717, 998, 1382, 4096}));
  EXPECT_EQ(values(r.IRmodelCUaR), (V{-926, -719, -534, -396, -283, -190, -126, -82, -38, -11, 0}));
  EXPECT_EQ(values(r.IRmodelCUbR), (V{256, 210, 156, 116, 86, 58, 39, 26, 16, 5, 1}));
  EXPECT_EQ(values(r.IRmodelCUxG), (V{0, 51, 102, 179, 230, 307, 358, 461, 563, 768, 1101, 4096}));
  EXPECT_EQ(values(r.IRmodelCUbG), (V{256, 194, 147, 97, 74, 49, 37, 21, 12, 4, 1}));
  EXPECT_EQ(values(r.IRmodelCUxB), (V{0, 230, 435, 870, 1126, 1382, 1638, 1894, 2406, 2918, 3507, 4096}));
  EXPECT_EQ(values(r.IRmodelCUaB), (V{-49, -47, -44, -41, -39, -37, -36, -33, -30, -27, -24}));
  // Sigma and height held to 16384 and 255; 65536 / 16384 = 4.
  EXPECT_EQ(r.IRmodelSigma[2], 16384);
  EXPECT_EQ(r.IRmodelHeight[2], 255);
  EXPECT_EQ(r.IRscaledModelSigma[2], 4);
}

TEST(RgbIr_2_0, GridIndicesOutsideTheTablesNameNoModel) {
  RgbIrInputs in(4);
  in.tuning.IRmodelGridIndices[1] = 20;  // R's first pixel
  in.tuning.IRmodelGridIndices[0] = -7;  // G's first pixel
  in.tuning.IRmodelGridIndices[2] = 16;  // G's second pixel
  in.tuning.IRmodelGridIndices[8] = 1;   // G's third pixel: model 1
  ASSERT_EQ(in.run(), 0);
  // R keeps the default R model (225), G takes model 1 (325), B the default (305).
  EXPECT_EQ(values(in.record.IRmodelSigma), (V{225, 325, 305}));
}

TEST(RgbIr_2_0, FamiliesByColourOrder) {
  // 4x4 order 256 (map B G R G / G I G I / ...): B takes model 0, G model 1, R model 2.
  RgbIrInputs four(256);
  ASSERT_EQ(four.run(), 0);
  const jeb_rux_isp_rgb_ir_2_0_t& r = four.record;
  EXPECT_EQ(values(r.CFArgbir), kCfa4x4);
  EXPECT_EQ(r.IRrefloc, 1);
  EXPECT_EQ(values(r.IRimageDim), (V{270, 480}));
  EXPECT_EQ(values(r.LumaWeights21), kP5);
  EXPECT_EQ(values(r.LumaWeights22), kP4);
  EXPECT_EQ(r.LumaWeightSums[4], 5);
  EXPECT_EQ(r.LumaWeightSums[5], 4);
  EXPECT_EQ(values(r.BayerRestNeighbors12), kBB);
  EXPECT_EQ(values(r.BayerRestNeighbors32), kBC);
  EXPECT_EQ(values(r.BayerRestNeighbors43), kBD);
  EXPECT_EQ(values(r.BayerRestNeighbors11), kZ8);
  EXPECT_EQ(values(r.IRinterpNeighbors13), kQ2);
  EXPECT_EQ(values(r.IRinterpNeighbors14), kQ1);
  EXPECT_EQ(values(r.IRinterpNeighbors43), kQ4);
  EXPECT_EQ(values(r.IRinterpNeighbors44), kQ3);
  EXPECT_EQ(values(r.IRmodelSigma), (V{305, 325, 225}));

  // Orders 0 to 3: the default family (map B G B G / G R G R / ...): R has no model.
  RgbIrInputs bayer(1);
  ASSERT_EQ(bayer.run(), 0);
  EXPECT_EQ(values(bayer.record.CFArgbir), kCfaDefault);
  EXPECT_EQ(bayer.record.IRtype, -1);
  EXPECT_EQ(bayer.record.IRrefloc, -1);
  EXPECT_EQ(values(bayer.record.IRimageDim), (V{135, 240}));
  EXPECT_EQ(values(bayer.record.BayerRestNeighbors11), kZ8);
  EXPECT_EQ(values(bayer.record.IRinterpNeighbors11), kZ12);
  EXPECT_EQ(values(bayer.record.IRmodelSigma), (V{225, 325, 225}));
}

TEST(RgbIr_2_0, SizesAndFailures) {
  // 1000 x 1000 into 300 x 300: quotient 3, factor 2; 32768 * 1024 / 1000 = 33554.
  RgbIrInputs odd(4);
  odd.history = rux_test::make_resolution(1000, 1000, 300, 300);
  ASSERT_EQ(odd.run(), 0);
  EXPECT_EQ(values(odd.record.IRbinningFactor), (V{2, 2}));
  EXPECT_EQ(values(odd.record.IRscaledSensorDim), (V{33554, 33554}));

  struct Case {
    int32_t in_w, in_h, out_w, out_h, result;
    std::string message;
  };
  const Case cases[] = {
      {1920, 0, 960, 540, -1,
       "JEBRUX: ERROR: rgb_ir_2_0: non positive input image resolution history values. input_height: 0, "
       "input_width: 1920"},
      {1920, 1080, -2, 540, -1,
       "JEBRUX: ERROR: rgb_ir_2_0: non positive output image resolution history values. output_height: 540, "
       "output_width: -2"},
  };
  for (const Case& c : cases) {
    RgbIrInputs in(4);
    in.history = rux_test::make_resolution(c.in_w, c.in_h, c.out_w, c.out_h);
    rux_test::LogCapture log;
    EXPECT_EQ(in.run(), c.result);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(in.record.Bypass, kUntouched);
  }

  // Disabled: bypass, success, nothing else written.
  RgbIrInputs off(4);
  off.entry.enable = 0;
  EXPECT_EQ(off.run(), 0);
  EXPECT_EQ(off.record.Bypass, 1);
  EXPECT_EQ(off.record.IRtype, kUntouched);

  RgbIrInputs missing(4);
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_rgb_ir_2_0(&missing.entry, nullptr, &missing.general, &missing.record), 0);
  EXPECT_EQ(missing.record.Bypass, 1);
  ASSERT_EQ(log.texts().size(), 2u);  // once per stage
  EXPECT_EQ(log.texts()[0].rfind("JEBRUX: ERROR: rgb_ir_2_0: mandatory inputs are missing, set to bypass:", 0), 0u);
  log.clear();
  EXPECT_EQ(jeb_rux_compute_rgb_ir_2_0(&missing.entry, &missing.tuning, &missing.general, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: rgb_ir_2_0: no valid output pointer."}));
}

// ---------------------------------------------------------------------------------------------
// rgb_ir_2_1 and rgb_ir_2_1_bbb

template <typename Record>
struct RgbIr21Inputs {
  jeb_isp_vmo_resolution_info info = rux_test::make_resolution(1920, 1080, 960, 540, {8, 4, 0, 0});
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::rgb_ir_2_1, 1, &info);
  rux::jeb_rux_algo_rgb_ir_2_1_t tuning{};
  vuq_general_data_t general{};
  Record record{};

  explicit RgbIr21Inputs(uint16_t order) {
    rux::init(&tuning);
    general.color_order = order;
    rux_test::poison(record);
  }
  int32_t run(jeb_rux_isp_rgb_ir_2_1_t*) {
    return jeb_rux_compute_rgb_ir_2_1(&entry, &tuning, &general, nullptr, &record);
  }
  int32_t run(jeb_rux_isp_rgb_ir_2_1_bbb_t*) {
    return jeb_rux_compute_rgb_ir_2_1_bbb(&entry, &tuning, &general, nullptr, &record);
  }
  int32_t run() { return run(&record); }
};

TEST(RgbIr_2_1, FourByFourOrderSearchesTheDefaultMap) {
  // Order 257: the 4x4 tables, but the model search runs over B G B G / G R G R: B takes model 0
  // (pixel 0), G model 1 (pixel 1), R none and keeps the default R model.
  RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_t> in(257);
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_rgb_ir_2_1_t& r = in.record;
  EXPECT_EQ(values(r.CFArgbir), kCfa4x4);
  EXPECT_EQ(values(r.LumaWeights41), kP5);
  EXPECT_EQ(values(r.BayerRestNeighbors21), kBD);
  EXPECT_EQ(values(r.IRinterpNeighbors12), kQ1);
  EXPECT_EQ(values(r.ImageDim), (V{540, 960}));
  EXPECT_EQ(values(r.SensorDim), (V{1080, 1920}));
  EXPECT_EQ(values(r.IRspatialOffset), (V{4, 8}));
  EXPECT_EQ(values(r.IRimageDim), (V{270, 480}));
  EXPECT_EQ(values(r.IRbinningFactor), (V{1, 1}));
  EXPECT_EQ(r.IRtype, 2);
  EXPECT_EQ(r.IRrefloc, 1);
  EXPECT_EQ(values(r.IRmodelSigma), (V{225, 325, 225}));
  EXPECT_EQ(values(r.IRscaledModelSigma), (V{291, 201, 291}));
  EXPECT_EQ(values(r.IRscaledSensorDim), (V{62137, 34952}));
  EXPECT_EQ(values(r.DPCneighbors44), (V{-4, -4, -4, 0, -4, 4, 0, -4, 0, 4, 4, -4, 4, 0, 4, 4}));
  EXPECT_EQ(values(r.DPCnoiseModel), (V{10, 256}));
  EXPECT_EQ(r.BL[15], 0);
  EXPECT_EQ(values(r.IRmodelCUbG), (V{256, 210, 155, 115, 85, 57, 38, 26, 16, 5, 1}));
}

TEST(RgbIr_2_1, OwnMapsAndTheDefaultFamily) {
  // Order 260 searches its own map G I G I / R G B G: G pixel 0 takes model 0; R (4) and B (6)
  // have index -1 and keep their defaults (225, 305). Models are not clamped: sigma 0 gives 65536.
  RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_t> own(260);
  own.tuning.IRmodelSigma[0] = 0;
  own.tuning.IRmodelBase[0] = 50;  // bases are not read
  ASSERT_EQ(own.run(), 0);
  EXPECT_EQ(values(own.record.IRmodelSigma), (V{225, 0, 305}));
  EXPECT_EQ(values(own.record.IRscaledModelSigma), (V{291, 65536, 214}));
  EXPECT_EQ(values(own.record.IRmodelCUxG), kBaseX);

  // A 2x2 RGB-IR order is the default family for this version.
  RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_t> two(5);
  ASSERT_EQ(two.run(), 0);
  EXPECT_EQ(values(two.record.CFArgbir), kCfaDefault);
  EXPECT_EQ(two.record.IRtype, -1);
  EXPECT_EQ(two.record.IRrefloc, -1);
  EXPECT_EQ(values(two.record.IRimageDim), (V{135, 240}));
  EXPECT_EQ(values(two.record.BayerRestNeighbors11), kZ8);
}

TEST(RgbIr_2_1, Bbb) {
  // Order 4 (2x2 family, own map), input twice the output: output mode 1.
  RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_bbb_t> in(4);
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_rgb_ir_2_1_bbb_t& r = in.record;
  EXPECT_EQ(r.OutputMode, 1);
  EXPECT_EQ(values(r.ImageDim), (V{1080, 1920}));
  EXPECT_EQ(values(r.IRimageDim), (V{540, 960}));
  EXPECT_EQ(r.IRtype, 2);
  EXPECT_EQ(r.IRrefloc, 0);
  EXPECT_EQ(values(r.CFArgbir), kCfa2x2);
  EXPECT_EQ(values(r.LumaWeights12), (V{1, -1, 1, -1, 3, -1, 1, -1, 1}));
  EXPECT_EQ(values(r.LumaWeightSums), V(16, 4));
  EXPECT_EQ(values(r.BayerRestNeighbors13), kBA);
  EXPECT_EQ(values(r.IRinterpNeighbors21), kQ3);
  EXPECT_EQ(values(r.IRbinningFactor), (V{0, 0}));
  EXPECT_EQ(values(r.IRmodelSigma), (V{325, 225, 305}));
  EXPECT_EQ(r.rgbs_thr, 2047);
  EXPECT_EQ(r.IRgridX, 17);
  EXPECT_EQ(values(r.DPCnorm), (V{32767, 32767, 16384, 10922, 8192}));
  // Row 4 of the G grid.
  EXPECT_EQ(std::vector<int32_t>(r.IRweightsG + 68, r.IRweightsG + 85),
            (V{84, 84, 76, 65, 55, 47, 43, 45, 44, 41, 44, 51, 62, 73, 82, 84, 84}));

  // 4x4 order with equal sizes: output mode 0, IR image half the output.
  RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_bbb_t> four(256);
  four.info = rux_test::make_resolution(800, 600, 800, 600);
  ASSERT_EQ(four.run(), 0);
  EXPECT_EQ(four.record.OutputMode, 0);
  EXPECT_EQ(values(four.record.ImageDim), (V{600, 800}));
  EXPECT_EQ(values(four.record.IRimageDim), (V{300, 400}));
  EXPECT_EQ(four.record.IRrefloc, 1);
  EXPECT_EQ(values(four.record.LumaWeights12), (V{1, 2, -1, 2, -1, 2, -1, 2, -1}));
  EXPECT_EQ(values(four.record.LumaWeights22), (V{1, -1, 1, -1, 3, -1, 1, -1, 1}));
  EXPECT_EQ(four.record.LumaWeightSums[6], 5);  // pixel 23
  EXPECT_EQ(four.record.LumaWeightSums[1], 4);  // pixel 12
  EXPECT_EQ(values(four.record.BayerRestNeighbors14), kBC);

  // Neither rule: the sizes keep their defaults; a Bayer order quarters the ImageDim in place.
  RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_bbb_t> other(1);
  other.info = rux_test::make_resolution(1000, 1000, 600, 600);
  ASSERT_EQ(other.run(), 0);
  EXPECT_EQ(other.record.OutputMode, 0);
  EXPECT_EQ(values(other.record.ImageDim), (V{1084, 1928}));
  EXPECT_EQ(values(other.record.IRimageDim), (V{271, 482}));
  EXPECT_EQ(other.record.IRtype, -1);
}

TEST(RgbIr_2_1, Failures) {
  struct Case {
    bool tuning, info;
    int32_t out_w;
    std::string message;
    int32_t bypass;
  };
  const Case cases[] = {
      {false, true, 960, "JEBRUX: ERROR: %s ERROR: input parameters missing!", 0},
      {true, false, 960, "JEBRUX: WARNING: %s: Input parameters missing or invalid, setting default values (=bypass).",
       1},
      {true, true, 0, "JEBRUX: WARNING: %s: Input parameters missing or invalid, setting default values (=bypass).", 1},
  };
  const auto named = [](std::string text, const std::string& name) { return text.replace(text.find("%s"), 2, name); };
  for (const Case& c : cases) {
    RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_t> in(4);
    in.info.output_width = c.out_w;
    if (!c.info) in.entry.resolution_info = nullptr;
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_rgb_ir_2_1(&in.entry, c.tuning ? &in.tuning : nullptr, &in.general, nullptr, &in.record),
              -1);
    EXPECT_EQ(in.record.Bypass, c.bypass);  // over the defaults
    EXPECT_EQ(in.record.IRtype, 2);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{named(c.message, c.tuning ? "RGBIR_2_1" : "RGB_IR_2_1")}));

    RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_bbb_t> bbb(4);
    bbb.info.output_width = c.out_w;
    if (!c.info) bbb.entry.resolution_info = nullptr;
    log.clear();
    EXPECT_EQ(jeb_rux_compute_rgb_ir_2_1_bbb(&bbb.entry, c.tuning ? &bbb.tuning : nullptr, &bbb.general, nullptr,
                                             &bbb.record),
              -1);
    EXPECT_EQ(bbb.record.Bypass, c.bypass);
    EXPECT_EQ(log.texts(), (std::vector<std::string>{named(c.message, c.tuning ? "RGBIR_2_1_BBB" : "RGB_IR_2_1_BBB")}));
  }
  rux_test::LogCapture log;
  RgbIr21Inputs<jeb_rux_isp_rgb_ir_2_1_t> in(4);
  EXPECT_EQ(jeb_rux_compute_rgb_ir_2_1(&in.entry, &in.tuning, &in.general, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: RGB_IR_2_1 ERROR: output ptr is not valid!"}));
}

// ---------------------------------------------------------------------------------------------
// sdp_scp

TEST(SdpScp, FixedSetDisabledAndMissing) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::sdp_scp);
  jeb_rux_isp_sdp_scp_t record;
  rux_test::poison(record);
  ASSERT_EQ(jeb_rux_compute_sdp_scp(&entry, &record), 0);
  EXPECT_EQ(record.width, 1280u);
  EXPECT_EQ(record.height, 720u);
  EXPECT_EQ(record.woi_width, 1280u);
  EXPECT_EQ(record.woi_height, 1024u);
  EXPECT_EQ(record.en, 0xFFFFFFFFu);
  EXPECT_EQ(record.rsm_bypass, 1u);
  EXPECT_EQ(record.raudiffthresholdred, 255u);
  EXPECT_EQ(record.raudiffthresholdblue, 1020u);
  EXPECT_EQ(record.diffthresholdblue, 1020u);
  EXPECT_EQ(record.and_mask_bits_zencoder1, 65535u);
  EXPECT_EQ(record.minwesum, 3u);
  EXPECT_EQ(record.ushrink, 2u);
  EXPECT_EQ(record.hamming_dist_lut[31], 0u);
  EXPECT_EQ(record.sub_pixel_lut[4095], 0u);
  EXPECT_EQ(record.data_range_lookup[0], 0u);
  EXPECT_EQ(record.data_range_lookup[16383], 0u);

  // Disabled: success and the record untouched.
  entry.enable = 0;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_sdp_scp(&entry, &record), 0);
  EXPECT_EQ(record.width, static_cast<uint32_t>(kUntouched));
  EXPECT_EQ(record.sad_lut[7], static_cast<uint32_t>(kUntouched));

  // No entry: the fixed set.
  EXPECT_EQ(jeb_rux_compute_sdp_scp(nullptr, &record), 0);
  EXPECT_EQ(record.height, 720u);
  EXPECT_EQ(record.sad_lut[7], 0u);

  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_sdp_scp(&entry, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: sdp_scp: no valid output pointer."}));
}

// ---------------------------------------------------------------------------------------------
// x2i_md_1_0

// A 2 x 2 calibration grid {10, 20 / 30, 40} of 64 x 64 cells from (0, 0); a 4 mm lens with
// displacement 0 um at VCM 100 and 100 um at VCM 500, calibrated at orientation 0 with gravity
// offsets g1 = 3, g2 = 5; the camera at orientation 2 (offset 8); depth up to 2000 mm, shift 5.
struct X2iInputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::x2i_md_1_0);
  rux::jeb_rux_algo_x2imd1_t tuning{};
  int32_t grid[4] = {10, 20, 30, 40};
  vuq_phase_difference_t phase{};
  vuq_optomechanics_t optics{};
  jeb_rux_isp_x2i_md_1_0_t record{};

  X2iInputs() {
    rux::init(&tuning);
    tuning.current_camera_orientation = 2;
    phase.period_x = phase.period_y = 64;
    phase.grid_columns = phase.grid_rows = 2;
    phase.grid = grid;
    optics.calibration_orientation = 0;
    optics.focal_length = 400;
    optics.gravity_offset_1 = 3;
    optics.gravity_offset_2 = 5;
    optics.displacement_1 = 0;
    optics.displacement_2 = 100;
    optics.vcm_1 = 100;
    optics.vcm_2 = 500;
    rux_test::poison(record);
  }
  int32_t run() { return jeb_rux_compute_x2i_md_1_0(&entry, &tuning, &phase, &optics, &record); }
};

TEST(X2iMd, DirectGridAndDepthTable) {
  X2iInputs in;
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_x2i_md_1_0_t& r = in.record;
  EXPECT_EQ(r.bypass, 0);
  EXPECT_EQ(r.ver_bin_bypass, 1);
  EXPECT_EQ(r.win_width, 61);
  EXPECT_EQ(r.shift_steps, 2);
  EXPECT_EQ(r.min_shift, -16);
  EXPECT_EQ(r.depth_lut_size, 187);
  EXPECT_EQ(values(r.depth_lut_start_bins), (V{0, 70}));
  EXPECT_EQ(values(r.depth_lut_steps), (V{6, 7}));
  // The default weights made symmetric.
  EXPECT_EQ(values(r.y_compute_weights), (V{4, 2, 4, 2, 2, 1, 2, 1, 4, 2, 4, 2, 2, 1, 2, 1}));
  // Cells of exactly 2^6: copied column by column.
  EXPECT_EQ(r.phase_vcm_mapping_grid_width, 6);
  EXPECT_EQ(r.phase_vcm_mapping_grid_height, 6);
  EXPECT_EQ(r.phase_vcm_mapping_grid_block_num_hor, 2);
  EXPECT_EQ(r.phase_vcm_mapping_grid_block_num_ver, 2);
  EXPECT_EQ(std::vector<int32_t>(r.phase_vcm_mapping_slope, r.phase_vcm_mapping_slope + 5), (V{10, 30, 20, 40, 0}));
  EXPECT_EQ(r.phase_vcm_mapping_slope[255], 0);
  EXPECT_EQ(r.current_vcm, 620);
  // E = ((1 / (1/4 - 1/2000) - 4) * 1000 * 400 + 100 * 100) / 100 = 132.06 -> 132;
  // F = (132 + 8) << 5 = 4480; second level 4480 + 4480.
  EXPECT_EQ(values(r.depth_lutbase_levels), (V{4480, 8960}));
  // h = 0.1 / 400 mm per code, j = 4 - 100 h = 3.975. I = 132: d = 4.008, 4 d / (d - 4) = 2004
  // held to 2000; I = 134: 1886.4; I = 136: 1781.8; entry 70 (I = 272): 376.1; entry 71 (I = 276,
  // steps of 4 from here): 367.6; entry 186 (I = 736): 104.6.
  EXPECT_EQ(r.depth_lut_values[0], 2000);
  EXPECT_EQ(r.depth_lut_values[1], 1886);
  EXPECT_EQ(r.depth_lut_values[2], 1782);
  EXPECT_EQ(r.depth_lut_values[70], 376);
  EXPECT_EQ(r.depth_lut_values[71], 368);
  EXPECT_EQ(r.depth_lut_values[186], 105);
}

TEST(X2iMd, ResampledGridAndOrientations) {
  // Cells of 60: L = M = 6; target centres 32 and 96 fall 2 and 6 pixels into source cells 0 and 1
  // (fractions 1/30 and 1/10). i = 0: 10 + 10/30 + 20/30 = 11; i = 1 (row 1): 30 + 10/30 -> 30;
  // i = 2 (column 1): 20 + 20/30 -> 21; i = 3: 40.
  X2iInputs in;
  in.phase.period_x = in.phase.period_y = 60;
  ASSERT_EQ(in.run(), 0);
  EXPECT_EQ(std::vector<int32_t>(in.record.phase_vcm_mapping_slope, in.record.phase_vcm_mapping_slope + 5),
            (V{11, 30, 21, 40, 0}));

  struct Case {
    uint8_t calibration;
    int32_t current, offset;
  };
  // Offsets g2 = 5, g1 = 3: (140 - 8 + offset) << 5 for the first base level.
  const Case cases[] = {{0, 1, 5}, {0, 2, 8}, {1, 0, -5}, {1, 2, 3}, {2, 0, -8}, {2, 1, -3}, {1, 1, 0}, {3, 0, 0}};
  for (const Case& c : cases) {
    X2iInputs o;
    o.optics.calibration_orientation = c.calibration;
    o.tuning.current_camera_orientation = c.current;
    ASSERT_EQ(o.run(), 0);
    EXPECT_EQ(o.record.depth_lutbase_levels[0], (132 + c.offset) * 32) << int(c.calibration) << c.current;
  }
}

TEST(X2iMd, LargeShiftAndGridsThatDoNotFit) {
  // Shift 8: F = 140 << 8 = 35840, held to 32767, and the second level 32767.
  X2iInputs big;
  big.tuning.vcm_value_shift = 8;
  ASSERT_EQ(big.run(), 0);
  EXPECT_EQ(values(big.record.depth_lutbase_levels), (V{32767, 32767}));
  // 17 x 16 = 272 cells exceed the 256 registers; a grid without cells or of cell width 0 does
  // not fit either, nor one of 65535 x 65535 cells (a count past the int range): the default grid
  // (8 x 6 blocks of 2^8, first slope 273).
  const std::vector<std::vector<uint16_t>> grids = {{17, 16, 64}, {0, 2, 64}, {2, 2, 0}, {65535, 65535, 64}};
  for (const auto& g : grids) {
    X2iInputs in;
    in.phase.grid_columns = g[0];
    in.phase.grid_rows = g[1];
    in.phase.period_x = g[2];
    ASSERT_EQ(in.run(), 0);
    EXPECT_EQ(in.record.phase_vcm_mapping_slope[0], 273) << g[0];
    EXPECT_EQ(in.record.phase_vcm_mapping_slope[48], 0);
    EXPECT_EQ(in.record.phase_vcm_mapping_grid_block_num_hor, 8);
    EXPECT_EQ(in.record.phase_vcm_mapping_grid_block_num_ver, 6);
    EXPECT_EQ(in.record.phase_vcm_mapping_grid_width, 8);
    EXPECT_EQ(in.record.depth_lutbase_levels[0], 4480);
  }
}

// Cell sizes give L = ceil(log2(width)), M = ceil(log2(height)) unheld, and a grid of up to 256
// cells keeps its columns and rows whatever their count.
TEST(X2iMd, CellSizesAndGridShapes) {
  struct Case {
    const char* name;
    uint16_t columns, rows, period_x, period_y, start_x;
    std::vector<int32_t> grid;
    int32_t L, M;
    std::vector<std::pair<int, int32_t>> slopes;  // (index, value)
  };
  std::vector<int32_t> ramp(256);
  for (int i = 0; i < 256; ++i) ramp[static_cast<std::size_t>(i)] = 3 * i + 1;
  const std::vector<int32_t> square = {10, 20, 30, 40};
  const Case cases[] = {
      // Cells of exactly 2^0: copied column by column.
      {"cells of 1 x 1", 2, 2, 1, 1, 0, square, 0, 0, {{0, 10}, {1, 30}, {2, 20}, {3, 40}, {4, 0}}},
      {"cells of 1 x 64", 2, 2, 1, 64, 0, square, 0, 6, {{0, 10}, {1, 30}, {2, 20}, {3, 40}, {4, 0}}},
      // Start x 1: resampled. x = k - 1 (a one-pixel target cell and a one-pixel source cell both
      // have their centre at their position): columns 0 and 0, fraction 0; y = 64 r: rows r.
      // i = 0: 10; i = 1 (row 1): 30; i = 2 (column k = 1 reads column 0): 10; i = 3: 30.
      {"cells of 1 from x = 1", 2, 2, 1, 64, 1, square, 0, 6, {{0, 10}, {1, 30}, {2, 10}, {3, 30}, {4, 0}}},
      // Cells of 40000: L = 16. x = 65536 k + 32768 - 20000: k = 0 at 12768 in column 0 (fraction
      // 0.3192), k = 1 at 78304 in the last column. i = 0: 10 + 10 x 0.3192 = 13.19 -> 13; i = 1
      // (last row): 30 + 10 x 0.3192 = 33.19 -> 33; i = 2: 20; i = 3: 40.
      {"cells of 40000", 2, 2, 40000, 64, 0, square, 16, 6, {{0, 13}, {1, 33}, {2, 20}, {3, 40}, {4, 0}}},
      // One row of 33 columns and one column of 40 rows: copied, index r + c k, so in grid order.
      {"33 columns", 33, 1, 64, 64, 0, ramp, 6, 6, {{0, 1}, {1, 4}, {32, 97}, {33, 0}}},
      {"40 rows", 1, 40, 64, 64, 0, ramp, 6, 6, {{0, 1}, {39, 118}, {40, 0}}},
      {"256 columns", 256, 1, 32, 16, 0, ramp, 5, 4, {{0, 1}, {255, 766}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    X2iInputs in;
    in.phase.grid_columns = c.columns;
    in.phase.grid_rows = c.rows;
    in.phase.period_x = c.period_x;
    in.phase.period_y = c.period_y;
    in.phase.start_x = c.start_x;
    in.phase.grid = c.grid.data();
    ASSERT_EQ(in.run(), 0);
    const jeb_rux_isp_x2i_md_1_0_t& r = in.record;
    EXPECT_EQ((V{r.phase_vcm_mapping_grid_width, r.phase_vcm_mapping_grid_height}), (V{c.L, c.M}));
    EXPECT_EQ((V{r.phase_vcm_mapping_grid_block_num_hor, r.phase_vcm_mapping_grid_block_num_ver}),
              (V{c.columns, c.rows}));
    for (const auto& [index, value] : c.slopes) EXPECT_EQ(r.phase_vcm_mapping_slope[index], value) << index;
  }
}

TEST(X2iMd, DegenerateLensKeepsTheDefaultTable) {
  struct Case {
    uint16_t p2;
    int16_t vcm2;
    uint16_t focal;
    int32_t max_depth;
  };
  // Equal displacements, equal VCM codes, a depth at the focal length (2 mm), no depth, no lens.
  const Case cases[] = {
      {0, 500, 400, 2000}, {100, 100, 400, 2000}, {100, 500, 200, 2}, {100, 500, 400, 0}, {100, 500, 0, 2000}};
  for (const Case& c : cases) {
    X2iInputs in;
    in.optics.displacement_2 = c.p2;
    in.optics.vcm_2 = c.vcm2;
    in.optics.focal_length = c.focal;
    in.tuning.max_depth = c.max_depth;
    ASSERT_EQ(in.run(), 0);
    EXPECT_EQ(values(in.record.depth_lutbase_levels), (V{13408, 17888}));
    EXPECT_EQ(in.record.depth_lut_values[0], 3303);
    EXPECT_EQ(in.record.depth_lut_values[186], 96);
  }
}

TEST(X2iMd, BypassDisabledMissingAndSve) {
  X2iInputs bypassed;
  bypassed.tuning.bypass = 1;
  ASSERT_EQ(bypassed.run(), 0);
  EXPECT_EQ(bypassed.record.bypass, 1);
  EXPECT_EQ(bypassed.record.phase_vcm_mapping_slope[0], 273);
  EXPECT_EQ(bypassed.record.depth_lutbase_levels[0], 13408);
  EXPECT_EQ(bypassed.record.y_compute_weights[0], 0);

  X2iInputs off;
  off.entry.enable = 0;
  ASSERT_EQ(off.run(), 0);
  EXPECT_EQ(off.record.bypass, 1);
  EXPECT_EQ(off.record.depth_lut_values[1], 2872);

  X2iInputs missing;
  EXPECT_EQ(jeb_rux_compute_x2i_md_1_0(&missing.entry, &missing.tuning, &missing.phase, nullptr, &missing.record), 0);
  EXPECT_EQ(missing.record.phase_vcm_mapping_grid_block_num_ver, 6);

  X2iInputs sve;
  sve.tuning.is_sve = 1;
  ASSERT_EQ(sve.run(), 0);
  EXPECT_EQ(values(sve.record.y_compute_weights), (V{0, 0, 0, 0, 0, 1, 2, 1, 0, 2, 4, 2, 0, 1, 2, 1}));

  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_x2i_md_1_0(&sve.entry, &sve.tuning, &sve.phase, &sve.optics, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: x2i_md_1_0: no valid output pointer."}));
}

}  // namespace
