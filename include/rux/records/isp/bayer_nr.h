// Bayer noise reduction records: a noise model driven by gains and radius, and the non-local-means
// filters that average similar Bayer patches according to it.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// b2i_bnr_1_0: Bayer noise model and radial shading of the noise estimate; the no-op value sets
// enable to 1.
#define RUX_ISP_B2I_BNR_1_0_FIELDS(S, A)                                            \
  S(int32_t, enable, 0, 1, 0, 1)                                                    \
  S(int32_t, bayer_noise_mod_poiss_coeff, 0, 2047, 256, keep)                       \
  S(int32_t, bayer_noise_mod_gauss_coeff, 0, 131071, 256, keep)                     \
  S(int32_t, bayer_noise_mod_gain_gr, 0, 16383, 1024, keep)                         \
  S(int32_t, bayer_noise_mod_gain_r, 0, 16383, 1024, keep)                          \
  S(int32_t, bayer_noise_mod_gain_b, 0, 16383, 1024, keep)                          \
  S(int32_t, bayer_noise_mod_gain_gb, 0, 16383, 1024, keep)                         \
  A(int32_t, bayer_noise_spatial_Gcoeff, 4, 0, 1023, table(kSpatialGCoeff), keep)   \
  A(int32_t, bayer_noise_spatial_Rbcoeff, 3, 0, 1023, table(kSpatialRbCoeff), keep) \
  S(int32_t, psdy_noise_th, 0, 1, 1, keep)                                          \
  S(int32_t, radial_x_initial, -32767, 32767, 0, keep)                              \
  S(int32_t, radial_y_initial, -32767, 32767, 0, keep)                              \
  S(int32_t, radial_coords_prec_reduc, 0, 31, 7, keep)                              \
  A(int32_t, cu_radial_coeff_gr_x, 6, 0, 255, all(0), keep)                         \
  A(int32_t, cu_radial_coeff_gr_y, 5, 0, 1023, all(0), keep)                        \
  A(int32_t, cu_radial_coeff_gr_slope, 5, -4095, 4095, all(0), keep)                \
  A(int32_t, cu_radial_coeff_r_x, 6, 0, 255, all(0), keep)                          \
  A(int32_t, cu_radial_coeff_r_y, 5, 0, 1023, all(0), keep)                         \
  A(int32_t, cu_radial_coeff_r_slope, 5, -4095, 4095, all(0), keep)                 \
  A(int32_t, cu_radial_coeff_b_x, 6, 0, 255, all(0), keep)                          \
  A(int32_t, cu_radial_coeff_b_y, 5, 0, 1023, all(0), keep)                         \
  A(int32_t, cu_radial_coeff_b_slope, 5, -4095, 4095, all(0), keep)                 \
  A(int32_t, cu_radial_coeff_gb_x, 6, 0, 255, all(0), keep)                         \
  A(int32_t, cu_radial_coeff_gb_y, 5, 0, 1023, all(0), keep)                        \
  A(int32_t, cu_radial_coeff_gb_slope, 5, -4095, 4095, all(0), keep)
// The 328 matches the fields' total size: 7 scalars, 7 spatial coefficients and 4 more scalars,
// then four channels of radial coefficients with 6 x, 5 y and 5 slope entries each (64). That
// gives 82 four-byte int32_t values, so each element added or removed moves the total by four
// bytes. Each S entry reads type, name, lower bound, upper bound, default, no-op value, and each A
// entry puts its element count after the name. enable is the only field with a no-op value of its
// own: it is 0 in the default record and 1 in the no-op record, while every other field is keep.
RUX_ISP_RECORD_TYPE(b2i_bnr_1_0, RUX_ISP_B2I_BNR_1_0_FIELDS, 328)

// Edge, slope and variance detection of the generation-3 Bayer non-local means.
#define RUX_ISP_BNLM3_DETECTION_FIELDS(S, A)                                      \
  S(int32_t, run_on_y, 0, 1, 0, 0)                                                \
  S(int32_t, hv_edge_density_thr, 0, 4095, 0, 0)                                  \
  S(int32_t, minmax_hv_edge_density_thr, 0, 1023, 0, 0)                           \
  S(int32_t, d_edge_density_thr, 0, 4095, 0, 0)                                   \
  S(int32_t, minmax_d_edge_density_thr, 0, 1023, 0, 0)                            \
  S(int32_t, sigma_flat, 0, 65535, 0, 0)                                          \
  S(int32_t, sigma_slope, 0, 65535, 0, 0)                                         \
  S(int32_t, sigma_edge, 0, 65535, 0, 0)                                          \
  S(int32_t, sigma_texture, 0, 65535, 0, 0)                                       \
  S(int32_t, delta_flat, 0, 1023, 0, 0)                                           \
  S(int32_t, delta_slope, 0, 1023, 0, 0)                                          \
  S(int32_t, delta_edge, 0, 1023, 0, 0)                                           \
  S(int32_t, delta_texture, 0, 1023, 0, 0)                                        \
  S(int32_t, alpha_flat, 0, 32, 0, 0)                                             \
  S(int32_t, alpha_slope, 0, 32, 0, 0)                                            \
  S(int32_t, alpha_edge, 0, 32, 0, 0)                                             \
  S(int32_t, alpha_texture, 0, 32, 0, 0)                                          \
  S(int32_t, sigma_s, 0, 128, 0, 0)                                               \
  S(int32_t, sigma_s_b, 0, 128, 0, 0)                                             \
  S(int32_t, sigma_s_a, 0, 128, 0, 0)                                             \
  S(int32_t, rx_sqr_start, 0, 65535, 0, 0)                                        \
  S(int32_t, ry_sqr_start, 0, 65535, 0, 0)                                        \
  S(int32_t, coordinates_shift, 0, 7, 0, 0)                                       \
  S(int32_t, color_penalty_weight, 0, 63, 0, 0)                                   \
  S(int32_t, alpha_i_max, 0, 1, 1, 0)                                             \
  A(int32_t, cu_ed_measure_x, 4, 0, 127, table(kEdMeasureX), all(0))              \
  A(int32_t, cu_ed_measure_y, 3, 0, 64, table(kEdMeasureY), all(0))               \
  A(int32_t, cu_ed_measure_slope, 3, -4096, 4095, table(kEdMeasureSlope), all(0)) \
  A(int32_t, cu_ed_dir_measure_x, 4, 0, 64, all(0), all(0))                       \
  A(int32_t, cu_ed_dir_measure_y, 3, 0, 64, all(0), all(0))                       \
  A(int32_t, cu_ed_dir_measure_slope, 3, -4096, 4095, all(0), all(0))             \
  A(int32_t, cu_lin_slope_measure_x, 4, 0, 262143, all(0), all(0))                \
  A(int32_t, cu_lin_slope_measure_y, 3, 0, 64, all(0), all(0))                    \
  A(int32_t, cu_lin_slope_measure_slope, 3, -4096, 4095, all(0), all(0))          \
  A(int32_t, cu_lin_slope_edge_measure_x, 4, 0, 262143, all(0), all(0))           \
  A(int32_t, cu_lin_slope_edge_measure_y, 3, 0, 64, all(0), all(0))               \
  A(int32_t, cu_lin_slope_edge_measure_slope, 3, -4096, 4095, all(0), all(0))     \
  A(int32_t, cu_var_measure_x, 4, 0, 131071, all(0), all(0))                      \
  A(int32_t, cu_var_measure_y, 3, 0, 64, all(0), all(0))                          \
  A(int32_t, cu_var_measure_slope, 3, -4096, 4095, all(0), all(0))                \
  A(int32_t, cu_var_edge_measure_x, 4, 0, 131071, all(0), all(0))                 \
  A(int32_t, cu_var_edge_measure_y, 3, 0, 64, all(0), all(0))                     \
  A(int32_t, cu_var_edge_measure_slope, 3, -4096, 4095, all(0), all(0))           \
  A(int32_t, cu_alpha_i_x, 4, 0, 32767, all(0), all(0))                           \
  A(int32_t, cu_alpha_i_y, 3, 0, 32, all(0), all(0))                              \
  A(int32_t, cu_alpha_i_slope, 3, -2048, 2047, all(0), all(0))

// Radial start, noise model and companding of the generation-3 Bayer non-local means.
#define RUX_ISP_BNLM3_NOISE_MODEL_FIELDS(S, A)                                                \
  S(int32_t, start_col, -16384, 16384, 0, 0)                                                  \
  S(int32_t, start_row, -16384, 16384, 0, 0)                                                  \
  S(int32_t, delta_y_counter, 0, 127, 0, 0)                                                   \
  S(int32_t, delta_x_counter, 0, 127, 0, 0)                                                   \
  A(int32_t, cu_nm_patch_x, 10, 0, 65535, table(kNmKnotsX), all(0))                           \
  A(int32_t, cu_nm_patch_y, 9, 0, 1023, all(0), all(0))                                       \
  A(int32_t, cu_nm_patch_slope, 9, -65536, 65535, table(kNmPatchSlope), all(0))               \
  A(int32_t, cu_nm_block_x, 10, 0, 524287, table(kNmKnotsX), all(0))                          \
  A(int32_t, cu_nm_block_y, 9, 0, 1023, all(0), all(0))                                       \
  A(int32_t, cu_nm_block_slope, 9, -65536, 65535, table(kNmBlockSlope), all(0))               \
  A(int32_t, cu_input_compression_x, 16, 0, 32767, table(kInputCompressionX), all(0))         \
  A(int32_t, cu_input_compression_y, 15, 0, 4095, table(kInputCompressionY), all(0))          \
  A(int32_t, cu_input_compression_slope, 15, 0, 65535, table(kInputCompressionSlope), all(0)) \
  A(int32_t, cu_input_decompression_x, 16, 0, 32767, evenly_spaced(32767, 15), all(0))        \
  A(int32_t, cu_input_decompression_y, 15, 0, 8388607, evenly_spaced(32767, 15), all(0))      \
  A(int32_t, cu_input_decompression_slope, 15, 0, 65535, all(32), all(0))                     \
  A(int32_t, cu_output_compression_x, 16, 0, 8388607, evenly_spaced(32767, 15), all(0))       \
  A(int32_t, cu_output_compression_y, 15, 0, 32767, evenly_spaced(32767, 15), all(0))         \
  A(int32_t, cu_output_compression_slope, 15, 0, 65535, all(32), all(0))                      \
  S(int32_t, nm_norm_scale, 0, 7, 0, 0)

// bnlm_3_0: Bayer non-local means, generation 3; the no-op record is all zero.
#define RUX_ISP_BNLM_3_0_FIELDS(S, A)                               \
  S(int32_t, bayer_fmt, 0, 3, 0, 0)                                 \
  S(int32_t, bypass, 0, 1, 0, 0)                                    \
  RUX_ISP_BNLM3_DETECTION_FIELDS(S, A)                              \
  A(int32_t, cu_lsc_coeff_gr_x, 6, 0, 255, all(0), all(0))          \
  A(int32_t, cu_lsc_coeff_gr_y, 5, 0, 1023, all(0), all(0))         \
  A(int32_t, cu_lsc_coeff_gr_slope, 5, -4096, 4095, all(0), all(0)) \
  A(int32_t, cu_lsc_coeff_r_x, 6, 0, 255, all(0), all(0))           \
  A(int32_t, cu_lsc_coeff_r_y, 5, 0, 1023, all(0), all(0))          \
  A(int32_t, cu_lsc_coeff_r_slope, 5, -4096, 4095, all(0), all(0))  \
  A(int32_t, cu_lsc_coeff_b_x, 6, 0, 255, all(0), all(0))           \
  A(int32_t, cu_lsc_coeff_b_y, 5, 0, 1023, all(0), all(0))          \
  A(int32_t, cu_lsc_coeff_b_slope, 5, -4096, 4095, all(0), all(0))  \
  A(int32_t, cu_lsc_coeff_gb_x, 6, 0, 255, all(0), all(0))          \
  A(int32_t, cu_lsc_coeff_gb_y, 5, 0, 1023, all(0), all(0))         \
  A(int32_t, cu_lsc_coeff_gb_slope, 5, -4096, 4095, all(0), all(0)) \
  RUX_ISP_BNLM3_NOISE_MODEL_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(bnlm_3_0, RUX_ISP_BNLM_3_0_FIELDS, 1440)

// bnlm_3_1: the bnlm_3_0 record and values.
RUX_ISP_ALIAS_TYPE(bnlm_3_1, bnlm_3_0)
#define RUX_ISP_BNLM_3_1_VALUES(V)               \
  RUX_REC_BASE_NOOPS(RUX_ISP_BNLM_3_0_FIELDS, V)

// bnlm_3_2: the bnlm_3_0 record and values.
RUX_ISP_ALIAS_TYPE(bnlm_3_2, bnlm_3_0)
#define RUX_ISP_BNLM_3_2_VALUES(V)               \
  RUX_REC_BASE_NOOPS(RUX_ISP_BNLM_3_0_FIELDS, V)

// bnlm_3_3: bnlm_3_0 without the shading config units, with four shading tables at the end; only
// the bypass has a no-op value.
#define RUX_ISP_BNLM_3_3_FIELDS(S, A)                          \
  S(int32_t, bayer_fmt, 0, 3, 0, keep)                         \
  S(int32_t, bypass, 0, 1, 0, 1)                               \
  RUX_REC_WITHOUT_NOOP(RUX_ISP_BNLM3_DETECTION_FIELDS, S, A)   \
  RUX_REC_WITHOUT_NOOP(RUX_ISP_BNLM3_NOISE_MODEL_FIELDS, S, A) \
  A(int32_t, lsc_coeff_lut_gr, 32, 0, 1023, all(0), keep)      \
  A(int32_t, lsc_coeff_lut_gb, 32, 0, 1023, all(0), keep)      \
  A(int32_t, lsc_coeff_lut_r, 32, 0, 1023, all(0), keep)       \
  A(int32_t, lsc_coeff_lut_b, 32, 0, 1023, all(0), keep)
RUX_ISP_RECORD_TYPE(bnlm_3_3, RUX_ISP_BNLM_3_3_FIELDS, 1696)

// vmo_bnlm: the older Bayer non-local means; its no-op value leaves m_bypass at 0.
#define RUX_ISP_VMO_BNLM_FIELDS(S, A)                            \
  A(int32_t, div_unit_slope, 15, -970, 0, all(0), keep)          \
  A(int32_t, div_unit_x, 16, 0, 65535, all(0), keep)             \
  A(int32_t, div_unit_y, 15, 0, 1023, all(0), keep)              \
  S(int32_t, m_bypass, 0, 1, 0, 0)                               \
  A(int32_t, m_bcandshift1, 4, 0, 15, all(0), keep)              \
  A(int32_t, m_bcandshift2, 4, 0, 15, all(0), keep)              \
  A(int32_t, m_bcandsubflag, 4, 0, 1, all(0), keep)              \
  A(int32_t, m_ccandshift1, 4, 0, 15, all(0), keep)              \
  A(int32_t, m_ccandshift2, 4, 0, 15, all(0), keep)              \
  A(int32_t, m_ccandsubflag, 4, 0, 1, all(0), keep)              \
  A(int32_t, m_candconstellation, 2, 0, 1, all(0), keep)         \
  A(int32_t, m_dcandshift1, 4, 0, 10, all(0), keep)              \
  A(int32_t, m_dcandshift2, 4, 1, 10, all(1), keep)              \
  A(int32_t, m_dcandsubflag, 4, 0, 1, all(0), keep)              \
  A(int32_t, m_detail_radial_lut_f1, 12, 0, 1, all(0), keep)     \
  A(int32_t, m_detail_radial_lut_f2, 12, 0, 1, all(0), keep)     \
  A(int32_t, m_detail_radial_lut_s1, 12, 0, 15, all(0), keep)    \
  A(int32_t, m_detail_radial_lut_s2, 12, 0, 15, all(0), keep)    \
  A(int32_t, m_detail_radial_lut_s3, 12, 0, 15, all(0), keep)    \
  A(int32_t, m_detail_radial_lut_v, 12, 0, 65535, all(0), keep)  \
  A(int32_t, m_exp_lut_f1, 12, 0, 1, all(0), keep)               \
  A(int32_t, m_exp_lut_f2, 12, 0, 1, all(0), keep)               \
  A(int32_t, m_exp_lut_o, 12, 0, 1023, all(0), keep)             \
  A(int32_t, m_exp_lut_s1, 12, 0, 14, all(0), keep)              \
  A(int32_t, m_exp_lut_s2, 12, 0, 14, all(0), keep)              \
  A(int32_t, m_exp_lut_s3, 12, 0, 14, all(0), keep)              \
  A(int32_t, m_exp_lut_v, 12, 0, 16383, all(0), keep)            \
  S(int32_t, m_frame_width, 0, 16383, 0, keep)                   \
  A(int32_t, m_matchqualitymaxidx, 4, 0, 3, all(3), keep)        \
  A(int32_t, m_mu_root_lut_f1, 12, 0, 1, all(0), keep)           \
  A(int32_t, m_mu_root_lut_f2, 12, 0, 1, all(0), keep)           \
  A(int32_t, m_mu_root_lut_s1, 12, 0, 15, all(0), keep)          \
  A(int32_t, m_mu_root_lut_s2, 12, 0, 15, all(0), keep)          \
  A(int32_t, m_mu_root_lut_s3, 12, 0, 15, all(0), keep)          \
  A(int32_t, m_mu_root_lut_v, 12, 0, 65535, all(0), keep)        \
  A(int32_t, m_nl_lut1_f1, 10, 0, 1, all(0), keep)               \
  A(int32_t, m_nl_lut1_f2, 10, 0, 1, all(0), keep)               \
  A(int32_t, m_nl_lut1_s1, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut1_s2, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut1_s3, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut1_v, 10, 0, 1023, all(0), keep)             \
  A(int32_t, m_nl_lut2_f1, 10, 0, 1, all(0), keep)               \
  A(int32_t, m_nl_lut2_f2, 10, 0, 1, all(0), keep)               \
  A(int32_t, m_nl_lut2_s1, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut2_s2, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut2_s3, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut2_v, 10, 0, 1023, all(0), keep)             \
  A(int32_t, m_nl_lut3_f1, 10, 0, 1, all(0), keep)               \
  A(int32_t, m_nl_lut3_f2, 10, 0, 1, all(0), keep)               \
  A(int32_t, m_nl_lut3_s1, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut3_s2, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut3_s3, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut3_v, 10, 0, 1023, all(0), keep)             \
  A(int32_t, m_nl_lut4_f1, 10, 0, 1, all(0), keep)               \
  A(int32_t, m_nl_lut4_f2, 10, 0, 1, all(0), keep)               \
  A(int32_t, m_nl_lut4_s1, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut4_s2, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut4_s3, 10, 0, 14, all(0), keep)              \
  A(int32_t, m_nl_lut4_v, 10, 0, 1023, all(0), keep)             \
  A(int32_t, m_nl_th, 3, 0, 16383, all(0), keep)                 \
  A(int32_t, m_radial_power_lut_f1, 12, 0, 1, all(0), keep)      \
  A(int32_t, m_radial_power_lut_f2, 12, 0, 1, all(0), keep)      \
  A(int32_t, m_radial_power_lut_s1, 12, 0, 14, all(0), keep)     \
  A(int32_t, m_radial_power_lut_s2, 12, 0, 14, all(0), keep)     \
  A(int32_t, m_radial_power_lut_s3, 12, 0, 14, all(0), keep)     \
  A(int32_t, m_radial_power_lut_v, 12, 0, 4194303, all(0), keep) \
  S(int32_t, m_rxinitial, -4096, 4096, 0, keep)                  \
  S(int32_t, m_rxsqrinitial, -67108864, 67108864, 0, keep)       \
  S(int32_t, m_ryinitial, -4096, 4096, 0, keep)                  \
  S(int32_t, m_rysqrinitial, -67108864, 67108864, 0, keep)       \
  A(int32_t, m_sad_norm_lut_f1, 12, 0, 1, all(0), keep)          \
  A(int32_t, m_sad_norm_lut_f2, 12, 0, 1, all(0), keep)          \
  A(int32_t, m_sad_norm_lut_s1, 12, 0, 14, all(0), keep)         \
  A(int32_t, m_sad_norm_lut_s2, 12, 0, 14, all(0), keep)         \
  A(int32_t, m_sad_norm_lut_s3, 12, 0, 14, all(0), keep)         \
  A(int32_t, m_sad_norm_lut_v, 12, 0, 16383, all(0), keep)       \
  A(int32_t, m_sig_n_detail_lut_f1, 10, 0, 1, all(0), keep)      \
  A(int32_t, m_sig_n_detail_lut_f2, 10, 0, 1, all(0), keep)      \
  A(int32_t, m_sig_n_detail_lut_s1, 10, 0, 14, all(0), keep)     \
  A(int32_t, m_sig_n_detail_lut_s2, 10, 0, 14, all(0), keep)     \
  A(int32_t, m_sig_n_detail_lut_s3, 10, 0, 14, all(0), keep)     \
  A(int32_t, m_sig_n_detail_lut_v, 10, 0, 16383, all(0), keep)   \
  A(int32_t, m_sig_n_rad_lut_f1, 12, 0, 1, all(0), keep)         \
  A(int32_t, m_sig_n_rad_lut_f2, 12, 0, 1, all(0), keep)         \
  A(int32_t, m_sig_n_rad_lut_s1, 12, 0, 14, all(0), keep)        \
  A(int32_t, m_sig_n_rad_lut_s2, 12, 0, 14, all(0), keep)        \
  A(int32_t, m_sig_n_rad_lut_s3, 12, 0, 14, all(0), keep)        \
  A(int32_t, m_sig_n_rad_lut_v, 12, 0, 4194303, all(0), keep)    \
  S(int32_t, m_sve_groups, 0, 65535, 0, keep)                    \
  S(int32_t, m_sve_enable, 0, 1, 0, keep)                        \
  A(int32_t, m_sve_gain, 2, 0, 65535, all(0), keep)              \
  A(int32_t, m_sve_shift, 2, 0, 15, all(0), keep)                \
  S(int32_t, m_signglobal_shift1, 0, 15, 6, keep)                \
  S(int32_t, m_signglobal_shift2, 0, 15, 7, keep)                \
  S(int32_t, m_signglobal_sub_flag, 0, 1, 1, keep)               \
  S(int32_t, m_detailidxshiftleft, 2, 7, 2, keep)                \
  A(int32_t, m_matchqualitycands, 16, 0, 15, all(0), keep)       \
  A(int32_t, m_ncandforavgpixel, 4, 0, 16, all(6), keep)         \
  A(int32_t, m_sortth, 15, 0, 65535, all(0), keep)               \
  S(int32_t, m_statusetopleft, 0, 1, 0, keep)                    \
  S(int32_t, m_wmaxminth, 0, 1023, 256, keep)                    \
  S(int32_t, m_wsumminth, 0, 4092, 256, keep)                    \
  S(int32_t, rad_enable, 0, 1, 0, keep)
RUX_ISP_RECORD_TYPE(vmo_bnlm, RUX_ISP_VMO_BNLM_FIELDS, 3560)
