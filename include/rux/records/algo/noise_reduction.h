// Spatial noise reduction records: the Bayer non-local-means generations, the vmo_vcud
// chroma noise reduction, the nrf filter and exy.
#pragma once

#include "rux/records/algo_record_decl.h"

// bnlm: Read by the vmo_bnlm kernel; the parameters of the vmo_bnlm Bayer non-local-means noise
// reduction: noise-model offset and threshold, bypass, the detail-index and mean ranges with their
// radial gains and coefficients, the spatial radii of the difference measure, detail thresholds and
// the four-point detail table, the candidate counts, blend powers, thresholds and gains, the match-
// quality values, the weight-sum thresholds and the radial switch.
#define RUX_ALGO_BNLM_FIELDS(S, A)                                    \
  S(int32_t, nm_offset, 0, 32767, 0)                                  \
  S(int32_t, nm_th, 0, 32767, 32767)                                  \
  S(int32_t, bypass, 0, 1, 0)                                         \
  A(int32_t, detailix_x_range, 2, 0, 16383, table(kDetailixXRange))   \
  S(int32_t, detailix_radgain, 0, 131071, 13106)                      \
  A(int32_t, detailix_coeffs, 3, 0, 1073741824, all(512))             \
  A(int32_t, sad_spatialrad, 4, 0, 255, all(4))                       \
  A(int32_t, sad_mu_x_range, 2, 0, 16383, table(kSadMuXRange))        \
  S(int32_t, sad_radgain, 0, 131071, 13106)                           \
  A(int32_t, sad_mu_coeffs, 3, 0, 1073741824, all(512))               \
  A(int32_t, detailth, 3, 0, 16383, table(kDetailth))                 \
  A(int32_t, sad_detailixlutx, 4, 0, 16383, table(kSadDetailixlutx))  \
  A(int32_t, sad_detailixluty, 4, 0, 16383, table(kSadDetailixluty))  \
  A(int32_t, numcandforavg, 4, 0, 16, all(16))                        \
  A(int32_t, blend_power, 4, 0, 65535, all(65535))                    \
  A(int32_t, blend_th, 4, 0, 1023, all(1023))                         \
  A(int32_t, blend_texturegain, 4, 0, 16777216, all(204))             \
  S(int32_t, blend_radgain, 0, 131071, 1170)                          \
  A(int32_t, matchqualitycands, 4, 0, 65535, all(1170))               \
  S(int32_t, wsumminth, 0, 4092, 256)                                 \
  S(int32_t, wmaxminth, 0, 1023, 256)                                 \
  S(int32_t, rad_enable, 0, 1, 1)

// The run of fields bnlm3 and bnlm3_3 share row for row: edge-density thresholds, the sigma, delta
// and alpha of each class, spatial sigmas, colour penalty, measure thresholds and widths and the
// alpha curve.
#define RUX_ALGO_BNLM3_FILTER_FIELDS(S, A)                      \
  S(int32_t, edge_density_thr, 0, 4095, 0)                      \
  S(int32_t, maxmin_edge_density_thr, 0, 1023, 0)               \
  S(int32_t, sigma_flat, 0, 65535, 0)                           \
  S(int32_t, sigma_slope, 0, 65535, 0)                          \
  S(int32_t, sigma_edge, 0, 65535, 0)                           \
  S(int32_t, sigma_texture, 0, 65535, 0)                        \
  S(int32_t, delta_flat, 0, 1023, 0)                            \
  S(int32_t, delta_slope, 0, 1023, 0)                           \
  S(int32_t, delta_edge, 0, 1023, 0)                            \
  S(int32_t, delta_texture, 0, 1023, 0)                         \
  S(int32_t, alpha_flat, 0, 32, 0)                              \
  S(int32_t, alpha_slope, 0, 32, 0)                             \
  S(int32_t, alpha_edge, 0, 32, 0)                              \
  S(int32_t, alpha_texture, 0, 32, 0)                           \
  S(int32_t, sigma_s, 0, 128, 0)                                \
  S(int32_t, sigma_s_b, 0, 128, 0)                              \
  S(int32_t, sigma_s_a, 0, 128, 0)                              \
  S(int32_t, color_penalty_weight, 0, 63, 0)                    \
  S(int32_t, alpha_i_max, 0, 1, 1)                              \
  S(int32_t, ed_measure_thr, 0, 127, 13)                        \
  S(int32_t, ed_measure_transition_width, 0, 127, 13)           \
  S(int32_t, ed_dir_measure_thr, 0, 64, 0)                      \
  S(int32_t, ed_dir_measure_transition_width, 0, 64, 0)         \
  S(int32_t, slope_measure_thr, 0, 262143, 0)                   \
  S(int32_t, slope_measure_transition_width, 0, 262143, 0)      \
  S(int32_t, slope_edge_measure_thr, 0, 262143, 0)              \
  S(int32_t, slope_edge_measure_transition_width, 0, 262143, 0) \
  S(int32_t, var_measure_thr, 0, 131071, 0)                     \
  S(int32_t, var_measure_transition_width, 0, 131071, 1)        \
  S(int32_t, var_edge_measure_thr, 0, 131071, 0)                \
  S(int32_t, var_edge_measure_transition_width, 0, 131071, 1)   \
  A(int32_t, alpha_i_x, 4, 0, 32767, ramp(2047, 2048))          \
  A(int32_t, alpha_i_y, 3, 0, 32, all(0))

// bnlm3: Read by the bnlm_3_0, bnlm_3_1 and bnlm_3_2 kernels; the parameters of the third-
// generation Bayer non-local-means noise reduction: Bayer format, bypass and luma switch, edge-
// density thresholds, a sigma, delta and alpha for each of the flat, slope, edge and texture
// classes, the spatial sigmas, the colour penalty, the alpha curve (alpha_i_x, alpha_i_y), the
// thresholds and transition widths of the four measures, three noise-model coefficients, the total
// gain, the radial power and the two adaptive thresholds.
#define RUX_ALGO_BNLM3_FIELDS(S, A)                   \
  S(int32_t, bayer_fmt, 0, 3, 0)                      \
  S(int32_t, bypass, 0, 1, 0)                         \
  S(int32_t, run_on_y, 0, 1, 0)                       \
  RUX_ALGO_BNLM3_FILTER_FIELDS(S, A)                  \
  A(int32_t, nm_coeffs, 3, 0, 2147483647, all(0))     \
  S(int32_t, total_gain, 1, 1024, 1)                  \
  S(int32_t, radial_power, 0, 320, 64)                \
  S(int32_t, adaptive_med_threshold, 0, 1023, 1023)   \
  S(int32_t, adaptive_short_threshold, 0, 1023, 1023)

// bnlm3_3: Read by the bnlm_3_3 kernel; the fields of bnlm3 without run_on_y, and with the noise
// model given as a config unit (10 knot x values, 9 y values, 9 slopes) in place of the three
// coefficients.
#define RUX_ALGO_BNLM3_3_FIELDS(S, A)                          \
  S(int32_t, bayer_fmt, 0, 3, 0)                               \
  S(int32_t, bypass, 0, 1, 0)                                  \
  RUX_ALGO_BNLM3_FILTER_FIELDS(S, A)                           \
  A(int32_t, nm_cu_x, 10, 0, 65535, table(kNmCuX))             \
  A(int32_t, nm_cu_y, 9, 0, 65535, all(0))                     \
  A(int32_t, nm_cu_slope, 9, -65535, 65535, table(kNmCuSlope)) \
  S(int32_t, total_gain, 1, 1024, 1)                           \
  S(int32_t, radial_power, 0, 320, 64)                         \
  S(int32_t, adaptive_med_threshold, 0, 1023, 1023)            \
  S(int32_t, adaptive_short_threshold, 0, 1023, 1023)

// bnlm3_plc_adaptation: Read by the bnlm_3_2 kernel; a switch and three adaptation values of the
// noise reduction.
#define RUX_ALGO_BNLM3_PLC_ADAPTATION_FIELDS(S, A)  \
  S(int32_t, plc_adaptation_enable, 0, 1, 0)        \
  S(int32_t, low_gamma, 100000, 1000000, 300000)    \
  S(int32_t, sigma_slope, 1000, 1000000, 300000)    \
  S(int32_t, alpha_slope, 1000, 1000000, 300000)

// vmo_vcud: Read by the vmo_vcud kernel; the chroma noise reduction of the vmo_vcud kernel: bypass
// and radial switch, the black and white thresholds of the local contrast measure, the spatial
// sigma, the chroma power and its radial noise power, white and black noise levels per channel, and
// two config-unit curves: the local contrast curve (6 x points, 5 y points, 5 slopes) and the noise
// curve (7 x points, 6 y points, 6 slopes).
#define RUX_ALGO_VMO_VCUD_FIELDS(S, A)                              \
  S(int32_t, bypass, 0, 1, 0)                                       \
  S(int32_t, rad_enable, 0, 1, 1)                                   \
  S(int32_t, lcs_th_for_black, 0, 255, 0)                           \
  S(int32_t, lcs_th_for_white, 0, 255, 0)                           \
  S(int32_t, spatial_sigma, 0, 8191, 2048)                          \
  S(int32_t, hf_chroma_power, 0, 32768, 1)                          \
  S(int32_t, rad_noise_power_hf_chroma, 0, 32768, 0)                \
  S(int32_t, noise_white_hf_c_y, 0, 1048576, 41449)                 \
  S(int32_t, noise_white_hf_c_u, 0, 1048576, 46506)                 \
  S(int32_t, noise_white_hf_c_v, 0, 1048576, 46506)                 \
  S(int32_t, noise_black_hf_c_y, 0, 1048576, 11710)                 \
  A(int32_t, cu_lcs_y_points, 5, 0, 255, table(kCuLcsYPoints))      \
  A(int32_t, cu_lcs_x_points, 6, 0, 255, table(kCuLcsXPoints))      \
  A(int32_t, cu_lcs_slopes, 5, 0, 255, table(kCuLcsSlopes))         \
  A(int32_t, cu_noise_slopes, 6, -255, 255, table(kCuNoiseSlopes))  \
  A(int32_t, cu_noise_x_points, 7, 0, 255, table(kCuNoiseXPoints))  \
  A(int32_t, cu_noise_y_points, 6, 0, 255, table(kCuNoiseYPoints))

// exy: Read by the exy kernel; a bypass switch and two parameters, sigma and NS_shift.
#define RUX_ALGO_EXY_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)      \
  S(int32_t, sigma, 0, 255, 50)    \
  S(int32_t, NS_shift, 0, 7, 3)

// nrf_6_00: Read by the nrf_6_00 kernel; bypass, denoise power, hot-pixel enable and power, chroma
// denoise enable, spatial-only mode, RGB input flag and a manual strength bar
// (enable_cui_manual_bar, cui_strength_value).
#define RUX_ALGO_NRF_6_00_FIELDS(S, A)              \
  S(int32_t, bypass, 0, 1, 0)                       \
  S(int32_t, denoise_power, 0, 63, 8)               \
  S(int32_t, hot_pixel_enable, 0, 1, 0)             \
  S(int32_t, hot_pixel_correction_power, 0, 15, 8)  \
  S(int32_t, chroma_denoise_enable, 0, 1, 1)        \
  S(int32_t, spatial_only_mode, 0, 1, 0)            \
  S(int32_t, rgb_input, 0, 1, 0)                    \
  S(int32_t, enable_cui_manual_bar, 0, 1, 0)        \
  S(int32_t, cui_strength_value, 0, 64, 0)

namespace rux {

RUX_ALGO_RECORD_TYPE(bnlm, RUX_ALGO_BNLM_FIELDS, 216)
RUX_ALGO_RECORD_TYPE(bnlm3, RUX_ALGO_BNLM3_FIELDS, 192)
RUX_ALGO_RECORD_TYPE(bnlm3_3, RUX_ALGO_BNLM3_3_FIELDS, 288)
RUX_ALGO_RECORD_TYPE(bnlm3_plc_adaptation, RUX_ALGO_BNLM3_PLC_ADAPTATION_FIELDS, 16)
RUX_ALGO_RECORD_TYPE(vmo_vcud, RUX_ALGO_VMO_VCUD_FIELDS, 184)
RUX_ALGO_RECORD_TYPE(exy, RUX_ALGO_EXY_FIELDS, 12)
RUX_ALGO_RECORD_TYPE(nrf_6_00, RUX_ALGO_NRF_6_00_FIELDS, 36)

}  // namespace rux
