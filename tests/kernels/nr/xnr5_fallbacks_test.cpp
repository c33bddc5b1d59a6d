// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: the pass-through copy, fallbacks and failures,
// and xnr_5_2's local chroma suppression and powers. Expected registers are worked out by hand.
#include <gtest/gtest.h>

#include "kernels/nr/xnr5_fixture.h"

namespace xnr5_test {
namespace {

// Runs xnr_5_1 and xnr_5_2 into output records pre-filled with a poison word, so a field the
// kernel skips still reads kUntouched and can be told from a written one. The pass-through cases
// show that xnr_5_1 copies its pass-through record when the flag is 1 and computes the frame when
// it is 2. The fallback cases drop one input at a time and compare the whole record byte for byte
// with the defaults, an all-zero record or the untouched poison. The last test traces how xnr_5_2
// derives the local chroma suppression slopes from the knots.
TEST(Xnr5Kernels, PassThroughCopy) {
  struct Case {
    // flag goes to pass_through_RUX_flag, pt_bypass to the pass-through top_xnr_bypass and enable
    // to the run entry; copied and top_bypass are what the output must show.
    int32_t flag, pt_bypass, enable;
    bool copied;
    int32_t top_bypass;
  };
  const Case cases[] = {
      {1, 0, 1, true, 0},
      {1, 1, 1, true, 1},
      // flag 2: the computed road.
      {2, 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    // The label packs flag and bypass into one number: 10, 11 and 20 for the three cases.
    SCOPED_TRACE(c.flag * 10 + c.pt_bypass);
    Xnr5Inputs in;
    in.passthrough.pass_through_RUX_flag = c.flag;
    in.passthrough.top_xnr_bypass = c.pt_bypass;
    in.passthrough.hf_blf_noisemodel_weight_uv_y = 77;
    in.passthrough.mf_blf_2dfir_luma_coefs[3] = 9;
    in.passthrough.top_viir_coefs_a[1] = -7;
    in.passthrough.lf_blf_iir_alpha_y = 100;
    // 60000 is out of range: the copied vlf_blf_iir_alpha_y comes out as 4095, the same as the uv
    // alpha set below it.
    in.passthrough.vlf_blf_iir_alpha_y = 60000;
    in.passthrough.vlf_blf_iir_alpha_uv = 4095;
    in.passthrough.vhf_min_distance_clamp = 33;
    in.passthrough.hf_blf_2dfir_dcdc_thresh_y_u = 123456;
    in.entry.enable = c.enable;
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    EXPECT_EQ(r->top_xnr_bypass, c.top_bypass);
    // Bypass and the frame size do not come from the pass-through record: in every case Bypass is
    // 0 and the size is the 1920 x 1080 of the resolution history.
    EXPECT_EQ(r->Bypass, 0);
    EXPECT_EQ((Ints{r->top_frame_width, r->mf_frame_height}), (Ints{1920, 1080}));
    if (c.copied) {
      EXPECT_EQ(r->hf_blf_noisemodel_weight_uv_y, 77);
      EXPECT_EQ(r->mf_blf_2dfir_luma_coefs[3], 9);
      EXPECT_EQ(r->top_viir_coefs_a[1], -7);
      EXPECT_EQ(r->lf_blf_iir_alpha_y, 100);
      EXPECT_EQ(r->vlf_blf_iir_alpha_y, 4095);
      EXPECT_EQ(r->vlf_blf_iir_alpha_uv, 4095);
      EXPECT_EQ(r->vhf_min_distance_clamp, 33);
      EXPECT_EQ(r->hf_blf_2dfir_dcdc_thresh_y_u, 123456u);
      // Every field is written: no word keeps the poison.
      std::size_t untouched = 0;
      // The record is read as 32-bit words; a word still equal to kUntouched was never written by
      // the copy.
      const auto* bytes = reinterpret_cast<const int32_t*>(r.get());
      for (std::size_t i = 0; i < sizeof *r / 4; ++i) untouched += bytes[i] == rux_test::kUntouched ? 1 : 0;
      EXPECT_EQ(untouched, 0u);
    } else {
      EXPECT_NE(r->hf_blf_noisemodel_weight_uv_y, 77);
      // With flag 2 computed values replace the pass-through ones: -7 becomes -1666 and the clamp
      // 33 becomes 0.
      EXPECT_EQ(r->top_viir_coefs_a[1], -1666);
      EXPECT_EQ(r->vhf_min_distance_clamp, 0);
    }
  }
}

TEST(Xnr5Kernels, Xnr51FallbacksAndFailures) {
  // Three expected records: the kernel defaults, all zero bytes, and a poisoned record never
  // handed to a kernel, for the call that must write nothing.
  jeb_rux_isp_xnr_5_1_t defaults;
  set_default_values(&defaults);
  jeb_rux_isp_xnr_5_1_t zero;
  std::memset(&zero, 0, sizeof zero);
  auto untouched = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
  struct Case {
    const char* what;
    void (*setup)(Xnr5Inputs&);
    int32_t result;
    const jeb_rux_isp_xnr_5_1_t* expected;
  };
  const Case cases[] = {
      {"no history", [](Xnr5Inputs& in) { in.entry.resolution_history = nullptr; }, 0, &defaults},
      {"empty crop",
       [](Xnr5Inputs& in) {
         // The crop array is left, top, right, bottom: 60 + 40 removes the whole width of 100,
         // leaving an empty frame that yields the defaults.
         in.history = rux_test::make_resolution(100, 100, 100, 100, {60, 0, 40, 0});
       },
       0, &defaults},
      {"disabled", [](Xnr5Inputs& in) { in.entry.enable = 0; }, 0, &zero},
      // An enabled dol record needs the dlexa results and the general data: -1, record untouched.
      {"dol without dlexa", [](Xnr5Inputs& in) { in.dol.enable = 1; }, -1, untouched.get()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Xnr5Inputs in;
    c.setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    // An expected -1 marks the one case that passes a null dlexa pointer.
    const bool no_dlexa = c.result == -1;
    in.entry.kernel_uuid = id::xnr_5_1;
    const int32_t result =
        jeb_rux_compute_xnr_5_1(&in.entry, in.shading.get(), &in.tuning1, &in.passthrough, &in.general, &in.exposure,
                                &in.wb, &in.dol, no_dlexa ? nullptr : &in.dlexa, r.get());
    EXPECT_EQ(result, c.result);
    // The whole record is compared byte for byte, so a fallback that writes one stray field fails
    // here.
    EXPECT_EQ(std::memcmp(r.get(), c.expected, sizeof *r), 0);
  }
  // Missing entry, pass-through or tuning.
  Xnr5Inputs in;
  auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
  EXPECT_EQ(jeb_rux_compute_xnr_5_1(nullptr, in.shading.get(), &in.tuning1, &in.passthrough, &in.general, &in.exposure,
                                    &in.wb, &in.dol, &in.dlexa, r.get()),
            0);
  EXPECT_EQ(std::memcmp(r.get(), &defaults, sizeof *r), 0);
  // Re-poisoned so the next call must write the defaults itself instead of leaving the first
  // call's output in place.
  rux_test::poison(*r);
  EXPECT_EQ(jeb_rux_compute_xnr_5_1(&in.entry, in.shading.get(), &in.tuning1, nullptr, &in.general, &in.exposure,
                                    &in.wb, &in.dol, &in.dlexa, r.get()),
            0);
  EXPECT_EQ(std::memcmp(r.get(), &defaults, sizeof *r), 0);
  // No re-poison is needed: a null tuning yields the all-zero record, which differs from the
  // defaults left by the call before.
  EXPECT_EQ(jeb_rux_compute_xnr_5_1(&in.entry, in.shading.get(), nullptr, &in.passthrough, &in.general, &in.exposure,
                                    &in.wb, &in.dol, &in.dlexa, r.get()),
            0);
  EXPECT_EQ(std::memcmp(r.get(), &zero, sizeof *r), 0);
  // From here the log lines are collected; a null output pointer returns -1 and logs exactly one
  // error line.
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(static_cast<jeb_rux_isp_xnr_5_1_t*>(nullptr)), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: xnr_5_1: no valid output pointer."});
}

TEST(Xnr5Kernels, Xnr52FallbacksAndFailures) {
  struct Case {
    const char* what;
    void (*setup)(Xnr5Inputs&);
    bool with_dlexa;
    int32_t result;
    bool bypass_only;  // only the two bypass fields written (1), else the full record
  };
  const Case cases[] = {
      {"disabled", [](Xnr5Inputs& in) { in.entry.enable = 0; }, true, 0, true},
      {"no history", [](Xnr5Inputs& in) { in.entry.resolution_history = nullptr; }, true, 0, true},
      // An enabled dol record computes the frame even for a disabled entry, bypassed at the top.
      {"disabled with dol",
       [](Xnr5Inputs& in) {
         in.entry.enable = 0;
         in.dol.enable = 1;
       },
       true, 0, false},
      {"dol without dlexa", [](Xnr5Inputs& in) { in.dol.enable = 1; }, false, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Xnr5Inputs in;
    c.setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
    in.entry.kernel_uuid = id::xnr_5_2;
    const int32_t result =
        jeb_rux_compute_xnr_5_2(&in.entry, in.shading.get(), &in.tuning2, &in.plc, &in.general, &in.exposure, &in.wb,
                                &in.dol, c.with_dlexa ? &in.dlexa : nullptr, nullptr, nullptr, r.get());
    EXPECT_EQ(result, c.result);
    if (c.result == -1) {
      // A failed run leaves every byte poisoned: the first touched offset must equal the record
      // size.
      EXPECT_EQ(rux_test::first_touched(r.get(), sizeof *r), sizeof *r);
    } else if (c.bypass_only) {
      // A disabled entry or a missing history writes only the two bypass flags, both 1; the other
      // fields keep kUntouched.
      EXPECT_EQ((Ints{r->top_xnr_bypass, r->Bypass}), (Ints{1, 1}));
      EXPECT_EQ(r->top_frame_width, rux_test::kUntouched);
      EXPECT_EQ(r->hf_lcs_cu_slope[0], rux_test::kUntouched);
    } else {
      EXPECT_EQ((Ints{r->top_xnr_bypass, r->Bypass}), (Ints{1, 0}));
      // The width 1920 and chm gain 3 show that the record past the bypass flags was filled.
      EXPECT_EQ(r->top_frame_width, 1920);
      EXPECT_EQ(r->hf_lcs_chm_gain, 3u);
    }
  }
  rux_test::LogCapture log;
  Xnr5Inputs in;
  EXPECT_EQ(in.run(static_cast<jeb_rux_isp_xnr_5_2_t*>(nullptr)), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: xnr_5_2: no valid output pointer."});
}

TEST(Xnr5Kernels, Xnr52LocalChromaSuppressionAndPowers) {
  struct Case {
    const char* what;
    Ints x, y;
    Ints slopes;
  };
  const Case cases[] = {
      // 51 apart, 51 up, the last to 255: all 16.
      {"even", {0, 51, 102, 153, 204, 255}, {0, 51, 102, 153, 204}, {16, 16, 16, 16, 16}},
      // One apart, 100 up: 1600 -> 511; (0 - 100) / 99 x 16 = -16.2 -> -16; equal knots rising by 50:
      // 511; (0 - 50) / 100 x 16 = -8; the last (255 - 0) / (255 - 200) x 16 = 74.2 -> 74.
      {"steep, equal knots rising", {0, 1, 100, 100, 200, 255}, {0, 100, 0, 50, 0}, {511, -16, 511, -8, 74}},
      // (50 - 100) / 99 x 16 = -8.1 -> -8; equal knots falling by 50: -512; 0; 74.
      {"equal knots falling", {0, 1, 100, 100, 200, 255}, {0, 100, 50, 0, 0}, {511, -8, -512, 0, 74}},
      // 10 / 50 x 16 = 3.2 -> 3; equal knots, equal values (0 / 0): -512; 10 / 100 x 16 = 1.6 -> 2;
      // 10 / 50 x 16 = 3.2 -> 3; (255 - 40) / 55 x 16 = 62.5 -> 63.
      {"equal knots flat", {0, 50, 50, 150, 200, 255}, {10, 20, 20, 30, 40}, {3, -512, 2, 3, 63}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Xnr5Inputs in;
    // Six x knots bound five segments with one y each; a slope is 16 (y[i+1] - y[i]) / (x[i+1] -
    // x[i]), rounded and held to -512..511, with 255 as the end value of the last segment: even
    // case 51 / 51 x 16 = 16.
    std::copy(c.x.begin(), c.x.end(), in.tuning2.hf_lcs_cu_x);
    std::copy(c.y.begin(), c.y.end(), in.tuning2.hf_lcs_cu_y);
    // A value the knots cannot produce, so the output slopes are shown to be recomputed, not
    // copied.
    in.tuning2.hf_lcs_cu_slope[0] = 99;  // not read
    in.tuning2.hf_lcs_bypass = 0;
    in.tuning2.hf_lcs_thresh_high = 200;
    in.tuning2.hf_lcs_ylocal_size = 1;
    in.tuning2.vlf_power_y = 17;
    in.tuning2.hf_power_uv = 64;
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    EXPECT_EQ(ints(r->hf_lcs_cu_slope), c.slopes);
    EXPECT_EQ(ints(r->hf_lcs_cu_x), c.x);
    EXPECT_EQ(ints(r->hf_lcs_cu_y), c.y);
    // chm gain, the low threshold and mf_power_y are not set by the cases and come out the same in
    // each; the set fields come back as given.
    EXPECT_EQ(r->hf_lcs_chm_gain, 3u);
    EXPECT_EQ(r->hf_lcs_bypass, 0);
    EXPECT_EQ(r->hf_lcs_thresh_high, 200u);
    EXPECT_EQ(r->hf_lcs_thresh_low, 44u);
    EXPECT_EQ(r->hf_lcs_ylocal_size, 1u);
    EXPECT_EQ((Ints{r->vlf_power_y, r->hf_power_uv, r->mf_power_y}), (Ints{17, 64, 128}));
    EXPECT_EQ(ints(r->top_ds_2x_coefs), (Ints{1624, 1215, 386, -166, -199}));
    EXPECT_EQ(ints(r->top_ds_4x_coefs), (Ints{629, 592, 491, 351, 206, 86, 8}));
  }
}

}  // namespace
}  // namespace xnr5_test
