// Temporal noise reduction, generation 5: a noise model (radial table, curves, power table), the
// similarity and blending controls that mix the current frame with the motion-compensated history,
// and for tnr5_3 the tables of its spatial noise reduction.
#pragma once

#include "rux/records/record_decl.h"

// Noise model of tnr5_21, tnr5_22 and tnr5_25: radial shift and centre, the radial and Y/C
// curves, the log estimate bounds and the table fractions.
#define RUX_ISP_TNR5_NOISE_MODEL_FIELDS(S, A)                     \
  S(int32_t, NM_Rad2_Shift, 0, 8, 6, keep)                        \
  S(int32_t, nm_radial_y_center, 0, 32767, 0, keep)               \
  S(int32_t, nm_radial_x_center, 0, 32767, 0, keep)               \
  A(int32_t, nm_R_xcu, 128, 0, 32767, all(0), keep)               \
  A(int32_t, nm_YY_xcu, 64, -32768, 32767, table(kNmYYXcu), keep) \
  A(int32_t, nm_YC_xcu, 64, -32768, 32767, table(kNmYCXcu), keep) \
  A(int32_t, nm_CY_xcu, 64, -32768, 32767, table(kNmCYXcu), keep) \
  A(int32_t, nm_CC_xcu, 64, -32768, 32767, table(kNmCCXcu), keep) \
  S(int32_t, nm_Y_log_est_min, -32768, 32767, 0, keep)            \
  S(int32_t, nm_Y_log_est_max, -32768, 32767, 16683, keep)        \
  S(int32_t, nm_C_log_est_min, -32768, 32767, 0, keep)            \
  S(int32_t, nm_C_log_est_max, -32768, 32767, 32661, keep)        \
  S(int32_t, nm_lut_frac, 1, 15, 13, keep)                        \
  S(int32_t, nm_idx_frac, 1, 15, 4, keep)

// Similarity table, recursion threshold and gains and the first blending weights, shared by
// tnr5_21, tnr5_22 and tnr5_25.
#define RUX_ISP_TNR5_RECURSION_FIELDS(S, A)                      \
  A(int32_t, tbd_sim_lut, 64, 0, 32767, table(kTbdSimLut), keep) \
  S(int32_t, tbd_rec_sim_thres, 0, 32767, 3932, 0)               \
  S(int32_t, tbd_rec_gain0, 0, 32767, 13000, 0)                  \
  S(int32_t, tbd_rec_gain1, 0, 32767, 24903, 0)                  \
  S(int32_t, pb_weight_in, 0, 32767, 4587, 32767)                \
  S(int32_t, pb_weight_pre_max, 0, 32767, 28180, 0)

// Spatial weight maxima, the NS_ weight tables and normalisation, bypasses, frame number and
// global motion, ending tnr5_21 and tnr5_22.
#define RUX_ISP_TNR5_NS_FIELDS(S, A)                                  \
  S(int32_t, pb_weight_sp_max0, 0, 32767, 32767, 0)                   \
  S(int32_t, pb_weight_sp_max1, 0, 32767, 32767, 0)                   \
  A(int32_t, NS_weight_LUT, 64, 0, 32767, table(kNSWeightLUT), keep)  \
  A(int32_t, NS_ConLv_w_LUT, 64, 0, 32767, table(kNSConLvWLUT), keep) \
  S(int32_t, NS_out_max, 0, 32767, 127, 127)                          \
  S(int32_t, NS_Norm_bias, 0, 32767, 14840, 0)                        \
  S(int32_t, NS_Norm_coef, -32768, 32767, -1520, 0)                   \
  S(int32_t, bypass, 0, 1, 0, 0)                                      \
  S(int32_t, framenumber, 0, 32767, 0, 0)                             \
  S(int32_t, g_mv_x, -128, 127, 0, 0)                                 \
  S(int32_t, g_mv_y, -128, 127, 0, 0)                                 \
  S(int32_t, bypass_NS, 0, 1, 0, 0)

// jeb_rux_isp_tnr5_21_t (kernel identifier 7824): 2704 bytes, 45 fields.
#define RUX_ISP_TNR5_21_FIELDS(S, A)                             \
  RUX_ISP_TNR5_NOISE_MODEL_FIELDS(S, A)                          \
  A(int32_t, nm_pow, 64, -32768, 32767, rule(fill_nm_pow), keep) \
  S(int32_t, nm_pow_frac, 1, 15, 11, keep)                       \
  S(int32_t, nm_shift_num, 0, 15, 9, keep)                       \
  S(int32_t, nm_Y_alpha, 0, 32767, 8474, 0)                      \
  S(int32_t, nm_C_alpha, 0, 32767, 2873, 0)                      \
  S(int32_t, co_var_thres, 0, 32767, 0, 0)                       \
  S(int32_t, co_var_gain, 0, 32767, 12000, 0)                    \
  S(int32_t, tbd_sad_Y_gain, 0, 32767, 2621, 0)                  \
  S(int32_t, tbd_sim_arg_gain_m, 0, 32767, 32767, 0)             \
  S(int32_t, tbd_con_thres, 0, 32767, 26000, 0)                  \
  S(int32_t, tbd_con_gain, 0, 32767, 4500, 0)                    \
  RUX_ISP_TNR5_RECURSION_FIELDS(S, A)                            \
  S(int32_t, pb_weight_sp_thres, 0, 32767, 14745, 0)             \
  S(int32_t, pb_weight_sp_gain, 0, 32767, 16384, 0)              \
  RUX_ISP_TNR5_NS_FIELDS(S, A)
// tnr5_21 is built from three shared lists. Editing RUX_ISP_TNR5_NOISE_MODEL_FIELDS or
// RUX_ISP_TNR5_RECURSION_FIELDS also changes tnr5_22 and tnr5_25, and editing
// RUX_ISP_TNR5_NS_FIELDS also changes tnr5_22, each along with its literal byte size. Here the
// count is 393 values from the noise model, 74 of its own (nm_pow's 64 plus 10 scalars), 69 from
// recursion, 2 spatial-weight scalars and 138 from the NS list, so 676 × 4 = 2704. tnr5_22 instead
// splits nm_pow into nm_pow_Y and nm_pow_C, drops the alphas, and gives tbd_con_gain and
// pb_weight_sp_gain ranges from -32767 to 0.
RUX_ISP_RECORD_TYPE(tnr5_21, RUX_ISP_TNR5_21_FIELDS, 2704)

// jeb_rux_isp_tnr5_22_t (kernel identifier 21293): 2952 bytes, 44 fields.
#define RUX_ISP_TNR5_22_FIELDS(S, A)                               \
  RUX_ISP_TNR5_NOISE_MODEL_FIELDS(S, A)                            \
  A(int32_t, nm_pow_Y, 64, -32768, 32767, rule(fill_nm_pow), keep) \
  A(int32_t, nm_pow_C, 64, -32768, 32767, rule(fill_nm_pow), keep) \
  S(int32_t, nm_pow_frac, 1, 15, 11, keep)                         \
  S(int32_t, nm_shift_num, 0, 15, 9, keep)                         \
  S(int32_t, co_var_thres, 0, 32767, 0, 0)                         \
  S(int32_t, co_var_gain, 0, 32767, 12000, 0)                      \
  S(int32_t, tbd_sad_Y_gain, 0, 32767, 2621, 0)                    \
  S(int32_t, tbd_sim_arg_gain_m, 0, 32767, 32767, 0)               \
  S(int32_t, tbd_con_thres, 0, 32767, 26000, 0)                    \
  S(int32_t, tbd_con_gain, -32767, 0, -4500, 0)                    \
  RUX_ISP_TNR5_RECURSION_FIELDS(S, A)                              \
  S(int32_t, pb_weight_sp_thres, 0, 32767, 14745, 0)               \
  S(int32_t, pb_weight_sp_gain, -32767, 0, -16384, 0)              \
  RUX_ISP_TNR5_NS_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(tnr5_22, RUX_ISP_TNR5_22_FIELDS, 2952)

// jeb_rux_isp_tnr5_25_t (kernel identifier 41522): 2144 bytes, 31 fields.
#define RUX_ISP_TNR5_25_FIELDS(S, A)                             \
  RUX_ISP_TNR5_NOISE_MODEL_FIELDS(S, A)                          \
  A(int32_t, nm_pow, 64, -32768, 32767, rule(fill_nm_pow), keep) \
  S(int32_t, nm_pow_frac, 1, 15, 11, keep)                       \
  S(int32_t, nm_shift_num, 0, 15, 9, keep)                       \
  S(int32_t, nm_Y_alpha, 0, 32767, 8474, 0)                      \
  S(int32_t, nm_C_alpha, 0, 32767, 2873, 0)                      \
  S(int32_t, tbd_sad_Y_gain, 0, 32767, 2621, 0)                  \
  S(int32_t, tbd_sim_arg_gain_m, 0, 32767, 32767, 0)             \
  RUX_ISP_TNR5_RECURSION_FIELDS(S, A)                            \
  S(int32_t, bypass, 0, 1, 0, 0)                                 \
  S(int32_t, framenumber, 0, 32767, 0, 0)                        \
  S(int32_t, g_mv_x, -128, 127, 0, 0)                            \
  S(int32_t, g_mv_y, -128, 127, 0, 0)
RUX_ISP_RECORD_TYPE(tnr5_25, RUX_ISP_TNR5_25_FIELDS, 2144)

// jeb_rux_isp_tnr5_3_t (kernel identifier 35640): 5328 bytes, 28 fields.
#define RUX_ISP_TNR5_3_FIELDS(S, A)                                        \
  A(int32_t, nm_luma_lut, 256, 0, 255, all(255), all(0))                   \
  A(int32_t, nm_chroma_lut, 256, 0, 255, all(255), all(0))                 \
  A(int32_t, nm_radial_lut, 128, 0, 255, all(255), all(0))                 \
  S(int32_t, nm_radial_r2_shift, 0, 12, 6, 0)                              \
  S(int32_t, nm_radial_x_center, -511, 511, 60, 0)                         \
  S(int32_t, nm_radial_y_center, -511, 511, 34, 0)                         \
  S(int32_t, co_max_content, 0, 255, 255, 0)                               \
  S(int32_t, co_content_shift, 10, 20, 17, 10)                             \
  S(int32_t, fm_bma_sad_shift, 0, 8, 0, 0)                                 \
  S(int32_t, fm_chroma_shift, 0, 8, 7, 0)                                  \
  A(int32_t, fm_sim_lut, 256, 0, 255, table(kFmSimLut), all(0))            \
  A(int32_t, fm_dist_weights, 128, 0, 255, table(kFmDistWeights), all(0))  \
  A(int32_t, mvd_sim_lut, 256, 0, 128, table(kMvdSimLut), all(0))          \
  S(int32_t, mvd_sad_shift, -8, 8, 0, 0)                                   \
  S(int32_t, mvd_arg_g_static, 0, 255, 170, 0)                             \
  S(int32_t, mvd_arg_g_static_local, 0, 255, 255, 0)                       \
  S(int32_t, mvd_arg_g_move, 0, 255, 200, 0)                               \
  S(int32_t, mvd_arg_g_move_local, 0, 255, 255, 0)                         \
  S(int32_t, mvd_chroma_l_shift, -8, 8, 3, 0)                              \
  S(int32_t, mvd_central_pix_l_shift, -8, 8, 2, 0)                         \
  A(int32_t, spnr_range_lut, 7, 0, 65535, table(kSpnrRangeLut), all(0))    \
  A(int32_t, spnr_spatial_lut, 25, 0, 127, table(kSpnrSpatialLut), all(0)) \
  S(int32_t, spnr_shift, 0, 8, 6, 0)                                       \
  S(int32_t, spnr_nm_shift, -8, 8, -2, 0)                                  \
  S(int32_t, pb_weight_pre_max, 0, 255, 223, 0)                            \
  S(int32_t, pb_weight_spnr_max, 0, 128, 100, 0)                           \
  S(int32_t, g_mv_x, -128, 127, 0, 0)                                      \
  S(int32_t, g_mv_y, -128, 127, 0, 0)
RUX_ISP_RECORD_TYPE(tnr5_3, RUX_ISP_TNR5_3_FIELDS, 5328)

// jeb_rux_isp_tnr5_3_1_t (kernel identifier 43630): the layout and ranges of jeb_rux_isp_tnr5_3_t.
RUX_ISP_ALIAS_TYPE(tnr5_3_1, tnr5_3)

// jeb_rux_isp_vmo_tnr5v1_t (kernel identifier 43225): 2892 bytes, 28 fields.
#define RUX_ISP_VMO_TNR5V1_FIELDS(S, A)                        \
  A(int32_t, nm_luma_lut, 64, 500, 32767, all(500), all(0))    \
  A(int32_t, nm_chroma_lut, 64, 500, 32767, all(500), all(0))  \
  A(int32_t, nm_spnr_lut, 64, 0, 32767, all(0), all(0))        \
  A(int32_t, nm_radial_lut, 128, 100, 32767, all(100), all(0)) \
  S(int32_t, nm_radial_r2_shift, 0, 8, 2, 0)                   \
  S(int32_t, nm_radial_x_center, 5, 300, 100, 0)               \
  S(int32_t, nm_radial_y_center, 5, 300, 100, 0)               \
  S(int32_t, co_max_content, 1, 32767, 1024, 0)                \
  S(int32_t, co_content_shift, 0, 15, 5, 0)                    \
  A(int32_t, fm_sim_lut, 64, 0, 32767, all(0), all(0))         \
  A(int32_t, fm_dist_weights, 128, 0, 32767, all(0), all(0))   \
  S(int32_t, fm_sad_shift, 0, 15, 12, 0)                       \
  S(int32_t, fm_sim_arg_shift, 0, 15, 5, 0)                    \
  A(int32_t, mvd_sim_lut, 64, 0, 32767, all(0), all(0))        \
  S(int32_t, mvd_sad_shift, 0, 15, 12, 0)                      \
  S(int32_t, mvd_arg_g_static, 500, 32767, 5000, 0)            \
  S(int32_t, mvd_arg_g_static_local, 500, 32767, 11000, 0)     \
  S(int32_t, mvd_arg_g_move, 500, 32767, 11000, 0)             \
  S(int32_t, mvd_arg_g_move_local, 500, 32767, 20000, 0)       \
  A(int32_t, spnr_lut_h, 64, 0, 10922, all(0), all(0))         \
  A(int32_t, spnr_lut_v, 64, 0, 10922, all(0), all(0))         \
  S(int32_t, pb_weight_pre_max, -1, 32767, 30000, 0)           \
  S(int32_t, pb_weight_in_min, 0, 32767, 700, 0)               \
  S(int32_t, no_fmve, 0, 2, 0, 0)                              \
  S(int32_t, bypass, 0, 1, 0, 1)                               \
  S(int32_t, framenumber, -1, 32767, -1, 0)                    \
  S(int32_t, g_mv_x, -300, 300, 0, 0)                          \
  S(int32_t, g_mv_y, -300, 300, 0, 0)
RUX_ISP_RECORD_TYPE(vmo_tnr5v1, RUX_ISP_VMO_TNR5V1_FIELDS, 2892)
