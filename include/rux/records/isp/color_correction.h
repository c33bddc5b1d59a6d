// Colour correction records: 3 x 3 matrices mapping sensor colour to the output space, per hue
// sector in the advanced generations, and the matrices of the statistics path.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// acm_1_1: colour correction per hue sector (24 sectors of 3 x 3 matrices) with companding; only
// the bypass has a no-op value.
#define RUX_ISP_ACM_1_1_FIELDS(S, A)                                                   \
  S(int32_t, bypass, 0, 1, 0, 1)                                                       \
  S(int32_t, enable_chroma_lut, 0, 1, 1, keep)                                         \
  S(int32_t, enable_luma_lut, 0, 1, 1, keep)                                           \
  S(int32_t, enable_negative_pixels, 0, 1, 0, keep)                                    \
  S(int32_t, enable_chroma_low_light_mode, 0, 1, 0, keep)                              \
  S(int32_t, enable_luma_low_light_mode, 0, 1, 0, keep)                                \
  S(int32_t, num_of_sectors, 1, 24, 4, keep)                                           \
  A(int32_t, chromagrid2uniformlut_cu_x, 9, 0, 4095, all(0), keep)                     \
  A(int32_t, chromagrid2uniformlut_cu_a, 8, -8192, 8191, all(0), keep)                 \
  A(int32_t, lumagrid2uniformlut_cu_x, 9, 0, 4095, all(0), keep)                       \
  A(int32_t, lumagrid2uniformlut_cu_a, 8, -8192, 8191, all(0), keep)                   \
  A(int32_t, ccm_matrix_arr, 216, -8192, 8191, all(0), keep)                           \
  A(int32_t, hue_boundary_arr, 24, 0, 12288, all(0), keep)                             \
  A(int32_t, ccm_index_arr, 25, 0, 23, all(0), keep)                                   \
  S(int32_t, offr, -4095, 4095, 0, keep)                                               \
  S(int32_t, offg, -4095, 4095, 0, keep)                                               \
  S(int32_t, offb, -4095, 4095, 0, keep)                                               \
  A(int32_t, luma_coeff_arr, 3, 0, 255, all(0), keep)                                  \
  A(int32_t, adapt_chroma_lut, 81, 0, 511, all(0), keep)                               \
  A(int32_t, adapt_luma_lut, 81, -4096, 4095, all(0), keep)                            \
  S(int32_t, enable_low_light_mode, 0, 1, 1, keep)                                     \
  S(int32_t, enable_compand, 0, 1, 0, keep)                                            \
  A(int32_t, cu_compression_x, 13, 0, 16777215, table(kCompandingX), keep)             \
  A(int32_t, cu_compression_y, 12, 0, 32767, table(kCompandingY), keep)                \
  A(int32_t, cu_compression_slope, 12, 0, 32767, table(kCompandingSlope), keep)        \
  A(int32_t, cu_decompression_x, 13, 0, 32767, table(kDecompandingX), keep)            \
  A(int32_t, cu_decompression_y, 12, 0, 16777215, table(kDecompandingY), keep)         \
  A(int32_t, cu_decompression_slope, 12, 0, 67108863, table(kDecompandingSlope), keep) \
  S(int32_t, linear_pedestal, 0, 16777215, 0, keep)                                    \
  S(int32_t, use_pedestal, 0, 1, 0, keep)
// The last argument, 2208, is the record's size in bytes, and it equals the number of int32_t
// elements in the field list times four. The list has 7 scalars, then arrays of 9, 8, 9, 8, 216,
// 24 and 25, then 3 scalars, arrays of 3, 81 and 81, 2 scalars, six companding arrays totalling
// 74, and 2 more scalars. That makes 552 values, and 552 × 4 = 2208. The 216 matrix entries are 24
// sectors × 9, and every ccm_index_arr entry is bounded to 0..23, which fits one of those 24
// sectors. Adding or resizing a field changes this sum, so this size must change with it.
RUX_ISP_RECORD_TYPE(acm_1_1, RUX_ISP_ACM_1_1_FIELDS, 2208)

// ccm_3a_2_0: colour correction matrix of the statistics path; the no-op values are the defaults.
#define RUX_ISP_CCM_3A_2_0_FIELDS(S, A)                    \
  A(int32_t, gain_cx, 8, 256, 1279, all(256), all(256))    \
  A(int32_t, m_1x, 4, -511, 511, table(kM1x), table(kM1x)) \
  A(int32_t, m_2x, 4, -511, 511, table(kM2x), table(kM2x)) \
  A(int32_t, m_3x, 4, -511, 511, table(kM3x), table(kM3x)) \
  A(int32_t, c_x, 4, -511, 511, table(kCx), table(kCx))    \
  S(int32_t, sensor_mode, 0, 2, 1, 1)                      \
  RUX_REC_4X4(S, int32_t, pat_, 0, 7, 0, 0)
RUX_ISP_RECORD_TYPE(ccm_3a_2_0, RUX_ISP_CCM_3A_2_0_FIELDS, 164)

// vmo_3a_ccm: the older statistics-path colour matrix; no no-op values.
#define RUX_ISP_VMO_3A_CCM_FIELDS(S, A)             \
  A(int32_t, gain_cx, 8, 256, 1279, all(256), keep) \
  A(int32_t, m_1x, 4, -512, 511, all(0), keep)      \
  A(int32_t, m_2x, 4, -512, 511, all(0), keep)      \
  A(int32_t, m_3x, 4, -512, 511, all(0), keep)      \
  A(int32_t, c_0x, 8, -512, 511, all(0), keep)      \
  A(int32_t, c_1x, 8, -512, 511, all(0), keep)      \
  A(int32_t, c_2x, 8, -512, 511, all(0), keep)      \
  A(int32_t, c_3x, 8, -512, 511, all(0), keep)      \
  S(int32_t, sensor_mode, 0, 2, 0, keep)            \
  S(int32_t, ccm_ycalc_en, 0, 1, 0, keep)           \
  RUX_REC_4X4(S, int32_t, pat_, 0, 7, 0, keep)
RUX_ISP_RECORD_TYPE(vmo_3a_ccm, RUX_ISP_VMO_3A_CCM_FIELDS, 280)

// vmo_acm: the first 21 fields of acm_1_1 with the m_ prefix; the no-op values switch the look-up
// tables off.
#define RUX_ISP_VMO_ACM_FIELDS(S, A)                                       \
  S(int32_t, m_acm_bypass, 0, 1, 0, 0)                                     \
  S(int32_t, m_enable_chroma_lut, 0, 1, 1, 0)                              \
  S(int32_t, m_enable_luma_lut, 0, 1, 1, 0)                                \
  S(int32_t, m_enable_negative_pixels, 0, 1, 0, keep)                      \
  S(int32_t, m_enable_chroma_low_light_mode, 0, 1, 0, 0)                   \
  S(int32_t, m_enable_luma_low_light_mode, 0, 1, 0, 0)                     \
  S(int32_t, m_num_of_sectors, 1, 24, 4, keep)                             \
  A(int32_t, m_chromagrid2uniformlut_cu_x, 9, 0, 4095, all(0), all(0))     \
  A(int32_t, m_chromagrid2uniformlut_cu_a, 8, -8192, 8191, all(0), all(0)) \
  A(int32_t, m_lumagrid2uniformlut_cu_x, 9, 0, 4095, all(0), all(0))       \
  A(int32_t, m_lumagrid2uniformlut_cu_a, 8, -8192, 8191, all(0), all(0))   \
  A(int32_t, m_ccm_matrix_arr, 216, -8192, 8191, all(0), all(0))           \
  A(int32_t, m_hue_boundary_arr, 24, 0, 12288, all(0), all(0))             \
  A(int32_t, m_ccm_index_arr, 25, 0, 23, all(0), all(0))                   \
  S(int32_t, m_offr, -4095, 4095, 0, 0)                                    \
  S(int32_t, m_offg, -4095, 4095, 0, 0)                                    \
  S(int32_t, m_offb, -4095, 4095, 0, 0)                                    \
  A(int32_t, m_luma_coeff_arr, 3, 0, 255, all(0), all(0))                  \
  A(int32_t, m_adapt_chroma_lut, 81, 0, 511, all(0), all(0))               \
  A(int32_t, m_adapt_luma_lut, 81, -4096, 4095, all(0), all(0))            \
  S(int32_t, m_enable_low_light_mode, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(vmo_acm, RUX_ISP_VMO_ACM_FIELDS, 1900)

// vmo_ccm: 3 x 3 colour matrix with offsets; the no-op matrix has 1 on its diagonal.
#define RUX_ISP_VMO_CCM_FIELDS(S, A)                                                               \
  S(int32_t, bypass, 0, 1, 1, 1)                                                                   \
  S(int32_t, nb1, -8191, 8191, 0, 0)                                                               \
  S(int32_t, nb2, -8191, 8191, 0, 0)                                                               \
  S(int32_t, nb3, -8191, 8191, 0, 0)                                                               \
  A(int32_t, configuration_matrix, 9, -16383, 16383, table(kCcmIdentity), table(kCcmUnitDiagonal))
RUX_ISP_RECORD_TYPE(vmo_ccm, RUX_ISP_VMO_CCM_FIELDS, 52)
