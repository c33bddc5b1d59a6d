#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"
#include "utils/config_unit_fit.h"
#include "support/untouched.h"

using namespace jeb_rux_block_utils;

namespace {

using rux_test::kUntouched;
const piecewise_slope_limits_t kWideLimits{32767, -32768};

const char* const kInputSizeText = "Array size for input data should be between 4 and 512";
const char* const kModelVsInputText = "Model size must be less than input data size";
const char* const kModelSizeText = "Array size for model data must be between 4 and 16";

// "JEBRUX: ERROR: Error in jeb_rux_blocks_utils at line <n>: <text>"; the line is the reporting
// statement's own and not fixed here.
bool is_fit_message(const rux_test::LogLine& line, const std::string& text) {
  const std::string prefix = "JEBRUX: ERROR: Error in jeb_rux_blocks_utils at line ";
  if (line.level != 0 || line.text.compare(0, prefix.size(), prefix) != 0) return false;
  size_t i = prefix.size();
  const size_t digits = i;
  while (i < line.text.size() && line.text[i] >= '0' && line.text[i] <= '9') ++i;
  return i > digits && line.text.substr(i) == ": " + text;
}

struct Fit {
  std::vector<int> x, y, s;
  std::vector<rux_test::LogLine> log;
};

// Runs the fit with output tables of exactly the model's size (so an overrun trips the
// sanitizer), pre-filled with a sentinel.
Fit run_fit(const std::vector<double>& data, int model, const arg_optimization_t& opt, int frac_bits,
            const piecewise_slope_limits_t& limits = kWideLimits) {
  Fit f;
  f.x.assign(model > 0 ? model : 1, kUntouched);
  f.y.assign(model > 1 ? model - 1 : 1, kUntouched);
  f.s.assign(model > 1 ? model - 1 : 1, kUntouched);
  arg_config_unit_t cu{};
  cu.slope_frac_bits = frac_bits;
  rux_test::LogCapture capture;
  compute_piecewise_linear_fit(cu, opt, limits, data.data(), static_cast<int>(data.size()), f.x.data(), f.y.data(),
                               f.s.data(), model);
  f.log = capture.lines();
  return f;
}

std::vector<double> samples(int count, double (*curve)(int)) {
  std::vector<double> d;
  for (int i = 0; i < count; ++i) d.push_back(curve(i));
  return d;
}

struct FitCase {
  const char* what;
  std::vector<double> data;
  int model;
  arg_optimization_t opt;
  int frac_bits;
  piecewise_slope_limits_t limits;
  std::vector<int> x, y, s;
  bool model_size_logged;  // a model size of 2 or 3 is reported and fitted anyway
};

// Optimisation settings: {distance mode, refinement, error threshold, curvature threshold}.
// A curvature threshold of 1e9 disables the curvature knots.
const arg_optimization_t kKernelOpt{0, 1, 0.1, 0.0001};

std::vector<FitCase> fit_cases() {
  return {
      // data = 2x, x = 0..63: no curvature; the splits fall on the middle of the widest segment,
      // (0 + 63) >> 1 = 31 and then (31 + 63) >> 1 = 47. Quantising with P = 8 (scale 256):
      // segment 0: f = 62 / 31 = 2, slope 512, end 0 + 512 * 31 / 256 = 62, distance 0, positive
      // slope and distance < 0.5 raise it to 63; segment 1: f = (94 - 63) / 16 = 1.9375, slope 496,
      // end 63 + 31 = 94, raised to 95; segment 2: f = (126 - 95) / 16, slope 496.
      {"line 2x", samples(64, [](int i) { return 2.0 * i; }), 4, kKernelOpt, 8, kWideLimits,
       {0, 31, 47, 63}, {0, 63, 95}, {512, 496, 496}, false},
      // An error threshold of 0 on samples that all lie on their segments: no sample has an error
      // to split at, so the widest segment is split as above.
      {"zero error threshold", samples(64, [](int i) { return 2.0 * i; }), 4, {0, 1, 0.0, 0.0001}, 8, kWideLimits,
       {0, 31, 47, 63}, {0, 63, 95}, {512, 496, 496}, false},
      // Flat at 5 up to x = 5, then rising by 2. The second difference is non-zero only at 5: the
      // change at i = 5 finds data[5] equal to the first knot's value, so the first knot moves to 5;
      // the change at i = 6 is skipped. Splits: (5 + 15) >> 1 = 10, then the first of the two
      // equal segments, (5 + 10) >> 1 = 7. Values 5, 9, 15, 25:
      // seg 0: f = 2 -> 512, end 9 raised to 10;
      // seg 1: f = 5 / 3 -> 426.67: floor 426 ends at 10 + ceil(4.99) = 15 (distance 0), ceil 427
      //        at 16; 426 wins, 15 raised to 16;
      // seg 2: f = 9 / 5 -> 460.8: 460 ends at 16 + ceil(8.98) = 25, wins; raised to 26.
      {"flat start moves the first knot",
       samples(16, [](int i) { return i <= 5 ? 5.0 : 5.0 + 2.0 * (i - 5); }), 4, kKernelOpt, 8, kWideLimits,
       {5, 7, 10, 15}, {5, 10, 16}, {512, 426, 460}, false},
      // Slope 1 up to x = 8, then 3: the curvature change at 8 adds the knot (8, 8) before the last
      // one; the widest segment 0..8 is split at 4. Values 0, 4, 8, 29:
      // seg 0: f = 1 -> 256, end 4 raised to 5; seg 1: f = 3 / 4 -> 192, end 8 raised to 9;
      // seg 2: f = 20 / 7 -> 731.43: 731 ends at 9 + ceil(19.99) = 29 and wins, raised to 30.
      {"bend adds a curvature knot",
       samples(16, [](int i) { return i <= 8 ? 1.0 * i : 8.0 + 3.0 * (i - 8); }), 4, kKernelOpt, 8, kWideLimits,
       {0, 4, 8, 15}, {0, 5, 9}, {256, 192, 731}, false},
      // Curvature threshold 5 keeps only the bend at 4 (knots 0, 4, 8). Perpendicular distance:
      // the 1.5 deviation at x = 2 on slope 10 counts 1.5 / sqrt(101) = 0.149, the 1.0 at x = 6 on
      // slope 0 counts 1.0, so the split goes to (6, 41). P = 4 (scale 16), values 0, 40, 41, 40:
      // seg 0: f = 10 -> 160, end 40 raised to 41; seg 1: f = 0, slope 0; seg 2: f = -0.5 -> -8,
      // end 41 - 1 = 40, distance 0.
      {"perpendicular distance", {0, 10, 21.5, 30, 40, 40, 41, 40, 40}, 4, {0, 0, 0.1, 5}, 4, kWideLimits,
       {0, 4, 6, 8}, {0, 41, 41}, {160, 0, -8}, false},
      // Vertical distance: 1.5 beats 1.0, so the split goes to (2, 21.5), rounded to 22:
      // seg 0: f = 11 -> 176, end 22 at distance exactly 0.5 from 21.5: not below 0.5, no raise;
      // seg 1: f = 9 -> 144, end 40 raised to 41; seg 2: f = -1 / 4 -> -4, end 40.
      {"vertical distance", {0, 10, 21.5, 30, 40, 40, 41, 40, 40}, 4, {1, 0, 0.1, 5}, 4, kWideLimits,
       {0, 2, 4, 8}, {0, 22, 41}, {176, 144, -4}, false},
      // Worst sample x = 4 (8 above the zero line) gives the split knot (4, 8). Refinement: both
      // segments (slopes 2 and -2) have w^2 = 1 / 5 and signed distance sums +12 and -12 over 5
      // samples, so A = 2/5 * 12/5 = 0.96 on both sides: the knot moves by round(0.96) = 1 to 5;
      // the value offsets -0.48 and +0.48 cancel. Values 0, 8, 0:
      // seg 0: f = 8 / 5 -> 409.6: 409 ends at ceil(7.99) = 8 (distance 0), 410 at 9; raised to 9;
      // seg 1: f = -9 / 3 -> -768, end 0.
      {"refinement moves a split knot", {0, 0, 0, 0, 8, 8, 8, 8, 0}, 3, {0, 1, 0.1, 1e9}, 8, kWideLimits,
       {0, 5, 8}, {0, 9}, {409, -768}, true},
      // The same without refinement: seg 0: f = 2 -> 512, end 8 raised to 9; seg 1: -9 / 4 -> -576.
      {"no refinement", {0, 0, 0, 0, 8, 8, 8, 8, 0}, 3, {0, 0, 0.1, 1e9}, 8, kWideLimits,
       {0, 4, 8}, {0, 9}, {512, -576}, true},
      // Split knot (8, 4) between segments of slope 0.5 and -0.5 (w^2 = 0.8), signed sums 14 and 2
      // over 9 samples: A = 0.5 * 0.8 * 14/9 = 0.622 and -0.5 * 0.8 * 2/9 = -0.089 (mean 0.27,
      // no move); B = -0.8 * 14/9 = -1.244 and -0.8 * 2/9 = -0.178, so the value becomes
      // 4 - 0.711 = 3.289, rounded 3. seg 0: f = 3 / 8 -> 96, end 3 at distance 0.289, raised to
      // 4; seg 1: f = -4 / 8 -> -128, end 0.
      {"refinement shifts a knot value",
       {0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 0, 0, 0, 0, 0}, 3, {0, 1, 0.1, 1e9}, 8, kWideLimits,
       {0, 8, 16}, {0, 4}, {96, -128}, true},
      // Without refinement: seg 0: f = 0.5 -> 128, end 4 raised to 5; seg 1: -5 / 8 -> -160.
      {"unshifted knot value",
       {0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 0, 0, 0, 0, 0}, 3, {0, 0, 0.1, 1e9}, 8, kWideLimits,
       {0, 8, 16}, {0, 5}, {128, -160}, true},
      // Split knot (7, 8): A = (8/7) / (113/49) * 24/8 = 1.487 and 0, mean 0.74, rounded 1: the new
      // position 8 is not strictly below the next knot (8), so the knot and its value stay.
      // seg 0: f = 8 / 7 -> 292.57: 292 ends at ceil(7.98) = 8 and wins, raised to 9;
      // seg 1: f = -9 -> -2304, end 0.
      {"refinement stops at a neighbour", {0, 0, 0, 0, 0, 0, 0, 8, 0}, 3, {0, 1, 0.1, 1e9}, 8, kWideLimits,
       {0, 7, 8}, {0, 9}, {292, -2304}, true},
      // Only the bend at 8 passes the curvature threshold 100 (its second difference is 193, the
      // offsets of 3 below the segments give 3). The curvature knot (8, 8) is fixed: although its
      // segments' offsets (A = 0.5 * 21/9 = 1.17 and 200/40001 * 21/9 = 0.01, mean 0.59) would move
      // it to 9, it stays. seg 0: f = 1 -> 256, end 8 raised to 9; seg 1: f = 1599 / 8 = 199.875
      // -> 51168, end 1608.
      {"curvature knots stay in refinement",
       {0, -2, -1, 0, 1, 2, 3, 4, 8, 205, 405, 605, 805, 1005, 1205, 1405, 1608}, 3, {0, 1, 0.1, 100}, 8,
       {100000, -100000}, {0, 8, 16}, {0, 9}, {256, 51168}, true},
      // P = 0: seg 0 from 0 to -5 over 2 samples, f = -2.5: floor -3 ends at -6, ceil -2 at -4, both
      // 1 away: the floor wins, and a negative slope with distance 1 > 0.5 lowers the end to -7.
      // seg 1: f = (-5 + 7) / 2 = 1, end -5, raised to -4 (not stored).
      {"negative slope lowers the end", {0, -2.5, -5, -5, -5}, 3, {0, 0, 0.1, 1e9}, 0, kWideLimits,
       {0, 2, 4}, {0, -7}, {-3, 1}, true},
      // Same with slope limits 0 and -2: -3 becomes -2 and 1 becomes 0, but the knot value keeps
      // the one computed with the unclamped slope.
      {"slope clamp keeps the knot value", {0, -2.5, -5, -5, -5}, 3, {0, 0, 0.1, 1e9}, 0, {0, -2},
       {0, 2, 4}, {0, -7}, {-2, 0}, true},
      // P = 0: seg 0 from 0 to 1 (1.4 rounded), f = 0.5: floor 0 ends at 0 (1.4 away), ceil 1 at 2
      // (0.6 away): the ceiling wins; distance 0.6 is not below 0.5. seg 1: f = (1 - 2) / 2 = -0.5:
      // floor -1 ends at 0 (1.4 away), ceil 0 at 2 (0.6 away): slope 0 changes nothing.
      {"ceiling candidate wins", {0, 0.7, 1.4, 1.4, 1.4}, 3, {0, 0, 0.1, 1e9}, 0, kWideLimits,
       {0, 2, 4}, {0, 2}, {1, 0}, true},
      // Model size 2: just the end knots. f = 10 / 5 = 2 -> 512.
      {"two knots", samples(6, [](int i) { return 2.0 * i; }), 2, kKernelOpt, 8, kWideLimits,
       {0, 5}, {0}, {512}, true},
  };
}

TEST(PiecewiseLinearFit, KnotsValuesAndSlopes) {
  for (const auto& c : fit_cases()) {
    const Fit f = run_fit(c.data, c.model, c.opt, c.frac_bits, c.limits);
    EXPECT_EQ(f.x, c.x) << c.what;
    EXPECT_EQ(f.y, c.y) << c.what;
    EXPECT_EQ(f.s, c.s) << c.what;
    if (c.model_size_logged) {
      ASSERT_EQ(f.log.size(), 1u) << c.what;
      EXPECT_TRUE(is_fit_message(f.log[0], kModelSizeText)) << c.what << ": " << f.log[0].text;
    } else {
      EXPECT_TRUE(f.log.empty()) << c.what;
    }
  }
}

TEST(PiecewiseLinearFit, LongInputIsReportedAndFitted) {
  // 1024 samples of 2x: splits at 511 and (511 + 1023) >> 1 = 767. seg 0: f = 2 -> 512, end 1022
  // raised to 1023; seg 1: f = 511 / 256 -> 511, end 1534 raised to 1535; seg 2 likewise.
  const Fit f = run_fit(samples(1024, [](int i) { return 2.0 * i; }), 4, kKernelOpt, 8);
  EXPECT_EQ(f.x, (std::vector<int>{0, 511, 767, 1023}));
  EXPECT_EQ(f.y, (std::vector<int>{0, 1023, 1535}));
  EXPECT_EQ(f.s, (std::vector<int>{512, 511, 511}));
  ASSERT_EQ(f.log.size(), 1u);
  EXPECT_TRUE(is_fit_message(f.log[0], kInputSizeText)) << f.log[0].text;
}

// Sizes that would take the fit past its 16-knot tables, before its two end knots or before the
// samples are reported and fit nothing.
TEST(PiecewiseLinearFit, OutOfTableSizesWriteNothing) {
  struct Case {
    int count, model;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {64, 17, {kModelSizeText}},
      {10, 20, {kModelVsInputText, kModelSizeText}},
      {64, 1, {kModelSizeText}},
      {64, 0, {kModelSizeText}},
      {64, -3, {kModelSizeText}},
      {0, 4, {kInputSizeText, kModelVsInputText}},
      {-5, 4, {kInputSizeText, kModelVsInputText}},
  };
  for (const auto& c : cases) {
    const std::vector<double> data(c.count > 0 ? c.count : 0, 1.0);
    Fit f;
    f.x.assign(c.model > 0 ? c.model : 1, kUntouched);
    f.y.assign(c.model > 1 ? c.model - 1 : 1, kUntouched);
    f.s.assign(c.model > 1 ? c.model - 1 : 1, kUntouched);
    rux_test::LogCapture capture;
    compute_piecewise_linear_fit(arg_config_unit_t{}, kKernelOpt, kWideLimits, data.data(), c.count, f.x.data(),
                                 f.y.data(), f.s.data(), c.model);
    for (int v : f.x) EXPECT_EQ(v, kUntouched) << c.count << "/" << c.model;
    for (int v : f.y) EXPECT_EQ(v, kUntouched) << c.count << "/" << c.model;
    for (int v : f.s) EXPECT_EQ(v, kUntouched) << c.count << "/" << c.model;
    ASSERT_EQ(capture.lines().size(), c.texts.size()) << c.count << "/" << c.model;
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_TRUE(is_fit_message(capture.lines()[i], c.texts[i])) << capture.lines()[i].text;
    }
  }
}

TEST(PiecewiseLinearFit, ShortInputIsReportedAndFitted) {
  // Three samples, two knots: the input-size message, then a unit from 0 to 4 over 2 samples.
  const Fit f = run_fit({0, 2, 4}, 2, kKernelOpt, 8);
  EXPECT_EQ(f.x, (std::vector<int>{0, 2}));
  EXPECT_EQ(f.y, (std::vector<int>{0}));
  EXPECT_EQ(f.s, (std::vector<int>{512}));
  ASSERT_EQ(f.log.size(), 2u);
  EXPECT_TRUE(is_fit_message(f.log[0], kInputSizeText));
  EXPECT_TRUE(is_fit_message(f.log[1], kModelSizeText));
}

TEST(InsertWithShift, ShiftsUpOrReportsWhyNot) {
  struct Case {
    int begin, end;
    std::vector<int> want;
    const char* text;  // null when the insertion happens
  };
  const Case cases[] = {
      {1, 3, {1, 9, 2, 3, 4}, nullptr},
      {0, 0, {9, 1, 3, 4, 5}, nullptr},
      {5, 2, {1, 2, 3, 4, 5}, "begin exceeds valid range"},
      {-1, 2, {1, 2, 3, 4, 5}, "begin exceeds valid range"},
      {1, 4, {1, 2, 3, 4, 5}, "end exceeds valid range"},
      {3, 2, {1, 2, 3, 4, 5}, "begin exceeds end"},
  };
  for (const auto& c : cases) {
    std::vector<int> table{1, 2, 3, 4, 5};
    rux_test::LogCapture capture;
    EXPECT_EQ(detail::insert_with_shift(table.data(), 5, c.begin, c.end, 9), c.text == nullptr);
    EXPECT_EQ(table, c.want) << c.begin << ".." << c.end;
    if (c.text == nullptr) {
      EXPECT_TRUE(capture.lines().empty());
    } else {
      ASSERT_EQ(capture.lines().size(), 1u);
      EXPECT_TRUE(is_fit_message(capture.lines()[0], c.text)) << capture.lines()[0].text;
    }
  }
}

}  // namespace
