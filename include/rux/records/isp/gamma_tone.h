// Gamma and tone-mapping curve records: gamma and global tone-map tables on piecewise-uniform input
// grids, the de-gamma stage ahead of local tone mapping, and the tone-map application.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// gammatm_v3: gamma and tone-map tables; the no-op record is all zero.
#define RUX_ISP_GAMMATM_V3_FIELDS(S, A)                                            \
  S(int32_t, enable, 0, 1, 1, 0)                                                   \
  S(int32_t, gammaBeforeTM, 0, 1, 0, 0)                                            \
  S(int32_t, a1, 0, 3, 0, 0)                                                       \
  S(int32_t, a2, 0, 3, 0, 0)                                                       \
  S(int32_t, a3, 0, 3, 2, 0)                                                       \
  S(int32_t, gamma_lut_enable, 0, 1, 1, 0)                                         \
  A(int32_t, gamma_lut_base_level, 8, 0, 32767, table(kGammaBaseLevel), all(0))    \
  A(int32_t, gamma_lut_step, 8, 0, 8, table(kGammaStep), all(0))                   \
  A(int32_t, gamma_lut_start_bin, 8, 0, 1536, table(kGammaStartBin), all(0))       \
  S(int32_t, gamma_lut_size, 0, 1537, 385, 0)                                      \
  A(int32_t, gamma_lut_gen_lut, 1537, 0, 32767, rule(fill_srgb_gamma_lut), all(0)) \
  S(int32_t, tm_lut_enable, 0, 1, 1, 0)                                            \
  A(int32_t, tm_lut_base_level, 3, 0, 32767, all(0), all(0))                       \
  A(int32_t, tm_lut_step, 3, 0, 8, all(4), all(0))                                 \
  A(int32_t, tm_lut_start_bin, 3, 0, 2047, all(0), all(0))                         \
  S(int32_t, tm_lut_size, 0, 2049, 2048, 0)                                        \
  A(int32_t, tm_lut_gen_lut, 2049, 0, 32767, all(8192), all(0))                    \
  S(int32_t, prog_shift, 0, 15, 13, 0)
// 14516 bytes is 3629 int32_t values: the six leading scalars, 24 gamma segment entries (three
// arrays of 8), gamma_lut_size, the 1537-entry gamma table, tm_lut_enable, 9 tone-map segment
// entries (three arrays of 3), tm_lut_size, the 2049-entry tone-map table and prog_shift. Resizing
// any array changes the total by 4 bytes per entry. gamma_lut_size may run to 1537 and tm_lut_size
// to 2049, the lengths of their arrays, yet they start at 385 and 2048. Each tone-map entry starts
// at 8192, which is 1 << 13, the value prog_shift starts with.
RUX_ISP_RECORD_TYPE(gammatm_v3, RUX_ISP_GAMMATM_V3_FIELDS, 14516)

// ltm_de_gamma_1_0: de-gamma, global tone map and decompanding ahead of local tone mapping.
#define RUX_ISP_LTM_DE_GAMMA_1_0_FIELDS(S, A)                                       \
  S(int32_t, enable, 0, 1, 1, 0)                                                    \
  S(int32_t, enable_decomp, 0, 1, 0, keep)                                          \
  S(int32_t, enable_gtm, 0, 1, 0, keep)                                             \
  S(int32_t, enable_df, 0, 1, 0, keep)                                              \
  S(int32_t, enable_gamma, 0, 1, 1, keep)                                           \
  A(int32_t, gamma_lut_base_level, 8, 0, 32767, table(kDeGammaBaseLevel), keep)     \
  A(int32_t, gamma_lut_step, 8, 0, 8, ramp(0, 1), keep)                             \
  A(int32_t, gamma_lut_start_bin, 8, 0, 1536, table(kDeGammaStartBin), keep)        \
  S(int32_t, gamma_lut_size, 0, 1537, 1537, keep)                                   \
  A(int32_t, gamma_lut_gen_lut, 1537, 0, 32767, rule(fill_srgb_degamma_lut), keep)  \
  A(int32_t, tm_lut_base_level, 7, 0, 16777215, table(kGtmBaseLevel), keep)         \
  A(int32_t, tm_lut_start_bin, 7, 0, 2047, table(kGtmStartBin), keep)               \
  S(int32_t, tm_lut_size, 0, 2049, 2048, keep)                                      \
  A(int32_t, tm_lut_step, 7, 0, 16, table(kGtmStep), keep)                          \
  A(int32_t, tm_lut_gen_lut, 2049, 0, 524287, all(1024), keep)                      \
  S(int32_t, gtm_gain_shift, -9, 10, 0, keep)                                       \
  A(int32_t, cu_decompand_x, 13, 0, 32767, table(kDecompandingX), keep)             \
  A(int32_t, cu_decompand_y, 12, 0, 16777215, table(kDecompandingY), keep)          \
  A(int32_t, cu_decompand_slopes, 12, 0, 67108863, table(kDecompandingSlope), keep) \
  S(int32_t, linear_pedestal, 0, 16777215, 0, keep)                                 \
  S(int32_t, use_pedestal, 0, 1, 0, keep)
RUX_ISP_RECORD_TYPE(ltm_de_gamma_1_0, RUX_ISP_LTM_DE_GAMMA_1_0_FIELDS, 14712)

// tm_app: tone-map application with the colour conversions around it.
#define RUX_ISP_TM_APP_FIELDS(S, A)                                         \
  S(int32_t, Bypass, 0, 1, 0, 0)                                            \
  A(int32_t, tm_lut, 2049, 0, 32767, all(8192), all(0))                     \
  S(int32_t, gtm4_a, 0, 3, 2, 0)                                            \
  S(int32_t, gtm4_b, 0, 16383, 1000, 0)                                     \
  S(int32_t, gtm4_c, 0, 65535, 0, 0)                                        \
  S(int32_t, gammaType, 0, 8, 0, keep)                                      \
  A(int32_t, gtm4_offset_yuv2rgb, 3, 0, 32767, table(kOffsetYuv2Rgb), keep) \
  A(int32_t, gtm4_yuv2rgb, 9, -32767, 32767, table(kYuv2Rgb), keep)         \
  A(int32_t, gtm4_offset_rgb2yuv, 3, 0, 32767, table(kOffsetRgb2Yuv), keep) \
  A(int32_t, gtm4_rgb2yuv, 9, -32767, 32767, table(kRgb2Yuv), keep)         \
  S(int32_t, Bit_Precision, 8, 16, 8, keep)                                 \
  S(int32_t, compression_gamma, 0, 1024, 450, 1000)                         \
  S(int32_t, input_range_restricted, 0, 1, 0, 0)                            \
  S(int32_t, output_range_restricted, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(tm_app, RUX_ISP_TM_APP_FIELDS, 8328)

// vmo_gammatm: the older gamma and tone-map tables.
#define RUX_ISP_VMO_GAMMATM_FIELDS(S, A)                                            \
  S(int32_t, enable, 0, 1, 1, keep)                                                 \
  S(int32_t, gammaBeforeTM, 0, 1, 0, keep)                                          \
  S(int32_t, a1, 0, 3, 0, 0)                                                        \
  S(int32_t, a2, 0, 3, 0, 0)                                                        \
  S(int32_t, a3, 0, 3, 0, 0)                                                        \
  S(int32_t, gamma_lut_enable, 0, 1, 1, 0)                                          \
  A(int32_t, gamma_lut_base_level, 5, 0, 32767, all(0), keep)                       \
  A(int32_t, gamma_lut_step, 5, 0, 8, all(0), keep)                                 \
  A(int32_t, gamma_lut_start_bin, 5, 0, 385, all(0), keep)                          \
  S(int32_t, gamma_lut_size, 0, 385, 385, keep)                                     \
  A(int32_t, gamma_lut_gen_lut, 385, 0, 32767, rule(fill_identity_gamma_lut), keep) \
  S(int32_t, tm_lut_enable, 0, 1, 1, 0)                                             \
  S(int32_t, tm_lut_base_level, 0, 32767, 0, keep)                                  \
  S(int32_t, tm_lut_step, 0, 7, 6, keep)                                            \
  S(int32_t, tm_lut_start_bin, 0, 512, 0, keep)                                     \
  S(int32_t, tm_lut_size, 0, 513, 513, keep)                                        \
  A(int32_t, tm_lut_gen_lut, 513, 0, 32768, all(8192), keep)
RUX_ISP_RECORD_TYPE(vmo_gammatm, RUX_ISP_VMO_GAMMATM_FIELDS, 3700)
