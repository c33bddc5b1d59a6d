// Seventh-generation temporal noise reduction kernels: blend control, motion statistics, coarse and
// refined motion estimation, motion compensation, output blend and spatial noise reduction.
// Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kernels/nr/tnr7_bc_ims.h"
#include "kernels/nr/tnr7_blend_spatial.h"
#include "kernels/nr/tnr7_motion.h"
#include "layout/kernel_id.h"
#include "platform/platform.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using rux_test::poison;
using rux_test::untouched;
using rux_test::vec;

// n copies of v, the form that vec() output is compared against for fixed tables.
std::vector<int32_t> all(int n, int32_t v) { return std::vector<int32_t>(static_cast<std::size_t>(n), v); }
// first, first + step and so on for n entries; a negative step gives a falling table, as the
// w_out_spl_LUT check uses.
std::vector<int32_t> ramp(int n, int32_t first, int32_t step) {
  std::vector<int32_t> out;
  for (int i = 0; i < n; ++i) out.push_back(first + i * step);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Blend control, both versions

// Tuning away from the defaults: enabled in GPU mode, coefficients 100, 200, 300, sensitivity 77,
// global protection on with its curve 10, 20, 30 / 40, 50, and a motion-statistics update limit.
template <typename Bc, typename Ims>
struct BcInputs {
  // Both tunings start from defaults, and only the fields the expectations read are changed; the
  // history is a full-HD frame whose output size feeds the 1_1 kernel's inverse pixel count.
  Bc tuning = rux_test::defaults<Bc>();
  Ims statistics = rux_test::defaults<Ims>();
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  // Members initialise in declaration order, so history exists before the constructor takes its
  // address; a copy of BcInputs would keep pointing at the original's history, so each test uses
  // the object where it was built.
  jeb_isp_vmo_run_kernels entry;
  explicit BcInputs(jeb_rux_uuid uuid) : entry(rux_test::make_run_kernel(uuid)) {
    entry.resolution_history = &history;
    tuning.enable = 1;
    tuning.gpu_mode = 1;
    tuning.coeffs[0] = 100;
    tuning.coeffs[1] = 200;
    tuning.coeffs[2] = 300;
    tuning.tune_sensitivity = 77;
    tuning.global_protection = 1;
    tuning.global_protection_sensitivity_lut_values[0] = 10;
    tuning.global_protection_sensitivity_lut_values[1] = 20;
    tuning.global_protection_sensitivity_lut_values[2] = 30;
    tuning.global_protection_sensitivity_lut_slopes[0] = 40;
    tuning.global_protection_sensitivity_lut_slopes[1] = 50;
    // Blend control reads the statistics update limit to derive do_update: 5 gives 1 and 0 gives 0
    // in the cases below.
    statistics.update_limit = 5;
  }
};
using Bc10Inputs = BcInputs<rux::jeb_rux_algo_tnr7_bc_1_0_t, rux::jeb_rux_algo_tnr7_ims_1_0_t>;
using Bc11Inputs = BcInputs<rux::jeb_rux_algo_tnr7_bc_1_1_t, rux::jeb_rux_algo_tnr7_ims_1_1_t>;

// The registers the two versions share, after a computed frame.
template <typename Record>
void expect_bc_computed(const Record& r, int32_t do_update) {
  EXPECT_EQ(r.enable, 1);
  // is_first_frame is 1 on a computed frame and 0 in the defaults, though nothing in the tuning
  // sets it.
  EXPECT_EQ(r.is_first_frame, 1);
  EXPECT_EQ(r.do_update, do_update);
  EXPECT_EQ(vec(r.coeffs), (std::vector<int32_t>{100, 200, 300}));
  // Both coefficient sets and both lookup curves repeat the tuning as given, with no scaling
  // applied.
  EXPECT_EQ(vec(r.coeffs_user), (std::vector<int32_t>{100, 200, 300}));
  EXPECT_EQ(r.gpu_mode, 1);
  EXPECT_EQ(r.tune_sensitivity, 77);
  EXPECT_EQ(r.global_protection, 1);
  EXPECT_EQ(vec(r.global_protection_sensitivity_lut_values), (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(vec(r.global_protection_sensitivity_lut_slopes), (std::vector<int32_t>{40, 50}));
  // Both motion level registers stay 0 although global protection is on, so no level is derived
  // from the tuning here.
  EXPECT_EQ(r.global_protection_motion_level, 0);
  EXPECT_EQ(r.global_protection_motion_level_user, 0);
}

// The record's defaults: all 0 but sensitivity 39 and the curve 128, 192, 220 / 512, 1170.
template <typename Record>
void expect_bc_defaults(const Record& r) {
  EXPECT_EQ(r.enable, 0);
  EXPECT_EQ(r.is_first_frame, 0);
  EXPECT_EQ(r.do_update, 0);
  EXPECT_EQ(vec(r.coeffs), all(3, 0));
  EXPECT_EQ(vec(r.coeffs_user), all(3, 0));
  EXPECT_EQ(r.gpu_mode, 0);
  EXPECT_EQ(r.tune_sensitivity, 39);
  EXPECT_EQ(r.global_protection, 0);
  EXPECT_EQ(vec(r.global_protection_sensitivity_lut_values), (std::vector<int32_t>{128, 192, 220}));
  EXPECT_EQ(vec(r.global_protection_sensitivity_lut_slopes), (std::vector<int32_t>{512, 1170}));
  EXPECT_EQ(r.global_protection_motion_level, 0);
  EXPECT_EQ(r.global_protection_motion_level_user, 0);
}

TEST(Tnr7BlendControl, ComputedFrame) {
  // The 1_1 rows vary the output size because that version writes 2^20 divided by the pixel count,
  // rounded to nearest, with a width x height product past 32 bits first held at 2^31 - 1.
  struct Case {
    const char* what;
    bool v11;
    int32_t update_limit;
    int32_t out_w, out_h;
    int32_t do_update;
    int32_t inv_num_pixels;  // bc_1_1 only
  };
  const Case cases[] = {
      {"1_0", false, 5, 1920, 1080, 1, 0},
      {"1_0, no update limit", false, 0, 1920, 1080, 0, 0},
      // 2^20 / 2073600 = 0.506 -> 1.
      {"1_1, full hd", true, 5, 1920, 1080, 1, 1},
      {"1_1, no update limit", true, 0, 1920, 1080, 0, 1},
      // 2^20 / 1024 = 1024 exactly.
      {"1_1, 32 x 32", true, 5, 32, 32, 1, 1024},
      // 2^20 / 10000 = 104.86 -> 105.
      {"1_1, 100 x 100", true, 5, 100, 100, 1, 105},
      // 2^20 / 3 = 349525.33 -> 349525, written without a clamp.
      {"1_1, 3 x 1", true, 5, 3, 1, 1, 349525},
      // 65536 x 65536 = 2^32 pixels: the count held at 2^31 - 1 gives 2^20 / 2^31 -> 0.
      {"1_1, product past 32 bits", true, 5, 65536, 65536, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The 1_0 rows leave the history at full HD, since that version has no size-derived register
    // to check.
    if (!c.v11) {
      Bc10Inputs in(id::tnr7_bc_1_0);
      in.statistics.update_limit = c.update_limit;
      jeb_rux_isp_tnr7_bc_1_0_t record;
      poison(record);
      EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_0(&in.entry, &in.tuning, &in.statistics, &record), 0);
      expect_bc_computed(record, c.do_update);
    } else {
      Bc11Inputs in(id::tnr7_bc_1_1);
      in.statistics.update_limit = c.update_limit;
      // Only the output size changes and the input stays 1920 x 1080, so the pixel count is the
      // output width times the output height.
      in.history.output_width = c.out_w;
      in.history.output_height = c.out_h;
      jeb_rux_isp_tnr7_bc_1_1_t record;
      poison(record);
      // In version 1.1, do_update still follows the statistics limit, which the shared helper
      // checks, while the extra register is compared on its own.
      EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_1(&in.entry, &in.tuning, &in.statistics, &record), 0);
      expect_bc_computed(record, c.do_update);
      EXPECT_EQ(record.global_protection_inv_num_pixels, c.inv_num_pixels);
    }
  }
}

// Each row changes one input through setup or a null flag. kDefaults means the record is reset to
// expect_bc_defaults, plus a 0 inverse pixel count in 1_1. kGpuModeOnly means gpu_mode is written
// 0 and every other byte keeps its poison.
TEST(Tnr7BlendControl, FallbacksAndFailures) {
  enum class Expect { kDefaults, kGpuModeOnly };
  struct Case {
    const char* what;
    bool v11;
    // A plain function pointer, so every lambda in the table must be capture-free to convert to
    // it.
    void (*setup)(jeb_isp_vmo_run_kernels&, jeb_isp_vmo_resolution_info&);
    bool no_entry, no_tuning, no_statistics;
    Expect expect;
  };
  const auto none = [](jeb_isp_vmo_run_kernels&, jeb_isp_vmo_resolution_info&) {};
  const auto disable = [](jeb_isp_vmo_run_kernels& e, jeb_isp_vmo_resolution_info&) { e.enable = 0; };
  // Cutting the link leaves an enabled 1_1 kernel with no output size, which sends it to the
  // defaults just as a missing input would.
  const auto no_history = [](jeb_isp_vmo_run_kernels& e, jeb_isp_vmo_resolution_info&) {
    e.resolution_history = nullptr;
  };
  const Case cases[] = {
      {"1_0 no entry", false, none, true, false, false, Expect::kDefaults},
      {"1_0 no tuning", false, none, false, true, false, Expect::kDefaults},
      {"1_0 no statistics", false, none, false, false, true, Expect::kDefaults},
      {"1_0 disabled", false, disable, false, false, false, Expect::kGpuModeOnly},
      {"1_1 no entry", true, none, true, false, false, Expect::kDefaults},
      {"1_1 no statistics", true, none, false, false, true, Expect::kDefaults},
      {"1_1 disabled", true, disable, false, false, false, Expect::kGpuModeOnly},
      // The output size is a mandatory input of an enabled 1_1 kernel.
      {"1_1 no history", true, no_history, false, false, false, Expect::kDefaults},
      {"1_1 width 0", true, [](jeb_isp_vmo_run_kernels&, jeb_isp_vmo_resolution_info& h) { h.output_width = 0; }, false,
       false, false, Expect::kDefaults},
      {"1_1 negative height", true,
       [](jeb_isp_vmo_run_kernels&, jeb_isp_vmo_resolution_info& h) { h.output_height = -1080; }, false, false, false,
       Expect::kDefaults},
      // A disabled kernel reads no history.
      {"1_1 disabled, no history", true,
       [](jeb_isp_vmo_run_kernels& e, jeb_isp_vmo_resolution_info&) {
         e.enable = 0;
         e.resolution_history = nullptr;
       },
       false, false, false, Expect::kGpuModeOnly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.v11) {
      Bc10Inputs in(id::tnr7_bc_1_0);
      // setup runs on the freshly built inputs and before the call, so it can clear the entry's
      // enable flag or its history link.
      c.setup(in.entry, in.history);
      jeb_rux_isp_tnr7_bc_1_0_t record;
      poison(record);
      EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_0(c.no_entry ? nullptr : &in.entry, c.no_tuning ? nullptr : &in.tuning,
                                            c.no_statistics ? nullptr : &in.statistics, &record),
                0);
      if (c.expect == Expect::kDefaults) {
        expect_bc_defaults(record);
      } else {
        jeb_rux_isp_tnr7_bc_1_0_t expected;
        poison(expected);
        expected.gpu_mode = 0;
        // A disabled kernel writes gpu_mode and nothing else; enable keeps its poison although the
        // kernel is off.
        EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
      }
    } else {
      Bc11Inputs in(id::tnr7_bc_1_1);
      c.setup(in.entry, in.history);
      jeb_rux_isp_tnr7_bc_1_1_t record;
      poison(record);
      EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_1(c.no_entry ? nullptr : &in.entry, c.no_tuning ? nullptr : &in.tuning,
                                            c.no_statistics ? nullptr : &in.statistics, &record),
                0);
      if (c.expect == Expect::kDefaults) {
        expect_bc_defaults(record);
        // The inverse pixel count is part of the 1_1 defaults: 0, rather than the 1 a full-HD
        // frame would give.
        EXPECT_EQ(record.global_protection_inv_num_pixels, 0);
      } else {
        jeb_rux_isp_tnr7_bc_1_1_t expected;
        poison(expected);
        expected.gpu_mode = 0;
        EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Motion statistics, both versions

template <typename Ims>
Ims statistics_tuning() {
  // The starting tuning for every statistics test: limits, GPU mode and three distinct 16-entry
  // ramps, none equal to the defaults of 32, 4095 and 0, so a copied value cannot pass by
  // coincidence.
  Ims t = rux_test::defaults<Ims>();
  t.enable = 1;
  t.gpu_mode = 1;
  t.update_limit = 200;
  t.update_coeff = 40000;
  // Index i gets base + i in each table, so an off-by-one or a swapped table fails the ramp
  // comparison.
  for (int i = 0; i < 16; ++i) {
    t.d_ml[i] = 100 + i;
    t.d_slopes[i] = 2000 + i;
    t.d_top[i] = 9000 + i;
  }
  return t;
}

template <typename Record>
void expect_ims_computed(const Record& r, int32_t update_limit) {
  // Written once for both record versions through the template; the fields checked here must exist
  // under the same names in each.
  EXPECT_EQ(r.enable, 1);
  EXPECT_EQ(r.update_limit, update_limit);
  EXPECT_EQ(r.update_coeff, 40000);
  // The one derived value: do_update is 1 for any positive limit and 0 for a limit of 0.
  EXPECT_EQ(r.do_update, update_limit > 0 ? 1 : 0);
  EXPECT_EQ(r.gpu_mode, 1);
  EXPECT_EQ(vec(r.d_ml), ramp(16, 100, 1));
  EXPECT_EQ(vec(r.d_slopes), ramp(16, 2000, 1));
  EXPECT_EQ(vec(r.d_top), ramp(16, 9000, 1));
  EXPECT_EQ(vec(r.d_ml_user), ramp(16, 100, 1));
  EXPECT_EQ(vec(r.d_slopes_user), ramp(16, 2000, 1));
  EXPECT_EQ(vec(r.d_top_user), ramp(16, 9000, 1));
  // The tuning never touches outofbounds, yet a computed frame fills it with 1s; the defaults hold
  // 0s.
  EXPECT_EQ(vec(r.outofbounds), all(16, 1));
}

TEST(Tnr7MotionStatistics, Version10ComputedFrame) {
  // 200 and 0 exercise both outcomes of do_update; the mbd values are all distinct and the
  // stationary slope is negative, so swapped or sign-lost copies fail.
  for (const int32_t update_limit : {200, 0}) {
    SCOPED_TRACE(update_limit);
    auto tuning = statistics_tuning<rux::jeb_rux_algo_tnr7_ims_1_0_t>();
    tuning.update_limit = update_limit;
    tuning.mbd_enable = 1;
    tuning.mbd_sensitivity = 300;
    tuning.mbd_gradient_threshold = 17;
    tuning.mbd_global_mag = 1234;
    tuning.mbd_stationary_mag_offset = 99;
    tuning.mbd_stationary_mag_slope = -500;
    tuning.mbd_gradient_percentile = 60;
    tuning.mbd_gradient_thr_user = 250;
    tuning.mbd_gradient_thr_update = 12;
    tuning.mbd_threshold_slope = 60000;
    tuning.mbd_mag_alpha_limit = 200;
    tuning.mbd_mag_alpha_power = 30000;
    tuning.mbd_safe_pixel_thr = 4000;
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_ims_1_0);
    jeb_rux_isp_tnr7_ims_1_0_t r;
    // Poisoning precedes the call here as elsewhere in the file, so an unwritten field shows its
    // poison pattern instead of passing by chance.
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_ims_1_0(&entry, &tuning, &r), 0);
    expect_ims_computed(r, update_limit);
    EXPECT_EQ(r.mbd_enable, 1);
    EXPECT_EQ(r.mbd_sensitivity, 300);
    EXPECT_EQ(r.mbd_gradient_threshold, 17);
    EXPECT_EQ(r.mbd_global_mag, 1234);
    EXPECT_EQ(r.mbd_stationary_mag_offset, 99);
    EXPECT_EQ(r.mbd_stationary_mag_slope, -500);
    EXPECT_EQ(r.mbd_gradient_percentile, 60);
    EXPECT_EQ(r.mbd_gradient_thr_user, 250);
    EXPECT_EQ(r.mbd_gradient_thr_update, 12);
    EXPECT_EQ(r.mbd_threshold_slope, 60000);
    EXPECT_EQ(r.mbd_mag_alpha_limit, 200);
    EXPECT_EQ(r.mbd_mag_alpha_power, 30000);
    EXPECT_EQ(r.mbd_safe_pixel_thr, 4000);
  }
}

// Version 1.1 adds three derived registers: centre x and y are the output width and height shifted
// right by one, and r_coeff is 8192 over the centre's distance from 0, 0, rounded to nearest and
// written without an upper clamp.
TEST(Tnr7MotionStatistics, Version11RadialTerm) {
  struct Case {
    int32_t out_w, out_h;
    int32_t cx, cy, r_coeff;
  };
  const Case cases[] = {
      // sqrt(960^2 + 540^2) = 1101.45; 8192 / 1101.45 = 7.44 -> 7.
      {1920, 1080, 960, 540, 7},
      // sqrt(320^2 + 240^2) = 400; 8192 / 400 = 20.48 -> 20.
      {640, 480, 320, 240, 20},
      // Odd sizes shift down: 641 >> 1 = 320, 481 >> 1 = 240.
      {641, 481, 320, 240, 20},
      // sqrt(2) = 1.41421; 8192 / 1.41421 = 5792.6 -> 5793, written without a clamp.
      {2, 2, 1, 1, 5793},
      // One pixel high: centre 1, 0, radius 1 -> 8192.
      {3, 1, 1, 0, 8192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out_w);
    auto tuning = statistics_tuning<rux::jeb_rux_algo_tnr7_ims_1_1_t>();
    tuning.radial_start = 700;
    tuning.radial_coeff = 900;
    // The 4096 x 3072 input differs from every output size tried, which shows the derivation reads
    // the output dimensions.
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4096, 3072, c.out_w, c.out_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_ims_1_1);
    // The statistics kernel reads its size through resolution_history, unlike refined motion,
    // which uses resolution_info.
    entry.resolution_history = &history;
    jeb_rux_isp_tnr7_ims_1_1_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_ims_1_1(&entry, &tuning, &r), 0);
    expect_ims_computed(r, 200);
    EXPECT_EQ(r.radial_start, 700);
    EXPECT_EQ(r.radial_coeff, 900);
    EXPECT_EQ(r.frame_center_x, c.cx);
    EXPECT_EQ(r.frame_center_y, c.cy);
    EXPECT_EQ(r.r_coeff, c.r_coeff);
  }
}

// Version 1.0 loads no defaults: each failure path clears enable and writes nothing else.
TEST(Tnr7MotionStatistics, Version10FallbacksWriteOnlyEnable) {
  const auto tuning = statistics_tuning<rux::jeb_rux_algo_tnr7_ims_1_0_t>();
  struct Case {
    const char* what;
    bool entry, tuning, enabled;
  };
  const Case cases[] = {
      {"no entry", false, true, true},
      {"no tuning", true, false, true},
      {"disabled", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_ims_1_0, c.enabled ? 1 : 0);
    jeb_rux_isp_tnr7_ims_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_ims_1_0(c.entry ? &entry : nullptr, c.tuning ? &tuning : nullptr, &r), 0);
    jeb_rux_isp_tnr7_ims_1_0_t expected;
    poison(expected);
    expected.enable = 0;
    // The byte comparison also covers fields this test never names, so any extra write on the
    // fallback path fails it.
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
  }
}

// Missing inputs, or an unusable size on an enabled kernel, give the defaults; a disabled kernel
// gives the no-op values, even with no history attached.
TEST(Tnr7MotionStatistics, Version11Fallbacks) {
  const auto tuning = statistics_tuning<rux::jeb_rux_algo_tnr7_ims_1_1_t>();
  struct Case {
    const char* what;
    bool entry, tuning, enabled, history;
    int32_t out_w, out_h;
    bool defaults;  // else the no-op values
  };
  const Case cases[] = {
      {"no entry", false, true, true, true, 1920, 1080, true},
      {"no tuning", true, false, true, true, 1920, 1080, true},
      {"no history", true, true, true, false, 1920, 1080, true},
      {"height 0", true, true, true, true, 1920, 0, true},
      // A one-pixel frame has its centre at 0, 0: no radius to divide by.
      {"one pixel", true, true, true, true, 1, 1, true},
      {"disabled", true, true, false, true, 1920, 1080, false},
      {"disabled, no history", true, true, false, false, 1920, 1080, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built for every row but linked only when the row asks, so rows with a link can still hand
    // the kernel a zero height or a 1 x 1 frame.
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4096, 3072, c.out_w, c.out_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_ims_1_1, c.enabled ? 1 : 0);
    entry.resolution_history = c.history ? &history : nullptr;
    jeb_rux_isp_tnr7_ims_1_1_t r;
    poison(r);
    // Every row returns 0; only a null record makes a compute function fail.
    EXPECT_EQ(jeb_rux_compute_tnr7_ims_1_1(c.entry ? &entry : nullptr, c.tuning ? &tuning : nullptr, &r), 0);
    if (c.defaults) {
      // Defaults: tables 32 / 4095 / 0, radial start 512, everything else 0.
      EXPECT_EQ(r.enable, 0);
      EXPECT_EQ(r.update_limit, 0);
      EXPECT_EQ(r.update_coeff, 0);
      EXPECT_EQ(r.do_update, 0);
      EXPECT_EQ(vec(r.d_ml), all(16, 32));
      EXPECT_EQ(vec(r.d_slopes), all(16, 4095));
      EXPECT_EQ(vec(r.d_top), all(16, 0));
      EXPECT_EQ(vec(r.outofbounds), all(16, 0));
      EXPECT_EQ(vec(r.d_ml_user), all(16, 32));
      EXPECT_EQ(vec(r.d_slopes_user), all(16, 4095));
      EXPECT_EQ(vec(r.d_top_user), all(16, 0));
      EXPECT_EQ(r.gpu_mode, 0);
      EXPECT_EQ(r.radial_start, 512);
      EXPECT_EQ(r.radial_coeff, 0);
      EXPECT_EQ(r.frame_center_y, 0);
      EXPECT_EQ(r.frame_center_x, 0);
      EXPECT_EQ(r.r_coeff, 0);
    } else {
      // No-op values: the update flag, GPU mode and radial registers 0; enable and the tables
      // left as they were.
      jeb_rux_isp_tnr7_ims_1_1_t expected;
      poison(expected);
      expected.do_update = 0;
      // enable and the tables are absent from this list, which is how a disabled 1.1 kernel
      // differs from 1.0: its enable keeps the poison.
      expected.gpu_mode = 0;
      expected.radial_start = 0;
      expected.radial_coeff = 0;
      expected.frame_center_y = 0;
      expected.frame_center_x = 0;
      expected.r_coeff = 0;
      EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
    }
  }
}

// Runs the class's stream-constant stage alone. It owns the _user tables and outofbounds, and
// leaves d_ml, d_slopes, d_top and the two mbd values set here untouched.
TEST(Tnr7MotionStatistics, StreamConstantStageLeavesPerFrameTables) {
  auto tuning = statistics_tuning<rux::jeb_rux_algo_tnr7_ims_1_0_t>();
  tuning.mbd_gradient_threshold = 17;
  tuning.mbd_global_mag = 1234;
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_ims_1_0);
  jeb_rux_isp_tnr7_ims_1_0_t r;
  poison(r);
  rux::jeb_rux_tnr7_ims_1_0_output output;
  // Attaching r as the output buffer lets the stage's set operations land where the checks can
  // read them.
  output.setOutputDataBuffer(&r);
  rux::RuxKernel_tnr7_ims_1_0 kernel;
  // The braced list is the stage's input array; the ims_1_0 stream-constant stage takes the tuning
  // alone.
  EXPECT_EQ(kernel.jeb_wug_compute_tnr7_ims_1_0_stream_constant(&entry, {&tuning}, &output), 0);
  EXPECT_TRUE(untouched(r.d_ml));
  EXPECT_TRUE(untouched(r.d_slopes));
  EXPECT_TRUE(untouched(r.d_top));
  EXPECT_TRUE(untouched(r.mbd_gradient_threshold));
  EXPECT_TRUE(untouched(r.mbd_global_mag));
  EXPECT_EQ(vec(r.d_ml_user), ramp(16, 100, 1));
  EXPECT_EQ(vec(r.outofbounds), all(16, 1));
}

TEST(Tnr7Classes, StageTablesAndStubDrivers) {
  // Stage counts per class: two for blend control, motion statistics, output blend and spatial,
  // and one each for coarse motion, refined motion and motion compensation.
  EXPECT_EQ(rux::RuxKernel_tnr7_bc_1_0().getNumCompute(), 2u);
  EXPECT_EQ(RuxKernel_tnr7_bc_1_1().getNumCompute(), 2u);
  EXPECT_EQ(rux::RuxKernel_tnr7_ims_1_0().getNumCompute(), 2u);
  EXPECT_EQ(RuxKernel_tnr7_ims_1_1().getNumCompute(), 2u);
  EXPECT_EQ(rux::RuxKernel_tnr7_cme_1_0().getNumCompute(), 1u);
  EXPECT_EQ(rux::RuxKernel_tnr7_rme_1_0().getNumCompute(), 1u);
  EXPECT_EQ(rux::RuxKernel_tnr7_mc_1_0().getNumCompute(), 1u);
  EXPECT_EQ(rux::RuxKernel_tnr7_blend_1_0().getNumCompute(), 2u);
  EXPECT_EQ(rux::RuxKernel_tnr7_spatial_1_0().getNumCompute(), 2u);

  // The 1_1 classes are driven only through their compute functions.
  jeb_isp_vmo_run_kernels bc = rux_test::make_run_kernel(id::tnr7_bc_1_1);
  jeb_isp_vmo_run_kernels ims = rux_test::make_run_kernel(id::tnr7_ims_1_1);
  jeb_rux_isp_tnr7_bc_1_1_t bc_record{};
  rux::jeb_rux_tnr7_bc_1_1_output bc_output;
  bc_output.setOutputDataBuffer(&bc_record);
  jeb_rux_isp_tnr7_ims_1_1_t ims_record{};
  rux::jeb_rux_tnr7_ims_1_1_output ims_output;
  ims_output.setOutputDataBuffer(&ims_record);
  // Both stage indices of the two 1_1 classes report no change and return -1 from the generic
  // driver, though a zeroed record is attached as output.
  for (unsigned index : {0u, 1u}) {
    EXPECT_FALSE(RuxKernel_tnr7_bc_1_1().wugIsChanged(&bc, nullptr, index));
    EXPECT_EQ(RuxKernel_tnr7_bc_1_1().wugCompute(&bc, nullptr, index, &bc_output), -1);
    EXPECT_FALSE(RuxKernel_tnr7_ims_1_1().wugIsChanged(&ims, nullptr, index));
    EXPECT_EQ(RuxKernel_tnr7_ims_1_1().wugCompute(&ims, nullptr, index, &ims_output), -1);
  }
}

TEST(Tnr7Kernels, NoRecordFailsWithMessage) {
  // The only non-null tuning; since a null frame by itself gives a 0 return in the compensation
  // tests, mc's -1 must come from the missing record.
  const rux::jeb_rux_algo_tnr7_mc_1_0_t mc = rux_test::defaults<rux::jeb_rux_algo_tnr7_mc_1_0_t>();
  // All nine calls share this one entry, and each message still names its own kernel, so the name
  // is fixed by the function called.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_bc_1_0);
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_0(&entry, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_tnr7_bc_1_1(&entry, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_tnr7_ims_1_0(&entry, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_tnr7_ims_1_1(&entry, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_tnr7_cme_1_0(&entry, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_tnr7_rme_1_0(&entry, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_tnr7_mc_1_0(&entry, &mc, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_tnr7_blend_1_0(&entry, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(jeb_rux_compute_tnr7_spatial_1_0(&entry, nullptr, nullptr), -1);
  // Exactly nine lines, in the order of the calls.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{
                             "JEBRUX: ERROR: tnr7_bc_1_0: no valid output pointer.",
                             "JEBRUX: ERROR: tnr7_bc_1_1: no valid output pointer.",
                             "JEBRUX: ERROR: tnr7_ims_1_0: no valid output pointer.",
                             "JEBRUX: ERROR: tnr7_ims_1_1: no valid output pointer.",
                             "JEBRUX: ERROR: tnr7_cme_1_0: no valid output pointer.",
                             "JEBRUX: ERROR: tnr7_rme_1_0: no valid output pointer.",
                             "JEBRUX: ERROR: tnr7_mc_1_0: no valid output pointer.",
                             "JEBRUX: ERROR: tnr7_blend_1_0: no valid output pointer.",
                             "JEBRUX: ERROR: tnr7_spatial_1_0: no valid output pointer.",
                         }));
}

// ---------------------------------------------------------------------------------------------
// Coarse motion estimation

rux::jeb_rux_algo_tnr7_cme_1_0_t cme_tuning() {
  // Every field is set to a value of its own, and the four search switches alternate 0, 1, 0, 1,
  // so a register filled from its neighbour's field shows up.
  auto t = rux_test::defaults<rux::jeb_rux_algo_tnr7_cme_1_0_t>();
  t.enable = 1;
  t.hor_search_enable = 0;
  t.ver_search_enable = 1;
  t.half_pel_enable = 0;
  t.quarter_pel_enable = 1;
  t.search_range_x = 3;
  t.search_range_y = 2;
  t.spatial_reg_mod_factor = 111;
  t.temporal_reg_mod_factor = 222;
  t.noise_confidence_factor = 333;
  t.confidence_thr = 44;
  t.model_confidence_deadzone = 55;
  t.noise_thr_est_enable = 1;  // written 0 whatever the tuning says
  t.noise_thr = 666;
  t.noise_apu_min = 77;
  t.noise_apu_alpha_limit = 88;
  t.noise_apu_alpha_power = 999;
  t.predictor_enable = 1;  // written 0
  t.model_valid = 1;       // written 0
  // The model confidence and the four model coefficients, two of them negative, are copied
  // unchanged; only the three flags marked above are overridden.
  t.model_confidence = 11;
  t.model_ax0 = -1000;
  t.model_ay0 = 2000;
  t.model_ax1 = -3000;
  t.model_ay1 = 4000;
  t.noise_estimator_level_valid = 1;
  t.noise_estimator_level = 1500;
  return t;
}

// input_width and input_height come from the output size held to a range: raised to 18 in each
// dimension and lowered to 256 wide and 314 high, as the rows show.
TEST(Tnr7CoarseMotion, ComputedFrame) {
  struct Case {
    int32_t out_w, out_h;
    int32_t input_width, input_height;
  };
  const Case cases[] = {
      {100, 50, 100, 50},
      {10, 10, 18, 18},        // held up to 18
      {1000, 1000, 256, 314},  // held down to 256 and 314
  };
  const auto tuning = cme_tuning();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out_w);
    // The input_width and input_height registers follow this output size, not the 4096 x 3072
    // input.
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4096, 3072, c.out_w, c.out_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_cme_1_0);
    entry.resolution_history = &history;
    jeb_rux_isp_tnr7_cme_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_cme_1_0(&entry, &tuning, &r), 0);
    // Listing the fields in one vector in a fixed order lets a single comparison report every
    // mismatch with its position.
    const std::vector<int32_t> got = {r.enable,
                                      r.input_width,
                                      r.input_height,
                                      r.hor_search_enable,
                                      r.ver_search_enable,
                                      r.half_pel_enable,
                                      r.quarter_pel_enable,
                                      r.search_range_x,
                                      r.search_range_y,
                                      r.spatial_reg_mod_factor,
                                      r.temporal_reg_mod_factor,
                                      r.noise_confidence_factor,
                                      r.confidence_thr,
                                      r.model_confidence_deadzone,
                                      r.noise_thr_est_enable,
                                      r.noise_thr,
                                      r.noise_apu_min,
                                      r.noise_apu_alpha_limit,
                                      r.noise_apu_alpha_power,
                                      r.predictor_enable,
                                      r.model_valid,
                                      r.model_confidence,
                                      r.model_ax0,
                                      r.model_ay0,
                                      r.model_ax1,
                                      r.model_ay1,
                                      r.noise_estimator_level_valid,
                                      r.noise_estimator_level};
    // The overridden flags sit at the 15th, 20th and 21st places, each 0 where the tuning says 1;
    // every other entry is either the tuning value or the held size.
    const std::vector<int32_t> expected = {
        1,  c.input_width, c.input_height, 0,     1,    0, 1,   3, 2, 111, 222, 333, 44, 55, 0, 666, 77, 88, 999, 0, 0,
        11, -1000,         2000,           -3000, 4000, 1, 1500};
    EXPECT_EQ(got, expected);
  }
}

// On an enabled kernel, a missing entry, tuning or history, or a zero width, loads the defaults; a
// disabled kernel zeroes the whole record whether or not history is linked.
TEST(Tnr7CoarseMotion, Fallbacks) {
  struct Case {
    const char* what;
    bool entry, tuning, enabled, history;
    int32_t out_w, out_h;
    bool defaults;  // else every field 0
  };
  const Case cases[] = {
      {"no entry", false, true, true, true, 100, 50, true},
      {"no tuning", true, false, true, true, 100, 50, true},
      {"no history", true, true, true, false, 100, 50, true},
      {"width 0", true, true, true, true, 0, 50, true},
      {"disabled", true, true, false, true, 100, 50, false},
      {"disabled, no history", true, true, false, false, 100, 50, false},
  };
  const auto tuning = cme_tuning();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4096, 3072, c.out_w, c.out_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_cme_1_0, c.enabled ? 1 : 0);
    entry.resolution_history = c.history ? &history : nullptr;
    jeb_rux_isp_tnr7_cme_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_cme_1_0(c.entry ? &entry : nullptr, c.tuning ? &tuning : nullptr, &r), 0);
    if (c.defaults) {
      EXPECT_EQ(r.enable, 0);
      // The default size is 18 x 18, the same floor that a computed 10 x 10 frame is raised to.
      EXPECT_EQ(r.input_width, 18);
      EXPECT_EQ(r.input_height, 18);
      EXPECT_EQ(r.search_range_x, 7);
      EXPECT_EQ(r.search_range_y, 5);
      EXPECT_EQ(r.spatial_reg_mod_factor, 339);
      EXPECT_EQ(r.temporal_reg_mod_factor, 1356);
      EXPECT_EQ(r.noise_thr_est_enable, 1);
      EXPECT_EQ(r.noise_thr, 41);
      EXPECT_EQ(r.predictor_enable, 1);
      EXPECT_EQ(r.model_ax1, 4096);
      EXPECT_EQ(r.model_ay1, 4096);
    } else {
      // Compared with a value-initialised record, so every field must be 0, including those the
      // defaults branch sets to nonzero values.
      jeb_rux_isp_tnr7_cme_1_0_t zero{};
      EXPECT_EQ(std::memcmp(&r, &zero, sizeof r), 0);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Refined motion estimation

struct RmeInputs {
  // The tuning starts from defaults; the constructor sets the iteration counts, median switches,
  // vector limits and band height to values that differ from the no-op and default values checked
  // in the fallback test.
  rux::jeb_rux_algo_tnr7_rme_1_0_t tuning = rux_test::defaults<rux::jeb_rux_algo_tnr7_rme_1_0_t>();
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(1920, 1080, 1920, 1080);
  // The third argument is nullptr, and the constructor then points resolution_info at the member
  // resolution; the failure test shows this is the link refined motion needs.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_rme_1_0, 1, nullptr);
  RmeInputs() {
    entry.resolution_info = &resolution;
    tuning.rme16_n_iterations = 20;
    tuning.rme4_n_iterations = 30;
    tuning.rme16_median_enable = 0;
    tuning.rme4_median_enable = 1;
    tuning.rme_mv16y_max = 3;
    tuning.rme_mv16x_max = 5;
    tuning.rme16_band_height = 2;
  }
  // Always passes the member entry and tuning; tests that need a null input call the compute
  // function themselves.
  int32_t run(jeb_rux_isp_tnr7_rme_1_0_t* r) { return jeb_rux_compute_tnr7_rme_1_0(&entry, &tuning, r); }
};

TEST(Tnr7RefinedMotion, ImageSizesAndResampling) {
  struct Case {
    int32_t in_w, in_h, out_w, out_h;
    int32_t rme16_h, rme16_w, rme4_h, rme4_w, grid_h, grid_w;
    int32_t resample, down_sample;
  };
  const Case cases[] = {
      // h8 = 135, w8 = 240: 270; 480 -> 256; 1080; 1920 -> 1024; (270 - 3) / 4 = 66;
      // (480 - 3) / 4 = 119 -> 63.
      {1920, 1080, 1920, 1080, 270, 256, 1080, 1024, 66, 63, 0, 0},
      {1920, 1080, 960, 540, 270, 256, 1080, 1024, 66, 63, 1, 1},
      {960, 540, 1920, 1080, 136, 240, 540, 960, 33, 59, 1, 0},
      // Only the height shrinks.
      {1920, 1080, 1920, 540, 270, 256, 1080, 1024, 66, 63, 1, 1},
      // 100 x 60: h8 = ceil(7.5) = 8, w8 = ceil(12.5) = 13: 16 -> 18, 26; 66 (60 held up), 100;
      // (16 - 3) / 4 = 3, (26 - 3) / 4 = 5.
      {100, 60, 100, 60, 18, 26, 66, 100, 3, 5, 0, 0},
      // 8 x 8: h8 = w8 = 1: 2 -> 18; grid (2 - 3) / 4 = 0 (toward zero) -> 3.
      {8, 8, 8, 8, 18, 18, 66, 66, 3, 3, 0, 0},
      // 9000 x 5000: h8 = 625, w8 = 1125: 1250 -> 512, 2250 -> 256; 2048, 1024;
      // (1250 - 3) / 4 = 311 -> 127, (2250 - 3) / 4 = 561 -> 63.
      {9000, 5000, 9000, 5000, 512, 256, 2048, 1024, 127, 63, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in_w << "x" << c.in_h << " -> " << c.out_w << "x" << c.out_h);
    RmeInputs in;
    // Assigning a new resolution keeps entry's pointer valid, since it refers to the member, not
    // to the value replaced.
    in.resolution = rux_test::make_resolution(c.in_w, c.in_h, c.out_w, c.out_h);
    jeb_rux_isp_tnr7_rme_1_0_t r;
    poison(r);
    EXPECT_EQ(in.run(&r), 0);
    // All sizes follow the input size alone: the 1920 x 1080 to 960 x 540 row gives the same sizes
    // as the unscaled one, and the 960 x 540 to 1920 x 1080 row gives the smaller sizes.
    EXPECT_EQ(r.rme16_image_height, c.rme16_h);
    EXPECT_EQ(r.rme16_image_width, c.rme16_w);
    EXPECT_EQ(r.rme4_image_height, c.rme4_h);
    EXPECT_EQ(r.rme4_image_width, c.rme4_w);
    EXPECT_EQ(r.rme_mv64_grid_height, c.grid_h);
    EXPECT_EQ(r.rme_mv64_grid_width, c.grid_w);
    // Resampling is 1 whenever the input and output sizes differ; down-sampling is 1 only when the
    // output shrinks in at least one dimension, so upscaling gives 1, 0.
    EXPECT_EQ(r.rme_out_resample_enable, c.resample);
    EXPECT_EQ(r.rme_out_down_sample_enable, c.down_sample);
    // Copied.
    EXPECT_EQ(r.rme_mv16y_max, 3);
    EXPECT_EQ(r.rme_mv16x_max, 5);
    EXPECT_EQ(r.rme16_band_height, 2);
    EXPECT_EQ(r.rme16_n_iterations, 20);
    EXPECT_EQ(r.rme4_n_iterations, 30);
    EXPECT_EQ(r.rme16_median_enable, 0);
    EXPECT_EQ(r.rme4_median_enable, 1);
    // Neither pass-through register is set in the tuning, and a computed frame writes both as 0.
    EXPECT_EQ(r.rme16_mc_pass_through, 0);
    EXPECT_EQ(r.rme4_mc_pass_through, 0);
  }
}

TEST(Tnr7RefinedMotion, SmoothnessWeightsAndInversePairs) {
  struct Case {
    int32_t data_weight, motion_step;
    int32_t sv_wd;
    int32_t mantissa, exponent;
  };
  const Case cases[] = {
      // 512 x 256 = 131072; (131072 + 2048) >> 12 = 32. x = 16^2 = 256 = 2^8: e = 8,
      // 256 x 2^-5 = 8 -> 8, exponent 9.
      {512, 256, 32, 8, 9},
      // 4096 x 4096: (16777216 + 2048) >> 12 = 4096 -> 4095. x = 1: e = 0, 8, exponent 1.
      {4096, 4096, 4095, 8, 1},
      // 1 x 1: 2049 >> 12 = 0 -> 1. x = 4096^2 = 2^24: exponent 25 > 15 -> 15, 15.
      {1, 1, 1, 15, 15},
      // 4095 x 4095 = 16769025; + 2048 = 16771073; >> 12 = 4094. x = (4096 / 4095)^2 = 1.0005:
      // e = 0, 8.004 + 0.5 -> 8, exponent 1.
      {4095, 4095, 4094, 8, 1},
      // 1000 x 3000 = 3000000; 3002048 >> 12 = 732. x = 1.36533^2 = 1.86414: e = 0,
      // 14.913 + 0.5 -> 15, exponent 1.
      {1000, 3000, 732, 15, 1},
      // x = (4096 / 2900)^2 = 1.41241^2 = 1.99491: e = 0, 15.959 + 0.5 -> 16, which is written
      // 15 with exponent 2. 2000 x 2900 = 5800000; 5802048 >> 12 = 1416.
      {2000, 2900, 1416, 15, 2},
      // x = (4096 / 700)^2 = 5.85143^2 = 34.2392: log2 = 5.098, e = 5; 34.2392 / 4 = 8.56 + 0.5
      // -> 9, exponent 6. 100 x 700 = 70000; 72048 >> 12 = 17.
      {100, 700, 17, 9, 6},
      // A step past the tuning range: x = (4096 / 5000)^2 = 0.67109, log2 = -0.575 truncates to 0:
      // 5.369 + 0.5 -> 5, exponent 1. 1 x 5000 = 5000; 7048 >> 12 = 1.
      {1, 5000, 1, 5, 1},
      // x = (4096 / 100000)^2 = 0.0016777: log2 = -9.22, e = -9; x * 2^12 = 6.872 + 0.5 -> 7,
      // exponent -8 raised to 0. 1 x 100000 + 2048 = 102048 >> 12 = 24.
      {1, 100000, 24, 7, 0},
      // Steps of 0 and below count as 1. Negative product: (-5 x 0 + 2048) >> 12 = 0 -> 1.
      {-5, 0, 1, 15, 15},
      {100, -7, 1, 15, 15},
      // A product past 32 bits: 2e9 x 2e9 in 64 bits -> 4095 (x = (4096 / 2e9)^2 = 4.19e-12:
      // log2 = -37.8, e = -37; x * 2^40 = 4.61 + 0.5 -> 5, exponent -36 raised to 0).
      {2000000000, 2000000000, 4095, 5, 0},
  };
  // Summary of the traces. sv_wd is (weight x step + 2048) >> 12 in 64 bits, held to 1..4095. For
  // the inverse pair, x = (4096 / step)^2, with a step below 1 counting as 1; e = log2 x truncated
  // toward zero; the mantissa is x x 2^(3 - e), rounded; the exponent is e + 1, raised to 0. A
  // mantissa of 16 becomes 15 with the exponent one higher, and an exponent past 15 sets both to
  // 15.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.data_weight << " x " << c.motion_step);
    RmeInputs in;
    in.tuning.rme16_data_weight_int = c.data_weight;
    in.tuning.rme16_motion_step_int = c.motion_step;
    // The other scale keeps 512 x 256 -> 32, (8, 9).
    in.tuning.rme4_data_weight_int = 512;
    in.tuning.rme4_motion_step_int = 256;
    jeb_rux_isp_tnr7_rme_1_0_t r;
    poison(r);
    EXPECT_EQ(in.run(&r), 0);
    EXPECT_EQ(r.rme16_sv_wd_int, c.sv_wd);
    EXPECT_EQ(r.rme16_sv2_inv_man_int, c.mantissa);
    EXPECT_EQ(r.rme16_sv2_inv_exp, c.exponent);
    EXPECT_EQ(r.rme4_sv_wd_int, 32);
    EXPECT_EQ(r.rme4_sv2_inv_man_int, 8);
    EXPECT_EQ(r.rme4_sv2_inv_exp, 9);

    // The same pair on the other scale.
    RmeInputs in4;
    in4.tuning.rme4_data_weight_int = c.data_weight;
    in4.tuning.rme4_motion_step_int = c.motion_step;
    jeb_rux_isp_tnr7_rme_1_0_t r4;
    poison(r4);
    EXPECT_EQ(in4.run(&r4), 0);
    EXPECT_EQ(r4.rme4_sv_wd_int, c.sv_wd);
    EXPECT_EQ(r4.rme4_sv2_inv_man_int, c.mantissa);
    EXPECT_EQ(r4.rme4_sv2_inv_exp, c.exponent);
  }
}

// With no tuning, a disabled entry or rme_enable 0, the sizes still come from the resolution and a
// fixed set of no-op values is written. Only rme_enable 0 also loads the defaults into the
// remaining fields, which the other two rows leave poisoned.
TEST(Tnr7RefinedMotion, FallbacksWriteSizesAndNoOpValues) {
  struct Case {
    const char* what;
    bool tuning;
    int32_t rme_enable;
    int32_t enable;
    bool defaults_first;
  };
  const Case cases[] = {
      {"no tuning", false, 1, 1, false},
      {"disabled", true, 1, 0, false},
      {"rme_enable 0", true, 0, 1, true},
      {"rme_enable 0, disabled", true, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RmeInputs in;
    in.tuning.rme_enable = c.rme_enable;
    in.entry.enable = c.enable;
    jeb_rux_isp_tnr7_rme_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_rme_1_0(&in.entry, c.tuning ? &in.tuning : nullptr, &r), 0);
    // Sizes of 1920 x 1080 (see above) and the no-op values.
    EXPECT_EQ(r.rme16_image_height, 270);
    EXPECT_EQ(r.rme16_image_width, 256);
    EXPECT_EQ(r.rme4_image_height, 1080);
    EXPECT_EQ(r.rme4_image_width, 1024);
    EXPECT_EQ(r.rme_mv64_grid_height, 66);
    EXPECT_EQ(r.rme_mv64_grid_width, 63);
    // Band height 4, zero iteration counts and both medians off are the no-op values, replacing
    // the tuning's 2, then 20 and 30, then 0 and 1.
    EXPECT_EQ(r.rme16_band_height, 4);
    EXPECT_EQ(r.rme16_n_iterations, 0);
    EXPECT_EQ(r.rme4_n_iterations, 0);
    EXPECT_EQ(r.rme16_median_enable, 0);
    EXPECT_EQ(r.rme4_median_enable, 0);
    EXPECT_EQ(r.rme_out_resample_enable, 0);
    if (c.defaults_first) {
      // These defaults reproduce the 512 x 256 pair traced in the weight test, 32 and then 8, 9,
      // with vector limits 6 and 8.
      EXPECT_EQ(r.rme_mv16y_max, 6);
      EXPECT_EQ(r.rme_mv16x_max, 8);
      EXPECT_EQ(r.rme16_sv_wd_int, 32);
      EXPECT_EQ(r.rme4_sv_wd_int, 32);
      EXPECT_EQ(r.rme16_sv2_inv_man_int, 8);
      EXPECT_EQ(r.rme4_sv2_inv_exp, 9);
      EXPECT_EQ(r.rme_out_down_sample_enable, 1);
      EXPECT_EQ(r.rme16_mc_pass_through, 0);
    } else {
      EXPECT_TRUE(untouched(r.rme_mv16y_max));
      EXPECT_TRUE(untouched(r.rme16_sv_wd_int));
      EXPECT_TRUE(untouched(r.rme4_sv2_inv_exp));
      EXPECT_TRUE(untouched(r.rme_out_down_sample_enable));
      EXPECT_TRUE(untouched(r.rme4_mc_pass_through));
    }
  }
}

// Only the entry and its resolution_info are mandatory: without either, the call returns -1, logs
// the same line and writes nothing to the record.
TEST(Tnr7RefinedMotion, MissingEntryOrResolutionFails) {
  RmeInputs in;
  jeb_rux_isp_tnr7_rme_1_0_t r;
  poison(r);
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_tnr7_rme_1_0(nullptr, &in.tuning, &r), -1);
  // The second failure keeps a valid entry and tuning and only unlinks the resolution.
  in.entry.resolution_info = nullptr;
  EXPECT_EQ(jeb_rux_compute_tnr7_rme_1_0(&in.entry, &in.tuning, &r), -1);
  const std::string message =
      "JEBRUX: ERROR: tnr7_rme_1_0: Mandatory parameters missing. run_kernels or resolution_info struct pointers "
      "are null.";
  EXPECT_EQ(log.texts(), (std::vector<std::string>{message, message}));
  EXPECT_TRUE(untouched(r));
}

// ---------------------------------------------------------------------------------------------
// Motion compensation

// Records every set operation the kernel makes, in order.
class RecordingMcOutput : public rux::jeb_rux_tnr7_mc_1_0_output {
 public:
  // Each override appends its name and value and does not call the base setter.
  void local_hw_set_passThrough(int32_t v) override { writes.emplace_back("passThrough", v); }
  void local_hw_set_imageHeightFR(int32_t v) override { writes.emplace_back("imageHeightFR", v); }
  void local_hw_set_imageWidthFR(int32_t v) override { writes.emplace_back("imageWidthFR", v); }
  void local_hw_set_imageHeightDS(int32_t v) override { writes.emplace_back("imageHeightDS", v); }
  void local_hw_set_imageWidthDS(int32_t v) override { writes.emplace_back("imageWidthDS", v); }
  // Kept in call order, so the comparison below also fixes the order of the five set operations.
  std::vector<std::pair<std::string, int32_t>> writes;
};

TEST(Tnr7MotionCompensation, SizesThroughSetOperations) {
  struct Case {
    const char* what;
    jeb_tnr7_t frame;  // full width, full height, down-scaled width, down-scaled height
    int32_t passthrough;
    bool enabled;
    bool tuning, direct_result;
    std::vector<int32_t> expected;  // passThrough, heightFR, widthFR, heightDS, widthDS
  };
  // The sizes fall back only on a full width or down-scaled height of exactly 0, while a negative
  // full height is clamped instead. The other fallback rows are a disabled entry, no tuning or no
  // frame, each giving pass-through 1 and zero sizes.
  const Case cases[] = {
      {"sizes", {1920, 1080, 480, 270}, 0, true, true, true, {0, 1080, 1920, 270, 480}},
      // Held to 0..16383; the pass-through switch copied as it stands.
      {"clamped", {20000, -5, 100, 50}, 7, true, true, true, {7, 0, 16383, 50, 100}},
      {"down-scaled height 0", {1920, 1080, 480, 0}, 0, true, true, true, {1, 0, 0, 0, 0}},
      {"full width 0", {0, 1080, 480, 270}, 0, true, true, true, {1, 0, 0, 0, 0}},
      {"disabled", {1920, 1080, 480, 270}, 0, false, true, true, {1, 0, 0, 0, 0}},
      {"no tuning", {1920, 1080, 480, 270}, 0, true, false, true, {1, 0, 0, 0, 0}},
      {"no direct result", {1920, 1080, 480, 270}, 0, true, true, false, {1, 0, 0, 0, 0}},
  };
  const char* const names[] = {"passThrough", "imageHeightFR", "imageWidthFR", "imageHeightDS", "imageWidthDS"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Aggregate initialisation fills only the first tuning field, the pass-through switch that the
    // record echoes.
    rux::jeb_rux_algo_tnr7_mc_1_0_t tuning{c.passthrough};
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_mc_1_0_43550, c.enabled ? 1 : 0);
    const rux::jeb_rux_algo_tnr7_mc_1_0_t* t = c.tuning ? &tuning : nullptr;
    const jeb_tnr7_t* frame = c.direct_result ? &c.frame : nullptr;

    // Through the compute function.
    jeb_rux_isp_tnr7_mc_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_mc_1_0(&entry, t, frame, &r), 0);
    EXPECT_EQ((std::vector<int32_t>{r.passThrough, r.imageHeightFR, r.imageWidthFR, r.imageHeightDS, r.imageWidthDS}),
              c.expected);

    // Through the stage with an output that watches the set operations.
    jeb_rux_isp_tnr7_mc_1_0_t watched;
    poison(watched);
    RecordingMcOutput output;
    output.setOutputDataBuffer(&watched);
    rux::RuxKernel_tnr7_mc_1_0 kernel;
    // The stage receives the tuning and frame as its input list, in that order, and must issue the
    // five set operations in the fixed order with the same values the compute function stored.
    EXPECT_EQ(kernel.jeb_wug_compute_tnr7_mc_1_0_stream_constant(&entry, {t, frame}, &output), 0);
    std::vector<std::pair<std::string, int32_t>> expected_writes;
    for (int i = 0; i < 5; ++i) expected_writes.emplace_back(names[i], c.expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(output.writes, expected_writes);
    // The getter, read back after the recorded writes, must still give the full width.
    EXPECT_EQ(output.local_hw_get_imageWidthFR(), c.expected[2]);
  }
}

// ---------------------------------------------------------------------------------------------
// Output blend

struct BlendInputs {
  // The tuning's output enables are 0 and 1, unlike the fallback's 1, 1 and the first system-API
  // row's 1, 0, so the record shows which source it came from.
  rux::jeb_rux_algo_tnr7_blend_1_0_t tuning = rux_test::defaults<rux::jeb_rux_algo_tnr7_blend_1_0_t>();
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_blend_1_0);
  BlendInputs() {
    tuning.enable = 1;
    tuning.single_output_mode = 1;
    tuning.spatial_weight_coeff = 64;
    tuning.max_recursive_similarity = 20;
    tuning.spatial_alpha = 99;
    // Four 32-entry LUTs, each a different ramp (rising by 10, falling by 1, rising by 1 from 500,
    // rising by 3), so any two LUTs swapped in the record fail.
    for (int i = 0; i < 32; ++i) {
      tuning.w_out_prev_LUT[i] = 10 * i;
      tuning.w_out_spl_LUT[i] = 1000 - i;
      tuning.w_vsn_out_prev_LUT[i] = 500 + i;
      tuning.w_vsn_out_spl_LUT[i] = 3 * i;
    }
    // Six x knots against five a and five b entries, matching the table lengths checked below.
    for (int i = 0; i < 6; ++i) tuning.output_cu_x[i] = 700 * i;
    for (int i = 0; i < 5; ++i) {
      tuning.output_cu_a[i] = 5000 + i;
      tuning.output_cu_b[i] = 40 * i;
    }
    tuning.max_recursive_similarity_vsn = 25;
    tuning.enable_main_output = 0;
    tuning.enable_vision_output = 1;
  }
};

TEST(Tnr7OutputBlend, OutputsFromSystemApiOrTuning) {
  struct Case {
    const char* what;
    bool system_api;
    uint8_t main, vision;
    int32_t enable_main_output, enable_vision_output;
  };
  const Case cases[] = {
      // The caller's choice wins over the tuning's 0, 1.
      {"system-API 1, 0", true, 1, 0, 1, 0},
      {"system-API 0, 0", true, 0, 0, 0, 0},
      {"tuning", false, 1, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlendInputs in;
    // Braced in the order main, vision; when passed, both replace the tuning's flags, even 0, 0.
    const jeb_rux_system_api_tnr7_blend_1_0_t api{c.main, c.vision};
    jeb_rux_isp_tnr7_blend_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_blend_1_0(&in.entry, &in.tuning, c.system_api ? &api : nullptr, &r), 0);
    // Everything except the two output flags is copied from the tuning, whichever source set those
    // flags.
    EXPECT_EQ(r.enable, 1);
    EXPECT_EQ(r.enable_main_output, c.enable_main_output);
    EXPECT_EQ(r.enable_vision_output, c.enable_vision_output);
    EXPECT_EQ(r.single_output_mode, 1);
    EXPECT_EQ(r.spatial_weight_coeff, 64);
    EXPECT_EQ(r.max_recursive_similarity, 20);
    EXPECT_EQ(r.spatial_alpha, 99);
    EXPECT_EQ(vec(r.w_out_prev_LUT), ramp(32, 0, 10));
    EXPECT_EQ(vec(r.w_out_spl_LUT), ramp(32, 1000, -1));
    EXPECT_EQ(vec(r.output_cu_x), ramp(6, 0, 700));
    EXPECT_EQ(vec(r.output_cu_a), ramp(5, 5000, 1));
    EXPECT_EQ(vec(r.output_cu_b), ramp(5, 0, 40));
    EXPECT_EQ(r.max_recursive_similarity_vsn, 25);
    EXPECT_EQ(vec(r.w_vsn_out_prev_LUT), ramp(32, 500, 1));
    EXPECT_EQ(vec(r.w_vsn_out_spl_LUT), ramp(32, 0, 3));
  }
}

TEST(Tnr7OutputBlend, FallbackEnablesBothOutputsOnly) {
  // A missing entry, a missing tuning or a disabled entry each write enable 0 and turn both
  // outputs on, leaving the rest poisoned.
  struct Case {
    const char* what;
    bool entry, tuning, enabled;
  };
  const Case cases[] = {
      {"disabled", true, true, false},
      {"no tuning", true, false, true},
      {"no entry", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BlendInputs in;
    in.entry.enable = c.enabled ? 1 : 0;
    jeb_rux_isp_tnr7_blend_1_0_t r;
    poison(r);
    // The system API is null in every row, so the 1, 1 outputs come from the fallback itself
    // rather than from a caller.
    EXPECT_EQ(
        jeb_rux_compute_tnr7_blend_1_0(c.entry ? &in.entry : nullptr, c.tuning ? &in.tuning : nullptr, nullptr, &r), 0);
    jeb_rux_isp_tnr7_blend_1_0_t expected;
    poison(expected);
    expected.enable = 0;
    expected.enable_main_output = 1;
    expected.enable_vision_output = 1;
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Spatial noise reduction

TEST(Tnr7Spatial, NoiseModelRadiusAndFixedConfiguration) {
  struct Case {
    int32_t b;
    int32_t radius;
  };
  const Case cases[] = {
      // -8 / ln(b / 511), rounded: ln(1/511) = -6.2364 -> 1.283 -> 1; ln(100/511) = -1.6312 ->
      // 4.904 -> 5; ln(256/511) = -0.69119 -> 11.574 -> 12; ln(400/511) = -0.24490 -> 32.667 ->
      // 33; ln(500/511) = -0.021761 -> 367.63 -> 368; ln(510/511) = -0.0019589 -> 4083.9 -> 511.
      {1, 1},
      {100, 5},
      {256, 12},
      {400, 33},
      {500, 368},
      {510, 511},
      {0, 0},
      {511, 511},
      // Past 511 the logarithm is positive: ln(600/511) = 0.16056 -> -49.8 -> 0.
      {600, 0},
      // A negative value has no logarithm: 0.
      {-3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    // Braced in field order: enable, the noise-model value b, then 33, 44, 55, 60, which the
    // record echoes as luma and chroma strength and the two IIR powers.
    rux::jeb_rux_algo_tnr7_spatial_1_0_t tuning{1, c.b, 33, 44, 55, 60};
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_spatial_1_0);
    jeb_rux_isp_tnr7_spatial_1_0_t r;
    poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr7_spatial_1_0(&entry, &tuning, &r), 0);
    // The radius is round(-8 / ln(b / 511)) held to 0..511. It is 0 for b of 0 or below and for b
    // above 511, and 511 at b = 511, where the logarithm is 0.
    EXPECT_EQ(r.noise_model_radius, c.radius);
    EXPECT_EQ(r.enable, 1);
    EXPECT_EQ(r.luma_strength, 33);
    EXPECT_EQ(r.chroma_strength, 44);
    EXPECT_EQ(r.iir_luma_power, 55);
    EXPECT_EQ(r.iir_chroma_power, 60);
    // The LUT, its bins and the gain and update registers come out the same for every b, so none
    // of them depends on the tuning.
    EXPECT_EQ(vec(r.lumaLUT_v), all(16, 20));
    EXPECT_EQ(vec(r.lumaLUT_v_bins), (std::vector<int32_t>{241, 482, 723, 964, 1205, 1446, 1687, 1928, 2168, 2409, 2650,
                                                           2891, 3132, 3373, 3614, 3855}));
    EXPECT_EQ(vec(r.lumaLUT_v_limits), (std::vector<int32_t>{0, 4095}));
    EXPECT_EQ(vec(r.nmGain_h_limits), (std::vector<int32_t>{723, 3132}));
    EXPECT_EQ(vec(r.nmGain_iir_limits), (std::vector<int32_t>{723, 3132}));
    EXPECT_EQ(r.nmGain_h, 128);
    EXPECT_EQ(r.nmGain_iir, 128);
    EXPECT_EQ(r.update_limit, 128);
    EXPECT_EQ(r.update_coeff, 1023);
  }
}

TEST(Tnr7Spatial, StreamConstantStageWritesPlaceholderStrengths) {
  rux::jeb_rux_algo_tnr7_spatial_1_0_t tuning{1, 100, 33, 44, 55, 60};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_spatial_1_0);
  jeb_rux_isp_tnr7_spatial_1_0_t r;
  poison(r);
  rux::jeb_rux_tnr7_spatial_1_0_output output;
  output.setOutputDataBuffer(&r);
  rux::RuxKernel_tnr7_spatial_1_0 kernel;
  EXPECT_EQ(kernel.jeb_wug_compute_tnr7_spatial_1_0_stream_constant(&entry, {&tuning}, &output), 0);
  // Run alone, the stream-constant stage writes strengths 51 and 64 instead of the tuning's 33 and
  // 44, and a radius of 5, the value the compute function gives for b = 100.
  EXPECT_EQ(r.luma_strength, 51);
  EXPECT_EQ(r.chroma_strength, 64);
  EXPECT_EQ(r.noise_model_radius, 5);
}

TEST(Tnr7Spatial, FallbacksWriteEnableOnly) {
  rux::jeb_rux_algo_tnr7_spatial_1_0_t tuning{1, 100, 33, 44, 55, 60};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_spatial_1_0);
  jeb_isp_vmo_run_kernels disabled = rux_test::make_run_kernel(id::tnr7_spatial_1_0, 0);
  // A missing tuning or entry logs a line while a disabled entry is silent; all three write enable
  // 0 and nothing else.
  struct Case {
    const char* what;
    const jeb_isp_vmo_run_kernels* entry;
    const rux::jeb_rux_algo_tnr7_spatial_1_0_t* tuning;
    bool logged;
  };
  const Case cases[] = {
      {"no tuning", &entry, nullptr, true},
      {"no entry", nullptr, &tuning, true},
      {"disabled", &disabled, &tuning, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    jeb_rux_isp_tnr7_spatial_1_0_t r;
    poison(r);
    // Captured per row, so each check sees only the lines of its own call.
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_tnr7_spatial_1_0(c.entry, c.tuning, &r), 0);
    jeb_rux_isp_tnr7_spatial_1_0_t expected;
    poison(expected);
    expected.enable = 0;
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
    if (c.logged) {
      char text[256];
      // The message embeds both pointers as %p prints them, null included, so the expected text is
      // built with the same format call.
      std::snprintf(text, sizeof text,
                    "JEBRUX: ERROR: Mandatory parameters missing. tnr7_spatial_1_0 uses defaults. Rux inputs: "
                    "run_kernels: %p, tnr7_spatial_1_0: %p",
                    static_cast<const void*>(c.entry), static_cast<const void*>(c.tuning));
      // Once by each stage: the first turns its missing input into success and the second runs.
      EXPECT_EQ(log.texts(), (std::vector<std::string>{text, text}));
    } else {
      EXPECT_TRUE(log.texts().empty());
    }
  }
}

}  // namespace
