// Spatially varying exposure: per-position white balance and noise terms, interpolation and blur
// kernels, motion and signal detectors, blend and compression curves and the radial table.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_sve_1_0_t (kernel identifier 11000): 3732 bytes, 40 fields.
#define RUX_ISP_SVE_1_0_FIELDS(S, A)                                             \
  S(int32_t, enable, 0, 1, 0, 0)                                                 \
  A(int32_t, sve_bayer_pattern_cropped_mask_bit, 16, 0, 65535, all(0), keep)     \
  S(int32_t, label_long_pixels_mask, 0, 65535, 0, keep)                          \
  S(int32_t, max_saturation_val, 0, 32767, 32767, keep)                          \
  A(int32_t, wb_multiplied_etr, 16, 0, 262143, all(16384), keep)                 \
  S(int32_t, max_input_val, 0, 1048575, 1048575, keep)                           \
  A(int32_t, wb_etr_post_noise_beta0, 16, 0, 1073741823, all(0), keep)           \
  A(int32_t, wb_etr_post_noise_beta1, 16, 0, 32767, all(0), keep)                \
  A(int32_t, wb_etr_post_noise_beta2, 16, 0, 32767, all(0), keep)                \
  A(int32_t, wb_etr_post_noise_clip_negative, 16, 0, 1073741823, all(0), keep)   \
  A(int32_t, etr_noise_norm_shift, 16, 0, 10, all(0), keep)                      \
  A(int32_t, sve_bayer_pattern_cropped_mask, 16, 0, 15, all(0), keep)            \
  A(int32_t, interp_kernels_arr, 64, 0, 36, all(0), keep)                        \
  S(int32_t, interp_max_weight_th, 0, 128, 0, keep)                              \
  S(int32_t, interp_bayer_pattern_mask, 0, 65535, 0, keep)                       \
  A(int32_t, short_blur_kernels_arr, 144, 0, 63, all(0), keep)                   \
  S(int32_t, short_blur_sow_th, 0, 1281, 128, keep)                              \
  S(int32_t, short_blur_power, 0, 128, 128, keep)                                \
  A(int32_t, content_short_kernels_arr, 144, 0, 63, all(0), keep)                \
  A(int32_t, content_long_kernels_arr, 144, 0, 63, all(0), keep)                 \
  S(int32_t, motion_short_g_th, 0, 32767, 15565, keep)                           \
  S(int32_t, motion_detector_gain, 0, 255, 32, keep)                             \
  S(int32_t, motion_detector_power, 0, 128, 128, keep)                           \
  S(int32_t, signal_detector_power, 0, 128, 128, keep)                           \
  S(int32_t, signal_detector_gain, -7, 7, 0, keep)                               \
  S(int32_t, enable_wh_interp, 0, 1, 1, keep)                                    \
  S(int32_t, enable_wv_interp, 0, 1, 1, keep)                                    \
  A(int32_t, cu_blend_x, 4, 0, 1048575, table(kCuBlendX), keep)                  \
  A(int32_t, cu_blend_y, 3, 0, 1024, all(0), keep)                               \
  A(int32_t, cu_blend_slope, 3, 0, 65535, table(kCuBlendSlope), keep)            \
  A(int32_t, cu_compression_x, 8, 0, 1048575, table(kCuCompressionX), keep)      \
  A(int32_t, cu_compression_y, 7, 0, 32767, all(0), keep)                        \
  A(int32_t, cu_compression_slope, 7, 0, 2047, table(kCuCompressionSlope), keep) \
  S(int32_t, long_burnt_dilut_mode, 0, 2, 1, keep)                               \
  S(int32_t, max_resolution_quantization_th, -1048576, 1048575, 0, keep)         \
  S(int32_t, rad_enable, 0, 1, 0, keep)                                          \
  S(int32_t, rad_x_center, 0, 8191, 0, keep)                                     \
  S(int32_t, rad_y_center, 0, 8191, 0, keep)                                     \
  S(int32_t, rad_norm_shift, 0, 31, 0, keep)                                     \
  A(int32_t, rad_lut_4_channels, 256, 0, 1023, all(64), keep)
// The size 3732 also counts int32 values. There are 21 scalars and 912 array entries: eight
// 16-entry arrays, interp_kernels_arr with 64, three 144-entry kernel arrays, the blend curve with
// 4+3+3, the compression curve with 8+7+7 and rad_lut_4_channels with 256. That makes 933 values,
// and 933 × 4 = 3732. In sve_1_0 every field except enable lists keep as its no-op value. sve_1_1
// repeats these 40 fields with the same ranges and defaults but with no-op values of 0 or all(0).
// It then appends enable_four_cell and 16 four_cell_pattern entries, giving 950 × 4 = 3800.
RUX_ISP_RECORD_TYPE(sve_1_0, RUX_ISP_SVE_1_0_FIELDS, 3732)

// jeb_rux_isp_sve_1_1_t (kernel identifier 53103): 3800 bytes, 42 fields.
#define RUX_ISP_SVE_1_1_FIELDS(S, A)                                               \
  S(int32_t, enable, 0, 1, 0, 0)                                                   \
  A(int32_t, sve_bayer_pattern_cropped_mask_bit, 16, 0, 65535, all(0), all(0))     \
  S(int32_t, label_long_pixels_mask, 0, 65535, 0, 0)                               \
  S(int32_t, max_saturation_val, 0, 32767, 32767, 0)                               \
  A(int32_t, wb_multiplied_etr, 16, 0, 262143, all(16384), all(0))                 \
  S(int32_t, max_input_val, 0, 1048575, 1048575, 0)                                \
  A(int32_t, wb_etr_post_noise_beta0, 16, 0, 1073741823, all(0), all(0))           \
  A(int32_t, wb_etr_post_noise_beta1, 16, 0, 32767, all(0), all(0))                \
  A(int32_t, wb_etr_post_noise_beta2, 16, 0, 32767, all(0), all(0))                \
  A(int32_t, wb_etr_post_noise_clip_negative, 16, 0, 1073741823, all(0), all(0))   \
  A(int32_t, etr_noise_norm_shift, 16, 0, 10, all(0), all(0))                      \
  A(int32_t, sve_bayer_pattern_cropped_mask, 16, 0, 15, all(0), all(0))            \
  A(int32_t, interp_kernels_arr, 64, 0, 36, all(0), all(0))                        \
  S(int32_t, interp_max_weight_th, 0, 128, 0, 0)                                   \
  S(int32_t, interp_bayer_pattern_mask, 0, 65535, 0, 0)                            \
  A(int32_t, short_blur_kernels_arr, 144, 0, 63, all(0), all(0))                   \
  S(int32_t, short_blur_sow_th, 0, 1281, 128, 0)                                   \
  S(int32_t, short_blur_power, 0, 128, 128, 0)                                     \
  A(int32_t, content_short_kernels_arr, 144, 0, 63, all(0), all(0))                \
  A(int32_t, content_long_kernels_arr, 144, 0, 63, all(0), all(0))                 \
  S(int32_t, motion_short_g_th, 0, 32767, 15565, 0)                                \
  S(int32_t, motion_detector_gain, 0, 255, 32, 0)                                  \
  S(int32_t, motion_detector_power, 0, 128, 128, 0)                                \
  S(int32_t, signal_detector_power, 0, 128, 128, 0)                                \
  S(int32_t, signal_detector_gain, -7, 7, 0, 0)                                    \
  S(int32_t, enable_wh_interp, 0, 1, 1, 0)                                         \
  S(int32_t, enable_wv_interp, 0, 1, 1, 0)                                         \
  A(int32_t, cu_blend_x, 4, 0, 1048575, table(kCuBlendX), all(0))                  \
  A(int32_t, cu_blend_y, 3, 0, 1024, all(0), all(0))                               \
  A(int32_t, cu_blend_slope, 3, 0, 65535, table(kCuBlendSlope), all(0))            \
  A(int32_t, cu_compression_x, 8, 0, 1048575, table(kCuCompressionX), all(0))      \
  A(int32_t, cu_compression_y, 7, 0, 32767, all(0), all(0))                        \
  A(int32_t, cu_compression_slope, 7, 0, 2047, table(kCuCompressionSlope), all(0)) \
  S(int32_t, long_burnt_dilut_mode, 0, 2, 1, 0)                                    \
  S(int32_t, max_resolution_quantization_th, -1048576, 1048575, 0, 0)              \
  S(int32_t, rad_enable, 0, 1, 0, 0)                                               \
  S(int32_t, rad_x_center, 0, 8191, 0, 0)                                          \
  S(int32_t, rad_y_center, 0, 8191, 0, 0)                                          \
  S(int32_t, rad_norm_shift, 0, 31, 0, 0)                                          \
  A(int32_t, rad_lut_4_channels, 256, 0, 1023, all(64), all(0))                    \
  S(int32_t, enable_four_cell, 0, 1, 1, 0)                                         \
  A(int32_t, four_cell_pattern, 16, 0, 65535, all(0), all(0))
RUX_ISP_RECORD_TYPE(sve_1_1, RUX_ISP_SVE_1_1_FIELDS, 3800)
