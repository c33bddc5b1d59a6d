// Spatially varying exposure (sve_1_0, sve_1_1), green disparity (vmo_disparity) and the
// correction-apply enables (vmo_applycorrection). Expected registers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kernels/raw/green_disparity.h"
#include "kernels/raw/sve_1_0.h"
#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/disparity_depth.h"
#include "rux/records/isp/sve.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::vec;

namespace id = rux::kernel_id;
// kUnset is the value a field of a poisoned record still holds when the kernel under test did not
// write it, so comparing against it proves a field was left alone.
constexpr int32_t kUnset = rux_test::kUntouched;

// Copies count elements starting at index first, so one kernel's row of a flat register array can
// be compared as a whole; slice(arr, 9, 9) yields elements 9 to 17. The caller keeps first + count
// within the array.
template <typename T>
std::vector<T> slice(const T* a, int first, int count) {
  return std::vector<T>(a + first, a + first + count);
}

// ---------------------------------------------------------------------------------------------
// SVE

template <typename Record>
void expect_pass_through(const Record& r, const std::string& name) {
  // Checks the fixed register set written when no SVE processing applies: unit ETR 16384 in all 16
  // positions, the default blend and compression curves and the radial LUT at 64. Both sve_1_1 and
  // the failing sve_1_0 calls are held to it, with name tagging each failure.
  EXPECT_EQ(r.enable, 0) << name;
  EXPECT_EQ(r.max_saturation_val, 32767) << name;
  EXPECT_EQ(vec(r.wb_multiplied_etr), std::vector<int32_t>(16, 16384)) << name;
  EXPECT_EQ(r.max_input_val, 1048575) << name;
  EXPECT_EQ(r.short_blur_sow_th, 128) << name;
  EXPECT_EQ(r.short_blur_power, 128) << name;
  EXPECT_EQ(r.motion_short_g_th, 15565) << name;
  EXPECT_EQ(r.motion_detector_gain, 32) << name;
  EXPECT_EQ(r.motion_detector_power, 128) << name;
  EXPECT_EQ(r.signal_detector_power, 128) << name;
  EXPECT_EQ(r.enable_wh_interp, 1) << name;
  EXPECT_EQ(r.enable_wv_interp, 1) << name;
  EXPECT_EQ(vec(r.cu_blend_x), (std::vector<int32_t>{0, 1048575, 1048575, 1048575})) << name;
  EXPECT_EQ(vec(r.cu_blend_y), (std::vector<int32_t>{0, 0, 0})) << name;
  EXPECT_EQ(vec(r.cu_blend_slope), (std::vector<int32_t>{32, 0, 0})) << name;
  EXPECT_EQ(vec(r.cu_compression_x),
            (std::vector<int32_t>{0, 1048575, 1048575, 1048575, 1048575, 1048575, 1048575, 1048575}))
      << name;
  EXPECT_EQ(vec(r.cu_compression_y), std::vector<int32_t>(7, 0)) << name;
  EXPECT_EQ(vec(r.cu_compression_slope), (std::vector<int32_t>{32, 0, 0, 0, 0, 0, 0})) << name;
  EXPECT_EQ(r.long_burnt_dilut_mode, 1) << name;
  EXPECT_EQ(vec(r.rad_lut_4_channels), std::vector<int32_t>(256, 64)) << name;
  // Every other field 0.
  EXPECT_EQ(r.label_long_pixels_mask, 0) << name;
  EXPECT_EQ(vec(r.interp_kernels_arr), std::vector<int32_t>(64, 0)) << name;
  EXPECT_EQ(vec(r.content_long_kernels_arr), std::vector<int32_t>(144, 0)) << name;
  EXPECT_EQ(r.signal_detector_gain, 0) << name;
  EXPECT_EQ(r.rad_norm_shift, 0) << name;
}

TEST(Sve11, WritesThePassThroughRecordForAnyInput) {
  // The record is poisoned first so every value checked below must have been written by this call
  // rather than left over.
  jeb_rux_isp_sve_1_1_t record;
  rux_test::poison(record);
  // Null inputs are accepted and still give 0 with the full pass-through record; sve_1_1 also
  // zeroes its four-cell fields.
  EXPECT_EQ(jeb_rux_compute_sve_1_1(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &record), 0);
  expect_pass_through(record, "sve_1_1");
  EXPECT_EQ(record.enable_four_cell, 0);
  EXPECT_EQ(vec(record.four_cell_pattern), std::vector<int32_t>(16, 0));
  // Only the null output pointer makes sve_1_1 fail; the capture keeps its log message out of the
  // test output without checking its text.
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_sve_1_1(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
}

// Each table is a 4 x 4 exposure-index pattern copied into sensor.sve_pattern. kType4 puts
// exposure 0 on rows 0 and 1 and exposure 1 on rows 2 and 3; kType10 uses indices 0 to 3.
constexpr uint8_t kType1[16] = {1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0};
constexpr uint8_t kType4[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr uint8_t kType10[16] = {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3};

// sve_1_0 inputs: a 256 x 256 frame, two exposures of 1000 and 4000, unit gains, the SVE tuning
// enabled. The shading table is large: on the heap.
struct SveFrame {
  // The shading table lives behind a unique_ptr, and entry holds pointers to the resolution
  // member, so each test builds its frame in place and edits the members before calling run.
  SveFrame() : shading(new rux::jeb_rux_algo_shading_table_t) {
    resolution = rux_test::make_resolution(256, 256, 256, 256);
    entry = rux_test::make_run_kernel(id::sve_1_0, 1, &resolution);
    // The history pointer is set separately so ValidationResults can null it to reach the
    // missing-history path.
    entry.resolution_history = &resolution;
    rux::init(&wb);
    rux::init(shading.get());
    rux::init(&sve);
    rux::init(&exposure);
    sve.enable = 1;
    // Exposure times 1000 and 4000 give the ratios {4, 1} that the expected ETR values and shifts
    // below rest on.
    exposure.num_of_exposures = 2;
    exposure.exposure_times[0] = 1000;
    exposure.exposure_times[1] = 4000;
    std::memcpy(sensor.sve_pattern, kType4, 16);
  }
  // Passes every member in the order jeb_rux_compute_sve_1_0 takes them; record may be null to
  // test the output check.
  int32_t run(jeb_rux_isp_sve_1_0_t* record) {
    return jeb_rux_compute_sve_1_0(&entry, &wb, &sensor, shading.get(), &sve, &exposure, record);
  }
  jeb_isp_vmo_resolution_info resolution;
  jeb_isp_vmo_run_kernels entry;
  rux::jeb_rux_algo_wb_gains_accurate_t wb;
  // Value-initialised so that every sensor byte other than the copied pattern is zero.
  vuq_general_data_t sensor{};
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading;
  rux::jeb_rux_algo_sve_t sve;
  rux::jeb_rux_algo_exposure_parameters_t exposure;
};

TEST(Sve10, TwoExposuresRowsPattern) {
  // Pattern type 4, ratios {4, 1}, A = 4. Phase 0 colours Gr R / B Gb with R 0, Gr 1, Gb 2, B 3:
  // codes 1 0 1 0 / 3 2 3 2 / 5 4 5 4 / 7 6 7 6. wb_location 0: f = 16384 / E.
  SveFrame frame;
  frame.sve.noise_model_alpha[0] = 100;    // B0 = 100 at total gain 256 (g = 1), clip 100
  frame.sve.noise_model_alpha[3] = 65536;  // B1 = 65536
  jeb_rux_isp_sve_1_0_t record;
  rux_test::poison(record);
  ASSERT_EQ(frame.run(&record), 0);
  EXPECT_EQ(record.enable, 1);
  EXPECT_EQ(vec(record.sve_bayer_pattern_cropped_mask),
            (std::vector<int32_t>{1, 0, 1, 0, 3, 2, 3, 2, 5, 4, 5, 4, 7, 6, 7, 6}));
  EXPECT_EQ(vec(record.sve_bayer_pattern_cropped_mask_bit),
            (std::vector<int32_t>{2, 1, 2, 1, 8, 4, 8, 4, 32, 16, 32, 16, 128, 64, 128, 64}));
  // Positions 8 to 15 (rows 2 and 3) carry exposure 1, four times the exposure of rows 0 and 1:
  // their ETR is 16384 / 4 = 4096 and their noise shift 2, while rows 0 and 1 keep 16384 and shift
  // 0.
  std::vector<int32_t> etr(16, 16384), shift(16, 0);
  std::fill(etr.begin() + 8, etr.end(), 4096);
  std::fill(shift.begin() + 8, shift.end(), 2);
  EXPECT_EQ(vec(record.wb_multiplied_etr), etr);
  EXPECT_EQ(vec(record.etr_noise_norm_shift), shift);
  // l = (4096 x 1 x 2^m / E / 4096)^2 = 1 for E 1 (m 0) and E 4 (m 2): beta0 100, beta1
  // 65536 / 32768 = 2, clip 100.
  EXPECT_EQ(vec(record.wb_etr_post_noise_beta0), std::vector<int32_t>(16, 100));
  EXPECT_EQ(vec(record.wb_etr_post_noise_beta1), std::vector<int32_t>(16, 2));
  EXPECT_EQ(vec(record.wb_etr_post_noise_beta2), std::vector<int32_t>(16, 0));
  EXPECT_EQ(vec(record.wb_etr_post_noise_clip_negative), std::vector<int32_t>(16, 100));
  // motion: 973 / 4 x 32 = 7784. Blend: f = round(4 x 1024/5) = 819, h = 205, s = 8191 x 32 =
  // 262112, b0 = 0, w = 3 + 1 = 4, o = 262108 / 10 = 26210; slopes 205 x 1024 / 4 = 52480 and
  // ceil(819 x 1024 / 26210) = ceil(31.998) = 32.
  EXPECT_EQ(record.motion_short_g_th, 7784);
  EXPECT_EQ(vec(record.cu_blend_x), (std::vector<int32_t>{0, 4, 235902, 262112}));
  EXPECT_EQ(vec(record.cu_blend_y), (std::vector<int32_t>{0, 205, 205}));
  EXPECT_EQ(vec(record.cu_blend_slope), (std::vector<int32_t>{52480, 0, 32}));
  EXPECT_EQ(vec(record.cu_compression_y), (std::vector<int32_t>{0, 32767, 32767, 32767, 32767, 32767, 32767}));
  // 240 sets bits 4 to 7, that is the mask bits 16, 32, 64 and 128 of codes 4 to 7, the
  // long-exposure codes of rows 2 and 3. The interp mask 15 covers codes 0 to 3 on the short rows.
  EXPECT_EQ(record.label_long_pixels_mask, 240);
  EXPECT_EQ(record.interp_bayer_pattern_mask, 15);
  // With exposures alternating by row pairs, only vertical interpolation is switched on.
  EXPECT_EQ(record.enable_wh_interp, 0);
  EXPECT_EQ(record.enable_wv_interp, 1);
  EXPECT_EQ(record.long_burnt_dilut_mode, 1);
  // Types 4 and 5: (0,0) (0,0) (0,-2) (0,2) everywhere.
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(slice(record.interp_kernels_arr, 4 * i, 4), (std::vector<int32_t>{18, 18, 2, 34}));
  // radial_en is not set here, so the radial fields keep their poison.
  EXPECT_EQ(record.rad_enable, 0);
  EXPECT_EQ(record.rad_x_center, kUnset);  // radial off: left alone
}

TEST(Sve10, KernelsOfPatternType1) {
  // Codes at phase 0: 5 4 1 4 / 3 2 3 6 / 1 4 5 4 / 3 6 3 2. Code 1 first at position 2; its
  // window (rows 2 3 0 1 2, columns 0 1 2 3 0):
  //   same colour at exposure 0 (1): (-2,-2) (2,-2) (0,0) (-2,2) (2,2) -> 0 4 18 32 36
  //   greens of exposure 0 (1, 2): add (1,-1) = 11 and (-1,1) = 25
  //   greens of exposure 1 (5, 6): (0,-2) 2, (-1,-1) 9, (-2,0) 16, (2,0) 20, (1,1) 27, (0,2) 34
  SveFrame frame;
  std::memcpy(frame.sensor.sve_pattern, kType1, 16);
  jeb_rux_isp_sve_1_0_t record;
  rux_test::poison(record);
  ASSERT_EQ(frame.run(&record), 0);
  // Each code owns nine slots, so slots 9 to 17 hold code 1's kernel; unused slots are filled with
  // 63, as the all-63 rows of the absent code 0 show.
  EXPECT_EQ(slice(record.short_blur_kernels_arr, 9, 9), (std::vector<int32_t>{0, 4, 18, 32, 36, 63, 63, 63, 63}));
  EXPECT_EQ(slice(record.content_short_kernels_arr, 9, 9), (std::vector<int32_t>{0, 4, 11, 18, 25, 32, 36, 63, 63}));
  EXPECT_EQ(slice(record.content_long_kernels_arr, 9, 9), (std::vector<int32_t>{2, 9, 16, 20, 27, 34, 63, 63, 63}));
  // Code 0 (R of exposure 0) occurs nowhere.
  EXPECT_EQ(slice(record.short_blur_kernels_arr, 0, 9), std::vector<int32_t>(9, 63));
  EXPECT_EQ(slice(record.content_short_kernels_arr, 0, 9), std::vector<int32_t>(9, 63));
  EXPECT_EQ(slice(record.content_long_kernels_arr, 0, 9), std::vector<int32_t>(9, 63));
  // Columns 0 and 3 cross taps 16 20 2 34, columns 1 and 2 diagonal 9 27 11 25.
  EXPECT_EQ(slice(record.interp_kernels_arr, 0, 8), (std::vector<int32_t>{16, 20, 2, 34, 9, 27, 11, 25}));
  EXPECT_EQ(slice(record.interp_kernels_arr, 56, 8), (std::vector<int32_t>{9, 27, 11, 25, 16, 20, 2, 34}));
  EXPECT_EQ(record.enable_wh_interp, 1);
  EXPECT_EQ(record.enable_wv_interp, 1);
}

TEST(Sve10, PatternsWithoutRatiosRunThePassThroughBranch) {
  struct Case {
    std::string name;
    const uint8_t* pattern;
    int32_t shortest_time;
  };
  // Type 10 uses exposure indices 2 and 3, which two exposures do not have; an all-ones pattern
  // matches no row (type 0); a shortest exposure time of 0 or less gives ratios {inf, 1} or
  // {-4, 1} (no exposure scaling to apply).
  const uint8_t ones[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Each case reaches the no-ratio branch. That branch writes short_blur_power and
  // long_burnt_dilut_mode as 0, where expect_pass_through wants 128 and 1, so it is checked field
  // by field instead.
  for (const Case& c :
       {Case{"type 10 with two exposures", kType10, 1000}, Case{"no row", ones, 1000},
        Case{"type 4, shortest time 0", kType4, 0}, Case{"type 4, shortest time -1000", kType4, -1000}}) {
    SveFrame frame;
    frame.sve.noise_model_alpha[0] = 100;
    // Only the first exposure time changes, so the ratio taken from the shortest exposure becomes
    // infinite or negative.
    frame.exposure.exposure_times[0] = c.shortest_time;
    std::memcpy(frame.sensor.sve_pattern, c.pattern, 16);
    jeb_rux_isp_sve_1_0_t record;
    rux_test::poison(record);
    ASSERT_EQ(frame.run(&record), 0) << c.name;
    EXPECT_EQ(record.label_long_pixels_mask, 0) << c.name;
    EXPECT_EQ(record.enable_wh_interp, 0) << c.name;
    EXPECT_EQ(record.short_blur_power, 0) << c.name;
    EXPECT_EQ(record.long_burnt_dilut_mode, 0) << c.name;
    EXPECT_EQ(vec(record.wb_multiplied_etr), std::vector<int32_t>(16, 16384)) << c.name;
    EXPECT_EQ(vec(record.wb_etr_post_noise_beta0), std::vector<int32_t>(16, 0)) << c.name;
    EXPECT_EQ(record.cu_compression_slope[0], 32) << c.name;
    // The untouched kernels and motion threshold show that this branch returns before those
    // computations.
    EXPECT_EQ(record.content_short_kernels_arr[0], kUnset) << c.name;  // stops before the kernels
    EXPECT_EQ(record.motion_short_g_th, kUnset) << c.name;
  }
}

TEST(Sve10, RadialTableFromTheShadingGrid) {
  // 256 x 256: centre (128, 128); r_max^2 = 32768, log2 15 - 5.98 -> shift 10. A 2 x 2 grid: the
  // cell (-1,-1) at radius^2 128^2 + 128^2 -> bin 32, (-1,0) and (0,-1) -> bin 16, (0,0) bin 0.
  // gr values 4 / 1 / 2.25 / 1: bin 0 sqrt(1) x 64 = 64, bin 16 sqrt(1.625) x 64 = 81.6 -> 82,
  // bin 32 sqrt(4) x 64 = 128; bin 1 is empty (0), later empty bins repeat.
  SveFrame frame;
  // radial_en alone is not enough: the table also needs a shading grid that fits and a
  // non-negative centre and shift, as the following tests show.
  frame.sve.radial_en = 1;
  frame.shading->width = 2;
  frame.shading->height = 2;
  const float gr[4] = {4.0f, 1.0f, 2.25f, 1.0f};
  std::memcpy(frame.shading->channel_gr, gr, sizeof gr);
  jeb_rux_isp_sve_1_0_t record;
  rux_test::poison(record);
  ASSERT_EQ(frame.run(&record), 0);
  EXPECT_EQ(record.rad_enable, 1);
  // The bin of a cell is its radius squared shifted right by 10: 32768 >> 10 = 32, 16384 >> 10 =
  // 16 and 0 stays 0.
  EXPECT_EQ(record.rad_x_center, 128);
  EXPECT_EQ(record.rad_y_center, 128);
  EXPECT_EQ(record.rad_norm_shift, 10);
  // The LUT keeps 64 bins per channel, gr in entries 0 to 63 and r in 64 to 127. The r channel
  // keeps its initialised grid, giving 64 in every filled bin; bins 1 to 15 sit before any filled
  // bin and stay 0.
  std::vector<int32_t> want_gr(64, 0), want_r(64, 0);
  want_gr[0] = want_r[0] = 64;
  std::fill(want_gr.begin() + 16, want_gr.begin() + 32, 82);
  std::fill(want_gr.begin() + 32, want_gr.end(), 128);
  std::fill(want_r.begin() + 16, want_r.end(), 64);
  EXPECT_EQ(slice(record.rad_lut_4_channels, 0, 64), want_gr);
  EXPECT_EQ(slice(record.rad_lut_4_channels, 64, 64), want_r);

  // A grid wider than the table's storage is not read: the table off, the LUT left; the centre
  // and the shift are written all the same.
  frame.shading->width = 129;
  // Poisoned again so the second run's writes are told apart from the first.
  rux_test::poison(record);
  ASSERT_EQ(frame.run(&record), 0);
  EXPECT_EQ(record.rad_enable, 0);
  EXPECT_EQ(record.rad_x_center, 128);
  EXPECT_EQ(record.rad_y_center, 128);
  EXPECT_EQ(record.rad_norm_shift, 10);
  EXPECT_EQ(record.rad_lut_4_channels[0], kUnset);
}

TEST(Sve10, RadialFieldsAreWrittenWhenACentreOrTheShiftIsNegative) {
  // The centre (W/2 - crop left, H/2 - crop top) and the shift ceil(log2((W/2)^2 + (H/2)^2) -
  // 5.9772797) are written as computed; a negative one turns the table off and leaves the LUT.
  struct Case {
    const char* name;
    int32_t size, crop_left, crop_top;
    int32_t x_center, y_center, shift;
  };
  // Each case has exactly one negative value among centre and shift, and each disables the table
  // while still writing all three fields.
  const Case cases[] = {
      // 256 x 256: 128 - 200 = -72; r_max^2 = 32768, log2 15 - 5.98 = 9.02 -> 10.
      {"crop top 200", 256, 0, 200, 128, -72, 10},
      {"crop left 130", 256, 130, 0, -2, 128, 10},
      // 6 x 6: centre 3, 3; r_max^2 = 18, log2 4.17 - 5.98 = -1.81 -> -1.
      {"a 6 x 6 frame", 6, 0, 0, 3, 3, -1},
  };
  for (const Case& c : cases) {
    SveFrame frame;
    // A fresh resolution is assigned to the member that entry and its history already point to, so
    // the kernel sees the new size and crop.
    frame.resolution = rux_test::make_resolution(c.size, c.size, c.size, c.size);
    frame.resolution.input_crop.left = c.crop_left;
    frame.resolution.input_crop.top = c.crop_top;
    frame.sve.radial_en = 1;
    frame.shading->width = 2;
    frame.shading->height = 2;
    jeb_rux_isp_sve_1_0_t record;
    rux_test::poison(record);
    ASSERT_EQ(frame.run(&record), 0) << c.name;
    EXPECT_EQ(record.rad_enable, 0) << c.name;
    EXPECT_EQ(record.rad_x_center, c.x_center) << c.name;
    EXPECT_EQ(record.rad_y_center, c.y_center) << c.name;
    EXPECT_EQ(record.rad_norm_shift, c.shift) << c.name;
    EXPECT_EQ(vec(record.rad_lut_4_channels), std::vector<int32_t>(256, kUnset)) << c.name;
  }
}

TEST(Sve10, ValidationResults) {
  SveFrame frame;
  jeb_rux_isp_sve_1_0_t record;
  {
    rux_test::poison(record);
    // A null shading table makes the call fail with -1 yet still write the whole pass-through
    // record.
    EXPECT_EQ(
        jeb_rux_compute_sve_1_0(&frame.entry, &frame.wb, &frame.sensor, nullptr, &frame.sve, &frame.exposure, &record),
        -1);
    expect_pass_through(record, "missing shading table");
  }
  {
    // The history pointer is restored at the end of the block so later blocks test only their own
    // fault.
    frame.entry.resolution_history = nullptr;
    rux_test::poison(record);
    EXPECT_EQ(frame.run(&record), -1);
    expect_pass_through(record, "missing history");
    frame.entry.resolution_history = &frame.resolution;
  }
  {
    // A negative crop also returns -1 but writes only enable as 0; max_input_val keeps its poison,
    // so this path writes less than the pass-through record.
    frame.resolution.input_crop.left = -2;
    rux_test::poison(record);
    EXPECT_EQ(frame.run(&record), -1);
    EXPECT_EQ(record.enable, 0);
    EXPECT_EQ(record.max_input_val, kUnset);
    frame.resolution.input_crop.left = 0;
  }
  {
    // Disabled tuning is not an error: the result is 0, enable is 0 and the remaining fields are
    // left as they were. sve.enable stays 0 for the null-output call below.
    frame.sve.enable = 0;
    rux_test::poison(record);
    EXPECT_EQ(frame.run(&record), 0);
    EXPECT_EQ(record.enable, 0);
    EXPECT_EQ(record.max_input_val, kUnset);
  }
  rux_test::LogCapture log;
  EXPECT_EQ(frame.run(nullptr), -1);
  // The null output pointer is reported with exactly one log line.
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: sve_1_0: no valid output pointer."});
}

// ---------------------------------------------------------------------------------------------
// vmo_disparity

TEST(VmoDisparity, MissingTuningWritesTheEmptyRecord) {
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(64, 64, 64, 64);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_disparity, 1, &resolution);
  jeb_rux_isp_vmo_disparity_t record;
  rux_test::poison(record);
  // Without tuning the kernel returns 0 and writes a record that is zero apart from detail_pres
  // 128. memcmp compares every byte, padding included, so the whole record must be cleared, not
  // just its named fields.
  EXPECT_EQ(jeb_rux_compute_vmo_disparity(&entry, nullptr, &record), 0);
  jeb_rux_isp_vmo_disparity_t want;
  std::memset(&want, 0, sizeof want);
  want.detail_pres = 128;
  EXPECT_EQ(std::memcmp(&record, &want, sizeof want), 0);
  rux_test::LogCapture log;
  // A null output fails with -1 even though the missing tuning alone does not.
  EXPECT_EQ(jeb_rux_compute_vmo_disparity(&entry, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: vmo_disparity: no valid output pointer."});
}

TEST(VmoDisparity, ScaleAndInverseNoise) {
  struct Case {
    std::string name;
    int32_t min_noise, noise_gain;
    int32_t invscale;
    bool inverse_at_ceiling;
  };
  // 64 / 64: N[i] = sqrt(i + 1), N[0] = 1, s = 6 - 0 = 6, invscale 3. Defaults 2 / 7614: N[0] =
  // 21.03, s = 6 + 5 = 11, invscale 8. Gain 0: no noise, the inverse at the top of its range (63
  // everywhere) and s at its lower bound 0.
  const Case cases[] = {
      {"one at zero", 64, 64, 3, false}, {"defaults", 2, 7614, 8, false}, {"no gain", 64, 0, 0, true}};
  for (const Case& c : cases) {
    rux::jeb_rux_algo_disparity_t tuning;
    rux::init(&tuning);
    tuning.min_noise = c.min_noise;
    tuning.noise_gain = c.noise_gain;
    tuning.detail_pres = 77;
    jeb_rux_isp_vmo_disparity_t record;
    rux_test::poison(record);
    // A null run-kernel entry is accepted when tuning is given; detail_pres is copied from the
    // tuning and green_pos is 3 whatever the noise.
    ASSERT_EQ(jeb_rux_compute_vmo_disparity(nullptr, &tuning, &record), 0) << c.name;
    EXPECT_EQ(record.invscale, c.invscale) << c.name;
    EXPECT_EQ(record.detail_pres, 77) << c.name;
    EXPECT_EQ(record.green_pos, 3) << c.name;
    // The local-contrast and delta inverse curves are expected to be identical in x and y in every
    // case.
    EXPECT_EQ(vec(record.inv_lc_cu_y), vec(record.inv_delta_cu_y)) << c.name;
    EXPECT_EQ(vec(record.inv_lc_cu_x), vec(record.inv_delta_cu_x)) << c.name;
    if (c.inverse_at_ceiling) {
      EXPECT_EQ(vec(record.inv_lc_cu_y), std::vector<int32_t>(7, 63)) << c.name;
    }
    // Whatever the noise, the inverse curve's x points stay in 0 to 63 and the forward curve's y
    // values in 0 to 256.
    for (int32_t x : record.inv_lc_cu_x) {
      EXPECT_GE(x, 0) << c.name;
      EXPECT_LE(x, 63) << c.name;
    }
    for (int32_t y : record.lc_cu_y) {
      EXPECT_GE(y, 0) << c.name;
      EXPECT_LE(y, 256) << c.name;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// vmo_applycorrection

struct ApplyCase {
  std::string name;
  int32_t enable, global_enable, dpc_bypass, disparity_bypass, sve_enable, exposures;
  bool missing;
  int32_t result;
  // The four expected values are in the order of got in the Enables test.
  int32_t want[4];  // global_enable, gdc_enable, dpc_enable, green_pos
};

// Disparity bypass or SVE with three exposures clears gdc_enable; SVE with one exposure does not.
// A disabled kernel entry clears all three enables, and green_pos is 3 in every case.
const ApplyCase kApplyCases[] = {
    {"all on", 1, 1, 0, 0, 0, 1, false, 0, {1, 1, 1, 3}},
    {"global off", 1, 0, 0, 0, 0, 1, false, 0, {0, 1, 1, 3}},
    {"DPC bypassed", 1, 1, 1, 0, 0, 1, false, 0, {1, 1, 0, 3}},
    {"disparity bypassed", 1, 1, 0, 1, 0, 1, false, 0, {1, 0, 1, 3}},
    {"SVE with three exposures", 1, 1, 0, 0, 1, 3, false, 0, {1, 0, 1, 3}},
    {"SVE with one exposure", 1, 1, 0, 0, 1, 1, false, 0, {1, 1, 1, 3}},
    {"disabled", 0, 1, 0, 0, 0, 1, false, 0, {0, 0, 0, 3}},
    {"missing record", 1, 0, 1, 1, 0, 1, true, 0, {1, 1, 1, 3}},
};

TEST(VmoApplyCorrection, Enables) {
  for (const ApplyCase& c : kApplyCases) {
    // This entry carries no resolution, unlike the other kernels' entries.
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vmo_applycorrection, c.enable);
    rux::jeb_rux_algo_apply_correction_t apply;
    rux::jeb_rux_algo_vmo_dpc_t dpc;
    rux::jeb_rux_algo_disparity_t disparity;
    rux::jeb_rux_algo_sve_t sve;
    rux::jeb_rux_algo_exposure_parameters_t exposure;
    rux::init(&apply);
    rux::init(&dpc);
    rux::init(&disparity);
    rux::init(&sve);
    rux::init(&exposure);
    apply.global_enable = c.global_enable;
    dpc.bypass = c.dpc_bypass;
    disparity.bypass = c.disparity_bypass;
    sve.enable = c.sve_enable;
    exposure.num_of_exposures = c.exposures;
    jeb_rux_isp_vmo_applycorrection_t record;
    rux_test::poison(record);
    // The missing case passes a null disparity tuning while every other input stays valid.
    EXPECT_EQ(jeb_rux_compute_vmo_applycorrection(&entry, &apply, &dpc, c.missing ? nullptr : &disparity, &sve,
                                                  &exposure, &record),
              c.result)
        << c.name;
    const int32_t got[4] = {record.global_enable, record.gdc_enable, record.dpc_enable, record.green_pos};
    EXPECT_EQ(vec(got), vec(c.want)) << c.name;
  }
  rux_test::LogCapture log;
  // All-null arguments fail with -1 and log exactly one line, the one for the missing output
  // pointer.
  EXPECT_EQ(jeb_rux_compute_vmo_applycorrection(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: vmo_applycorrection: no valid output pointer."});
}

}  // namespace
