// xnr noise reduction records: the medium- and high-frequency stages of xnr4, xnr_dss and the
// xnr5 generation with its PLC adaptation. Bands: hf_, mf_, lf_, vlf_, vhf_; planes: _y, _u, _v,
// _uv.
#pragma once

#include "rux/records/algo_record_decl.h"

// The local contrast curve (xcu_lcs_) and its black and white thresholds with their radial
// versions, shared by vmo_xnr4_h and xnr_dss.
#define RUX_ALGO_XNR4_LCS_FIELDS(S, A)                           \
  A(int32_t, xcu_lcs_x, 33, 0, 32767, rule(fill_lcs_knots))      \
  S(int32_t, xcu_lcs_exp, 0, 15, 10)                             \
  S(int32_t, xcu_lcs_slp_a_res, 0, 31, 14)                       \
  A(int32_t, xcu_lcs_offset, 32, 0, 32767, table(kLcsOffset))    \
  A(int32_t, xcu_lcs_slope, 32, 0, 32767, rule(fill_lcs_slopes)) \
  S(int32_t, lcs_th_for_black, 0, 32767, 300)                    \
  S(int32_t, lcs_th_for_white, 0, 32767, 100)                    \
  S(int32_t, rad_lcs_th_for_black, 0, 32767, 300)                \
  S(int32_t, rad_lcs_th_for_white, 0, 32767, 100)

// vmo_xnr4_h: Read by the vmo_xnr4_mh kernel; the high-frequency stage of the xnr4 noise reduction:
// spatial sigma, luma powers, blending threshold and width, white and black noise levels per
// channel, chroma power and radial compensation, the local contrast curve as a config unit (33 knot
// x values, the exponent of the knot spacing, the slope resolution, 32 offsets and 32 slopes), the
// black and white thresholds with their radial versions, and the luma and chroma bypasses.
#define RUX_ALGO_VMO_XNR4_H_FIELDS(S, A)                        \
  S(int32_t, spatial_sigma_hf_c, 0, 32767, 2048)                \
  S(int32_t, hf_luma_power, 0, 32768, 13107)                    \
  S(int32_t, rad_hf_luma_power, 0, 32768, 32768)                \
  S(int32_t, st_hf_luma_blend_th, 0, 2047, 1000)                \
  S(int32_t, st_hf_luma_blend_width, 64, 2047, 128)             \
  S(int32_t, noise_white_hf_c_y, 0, 4194304, 671089)            \
  S(int32_t, noise_white_hf_c_u, 0, 4194304, 752974)            \
  S(int32_t, noise_white_hf_c_v, 0, 4194304, 752974)            \
  S(int32_t, noise_black_hf_c_y, 0, 4194304, 671089)            \
  S(int32_t, noise_black_hf_c_u, 0, 4194304, 536235)            \
  S(int32_t, noise_black_hf_c_v, 0, 4194304, 536235)            \
  S(int32_t, hf_chroma_power, 0, 32768, 32768)                  \
  S(int32_t, rad_noise_compensation_hf_chroma, 0, 32768, 13107) \
  RUX_ALGO_XNR4_LCS_FIELDS(S, A)                                \
  S(int32_t, bypass_hf_y, 0, 1, 1)                              \
  S(int32_t, bypass_hf_c, 0, 1, 1)

// vmo_xnr4_m: Read by the vmo_xnr4_m and vmo_xnr4_mh kernels; the medium-frequency stage of the
// xnr4 noise reduction: radial switch and bypasses, spatial sigmas, white noise levels, radial
// noise powers, a 7-entry range weight table, a 64-entry reciprocal square root table, the radial
// compensations, the luma and chroma powers with their radial versions, and the black noise levels.
#define RUX_ALGO_VMO_XNR4_M_FIELDS(S, A)                              \
  S(int32_t, rad_enable, 0, 1, 1)                                     \
  S(int32_t, bypass, 0, 1, 1)                                         \
  S(int32_t, bypass_mf_y, 0, 1, 1)                                    \
  S(int32_t, bypass_mf_c, 0, 1, 1)                                    \
  S(int32_t, spatial_sigma_mf_y, 0, 32767, 3789)                      \
  S(int32_t, spatial_sigma_mf_c, 0, 32767, 3789)                      \
  S(int32_t, noise_white_mf_y_y, 0, 4194304, 32768)                   \
  S(int32_t, noise_white_mf_y_s, 0, 4194304, 32768)                   \
  S(int32_t, noise_white_mf_c_y, 0, 4194304, 947938)                  \
  S(int32_t, noise_white_mf_c_u, 0, 4194304, 947938)                  \
  S(int32_t, noise_white_mf_c_v, 0, 4194304, 947938)                  \
  S(int32_t, rad_noise_power_mf_luma, 0, 32768, 0)                    \
  S(int32_t, rad_noise_power_mf_chroma, 0, 32767, 0)                  \
  A(int32_t, range_weight_lut, 7, 0, 32767, table(kRangeWeights))     \
  A(int32_t, one_div_64_lut, 64, 0, 256, rule(fill_reciprocal_sqrt))  \
  S(int32_t, rad_noise_compensation_mf_chroma, 0, 32768, 13107)       \
  S(int32_t, rad_noise_compensation_mf_luma, 0, 32768, 16384)         \
  S(int32_t, mf_luma_power, 0, 32768, 32768)                          \
  S(int32_t, rad_mf_luma_power, 0, 32768, 32768)                      \
  S(int32_t, mf_chroma_power, 0, 32768, 32768)                        \
  S(int32_t, rad_mf_chroma_power, 0, 32768, 32768)                    \
  S(int32_t, noise_black_mf_y_y, 0, 4194304, 120048)                  \
  S(int32_t, noise_black_mf_c_y, 0, 4194304, 536235)                  \
  S(int32_t, noise_black_mf_c_u, 0, 4194304, 536235)                  \
  S(int32_t, noise_black_mf_c_v, 0, 4194304, 536235)

// xnr_dss: Read by the xnr_dss kernel; the fields of vmo_xnr4_m, the local contrast curve
// (xcu_lcs_) and thresholds of vmo_xnr4_h, and the blending powers blnd_hf_power_y and
// blnd_hf_power_c.
#define RUX_ALGO_XNR_DSS_FIELDS(S, A)          \
  RUX_ALGO_VMO_XNR4_M_FIELDS(S, A)             \
  RUX_ALGO_XNR4_LCS_FIELDS(S, A)               \
  S(int32_t, blnd_hf_power_y, 0, 32767, 32767) \
  S(int32_t, blnd_hf_power_c, 0, 32767, 32767)

// Switches, filter sizes, the band noise-model tables and controls and the linear weights
// of the xnr5 records.
#define RUX_ALGO_XNR5_BAND_FIELDS(S, A)                                                     \
  S(int32_t, xnr_bypass, 0, 1, 1)                                                           \
  S(int32_t, noise_estimation_colorSpace, 0, 1, 1)                                          \
  S(int32_t, Optical_center_var_x, 0, 1000, 0)                                              \
  S(int32_t, Optical_center_var_y, 0, 1000, 0)                                              \
  S(int32_t, Radial_gain_user_tuning, 0, 256, 128)                                          \
  S(int32_t, min_distance_clamp, 0, 1023, 0)                                                \
  S(int32_t, filter_size_uv, 0, 15, 15)                                                     \
  S(int32_t, filter_size_y, 3, 15, 15)                                                      \
  A(int32_t, hf_noisemodel_linear_values_y, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, hf_noisemodel_linear_values_u, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, hf_noisemodel_linear_values_v, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, mf_noisemodel_linear_values_y, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, mf_noisemodel_linear_values_u, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, mf_noisemodel_linear_values_v, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, lf_noisemodel_linear_values_y, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, lf_noisemodel_linear_values_u, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, lf_noisemodel_linear_values_v, 32, 0, 65535, table(kNoiseModelLinearValues))   \
  A(int32_t, vlf_noisemodel_linear_values_y, 32, 0, 65535, table(kNoiseModelLinearValues))  \
  A(int32_t, vlf_noisemodel_linear_values_u, 32, 0, 65535, table(kNoiseModelLinearValues))  \
  A(int32_t, vlf_noisemodel_linear_values_v, 32, 0, 65535, table(kNoiseModelLinearValues))  \
  A(int32_t, vhf_noisemodel_linear_values_y, 32, 0, 65535, table(kNoiseModelLinearValues))  \
  S(int32_t, afc_configuration, 0, 1023, 0)                                                 \
  S(int32_t, gray_dependent_strength, 0, 1023, 0)                                           \
  S(int32_t, gray_dependent_thresh, 0, 1023, 0)                                             \
  S(int32_t, snrm_strength_y, 0, 1023, 0)                                                   \
  S(int32_t, snrm_strength_uv, 0, 1023, 0)                                                  \
  S(int32_t, snrm_thresh_y, 0, 1023, 0)                                                     \
  S(int32_t, snrm_thresh_uv, 0, 1023, 0)                                                    \
  S(int32_t, snrm_depth_y, 0, 2, 0)                                                         \
  S(int32_t, snrm_depth_uv, 0, 3, 0)                                                        \
  S(int32_t, snrm_desaturation_strength, 0, 256, 0)                                         \
  A(int32_t, colordependent_a, 32, 0, 1023, all(0))                                         \
  A(int32_t, colordependent_b, 32, 0, 1023, all(0))                                         \
  A(int32_t, colordependent_c, 32, 0, 1023, all(0))                                         \
  S(int32_t, colordependent_strength, 0, 1023, 0)                                           \
  S(int32_t, vlf_blf_noisemodel_lin_weight_y_y, 0, 65535, 0)                                \
  S(int32_t, vlf_blf_noisemodel_lin_weight_uv_y, 0, 65535, 0)                               \
  S(int32_t, lf_blf_noisemodel_lin_weight_y_y, 0, 65535, 0)                                 \
  S(int32_t, lf_blf_noisemodel_lin_weight_uv_y, 0, 65535, 0)                                \
  S(int32_t, mf_blf_noisemodel_lin_weight_y_y, 0, 65535, 0)                                 \
  S(int32_t, mf_blf_noisemodel_lin_weight_uv_y, 0, 65535, 0)                                \
  S(int32_t, hf_blf_noisemodel_lin_weight_uv_y, 0, 65535, 0)                                \
  S(int32_t, vhf_blf_noisemodel_lin_weight_y, 0, 65535, 0)

// Medium and short thresholds, the white-balance gain limits and the parafac tables of the
// xnr5 records.
#define RUX_ALGO_XNR5_THRESHOLD_FIELDS(S, A)          \
  S(int32_t, medium_threshold, 0, 1023, 102)          \
  S(int32_t, short_threshold, 0, 1023, 102)           \
  A(int32_t, d_wbg_min, 3, 0, 8091, table(kDWbgMin))  \
  A(int32_t, d_wbg_max, 3, 0, 8091, table(kDWbgMax))  \
  A(int32_t, Y_parafacD, 16, 0, 16383, all(4096))     \
  A(int32_t, Y_parafacE, 16, 0, 16383, all(1023))     \
  A(int32_t, Y_parafacF, 16, 0, 16383, all(256))      \
  A(int32_t, U_parafacF, 16, 0, 16383, all(1023))     \
  A(int32_t, V_parafacD, 16, 0, 16383, all(1023))

// xnr5_1: Read by the xnr_5_1 kernel; the bypass and colour-space switches, the optical-centre
// offsets and radial gain, the filter sizes, noise-model tables of 32 entries for each band and
// plane (the vhf band has only _y), the afc_, gray-dependent, snrm_ and colour-dependent controls,
// the linear weights of the band noise models (_blf_noisemodel_lin_weight_), the medium and short
// thresholds, the limit triples d_wbg_min and d_wbg_max, and five tables of 16 entries (Y_parafacD,
// Y_parafacE, Y_parafacF, U_parafacF, V_parafacD).
#define RUX_ALGO_XNR5_1_FIELDS(S, A)                            \
  RUX_ALGO_XNR5_BAND_FIELDS(S, A)                               \
  S(int32_t, hf_blf_noisemodel_lin_weight_uv_uv, 0, 65535, 0)   \
  S(int32_t, mf_blf_noisemodel_lin_weight_uv_uv, 0, 65535, 0)   \
  S(int32_t, lf_blf_noisemodel_lin_weight_uv_uv, 0, 65535, 0)   \
  S(int32_t, vlf_blf_noisemodel_lin_weight_uv_uv, 0, 65535, 0)  \
  RUX_ALGO_XNR5_THRESHOLD_FIELDS(S, A)

// xnr5_2: Read by the xnr_5_2 kernel; the fields of xnr5_1 up to vhf_blf_noisemodel_lin_weight_y
// with the same ranges and defaults, then the high-band local-contrast controls and curve (hf_lcs_)
// and eight band powers, among which stand the four _blf_noisemodel_lin_weight_uv_uv weights in the
// order vlf, lf, mf, hf with the default 10000 (xnr5_1: hf, mf, lf, vlf, default 0), then the
// fields of xnr5_1 from medium_threshold on.
#define RUX_ALGO_XNR5_2_FIELDS(S, A)                                \
  RUX_ALGO_XNR5_BAND_FIELDS(S, A)                                   \
  S(int32_t, hf_lcs_bypass, 0, 1, 1)                                \
  S(int32_t, hf_lcs_thresh_high, 0, 255, 244)                       \
  S(int32_t, hf_lcs_thresh_low, 0, 255, 44)                         \
  S(int32_t, hf_lcs_ylocal_size, 0, 1, 0)                           \
  S(int32_t, hf_lcs_chm_size, 0, 1, 0)                              \
  A(int32_t, hf_lcs_cu_y, 5, 0, 255, table(kHfLcsCuY))              \
  A(int32_t, hf_lcs_cu_x, 6, 0, 255, table(kHfLcsCuX))              \
  A(int32_t, hf_lcs_cu_slope, 5, -512, 511, table(kHfLcsCuSlope))   \
  S(int32_t, vhf_power_y, 0, 128, 128)                              \
  S(int32_t, hf_power_uv, 0, 128, 128)                              \
  S(int32_t, mf_power_uv, 0, 128, 128)                              \
  S(int32_t, mf_power_y, 0, 128, 128)                               \
  S(int32_t, lf_power_uv, 0, 128, 128)                              \
  S(int32_t, lf_power_y, 0, 128, 128)                               \
  S(int32_t, vlf_power_uv, 0, 128, 128)                             \
  S(int32_t, vlf_blf_noisemodel_lin_weight_uv_uv, 0, 65535, 10000)  \
  S(int32_t, vlf_power_y, 0, 128, 128)                              \
  S(int32_t, lf_blf_noisemodel_lin_weight_uv_uv, 0, 65535, 10000)   \
  S(int32_t, mf_blf_noisemodel_lin_weight_uv_uv, 0, 65535, 10000)   \
  S(int32_t, hf_blf_noisemodel_lin_weight_uv_uv, 0, 65535, 10000)   \
  RUX_ALGO_XNR5_THRESHOLD_FIELDS(S, A)

// xnr5_plc_adaptation: Read by the xnr_5_2 kernel; the PLC adaptation switch with its low gamma and
// slope.
#define RUX_ALGO_XNR5_PLC_ADAPTATION_FIELDS(S, A)  \
  S(int32_t, plc_adaptation_enable, 0, 1, 0)       \
  S(int32_t, low_gamma, 100000, 1000000, 300000)   \
  S(int32_t, slope, 1000, 1000000, 300000)

namespace rux {

RUX_ALGO_RECORD_TYPE(vmo_xnr4_h, RUX_ALGO_VMO_XNR4_H_FIELDS, 472)
RUX_ALGO_RECORD_TYPE(vmo_xnr4_m, RUX_ALGO_VMO_XNR4_M_FIELDS, 376)
RUX_ALGO_RECORD_TYPE(xnr_dss, RUX_ALGO_XNR_DSS_FIELDS, 796)
RUX_ALGO_RECORD_TYPE(xnr5_1, RUX_ALGO_XNR5_1_FIELDS, 2524)
RUX_ALGO_RECORD_TYPE(xnr5_2, RUX_ALGO_XNR5_2_FIELDS, 2640)
RUX_ALGO_RECORD_TYPE(xnr5_plc_adaptation, RUX_ALGO_XNR5_PLC_ADAPTATION_FIELDS, 12)

}  // namespace rux
