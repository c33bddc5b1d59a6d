// Filter-response statistics kernels: af_awb_frstatistics_2_0, vmo_af_awb_fr_statistics and
// fr_grid_1_0 (kernel class). Expected registers are worked out by hand beside each case.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "kernels/stats/fr_grid_1_0.h"
#include "kernels/stats/fr_statistics_common.h"
#include "kernels/stats/stats_test_support.h"
#include "layout/kernel_id.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/exposure_fr_stats.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace {

namespace id = rux::kernel_id;

using rux_test::kUntouched;
using rux_test::LogCapture;
using rux_test::poison;
using stats_test::expect_grid;
using stats_test::Frame;
using stats_test::Grid;
using stats_test::Strings;
using Blending = rux::jeb_rux_algo_af_y_blending_t;

// Copies a built-in array field into a std::array so EXPECT_EQ can compare whole register arrays
// against kEven, Four or Seven and print both sides on a mismatch. N is deduced from the field, so
// comparing against an expected array of another length does not compile.
template <std::size_t N>
std::array<int32_t, N> array_of(const int32_t (&values)[N]) {
  std::array<int32_t, N> out;
  // sizeof values is N x 4 bytes, the whole source array, so every element of out is overwritten
  // before it is returned.
  std::memcpy(out.data(), values, sizeof values);
  return out;
}

using Taps = std::array<int32_t, 6>;
// Even taps: c0 to c4 sum to 127, so the gain is 2 x 127 + 254 = 508.
constexpr Taps kEven = {12, 19, 26, 33, 37, 254};
// Odd taps: c0 to c4 sum to 108, so the gain is 2 x 108 + 192 = 408.
constexpr Taps kOdd = {6, 1, 15, 35, 51, 192};
using Four = std::array<int32_t, 4>;
using Seven = std::array<int32_t, 7>;

// The luminance filters: y00 and y10 even (sign 1023), y01 and y11 odd (sign 510).
template <typename Record>
void expect_luma_filters(const Record& r) {
  EXPECT_EQ(array_of(r.y00_filter_coeff), kEven);
  EXPECT_EQ(array_of(r.y01_filter_coeff), kOdd);
  EXPECT_EQ(array_of(r.y10_filter_coeff), kEven);
  EXPECT_EQ(array_of(r.y11_filter_coeff), kOdd);
  EXPECT_EQ(r.y00_filter_sign_vec, 1023);
  EXPECT_EQ(r.y01_filter_sign_vec, 510);
  EXPECT_EQ(r.y10_filter_sign_vec, 1023);
  EXPECT_EQ(r.y11_filter_sign_vec, 510);
  EXPECT_EQ(r.mask_y0, 33);
  EXPECT_EQ(r.mask_y1, 33);
  // Only oe_y0 is checked here because oe_y1 differs between the kernels: 1 in the two
  // seven-filter records, 0 in fr_grid_1_0.
  EXPECT_EQ(r.oe_y0, 1);
  EXPECT_EQ(array_of(r.on_x_y0), (Four{5, 5, 5, 5}));
  EXPECT_EQ(array_of(r.on_x_y1), (Four{5, 5, 5, 5}));
}

// The colour filters, channel selections and gains of the two seven-filter records; every filter's
// gain is 2 x (c0 + ... + c4) + c5: 508 (even) or 408 (odd), log2 rounded 9.
template <typename Record>
void expect_colour_filters(const Record& r) {
  EXPECT_EQ(r.oe_y1, 1);
  EXPECT_EQ(r.r_select, 2570);
  EXPECT_EQ(r.g_select, 41120);
  EXPECT_EQ(r.b_select, 20560);
  EXPECT_EQ(array_of(r.r_filter_coeff), kEven);
  EXPECT_EQ(array_of(r.g_filter_coeff), kEven);
  EXPECT_EQ(array_of(r.b_filter_coeff), kEven);
  EXPECT_EQ(r.r_filter_sign_vec, 1023);
  EXPECT_EQ(r.g_filter_sign_vec, 1023);
  EXPECT_EQ(r.b_filter_sign_vec, 1023);
  // All seven entries are 9 because the even gain 508 and the odd gain 408 both round to log2 9.
  EXPECT_EQ(array_of(r.nf_x), (Seven{9, 9, 9, 9, 9, 9, 9}));
}

// ---- Grid of af_awb_frstatistics_2_0 and fr_grid_1_0 ---------------------------------------------

struct GridCase {
  const char* name;
  int32_t out_w, out_h;
  Grid grid;
  Seven shifts;  // v v v-3 v-3 v v v, v the larger block log2 held to 7..8
  // Expected downscaling_factor, following the width steps tested below: 1920 is at most 3264 and
  // gives 0, 4000 is at most 4616 and gives 1, and 8384 gives 2.
  int32_t downscaling;
};

// Width: the output less 192 columns, 16 to 32 blocks of 2^4 to 2^8; height 16 to 24 of 2^3 to 2^8.
// The recommended block is the one whose clamped cell count covers the most without passing the
// size. Starts: half the uncovered pixels, at least 96 across, rounded up to even.
const GridCase kGridCases[] = {
    // 1728 columns: 2^6 covers 27 x 64 = 1728 (2^7 would need 16 x 128 = 2048). 1080 rows: 2^6 gives
    // 16 x 64 = 1024. x 96 .. 1823, y 28 .. 1051.
    {"1920 x 1080", 1920, 1080, {27, 16, 6, 6, 96, 1823, 28, 1051}, {7, 7, 4, 4, 7, 7, 7}, 0},
    // 3808 columns: 29 x 128 = 3712, start (4000 - 3712) / 2 = 144. 3000 rows: 23 x 128 = 2944.
    {"4000 x 3000", 4000, 3000, {29, 23, 7, 7, 144, 3855, 28, 2971}, {7, 7, 4, 4, 7, 7, 7}, 1},
    // 8192 columns and 6144 rows take the largest grids outright.
    {"8384 x 6144", 8384, 6144, {32, 24, 8, 8, 96, 8287, 0, 6143}, {8, 8, 5, 5, 8, 8, 8}, 2},
};

TEST(AfAwbFrStatistics20, GridShiftsAndFixedFilters) {
  // The tuning weight is copied to all four luma blending weights, which are checked at the end of
  // the loop.
  const Blending blending{64};
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    // With no enable argument the statistics come out on, as y_fr_en = 1 shows.
    Frame frame(id::af_awb_frstatistics_2_0, c.out_w, c.out_h);
    jeb_rux_isp_af_awb_frstatistics_2_0_t record;
    // poison fills the record so that fields the kernel does not write read kUntouched afterwards.
    // The failure tests rely on this.
    poison(record);
    LogCapture log;
    // ASSERT stops this case on a failed compute, so the field checks never read a half-written
    // record.
    ASSERT_EQ(jeb_rux_compute_af_awb_frstatistics_2_0(&frame.entry, &blending, &record), 0);
    // A successful compute logs nothing. LogCapture collects only what is logged while it is
    // alive.
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record.y_fr_en, 1);
    EXPECT_EQ(record.awb_fr_en, 1);
    EXPECT_EQ(record.grid_height_per_slice, 1);
    EXPECT_EQ(record.sensor_mode, 1);
    EXPECT_EQ(record.downscaling_factor, c.downscaling);
    expect_grid(record, c.grid);
    // The shifts follow the larger block log2, held to 7..8. For 1920 and 4000 that log2 is 6 and
    // 7, both giving v = 7 and v - 3 = 4. For 8384 it is 8, giving 8 and 5.
    EXPECT_EQ(array_of(record.shftr_val_x), c.shifts);
    for (const auto* gx : {&record.gx_0, &record.gx_1, &record.gx_2, &record.gx_3}) {
      EXPECT_EQ(array_of(*gx), (Four{8, 8, 8, 8}));
    }
    expect_luma_filters(record);
    expect_colour_filters(record);
    EXPECT_EQ(record.y00_blending_weight, 64);
    EXPECT_EQ(record.y01_blending_weight, 64);
    EXPECT_EQ(record.y10_blending_weight, 64);
    EXPECT_EQ(record.y11_blending_weight, 64);
  }
}

TEST(AfAwbFrStatistics20, DisabledComputesEverythingWithTheStatisticsOff) {
  // enable=0 still runs the whole computation. The kernel returns 0 and the grid equals the
  // enabled 1920 x 1080 case, with only the two enables cleared.
  Frame frame(id::af_awb_frstatistics_2_0, 1920, 1080, /*enable=*/0);
  jeb_rux_isp_af_awb_frstatistics_2_0_t record;
  poison(record);
  // A null blending record is accepted, not treated as an error.
  ASSERT_EQ(jeb_rux_compute_af_awb_frstatistics_2_0(&frame.entry, nullptr, &record), 0);
  EXPECT_EQ(record.y_fr_en, 0);
  EXPECT_EQ(record.awb_fr_en, 0);
  expect_grid(record, kGridCases[0].grid);
  // Without a blending record the weights are 0.
  EXPECT_EQ(record.y00_blending_weight, 0);
  EXPECT_EQ(record.y11_blending_weight, 0);
}

TEST(AfAwbFrStatistics20, BlendingWeightOfZeroIsZero) {
  Frame frame(id::af_awb_frstatistics_2_0, 1920, 1080);
  const Blending blending{0};
  jeb_rux_isp_af_awb_frstatistics_2_0_t record;
  poison(record);
  ASSERT_EQ(jeb_rux_compute_af_awb_frstatistics_2_0(&frame.entry, &blending, &record), 0);
  // A weight of 0 is written through as 0, the same result as passing no blending record.
  EXPECT_EQ(record.y00_blending_weight, 0);
  EXPECT_EQ(record.y10_blending_weight, 0);
}

// Output width 200: 8 columns between the margins, so the smallest grid, 16 blocks of 16 = 256,
// starting at 96 and ending at 351. 1080 rows place as in the first grid case but are not reached.
TEST(AfAwbFrStatistics20, GridWiderThanTheFrameFails) {
  Frame frame(id::af_awb_frstatistics_2_0, 200, 1080);
  jeb_rux_isp_af_awb_frstatistics_2_0_t record;
  poison(record);
  LogCapture log;
  // The uncovered pixels are 200 - 16 x 16 = -56. Half of that is below the 96 minimum, so x
  // starts at 96 and ends at 96 + 256 - 1 = 351. That is past the 200-pixel width, so the compute
  // returns -1.
  EXPECT_EQ(jeb_rux_compute_af_awb_frstatistics_2_0(&frame.entry, nullptr, &record), -1);
  const Strings expected = {
      "JEBRUX: ERROR: calculate_statistics_x_y_start_end_params: ERROR: a_x_end=351 > input_frame_width=200 "
      "(a_x_start=96, a_grid_width=16, a_block_width=4)",
      "JEBRUX: ERROR: calculate_statistics_x_y_start_end_params: ERROR: a_x_start=96 (min_x_start=96, "
      "uncovered_x_pixels=-56, alignment=2, sensor_mode=1, width_halved=0)",
      "JEBRUX: ERROR: jeb_rux_compute_af_awb_frstatistics_2_0: ERROR in either grid_height_per_slice, x_start, x_end, "
      "y_start or y_end parameters",
  };
  EXPECT_EQ(log.texts(), expected);
  // The x fields are written before the bounds check fails. block_width holds log2 16 = 4.
  EXPECT_EQ(record.grid_width, 16);
  EXPECT_EQ(record.block_width, 4);
  EXPECT_EQ(record.x_start, 96);
  EXPECT_EQ(record.x_end, 351);
  // Everything from y_start on stays untouched: the computation stops after the x placement,
  // before the rows, shifts and filters.
  EXPECT_EQ(record.y_start, kUntouched);
  EXPECT_EQ(record.shftr_val_x[0], kUntouched);
  EXPECT_EQ(record.nf_x[0], kUntouched);
}

TEST(AfAwbFrStatistics20, MissingInputsAreLogged) {
  Frame frame(id::af_awb_frstatistics_2_0, 1920, 1080);
  // A null resolution history is reported as the kernels not being available.
  frame.entry.resolution_history = nullptr;
  jeb_rux_isp_af_awb_frstatistics_2_0_t record;
  poison(record);
  LogCapture log;
  EXPECT_EQ(jeb_rux_compute_af_awb_frstatistics_2_0(&frame.entry, nullptr, &record), -1);
  // A null output pointer gives the second log line and -1. The record from the first call is not
  // touched again.
  EXPECT_EQ(jeb_rux_compute_af_awb_frstatistics_2_0(&frame.entry, nullptr, nullptr), -1);
  const Strings expected = {
      "JEBRUX: ERROR: jeb_rux_compute_af_awb_frstatistics_2_0: ERROR, kernels are not available!",
      "JEBRUX: ERROR: jeb_rux_compute_af_awb_frstatistics_2_0: ERROR, output ptr is not valid!",
  };
  EXPECT_EQ(log.texts(), expected);
  // After the first failure the two enables are cleared while the grid stays untouched, so the
  // statistics are off rather than half set up.
  EXPECT_EQ(record.y_fr_en, 0);
  EXPECT_EQ(record.awb_fr_en, 0);
  EXPECT_EQ(record.grid_width, kUntouched);
}

// ---- Helpers --------------------------------------------------------------------------------------

TEST(FrStatisticsCommon, DownscalingFactorFollowsTheWidth) {
  // Each pair is a width and its expected factor, placed on both sides of each step: 3264 is the
  // widest frame with factor 0 and 4616 the widest with factor 1.
  const int32_t widths[][2] = {{3264, 0}, {3265, 1}, {4616, 1}, {4617, 2}};
  for (const auto& w : widths) {
    Frame frame(id::af_awb_frstatistics_2_0, w[0], 1080);
    // -1 is not among the expected factors, so a call that left the output unwritten would fail
    // the check.
    int32_t factor = -1;
    rux::jeb_rux_common_calculate_af_awb_frstatistics_downscaling_factor(&frame.entry, &factor);
    EXPECT_EQ(factor, w[1]) << w[0];
  }
}

TEST(FrStatisticsCommon, SliceHeightFitsThirtyTwoCells) {
  struct Case {
    int32_t requested, grid_width;
    bool valid;
    int32_t slice;
    std::size_t logs;
  };
  // The fields are requested slice height, grid width, expected validity, resulting slice and log
  // count. A slice holds at most 32 cells. 2 x 16 = 32 keeps 2, while 2 x 17 = 34 falls back to 1
  // and is still valid. 33 columns fail even at height 1, leaving slice 1 and one log line.
  const Case cases[] = {{1, 32, true, 1, 0}, {2, 16, true, 2, 0}, {2, 17, true, 1, 0}, {1, 33, false, 1, 1}};
  for (const Case& c : cases) {
    int32_t slice = -1;
    LogCapture log;
    EXPECT_EQ(
        rux::jeb_rux_common_calculate_af_awb_frstatistics_grid_height_per_slice(c.requested, c.grid_width, &slice),
        c.valid);
    EXPECT_EQ(slice, c.slice);
    // ASSERT on the count keeps the index below in range.
    ASSERT_EQ(log.texts().size(), c.logs);
    if (c.logs != 0) {
      EXPECT_EQ(log.texts()[0],
                "JEBRUX: ERROR: jeb_rux_common_calculate_af_awb_frstatistics_grid_height_per_slice: ERROR, "
                "grid_height_per_slice & grid_width are not valid!");
    }
  }
}

// ---- vmo_af_awb_fr_statistics -------------------------------------------------------------------

// 1880 columns after the 20-pixel margins: log2(1880 / 20 = 94) -> 6: 29 blocks of 64, x 20 .. 1875.
// 1080 rows: log2(54) -> 5: 33 blocks of 32 are too many, blocks of 33 give 32 (log2 5), 1024
// covered, y (1080 - 1024) / 2 = 28 .. 1051. Shifts from log2 6: v = 7.
TEST(VmoAfAwbFrStatistics, GridFromTheLeftMarginCentredVertically) {
  // Pairs of entry enable and expected enable registers. Any nonzero enable, 3 included, writes 1,
  // and 0 writes 0, while the grid is computed the same in every case.
  const int32_t enables[][2] = {{1, 1}, {3, 1}, {0, 0}};
  for (const auto& e : enables) {
    SCOPED_TRACE(e[0]);
    Frame frame(id::vmo_af_awb_fr_statistics, 1920, 1080, e[0]);
    jeb_rux_isp_vmo_af_awb_fr_statistics_t record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(jeb_rux_compute_vmo_af_awb_fr_statistics(&frame.entry, &record), 0);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record.y_fr_en, e[1]);
    EXPECT_EQ(record.awb_fr_en, e[1]);
    EXPECT_EQ(record.ff_en, e[1]);
    // x_end = 20 + 29 x 64 - 1 = 1875.
    expect_grid(record, Grid{29, 32, 6, 5, 20, 1875, 28, 1051});
    EXPECT_EQ(record.grid_height_per_slice, 1);
    EXPECT_EQ(record.sensor_mode, 1);
    EXPECT_EQ(array_of(record.shftr_val_x), (Seven{7, 7, 4, 4, 7, 7, 7}));
    // This record names its gain arrays gx0 to gx3, without the underscore used in
    // af_awb_frstatistics_2_0.
    for (const auto* gx : {&record.gx0, &record.gx1, &record.gx2, &record.gx3}) {
      EXPECT_EQ(array_of(*gx), (Four{8, 8, 8, 8}));
    }
    expect_luma_filters(record);
    expect_colour_filters(record);
  }
}

TEST(VmoAfAwbFrStatistics, GridBeyondTheFrameFails) {
  struct Case {
    const char* name;
    int32_t out_w, out_h;
    Strings logs;
    int32_t grid_height_per_slice, x_end, y_start, y_end;
  };
  const Case cases[] = {
      // 88 columns and 96 rows: 16 blocks of 8 each way; two rows of 16 blocks per slice. x_end
      // 128 + 19 = 147 >= 128 - 20.
      {"128 x 96", 128, 96, {"JEBRUX: ERROR: ERROR: x_end > input_frame_width!"}, 2, 147, kUntouched, kUntouched},
      // 127 rows: 16 blocks of 8 cover 128, one more: (-1) / 2 = 0, y_end 127 reaches the height.
      {"one row short", 1920, 127, {"JEBRUX: ERROR: ERROR: y_end > input_frame_height!"}, 1, 1875, 0, 127},
      // 100 rows: 28 short: y_start 0.
      {"28 rows short", 1920, 100, {"JEBRUX: ERROR: ERROR: y_end > input_frame_height!"}, 1, 1875, 0, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::vmo_af_awb_fr_statistics, c.out_w, c.out_h);
    jeb_rux_isp_vmo_af_awb_fr_statistics_t record;
    poison(record);
    LogCapture log;
    // Each failure returns -1 after the slice height and the x and y placement are written.
    // sensor_mode stays untouched, which shows it is written only after the bounds checks pass.
    EXPECT_EQ(jeb_rux_compute_vmo_af_awb_fr_statistics(&frame.entry, &record), -1);
    EXPECT_EQ(log.texts(), c.logs);
    EXPECT_EQ(record.grid_height_per_slice, c.grid_height_per_slice);
    // x_start is the fixed 20-pixel left margin in every case.
    EXPECT_EQ(record.x_start, 20);
    EXPECT_EQ(record.x_end, c.x_end);
    // With fewer rows than the 128 the grid covers, the start cannot go below 0. So 127 and 100
    // rows give the same y_start 0 and y_end 127.
    EXPECT_EQ(record.y_start, c.y_start);
    EXPECT_EQ(record.y_end, c.y_end);
    EXPECT_EQ(record.sensor_mode, kUntouched);
  }
}

TEST(VmoAfAwbFrStatistics, MissingInputsAreLogged) {
  Frame frame(id::vmo_af_awb_fr_statistics, 1920, 1080);
  frame.entry.resolution_history = nullptr;
  jeb_rux_isp_vmo_af_awb_fr_statistics_t record;
  poison(record);
  LogCapture log;
  // A null history and a null entry give the same "not available" line.
  EXPECT_EQ(jeb_rux_compute_vmo_af_awb_fr_statistics(&frame.entry, &record), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_af_awb_fr_statistics(nullptr, &record), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_af_awb_fr_statistics(&frame.entry, nullptr), -1);
  const Strings expected = {"JEBRUX: ERROR: AF_AWB_FR ERROR: kernels are not available!",
                            "JEBRUX: ERROR: AF_AWB_FR ERROR: kernels are not available!",
                            "JEBRUX: ERROR: AF_AWB_FR ERROR: output ptr is not valid!"};
  EXPECT_EQ(log.texts(), expected);
  // Unlike af_awb_frstatistics_2_0, this kernel leaves the enables untouched when an input check
  // fails.
  EXPECT_EQ(record.y_fr_en, kUntouched);
}

// ---- fr_grid_1_0 ---------------------------------------------------------------------------------

TEST(FrGrid10, GridLumaFiltersAndBlendingWeight) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::fr_grid_1_0, c.out_w, c.out_h);
    // 96 differs from the 64 used above, so the weight checks show that the value comes from this
    // record.
    const Blending blending{96};
    jeb_rux_isp_fr_grid_1_0_t record;
    poison(record);
    LogCapture log;
    ASSERT_EQ(jeb_rux_compute_fr_grid_1_0(&frame.entry, &blending, &record), 0);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(record.y_fr_en, 1);
    EXPECT_EQ(record.sensor_mode, 1);
    EXPECT_EQ(record.downscaling_factor, c.downscaling);
    expect_grid(record, c.grid);
    // This record holds four shifts, the first four of the seven-shift form.
    EXPECT_EQ(array_of(record.shftr_val_x), (Four{c.shifts[0], c.shifts[1], c.shifts[2], c.shifts[3]}));
    expect_luma_filters(record);
    // oe_y1 is 0 here, where the seven-filter records write 1, and nf_x holds only four entries of
    // 9.
    EXPECT_EQ(record.oe_y1, 0);
    EXPECT_EQ(array_of(record.nf_x), (Four{9, 9, 9, 9}));
    EXPECT_EQ(record.y00_blending_weight, 96);
    EXPECT_EQ(record.y01_blending_weight, 96);
    EXPECT_EQ(record.y10_blending_weight, 96);
    EXPECT_EQ(record.y11_blending_weight, 96);
    EXPECT_EQ(record.gx_0[0], kUntouched);  // the gains are not this kernel's to write
  }
}

// A missing input or a disabled kernel turns the statistics off and writes nothing else.
TEST(FrGrid10, MissingInputsAndDisabledOnlyTurnTheStatisticsOff) {
  struct Case {
    const char* name;
    bool entry, blending, history;
    int32_t enable;
  };
  // Each case removes one input or clears the enable. Every one still returns 0 without a log
  // line.
  const Case cases[] = {{"no entry", false, true, true, 1},
                        {"no blending record", true, false, true, 1},
                        {"no resolution history", true, true, false, 1},
                        {"disabled", true, true, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(id::fr_grid_1_0, 1920, 1080, c.enable);
    if (!c.history) frame.entry.resolution_history = nullptr;
    const Blending blending{96};
    jeb_rux_isp_fr_grid_1_0_t record;
    poison(record);
    LogCapture log;
    EXPECT_EQ(jeb_rux_compute_fr_grid_1_0(c.entry ? &frame.entry : nullptr, c.blending ? &blending : nullptr, &record),
              0);
    EXPECT_TRUE(log.texts().empty());
    // The expected record is poisoned the same way and given only y_fr_en = 0, so the byte
    // comparison fails on any other write. This needs poison to fill both records with identical
    // bytes.
    jeb_rux_isp_fr_grid_1_0_t expected;
    poison(expected);
    expected.y_fr_en = 0;
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
  }
}

TEST(FrGrid10, GridWiderThanTheFrameStopsTheStages) {
  Frame frame(id::fr_grid_1_0, 200, 1080);
  const Blending blending{96};
  jeb_rux_isp_fr_grid_1_0_t record;
  poison(record);
  LogCapture log;
  // The grid fails as in af_awb_frstatistics_2_0, but the error comes from the stream-constant
  // stage. It reports a_y_start and a_y_end as 0 because the rows were not yet placed, and
  // a_block_height 6 for the 1080 rows.
  EXPECT_EQ(jeb_rux_compute_fr_grid_1_0(&frame.entry, &blending, &record), -1);
  const Strings expected = {
      "JEBRUX: ERROR: calculate_statistics_x_y_start_end_params: ERROR: a_x_end=351 > input_frame_width=200 "
      "(a_x_start=96, a_grid_width=16, a_block_width=4)",
      "JEBRUX: ERROR: calculate_statistics_x_y_start_end_params: ERROR: a_x_start=96 (min_x_start=96, "
      "uncovered_x_pixels=-56, alignment=2, sensor_mode=1, width_halved=0)",
      "JEBRUX: ERROR: jeb_wug_compute_fr_grid_1_0_stream_constant: ERROR in a_x_start=96, a_x_end=351, a_y_start=0, "
      "a_y_end=0 parameters",
      "JEBRUX: ERROR: jeb_wug_compute_fr_grid_1_0_stream_constant: ERROR (cfa_type=1, x_margin_divider=1, "
      "horizontal_margin=96, a_grid_width=16, a_block_width=4, a_grid_height=16, a_block_height=6)",
  };
  EXPECT_EQ(log.texts(), expected);
  // Of the placement, only grid_width is written. x_start and the per-frame blending weights stay
  // untouched because the steps after the failure do not run.
  EXPECT_EQ(record.grid_width, 16);
  EXPECT_EQ(record.x_start, kUntouched);
  EXPECT_EQ(record.y00_blending_weight, kUntouched);
  // A null output is rejected with -1.
  EXPECT_EQ(jeb_rux_compute_fr_grid_1_0(&frame.entry, &blending, nullptr), -1);
}

// The object kept by an outside driver: the change test compares with the weight last written.
TEST(FrGrid10, ChangeTestFollowsTheBlendingWeight) {
  Frame frame(id::fr_grid_1_0, 1920, 1080);
  jeb_rux_isp_fr_grid_1_0_t record;
  rux::jeb_rux_fr_grid_1_0_output output;
  // The output wrapper writes into record, so the register fields can be read directly after each
  // compute.
  output.setOutputDataBuffer(&record);
  rux::RuxKernel_fr_grid_1_0 kernel;
  // There are two stages: the stream-constant one named in the failure log and the per-frame one.
  EXPECT_EQ(kernel.getNumCompute(), 2u);
  const Blending weight32{32};
  const Blending weight64{64};
  EXPECT_TRUE(kernel.isChanged_fr_grid_1_0(&frame.entry, {&weight32}));  // the object starts at 0
  // Computing stores 32 in the object, which later change tests compare against.
  ASSERT_EQ(kernel.jeb_wug_compute_fr_grid_1_0(&frame.entry, {&weight32}, &output), 0);
  // The same weight reports no change and a different weight reports a change. A null blending
  // record is not reported as a change, so a missing input does not rerun the stage.
  EXPECT_FALSE(kernel.isChanged_fr_grid_1_0(&frame.entry, {&weight32}));
  EXPECT_TRUE(kernel.isChanged_fr_grid_1_0(&frame.entry, {&weight64}));
  EXPECT_FALSE(kernel.isChanged_fr_grid_1_0(&frame.entry, {nullptr}));

  // Through the stage driver, with the tuning record of the structure.
  auto structure = rux_test::make_structure();
  // slot gives the structure's blending tuning record. 64 differs from the 32 the object holds.
  rux_test::slot<Blending>(*structure)->af_y_blending_weight = 64;
  // Index 1 selects the second stage, whose change test the driver runs with the record taken from
  // the structure.
  EXPECT_TRUE(kernel.wugIsChanged(&frame.entry, structure.get(), 1));
  ASSERT_EQ(kernel.wugCompute(&frame.entry, structure.get(), 1, &output), 0);
  EXPECT_EQ(record.y00_blending_weight, 64);
  // After computing with 64 the object holds it, so the same structure no longer shows a change.
  EXPECT_FALSE(kernel.wugIsChanged(&frame.entry, structure.get(), 1));
}

}  // namespace
