// YUV noise reduction: the joint bilateral filter of vmo_vcud and the one- and two-band noise
// reduction of vmo_xnr4_m, vmo_xnr4_mh and xnr_dss (noise sigmas, low-pass kernels, radial model).
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_vmo_vcud_t (kernel identifier 17897): 644 bytes, 44 fields.
#define RUX_ISP_VMO_VCUD_FIELDS(S, A)                                                  \
  S(int32_t, bypass, 0, 1, 0, 0)                                                       \
  S(int32_t, chm_offset_u, -255, 255, 0, 0)                                            \
  S(int32_t, chm_offset_v, -255, 255, 0, 0)                                            \
  S(int32_t, chm_gain, 0, 5, 0, 0)                                                     \
  S(int32_t, lcs_th_low, 0, 255, 0, 0)                                                 \
  S(int32_t, lcs_th_high, 0, 255, 0, 0)                                                \
  A(int32_t, cu_lcs_x_points, 6, 0, 255, table(kCuLcsXPoints), all(0))                 \
  A(int32_t, cu_lcs_y_points, 5, 0, 255, table(kCuLcsYPoints), all(0))                 \
  A(int32_t, cu_lcs_slopes, 5, -2047, 2047, table(kCuLcsSlopes), all(0))               \
  A(int32_t, cu_noise_x_points, 7, 0, 255, table(kCuNoiseXPoints), all(0))             \
  A(int32_t, cu_noise_y_points, 6, 0, 255, table(kCuNoiseYPoints), all(0))             \
  A(int32_t, cu_noise_slopes, 6, -255, 255, table(kCuNoiseSlopes), all(0))             \
  A(int32_t, cu_radial_x_points, 6, 0, 255, table(kCuRadialXPoints), all(0))           \
  A(int32_t, cu_radial_y_points, 5, 0, 255, table(kCuRadialYPoints), all(0))           \
  A(int32_t, cu_radial_slopes, 5, -32767, 32767, table(kCuRadialSlopes), all(0))       \
  A(int32_t, cu_psdiv_lcs_x_points, 12, 0, 255, table(kCuPsdivLcsXPoints), all(0))     \
  A(int32_t, cu_psdiv_lcs_y_points, 11, 0, 255, all(0), all(0))                        \
  A(int32_t, cu_psdiv_lcs_slopes, 11, -32767, 32767, table(kCuPsdivLcsSlopes), all(0)) \
  A(int32_t, cu_psdiv_jbl_x_points, 12, 0, 1023, table(kCuPsdivJblXPoints), all(0))    \
  A(int32_t, cu_psdiv_jbl_y_points, 11, 0, 1023, table(kCuPsdivJblYPoints), all(0))    \
  A(int32_t, cu_psdiv_jbl_slopes, 11, -32767, 32767, table(kCuPsdivJblSlopes), all(0)) \
  A(int32_t, noise_beta, 9, -1023, 1023, table(kNoiseBeta), table(kNoiseBeta))         \
  A(int32_t, lpf_coefs, 6, -1023, 1023, table(kLpfCoefs), table(kLpfCoefs))            \
  S(int32_t, jbl_center_loc, 0, 1, 1, keep)                                            \
  S(int32_t, jbl_sigma_y, 0, 1023, 64, 0)                                              \
  S(int32_t, jbl_sigma_u, 0, 1023, 64, 0)                                              \
  S(int32_t, jbl_sigma_v, 0, 1023, 64, keep)                                           \
  S(int32_t, jbl_dist_epsilon, 0, 255, 1, keep)                                        \
  S(int32_t, jbl_noise_epsilon2, 0, 255, 1, keep)                                      \
  S(int32_t, jbl_exp2_min, 0, 255, 1, keep)                                            \
  S(int32_t, jbl_weight_th, 0, 1023, 20, keep)                                         \
  S(int32_t, upscale_only_en, 0, 1, 0, keep)                                           \
  S(int32_t, rad_en, 0, 1, 0, 0)                                                       \
  S(int32_t, rad_x_reset, -4095, 4095, 0, keep)                                        \
  S(int32_t, rad_y_reset, -4095, 4095, 0, keep)                                        \
  S(int32_t, rad_x2_reset, 0, 16777215, 0, keep)                                       \
  S(int32_t, rad_y2_reset, 0, 16777215, 0, keep)                                       \
  S(int32_t, rad_nf, 0, 8, 0, keep)                                                    \
  S(int32_t, rad_inv_r2, 0, 127, 0, keep)                                              \
  S(int32_t, rad_jbl_sigma_y, 0, 1023, 0, keep)                                        \
  S(int32_t, rad_jbl_sigma_u, 0, 1023, 0, keep)                                        \
  S(int32_t, rad_jbl_sigma_v, 0, 1023, 0, keep)                                        \
  S(int32_t, rad_jbl_dist_epsilon, 0, 255, 0, keep)                                    \
  S(int32_t, rad_jbl_noise_epsilon2, 0, 255, 0, keep)
// Each S entry lists type, name, minimum, maximum, default and no-op value, and each A entry adds
// an element count after the name, so the sizes can be checked by hand: 6 leading scalars, 17
// arrays totalling 134 elements and 21 trailing scalars give 161 int32 values, which is 4 × 161 =
// 644 bytes over 44 fields. In each x/y/slope triple, the x array holds one entry more than its y
// and slope arrays (6/5/5, 7/6/6, 12/11/11). rad_x2_reset and rad_y2_reset reach 16777215, which
// still fits in int32_t.
RUX_ISP_RECORD_TYPE(vmo_vcud, RUX_ISP_VMO_VCUD_FIELDS, 644)

// jeb_rux_isp_vmo_xnr4_m_t (kernel identifier 19837): 1528 bytes, 44 fields.
#define RUX_ISP_VMO_XNR4_M_FIELDS(S, A)                                     \
  S(int32_t, jbl_mf_bypass_y, 0, 1, 0, 0)                                   \
  S(int32_t, jbl_mf_bypass_c, 0, 1, 0, 0)                                   \
  S(int32_t, noise_sigma_mf_y_y, 0, 32767, 0, 0)                            \
  S(int32_t, noise_sigma_mf_y_s, 0, 32767, 0, 0)                            \
  S(int32_t, noise_sigma_mf_c_y, 0, 32767, 0, 0)                            \
  S(int32_t, noise_sigma_mf_c_u, 0, 32767, 0, 0)                            \
  S(int32_t, noise_sigma_mf_c_v, 0, 32767, 0, 0)                            \
  S(int32_t, rad_noise_sigma_mf_y_y, 0, 32767, 0, 0)                        \
  S(int32_t, rad_noise_sigma_mf_y_s, 0, 32767, 0, 0)                        \
  S(int32_t, rad_noise_sigma_mf_c_y, 0, 32767, 0, 0)                        \
  S(int32_t, rad_noise_sigma_mf_c_u, 0, 32767, 0, 0)                        \
  S(int32_t, rad_noise_sigma_mf_c_v, 0, 32767, 0, 0)                        \
  S(int32_t, noise_epsilon_mf_y_y, 0, 32767, 1, 0)                          \
  S(int32_t, noise_epsilon_mf_c_y, 0, 32767, 1, 0)                          \
  S(int32_t, noise_epsilon_mf_c_u, 0, 32767, 1, 0)                          \
  S(int32_t, noise_epsilon_mf_c_v, 0, 32767, 1, 0)                          \
  S(int32_t, rad_noise_epsilon_mf_y_y, 0, 32767, 1, 0)                      \
  S(int32_t, rad_noise_epsilon_mf_c_y, 0, 32767, 1, 0)                      \
  S(int32_t, rad_noise_epsilon_mf_c_u, 0, 32767, 1, 0)                      \
  S(int32_t, rad_noise_epsilon_mf_c_v, 0, 32767, 1, 0)                      \
  S(int32_t, jbl_weight_th_mf_y, 0, 32767, 1, 0)                            \
  S(int32_t, jbl_weight_th_mf_c, 0, 32767, 1, 0)                            \
  A(int32_t, lpf_mf_coef_y, 49, 0, 127, table(kLpfKernel7x7), all(0))       \
  A(int32_t, lpf_mf_coef_c, 49, 0, 127, table(kLpfKernel7x7), all(0))       \
  A(int32_t, range_weight_lut, 7, 0, 32767, table(kRangeWeightLut), all(0)) \
  S(int32_t, blend_mf_power_y, 0, 32767, 32767, 0)                          \
  S(int32_t, blend_mf_power_c, 0, 32767, 32767, 0)                          \
  S(int32_t, rad_blend_mf_power_y, -32767, 32767, 0, 0)                     \
  S(int32_t, rad_blend_mf_power_c, -32767, 32767, 0, 0)                     \
  S(int32_t, noise_beta_y_0, -2047, 2048, 2048, 0)                          \
  S(int32_t, noise_beta_u_0, -2047, 2048, 2048, 0)                          \
  S(int32_t, noise_beta_u_1, -2047, 2048, 0, 0)                             \
  S(int32_t, noise_beta_v_0, -2047, 2048, 2048, 0)                          \
  S(int32_t, noise_beta_v_2, -2047, 2048, 0, 0)                             \
  S(int32_t, rad_center_x, -16384, 16384, 0, 0)                             \
  S(int32_t, rad_center_y, -16384, 16384, 0, 0)                             \
  S(int32_t, rad_exp, 0, 23, 0, 0)                                          \
  A(int32_t, rad_lut, 128, 0, 32767, all(0), all(0))                        \
  A(int32_t, one_div_64_lut, 64, 0, 256, rule(fill_one_div_64_lut), all(0)) \
  S(int32_t, xcu_divsqrt_exp, 0, 15, 0, 0)                                  \
  S(int32_t, xcu_divsqrt_slp_a_res, 0, 31, 0, 0)                            \
  A(int32_t, xcu_divsqrt_offset, 16, 0, 32767, all(0), all(0))              \
  A(int32_t, xcu_divsqrt_slope, 16, -32767, 32767, all(0), all(0))          \
  A(int32_t, xcu_divsqrt_x, 17, 0, 32767, all(0), all(0))
RUX_ISP_RECORD_TYPE(vmo_xnr4_m, RUX_ISP_VMO_XNR4_M_FIELDS, 1528)

// jeb_rux_isp_vmo_xnr4_mh_t (kernel identifier 47865): 2472 bytes, 75 fields.
// Begins with the fields of jeb_rux_isp_vmo_xnr4_m_t (same ranges, defaults and no-op values).
#define RUX_ISP_VMO_XNR4_MH_FIELDS(S, A)                              \
  RUX_ISP_VMO_XNR4_M_FIELDS(S, A)                                     \
  S(int32_t, jbl_hf_bypass_c, 0, 1, 1, 0)                             \
  S(int32_t, noise_sigma_hf_c_y, 0, 32767, 0, 0)                      \
  S(int32_t, noise_sigma_hf_c_u, 0, 32767, 0, 0)                      \
  S(int32_t, noise_sigma_hf_c_v, 0, 32767, 0, 0)                      \
  S(int32_t, rad_noise_sigma_hf_c_y, 0, 32767, 0, 0)                  \
  S(int32_t, rad_noise_sigma_hf_c_u, 0, 32767, 0, 0)                  \
  S(int32_t, rad_noise_sigma_hf_c_v, 0, 32767, 0, 0)                  \
  S(int32_t, noise_epsilon_hf_c_y, 0, 32767, 1, 0)                    \
  S(int32_t, noise_epsilon_hf_c_u, 0, 32767, 1, 0)                    \
  S(int32_t, noise_epsilon_hf_c_v, 0, 32767, 1, 0)                    \
  S(int32_t, rad_noise_epsilon_hf_c_y, 0, 32767, 1, 0)                \
  S(int32_t, rad_noise_epsilon_hf_c_u, 0, 32767, 1, 0)                \
  S(int32_t, rad_noise_epsilon_hf_c_v, 0, 32767, 1, 0)                \
  A(int32_t, lpf_hf_coef_c, 49, 0, 127, table(kLpfKernel7x7), all(0)) \
  S(int32_t, jbl_weight_th_hf_c, 0, 32767, 1, 0)                      \
  S(int32_t, lcs_th_low, 0, 32767, 0, 0)                              \
  S(int32_t, lcs_th_high_delta, -32767, 32767, 0, 0)                  \
  S(int32_t, rad_lcs_th_low, -32767, 32767, 0, 0)                     \
  S(int32_t, rad_lcs_th_high_delta, -32767, 32767, 0, 0)              \
  S(int32_t, xcu_lcs_exp, 0, 15, 0, 0)                                \
  S(int32_t, xcu_lcs_slp_a_res, 0, 31, 0, 0)                          \
  A(int32_t, xcu_lcs_offset, 32, 0, 32767, all(0), all(0))            \
  A(int32_t, xcu_lcs_slope, 32, -32767, 32767, all(0), all(0))        \
  A(int32_t, xcu_lcs_x, 33, 0, 32767, all(0), all(0))                 \
  S(int32_t, nncu_hf_luma_blend_exp, 0, 15, 0, 0)                     \
  A(int32_t, nncu_hf_luma_blend_offset, 64, 0, 32767, all(0), all(0)) \
  S(int32_t, nncu_hf_luma_blend_x_0, 0, 32767, 0, 0)                  \
  S(int32_t, nncu_hf_luma_blend_x_max, 0, 32767, 0, 0)                \
  S(int32_t, hf_luma_power, 0, 32767, 1, 0)                           \
  S(int32_t, rad_hf_luma_power, 0, 32767, 1, 0)                       \
  S(int32_t, blend_hf_power_c, 0, 32767, 32767, 0)
RUX_ISP_RECORD_TYPE(vmo_xnr4_mh, RUX_ISP_VMO_XNR4_MH_FIELDS, 2472)

// jeb_rux_isp_xnr_dss_t (kernel identifier 42418): 1952 bytes, 56 fields.
// Begins with the fields of jeb_rux_isp_vmo_xnr4_m_t (same ranges, defaults and no-op values).
#define RUX_ISP_XNR_DSS_FIELDS(S, A)                           \
  RUX_ISP_VMO_XNR4_M_FIELDS(S, A)                              \
  S(int32_t, lcs_th_low, 0, 32767, 0, 0)                       \
  S(int32_t, lcs_th_high_delta, -32767, 32767, 0, 0)           \
  S(int32_t, rad_lcs_th_low, -32767, 32767, 0, 0)              \
  S(int32_t, rad_lcs_th_high_delta, -32767, 32767, 0, 0)       \
  S(int32_t, xcu_lcs_exp, 0, 15, 0, 0)                         \
  S(int32_t, xcu_lcs_slp_a_res, 0, 31, 0, 0)                   \
  A(int32_t, xcu_lcs_offset, 32, 0, 32767, all(0), all(0))     \
  A(int32_t, xcu_lcs_slope, 32, -32767, 32767, all(0), all(0)) \
  A(int32_t, xcu_lcs_x, 33, 0, 32767, all(0), all(0))          \
  S(int32_t, hf_luma_power, 0, 32767, 1, 0)                    \
  S(int32_t, blend_hf_power_y, 0, 32767, 32767, 0)             \
  S(int32_t, blend_hf_power_c, 0, 32767, 32767, 0)
RUX_ISP_RECORD_TYPE(xnr_dss, RUX_ISP_XNR_DSS_FIELDS, 1952)
