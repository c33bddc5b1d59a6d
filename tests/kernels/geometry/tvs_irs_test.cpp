// Network downscaler tvs_1_0 (factors, clamped network values, system-API byte, ineffective
// values) and the image resampler irs_1_0 (fixed value sets).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kernels/geometry/tvs_1_0.h"
#include "layout/kernel_id.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/resample_motion.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

using rux_test::make_resolution;
using rux_test::make_run_kernel;

// A tuning record with values inside the ranges, and a few outside.
rux::jeb_rux_algo_tvs_1_0_t tuning() {
  // Value-initialised, so arrays not set here are zero. metadata_avg_factor 0 is expected to come
  // out as 1.
  rux::jeb_rux_algo_tvs_1_0_t t{};
  t.bypass_network = 1;
  t.metadata_bypass = 0;
  t.csc_kernels[0] = 200;  // -> 127
  t.csc_kernels[1] = -5;
  t.csc_kernels_shift = 40;          // -> 31
  t.csc_data_shift = -40;            // -> -32
  t.conv_depth_kernels[587] = -300;  // -> -127
  t.conv_point_kernels[7] = 12;
  t.conv_biases_shift_offset = 13;  // -> 12
  t.cu_act_func_x[14] = 600;        // -> 511
  t.cu_act_func_slope[3] = 3000;    // -> 2047
  t.act_func_output_offset = -256;
  t.avg_biases_shift_offset[2] = 20;  // -> 13
  t.metadata_avg_factor = 0;          // -> 1
  t.metadata_avg_shift = 3;           // -> 7
  return t;
}

// factors holds the expected integer part and fraction for each axis, with the fraction in 1/1024
// steps. For example, 4208/1920 = 2.192 gives 2 and 196 (0.192 × 1024 = 196.3), and 3120/1080 =
// 2.889 gives 2 and 910. bpp_scale is the expected output_bpp_scale for the case's output_bpp.
struct TvsCase {
  const char* name;
  jeb_isp_vmo_resolution_info info;
  uint32_t output_bpp;
  std::vector<int32_t> factors;  // hor int, hor frac, ver int, ver frac
  int32_t bpp_scale;
};

// Every geometry runs with the same tuning and system-API record. Each case expects bypass 0,
// ds_bypass 1 and metadata_bypass 0. The input frame size must be copied from the resolution info,
// and the network fields must come out clamped as annotated in tuning().
TEST(Tvs10, FactorsAndClampedNetwork) {
  const std::vector<TvsCase> cases = {
      {"4208x3120 to 1920x1080", make_resolution(4208, 3120, 1920, 1080), 10, {2, 196, 2, 910}, 3},
      {"ratio 7.5: integer part 6, fraction 512", make_resolution(7680, 1080, 1024, 1080), 2, {6, 512, 1, 0}, 1},
      {"equal sizes", make_resolution(1920, 1080, 1920, 1080), 4, {1, 0, 1, 0}, 2},
      {"output bits per pixel 8", make_resolution(1920, 1080, 960, 540), 8, {2, 0, 2, 0}, 3},
  };
  const rux::jeb_rux_algo_tvs_1_0_t t = tuning();
  const jeb_rux_system_api_tvs_1_0_t api{1};
  for (const TvsCase& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_resolution_info info = c.info;
    // output_bpp goes in as the last argument. The expected scale is 3 for 10 and 8, 2 for 4, and
    // 1 for 2.
    jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::tvs_1_0, 1, &info, 10, c.output_bpp);
    auto r = rux_test::poisoned<jeb_rux_isp_tvs_1_0_t>();
    // ASSERT stops this case on a nonzero return, before any field is compared.
    ASSERT_EQ(jeb_rux_compute_tvs_1_0(&entry, &t, &api, r.get()), 0);
    EXPECT_EQ((std::vector<int32_t>{r->bypass, r->ds_bypass, r->metadata_bypass}), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ((std::vector<int32_t>{r->ds_factor_hor_int, r->ds_factor_hor_frac, r->ds_factor_ver_int,
                                    r->ds_factor_ver_frac}),
              c.factors);
    EXPECT_EQ(r->input_frame_width, c.info.input_width);
    EXPECT_EQ(r->input_frame_height, c.info.input_height);
    EXPECT_EQ(r->csc_kernels[0], 127);
    EXPECT_EQ(r->csc_kernels[1], -5);
    EXPECT_EQ(r->csc_kernels_shift, 31);
    EXPECT_EQ(r->csc_data_shift, -32);
    EXPECT_EQ(r->conv_depth_kernels[587], -127);
    // A kernel not set in tuning() must come through as zero.
    EXPECT_EQ(r->conv_depth_kernels[0], 0);
    EXPECT_EQ(r->conv_point_kernels[7], 12);
    EXPECT_EQ(r->conv_biases_shift_offset, 12);
    EXPECT_EQ(r->cu_act_func_x[14], 511);
    EXPECT_EQ(r->cu_act_func_slope[3], 2047);
    EXPECT_EQ(r->act_func_output_offset, -256);
    EXPECT_EQ(r->avg_biases_shift_offset[2], 13);
    EXPECT_EQ(r->avg_data_shift[2], 0);
    EXPECT_EQ(r->output_format_420, 1);
    EXPECT_EQ(r->output_bpp_scale, c.bpp_scale);
    EXPECT_EQ(r->metadata_avg_factor, 1);
    EXPECT_EQ(r->metadata_avg_shift, 7);
  }
}

// Missing records, a disabled entry, a zero output height or an output wider than the input all
// still return 0. They write a fixed set of ineffective values: all three bypasses 1, factors 1
// and 0, frame size 65535, and selected kernels set to 1.
TEST(Tvs10, IneffectiveValuesWhenItCannotCompute) {
  struct Case {
    const char* name;
    bool has_params, has_api, has_entry, has_resolution;
    int32_t enable;
    jeb_isp_vmo_resolution_info info;
  };
  const std::vector<Case> cases = {
      {"output wider than the input", true, true, true, true, 1, make_resolution(1920, 1080, 3840, 1080)},
      {"output height 0", true, true, true, true, 1, make_resolution(1920, 1080, 960, 0)},
      {"disabled", true, true, true, true, 0, make_resolution(1920, 1080, 960, 540)},
      {"no resolution information", true, true, true, false, 1, {}},
      {"no system-API record", true, false, true, true, 1, make_resolution(1920, 1080, 960, 540)},
      {"no tuning record", false, true, true, true, 1, make_resolution(1920, 1080, 960, 540)},
      {"no entry", true, true, false, true, 1, {}},
  };
  const rux::jeb_rux_algo_tvs_1_0_t t = tuning();
  const jeb_rux_system_api_tvs_1_0_t api{1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_resolution_info info = c.info;
    jeb_isp_vmo_run_kernels entry =
        make_run_kernel(rux::kernel_id::tvs_1_0, c.enable, c.has_resolution ? &info : nullptr, 10, 2);
    auto r = rux_test::poisoned<jeb_rux_isp_tvs_1_0_t>();
    ASSERT_EQ(jeb_rux_compute_tvs_1_0(c.has_entry ? &entry : nullptr, c.has_params ? &t : nullptr,
                                      c.has_api ? &api : nullptr, r.get()),
              0);
    EXPECT_EQ((std::vector<int32_t>{r->bypass, r->ds_bypass, r->metadata_bypass, r->ds_factor_hor_int,
                                    r->ds_factor_hor_frac, r->ds_factor_ver_int, r->ds_factor_ver_frac,
                                    r->input_frame_width, r->input_frame_height}),
              (std::vector<int32_t>{1, 1, 1, 1, 0, 1, 0, 65535, 65535}));
    EXPECT_EQ(r->csc_kernels[8], 1);
    EXPECT_EQ(r->conv_depth_kernels[587], 1);
    EXPECT_EQ(r->conv_point_kernels[0], 1);
    EXPECT_EQ(r->csc_kernels_shift, 0);
    EXPECT_EQ(r->conv_biases[29], 0);
    EXPECT_EQ(r->cu_act_func_x[14], 0);
    EXPECT_EQ(r->act_func_output_offset, 0);
    EXPECT_EQ(r->avg_weights[0], 0);
    EXPECT_EQ(r->avg_data_shift[2], 0);
    EXPECT_EQ((std::vector<int32_t>{r->output_format_420, r->output_bpp_scale, r->metadata_avg_factor,
                                    r->metadata_avg_shift}),
              (std::vector<int32_t>{0, 3, 0, 7}));
  }
  rux_test::LogCapture log;
  // Only a null output record returns -1, and it logs one error message.
  EXPECT_EQ(jeb_rux_compute_tvs_1_0(nullptr, &t, &api, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: tvs_1_0: no valid output pointer."});
}

// irs_1_0 writes a fixed set: every listed field is zero except enable and coord_stride. Those are
// 1 and 2 when the entry is enabled or null, and both 0 for a disabled entry.
TEST(Irs10, FixedSets) {
  struct Case {
    const char* name;
    bool has_entry;
    int32_t enable;
    int32_t expected_enable, expected_stride;
  };
  for (const Case& c :
       {Case{"enabled", true, 1, 1, 2}, Case{"no entry", false, 1, 1, 2}, Case{"disabled", true, 0, 0, 0}}) {
    SCOPED_TRACE(c.name);
    jeb_isp_vmo_run_kernels entry = make_run_kernel(rux::kernel_id::irs_1_0, c.enable);
    jeb_rux_isp_irs_1_0_t r;
    rux_test::poison(r);
    EXPECT_EQ(jeb_rux_compute_irs_1_0(c.has_entry ? &entry : nullptr, &r), 0);
    EXPECT_EQ((std::vector<int32_t>{r.enable, r.passThrough, r.block_height, r.block_width, r.top_left_x, r.top_left_y,
                                    r.interpolation_enable, r.unclipped_a_max, r.mask_val_Y, r.mask_val_U, r.mask_val_V,
                                    r.mask_val_Z, r.coord_stride, r.mode}),
              (std::vector<int32_t>{c.expected_enable, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, c.expected_stride, 0}));
  }
  rux_test::LogCapture log;
  // A null record returns -1 and logs one error message.
  EXPECT_EQ(jeb_rux_compute_irs_1_0(nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: irs_1_0: no valid output pointer."});
}

}  // namespace
