// Tone records: dehaze, dynamic range compression, gamma and tone-map tables and controls,
// the glim and gltm level tables, local tone mapping and the tm_app conversions.
#pragma once

#include "rux/records/algo_record_decl.h"

// dehaze_1_0: Read by the dehaze_1_0 kernel; the dehaze switch and power, the airlight coefficient
// and colour, the transmission limits, the quasi-saturation coefficient, the similarity thresholds
// and weights, the saturation amplification, the update weights and transmission limits of the haze
// colour estimate, two config-unit curves (the transmission curve: 7 x points, 6 y points, 6
// slopes; the power curve: 4 x points, 3 y points, 3 slopes), and the limits of the haze colour
// update.
#define RUX_ALGO_DEHAZE_1_0_FIELDS(S, A)                               \
  S(int32_t, enable, 0, 1, 1)                                          \
  S(int32_t, dehaze_power, 0, 255, 180)                                \
  S(int32_t, coeff_al, 0, 32767, 18160)                                \
  A(int32_t, airlight_color, 3, -32767, 32767, table(kAirlightColor))  \
  S(int32_t, trans_min, 0, 32767, 15420)                               \
  S(int32_t, trans_max, 0, 32767, 32767)                               \
  S(int32_t, quasi_satur_coeff, 0, 255, 230)                           \
  S(int32_t, high_th, 0, 32767, 19274)                                 \
  S(int32_t, low_th, 0, 32767, 29491)                                  \
  S(int32_t, low_sim_alpha, 0, 255, 77)                                \
  S(int32_t, med_sim_alpha, 0, 255, 128)                               \
  S(int32_t, saturation_amp, 0, 255, 77)                               \
  S(int32_t, update_power_weight, 0, 63, 13)                           \
  S(int32_t, update_haze_color_weight, 0, 255, 51)                     \
  S(int32_t, min_tr_for_haze_color, 0, 32767, 24576)                   \
  S(int32_t, max_tr_for_haze_color, 0, 32767, 26870)                   \
  A(int32_t, cu_trans_x, 7, 0, 32767, table(kCuTransX))                \
  A(int32_t, cu_trans_y, 6, 0, 131071, table(kCuTransY))               \
  A(int32_t, cu_trans_slopes, 6, -1023, 1023, table(kCuTransSlopes))   \
  A(int32_t, cu_power_x, 4, 0, 255, table(kCuPowerX))                  \
  A(int32_t, cu_power_y, 3, 0, 255, table(kCuPowerY))                  \
  A(int32_t, cu_power_slopes, 3, 0, 255, table(kCuPowerSlopes))        \
  S(int32_t, max_h_for_update, 0, 32767, 10922)                        \
  S(int32_t, max_uv_haze_color, 0, 32767, 4915)

// drc: Read by the drc_1 kernel; the dynamic range compression of the drc_1 kernel: the bypass, the
// blus_* settings (type, distribution, sigma, smallest similarity) and the lce_* settings (bypass,
// low and high range sigmas, power, dead zone, clip).
#define RUX_ALGO_DRC_FIELDS(S, A)             \
  S(int32_t, bypass, 0, 1, 0)                 \
  S(int32_t, blus_sp_type, 0, 1, 1)           \
  S(int32_t, blus_sp_distribution, 0, 1, 0)   \
  S(int32_t, blus_sp_sigma, 0, 32767, 24575)  \
  S(int32_t, blus_sim_min, 0, 32767, 655)     \
  S(int32_t, lce_bypass, 0, 1, 0)             \
  S(int32_t, lce_sigma_r_l, 0, 32767, 1638)   \
  S(int32_t, lce_sigma_r_h, 0, 32767, 32767)  \
  S(int32_t, lce_power, 0, 32767, 4915)       \
  S(int32_t, lce_deadzone, 0, 32767, 0)       \
  S(int32_t, lce_clip, 0, 32767, 8192)

// drc_2: Read by the drc_2 kernel; a bypass switch; a global tone curve (the gtm_ fields) of 32
// segments given by slope, offset and x-coordinate vectors with its resolution, largest x
// coordinate and exponent; a defog curve (the gce_defog_ fields) of 64 segments in the same form;
// defog strength terms (the defog_ fields); two sets of sharpening amount, maximum and threshold
// (suffixes L and S); and a local-tone-mapping enable and weight.
#define RUX_ALGO_DRC_2_FIELDS(S, A)                                    \
  S(int32_t, bypass, 0, 1, 0)                                          \
  S(int32_t, gtm_resolution, 0, 31, 0)                                 \
  A(int32_t, gtm_slope_vec, 32, -32768, 32767, rule(fill_gtm_slopes))  \
  A(int32_t, gtm_offset_vec, 32, 0, 32767, table(kGtmOffsets))         \
  A(int32_t, gtm_x_cord_vec, 32, 0, 32767, ramp(0, 1024))              \
  S(int32_t, gtm_x_cord_max, 0, 32767, 32767)                          \
  S(int32_t, gtm_exponent, 0, 15, 10)                                  \
  S(int32_t, gce_defog_resolution, 0, 31, 0)                           \
  A(int32_t, gce_defog_slope_vec, 64, -32768, 32767, all(1))           \
  A(int32_t, gce_defog_offset_vec, 64, 0, 32767, ramp(0, 512))         \
  A(int32_t, gce_defog_x_cord_vec, 64, 0, 32767, ramp(0, 512))         \
  S(int32_t, gce_defog_x_cord_max, 0, 32767, 32767)                    \
  S(int32_t, gce_defog_exponent, 0, 15, 10)                            \
  S(int32_t, defog_strength_gain, 0, 32767, 1)                         \
  S(int32_t, defog_strength_pow, -32768, 32767, 1)                     \
  S(int32_t, defog_A0, 0, 32767, 0)                                    \
  S(int32_t, defog_A1, 0, 32767, 0)                                    \
  S(int32_t, defog_offset, -32768, 32767, 0)                           \
  S(int32_t, defog_slope, -32768, 32767, 0)                            \
  S(int32_t, sharp_amountL, 0, 3200, 0)                                \
  S(int32_t, sharp_maxL, 0, 100, 0)                                    \
  S(int32_t, sharp_thrL, 0, 32767, 0)                                  \
  S(int32_t, sharp_amountS, 0, 3200, 0)                                \
  S(int32_t, sharp_maxS, 0, 100, 0)                                    \
  S(int32_t, sharp_thrS, 0, 32767, 0)                                  \
  S(int32_t, ltm_enable, 0, 1, 0)                                      \
  S(int32_t, ltm_weight, 0, 32767, 0)

// gamma_tone_map: Read by 8 kernels; a gamma table and a tone-map table of 2048 float entries each,
// each followed by the number of its entries in use, and a base gamma. The two sizes are also
// clamped to [0, 2048] each time the record is mapped.
#define RUX_ALGO_GAMMA_TONE_MAP_FIELDS(S, A)        \
  A(float, gamma, 2048, 0.0f, 1.0f, all(1.0f))      \
  S(uint32_t, gamma_lut_size, 0u, 2048u, 2048u)     \
  A(float, tone_map, 2048, 0.0f, 4.0f, all(1.0f))   \
  S(uint32_t, tone_map_lut_size, 0u, 2048u, 2048u)  \
  S(float, base_gamma, 0.0f, 2.0f, 1.0f)

// gammastar: Read by the gammastar_1 kernel; two config units, each as knot x values, knot y values
// and slopes with one x value more than y values (cu_chromacontrol_ with 10, 9 and 9 entries,
// cu_similarityweightmapping_ with 11, 10 and 10), a block size tmblksz, a frame width and height,
// five RGB-to-luma coefficients, an extrapolation blend alpha, 64 spatial weights, an output shift
// and two enables.
#define RUX_ALGO_GAMMASTAR_FIELDS(S, A)                                     \
  A(int32_t, cu_chromacontrol_x, 10, 0, 65535, table_s(kCuChromacontrolX))  \
  A(int32_t, cu_chromacontrol_y, 9, 0, 65535, table(kCuChromacontrolY))     \
  A(int32_t, cu_chromacontrol_slope, 9, 0, 65535, all(256))                 \
  A(int32_t, cu_similarityweightmapping_x, 11, 0, 4095, ramp(0, 192))       \
  A(int32_t, cu_similarityweightmapping_y, 10, 0, 255, all(255))            \
  A(int32_t, cu_similarityweightmapping_slope, 10, -8192, 8191, all(0))     \
  S(int32_t, tmblksz, 0, 8, 6)                                              \
  S(int32_t, width, 1, 8191, 4608)                                          \
  S(int32_t, height, 1, 16383, 16000)                                       \
  A(int32_t, rgb2ycoeff, 5, -256, 255, table(kRgb2ycoeff))                  \
  S(int32_t, extrap_blend_alpha, 0, 255, 255)                               \
  A(int32_t, spatial_weights_vector, 64, 0, 63, ramp(63, -1))               \
  S(int32_t, output_shift, -8, 8, 0)                                        \
  S(int32_t, saturation_enable, 0, 1, 0)                                    \
  S(int32_t, gammastar_enable, 0, 1, 0)

// gammatm_control: Read by the vmo_gammatm kernel; a single flag, gammaBeforeTM.
// The same fields, ranges and defaults serve gammatm_v3_control.
#define RUX_ALGO_GAMMATM_CONTROL_FIELDS(S, A)  \
  S(int32_t, gammaBeforeTM, 0, 1, 0)

// glim1_0: Read by the glim_1_0 kernel; an enable, a level grid of 8 segments (glu_base_level,
// glu_step, glu_start_bin), a generated table of up to 385 entries with its size, and the table's
// precision gain_prec.
#define RUX_ALGO_GLIM1_0_FIELDS(S, A)                             \
  S(int32_t, glim_enable, 0, 1, 0)                                \
  A(int32_t, glu_base_level, 8, 0, 32767, table(kGlimBaseLevel))  \
  A(int32_t, glu_step, 8, 0, 8, table(kGlimStep))                 \
  A(int32_t, glu_start_bin, 8, 0, 383, table(kGlimStartBin))      \
  S(int32_t, glu_gen_lut_size, 0, 385, 385)                       \
  A(int32_t, glu_gen_lut, 385, 0, 65535, rule(fill_glim_lut))     \
  S(int32_t, gain_prec, 0, 15, 15)

// gltm1_0: Read by the gltm_1_0 kernel; the fields of glim1_0 with gltm_enable in place of
// glim_enable, other defaults, glu_start_bin ranging over [0, 385] (not [0, 383]) and
// glu_gen_lut_size over [129, 385] (not [0, 385]).
#define RUX_ALGO_GLTM1_0_FIELDS(S, A)                             \
  S(int32_t, gltm_enable, 0, 1, 0)                                \
  A(int32_t, glu_base_level, 8, 0, 32767, table(kGltmBaseLevel))  \
  A(int32_t, glu_step, 8, 0, 8, table(kGltmStep))                 \
  A(int32_t, glu_start_bin, 8, 0, 385, table(kGltmStartBin))      \
  S(int32_t, glu_gen_lut_size, 129, 385, 223)                     \
  A(int32_t, glu_gen_lut, 385, 0, 65535, rule(fill_gltm_lut))     \
  S(int32_t, gain_prec, 0, 15, 8)

// ltm_cd_1_0: Read by the ltm_cd_1_0 kernel; enables (enable, gs_enable), two LTM powers (suffixes
// 8 and 16), three config units of 15 x values, 14 y values and 14 slopes each (cu_thr8_,
// cu_thr16_, cu_norm_) and a luma correction flag.
#define RUX_ALGO_LTM_CD_1_0_FIELDS(S, A)                          \
  S(int32_t, enable, 0, 1, 1)                                     \
  S(int32_t, gs_enable, 0, 1, 1)                                  \
  S(int32_t, LTM_Power_8, 0, 127, 89)                             \
  S(int32_t, LTM_Power_16, 0, 127, 79)                            \
  A(int32_t, cu_thr8_x, 15, 0, 32767, table(kCuThr8X))            \
  A(int32_t, cu_thr8_y, 14, 0, 255, table(kCuThr8Y))              \
  A(int32_t, cu_thr8_slopes, 14, 0, 255, table(kCuThr8Slopes))    \
  A(int32_t, cu_thr16_x, 15, 0, 32767, table(kCuThr16X))          \
  A(int32_t, cu_thr16_y, 14, 0, 255, table(kCuThr16Y))            \
  A(int32_t, cu_thr16_slopes, 14, 0, 255, table(kCuThr16Slopes))  \
  A(int32_t, cu_norm_x, 15, 0, 255, table(kCuNormX))              \
  A(int32_t, cu_norm_y, 14, 0, 255, table(kCuNormY))              \
  A(int32_t, cu_norm_slopes, 14, 0, 255, table(kCuNormSlopes))    \
  S(int32_t, luma_correction_on, 0, 1, 1)

// ltm_de_1_0: Read by the ltm_de_gamma_1_0 kernel; a single enable, enable_ltm_de, on by default.
#define RUX_ALGO_LTM_DE_1_0_FIELDS(S, A)  \
  S(int32_t, enable_ltm_de, 0, 1, 1)

// ltm_fd_1_0: Read by the ltm_fd_1_0 kernel; enables (enable, luma_correction_on, gs_enable), three
// LTM powers (suffixes 4, 2 and 1) and four config units of 15 x values, 14 y values and 14 slopes
// each (cu_thr1_, cu_thr2_, cu_thr4_, cu_norm_); the cu_norm_ defaults are those of ltm_cd_1_0.
#define RUX_ALGO_LTM_FD_1_0_FIELDS(S, A)                        \
  S(int32_t, enable, 0, 1, 1)                                   \
  S(int32_t, luma_correction_on, 0, 1, 1)                       \
  S(int32_t, gs_enable, 0, 1, 1)                                \
  S(int32_t, LTM_Power_4, 0, 127, 60)                           \
  S(int32_t, LTM_Power_2, 0, 127, 75)                           \
  S(int32_t, LTM_Power_1, 0, 127, 80)                           \
  A(int32_t, cu_thr1_x, 15, 0, 32767, table(kCuThr1X))          \
  A(int32_t, cu_thr1_y, 14, 0, 255, table(kCuThr1Y))            \
  A(int32_t, cu_thr1_slopes, 14, 0, 255, table(kCuThr1Slopes))  \
  A(int32_t, cu_thr2_x, 15, 0, 32767, table(kCuThr2X))          \
  A(int32_t, cu_thr2_y, 14, 0, 255, table(kCuThr2Y))            \
  A(int32_t, cu_thr2_slopes, 14, 0, 255, table(kCuThr2Slopes))  \
  A(int32_t, cu_thr4_x, 15, 0, 32767, table(kCuThr4X))          \
  A(int32_t, cu_thr4_y, 14, 0, 255, table(kCuThr4Y))            \
  A(int32_t, cu_thr4_slopes, 14, 0, 255, table(kCuThr4Slopes))  \
  A(int32_t, cu_norm_x, 15, 0, 255, table(kCuNormX))            \
  A(int32_t, cu_norm_y, 14, 0, 255, table(kCuNormY))            \
  A(int32_t, cu_norm_slopes, 14, 0, 255, table(kCuNormSlopes))

// tm_app_control: Read by the tm_app kernel; a gamma type, a YUV-to-RGB conversion
// (gtm4_offset_yuv2rgb and the 3 x 3 gtm4_yuv2rgb in row order) and an RGB-to-YUV conversion
// (gtm4_offset_rgb2yuv, gtm4_rgb2yuv), three terms gtm4_a, gtm4_b, gtm4_c, a bit precision and
// input and output range-restriction flags.
#define RUX_ALGO_TM_APP_CONTROL_FIELDS(S, A)                               \
  S(int32_t, gammaType, 0, 8, 0)                                           \
  A(int32_t, gtm4_offset_yuv2rgb, 3, 0, 32767, table(kGtm4OffsetYuv2rgb))  \
  A(int32_t, gtm4_yuv2rgb, 9, -32767, 32767, table(kGtm4Yuv2rgb))          \
  A(int32_t, gtm4_offset_rgb2yuv, 3, 0, 32767, table(kGtm4OffsetRgb2yuv))  \
  A(int32_t, gtm4_rgb2yuv, 9, -32767, 32767, table(kGtm4Rgb2yuv))          \
  S(int32_t, gtm4_a, 0, 3, 2)                                              \
  S(int32_t, gtm4_b, 0, 16383, 512)                                        \
  S(int32_t, gtm4_c, 0, 65535, 0)                                          \
  S(int32_t, Bit_Precision, 8, 16, 8)                                      \
  S(int32_t, input_range_restricted, 0, 1, 1)                              \
  S(int32_t, output_range_restricted, 0, 1, 1)

// vltm_1_0: Read by the vltm_1_0 kernel; bypass, the alpha factor with its shift, and a curve of 6
// knots (cu_vltm_x) with 5 values and 5 slopes.
#define RUX_ALGO_VLTM_1_0_FIELDS(S, A)                              \
  S(int32_t, bypass, 0, 1, 0)                                       \
  S(int32_t, alpha, 1, 65535, 1)                                    \
  S(int32_t, alpha_shift_factor, 0, 15, 0)                          \
  A(int32_t, cu_vltm_x, 6, 0, 4095, table(kCuVltmX))                \
  A(int32_t, cu_vltm_y, 5, 0, 4095, table(kCuVltmY))                \
  A(int32_t, cu_vltm_slope, 5, -32767, 32767, table(kCuVltmSlope))

namespace rux {

RUX_ALGO_RECORD_TYPE(dehaze_1_0, RUX_ALGO_DEHAZE_1_0_FIELDS, 196)
RUX_ALGO_RECORD_TYPE(drc, RUX_ALGO_DRC_FIELDS, 44)
RUX_ALGO_RECORD_TYPE(drc_2, RUX_ALGO_DRC_2_FIELDS, 1236)
RUX_ALGO_RECORD_TYPE(gamma_tone_map, RUX_ALGO_GAMMA_TONE_MAP_FIELDS, 16396)
RUX_ALGO_RECORD_TYPE(gammastar, RUX_ALGO_GAMMASTAR_FIELDS, 540)
RUX_ALGO_RECORD_TYPE(gammatm_control, RUX_ALGO_GAMMATM_CONTROL_FIELDS, 4)
// gammatm_v3_control: Read by the kernels gammatm_v3 and tm_app; a single flag, gammaBeforeTM, with
// the type, default and range it has in gammatm_control.
RUX_ALGO_RECORD_TYPE(gammatm_v3_control, RUX_ALGO_GAMMATM_CONTROL_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(glim1_0, RUX_ALGO_GLIM1_0_FIELDS, 1648)
// glim2_0: Read by the glim_2_0 kernel; an alias record: its Validate calls that of glim1_0, and
// its fields, types, defaults and ranges are those of that record; its own init writes the same
// values.
RUX_ALGO_ALIAS_TYPE(glim2_0, glim1_0)
RUX_ALGO_RECORD_TYPE(gltm1_0, RUX_ALGO_GLTM1_0_FIELDS, 1648)
// gltm2_0: Read by the gltm_2_0 kernel; an alias record: its Validate calls that of gltm1_0, and
// its fields, types, defaults and ranges are those of that record; its own init writes the same
// values.
RUX_ALGO_ALIAS_TYPE(gltm2_0, gltm1_0)
RUX_ALGO_RECORD_TYPE(ltm_cd_1_0, RUX_ALGO_LTM_CD_1_0_FIELDS, 536)
RUX_ALGO_RECORD_TYPE(ltm_de_1_0, RUX_ALGO_LTM_DE_1_0_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(ltm_fd_1_0, RUX_ALGO_LTM_FD_1_0_FIELDS, 712)
RUX_ALGO_RECORD_TYPE(tm_app_control, RUX_ALGO_TM_APP_CONTROL_FIELDS, 124)
RUX_ALGO_RECORD_TYPE(vltm_1_0, RUX_ALGO_VLTM_1_0_FIELDS, 76)

}  // namespace rux
