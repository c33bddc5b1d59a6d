// Linearization and companding records: curves that reshape raw pixel values, from the sensor's
// companded code back to linear light (and forth), as config units or piecewise-uniform tables.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// compand_1_0: companding curve from 24 bits into 15; the no-op record is all zero.
#define RUX_ISP_COMPAND_1_0_FIELDS(S, A)                                         \
  S(int32_t, enable, 0, 1, 1, 0)                                                 \
  S(int32_t, compand_enable, 0, 1, 1, 0)                                         \
  A(int32_t, cu_companding_x, 13, 0, 16777215, table(kCompandingX), all(0))      \
  A(int32_t, cu_companding_y, 12, 0, 32767, table(kCompandingY), all(0))         \
  A(int32_t, cu_companding_slope, 12, 0, 32767, table(kCompandingSlope), all(0)) \
  S(int32_t, linear_pedestal, 0, 16777215, 0, 0)
RUX_ISP_RECORD_TYPE(compand_1_0, RUX_ISP_COMPAND_1_0_FIELDS, 160)

// decompand_1_0: the inverse curve, 15 bits back to 24; the no-op record is all zero.
#define RUX_ISP_DECOMPAND_1_0_FIELDS(S, A)                                              \
  S(int32_t, enable, 0, 1, 1, 0)                                                        \
  S(int32_t, decompand_enable, 0, 1, 1, 0)                                              \
  A(int32_t, cu_decompanding_x, 13, 0, 32767, table(kDecompandingX), all(0))            \
  A(int32_t, cu_decompanding_y, 12, 0, 16777215, table(kDecompandingY), all(0))         \
  A(int32_t, cu_decompanding_slope, 12, 0, 67108863, table(kDecompandingSlope), all(0)) \
  S(int32_t, linear_pedestal, 0, 16777215, 0, 0)
RUX_ISP_RECORD_TYPE(decompand_1_0, RUX_ISP_DECOMPAND_1_0_FIELDS, 160)

// hdr_pwldecomp_1: piecewise-linear HDR decompression; the no-op values are the defaults, every
// field.
#define RUX_ISP_HDR_PWLDECOMP_1_FIELDS(S, A)                  \
  S(int32_t, idx_shift, 0, 15, 7, 7)                          \
  A(int32_t, delta_x_0_to_31, 32, 0, 32767, all(0), all(0))   \
  A(int32_t, delta_x_32_to_63, 32, 0, 32767, all(0), all(0))  \
  A(int32_t, slope_shift_0_to_31, 32, 0, 31, all(0), all(0))  \
  A(int32_t, slope_shift_32_to_63, 32, 0, 31, all(0), all(0)) \
  A(int32_t, offset_y_0_to_31, 32, 0, 32767, all(0), all(0))  \
  A(int32_t, offset_y_32_to_63, 32, 0, 32767, all(0), all(0)) \
  S(int32_t, use64, 0, 1, 0, 0)                               \
  S(int32_t, range_shift, 0, 30, 0, 0)
RUX_ISP_RECORD_TYPE(hdr_pwldecomp_1, RUX_ISP_HDR_PWLDECOMP_1_FIELDS, 780)

// hdr_sqrtcomp_2: square-root compression switch.
#define RUX_ISP_HDR_SQRTCOMP_2_FIELDS(S, A) \
  S(int32_t, noSQRTcomp, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(hdr_sqrtcomp_2, RUX_ISP_HDR_SQRTCOMP_2_FIELDS, 4)

// hdr_sqrtcomp_3: inverse square-root decompression curve.
#define RUX_ISP_HDR_SQRTCOMP_3_FIELDS(S, A)                          \
  S(int32_t, bypass, 0, 1, 0, 1)                                     \
  A(int32_t, invsqrt_offset_vec, 128, 0, 2147483647, all(0), all(0)) \
  A(int32_t, invsqrt_slope_vec, 128, -32767, 32767, all(0), all(0))  \
  A(int32_t, invsqrt_x_cord_vec, 128, 0, 2147483647, all(0), all(0)) \
  S(int32_t, invsqrt_exponent, 0, 30, 30, 0)                         \
  S(int32_t, invsqrt_resolution, 0, 30, 15, 0)                       \
  S(int32_t, invsqrt_x_cord_max, 0, 2147483647, 2147483647, 0)
RUX_ISP_RECORD_TYPE(hdr_sqrtcomp_3, RUX_ISP_HDR_SQRTCOMP_3_FIELDS, 1552)

// linearization2_0: eight linearization tables on a piecewise-uniform input grid and the table
// index of every 4 x 4 pattern position (four per mask).
#define RUX_ISP_LINEARIZATION2_0_FIELDS(S, A)                                \
  S(int32_t, Linearization2_0_enable, 0, 1, 1, 0)                            \
  A(int32_t, glu_base_level0, 5, -32767, 32767, table(kGluBaseLevel), keep)  \
  A(int32_t, glu_base_level1, 5, -32767, 32767, table(kGluBaseLevel), keep)  \
  A(int32_t, glu_base_level2, 5, -32767, 32767, table(kGluBaseLevel), keep)  \
  A(int32_t, glu_base_level3, 5, -32767, 32767, table(kGluBaseLevel), keep)  \
  A(int32_t, glu_base_level4, 5, -32767, 32767, table(kGluBaseLevel), keep)  \
  A(int32_t, glu_base_level5, 5, -32767, 32767, table(kGluBaseLevel), keep)  \
  A(int32_t, glu_base_level6, 5, -32767, 32767, table(kGluBaseLevel), keep)  \
  A(int32_t, glu_base_level7, 5, -32767, 32767, table(kGluBaseLevel), keep)  \
  A(int32_t, glu_step0, 5, 0, 9, table(kGluStep), keep)                      \
  A(int32_t, glu_step1, 5, 0, 9, table(kGluStep), keep)                      \
  A(int32_t, glu_step2, 5, 0, 9, table(kGluStep), keep)                      \
  A(int32_t, glu_step3, 5, 0, 9, table(kGluStep), keep)                      \
  A(int32_t, glu_step4, 5, 0, 9, table(kGluStep), keep)                      \
  A(int32_t, glu_step5, 5, 0, 9, table(kGluStep), keep)                      \
  A(int32_t, glu_step6, 5, 0, 9, table(kGluStep), keep)                      \
  A(int32_t, glu_step7, 5, 0, 9, table(kGluStep), keep)                      \
  A(int32_t, glu_start_bin0, 5, 0, 511, table(kGluStartBin), keep)           \
  A(int32_t, glu_start_bin1, 5, 0, 511, table(kGluStartBin), keep)           \
  A(int32_t, glu_start_bin2, 5, 0, 511, table(kGluStartBin), keep)           \
  A(int32_t, glu_start_bin3, 5, 0, 511, table(kGluStartBin), keep)           \
  A(int32_t, glu_start_bin4, 5, 0, 511, table(kGluStartBin), keep)           \
  A(int32_t, glu_start_bin5, 5, 0, 511, table(kGluStartBin), keep)           \
  A(int32_t, glu_start_bin6, 5, 0, 511, table(kGluStartBin), keep)           \
  A(int32_t, glu_start_bin7, 5, 0, 511, table(kGluStartBin), keep)           \
  S(int32_t, glu_gen_lut_size0, 0, 512, 129, keep)                           \
  S(int32_t, glu_gen_lut_size1, 0, 512, 129, keep)                           \
  S(int32_t, glu_gen_lut_size2, 0, 512, 129, keep)                           \
  S(int32_t, glu_gen_lut_size3, 0, 512, 129, keep)                           \
  S(int32_t, glu_gen_lut_size4, 0, 512, 129, keep)                           \
  S(int32_t, glu_gen_lut_size5, 0, 512, 129, keep)                           \
  S(int32_t, glu_gen_lut_size6, 0, 512, 129, keep)                           \
  S(int32_t, glu_gen_lut_size7, 0, 512, 129, keep)                           \
  A(int32_t, glu_gen_lut0, 512, -32767, 32767, rule(fill_glu_gen_lut), keep) \
  A(int32_t, glu_gen_lut1, 512, -32767, 32767, rule(fill_glu_gen_lut), keep) \
  A(int32_t, glu_gen_lut2, 512, -32767, 32767, rule(fill_glu_gen_lut), keep) \
  A(int32_t, glu_gen_lut3, 512, -32767, 32767, rule(fill_glu_gen_lut), keep) \
  A(int32_t, glu_gen_lut4, 512, -32767, 32767, rule(fill_glu_gen_lut), keep) \
  A(int32_t, glu_gen_lut5, 512, -32767, 32767, rule(fill_glu_gen_lut), keep) \
  A(int32_t, glu_gen_lut6, 512, -32767, 32767, rule(fill_glu_gen_lut), keep) \
  A(int32_t, glu_gen_lut7, 512, -32767, 32767, rule(fill_glu_gen_lut), keep) \
  A(int32_t, mask0, 4, 0, 7, ramp(0, 1), keep)                               \
  A(int32_t, mask1, 4, 0, 7, ramp(0, 1), keep)                               \
  A(int32_t, mask2, 4, 0, 7, ramp(0, 1), keep)                               \
  A(int32_t, mask3, 4, 0, 7, ramp(0, 1), keep)
RUX_ISP_RECORD_TYPE(linearization2_0, RUX_ISP_LINEARIZATION2_0_FIELDS, 16964)

// linearization2_0_b: the linearization2_0 record and values.
RUX_ISP_ALIAS_TYPE(linearization2_0_b, linearization2_0)
#define RUX_ISP_LINEARIZATION2_0_B_VALUES(V)             \
  RUX_REC_BASE_NOOPS(RUX_ISP_LINEARIZATION2_0_FIELDS, V)

// linearization2_0_c: the linearization2_0 record and values.
RUX_ISP_ALIAS_TYPE(linearization2_0_c, linearization2_0)
#define RUX_ISP_LINEARIZATION2_0_C_VALUES(V)             \
  RUX_REC_BASE_NOOPS(RUX_ISP_LINEARIZATION2_0_FIELDS, V)

// linearization2hdr: linearization tables of the HDR path per 2 x 2 position; the no-op values are
// the defaults (all zero).
#define RUX_ISP_LINEARIZATION2HDR_FIELDS(S, A)                           \
  S(int32_t, bypass, 0, 1, 0, 0)                                         \
  A(int32_t, lut_vec_00, 128, -1073741824, 1073741823, all(0), all(0))   \
  A(int32_t, lut_vec_01, 128, -1073741824, 1073741823, all(0), all(0))   \
  A(int32_t, lut_vec_10, 128, -1073741824, 1073741823, all(0), all(0))   \
  A(int32_t, lut_vec_11, 128, -1073741824, 1073741823, all(0), all(0))   \
  A(int32_t, base_level, 16, 0, 32767, all(0), all(0))                   \
  A(int32_t, start_bin, 16, 0, 4095, all(0), all(0))                     \
  A(int32_t, step, 16, 0, 12, all(0), all(0))                            \
  A(int32_t, slope_vec_00, 128, -1073741823, 1073741823, all(0), all(0)) \
  A(int32_t, slope_vec_01, 128, -1073741823, 1073741823, all(0), all(0)) \
  A(int32_t, slope_vec_10, 128, -1073741823, 1073741823, all(0), all(0)) \
  A(int32_t, slope_vec_11, 128, -1073741823, 1073741823, all(0), all(0)) \
  A(int32_t, slope_resolution, 16, 0, 30, all(0), all(0))
RUX_ISP_RECORD_TYPE(linearization2hdr, RUX_ISP_LINEARIZATION2HDR_FIELDS, 4356)

// norm_lin_dss: the vmo_norm_lin layout with lut limited to 0..65535, its own default curve and the
// identity ramp as no-op table.
#define RUX_ISP_NORM_LIN_DSS_FIELDS(S, A)                                                            \
  A(int32_t, lut, 257, 0, 65535, table_s(kNormLinDssLut.values), table_s(kNormLinDssNoopLut.values)) \
  S(int32_t, lin_en, 0, 1, 1, 0)                                                                     \
  S(int32_t, lshift, -3, 7, 0, 0)                                                                    \
  S(int32_t, bypass, 0, 1, 0, 1)
RUX_ISP_RECORD_TYPE(norm_lin_dss, RUX_ISP_NORM_LIN_DSS_FIELDS, 1040)

// pixcomp_1_0: pixel compression look-up table; defaults to the straight line 0 to 4095.
#define RUX_ISP_PIXCOMP_1_0_FIELDS(S, A)                                  \
  S(int32_t, pixcomp_enable, 0, 1, 0, 0)                                  \
  A(int32_t, glu_base_level, 6, 0, 16383, all(0), all(0))                 \
  A(int32_t, glu_step, 6, 0, 8, all(0), all(0))                           \
  A(int32_t, glu_start_bin, 6, 0, 128, all(0), all(0))                    \
  S(int32_t, glu_gen_lut_size, 1, 128, 128, 1)                            \
  A(int32_t, glu_gen_lut, 128, 0, 4095, evenly_spaced(4095, 127), all(0))
RUX_ISP_RECORD_TYPE(pixcomp_1_0, RUX_ISP_PIXCOMP_1_0_FIELDS, 592)

// vmo_linearization: a 65-point linearization curve per position of a 4 x 4 pattern; no no-op
// values.
#define RUX_ISP_VMO_LINEARIZATION_FIELDS(S, A)                   \
  S(int32_t, cfa_type, 0, 2, 1, keep)                            \
  RUX_REC_4X4(A, int32_t, linc, 65, -32767, 32767, all(0), keep) \
  S(int32_t, bypass, 0, 1, 0, keep)
RUX_ISP_RECORD_TYPE(vmo_linearization, RUX_ISP_VMO_LINEARIZATION_FIELDS, 4168)

// linearizationdg_dss: the vmo_linearization record and values.
RUX_ISP_ALIAS_TYPE(linearizationdg_dss, vmo_linearization)
#define RUX_ISP_LINEARIZATIONDG_DSS_VALUES(V)

// linearizationwb_dss: the vmo_linearization record with tuned curves.
RUX_ISP_ALIAS_TYPE(linearizationwb_dss, vmo_linearization)
#define RUX_ISP_LINEARIZATIONWB_DSS_VALUES(V)     \
  RUX_REC_4X4_V(V, linc, table(kLincWbDss), keep)

// vmo_norm_lin: normalising linearization table, the identity by default.
#define RUX_ISP_VMO_NORM_LIN_FIELDS(S, A)                                \
  A(int32_t, lut, 257, -32767, 32767, table_s(kNormLinLut.values), keep) \
  S(int32_t, lin_en, 0, 1, 1, 0)                                         \
  S(int32_t, lshift, -3, 7, 0, keep)                                     \
  S(int32_t, bypass, 0, 1, 0, 1)
RUX_ISP_RECORD_TYPE(vmo_norm_lin, RUX_ISP_VMO_NORM_LIN_FIELDS, 1040)

// vmo_norm_lin_b: a record of its own with the vmo_norm_lin fields and values.
RUX_ISP_RECORD_TYPE(vmo_norm_lin_b, RUX_ISP_VMO_NORM_LIN_FIELDS, 1040)

// vmo_norm_lin_c: a record of its own with the vmo_norm_lin fields and values.
RUX_ISP_RECORD_TYPE(vmo_norm_lin_c, RUX_ISP_VMO_NORM_LIN_FIELDS, 1040)
