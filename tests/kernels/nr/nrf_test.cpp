// Noise reduction filter (nrf_6_00): the denoise power drives the history, threshold and spatial
// registers. Expected registers worked out by hand in the comments.
#include "rux/records/isp/nrf.h"

#include <gtest/gtest.h>

#include <array>

#include "layout/kernel_id.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/noise_reduction.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

// Each case builds a fresh NrfInputs, so no tuning or entry change can carry from one case into
// the next; the entry comes from make_run_kernel for nrf_6_00 and is used as built unless a case
// sets enable.
struct NrfInputs {
  rux::jeb_rux_algo_nrf_6_00_t tuning{};
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::nrf_6_00);
  // rux::init runs first so the fixed values below overwrite its defaults;
  // hot_pixel_correction_power 5 is what makes every hot-pixel register 10 in the first test, and
  // the chroma, RGB and CUI values are expected back unchanged in the record.
  NrfInputs() {
    rux::init(&tuning);
    tuning.hot_pixel_enable = 1;
    tuning.hot_pixel_correction_power = 5;
    tuning.chroma_denoise_enable = 0;
    tuning.rgb_input = 1;
    tuning.enable_cui_manual_bar = 1;
    tuning.cui_strength_value = 40;
  }
};

using W9 = std::array<int32_t, 9>;
using P6 = std::array<int32_t, 6>;
using H8 = std::array<int32_t, 8>;

// The fields go in index order, so the last element (wd22) is the centre at squared distance 0 and
// wd00 the farthest at distance^2 8; this is the order the worked weight comments follow.
W9 weights_y(const jeb_rux_isp_nrf_6_00_t& r) {
  return {r.DnY_wd00, r.DnY_wd01, r.DnY_wd02, r.DnY_wd10, r.DnY_wd11, r.DnY_wd12, r.DnY_wd20, r.DnY_wd21, r.DnY_wd22};
}
// The first test compares this with the same expected row as weights_y, so V and luma weights must
// be equal at every power.
W9 weights_v(const jeb_rux_isp_nrf_6_00_t& r) {
  return {r.DnV_wd00, r.DnV_wd01, r.DnV_wd02, r.DnV_wd10, r.DnV_wd11, r.DnV_wd12, r.DnV_wd20, r.DnV_wd21, r.DnV_wd22};
}
// Six ascending luma thresholds; at power 0 all six are 0.
P6 thresholds_y(const jeb_rux_isp_nrf_6_00_t& r) {
  return {r.DnY_prt0, r.DnY_prt1, r.DnY_prt2, r.DnY_prt3, r.DnY_prt4, r.DnY_prt5};
}
// The U thresholds must equal the luma ones; the V set is checked only through DnV_prt5.
P6 thresholds_u(const jeb_rux_isp_nrf_6_00_t& r) {
  return {r.DnU_prt0, r.DnU_prt1, r.DnU_prt2, r.DnU_prt3, r.DnU_prt4, r.DnU_prt5};
}
// In the order of the rule table: maximum history, history increase, STAD, ASD, complexity,
// moving pixel, low temporal difference, temporal difference.
H8 history(const jeb_rux_isp_nrf_6_00_t& r) {
  // Index order here is the order of every expected H8 row, e.g. power 10 gives maximum history
  // 154 first and temporal difference 1185 last.
  return {r.Denoise_Maximum_History,
          r.Denoise_History_Increase,
          r.Denoise_STAD_Threshold,
          r.Denoise_ASD_Threshold,
          r.Denoise_Threshold_for_Sum_of_Complexity_Measure,
          r.Denoise_Moving_Pixel_Threshold,
          r.Low_Temporal_Difference_Threshold,
          r.Temporal_Difference_Threshold};
}
// The first two entries are the same registers as in history(); the other six are the chroma
// registers, which every test expects to match the luma ones.
H8 chroma_history(const jeb_rux_isp_nrf_6_00_t& r) {
  return {r.Denoise_Maximum_History,
          r.Denoise_History_Increase,
          r.Chroma_Denoise_STAD_Threshold,
          r.Chroma_Denoise_ASD_Threshold,
          r.Chroma_Denoise_Threshold_for_Sum_of_Complexity_Measure,
          r.Chroma_Denoise_Moving_Pixel_Threshold,
          r.Chroma_Low_Temporal_Difference_Threshold,
          r.Chroma_Denoise_Temporal_Difference_Threshold};
}

// The centre weight is 31 at every power, while the off-centre weights, the thresholds and the
// history values rise with the power from their power-0 values.
TEST(NrfKernel, DenoisePowerDrivesTheRegisters) {
  struct Case {
    int32_t p;
    W9 weights;
    P6 thresholds;
    H8 history;
  };
  // Each row holds the power, nine weights in weights_y order, six thresholds and eight history
  // values in history() order; the power-63 row has no derivation and is the largest power tested.
  const Case cases[] = {
      // sigma 0.01: only the centre survives; thresholds 0; floor(base).
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 31}, {0, 0, 0, 0, 0, 0}, {140, 4, 512, 256, 256, 0, 767, 1023}},
      // sigma = 800 / 1023 = 0.78201, 2 sigma^2 = 1.22308: distance^2 8 -> 31 x 0.00144 = 0.04 -> 0;
      // 5 -> 0.52 -> 1; 4 -> 1.18 -> 1; 2 -> 6.04 -> 6; 1 -> 13.69 -> 14. v = 960: 124.1, 245.6,
      // 365.8, 493.1, 675.8, 923.4. History: 154.29, 5.75, 906.9, 540.3, 540.3, 0.32, 889.2, 1185.5.
      {10, {0, 1, 1, 1, 6, 14, 1, 14, 31}, {124, 246, 366, 493, 676, 923}, {154, 5, 906, 540, 540, 0, 889, 1185}},
      // sigma = 2.50244: 16.37, 20.80, 22.53, 26.43, 28.62. v = 3072.
      {32,
       {16, 21, 23, 21, 26, 29, 23, 29, 31},
       {397, 786, 1170, 1578, 2163, 2955},
       {185, 9, 1775, 1165, 1165, 1, 1157, 1543}},
      {63,
       {26, 28, 29, 28, 30, 30, 29, 30, 31},
       {782, 1547, 2304, 3106, 4258, 5818},
       {230, 15, 3000, 2047, 2047, 2, 1535, 2047}},
  };
  for (const Case& c : cases) {
    NrfInputs in;
    in.tuning.denoise_power = c.p;
    jeb_rux_isp_nrf_6_00_t r;
    // Poisoning fills the record with the kUntouched marker, so a register the kernel skips fails
    // the comparison instead of matching leftover stack memory.
    rux_test::poison(r);
    // ASSERT ends the case on a failed call, so the checks below never read a record the kernel
    // did not fill.
    ASSERT_EQ(jeb_rux_compute_nrf_6_00(&in.entry, &in.tuning, &r), 0);
    SCOPED_TRACE(c.p);
    EXPECT_EQ(weights_y(r), c.weights);
    EXPECT_EQ(weights_v(r), c.weights);
    // Of the U weights only wd12, index 5 of the row, is checked.
    EXPECT_EQ(r.DnU_wd12, c.weights[5]);
    EXPECT_EQ(thresholds_y(r), c.thresholds);
    EXPECT_EQ(thresholds_u(r), c.thresholds);
    EXPECT_EQ(r.DnV_prt5, c.thresholds[5]);
    EXPECT_EQ(history(r), c.history);
    EXPECT_EQ(chroma_history(r), c.history);
    // The Wr tables do not depend on the power: the same six values for luma and V in every case.
    EXPECT_EQ((P6{r.DnY_Wr0, r.DnY_Wr1, r.DnY_Wr2, r.DnY_Wr3, r.DnY_Wr4, r.DnY_Wr5}), (P6{31, 26, 20, 13, 6, 2}));
    EXPECT_EQ((P6{r.DnV_Wr0, r.DnV_Wr1, r.DnV_Wr2, r.DnV_Wr3, r.DnV_Wr4, r.DnV_Wr5}), (P6{31, 26, 20, 13, 6, 2}));
    // Validation_mode is 1 for computed registers but 0 in the default set written for disabled or
    // incomplete inputs.
    EXPECT_EQ(r.Validation_mode, 1);
    EXPECT_EQ(r.Bypass, 0);
    EXPECT_EQ(r.Chroma_Denoise_Enable, 0);
    EXPECT_EQ(r.RGB_input, 1);
    EXPECT_EQ(r.Enable_CUI_Manual_Bar, 1);
    EXPECT_EQ(r.CUI_Strength_Value, 40);
    EXPECT_EQ(r.Hot_Pixel_Enable, 1);
    for (const int32_t v : {r.Hot_Pixel_Y_Threshold, r.Hot_Pixel_Y_Count, r.Hot_Pixel_U_Threshold, r.Hot_Pixel_U_Count,
                            r.Hot_Pixel_V_Threshold, r.Hot_Pixel_V_Count}) {
      EXPECT_EQ(v, 10);  // 15 - 5
    }
    // Unlike the other registers, this one does not follow the power.
    EXPECT_EQ(r.Initial_Denoise_History, 32);  // a fixed register at its default
  }
}

// Spatial only: the four STAD and temporal-difference thresholds are 0, the other history registers
// keep their stream-constant (default) values, the spatial part is still computed.
TEST(NrfKernel, SpatialOnlyMode) {
  // Spatial-only mode still takes the spatial part from the power: weights and thresholds equal
  // the power-32 row of the first test.
  NrfInputs in;
  in.tuning.denoise_power = 32;
  in.tuning.spatial_only_mode = 1;
  // A tuning bypass does not stop the computation; it only comes out as Bypass 1.
  in.tuning.bypass = 1;
  jeb_rux_isp_nrf_6_00_t r;
  rux_test::poison(r);
  ASSERT_EQ(jeb_rux_compute_nrf_6_00(&in.entry, &in.tuning, &r), 0);
  // 208 and 8 are the default maximum history and increase; the defaults for the other four
  // thresholds are 512, 512, 2 and 0.
  EXPECT_EQ(history(r), (H8{208, 8, 0, 512, 512, 2, 0, 0}));
  EXPECT_EQ(chroma_history(r), (H8{208, 8, 0, 512, 512, 2, 0, 0}));
  EXPECT_EQ(weights_y(r), (W9{16, 21, 23, 21, 26, 29, 23, 29, 31}));
  EXPECT_EQ(thresholds_y(r), (P6{397, 786, 1170, 1578, 2163, 2955}));
  EXPECT_EQ(r.Bypass, 1);
}

// A disabled kernel writes the defaults with Bypass 1, missing inputs the defaults with Bypass 0;
// a missing record is -1 with its message.
TEST(NrfKernel, DisabledAndMissingInputs) {
  // entry and tuning pick whether the pointer or nullptr is passed; enable is copied into
  // entry.enable before the call.
  struct Case {
    const char* what;
    bool entry, tuning;
    int32_t enable;
    int32_t bypass;
  };
  const Case cases[] = {
      {"disabled", true, true, 0, 1},
      {"no entry", false, true, 1, 0},
      {"no tuning", true, false, 1, 0},
  };
  for (const Case& c : cases) {
    NrfInputs in;
    in.entry.enable = c.enable;
    // Power 63 would give weights {26, 28, ...}, so getting the default weights {8, 10, ...} below
    // shows the power was not used.
    in.tuning.denoise_power = 63;
    jeb_rux_isp_nrf_6_00_t r;
    rux_test::poison(r);
    // Every case returns 0: only a null output record makes the kernel fail.
    ASSERT_EQ(jeb_rux_compute_nrf_6_00(c.entry ? &in.entry : nullptr, c.tuning ? &in.tuning : nullptr, &r), 0);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.Bypass, c.bypass);
    EXPECT_EQ(history(r), (H8{208, 8, 0, 512, 512, 2, 0, 0}));
    EXPECT_EQ(weights_y(r), (W9{8, 10, 10, 10, 11, 12, 10, 12, 12}));
    EXPECT_EQ(thresholds_y(r), (P6{192, 256, 512, 640, 896, 1280}));
    EXPECT_EQ(r.Validation_mode, 0);
    EXPECT_EQ(r.Hot_Pixel_Y_Threshold, 8);
    EXPECT_EQ(r.Chroma_Denoise_Enable, 1);
  }
  // A fresh NrfInputs with valid entry and tuning leaves the null output pointer as the only cause
  // of the -1.
  NrfInputs in;
  // The capture collects log lines while it lives, so the assertions see only the line logged by
  // the call below.
  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_nrf_6_00(&in.entry, &in.tuning, nullptr), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: nrf_6_00: no valid output pointer.");
}

}  // namespace
