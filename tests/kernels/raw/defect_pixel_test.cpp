// Defect pixel correction kernels: vmo_dpc, dpc_1_1, dpc_1_3, dpc_2_0 and gd_dpc_2_1. Expected
// registers are worked out by hand in the comments (the shared arithmetic has its own tests).
#include "rux/records/algo/defect_pixel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernels/raw/dpc_1.h"
#include "kernels/raw/dpc_2_0.h"
#include "kernels/raw/gd_dpc_2_1.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/defect_gen2.h"
#include "rux/records/isp/defect_pixel.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::vec;

namespace id = rux::kernel_id;
// The marker value poison leaves in fields a kernel never writes.
constexpr int32_t kUnset = rux_test::kUntouched;

// Copies the 24-entry block at a position from a table stored as consecutive blocks of 24; the
// table must hold 24 x (position + 1) entries.
std::vector<int32_t> block_at(const int32_t* table, int position) {
  return std::vector<int32_t>(table + 24 * position, table + 24 * position + 24);
}

// A frame of 1920 x 1080 with an entry of the kernel, enabled.
struct Frame {
  // Builds a 1920 x 1080 resolution with the given crop and an enabled entry whose
  // resolution_history points at it.
  explicit Frame(jeb_rux_uuid uuid, jeb_rectangle crop = {0, 0, 0, 0}) {
    resolution = rux_test::make_resolution(1920, 1080, 1920, 1080, crop);
    entry = rux_test::make_run_kernel(uuid, 1, &resolution);
    // The pointer targets this object's own member, so a copied Frame would point at the original;
    // tests build each Frame in place.
    entry.resolution_history = &resolution;
  }
  // Tests change input_crop here and the kernel sees it through the entry.
  jeb_isp_vmo_resolution_info resolution;
  jeb_isp_vmo_run_kernels entry;
};

// Value-initialises the gains so other fields are zero, then sets the four Bayer channel gains.
rux::jeb_rux_algo_wb_gains_accurate_t gains(float gr, float r, float b, float gb) {
  rux::jeb_rux_algo_wb_gains_accurate_t g{};
  g.gr = gr;
  g.r = r;
  g.b = b;
  g.gb = gb;
  return g;
}

// ---------------------------------------------------------------------------------------------
// vmo_dpc

// Record defaults: strengths 60 (percent 40), detail preservation 80, curves 320 1000 1680 ...
// At scale 1.25: c = 0.5 for the neighbour units, 1.0 for the median units; the even entries
// 320 1680 2000 1680 1000 640 320 160 give y 160 840 1000 840 500 320 160 (c 0.5) and slopes
// (840-160)/18 x 8 = 302.2 -> 302, 71, -71, -151, -80, -71 and -80/19 x 8 = -33.7 -> -33.
const std::vector<int32_t> kNeighbY = {160, 840, 1000, 840, 500, 320, 160};
const std::vector<int32_t> kNeighbSlope = {302, 71, -71, -151, -80, -71, -33};
// The median units at c = 1.0 take the even curve entries unscaled.
const std::vector<int32_t> kMedianY = {320, 1680, 2000, 1680, 1000, 640, 320};
// Twice the neighbour slopes except for truncation: (1680 - 320) / 18 x 8 = 604.4 -> 604 and -160
// / 19 x 8 = -67.4 -> -67.
const std::vector<int32_t> kMedianSlope = {604, 142, -142, -302, -160, -142, -67};
// Knots 18 apart except the last, 108 to 127, which is why the final slope divides by 19.
const std::vector<int32_t> kKnots = {0, 18, 36, 54, 72, 90, 108, 127};

// One row of the vmo_dpc test: a tuning edit, the expected return, fix curve, hot neighbour curve
// and log lines.
struct VmoDpcCase {
  std::string name;
  // Applied to a freshly initialised tuning, so each row changes only what it names.
  void (*tune)(rux::jeb_rux_algo_vmo_dpc_t&);
  int32_t result;
  std::vector<int32_t> fix_x, fix_slope, hot_neighb_y, hot_neighb_slope;
  // Exact list of captured log lines; empty means nothing is logged.
  std::vector<std::string> log;
};

// In the defaults row the fix slope is 256 / (64 - 63) = 256, x 8 = 2048; a reversed fix range
// returns -1 and falls back to the default fix curve while the other curves are still computed.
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

// Each row gets its own frame, tuning, record and log capture, so no log line or field carries
// over between rows.
TEST(VmoDpc, CurvesAndFixUnit) {
  for (const VmoDpcCase& c : kVmoDpcCases) {
    Frame frame(id::vmo_dpc);
    rux::jeb_rux_algo_vmo_dpc_t tuning;
    rux::init(&tuning);
    c.tune(tuning);
    jeb_rux_isp_vmo_dpc_t record;
    rux_test::poison(record);
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_vmo_dpc(&frame.entry, &tuning, &record), c.result) << c.name;
    EXPECT_EQ(log.texts(), c.log) << c.name;
    EXPECT_EQ(vec(record.configunitfix_x), c.fix_x) << c.name;
    EXPECT_EQ(vec(record.configunitfix_slope), c.fix_slope) << c.name;
    // The fix y values stay 0 0 256 in every row, including the reversed one.
    EXPECT_EQ(vec(record.configunitfix_y), (std::vector<int32_t>{0, 0, 256})) << c.name;
    EXPECT_EQ(vec(record.configunithotdistvsneighb_x), kKnots) << c.name;
    EXPECT_EQ(vec(record.configunithotdistvsneighb_y), c.hot_neighb_y) << c.name;
    EXPECT_EQ(vec(record.configunithotdistvsneighb_slope), c.hot_neighb_slope) << c.name;
    // The cold neighbour curve keeps the default values even when the hot strength changes, so the
    // hot and cold strengths act separately.
    EXPECT_EQ(vec(record.configunitcolddistvsneighb_y), kNeighbY) << c.name;
    EXPECT_EQ(vec(record.configunitcolddistvsneighb_slope), kNeighbSlope) << c.name;
    EXPECT_EQ(vec(record.configunithotdistvsmedian_y), kMedianY) << c.name;
    EXPECT_EQ(vec(record.configunitcolddistvsmedian_slope), kMedianSlope) << c.name;
    // 4 is the shift this form uses; the 12-bit form below uses 3.
    EXPECT_EQ(record.bitreduceshift, 4) << c.name;
    EXPECT_EQ(record.frame_width, 1920) << c.name;
    EXPECT_EQ(record.frame_height, 1080) << c.name;
    EXPECT_EQ(record.n_static_lut_entries, 114) << c.name;  // a default
  }
}

// A missing tuning or history returns -1 and logs, but the record is still filled with defaults
// and the frame size from the history.
TEST(VmoDpc, MissingInputsGiveTheDefaults) {
  Frame frame(id::vmo_dpc);
  jeb_rux_isp_vmo_dpc_t record, defaults;
  set_default_values(&defaults);
  const std::string message =
      "JEBRUX: ERROR: DPC ERROR: input parameters or resolution_history missing! Setting default output.";
  {
    rux_test::poison(record);
    rux_test::LogCapture log;
    // Frame size still comes from the history, 1920 x 1080, although the tuning is missing.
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
    // The history stays null for the rest of this test, including the null-record call at the end.
    frame.entry.resolution_history = nullptr;
    rux_test::poison(record);
    rux_test::LogCapture log;
    // With no history the default frame size 4208 x 3120 is written.
    EXPECT_EQ(jeb_rux_compute_dpc(false, &frame.entry, &tuning, &record), -1);
    EXPECT_EQ(record.frame_width, 4208);
    EXPECT_EQ(record.frame_height, 3120);
    EXPECT_EQ(record.bitreduceshift, 3);
  }
  rux_test::LogCapture log;
  // Tuning and record are both null, yet only the output-pointer message is logged.
  EXPECT_EQ(jeb_rux_compute_vmo_dpc(&frame.entry, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: DPC ERROR: output ptr is not valid!"});
}

TEST(VmoDpc, TwelveBitScale) {
  // Scale 2.5, maximum 4095: percent 40 gives c = 1.0, so the neighbour units take the median
  // values of the 11-bit case; percent 80 gives c = 2.0: 640 3360 4000 3360 2000 1280 640, the
  // slopes doubling (302.2 x 4 -> 1208 ...).
  const int32_t curve[15] = {320, 1000, 1680, 1840, 2000, 1840, 1680, 1280, 1000, 800, 640, 480, 320, 240, 160};
  int32_t y[7], slope[7];
  // Arguments are percent, knots, curve, y out, slope out, scale and maximum; c = percent x scale
  // / 100, so 40 x 2.5 / 100 = 1.0.
  jeb_rux_internal_dpc_scale_curve_calculate_slope(40, kKnots.data(), curve, y, slope, 2.5f, 4095);
  EXPECT_EQ(vec(y), kMedianY);
  EXPECT_EQ(vec(slope), kMedianSlope);
  // 80 x 2.5 / 100 = 2.0, doubling each y and each slope of the c = 1.0 call.
  jeb_rux_internal_dpc_scale_curve_calculate_slope(80, kKnots.data(), curve, y, slope, 2.5f, 4095);
  EXPECT_EQ(vec(y), (std::vector<int32_t>{640, 3360, 4000, 3360, 2000, 1280, 640}));
  EXPECT_EQ(vec(slope), (std::vector<int32_t>{1208, 284, -284, -604, -320, -284, -134}));
  // c = 4.0 takes 1680 x 4 = 6720 and 2000 x 4 beyond the maximum.
  jeb_rux_internal_dpc_scale_curve_calculate_slope(160, kKnots.data(), curve, y, slope, 2.5f, 4095);
  // Each y is clamped to the 4095 maximum: 320 x 4 = 1280 stays, 1680 x 4 = 6720 and 2000 x 4 =
  // 8000 become 4095, 1000 x 4 = 4000 stays.
  EXPECT_EQ(vec(y), (std::vector<int32_t>{1280, 4095, 4095, 4095, 4000, 2560, 1280}));
}

// ---------------------------------------------------------------------------------------------
// dpc_1_1 and dpc_1_3

// Bayer pixel masks of the first generations: G on even positions (row + column), C elsewhere.
const std::vector<int32_t> kDpc1G = {2,  11, 1,  2,  13, 3,  10, 7, 5, 10, 17, 15,
                                     22, 11, 21, 22, 13, 23, 14, 7, 9, 14, 17, 19};
// The C block sits on odd positions, for example position 1 at row 0, column 1.
const std::vector<int32_t> kDpc1C = {0,  7,  1,  0,  11, 5,  4,  7,  3,  4,  13, 9,
                                     13, 24, 19, 17, 24, 23, 17, 20, 21, 11, 20, 15};
// Gains gr 1, r 2, b 1, gb 1: factors 128 256 / 128 128, inverse 512 256 / 512 512.
const std::vector<int32_t> kFactors = {128, 256, 128, 256, 128, 128, 128, 128, 128, 256, 128, 256, 128, 128, 128, 128};
// Each inverse times its factor is 65536: 128 x 512 and 256 x 256.
const std::vector<int32_t> kInverse = {512, 256, 512, 256, 512, 512, 512, 512, 512, 256, 512, 256, 512, 512, 512, 512};

// Tuning curves x {0, 64, 1000}, y {0, 0, 936} on every unit: cu_x 0 1 2 31 32 33 34 127.
template <typename Tuning>
void set_curves(Tuning& t) {
  const int32_t x[3] = {0, 64, 1000};
  const int32_t y[3] = {0, 0, 936};
  for (int i = 0; i < 3; ++i) {
    t.configunitcolddistvsmedian_x[i] = t.configunitcolddistvsneighb_x[i] = x[i];
    t.configunithotdistvsmedian_x[i] = t.configunithotdistvsneighb_x[i] = x[i];
    t.configunitcolddistvsmedian_y[i] = t.configunitcolddistvsneighb_y[i] = y[i];
    t.configunithotdistvsmedian_y[i] = t.configunithotdistvsneighb_y[i] = y[i];
  }
}
const std::vector<int32_t> kCuX = {0, 1, 2, 31, 32, 33, 34, 127};
// Expected slopes for every unit under set_curves, checked on the cold median unit.
const std::vector<int32_t> kCuSlope = {0, 8, 256, 56, 0, 0, 0};

// Type selection 0 writes the per-position type tables and pixel masks, selection 2 leaves them at
// their defaults.
TEST(Dpc11, CurvesWeightsAndTypeTables) {
  struct Case {
    int32_t type_selection;
    bool type_tables;
  };
  for (const Case c : {Case{0, true}, Case{2, false}}) {
    Frame frame(id::dpc_1_1);
    rux::jeb_rux_algo_dpc_1_1_t tuning;
    rux::init(&tuning);
    set_curves(tuning);
    // The softness threshold 16 shows up as the second fix knot.
    tuning.softness_thr = 16;
    tuning.type_selection = c.type_selection;
    const auto wb = gains(1.0f, 2.0f, 1.0f, 1.0f);
    jeb_rux_isp_dpc_1_1_t record;
    rux_test::poison(record);
    ASSERT_EQ(jeb_rux_compute_dpc_1_1(&frame.entry, &tuning, &wb, &record), 0);
    EXPECT_EQ(vec(record.configunithotdistvsneighb_x), kCuX);
    EXPECT_EQ(vec(record.configunitcolddistvsmedian_slope), kCuSlope);
    EXPECT_EQ(vec(record.hdrfactors), kFactors);
    EXPECT_EQ(vec(record.hdrfactorsinverse), kInverse);
    EXPECT_EQ(vec(record.configunitfix_x), (std::vector<int32_t>{0, 16, 126, 127}));
    EXPECT_EQ(vec(record.configunitfix_slope), (std::vector<int32_t>{128, 0, 0}));
    EXPECT_EQ(record.frame_width, 1920);
    EXPECT_EQ(record.frame_height, 1080);
    // The pelest entry shows whether the type tables were written.
    EXPECT_EQ(record.pelesttype[3], c.type_tables ? 1 : 5);  // the default is 5
    // Without type tables the first two blocks are the same default block; with them G lands on
    // positions 0 and 5 and C on 1 and 6.
    EXPECT_EQ(block_at(record.pmasks, 0), c.type_tables ? kDpc1G : block_at(record.pmasks, 1));
    if (c.type_tables) {
      EXPECT_EQ(block_at(record.pmasks, 1), kDpc1C);
      EXPECT_EQ(block_at(record.pmasks, 5), kDpc1G);
      EXPECT_EQ(block_at(record.pmasks, 6), kDpc1C);
    }
  }
}

// A null tuning or output pointer returns -1 and logs, while a missing history returns -1
// silently.
TEST(Dpc11, MissingInputs) {
  Frame frame(id::dpc_1_1);
  const auto wb = gains(1.0f, 1.0f, 1.0f, 1.0f);
  rux::jeb_rux_algo_dpc_1_1_t tuning;
  rux::init(&tuning);
  jeb_rux_isp_dpc_1_1_t record;
  {
    rux_test::LogCapture log;
    rux_test::poison(record);
    // Returns -1 and logs, yet the record is still filled with defaults such as the 4208 width.
    EXPECT_EQ(jeb_rux_compute_dpc_1_1(&frame.entry, nullptr, &wb, &record), -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: DPC_1_1 ERROR: input parameters missing!"});
    EXPECT_EQ(record.frame_width, 4208);  // defaults
  }
  {
    rux_test::LogCapture log;
    frame.entry.resolution_history = nullptr;
    // The record is not re-poisoned, and no message is logged for the missing history.
    EXPECT_EQ(jeb_rux_compute_dpc_1_1(&frame.entry, &tuning, &wb, &record), -1);
    EXPECT_TRUE(log.texts().empty());
  }
  rux_test::LogCapture log;
  // The history is still null here; only the output-pointer message is logged.
  EXPECT_EQ(jeb_rux_compute_dpc_1_1(&frame.entry, &tuning, &wb, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: DPC_1_1 ERROR: output ptr is not valid!"});
}

// Every tuning field set here should show up in the record, alongside the fixed values this kernel
// writes over its defaults.
TEST(Dpc13, ComputedFieldsAndOverriddenDefaults) {
  Frame frame(id::dpc_1_3);
  rux::jeb_rux_algo_dpc_1_3_t tuning;
  rux::init(&tuning);
  set_curves(tuning);
  tuning.saturation_thr = 6;
  tuning.softness_thr = 200;
  tuning.brightness_thr = 300;
  tuning.darkness_thr = 100;
  tuning.directional_details_thr = 50;
  tuning.afenable = 1;
  // The tuning bypass is copied to the record; the rest is still computed.
  tuning.bypass = 1;
  const auto wb = gains(1.0f, 2.0f, 1.0f, 1.0f);
  vuq_general_data_t sensor{};
  jeb_rux_isp_dpc_1_3_t record;
  rux_test::poison(record);
  // Argument order is entry, tuning, wb, sensor, a pointer passed as nullptr, and the record.
  ASSERT_EQ(jeb_rux_compute_dpc_1_3(&frame.entry, &tuning, &wb, &sensor, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(vec(record.configunithotdistvsmedian_x), kCuX);
  EXPECT_EQ(vec(record.hdrfactors), kFactors);
  EXPECT_EQ(record.saturation_thr, 6);
  EXPECT_EQ(vec(record.configunitfix_slope), (std::vector<int32_t>{16, 0, 0}));
  // Same median protection as dpc_2_0 for darkness 100 and brightness 300.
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

// Disabled gives 0 with bypass 1 and nothing else; a missing sensor or history gives 32.
TEST(Dpc13, DisabledAndMissingInputs) {
  Frame frame(id::dpc_1_3);
  rux::jeb_rux_algo_dpc_1_3_t tuning;
  rux::init(&tuning);
  const auto wb = gains(1.0f, 1.0f, 1.0f, 1.0f);
  vuq_general_data_t sensor{};
  jeb_rux_isp_dpc_1_3_t record;

  frame.entry.enable = 0;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_dpc_1_3(&frame.entry, &tuning, &wb, &sensor, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  // frame_width keeps the poison value, showing the disabled path writes bypass alone.
  EXPECT_EQ(record.frame_width, kUnset);  // nothing else written

  frame.entry.enable = 1;
  rux_test::LogCapture log;
  // The record is not re-poisoned before this call; the sensor input is null.
  EXPECT_EQ(jeb_rux_compute_dpc_1_3(&frame.entry, &tuning, &wb, nullptr, nullptr, &record), 32);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"DPC_1_3 compute argument error "});
  // No resolution history: missing as well, the record at its defaults.
  frame.entry.resolution_history = nullptr;
  rux_test::poison(record);
  // Also 32 without a history, but the record is reset to defaults, hence width 4208.
  EXPECT_EQ(jeb_rux_compute_dpc_1_3(&frame.entry, &tuning, &wb, &sensor, nullptr, &record), 32);
  EXPECT_EQ(record.frame_width, 4208);
}

// ---------------------------------------------------------------------------------------------
// dpc_2_0

// dpc_2_0 pixel masks: Bayer B1 / C checkerboard, multi-exposure 0 2 4 10 14 20 22 24 repeated.
const std::vector<int32_t> kB1 = {10, 23, 9, 26, 17, 19, 38, 25, 39, 22, 31, 29,
                                  8,  18, 2, 12, 32, 20, 40, 30, 46, 36, 16, 28};
const std::vector<int32_t> kC = {8,  17, 9,  8,  23, 15, 12, 17, 11, 12, 25, 19,
                                 25, 40, 33, 31, 40, 39, 31, 36, 37, 23, 36, 29};
// The block the dpc_2_0 defaults hold at position 0; the disabled test expects it there.
const std::vector<int32_t> kM1 = {10, 23, 9,  10, 25, 11, 22, 17, 15, 22, 31, 29,
                                  38, 23, 37, 38, 25, 39, 26, 17, 19, 26, 31, 33};
// The second block gd_dpc_2_1 writes for Bayer, where dpc_2_0 expects kC.
const std::vector<int32_t> kC2 = {8,  18, 2,  10, 25, 11, 12, 32, 20, 26, 31, 33,
                                  40, 30, 46, 38, 23, 37, 36, 16, 28, 22, 17, 15};
const std::vector<int32_t> kMultiExposure = {0,  2,  4,  10, 14, 20, 22, 24, 0,  2,  4,  10,
                                             14, 20, 22, 24, 0,  2,  4,  10, 14, 20, 22, 24};
const std::vector<int32_t> kBayerDetail = {17, 15, 19, 17, 9,  11, 17, 15, 19, 17, 9,  11,
                                           31, 37, 39, 31, 29, 33, 31, 37, 39, 31, 29, 33};
const std::vector<int32_t> kIrDetail = {17, 29, 33, 17, 9, 11, 17, 29, 33, 17, 9, 11,
                                        31, 37, 39, 0,  0, 0,  31, 37, 39, 0,  0, 0};
// Expected first 24 dmasks entries on the SVE and three-exposure paths.
const std::vector<int32_t> kSveConstants = {32, 16, 44, 32, 16, 44, 32, 16, 44, 32, 16, 44,
                                            16, 4,  32, 16, 4,  32, 16, 4,  32, 16, 4,  32};
// Read as four rows of four: 2 x 2 blocks of exposure 0 and 1 in a checkerboard.
constexpr uint8_t kBlocks2x2[16] = {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0};
// Each row runs exposures 0 1 2 0, so each column holds a single exposure.
constexpr uint8_t kThreeExposures[16] = {0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0};
// First SVE block of position 0 of the 2 x 2 blocks: down (31), then right (25).
const std::vector<int32_t> kSveDownRight = {8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47,
                                            8, 25, 9,  36, 25, 37, 12, 25, 13, 40, 25, 41};

// All inputs of dpc_2_0 and gd_dpc_2_1; the constructor sets a one-exposure baseline that tests
// change field by field.
struct Dpc2Inputs {
  rux::jeb_rux_algo_dpc_2_0_t tuning;
  // The red gain of 2 doubles the red factors to 256.
  rux::jeb_rux_algo_wb_gains_accurate_t wb = gains(1.0f, 2.0f, 1.0f, 1.0f);
  vuq_general_data_t sensor{};
  rux::jeb_rux_algo_exposure_parameters_t exposure;
  rux::jeb_rux_algo_disparity_t disparity;
  // Only gd_dpc_2_1 takes the disparity and sve inputs.
  rux::jeb_rux_algo_sve_t sve;
  Dpc2Inputs() {
    rux::init(&tuning);
    rux::init(&exposure);
    rux::init(&disparity);
    rux::init(&sve);
    tuning.directional_details_thr = 20;
    tuning.brightness_thr = 300;
    tuning.darkness_thr = 100;
    tuning.afenable = 1;
    tuning.med_blend_power = 16;
    exposure.num_of_exposures = 1;
  }
  // pattern must hold 16 bytes; the times are written whatever the count.
  void exposures(int32_t count, const uint8_t* pattern) {
    exposure.num_of_exposures = count;
    const int32_t times[3] = {100, 200, 400};
    for (int i = 0; i < 3; ++i) exposure.exposure_times[i] = times[i];
    std::memcpy(sensor.sve_pattern, pattern, 16);
  }
};

struct Dpc2Case {
  std::string name;
  uint16_t color_order;
  int32_t exposures;
  const uint8_t* pattern;
  jeb_rectangle crop;
  // Expected sensor type; the rows use 0, 2 and 3.
  int32_t sensor_type;
  std::vector<int32_t> pelest, dtype;
  int32_t use_nlm;
  std::vector<int32_t> pmask0, pmask1, dmasks24;
  // Expected sad1_thr, also used to choose directional_details_thr; every row uses 66, so the
  // threshold is 20.
  int32_t sad1;
  std::vector<int32_t> med_y;
  int32_t afenable;
  std::vector<int32_t> factors;
};

// Uniform 16-entry tables for per-position fields.
const std::vector<int32_t> kOnes(16, 1), kZeros(16, 0), kTwos(16, 2);
// dtype 2 at positions 5, 7, 13 and 15, the odd columns of odd rows read as four rows of four.
const std::vector<int32_t> kIrDtype = {0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 2, 0, 2};
// Colour order 6, crop (4, 6): 1 1 1 1 / 5 1 5 1 / ...
const std::vector<int32_t> kPelest6 = {1, 1, 1, 1, 5, 1, 5, 1, 1, 1, 1, 1, 5, 1, 5, 1};
// IR masks of order 6 at crop (4, 6) (even phases): ids 5 6 / 3 4; id 6 equals id 5.
const std::vector<int32_t> kIrId5 = {8,  23, 7,  8,  25, 9,  12, 23, 11, 12, 25, 13,
                                     36, 23, 35, 36, 25, 37, 40, 23, 39, 40, 25, 41};
// Three exposures: factors 128 / 256 divided by the ratio of the position's exposure: e 0 by 1,
// e 1 by 4, e 2 by 2 (ratios {2, 4, 1}, index n - e); rows gr r gr r / b gb b gb.
const std::vector<int32_t> kDividedFactors = {128, 64, 64, 256, 128, 32, 64, 128, 128, 64, 64, 256, 128, 32, 64, 128};
// First and last equal the darkness_thr and brightness_thr Dpc2Inputs sets.
const std::vector<int32_t> kMedianProtection = {100, 237, 300};

// Order 1 gives type 0 with one exposure and 3 with more; order 128 gives 0 or 2 and zero median
// protection with afenable 0; order 6 gives 0.
const Dpc2Case kDpc2Cases[] = {
    {"Bayer",
     1,
     1,
     kBlocks2x2,
     {0, 0, 0, 0},
     0,
     kOnes,
     kZeros,
     1,
     kB1,
     kC,
     kBayerDetail,
     66,
     kMedianProtection,
     1,
     kFactors},
    {"Bayer, two exposures",
     1,
     2,
     kBlocks2x2,
     {0, 0, 0, 0},
     3,
     kOnes,
     kZeros,
     0,
     kSveDownRight,
     {8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47, 8, 23, 7, 36, 23, 35, 12, 23, 11, 40, 23, 39},
     kSveConstants,
     66,
     kMedianProtection,
     1,
     kFactors},
    {"Bayer, three exposures",
     1,
     3,
     kThreeExposures,
     {0, 0, 0, 0},
     3,
     kOnes,
     kZeros,
     0,
     kMultiExposure,
     kMultiExposure,
     kSveConstants,
     66,
     kMedianProtection,
     1,
     kDividedFactors},
    {"multi-exposure order, one exposure",
     128,
     1,
     kBlocks2x2,
     {0, 0, 0, 0},
     0,
     kOnes,
     kTwos,
     1,
     kM1,
     kC,
     kBayerDetail,
     66,
     {0, 0, 0},
     0,
     kFactors},
    {"multi-exposure order, two exposures",
     128,
     2,
     kBlocks2x2,
     {0, 0, 0, 0},
     2,
     kZeros,
     kTwos,
     0,
     kMultiExposure,
     kMultiExposure,
     {7, 5, 9, 7, 1, 3, 7, 5, 9, 7, 1, 3, 17, 21, 23, 17, 15, 19, 17, 21, 23, 17, 15, 19},
     66,
     {0, 0, 0},
     0,
     kFactors},
    {"RGB-IR order 6",
     6,
     1,
     kBlocks2x2,
     {4, 6, 0, 0},
     0,
     kPelest6,
     kIrDtype,
     0,
     kIrId5,
     kIrId5,
     kIrDetail,
     66,
     kMedianProtection,
     1,
     kFactors},
};

// Each row has its own Frame, inputs and record; the return is asserted before any field is read.
TEST(Dpc20, MasksAndTypesBySensorFamily) {
  for (const Dpc2Case& c : kDpc2Cases) {
    Frame frame(id::dpc_2_0, c.crop);
    Dpc2Inputs in;
    in.sensor.color_order = c.color_order;
    in.exposures(c.exposures, c.pattern);
    in.tuning.directional_details_thr = c.sad1 == 66 ? 20 : 50;
    jeb_rux_isp_dpc_2_0_t record;
    // Fields the kernel leaves alone keep the poison value.
    rux_test::poison(record);
    ASSERT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 0)
        << c.name;
    EXPECT_EQ(record.sensor_type, c.sensor_type) << c.name;
    EXPECT_EQ(vec(record.pelesttype), c.pelest) << c.name;
    EXPECT_EQ(vec(record.dtype), c.dtype) << c.name;
    // use_nlm must hold one value in all 16 entries.
    EXPECT_EQ(vec(record.use_nlm), std::vector<int32_t>(16, c.use_nlm)) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 0), c.pmask0) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 1), c.pmask1) << c.name;
    EXPECT_EQ(std::vector<int32_t>(record.dmasks, record.dmasks + 24), c.dmasks24) << c.name;
    EXPECT_EQ(record.sad1_thr, c.sad1) << c.name;
    EXPECT_EQ(vec(record.configunit_med_protection_y), c.med_y) << c.name;
    EXPECT_EQ(record.afenable, c.afenable) << c.name;
    // For three exposures: row 1 of kFactors, 128 each, against exposures 0 1 2 0 gives 128, 32,
    // 64, 128.
    EXPECT_EQ(vec(record.hdrfactors), c.factors) << c.name;
    // Expected the same for every row, whatever the sensor family.
    EXPECT_EQ(vec(record.config_median_blend_x), (std::vector<int32_t>{0, 13, 62, 63})) << c.name;
    EXPECT_EQ(record.flip_neigb_axis, 1) << c.name;
    EXPECT_EQ(record.clamping_disable, 0) << c.name;
    EXPECT_EQ(record.frame_width, 1920) << c.name;
  }
}

// Two exposures with exposure 0 on the top half; the call returns 8 yet still writes masks and
// ridges.
TEST(Dpc20, SveRidgeAndPatternFailure) {
  Frame frame(id::dpc_2_0);
  Dpc2Inputs in;
  in.tuning.directional_details_thr = 40;  // ridge r = 25
  // Rows 0 and 1 are exposure 0, rows 2 and 3 exposure 1.
  const uint8_t rows[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
  in.exposures(2, rows);
  jeb_rux_isp_dpc_2_0_t record;
  rux_test::poison(record);
  // Position 0 has three same-exposure neighbours: the default SVE masks and 8.
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 8);
  EXPECT_EQ(block_at(record.pmasks, 0), (std::vector<int32_t>{8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47,
                                                              8, 23, 7,  36, 23, 35, 12, 23, 11, 40, 23, 39}));
  // The ridge is mirrored: 25 and 127 - 25 = 102.
  EXPECT_EQ(vec(record.config_ridges_x), (std::vector<int32_t>{0, 25, 102, 127}));
  EXPECT_EQ(vec(record.config_ridges_slope), (std::vector<int32_t>{0, 13, 0}));
  EXPECT_EQ(record.sad1_thr, 66);  // not computed for SVE: the default
}

// Zeroed times keep the exposure count, so the mask choice follows the count and pattern alone.
TEST(Dpc20, ExposureTimesOfZeroStillCountTheExposures) {
  // Exposure times of 0 leave the exposure count as it is: two exposures take the SVE masks of
  // their pattern as with any times (the "Bayer, two exposures" case above), three the
  // multi-exposure masks, with the factors undivided (the ratios 0 / 0 are not numbers).
  const struct {
    const char* name;
    int32_t exposures;
    const uint8_t* pattern;
    std::vector<int32_t> pmask0, pmask1;
  } cases[] = {
      {"two exposures", 2, kBlocks2x2, kSveDownRight, {8, 31, 15, 36, 31, 43, 12, 31, 19, 40, 31, 47,
                                                       8, 23, 7,  36, 23, 35, 12, 23, 11, 40, 23, 39}},
      {"three exposures", 3, kThreeExposures, kMultiExposure, kMultiExposure},
  };
  for (const auto& c : cases) {
    Frame frame(id::dpc_2_0);
    Dpc2Inputs in;
    in.sensor.color_order = 1;
    in.exposures(c.exposures, c.pattern);
    // Must come after exposures(), which writes 100, 200 and 400.
    for (int32_t& t : in.exposure.exposure_times) t = 0;
    jeb_rux_isp_dpc_2_0_t record;
    rux_test::poison(record);
    ASSERT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 0)
        << c.name;
    EXPECT_EQ(record.sensor_type, 3) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 0), c.pmask0) << c.name;
    EXPECT_EQ(block_at(record.pmasks, 1), c.pmask1) << c.name;
    // Undivided, unlike kDividedFactors at normal times.
    EXPECT_EQ(vec(record.hdrfactors), kFactors) << c.name;
  }
}

TEST(Dpc20, DisabledAndMissingInputs) {
  Frame frame(id::dpc_2_0);
  Dpc2Inputs in;
  jeb_rux_isp_dpc_2_0_t record, defaults;
  // Reference record for the bypass and pmasks checks.
  set_default_values(&defaults);
  // Disabled: returns 0, bypass 1, pmasks at defaults.
  frame.entry.enable = 0;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(vec(record.pmasks), vec(defaults.pmasks));
  EXPECT_EQ(block_at(record.pmasks, 0), kM1);  // the default pixel masks

  frame.entry.enable = 1;
  rux_test::poison(record);
  // Null exposure input still returns 0 with the default bypass.
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, nullptr, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, defaults.bypass);
  EXPECT_EQ(vec(record.configunit_med_protection_slope), (std::vector<int32_t>{0, 1023, 0}));
  // Entry still enabled; without a history the width falls back to 4208.
  frame.entry.resolution_history = nullptr;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, &record), 0);
  EXPECT_EQ(record.frame_width, 4208);

  rux_test::LogCapture log;
  // Null record alone returns -1 with one message.
  EXPECT_EQ(jeb_rux_compute_dpc_2_0(&frame.entry, &in.tuning, &in.wb, &in.sensor, &in.exposure, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: dpc_2_0: no valid output pointer."});
}

// ---------------------------------------------------------------------------------------------
// gd_dpc_2_1

struct GdEnableCase {
  std::string name;
  int32_t dpc_bypass, disparity_bypass, sve_enable, exposures;
  // Expected enables of the combined record.
  int32_t global_enable, gdc_enable, dpc_enable;
};

// global_enable drops only when both parts are bypassed; gdc_enable also drops for SVE with two
// exposures.
const GdEnableCase kGdEnableCases[] = {
    {"both on", 0, 0, 0, 1, 1, 1, 1},
    {"disparity bypassed", 0, 1, 0, 1, 1, 0, 1},
    {"DPC bypassed", 1, 0, 0, 1, 1, 1, 0},
    {"both bypassed", 1, 1, 0, 1, 0, 0, 0},
    {"SVE with two exposures", 0, 0, 1, 2, 1, 0, 1},
};

// Green position, AF period, bit reduction and SVE green location are expected the same in every
// row.
TEST(GdDpc21, Enables) {
  for (const GdEnableCase& c : kGdEnableCases) {
    Frame frame(id::gd_dpc_2_1);
    Dpc2Inputs in;
    in.tuning.bypass = c.dpc_bypass;
    in.disparity.bypass = c.disparity_bypass;
    in.sve.enable = c.sve_enable;
    // The pattern is kBlocks2x2 in every row.
    in.exposures(c.exposures, kBlocks2x2);
    jeb_rux_isp_gd_dpc_2_1_t record;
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

struct GdMaskCase {
  std::string name;
  uint16_t color_order;
  int32_t sve_enable, exposures;
  const uint8_t* pattern;
  int32_t sensor_type;
  std::vector<int32_t> pmask0, pmask1, dmasks24, ridges_x;
  // Not a value to match: 66 means sad1 is computed and expected at 84; otherwise the untouched 66
  // is expected.
  int32_t sad1;
};

// The multi-exposure order with two exposures writes none of the three mask spans.
const std::vector<int32_t> kUnsetBlock(24, kUnset);
// Ridges when SVE is off; with SVE and threshold 40 they are 0 25 102 127.
const std::vector<int32_t> kFixedRidgeX = {1, 63, 64, 127};

// SVE rows report type 3 without sad1, order 128 with two exposures reports 2 and no masks, and
// all others report 0 with B1 and C2.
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

TEST(GdDpc21, MasksBySensorFamily) {
  for (const GdMaskCase& c : kGdMaskCases) {
    Frame frame(id::gd_dpc_2_1);
    Dpc2Inputs in;
    // One threshold for all rows, so SVE ridges and the computed sad1 are checked together.
    in.tuning.directional_details_thr = 40;  // ridge r = 25
    in.sensor.color_order = c.color_order;
    in.sve.enable = c.sve_enable;
    in.exposures(c.exposures, c.pattern);
    jeb_rux_isp_gd_dpc_2_1_t record;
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
    EXPECT_EQ(record.frame_width, 1920) << c.name;
    EXPECT_EQ(record.detail_pres, 128) << c.name;  // the disparity tuning's
    // Disparity defaults min_noise 2, noise_gain 7614: N[0] = sqrt(2/64) x 7614/64 = 21.03,
    // log2(1/21.03) = -4.39 -> floor -5, s = 11, invscale 8.
    EXPECT_EQ(record.invscale, 8) << c.name;
  }
}

TEST(GdDpc21, DisabledKeepsTheBufferAndCropTest) {
  Frame frame(id::gd_dpc_2_1);
  Dpc2Inputs in;
  // Disabled: enables 0 but AF periods, width and SVE green locations still written, sensor_type
  // and green_pos untouched.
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
  // Without a history dpc_enable drops and frame_width stays poisoned.
  frame.entry.resolution_history = nullptr;
  rux_test::poison(record);
  EXPECT_EQ(jeb_rux_compute_gd_dpc_2_1(&frame.entry, &in.tuning, &in.disparity, &in.wb, &in.sensor, &in.exposure,
                                       nullptr, &in.sve, &record),
            0);
  EXPECT_EQ(record.dpc_enable, 0);
  EXPECT_EQ(record.afxperiod[3], 2);
  EXPECT_EQ(record.frame_width, kUnset);
  EXPECT_EQ(record.sensor_type, kUnset);
  // Restored so the crop test reads a real crop.
  frame.entry.resolution_history = &frame.resolution;

  // The crop test: true on the first call, false for the same crop, true after a change.
  rux::RuxKernel_gd_dpc_2_1 kernel;
  const rux::RuxKernel_gd_dpc_2_1::Inputs inputs{&in.tuning,   &in.disparity, &in.wb, &in.sensor,
                                                 &in.exposure, nullptr,       &in.sve};
  EXPECT_TRUE(kernel.isChanged_gd_dpc_2_1_crop(&frame.entry, inputs));
  EXPECT_FALSE(kernel.isChanged_gd_dpc_2_1_crop(&frame.entry, inputs));
  // Edits the resolution the entry points to, so the next call sees a new crop.
  frame.resolution.input_crop.top = 2;
  EXPECT_TRUE(kernel.isChanged_gd_dpc_2_1_crop(&frame.entry, inputs));
  EXPECT_FALSE(kernel.isChanged_gd_dpc_2_1_crop(&frame.entry, inputs));
}

}  // namespace
