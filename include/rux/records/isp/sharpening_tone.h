// Sharpening, global tone and lateral chromatic aberration: the content-aware sharpening kernels,
// the global tone look-up kernels glim and gltm with their generation-2 aliases, the small edge
// enhancement and sharpening records, and the grid and radial shifts of lca_1_0.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_cas_1_0_t (kernel identifier 22660): 1404 bytes, 42 fields.
#define RUX_ISP_CAS_1_0_FIELDS(S, A)                                                           \
  S(int32_t, enable, 0, 1, 1, 0)                                                               \
  S(int32_t, x_center, 0, 4095, 2016, keep)                                                    \
  S(int32_t, y_center, 0, 4095, 1494, keep)                                                    \
  S(int32_t, x_start, 0, 4095, 0, keep)                                                        \
  S(int32_t, y_start, 0, 4095, 0, keep)                                                        \
  A(int32_t, inv_spatial_model, 16, 0, 64, table(kInvSpatialModel), keep)                      \
  S(int32_t, spatial_step_log2, 0, 9, 8, keep)                                                 \
  A(int32_t, nm_lut, 16, 2, 511, table(kNmLut), keep)                                          \
  S(int32_t, apu_alpha_limit, 0, 255, 128, keep)                                               \
  S(int32_t, apu_alpha_power, 0, 32767, 164, keep)                                             \
  A(int32_t, hist_vals, 256, 0, 1048575, all(0), keep)                                         \
  S(int32_t, skin_sharp_suppression_power, 0, 63, 0, keep)                                     \
  S(int32_t, signal_metric_low_th, 0, 255, 30, keep)                                           \
  S(int32_t, signal_metric_slope, 0, 511, 21, keep)                                            \
  S(int32_t, texture_noise_regulator, 0, 63, 6, keep)                                          \
  S(int32_t, texture_low_th, 0, 63, 4, keep)                                                   \
  S(int32_t, texture_slope, 0, 255, 35, keep)                                                  \
  A(int32_t, unsharpfilter, 15, -256, 255, table(kUnsharpfilter), keep)                        \
  S(int32_t, power_luma_control_enable, 0, 1, 0, keep)                                         \
  A(int32_t, cu_power_luma_control_x, 4, 0, 127, table(kCuPowerLumaControlX), keep)            \
  A(int32_t, cu_power_luma_control_y, 3, 0, 63, table(kCuPowerLumaControlY), keep)             \
  A(int32_t, cu_power_luma_control_slope, 3, -511, 511, table(kCuPowerLumaControlSlope), keep) \
  S(int32_t, power_spatial_control_th, 0, 8192, 2200, keep)                                    \
  S(int32_t, power_spatial_control_multiply_factor, 0, 63, 30, keep)                           \
  S(int32_t, power_spatial_control_slope, 0, 255, 0, keep)                                     \
  S(int32_t, sharpening_power_texture, 0, 63, 32, keep)                                        \
  S(int32_t, sharpening_power_edges, 0, 63, 32, keep)                                          \
  A(int32_t, skin_uv_center, 2, 0, 255, table(kSkinUvCenter), keep)                            \
  A(int32_t, skin_uv_ellipse, 3, 0, 16383, table(kSkinUvEllipse), keep)                        \
  S(int32_t, skin_uv_low_th, 0, 511, 100, keep)                                                \
  S(int32_t, skin_uv_slope, 0, 31, 10, keep)                                                   \
  S(int32_t, skin_smoothing, 0, 63, 21, keep)                                                  \
  S(int32_t, inv_denoise_power, 0, 63, 15, keep)                                               \
  S(int32_t, sort_low_undershoots, 0, 31, 31, keep)                                            \
  S(int32_t, alfa_os, 0, 63, 0, keep)                                                          \
  S(int32_t, alfa_us, 0, 63, 13, keep)                                                         \
  S(int32_t, os_us_delta_compression_threshold, 0, 511, 124, keep)                             \
  S(int32_t, saturated_color_shrap_suppression_th, 0, 2047, 410, keep)                         \
  S(int32_t, saturated_color_shrap_suppression_factor, 0, 63, 20, keep)                        \
  S(int32_t, os_us_delta_compression_factor, 0, 255, 75, keep)                                 \
  S(int32_t, conf_low_th, 0, 262143, 70000, keep)                                              \
  S(int32_t, conf_slope, 0, 2047, 4, keep)
// The size argument 1404 is four bytes for each int32 value the field list holds. There are 33
// scalars, and the array entries add up to 16+16+256+15+4+3+3+2+3 = 318, which gives 351 values
// and 351 × 4 = 1404. Adding, dropping or resizing a field therefore means changing this number
// too. hist_vals alone holds 256 of those values. Every cas_1_0 field lists keep as its no-op
// value except enable, whose no-op is 0. The power-luma curve has 4 x points against 3 y values
// and 3 slopes.
RUX_ISP_RECORD_TYPE(cas_1_0, RUX_ISP_CAS_1_0_FIELDS, 1404)

// jeb_rux_isp_cas_lite_1_0_t (kernel identifier 54982): 144 bytes, 18 fields.
#define RUX_ISP_CAS_LITE_1_0_FIELDS(S, A)                          \
  S(int32_t, enable, 0, 1, 1, 0)                                   \
  S(int32_t, yuv420_format, 0, 1, 1, 0)                            \
  S(int32_t, upscale150, 0, 1, 1, 0)                               \
  A(int32_t, nm_lut, 16, 2, 511, table(kNmLut), keep)              \
  S(int32_t, apu_alpha_limit, 0, 255, 128, keep)                   \
  S(int32_t, apu_alpha_power, 0, 32767, 164, keep)                 \
  S(int32_t, signal_metric_low_th, 0, 255, 30, keep)               \
  S(int32_t, signal_metric_slope, 0, 511, 21, keep)                \
  S(int32_t, texture_noise_regulator, 0, 63, 6, keep)              \
  S(int32_t, texture_low_th, 0, 63, 4, keep)                       \
  S(int32_t, texture_slope, 0, 255, 35, keep)                      \
  S(int32_t, kernel1, 0, 16383, 6384, keep)                        \
  A(int32_t, kernel7, 4, -256, 255, table(kKernel7), keep)         \
  S(int32_t, sharpening_power_edges, 0, 127, 32, keep)             \
  S(int32_t, alfa_os, 0, 63, 0, keep)                              \
  S(int32_t, alfa_us, 0, 63, 13, keep)                             \
  S(int32_t, os_us_delta_compression_threshold, 0, 511, 124, keep) \
  S(int32_t, os_us_delta_compression_factor, 0, 255, 75, keep)
RUX_ISP_RECORD_TYPE(cas_lite_1_0, RUX_ISP_CAS_LITE_1_0_FIELDS, 144)

// jeb_rux_isp_glim_1_0_t (kernel identifier 55620): 1648 bytes, 7 fields.
#define RUX_ISP_GLIM_1_0_FIELDS(S, A)                                     \
  S(int32_t, glim_enable, 0, 1, 0, 0)                                     \
  A(int32_t, glu_base_level, 8, 0, 32767, all(0), all(0))                 \
  A(int32_t, glu_step, 8, 0, 8, all(0), all(0))                           \
  A(int32_t, glu_start_bin, 8, 0, 383, all(0), all(0))                    \
  S(int32_t, glu_gen_lut_size, 0, 385, 385, 0)                            \
  A(int32_t, glu_gen_lut, 385, 0, 65535, rule(fill_glim_gen_lut), all(0)) \
  S(int32_t, gain_prec, 0, 15, 10, 0)
RUX_ISP_RECORD_TYPE(glim_1_0, RUX_ISP_GLIM_1_0_FIELDS, 1648)

// jeb_rux_isp_glim_2_0_t (kernel identifier 36029): the layout and ranges of jeb_rux_isp_glim_1_0_t.
RUX_ISP_ALIAS_TYPE(glim_2_0, glim_1_0)

// jeb_rux_isp_gltm_1_0_t (kernel identifier 60649): 1684 bytes, 8 fields.
#define RUX_ISP_GLTM_1_0_FIELDS(S, A)                                     \
  S(int32_t, gltm_enable, 0, 1, 0, 0)                                     \
  A(int32_t, fc_m, 9, -32767, 32767, table(kFcM), table(kFcMNoop))        \
  A(int32_t, glu_base_level, 8, 0, 32767, all(0), all(0))                 \
  A(int32_t, glu_step, 8, 0, 8, all(0), all(0))                           \
  A(int32_t, glu_start_bin, 8, 0, 385, all(0), all(0))                    \
  S(int32_t, glu_gen_lut_size, 129, 385, 385, 0)                          \
  A(int32_t, glu_gen_lut, 385, 0, 65535, rule(fill_gltm_gen_lut), all(0)) \
  S(int32_t, gain_prec, 0, 15, 10, 0)
RUX_ISP_RECORD_TYPE(gltm_1_0, RUX_ISP_GLTM_1_0_FIELDS, 1684)

// jeb_rux_isp_gltm_2_0_t (kernel identifier 54721): the layout and ranges of jeb_rux_isp_gltm_1_0_t.
RUX_ISP_ALIAS_TYPE(gltm_2_0, gltm_1_0)

// jeb_rux_isp_lca_1_0_t (kernel identifier 25352): 5632 bytes, 27 fields.
#define RUX_ISP_LCA_1_0_FIELDS(S, A)                                        \
  S(int32_t, radial_enable, 0, 1, 1, 0)                                     \
  S(int32_t, grid_enable, 0, 1, 1, 0)                                       \
  S(int32_t, bypass, 0, 1, 0, 1)                                            \
  A(int32_t, pixel_format_matrix, 4, 0, 3, table(kPixelFormatMatrix), keep) \
  S(int32_t, rx_initial, -8192, 8191, -1920, keep)                          \
  S(int32_t, ry_initial, -8192, 8191, -1080, keep)                          \
  S(int32_t, opt_center_x, 1, 8191, 1920, keep)                             \
  S(int32_t, opt_center_y, 1, 8191, 1080, keep)                             \
  S(int32_t, bits_per_pixel_in_map_x, 1, 10, 9, keep)                       \
  S(int32_t, bits_per_pixel_in_map_y, 1, 10, 9, keep)                       \
  A(int32_t, grid_shift_map_blue_x, 324, -2048, 2047, all(0), keep)         \
  A(int32_t, grid_shift_map_blue_y, 324, -2048, 2047, all(0), keep)         \
  A(int32_t, grid_shift_map_red_x, 324, -2048, 2047, all(0), keep)          \
  A(int32_t, grid_shift_map_red_y, 324, -2048, 2047, all(0), keep)          \
  A(int32_t, cu_blue_rad_shift_x, 16, 0, 16383, table(kCuRadShiftX), keep)  \
  A(int32_t, cu_blue_rad_shift_y, 15, 0, 8191, all(4096), keep)             \
  A(int32_t, cu_blue_rad_shift_slope, 15, -4096, 4095, all(0), keep)        \
  A(int32_t, cu_red_rad_shift_x, 16, 0, 16383, table(kCuRadShiftX), keep)   \
  A(int32_t, cu_red_rad_shift_y, 15, 0, 8191, all(4096), keep)              \
  A(int32_t, cu_red_rad_shift_slope, 15, -4096, 4095, all(0), keep)         \
  S(int32_t, resample_type, 0, 1, 1, keep)                                  \
  S(int32_t, rad_sqr_prec_reduction, 0, 16, 10, keep)                       \
  S(int32_t, grid_shift_precision_increment, 0, 4, 0, keep)                 \
  S(int32_t, radial_shift_precision_alignment, 0, 4, 0, keep)               \
  S(int32_t, correction_power, 0, 64, 64, keep)                             \
  S(int32_t, binning_factor_x, 0, 7, 0, keep)                               \
  S(int32_t, binning_factor_y, 0, 7, 0, keep)
RUX_ISP_RECORD_TYPE(lca_1_0, RUX_ISP_LCA_1_0_FIELDS, 5632)

// jeb_rux_isp_see_t (kernel identifier 15281): 264 bytes, 3 fields.
#define RUX_ISP_SEE_FIELDS(S, A)                      \
  A(int32_t, Alpha_LUT, 64, 0, 32767, all(0), all(0)) \
  S(int32_t, Edge_Max, 0, 255, 14, 0)                 \
  S(int32_t, Edge_Thres, 0, 255, 2, 0)
RUX_ISP_RECORD_TYPE(see, RUX_ISP_SEE_FIELDS, 264)

// jeb_rux_isp_see2_t (kernel identifier 55908): 264 bytes, 3 fields.
#define RUX_ISP_SEE2_FIELDS(S, A)                     \
  A(int32_t, Alpha_LUT, 64, 0, 32767, all(0), all(0)) \
  S(int32_t, Edge_Max, 0, 255, 14, 0)                 \
  S(int32_t, Edge_Thres, 0, 255, 2, 0)
RUX_ISP_RECORD_TYPE(see2, RUX_ISP_SEE2_FIELDS, 264)

// jeb_rux_isp_sharpening_1_0_t (kernel identifier 25130): 4 bytes, 1 fields.
#define RUX_ISP_SHARPENING_1_0_FIELDS(S, A) \
  S(int32_t, enable, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(sharpening_1_0, RUX_ISP_SHARPENING_1_0_FIELDS, 4)
