// What the tests of the phase-detection autofocus statistics and pixel extraction kernels share: a
// phase-difference description over its own pixel list, sensor data, a pafstatistics tuning that
// differs from the defaults, and the pafstatistics family's default and no-op values.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kernels/stats/pafstatistics_1.h"
#include "kernels/stats/pafstatistics_1_1.h"
#include "kernels/stats/pafstatistics_1_2.h"
#include "kernels/stats/pafstatistics_common.h"
#include "kernels/stats/pext_1_0.h"
#include "kernels/stats/stats_test_support.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/structure_fixture.h"

namespace pdaf_test {

namespace id = rux::kernel_id;
namespace common = pafstatistics_common;

using rux_test::kUntouched;
using rux_test::LogCapture;
using rux_test::poison;
using stats_test::Frame;
using stats_test::Strings;
using PafTuning = rux::jeb_rux_algo_pafstatistics_1_t;
using VmoTuning = rux::jeb_rux_algo_paf_statistics_t;

// A phase-difference description over its own pixel list: `rows` gives the phase types of map rows
// 0, 2, 4, ... at x = 0, 1, 2, ...
struct PhaseDifference {
  PhaseDifference(uint16_t pdaf_type, uint16_t sub_mode, const std::vector<std::vector<uint16_t>>& rows = {},
                  uint16_t start_x = 0, uint16_t start_y = 0, uint16_t period = 16) {
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t x = 0; x < rows[r].size(); ++x) {
        pixels.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(2 * r), rows[r][x]});
      }
    }
    std::memset(&record, 0, sizeof record);
    record.pdaf_type = pdaf_type;
    record.sub_mode = sub_mode;
    record.start_x = start_x;
    record.start_y = start_y;
    record.period_x = period;
    record.period_y = period;
    record.pdaf_pixel_count = static_cast<uint16_t>(pixels.size());
    record.pixels = pixels.empty() ? nullptr : pixels.data();
  }
  PhaseDifference(const PhaseDifference&) = delete;
  std::vector<vuq_pdaf_pixel_t> pixels;
  vuq_phase_difference_t record;
};

// Two rows of alternating phases: PDAF pattern 2 (lines paired, output mode 3), four PDAF pixels
// per row of each 16 x 16 block.
const std::vector<std::vector<uint16_t>> kAlternatingRows = {{0, 1, 0, 1}, {0, 1, 0, 1}};

inline vuq_general_data_t make_sensor(uint16_t width, uint16_t height) {
  vuq_general_data_t sensor;
  std::memset(&sensor, 0, sizeof sensor);
  sensor.width = width;
  sensor.height = height;
  return sensor;
}

// A tuning that differs from the defaults everywhere it is copied.
inline PafTuning make_tuning(int32_t input_mode = 0, int32_t skip_h = 8, int32_t skip_v = 4,
                             int32_t pixels_per_line = 0) {
  PafTuning t;
  std::memset(&t, 0, sizeof t);
  t.paf_en = 1;
  t.min_shift = -4;
  t.shift_steps = 9;
  t.shift_step_size = 3;
  t.input_mode = input_mode;
  t.input_bpp = 1;
  t.skip_horizontal_start = skip_h;
  t.skip_vertical_start = skip_v;
  t.split_across_multiple_lines = 0;
  t.pixels_per_line = pixels_per_line;
  t.accum_horizontal = 2;
  t.skip_horizontal = 1;
  t.accum_vertical = 3;
  t.skip_vertical = 2;
  t.paf_shifter = 5;
  t.paf_blacklevel = 64;
  for (int i = 0; i < 192; ++i) {
    t.shading_coeff_l[i] = i;
    t.shading_coeff_r[i] = 100;
  }
  t.paf_abs_shifter = 3;
  return t;
}

// The family's default and no-op values.
struct PafFallback {
  int32_t paf_en, block_width, block_height, min_shift, shift_steps, shifter, pixels_per_line, int_prec, shading;
};
constexpr PafFallback kPafDefaults = {1, 63, 63, -5, 11, 16, 1024, 10, 128};
constexpr PafFallback kPafNoOp = {0, 4, 1, 0, 1, 0, 64, 1, 0};

template <typename Record>
void expect_paf_fallback(const Record& r, const PafFallback& f) {
  EXPECT_EQ(r.paf_en, f.paf_en);
  EXPECT_EQ(r.paf_frame_width, 64);
  EXPECT_EQ(r.paf_frame_height, 1);
  EXPECT_EQ(r.skip_horizontal_start, 0);
  EXPECT_EQ(r.skip_vertical_start, 0);
  EXPECT_EQ(r.block_width, f.block_width);
  EXPECT_EQ(r.block_height, f.block_height);
  EXPECT_EQ(r.accum_horizontal, 1);
  EXPECT_EQ(r.skip_horizontal, 0);
  EXPECT_EQ(r.accum_vertical, 1);
  EXPECT_EQ(r.skip_vertical, 0);
  EXPECT_EQ(r.min_shift, f.min_shift);
  EXPECT_EQ(r.shift_steps, f.shift_steps);
  EXPECT_EQ(r.paf_shift_step_size, 1);
  EXPECT_EQ(r.paf_shifter, f.shifter);
  EXPECT_EQ(r.split_accross_multiple_lines, 0);
  EXPECT_EQ(r.pixels_per_line, f.pixels_per_line);
  EXPECT_EQ(r.input_modes, 0);
  EXPECT_EQ(r.input_bpp, 0);
  EXPECT_EQ(r.int_prec, f.int_prec);
  EXPECT_EQ(r.paf_blacklevel, 0);
  EXPECT_EQ(r.shading_coeff_l[0], f.shading);
  EXPECT_EQ(r.shading_coeff_r[191], f.shading);
  EXPECT_EQ(r.paf_abs_shifter, 0);
}

}  // namespace pdaf_test
