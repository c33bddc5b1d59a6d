// Five-band YUV noise reducers xnr_5_1 and xnr_5_2. Expected registers are worked out by hand in the
// comments. Linear values are given in 32 samples at 0, 33, ..., 1023; a flat curve of value c
// has the normalisation factors R(4096 / (128 c / 65535)) and R(4096 / (512 c / 65535)).
#include "rux/records/isp/xnr5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "platform/platform.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/xnr.h"
#include "rux/records/algo/xnr5_passthrough.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using Ints = std::vector<int32_t>;

template <typename T, std::size_t N>
Ints ints(const T (&a)[N]) {
  return Ints(a, a + N);
}

template <typename Tuning>
void flat_curves(Tuning& t, int32_t value) {
  for (auto* c : {t.hf_noisemodel_linear_values_y, t.hf_noisemodel_linear_values_u, t.hf_noisemodel_linear_values_v,
                  t.mf_noisemodel_linear_values_y, t.mf_noisemodel_linear_values_u, t.mf_noisemodel_linear_values_v,
                  t.lf_noisemodel_linear_values_y, t.lf_noisemodel_linear_values_u, t.lf_noisemodel_linear_values_v,
                  t.vlf_noisemodel_linear_values_y, t.vlf_noisemodel_linear_values_u, t.vlf_noisemodel_linear_values_v,
                  t.vhf_noisemodel_linear_values_y}) {
    std::fill(c, c + 32, value);
  }
}

// Inputs of both kernels; run1 / run2 call xnr_5_1 / xnr_5_2 with them.
struct Xnr5Inputs {
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::jeb_rux_algo_xnr5_1_t tuning1{};
  rux::jeb_rux_algo_xnr5_2_t tuning2{};
  rux::jeb_rux_algo_xnr5_1_passthrough_t passthrough{};
  rux::jeb_rux_algo_xnr5_plc_adaptation_t plc{};
  vuq_general_data_t general{};
  rux::jeb_rux_algo_exposure_parameters_t exposure{};
  rux::jeb_rux_algo_wb_gains_accurate_t wb{};
  rux::jeb_rux_algo_dol_1_0_t dol{};
  jeb_dlexa_results dlexa{};
  const jeb_qov_rgbir_t* rgbir = nullptr;
  const jeb_qov_gbce_results* gbce = nullptr;
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::xnr_5_1);
  Xnr5Inputs() {
    rux::init(shading.get());
    rux::init(&tuning1);
    rux::init(&tuning2);
    rux::init(&passthrough);
    rux::init(&plc);
    rux::init(&exposure);
    rux::init(&wb);
    rux::init(&dol);
    tuning1.xnr_bypass = 0;
    tuning2.xnr_bypass = 0;
    general.bit_depth_packed = 10;
    entry.resolution_history = &history;
  }
  // Applies `change` to both tunings.
  template <typename Change>
  void tune(Change change) {
    change(tuning1);
    change(tuning2);
  }
  int32_t run(jeb_rux_isp_xnr_5_1_t* r) {
    entry.kernel_uuid = id::xnr_5_1;
    return jeb_rux_compute_xnr_5_1(&entry, shading.get(), &tuning1, &passthrough, &general, &exposure, &wb, &dol,
                                   &dlexa, r);
  }
  int32_t run(jeb_rux_isp_xnr_5_2_t* r) {
    entry.kernel_uuid = id::xnr_5_2;
    return jeb_rux_compute_xnr_5_2(&entry, shading.get(), &tuning2, &plc, &general, &exposure, &wb, &dol, &dlexa, rgbir,
                                   gbce, r);
  }
};

// Runs `check` on the records of both kernels computed from the same inputs.
template <typename Setup, typename Check>
void for_both(Setup setup, Check check) {
  {
    SCOPED_TRACE("xnr_5_1");
    Xnr5Inputs in;
    setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    check(*r);
  }
  {
    SCOPED_TRACE("xnr_5_2");
    Xnr5Inputs in;
    setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    check(*r);
  }
}

TEST(Xnr5Kernels, BandLayout) {
  struct Case {
    int32_t j, y;
    Ints lengths;      // hf, mf, lf, vlf chroma filter lengths
    Ints nr_bypass;    // hf, mf, lf, vlf
    Ints low_off;      // vhf, hf, mf, lf, vlf low-band disables
    Ints dcdc;         // hf uv, mf uv, hf y, mf y bypasses
    Ints snrm_y;       // mf, lf luma ramp bypasses
    Ints mf, lf, vlf;  // luma coefficients
    Ints bits;         // mf, lf, vlf denominator bits
    Ints alphas;       // lf y, lf uv, vlf y, vlf uv
  };
  const Ints id10 = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const Ints id6 = {1, 0, 0, 0, 0, 0};
  const Ints mf2 = {36, 24, 16, 6, 4, 1, 0, 0, 0, 0};
  const Ints fir5 = {252, 210, 120, 45, 10, 1};
  const Case cases[] = {
      // Nothing filters: every band bypassed and cut off from the band below, identity sets.
      {0,
       15,
       {0, 0, 0, 0},
       {1, 1, 1, 1},
       {1, 1, 1, 1, 1},
       {1, 1, 1, 1},
       {1, 1},
       id10,
       id6,
       id6,
       {0, 0, 0},
       {0, 0, 0, 0}},
      // A negative size lies outside the tuning range: taken as 0.
      {-1,
       15,
       {0, 0, 0, 0},
       {1, 1, 1, 1},
       {1, 1, 1, 1, 1},
       {1, 1, 1, 1},
       {1, 1},
       id10,
       id6,
       id6,
       {0, 0, 0},
       {0, 0, 0, 0}},
      // J 4: hf 3, mf 1; w 4: m 1 (4, 2, 1 over 16), l = v = 0. K 1.
      {4,
       15,
       {3, 1, 0, 0},
       {0, 0, 1, 1},
       {0, 0, 1, 1, 1},
       {0, 1, 0, 1},
       {1, 1},
       {4, 2, 1, 0, 0, 0, 0, 0, 0, 0},
       id6,
       id6,
       {4, 0, 0},
       {0, 0, 0, 0}},
      // J 8, Y 15: chroma 3, 2, 3, 0; w 8: m 2, l 3 (20, 15, 6, 1 over 64, alpha R(4096 x 0.68) = 2785),
      // v 0; lf chroma alpha R(4096 x 0.79) = 3236. K 2.
      {8,
       15,
       {3, 2, 3, 0},
       {0, 0, 0, 1},
       {0, 0, 0, 1, 1},
       {0, 0, 0, 0},
       {0, 1},
       mf2,
       {20, 15, 6, 1, 0, 0},
       id6,
       {8, 6, 0},
       {2785, 3236, 0, 0}},
      // J 11, Y 11: chroma 3, 2, 5, 1; w 11: m 2, l 5 (alpha 0.74: 3031), v 1 (2, 1 over 4); vlf alphas from
      // the lf lengths: 0.928 -> 3801, 0.964 -> 3949; lf chroma 0.86 -> 3523.
      {11,
       11,
       {3, 2, 5, 1},
       {0, 0, 0, 0},
       {0, 0, 0, 0, 1},
       {0, 0, 0, 0},
       {0, 0},
       mf2,
       fir5,
       {2, 1, 0, 0, 0, 0},
       {8, 10, 2},
       {3031, 3523, 3801, 3949}},
      // J 15, Y 3: chroma everywhere, luma only in hf: both hf luma switches bypassed.
      {15,
       3,
       {3, 2, 5, 5},
       {0, 0, 0, 0},
       {0, 0, 0, 0, 1},
       {0, 0, 1, 1},
       {1, 1},
       id10,
       id6,
       id6,
       {0, 0, 0},
       {0, 3523, 0, 3949}},
      // J 20 lies above the range: taken as 15; with Y 15 every band filters luma at full length.
      {20,
       15,
       {3, 2, 5, 5},
       {0, 0, 0, 0},
       {0, 0, 0, 0, 1},
       {0, 0, 0, 0},
       {0, 0},
       mf2,
       fir5,
       fir5,
       {8, 10, 10},
       {3031, 3523, 3801, 3949}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "J " << c.j << ", Y " << c.y);
    for_both(
        [&](Xnr5Inputs& in) {
          in.tune([&](auto& t) {
            t.filter_size_uv = c.j;
            t.filter_size_y = c.y;
          });
        },
        [&](const auto& r) {
          EXPECT_EQ((Ints{r.hf_blf_2dfir_filter_length, r.mf_blf_2dfir_filter_length, r.lf_blf_fir_filter_length,
                          r.vlf_blf_fir_filter_length}),
                    c.lengths);
          EXPECT_EQ((Ints{r.hf_nr_bypass, r.mf_nr_bypass, r.lf_nr_bypass, r.vlf_nr_bypass}), c.nr_bypass);
          EXPECT_EQ((Ints{r.vhf_low_band_disable, r.hf_low_band_disable, r.mf_low_band_disable, r.lf_low_band_disable,
                          r.vlf_low_band_disable}),
                    c.low_off);
          EXPECT_EQ((Ints{r.hf_blf_2dfir_dcdc_bypass_uv, r.mf_blf_2dfir_dcdc_bypass_uv, r.hf_blf_2dfir_dcdc_bypass_y,
                          r.mf_blf_2dfir_dcdc_bypass_y}),
                    c.dcdc);
          EXPECT_EQ((Ints{r.mf_blf_snrm_bypass_y, r.lf_blf_snrm_bypass_y}), c.snrm_y);
          EXPECT_EQ(ints(r.mf_blf_2dfir_luma_coefs), c.mf);
          EXPECT_EQ(ints(r.lf_blf_fir_luma_coefs), c.lf);
          EXPECT_EQ(ints(r.vlf_blf_fir_luma_coefs), c.vlf);
          EXPECT_EQ((Ints{r.mf_blf_2dfir_luma_denom_bits, r.lf_blf_fir_luma_denom_bits, r.vlf_blf_fir_luma_denom_bits}),
                    c.bits);
          EXPECT_EQ((Ints{r.lf_blf_iir_alpha_y, r.lf_blf_iir_alpha_uv, r.vlf_blf_iir_alpha_y, r.vlf_blf_iir_alpha_uv}),
                    c.alphas);
        });
  }
}

TEST(Xnr5Kernels, FixedRegistersAndSwitches) {
  struct Case {
    const char* what;
    int32_t xnr_bypass, color_space, vhf_weight;
    int32_t top_bypass, colorspace, vhf_bypass;
  };
  const Case cases[] = {
      {"on", 0, 1, 4096, 0, 1, 0},
      {"tuning bypass, YUV estimation, no vhf weight", 1, 0, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_both(
        [&](Xnr5Inputs& in) {
          in.tune([&](auto& t) {
            t.xnr_bypass = c.xnr_bypass;
            t.noise_estimation_colorSpace = c.color_space;
            t.vhf_blf_noisemodel_lin_weight_y = c.vhf_weight;
          });
        },
        [&](const auto& r) {
          EXPECT_EQ(r.top_xnr_bypass, c.top_bypass);
          EXPECT_EQ(r.Bypass, 0);
          EXPECT_EQ(r.vhf_blf_bypass, c.vhf_bypass);
          EXPECT_EQ((Ints{r.hf_blf_colorspace, r.mf_blf_colorspace, r.lf_blf_colorspace, r.vlf_blf_colorspace}),
                    Ints(4, c.colorspace));
          EXPECT_EQ((Ints{r.hf_low_band_only, r.vlf_se_bypass, r.mf_se_bypass_val}), (Ints{0, 0, 0}));
          EXPECT_EQ(ints(r.top_viir_coefs_b), (Ints{182, 365, 182}));
          EXPECT_EQ(ints(r.top_viir_coefs_a), (Ints{5032, -1666}));
          EXPECT_EQ((Ints{r.top_viir_offset, r.top_viir_alpha}), (Ints{3, 51}));
          EXPECT_EQ(ints(r.top_hus_vlf_image_coefs), (Ints{2731, 2507, 1963, 1291, 683, 288, 85, 11, 0}));
          EXPECT_EQ(ints(r.top_hus_vlf_delta_coefs), (Ints{4096, 3648, 2560, 1216, 0, -576, -512, -192, 0}));
          EXPECT_EQ(ints(r.top_hus_mf_image_coefs), (Ints{2731, 1963, 683, 85, 0}));
          EXPECT_EQ(ints(r.top_hus_lf_delta_coefs), (Ints{4096, 2560, 0, -512, 0}));
          EXPECT_EQ(r.hf_blf_2dfir_dcdc_thresh_uv_v, 314573u);
          EXPECT_EQ(r.mf_blf_2dfir_dcdc_thresh_y_u, 52429u);
          EXPECT_EQ(r.mf_blf_2dfir_dcdc_thresh_uv_y, 314573u);
          // Single exposure: base function "c" stays the fixed flat function.
          EXPECT_EQ(ints(r.lf_blf_noisemodel_basefunc_v_c_x), (Ints{0, 64, 128, 256, 1023}));
          EXPECT_EQ(ints(r.lf_blf_noisemodel_basefunc_v_c_y), Ints(4, 0));
          EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_y_c_slope), Ints(4, 0));
          EXPECT_EQ(r.vlf_blf_noisemodel_colordependent_bypass, 1);
          EXPECT_EQ(ints(r.mf_blf_noisemodel_colordependent_b), Ints(32, 1023));
          EXPECT_EQ(r.hf_blf_noisemodel_colordependent_norm_offset, 54);
          EXPECT_EQ(ints(r.lf_blf_noisemodel_colordependent_gain_x), (Ints{0, 64, 128, 256, 1023, 1023}));
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_colordependent_gain_y), Ints(5, 256));
          EXPECT_EQ(ints(r.hf_blf_noisemodel_colordependent_gain_slope), Ints(5, 0));
          // Frame sizes from the output.
          EXPECT_EQ((Ints{r.top_frame_width, r.vlf_frame_width, r.hf_frame_height}), (Ints{1920, 1920, 1080}));
        });
  }
}

TEST(Xnr5Kernels, FilterControlsAndWeights) {
  struct Case {
    const char* what;
    int32_t afc, min_distance;
    int32_t luma_weight, chroma_weight;
    int32_t afc_bypass, afc_weight, min_distance_out, luma_code, chroma_code;
  };
  const Case cases[] = {
      // w = field / 4096; code = R(-128 log2(w / 16)): 65535 -> 0.0028 -> 0; 32768 -> 8 -> 128;
      // 16384 -> 256; 8192 -> 384; 4096 -> 512; 0 -> 2047.
      {"afc off", 0, 12, 65535, 4096, 1, 1023, 12, 0, 512},
      {"afc 3", 3, 0, 32768, 8192, 0, 341, 0, 128, 384},
      {"afc 1023", 1023, 1023, 16384, 0, 0, 1, 1023, 256, 2047},
      // Out-of-range distance clamps; a zero weight codes as 2047.
      {"distance above range", 1, 5000, 0, 65535, 0, 1023, 1023, 2047, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_both(
        [&](Xnr5Inputs& in) {
          in.tune([&](auto& t) {
            t.afc_configuration = c.afc;
            t.min_distance_clamp = c.min_distance;
            t.vlf_blf_noisemodel_lin_weight_y_y = c.luma_weight;
            t.lf_blf_noisemodel_lin_weight_y_y = c.luma_weight;
            t.mf_blf_noisemodel_lin_weight_y_y = c.luma_weight;
            t.vhf_blf_noisemodel_lin_weight_y = c.luma_weight;
            t.vlf_blf_noisemodel_lin_weight_uv_y = c.chroma_weight;
            t.lf_blf_noisemodel_lin_weight_uv_uv = c.chroma_weight;
            t.hf_blf_noisemodel_lin_weight_uv_y = c.chroma_weight;
            t.mf_blf_noisemodel_lin_weight_uv_uv = 32768;
          });
        },
        [&](const auto& r) {
          EXPECT_EQ((Ints{r.hf_afc_bypass, r.mf_afc_bypass}), Ints(2, c.afc_bypass));
          EXPECT_EQ((Ints{r.hf_afc_weight_snr, r.hf_afc_weight_chroma, r.mf_afc_weight_snr, r.mf_afc_weight_chroma}),
                    Ints(4, c.afc_weight));
          EXPECT_EQ((Ints{r.hf_min_distance_clamp, r.mf_min_distance_clamp, r.lf_min_distance_clamp,
                          r.vlf_min_distance_clamp, r.vhf_min_distance_clamp}),
                    Ints(5, c.min_distance_out));
          EXPECT_EQ(
              (Ints{r.vlf_blf_noisemodel_weight_y_y, r.vlf_blf_noisemodel_weight_y_v, r.lf_blf_noisemodel_weight_y_u,
                    r.mf_blf_noisemodel_weight_y_y, r.vhf_blf_noisemodel_weight_y_y}),
              Ints(5, c.luma_code));
          EXPECT_EQ((Ints{r.vlf_blf_noisemodel_weight_uv_y, r.lf_blf_noisemodel_weight_uv_u,
                          r.lf_blf_noisemodel_weight_uv_v, r.hf_blf_noisemodel_weight_uv_y}),
                    Ints(4, c.chroma_code));
          EXPECT_EQ((Ints{r.mf_blf_noisemodel_weight_uv_u, r.mf_blf_noisemodel_weight_uv_v}), (Ints{128, 128}));
        });
  }
}

TEST(Xnr5Kernels, SnrModulationGrayLevelAndChromaSuppression) {
  struct Case {
    const char* what;
    int32_t depth_y, depth_uv, strength_y, thresh_y, strength_uv, thresh_uv, gray, desaturation;
    Ints mf_y, lf_y;           // slope, xoffset, maxval, minval
    Ints hf_uv, mf_uv, lf_uv;  // bypass, slope, xoffset, maxval, minval
    Ints gray_bypass;          // hf, mf, lf
    Ints gray_y, gray_slope;
    int32_t lf_cs, vlf_cs, cs_coef;
  };
  const Ints off4 = {107, 0, 1023, 0};
  const Ints off5 = {1, 107, 0, 1023, 0};
  // Strength 1023: y_i = trunc(f_i x 128) = 0, 7 (7.04), 25 (25.6), 102 (102.4), 120 (120.96); slopes
  // to the next point x 1024: 7/342 -> 20.96 -> 21, 18/123 -> 149.9 -> 150, 77/102 -> 773.0 -> 773,
  // 18/113 -> 163.1 -> 163, and to (1023, 128): 8/343 -> 23.9 -> 24.
  const Ints full_y = {0, 7, 25, 102, 120};
  const Ints full_slope = {21, 150, 773, 163, 24};
  const Case cases[] = {
      // Luma ramp in mf only: slope trunc(1000 / 200 x 64) = 320, the threshold clamped to 1023. No chroma
      // ramp: gray dependence bypassed everywhere despite its strength; suppression off, coefficient 63.
      {"luma mf, no chroma",
       1,
       0,
       1000,
       2000,
       500,
       30,
       1023,
       0,
       {320, 1023, 1000, 0},
       off4,
       off5,
       off5,
       off5,
       {1, 1, 1},
       full_y,
       full_slope,
       1,
       1,
       63},
      // Chroma in hf only.
      {"chroma hf",          2,    1,    100,       10,     500,        30, 1023, 0, {32, 10, 100, 0}, {32, 10, 100, 0},
       {0, 160, 30, 500, 0}, off5, off5, {0, 1, 1}, full_y, full_slope, 1,  1,    63},
      // Chroma in hf and mf, strength 12800 beyond the range: slope 4096 -> 4095, maxval 1023. No gray
      // strength: bypassed, zero gains, only the last slope 128 / 343 x 1024 = 382.1 -> 382. Desaturation
      // 256: coefficient R((1 - 0.15) x 63 = 53.55) = 54, lf suppression on.
      {"chroma hf and mf",
       0,
       2,
       0,
       0,
       12800,
       5,
       0,
       256,
       off4,
       off4,
       {0, 4095, 5, 1023, 0},
       {0, 4095, 5, 1023, 0},
       off5,
       {1, 1, 1},
       {0, 0, 0, 0, 0},
       {0, 0, 0, 0, 382},
       0,
       1,
       54},
      // All three chroma bands: gray dependence in hf, mf and lf; both suppressions on unless the
      // desaturation strength is 0 (lf). Strength 511: m = 0.4995, y = 0, 3 (3.52), 12 (12.79), 51 (51.15),
      // 60 (60.43); slopes 3/342 -> 8.98 -> 9, 9/123 -> 74.9 -> 75, 39/102 -> 391.5 -> 392,
      // 9/113 -> 81.6 -> 82, 68/343 -> 203.0 -> 203.
      {"chroma everywhere",
       0,
       3,
       0,
       0,
       200,
       0,
       511,
       0,
       off4,
       off4,
       {0, 64, 0, 200, 0},
       {0, 64, 0, 200, 0},
       {0, 64, 0, 200, 0},
       {0, 0, 0},
       {0, 3, 12, 51, 60},
       {9, 75, 392, 82, 203},
       1,
       0,
       63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_both(
        [&](Xnr5Inputs& in) {
          in.tune([&](auto& t) {
            t.snrm_depth_y = c.depth_y;
            t.snrm_depth_uv = c.depth_uv;
            t.snrm_strength_y = c.strength_y;
            t.snrm_thresh_y = c.thresh_y;
            t.snrm_strength_uv = c.strength_uv;
            t.snrm_thresh_uv = c.thresh_uv;
            t.gray_dependent_strength = c.gray;
            t.gray_dependent_thresh = 77;
            t.snrm_desaturation_strength = c.desaturation;
          });
        },
        [&](const auto& r) {
          EXPECT_EQ(
              (Ints{r.mf_blf_snrm_slope_y, r.mf_blf_snrm_xoffset_y, r.mf_blf_snrm_maxval_y, r.mf_blf_snrm_minval_y}),
              c.mf_y);
          EXPECT_EQ(
              (Ints{r.lf_blf_snrm_slope_y, r.lf_blf_snrm_xoffset_y, r.lf_blf_snrm_maxval_y, r.lf_blf_snrm_minval_y}),
              c.lf_y);
          EXPECT_EQ((Ints{r.hf_blf_snrm_bypass, r.hf_blf_snrm_slope_uv, r.hf_blf_snrm_xoffset_uv,
                          r.hf_blf_snrm_maxval_uv, r.hf_blf_snrm_minval_uv}),
                    c.hf_uv);
          EXPECT_EQ((Ints{r.mf_blf_snrm_bypass, r.mf_blf_snrm_slope_uv, r.mf_blf_snrm_xoffset_uv,
                          r.mf_blf_snrm_maxval_uv, r.mf_blf_snrm_minval_uv}),
                    c.mf_uv);
          EXPECT_EQ((Ints{r.lf_blf_snrm_bypass, r.lf_blf_snrm_slope_uv, r.lf_blf_snrm_xoffset_uv,
                          r.lf_blf_snrm_maxval_uv, r.lf_blf_snrm_minval_uv}),
                    c.lf_uv);
          EXPECT_EQ((Ints{r.mf_blf_2dfir_bypass_snr_y, r.lf_blf_fir_bypass_snr_y, r.vlf_blf_fir_bypass_snr_y}),
                    Ints(3, 0));
          EXPECT_EQ((Ints{r.hf_blf_noisemodel_graydependent_bypass, r.mf_blf_noisemodel_graydependent_bypass,
                          r.lf_blf_noisemodel_graydependent_bypass}),
                    c.gray_bypass);
          EXPECT_EQ((Ints{r.mf_blf_noisemodel_graydependent_graylevel_thresh,
                          r.lf_blf_noisemodel_graydependent_graylevel_slope}),
                    (Ints{77, 20}));
          EXPECT_EQ(ints(r.hf_blf_noisemodel_graydependent_gain_x), (Ints{0, 342, 465, 567, 680, 1023}));
          EXPECT_EQ(ints(r.mf_blf_noisemodel_graydependent_gain_y), c.gray_y);
          EXPECT_EQ(ints(r.lf_blf_noisemodel_graydependent_gain_slope), c.gray_slope);
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_graydependent_gain_x), (Ints{0, 1023, 1023, 1023, 1023, 1023}));
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_graydependent_gain_y), Ints(5, 256));
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_graydependent_gain_slope), Ints(5, 0));
          EXPECT_EQ((Ints{r.lf_cs_bypass, r.vlf_cs_bypass}), (Ints{c.lf_cs, c.vlf_cs}));
          EXPECT_EQ((Ints{r.lf_cs_coef, r.vlf_cs_coef}), Ints(2, c.cs_coef));
        });
  }
}

TEST(Xnr5Kernels, RadialTerms) {
  struct Case {
    const char* what;
    jeb_isp_vmo_resolution_info history;
    int32_t radial_gain;
    Ints x0, y0;  // vhf, hf, mf, lf, vlf
    int32_t rshift, bypass;
  };
  const Case cases[] = {
      // Cropped 3780 x 2860 to 1920 x 1080: X = R((100 - 2000) x 0.50794 = -965.08) = -965, Y = R((60 - 1500)
      // x 0.37762 = -543.78) = -544. Shifts: x 1, 2, 3, 5 -> -483, -242, -121, -31; y 1, 2, 2, 2 -> -272, -136.
      // d = 931225 + 295936 = 1227161: ceil(log2 d = 20.2) - 10 = 11.
      {"cropped",
       rux_test::make_resolution(4000, 3000, 1920, 1080, {100, 60, 120, 80}),
       128,
       {-965, -483, -242, -121, -31},
       {-544, -272, -136, -136, -136},
       11,
       0},
      // The crop starts at the centre: no offset, no shift. A zero gain bypasses the radial terms.
      {"centred",
       rux_test::make_resolution(4000, 3000, 1000, 750, {2000, 1500, 0, 0}),
       0,
       {0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0},
       0,
       1},
      // No scaling: X = -960, Y = -540.
      {"uncropped",
       rux_test::make_resolution(1920, 1080, 1920, 1080),
       300,
       {-960, -480, -240, -120, -30},
       {-540, -270, -135, -135, -135},
       11,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for_both(
        [&](Xnr5Inputs& in) {
          in.history = c.history;
          in.tune([&](auto& t) { t.Radial_gain_user_tuning = c.radial_gain; });
        },
        [&](const auto& r) {
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_x0, r.hf_blf_noisemodel_radialdependent_x0,
                          r.mf_blf_noisemodel_radialdependent_x0, r.lf_blf_noisemodel_radialdependent_x0,
                          r.vlf_blf_noisemodel_radialdependent_x0}),
                    c.x0);
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_y0, r.hf_blf_noisemodel_radialdependent_y0,
                          r.mf_blf_noisemodel_radialdependent_y0, r.lf_blf_noisemodel_radialdependent_y0,
                          r.vlf_blf_noisemodel_radialdependent_y0}),
                    c.y0);
          EXPECT_EQ(r.vhf_blf_noisemodel_radialdependent_x0_square, c.x0[0] * c.x0[0]);
          EXPECT_EQ(r.hf_blf_noisemodel_radialdependent_y0_square, c.y0[1] * c.y0[1]);
          EXPECT_EQ(r.vlf_blf_noisemodel_radialdependent_x0_square, c.x0[4] * c.x0[4]);
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_rshift_norm_square_distance,
                          r.vlf_blf_noisemodel_radialdependent_rshift_norm_square_distance}),
                    Ints(2, c.rshift));
          EXPECT_EQ((Ints{r.vhf_blf_noisemodel_radialdependent_bypass, r.hf_blf_noisemodel_radialdependent_bypass,
                          r.lf_blf_noisemodel_radialdependent_bypass}),
                    Ints(3, c.bypass));
          // The default shading table is flat: the neutral curve.
          EXPECT_EQ(ints(r.mf_blf_noisemodel_radialdependent_gain_x), (Ints{0, 1, 2, 3}));
          EXPECT_EQ(ints(r.vlf_blf_noisemodel_radialdependent_gain_y), (Ints{384, 384, 384}));
          EXPECT_EQ(ints(r.hf_blf_noisemodel_radialdependent_gain_slope), (Ints{0, 0, 0}));
        });
  }
}

// A curve whose values at the knots 0, 64, 128, 256 and 1023 are 1/16, 1/8, 1/4, 1/2 and 1 of its
// largest value 64000 (the samples on both sides of a knot are equal): log codes 512, 384, 256, 128, 0.
void step_curve(int32_t* c) {
  std::fill(c, c + 32, 1000);
  c[0] = 4000;
  c[1] = c[2] = 8000;
  c[3] = c[4] = 16000;
  c[7] = c[8] = 32000;
  c[31] = 64000;
}

TEST(Xnr5Kernels, SingleExposureNoiseModels) {
  // Flat curves of 100: factors 4096 x 65535 / 12800 = 20971.2 -> 20971 and / 51200 = 5242.8 -> 5243.
  // Normalised (xnr_5_1) until the tested factor is below 4096: the uv factor for hf (5243 -> 1 shift:
  // 2621), the y factor elsewhere (20971 -> 3 shifts: 2621, uv 655); vhf knots raised by 3 x 128. The "b" function is
  // flat at 128 x shift. xnr_5_2 keeps the factors and shifts nothing. hf u follows the step curve (factors 32.8 -> 33
  // and 8.2 -> 8; slopes -128 / 64 x 1024 = -2048, -2048, -128 / 128 x 1024 = -1024, -128 / 767 x 1024 = -170.9 ->
  // -171), mf v a flat 65535 (factors 32 and 8).
  struct Expected {
    Ints mf_y_factors, hf_y_uv_factor, mf_y_b_y, hf_y_b_y, vhf_a_y;
    int32_t vhf_factor;
  };
  const Expected normalised{{2621, 655}, {2621}, Ints(4, 384), Ints(4, 128), Ints(4, 384), 2621};
  const Expected raw{{20971, 5243}, {5243}, Ints(4, 0), Ints(4, 0), Ints(4, 0), 20971};
  const auto setup = [](Xnr5Inputs& in) {
    in.tune([](auto& t) {
      flat_curves(t, 100);
      step_curve(t.hf_noisemodel_linear_values_u);
      std::fill(t.mf_noisemodel_linear_values_v, t.mf_noisemodel_linear_values_v + 32, 65535);
    });
  };
  const auto common = [](const auto& r, const Expected& e) {
    const Ints knots = {0, 64, 128, 256, 1023};
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_a_x), knots);
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_a_y), Ints(4, 0));
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_a_slope), Ints(4, 0));
    EXPECT_EQ((Ints{r.mf_blf_noisemodel_normfactor_y_y, r.mf_blf_noisemodel_normfactor_uv_y}), e.mf_y_factors);
    EXPECT_EQ((Ints{r.vlf_blf_noisemodel_normfactor_y_u, r.vlf_blf_noisemodel_normfactor_uv_u}), e.mf_y_factors);
    EXPECT_EQ(Ints{r.hf_blf_noisemodel_normfactor_uv_y}, e.hf_y_uv_factor);
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_b_x), knots);
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_y_b_y), e.mf_y_b_y);
    EXPECT_EQ(ints(r.lf_blf_noisemodel_basefunc_v_b_slope), Ints(4, 0));
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_y_b_y), e.hf_y_b_y);
    EXPECT_EQ(ints(r.vhf_blf_noisemodel_basefunc_y_a_x), knots);
    EXPECT_EQ(ints(r.vhf_blf_noisemodel_basefunc_y_a_y), e.vhf_a_y);
    EXPECT_EQ(r.vhf_blf_noisemodel_normfactor_y_y, e.vhf_factor);
    // The step curve in hf u.
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_u_a_y), (Ints{512, 384, 256, 128}));
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_u_a_slope), (Ints{-2048, -2048, -1024, -171}));
    EXPECT_EQ(r.hf_blf_noisemodel_normfactor_uv_u, 8);
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_u_b_y), Ints(4, 0));
    // mf v from its own curve.
    EXPECT_EQ((Ints{r.mf_blf_noisemodel_normfactor_y_v, r.mf_blf_noisemodel_normfactor_uv_v}), (Ints{32, 8}));
    // Every wbg field 0.
    EXPECT_EQ((Ints{r.vhf_blf_noisemodel_basefunc_y_wbg, r.hf_blf_noisemodel_basefunc_u_wbg,
                    r.mf_blf_noisemodel_basefunc_v_wbg, r.vlf_blf_noisemodel_basefunc_y_wbg}),
              Ints(4, 0));
  };
  {
    Xnr5Inputs in;
    setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    common(*r, normalised);
  }
  {
    Xnr5Inputs in;
    setup(in);
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    common(*r, raw);
  }
}

TEST(Xnr5Kernels, SquashModeForCompressedExposures) {
  // Flat curves of 1000, squashed by min(cap, (x / 1024)^power): the value at 0 is the cap, so the
  // curve's maximum is 1000 x cap. Knot 256 lies between the samples at 231 and 264.
  // Ratio 4: G 2, cap 4, power -2/7; 231 -> (0.2256)^(-2/7) = 1.5302 -> 1530, 264 -> 1.4730 -> 1473;
  // at 256: 1486.8 -> R(-128 log2(1486.8 / 4000) = 182.75) = 183; at 1023: 1000 -> 256.
  // Ratio 1: cap 2, power -1/6: 1282 and 1253 -> 1260.8 / 2000: 85.3 -> 85; 1023: 128.
  // Ratio 8: G 3, cap 8, power -3/8: 1748 and 1662 -> 1682.8 / 8000: 287.9 -> 288; 1023: 384.
  // Factors: 4096 x 65535 / (128 x 1000 cap) and / (512 x 1000 cap), all below 4096.
  struct Case {
    const char* what;
    int32_t exposures, long_time, mode;
    int32_t min_distance;
    Ints a_y;
    Ints factors;
  };
  const Case cases[] = {
      {"ratio 4", 2, 400, 7, 1, {0, 109, 146, 183}, {524, 131}},
      {"one exposure", 1, 400, 7, 1, {0, 42, 64, 85}, {1049, 262}},
      {"ratio 8", 2, 800, 7, 1, {0, 191, 240, 288}, {262, 66}},
      // Another mode: no squash, the tuning's distance, the flat curve.
      {"other mode", 2, 400, 6, 9, {0, 0, 0, 0}, {2097, 524}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Xnr5Inputs in;
    in.tuning1.min_distance_clamp = 9;
    flat_curves(in.tuning1, 1000);
    in.exposure.num_of_exposures = c.exposures;
    in.exposure.exposure_times[0] = c.long_time;
    in.exposure.exposure_times[1] = 100;
    in.dlexa.mode = c.mode;
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    EXPECT_EQ(r->vhf_min_distance_clamp, c.min_distance);
    EXPECT_EQ(ints(r->mf_blf_noisemodel_basefunc_y_a_y), c.a_y);
    EXPECT_EQ((Ints{r->mf_blf_noisemodel_normfactor_y_y, r->mf_blf_noisemodel_normfactor_uv_y}), c.factors);
  }
}

TEST(Xnr5Kernels, ChromaGainAdaptations) {
  struct Case {
    const char* what;
    bool plc_on;
    float gamma;        // gbce value, 0: no gbce results
    bool ir;            // rgbir results with IR levels
    float analog_gain;  // exposure gain with digital gain 1
    float divisor;
    int32_t radial_tuning;
    int32_t code_4096;  // weight code of a chroma field 4096
    int32_t code_big;   // of a field 50000
    int32_t radial_bypass;
  };
  const Case cases[] = {
      // PLC: c = 500000 / 1e6 = 0.5, g = 0.25: h = 20000 / 1e4 x 0.25 + 1 = 1.5. 4096 x 1.5 / 4096 = 1.5:
      // R(-128 log2(1.5 / 16) = 437.1) = 437; 50000 x 1.5 >= 65535: 15.999756 -> 0.
      {"plc below the low gamma", true, 0.25f, false, 1.0f, 2.0f, 100, 437, 0, 0},
      // g at c: h = 1: 512, and 50000 / 4096 = 12.2: R(-128 log2(0.763) = 49.9) = 50.
      {"plc at the low gamma", true, 0.5f, false, 1.0f, 2.0f, 100, 512, 50, 0},
      // PLC off: the RGB-IR branch. Levels 103 (max of 100, 103, 101) - 100 = 3 over 2: ratio 1.5. Gain
      // 16: log2 16 / 4 = 1, factor 1 x 1; h = 2 x 1.5 + 1 = 4: 4 -> 256; 200000 -> 0.
      {"rgb-ir", false, 0.0f, true, 16.0f, 2.0f, 100, 256, 0, 0},
      // A gbce value of 1e-9 does not count: RGB-IR again.
      {"plc with a tiny gamma", true, 1e-9f, true, 16.0f, 2.0f, 100, 256, 0, 0},
      // Divisor at the limit 10: ratio 0, h 1.
      {"rgb-ir divisor at the limit", false, 0.0f, true, 16.0f, 10.0f, 100, 512, 50, 0},
      // A gain of 0 has no logarithm: level 0, factor 0, h = 1.5 + 1 = 2.5: R(-128 log2(2.5 / 16) = 342.8) =
      // 343; 125000 -> 0.
      {"rgb-ir with a zero gain", false, 0.0f, true, 0.0f, 2.0f, 100, 343, 0, 0},
      // No branch: weights unscaled.
      {"no adaptation", false, 0.0f, false, 1.0f, 2.0f, 100, 512, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Xnr5Inputs in;
    in.plc.plc_adaptation_enable = c.plc_on ? 1 : 0;
    in.plc.low_gamma = 500000;
    in.plc.slope = 20000;
    jeb_qov_gbce_results gbce{};
    gbce.gamma = c.gamma;
    if (c.gamma != 0.0f) in.gbce = &gbce;
    uint16_t levels[24] = {};
    levels[5] = 100;
    levels[13] = 103;
    levels[21] = 101;
    jeb_qov_rgbir_t rgbir{};
    rgbir.ir_levels = levels;
    rgbir.ir_offset = 100.0f;
    rgbir.excess_divisor = c.divisor;
    rgbir.limit = 10.0f;
    rgbir.gain_weight = 1.0f;
    if (c.ir) in.rgbir = &rgbir;
    in.exposure.analog_gain[0] = c.analog_gain;
    in.exposure.digital_gain[0] = 1.0f;
    in.tuning2.hf_blf_noisemodel_lin_weight_uv_y = 4096;
    in.tuning2.mf_blf_noisemodel_lin_weight_uv_uv = 50000;
    in.tuning2.Radial_gain_user_tuning = c.radial_tuning;
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    EXPECT_EQ(r->hf_blf_noisemodel_weight_uv_y, c.code_4096);
    EXPECT_EQ((Ints{r->mf_blf_noisemodel_weight_uv_u, r->mf_blf_noisemodel_weight_uv_v}), Ints(2, c.code_big));
    EXPECT_EQ(r->vlf_blf_noisemodel_radialdependent_bypass, c.radial_bypass);
  }
  // xnr_5_1 takes no adaptation whatever the results say.
  Xnr5Inputs in;
  in.tuning1.hf_blf_noisemodel_lin_weight_uv_y = 4096;
  auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
  ASSERT_EQ(in.run(r.get()), 0);
  EXPECT_EQ(r->hf_blf_noisemodel_weight_uv_y, 512);
}

// The radial gain after the adaptation shows in the radial curve of a shading table with fall-off:
// PLC with h = 1 clamps a tuning of 300 to 256, so it gives the curve of a tuning of 256; without an
// adaptation 300 stays 300, which gives another curve; xnr_5_1 never clamps.
TEST(Xnr5Kernels, AdaptedRadialGainIsClampedOnlyWhenAdapted) {
  const auto curve = [](int32_t tuning, bool plc, bool second) {
    Xnr5Inputs in;
    for (int i = 0; i < 128 * 128; ++i) {
      const int x = i % 128 - 64, y = i / 128 - 64;
      in.shading->channel_gr[i] = 1.0f + static_cast<float>(x * x + y * y) / 8192.0f;
    }
    in.tune([&](auto& t) { t.Radial_gain_user_tuning = tuning; });
    in.plc.plc_adaptation_enable = plc ? 1 : 0;
    jeb_qov_gbce_results gbce{};
    gbce.gamma = 0.9f;  // above the default low gamma 0.3: h = 1
    in.gbce = &gbce;
    Ints out;
    if (second) {
      auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_2_t>();
      EXPECT_EQ(in.run(r.get()), 0);
      out = ints(r->hf_blf_noisemodel_radialdependent_gain_y);
    } else {
      auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
      EXPECT_EQ(in.run(r.get()), 0);
      out = ints(r->hf_blf_noisemodel_radialdependent_gain_y);
    }
    return out;
  };
  EXPECT_EQ(curve(300, true, true), curve(256, false, true));
  EXPECT_NE(curve(300, false, true), curve(256, false, true));
  EXPECT_EQ(curve(300, true, false), curve(300, false, true));
  EXPECT_NE(curve(256, false, true), (Ints{384, 384, 384}));
}

TEST(Xnr5Kernels, MultiExposureNoiseModels) {
  // Factor table F of the y plane: 1023 / 1023 = 1 over the first eight points, 256 / 1023 over the
  // rest; normalised and coded: 0 and R(-128 log2(0.2502) = 255.8) = 256 at the points 11 and 15. Its
  // knots run over 128 x 0 / 1023 .. 128 x 1023 / 1023: 0, 26 (25.6), 60 (59.7), 94 (93.9), 128.
  // Blue gain 0.75: B = 96 lies between 94 and 128: 256. The u and v tables are flat: 0.
  const auto setup = [](Xnr5Inputs& in) {
    in.dol.enable = 1;
    in.wb.b = 0.75f;
    in.tune([](auto& t) {
      flat_curves(t, 3000);
      std::fill(t.mf_noisemodel_linear_values_v, t.mf_noisemodel_linear_values_v + 32, 40000);
      std::fill(t.d_wbg_min, t.d_wbg_min + 3, 0);
      std::fill(t.d_wbg_max, t.d_wbg_max + 3, 1023);
      for (int i = 0; i < 16; ++i) t.Y_parafacF[i] = i < 8 ? 1023 : 256;
    });
  };
  for_both(setup, [](const auto& r) {
    EXPECT_EQ((Ints{r.vhf_blf_noisemodel_basefunc_y_wbg, r.hf_blf_noisemodel_basefunc_y_wbg,
                    r.mf_blf_noisemodel_basefunc_y_wbg, r.lf_blf_noisemodel_basefunc_y_wbg,
                    r.vlf_blf_noisemodel_basefunc_y_wbg}),
              Ints(5, 256));
    EXPECT_EQ((Ints{r.hf_blf_noisemodel_basefunc_u_wbg, r.mf_blf_noisemodel_basefunc_v_wbg,
                    r.vlf_blf_noisemodel_basefunc_u_wbg}),
              Ints(3, 0));
    // "b" and "c" are copies of "a" in every band and plane.
    EXPECT_EQ(ints(r.hf_blf_noisemodel_basefunc_y_b_x), ints(r.hf_blf_noisemodel_basefunc_y_a_x));
    EXPECT_EQ(ints(r.lf_blf_noisemodel_basefunc_u_c_y), ints(r.lf_blf_noisemodel_basefunc_u_a_y));
    EXPECT_EQ(ints(r.vlf_blf_noisemodel_basefunc_v_c_slope), ints(r.vlf_blf_noisemodel_basefunc_v_a_slope));
    EXPECT_EQ(ints(r.mf_blf_noisemodel_basefunc_v_b_y), ints(r.mf_blf_noisemodel_basefunc_v_a_y));
    // mf v comes from its own curve: it differs from mf u (same band, same factor tables of 1).
    EXPECT_NE(r.mf_blf_noisemodel_normfactor_uv_v, r.mf_blf_noisemodel_normfactor_uv_u);
    EXPECT_EQ(r.lf_blf_noisemodel_normfactor_uv_v, r.lf_blf_noisemodel_normfactor_uv_u);
  });
}

TEST(Xnr5Kernels, PassThroughCopy) {
  struct Case {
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
    SCOPED_TRACE(c.flag * 10 + c.pt_bypass);
    Xnr5Inputs in;
    in.passthrough.pass_through_RUX_flag = c.flag;
    in.passthrough.top_xnr_bypass = c.pt_bypass;
    in.passthrough.hf_blf_noisemodel_weight_uv_y = 77;
    in.passthrough.mf_blf_2dfir_luma_coefs[3] = 9;
    in.passthrough.top_viir_coefs_a[1] = -7;
    in.passthrough.lf_blf_iir_alpha_y = 100;
    in.passthrough.vlf_blf_iir_alpha_y = 60000;
    in.passthrough.vlf_blf_iir_alpha_uv = 4095;
    in.passthrough.vhf_min_distance_clamp = 33;
    in.passthrough.hf_blf_2dfir_dcdc_thresh_y_u = 123456;
    in.entry.enable = c.enable;
    auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
    ASSERT_EQ(in.run(r.get()), 0);
    EXPECT_EQ(r->top_xnr_bypass, c.top_bypass);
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
      const auto* bytes = reinterpret_cast<const int32_t*>(r.get());
      for (std::size_t i = 0; i < sizeof *r / 4; ++i) untouched += bytes[i] == rux_test::kUntouched ? 1 : 0;
      EXPECT_EQ(untouched, 0u);
    } else {
      EXPECT_NE(r->hf_blf_noisemodel_weight_uv_y, 77);
      EXPECT_EQ(r->top_viir_coefs_a[1], -1666);
      EXPECT_EQ(r->vhf_min_distance_clamp, 0);
    }
  }
}

TEST(Xnr5Kernels, Xnr51FallbacksAndFailures) {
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
    const bool no_dlexa = c.result == -1;
    in.entry.kernel_uuid = id::xnr_5_1;
    const int32_t result =
        jeb_rux_compute_xnr_5_1(&in.entry, in.shading.get(), &in.tuning1, &in.passthrough, &in.general, &in.exposure,
                                &in.wb, &in.dol, no_dlexa ? nullptr : &in.dlexa, r.get());
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(std::memcmp(r.get(), c.expected, sizeof *r), 0);
  }
  // Missing entry, pass-through or tuning.
  Xnr5Inputs in;
  auto r = rux_test::poisoned<jeb_rux_isp_xnr_5_1_t>();
  EXPECT_EQ(jeb_rux_compute_xnr_5_1(nullptr, in.shading.get(), &in.tuning1, &in.passthrough, &in.general, &in.exposure,
                                    &in.wb, &in.dol, &in.dlexa, r.get()),
            0);
  EXPECT_EQ(std::memcmp(r.get(), &defaults, sizeof *r), 0);
  rux_test::poison(*r);
  EXPECT_EQ(jeb_rux_compute_xnr_5_1(&in.entry, in.shading.get(), &in.tuning1, nullptr, &in.general, &in.exposure,
                                    &in.wb, &in.dol, &in.dlexa, r.get()),
            0);
  EXPECT_EQ(std::memcmp(r.get(), &defaults, sizeof *r), 0);
  EXPECT_EQ(jeb_rux_compute_xnr_5_1(&in.entry, in.shading.get(), nullptr, &in.passthrough, &in.general, &in.exposure,
                                    &in.wb, &in.dol, &in.dlexa, r.get()),
            0);
  EXPECT_EQ(std::memcmp(r.get(), &zero, sizeof *r), 0);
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
      EXPECT_EQ(rux_test::first_touched(r.get(), sizeof *r), sizeof *r);
    } else if (c.bypass_only) {
      EXPECT_EQ((Ints{r->top_xnr_bypass, r->Bypass}), (Ints{1, 1}));
      EXPECT_EQ(r->top_frame_width, rux_test::kUntouched);
      EXPECT_EQ(r->hf_lcs_cu_slope[0], rux_test::kUntouched);
    } else {
      EXPECT_EQ((Ints{r->top_xnr_bypass, r->Bypass}), (Ints{1, 0}));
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
    std::copy(c.x.begin(), c.x.end(), in.tuning2.hf_lcs_cu_x);
    std::copy(c.y.begin(), c.y.end(), in.tuning2.hf_lcs_cu_y);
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
