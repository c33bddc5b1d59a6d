// Linearization records: sensor linearization switches and tables, companding and
// decompanding, and the generated level tables of the linearization2 kernels.
#pragma once

#include "rux/records/algo_record_decl.h"

// vmo_norm_lin: Read by the vmo_norm_lin kernel; the linearization switch.
// The same fields, ranges and defaults serve vmo_norm_lin_b, vmo_norm_lin_c.
#define RUX_ALGO_VMO_NORM_LIN_FIELDS(S, A)  \
  S(int32_t, lin_en, 0, 1, 1)

// compand_1_0: Read by the compand_1_0 kernel; the companding switch.
#define RUX_ALGO_COMPAND_1_0_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)

// decompand_1_0: Read by the decompand_1_0 kernel; the decompanding switch.
#define RUX_ALGO_DECOMPAND_1_0_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)

// linearization: Read by the vmo_linearization kernel; a single bypass switch, on (1) by default.
#define RUX_ALGO_LINEARIZATION_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 1)

// linearization_dg: Read by the linearizationdg_dss kernel; a single bypass switch, off (0) by
// default.
#define RUX_ALGO_LINEARIZATION_DG_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)

// linearization_wb: Read by the linearizationwb_dss kernel; a bypass switch, a Bayer type and four
// 65-entry lookup tables, one per Bayer channel (lut_gr, lut_r, lut_b, lut_gb).
#define RUX_ALGO_LINEARIZATION_WB_FIELDS(S, A)         \
  S(int32_t, bypass, 0, 1, 0)                          \
  S(int32_t, bayer_type, 0, 3, 2)                      \
  A(int32_t, lut_gr, 65, 0, 32767, rule(fill_lut_gr))  \
  A(int32_t, lut_r, 65, 0, 32767, rule(fill_lut_r))    \
  A(int32_t, lut_b, 65, 0, 32767, rule(fill_lut_b))    \
  A(int32_t, lut_gb, 65, 0, 32767, rule(fill_lut_gb))

// One of the eight table groups of linearization2_0_0 (field names end in the group number):
// a 5-segment level grid, the table size and the 512-entry table; every group has the same
// defaults.
#define RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, g)                      \
  A(int32_t, glu_base_level##g, 5, -32767, 32767, table(kGluBaseLevel))   \
  A(int32_t, glu_step##g, 5, 0, 9, table(kGluStep))                       \
  A(int32_t, glu_start_bin##g, 5, 0, 511, table(kGluStartBin))            \
  S(int32_t, glu_gen_lut_size##g, 0, 512, 512)                            \
  A(int32_t, glu_gen_lut##g, 512, -32767, 32767, rule(fill_glu_gen_lut))

// linearization2_0_0: Read by no kernel; a linearization enable and eight groups of table fields,
// each name ending in its group number 0 to 7: a level grid of 5 segments (for group 0
// glu_base_level0, glu_step0 and glu_start_bin0), a table size and a 512-entry table. All eight
// groups have the same defaults.
#define RUX_ALGO_LINEARIZATION2_0_0_FIELDS(S, A)  \
  S(int32_t, linearization_enable, 0, 1, 1)       \
  RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, 0)    \
  RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, 1)    \
  RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, 2)    \
  RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, 3)    \
  RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, 4)    \
  RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, 5)    \
  RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, 6)    \
  RUX_ALGO_LINEARIZATION_GROUP_FIELDS(S, A, 7)

// linearization2hdr: Read by the linearization2hdr kernel; a bypass switch and a curve type
// pwl_type.
#define RUX_ALGO_LINEARIZATION2HDR_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)                    \
  S(int32_t, pwl_type, 0, 3, 0)

// norm_lin_dss: Read by the norm_lin_dss kernel; an enable lin_en, a 257-entry table and a left
// shift.
#define RUX_ALGO_NORM_LIN_DSS_FIELDS(S, A)                 \
  S(int32_t, lin_en, 0, 1, 1)                              \
  A(int32_t, lut, 257, 0, 65535, rule(fill_norm_lin_lut))  \
  S(int32_t, lshift, 0, 7, 0)

namespace rux {

RUX_ALGO_RECORD_TYPE(vmo_norm_lin, RUX_ALGO_VMO_NORM_LIN_FIELDS, 4)
// vmo_norm_lin_b: Read by the vmo_norm_lin_b kernel; the linearization switch of the second
// instance.
RUX_ALGO_RECORD_TYPE(vmo_norm_lin_b, RUX_ALGO_VMO_NORM_LIN_FIELDS, 4)
// vmo_norm_lin_c: Read by the vmo_norm_lin_c kernel; the linearization switch of the third
// instance.
RUX_ALGO_RECORD_TYPE(vmo_norm_lin_c, RUX_ALGO_VMO_NORM_LIN_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(compand_1_0, RUX_ALGO_COMPAND_1_0_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(decompand_1_0, RUX_ALGO_DECOMPAND_1_0_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(linearization, RUX_ALGO_LINEARIZATION_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(linearization_dg, RUX_ALGO_LINEARIZATION_DG_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(linearization_wb, RUX_ALGO_LINEARIZATION_WB_FIELDS, 1048)
RUX_ALGO_RECORD_TYPE(linearization2_0_0, RUX_ALGO_LINEARIZATION2_0_0_FIELDS, 16900)
// linearization2_0_0_b: Read by no kernel; an alias record: its Validate calls that of
// linearization2_0_0, and its fields, types, defaults and ranges are those of that record; its own
// init writes the same values.
RUX_ALGO_ALIAS_TYPE(linearization2_0_0_b, linearization2_0_0)
// linearization2_0_0_c: Read by no kernel; an alias record: its Validate calls that of
// linearization2_0_0, and its fields, types, defaults and ranges are those of that record; its own
// init writes the same values.
RUX_ALGO_ALIAS_TYPE(linearization2_0_0_c, linearization2_0_0)
RUX_ALGO_RECORD_TYPE(linearization2hdr, RUX_ALGO_LINEARIZATION2HDR_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(norm_lin_dss, RUX_ALGO_NORM_LIN_DSS_FIELDS, 1036)

}  // namespace rux
