// The exported helper libraries through their public headers and the shared library: one
// operation of each, checked against values worked out by hand and against the record fields its
// kernel fills from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "rux/kernels/nr_kernels.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp_records.h"
#include "rux/utils/block_utils.h"
#include "rux/utils/bnlm_noise_model.h"
#include "rux/utils/lsc_analysis.h"
#include "rux/utils/rux_dpc_utils.h"
#include "rux/utils/xnr4_utils.h"
#include "rux/utils/xnr5_common.h"

namespace {

// A run-kernel entry whose history is an uncropped width x height image.
struct Entry {
  jeb_isp_vmo_resolution_info history{};
  jeb_isp_vmo_run_kernels entry{};
  Entry(int32_t width, int32_t height) {
    history.input_width = history.output_width = width;
    history.input_height = history.output_height = height;
    entry.enable = 1;
    entry.resolution_history = &history;
  }
};

TEST(HelperLibraries, DpcPrepareCuIsTheDetectionUnitOfDpc11) {
  // The default curve x = {513, 1966, 4089}: fixed {513, 1966, 3839}, quantised {512, 1952, 3840};
  // (1952 - 512) / 32 + 1 = 46 > 6 knots, so step (1952 - 512) / 5 = 288 and the knots are 512,
  // 800, 1088, 1376, 1664, 1952, 3840 and 4064, in units of 32. cu_y[0] is the caller's y[0].
  const int32_t x[3] = {513, 1966, 4089};
  const int32_t y[3] = {100, 400, 900};
  int32_t cu_x[8], cu_y[7], cu_slope[7];
  rux_dpc_utils::dpc_utils::prepareCU(x, y, cu_x, cu_y, cu_slope);
  const int32_t want_x[8] = {16, 25, 34, 43, 52, 61, 120, 127};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(cu_x[i], want_x[i]) << i;
  EXPECT_EQ(cu_y[0], 100);

  // Softness 200 counts as 125: x = {0, 125, 126, 127}, y = {0, 256, 256}, slope[0] =
  // round(256 / 125 * 8) = 16.
  int32_t fx[4], fy[3], fs[3];
  EXPECT_EQ(rux_dpc_utils::dpc_utils::setCfgUnitFix(200, fx, fy, fs), 0);
  EXPECT_EQ(fx[1], 125);
  EXPECT_EQ(fs[0], 16);

  rux::jeb_rux_algo_dpc_1_1_t tuning;
  rux::init(&tuning);
  std::copy(x, x + 3, tuning.configunitcolddistvsmedian_x);
  std::copy(y, y + 3, tuning.configunitcolddistvsmedian_y);
  tuning.softness_thr = 200;
  rux::jeb_rux_algo_wb_gains_accurate_t gains;
  rux::init(&gains);
  Entry e(640, 480);
  auto record = std::make_unique<jeb_rux_isp_dpc_1_1_t>();
  ASSERT_EQ(jeb_rux_compute_dpc_1_1(&e.entry, &tuning, &gains, record.get()), 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(record->configunitcolddistvsmedian_x[i], cu_x[i]) << i;
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(record->configunitcolddistvsmedian_y[i], cu_y[i]) << i;
    EXPECT_EQ(record->configunitcolddistvsmedian_slope[i], cu_slope[i]) << i;
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(record->configunitfix_x[i], fx[i]) << i;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(record->configunitfix_y[i], fy[i]) << i;
    EXPECT_EQ(record->configunitfix_slope[i], fs[i]) << i;
  }
}

TEST(HelperLibraries, BnlmNoiseModelFunctions) {
  // 0 up to 100, rising to 64 over 64: q = (32 + 4096) / 64 = 64.
  int32_t x[4], y[3], slope[3];
  bnlm_utils::measure_thr_2_bnlm_measure_cfu(100, 64, x, y, slope);
  const int32_t want_x[4] = {99, 100, 164, 165};
  const int32_t want_y[3] = {0, 0, 64};
  const int32_t want_slope[3] = {0, 64, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(x[i], want_x[i]) << i;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(y[i], want_y[i]) << i;
    EXPECT_EQ(slope[i], want_slope[i]) << i;
  }

  // G = 3 + 1 = 4 at radius 0: (sqrt(4) - 1) * 64 = 64.
  const double c[5] = {3.0, 0.0, 0.0, 0.0, 0.0};
  EXPECT_DOUBLE_EQ(lsc_coeff_func(c, 0, false), 64.0);

  // t = {0, 0, 4, 8, ...}: 4 + 0.25 * (8 - 4) = 5 at 2.25; t[10] from 10 on.
  double t[11] = {0, 0, 4, 8, 0, 0, 0, 0, 0, 0, 42};
  EXPECT_DOUBLE_EQ(get_lut_val_linear_interp(2.25, 10, t), 5.0);
  EXPECT_DOUBLE_EQ(get_lut_val_linear_interp(10.0, 10, t), 42.0);

  // Exposure times {400, 100, 200} sorted to {100, 200, 400}: ratios {2, 4, 1}.
  rux::jeb_rux_algo_exposure_parameters_t exposure;
  rux::init(&exposure);
  exposure.num_of_exposures = 3;
  exposure.exposure_times[0] = 400;
  exposure.exposure_times[1] = 100;
  exposure.exposure_times[2] = 200;
  int32_t count = -1;
  float ratios[4] = {};
  bnlm_utils::calculate_etr(&count, ratios, exposure);
  EXPECT_EQ(count, 2);
  EXPECT_FLOAT_EQ(ratios[0], 2.0f);
  EXPECT_FLOAT_EQ(ratios[1], 4.0f);
  EXPECT_FLOAT_EQ(ratios[2], 1.0f);
}

TEST(HelperLibraries, Xnr5CommonSnrmParametersAndExposureRatios) {
  int bypass = -1, slope = -1, xoffset = -1, maxval = -1, minval = -1;
  // Enabled: xoffset 2000 held to 1023, slope = trunc(300 / 200 * 64) = 96.
  xnr5_common::calc_snrm_params_single_band(1, 2000, 300, bypass, slope, xoffset, maxval, minval);
  EXPECT_EQ(bypass, 0);
  EXPECT_EQ(slope, 96);
  EXPECT_EQ(xoffset, 1023);
  EXPECT_EQ(maxval, 300);
  EXPECT_EQ(minval, 0);
  xnr5_common::calc_snrm_params_single_band(0, 2000, 300, bypass, slope, xoffset, maxval, minval);
  EXPECT_EQ(bypass, 1);
  EXPECT_EQ(slope, 107);
  EXPECT_EQ(xoffset, 0);
  EXPECT_EQ(maxval, 1023);

  // Times {100, 400, 200}, longest first over the shortest: {4, 2, 1}.
  rux::jeb_rux_algo_exposure_parameters_t exposure;
  rux::init(&exposure);
  exposure.num_of_exposures = 3;
  exposure.exposure_times[0] = 100;
  exposure.exposure_times[1] = 400;
  exposure.exposure_times[2] = 200;
  int count = -1;
  float etr[4] = {};
  xnr5_common::calculate_etr(count, etr, &exposure);
  EXPECT_EQ(count, 2);
  EXPECT_FLOAT_EQ(etr[0], 4.0f);
  EXPECT_FLOAT_EQ(etr[1], 2.0f);
  EXPECT_FLOAT_EQ(etr[2], 1.0f);
}

TEST(HelperLibraries, LensShadingAnalysesAgreeOnAFlatTable) {
  auto table = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(table.get());
  table->width = 8;
  table->height = 6;
  std::fill(std::begin(table->channel_gr), std::end(table->channel_gr), 1.5f);
  std::fill(std::begin(table->channel_r), std::end(table->channel_r), 1.5f);
  std::fill(std::begin(table->channel_b), std::end(table->channel_b), 1.5f);
  std::fill(std::begin(table->channel_gb), std::end(table->channel_gb), 1.5f);
  // Flat: no excess gain; centre (960, 540); corner hypot(960, 540) = 1101.45 rounds to 1101.
  for (const LSC_Analysis_Output& out :
       {LSC_Analysis(1920, 1080, table.get()), LSC_Analysis_Compute(1920, 1080, table.get())}) {
    EXPECT_EQ(out.max_shading, 0.0);
    EXPECT_EQ(out.center_x, 960);
    EXPECT_EQ(out.center_y, 540);
    EXPECT_EQ(out.max_radius, 1101.0);
  }
  // {2, 0, 0, 4}: determinant 8, inverse {0.5, 0, 0, 0.25}; the second form gives the same.
  const double m[4] = {2, 0, 0, 4};
  double a[4] = {}, b[4] = {};
  EXPECT_TRUE(Get_Inverse_2x2(a, m));
  EXPECT_TRUE(Get_Inverse2x2(b, m));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[i]) << i;
  EXPECT_EQ(a[0], 0.5);
  EXPECT_EQ(a[3], 0.25);
}

TEST(HelperLibraries, RadialComputeIsTheRadialTableOfTnr53) {
  // Gains rising away from the grid centre, so that the table is not flat.
  auto table = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  rux::init(table.get());
  table->width = 8;
  table->height = 8;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const float g = 1.0f + 0.1f * static_cast<float>(std::abs(r - 4) + std::abs(c - 4));
      table->channel_gr[r * 8 + c] = table->channel_r[r * 8 + c] = g;
      table->channel_b[r * 8 + c] = table->channel_gb[r * 8 + c] = g;
    }
  }
  Entry e(4000, 3000);
  // Half sizes 2000 and 1500: centres round(125) = 125 and round(93.75) = 94; 125^2 + 94^2 =
  // 24461 lies between 2^14 and 2^15, so the shift is 15 - 7 = 8.
  auto radial = std::make_unique<tnr53x::c_radialcompute>(*table, e.history);
  ASSERT_EQ(radial->calculate_lut(255), 0);
  EXPECT_EQ(radial->center_x16, 125);
  EXPECT_EQ(radial->center_y16, 94);
  EXPECT_EQ(radial->lut_shift, 8);
  EXPECT_EQ(radial->lut[0], 256);  // radius 0: no extra gain
  EXPECT_LT(radial->lut[127], 256);

  rux::jeb_rux_algo_tnr5_3_x_t tuning;
  rux::init(&tuning);
  tuning.bypass = 0;
  tuning.radial_gain = 255;
  rux::jeb_rux_algo_tnr_call_count_t calls;
  rux::init(&calls);
  auto record = std::make_unique<jeb_rux_isp_tnr5_3_t>();
  ASSERT_EQ(jeb_rux_compute_tnr5_3(&e.entry, &tuning, table.get(), &calls, record.get()), 0);
  EXPECT_EQ(record->nm_radial_x_center, 125);
  EXPECT_EQ(record->nm_radial_y_center, 94);
  EXPECT_EQ(record->nm_radial_r2_shift, 8);
  // The register holds the table limited to 0..255.
  for (int i = 0; i < 128; ++i) EXPECT_EQ(record->nm_radial_lut[i], std::min(radial->lut[i], 255)) << i;
}

TEST(HelperLibraries, Xnr4MediumBandIsWhatVmoXnr4MWrites) {
  rux::jeb_rux_algo_vmo_xnr4_m_t m;
  rux::init(&m);
  m.spatial_sigma_mf_y = 0;  // a unit impulse: 128 at the centre, held to 127
  rux::jeb_rux_algo_wb_gains_accurate_t wb;
  rux::init(&wb);
  rux::jeb_rux_algo_lsca_results_xnr_t lsca;
  rux::init(&lsca);
  rux::jeb_rux_algo_linear_rgb2luma_t luma;
  rux::init(&luma);
  rux::jeb_rux_algo_color_correction_matrix_t ccm;
  rux::init(&ccm);
  rux::jeb_rux_algo_manual_noise_control_t manual;
  rux::init(&manual);

  // Without the radial part: radius_sq 1, no radial gain, an all-zero radial table.
  const jeb_isp_vmo_resolution_info none{};
  jeb_rux_xnr4_utils::xnr4_mf_calc_outputs out{};
  jeb_rux_xnr4_utils::xnr4_mf_params_calc(false, &none, &lsca, &m, &luma, &wb, &ccm, &out);
  EXPECT_EQ(out.radius_sq, 1.0f);
  EXPECT_EQ(out.rad_gain_max, 0.0f);
  for (int i = 0; i < 49; ++i) EXPECT_EQ(out.lpf_y[i], i == 24 ? 127 : 0) << i;
  for (int i = 0; i < 128; ++i) EXPECT_EQ(out.rad_lut[i], 0) << i;

  // Without a run-kernel entry the kernel takes the same path.
  auto record = std::make_unique<jeb_rux_isp_vmo_xnr4_m_t>();
  ASSERT_EQ(jeb_rux_compute_vmo_xnr4_m(nullptr, &wb, &lsca, &m, &luma, &ccm, &manual, record.get()), 0);
  for (int i = 0; i < 49; ++i) {
    EXPECT_EQ(record->lpf_mf_coef_y[i], out.lpf_y[i]) << i;
    EXPECT_EQ(record->lpf_mf_coef_c[i], out.lpf_c[i]) << i;
  }
  EXPECT_EQ(record->noise_beta_y_0, std::clamp(out.nm[0], -2047, 2048));
  EXPECT_EQ(record->noise_beta_v_2, std::clamp(out.nm[8], -2047, 2048));
}

TEST(HelperLibraries, PiecewiseLinQnnThroughTheSharedLibrary) {
  // a[0] = (9 * 100 + 200) / 10 = 110, a[5] = (7 * 300 + 400) >> 3 = 312, a[9] = a[8] = 387;
  // b[1] = (4 * 1000 + 500) / 5 = 900, b[9] = 4 * 0 >> 2 = 0.
  quz::vector<int, 10> a;
  quz::vector<int, 10> b;
  jeb_rux_block_utils::get_piecewise_lin_qnn(a, b, {100, 200, 300, 400}, {1000, 500, 400, 0});
  EXPECT_EQ(a[0], 110);
  EXPECT_EQ(a[5], 312);
  EXPECT_EQ(a[9], 387);
  EXPECT_EQ(b[1], 900);
  EXPECT_EQ(b[9], 0);
}

}  // namespace
