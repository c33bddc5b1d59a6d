// Exposure-merge and stitching records: the merge of an HDR frame's short, medium and long
// exposures (noise model, motion and flicker handling, companding) and the stitching that follows.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// dol_1_0: merge of short, medium and long exposures; the no-op values write every field.
#define RUX_ISP_DOL_1_0_FIELDS(S, A)                                                                       \
  S(int32_t, enable, 0, 1, 0, 0)                                                                           \
  A(int32_t, wb_multiplied_etr_short, 4, 0, 262143, all(16384), all(16384))                                \
  A(int32_t, wb_multiplied_etr_med, 4, 0, 262143, all(16384), all(16384))                                  \
  A(int32_t, wb_multiplied_etr_long, 4, 0, 8388607, all(524288), all(524288))                              \
  S(int32_t, max_input_val, 0, 1048575, 1048575, 0)                                                        \
  S(int32_t, is_medium_used, 0, 1, 1, 0)                                                                   \
  A(int32_t, noise_model_beta_0_short, 4, 0, 1073741823, all(0), all(0))                                   \
  A(int32_t, noise_model_beta_1_short, 4, 0, 32767, all(0), all(0))                                        \
  A(int32_t, noise_model_beta_2_short, 4, 0, 32767, all(0), all(0))                                        \
  A(int32_t, noise_model_beta_0_med, 4, 0, 1073741823, all(0), all(0))                                     \
  A(int32_t, noise_model_beta_1_med, 4, 0, 32767, all(0), all(0))                                          \
  A(int32_t, noise_model_beta_2_med, 4, 0, 32767, all(0), all(0))                                          \
  A(int32_t, noise_model_beta_0_long, 4, 0, 1073741823, all(0), all(0))                                    \
  A(int32_t, noise_model_beta_1_long, 4, 0, 32767, all(0), all(0))                                         \
  A(int32_t, noise_model_beta_2_long, 4, 0, 32767, all(0), all(0))                                         \
  S(int32_t, motion_detector_gain, 0, 511, 128, 0)                                                         \
  S(int32_t, motion_detector_falarm_th, 0, 255, 0, 0)                                                      \
  A(int32_t, cu_long_not_burnt_x, 4, 0, 32767, evenly_spaced(32767, 3), all(0))                            \
  A(int32_t, cu_long_not_burnt_y, 3, 0, 128, all(128), all(128))                                           \
  A(int32_t, cu_long_not_burnt_slope, 3, -16383, 16383, all(0), all(0))                                    \
  A(int32_t, cu_med_not_burnt_x, 4, 0, 32767, evenly_spaced(32767, 3), all(0))                             \
  A(int32_t, cu_med_not_burnt_y, 3, 0, 128, all(128), all(128))                                            \
  A(int32_t, cu_med_not_burnt_slope, 3, -16383, 16383, all(0), all(0))                                     \
  A(int32_t, cu_short_not_shadow_x, 4, 0, 32767, evenly_spaced(32767, 3), all(0))                          \
  A(int32_t, cu_short_not_shadow_y, 3, 0, 128, all(128), all(128))                                         \
  A(int32_t, cu_short_not_shadow_slope, 3, -16383, 16383, all(0), all(0))                                  \
  S(int32_t, rad_blur_not_shadow_not_burnt_power, 0, 128, 128, 0)                                          \
  S(int32_t, hdr_blending_weight_1, 0, 128, 0, 0)                                                          \
  S(int32_t, hdr_blending_weight_2, 0, 128, 64, 0)                                                         \
  S(int32_t, hdr_blending_weight_3, 0, 128, 0, 0)                                                          \
  S(int32_t, hdr_blending_weight_4, 0, 128, 64, 0)                                                         \
  A(int32_t, radiance_long_max_val_for_motion, 4, 0, 1048575, all(1048575), all(1048575))                  \
  A(int32_t, radiance_long_min_val_for_motion, 4, -1048575, 1048575, all(0), all(0))                       \
  A(int32_t, radiance_med_max_val_for_motion, 4, 0, 1048575, all(1048575), all(1048575))                   \
  A(int32_t, radiance_med_min_val_for_motion, 4, -1048575, 1048575, all(0), all(0))                        \
  A(int32_t, radiance_short_or_med_max_val_for_motion_vs_long, 4, 0, 1048575, all(1048575), all(1048575))  \
  A(int32_t, radiance_short_or_med_min_val_for_motion_vs_long, 4, -1048575, 1048575, all(0), all(1048575)) \
  A(int32_t, radiance_short_max_val_for_motion_vs_med, 4, 0, 1048575, all(1048575), all(1048575))          \
  A(int32_t, radiance_short_min_val_for_motion, 4, -1048575, 1048575, all(0), all(0))                      \
  A(int32_t, cu_compression_x, 8, 0, 1048575, table(kCompression8X), all(0))                               \
  A(int32_t, cu_compression_y, 7, 0, 32767, table(kCompression8Y), all(0))                                 \
  A(int32_t, cu_compression_slope, 7, -2048, 2047, all(32), all(32))                                       \
  S(int32_t, motion_dilation_enable, 0, 1, 1, 0)                                                           \
  A(int32_t, noise_model_var_min_val_long, 4, 0, 1073741823, all(0), all(0))                               \
  A(int32_t, noise_model_var_min_val_med, 4, 0, 1073741823, all(0), all(0))                                \
  A(int32_t, noise_model_var_min_val_short, 4, 0, 1073741823, all(0), all(0))                              \
  S(int32_t, noise_norm_shift_long, 0, 15, 0, 0)                                                           \
  S(int32_t, noise_norm_shift_med, 0, 15, 0, 0)                                                            \
  S(int32_t, noise_norm_shift_short, 0, 15, 0, 0)                                                          \
  S(int32_t, dp_enable, 0, 1, 0, 0)                                                                        \
  S(int32_t, dpreduce_prec_long, 0, 16, 12, 0)                                                             \
  S(int32_t, dpreduce_prec_med, 0, 16, 16, 0)                                                              \
  A(int32_t, dpreduce_slope_long, 4, 0, 65535, all(68), all(0))                                            \
  A(int32_t, dpreduce_slope_med, 4, 0, 65535, all(4), all(0))                                              \
  A(int32_t, dpreduce_thre_long, 4, 0, 65535, all(956), all(0))                                            \
  A(int32_t, dpreduce_thre_med, 4, 0, 65535, all(15322), all(0))                                           \
  S(int32_t, blf_scale_med, 0, 255, 28, 0)                                                                 \
  S(int32_t, blf_scale_short, 0, 255, 28, 0)                                                               \
  S(int32_t, chroma_coring_med, 0, 255, 32, 0)                                                             \
  S(int32_t, chroma_coring_short, 0, 255, 32, 0)                                                           \
  S(int32_t, lfm_enable, 0, 1, 1, 0)                                                                       \
  S(int32_t, lfm_rshift1, 0, 20, 5, 0)                                                                     \
  S(int32_t, lfm_rshift2, 0, 20, 10, 0)                                                                    \
  S(int32_t, lfm_rshift3, 0, 20, 15, 0)                                                                    \
  S(int32_t, lfm_clipval1, 0, 31, 31, 0)                                                                   \
  S(int32_t, lfm_clipval2, 0, 31, 31, 0)                                                                   \
  S(int32_t, lfm_clipval3, 0, 31, 31, 0)                                                                   \
  S(int32_t, lfm_maxval_long, 0, 1048575, 1023, 0)                                                         \
  S(int32_t, lfm_maxval_med, 0, 1048575, 32767, 0)                                                         \
  S(int32_t, lfm_smf_th, 0, 31, 14, 0)                                                                     \
  S(int32_t, lfm_flicker_thre, 0, 31, 0, 0)                                                                \
  S(int32_t, lfm_flicker_gain, 0, 511, 96, 0)                                                              \
  S(int32_t, lfm_a2, 0, 2047, 640, 0)                                                                      \
  S(int32_t, lfm_b2, 0, 1023, 32, 0)                                                                       \
  S(int32_t, lfm_a3, 0, 2047, 32, 0)                                                                       \
  S(int32_t, lfm_b3, 0, 1023, 0, 0)                                                                        \
  S(int32_t, lfm_blend_shift_long, 0, 15, 5, 0)                                                            \
  S(int32_t, lfm_blend_shift_long_med, 0, 15, 10, 0)                                                       \
  S(int32_t, lfm_blend_shift_long_med_short, 0, 15, 15, 0)
// The 800 bytes are 200 int32_t values: 40 scalars and 160 array entries. Each curve lists one
// more x entry than its y and slope arrays: four x with three y and three slopes for the not-burnt
// and not-shadow curves, and eight x with seven for compression. The no-op column sets enable,
// is_medium_used, motion_dilation_enable, dp_enable, lfm_enable, the motion detector gain and
// every lfm setting to 0. It keeps the white-balance ratios, the curve y values of 128 and the
// compression slope of 32. radiance_short_or_med_min_val_for_motion_vs_long alone goes from 0 to
// 1048575.
RUX_ISP_RECORD_TYPE(dol_1_0, RUX_ISP_DOL_1_0_FIELDS, 800)

// dol_2_0: exposure merge of generation 2; the no-op record is all zero, five fields below their
// ranges.
#define RUX_ISP_DOL_2_0_FIELDS(S, A)                                     \
  S(int32_t, bypass, 0, 1, 0, 0)                                         \
  A(int32_t, cfaBayer, 4, 0, 3, table(kCfaBayer), all(0))                \
  A(int32_t, decompandX0, 5, 0, 4095, table(kDecompandX), all(0))        \
  A(int32_t, decompandY0, 4, 0, 4095, table(kDecompandY), all(0))        \
  A(int32_t, decompandS0, 4, -65536, 65535, all(256), all(0))            \
  A(int32_t, decompandX1, 5, 0, 4095, table(kDecompandX), all(0))        \
  A(int32_t, decompandY1, 4, 0, 4095, table(kDecompandY), all(0))        \
  A(int32_t, decompandS1, 4, -65536, 65535, all(256), all(0))            \
  A(int32_t, decompandX2, 5, 0, 4095, table(kDecompandX), all(0))        \
  A(int32_t, decompandY2, 4, 0, 4095, table(kDecompandY), all(0))        \
  A(int32_t, decompandS2, 4, -65536, 65535, all(256), all(0))            \
  A(int32_t, decompandX3, 5, 0, 4095, table(kDecompandX), all(0))        \
  A(int32_t, decompandY3, 4, 0, 4095, table(kDecompandY), all(0))        \
  A(int32_t, decompandS3, 4, -65536, 65535, all(256), all(0))            \
  A(int32_t, dolStats, 16, -1, 64, table(kDolStats), all(0))             \
  S(int32_t, dolStatsMode, 0, 2, 2, 0)                                   \
  A(int32_t, wbGains, 16, 1, 65535, all(4096), all(0))                   \
  A(int32_t, combGains, 16, 1, 65535, all(16), all(0))                   \
  A(int32_t, blackLevel, 16, -32768, 32768, all(64), all(0))             \
  A(int32_t, residualBlackLevel, 16, -32768, 32768, all(0), all(0))      \
  A(int32_t, residualBlackLevel2, 4, -32768, 32768, all(0), all(0))      \
  S(int32_t, numExp, 1, 4, 3, 0)                                         \
  A(int32_t, expRatio, 4, 1, 65536, table(kExpRatio), all(0))            \
  A(int32_t, satvalMax, 4, 0, 16777216, all(959), all(0))                \
  A(int32_t, satThr, 4, 0, 24, all(7), all(0))                           \
  A(int32_t, satvalMin, 4, 0, 16777216, all(831), all(0))                \
  A(int32_t, desatModel, 3, 0, 32768, table(kDesatModel), all(0))        \
  S(int32_t, motionIndex, 0, 2, 0, 0)                                    \
  A(int32_t, motionModel, 6, -32768, 32767, table(kMotionModel), all(0)) \
  A(int32_t, motionLo, 4, 0, 65535, table(kMotionLo), all(0))            \
  A(int32_t, motionHi, 4, 1, 65535, table(kMotionHi), all(0))            \
  A(int32_t, motionLimit, 2, 0, 255, table(kLimitDefault), all(0))       \
  A(int32_t, flickerModel, 6, 0, 32768, table(kFlickerModel), all(0))    \
  A(int32_t, flickerMaxval, 4, 0, 16777216, all(959), all(0))            \
  A(int32_t, flickerLimit, 2, 0, 255, table(kLimitDefault), all(0))      \
  A(int32_t, blendingLimit, 2, 0, 255, table(kLimitDefault), all(0))     \
  S(int32_t, pedestal, 0, 65535, 0, 0)                                   \
  A(int32_t, compandX, 12, 0, 16777215, table(kCompandX), all(0))        \
  A(int32_t, compandY, 11, 0, 32767, evenly_spaced(32767, 11), all(0))   \
  A(int32_t, compandS, 11, -32768, 32767, table(kCompandS), all(0))
RUX_ISP_RECORD_TYPE(dol_2_0, RUX_ISP_DOL_2_0_FIELDS, 912)

// dol_lite_1_0: two-exposure merge with ghost removal.
#define RUX_ISP_DOL_LITE_1_0_FIELDS(S, A)                         \
  S(int32_t, log_downscale_ratio, 1, 4, 2, 1)                     \
  A(int32_t, smthnrm_slope, 4, 0, 131071, all(640), keep)         \
  A(int32_t, smthnrm_slope_user, 4, 0, 131071, all(640), keep)    \
  A(int32_t, etr_slope, 4, 0, 131071, all(640), keep)             \
  A(int32_t, etr_slope_user, 4, 0, 131071, all(640), keep)        \
  A(int32_t, smthnrm_bias, 4, -524288, 524287, all(0), keep)      \
  A(int32_t, smthnrm_bias_user, 4, -524288, 524287, all(0), keep) \
  A(int32_t, etr_bias, 4, -524288, 524287, all(0), keep)          \
  A(int32_t, etr_bias_user, 4, -524288, 524287, all(0), keep)     \
  S(int32_t, deghost_bias, 0, 511, 108, keep)                     \
  S(int32_t, deghost_coeff, 0, 1023, 28, keep)                    \
  S(int32_t, update_limit, 0, 256, 128, keep)                     \
  S(int32_t, update_coeff, 0, 65535, 64, keep)                    \
  A(int32_t, d_ml, 32, 0, 4095, all(256), keep)                   \
  A(int32_t, outofbounds, 32, 0, 1, all(1), keep)                 \
  S(int32_t, is_first_frame, 0, 1, 1, keep)                       \
  S(int32_t, is_steady_state, 0, 1, 0, keep)                      \
  S(int32_t, long_saturation_bias, -4096, 4095, 2048, keep)       \
  S(int32_t, long_saturation_full, 0, 4095, 2048, keep)           \
  S(int32_t, long_saturation_coeff, 0, 1023, 64, keep)            \
  S(int32_t, long_saturation_transition, 0, 128, 16, keep)        \
  S(int32_t, long_saturation_tracking, 0, 1, 1, keep)             \
  S(int32_t, etr_estim_enable, 0, 1, 1, keep)                     \
  A(int32_t, wb_gains, 4, 0, 131071, all(4096), keep)             \
  A(int32_t, wb_gains_prev, 4, 0, 131071, all(4096), keep)        \
  S(int32_t, pedestal_out, 0, 4095, 2048, keep)                   \
  S(int32_t, bpp_sensor, 8, 12, 12, 10)                           \
  S(int32_t, bayer_order, 0, 3, 1, keep)                          \
  A(int32_t, yuv2rgb, 9, -512, 511, table(kLiteYuv2Rgb), keep)    \
  S(int32_t, shrt_smth_bpp, 10, 12, 10, 10)                       \
  S(int32_t, shrt_smth_padding_top, 0, 31, 0, keep)               \
  S(int32_t, shrt_smth_padding_lft, 0, 31, 0, keep)               \
  A(int32_t, black_level, 4, -1048576, 1048575, all(0), keep)     \
  S(int32_t, short_is_invalid, 0, 1, 0, keep)                     \
  S(int32_t, max_use_long, 0, 128, 128, keep)                     \
  S(int32_t, min_use_long, 0, 128, 0, keep)                       \
  S(int32_t, short_denoise_power, 0, 128, 128, keep)              \
  S(int32_t, use_shrt_smth_for_dist, 0, 1, 0, keep)               \
  S(int32_t, enable, 0, 1, 0, keep)
RUX_ISP_RECORD_TYPE(dol_lite_1_0, RUX_ISP_DOL_LITE_1_0_FIELDS, 568)

// dol_lite_1_1: dol_lite_1_0 reordered, with stripe flags and gains per exposure.
#define RUX_ISP_DOL_LITE_1_1_FIELDS(S, A)                         \
  A(int32_t, smthnrm_slope, 4, 0, 131071, all(640), keep)         \
  A(int32_t, etr_slope, 4, 0, 131071, all(640), keep)             \
  A(int32_t, smthnrm_bias, 4, -524288, 524287, all(0), keep)      \
  A(int32_t, etr_bias, 4, -524288, 524287, all(0), keep)          \
  S(int32_t, deghost_bias, 0, 511, 108, keep)                     \
  S(int32_t, deghost_coeff, 0, 1023, 28, keep)                    \
  S(int32_t, max_use_long, 0, 128, 128, keep)                     \
  S(int32_t, update_limit, 0, 256, 128, keep)                     \
  S(int32_t, update_coeff, 0, 65535, 64, keep)                    \
  A(int32_t, d_ml, 32, 0, 4095, all(256), keep)                   \
  A(int32_t, outofbounds, 32, 0, 1, all(1), keep)                 \
  S(int32_t, is_first_stripe, 0, 1, 1, keep)                      \
  S(int32_t, is_last_stripe, 0, 1, 1, keep)                       \
  S(int32_t, is_first_frame, 0, 1, 1, keep)                       \
  S(int32_t, is_steady_state, 0, 1, 0, keep)                      \
  S(int32_t, long_saturation_bias, -4096, 4095, 2048, keep)       \
  S(int32_t, long_saturation_full, 0, 4095, 2048, keep)           \
  S(int32_t, long_saturation_coeff, 0, 1023, 64, keep)            \
  S(int32_t, long_saturation_transition, 0, 128, 16, keep)        \
  S(int32_t, long_saturation_tracking, 0, 1, 1, keep)             \
  S(int32_t, etr_estim_enable, 0, 1, 1, keep)                     \
  A(int32_t, wb_gains, 4, 0, 131071, all(4096), keep)             \
  A(int32_t, wb_gains_prev, 4, 0, 131071, all(4096), keep)        \
  S(int32_t, pedestal_out, 0, 4095, 2048, keep)                   \
  S(int32_t, bpp_sensor, 8, 12, 12, 10)                           \
  S(int32_t, shrt_smth_padding_top, 0, 31, 0, keep)               \
  S(int32_t, shrt_smth_padding_lft, 0, 31, 0, keep)               \
  A(int32_t, black_level, 4, -1048576, 1048575, all(0), keep)     \
  S(int32_t, short_denoise_power, 0, 128, 128, keep)              \
  S(int32_t, short_denoise_sensitivity, 0, 255, 128, keep)        \
  S(int32_t, three_input_mode, 0, 1, 0, keep)                     \
  A(int32_t, psve_gains_short, 4, 0, 131071, all(4096), keep)     \
  A(int32_t, psve_bias_short, 4, -1048576, 1048575, all(0), keep) \
  A(int32_t, psve_gains_long, 4, 0, 131071, all(4096), keep)      \
  A(int32_t, psve_bias_long, 4, -1048576, 1048575, all(0), keep)  \
  S(int32_t, psve_long_max_val, 0, 32767, 32767, keep)            \
  S(int32_t, enable, 0, 1, 0, keep)
RUX_ISP_RECORD_TYPE(dol_lite_1_1, RUX_ISP_DOL_LITE_1_1_FIELDS, 528)

// hdr_stitch_1w: HDR stitching; the no-op record is zero but for dpc_enable 32767, fourteen fields
// below their ranges.
#define RUX_ISP_HDR_STITCH_1W_FIELDS(S, A)          \
  S(int32_t, blend_hithr, -32768, 32767, 1013, 0)   \
  S(int32_t, blend_maxblendval, 1, 8192, 128, 0)    \
  S(int32_t, blend_blendshift, -3, 10, 3, 0)        \
  S(int32_t, blend_maxblendval2, 0, 1024, 1024, 0)  \
  S(int32_t, dg_Yshift, 1, 7, 5, 0)                 \
  S(int32_t, dg_A, 1024, 9216, 1382, 0)             \
  S(int32_t, dg_S, 0, 32000, 300, 0)                \
  S(int32_t, dg_Yfactshift, 1, 5, 5, 0)             \
  S(int32_t, dg_Yfactoffset, 2048, 17408, 2048, 0)  \
  S(int32_t, dg_ylothr, 0, 32767, 900, 0)           \
  S(int32_t, dg_blur, 0, 128, 128, 0)               \
  S(int32_t, ng_factor, 1, 32767, 17242, 0)         \
  S(int32_t, ng_shift, 0, 14, 13, 0)                \
  S(int32_t, cgl_R, 1, 32767, 2048, 0)              \
  S(int32_t, cgl_Gr, 1, 32767, 2048, 0)             \
  S(int32_t, cgl_Gb, 1, 32767, 2048, 0)             \
  S(int32_t, cgl_B, 1, 32767, 2048, 0)              \
  S(int32_t, cgs_R, 1, 32767, 512, 0)               \
  S(int32_t, cgs_Gr, 1, 32767, 512, 0)              \
  S(int32_t, cgs_Gb, 1, 32767, 512, 0)              \
  S(int32_t, cgs_B, 1, 32767, 512, 0)               \
  S(int32_t, bll_cc00, 0, 63, 0, 0)                 \
  S(int32_t, bll_cc01, 0, 63, 0, 0)                 \
  S(int32_t, bll_cc10, 0, 63, 0, 0)                 \
  S(int32_t, bll_cc11, 0, 63, 0, 0)                 \
  S(int32_t, bls_cc00, 0, 63, 0, 0)                 \
  S(int32_t, bls_cc01, 0, 63, 0, 0)                 \
  S(int32_t, bls_cc10, 0, 63, 0, 0)                 \
  S(int32_t, bls_cc11, 0, 63, 0, 0)                 \
  S(int32_t, blr_cc00, -32767, 32767, 0, 0)         \
  S(int32_t, blr_cc01, -32767, 32767, 0, 0)         \
  S(int32_t, blr_cc10, -32767, 32767, 0, 0)         \
  S(int32_t, blr_cc11, -32767, 32767, 0, 0)         \
  S(int32_t, dpc_enable, 0, 32767, 1, 32767)        \
  S(int32_t, lowlight_value, 0, 1279, 300, 0)       \
  S(int32_t, lowlight_shift, 0, 8, 0, 0)            \
  S(int32_t, lowlight_filterStrength, 0, 16, 16, 0)
RUX_ISP_RECORD_TYPE(hdr_stitch_1w, RUX_ISP_HDR_STITCH_1W_FIELDS, 148)

// mas: motion-adaptive blending; the no-op values write every field.
#define RUX_ISP_MAS_FIELDS(S, A)               \
  S(int32_t, gain_motion, 0, 32767, 131, 0)    \
  S(int32_t, th_low_r, 0, 32767, 3160, 0)      \
  S(int32_t, th_high_r, 0, 32767, 6380, 32767) \
  S(int32_t, th_low_g, 0, 32767, 2000, 0)      \
  S(int32_t, th_high_g, 0, 32767, 4000, 32767) \
  S(int32_t, th_low_b, 0, 32767, 4780, 0)      \
  S(int32_t, th_high_b, 0, 32767, 9560, 32767) \
  S(int32_t, index_color, 0, 15, 10, 0)        \
  S(int32_t, offset_color, 0, 32767, 6553, 0)  \
  S(int32_t, th_map, 0, 32767, 9830, 0)        \
  S(int32_t, enable, 0, 1, 1, 0)               \
  S(int32_t, frame_id, 0, 1, 0, 0)             \
  S(int32_t, flag_by, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(mas, RUX_ISP_MAS_FIELDS, 52)
