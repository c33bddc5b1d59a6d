// Local tone mapping, dynamic range compression and dehaze: local tone-mapping curves, the
// bilateral and global tone-map stages of drc, the grid tone map of gammastar_1 (the largest
// record, with its 16-bit grid) and the dehaze transmission model.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_dehaze_1_0_t (kernel identifier 58873): 272 bytes, 35 fields.
#define RUX_ISP_DEHAZE_1_0_FIELDS(S, A)                                                             \
  S(int32_t, enable, 0, 1, 0, 0)                                                                    \
  S(int32_t, dehaze_power, 0, 255, 180, keep)                                                       \
  S(int32_t, coeff_al, 0, 32767, 18160, keep)                                                       \
  A(int32_t, airlight_color, 3, -32767, 32767, table(kAirlightColor), keep)                         \
  S(int32_t, trans_min, 0, 32767, 15420, keep)                                                      \
  S(int32_t, trans_max, 0, 32767, 32767, keep)                                                      \
  S(int32_t, quasi_satur_coeff, 0, 255, 230, keep)                                                  \
  S(int32_t, high_th, 0, 32767, 19274, keep)                                                        \
  S(int32_t, low_th, 0, 32767, 29491, keep)                                                         \
  S(int32_t, low_sim_alpha, 0, 255, 77, keep)                                                       \
  S(int32_t, med_sim_alpha, 0, 255, 128, keep)                                                      \
  S(int32_t, saturation_amp, 0, 255, 77, keep)                                                      \
  S(int32_t, update_power_weight, 0, 63, 13, keep)                                                  \
  S(int32_t, update_haze_color_weight, 0, 255, 51, keep)                                            \
  S(int32_t, min_tr_for_haze_color, 0, 32767, 24576, keep)                                          \
  S(int32_t, max_tr_for_haze_color, 0, 32767, 26870, keep)                                          \
  A(int32_t, cu_trans_x, 7, 0, 32767, table(kCuTransX), keep)                                       \
  A(int32_t, cu_trans_y, 6, 0, 131071, table(kCuTransY), keep)                                      \
  A(int32_t, cu_trans_slopes, 6, -1023, 1023, table(kCuTransSlopes), keep)                          \
  A(int32_t, cu_power_x, 4, 0, 255, table(kCuPowerX), keep)                                         \
  A(int32_t, cu_power_y, 3, 0, 255, table(kCuPowerY), keep)                                         \
  A(int32_t, cu_power_slopes, 3, 0, 255, table(kCuPowerSlopes), keep)                               \
  S(int32_t, max_h_for_update, 0, 32767, 10922, keep)                                               \
  A(int32_t, CCM_yuv2rgb_matrix, 9, -65535, 65535, table(kCCMYuv2rgbMatrix), table(kCCMYuv2rgbMatrix)) \
  S(int32_t, max_uv_haze_color, 0, 32767, 4915, keep)                                               \
  S(int32_t, fragment_h_acc, 0, 2147483647, 0, keep)                                                \
  S(int32_t, fragment_x1_acc, -2147483647, 2147483647, 0, keep)                                     \
  S(int32_t, fragment_x2_acc, -2147483647, 2147483647, 0, keep)                                     \
  S(int32_t, fragment_pixel_counter, 0, 33554431, 0, keep)                                          \
  S(int32_t, fragment_number, 0, 15, 0, keep)                                                       \
  S(int32_t, fragments_in_total, 1, 16, 1, keep)                                                    \
  S(int32_t, fragments_overlap, 0, 512, 100, keep)                                                  \
  S(int32_t, pixels_in_total, 0, 33554431, 0, keep)                                                 \
  S(int32_t, fragment_height, 0, 16383, 0, keep)                                                    \
  S(int32_t, fragment_width, 0, 16383, 0, keep)
// 27 scalars plus 41 array entries (3 + 7 + 6 + 6 + 4 + 3 + 3 + 9) give 68 int32_t values of four
// bytes each, the 272 passed here. The 27 scalars and 8 arrays make the 35 fields, so adding,
// removing or resizing any field changes both counts. After the name, each S row gives minimum,
// maximum, default and no-op value, and each A row puts its entry count first. Each curve x array
// holds one entry more than its y and slope arrays (7 against 6, 4 against 3). The no-op form sets
// enable to 0 and CCM_yuv2rgb_matrix to its default table, and marks every other field keep.
RUX_ISP_RECORD_TYPE(dehaze_1_0, RUX_ISP_DEHAZE_1_0_FIELDS, 272)

// jeb_rux_isp_drc_1_t (kernel identifier 29204): 1073220 bytes, 26 fields.
#define RUX_ISP_DRC_1_FIELDS(S, A)                                              \
  S(int32_t, Bypass, 0, 1, 0, 0)                                                \
  S(int32_t, blus_ds_factor, 8, 16, 16, 0)                                      \
  A(int32_t, blus_sp_coef_a, 256, 0, 32767, rule(fill_blus_sp_coef_a), all(0))  \
  A(int32_t, blus_sp_coef_b, 256, 0, 32767, rule(fill_blus_sp_coef_b), all(0))  \
  A(int32_t, blus_sp_coef_c, 256, 0, 32767, rule(fill_blus_sp_coef_c), all(0))  \
  A(int32_t, blus_sp_coef_d, 256, 0, 32767, rule(fill_blus_sp_coef_d), all(0))  \
  S(int32_t, blus_sim_min, 0, 32767, 655, 0)                                    \
  S(int32_t, lce_bypass, 0, 1, 0, 0)                                            \
  S(int32_t, lce_model_slope, -32768, 32767, -4864, 0)                          \
  S(int32_t, lce_model_offset, -32768, 32767, 5120, 0)                          \
  S(int32_t, lce_viir_sp_weight, -32768, 32767, 13763, 0)                       \
  S(int32_t, lce_power, 0, 32767, 4915, 0)                                      \
  S(int32_t, lce_deadzone, 0, 32767, 0, 0)                                      \
  S(int32_t, lce_clip, 0, 32767, 8192, 0)                                       \
  A(int32_t, lr_gain_map, 133584, 0, 32767, all(0), all(0))                     \
  A(int32_t, lr_wgt_map, 133584, 0, 32767, all(0), all(0))                      \
  S(int32_t, lr_map_width, 2, 484, 240, 0)                                      \
  S(int32_t, lr_map_height, 2, 276, 135, 0)                                     \
  S(int32_t, gtm_bypass, 0, 1, 0, 0)                                            \
  A(int32_t, xcu_gtm_slope_vec, 32, -32768, 32767, table(kGtmSlopeVec), all(0)) \
  A(int32_t, xcu_gtm_offset_vec, 32, 0, 32767, table(kGtmOffsetVec), all(0))    \
  A(int32_t, xcu_gtm_x_cord_vec, 32, 0, 32767, ramp(0, 1024), all(0))           \
  S(int32_t, xcu_gtm_x_cord_max, 0, 32767, 32767, 0)                            \
  S(int32_t, xcu_gtm_exponent, 0, 15, 10, 0)                                    \
  S(int32_t, xcu_gtm_slope_resolution, 0, 15, 13, 0)                            \
  S(int32_t, gtm_gain_frac_bit, 0, 15, 12, 0)
RUX_ISP_RECORD_TYPE(drc_1, RUX_ISP_DRC_1_FIELDS, 1073220)

// jeb_rux_isp_drc_2_t (kernel identifier 4091): 1220 bytes, 23 fields.
#define RUX_ISP_DRC_2_FIELDS(S, A)                                          \
  S(int32_t, bypass, 0, 1, 0, 0)                                            \
  S(int32_t, gtm_resolution, 0, 31, 0, keep)                                \
  A(int32_t, gtm_slope_vec, 32, -32768, 32767, table(kGtmSlopeVec), all(0)) \
  A(int32_t, gtm_offset_vec, 32, 0, 32767, table(kGtmOffsetVec), all(0))    \
  A(int32_t, gtm_x_cord_vec, 32, 0, 32767, ramp(0, 1024), all(0))           \
  S(int32_t, gtm_x_cord_max, 0, 32767, 32767, 0)                            \
  S(int32_t, gtm_exponent, 0, 15, 10, 0)                                    \
  S(int32_t, gce_defog_resolution, 0, 31, 0, keep)                          \
  A(int32_t, gce_defog_slope_vec, 64, -32768, 32767, all(1), keep)          \
  A(int32_t, gce_defog_offset_vec, 64, 0, 32767, ramp(0, 512), keep)        \
  A(int32_t, gce_defog_x_cord_vec, 64, 0, 32767, ramp(0, 512), keep)        \
  S(int32_t, gce_defog_x_cord_max, 0, 32767, 32767, 0)                      \
  S(int32_t, gce_defog_exponent, 0, 15, 10, 0)                              \
  S(int32_t, defog_A0, 0, 32767, 0, 0)                                      \
  S(int32_t, defog_A1, 0, 32767, 0, 0)                                      \
  S(int32_t, sharp_amountL, 0, 32767, 0, 0)                                 \
  S(int32_t, sharp_maxL, -32768, 0, 0, 0)                                   \
  S(int32_t, sharp_thrL, 0, 32767, 0, keep)                                 \
  S(int32_t, sharp_amountS, 0, 32767, 0, 0)                                 \
  S(int32_t, sharp_maxS, -32768, 0, 0, 0)                                   \
  S(int32_t, sharp_thrS, 0, 32767, 0, keep)                                 \
  S(int32_t, ltm_enable, 0, 1, 1, keep)                                     \
  S(int32_t, ltm_weight, 0, 32767, 0, keep)
RUX_ISP_RECORD_TYPE(drc_2, RUX_ISP_DRC_2_FIELDS, 1220)

// jeb_rux_isp_gammastar_1_t (kernel identifier 42751): 3190576 bytes, 22 fields.
#define RUX_ISP_GAMMASTAR_1_FIELDS(S, A)                                                            \
  S(int32_t, gamma_star_en, 0, 1, 1, 0)                                                             \
  S(int32_t, crop_enable, 0, 1, 0, 0)                                                               \
  A(int32_t, crop_parameters, 4, 0, 5000, all(0), all(0))                                           \
  S(int32_t, saturation_enable, 0, 1, 1, 0)                                                         \
  S(int32_t, frame_width, 0, 8191, 4608, 0)                                                         \
  A(int32_t, rgb2y_coef, 5, -256, 255, table(kRgb2yCoef), all(0))                                   \
  S(int32_t, extrap_blend_alpha, 0, 255, 64, 0)                                                     \
  S(int32_t, tm_num_rows, 1, 500, 107, 0)                                                           \
  S(int32_t, tm_num_cols, 1, 145, 81, 0)                                                            \
  A(int32_t, spatial_weight, 64, 0, 63, rule(fill_spatial_weight), all(0))                          \
  S(int32_t, tm_blk_sz_shift, 4, 8, 5, 0)                                                           \
  S(int32_t, init_row, 0, 255, 0, 0)                                                                \
  S(int32_t, init_col, 0, 255, 0, 0)                                                                \
  S(int32_t, spatial_index_shift, 0, 2, 0, 0)                                                       \
  S(int32_t, output_shift, -8, 8, 0, 0)                                                             \
  A(int32_t, cu_similarity_weight_mapping_x, 11, 0, 4095, table(kCuSimilarityWeightMappingX), all(0)) \
  A(int32_t, cu_similarity_weight_mapping_b, 10, 0, 255, table(kCuSimilarityWeightMappingB), all(0)) \
  A(int32_t, cu_similarity_weight_mapping_a, 10, -8192, 8191, table(kCuSimilarityWeightMappingA), all(0)) \
  A(int32_t, cu_chroma_control_x, 10, 0, 65535, table(kCuChromaControlX), all(0))                   \
  A(int32_t, cu_chroma_control_b, 9, 0, 65535, table(kCuChromaControlB), all(0))                    \
  A(int32_t, cu_chroma_control_a, 9, 0, 65535, all(256), all(0))                                    \
  A(uint16_t, tm_grid_xay, 1595000, 0, 65535, all(0), all(0))
RUX_ISP_RECORD_TYPE(gammastar_1, RUX_ISP_GAMMASTAR_1_FIELDS, 3190576)

// jeb_rux_isp_ltm_cd_1_0_t (kernel identifier 53308): 716 bytes, 19 fields.
#define RUX_ISP_LTM_CD_1_0_FIELDS(S, A)                                                 \
  S(int32_t, enable, 0, 1, 1, 0)                                                        \
  S(int32_t, LTM_Power_8, 0, 127, 89, 89)                                               \
  S(int32_t, LTM_Power_16, 0, 127, 79, 79)                                              \
  A(int32_t, cu_thr8_x, 15, 0, 32767, table(kCuThr8X), table(kCuThr8X))                 \
  A(int32_t, cu_thr8_y, 14, 0, 255, table(kCuThr8Y), table(kCuThr8Y))                   \
  A(int32_t, cu_thr8_slopes, 14, 0, 255, table(kCuThr8Slopes), table(kCuThr8Slopes))    \
  A(int32_t, cu_thr16_x, 15, 0, 32767, table(kCuThr16X), table(kCuThr16X))              \
  A(int32_t, cu_thr16_y, 14, 0, 255, table(kCuThr16Y), table(kCuThr16Y))                \
  A(int32_t, cu_thr16_slopes, 14, 0, 255, table(kCuThr16Slopes), table(kCuThr16Slopes)) \
  A(int32_t, cu_sqrt_x, 15, 0, 16383, table(kCuSqrtX), table(kCuSqrtX))                 \
  A(int32_t, cu_sqrt_y, 14, 0, 255, table(kCuSqrtY), table(kCuSqrtY))                   \
  A(int32_t, cu_sqrt_slopes, 14, 0, 255, table(kCuSqrtSlopes), table(kCuSqrtSlopes))    \
  A(int32_t, cu_gtm_x, 15, 0, 65535, table(kCuGtmX), table(kCuGtmX))                    \
  A(int32_t, cu_gtm_y, 14, 0, 255, table(kCuGtmY), table(kCuGtmY))                      \
  A(int32_t, cu_gtm_slopes, 14, -4095, 4095, table(kCuGtmSlopes), table(kCuGtmSlopes))  \
  S(int32_t, gradual_saturation_on, 0, 1, 1, 1)                                         \
  S(int32_t, frame_width, 0, 8191, 0, 0)                                                \
  S(int32_t, frame_height, 0, 16383, 0, 0)                                              \
  S(int32_t, luma_correction_on, 0, 1, 1, 1)
RUX_ISP_RECORD_TYPE(ltm_cd_1_0, RUX_ISP_LTM_CD_1_0_FIELDS, 716)

// jeb_rux_isp_ltm_fd_1_0_t (kernel identifier 6516): 1064 bytes, 26 fields.
#define RUX_ISP_LTM_FD_1_0_FIELDS(S, A)                                 \
  S(int32_t, enable, 0, 1, 1, 0)                                        \
  S(int32_t, LTM_Power_4, 0, 127, 60, keep)                             \
  S(int32_t, LTM_Power_2, 0, 127, 75, keep)                             \
  S(int32_t, LTM_Power_1, 0, 127, 80, keep)                             \
  A(int32_t, cu_thr1_x, 15, 0, 32767, table(kCuThr1X), keep)            \
  A(int32_t, cu_thr1_y, 14, 0, 255, table(kCuThr1Y), keep)              \
  A(int32_t, cu_thr1_slopes, 14, 0, 255, table(kCuThr1Slopes), keep)    \
  A(int32_t, cu_thr2_x, 15, 0, 32767, table(kCuThr2X), keep)            \
  A(int32_t, cu_thr2_y, 14, 0, 255, table(kCuThr2Y), keep)              \
  A(int32_t, cu_thr2_slopes, 14, 0, 255, table(kCuThr2Slopes), keep)    \
  A(int32_t, cu_thr4_x, 15, 0, 32767, table(kCuThr4X), keep)            \
  A(int32_t, cu_thr4_y, 14, 0, 255, table(kCuThr4Y), keep)              \
  A(int32_t, cu_thr4_slopes, 14, 0, 255, table(kCuThr4Slopes), keep)    \
  A(int32_t, cu_sqrt_x, 15, 0, 16383, table(kCuSqrtX), keep)            \
  A(int32_t, cu_sqrt_y, 14, 0, 255, table(kCuSqrtY), keep)              \
  A(int32_t, cu_sqrt_slopes, 14, 0, 255, table(kCuSqrtSlopes), keep)    \
  A(int32_t, cu_gtm_x, 15, 0, 65535, table(kCuGtmX), keep)              \
  A(int32_t, cu_gtm_y, 14, 0, 255, table(kCuGtmY), keep)                \
  A(int32_t, cu_gtm_slopes, 14, -4095, 4095, table(kCuGtmSlopes), keep) \
  S(int32_t, gradual_saturation_on, 0, 1, 1, keep)                      \
  S(int32_t, luma_correction_on, 0, 1, 1, keep)                         \
  A(int32_t, cu_norm_x, 15, 0, 255, table(kCuNormX), keep)              \
  A(int32_t, cu_norm_y, 14, 0, 255, table(kCuNormY), keep)              \
  A(int32_t, cu_norm_slopes, 14, 0, 255, table(kCuNormSlopes), keep)    \
  S(int32_t, frame_height, 0, 16383, 0, keep)                           \
  S(int32_t, frame_width, 0, 8191, 0, keep)
RUX_ISP_RECORD_TYPE(ltm_fd_1_0, RUX_ISP_LTM_FD_1_0_FIELDS, 1064)

// jeb_rux_isp_ltm_vrt_ctrl_t (kernel identifier 64517): 8 bytes, 2 fields.
#define RUX_ISP_LTM_VRT_CTRL_FIELDS(S, A) \
  S(int32_t, frame_height, 0, 8191, 0, 0) \
  S(int32_t, frame_width, 0, 8191, 0, 0)
RUX_ISP_RECORD_TYPE(ltm_vrt_ctrl, RUX_ISP_LTM_VRT_CTRL_FIELDS, 8)

// jeb_rux_isp_vltm_1_0_t (kernel identifier 20302): 76 bytes, 6 fields.
#define RUX_ISP_VLTM_1_0_FIELDS(S, A)                                      \
  S(int32_t, bypass, 0, 1, 0, 1)                                           \
  S(int32_t, alpha, 1, 65535, 1, 1)                                        \
  S(int32_t, alpha_shift_factor, 0, 15, 0, 0)                              \
  A(int32_t, cu_vltm_x, 6, 0, 4095, table(kCuVltmX), all(0))               \
  A(int32_t, cu_vltm_y, 5, 0, 4095, table(kCuVltmY), all(1))               \
  A(int32_t, cu_vltm_slope, 5, -32767, 32767, table(kCuVltmSlope), all(1))
RUX_ISP_RECORD_TYPE(vltm_1_0, RUX_ISP_VLTM_1_0_FIELDS, 76)
