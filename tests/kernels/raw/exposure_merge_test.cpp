// Exposure merge kernels: dol_1_0, dol_2_0, dol_lite_1_0 and dol_lite_1_1. Expected registers are
// worked out by hand in the comments.
#include "rux/records/isp/exposure_merge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;

template <typename T, std::size_t N>
std::vector<int32_t> values(const T (&array)[N]) {
  return std::vector<int32_t>(array, array + N);
}

// ---------------------------------------------------------------------------------------------
// dol_1_0

// Every input present: 10-bit packed data (s = 32, maxv = 1023, A = 1024, D = 1047552,
// V = 1047552), no black level (g_e = d_e = 1), WB gains Gr 1, R 2, B 1.5, Gb 1 (W = 2), two
// exposures of 1000 and 4000 (R1 = 1, R2 = R3 = 4), merge mode 0, gain factor 1; noise model
// N0 = 2, N1 = 3, N2 = 1 with motion sensitivity 0 (multiplier 1e8), SNR weight 512, dp
// sensitivity 100 (dS = 24.01 in single precision), false-alarm threshold 5.
struct DolInputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::dol_1_0);
  rux::jeb_rux_algo_dol_1_0_t tuning{};
  vuq_general_data_t general{};
  rux::jeb_rux_algo_global_black_level_t black{0.0f, 0.0f, 0.0f, 0.0f};
  rux::jeb_rux_algo_exposure_parameters_t exposures{};
  rux::jeb_rux_algo_wb_gains_accurate_t wb{1.0f, 2.0f, 1.5f, 1.0f};
  jeb_dlexa_results dlexa{};
  jeb_rux_isp_dol_1_0_t record{};

  DolInputs() {
    rux::init(&tuning);
    rux::init(&exposures);
    tuning.enable = 1;
    tuning.motion_sensitivity = 0;
    tuning.max_snr_weight = 512;
    tuning.dpSens_power = 100;
    tuning.motion_false_alarm_th = 5;
    tuning.nm_coeffs[0] = 2;
    tuning.nm_coeffs[1] = 3;
    tuning.nm_coeffs[2] = 1;
    general.bit_depth_packed = 10;
    exposures.num_of_exposures = 2;
    exposures.exposure_times[0] = 1000;
    exposures.exposure_times[1] = 4000;
    exposures.exposure_times[2] = 4000;
    dlexa.gain = 1.0f;
    for (uint32_t i = 0; i < 16; ++i) {
      dlexa.curve_x[i] = 1000 * i;
      dlexa.curve_y[i] = 100 * i;
    }
  }
  int32_t run() { return jeb_rux_compute_dol_1_0(&entry, &tuning, &general, &black, &exposures, &wb, &dlexa, &record); }
};

TEST(Dol_1_0, TwoExposuresWithoutSpecialMode) {
  DolInputs in;
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_dol_1_0_t& r = in.record;
  EXPECT_EQ(r.enable, 1);
  EXPECT_EQ(r.is_medium_used, 0);
  EXPECT_EQ(r.max_input_val, 1047552);  // 1023 << 10
  // 1023 << 8 >> 10 = 255; 716 / 4 = 179.
  EXPECT_EQ(r.blf_scale_med, 255);
  EXPECT_EQ(r.chroma_coring_short, 179);
  // Q14 of the WB gains, Q14 of gain / R1, Q19 of gain / 4.
  EXPECT_EQ(values(r.wb_multiplied_etr_short), (std::vector<int32_t>{16384, 32768, 24576, 16384}));
  EXPECT_EQ(values(r.wb_multiplied_etr_med), (std::vector<int32_t>{16384, 32768, 24576, 16384}));
  EXPECT_EQ(values(r.wb_multiplied_etr_long), (std::vector<int32_t>{131072, 262144, 196608, 131072}));
  // p = q = 64; a0 = ((1024 - 204) * 512 * 128) >> 20 = 51; a2 = 128 - 51 - 64 = 13.
  EXPECT_EQ(r.hdr_blending_weight_1, 64);
  EXPECT_EQ(r.hdr_blending_weight_2, 51);
  EXPECT_EQ(r.hdr_blending_weight_3, 64);
  EXPECT_EQ(r.hdr_blending_weight_4, 51);
  // k1 = 0: shift 15, L = 32767; k3 = 2: shift 13.
  EXPECT_EQ(r.lfm_rshift1, 13);
  EXPECT_EQ(r.lfm_rshift2, 15);
  EXPECT_EQ(r.lfm_rshift3, 15);
  EXPECT_EQ(r.lfm_maxval_long, 32767);
  EXPECT_EQ(r.lfm_maxval_med, 32767);
  EXPECT_EQ(r.lfm_smf_th, 29);        // 972 * 31 >> 10
  EXPECT_EQ(r.lfm_flicker_thre, 9);   // 307 * 31 >> 10
  EXPECT_EQ(r.lfm_flicker_gain, 63);  // 1023 >> 4
  // Line 2: d = 31 * 103, a = 2031616 / 3193 = 636, v = -636 * 31 * 102 = -2011032, >> 16 = -31.
  EXPECT_EQ(r.lfm_a2, 636);
  EXPECT_EQ(r.lfm_b2, 31);
  // Line 3: a = 2031616 / 310 = 6553 (register 1984), v = -2031430, >> 16 = -31.
  EXPECT_EQ(r.lfm_a3, 1984);
  EXPECT_EQ(r.lfm_b3, 31);
  // Gr: T = 1024 * 1047552 >> 10 = V; TL = T / 4 >> 10 = 261888; minima max(GL, GM) * A = 1024.
  // R: TL >> 10 = 523776, minima 2048.
  EXPECT_EQ(values(r.radiance_long_max_val_for_motion), (std::vector<int32_t>{261888, 523776, 392832, 261888}));
  EXPECT_EQ(values(r.radiance_long_min_val_for_motion), (std::vector<int32_t>{1024, 2048, 1536, 1024}));
  EXPECT_EQ(r.radiance_med_max_val_for_motion[1], 1047552);
  EXPECT_EQ(r.radiance_short_min_val_for_motion[1], 2048);
  // Gr: (1047552 - 1024) * 24.01 >> 10 = 24538, slope rnd(65536 / 24538) = 3;
  // long (261888 - 1024) * 24.01 >> 10 = 6116, slope rnd(2^14 / 6116) = 3 (precision 14).
  // R: 24514 and (523776 - 2048) * 24.01 >> 10 = 12233, long slope 1.
  EXPECT_EQ(r.dpreduce_prec_long, 14);
  EXPECT_EQ(r.dpreduce_prec_med, 16);
  EXPECT_EQ(r.dpreduce_thre_med[0], 24538);
  EXPECT_EQ(r.dpreduce_slope_med[0], 3);
  EXPECT_EQ(r.dpreduce_thre_long[0], 6116);
  EXPECT_EQ(r.dpreduce_slope_long[0], 3);
  EXPECT_EQ(r.dpreduce_thre_med[1], 24514);
  EXPECT_EQ(r.dpreduce_thre_long[1], 12233);
  EXPECT_EQ(r.dpreduce_slope_long[1], 1);
  // Noise model, betas (3, 2) for every exposure. Short Gr: Q = 32768, b0 = 2^31, b1 = 98304;
  // V(32) = (2^31 + 32 * (98304 + 32)) >> 31 = 1. Long Gr: Q = 8192, V(32) = 0.
  EXPECT_EQ(r.noise_model_var_min_val_short[0], 1);
  EXPECT_EQ(r.noise_model_var_min_val_long[0], 0);
  // Scaled by 1e8: short Gr b2 = 1525, b1 = 4577, b0 = 1e8; R b1 = 9155, b0 = 4e8 (room 2.68,
  // shift 1); long R b1 = 2288, b0 = 25000000 (room 14.3, shift 3; Gr and B allow 4).
  EXPECT_EQ(r.noise_norm_shift_short, 1);
  EXPECT_EQ(r.noise_norm_shift_med, 1);
  EXPECT_EQ(r.noise_norm_shift_long, 3);
  EXPECT_EQ(r.noise_model_beta_0_short[0], 200000000);
  EXPECT_EQ(r.noise_model_beta_1_short[0], 9154);
  EXPECT_EQ(r.noise_model_beta_2_short[0], 3050);
  EXPECT_EQ(r.noise_model_beta_0_short[1], 800000000);
  EXPECT_EQ(r.noise_model_beta_1_short[1], 18310);
  EXPECT_EQ(r.noise_model_beta_1_med[1], 18310);
  EXPECT_EQ(r.noise_model_beta_0_long[1], 200000000);
  EXPECT_EQ(r.noise_model_beta_1_long[1], 18304);
  EXPECT_EQ(r.noise_model_beta_2_long[0], 12200);
  EXPECT_EQ(r.motion_detector_gain, 127);       // 1023 >> 3
  EXPECT_EQ(r.motion_detector_falarm_th, 160);  // 5 * 32
  EXPECT_EQ(r.rad_blur_not_shadow_not_burnt_power, 127);
  // Long burnt: a = 920 * 32 = 29440, w = 3264, g = 570, h = 3264; x0' = 26502, x3' = 32366,
  // x1 = 29440 - 2057, x2 = 29440 + 2048; n = 0, 4, 21 give y = 0, 8, 120; x3 gives 128.
  EXPECT_EQ(values(r.cu_long_not_burnt_x), (std::vector<int32_t>{26502, 27383, 31488, 32366}));
  EXPECT_EQ(values(r.cu_long_not_burnt_y), (std::vector<int32_t>{0, 8, 120}));
  EXPECT_EQ(values(r.cu_long_not_burnt_slope), (std::vector<int32_t>{37, 112, 37}));
  // Two exposures: the medium curve is flat.
  EXPECT_EQ(values(r.cu_med_not_burnt_x), (std::vector<int32_t>{0, 10922, 21845, 32767}));
  EXPECT_EQ(values(r.cu_med_not_burnt_y), (std::vector<int32_t>{128, 128, 128}));
  EXPECT_EQ(values(r.cu_med_not_burnt_slope), (std::vector<int32_t>{0, 0, 0}));
  // Shadow: a = w = 3264, g = 5140; x0' = 2939, x3' = 3589, x1 = 3037, x2 = 3491.
  EXPECT_EQ(values(r.cu_short_not_shadow_x), (std::vector<int32_t>{2939, 3037, 3491, 3589}));
  EXPECT_EQ(values(r.cu_short_not_shadow_y), (std::vector<int32_t>{0, 8, 120}));
  EXPECT_EQ(values(r.cu_short_not_shadow_slope), (std::vector<int32_t>{334, 1010, 334}));
  // Compression: points 0, 1, 4, 6, 8, 10, 13, 15 of the curve, slope 0.1 * 1024 = 102.
  EXPECT_EQ(values(r.cu_compression_x), (std::vector<int32_t>{0, 1000, 4000, 6000, 8000, 10000, 13000, 15000}));
  EXPECT_EQ(values(r.cu_compression_y), (std::vector<int32_t>{0, 100, 400, 600, 800, 1000, 1300}));
  EXPECT_EQ(values(r.cu_compression_slope), (std::vector<int32_t>(7, 102)));
}

TEST(Dol_1_0, ModeFourSwapsShortAndLong) {
  DolInputs in;
  // Three exposures 1000, 2000, 4000: R1 = 2, R2 = 4, R3 = g2 a2 f / (g1 a1) = 1.
  in.exposures.num_of_exposures = 3;
  in.exposures.exposure_times[1] = 2000;
  in.dlexa.mode = 4;
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_dol_1_0_t& r = in.record;
  EXPECT_EQ(r.is_medium_used, 1);
  // k = 1024 - 146 = 878: a0 = 54; a1 = (292 * 65536) >> 20 = 18; bc = (683 * 65536) >> 20 = 42.
  EXPECT_EQ(r.hdr_blending_weight_1, 106);
  EXPECT_EQ(r.hdr_blending_weight_2, 54);
  EXPECT_EQ(r.hdr_blending_weight_3, 64);
  EXPECT_EQ(r.hdr_blending_weight_4, 36);  // 64 - 10 - 18
  // m = 14, m2 = 14 - 0: mode 4 moves m2 to shift 3 and 15 to shift 1, V to the long maximum.
  EXPECT_EQ(r.lfm_rshift1, 15);
  EXPECT_EQ(r.lfm_rshift2, 14);
  EXPECT_EQ(r.lfm_rshift3, 14);
  EXPECT_EQ(r.lfm_maxval_long, 1047552);
  EXPECT_EQ(values(r.wb_multiplied_etr_short), (std::vector<int32_t>{4096, 8192, 6144, 4096}));
  EXPECT_EQ(values(r.wb_multiplied_etr_med), (std::vector<int32_t>{8192, 16384, 12288, 8192}));
  EXPECT_EQ(values(r.wb_multiplied_etr_long), (std::vector<int32_t>{524288, 1048576, 786432, 524288}));  // Q19(w)
  EXPECT_EQ(values(r.dpreduce_thre_med), (std::vector<int32_t>(4, 65535)));
  EXPECT_EQ(values(r.dpreduce_slope_med), (std::vector<int32_t>(4, 0)));
  EXPECT_EQ(r.dpreduce_prec_long, 15);  // ceil(16 - log2 R1)
  // Gr: T = 1024 * 1047552 / 2 >> 10 = 523776 (below V); minimum max(GM, w) * A = 1024.
  EXPECT_EQ(r.radiance_long_max_val_for_motion[0], 523776);
  EXPECT_EQ(r.radiance_short_or_med_max_val_for_motion_vs_long[0], 523776);
  EXPECT_EQ(r.radiance_long_min_val_for_motion[0], 1024);
  EXPECT_EQ(r.radiance_med_max_val_for_motion[0], 0);
  EXPECT_EQ(r.radiance_short_min_val_for_motion[0], 0);
  // The long coefficients (Q = 32768 w / 4, shift 3) fill the short fields, the short ones
  // (shift 1) the long fields; medium Q = 32768 w / 2: R b1 = 4577, b0 = 1e8, shift 2.
  EXPECT_EQ(r.noise_norm_shift_short, 3);
  EXPECT_EQ(r.noise_norm_shift_long, 1);
  EXPECT_EQ(r.noise_norm_shift_med, 2);
  EXPECT_EQ(r.noise_model_beta_1_short[1], 18304);
  EXPECT_EQ(r.noise_model_beta_1_long[1], 18310);
  EXPECT_EQ(r.noise_model_beta_1_med[1], 18308);
  EXPECT_EQ(r.noise_model_beta_0_med[1], 400000000);
  // Long burnt curve of the first test mirrored, knots divided by W R1 = 4.
  EXPECT_EQ(values(r.cu_long_not_burnt_x), (std::vector<int32_t>{6626, 6846, 7872, 8092}));
  EXPECT_EQ(values(r.cu_long_not_burnt_y), (std::vector<int32_t>{128, 120, 8}));
  EXPECT_EQ(values(r.cu_long_not_burnt_slope), (std::vector<int32_t>{-149, -447, -149}));
}

TEST(Dol_1_0, MotionSensitivityHundredLeavesEveryExposureUnnormalised) {
  DolInputs in;
  in.tuning.motion_sensitivity = 100;
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_dol_1_0_t& r = in.record;
  EXPECT_EQ(r.noise_norm_shift_short, 0);
  EXPECT_EQ(r.noise_norm_shift_med, 0);
  EXPECT_EQ(r.noise_norm_shift_long, 0);
  EXPECT_EQ(values(r.noise_model_beta_0_short), (std::vector<int32_t>(4, 0)));
  EXPECT_EQ(values(r.noise_model_beta_1_med), (std::vector<int32_t>(4, 0)));
  EXPECT_EQ(values(r.noise_model_beta_2_long), (std::vector<int32_t>(4, 0)));
}

TEST(Dol_1_0, FlickerLinesAtTheirEdges) {
  struct Case {
    int32_t lower, upper, a, b;
  };
  // Divisor 1: a = 2031616 (register 1984); v = -2031616 * 31 = -62980096 >> 16 = -961 for 1;
  // from 2 on v lies below -66977792 (40 would not even fit 32 bits): 1023. 100/200 gives 655, 31.
  const Case cases[] = {{1, 1, 1984, 961}, {2, 0, 1984, 1023}, {40, 3, 1984, 1023}, {100, 200, 655, 31}};
  for (const Case& c : cases) {
    DolInputs in;
    in.tuning.lfm_th2_1 = c.lower;
    in.tuning.lfm_th2_2 = c.upper;
    in.tuning.lfm_th3_1 = c.lower;
    in.tuning.lfm_th3_2 = c.upper;
    ASSERT_EQ(in.run(), 0);
    EXPECT_EQ(in.record.lfm_a2, c.a) << c.lower;
    EXPECT_EQ(in.record.lfm_b2, c.b) << c.lower;
    EXPECT_EQ(in.record.lfm_a3, c.a) << c.lower;
    EXPECT_EQ(in.record.lfm_b3, c.b) << c.lower;
  }
}

TEST(Dol_1_0, ZeroGainDenominatorKeepsGainOne) {
  // s cc1 = 32 * 1023.96875 = 32767: the gains stay 1 instead of dividing by zero, so the noise
  // model is that of the first test although the digital gains are 2.
  DolInputs in;
  in.black.cc1 = 1023.96875f;
  in.exposures.digital_gain[0] = in.exposures.digital_gain[1] = in.exposures.digital_gain[2] = 2.0f;
  ASSERT_EQ(in.run(), 0);
  EXPECT_EQ(in.record.noise_norm_shift_short, 1);
  EXPECT_EQ(in.record.noise_model_beta_1_short[0], 9154);
  EXPECT_EQ(in.record.noise_model_beta_1_long[1], 18304);
}

TEST(Dol_1_0, ZeroAndHugeExposureRatiosStayDefined) {
  // t0 = 0: R2 = R3 = infinity. Long gains 0, k3 saturates so m2 = 0, precision clamps to 0.
  DolInputs in;
  in.exposures.exposure_times[0] = 0;
  ASSERT_EQ(in.run(), 0);
  EXPECT_EQ(values(in.record.wb_multiplied_etr_long), (std::vector<int32_t>(4, 0)));
  EXPECT_EQ(in.record.lfm_rshift1, 0);
  EXPECT_EQ(in.record.dpreduce_prec_long, 0);
  // A ratio of 2^22 with huge noise coefficients: every product saturates instead of wrapping.
  DolInputs big;
  big.exposures.exposure_times[0] = 1;
  big.exposures.exposure_times[1] = 4194304;
  big.tuning.nm_coeffs[0] = 2147483647;
  big.tuning.nm_coeffs[1] = 2147483647;
  big.tuning.nm_coeffs[2] = 2147483647;
  big.wb = {100.0f, 100.0f, 100.0f, 100.0f};
  ASSERT_EQ(big.run(), 0);
  EXPECT_EQ(big.record.lfm_rshift1, 0);  // 15 - 22 held to 0
  EXPECT_EQ(big.record.noise_model_var_min_val_short[0], 1073741823);
  EXPECT_EQ(big.record.noise_model_beta_0_short[0], 1073741823);
}

TEST(Dol_1_0, DisabledMissingAndNullRecord) {
  // Three exposures and a disabled entry: is_medium_used is set to 1, then the no-op values
  // write 0 over it (and over max_input_val).
  DolInputs off;
  off.exposures.num_of_exposures = 3;
  off.entry.enable = 0;
  ASSERT_EQ(off.run(), 0);
  EXPECT_EQ(off.record.is_medium_used, 0);
  EXPECT_EQ(off.record.max_input_val, 0);
  EXPECT_EQ(off.record.radiance_short_or_med_min_val_for_motion_vs_long[0], 1048575);

  // No dlexa results: defaults, with is_medium_used from the two exposures.
  DolInputs missing;
  EXPECT_EQ(jeb_rux_compute_dol_1_0(&missing.entry, &missing.tuning, &missing.general, &missing.black,
                                    &missing.exposures, &missing.wb, nullptr, &missing.record),
            0);
  EXPECT_EQ(missing.record.is_medium_used, 0);
  EXPECT_EQ(missing.record.max_input_val, 1048575);
  EXPECT_EQ(missing.record.dpreduce_thre_med[0], 15322);

  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_dol_1_0(&missing.entry, &missing.tuning, &missing.general, &missing.black,
                                    &missing.exposures, &missing.wb, &missing.dlexa, nullptr),
            -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: DOL_1_0 ERROR: output not provided!"}));
}

// ---------------------------------------------------------------------------------------------
// dol_2_0

// 10-bit data, black level 64, WB gains Gr 1, R 2, B 1.5, Gb 1, three exposures of 1000, 4000 and
// 16000 us with analog gain 1, gain factor 1. Slots: 0 = exposure 2 (16000), 1 = exposure 1
// (4000), 2 and 3 = exposure 0 (1000). F = 2^20 / (2^10 * 16000 / 1000) = 64 = I; L = 1, 4, 16, 16.
struct Dol2Inputs {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::dol_2_0);
  rux::jeb_rux_algo_dol_2_0_t tuning{};
  vuq_general_data_t general{};
  rux::jeb_rux_algo_global_black_level_t black{64.0f, 0.0f, 0.0f, 0.0f};
  rux::jeb_rux_algo_exposure_parameters_t exposures{};
  rux::jeb_rux_algo_wb_gains_accurate_t wb{1.0f, 2.0f, 1.5f, 1.0f};
  jeb_dlexa_results dlexa{};
  jeb_rux_isp_dol_2_0_t record{};

  Dol2Inputs() {
    rux::init(&tuning);
    rux::init(&exposures);
    general.bit_depth_packed = 10;
    exposures.num_of_exposures = 3;
    exposures.exposure_time_us[0] = 1000;
    exposures.exposure_time_us[1] = 4000;
    exposures.exposure_time_us[2] = 16000;
    dlexa.gain = 1.0f;
    tuning.offset[1] = 512;  // P_1 = 64.5
    tuning.motion_exposure_time[0] = 1;
    tuning.motion_exposure_time[1] = 3000;
    tuning.motion_exposure_time[2] = 2000;
  }
  int32_t run() { return jeb_rux_compute_dol_2_0(&entry, &tuning, &general, &black, &exposures, &wb, &dlexa, &record); }
};

TEST(Dol_2_0, ThreeExposures) {
  Dol2Inputs in;
  in.tuning.saturation_range[0] = 24;
  in.tuning.desaturation = 0;
  in.tuning.light_flicker_mitigation = 2;
  in.tuning.flicker_blend = 1024;
  in.tuning.output_type = 2;
  ASSERT_EQ(in.run(), 0);
  const jeb_rux_isp_dol_2_0_t& r = in.record;
  EXPECT_EQ(r.numExp, 3);
  // {r, gr, gb, b} * 4096 in every group.
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(r.wbGains[4 * j + 0], 8192);
    EXPECT_EQ(r.wbGains[4 * j + 1], 4096);
    EXPECT_EQ(r.wbGains[4 * j + 2], 4096);
    EXPECT_EQ(r.wbGains[4 * j + 3], 6144);
  }
  // I * 16 * L.
  EXPECT_EQ(r.combGains[0], 1024);
  EXPECT_EQ(r.combGains[4], 4096);
  EXPECT_EQ(r.combGains[11], 16384);
  EXPECT_EQ(r.combGains[15], 16384);
  // BL = trunc(P + 0.5): 64, 65, 64, 64.
  EXPECT_EQ(r.blackLevel[0], 64);
  EXPECT_EQ(r.blackLevel[7], 65);
  EXPECT_EQ(r.blackLevel[8], 64);
  // Group 1: gain * (64.5 - 65) * 16 * 4 * 64 = -2048 gain for R, Gr, Gb, B; other groups 0.
  EXPECT_EQ(std::vector<int32_t>(r.residualBlackLevel + 4, r.residualBlackLevel + 8),
            (std::vector<int32_t>{-4096, -2048, -2048, -3072}));
  EXPECT_EQ(r.residualBlackLevel[0], 0);
  EXPECT_EQ(values(r.expRatio), (std::vector<int32_t>{16, 64, 256, 256}));
  // (P - 64) * 16 * L: 0.5 * 64 = 32 in slot 1.
  EXPECT_EQ(values(r.residualBlackLevel2), (std::vector<int32_t>{0, 32, 0, 0}));
  EXPECT_EQ(values(r.flickerMaxval), (std::vector<int32_t>(4, 959)));
  // 959 - 2^24 is held to 0; 959 - 2^7 = 831.
  EXPECT_EQ(values(r.satvalMin), (std::vector<int32_t>{0, 831, 831, 831}));
  EXPECT_EQ(values(r.satThr), (std::vector<int32_t>{24, 7, 7, 7}));
  EXPECT_EQ(values(r.desatModel), (std::vector<int32_t>{0, 0, 0}));
  // Detection 1: index 0, limit {0, 192}; then slot 1 lasts 4000 - 3000 = 1000 of the 2000 window:
  // r = 0.5, z = 0.5 * 1 * 64 + 0.5 * 192 = 128.
  EXPECT_EQ(r.motionIndex, 0);
  EXPECT_EQ(values(r.motionLimit), (std::vector<int32_t>{0, 128}));
  EXPECT_EQ(values(r.flickerLimit), (std::vector<int32_t>{128, 192}));  // (1024 * 64 >> 10) + 64
  EXPECT_EQ(values(r.blendingLimit), (std::vector<int32_t>{128, 128}));
  EXPECT_EQ(r.decompandX2[4], 4095);
  EXPECT_EQ(values(r.compandY),
            (std::vector<int32_t>{0, 2979, 5958, 8936, 11915, 14894, 17873, 20852, 23831, 26809, 29788}));
  EXPECT_EQ(values(r.cfaBayer), (std::vector<int32_t>{1, 0, 3, 2}));
}

TEST(Dol_2_0, LimitsByTuning) {
  struct Case {
    int32_t exposures, output_type, detection, flicker, blend;
    std::vector<int32_t> blending, motion, flicker_limit;
    int32_t index;
  };
  // The motion window starts 3000 us into slot 1 (slot 0 with one exposure) and lasts 2000 us:
  // slot 1 (4000 us) covers half of it, slot 0 of one exposure (1000 us) none. Output type 4 caps
  // blending[1] at (n - 1) * 64.
  const Case cases[] = {
      {3, 4, 1, 1, 0, {0, 128}, {0, 128}, {128, 192}, 0},
      {3, 0, 3, 0, 0, {0, 0}, {0, 128}, {0, 0}, 2},
      {3, 2, 0, 2, 0, {128, 128}, {0, 0}, {64, 192}, 0},
      {1, 4, 2, 2, 512, {0, 0}, {0, 64}, {96, 192}, 1},
  };
  for (const Case& c : cases) {
    Dol2Inputs in;
    in.exposures.num_of_exposures = c.exposures;
    in.tuning.output_type = c.output_type;
    in.tuning.motion_detection = c.detection;
    in.tuning.light_flicker_mitigation = c.flicker;
    in.tuning.flicker_blend = c.blend;
    ASSERT_EQ(in.run(), 0);
    EXPECT_EQ(values(in.record.blendingLimit), c.blending) << c.output_type;
    EXPECT_EQ(values(in.record.motionLimit), c.motion) << c.detection;
    EXPECT_EQ(values(in.record.flickerLimit), c.flicker_limit) << c.flicker;
    EXPECT_EQ(in.record.motionIndex, c.index);
  }
}

TEST(Dol_2_0, OneExposureRepeatsExposureZero) {
  Dol2Inputs in;
  in.exposures.num_of_exposures = 1;
  in.dlexa.gain = 2.0f;
  ASSERT_EQ(in.run(), 0);
  // L = 1 for slot 0, f = 2 for the others; F = 2^20 / (2^10 * e_0 * 1) = 1024 (e_0 = 1).
  EXPECT_EQ(values(in.record.expRatio), (std::vector<int32_t>{16, 32, 32, 32}));
  EXPECT_EQ(in.record.combGains[0], 16384);
  EXPECT_EQ(in.record.combGains[4], 32768);
  EXPECT_EQ(in.record.numExp, 1);
}

TEST(Dol_2_0, ZeroTimesAndEmptyWindowStayDefined) {
  Dol2Inputs in;
  in.exposures.exposure_time_us[0] = 0;
  in.tuning.motion_exposure_time[2] = 0;
  ASSERT_EQ(in.run(), 0);
  // t_2 = 0: L_2 = L_3 = infinity, held to the register ranges; the empty window leaves 192.
  EXPECT_EQ(in.record.expRatio[2], 65536);
  EXPECT_EQ(in.record.combGains[8], 65535);
  EXPECT_EQ(in.record.motionLimit[1], 192);
}

TEST(Dol_2_0, DisabledMissingAndNullRecord) {
  Dol2Inputs off;
  off.entry.enable = 0;
  ASSERT_EQ(off.run(), 0);
  EXPECT_EQ(off.record.numExp, 0);
  EXPECT_EQ(off.record.wbGains[0], 0);

  Dol2Inputs missing;
  EXPECT_EQ(jeb_rux_compute_dol_2_0(&missing.entry, &missing.tuning, &missing.general, &missing.black,
                                    &missing.exposures, &missing.wb, nullptr, &missing.record),
            0);
  EXPECT_EQ(missing.record.numExp, 3);
  EXPECT_EQ(missing.record.blackLevel[0], 64);
  EXPECT_EQ(missing.record.expRatio[3], 65536);

  rux_test::LogCapture log;
  EXPECT_EQ(jeb_rux_compute_dol_2_0(&missing.entry, &missing.tuning, &missing.general, &missing.black,
                                    &missing.exposures, &missing.wb, &missing.dlexa, nullptr),
            -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: DOL_2_0 ERROR: output not provided!"}));
}

// ---------------------------------------------------------------------------------------------
// dol_lite_1_0 and dol_lite_1_1

// 10-bit sensor, pedestal 31, black levels Gr 0, R 16, B 8, Gb 0, WB gains Gr 1, R 2, B 1.5,
// Gb 1, colour order GRBG, exposures 1000 and 4000 (X = 4), 1920 x 1080 output.
// E = (32767 - 31) / (1023 - 0) = 32; A = 32, 64, 48, 32; D = P - A B = 31, -993, -353, 31.
template <typename Tuning>
struct DolLiteInputs {
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::dol_lite_1_0, 1, nullptr, 10);
  Tuning tuning{};
  vuq_general_data_t general{};
  rux::jeb_rux_algo_global_black_level_4x4_t levels{};
  rux::jeb_rux_algo_exposure_parameters_t exposures{};
  rux::jeb_rux_algo_wb_gains_accurate_t wb{1.0f, 2.0f, 1.5f, 1.0f};
  vuq_parsed_sensor_decompand_t decompand{};

  DolLiteInputs() {
    entry.resolution_history = &history;
    rux::init(&tuning);
    rux::init(&exposures);
    tuning.short_denoise_power = 100;
    tuning.etr_estim_enable = 1;
    levels.cc[1] = 16.0f;
    levels.cc[4] = 8.0f;
    exposures.num_of_exposures = 2;
    exposures.exposure_time_us[0] = exposures.exposure_times[0] = 1000;
    exposures.exposure_time_us[1] = exposures.exposure_times[1] = 4000;
    decompand.enable = 1;
    decompand.black_level = 31;
  }
};

const std::vector<int32_t> kLiteGains{32768, 65536, 49152, 32768};  // 1024 A
const std::vector<int32_t> kLiteBlacks{248, -7944, -2824, 248};     // 8 D
const std::vector<int32_t> kLiteSlopes{8192, 16384, 12288, 8192};   // 1024 A / 4
// 8 (A / 4 * 3 * B + D): 248, 8 (768 - 993), 8 (288 - 353), 248.
const std::vector<int32_t> kLiteBiases{248, -1800, -520, 248};

int32_t run_lite(DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_0_t>& in, jeb_rux_isp_dol_lite_1_0_t* record) {
  return jeb_rux_compute_dol_lite_1_0(&in.entry, &in.tuning, &in.general, &in.levels, &in.exposures, &in.wb,
                                      &in.decompand, record);
}
int32_t run_lite(DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_1_t>& in, jeb_rux_isp_dol_lite_1_1_t* record) {
  return jeb_rux_compute_dol_lite_1_1(&in.entry, &in.tuning, &in.general, &in.levels, &in.exposures, &in.wb,
                                      &in.decompand, record);
}

TEST(DolLite, Version10Positions) {
  DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_0_t> in;
  jeb_rux_isp_dol_lite_1_0_t r{};
  ASSERT_EQ(run_lite(in, &r), 0);
  EXPECT_EQ(values(r.wb_gains), kLiteGains);
  EXPECT_EQ(values(r.wb_gains_prev), kLiteGains);
  EXPECT_EQ(values(r.black_level), kLiteBlacks);
  EXPECT_EQ(values(r.etr_slope), kLiteSlopes);
  EXPECT_EQ(values(r.etr_slope_user), kLiteSlopes);
  EXPECT_EQ(values(r.etr_bias), kLiteBiases);
  EXPECT_EQ(values(r.etr_bias_user), kLiteBiases);
  EXPECT_EQ(values(r.smthnrm_slope), (std::vector<int32_t>(4, 1024)));
  EXPECT_EQ(values(r.smthnrm_slope_user), (std::vector<int32_t>(4, 1024)));
  EXPECT_EQ(values(r.d_ml), (std::vector<int32_t>(32, 1024)));
  // 128 / (1920 * 1080 / 2^4 / 512) * 128 = 64.7.
  EXPECT_EQ(r.update_coeff, 65);
  EXPECT_EQ(r.bayer_order, 1);
  EXPECT_EQ(r.bpp_sensor, 10);
  EXPECT_EQ(r.pedestal_out, 31);
  EXPECT_EQ(r.long_saturation_bias, 448);
  EXPECT_EQ(r.yuv2rgb[2], 336);
  // X = 4: m = 0.1667 * 3 + 0.5 = 1.0001: 128, 0, and the full denoise power.
  EXPECT_EQ(r.max_use_long, 128);
  EXPECT_EQ(r.min_use_long, 0);
  EXPECT_EQ(r.short_denoise_power, 100);
  EXPECT_EQ(r.etr_estim_enable, 1);
  EXPECT_EQ(r.short_is_invalid, 0);
}

TEST(DolLite, Version10EqualExposuresAndShortInvalid) {
  DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_0_t> in;
  in.exposures.exposure_time_us[1] = 1000;
  in.exposures.shdr_ldr_mode = 1;
  jeb_rux_isp_dol_lite_1_0_t r{};
  ASSERT_EQ(run_lite(in, &r), 0);
  // X = 1: m = 0.5 gives 64; z = 0.5 gives 64 and m = 0.
  EXPECT_EQ(r.max_use_long, 64);
  EXPECT_EQ(r.min_use_long, 64);
  EXPECT_EQ(r.short_denoise_power, 0);
  // The short exposure is invalid: the user ETR arrays carry gains and black values.
  EXPECT_EQ(r.short_is_invalid, 1);
  EXPECT_EQ(r.etr_estim_enable, 0);
  EXPECT_EQ(values(r.etr_slope_user), kLiteGains);
  EXPECT_EQ(values(r.etr_bias_user), kLiteBlacks);
  EXPECT_EQ(values(r.etr_slope), kLiteGains);  // 1024 A / 1
}

TEST(DolLite, Version11Positions) {
  DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_1_t> in;
  in.entry.kernel_uuid = id::dol_lite_1_1;
  jeb_rux_isp_dol_lite_1_1_t r{};
  ASSERT_EQ(run_lite(in, &r), 0);
  EXPECT_EQ(values(r.wb_gains), kLiteGains);
  EXPECT_EQ(values(r.wb_gains_prev), kLiteGains);
  EXPECT_EQ(values(r.black_level), kLiteBlacks);
  EXPECT_EQ(values(r.etr_slope), kLiteSlopes);
  EXPECT_EQ(values(r.etr_bias), kLiteBiases);
  // Bins (64 + 128 i) >> 2 = 16 + 32 i; the mean level (0 + 16 + 8 + 0) / 4 = 6 reaches bin 0.
  EXPECT_EQ(values(r.d_ml), (std::vector<int32_t>(32, 3072)));
  EXPECT_EQ(r.long_saturation_full, 16);
  EXPECT_EQ(r.long_saturation_bias, -48);   // 16 - 2^6
  EXPECT_EQ(r.long_saturation_coeff, 512);  // 128 / 64 * 256
  // 128 / (960 * 540 / 512) * 128 = 16.2.
  EXPECT_EQ(r.update_coeff, 16);
  // S = 32767 / 4095: gains 1024 S = 8193.75, biases -8 S B.
  EXPECT_EQ(values(r.psve_gains_short), (std::vector<int32_t>(4, 8194)));
  EXPECT_EQ(values(r.psve_bias_long), (std::vector<int32_t>{0, -1024, -512, 0}));
  EXPECT_EQ(r.max_use_long, 128);
  EXPECT_EQ(r.short_denoise_power, 100);
  EXPECT_EQ(r.short_denoise_sensitivity, 128);
  EXPECT_EQ(r.pedestal_out, 31);
  EXPECT_EQ(r.psve_long_max_val, 32766);
  EXPECT_EQ(r.is_first_stripe, 1);
  EXPECT_EQ(r.three_input_mode, 0);
}

TEST(DolLite, Version11SaturationBins) {
  struct Case {
    uint32_t bpp;
    float level;
    int32_t result, full, bias, coeff, first_saturated;
  };
  // 12 bits, mean 64: bin 0 (64) is reached. 10 bits, mean 100: bins 16 + 32 i, first 112 (i = 3).
  // A mean above the last bin (1008) fails without a message.
  const Case cases[] = {
      {12, 64.0f, 0, 64, -192, 128, 0}, {10, 100.0f, 0, 112, 48, 512, 3}, {10, 2000.0f, -1, 0, 0, 0, -1}};
  for (const Case& c : cases) {
    DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_1_t> in;
    in.entry.kernel_uuid = id::dol_lite_1_1;
    in.entry.input_bpp = c.bpp;
    for (const int i : {0, 1, 4, 5}) in.levels.cc[i] = c.level;
    jeb_rux_isp_dol_lite_1_1_t r{};
    rux_test::LogCapture log;
    ASSERT_EQ(run_lite(in, &r), c.result) << c.bpp;
    EXPECT_TRUE(log.texts().empty());
    if (c.result != 0) continue;
    EXPECT_EQ(r.long_saturation_full, c.full);
    EXPECT_EQ(r.long_saturation_bias, c.bias);
    EXPECT_EQ(r.long_saturation_coeff, c.coeff);
    EXPECT_EQ(r.d_ml[c.first_saturated], 3072);
    if (c.first_saturated > 0) {
      EXPECT_EQ(r.d_ml[c.first_saturated - 1], 1024);
    }
  }
}

TEST(DolLite, FailedChecksEndWithTheErrorValues) {
  struct Case {
    int exposures;
    uint8_t decompand_enable;
    std::string message;
  };
  const Case cases[] = {
      {3, 1, "cannot handle more than 2 exposures or less - setting to ineffective, number of exposures: 3"},
      {2, 0, ""},
  };
  for (const Case& c : cases) {
    DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_0_t> in;
    in.exposures.num_of_exposures = c.exposures;
    in.decompand.enable = c.decompand_enable;
    jeb_rux_isp_dol_lite_1_0_t r{};
    rux_test::poison(r);
    rux_test::LogCapture log;
    EXPECT_EQ(run_lite(in, &r), 0);
    EXPECT_EQ(r.log_downscale_ratio, 1);
    EXPECT_EQ(r.bpp_sensor, 10);
    EXPECT_EQ(r.shrt_smth_bpp, 10);
    EXPECT_EQ(r.max_use_long, rux_test::kUntouched);
    const std::string expected =
        c.message.empty()
            ? "JEBRUX: ERROR: direct_vuq_parsed_sensor_decompand is disabled, cannot take pedestal from it"
            : "JEBRUX: ERROR: dol_lite_1_0: " + c.message;
    // Both stages run the checks, so the message comes twice.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{expected, expected}));

    DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_1_t> in11;
    in11.entry.kernel_uuid = id::dol_lite_1_1;
    in11.exposures.num_of_exposures = c.exposures;
    in11.decompand.enable = c.decompand_enable;
    jeb_rux_isp_dol_lite_1_1_t r11{};
    rux_test::poison(r11);
    EXPECT_EQ(run_lite(in11, &r11), 0);
    EXPECT_EQ(r11.bpp_sensor, 10);
    EXPECT_EQ(r11.max_use_long, rux_test::kUntouched);
  }
  // A missing input: the error values and success, no message.
  DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_0_t> in;
  jeb_rux_isp_dol_lite_1_0_t r{};
  rux_test::LogCapture log;
  EXPECT_EQ(
      jeb_rux_compute_dol_lite_1_0(&in.entry, &in.tuning, &in.general, &in.levels, &in.exposures, &in.wb, nullptr, &r),
      0);
  EXPECT_EQ(r.bpp_sensor, 10);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(run_lite(in, static_cast<jeb_rux_isp_dol_lite_1_0_t*>(nullptr)), -1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: dol_lite_1_0: no valid output pointer."}));
}

TEST(DolLite, ColourOrders) {
  // BGGR (order 2): positions B, Gb, Gr, R; bayer_order 0.
  DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_0_t> in;
  in.general.color_order = 2;
  jeb_rux_isp_dol_lite_1_0_t r{};
  ASSERT_EQ(run_lite(in, &r), 0);
  EXPECT_EQ(r.bayer_order, 0);
  EXPECT_EQ(values(r.wb_gains), (std::vector<int32_t>{49152, 32768, 32768, 65536}));
  // Order 4: message, error values, -1 for 1.0; 1.1 goes on with zero gains and levels, so the
  // black value is 8 P = 248 everywhere and the slopes are 0.
  in.general.color_order = 4;
  rux_test::LogCapture log;
  EXPECT_EQ(run_lite(in, &r), -1);
  EXPECT_EQ(r.log_downscale_ratio, 1);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: Wrong color order 4"}));

  DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_1_t> in11;
  in11.entry.kernel_uuid = id::dol_lite_1_1;
  in11.general.color_order = 4;
  jeb_rux_isp_dol_lite_1_1_t r11{};
  log.clear();
  ASSERT_EQ(run_lite(in11, &r11), 0);
  EXPECT_EQ(values(r11.black_level), (std::vector<int32_t>(4, 248)));
  EXPECT_EQ(values(r11.etr_slope), (std::vector<int32_t>(4, 0)));
  EXPECT_EQ(values(r11.psve_bias_short), (std::vector<int32_t>(4, 0)));
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"JEBRUX: ERROR: Wrong color order 4"}));
}

TEST(DolLite, DisabledEntryIsStillComputed) {
  DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_0_t> in;
  in.entry.enable = 0;
  in.tuning.log_downscale_ratio = 3;
  jeb_rux_isp_dol_lite_1_0_t r{};
  ASSERT_EQ(run_lite(in, &r), 0);
  EXPECT_EQ(r.log_downscale_ratio, 3);  // the error value 1 is overwritten
  EXPECT_EQ(values(r.etr_slope), kLiteSlopes);
}

TEST(DolLite, ZeroSpansKeepWhatTheRecordHeld) {
  // 1023 - (1023 + 1023) / 2 = 0: no position values; no output area: no update coefficient.
  DolLiteInputs<rux::jeb_rux_algo_dol_lite_1_0_t> in;
  in.levels.cc[0] = in.levels.cc[5] = 1023.0f;
  in.entry.resolution_history = nullptr;
  jeb_rux_isp_dol_lite_1_0_t r{};
  rux_test::poison(r);
  ASSERT_EQ(run_lite(in, &r), 0);
  EXPECT_EQ(r.update_coeff, rux_test::kUntouched);
  EXPECT_EQ(values(r.etr_slope), (std::vector<int32_t>(4, rux_test::kUntouched)));
  EXPECT_EQ(values(r.wb_gains), (std::vector<int32_t>(4, rux_test::kUntouched)));
  EXPECT_EQ(r.max_use_long, 128);
}

}  // namespace
