// Scaling records: input, output and up scalers, the dynamic downscaler and the small
// convolutional scaler tvs_1_0.
#pragma once

#include "rux/records/algo_record_decl.h"

// vmo_inputscaler: Read by the vmo_inputscaler and vmo_inputscalerv2 kernels; the block, demosaic
// and scaler bypass switches and the resolution aliasing mode.
#define RUX_ALGO_VMO_INPUTSCALER_FIELDS(S, A)  \
  S(int32_t, block_bypass, 0, 1, 0)            \
  S(int32_t, demo_bypass, 0, 1, 0)             \
  S(int32_t, scaler_bypass, 0, 1, 0)           \
  S(int32_t, resolution_aliasing, 0, 2, 0)

// ds_dynamic: Read by the ds_dynamic kernel; a single field, extract_pos.
#define RUX_ALGO_DS_DYNAMIC_FIELDS(S, A)  \
  S(int32_t, extract_pos, 0, 3, 0)

// outputscaler_2_0: Read by the outputscaler_2_0 kernel; a kernel width (default 35), a kernel type
// and a chroma position.
#define RUX_ALGO_OUTPUTSCALER_2_0_FIELDS(S, A)  \
  S(int32_t, kernel_width, 0, 1023, 35)         \
  S(int32_t, kernel_type, 0, 1, 0)              \
  S(int32_t, yuv_format_chroma_pos, 0, 2, 0)

// sc_outputscaler_dp: Read by the sc_outputscaler_dp kernel; a bypass switch, a luma filter type in
// [0, 2] and a chroma filter type whose range is [0, 0], so that any other value becomes 0.
// luma_filter_type is also clamped to [0, 2] each time the record is mapped.
// The same fields, ranges and defaults serve sc_outputscaler_dp_1_1, sc_outputscaler_ppp,
// sc_outputscaler_ppp_1_1.
#define RUX_ALGO_SC_OUTPUTSCALER_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)                  \
  S(int32_t, luma_filter_type, 0, 2, 1)        \
  S(int32_t, Chroma_filter_type, 0, 0, 0)

// tvs_1_0: Read by the tvs_1_0 kernel; the weights of a small convolutional network with their
// shifts: a colour conversion of 9 coefficients and 3 biases (csc_kernels, csc_biases), 588
// depthwise weights (12 groups of 49), 360 pointwise weights with 30 biases, an activation curve of
// 15 knots, 14 values and 14 slopes with an output offset, and an averaging stage of 30 weights and
// 3 biases, followed by the metadata averaging factor and shift.
#define RUX_ALGO_TVS_1_0_FIELDS(S, A)                                           \
  S(int32_t, bypass, 0, 1, 0)                                                   \
  S(int32_t, bypass_network, 0, 1, 0)                                           \
  S(int32_t, metadata_bypass, 0, 1, 0)                                          \
  A(int32_t, csc_kernels, 9, -127, 127, table(kCscKernels))                     \
  S(int32_t, csc_kernels_shift, 0, 31, 0)                                       \
  A(int32_t, csc_biases, 3, -127, 127, all(0))                                  \
  S(int32_t, csc_biases_shift_offset, 0, 10, 0)                                 \
  S(int32_t, csc_data_shift, -32, 31, 0)                                        \
  A(int32_t, conv_depth_kernels, 588, -127, 127, rule(fill_depthwise_kernels))  \
  S(int32_t, conv_depth_kernels_shift, 0, 31, 0)                                \
  A(int32_t, conv_point_kernels, 360, -127, 127, rule(fill_pointwise_kernels))  \
  S(int32_t, conv_point_kernels_shift, 0, 31, 0)                                \
  A(int32_t, conv_biases, 30, -127, 127, all(0))                                \
  S(int32_t, conv_biases_shift_offset, 0, 12, 0)                                \
  S(int32_t, conv_data_shift, -32, 31, 4)                                       \
  A(int32_t, cu_act_func_x, 15, 0, 511, table(kCuActFuncX))                     \
  A(int32_t, cu_act_func_y, 14, 0, 511, table(kCuActFuncY))                     \
  A(int32_t, cu_act_func_slope, 14, -2047, 2047, table(kCuActFuncSlope))        \
  S(int32_t, act_func_output_offset, -511, 511, -256)                           \
  A(int32_t, avg_weights, 30, -127, 127, all(1))                                \
  A(int32_t, avg_weights_shift, 3, 0, 31, all(0))                               \
  A(int32_t, avg_biases, 3, -127, 127, all(0))                                  \
  A(int32_t, avg_biases_shift_offset, 3, 0, 13, all(0))                         \
  A(int32_t, avg_data_shift, 3, -32, 31, all(0))                                \
  S(int32_t, metadata_avg_factor, 1, 255, 144)                                  \
  S(int32_t, metadata_avg_shift, 7, 31, 24)

// upscaler_1_0: Read by the upscaler_1_0 kernel; the filter kernel's width and type.
#define RUX_ALGO_UPSCALER_1_0_FIELDS(S, A)  \
  S(int32_t, kernel_width, 0, 1023, 35)     \
  S(int32_t, kernel_type, 0, 1, 0)

namespace rux {

RUX_ALGO_RECORD_TYPE(vmo_inputscaler, RUX_ALGO_VMO_INPUTSCALER_FIELDS, 16)
RUX_ALGO_RECORD_TYPE(ds_dynamic, RUX_ALGO_DS_DYNAMIC_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(outputscaler_2_0, RUX_ALGO_OUTPUTSCALER_2_0_FIELDS, 12)
RUX_ALGO_RECORD_TYPE(sc_outputscaler_dp, RUX_ALGO_SC_OUTPUTSCALER_FIELDS, 12)
// sc_outputscaler_dp_1_1: Read by the sc_outputscaler_dp_1_1 kernel; fields, types, defaults and
// ranges identical to those of sc_outputscaler_dp; the record has its own init and Validate, and
// its luma_filter_type is also clamped to [0, 2] each time the record is mapped.
RUX_ALGO_RECORD_TYPE(sc_outputscaler_dp_1_1, RUX_ALGO_SC_OUTPUTSCALER_FIELDS, 12)
// sc_outputscaler_ppp: Read by the sc_outputscaler_ppp kernel; fields, types, defaults and ranges
// identical to those of sc_outputscaler_dp; the record has its own init and Validate, and its
// luma_filter_type is also clamped to [0, 2] each time the record is mapped.
RUX_ALGO_RECORD_TYPE(sc_outputscaler_ppp, RUX_ALGO_SC_OUTPUTSCALER_FIELDS, 12)
// sc_outputscaler_ppp_1_1: Read by the sc_outputscaler_ppp_1_1 kernel; fields, types, defaults and
// ranges identical to those of sc_outputscaler_dp; the record has its own init and Validate, and
// its luma_filter_type is also clamped to [0, 2] each time the record is mapped.
RUX_ALGO_RECORD_TYPE(sc_outputscaler_ppp_1_1, RUX_ALGO_SC_OUTPUTSCALER_FIELDS, 12)
RUX_ALGO_RECORD_TYPE(tvs_1_0, RUX_ALGO_TVS_1_0_FIELDS, 4352)
RUX_ALGO_RECORD_TYPE(upscaler_1_0, RUX_ALGO_UPSCALER_1_0_FIELDS, 8)

}  // namespace rux
