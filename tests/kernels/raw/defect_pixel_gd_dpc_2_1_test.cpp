// Combined disparity and defect pixel correction of gd_dpc_2_1: enables, masks by sensor family
// and the crop test. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/raw/defect_pixel_fixture.h"

namespace defect_pixel_test {
namespace {

// ---------------------------------------------------------------------------------------------
// gd_dpc_2_1

struct GdEnableCase {
  // Label of the case, streamed after every failed expectation.
  std::string name;
  // Inputs: tuning bypass, disparity bypass, SVE enable and exposure count; the pattern is always
  // kBlocks2x2.
  int32_t dpc_bypass, disparity_bypass, sve_enable, exposures;
  // Expected enables of the combined record.
  int32_t global_enable, gdc_enable, dpc_enable;
};

// global_enable drops only when both parts are bypassed; gdc_enable also drops when SVE runs with
// two exposures, while dpc_enable follows only the DPC bypass.
const GdEnableCase kGdEnableCases[] = {
    {"both on", 0, 0, 0, 1, 1, 1, 1},
    {"disparity bypassed", 0, 1, 0, 1, 1, 0, 1},
    {"DPC bypassed", 1, 0, 0, 1, 1, 1, 0},
    {"both bypassed", 1, 1, 0, 1, 0, 0, 0},
    {"SVE with two exposures", 0, 0, 1, 2, 1, 0, 1},
};

// Every case also expects the same green position, AF period, bit reduction and SVE green
// location, whatever its enables.
TEST(GdDpc21, Enables) {
  for (const GdEnableCase& c : kGdEnableCases) {
    Frame frame(id::gd_dpc_2_1);
    Dpc2Inputs in;
    in.tuning.bypass = c.dpc_bypass;
    in.disparity.bypass = c.disparity_bypass;
    // SVE is taken only from this flag; the "Bayer, SVE off" mask case shows two exposures alone
    // do not switch to SVE.
    in.sve.enable = c.sve_enable;
    in.exposures(c.exposures, kBlocks2x2);
    jeb_rux_isp_gd_dpc_2_1_t record;
    // Poisoning lets a skipped field show up as kUnset.
    rux_test::poison(record);
    ASSERT_EQ(jeb_rux_compute_gd_dpc_2_1(&frame.entry, &in.tuning, &in.disparity, &in.wb, &in.sensor, &in.exposure,
                                         nullptr, &in.sve, &record),
              0)
        << c.name;
    EXPECT_EQ(record.global_enable, c.global_enable) << c.name;
    EXPECT_EQ(record.gdc_enable, c.gdc_enable) << c.name;
    EXPECT_EQ(record.dpc_enable, c.dpc_enable) << c.name;
    EXPECT_EQ(record.green_pos, 3) << c.name;
    EXPECT_EQ(record.afxperiod[31], 2) << c.name;
    EXPECT_EQ(record.bitreduceshift, 3) << c.name;
    EXPECT_EQ(record.g_locations_for_sve[5], 1) << c.name;
  }
}

// One row of the mask test: colour order, SVE flag, exposure count and pattern as inputs, the
// expected sensor type, blocks, ridges and sad1 marker as outputs.
struct GdMaskCase {
  std::string name;
  uint16_t color_order;
  int32_t sve_enable, exposures;
  const uint8_t* pattern;
  int32_t sensor_type;
  std::vector<int32_t> pmask0, pmask1, dmasks24, ridges_x;
  // Not the expected value itself: 66 marks a case where sad1 is computed and so expected at 84;
  // any other value expects the untouched 66.
  int32_t sad1;
};

// Expected for all three mask spans in the multi-exposure order with two exposures, where none of
// them is written.
const std::vector<int32_t> kUnsetBlock(24, kUnset);
// Ridge knots expected when SVE is off; with SVE on and threshold 40 they become 0 25 102 127.
const std::vector<int32_t> kFixedRidgeX = {1, 63, 64, 127};

// SVE cases report sensor type 3 and leave sad1 alone, the two-exposure multi-exposure order
// reports 2 and writes no masks, and every other case reports 0 with the Bayer B1 and C2 blocks.
const GdMaskCase kGdMaskCases[] = {
    {"Bayer", 1, 0, 1, kBlocks2x2, 0, kB1, kC2, kBayerDetail, kFixedRidgeX, 66},
    // Two exposures without SVE: still the Bayer set-up.
    {"Bayer, SVE off", 1, 0, 2, kBlocks2x2, 0, kB1, kC2, kBayerDetail, kFixedRidgeX, 66},
    {"SVE, three exposures",
     1,
     1,
     3,
     kThreeExposures,
     3,
     kMultiExposure,
     kMultiExposure,
     kSveConstants,
     {0, 25, 102, 127},
     kUnset},
    {"SVE, two exposures",
     1,
     1,
     2,
     kBlocks2x2,
     3,
     kSveDownRight,
     {8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47, 8, 23, 7, 36, 23, 35, 12, 23, 11, 40, 23, 39},
     kSveConstants,
     {0, 25, 102, 127},
     kUnset},
    {"multi-exposure order, two exposures", 128, 0, 2, kBlocks2x2, 2, kUnsetBlock, kUnsetBlock, kUnsetBlock,
     kFixedRidgeX, kUnset},
    {"multi-exposure order, one exposure", 128, 0, 1, kBlocks2x2, 0, kB1, kC2, kBayerDetail, kFixedRidgeX, 66},
};

// Threshold 40 is used for every row, so the SVE ridges and the computed sad1 of 84 can be checked
// together.
TEST(GdDpc21, MasksBySensorFamily) {
  for (const GdMaskCase& c : kGdMaskCases) {
    Frame frame(id::gd_dpc_2_1);
    Dpc2Inputs in;
    in.tuning.directional_details_thr = 40;  // ridge r = 25
    in.sensor.color_order = c.color_order;
    in.sve.enable = c.sve_enable;
    in.exposures(c.exposures, c.pattern);
    jeb_rux_isp_gd_dpc_2_1_t record;
    // Fields the kernel skips keep the poison value, which the kUnsetBlock rows rely on.
    rux_test::poison(record);
    ASSERT_EQ(jeb_rux_compute_gd_dpc_2_1(&frame.entry, &in.tuning, &in.disparity, &in.wb, &in.sensor, &in.exposure,
                                         nullptr, &in.sve, &record),
              0)
        << c.name;
    EXPECT_EQ(record.sensor_type, c.sensor_type) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 0), c.pmask0) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 1), c.pmask1) << c.name;
    EXPECT_EQ(std::vector<int32_t>(record.dmasks, record.dmasks + 24), c.dmasks24) << c.name;
    EXPECT_EQ(vec(record.config_ridges_x), c.ridges_x) << c.name;
    // Directional details at 40: 66 + 54/60 x 20 = 84; left at the stream-constant 66 when not
    // computed.
    EXPECT_EQ(record.sad1_thr, c.sad1 == 66 ? 84 : 66) << c.name;
    // Frame width, detail_pres and invscale are expected the same for every sensor family.
    EXPECT_EQ(record.frame_width, 1920) << c.name;
    EXPECT_EQ(record.detail_pres, 128) << c.name;  // the disparity tuning's
    // Disparity defaults min_noise 2, noise_gain 7614: N[0] = sqrt(2/64) x 7614/64 = 21.03,
    // log2(1/21.03) = -4.39 -> floor -5, s = 11, invscale 8.
    EXPECT_EQ(record.invscale, 8) << c.name;
  }
}

// Disabled, the kernel still writes AF periods, frame width and SVE green locations but leaves
// sensor_type and green_pos untouched.
TEST(GdDpc21, DisabledKeepsTheBufferAndCropTest) {
  Frame frame(id::gd_dpc_2_1);
  Dpc2Inputs in;
  // The call returns 0 and writes all three enables as 0.
  frame.entry.enable = 0;
  jeb_rux_isp_gd_dpc_2_1_t record;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_gd_dpc_2_1(&frame.entry, &in.tuning, &in.disparity, &in.wb, &in.sensor, &in.exposure,
                                       nullptr, &in.sve, &record),
            0);
  EXPECT_EQ(record.global_enable, 0);
  EXPECT_EQ(record.gdc_enable, 0);
  EXPECT_EQ(record.dpc_enable, 0);
  EXPECT_EQ(record.afyperiod[0], 2);
  EXPECT_EQ(record.frame_width, 1920);
  EXPECT_EQ(record.g_locations_for_sve[0], 1);
  EXPECT_EQ(record.g_locations_for_sve[1], 0);
  EXPECT_EQ(record.sensor_type, kUnset);
  EXPECT_EQ(record.green_pos, kUnset);

  // Without a resolution history the inputs are incomplete: enables off, no frame width.
  frame.entry.enable = 1;
  // Returns 0 even without a history; dpc_enable drops and frame_width stays poisoned while
  // afxperiod is still written.
  frame.entry.resolution_history = nullptr;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_gd_dpc_2_1(&frame.entry, &in.tuning, &in.disparity, &in.wb, &in.sensor, &in.exposure,
                                       nullptr, &in.sve, &record),
            0);
  EXPECT_EQ(record.dpc_enable, 0);
  EXPECT_EQ(record.afxperiod[3], 2);
  EXPECT_EQ(record.frame_width, kUnset);
  EXPECT_EQ(record.sensor_type, kUnset);
  // Restored so the crop test below reads a real crop.
  frame.entry.resolution_history = &frame.resolution;

  // The crop test: true on the first call, false for the same crop, true after a change.
  rux::RuxKernel_gd_dpc_2_1 kernel;
  // Same inputs as the compute calls, in the same order, with the sixth pointer null.
  const rux::RuxKernel_gd_dpc_2_1::Inputs inputs{&in.tuning,   &in.disparity, &in.wb, &in.sensor,
                                                 &in.exposure, nullptr,       &in.sve};
  EXPECT_TRUE(kernel.isChanged_gd_dpc_2_1_crop(&frame.entry, inputs));
  EXPECT_FALSE(kernel.isChanged_gd_dpc_2_1_crop(&frame.entry, inputs));
  // Edits the resolution the entry's history points to, so the next call sees a new crop.
  frame.resolution.input_crop.top = 2;
  EXPECT_TRUE(kernel.isChanged_gd_dpc_2_1_crop(&frame.entry, inputs));
  EXPECT_FALSE(kernel.isChanged_gd_dpc_2_1_crop(&frame.entry, inputs));
}

}  // namespace
}  // namespace defect_pixel_test
