// Multi-frame compositing (mrc_1_0: search ranges, motion bias tables, radial noise model,
// alignment and SAD limits) and the small exy filter.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_exy_t (kernel identifier 35008): 16 bytes, 3 fields.
#define RUX_ISP_EXY_FIELDS(S, A)                      \
  S(int32_t, bypass, 0, 1, 1, 0)                      \
  A(int32_t, Coef, 2, 0, 32767, table(kCoef), all(0)) \
  S(int32_t, NS_shift, 0, 7, 3, 0)
// The 16 passed here is four int32_t values of four bytes each: bypass, the two Coef entries and
// NS_shift. Those four values make up the three fields. After each name come minimum, maximum,
// default and no-op value, with an entry count first in A rows. So Coef takes its defaults from
// the kCoef table, keeps each entry in 0..32767 and becomes all zero in the no-op form. NS_shift
// defaults to 3 within 0..7. Growing Coef by one entry would make the record 20 bytes and four
// fields' worth of values five.
RUX_ISP_RECORD_TYPE(exy, RUX_ISP_EXY_FIELDS, 16)

// jeb_rux_isp_mrc_1_0_t (kernel identifier 57534): 2224 bytes, 44 fields.
#define RUX_ISP_MRC_1_0_FIELDS(S, A)                                 \
  S(int32_t, bypass, 0, 1, 0, 0)                                     \
  S(int32_t, reference_image_bittage, 0, 2, 2, 0)                    \
  S(int32_t, low_res_search_range_y, 0, 5, 3, 0)                     \
  S(int32_t, low_res_search_range_x, 0, 8, 8, 0)                     \
  S(int32_t, invalid_search_edge_y, 0, 1, 0, 0)                      \
  S(int32_t, invalid_search_edge_x, 0, 1, 0, 0)                      \
  S(int32_t, SAD_chroma_weight, 0, 255, 0, 0)                        \
  S(int32_t, std_thr_flat, 0, 16383, 800, 0)                         \
  S(int32_t, std_thr_info, 0, 16383, 6800, 0)                        \
  S(int32_t, alpha_confidence, 0, 255, 77, 0)                        \
  A(int32_t, center_motion_bias_LUT, 18, 0, 255, all(0), all(0))     \
  A(int32_t, neighbor_motion_bias_LUT, 18, 0, 255, all(0), all(0))   \
  A(int32_t, full_res_center_bias_LUT, 18, 0, 255, all(0), all(0))   \
  A(int32_t, full_res_neighbor_bias_LUT, 18, 0, 255, all(0), all(0)) \
  S(int32_t, motion_magnitude_low, 0, 255, 40, 0)                    \
  S(int32_t, motion_magnitude_coeff, 0, 65535, 5427, 0)              \
  S(int32_t, motion_magnitude_platau, 0, 255, 85, 0)                 \
  S(int32_t, rad_sqr_prec_reduction, 0, 10, 6, keep)                 \
  S(int32_t, ry_initial, -8192, 8191, 1080, keep)                    \
  S(int32_t, rx_initial, -8192, 8191, 1920, keep)                    \
  A(int32_t, nm_R_xcu, 128, 0, 32767, all(0), keep)                  \
  A(int32_t, nm_Y_xcu, 128, -32768, 32767, all(0), keep)             \
  A(int32_t, nm_C_xcu, 128, -32768, 32767, all(0), keep)             \
  S(int32_t, nm_Y_log_est_min, 0, 32767, 0, keep)                    \
  S(int32_t, nm_Y_log_est_max, 0, 32767, 16683, keep)                \
  S(int32_t, nm_C_log_est_min, 0, 32767, 0, keep)                    \
  S(int32_t, nm_C_log_est_max, 0, 32767, 32661, keep)                \
  S(int32_t, nm_lut_frac, 1, 15, 13, keep)                           \
  S(int32_t, nm_idx_frac, 1, 15, 4, keep)                            \
  A(int32_t, nm_pow, 64, -32768, 32767, rule(fill_nm_pow), keep)     \
  S(int32_t, nm_pow_frac, 1, 15, 11, keep)                           \
  S(int32_t, nm_shift_num, 0, 15, 9, keep)                           \
  S(int32_t, nm_Y_alpha, 0, 32767, 8474, 0)                          \
  S(int32_t, nm_C_alpha, 0, 32767, 2873, 0)                          \
  S(int32_t, co_var_thres, 0, 32767, 0, 0)                           \
  S(int32_t, co_var_gain, 0, 32767, 12000, 0)                        \
  S(int32_t, alignment_control, 0, 255, 64, 0)                       \
  S(int32_t, alignment_confidence_control, 0, 255, 64, 0)            \
  S(int32_t, min_normed_sad, 0, 8191, 25, 0)                         \
  S(int32_t, max_normed_sad, 0, 8191, 8191, 0)                       \
  S(int32_t, min_normed_sad_c, 0, 8191, 25, 0)                       \
  S(int32_t, max_normed_sad_c, 0, 8191, 8191, 0)                     \
  S(int32_t, input_bpp, 0, 2, 2, 0)                                  \
  S(int32_t, output_bpp, 0, 2, 2, 0)
RUX_ISP_RECORD_TYPE(mrc_1_0, RUX_ISP_MRC_1_0_FIELDS, 2224)
