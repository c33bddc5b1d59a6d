// Scaler records: Bayer downscalers, input, output and up scalers with their polyphase kernels, the
// power-of-two downscale set-up and the luma low-pass filter ahead of scaling.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// b2i_ds_1_0_0: Bayer downscaler with its vertical and horizontal kernels.
#define RUX_ISP_B2I_DS_1_0_0_FIELDS(S, A)                                                                 \
  S(int32_t, enable, 0, 1, 1, 0)                                                                          \
  S(int32_t, scaling_ratio, 65536, 2097151, 131072, 131072)                                               \
  S(int32_t, horizontal_offset, 0, 1073741819, 0, 0)                                                      \
  S(int32_t, vertical_offset, 0, 1073741819, 0, 0)                                                        \
  S(int32_t, output_height, 0, 8191, 1560, 1560)                                                          \
  S(int32_t, output_width, 0, 8191, 2104, 2104)                                                           \
  A(int32_t, vkernel_LUT, 129, -2048, 2047, rule(fill_downscale_triangle), rule(fill_downscale_triangle)) \
  A(int32_t, hkernel_LUT, 129, -2048, 2047, rule(fill_downscale_triangle), rule(fill_downscale_triangle)) \
  S(int32_t, input_height, 1, 8191, 8191, 1)
// The last argument, 1060, equals the byte total of the fields listed above. There are six int32_t
// scalars (24 bytes), two 129-entry int32_t kernel tables (2 × 516 = 1032 bytes) and input_height
// (4 bytes), so 24 + 1032 + 4 = 1060. Adding, removing or resizing a field changes that total.
// b2i_ds_1_0_1 below has the same layout with only wider bounds, so it keeps 1060 as well.
RUX_ISP_RECORD_TYPE(b2i_ds_1_0_0, RUX_ISP_B2I_DS_1_0_0_FIELDS, 1060)

// b2i_ds_1_0_1: b2i_ds_1_0_0 with sizes up to 8192.
#define RUX_ISP_B2I_DS_1_0_1_FIELDS(S, A)                                                                 \
  S(int32_t, enable, 0, 1, 1, 0)                                                                          \
  S(int32_t, scaling_ratio, 65536, 2097151, 131072, 131072)                                               \
  S(int32_t, horizontal_offset, 0, 1073741819, 0, 0)                                                      \
  S(int32_t, vertical_offset, 0, 1073741819, 0, 0)                                                        \
  S(int32_t, output_height, 0, 8192, 1560, 1560)                                                          \
  S(int32_t, output_width, 0, 8192, 2104, 2104)                                                           \
  A(int32_t, vkernel_LUT, 129, -2048, 2047, rule(fill_downscale_triangle), rule(fill_downscale_triangle)) \
  A(int32_t, hkernel_LUT, 129, -2048, 2047, rule(fill_downscale_triangle), rule(fill_downscale_triangle)) \
  S(int32_t, input_height, 1, 8192, 8191, 1)
RUX_ISP_RECORD_TYPE(b2i_ds_1_0_1, RUX_ISP_B2I_DS_1_0_1_FIELDS, 1060)

// ds_dynamic: position of the dynamic downscaler.
#define RUX_ISP_DS_DYNAMIC_FIELDS(S, A) \
  S(int32_t, extract_pos, 0, 3, 0, 0)
RUX_ISP_RECORD_TYPE(ds_dynamic, RUX_ISP_DS_DYNAMIC_FIELDS, 4)

// outputscaler_2_0: output scaler (kernel identifiers 6800 and 51856).
#define RUX_ISP_OUTPUTSCALER_2_0_FIELDS(S, A)                                    \
  S(int32_t, enable, 0, 1, 1, 0)                                                 \
  S(int32_t, scaling_ratio, 65536, 1048576, 65536, keep)                         \
  S(int32_t, horizontal_offset_luma, -268435455, 268435455, 0, keep)             \
  S(int32_t, vertical_offset_luma, -268435455, 268435455, 0, keep)               \
  S(int32_t, horizontal_offset_chroma, -268435455, 268435455, 0, keep)           \
  S(int32_t, vertical_offset_chroma, -268435455, 268435455, 0, keep)             \
  S(int32_t, output_height, 2, 8191, 1080, keep)                                 \
  S(int32_t, output_width, 2, 8191, 1920, keep)                                  \
  A(int32_t, kernel_LUT, 129, -2047, 2047, table(kScalerKernelLut), keep)        \
  A(int32_t, chroma_kernel_LUT, 129, -2047, 2047, table(kScalerKernelLut), keep)
RUX_ISP_RECORD_TYPE(outputscaler_2_0, RUX_ISP_OUTPUTSCALER_2_0_FIELDS, 1064)

// sc_outputscaler_dp: output scaler with padding and crop.
#define RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS(S, A)             \
  S(int32_t, bypass, 0, 1, 0, 1)                            \
  S(int32_t, block_width, 64, 256, 64, keep)                \
  S(int32_t, block_height, 32, 64, 32, keep)                \
  S(int32_t, chunk_width, 32, 256, 32, keep)                \
  S(int32_t, chunk_height, 8, 64, 32, keep)                 \
  S(int32_t, input_image_y_start_column, 0, 4094, 0, keep)  \
  S(int32_t, input_image_uv_start_column, 0, 4094, 0, keep) \
  S(int32_t, in_width_y, 128, 8190, 128, keep)              \
  S(int32_t, in_height_y, 32, 4094, 32, keep)               \
  S(int32_t, in_width_uv, 64, 4095, 2104, keep)             \
  S(int32_t, in_height_uv, 16, 2047, 1560, keep)            \
  S(int32_t, out_width_y, 10, 24570, 4208, keep)            \
  S(int32_t, out_height_y, 2, 12282, 3120, keep)            \
  S(int32_t, out_width_uv, 5, 12285, 2104, keep)            \
  S(int32_t, out_height_uv, 1, 6141, 1560, keep)            \
  S(int32_t, updown_sel, 0, 2, 0, 0)                        \
  A(int32_t, coeff_lut_y, 128, -127, 127, all(0), keep)     \
  A(int32_t, coeff_lut_uv, 64, -127, 127, all(0), keep)     \
  S(int32_t, scaling_ratio, 171, 2048, 2048, keep)          \
  S(int32_t, phase_init_y_top, 0, 2047, 0, keep)            \
  S(int32_t, phase_init_y_left, 0, 2047, 0, keep)           \
  S(int32_t, phase_init_uv_top, 0, 2047, 0, keep)           \
  S(int32_t, phase_init_uv_left, 0, 2047, 0, keep)          \
  S(int32_t, pad_left_y, 0, 127, 0, keep)                   \
  S(int32_t, pad_left_uv, 0, 127, 0, keep)                  \
  S(int32_t, pad_right_y, 0, 127, 0, keep)                  \
  S(int32_t, pad_right_uv, 0, 127, 0, keep)                 \
  S(int32_t, pad_top_y, 0, 127, 0, keep)                    \
  S(int32_t, pad_top_uv, 0, 127, 0, keep)                   \
  S(int32_t, pad_bttm_y, 0, 127, 0, keep)                   \
  S(int32_t, pad_bttm_uv, 0, 127, 0, keep)                  \
  S(int32_t, exp_shift, 0, 4, 0, keep)                      \
  S(int32_t, output0_out_y_left_crop, 0, 4095, 3, keep)     \
  S(int32_t, output0_out_uv_left_crop, 0, 4095, 1, keep)    \
  S(int32_t, output0_out_y_top_crop, 0, 4095, 3, keep)      \
  S(int32_t, output0_out_uv_top_crop, 0, 4095, 1, keep)
RUX_ISP_RECORD_TYPE(sc_outputscaler_dp, RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS, 904)

// Defaults of the two up-scaling variants, sc_outputscaler_ppp and sc_outputscaler_ppp_1_1.
#define RUX_ISP_SC_OUTPUTSCALER_PPP_DEFAULTS(V) \
  V(block_width, 128, keep)                     \
  V(chunk_width, 128, keep)                     \
  V(in_width_y, 4208, keep)                     \
  V(in_height_y, 3120, keep)                    \
  V(updown_sel, 2, keep)                        \
  V(coeff_lut_y, table(kCoeffLutY), keep)       \
  V(coeff_lut_uv, table(kCoeffLutUv), keep)     \
  V(phase_init_y_top, 2016, keep)               \
  V(phase_init_y_left, 2016, keep)              \
  V(phase_init_uv_top, 2016, keep)              \
  V(phase_init_uv_left, 2016, keep)             \
  V(pad_left_y, 1, keep)                        \
  V(pad_right_y, 2, keep)                       \
  V(pad_right_uv, 1, keep)                      \
  V(pad_top_y, 1, keep)                         \
  V(pad_bttm_y, 2, keep)                        \
  V(pad_bttm_uv, 1, keep)                       \
  V(exp_shift, 3, keep)

// sc_outputscaler_ppp: the sc_outputscaler_dp record as an up-scaler with its own coefficient
// tables.
RUX_ISP_ALIAS_TYPE(sc_outputscaler_ppp, sc_outputscaler_dp)
#define RUX_ISP_SC_OUTPUTSCALER_PPP_VALUES(V)              \
  RUX_REC_BASE_NOOPS(RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS, V) \
  RUX_ISP_SC_OUTPUTSCALER_PPP_DEFAULTS(V)

// sc_outputscaler_dp_1_1: sc_outputscaler_dp and the input bit depth.
#define RUX_ISP_SC_OUTPUTSCALER_DP_1_1_FIELDS(S, A) \
  RUX_ISP_SC_OUTPUTSCALER_DP_FIELDS(S, A)           \
  S(int32_t, input_bpp, 0, 2, 2, keep)
RUX_ISP_RECORD_TYPE(sc_outputscaler_dp_1_1, RUX_ISP_SC_OUTPUTSCALER_DP_1_1_FIELDS, 908)

// sc_outputscaler_ppp_1_1: the sc_outputscaler_dp_1_1 record with the defaults of
// sc_outputscaler_ppp.
RUX_ISP_ALIAS_TYPE(sc_outputscaler_ppp_1_1, sc_outputscaler_dp_1_1)
#define RUX_ISP_SC_OUTPUTSCALER_PPP_1_1_VALUES(V)              \
  RUX_REC_BASE_NOOPS(RUX_ISP_SC_OUTPUTSCALER_DP_1_1_FIELDS, V) \
  RUX_ISP_SC_OUTPUTSCALER_PPP_DEFAULTS(V)

// sc_ylpf: luma low-pass filter ahead of the scaler.
#define RUX_ISP_SC_YLPF_FIELDS(S, A)                            \
  S(int32_t, m_bypass, 0, 1, 0, 0)                              \
  A(int32_t, m_vec_kernels, 8, 0, 3, table(kYlpfKernels), keep) \
  S(int32_t, m_decimationmode, 0, 2, 2, 2)
RUX_ISP_RECORD_TYPE(sc_ylpf, RUX_ISP_SC_YLPF_FIELDS, 40)

// sis_1: power-of-two downscale set-up.
#define RUX_ISP_SIS_1_FIELDS(S, A) \
  S(int32_t, enable, 0, 1, 1, 0)   \
  S(int32_t, DSF, 0, 3, 0, 0)
RUX_ISP_RECORD_TYPE(sis_1, RUX_ISP_SIS_1_FIELDS, 8)

// sis_1_0_a: a record of its own with the sis_1 fields and values.
RUX_ISP_RECORD_TYPE(sis_1_0_a, RUX_ISP_SIS_1_FIELDS, 8)

// sis_1_0_b: a record of its own with the sis_1 fields and values.
RUX_ISP_RECORD_TYPE(sis_1_0_b, RUX_ISP_SIS_1_FIELDS, 8)

// upscaler_1_0: up-scaler with its cropper.
#define RUX_ISP_UPSCALER_1_0_FIELDS(S, A)                                                           \
  S(int32_t, upscale_enable, 0, 1, 1, 0)                                                            \
  S(int32_t, scaling_ratio, 8192, 65536, 65536, 65536)                                              \
  S(int32_t, output_height, 2, 4096, 256, keep)                                                     \
  S(int32_t, output_width, 2, 4672, 256, keep)                                                      \
  A(int32_t, kernel_LUT, 129, -2047, 2047, table(kScalerKernelLut), table(kScalerKernelLut))        \
  A(int32_t, chroma_kernel_LUT, 129, -2047, 2047, table(kScalerKernelLut), table(kScalerKernelLut)) \
  S(int32_t, cropper_input_width, 0, 4672, 256, keep)                                               \
  S(int32_t, cropper_input_height, 0, 4096, 256, keep)                                              \
  S(int32_t, cropper_x_output_offset, 0, 32767, 0, keep)                                            \
  S(int32_t, cropper_y_output_offset, 0, 32767, 0, keep)                                            \
  S(int32_t, cropper_output_width, 0, 4672, 0, keep)                                                \
  S(int32_t, cropper_output_height, 0, 4096, 0, keep)                                               \
  S(int32_t, upscale_input_height, 0, 4096, 0, keep)                                                \
  S(int32_t, upscale_input_width, 0, 4672, 0, keep)
RUX_ISP_RECORD_TYPE(upscaler_1_0, RUX_ISP_UPSCALER_1_0_FIELDS, 1080)

// vmo_inputscaler: input scaler with its demosaic and white balance.
#define RUX_ISP_VMO_INPUTSCALER_FIELDS(S, A)                                     \
  S(int32_t, block_bypass, 0, 1, 0, 1)                                           \
  S(int32_t, demo_bypass, 0, 1, 0, 1)                                            \
  S(int32_t, scaler_bypass, 0, 1, 0, 1)                                          \
  S(int32_t, vnumerator, 1, 7, 6, keep)                                          \
  S(int32_t, hnumerator, 1, 7, 6, keep)                                          \
  S(int32_t, vdenominator, 2, 15, 13, keep)                                      \
  S(int32_t, hdenominator, 2, 15, 13, keep)                                      \
  S(int32_t, norm_mul, 0, 63, 6, keep)                                           \
  S(int32_t, norm_shift, 1, 12, 6, keep)                                         \
  S(int32_t, output_sensor_mode, 1, 2, 1, keep)                                  \
  A(int32_t, output_format_matrix, 16, 0, 3, table(kOutputFormatMatrix), keep)   \
  S(int32_t, Input_Frame_Width, 16, 6400, 4208, keep)                            \
  S(int32_t, input_is_bayer, 0, 1, 1, keep)                                      \
  S(int32_t, output_height, 16, 8191, 1080, keep)                                \
  S(int32_t, output_width, 16, 5120, 1920, keep)                                 \
  S(int32_t, shift_to_lb, 0, 8, 4, keep)                                         \
  S(int32_t, input_sensor_mode, 1, 2, 1, keep)                                   \
  S(int32_t, is_ul_w, 0, 1, 1, keep)                                             \
  S(int32_t, bayer_type, 0, 3, 2, keep)                                          \
  A(int32_t, lut_values, 16, 0, 32767, table(kLutValues), keep)                  \
  A(int32_t, lut_shifts1, 16, 0, 8, table(kLutShifts1), keep)                    \
  A(int32_t, lut_shifts2, 16, 0, 8, table(kLutShifts2), keep)                    \
  A(int32_t, lut_subtraction_flags, 16, 0, 1, table(kLutSubtractionFlags), keep) \
  A(int32_t, lut_output_values, 16, 1, 255, table(kLutOutputValues), keep)       \
  A(int32_t, kernel_g_coef, 6, -511, 511, table(kKernelGCoef), keep)             \
  S(int32_t, kernel_g_norm, 0, 15, 9, keep)                                      \
  A(int32_t, cbf_div_cu_x, 12, 0, 65535, table(kCbfDivX), keep)                  \
  A(int32_t, cbf_div_cu_y, 11, 0, 1023, table(kCbfDivY), keep)                   \
  A(int32_t, cbf_div_cu_slope, 11, -970, 0, table(kCbfDivSlope), keep)           \
  A(int32_t, cbi_r_pos, 96, 0, 17, repeat(kCbiRPosBlock), keep)                  \
  A(int32_t, cbi_r_wgt, 96, 0, 7, repeat(kCbiRWgtBlock), keep)                   \
  A(int32_t, cbi_g_pos, 96, 0, 17, all(0), keep)                                 \
  A(int32_t, cbi_g_wgt, 96, 0, 7, all(0), keep)                                  \
  A(int32_t, cbi_b_pos, 96, 0, 17, repeat(kCbiBPosBlock), keep)                  \
  A(int32_t, cbi_b_wgt, 96, 0, 7, repeat(kCbiBWgtBlock), keep)                   \
  A(int32_t, wb_matrix, 16, 0, 3, table(kWbMatrix), keep)                        \
  S(int32_t, r_wb_gain, 0, 65535, 7782, 4096)                                    \
  S(int32_t, g_wb_gain, 0, 65535, 4096, 4096)                                    \
  S(int32_t, b_wb_gain, 0, 65535, 5874, 4096)
RUX_ISP_RECORD_TYPE(vmo_inputscaler, RUX_ISP_VMO_INPUTSCALER_FIELDS, 3000)

// vmo_inputscalerv2: vmo_inputscaler with wider ranges and g_min_r_en.
#define RUX_ISP_VMO_INPUTSCALERV2_FIELDS(S, A)                                   \
  S(int32_t, block_bypass, 0, 1, 0, 1)                                           \
  S(int32_t, demo_bypass, 0, 1, 0, 1)                                            \
  S(int32_t, scaler_bypass, 0, 1, 0, 1)                                          \
  S(int32_t, vnumerator, 1, 15, 6, keep)                                         \
  S(int32_t, hnumerator, 1, 15, 6, keep)                                         \
  S(int32_t, vdenominator, 1, 15, 13, keep)                                      \
  S(int32_t, hdenominator, 1, 15, 13, keep)                                      \
  S(int32_t, norm_mul, 0, 63, 6, keep)                                           \
  S(int32_t, norm_shift, 1, 12, 6, keep)                                         \
  S(int32_t, output_sensor_mode, 0, 2, 1, keep)                                  \
  A(int32_t, output_format_matrix, 16, 0, 3, table(kOutputFormatMatrix), keep)   \
  S(int32_t, Input_Frame_Width, 16, 6400, 4208, keep)                            \
  S(int32_t, input_is_bayer, 0, 1, 1, keep)                                      \
  S(int32_t, output_height, 0, 8191, 1080, keep)                                 \
  S(int32_t, output_width, 0, 8191, 1920, keep)                                  \
  S(int32_t, shift_to_lb, 0, 8, 4, keep)                                         \
  S(int32_t, input_sensor_mode, 0, 2, 1, keep)                                   \
  S(int32_t, is_ul_w, 0, 1, 1, keep)                                             \
  S(int32_t, bayer_type, 0, 3, 2, keep)                                          \
  A(int32_t, lut_values, 16, 0, 32767, table(kLutValues), keep)                  \
  A(int32_t, lut_shifts1, 16, 0, 15, table(kLutShifts1), keep)                   \
  A(int32_t, lut_shifts2, 16, 0, 15, table(kLutShifts2), keep)                   \
  A(int32_t, lut_subtraction_flags, 16, 0, 1, table(kLutSubtractionFlags), keep) \
  A(int32_t, lut_output_values, 16, 1, 255, table(kLutOutputValues), keep)       \
  A(int32_t, kernel_g_coef, 6, -511, 511, table(kKernelGCoef), keep)             \
  S(int32_t, kernel_g_norm, 0, 15, 9, keep)                                      \
  A(int32_t, cbf_div_cu_x, 12, 0, 65535, table(kCbfDivX), keep)                  \
  A(int32_t, cbf_div_cu_y, 11, 0, 1023, table(kCbfDivY), keep)                   \
  A(int32_t, cbf_div_cu_slope, 11, -970, 0, table(kCbfDivSlope), keep)           \
  A(int32_t, cbi_r_pos, 96, 0, 31, repeat(kCbiRPosBlock), keep)                  \
  A(int32_t, cbi_r_wgt, 96, 0, 7, repeat(kCbiRWgtBlock), keep)                   \
  A(int32_t, cbi_g_pos, 96, 0, 31, all(0), keep)                                 \
  A(int32_t, cbi_g_wgt, 96, 0, 7, all(0), keep)                                  \
  A(int32_t, cbi_b_pos, 96, 0, 31, repeat(kCbiBPosBlock), keep)                  \
  A(int32_t, cbi_b_wgt, 96, 0, 7, repeat(kCbiBWgtBlock), keep)                   \
  A(int32_t, wb_matrix, 16, 0, 3, table(kWbMatrix), keep)                        \
  S(int32_t, r_wb_gain, 0, 65535, 7782, 4096)                                    \
  S(int32_t, g_wb_gain, 0, 65535, 4096, 4096)                                    \
  S(int32_t, b_wb_gain, 0, 65535, 5874, 4096)                                    \
  S(int32_t, g_min_r_en, 0, 1, 1, keep)
RUX_ISP_RECORD_TYPE(vmo_inputscalerv2, RUX_ISP_VMO_INPUTSCALERV2_FIELDS, 3004)
