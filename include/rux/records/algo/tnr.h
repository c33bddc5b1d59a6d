// Temporal noise reduction records: the tnr5, tnr6 and tnr7 generations, the multi-frame
// compositing of mrc_1_0 and the frame counter the tnr5_3 kernels keep.
#pragma once

#include "rux/records/algo_record_decl.h"

// vmo_tnr5_algo: Read by the vmo_tnr5v1 kernel; the temporal noise reduction of the vmo_tnr5v1
// kernel: the noise-model tables for luma, chroma, spatial noise reduction and radial position with
// the radial centre and shift, the content limits, the frame-matching similarity table, distance
// weights and shifts, the motion-difference similarity table and its four arguments, the horizontal
// and vertical spatial noise reduction tables, the blending weight limits, the no_fmve mode, the
// bypass, the frame number and the global motion vector.
#define RUX_ALGO_VMO_TNR5_ALGO_FIELDS(S, A)              \
  A(int32_t, nm_luma_lut, 64, 500, 32767, all(500))      \
  A(int32_t, nm_chroma_lut, 64, 500, 32767, all(500))    \
  A(int32_t, nm_spnr_lut, 64, 0, 32767, all(0))          \
  A(int32_t, nm_radial_lut, 128, 100, 32767, all(100))   \
  S(int32_t, nm_radial_r2_shift, 0, 8, 2)                \
  S(int32_t, nm_radial_x_center, 5, 300, 100)            \
  S(int32_t, nm_radial_y_center, 5, 300, 100)            \
  S(int32_t, co_max_content, 1, 32767, 1024)             \
  S(int32_t, co_content_shift, 0, 15, 5)                 \
  A(int32_t, fm_sim_lut, 64, 0, 32767, all(0))           \
  A(int32_t, fm_dist_weights, 128, 0, 32767, all(0))     \
  S(int32_t, fm_sad_shift, 0, 15, 12)                    \
  S(int32_t, fm_sim_arg_shift, 0, 15, 5)                 \
  A(int32_t, mvd_sim_lut, 64, 0, 32767, all(0))          \
  S(int32_t, mvd_sad_shift, 0, 15, 12)                   \
  S(int32_t, mvd_arg_g_static, 500, 32767, 5000)         \
  S(int32_t, mvd_arg_g_static_local, 500, 32767, 11000)  \
  S(int32_t, mvd_arg_g_move, 500, 32767, 11000)          \
  S(int32_t, mvd_arg_g_move_local, 500, 32767, 20000)    \
  A(int32_t, spnr_lut_h, 64, 0, 10922, all(0))           \
  A(int32_t, spnr_lut_v, 64, 0, 10922, all(0))           \
  S(int32_t, pb_weight_pre_max, -1, 32767, 30000)        \
  S(int32_t, pb_weight_in_min, 0, 32767, 700)            \
  S(int32_t, no_fmve, 0, 2, 0)                           \
  S(int32_t, bypass, 0, 1, 0)                            \
  S(int32_t, framenumber, -1, 32767, -1)                 \
  S(int32_t, g_mv_x, -300, 300, 0)                       \
  S(int32_t, g_mv_y, -300, 300, 0)

// mrc_1_0: Read by the kernels mrc_1_0, pme_1_0 and tnr_6_0; bypass, reference bit depth, search
// ranges, SAD chroma weight, the std_thr_ thresholds, confidence and motion-bias terms, motion
// magnitude limits, radial terms, noise-model terms (the nm_ fields: two 128-entry curves, their
// log-estimate limits, fractions, a 64-entry power table, a shift and two alphas), the co_var_
// terms, alignment controls, normed SAD limits and input and output bit depths.
#define RUX_ALGO_MRC_1_0_FIELDS(S, A)                       \
  S(int32_t, bypass, 0, 1, 0)                               \
  S(int32_t, reference_image_bittage, 8, 12, 12)            \
  S(int32_t, search_range_y, 0, 10, 6)                      \
  S(int32_t, search_range_x, 0, 16, 16)                     \
  S(int32_t, SAD_chroma_weight, 0, 255, 0)                  \
  S(int32_t, std_thr_flat, 0, 16383, 800)                   \
  S(int32_t, std_thr_info, 0, 16383, 6800)                  \
  S(int32_t, alpha_confidence, 0, 255, 77)                  \
  S(int32_t, center_motion_bias, 0, 255, 0)                 \
  S(int32_t, neighbor_motion_bias, 0, 255, 0)               \
  S(int32_t, full_res_center_bias, 0, 255, 68)              \
  S(int32_t, full_res_neighbor_bias, 0, 255, 68)            \
  S(int32_t, motion_magnitude_low, 0, 255, 40)              \
  S(int32_t, motion_magnitude_hi, 0, 255, 120)              \
  S(int32_t, motion_magnitude_platau, 0, 255, 85)           \
  S(int32_t, rad_sqr_prec_reduction, 0, 10, 6)              \
  S(int32_t, radial_gain, 0, 32767, 0)                      \
  A(int32_t, nm_Y_xcu, 128, -32768, 32767, all(0))          \
  A(int32_t, nm_C_xcu, 128, -32768, 32767, all(0))          \
  S(int32_t, nm_Y_log_est_min, 0, 32767, 0)                 \
  S(int32_t, nm_Y_log_est_max, 0, 32767, 16683)             \
  S(int32_t, nm_C_log_est_min, 0, 32767, 0)                 \
  S(int32_t, nm_C_log_est_max, 0, 32767, 32661)             \
  S(int32_t, nm_lut_frac, 1, 15, 13)                        \
  S(int32_t, nm_idx_frac, 1, 15, 4)                         \
  A(int32_t, nm_pow, 64, -32768, 32767, rule(fill_nm_pow))  \
  S(int32_t, nm_pow_frac, 1, 15, 11)                        \
  S(int32_t, nm_shift_num, 0, 15, 9)                        \
  S(int32_t, nm_Y_alpha, 0, 32767, 8474)                    \
  S(int32_t, nm_C_alpha, 0, 32767, 2873)                    \
  S(int32_t, co_var_thres, 0, 32767, 0)                     \
  S(int32_t, co_var_gain, 0, 32767, 12000)                  \
  S(int32_t, alignment_control, 0, 255, 64)                 \
  S(int32_t, alignment_confidence_control, 0, 255, 64)      \
  S(int32_t, min_normed_sad, 0, 8191, 25)                   \
  S(int32_t, max_normed_sad, 0, 8191, 8191)                 \
  S(int32_t, min_normed_sad_c, 0, 8191, 25)                 \
  S(int32_t, max_normed_sad_c, 0, 8191, 8191)               \
  S(int32_t, input_bpp, 8, 12, 12)                          \
  S(int32_t, output_bpp, 8, 12, 12)

// mrc_1_0_scd_params: Read by the mrc_1_0 kernel; a switch use_scd and two scd_ terms in [0, 1000];
// the first term's name is spelled scd_alignemnt_confidence_attenuation.
#define RUX_ALGO_MRC_1_0_SCD_PARAMS_FIELDS(S, A)                   \
  S(int32_t, use_scd, 0, 1, 0)                                     \
  S(int32_t, scd_alignemnt_confidence_attenuation, 0, 1000, 1000)  \
  S(int32_t, scd_alignment_confidence_threshold, 0, 1000, 100)

// tnr_6_0: Read by the tnr_6_0 kernel; spatial luma and chroma kernel coefficients and denoise
// controls, blending thresholds and gain, three three-point blending curves (blending_da_),
// sharpening terms (sharpening_) and the input and output bit depths
// (tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type, output_bpp). sharpening_radius ranges over [328,
// 22937], one more at the top than radius in sharpening.
#define RUX_ALGO_TNR_6_0_FIELDS(S, A)                                                     \
  S(int32_t, bypass, 0, 1, 0)                                                             \
  A(int32_t, spatial_luma_kernel_coeffs, 6, 0, 255, table(kSpatialLumaKernelCoeffs))      \
  A(int32_t, spatial_chroma_kernel_coeffs, 3, 0, 255, table(kSpatialChromaKernelCoeffs))  \
  S(int32_t, spatial_luma_denoise_control, 0, 255, 64)                                    \
  S(int32_t, spatial_chroma_denoise_luma_control, 0, 255, 64)                             \
  S(int32_t, spatial_chroma_denoise_chroma_control, 0, 255, 64)                           \
  S(int32_t, blending_inlier_th_motion, 0, 127, 127)                                      \
  S(int32_t, blending_inlier_th_static, 0, 127, 64)                                       \
  S(int32_t, blending_inlier_gain, 0, 127, 102)                                           \
  A(int32_t, blending_da_rec_sim_motion_x, 3, 0, 127, table(kBlendingDaRecSimMotionX))    \
  A(int32_t, blending_da_rec_sim_motion_y, 3, 0, 1024, table(kBlendingDaRecSimMotionY))   \
  A(int32_t, blending_da_rec_sim_static_x, 3, 0, 127, table(kBlendingDaRecSimStaticX))    \
  A(int32_t, blending_da_rec_sim_static_y, 3, 0, 1024, table(kBlendingDaRecSimStaticY))   \
  A(int32_t, blending_da_winp_x, 3, 0, 127, table(kBlendingDaWinpX))                      \
  A(int32_t, blending_da_winp_y, 3, 0, 1024, table(kBlendingDaWinpY))                     \
  S(int32_t, sharpening_enable, 0, 1, 1)                                                  \
  S(int32_t, sharpening_threshold, 0, 4095, 0)                                            \
  S(int32_t, sharpening_radius, 328, 22937, 3277)                                         \
  S(int32_t, sharpening_amount, 0, 1000, 0)                                               \
  S(int32_t, sharpening_osc_limit, 0, 4095, 4095)                                         \
  S(int32_t, sharpening_osc_texture_edge_sensitivity, 0, 4095, 4095)                      \
  S(int32_t, sharpening_rec_sim_damp, 0, 255, 26)                                         \
  S(int32_t, tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type, 8, 12, 12)                    \
  S(int32_t, output_bpp, 8, 12, 12)

// tnr_6_0_scd_params: Read by the tnr_6_0 kernel; a switch use_scd, a maximum gain in [100, 1000]
// and static and motion pixel thresholds.
#define RUX_ALGO_TNR_6_0_SCD_PARAMS_FIELDS(S, A)         \
  S(int32_t, use_scd, 0, 1, 0)                           \
  S(int32_t, scd_max_tnr6_gain, 100, 1000, 150)          \
  S(int32_t, scd_static_pixels_threshold, 0, 1000, 100)  \
  S(int32_t, scd_motion_pixels_threshold, 0, 1000, 300)

// tnr_6_0_sharpening_overshoot_undershoot: Read by the tnr_6_0 kernel; a validity flag is_valid and
// overshoot and undershoot limits in [0, 4095], not [0, 32767] as in
// sharpening_overshoot_undershoot.
#define RUX_ALGO_TNR_6_0_SHARPENING_OVERSHOOT_UNDERSHOOT_FIELDS(S, A)  \
  S(int32_t, is_valid, 0, 1, 0)                                        \
  S(int32_t, osc_limit_overshoot, 0, 4095, 4095)                       \
  S(int32_t, osc_limit_undershoot, 0, 4095, 4095)

// tnr_call_count: Read by the kernels tnr5_3 and tnr5_3_1; a single framecounter, default 1. The
// tnr5_3 and tnr5_3_1 kernels also write the record: each frame they store their updated frame
// count in framecounter.
#define RUX_ALGO_TNR_CALL_COUNT_FIELDS(S, A)  \
  S(int32_t, framecounter, 1, 2147483647, 1)

// tnr_scale_1_0: Read by the tnr_scale_1_0 kernel; a config unit cu_bit_reduce_ of 6 x values, 5 y
// values and 5 slopes.
#define RUX_ALGO_TNR_SCALE_1_0_FIELDS(S, A)                \
  A(int32_t, cu_bit_reduce_x, 6, 0, 4095, ramp(0, 819))    \
  A(int32_t, cu_bit_reduce_y, 5, 0, 4095, ramp(0, 819))    \
  A(int32_t, cu_bit_reduce_slope, 5, 0, 65535, all(4095))

// Bypass, the four noise-model curves with their log-estimate limits and alphas, and the two
// strengths of the tnr5 records.
#define RUX_ALGO_TNR5_NOISE_MODEL_FIELDS(S, A)                        \
  S(int32_t, bypass, 0, 1, 0)                                         \
  A(int32_t, nm_yy_xcu_b, 64, -32768, 32767, rule(fill_nm_yy_curve))  \
  A(int32_t, nm_yc_xcu_b, 64, -32768, 32767, rule(fill_nm_yc_curve))  \
  A(int32_t, nm_cy_xcu_b, 64, -32768, 32767, rule(fill_nm_cy_curve))  \
  A(int32_t, nm_cc_xcu_b, 64, -32768, 32767, rule(fill_nm_cc_curve))  \
  S(int32_t, nm_y_log_est_min_b, -32768, 32767, 0)                    \
  S(int32_t, nm_y_log_est_max_b, -32768, 32767, 16683)                \
  S(int32_t, nm_c_log_est_min_b, -32768, 32767, 0)                    \
  S(int32_t, nm_c_log_est_max_b, -32768, 32767, 32661)                \
  S(int32_t, nm_Y_alpha_b, 0, 32767, 8474)                            \
  S(int32_t, nm_C_alpha_b, 0, 32767, 2873)                            \
  S(int32_t, Tnr_Strength_0, 0, 100, 65)                              \
  S(int32_t, Tnr_Strength_1, 0, 100, 50)

// Gains, global motion vector and similarity gain of the tnr5 records.
#define RUX_ALGO_TNR5_GAIN_FIELDS(S, A)  \
  S(int32_t, Radial_Gain, 0, 100, 50)    \
  S(int32_t, SAD_Gain, 0, 100, 8)        \
  S(int32_t, Pre_Sim_Gain, 0, 100, 76)   \
  S(int32_t, Weight_In, 0, 100, 14)      \
  S(int32_t, g_mv_x, -128, 127, 0)       \
  S(int32_t, g_mv_y, -128, 127, 0)       \
  S(int32_t, tbd_sim_gain, 5, 128, 65)

// tnr5_21: Read by the tnr5_21 kernel; a bypass switch, four 64-entry noise-model curves
// (nm_yy_xcu_b, nm_yc_xcu_b, nm_cy_xcu_b, nm_cc_xcu_b) with their log-estimate limits and two
// alphas, two strengths, the SpNR_ terms, gains, a global motion vector (g_mv_x, g_mv_y), a
// similarity gain, the NS_Gain, nsw_, ns_clw_ and ns_norm_ terms and two bypass flags.
#define RUX_ALGO_TNR5_21_FIELDS(S, A)             \
  RUX_ALGO_TNR5_NOISE_MODEL_FIELDS(S, A)          \
  S(int32_t, SpNR_Static, 0, 100, 100)            \
  S(int32_t, SpNR_Dynamic, 0, 100, 100)           \
  RUX_ALGO_TNR5_GAIN_FIELDS(S, A)                 \
  S(int32_t, NS_Gain, 0, 100, 50)                 \
  S(int32_t, nsw_gain, 0, 100, 15)                \
  S(int32_t, nsw_sigma, 0, 100, 59)               \
  S(int32_t, nsw_bias, 0, 100, 11)                \
  S(int32_t, ns_clw_bias0, 0, 100, 10)            \
  S(int32_t, ns_clw_bias1, 0, 100, 30)            \
  S(int32_t, ns_clw_sigma, 0, 100, 15)            \
  S(int32_t, ns_clw_center, 0, 100, 51)           \
  S(int32_t, ns_norm_bias, 0, 32767, 14840)       \
  S(int32_t, ns_norm_coef, -32768, 32767, -1520)  \
  S(int32_t, bypass_g_mv, 0, 1, 1)                \
  S(int32_t, bypass_NS, 0, 1, 1)

// tnr5_25: Read by the tnr5_25 kernel; the fields of tnr5_21 without SpNR_Static, SpNR_Dynamic, the
// fields from NS_Gain to ns_norm_coef and bypass_NS, each remaining field with the same type,
// default and range.
#define RUX_ALGO_TNR5_25_FIELDS(S, A)     \
  RUX_ALGO_TNR5_NOISE_MODEL_FIELDS(S, A)  \
  RUX_ALGO_TNR5_GAIN_FIELDS(S, A)         \
  S(int32_t, bypass_g_mv, 0, 1, 1)

// tnr5_3_x: Read by the kernels tnr5_3 and tnr5_3_1; 256-entry luma and chroma noise-model values
// with their largest difference and ratio, radial and content gains, the fm_ terms (with a
// 128-entry spatial weight table and a 256-entry similarity table), the mvd_ terms, the spnr_
// tables (spnr_range_lut of 7 entries and spnr_spatial_lut of 5 x 5 entries in row order) and
// denoise level, the pb_ terms, an 8-bit input flag, a bypass switch, a global motion vector with
// its enable, and a frame-number reset flag. The tnr5_3 and tnr5_3_1 kernels run this record's
// Validate on it before they use it, so the copy they are given is clamped in place each time one
// of them runs; they ignore the result.
#define RUX_ALGO_TNR5_3_X_FIELDS(S, A)                                            \
  S(int32_t, nm_max_luma_diff, 1, 100, 10)                                        \
  A(int32_t, nm_luma_vals, 256, 50, 255, all(255))                                \
  A(int32_t, nm_chroma_vals, 256, 20, 255, all(255))                              \
  S(int32_t, nm_luma_chroma_ratio, 0, 1280, 282)                                  \
  S(int32_t, radial_gain, 0, 255, 255)                                            \
  S(int32_t, content_gain, 1, 32, 4)                                              \
  S(int32_t, max_content, 127, 255, 255)                                          \
  S(int32_t, fm_luma_chroma_ratio, 1, 10, 4)                                      \
  A(int32_t, fm_dist_spatial_weights, 128, 0, 255, table(kFmDistSpatialWeights))  \
  S(int32_t, fm_dist_spatial_gain, 0, 256, 102)                                   \
  S(int32_t, fm_center_spatial_gain, 179, 1024, 333)                              \
  A(int32_t, fm_sim_lut, 256, 0, 255, rule(fill_fm_sim_lut))                      \
  S(int32_t, mvd_chroma_weight, 0, 512, 64)                                       \
  S(int32_t, mvd_center_weight, 0, 512, 64)                                       \
  S(int32_t, mvd_sim_sigma, 20, 300, 70)                                          \
  S(int32_t, mvd_denoise_level, 26, 256, 70)                                      \
  S(int32_t, mvd_moving_static_factor, 1, 1024, 384)                              \
  S(int32_t, mvd_arg_gain_factor, 1, 1024, 500)                                   \
  A(int32_t, spnr_range_lut, 7, 0, 32767, table(kRangeWeights))                   \
  A(int32_t, spnr_spatial_lut, 25, 0, 127, table(kSpnrSpatialLut))                \
  S(int32_t, spnr_denoise_level, 26, 256, 90)                                     \
  S(int32_t, pb_max_weight_spnr, 0, 256, 205)                                     \
  S(int32_t, pb_ss_framenumber, 6, 15, 8)                                         \
  S(int32_t, pb_convergence_factor, 51, 256, 230)                                 \
  S(int32_t, pb_weight_pre_max_ss, 0, 256, 230)                                   \
  S(int32_t, input_is_8bit, 0, 1, 1)                                              \
  S(int32_t, bypass, 0, 1, 0)                                                     \
  S(int32_t, use_global_mv, 0, 1, 1)                                              \
  S(int32_t, reset_frame_number, 0, 1, 0)                                         \
  S(int32_t, g_mv_x, -100, 100, 0)                                                \
  S(int32_t, g_mv_y, -100, 100, 0)

// tnr7_bc_1_0: Read by the tnr7_bc_1_0 kernel; enable and GPU-mode switches, three coefficients, a
// tuning sensitivity, and the global-protection switch with its sensitivity curve of three values
// and two slopes.
#define RUX_ALGO_TNR7_BC_1_0_FIELDS(S, A)                                                                         \
  S(int32_t, enable, 0, 1, 0)                                                                                     \
  S(int32_t, gpu_mode, 0, 1, 0)                                                                                   \
  A(int32_t, coeffs, 3, 0, 2047, all(0))                                                                          \
  S(int32_t, tune_sensitivity, 0, 4095, 39)                                                                       \
  S(int32_t, global_protection, 0, 1, 0)                                                                          \
  A(int32_t, global_protection_sensitivity_lut_values, 3, 0, 255, table(kGlobalProtectionSensitivityLutValues))   \
  A(int32_t, global_protection_sensitivity_lut_slopes, 2, 0, 8191, table(kGlobalProtectionSensitivityLutSlopes))

// tnr7_blend_1_0: Read by the tnr7_blend_1_0 kernel; blending of the main and the vision output:
// the spatial weight and alpha, a recursion limit and two weight tables of 32 entries for each
// output, and an output curve of 6 knots (output_cu_x) with 5 output_cu_a and 5 output_cu_b
// coefficients, then the switches of the two outputs.
#define RUX_ALGO_TNR7_BLEND_1_0_FIELDS(S, A)           \
  S(int32_t, enable, 0, 1, 0)                          \
  S(int32_t, single_output_mode, 0, 1, 0)              \
  S(int32_t, spatial_weight_coeff, 0, 128, 128)        \
  S(int32_t, max_recursive_similarity, 1, 31, 10)      \
  S(int32_t, spatial_alpha, 0, 128, 0)                 \
  A(int32_t, w_out_prev_LUT, 32, 0, 1023, all(0))      \
  A(int32_t, w_out_spl_LUT, 32, 0, 1023, all(0))       \
  A(int32_t, output_cu_x, 6, 0, 4095, ramp(0, 819))    \
  A(int32_t, output_cu_a, 5, 0, 32767, all(4096))      \
  A(int32_t, output_cu_b, 5, 0, 4095, ramp(0, 819))    \
  S(int32_t, max_recursive_similarity_vsn, 1, 31, 10)  \
  A(int32_t, w_vsn_out_prev_LUT, 32, 0, 1023, all(0))  \
  A(int32_t, w_vsn_out_spl_LUT, 32, 0, 1023, all(0))   \
  S(int32_t, enable_main_output, 0, 1, 0)              \
  S(int32_t, enable_vision_output, 0, 1, 0)

// tnr7_cme_1_0: Read by the tnr7_cme_1_0 kernel; the motion-search switches and ranges,
// regularisation and confidence factors, the noise threshold and its estimator, and the motion
// model (model_valid, model_confidence, model_ax0 to model_ay1).
#define RUX_ALGO_TNR7_CME_1_0_FIELDS(S, A)            \
  S(int32_t, enable, 0, 1, 1)                         \
  S(int32_t, hor_search_enable, 0, 1, 1)              \
  S(int32_t, ver_search_enable, 0, 1, 1)              \
  S(int32_t, half_pel_enable, 0, 1, 1)                \
  S(int32_t, quarter_pel_enable, 0, 1, 1)             \
  S(int32_t, search_range_x, 0, 7, 7)                 \
  S(int32_t, search_range_y, 0, 5, 5)                 \
  S(int32_t, spatial_reg_mod_factor, 0, 4095, 20)     \
  S(int32_t, temporal_reg_mod_factor, 0, 4095, 81)    \
  S(int32_t, noise_confidence_factor, 0, 4095, 1356)  \
  S(int32_t, confidence_thr, 0, 255, 230)             \
  S(int32_t, model_confidence_deadzone, 0, 255, 13)   \
  S(int32_t, noise_thr_est_enable, 0, 1, 0)           \
  S(int32_t, noise_thr, 0, 4095, 14)                  \
  S(int32_t, noise_apu_min, 0, 4095, 4)               \
  S(int32_t, noise_apu_alpha_limit, 0, 256, 0)        \
  S(int32_t, noise_apu_alpha_power, 0, 32767, 0)      \
  S(int32_t, predictor_enable, 0, 1, 0)               \
  S(int32_t, model_valid, 0, 1, 0)                    \
  S(int32_t, model_confidence, 0, 255, 0)             \
  S(int32_t, model_ax0, -32767, 32767, 0)             \
  S(int32_t, model_ay0, -32767, 32767, 0)             \
  S(int32_t, model_ax1, -8191, 8191, 4096)            \
  S(int32_t, model_ay1, -8191, 8191, 4096)            \
  S(int32_t, noise_estimator_level_valid, 0, 1, 0)    \
  S(int32_t, noise_estimator_level, 0, 4095, 0)

// Update control shared by the tnr7_ims records: switches, limits and the three 16-entry tables.
#define RUX_ALGO_TNR7_IMS_UPDATE_FIELDS(S, A)   \
  S(int32_t, enable, 0, 1, 0)                   \
  S(int32_t, gpu_mode, 0, 1, 0)                 \
  S(int32_t, update_limit, 0, 256, 0)           \
  S(int32_t, update_coeff, 0, 65535, 0)         \
  A(int32_t, d_ml, 16, 0, 2047, all(32))        \
  A(int32_t, d_slopes, 16, 0, 4095, all(4095))  \
  A(int32_t, d_top, 16, 0, 16383, all(0))

// tnr7_ims_1_0: Read by the tnr7_bc_1_0 and tnr7_ims_1_0 kernels; update control with three tables
// of 16 entries (d_ml, d_slopes, d_top) and the motion-detection parameters (mbd_).
#define RUX_ALGO_TNR7_IMS_1_0_FIELDS(S, A)           \
  RUX_ALGO_TNR7_IMS_UPDATE_FIELDS(S, A)              \
  S(int32_t, mbd_enable, 0, 1, 0)                    \
  S(int32_t, mbd_sensitivity, 0, 511, 192)           \
  S(int32_t, mbd_gradient_threshold, 0, 511, 1)      \
  S(int32_t, mbd_global_mag, 0, 4095, 0)             \
  S(int32_t, mbd_stationary_mag_offset, 0, 4095, 0)  \
  S(int32_t, mbd_stationary_mag_slope, -8191, 0, 0)  \
  S(int32_t, mbd_gradient_percentile, 0, 127, 77)    \
  S(int32_t, mbd_gradient_thr_user, 0, 511, 0)       \
  S(int32_t, mbd_gradient_thr_update, 0, 64, 32)     \
  S(int32_t, mbd_threshold_slope, 0, 65535, 2048)    \
  S(int32_t, mbd_mag_alpha_limit, 0, 256, 0)         \
  S(int32_t, mbd_mag_alpha_power, 0, 32767, 0)       \
  S(int32_t, mbd_safe_pixel_thr, 0, 4095, 0)

// tnr7_ims_1_1: Read by the tnr7_bc_1_1 and tnr7_ims_1_1 kernels; the first seven fields of
// tnr7_ims_1_0 (same ranges and defaults) followed by a radial start and a radial coefficient.
#define RUX_ALGO_TNR7_IMS_1_1_FIELDS(S, A)  \
  RUX_ALGO_TNR7_IMS_UPDATE_FIELDS(S, A)     \
  S(int32_t, radial_start, 0, 1023, 512)    \
  S(int32_t, radial_coeff, 0, 1023, 0)

// tnr7_mc_1_0: Read by the tnr7_mc_1_0 kernel; one pass-through switch.
#define RUX_ALGO_TNR7_MC_1_0_FIELDS(S, A)  \
  S(int32_t, passthrough, 0, 1, 1)

// tnr7_rme_1_0: Read by the tnr7_rme_1_0 kernel; the motion-estimation iteration counts, median
// switches, data weights and motion steps at the two scales rme16_ and rme4_, the motion-vector
// limits and the band height.
#define RUX_ALGO_TNR7_RME_1_0_FIELDS(S, A)         \
  S(int32_t, rme_enable, 0, 1, 1)                  \
  S(int32_t, rme16_n_iterations, 0, 63, 40)        \
  S(int32_t, rme4_n_iterations, 0, 63, 40)         \
  S(int32_t, rme16_median_enable, 0, 1, 1)         \
  S(int32_t, rme4_median_enable, 0, 1, 1)          \
  S(int32_t, rme16_data_weight_int, 1, 4095, 512)  \
  S(int32_t, rme4_data_weight_int, 1, 4095, 512)   \
  S(int32_t, rme16_motion_step_int, 1, 4095, 256)  \
  S(int32_t, rme4_motion_step_int, 1, 4095, 256)   \
  S(int32_t, rme_mv16y_max, 0, 6, 6)               \
  S(int32_t, rme_mv16x_max, 0, 8, 8)               \
  S(int32_t, rme16_band_height, 1, 4, 4)

// tnr7_spatial_1_0: Read by the tnr7_spatial_1_0 kernel; enable, noise-model radius, and the luma
// and chroma strengths and recursive-filter powers.
#define RUX_ALGO_TNR7_SPATIAL_1_0_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)                   \
  S(int32_t, noise_model_radius, 0, 511, 22)    \
  S(int32_t, luma_strength, 0, 64, 51)          \
  S(int32_t, chroma_strength, 0, 64, 64)        \
  S(int32_t, iir_luma_power, 0, 64, 45)         \
  S(int32_t, iir_chroma_power, 0, 64, 58)

namespace rux {

RUX_ALGO_RECORD_TYPE(vmo_tnr5_algo, RUX_ALGO_VMO_TNR5_ALGO_FIELDS, 2892)
RUX_ALGO_RECORD_TYPE(mrc_1_0, RUX_ALGO_MRC_1_0_FIELDS, 1428)
RUX_ALGO_RECORD_TYPE(mrc_1_0_scd_params, RUX_ALGO_MRC_1_0_SCD_PARAMS_FIELDS, 12)
RUX_ALGO_RECORD_TYPE(tnr_6_0, RUX_ALGO_TNR_6_0_FIELDS, 172)
RUX_ALGO_RECORD_TYPE(tnr_6_0_scd_params, RUX_ALGO_TNR_6_0_SCD_PARAMS_FIELDS, 16)
RUX_ALGO_RECORD_TYPE(tnr_6_0_sharpening_overshoot_undershoot,
                     RUX_ALGO_TNR_6_0_SHARPENING_OVERSHOOT_UNDERSHOOT_FIELDS, 12)
RUX_ALGO_RECORD_TYPE(tnr_call_count, RUX_ALGO_TNR_CALL_COUNT_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(tnr_scale_1_0, RUX_ALGO_TNR_SCALE_1_0_FIELDS, 64)
RUX_ALGO_RECORD_TYPE(tnr5_21, RUX_ALGO_TNR5_21_FIELDS, 1144)
// tnr5_22: Read by the tnr5_22 kernel; an alias record: its Validate calls that of tnr5_21, and its
// fields, types, defaults and ranges are those of that record; its own init writes the same values.
RUX_ALGO_ALIAS_TYPE(tnr5_22, tnr5_21)
RUX_ALGO_RECORD_TYPE(tnr5_25, RUX_ALGO_TNR5_25_FIELDS, 1092)
RUX_ALGO_RECORD_TYPE(tnr5_3_x, RUX_ALGO_TNR5_3_X_FIELDS, 3812)
RUX_ALGO_RECORD_TYPE(tnr7_bc_1_0, RUX_ALGO_TNR7_BC_1_0_FIELDS, 48)
// tnr7_bc_1_1: Read by the tnr7_bc_1_1 kernel; same fields, ranges and defaults as tnr7_bc_1_0 (its
// Validate runs the tnr7_bc_1_0 Validate on it).
RUX_ALGO_ALIAS_TYPE(tnr7_bc_1_1, tnr7_bc_1_0)
RUX_ALGO_RECORD_TYPE(tnr7_blend_1_0, RUX_ALGO_TNR7_BLEND_1_0_FIELDS, 608)
RUX_ALGO_RECORD_TYPE(tnr7_cme_1_0, RUX_ALGO_TNR7_CME_1_0_FIELDS, 104)
RUX_ALGO_RECORD_TYPE(tnr7_ims_1_0, RUX_ALGO_TNR7_IMS_1_0_FIELDS, 260)
RUX_ALGO_RECORD_TYPE(tnr7_ims_1_1, RUX_ALGO_TNR7_IMS_1_1_FIELDS, 216)
RUX_ALGO_RECORD_TYPE(tnr7_mc_1_0, RUX_ALGO_TNR7_MC_1_0_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(tnr7_rme_1_0, RUX_ALGO_TNR7_RME_1_0_FIELDS, 48)
RUX_ALGO_RECORD_TYPE(tnr7_spatial_1_0, RUX_ALGO_TNR7_SPATIAL_1_0_FIELDS, 24)

}  // namespace rux
