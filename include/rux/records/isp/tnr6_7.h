// Temporal noise reduction, generations 6 and 7: blending with spatial kernels and sharpening
// (tnr_6_0), bit reduction (tnr_scale_1_0), and the generation-7 stages: coefficients, blending,
// motion search, update tables, motion compensation and spatial noise reduction.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_tnr7_bc_1_0_t (kernel identifier 39981): 76 bytes, 12 fields.
#define RUX_ISP_TNR7_BC_1_0_FIELDS(S, A)                                                            \
  S(int32_t, enable, 0, 1, 0, keep)                                                                 \
  S(int32_t, is_first_frame, 0, 1, 0, keep)                                                         \
  S(int32_t, do_update, 0, 1, 0, keep)                                                              \
  A(int32_t, coeffs, 3, 0, 2047, all(0), keep)                                                      \
  A(int32_t, coeffs_user, 3, 0, 2047, all(0), keep)                                                 \
  S(int32_t, gpu_mode, 0, 1, 0, 0)                                                                  \
  S(int32_t, tune_sensitivity, 0, 4095, 39, keep)                                                   \
  S(int32_t, global_protection, 0, 1, 0, keep)                                                      \
  A(int32_t, global_protection_sensitivity_lut_values, 3, 0, 255, table(kGlobalProtectionSensitivityLutValues), keep) \
  A(int32_t, global_protection_sensitivity_lut_slopes, 2, 0, 8191, table(kGlobalProtectionSensitivityLutSlopes), keep) \
  S(int32_t, global_protection_motion_level, 0, 511, 0, keep)                                       \
  S(int32_t, global_protection_motion_level_user, 0, 511, 0, keep)
// The size 76 is 19 int32 values: 8 scalars plus coeffs 3, coeffs_user 3, and the sensitivity
// LUT's 3 values and 2 slopes, so 19 × 4 = 76. tnr7_bc_1_1 expands this whole list first and then
// appends global_protection_inv_num_pixels, giving 80 bytes. As a result, every tnr7_bc_1_0 field
// sits at the same position in both lists, and any edit to RUX_ISP_TNR7_BC_1_0_FIELDS reaches both
// records and both byte sizes. Only gpu_mode gives a numeric no-op value, 0; every other field
// lists keep.
RUX_ISP_RECORD_TYPE(tnr7_bc_1_0, RUX_ISP_TNR7_BC_1_0_FIELDS, 76)

// jeb_rux_isp_tnr7_bc_1_1_t (kernel identifier 54840): 80 bytes, 13 fields.
// Begins with the fields of jeb_rux_isp_tnr7_bc_1_0_t (same ranges, defaults and no-op values).
#define RUX_ISP_TNR7_BC_1_1_FIELDS(S, A)                          \
  RUX_ISP_TNR7_BC_1_0_FIELDS(S, A)                                \
  S(int32_t, global_protection_inv_num_pixels, 0, 16383, 0, keep)
RUX_ISP_RECORD_TYPE(tnr7_bc_1_1, RUX_ISP_TNR7_BC_1_1_FIELDS, 80)

// jeb_rux_isp_tnr7_blend_1_0_t (kernel identifier 32696): 608 bytes, 15 fields.
#define RUX_ISP_TNR7_BLEND_1_0_FIELDS(S, A)                 \
  S(int32_t, enable, 0, 1, 1, 0)                            \
  S(int32_t, enable_main_output, 0, 1, 0, keep)             \
  S(int32_t, enable_vision_output, 0, 1, 0, keep)           \
  S(int32_t, single_output_mode, 0, 1, 0, keep)             \
  S(int32_t, spatial_weight_coeff, 0, 128, 128, keep)       \
  S(int32_t, max_recursive_similarity, 1, 31, 10, keep)     \
  S(int32_t, spatial_alpha, 0, 128, 0, keep)                \
  A(int32_t, w_out_prev_LUT, 32, 0, 1023, all(0), keep)     \
  A(int32_t, w_out_spl_LUT, 32, 0, 1023, all(0), keep)      \
  A(int32_t, output_cu_x, 6, 0, 4095, ramp(0, 819), keep)   \
  A(int32_t, output_cu_a, 5, 0, 32767, all(4096), keep)     \
  A(int32_t, output_cu_b, 5, 0, 4095, ramp(0, 819), keep)   \
  S(int32_t, max_recursive_similarity_vsn, 1, 31, 10, keep) \
  A(int32_t, w_vsn_out_prev_LUT, 32, 0, 1023, all(0), keep) \
  A(int32_t, w_vsn_out_spl_LUT, 32, 0, 1023, all(0), keep)
RUX_ISP_RECORD_TYPE(tnr7_blend_1_0, RUX_ISP_TNR7_BLEND_1_0_FIELDS, 608)

// jeb_rux_isp_tnr7_cme_1_0_t (kernel identifier 28470): 112 bytes, 28 fields.
#define RUX_ISP_TNR7_CME_1_0_FIELDS(S, A)               \
  S(int32_t, enable, 0, 1, 0, 0)                        \
  S(int32_t, input_width, 18, 256, 18, 0)               \
  S(int32_t, input_height, 18, 314, 18, 0)              \
  S(int32_t, hor_search_enable, 0, 1, 1, 0)             \
  S(int32_t, ver_search_enable, 0, 1, 1, 0)             \
  S(int32_t, half_pel_enable, 0, 1, 1, 0)               \
  S(int32_t, quarter_pel_enable, 0, 1, 1, 0)            \
  S(int32_t, search_range_x, 0, 7, 7, 0)                \
  S(int32_t, search_range_y, 0, 5, 5, 0)                \
  S(int32_t, spatial_reg_mod_factor, 0, 4095, 339, 0)   \
  S(int32_t, temporal_reg_mod_factor, 0, 4095, 1356, 0) \
  S(int32_t, noise_confidence_factor, 0, 4095, 1356, 0) \
  S(int32_t, confidence_thr, 0, 255, 230, 0)            \
  S(int32_t, model_confidence_deadzone, 0, 255, 13, 0)  \
  S(int32_t, noise_thr_est_enable, 0, 1, 1, 0)          \
  S(int32_t, noise_thr, 0, 4095, 41, 0)                 \
  S(int32_t, noise_apu_min, 0, 4095, 4, 0)              \
  S(int32_t, noise_apu_alpha_limit, 0, 256, 0, 0)       \
  S(int32_t, noise_apu_alpha_power, 0, 32767, 0, 0)     \
  S(int32_t, predictor_enable, 0, 1, 1, 0)              \
  S(int32_t, model_valid, 0, 1, 0, 0)                   \
  S(int32_t, model_confidence, 0, 255, 0, 0)            \
  S(int32_t, model_ax0, -32767, 32767, 0, 0)            \
  S(int32_t, model_ay0, -32767, 32767, 0, 0)            \
  S(int32_t, model_ax1, -8191, 8191, 4096, 0)           \
  S(int32_t, model_ay1, -8191, 8191, 4096, 0)           \
  S(int32_t, noise_estimator_level_valid, 0, 1, 0, 0)   \
  S(int32_t, noise_estimator_level, 0, 4095, 0, 0)
RUX_ISP_RECORD_TYPE(tnr7_cme_1_0, RUX_ISP_TNR7_CME_1_0_FIELDS, 112)

// jeb_rux_isp_tnr7_ims_1_0_t (kernel identifier 4720): 520 bytes, 25 fields.
#define RUX_ISP_TNR7_IMS_1_0_FIELDS(S, A)                 \
  S(int32_t, enable, 0, 1, 0, 0)                          \
  S(int32_t, update_limit, 0, 256, 0, keep)               \
  S(int32_t, update_coeff, 0, 65535, 0, keep)             \
  S(int32_t, do_update, 0, 1, 0, keep)                    \
  A(int32_t, d_ml, 16, 0, 2047, all(32), keep)            \
  A(int32_t, d_slopes, 16, 0, 4095, all(4095), keep)      \
  A(int32_t, d_top, 16, 0, 16383, all(0), keep)           \
  A(int32_t, outofbounds, 16, 0, 1, all(0), keep)         \
  A(int32_t, d_ml_user, 16, 0, 2047, all(32), keep)       \
  A(int32_t, d_slopes_user, 16, 0, 4095, all(4095), keep) \
  A(int32_t, d_top_user, 16, 0, 16383, all(0), keep)      \
  S(int32_t, gpu_mode, 0, 1, 0, keep)                     \
  S(int32_t, mbd_enable, 0, 1, 0, keep)                   \
  S(int32_t, mbd_sensitivity, 0, 511, 192, keep)          \
  S(int32_t, mbd_gradient_threshold, 0, 511, 1, keep)     \
  S(int32_t, mbd_global_mag, 0, 4095, 0, keep)            \
  S(int32_t, mbd_stationary_mag_offset, 0, 4095, 0, keep) \
  S(int32_t, mbd_stationary_mag_slope, -8191, 0, 0, keep) \
  S(int32_t, mbd_gradient_percentile, 0, 127, 77, keep)   \
  S(int32_t, mbd_gradient_thr_user, 0, 511, 0, keep)      \
  S(int32_t, mbd_gradient_thr_update, 0, 64, 32, keep)    \
  S(int32_t, mbd_threshold_slope, 0, 65535, 2048, keep)   \
  S(int32_t, mbd_mag_alpha_limit, 0, 256, 0, keep)        \
  S(int32_t, mbd_mag_alpha_power, 0, 32767, 0, keep)      \
  S(int32_t, mbd_safe_pixel_thr, 0, 4095, 0, keep)
RUX_ISP_RECORD_TYPE(tnr7_ims_1_0, RUX_ISP_TNR7_IMS_1_0_FIELDS, 520)

// jeb_rux_isp_tnr7_ims_1_1_t (kernel identifier 48987): 488 bytes, 17 fields.
#define RUX_ISP_TNR7_IMS_1_1_FIELDS(S, A)                 \
  S(int32_t, enable, 0, 1, 0, keep)                       \
  S(int32_t, update_limit, 0, 256, 0, keep)               \
  S(int32_t, update_coeff, 0, 65535, 0, keep)             \
  S(int32_t, do_update, 0, 1, 0, 0)                       \
  A(int32_t, d_ml, 16, 0, 2047, all(32), keep)            \
  A(int32_t, d_slopes, 16, 0, 4095, all(4095), keep)      \
  A(int32_t, d_top, 16, 0, 16383, all(0), keep)           \
  A(int32_t, outofbounds, 16, 0, 1, all(0), keep)         \
  A(int32_t, d_ml_user, 16, 0, 2047, all(32), keep)       \
  A(int32_t, d_slopes_user, 16, 0, 4095, all(4095), keep) \
  A(int32_t, d_top_user, 16, 0, 16383, all(0), keep)      \
  S(int32_t, gpu_mode, 0, 1, 0, 0)                        \
  S(int32_t, radial_start, 0, 1023, 512, 0)               \
  S(int32_t, radial_coeff, 0, 1023, 0, 0)                 \
  S(int32_t, frame_center_y, 0, 2047, 0, 0)               \
  S(int32_t, frame_center_x, 0, 2047, 0, 0)               \
  S(int32_t, r_coeff, 0, 127, 0, 0)
RUX_ISP_RECORD_TYPE(tnr7_ims_1_1, RUX_ISP_TNR7_IMS_1_1_FIELDS, 488)

// jeb_rux_isp_tnr7_mc_1_0_t (kernel identifiers 1886 and 43550): 20 bytes, 5 fields.
#define RUX_ISP_TNR7_MC_1_0_FIELDS(S, A)    \
  S(int32_t, passThrough, 0, 1, 1, 1)       \
  S(int32_t, imageHeightFR, 0, 16383, 0, 0) \
  S(int32_t, imageWidthFR, 0, 16383, 0, 0)  \
  S(int32_t, imageHeightDS, 0, 16383, 0, 0) \
  S(int32_t, imageWidthDS, 0, 16383, 0, 0)
RUX_ISP_RECORD_TYPE(tnr7_mc_1_0, RUX_ISP_TNR7_MC_1_0_FIELDS, 20)

// jeb_rux_isp_tnr7_rme_1_0_t (kernel identifier 8230): 92 bytes, 23 fields.
#define RUX_ISP_TNR7_RME_1_0_FIELDS(S, A)               \
  S(int32_t, rme16_image_height, 18, 512, 68, keep)     \
  S(int32_t, rme16_image_width, 18, 256, 120, keep)     \
  S(int32_t, rme4_image_height, 66, 2048, 270, keep)    \
  S(int32_t, rme4_image_width, 66, 1024, 480, keep)     \
  S(int32_t, rme_mv64_grid_height, 3, 127, 17, keep)    \
  S(int32_t, rme_mv64_grid_width, 3, 63, 30, keep)      \
  S(int32_t, rme_mv16y_max, 0, 6, 6, keep)              \
  S(int32_t, rme_mv16x_max, 0, 8, 8, keep)              \
  S(int32_t, rme16_band_height, 1, 4, 4, 4)             \
  S(int32_t, rme16_n_iterations, 0, 63, 40, 0)          \
  S(int32_t, rme4_n_iterations, 0, 63, 40, 0)           \
  S(int32_t, rme16_sv_wd_int, 1, 4095, 32, keep)        \
  S(int32_t, rme4_sv_wd_int, 1, 4095, 32, keep)         \
  S(int32_t, rme16_sv2_inv_man_int, 1, 15, 8, keep)     \
  S(int32_t, rme4_sv2_inv_man_int, 1, 15, 8, keep)      \
  S(int32_t, rme16_sv2_inv_exp, 0, 15, 9, keep)         \
  S(int32_t, rme4_sv2_inv_exp, 0, 15, 9, keep)          \
  S(int32_t, rme16_median_enable, 0, 1, 1, 0)           \
  S(int32_t, rme4_median_enable, 0, 1, 1, 0)            \
  S(int32_t, rme_out_resample_enable, 0, 1, 1, 0)       \
  S(int32_t, rme_out_down_sample_enable, 0, 1, 1, keep) \
  S(int32_t, rme16_mc_pass_through, 0, 1, 0, keep)      \
  S(int32_t, rme4_mc_pass_through, 0, 1, 0, keep)
RUX_ISP_RECORD_TYPE(tnr7_rme_1_0, RUX_ISP_TNR7_RME_1_0_FIELDS, 92)

// jeb_rux_isp_tnr7_spatial_1_0_t (kernel identifier 3133): 192 bytes, 15 fields.
#define RUX_ISP_TNR7_SPATIAL_1_0_FIELDS(S, A)                               \
  S(int32_t, enable, 0, 1, 0, 0)                                            \
  S(int32_t, noise_model_radius, 0, 511, 22, keep)                          \
  S(int32_t, iir_luma_power, 0, 64, 45, keep)                               \
  S(int32_t, iir_chroma_power, 0, 64, 58, keep)                             \
  S(int32_t, luma_strength, 0, 64, 51, keep)                                \
  S(int32_t, chroma_strength, 0, 64, 64, keep)                              \
  A(int32_t, lumaLUT_v, 16, 0, 4095, all(20), keep)                         \
  A(int32_t, lumaLUT_v_bins, 16, 0, 4095, rule(fill_luma_lut_v_bins), keep) \
  A(int32_t, lumaLUT_v_limits, 2, 0, 4095, table(kLumaLUTVLimits), keep)    \
  A(int32_t, nmGain_h_limits, 2, 0, 4095, table(kNmGainHLimits), keep)      \
  A(int32_t, nmGain_iir_limits, 2, 0, 4095, table(kNmGainIirLimits), keep)  \
  S(int32_t, nmGain_h, 0, 511, 128, keep)                                   \
  S(int32_t, nmGain_iir, 0, 511, 128, keep)                                 \
  S(int32_t, update_limit, 0, 256, 128, keep)                               \
  S(int32_t, update_coeff, 0, 1023, 1023, keep)
RUX_ISP_RECORD_TYPE(tnr7_spatial_1_0, RUX_ISP_TNR7_SPATIAL_1_0_FIELDS, 192)

// jeb_rux_isp_tnr_6_0_t (kernel identifier 64565): 584 bytes, 48 fields.
#define RUX_ISP_TNR_6_0_FIELDS(S, A)                                                                \
  S(int32_t, bypass, 0, 1, 0, 0)                                                                    \
  S(int32_t, feedback_image_bittage, 0, 2, 2, 0)                                                    \
  A(int32_t, spatial_luma_kernel, 25, 0, 255, table(kSpatialLumaKernel), all(0))                    \
  A(int32_t, spatial_chroma_kernel, 9, 0, 255, table(kSpatialChromaKernel), all(0))                 \
  S(int32_t, spatial_luma_denoise_control, 0, 255, 64, 0)                                           \
  S(int32_t, spatial_chroma_denoise_luma_control, 0, 255, 64, 0)                                    \
  S(int32_t, spatial_chroma_denoise_chroma_control, 0, 255, 64, 0)                                  \
  S(int32_t, blending_inlier_th_motion, 0, 127, 127, 0)                                             \
  S(int32_t, blending_inlier_th_static, 0, 127, 64, 0)                                              \
  S(int32_t, blending_inlier_gain, 0, 127, 102, 0)                                                  \
  A(int32_t, blending_da_rec_sim_motion_knees, 2, 0, 127, table(kBlendingDaRecSimMotionKnees), all(0)) \
  A(int32_t, blending_da_rec_sim_motion_a, 2, 0, 4095, table(kBlendingDaRecSimMotionA), all(0))     \
  A(int32_t, blending_da_rec_sim_motion_b, 2, 0, 1024, table(kBlendingDaRecSimMotionB), all(0))     \
  A(int32_t, blending_da_rec_sim_static_knees, 2, 0, 127, table(kBlendingDaRecSimStaticKnees), all(0)) \
  A(int32_t, blending_da_rec_sim_static_a, 2, 0, 4095, table(kBlendingDaRecSimStaticA), all(0))     \
  A(int32_t, blending_da_rec_sim_static_b, 2, 0, 1024, table(kBlendingDaRecSimStaticB), all(0))     \
  A(int32_t, blending_da_winp_knees, 2, 0, 127, table(kBlendingDaWinpKnees), all(0))                \
  A(int32_t, blending_da_winp_a, 2, 0, 4095, table(kBlendingDaWinpA), all(0))                       \
  A(int32_t, blending_da_winp_b, 2, 0, 1024, all(0), all(0))                                        \
  S(int32_t, sharpening_rec_sim_damp, 0, 255, 26, 0)                                                \
  S(int32_t, sharpening_texture_coeff_norm, 0, 15, 0, 0)                                            \
  S(int32_t, sharpening_texture_undershoot, 0, 4095, 128, 0)                                        \
  S(int32_t, sharpening_edge_undershoot, 0, 4095, 6, 0)                                             \
  S(int32_t, sharpening_texture_overshoot, 0, 4095, 128, 0)                                         \
  S(int32_t, sharpening_edge_overshoot, 0, 4095, 6, 0)                                              \
  S(int32_t, sharpening_undershoot_power, 0, 255, 16, 0)                                            \
  S(int32_t, sharpening_overshoot_power, 0, 255, 16, 0)                                             \
  A(int32_t, sharpening_cu_x_points_pos_th, 6, 0, 4095, ramp(0, 800), all(0))                       \
  A(int32_t, sharpening_cu_a_points_pos_th, 5, -32768, 32767, all(0), all(0))                       \
  A(int32_t, sharpening_cu_b_points_pos_th, 5, 0, 1024, all(1024), all(0))                          \
  A(int32_t, sharpening_cu_x_points_neg_th, 6, 0, 4095, ramp(0, 800), all(0))                       \
  A(int32_t, sharpening_cu_a_points_neg_th, 5, -32768, 32767, all(0), all(0))                       \
  A(int32_t, sharpening_cu_b_points_neg_th, 5, 0, 1024, all(1024), all(0))                          \
  A(int32_t, sharpening_cu_x_points_pixval_th, 6, 0, 4095, ramp(0, 800), all(0))                    \
  A(int32_t, sharpening_cu_a_points_pixval_th, 5, -32768, 32767, all(0), all(0))                    \
  A(int32_t, sharpening_cu_b_points_pixval_th, 5, 0, 1024, all(1024), all(0))                       \
  A(int32_t, sharpening_cu_x_points_noise_th, 6, 0, 4095, ramp(0, 800), all(0))                     \
  A(int32_t, sharpening_cu_a_points_noise_th, 5, -32768, 32767, all(0), all(0))                     \
  A(int32_t, sharpening_cu_b_points_noise_th, 5, 0, 1024, all(0), all(0))                           \
  A(int32_t, sharpening_kernel_coeffs, 6, -256, 255, table(kSharpeningKernelCoeffs), all(0))        \
  S(int32_t, op_fragment_width, 0, 65535, 0, 0)                                                     \
  S(int32_t, op_fragment_height, 0, 65535, 0, 0)                                                    \
  S(int32_t, start_block_id_X, 0, 65535, 0, 0)                                                      \
  S(int32_t, start_block_id_Y, 0, 65535, 0, 0)                                                      \
  S(int32_t, frame_width, 0, 65535, 0, 0)                                                           \
  S(int32_t, frame_height, 0, 65535, 0, 0)                                                          \
  S(int32_t, tnr_top_i_tnr6_reg_tnr6_bpp_control_Info_type, 0, 2, 2, 0)                             \
  S(int32_t, output_bpp, 0, 2, 2, 0)
RUX_ISP_RECORD_TYPE(tnr_6_0, RUX_ISP_TNR_6_0_FIELDS, 584)

// jeb_rux_isp_tnr_scale_1_0_t (kernel identifiers 33723, 44886 and 60056): 84 bytes, 8 fields.
#define RUX_ISP_TNR_SCALE_1_0_FIELDS(S, A)                      \
  S(int32_t, enable, 0, 1, 0, 0)                                \
  S(int32_t, inWidth, 2, 4672, 4608, 2)                         \
  S(int32_t, inHeight, 2, 5000, 4608, 2)                        \
  S(int32_t, bitReductionBypass, 0, 1, 1, 1)                    \
  S(int32_t, inputShift, -4, 4, 0, keep)                        \
  A(int32_t, cu_bit_reduce_x, 6, 0, 4095, ramp(0, 819), keep)   \
  A(int32_t, cu_bit_reduce_y, 5, 0, 4095, ramp(0, 819), keep)   \
  A(int32_t, cu_bit_reduce_slope, 5, 0, 65535, all(4095), keep)
RUX_ISP_RECORD_TYPE(tnr_scale_1_0, RUX_ISP_TNR_SCALE_1_0_FIELDS, 84)
