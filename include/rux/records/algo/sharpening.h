// Sharpening records: the cas sharpeners, the sc_iefd edge enhancement generations and their
// tools, see, and the sharpening of the b2i_sie kernels.
#pragma once

#include "rux/records/algo_record_decl.h"

// cas_1_0: Read by the cas_1_0 kernel; the sharpening of the cas_1_0 kernel: switch, unsharp-mask
// radius, manual kernel switch and its 15 coefficients, the thresholds and slopes of the signal
// metric and of the texture measure, the sharpening powers for texture and edges, the overshoot and
// undershoot factors, the self-calibration switch, a 16-point noise model, the radial thresholds
// and multiplier, the compression of the overshoot and undershoot difference, the skin suppression
// and smoothing, and the inverse denoise power.
#define RUX_ALGO_CAS_1_0_FIELDS(S, A)                                                           \
  S(int32_t, enable, 0, 1, 1)                                                                   \
  S(int32_t, unsharpm_radius, 0, 21, 5)                                                         \
  S(int32_t, unsharpm_manual_kernel_enable, 0, 1, 0)                                            \
  A(int32_t, unsharpm_manual_kernel_coeffs, 15, -256, 255, table(kUnsharpmManualKernelCoeffs))  \
  S(int32_t, signal_metric_low_th, 1, 255, 30)                                                  \
  S(int32_t, signal_metric_slope, 0, 511, 21)                                                   \
  S(int32_t, texture_low_th, 1, 63, 4)                                                          \
  S(int32_t, texture_slope, 0, 255, 35)                                                         \
  S(int32_t, sharpening_power_texture, 0, 63, 32)                                               \
  S(int32_t, sharpening_power_edges, 0, 63, 32)                                                 \
  S(int32_t, alfa_os, 0, 63, 0)                                                                 \
  S(int32_t, alfa_us, 0, 63, 13)                                                                \
  S(int32_t, self_calibration, 0, 1, 1)                                                         \
  A(int32_t, noise_model, 16, 2, 511, table(kNoiseModel))                                       \
  S(int32_t, power_radial_th, 0, 255, 102)                                                      \
  S(int32_t, power_radial_high_th, 0, 255, 226)                                                 \
  S(int32_t, power_radial_multiply, 0, 63, 30)                                                  \
  S(int32_t, os_us_delta_compression_threshold, 0, 511, 122)                                    \
  S(int32_t, os_us_delta_compression_factor, 0, 255, 61)                                        \
  S(int32_t, skin_sharp_suppression_power, 0, 63, 0)                                            \
  S(int32_t, skin_smoothing, 0, 63, 0)                                                          \
  S(int32_t, inv_denoise_power, 0, 63, 15)

// cas_lite_1_0: Read by the cas_lite_1_0 kernel; the sharpening of the cas_lite_1_0 kernel: the
// cas_1_0 fields without the texture sharpening power, the radial and skin settings and the inverse
// denoise power, and with a manual kernel given as one value unsharpm_manual_kernel1 and four
// values unsharpm_manual_kernel7 in place of the 15 coefficients.
#define RUX_ALGO_CAS_LITE_1_0_FIELDS(S, A)                                          \
  S(int32_t, enable, 0, 1, 1)                                                       \
  S(int32_t, unsharpm_radius, 0, 21, 5)                                             \
  S(int32_t, unsharpm_manual_kernel_enable, 0, 1, 0)                                \
  S(int32_t, unsharpm_manual_kernel1, 0, 16383, 6384)                               \
  A(int32_t, unsharpm_manual_kernel7, 4, -256, 255, table(kUnsharpmManualKernel7))  \
  S(int32_t, signal_metric_low_th, 1, 255, 30)                                      \
  S(int32_t, signal_metric_slope, 0, 511, 21)                                       \
  S(int32_t, texture_low_th, 1, 63, 4)                                              \
  S(int32_t, texture_slope, 0, 255, 35)                                             \
  S(int32_t, sharpening_power_edges, 0, 63, 32)                                     \
  S(int32_t, alfa_os, 0, 63, 0)                                                     \
  S(int32_t, alfa_us, 0, 63, 13)                                                    \
  S(int32_t, self_calibration, 0, 1, 1)                                             \
  A(int32_t, noise_model, 16, 2, 511, table(kNoiseModel))                           \
  S(int32_t, os_us_delta_compression_threshold, 0, 511, 122)                        \
  S(int32_t, os_us_delta_compression_factor, 0, 255, 61)

// sc_iefd: Read by the sc_iefd kernel; sharpening powers, unsharp weights, denoise powers, negative
// and positive sharpening limits for texture and direction (shrpn_), metric thresholds
// (cu_var_metric_th, cu_ed2_metric_th, cu_dir_metric_th), a radial enable and two noise-reduction
// powers, a 15-tap unsharp filter, far-direction sharpening weights, two 6-point curves
// (configunited_, configunitradial_), a 6-tap denoise filter and the six vssnlm_ values.
#define RUX_ALGO_SC_IEFD_FIELDS(S, A)                                   \
  A(int32_t, sharpening_power, 2, 0, 127, all(0))                       \
  S(int32_t, sharp_power_edge, 0, 64, 0)                                \
  S(int32_t, sharp_power_detail, 0, 64, 0)                              \
  S(int32_t, unsharp_weight_edge, 0, 64, 64)                            \
  S(int32_t, unsharp_weight_detail, 0, 64, 64)                          \
  S(int32_t, denoise_power, 0, 64, 0)                                   \
  S(int32_t, radial_denoise_power, 0, 64, 0)                            \
  S(int32_t, shrpn_nega_lmt_txt, 0, 8191, 8191)                         \
  S(int32_t, shrpn_posi_lmt_txt, 0, 8191, 8191)                         \
  S(int32_t, shrpn_nega_lmt_dir, 0, 8191, 8191)                         \
  S(int32_t, shrpn_posi_lmt_dir, 0, 8191, 8191)                         \
  A(int32_t, cu_var_metric_th, 4, 0, 511, table(kCuVarMetricTh))        \
  A(int32_t, cu_ed2_metric_th, 2, 0, 511, table(kCuEd2MetricTh))        \
  A(int32_t, cu_dir_metric_th, 2, 0, 511, table(kCuDirMetricTh))        \
  S(int32_t, rad_enable, 0, 1, 0)                                       \
  A(int32_t, cu_nr_power, 2, 0, 64, all(0))                             \
  A(int32_t, unsharp_filter, 15, -256, 255, table(kUnsharpFilter))      \
  A(int32_t, dir_far_sharp_weight, 2, 0, 64, all(0))                    \
  A(int32_t, configunited_x, 6, 0, 511, table(kConfigunitedX))          \
  A(int32_t, configunited_y, 6, 0, 511, table(kConfigunitedY))          \
  A(int32_t, configunitradial_x, 6, 0, 255, table(kConfigunitradialX))  \
  A(int32_t, configunitradial_y, 6, 0, 255, table(kConfigunitradialY))  \
  A(int32_t, denoise_filter, 6, -255, 255, table(kDenoiseFilter))       \
  S(int32_t, vssnlm_x0, 0, 255, 24)                                     \
  S(int32_t, vssnlm_x1, 0, 255, 96)                                     \
  S(int32_t, vssnlm_x2, 0, 255, 172)                                    \
  S(int32_t, vssnlm_y1, 0, 8, 1)                                        \
  S(int32_t, vssnlm_y2, 0, 8, 2)                                        \
  S(int32_t, vssnlm_y3, 0, 8, 8)

// sc_iefd_v2: Read by the sc_iefd_v2 kernel; the 29 fields of sc_iefd first, with the same names,
// types, defaults and ranges, then the three fields of the table: a 6-point curve cu_usm_pow_norm_
// and a gradient threshold.
#define RUX_ALGO_SC_IEFD_V2_FIELDS(S, A)                           \
  RUX_ALGO_SC_IEFD_FIELDS(S, A)                                    \
  A(int32_t, cu_usm_pow_norm_x, 6, 0, 511, table(kConfigunitedX))  \
  A(int32_t, cu_usm_pow_norm_y, 6, 0, 64, all(64))                 \
  S(int32_t, gradient_threshold, 0, 1023, 0)

// sc_iefd_v2_toolv3: Read by the sc_iefd_v2 kernel; a tool_mode (0 or 1) and an enable
// general_iefdEnable, unsharp-mask terms (unsharpm_, with a 15-entry manual kernel), overshoot and
// undershoot terms (osc_), additional functions (additionalfunc_) and a radial profile of 6 x
// values, 5 y values and 5 slopes with radial sharpening and denoise powers.
#define RUX_ALGO_SC_IEFD_V2_TOOLV3_FIELDS(S, A)                                    \
  S(int32_t, tool_mode, 0, 1, 0)                                                   \
  S(int32_t, general_iefdEnable, 0, 1, 1)                                          \
  S(int32_t, unsharpm_amount, 0, 63, 0)                                            \
  S(int32_t, unsharpm_radius, 1639, 32766, 13106)                                  \
  S(int32_t, unsharpm_threshold_flats, 0, 32767, 0)                                \
  S(int32_t, unsharpm_threshold_edges, 0, 32767, 0)                                \
  S(int32_t, unsharpm_edge_texture_balance, -100, 100, 0)                          \
  S(int32_t, unsharpm_manual_kernel_enable, 0, 1, 0)                               \
  A(int32_t, unsharpm_manual_kernel_coeffs, 15, -255, 255, table(kUnsharpFilter))  \
  S(int32_t, osc_texture_edge_sensitivity, 0, 32767, 9830)                         \
  S(int32_t, osc_overshoot_limit, 0, 32767, 32767)                                 \
  S(int32_t, osc_undershoot_limit, 0, 32767, 32767)                                \
  S(int32_t, additionalfunc_edge_directional_sharpening_power, 0, 100, 0)          \
  S(int32_t, additionalfunc_denoise_power_edge, 0, 100, 0)                         \
  S(int32_t, additionalfunc_denoise_power_flats, 0, 100, 0)                        \
  S(int32_t, additionalfunc_denoise_power_edge_postproc_x0, 0, 255, 0)             \
  S(int32_t, additionalfunc_denoise_power_edge_postproc_x1, 0, 255, 0)             \
  S(int32_t, additionalfunc_denoise_power_edge_postproc_x2, 0, 255, 0)             \
  S(int32_t, radial_enable, 0, 1, 0)                                               \
  A(int32_t, radial_profile_x2, 6, 0, 255, table(kRadialProfileX2))                \
  A(int32_t, radial_profile_y, 5, 0, 255, table(kRadialProfileY))                  \
  A(int32_t, radial_profile_slope, 5, -32767, 32767, table(kRadialProfileSlope))   \
  S(int32_t, radial_sharpening_power, -100, 100, 0)                                \
  S(int32_t, radial_denoise_power, -100, 100, 0)

// sc_iefd_v2_toolv3_flats_limit: Read by the sc_iefd_v2 kernel; an enable and a flats threshold
// limit in [0, 1000000].
#define RUX_ALGO_SC_IEFD_V2_TOOLV3_FLATS_LIMIT_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 0)                                \
  S(int32_t, flats_threshold_limit, 0, 1000000, 0)

// sc_iefd_v2_toolv3_gradth: Read by the sc_iefd_v2 kernel; a single gradient_threshold, whose
// default is its maximum, 1023.
#define RUX_ALGO_SC_IEFD_V2_TOOLV3_GRADTH_FIELDS(S, A)  \
  S(int32_t, gradient_threshold, 0, 1023, 1023)

// see: Read by the see kernel; a bypass switch, an edge maximum and threshold and four alpha terms.
#define RUX_ALGO_SEE_FIELDS(S, A)      \
  S(int32_t, bypass, 0, 1, 0)          \
  S(int32_t, edge_max, 0, 255, 14)     \
  S(int32_t, edge_thres, 0, 255, 2)    \
  S(int32_t, alpha, 0, 255, 200)       \
  S(int32_t, alpha_shift, 0, 255, 78)  \
  S(int32_t, alpha_width, 0, 255, 21)  \
  S(int32_t, alpha_bias, 0, 255, 47)

// sharpening: Read by the kernels b2i_sie_1_0 and b2i_sie_1_1; an enable, a threshold, a radius in
// [328, 22936], an amount, an overshoot limit and a texture-edge sensitivity.
#define RUX_ALGO_SHARPENING_FIELDS(S, A)                     \
  S(int32_t, enable, 0, 1, 0)                                \
  S(int32_t, threshold, 0, 32767, 0)                         \
  S(int32_t, radius, 328, 22936, 3277)                       \
  S(int32_t, amount, 0, 1000, 0)                             \
  S(int32_t, osc_limit, 0, 32767, 32767)                     \
  S(int32_t, osc_texture_edge_sensitivity, 0, 32767, 32767)

// sharpening_overshoot_undershoot: Read by the b2i_sie_1_1 kernel; a validity flag is_valid and
// overshoot and undershoot limits in [0, 32767].
#define RUX_ALGO_SHARPENING_OVERSHOOT_UNDERSHOOT_FIELDS(S, A)  \
  S(int32_t, is_valid, 0, 1, 0)                                \
  S(int32_t, osc_limit_overshoot, 0, 32767, 32767)             \
  S(int32_t, osc_limit_undershoot, 0, 32767, 32767)

namespace rux {

RUX_ALGO_RECORD_TYPE(cas_1_0, RUX_ALGO_CAS_1_0_FIELDS, 204)
RUX_ALGO_RECORD_TYPE(cas_lite_1_0, RUX_ALGO_CAS_LITE_1_0_FIELDS, 136)
RUX_ALGO_RECORD_TYPE(sc_iefd, RUX_ALGO_SC_IEFD_FIELDS, 304)
RUX_ALGO_RECORD_TYPE(sc_iefd_v2, RUX_ALGO_SC_IEFD_V2_FIELDS, 356)
RUX_ALGO_RECORD_TYPE(sc_iefd_v2_toolv3, RUX_ALGO_SC_IEFD_V2_TOOLV3_FIELDS, 204)
RUX_ALGO_RECORD_TYPE(sc_iefd_v2_toolv3_flats_limit, RUX_ALGO_SC_IEFD_V2_TOOLV3_FLATS_LIMIT_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(sc_iefd_v2_toolv3_gradth, RUX_ALGO_SC_IEFD_V2_TOOLV3_GRADTH_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(see, RUX_ALGO_SEE_FIELDS, 28)
// see2: Read by the see2 kernel; an alias record: its Validate calls that of see, and its fields,
// types, defaults and ranges are those of that record; its own init writes the same values.
RUX_ALGO_ALIAS_TYPE(see2, see)
RUX_ALGO_RECORD_TYPE(sharpening, RUX_ALGO_SHARPENING_FIELDS, 24)
RUX_ALGO_RECORD_TYPE(sharpening_overshoot_undershoot, RUX_ALGO_SHARPENING_OVERSHOOT_UNDERSHOOT_FIELDS, 12)

}  // namespace rux
