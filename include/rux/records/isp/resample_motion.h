// Image resampler, the convolution scaler tvs_1_0 (downscale, colour conversion, depthwise and
// pointwise convolutions, activation curve, averaging) and projective motion estimation.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_irs_1_0_t (kernel identifier 16993): 56 bytes, 14 fields.
#define RUX_ISP_IRS_1_0_FIELDS(S, A)           \
  S(int32_t, enable, 0, 1, 1, 0)               \
  S(int32_t, passThrough, 0, 1, 0, 0)          \
  S(int32_t, block_height, 0, 16383, 0, 0)     \
  S(int32_t, block_width, 0, 16383, 0, 0)      \
  S(int32_t, top_left_x, 0, 16383, 0, 0)       \
  S(int32_t, top_left_y, 0, 16383, 0, 0)       \
  S(int32_t, interpolation_enable, 0, 1, 0, 0) \
  S(int32_t, unclipped_a_max, 0, 524287, 0, 0) \
  S(int32_t, mask_val_Y, 0, 4095, 0, 0)        \
  S(int32_t, mask_val_U, 0, 4095, 0, 0)        \
  S(int32_t, mask_val_V, 0, 4095, 0, 0)        \
  S(int32_t, mask_val_Z, 0, 4095, 0, 0)        \
  S(int32_t, coord_stride, 1, 2, 2, 0)         \
  S(int32_t, mode, 0, 4, 0, 0)
// Declares the record from the 14 scalar rows above. All are int32_t, so 14 × 4 = 56 bytes, the
// size passed here, and adding or dropping a row means changing that number too. Every row's no-op
// value is 0. By default enable is 1 and coord_stride is 2, the top of its 1–2 range, and every
// other field is 0. That includes block_width and block_height, even though their range runs to
// 16383. The four mask values share the range 0–4095, and mode takes 0–4.
RUX_ISP_RECORD_TYPE(irs_1_0, RUX_ISP_IRS_1_0_FIELDS, 56)

// jeb_rux_isp_pme_1_0_t (kernel identifier 51711): 8800 bytes, 16 fields.
#define RUX_ISP_PME_1_0_FIELDS(S, A)                                                             \
  S(int32_t, bypass, 0, 1, 0, 0)                                                                 \
  S(int32_t, frame_height, 0, 16383, 0, 0)                                                       \
  S(int32_t, frame_width, 0, 16383, 0, 0)                                                        \
  S(int32_t, search_range_y, 0, 31, 6, 0)                                                        \
  S(int32_t, search_range_x, 0, 31, 16, 0)                                                       \
  A(int32_t, dest_block_size_max_y, 4, 32, 128, table(kDestBlockSizeMaxY), all(0))               \
  S(int32_t, dest_block_size_max_x, 128, 255, 160, 0)                                            \
  S(int32_t, iy_dest_image_min, 0, 255, 2, 0)                                                    \
  S(int32_t, ix_dest_image_min, 0, 255, 0, 0)                                                    \
  A(int32_t, homography_matrix_0, 4, -4194304, 4194303, table(kHomographyMatrix0), all(0))       \
  A(int32_t, homography_matrix_1, 2, -33554432, 33554431, all(0), all(0))                        \
  A(int32_t, homography_matrix_2, 3, -2147483647, 2147483647, table(kHomographyMatrix2), all(0)) \
  S(int32_t, homography_confidence, 0, 255, 255, 0)                                              \
  S(int32_t, no_motion_confidence, 0, 255, 255, 0)                                               \
  A(int32_t, motion_complexity, 2176, 0, 3, all(1), all(0))                                      \
  S(int32_t, motion_complexity_bin_exp_y, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(pme_1_0, RUX_ISP_PME_1_0_FIELDS, 8800)

// jeb_rux_isp_tvs_1_0_t (kernel identifier 64291): 4384 bytes, 34 fields.
#define RUX_ISP_TVS_1_0_FIELDS(S, A)                                                    \
  S(int32_t, bypass, 0, 1, 0, 1)                                                        \
  S(int32_t, ds_bypass, 0, 1, 0, 1)                                                     \
  S(int32_t, metadata_bypass, 0, 1, 0, 1)                                               \
  S(int32_t, ds_factor_hor_int, 1, 6, 2, 1)                                             \
  S(int32_t, ds_factor_hor_frac, 0, 1023, 0, 0)                                         \
  S(int32_t, ds_factor_ver_int, 1, 6, 2, 1)                                             \
  S(int32_t, ds_factor_ver_frac, 0, 1023, 0, 0)                                         \
  S(int32_t, input_frame_width, 2, 65535, 1242, 65535)                                  \
  S(int32_t, input_frame_height, 2, 65535, 374, 65535)                                  \
  A(int32_t, csc_kernels, 9, -127, 127, table(kCscKernels), all(1))                     \
  S(int32_t, csc_kernels_shift, 0, 31, 0, 0)                                            \
  A(int32_t, csc_biases, 3, -127, 127, all(0), all(0))                                  \
  S(int32_t, csc_biases_shift_offset, 0, 10, 0, 0)                                      \
  S(int32_t, csc_data_shift, -32, 31, 0, 0)                                             \
  A(int32_t, conv_depth_kernels, 588, -127, 127, rule(fill_conv_depth_kernels), all(1)) \
  S(int32_t, conv_depth_kernels_shift, 0, 31, 0, 0)                                     \
  A(int32_t, conv_point_kernels, 360, -127, 127, rule(fill_conv_point_kernels), all(1)) \
  S(int32_t, conv_point_kernels_shift, 0, 31, 0, 0)                                     \
  A(int32_t, conv_biases, 30, -127, 127, all(0), all(0))                                \
  S(int32_t, conv_biases_shift_offset, 0, 12, 0, 0)                                     \
  S(int32_t, conv_data_shift, -32, 31, 4, 0)                                            \
  A(int32_t, cu_act_func_x, 15, 0, 511, table(kCuActFuncX), all(0))                     \
  A(int32_t, cu_act_func_y, 14, 0, 511, table(kCuActFuncY), all(0))                     \
  A(int32_t, cu_act_func_slope, 14, -2047, 2047, table(kCuActFuncSlope), all(0))        \
  S(int32_t, act_func_output_offset, -511, 511, -256, 0)                                \
  A(int32_t, avg_weights, 30, -127, 127, all(1), all(0))                                \
  A(int32_t, avg_weights_shift, 3, 0, 31, all(0), all(0))                               \
  A(int32_t, avg_biases, 3, -127, 127, all(0), all(0))                                  \
  A(int32_t, avg_biases_shift_offset, 3, 0, 13, all(0), all(0))                         \
  A(int32_t, avg_data_shift, 3, -32, 31, all(0), all(0))                                \
  S(int32_t, output_format_420, 0, 1, 1, 0)                                             \
  S(int32_t, output_bpp_scale, 1, 3, 3, 3)                                              \
  S(int32_t, metadata_avg_factor, 1, 255, 144, 128)                                     \
  S(int32_t, metadata_avg_shift, 7, 31, 24, 7)
RUX_ISP_RECORD_TYPE(tvs_1_0, RUX_ISP_TVS_1_0_FIELDS, 4384)
