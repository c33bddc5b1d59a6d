// Colour-space conversion: RGB to YUV matrices with chroma down-sampling, YUV to RGB converters
// and the small related kernels; the matrix, its normalisation and biases drive the conversion.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_sie_vcsc1_1_t (kernel identifier 5286): 92 bytes, 6 fields.
#define RUX_ISP_SIE_VCSC1_1_FIELDS(S, A)                                                    \
  S(int32_t, csc_enable, 0, 1, 1, 1)                                                        \
  A(int32_t, csc_matrix, 9, -1023, 1023, table(kCscMatrix), table(kCscMatrixNoop))          \
  S(int32_t, csc_matrix_norm, 1, 15, 10, 10)                                                \
  A(int32_t, csc_bias_vec, 3, -65535, 65535, all(0), all(0))                                \
  A(int32_t, cds_coeff_array, 8, -1023, 1023, table(kCdsCoeffArray), table(kCdsCoeffArray)) \
  S(int32_t, cds_coeff_array_norm, 1, 15, 4, 4)
// Declares the sie_vcsc1_1 record from the six entries above and gives 92 as its byte size. The
// size equals the entries' int32_t element total times four: 1 + 9 + 1 + 3 + 8 + 1 = 23 values,
// and 23 × 4 = 92. Each S entry lists a type, a name, a minimum, a maximum, a default and a no-op
// value. Each A entry adds an element count after the name. In the no-op column, csc_enable stays
// 1, csc_matrix switches to kCscMatrixNoop and the bias vector stays all zero. Both norms keep
// their defaults there, 10 for the matrix and 4 for the down-sampling coefficients.
RUX_ISP_RECORD_TYPE(sie_vcsc1_1, RUX_ISP_SIE_VCSC1_1_FIELDS, 92)

// jeb_rux_isp_vcr_3_1_t (kernel identifier 36035): 52 bytes, 5 fields.
#define RUX_ISP_VCR_3_1_FIELDS(S, A)                                                         \
  S(int32_t, enable, 0, 1, 1, 1)                                                             \
  S(int32_t, nb1, -8191, 8191, 0, 0)                                                         \
  S(int32_t, nb2, -8191, 8191, 0, 0)                                                         \
  S(int32_t, nb3, -8191, 8191, 0, 0)                                                         \
  A(int32_t, yuv2rgb_matrix, 9, -16383, 16383, table(kYuv2rgbMatrix), table(kYuv2rgbMatrix))
RUX_ISP_RECORD_TYPE(vcr_3_1, RUX_ISP_VCR_3_1_FIELDS, 52)

// jeb_rux_isp_vcr3_t (kernel identifier 32600): 8 bytes, 2 fields.
#define RUX_ISP_VCR3_FIELDS(S, A)          \
  S(int32_t, bypass_0_1, 0, 1, 1, 0)       \
  S(int32_t, input_format_420, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(vcr3, RUX_ISP_VCR3_FIELDS, 8)

// jeb_rux_isp_vcsc_2_0_t (kernel identifiers 6086, 13708 and 21802): 92 bytes, 6 fields.
#define RUX_ISP_VCSC_2_0_FIELDS(S, A)                                                               \
  A(int32_t, csc_c_matrix_arr, 9, -32767, 32767, table_s(kCscCMatrixArr), table_s(kCscCMatrixArrNoop)) \
  A(int32_t, csc_b_vec_arr, 3, -32767, 32767, all(0), all(0))                                       \
  A(int32_t, chroma_ds_coeff_arr, 8, 0, 3, table(kChromaDsCoeffArr), table(kChromaDsCoeffArrNoop))  \
  S(int32_t, chroma_ds_nf, 0, 4, 2, 4)                                                              \
  S(int32_t, enable, 0, 1, 1, 1)                                                                    \
  S(int32_t, uv_bin_output, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(vcsc_2_0, RUX_ISP_VCSC_2_0_FIELDS, 92)

// jeb_rux_isp_vmo_csc_t (kernel identifier 31704): 92 bytes, 6 fields.
#define RUX_ISP_VMO_CSC_FIELDS(S, A)                                               \
  A(int32_t, m_csc_c_matrix_arr, 9, -16383, 16383, table_s(kMCscCMatrixArr), keep) \
  A(int32_t, m_csc_b_vec_arr, 3, -8192, 8191, all(0), keep)                        \
  A(int32_t, m_chroma_ds_coeff_arr, 8, 0, 3, table(kMChromaDsCoeffArr), keep)      \
  S(int32_t, m_chroma_ds_nf, 0, 4, 2, keep)                                        \
  S(int32_t, m_bypass, 0, 1, 0, 1)                                                 \
  S(int32_t, m_uv_bin_output, 0, 1, 0, keep)
RUX_ISP_RECORD_TYPE(vmo_csc, RUX_ISP_VMO_CSC_FIELDS, 92)

// jeb_rux_isp_vmo_csc_yuv2rgb_t (kernel identifier 1391): 52 bytes, 3 fields.
#define RUX_ISP_VMO_CSC_YUV2RGB_FIELDS(S, A)                               \
  S(int32_t, coeff_shift, 0, 32767, 10, 0)                                 \
  A(int32_t, yuv_calibration, 3, 0, 32767, table(kYuvCalibration), all(0)) \
  A(int32_t, yuv2rgb_coef, 9, -32767, 32767, table(kYuv2rgbCoef), all(0))
RUX_ISP_RECORD_TYPE(vmo_csc_yuv2rgb, RUX_ISP_VMO_CSC_YUV2RGB_FIELDS, 52)

// jeb_rux_isp_vmo_csc2_t (kernel identifier 39659): 20 bytes, 3 fields.
#define RUX_ISP_VMO_CSC2_FIELDS(S, A)                              \
  S(int32_t, bypass_0_1, 0, 1, 0, 1)                               \
  S(int32_t, use_fir_flag, 0, 1, 1, keep)                          \
  A(int32_t, rgb2yuv_coef, 3, 0, 32767, table(kRgb2yuvCoef), keep)
RUX_ISP_RECORD_TYPE(vmo_csc2, RUX_ISP_VMO_CSC2_FIELDS, 20)

// jeb_rux_isp_vmo_vcr_t (kernel identifier 21834): 4 bytes, 1 fields.
#define RUX_ISP_VMO_VCR_FIELDS(S, A) \
  S(int32_t, bypass_0_1, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(vmo_vcr, RUX_ISP_VMO_VCR_FIELDS, 4)

// jeb_rux_isp_vmo_vcr2_t (kernel identifier 5194): 40 bytes, 10 fields.
#define RUX_ISP_VMO_VCR2_FIELDS(S, A)      \
  S(int32_t, bypass_0_1, 0, 1, 1, 0)       \
  S(int32_t, input_format_420, 0, 1, 0, 0) \
  S(int32_t, lpf_p0_c0, -255, 256, 0, 0)   \
  S(int32_t, lpf_p0_c1, -255, 256, 0, 256) \
  S(int32_t, lpf_p0_c2, -255, 256, 0, 0)   \
  S(int32_t, lpf_p0_c3, -255, 256, 0, 0)   \
  S(int32_t, lpf_p1_c0, -255, 256, 0, -16) \
  S(int32_t, lpf_p1_c1, -255, 256, 0, 144) \
  S(int32_t, lpf_p1_c2, -255, 256, 0, 144) \
  S(int32_t, lpf_p1_c3, -255, 256, 0, -16)
RUX_ISP_RECORD_TYPE(vmo_vcr2, RUX_ISP_VMO_VCR2_FIELDS, 40)

// jeb_rux_isp_vmo_vcsc_t (kernel identifier 60680): 76 bytes, 8 fields.
#define RUX_ISP_VMO_VCSC_FIELDS(S, A)                                      \
  S(int32_t, bypass, 0, 1, 0, 0)                                           \
  S(int32_t, gain, 0, 4, 0, 1)                                             \
  A(int32_t, coef_matrix, 12, -1023, 1023, all(0), table(kCoefMatrixNoop)) \
  S(int32_t, t0, -32767, 32767, 0, 0)                                      \
  S(int32_t, t1, -32767, 32767, 0, 0)                                      \
  S(int32_t, t2, -32767, 32767, 0, 0)                                      \
  S(int32_t, fir_alpha_h, 0, 341, 0, 0)                                    \
  S(int32_t, fir_alpha_v, 0, 341, 0, 0)
RUX_ISP_RECORD_TYPE(vmo_vcsc, RUX_ISP_VMO_VCSC_FIELDS, 76)

// jeb_rux_isp_vmo_vcsc_stills_t (kernel identifier 21171): the layout and ranges of jeb_rux_isp_vmo_vcsc_t.
RUX_ISP_ALIAS_TYPE(vmo_vcsc_stills, vmo_vcsc)

// jeb_rux_isp_vmo_vcsc_video_t (kernel identifier 11176): the layout and ranges of jeb_rux_isp_vmo_vcsc_t.
RUX_ISP_ALIAS_TYPE(vmo_vcsc_video, vmo_vcsc)
