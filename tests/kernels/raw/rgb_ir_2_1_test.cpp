// RGB-IR kernels rgb_ir_2_1 and rgb_ir_2_1_bbb. Expected registers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include "kernels/raw/rgb_ir_depth_fixture.h"

namespace rgb_ir_depth_test {
namespace {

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

}  // namespace
}  // namespace rgb_ir_depth_test
