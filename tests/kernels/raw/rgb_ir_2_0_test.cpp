// RGB-IR kernel rgb_ir_2_0. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/raw/rgb_ir_depth_fixture.h"

namespace rgb_ir_depth_test {
namespace {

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

}  // namespace
}  // namespace rgb_ir_depth_test
