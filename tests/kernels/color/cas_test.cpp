// Content-adaptive sharpening kernels cas_1_0 and cas_lite_1_0. Expected registers are worked out
// by hand in the comments.
#include "kernels/color/cas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rux/records/algo/sharpening.h"
#include "rux/records/isp/sharpening_tone.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace {

using rux_test::defaults;
using rux_test::vec;

using rux_test::kUntouched;

// Bundles the two kernel inputs so that entry.resolution_history points at this same object's
// history member; copying or moving a Frame would leave the copy's pointer aimed at the source, so
// each test builds its Frame in place.
struct Frame {
  jeb_isp_vmo_resolution_info history{};
  jeb_isp_vmo_run_kernels entry{};
  Frame(int32_t w, int32_t h, int32_t enable = 1) {
    history.output_width = w;
    history.output_height = h;
    entry.enable = enable;
    entry.resolution_history = &history;
  }
};

struct CasCase {
  std::string name;
  int32_t w, h;
  // Expected register values for one output size, all computed with the default cas_1_0 tuning.
  int32_t x_center, y_center, step_log2, apu_power, conf_low_th, conf_slope, spatial_th, spatial_slope;
};

// Only the width and height change between cases; x_start, the multiply factor 30, the sixteen 64s
// of inv_spatial_model and the 256 zero hist_vals are expected to be the same for every size.
TEST(Cas10, FrameGeometry) {
  const std::vector<CasCase> cases = {
      // cx 960, cy 540, r = trunc(sqrt(1213200)) = 1101; ceil(log2(68.8)) = 7; A = 2073600:
      // floor(128 / 829.44 x 128) = 19; floor(10368) and floor(255 / 31104 x 2048) = 16.
      // T1 = floor(1101 x 102 / 255) = 440, hi = floor(1101 x 226 / 255) = 975 = T2:
      // floor(30 / 535 x 64) = 3.
      {"1920 x 1080", 1920, 1080, 960, 540, 7, 19, 10368, 16, 440, 3},
      // 7 x 7: r = 4, log2(0.25) = -2 held to 0; A = 49: floor(128 / 0.0196 x 128) = 835918 held to
      // 32767; both floors 0: the bound 2047. T1 = 1, T2 = 3: floor(30 / 2 x 64) = 960 held to 255.
      {"7 x 7", 7, 7, 3, 3, 0, 32767, 0, 2047, 1, 255},
      // 2 x 1: cx 1, cy 0, r 1; A = 2: apu held to 32767; T1 = min(max(0, 0), -1) = -1 held to 0
      // for the register, T2 = min(max(0, 0), 1) = 0: floor(30 / 1 x 64) held to 255.
      {"2 x 1", 2, 1, 1, 0, 0, 32767, 0, 2047, 0, 255},
  };
  const auto tuning = defaults<rux::jeb_rux_algo_cas_1_0_t>();
  // ASSERT_EQ returns from the whole test, so a failing kernel call in one case skips the cases
  // after it; SCOPED_TRACE names the case in which the failure happened.
  for (const CasCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(c.w, c.h);
    jeb_rux_isp_cas_1_0_t out;
    // Filling out with the marker first makes any register the kernel forgets to write fail the
    // comparisons below, and lets the gate tests see which fields were left alone.
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_cas_1_0(&frame.entry, &tuning, nullptr, &out), 0);
    EXPECT_EQ(out.enable, 1);
    EXPECT_EQ(out.x_center, c.x_center);
    EXPECT_EQ(out.y_center, c.y_center);
    EXPECT_EQ(out.x_start, 0);
    EXPECT_EQ(out.spatial_step_log2, c.step_log2);
    EXPECT_EQ(out.apu_alpha_power, c.apu_power);
    EXPECT_EQ(out.conf_low_th, c.conf_low_th);
    EXPECT_EQ(out.conf_slope, c.conf_slope);
    EXPECT_EQ(out.power_spatial_control_th, c.spatial_th);
    EXPECT_EQ(out.power_spatial_control_slope, c.spatial_slope);
    EXPECT_EQ(out.power_spatial_control_multiply_factor, 30);
    EXPECT_EQ(vec(out.inv_spatial_model), std::vector<int32_t>(16, 64));
    EXPECT_EQ(vec(out.hist_vals), std::vector<int32_t>(256, 0));
  }
}

// With self_calibration set to 0, apu_alpha_power is expected to be 0 at 1920 x 1080, where
// FrameGeometry expects 19 from the defaults.
TEST(Cas10, TuningCopiesAndFixedValues) {
  auto tuning = defaults<rux::jeb_rux_algo_cas_1_0_t>();
  tuning.unsharpm_radius = 13;
  tuning.signal_metric_low_th = 300;  // held to 255
  tuning.texture_low_th = 40;
  tuning.sharpening_power_texture = 20;
  tuning.self_calibration = 0;
  tuning.skin_smoothing = 40;  // not read
  Frame frame(1920, 1080);
  jeb_rux_isp_cas_1_0_t out;
  rux_test::poison(out);
  ASSERT_EQ(jeb_rux_compute_cas_1_0(&frame.entry, &tuning, nullptr, &out), 0);
  // These fifteen taps are what the kernel derives from unsharpm_radius 13 when the manual kernel
  // is off.
  EXPECT_EQ(vec(out.unsharpfilter), (std::vector<int32_t>{112, -10, 11, 14, 9, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(out.signal_metric_low_th, 255);
  EXPECT_EQ(out.texture_low_th, 40);
  EXPECT_EQ(out.sharpening_power_texture, 20);
  EXPECT_EQ(out.apu_alpha_power, 0);
  EXPECT_EQ(out.skin_smoothing, 21);
  EXPECT_EQ(out.os_us_delta_compression_factor, 75);
  EXPECT_EQ(vec(out.cu_power_luma_control_slope), (std::vector<int32_t>{410, 0, -205}));
  EXPECT_EQ(vec(out.skin_uv_ellipse), (std::vector<int32_t>{48, 32, 32}));
  EXPECT_EQ(vec(out.nm_lut), vec(tuning.noise_model));

  // The second call reuses out without poisoning it again, but the manual coefficients run from
  // -20 at i = 0 to 22 at i = 14, unlike the derived taps, so the comparison still proves the
  // filter was rewritten.
  tuning.unsharpm_manual_kernel_enable = 1;
  for (int i = 0; i < 15; ++i) tuning.unsharpm_manual_kernel_coeffs[i] = 3 * i - 20;
  ASSERT_EQ(jeb_rux_compute_cas_1_0(&frame.entry, &tuning, nullptr, &out), 0);
  EXPECT_EQ(vec(out.unsharpfilter), vec(tuning.unsharpm_manual_kernel_coeffs));
}

struct GateCase {
  std::string name;
  // Each flag decides whether the matching pointer is passed to the kernel or replaced by nullptr.
  bool entry, tuning, history;
  int32_t w, h, enable;
};

// Every gated case still returns 0 but sets enable to 0 and leaves the other sampled registers at
// the marker; only a null output pointer makes the kernel return -1.
TEST(Cas10, MissingInputsAndDisabled) {
  const std::vector<GateCase> cases = {
      {"no entry", false, true, true, 1920, 1080, 1},
      {"no tuning", true, false, true, 1920, 1080, 1},
      {"no history", true, true, false, 1920, 1080, 1},
      {"disabled", true, true, true, 1920, 1080, 0},
      // An empty output would divide by zero, a 1 x 1 output take log2(0): no usable history.
      {"0 x 0", true, true, true, 0, 0, 1},
      {"1 x 1", true, true, true, 1, 1, 1},
      {"negative", true, true, true, -1920, 1080, 1},
  };
  const auto tuning = defaults<rux::jeb_rux_algo_cas_1_0_t>();
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Frame frame(c.w, c.h, c.enable);
    // Cleared after construction because the Frame constructor always links history.
    if (!c.history) frame.entry.resolution_history = nullptr;
    jeb_rux_isp_cas_1_0_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_cas_1_0(c.entry ? &frame.entry : nullptr, c.tuning ? &tuning : nullptr, nullptr, &out),
              0);
    EXPECT_EQ(out.enable, 0);
    EXPECT_EQ(out.x_center, kUntouched);
    EXPECT_EQ(out.conf_slope, kUntouched);
    EXPECT_EQ(out.unsharpfilter[0], kUntouched);
  }
  // Created after the loop, so only the messages from the two calls below are captured, and they
  // must appear in this order.
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_cas_1_0(nullptr, &tuning, nullptr, nullptr), -1);
  // Entry and tuning are null here as well, yet the message names the missing output pointer.
  EXPECT_EQ(jeb_rux_compute_cas_lite_1_0(nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: cas_1_0: no valid output pointer.",
                                                   "JEBRUX: ERROR: cas_lite_1_0: no valid output pointer."}));
}

// Unlike cas_1_0, the lite kernel is expected to write a single kernel1 tap and four kernel7 taps,
// set yuv420_format to 1 and leave upscale150 at 0.
TEST(CasLite10, Registers) {
  auto tuning = defaults<rux::jeb_rux_algo_cas_lite_1_0_t>();
  tuning.unsharpm_radius = 20;
  tuning.texture_slope = 300;  // held to 255
  tuning.alfa_us = 7;
  Frame frame(1920, 1080);
  jeb_rux_isp_cas_lite_1_0_t out;
  rux_test::poison(out);
  ASSERT_EQ(jeb_rux_compute_cas_lite_1_0(&frame.entry, &tuning, nullptr, &out), 0);
  EXPECT_EQ(out.enable, 1);
  EXPECT_EQ(out.yuv420_format, 1);
  EXPECT_EQ(out.upscale150, 0);
  EXPECT_EQ(out.kernel1, 6183);
  EXPECT_EQ(vec(out.kernel7), (std::vector<int32_t>{-3, -29, -19, -1}));
  EXPECT_EQ(out.texture_slope, 255);
  EXPECT_EQ(out.alfa_us, 7);
  // The same area law as cas_1_0: 19 for 1920 x 1080.
  EXPECT_EQ(out.apu_alpha_power, 19);
  EXPECT_EQ(out.texture_noise_regulator, 6);
  EXPECT_EQ(vec(out.nm_lut), vec(tuning.noise_model));

  tuning.unsharpm_manual_kernel_enable = 1;
  // 16383 is 2^14 - 1, the largest value kernel1 is expected to hold.
  tuning.unsharpm_manual_kernel1 = 20000;  // held to 16383
  ASSERT_EQ(jeb_rux_compute_cas_lite_1_0(&frame.entry, &tuning, nullptr, &out), 0);
  EXPECT_EQ(out.kernel1, 16383);
  EXPECT_EQ(vec(out.kernel7), vec(tuning.unsharpm_manual_kernel7));
}

// Gating differs from cas_1_0: without history the kernel still writes a fixed register set, while
// when disabled it writes only the three enable words.
TEST(CasLite10, MissingInputsAndDisabled) {
  const auto tuning = defaults<rux::jeb_rux_algo_cas_lite_1_0_t>();
  {
    // No history: the fixed set with the three enable words 0.
    Frame frame(1920, 1080);
    frame.entry.resolution_history = nullptr;
    jeb_rux_isp_cas_lite_1_0_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_cas_lite_1_0(&frame.entry, &tuning, nullptr, &out), 0);
    EXPECT_EQ(out.enable, 0);
    EXPECT_EQ(out.yuv420_format, 0);
    EXPECT_EQ(out.upscale150, 0);
    // These fixed values do not depend on the tuning's radius or noise model.
    EXPECT_EQ(out.kernel1, 6384);
    EXPECT_EQ(vec(out.kernel7), (std::vector<int32_t>{4, 28, 19, 1}));
    EXPECT_EQ(out.nm_lut[2], 105);
    EXPECT_EQ(out.apu_alpha_power, 164);
  }
  {
    Frame frame(1920, 1080, 0);
    jeb_rux_isp_cas_lite_1_0_t out;
    rux_test::poison(out);
    ASSERT_EQ(jeb_rux_compute_cas_lite_1_0(&frame.entry, &tuning, nullptr, &out), 0);
    EXPECT_EQ(out.enable, 0);
    EXPECT_EQ(out.yuv420_format, 0);
    EXPECT_EQ(out.upscale150, 0);
    // When disabled, the kernel is expected to leave the tap and power registers as the poison
    // left them.
    EXPECT_EQ(out.kernel1, kUntouched);
    EXPECT_EQ(out.apu_alpha_power, kUntouched);
  }
}

}  // namespace
