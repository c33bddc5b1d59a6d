// Defect pixel correction of the first generations, dpc_1_1 and dpc_1_3. Expected registers are
// worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/raw/defect_pixel_fixture.h"

namespace defect_pixel_test {
namespace {

// ---------------------------------------------------------------------------------------------
// dpc_1_1 and dpc_1_3

// Bayer pixel masks of the first generations: G on even positions (row + column), C elsewhere.
const std::vector<int32_t> kDpc1G = {2,  11, 1,  2,  13, 3,  10, 7, 5, 10, 17, 15,
                                     22, 11, 21, 22, 13, 23, 14, 7, 9, 14, 17, 19};
// The block expected at odd (row + column) positions of the pmasks table, such as 1 and 6, while
// kDpc1G is expected at even ones such as 0, 2 and 5.
const std::vector<int32_t> kDpc1C = {0,  7,  1,  0,  11, 5,  4,  7,  3,  4,  13, 9,
                                     13, 24, 19, 17, 24, 23, 17, 20, 21, 11, 20, 15};

// Tuning curves x {0, 64, 1000}, y {0, 0, 936} on every unit: cu_x 0 1 2 31 32 33 34 127.
template <typename Tuning>
void set_curves(Tuning& t) {
  // These are the knots of the "short first segment" case of prepareCU, so each record curve can
  // be compared to that hand-traced result.
  const int32_t x[3] = {0, 64, 1000};
  const int32_t y[3] = {0, 0, 936};
  for (int i = 0; i < 3; ++i) {
    // All four detection curves, cold and hot against median and neighbour, get the same knots, so
    // one expected vector serves every unit.
    t.configunitcolddistvsmedian_x[i] = t.configunitcolddistvsneighb_x[i] = x[i];
    t.configunithotdistvsmedian_x[i] = t.configunithotdistvsneighb_x[i] = x[i];
    t.configunitcolddistvsmedian_y[i] = t.configunitcolddistvsneighb_y[i] = y[i];
    t.configunithotdistvsmedian_y[i] = t.configunithotdistvsneighb_y[i] = y[i];
  }
}
// Expected prepareCU output for x {0, 64, 1000}, y {0, 0, 936}: the slopes are 1/32 x 256 = 8,
// then 928/928 x 256 = 256, then 7/32 x 256 = 56.
const std::vector<int32_t> kCuX = {0, 1, 2, 31, 32, 33, 34, 127};
const std::vector<int32_t> kCuSlope = {0, 8, 256, 56, 0, 0, 0};

TEST(Dpc11, CurvesWeightsAndTypeTables) {
  struct Case {
    int32_t type_selection;
    bool type_tables;
  };
  // Type selection 0 makes the kernel write the first-generation type tables. Selection 2 must
  // leave pelesttype and pmasks as they were before the type tables.
  for (const Case c : {Case{0, true}, Case{2, false}}) {
    Frame frame(id::dpc_1_1);
    rux::jeb_rux_algo_dpc_1_1_t tuning;
    rux::init(&tuning);
    set_curves(tuning);
    tuning.softness_thr = 16;
    tuning.type_selection = c.type_selection;
    const auto wb = gains(1.0f, 2.0f, 1.0f, 1.0f);
    jeb_rux_isp_dpc_1_1_t record;
    // The record is poisoned first, so each checked value must have been written by the kernel
    // rather than left over from an earlier case.
    rux_test::poison(record);
    ASSERT_EQ(jeb_rux_compute_dpc_1_1(&frame.entry, &tuning, &wb, &record), 0);
    EXPECT_EQ(vec(record.configunithotdistvsneighb_x), kCuX);
    EXPECT_EQ(vec(record.configunitcolddistvsmedian_slope), kCuSlope);
    EXPECT_EQ(vec(record.hdrfactors), kFactors);
    EXPECT_EQ(vec(record.hdrfactorsinverse), kInverse);
    // Softness 16 gives the fix unit {0, 16, 126, 127} with slope 256/16 x 8 = 128, the same as in
    // FourKnotUnits.
    EXPECT_EQ(vec(record.configunitfix_x), (std::vector<int32_t>{0, 16, 126, 127}));
    EXPECT_EQ(vec(record.configunitfix_slope), (std::vector<int32_t>{128, 0, 0}));
    // The Frame fixture's resolution gives 1920 x 1080, unlike the record default of 4208.
    EXPECT_EQ(record.frame_width, 1920);
    EXPECT_EQ(record.frame_height, 1080);
    EXPECT_EQ(record.pelesttype[3], c.type_tables ? 1 : 5);  // the default is 5
    // Without type tables, blocks 0 and 1 must be identical. This is checked by comparing the
    // record with itself, not with a constant.
    EXPECT_EQ(block_at(record.pmasks, 0), c.type_tables ? kDpc1G : block_at(record.pmasks, 1));
    if (c.type_tables) {
      EXPECT_EQ(block_at(record.pmasks, 1), kDpc1C);
      EXPECT_EQ(block_at(record.pmasks, 5), kDpc1G);
      EXPECT_EQ(block_at(record.pmasks, 6), kDpc1C);
    }
  }
}

TEST(Dpc11, MissingInputs) {
  Frame frame(id::dpc_1_1);
  const auto wb = gains(1.0f, 1.0f, 1.0f, 1.0f);
  rux::jeb_rux_algo_dpc_1_1_t tuning;
  rux::init(&tuning);
  jeb_rux_isp_dpc_1_1_t record;
  {
    rux_test::LogCapture log;
    rux_test::poison(record);
    // A null tuning still fills the record with its defaults before returning -1, which is why
    // frame_width reads 4208 afterwards.
    EXPECT_EQ(jeb_rux_compute_dpc_1_1(&frame.entry, nullptr, &wb, &record), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: DPC_1_1 ERROR: input parameters missing!"});
    EXPECT_EQ(record.frame_width, 4208);  // defaults
  }
  {
    rux_test::LogCapture log;
    // A missing resolution history fails with -1 but logs nothing, unlike the two pointer errors.
    frame.entry.resolution_history = nullptr;
    EXPECT_EQ(jeb_rux_compute_dpc_1_1(&frame.entry, &tuning, &wb, &record), -1);
    EXPECT_TRUE(log.texts().empty());
  }
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_dpc_1_1(&frame.entry, &tuning, &wb, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: DPC_1_1 ERROR: output ptr is not valid!"});
}

TEST(Dpc13, ComputedFieldsAndOverriddenDefaults) {
  Frame frame(id::dpc_1_3);
  rux::jeb_rux_algo_dpc_1_3_t tuning;
  rux::init(&tuning);
  set_curves(tuning);
  tuning.saturation_thr = 6;
  // Softness 200 is treated as 125: 256/125 x 8 = 16.38, which gives slope 16.
  tuning.softness_thr = 200;
  // Brightness 300 and darkness 100 give the median protection unit traced in
  // MedianProtectionFollowsTheSquareRootShapeAt60: y {100, 237, 300}, slopes 18 and 8.
  tuning.brightness_thr = 300;
  tuning.darkness_thr = 100;
  tuning.directional_details_thr = 50;
  tuning.afenable = 1;
  tuning.bypass = 1;
  const auto wb = gains(1.0f, 2.0f, 1.0f, 1.0f);
  vuq_general_data_t sensor{};
  jeb_rux_isp_dpc_1_3_t record;
  rux_test::poison(record);
  ASSERT_EQ(jeb_rux_compute_dpc_1_3(&frame.entry, &tuning, &wb, &sensor, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(vec(record.configunithotdistvsmedian_x), kCuX);
  EXPECT_EQ(vec(record.hdrfactors), kFactors);
  EXPECT_EQ(record.saturation_thr, 6);
  EXPECT_EQ(vec(record.configunitfix_slope), (std::vector<int32_t>{16, 0, 0}));
  EXPECT_EQ(vec(record.configunit_med_protection_y), (std::vector<int32_t>{100, 237, 300}));
  EXPECT_EQ(vec(record.configunit_med_protection_slope), (std::vector<int32_t>{18, 8, 0}));
  // Directional details at 50: 93 121 32 66 140.
  EXPECT_EQ(record.sad1_thr, 93);
  EXPECT_EQ(record.sad2_thr, 121);
  EXPECT_EQ(record.pixel_diff_thr, 32);
  EXPECT_EQ(record.min_direction_sad_thr, 66);
  EXPECT_EQ(record.max_direction_sad_thr, 140);
  EXPECT_EQ(record.afenable, 1);
  EXPECT_EQ(record.frame_width, 1920);
  // The defaults this kernel overrides.
  EXPECT_EQ(record.afxoffset[5], 0);
  EXPECT_EQ(record.afyoffset[0], 0);
  EXPECT_EQ(record.configunitrawvslb_x[3], 0);
  EXPECT_EQ(record.configunitrawvsub_y[6], 0);
  EXPECT_EQ(record.pelesttype[15], 1);
  EXPECT_EQ(block_at(record.pmasks, 2), kDpc1G);
  EXPECT_EQ(block_at(record.pmasks, 6), kDpc1C);
  EXPECT_EQ(record.use_nlm[9], 1);
  EXPECT_EQ(record.clamping_disable, 0);
  // And one that keeps its default.
  EXPECT_EQ(record.afxperiod[0], 100);
}

TEST(Dpc13, DisabledAndMissingInputs) {
  Frame frame(id::dpc_1_3);
  rux::jeb_rux_algo_dpc_1_3_t tuning;
  rux::init(&tuning);
  const auto wb = gains(1.0f, 1.0f, 1.0f, 1.0f);
  vuq_general_data_t sensor{};
  jeb_rux_isp_dpc_1_3_t record;

  // When the entry is disabled, the kernel returns 0 and sets only bypass. frame_width stays at
  // the poison value.
  frame.entry.enable = 0;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_dpc_1_3(&frame.entry, &tuning, &wb, &sensor, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(record.frame_width, kUnset);  // nothing else written

  frame.entry.enable = 1;
  rux_test::LogCapture log;
  // A null sensor fails with 32 and the argument-error log, not with the -1 that dpc_1_1 returns.
  EXPECT_EQ(jeb_rux_compute_dpc_1_3(&frame.entry, &tuning, &wb, nullptr, nullptr, &record), 32);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"DPC_1_3 compute argument error "});
  // No resolution history: missing as well, the record at its defaults.
  frame.entry.resolution_history = nullptr;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_dpc_1_3(&frame.entry, &tuning, &wb, &sensor, nullptr, &record), 32);
  EXPECT_EQ(record.frame_width, 4208);
}

}  // namespace
}  // namespace defect_pixel_test
