// Seventh-generation temporal noise reduction: motion statistics, both versions, the stage tables of
// every class and the missing-record failures. Expected registers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include "kernels/nr/tnr7_fixture.h"

namespace tnr7_test {
namespace {

// ---------------------------------------------------------------------------------------------
// Motion statistics, both versions

template <typename Ims>
Ims statistics_tuning() {
  // Every value set here differs from the record defaults that the version 1.1 fallback test
  // expects (tables 32 / 4095 / 0, GPU mode and limits 0), so a field that is copied cannot pass
  // by matching a default.
  Ims t = rux_test::defaults<Ims>();
  t.enable = 1;
  t.gpu_mode = 1;
  t.update_limit = 200;
  t.update_coeff = 40000;
  // Each table gets a ramp (100 + i, 2000 + i and 9000 + i) rather than a constant, so an entry
  // written to the wrong index, or one table copied into another, shows up as a mismatch.
  for (int i = 0; i < 16; ++i) {
    t.d_ml[i] = 100 + i;
    t.d_slopes[i] = 2000 + i;
    t.d_top[i] = 9000 + i;
  }
  return t;
}

template <typename Record>
void expect_ims_computed(const Record& r, int32_t update_limit) {
  // Shared by both record versions, which must name these fields alike for the template to
  // compile; each test checks the mbd and radial registers separately.
  EXPECT_EQ(r.enable, 1);
  EXPECT_EQ(r.update_limit, update_limit);
  EXPECT_EQ(r.update_coeff, 40000);
  // do_update is derived rather than copied: it is 1 exactly when the update limit is above 0, so
  // the loop's 200 expects 1 and its 0 expects 0.
  EXPECT_EQ(r.do_update, update_limit > 0 ? 1 : 0);
  EXPECT_EQ(r.gpu_mode, 1);
  EXPECT_EQ(vec(r.d_ml), ramp(16, 100, 1));
  EXPECT_EQ(vec(r.d_slopes), ramp(16, 2000, 1));
  EXPECT_EQ(vec(r.d_top), ramp(16, 9000, 1));
  // The _user tables repeat the tuning tables; the stream-constant test below shows they are
  // written by a different stage from d_ml, d_slopes and d_top.
  EXPECT_EQ(vec(r.d_ml_user), ramp(16, 100, 1));
  EXPECT_EQ(vec(r.d_slopes_user), ramp(16, 2000, 1));
  EXPECT_EQ(vec(r.d_top_user), ramp(16, 9000, 1));
  // outofbounds is never set in the tuning, yet a computed frame must fill all 16 entries with 1,
  // while the defaults case expects 0.
  EXPECT_EQ(vec(r.outofbounds), all(16, 1));
}

TEST(Tnr7MotionStatistics, Version10ComputedFrame) {
  // Covers both values of the derived do_update; every mbd field is set to a value of its own, one
  // of them negative, so position and sign errors both show.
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
    // The record is poisoned before each call, so a field the kernel does not write keeps that
    // pattern rather than passing by chance.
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

// The expected centre is each output size shifted right by one, and r_coeff is 8192 divided by the
// centre's distance from 0, 0, rounded to nearest, as the case comments trace.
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
    // The widths are distinct across the cases, so the width alone names the failing row.
    SCOPED_TRACE(c.out_w);
    auto tuning = statistics_tuning<rux::jeb_rux_algo_tnr7_ims_1_1_t>();
    tuning.radial_start = 700;
    tuning.radial_coeff = 900;
    // The input size 4096 x 3072 matches no output size, so the centre and r_coeff can only be
    // right if the kernel reads the output size.
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4096, 3072, c.out_w, c.out_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_ims_1_1);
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

// Version 1.0 has a single fallback: a missing entry, a missing tuning or a disabled entry each
// write enable 0 and leave every other field as poisoned, loading no defaults.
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
    // Comparing whole records byte for byte, against one poisoned the same way with enable
    // cleared, catches a stray write to any field, not only to those the test names.
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
  }
}

// Version 1.1 splits its fallbacks: missing inputs, or an enabled kernel whose output size is
// missing, zero or 1 x 1, load the defaults; a disabled kernel, with or without history, writes
// only the no-op values.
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
    // The history is built in every case but linked only when c.history is set, so "height 0" and
    // "one pixel" reach the kernel with a valid link and a size it cannot use.
    jeb_isp_vmo_resolution_info history = rux_test::make_resolution(4096, 3072, c.out_w, c.out_h);
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_ims_1_1, c.enabled ? 1 : 0);
    entry.resolution_history = c.history ? &history : nullptr;
    jeb_rux_isp_tnr7_ims_1_1_t r;
    poison(r);
    // All seven cases return 0: fallbacks count as success, and only a missing record fails, as
    // the last test shows.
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
      // enable is not among these, so a disabled 1.1 kernel leaves the poisoned enable in place,
      // unlike version 1.0, which writes it 0.
      expected.do_update = 0;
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

// Runs only the class's stream-constant stage, through the class rather than the compute function,
// to show which fields that stage owns: the _user tables and outofbounds are written, while the
// three per-frame tables and the two mbd values set below keep their poison.
TEST(Tnr7MotionStatistics, StreamConstantStageLeavesPerFrameTables) {
  auto tuning = statistics_tuning<rux::jeb_rux_algo_tnr7_ims_1_0_t>();
  tuning.mbd_gradient_threshold = 17;
  tuning.mbd_global_mag = 1234;
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr7_ims_1_0);
  jeb_rux_isp_tnr7_ims_1_0_t r;
  poison(r);
  rux::jeb_rux_tnr7_ims_1_0_output output;
  // Once this buffer is attached, the output wrapper writes through to r, which is how the checks
  // below see the stage's writes.
  output.setOutputDataBuffer(&r);
  rux::RuxKernel_tnr7_ims_1_0 kernel;
  // The stage takes its inputs as a braced list; for ims_1_0 that list holds only the tuning.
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
  // getNumCompute gives the number of stages each class declares: two for blend control, motion
  // statistics, output blend and spatial, and one for each of the three motion classes.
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
  // For both stage indices, the 1_1 classes report no change, and their generic driver fails with
  // -1 even with an output buffer attached.
  for (unsigned index : {0u, 1u}) {
    EXPECT_FALSE(RuxKernel_tnr7_bc_1_1().wugIsChanged(&bc, nullptr, index));
    EXPECT_EQ(RuxKernel_tnr7_bc_1_1().wugCompute(&bc, nullptr, index, &bc_output), -1);
    EXPECT_FALSE(RuxKernel_tnr7_ims_1_1().wugIsChanged(&ims, nullptr, index));
    EXPECT_EQ(RuxKernel_tnr7_ims_1_1().wugCompute(&ims, nullptr, index, &ims_output), -1);
  }
}

TEST(Tnr7Kernels, NoRecordFailsWithMessage) {
  // mc gets a real tuning; the motion compensation tests show that a null frame alone returns 0,
  // so the -1 here comes from the null record.
  const rux::jeb_rux_algo_tnr7_mc_1_0_t mc = rux_test::defaults<rux::jeb_rux_algo_tnr7_mc_1_0_t>();
  // Every call shares this bc_1_0 entry, yet each message names its own kernel, so the name comes
  // from the function and not from the entry.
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
  // One line per call, in call order, and no other output.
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

}  // namespace
}  // namespace tnr7_test
