// Demosaic and Bayer-to-image enhancement records: the interpolation of full colour from the Bayer
// mosaic, and the b2i block that converts, sharpens and tone maps the result in one pass.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// b2i_dm_1_0: demosaic of the b2i block; the no-op record enables it with both bypasses set and
// every curve point 0.
#define RUX_ISP_B2I_DM_1_0_FIELDS(S, A)                                         \
  S(int32_t, enable, 0, 1, 0, 1)                                                \
  S(int32_t, local_median_bypass, 0, 1, 0, 1)                                   \
  S(int32_t, cas_bypass, 0, 1, 0, 1)                                            \
  A(int32_t, g_int_x_points, 2, 0, 32767, table(kIntensityXPoints), all(0))     \
  S(int32_t, g_int_a_points, -1048575, 1048575, 3492, 0)                        \
  S(int32_t, g_int_b_points, 0, 1023, 0, 0)                                     \
  A(int32_t, cas_x_points, 2, 0, 1023, table(kCasXPoints), all(0))              \
  S(int32_t, cas_a_points, -1048575, 1048575, 0, 0)                             \
  S(int32_t, cas_b_points, 0, 1023, 1023, 0)                                    \
  A(int32_t, local_med_x_points, 2, 0, 32767, table(kIntensityXPoints), all(0)) \
  S(int32_t, local_med_a_points, -1048575, 1048575, -3491, 0)                   \
  S(int32_t, local_med_b_points, 0, 1023, 1023, 0)                              \
  S(int32_t, cas_low_level, 0, 1023, 128, 128)                                  \
  S(int32_t, sharp_power, 0, 15, 0, 0)
// Declares b2i_dm_1_0 as 68 bytes, which is 17 int32_t elements: three switches, then three curves
// of four elements each (a two-entry x array plus one a value and one b value), then cas_low_level
// and sharp_power. By default the intensity curve has a of 3492 and b of 0, while the local-median
// curve uses the same kIntensityXPoints with a of -3491 and b of 1023. The cas curve defaults to a
// of 0 and b of 1023. The no-op column zeroes all three curves but leaves cas_low_level at 128 and
// sharp_power at 0, the same values as the defaults.
RUX_ISP_RECORD_TYPE(b2i_dm_1_0, RUX_ISP_B2I_DM_1_0_FIELDS, 68)

// Chroma down-sampling, sharpening powers and gamma grid of the b2i enhancement records.
#define RUX_ISP_B2I_SIE_CDS_GLUT_FIELDS(S, A)                                       \
  A(int32_t, cds_coeff_array, 8, -1023, 1023, table(kCdsCoeffs), table(kCdsCoeffs)) \
  S(int32_t, cds_coeff_array_norm, 1, 15, 4, 4)                                     \
  S(int32_t, sharp_undershoot_power, 0, 255, 0, 0)                                  \
  S(int32_t, sharp_overshoot_power, 0, 255, 0, 0)                                   \
  A(int32_t, glut_base_level, 5, 0, 32767, table(kGlutBaseLevel), all(0))           \
  A(int32_t, glut_start_bin, 5, 0, 383, table(kGlutStartBin), all(0))

// Gamma and tone-map tables, colour matrix, sharpening, coring and chroma noise reduction of the
// b2i enhancement records.
#define RUX_ISP_B2I_SIE_SHARPEN_FIELDS(S, A)                                                  \
  A(int32_t, glut_gen_lut, 385, 0, 32767, all(0), all(0))                                     \
  S(int32_t, gamma_prog_shift, 0, 15, 13, 0)                                                  \
  A(int32_t, ccm_matrix, 9, -1024, 1023, table(kIdentity1023), table(kIdentity1023))          \
  S(int32_t, ccm_matrix_norm, 1, 15, 10, 10)                                                  \
  S(int32_t, tmlut_base_level, 0, 32767, 0, 0)                                                \
  S(int32_t, tmlut_start_bin, 0, 511, 0, 0)                                                   \
  S(int32_t, tmlut_step, 0, 6, 6, 0)                                                          \
  A(int32_t, tmlut_gen_lut, 513, 0, 32767, all(0), all(0))                                    \
  A(int32_t, x_points_for_sharp_pos_th, 6, 0, 32767, ramp(0, 5000), all(0))                   \
  A(int32_t, a_points_for_sharp_pos_th, 5, -1048575, 1048575, all(0), all(0))                 \
  A(int32_t, b_points_for_sharp_pos_th, 5, 0, 1023, all(1023), all(0))                        \
  A(int32_t, x_points_for_sharp_neg_th, 6, 0, 32767, ramp(0, 5000), all(0))                   \
  A(int32_t, a_points_for_sharp_neg_th, 5, -1048575, 1048575, all(0), all(0))                 \
  A(int32_t, b_points_for_sharp_neg_th, 5, 0, 1023, all(1023), all(0))                        \
  A(int32_t, x_points_for_sharp_pixval_th, 6, 0, 32767, ramp(0, 5000), all(0))                \
  A(int32_t, a_points_for_sharp_pixval_th, 5, -1048575, 1048575, all(0), all(0))              \
  A(int32_t, b_points_for_sharp_pixval_th, 5, 0, 1023, all(1023), all(0))                     \
  S(int32_t, sharp_texture_coeff_norm, 0, 15, 0, 0)                                           \
  S(int32_t, sharp_texture_undershoot, 0, 32767, 1024, 0)                                     \
  S(int32_t, sharp_edge_undershoot, 0, 32767, 30, 0)                                          \
  S(int32_t, sharp_texture_overshoot, 0, 32767, 1024, 0)                                      \
  S(int32_t, sharp_edge_overshoot, 0, 32767, 30, 0)                                           \
  A(int32_t, sharp_kernel_coeffs, 6, -63, 63, table(kSharpKernelCoeffs), all(0))              \
  A(int32_t, x_points_for_noise_th, 6, 0, 32767, ramp(0, 5000), all(0))                       \
  A(int32_t, a_points_for_noise_th, 5, -1048575, 1048575, all(0), all(0))                     \
  A(int32_t, b_points_for_noise_th, 5, 0, 1023, all(1023), all(0))                            \
  A(int32_t, x_points_for_local_coring, 6, 0, 32767, table(kLocalCoringX), all(0))            \
  A(int32_t, a_points_for_local_coring, 5, -2097151, 2097151, table(kLocalCoringA), all(0))   \
  A(int32_t, b_points_for_local_coring, 5, 0, 32767, table(kLocalCoringB), all(0))            \
  A(int32_t, x_points_for_global_coring, 6, 0, 32767, table(kGlobalCoringX), all(0))          \
  A(int32_t, a_points_for_global_coring, 5, -2097151, 2097151, table(kGlobalCoringA), all(0)) \
  A(int32_t, b_points_for_global_coring, 5, 0, 32767, table(kGlobalCoringB), all(0))          \
  S(int32_t, cnr_iir_weight, 0, 63, 0, 0)                                                     \
  A(int32_t, cnr_fir_weight, 3, 0, 127, table(kCnrFirWeight), all(0))

// b2i_sie_1_0: colour-space conversion, chroma down-sampling, sharpening, gamma and tone-map
// tables, colour matrix and chroma noise reduction in one record.
#define RUX_ISP_B2I_SIE_1_0_FIELDS(S, A)                                            \
  S(int32_t, csc_enable, 0, 1, 1, 1)                                                \
  S(int32_t, sharp_enable, 0, 1, 0, 1)                                              \
  S(int32_t, gamma_lut_enable, 0, 1, 0, 1)                                          \
  S(int32_t, tm_lut_enable, 0, 1, 0, 1)                                             \
  S(int32_t, ccm_enable, 0, 1, 0, 1)                                                \
  S(int32_t, cnr_enable, 0, 1, 0, 1)                                                \
  A(int32_t, csc_matrix, 9, -1023, 1023, table(kCscMatrix10), table(kIdentity1023)) \
  S(int32_t, csc_matrix_norm, 1, 15, 11, 11)                                        \
  A(int32_t, csc_bias_vec, 3, -1023, 1023, all(0), all(0))                          \
  RUX_ISP_B2I_SIE_CDS_GLUT_FIELDS(S, A)                                             \
  A(int32_t, glut_step, 5, 0, 15, table(kGlutStep10), all(0))                       \
  RUX_ISP_B2I_SIE_SHARPEN_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(b2i_sie_1_0, RUX_ISP_B2I_SIE_1_0_FIELDS, 4272)

// b2i_sie_1_1: b2i_sie_1_0 with tmlut_enable, a wider csc_bias_vec and its own conversion matrix
// and gamma steps.
#define RUX_ISP_B2I_SIE_1_1_FIELDS(S, A)                                            \
  S(int32_t, csc_enable, 0, 1, 1, 1)                                                \
  S(int32_t, sharp_enable, 0, 1, 0, 1)                                              \
  S(int32_t, gamma_lut_enable, 0, 1, 0, 1)                                          \
  S(int32_t, tmlut_enable, 0, 1, 0, 1)                                              \
  S(int32_t, ccm_enable, 0, 1, 0, 1)                                                \
  S(int32_t, cnr_enable, 0, 1, 0, 1)                                                \
  A(int32_t, csc_matrix, 9, -1023, 1023, table(kCscMatrix11), table(kIdentity1023)) \
  S(int32_t, csc_matrix_norm, 1, 15, 10, 10)                                        \
  A(int32_t, csc_bias_vec, 3, -65535, 65535, all(0), all(0))                        \
  RUX_ISP_B2I_SIE_CDS_GLUT_FIELDS(S, A)                                             \
  A(int32_t, glut_step, 5, 0, 15, table(kGlutStep11), all(0))                       \
  RUX_ISP_B2I_SIE_SHARPEN_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(b2i_sie_1_1, RUX_ISP_B2I_SIE_1_1_FIELDS, 4272)

// vmo_demosaic: the older demosaic; the config unit values are arrays of one element.
#define RUX_ISP_VMO_DEMOSAIC_FIELDS(S, A)                         \
  S(int32_t, bypass, 0, 1, 0, 1)                                  \
  S(int32_t, frame_width, 0, 65535, 0, keep)                      \
  S(int32_t, gammasg, 0, 31, 8, keep)                             \
  S(int32_t, lcctrl, 0, 255, 7, keep)                             \
  S(int32_t, crparam1, 0, 255, 8, keep)                           \
  S(int32_t, crparam2, 0, 255, 8, keep)                           \
  S(int32_t, coringparam, 0, 127, 4, keep)                        \
  S(int32_t, char_en, 0, 1, 0, keep)                              \
  S(int32_t, fcc_en, 0, 1, 0, keep)                               \
  S(int32_t, car_en, 0, 1, 0, keep)                               \
  S(int32_t, hfar_en, 0, 1, 0, keep)                              \
  S(int32_t, es_enable, 0, 1, 0, keep)                            \
  S(int32_t, es_pow, 0, 63, 0, keep)                              \
  S(int32_t, diag_car_trade_off_th, 0, 255, 0, keep)              \
  S(int32_t, diag_car_trade_off_slope, 0, 255, 0, keep)           \
  S(int32_t, stream_ylp_c, 0, 15, 0, keep)                        \
  S(int32_t, stream_ylp_p, 0, 15, 0, keep)                        \
  S(int32_t, stream_ylp_d, 0, 15, 0, keep)                        \
  S(int32_t, stream_ylp_mul_norm, 0, 255, 0, keep)                \
  S(int32_t, stream_ylp_norm_shift, 0, 15, 0, keep)               \
  A(int32_t, configunitdiag1_x, 2, 0, 511, all(0), keep)          \
  A(int32_t, configunitdiag2_x, 2, 0, 511, all(0), keep)          \
  A(int32_t, configunitdiag3_x, 2, 0, 511, all(0), keep)          \
  A(int32_t, configunitcar_sat_x, 2, 0, 511, all(0), keep)        \
  A(int32_t, configunitdiag1_y, 1, 0, 256, all(0), keep)          \
  A(int32_t, configunitdiag1_slope, 1, -256, 255, all(0), keep)   \
  A(int32_t, configunitdiag2_y, 1, 0, 256, all(0), keep)          \
  A(int32_t, configunitdiag2_slope, 1, -256, 255, all(0), keep)   \
  A(int32_t, configunitdiag3_y, 1, 0, 256, all(0), keep)          \
  A(int32_t, configunitdiag3_slope, 1, -256, 255, all(0), keep)   \
  A(int32_t, configunitcar_sat_y, 1, 0, 256, all(0), keep)        \
  A(int32_t, configunitcar_sat_slope, 1, -256, 255, all(0), keep)
RUX_ISP_RECORD_TYPE(vmo_demosaic, RUX_ISP_VMO_DEMOSAIC_FIELDS, 144)
