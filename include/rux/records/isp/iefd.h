// Edge enhancement: sharpening limits and powers for directional edges and texture, denoise
// weights and filter taps, radial controls and the small config units of the two sc_iefd kernels.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_sc_iefd_t (kernel identifier 2442): 512 bytes, 64 fields.
#define RUX_ISP_SC_IEFD_FIELDS(S, A)                                                             \
  S(int32_t, bypass, 0, 1, 0, 1)                                                                 \
  S(int32_t, horver_diag_coeff, 0, 64, 45, keep)                                                 \
  S(int32_t, ed_horver_diag_coeff, 0, 64, 64, keep)                                              \
  S(int32_t, dir_far_sharp_w, 0, 64, 0, keep)                                                    \
  S(int32_t, dir_far_dns_w, 0, 64, 0, keep)                                                      \
  S(int32_t, ndir_dns_power, 0, 64, 4, keep)                                                     \
  S(int32_t, shrpn_posi_lmt_dir, 0, 8191, 384, keep)                                             \
  S(int32_t, shrpn_nega_lmt_dir, 0, 8191, 512, keep)                                             \
  S(int32_t, shrpn_posi_lmt_txt, 0, 8191, 1023, keep)                                            \
  S(int32_t, shrpn_nega_lmt_txt, 0, 8191, 1200, keep)                                            \
  S(int32_t, clamp_stitch, 0, 63, 0, keep)                                                       \
  S(int32_t, denoise_en, 0, 1, 1, keep)                                                          \
  S(int32_t, cu6_ndir_shrpn_pwr, 0, 127, 0, keep)                                                \
  S(int32_t, cuunsharpen_power, 0, 63, 32, keep)                                                 \
  S(int32_t, unsharp_weight, 0, 64, 64, keep)                                                    \
  S(int32_t, unsharp_amount, 0, 511, 110, keep)                                                  \
  S(int32_t, direct_metric_update, 0, 31, 16, keep)                                              \
  S(int32_t, directional_smooth_en, 0, 1, 0, keep)                                               \
  S(int32_t, rad_enable, 0, 1, 0, keep)                                                          \
  S(int32_t, rad_xreset, -4096, 4095, -2104, keep)                                               \
  S(int32_t, rad_yreset, -4096, 4095, -1561, keep)                                               \
  S(int32_t, rad_x2reset, 0, 16777215, 4426818, keep)                                            \
  S(int32_t, rad_y2reset, 0, 16777215, 2436721, keep)                                            \
  S(int32_t, rad_nf, 0, 8, 6, keep)                                                              \
  S(int32_t, rad_inv_r2, 0, 127, 78, keep)                                                       \
  S(int32_t, rad_dir_far_sharp_w, 0, 64, 0, keep)                                                \
  S(int32_t, rad_cu6_ndir_shrpn_pwr, 0, 127, 0, keep)                                            \
  S(int32_t, rad_cuun_shrpn_pwr, 0, 63, 32, keep)                                                \
  S(int32_t, rad_cu6_x1, 0, 511, 0, keep)                                                        \
  S(int32_t, rad_cuunshrp_x1, 0, 511, 511, keep)                                                 \
  S(int32_t, rad_dir_far_dns_w, 0, 64, 8, keep)                                                  \
  S(int32_t, rad_ndir_dns_power, 0, 64, 64, keep)                                                \
  S(int32_t, vssnlm_enable, 0, 1, 1, keep)                                                       \
  S(int32_t, vs_x0, 0, 255, 24, keep)                                                            \
  S(int32_t, vs_x1, 0, 255, 96, keep)                                                            \
  S(int32_t, vs_x2, 0, 255, 172, keep)                                                           \
  S(int32_t, vs_y1, 0, 8, 1, keep)                                                               \
  S(int32_t, vs_y2, 0, 8, 2, keep)                                                               \
  S(int32_t, vs_y3, 0, 8, 8, keep)                                                               \
  A(int32_t, unsharpfilter, 15, -255, 255, table(kScIefdUnsharpfilter), keep)                    \
  A(int32_t, denoisefilter, 6, -255, 255, table(kScIefdDenoisefilter), keep)                     \
  A(int32_t, configunit1_x, 2, 0, 511, table(kConfigunit1X), keep)                               \
  S(int32_t, configunit1_slope, -256, 255, 7, keep)                                              \
  A(int32_t, configunit3_x, 2, 0, 511, table(kConfigunit3X), keep)                               \
  S(int32_t, configunit3_slope, -256, 255, 20, keep)                                             \
  A(int32_t, configunit5_x, 2, 0, 511, table(kConfigunit5X), keep)                               \
  S(int32_t, configunit5_y, 0, 64, 64, keep)                                                     \
  S(int32_t, configunit5_slope, -256, 255, -13, keep)                                            \
  A(int32_t, configunit6_opt_x, 4, 0, 511, table(kConfigunit6OptX), keep)                        \
  A(int32_t, configunit6_opt_y, 3, 0, 64, table(kConfigunit6OptY), keep)                         \
  A(int32_t, configunit6_opt_slope, 3, -256, 255, table(kConfigunit6OptSlope), keep)             \
  A(int32_t, configunit7_x, 2, 0, 511, table(kConfigunit7X), keep)                               \
  S(int32_t, configunit7_slope, -256, 255, 10, keep)                                             \
  A(int32_t, configunited_x, 6, 0, 511, table(kConfigunitedX), keep)                             \
  A(int32_t, configunited_y, 5, 0, 511, table(kConfigunitedY), keep)                             \
  A(int32_t, configunited_slope, 5, -256, 255, table(kConfigunitedSlope), keep)                  \
  A(int32_t, configunitunsharp_opt_x, 4, 0, 511, table(kConfigunitunsharpOptX), keep)            \
  A(int32_t, configunitunsharp_opt_y, 3, 0, 64, table(kConfigunitunsharpOptY), keep)             \
  A(int32_t, configunitunsharp_opt_slope, 3, -256, 255, table(kConfigunitunsharpOptSlope), keep) \
  A(int32_t, configunitradial_x, 6, 0, 255, table(kConfigunitradialX), keep)                     \
  A(int32_t, configunitradial_y, 5, 0, 511, table(kConfigunitradialY), keep)                     \
  A(int32_t, configunitradial_slope, 5, -32768, 32767, table(kConfigunitradialSlope), keep)      \
  A(int32_t, configunitvssnlm_x, 2, 0, 511, table(kConfigunitvssnlmX), keep)                     \
  S(int32_t, configunitvssnlm_slope, -256, 255, 25, keep)
// Declares the 512-byte sc_iefd record from the 64 fields listed above. 45 of them are scalars,
// and 19 are arrays holding 83 entries in all, so the record holds 128 int32_t values of 4 bytes
// each and fills 512 exactly; adding a field or changing an array length means changing 512 to
// match. As in the other records, the value after each range is the default and the last value is
// the no-op value. Only bypass has a no-op value here (1, against a default of 0); every other
// field is kept. Where a config unit has y and slope arrays, its x array holds one entry more,
// e.g. configunited_x has 6 against 5 and 5.
RUX_ISP_RECORD_TYPE(sc_iefd, RUX_ISP_SC_IEFD_FIELDS, 512)

// jeb_rux_isp_sc_iefd_v2_t (kernel identifier 7320): 584 bytes, 69 fields.
#define RUX_ISP_SC_IEFD_V2_FIELDS(S, A)                                         \
  S(int32_t, enable, 0, 1, 0, 0)                                                \
  S(int32_t, horver_diag_coeff, 0, 64, 8, keep)                                 \
  S(int32_t, ed_horver_diag_coeff, 0, 64, 8, keep)                              \
  S(int32_t, dir_far_sharp_w, 0, 64, 0, keep)                                   \
  S(int32_t, dir_far_dns_w, 0, 64, 0, keep)                                     \
  S(int32_t, ndir_dns_power, 0, 64, 0, keep)                                    \
  S(int32_t, shrpn_posi_lmt_dir, 0, 8191, 0, keep)                              \
  S(int32_t, shrpn_nega_lmt_dir, 0, 8191, 0, keep)                              \
  S(int32_t, shrpn_posi_lmt_txt, 0, 8191, 0, keep)                              \
  S(int32_t, shrpn_nega_lmt_txt, 0, 8191, 0, keep)                              \
  S(int32_t, clamp_stitch, 0, 63, 0, keep)                                      \
  S(int32_t, denoise_en, 0, 1, 1, keep)                                         \
  S(int32_t, cu6_ndir_shrpn_pwr, 0, 127, 0, keep)                               \
  S(int32_t, cuunsharpen_power, 0, 63, 0, keep)                                 \
  S(int32_t, unsharp_weight, 0, 64, 16, keep)                                   \
  S(int32_t, unsharp_amount, 0, 511, 0, keep)                                   \
  S(int32_t, direct_metric_update, 0, 31, 0, keep)                              \
  S(int32_t, directional_smooth_en, 0, 1, 1, keep)                              \
  S(int32_t, rad_enable, 0, 1, 1, keep)                                         \
  S(int32_t, rad_xreset, -4095, 4095, 0, keep)                                  \
  S(int32_t, rad_yreset, -4095, 4095, 0, keep)                                  \
  S(int32_t, rad_x2reset, 0, 16777215, 0, keep)                                 \
  S(int32_t, rad_y2reset, 0, 16777215, 0, keep)                                 \
  S(int32_t, rad_nf, 0, 8, 0, keep)                                             \
  S(int32_t, rad_inv_r2, 0, 127, 0, keep)                                       \
  S(int32_t, rad_dir_far_sharp_w, 0, 64, 0, keep)                               \
  S(int32_t, rad_cu6_ndir_shrpn_pwr, 0, 127, 0, keep)                           \
  S(int32_t, rad_cuun_shrpn_pwr, 0, 63, 0, keep)                                \
  S(int32_t, rad_cu6_x1, 0, 511, 0, keep)                                       \
  S(int32_t, rad_cuunshrp_x1, 0, 511, 0, keep)                                  \
  S(int32_t, rad_dir_far_dns_w, 0, 64, 0, keep)                                 \
  S(int32_t, rad_ndir_dns_power, 0, 64, 0, keep)                                \
  S(int32_t, vssnlm_enable, 0, 1, 1, keep)                                      \
  S(int32_t, vs_x0, 0, 255, 0, keep)                                            \
  S(int32_t, vs_x1, 0, 255, 0, keep)                                            \
  S(int32_t, vs_x2, 0, 255, 0, keep)                                            \
  S(int32_t, vs_y1, 0, 8, 0, keep)                                              \
  S(int32_t, vs_y2, 0, 8, 0, keep)                                              \
  S(int32_t, vs_y3, 0, 8, 0, keep)                                              \
  A(int32_t, unsharpfilter, 15, -255, 255, table(kScIefdV2Unsharpfilter), keep) \
  A(int32_t, denoisefilter, 6, -255, 255, table(kScIefdV2Denoisefilter), keep)  \
  A(int32_t, configunit1_x, 2, 0, 511, all(0), keep)                            \
  S(int32_t, configunit1_slope, -256, 255, 0, keep)                             \
  A(int32_t, configunit3_x, 2, 0, 511, all(0), keep)                            \
  S(int32_t, configunit3_slope, -256, 255, 0, keep)                             \
  A(int32_t, configunit5_x, 2, 0, 511, all(0), keep)                            \
  S(int32_t, configunit5_y, 0, 64, 0, keep)                                     \
  S(int32_t, configunit5_slope, -256, 255, 0, keep)                             \
  A(int32_t, configunit6_opt_x, 4, 0, 511, all(0), keep)                        \
  A(int32_t, configunit6_opt_y, 3, 0, 64, all(0), keep)                         \
  A(int32_t, configunit6_opt_slope, 3, -256, 255, all(0), keep)                 \
  A(int32_t, configunit7_x, 2, 0, 511, all(0), keep)                            \
  S(int32_t, configunit7_slope, -256, 255, 0, keep)                             \
  A(int32_t, configunited_x, 6, 0, 511, all(0), keep)                           \
  A(int32_t, configunited_y, 5, 0, 511, all(0), keep)                           \
  A(int32_t, configunited_slope, 5, -256, 255, all(0), keep)                    \
  A(int32_t, configunitunsharp_opt_x, 4, 0, 511, all(0), keep)                  \
  A(int32_t, configunitunsharp_opt_y, 3, 0, 64, all(0), keep)                   \
  A(int32_t, configunitunsharp_opt_slope, 3, -256, 255, all(0), keep)           \
  A(int32_t, configunitradial_x, 6, 0, 255, all(0), keep)                       \
  A(int32_t, configunitradial_y, 5, 0, 511, all(0), keep)                       \
  A(int32_t, configunitradial_slope, 5, -32768, 32767, all(0), keep)            \
  A(int32_t, configunitvssnlm_x, 2, 0, 511, all(0), keep)                       \
  S(int32_t, configunitvssnlm_slope, -256, 255, 0, keep)                        \
  A(int32_t, configunitusmpownorm_x, 6, 0, 511, all(0), keep)                   \
  A(int32_t, configunitusmpownorm_y, 5, 0, 64, all(0), keep)                    \
  A(int32_t, configunitusmpownorm_slope, 5, -256, 255, all(0), keep)            \
  S(int32_t, unsharpmet, 0, 1, 0, keep)                                         \
  S(int32_t, gradth, 0, 1023, 0, keep)
RUX_ISP_RECORD_TYPE(sc_iefd_v2, RUX_ISP_SC_IEFD_V2_FIELDS, 584)
