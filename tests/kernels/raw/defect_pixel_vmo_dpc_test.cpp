// Defect pixel correction of vmo_dpc: curves, fix unit, 12-bit scale and missing inputs. Expected
// registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernels/raw/defect_pixel_fixture.h"

namespace defect_pixel_test {
namespace {

// ---------------------------------------------------------------------------------------------
// vmo_dpc

// Record defaults: strengths 60 (percent 40), detail preservation 80, curves 320 1000 1680 ...
// At scale 1.25: c = 0.5 for the neighbour units, 1.0 for the median units; the even entries
// 320 1680 2000 1680 1000 640 320 160 give y 160 840 1000 840 500 320 160 (c 0.5) and slopes
// (840-160)/18 x 8 = 302.2 -> 302, 71, -71, -151, -80, -71 and -80/19 x 8 = -33.7 -> -33.
const std::vector<int32_t> kNeighbY = {160, 840, 1000, 840, 500, 320, 160};
// Each slope is the rise to the next knot divided by the gap between knots and multiplied by 8,
// then truncated toward zero. So -33.7 becomes -33, not -34.
const std::vector<int32_t> kNeighbSlope = {302, 71, -71, -151, -80, -71, -33};
const std::vector<int32_t> kMedianY = {320, 1680, 2000, 1680, 1000, 640, 320};
// The median slopes are recomputed from the doubled y values rather than copied as doubled
// neighbour slopes. The last one, -160 / 19 x 8 = -67.4, truncates to -67, which is not 2 x -33.
const std::vector<int32_t> kMedianSlope = {604, 142, -142, -302, -160, -142, -67};
// These knots are shared by every curve. The gaps are 18, except the last, which is 19. There is
// one y value and one slope for each of the seven segments.
const std::vector<int32_t> kKnots = {0, 18, 36, 54, 72, 90, 108, 127};

// Each row lists its tuning edits, the expected return code, the fix-unit registers, the
// hot-neighbour curve and the exact log lines.
struct VmoDpcCase {
  std::string name;
  // A captureless lambda converts to this function pointer. It runs after rux::init, so only the
  // fields it sets differ from the defaults.
  void (*tune)(rux::jeb_rux_algo_vmo_dpc_t&);
  int32_t result;
  std::vector<int32_t> fix_x, fix_slope, hot_neighb_y, hot_neighb_slope;
  std::vector<std::string> log;
};

const VmoDpcCase kVmoDpcCases[] = {
    {"defaults", [](rux::jeb_rux_algo_vmo_dpc_t&) {}, 0, {1, 63, 64, 127}, {0, 2048, 0}, kNeighbY, kNeighbSlope, {}},
    // Percent 100: y at the 11-bit maximum, flat.
    {"hot strength 0",
     [](rux::jeb_rux_algo_vmo_dpc_t& t) { t.hot_correction_strength = 0; },
     0,
     {1, 63, 64, 127},
     {0, 2048, 0},
     std::vector<int32_t>(7, 2047),
     std::vector<int32_t>(7, 0),
     {}},
    // 256 / (72 - 40) = 8, x 8 = 64.
    {"fix 40..72",
     [](rux::jeb_rux_algo_vmo_dpc_t& t) {
       t.fix_x1 = 40;
       t.fix_x2 = 72;
     },
     0,
     {1, 40, 72, 127},
     {0, 64, 0},
     kNeighbY,
     kNeighbSlope,
     {}},
    {"fix reversed",
     [](rux::jeb_rux_algo_vmo_dpc_t& t) {
       // When x1 >= x2 the call returns -1 and logs the message. The record is still filled, with
       // the default fix knots 63 and 64.
       t.fix_x1 = 50;
       t.fix_x2 = 40;
     },
     -1,
     {1, 63, 64, 127},
     {0, 2048, 0},
     kNeighbY,
     kNeighbSlope,
     {"JEBRUX: ERROR: DPC EROR: Fix x curve tuning values invalid! (x1 >= x2). Setting default values."}},
};

TEST(VmoDpc, CurvesAndFixUnit) {
  for (const VmoDpcCase& c : kVmoDpcCases) {
    Frame frame(id::vmo_dpc);
    rux::jeb_rux_algo_vmo_dpc_t tuning;
    rux::init(&tuning);
    c.tune(tuning);
    jeb_rux_isp_vmo_dpc_t record;
    // Poisoning the record first makes any register that the compute leaves unwritten fail the
    // comparisons below.
    rux_test::poison(record);
    // The capture is created just before the call, so it holds only this call's messages.
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_vmo_dpc(&frame.entry, &tuning, &record), c.result) << c.name;
    EXPECT_EQ(log.texts(), c.log) << c.name;
    EXPECT_EQ(vec(record.configunitfix_x), c.fix_x) << c.name;
    EXPECT_EQ(vec(record.configunitfix_slope), c.fix_slope) << c.name;
    // The fix-unit y values are the same in every case, whatever the tuning.
    EXPECT_EQ(vec(record.configunitfix_y), (std::vector<int32_t>{0, 0, 256})) << c.name;
    EXPECT_EQ(vec(record.configunithotdistvsneighb_x), kKnots) << c.name;
    EXPECT_EQ(vec(record.configunithotdistvsneighb_y), c.hot_neighb_y) << c.name;
    EXPECT_EQ(vec(record.configunithotdistvsneighb_slope), c.hot_neighb_slope) << c.name;
    // The cold and median curves are checked against the defaults in every case. This shows that
    // hot strength and the fix knots leave them unchanged.
    EXPECT_EQ(vec(record.configunitcolddistvsneighb_y), kNeighbY) << c.name;
    EXPECT_EQ(vec(record.configunitcolddistvsneighb_slope), kNeighbSlope) << c.name;
    EXPECT_EQ(vec(record.configunithotdistvsmedian_y), kMedianY) << c.name;
    EXPECT_EQ(vec(record.configunitcolddistvsmedian_slope), kMedianSlope) << c.name;
    // The vmo form uses shift 4. The 12-bit form below uses 3.
    EXPECT_EQ(record.bitreduceshift, 4) << c.name;
    EXPECT_EQ(record.frame_width, 1920) << c.name;
    EXPECT_EQ(record.frame_height, 1080) << c.name;
    EXPECT_EQ(record.n_static_lut_entries, 114) << c.name;  // a default
  }
}

TEST(VmoDpc, MissingInputsGiveTheDefaults) {
  Frame frame(id::vmo_dpc);
  jeb_rux_isp_vmo_dpc_t record, defaults;
  set_default_values(&defaults);
  const std::string message =
      "JEBRUX: ERROR: DPC ERROR: input parameters or resolution_history missing! Setting default output.";
  {
    rux_test::poison(record);
    rux_test::LogCapture log;
    // A null tuning returns -1 with the default curves. The frame size still comes from the
    // frame's resolution history.
    EXPECT_EQ(jeb_rux_compute_vmo_dpc(&frame.entry, nullptr, &record), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{message});
    EXPECT_EQ(record.frame_width, 1920);
    EXPECT_EQ(record.frame_height, 1080);
    EXPECT_EQ(record.bitreduceshift, 4);
    EXPECT_EQ(vec(record.configunithotdistvsneighb_y), vec(defaults.configunithotdistvsneighb_y));
  }
  {
    // The 12-bit form without a history: the default frame size, bit reduction 3.
    rux::jeb_rux_algo_vmo_dpc_t tuning;
    rux::init(&tuning);
    // With the history cleared, the frame size falls back to the fixed 4208 x 3120.
    frame.entry.resolution_history = nullptr;
    rux_test::poison(record);
    rux_test::LogCapture log;
    // Passing false selects the 12-bit form; the test expects bit reduction 3.
    EXPECT_EQ(jeb_rux_compute_dpc(false, &frame.entry, &tuning, &record), -1);
    EXPECT_EQ(record.frame_width, 4208);
    EXPECT_EQ(record.frame_height, 3120);
    EXPECT_EQ(record.bitreduceshift, 3);
  }
  rux_test::LogCapture log;
  // When both tuning and output are null, only the output-pointer message is logged.
  EXPECT_EQ(jeb_rux_compute_vmo_dpc(&frame.entry, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: DPC ERROR: output ptr is not valid!"});
}

TEST(VmoDpc, TwelveBitScale) {
  // Scale 2.5, maximum 4095: percent 40 gives c = 1.0, so the neighbour units take the median
  // values of the 11-bit case; percent 80 gives c = 2.0: 640 3360 4000 3360 2000 1280 640, the
  // slopes doubling (302.2 x 4 -> 1208 ...).
  const int32_t curve[15] = {320, 1000, 1680, 1840, 2000, 1840, 1680, 1280, 1000, 800, 640, 480, 320, 240, 160};
  int32_t y[7], slope[7];
  // Only the even-indexed curve entries are scaled, giving seven y values for the eight knots.
  jeb_rux_internal_dpc_scale_curve_calculate_slope(40, kKnots.data(), curve, y, slope, 2.5f, 4095);
  EXPECT_EQ(vec(y), kMedianY);
  EXPECT_EQ(vec(slope), kMedianSlope);
  jeb_rux_internal_dpc_scale_curve_calculate_slope(80, kKnots.data(), curve, y, slope, 2.5f, 4095);
  EXPECT_EQ(vec(y), (std::vector<int32_t>{640, 3360, 4000, 3360, 2000, 1280, 640}));
  EXPECT_EQ(vec(slope), (std::vector<int32_t>{1208, 284, -284, -604, -320, -284, -134}));
  // c = 4.0 takes 1680 x 4 = 6720 and 2000 x 4 beyond the maximum.
  jeb_rux_internal_dpc_scale_curve_calculate_slope(160, kKnots.data(), curve, y, slope, 2.5f, 4095);
  // Every y value is clamped to the 4095 maximum. Slopes are not checked here.
  EXPECT_EQ(vec(y), (std::vector<int32_t>{1280, 4095, 4095, 4095, 4000, 2560, 1280}));
}

}  // namespace
}  // namespace defect_pixel_test
