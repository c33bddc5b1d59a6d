// Input scalers vmo_inputscaler and vmo_inputscalerv2: the ranges each record keeps its sizes in,
// the structure of the anti-aliasing row of every factor, and the missing record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kernels/geometry/inputscaler_cases.h"
#include "layout/kernel_id.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

using inputscaler_test::with_output_crop;
using rux_test::make_resolution;
using rux_test::make_run_kernel;

TEST(InputScaler, RangesDifferBetweenTheTwoRecords) {
  // 4208 x 3120 to 8 x 8: factor entry 0 (1/4), output 8 x 8; the first record keeps its sizes at
  // 16 at least, the second does not. An output width of 0 (the factor from the height) stays 0
  // in the second record only. A 7000-wide input is kept at 6400 by both. An output crop
  // larger than the output (4208 - 5000 = -792, 3120 - 4000 = -880, J below 1/4) gives the lower
  // bounds; a crop of -2^31 on the right gives a width past the int range, held there (2^31 - 1,
  // then 2147483644 as a multiple of 4) and brought to the upper bounds.
  struct Case {
    jeb_isp_vmo_resolution_info info;
    std::vector<int32_t> frame_v1, frame_v2;
  };
  const std::vector<Case> cases = {
      {make_resolution(4208, 3120, 8, 8), {4208, 16, 16}, {4208, 8, 8}},
      {make_resolution(4208, 3120, 0, 1560), {4208, 1560, 16}, {4208, 1560, 0}},
      {make_resolution(7000, 3120, 7000, 3120), {6400, 3120, 5120}, {6400, 3120, 7000}},
      {with_output_crop(make_resolution(4208, 3120, 4208, 3120), {0, 0, 5000, 4000}), {4208, 16, 16}, {4208, 0, 0}},
      {with_output_crop(make_resolution(4208, 3120, 4208, 3120), {0, 0, INT32_MIN, 0}),
       {4208, 3120, 5120},
       {4208, 3120, 8191}},
  };
  for (const Case& c : cases) {
    rux_test::LogCapture log;  // the last case logs its width and factor
    jeb_isp_vmo_resolution_info info = c.info;
    jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::vmo_inputscaler, 1, &info);
    rux::jeb_rux_algo_vmo_inputscaler_t params{0, 0, 0, 0};
    jeb_rux_isp_vmo_inputscaler_t v1{};
    jeb_rux_isp_vmo_inputscalerv2_t v2{};
    EXPECT_EQ(jeb_rux_compute_vmo_inputscaler(&entry, &params, nullptr, &v1), 0);
    EXPECT_EQ(jeb_rux_compute_vmo_inputscalerv2(&entry, &params, nullptr, &v2), 0);
    EXPECT_EQ((std::vector<int32_t>{v1.Input_Frame_Width, v1.output_height, v1.output_width}), c.frame_v1);
    EXPECT_EQ((std::vector<int32_t>{v2.Input_Frame_Width, v2.output_height, v2.output_width}), c.frame_v2);
    EXPECT_EQ(v2.g_min_r_en, 1);
  }
}

TEST(InputScaler, EveryAntiAliasingRowHasTheRowStructure) {
  // Each factor of the table exactly (input den x 64, output num x 64) with both aliasing sets:
  // the entry's own ratio, an ascending curve starting at 255 on the output side, 64 as the third
  // green coefficient, and the weight patterns repeated four times.
  const int32_t num[33] = {1, 4, 3, 2, 3, 4, 1, 5, 4, 3, 5, 2, 5, 3, 4, 5, 6,
                           7, 1, 7, 6, 5, 4, 7, 3, 5, 7, 2, 7, 5, 3, 7, 4};
  const int32_t den[33] = {4,  15, 11, 7,  10, 13, 3,  14, 11, 8,  13, 5,  12, 7, 9, 11, 13,
                           15, 2,  13, 11, 9,  7,  12, 5,  8,  11, 3,  10, 7,  4, 9, 5};
  for (int aliasing = 1; aliasing <= 2; ++aliasing) {
    for (int e = 0; e < 33; ++e) {
      SCOPED_TRACE(std::to_string(aliasing) + " / " + std::to_string(e));
      rux_test::LogCapture log;
      jeb_isp_vmo_resolution_info info = make_resolution(den[e] * 64, den[e] * 64, num[e] * 64, num[e] * 64);
      jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::vmo_inputscalerv2, 1, &info);
      rux::jeb_rux_algo_vmo_inputscaler_t params{0, 0, 0, aliasing};
      jeb_rux_isp_vmo_inputscalerv2_t r{};
      ASSERT_EQ(jeb_rux_compute_vmo_inputscalerv2(&entry, &params, nullptr, &r), 0);
      EXPECT_TRUE(log.texts().empty());
      EXPECT_EQ(r.vnumerator, num[e]);
      EXPECT_EQ(r.vdenominator, den[e]);
      EXPECT_EQ(r.lut_output_values[0], 255);
      for (int i = 1; i < 16; ++i) {
        EXPECT_LE(r.lut_values[i - 1], r.lut_values[i]);
        EXPECT_GE(r.lut_output_values[i - 1], r.lut_output_values[i]);
      }
      EXPECT_EQ(r.kernel_g_coef[2], 64);
      for (int i = 24; i < 96; ++i) {
        EXPECT_EQ(r.cbi_r_wgt[i], r.cbi_r_wgt[i - 24]);
        EXPECT_EQ(r.cbi_b_wgt[i], r.cbi_b_wgt[i - 24]);
      }
    }
  }
}

TEST(InputScaler, MissingRecordIsAnError) {
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_vmo_inputscaler(nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_vmo_inputscalerv2(nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts().size(), 2u);
}

}  // namespace
