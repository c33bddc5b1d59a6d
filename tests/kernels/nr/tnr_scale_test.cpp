// Temporal noise reduction input scaling (tnr_scale_1_0): computed only when enabled with 1 and
// scaling; every other case is the bypass. Expected registers worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "layout/kernel_id.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// Builds a 1920x1080 input scaled down to 960x540 at 10 bits in and out, under the 60056
// identifier. The six-knot bit-reduction curve's x, y and slope values are what the computed cases
// expect to find copied into the record.
struct ScaleInputs {
  rux::jeb_rux_algo_tnr_scale_1_0_t tuning{};
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(1920, 1080, 960, 540);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::tnr_scale_1_0_60056, 1, &resolution, 10, 10);
  ScaleInputs() {
    rux::init(&tuning);
    const int32_t x[6] = {0, 100, 700, 1500, 3000, 4095};
    const int32_t y[5] = {0, 50, 400, 900, 2000};
    const int32_t slope[5] = {2048, 2389, 2560, 3004, 3670};
    for (int i = 0; i < 6; ++i) tuning.cu_bit_reduce_x[i] = x[i];
    for (int i = 0; i < 5; ++i) tuning.cu_bit_reduce_y[i] = y[i];
    for (int i = 0; i < 5; ++i) tuning.cu_bit_reduce_slope[i] = slope[i];
  }
};

// Poison value placed in the expected rows for registers the kernel must leave unwritten.
constexpr int32_t U = rux_test::kUntouched;

TEST(TnrScaleKernel, ComputedAndBypassed) {
  struct Case {
    const char* what;
    int32_t enable;
    int32_t out_w, out_h;
    uint32_t in_bpp, out_bpp;
    // enable, inWidth, inHeight, bitReductionBypass, inputShift, first curve x
    int32_t expected[6];
    bool logs_depths;
  };
  // Bypass rows expect enable 0, a 2x2 input size and bitReductionBypass 1. Computed rows expect
  // the input size and an inputShift of 12 minus the input depth: 10 gives 2, and 18 gives -6 with
  // no clamp. A depth of 8 or 0 keeps the computed geometry but turns bit reduction off. Differing
  // widths alone (1920x540) are enough to compute.
  const Case cases[] = {
      {"10 bits: shift 2 and the curve", 1, 960, 540, 10, 10, {1, 1920, 1080, 0, 2, 0}, false},
      {"8 bits: no bit reduction", 1, 960, 540, 8, 10, {1, 1920, 1080, 1, U, U}, false},
      {"no depth given", 1, 960, 540, 0, 10, {1, 1920, 1080, 1, U, U}, false},
      {"18 bits: shift -6 unclamped", 1, 1920, 540, 18, 12, {1, 1920, 1080, 0, -6, 0}, false},
      {"enable 2 bypasses", 2, 960, 540, 10, 10, {0, 2, 2, 1, U, U}, false},
      {"equal sizes bypass", 1, 1920, 1080, 10, 10, {0, 2, 2, 1, U, U}, false},
      {"equal sizes, other depths", 1, 1920, 1080, 10, 12, {0, 2, 2, 1, U, U}, true},
      {"disabled", 0, 960, 540, 12, 10, {0, 2, 2, 1, U, U}, true},
  };
  // Each case starts from fresh inputs, so no edit from an earlier case leaks into the next.
  for (const Case& c : cases) {
    ScaleInputs in;
    in.entry.enable = c.enable;
    in.resolution.output_width = c.out_w;
    in.resolution.output_height = c.out_h;
    in.entry.input_bpp = c.in_bpp;
    in.entry.output_bpp = c.out_bpp;
    jeb_rux_isp_tnr_scale_1_0_t r;
    // Poisoning first lets the untouched checks below tell skipped registers apart from registers
    // written with zero.
    rux_test::poison(r);
    // Captures only what the kernel logs while this object is in scope.
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_tnr_scale_1_0(&in.entry, &in.tuning, &r), 0) << c.what;
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.enable, c.expected[0]);
    EXPECT_EQ(r.inWidth, c.expected[1]);
    EXPECT_EQ(r.inHeight, c.expected[2]);
    EXPECT_EQ(r.bitReductionBypass, c.expected[3]);
    EXPECT_EQ(r.inputShift, c.expected[4]);
    EXPECT_EQ(r.cu_bit_reduce_x[0], c.expected[5]);
    // A first x knot of 0 marks the rows where the curve is copied; all other rows expect the y
    // and slope tables to stay poisoned.
    if (c.expected[5] == 0) {
      EXPECT_EQ(r.cu_bit_reduce_x[5], 4095);
      EXPECT_EQ(r.cu_bit_reduce_y[4], 2000);
      EXPECT_EQ(r.cu_bit_reduce_slope[0], 2048);
      EXPECT_EQ(r.cu_bit_reduce_slope[4], 3670);
    } else {
      EXPECT_TRUE(rux_test::untouched(r.cu_bit_reduce_y));
      EXPECT_TRUE(rux_test::untouched(r.cu_bit_reduce_slope));
    }
    // The error is logged only when a bypass meets differing input and output depths, as in the
    // last two rows. Equal depths bypass silently.
    if (c.logs_depths) {
      char expected[200];
      std::snprintf(expected, sizeof expected,
                    "JEBRUX: ERROR: TNR_Scale_1_0 (uuid 60056) is set to be bypassed although the configured input "
                    "bpp (%u) is different than the output bpp (%u)",
                    c.in_bpp, c.out_bpp);
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_EQ(log.lines()[0].text, expected);
      // Level 0 is the error level here.
      EXPECT_EQ(log.lines()[0].level, 0);
    } else {
      EXPECT_TRUE(log.lines().empty());
    }
  }
}

// A missing entry or a missing tuning record falls back to the bypass defaults, returns 0 and logs
// one line. Only a missing output returns -1.
TEST(TnrScaleKernel, MissingInputs) {
  ScaleInputs in;
  jeb_rux_isp_tnr_scale_1_0_t r;
  for (const bool entry : {false, true}) {
    rux_test::poison(r);
    rux_test::LogCapture log;
    // On the false pass only the tuning is given, and on the true pass only the entry, so each
    // missing input is tried alone.
    EXPECT_EQ(jeb_rux_compute_tnr_scale_1_0(entry ? &in.entry : nullptr, entry ? nullptr : &in.tuning, &r), 0);
    EXPECT_EQ(r.enable, 0);
    EXPECT_EQ(r.inWidth, 2);
    EXPECT_EQ(r.inHeight, 2);
    EXPECT_EQ(r.bitReductionBypass, 1);
    EXPECT_TRUE(rux_test::untouched(r.inputShift));
    EXPECT_TRUE(rux_test::untouched(r.cu_bit_reduce_x));
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string prefix =
        "JEBRUX: ERROR: Mandatory parameters missing. tnr_scale_1_0 uses defaults. Rux inputs: run_kernels: ";
    // Only the prefix is compared, because the rest of the line lists the inputs.
    EXPECT_EQ(log.lines()[0].text.compare(0, prefix.size(), prefix), 0) << log.lines()[0].text;
  }
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_tnr_scale_1_0(&in.entry, &in.tuning, nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: tnr_scale_1_0: no valid output pointer.");
}

// The same kernel serves the three identifiers.
TEST(TnrScaleKernel, EveryIdentifier) {
  // Each identifier with the default inputs yields the same computed enable and the same shift of
  // 2.
  for (const jeb_rux_uuid uuid : {id::tnr_scale_1_0_33723, id::tnr_scale_1_0_44886, id::tnr_scale_1_0_60056}) {
    ScaleInputs in;
    in.entry.kernel_uuid = uuid;
    jeb_rux_isp_tnr_scale_1_0_t r;
    rux_test::poison(r);
    EXPECT_EQ(jeb_rux_compute_tnr_scale_1_0(&in.entry, &in.tuning, &r), 0);
    EXPECT_EQ(r.enable, 1);
    EXPECT_EQ(r.inputShift, 2);
  }
}

}  // namespace
