// Lateral chromatic aberration kernel lca_1_0 and its radial shift curves. Expected registers are
// worked out by hand in the comments.
#include "kernels/color/lca_1_0.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/sharpening_tone.h"
#include "support/counting_operator_new.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
namespace lca = rux::lca;
using rux_test::kUntouched;
using Record = jeb_rux_isp_lca_1_0_t;

// Knot positions of a flat table: the fit splits the widest segment in the middle until it has
// 16 knots (0, 1023, 511, 767, 255, 383, 639, 895, 127, 191, 319, 447, 575, 703, 831, 959), and
// the record holds 16 x each table index.
const int32_t kFlatKnotX[16] = {0,    2032,  3056,  4080,  5104,  6128,  7152,  8176,
                                9200, 10224, 11248, 12272, 13296, 14320, 15344, 16368};

// A 4208 x 3120 frame (cropped by 8 and 4 on each side), its optical centre in the middle, with a
// 17 x 13 measurement grid every 256 pixels (x 0..4096, y 0..3072).
struct LcaFrame {
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4208, 3120, 2096, 1037, {8, 4, 8, 4});
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::lca_1_0);
  rux::jeb_rux_algo_lca_tuning_t tuning{0, 1, 1, 1, 64, 64, 64, 1048560};
  vuq_lateral_chromatic_aberration_correction vuq{};
  std::vector<float> blue_x, blue_y, red_x, red_y;

  const jeb_isp_vmo_run_kernels* entry_ptr = &entry;
  const rux::jeb_rux_algo_lca_tuning_t* tuning_ptr = &tuning;
  const vuq_lateral_chromatic_aberration_correction* vuq_ptr = &vuq;

  LcaFrame(int gw = 17, int gh = 13, int spacing = 256) {
    entry.resolution_history = &resolution;
    vuq.optical_center_x = 2104;
    vuq.optical_center_y = 1560;
    vuq.grid_width = static_cast<uint16_t>(gw);
    vuq.grid_height = static_cast<uint16_t>(gh);
    vuq.spacing_x = static_cast<uint16_t>(spacing);
    vuq.spacing_y = static_cast<uint16_t>(spacing);
    const std::size_t n = static_cast<std::size_t>(gw) * gh;
    blue_x.assign(n, 0.0f);
    blue_y.assign(n, 0.0f);
    red_x.assign(n, 0.0f);
    red_y.assign(n, 0.0f);
    vuq.blue_x = blue_x.data();
    vuq.blue_y = blue_y.data();
    vuq.red_x = red_x.data();
    vuq.red_y = red_y.data();
  }
  // Displacements along the radius: blue by kb and red by kr times the offset from the centre.
  void radial(float kb, float kr) {
    for (int j = 0; j < vuq.grid_height; ++j) {
      for (int i = 0; i < vuq.grid_width; ++i) {
        const std::size_t at = static_cast<std::size_t>(j) * vuq.grid_width + i;
        const float dx = static_cast<float>(i * vuq.spacing_x - vuq.optical_center_x);
        const float dy = static_cast<float>(j * vuq.spacing_y - vuq.optical_center_y);
        blue_x[at] = kb * dx;
        blue_y[at] = kb * dy;
        red_x[at] = kr * dx;
        red_y[at] = kr * dy;
      }
    }
  }
  int32_t run(Record* record) const { return jeb_rux_compute_lca_1_0(entry_ptr, tuning_ptr, vuq_ptr, record); }
};

std::unique_ptr<Record> poisoned_record() { return rux_test::poisoned<Record>(); }

void expect_bypass(const Record& r) {
  EXPECT_EQ(r.radial_enable, 0);
  EXPECT_EQ(r.grid_enable, 0);
  EXPECT_EQ(r.bypass, 1);
  EXPECT_EQ(r.opt_center_x, 1);
  EXPECT_EQ(r.opt_center_y, 1);
  EXPECT_EQ(r.bits_per_pixel_in_map_x, 1);
  EXPECT_EQ(r.bits_per_pixel_in_map_y, 1);
}

// ---------------------------------------------------------------------------------------------
// Missing and disabled inputs

struct ValidateCase {
  const char* name;
  bool no_entry;
  int32_t enable;
  bool no_tuning;
  bool no_history;
  int vuq;  // 0 present, 1 null, 2 zero spacing, 3 no red y array
  int32_t result;
  bool logs;
};

const ValidateCase kValidateCases[] = {
    {"no_entry", true, 1, false, false, 0, -1, true},
    {"disabled", false, 0, false, false, 0, 0, false},
    {"disabled_without_tuning", false, 0, true, false, 0, 0, false},
    {"no_tuning", false, 1, true, false, 0, -1, true},
    {"no_resolution_history", false, 1, false, true, 0, -1, true},
    {"no_measurements", false, 1, false, false, 1, 0, false},
    {"zero_spacing", false, 1, false, false, 2, 0, false},
    {"missing_displacements", false, 1, false, false, 3, 0, false},
};

TEST(Lca10, MissingOrDisabledInputsWriteOnlyTheBypassValues) {
  for (const auto& c : kValidateCases) {
    SCOPED_TRACE(c.name);
    LcaFrame f;
    f.entry.enable = c.enable;
    if (c.no_entry) f.entry_ptr = nullptr;
    if (c.no_tuning) f.tuning_ptr = nullptr;
    if (c.no_history) f.entry.resolution_history = nullptr;
    if (c.vuq == 1) f.vuq_ptr = nullptr;
    if (c.vuq == 2) f.vuq.spacing_y = 0;
    if (c.vuq == 3) f.vuq.red_y = nullptr;
    auto record = poisoned_record();
    rux_test::LogCapture log;
    EXPECT_EQ(f.run(record.get()), c.result);
    expect_bypass(*record);
    // Nothing else is written, the pixel format included.
    EXPECT_TRUE(rux_test::untouched(record->pixel_format_matrix));
    EXPECT_TRUE(rux_test::untouched(record->grid_shift_map_red_y));
    EXPECT_TRUE(rux_test::untouched(record->cu_blue_rad_shift_x));
    EXPECT_EQ(record->rx_initial, kUntouched);
    EXPECT_EQ(record->correction_power, kUntouched);
    EXPECT_EQ(log.lines().size(), c.logs ? 1u : 0u);
  }
}

TEST(Lca10, MessagesNameTheMissingInputs) {
  LcaFrame f;
  Record record{};
  {
    rux_test::LogCapture log;
    f.entry_ptr = nullptr;
    f.run(&record);
    ASSERT_EQ(log.texts().size(), 1u);
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "JEBRUX: ERROR: Mandatory parameters missing. lca_1_0 set to bypass. Rux inputs: run_kernels: %p",
                  static_cast<const void*>(nullptr));
    EXPECT_EQ(log.texts()[0], expected);
  }
  {
    rux_test::LogCapture log;
    f.entry_ptr = &f.entry;
    f.tuning_ptr = nullptr;
    f.run(&record);
    ASSERT_EQ(log.texts().size(), 1u);
    char expected[200];
    std::snprintf(expected, sizeof expected,
                  "JEBRUX: ERROR: Mandatory parameters missing. lca_1_0 set to bypass. Rux inputs: "
                  "run_kernels->resolution_history: %p, lca_tuning: %p",
                  static_cast<const void*>(&f.resolution), static_cast<const void*>(nullptr));
    EXPECT_EQ(log.texts()[0], expected);
  }
  {
    rux_test::LogCapture log;
    EXPECT_EQ(f.run(nullptr), -1);
    ASSERT_EQ(log.texts().size(), 1u);
    EXPECT_EQ(log.texts()[0], "JEBRUX: ERROR: lca_1_0: no valid output pointer.");
  }
}

// ---------------------------------------------------------------------------------------------
// The normal path with the radial correction off: flat curves, the grid holds half the
// sensitivity-scaled measurements.

TEST(Lca10, RadialOffLeavesTheMeasuredShiftsToTheGrid) {
  LcaFrame f;
  f.tuning = {1, 0, 1, 1, 70, 64, 32, 1048560};  // bypass 1 copied; power 70 clamped to 64
  // Point index k = 17 j + i: blue x k / 16 (map k / 32), red x -k / 8 with sr 0.5 (map -k / 32),
  // red y 3 (map 0.75), blue y 0. Largest |map| 220 / 32 = 6.875: half 3.4375, ceil(log2) = 2,
  // so entries are map x 2^8: blue x 8 k, red x -8 k, red y 192.
  for (std::size_t k = 0; k < f.blue_x.size(); ++k) {
    f.blue_x[k] = static_cast<float>(k) / 16.0f;
    f.red_x[k] = -static_cast<float>(k) / 8.0f;
    f.red_y[k] = 3.0f;
  }
  auto record = poisoned_record();
  ASSERT_EQ(f.run(record.get()), 0);
  const Record& r = *record;
  EXPECT_EQ(r.bypass, 1);
  EXPECT_EQ(r.radial_enable, 0);
  EXPECT_EQ(r.grid_enable, 1);
  EXPECT_EQ(r.resample_type, 1);
  EXPECT_EQ(r.correction_power, 64);
  const int32_t pixel_format[4] = {0, 2, 3, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.pixel_format_matrix[i], pixel_format[i]);
  EXPECT_EQ(r.rx_initial, 8 - 2104);
  EXPECT_EQ(r.ry_initial, 4 - 1560);
  EXPECT_EQ(r.opt_center_x, 2104);
  EXPECT_EQ(r.opt_center_y, 1560);
  EXPECT_EQ(r.binning_factor_x, 1);  // 4192 / 2096 = 2
  EXPECT_EQ(r.binning_factor_y, 2);  // 3112 / 1037 = 3, log2 3 = 1.58 rounds to 2
  // R2max = 2104^2 + 1560^2 = 6860416: L = 23, reduction 9.
  EXPECT_EQ(r.rad_sqr_prec_reduction, 9);
  EXPECT_EQ(r.radial_shift_precision_alignment, 0);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(r.cu_blue_rad_shift_x[i], kFlatKnotX[i]) << i;
    EXPECT_EQ(r.cu_red_rad_shift_x[i], kFlatKnotX[i]) << i;
  }
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(r.cu_blue_rad_shift_y[i], 4096) << i;
    EXPECT_EQ(r.cu_red_rad_shift_y[i], 4096) << i;
    EXPECT_EQ(r.cu_blue_rad_shift_slope[i], 0) << i;
    EXPECT_EQ(r.cu_red_rad_shift_slope[i], 0) << i;
  }
  EXPECT_EQ(r.grid_shift_precision_increment, 2);
  // 4208 wide: cells of 2^8, 17 of them; 3120 high: 2^8, 13. The points end at 4096 and 3072,
  // inside the last cells: columns 0..16 and rows 0..12 are sampled (point (u, v) itself),
  // column 17 repeats column 16, row 13 repeats row 12; rows 14..17 stay 0.
  EXPECT_EQ(r.bits_per_pixel_in_map_x, 8);
  EXPECT_EQ(r.bits_per_pixel_in_map_y, 8);
  struct Entry {
    int v, u;
    int32_t blue_x, red_x, red_y;
  };
  const Entry entries[] = {
      {0, 0, 0, 0, 192},          {0, 16, 128, -128, 192},    {0, 17, 128, -128, 192},    {5, 7, 736, -736, 192},
      {12, 0, 1632, -1632, 192},  {12, 16, 1760, -1760, 192}, {12, 17, 1760, -1760, 192}, {13, 3, 1656, -1656, 192},
      {13, 17, 1760, -1760, 192}, {14, 0, 0, 0, 0},           {17, 17, 0, 0, 0},          {3, 17, 536, -536, 192},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(testing::Message() << "v " << e.v << " u " << e.u);
    EXPECT_EQ(r.grid_shift_map_blue_x[e.v * 18 + e.u], e.blue_x);
    EXPECT_EQ(r.grid_shift_map_red_x[e.v * 18 + e.u], e.red_x);
    EXPECT_EQ(r.grid_shift_map_red_y[e.v * 18 + e.u], e.red_y);
    EXPECT_EQ(r.grid_shift_map_blue_y[e.v * 18 + e.u], 0);
  }
}

TEST(Lca10, GridOffGivesZeroGrids) {
  LcaFrame f;
  f.tuning.grid_shift_correction_enable = 0;
  f.radial(0.25f, -0.5f);
  for (float& v : f.red_y) v += 7.0f;
  auto record = poisoned_record();
  ASSERT_EQ(f.run(record.get()), 0);
  EXPECT_EQ(record->grid_enable, 0);
  EXPECT_EQ(record->grid_shift_precision_increment, 0);
  for (int k = 0; k < 324; ++k) {
    ASSERT_EQ(record->grid_shift_map_blue_x[k], 0) << k;
    ASSERT_EQ(record->grid_shift_map_blue_y[k], 0) << k;
    ASSERT_EQ(record->grid_shift_map_red_x[k], 0) << k;
    ASSERT_EQ(record->grid_shift_map_red_y[k], 0) << k;
  }
}

// ---------------------------------------------------------------------------------------------
// Purely radial aberration: blue moves out by dx / 512, red in by dx / 256 (times the
// sensitivities). The radial shift of a point is half its displacement along the radius, so the
// relative shift is constant: sb / 1024 for blue and -sr / 512 for red. The cubic is that
// constant, the table (x 2^20, alignment 0) is flat, the curves carry it as one knot value, and
// the grid keeps nothing.

struct RadialCase {
  const char* name;
  int32_t sensitivity_blue;
  int32_t sensitivity_red;
  int32_t blue_y;  // knot values: 4096 + relative shift x 2^20
  int32_t red_y;
};

const RadialCase kRadialCases[] = {
    {"as_measured", 64, 64, 4096 + 1024, 4096 - 2048},
    {"blue_doubled", 128, 64, 4096 + 2048, 4096 - 2048},
    {"blue_ignored", 0, 64, 4096, 4096 - 2048},
    {"red_doubled_reaches_the_bottom", 64, 128, 4096 + 1024, 0},
};

TEST(Lca10, PurelyRadialShiftGoesIntoTheCurves) {
  for (const auto& c : kRadialCases) {
    SCOPED_TRACE(c.name);
    LcaFrame f;
    f.tuning.sensitivity_correction_blue = c.sensitivity_blue;
    f.tuning.sensitivity_correction_red = c.sensitivity_red;
    f.radial(1.0f / 512, -1.0f / 256);
    auto record = poisoned_record();
    ASSERT_EQ(f.run(record.get()), 0);
    const Record& r = *record;
    EXPECT_EQ(r.radial_enable, 1);
    EXPECT_EQ(r.bypass, 0);
    EXPECT_EQ(r.radial_shift_precision_alignment, 0);
    EXPECT_EQ(r.rad_sqr_prec_reduction, 9);
    for (int i = 0; i < 16; ++i) ASSERT_EQ(r.cu_blue_rad_shift_x[i], kFlatKnotX[i]) << i;
    for (int i = 0; i < 15; ++i) {
      ASSERT_EQ(r.cu_blue_rad_shift_y[i], c.blue_y) << i;
      ASSERT_EQ(r.cu_red_rad_shift_y[i], c.red_y) << i;
      ASSERT_EQ(r.cu_blue_rad_shift_slope[i], 0) << i;
      ASSERT_EQ(r.cu_red_rad_shift_slope[i], 0) << i;
    }
    EXPECT_EQ(r.grid_shift_precision_increment, 0);
    for (int k = 0; k < 324; ++k) {
      ASSERT_EQ(r.grid_shift_map_blue_x[k], 0) << k;
      ASSERT_EQ(r.grid_shift_map_blue_y[k], 0) << k;
      ASSERT_EQ(r.grid_shift_map_red_x[k], 0) << k;
      ASSERT_EQ(r.grid_shift_map_red_y[k], 0) << k;
    }
  }
}

TEST(Lca10, NoPointInsideRmaxGivesFlatCurves) {
  LcaFrame f;
  f.tuning.rmax_measured = 16;  // rmax 1 pixel: no grid point is that close to the centre
  f.radial(1.0f / 512, -1.0f / 256);
  auto record = poisoned_record();
  ASSERT_EQ(f.run(record.get()), 0);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(record->cu_blue_rad_shift_y[i], 4096) << i;
    EXPECT_EQ(record->cu_red_rad_shift_y[i], 4096) << i;
  }
  // The grid then holds half the measured shift: blue x at point (0, 0), dx = -2104, is
  // -2104 / 512 / 2 = -2.0547; red x 2104 / 256 / 2 = 4.1094 is the largest: half 2.05, so the
  // increment is 2 and entries are x 2^8: -526 and 1052.
  EXPECT_EQ(record->grid_shift_precision_increment, 2);
  EXPECT_EQ(record->grid_shift_map_blue_x[0], -526);
  EXPECT_EQ(record->grid_shift_map_red_x[0], 1052);
}

// ---------------------------------------------------------------------------------------------
// Geometry of the map, binning and saturation

struct GeometryCase {
  const char* name;
  int gw, gh, spacing;
  int32_t width, height;
  int32_t bits_x, bits_y;
  int32_t increment;
  struct {
    int v, u;
    int32_t value;
  } entries[5];
};

// Blue x displacement k / 16 at point k (map k / 32).
const GeometryCase kGeometryCases[] = {
    // 18 x 13 points every 256 reach 4352 = 17 cells exactly: column 17 is sampled (point 17).
    // Largest k = 233: 7.28, half 3.64 -> increment 2, entries 8 k.
    {"grid_reaches_the_last_cell",
     18,
     13,
     256,
     4208,
     3120,
     8,
     8,
     2,
     {{0, 17, 136}, {0, 16, 128}, {12, 17, 1864}, {13, 17, 1864}, {1, 0, 144}}},
    // 33 x 25 points every 128: step 2 points per 256-pixel cell, k = 2u + 66v; largest k 824:
    // 25.75, half 12.9 -> increment 4, entries 2 k; column 17 repeats point 32 of each row.
    {"two_points_per_cell",
     33,
     25,
     128,
     4208,
     3120,
     8,
     8,
     4,
     {{0, 1, 4}, {1, 1, 136}, {0, 17, 64}, {12, 16, 1648}, {13, 17, 1648}}},
    // 1920 x 1080: (1919 / 17) -> 2^7 cells, 15 of them; (1079 / 17) -> 2^6, 17 of them. Points
    // every 128 (16 x 9): step 1 in x, 0 in y (all rows sample row 0).
    {"hd_frame", 16, 9, 128, 1920, 1080, 7, 6, 2, {{0, 15, 120}, {5, 3, 24}, {17, 15, 120}, {0, 16, 0}, {3, 14, 112}}},
};

TEST(Lca10, MapCellsAndSampling) {
  for (const auto& c : kGeometryCases) {
    SCOPED_TRACE(c.name);
    LcaFrame f(c.gw, c.gh, c.spacing);
    f.resolution = rux_test::make_resolution(c.width, c.height, c.width, c.height);
    f.vuq.optical_center_x = static_cast<uint16_t>(c.width / 2);
    f.vuq.optical_center_y = static_cast<uint16_t>(c.height / 2);
    f.tuning.radial_shift_correction_enable = 0;
    for (std::size_t k = 0; k < f.blue_x.size(); ++k) f.blue_x[k] = static_cast<float>(k) / 16.0f;
    Record record{};
    ASSERT_EQ(f.run(&record), 0);
    EXPECT_EQ(record.bits_per_pixel_in_map_x, c.bits_x);
    EXPECT_EQ(record.bits_per_pixel_in_map_y, c.bits_y);
    EXPECT_EQ(record.grid_shift_precision_increment, c.increment);
    EXPECT_EQ(record.binning_factor_x, 0);
    for (const auto& e : c.entries) {
      EXPECT_EQ(record.grid_shift_map_blue_x[e.v * 18 + e.u], e.value) << "v " << e.v << " u " << e.u;
    }
  }
}

struct BinningCase {
  int32_t input, crop_left, crop_right, output;
  int32_t factor;
};

const BinningCase kBinningCases[] = {
    {4208, 0, 0, 4208, 0},  // no downscale
    {4208, 8, 8, 2096, 1},  // 2x after cropping
    {3120, 0, 0, 1040, 2},  // 3x: log2 3 = 1.58 rounds up
    {1920, 0, 0, 3840, 0},  // upscale: ratio 0
    {4208, 0, 0, 0, 0},     // no output size
    {8000, 0, 0, 31, 8},    // 258x: log2 8.01, the clamp ends at 8
    {4208, 0, 0, 1402, 2},  // integer ratio 3 (3.0014)
};

TEST(Lca10, BinningFactors) {
  for (const auto& c : kBinningCases) {
    SCOPED_TRACE(testing::Message() << c.input << " -> " << c.output);
    LcaFrame f;
    f.resolution = rux_test::make_resolution(c.input, 3120, c.output, 3120, {c.crop_left, 0, c.crop_right, 0});
    Record record{};
    ASSERT_EQ(f.run(&record), 0);
    EXPECT_EQ(record.binning_factor_x, c.factor);
    EXPECT_EQ(record.binning_factor_y, 0);
  }
}

TEST(Lca10, GridEntriesSaturate) {
  LcaFrame f;
  f.tuning.radial_shift_correction_enable = 0;
  // Maps 40 and -40 at point 0: half the largest is 20, increment clamped to 4, entries x 64:
  // 2560 -> 2047, -2560 -> -2048; point 1 maps 0.5 -> 32.
  f.blue_x[0] = 80.0f;
  f.red_x[0] = -80.0f;
  f.blue_x[1] = 1.0f;
  Record record{};
  ASSERT_EQ(f.run(&record), 0);
  EXPECT_EQ(record.grid_shift_precision_increment, 4);
  EXPECT_EQ(record.grid_shift_map_blue_x[0], 2047);
  EXPECT_EQ(record.grid_shift_map_red_x[0], -2048);
  EXPECT_EQ(record.grid_shift_map_blue_x[1], 32);
}

TEST(Lca10, OversizedGridIsRefusedLikeAFailedAllocation) {
  // A grid whose work arrays are refused fails the computation: the bypass values and -1.
  LcaFrame f(300, 300, 16);
  auto record = poisoned_record();
  ASSERT_EQ(f.run(record.get()), -1);
  expect_bypass(*record);
  // Steps before the work arrays are written; the rest keeps the record's content.
  EXPECT_EQ(record->rx_initial, 8 - 2104);
  EXPECT_EQ(record->binning_factor_y, 2);
  EXPECT_TRUE(rux_test::untouched(record->cu_red_rad_shift_y));
  EXPECT_TRUE(rux_test::untouched(record->grid_shift_map_blue_x));
  EXPECT_EQ(record->correction_power, kUntouched);
}

// ---------------------------------------------------------------------------------------------
// Frame after frame: a caller that double-buffers the measurements

// Radial measurements scaled by k, so that each k is its own content.
void measure(LcaFrame& f, float k) { f.radial(4e-4f * k, -3e-4f * k); }

std::vector<std::string> texts_of_a_run(const LcaFrame& f, Record* record) {
  rux_test::LogCapture log;
  EXPECT_EQ(f.run(record), 0);
  return log.texts();
}

TEST(Lca10, KeptRecordEqualsAComputedOne) {
  // Each record and its messages must equal those of the first computation of that content: the
  // same content in another buffer, the same buffer again, a content seen before, a buffer
  // rewritten in place and a new tuning.
  LcaFrame a;
  LcaFrame copy;
  LcaFrame b;
  measure(a, 1.0f);
  measure(copy, 1.0f);
  measure(b, 2.0f);
  Record first_a{};
  Record first_b{};
  const std::vector<std::string> computed_texts = texts_of_a_run(a, &first_a);
  ASSERT_EQ(computed_texts.size(), 2u);  // one per curve fit
  const auto expect_record = [&](const LcaFrame& f, const Record& expected) {
    auto record = poisoned_record();
    EXPECT_EQ(texts_of_a_run(f, record.get()), computed_texts);
    EXPECT_EQ(std::memcmp(record.get(), &expected, sizeof(Record)), 0);
  };
  {
    SCOPED_TRACE("a's content in another buffer");
    expect_record(copy, first_a);
  }
  texts_of_a_run(b, &first_b);
  ASSERT_NE(std::memcmp(&first_a, &first_b, sizeof(Record)), 0);
  {
    SCOPED_TRACE("b again");
    expect_record(b, first_b);
  }
  {
    SCOPED_TRACE("a after b");
    expect_record(a, first_a);
  }
  {
    SCOPED_TRACE("a rewritten in place with b's content");
    measure(a, 2.0f);
    expect_record(a, first_b);
  }
  a.tuning.correction_power = 17;
  Record tuned{};
  texts_of_a_run(a, &tuned);
  EXPECT_EQ(tuned.correction_power, 17);
}

TEST(Lca10, DoubleBufferedMeasurementsAllocateNothingAfterTheFirstFrame) {
  // The measurements alternate between two buffers for 1000 frames, with the same content and
  // with two contents (every frame then computes the record anew).
  for (const bool same_content : {true, false}) {
    SCOPED_TRACE(same_content ? "same content" : "two contents");
    LcaFrame even;
    LcaFrame odd;
    measure(even, 1.0f);
    measure(odd, same_content ? 1.0f : 1.5f);
    Record expected[2];
    ASSERT_EQ(even.run(&expected[0]), 0);
    ASSERT_EQ(odd.run(&expected[1]), 0);
    Record record{};
    int failed = 0;
    int differing = 0;
    void* previous_context = nullptr;
    const rux::platform::LogSink previous_sink =
        rux::platform::set_log_sink([](int, const char*, void*) {}, nullptr, &previous_context);
    const long before = rux_test::allocations();
    for (int frame = 0; frame < 1000; ++frame) {
      const LcaFrame& f = frame % 2 == 0 ? even : odd;
      if (f.run(&record) != 0) ++failed;
      if (std::memcmp(&record, &expected[frame % 2], sizeof(Record)) != 0) ++differing;
    }
    const long allocated = rux_test::allocations() - before;
    rux::platform::set_log_sink(previous_sink, previous_context);
    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(differing, 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Building blocks of the radial estimate

TEST(LcaQuicksort, SortsKeysAndMovesCompanions) {
  std::vector<double> keys = {5, 3, 9, 1, 7, 2, 8, 6, 4, 0};
  std::vector<double> a = {50, 30, 90, 10, 70, 20, 80, 60, 40, 0};
  std::vector<double> b = {-5, -3, -9, -1, -7, -2, -8, -6, -4, 0};
  lca::quicksort_with_companions(keys.data(), a.data(), b.data(), 0, 9);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(keys[i], i);
    EXPECT_EQ(a[i], 10 * i);
    EXPECT_EQ(b[i], -i);
  }
  // Only part of the range; one companion alone does not move.
  std::vector<double> part = {9, 3, 2, 1, 0};
  std::vector<double> only = {1, 2, 3, 4, 5};
  lca::quicksort_with_companions(part.data(), only.data(), nullptr, 1, 3);
  EXPECT_EQ(part, (std::vector<double>{9, 1, 2, 3, 0}));
  EXPECT_EQ(only, (std::vector<double>{1, 2, 3, 4, 5}));
  // Empty and single ranges do nothing; many equal keys (and a long descending run) sort.
  lca::quicksort_with_companions(part.data(), nullptr, nullptr, 3, 3);
  lca::quicksort_with_companions(part.data(), nullptr, nullptr, 4, 2);
  EXPECT_EQ(part, (std::vector<double>{9, 1, 2, 3, 0}));
  std::vector<double> many(4000, 0.0);
  for (int i = 0; i < 2000; ++i) many[static_cast<std::size_t>(i)] = 2000 - i;
  lca::quicksort_with_companions(many.data(), nullptr, nullptr, 0, 3999);
  EXPECT_EQ(many[1999], 0.0);
  EXPECT_EQ(many[2000], 1.0);
  EXPECT_EQ(many[3999], 2000.0);
}

TEST(LcaPolynomial, FitsACubicAndNothingWithoutPoints) {
  // y = 1 + 2x - 0.5x^2 + 0.25x^3 at x = -2..2: 1-4-2-2 = -7, 1-2-0.5-0.25 = -1.75, 1,
  // 1+2-0.5+0.25 = 2.75, 1+4-2+2 = 5.
  const double x[5] = {-2, -1, 0, 1, 2};
  const double y[5] = {-7, -1.75, 1, 2.75, 5};
  double c[4];
  lca::lca_fit_polynomial(c, x, y, 5);
  EXPECT_NEAR(c[0], 1.0, 1e-12);
  EXPECT_NEAR(c[1], 2.0, 1e-12);
  EXPECT_NEAR(c[2], -0.5, 1e-12);
  EXPECT_NEAR(c[3], 0.25, 1e-12);
  lca::lca_fit_polynomial(c, x, y, 0);
  for (double v : c) EXPECT_EQ(v, 0.0);
  // One point: the normal matrix is all ones, its adjugate 0.
  const double one_x[1] = {1};
  const double one_y[1] = {5};
  lca::lca_fit_polynomial(c, one_x, one_y, 1);
  for (double v : c) EXPECT_EQ(v, 0.0);
}

struct FitPointsCase {
  const char* name;
  std::vector<double> r, blue, red;
  double enable;
  std::vector<double> q, blue_out, red_out;
};

const FitPointsCase kFitPointsCases[] = {
    // Sorted r 0, 0.5, 2, 2, 3: two samples within 1 pixel, so they take the third smallest
    // shifts (0.6 and 3). Sorted by r, r = 0 dropped, shifts over r: 0.6 / 0.5 = 1.2, 3 / 0.5 = 6;
    // the two r = 2 samples merge: (0.2 / 2 + 0.4 / 2) / 2 = 0.15, (1/2 + 5/2) / 2 = 1.5; r = 3:
    // 0.6 / 3 = 0.2, 4 / 3.
    {"centre_repair_drop_and_merge",
     {2, 0.5, 0, 3, 2},
     {0.2, 9, 9, 0.6, 0.4},
     {1, 2, 3, 4, 5},
     1.0,
     {0.25, 4, 9},
     {1.2, 0.15, 0.2},
     {6, 1.5, 4.0 / 3}},
    // The last two points share r^2 = 4 but a run cannot start at the second-to-last point.
    {"last_two_stay_apart", {1.5, 2, 2}, {1, 2, 3}, {0, 0, 0}, 1.0, {2.25, 4, 4}, {1 / 1.5, 1, 1.5}, {0, 0, 0}},
    // A run that starts earlier takes the last point along.
    {"run_to_the_end", {1.5, 2, 2, 2}, {3, 2, 4, 6}, {0, 0, 0, 0}, 1.0, {2.25, 4}, {2, 2}, {0, 0}},
    // Every sample within one pixel: nothing to repair from, the shifts stay.
    {"all_near_the_centre", {0.5, 0.75}, {1, 3}, {1, 1}, 1.0, {0.25, 0.5625}, {2, 4}, {2, 1 / 0.75}},
    // The radial enable scales the relative shifts.
    {"enable_scales", {2, 4}, {1, 1}, {-2, 2}, 2.0, {4, 16}, {1, 0.5}, {-2, 1}},
    {"disabled", {2, 4}, {1, 1}, {-2, 2}, 0.0, {4, 16}, {0, 0}, {0, 0}},
};

TEST(LcaFitPoints, RepairSortDropAndMerge) {
  for (const auto& c : kFitPointsCases) {
    SCOPED_TRACE(c.name);
    std::vector<double> r = c.r, blue = c.blue, red = c.red;
    const std::size_t n = r.size();
    std::vector<double> s1(n), s2(n), s3(n);
    const int m = lca::lca_prepare_fit_points(r.data(), blue.data(), red.data(), s1.data(), s2.data(), s3.data(),
                                              static_cast<int>(n), c.enable);
    ASSERT_EQ(m, static_cast<int>(c.q.size()));
    for (int i = 0; i < m; ++i) {
      EXPECT_DOUBLE_EQ(r[i], c.q[i]) << i;
      EXPECT_DOUBLE_EQ(blue[i], c.blue_out[i]) << i;
      EXPECT_DOUBLE_EQ(red[i], c.red_out[i]) << i;
    }
  }
}

TEST(LcaTable, HoldsTheAbsoluteShiftBeyondRmax) {
  // q_k = k (range 1023); rmax 10: the polynomial below q = 100, then p(100) * 10 / sqrt(q).
  const double constant[4] = {1, 0, 0, 0};
  std::vector<double> table(lca::kTableSize);
  lca::lca_tabulate_shift(constant, 1023.0f, 10.0, table.data());
  EXPECT_EQ(table[0], 1.0);
  EXPECT_EQ(table[99], 1.0);
  EXPECT_EQ(table[100], 1.0);
  EXPECT_EQ(table[400], 0.5);
  EXPECT_NEAR(table[1023], 0.3126527, 1e-7);  // 10 / sqrt(1023) = 10 / 31.98437
  // q_k = 2k (range 2046): 0.5 q at k = 1 is 1; q^3 at k = 3 (q = 6) is 216.
  const double linear[4] = {0, 0.5, 0, 0};
  lca::lca_tabulate_shift(linear, 2046.0f, 1000.0, table.data());
  EXPECT_EQ(table[1], 1.0);
  EXPECT_EQ(table[1023], 1023.0);
  const double cubic[4] = {0, 0, 0, 1};
  lca::lca_tabulate_shift(cubic, 2046.0f, 1000.0, table.data());
  EXPECT_EQ(table[3], 216.0);
}

struct AlignmentCase {
  double hi, lo;
  int alignment;
};

const AlignmentCase kAlignmentCases[] = {
    {0, 0, 0},    {1.0 / 1024, -1.0 / 512, 0},  // c = max(0.25, 0.5): ceil(log2) - 13 < 0
    {0.5, 0, 0},                                // c = 128.03: 8 - 13
    {64, 0, 2},                                 // c = 16388: log2 14.0004 -> 15 - 13
    {0, -100, 2},                               // c = 100 * 256 = 25600: log2 14.6 -> 15 - 13
    {0, -3, 0},                                 // c = 768: 10 - 13
    {1000, 0, 4},                               // c = 256063: 18 - 13 = 5, clamped to 4
};

TEST(LcaAlignment, FollowsTheLargerTableEnd) {
  for (const auto& c : kAlignmentCases) {
    SCOPED_TRACE(testing::Message() << c.hi << " " << c.lo);
    std::vector<double> blue(lca::kTableSize, 0.0), red(lca::kTableSize, 0.0);
    blue[10] = c.hi;
    red[20] = c.lo;
    EXPECT_EQ(lca::lca_precision_alignment(blue.data(), red.data()), c.alignment);
    // The tables may be swapped: both count.
    EXPECT_EQ(lca::lca_precision_alignment(red.data(), blue.data()), c.alignment);
  }
}

struct LookupCase {
  const char* name;
  double q;
  double expected;  // (v - 4096) / 4
};

// Knots every 100 from 10: x = 10, 110, ..., 1510; values 5000 + 100 k; slopes 128 (0.5 per unit)
// except segment 3 (-128) and segment 14 (4095, almost 16 per unit).
const LookupCase kLookupCases[] = {
    {"below_the_first_knot", 5.0, (5000 - 4096) / 4.0},
    {"at_a_knot", 110.0, (5100 - 4096) / 4.0},
    {"inside_a_segment", 143.0, (5100 + 16 - 4096) / 4.0},             // 33 * 0.5 = 16.5 -> 16
    {"falling_segment_floors_down", 343.0, (5300 - 17 - 4096) / 4.0},  // -16.5 -> -17
    {"fraction_of_a_unit", 210.75, (5200 - 4096) / 4.0},               // 0.375 -> 0
    {"at_the_last_knot", 1510.0, (7999 - 4096) / 4.0},                 // end of segment 14: 6400 + floor(1599.6)
    {"beyond_the_last_knot", 1e9, (7999 - 4096) / 4.0},
};

TEST(LcaLookup, EvaluatesTheQuantisedCurve) {
  int32_t x[16], y[15], s[15];
  for (int k = 0; k < 16; ++k) x[k] = 10 + 100 * k;
  for (int k = 0; k < 15; ++k) {
    y[k] = 5000 + 100 * k;
    s[k] = 128;
  }
  s[3] = -128;
  s[14] = 4095;
  for (const auto& c : kLookupCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lca::lca_pwl_lookup(x, y, s, 0, 8, 8191, 4, c.q), c.expected);
  }
  // Values are kept in 0..8191: 7000 + 1599 at the end, 100 - 200 at the start.
  y[14] = 7000;
  EXPECT_EQ(lca::lca_pwl_lookup(x, y, s, 0, 8, 8191, 1, 1e9), 8191.0 - 4096);
  y[0] = 100;
  s[0] = -1024;
  EXPECT_EQ(lca::lca_pwl_lookup(x, y, s, 0, 8, 8191, 1, 60.0), 0.0 - 4096);  // 100 - 200 -> 0
  s[14] = 0;
  EXPECT_EQ(lca::lca_pwl_lookup(x, y, s, 0, 8, 8191, 1, 2000.0), 7000.0 - 4096);
}

}  // namespace
