// Black level and white balance records of the raw domain: fixed and grid-based black levels
// subtracted per pattern position, and the white-balance gains applied per colour channel.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// hdr_blc_1: black level of the HDR path, one per position of a 2 x 2 pattern.
#define RUX_ISP_HDR_BLC_1_FIELDS(S, A)     \
  S(int32_t, bl_cc00, 0, 2147483647, 0, 0) \
  S(int32_t, bl_cc01, 0, 2147483647, 0, 0) \
  S(int32_t, bl_cc10, 0, 2147483647, 0, 0) \
  S(int32_t, bl_cc11, 0, 2147483647, 0, 0)
RUX_ISP_RECORD_TYPE(hdr_blc_1, RUX_ISP_HDR_BLC_1_FIELDS, 16)

// hdr_wb_1: white-balance gains of the HDR path; the no-op values are the defaults.
#define RUX_ISP_HDR_WB_1_FIELDS(S, A)                        \
  S(int32_t, gain_R, 1, 32767, 16384, 16384)                 \
  S(int32_t, gain_Gr, 1, 32767, 16384, 16384)                \
  S(int32_t, gain_Gb, 1, 32767, 16384, 16384)                \
  S(int32_t, gain_B, 1, 32767, 16384, 16384)                 \
  S(int32_t, gain_shift_R, 0, 31, 1, 1)                      \
  S(int32_t, gain_shift_Gr, 0, 31, 1, 1)                     \
  S(int32_t, gain_shift_Gb, 0, 31, 1, 1)                     \
  S(int32_t, gain_shift_B, 0, 31, 1, 1)                      \
  S(int32_t, clipval, 0, 2147483647, 2147483647, 2147483647)
RUX_ISP_RECORD_TYPE(hdr_wb_1, RUX_ISP_HDR_WB_1_FIELDS, 36)

// ldr_blc_1: black level of the LDR path, one per position of a 2 x 2 pattern.
#define RUX_ISP_LDR_BLC_1_FIELDS(S, A) \
  S(int32_t, bl_cc00, 0, 32767, 0, 0)  \
  S(int32_t, bl_cc01, 0, 32767, 0, 0)  \
  S(int32_t, bl_cc10, 0, 32767, 0, 0)  \
  S(int32_t, bl_cc11, 0, 32767, 0, 0)
RUX_ISP_RECORD_TYPE(ldr_blc_1, RUX_ISP_LDR_BLC_1_FIELDS, 16)

// ldr_wb_1: white-balance gains of the LDR path; the no-op record is all zero.
#define RUX_ISP_LDR_WB_1_FIELDS(S, A)             \
  S(int32_t, gain_R, 0, 32767, 1024, 0)           \
  S(int32_t, gain_Gr, 0, 32767, 1024, 0)          \
  S(int32_t, gain_Gb, 0, 32767, 1024, 0)          \
  S(int32_t, gain_B, 0, 32767, 1024, 0)           \
  S(int32_t, gain_fract, 0, 15, 10, 0)            \
  S(int32_t, saturation_value, 0, 32767, 4095, 0)
RUX_ISP_RECORD_TYPE(ldr_wb_1, RUX_ISP_LDR_WB_1_FIELDS, 24)

// vmo_blc: fixed black level per position of a 4 x 4 pattern.
#define RUX_ISP_VMO_BLC_FIELDS(S, A)                 \
  S(int32_t, cfa_type, 0, 2, 1, keep)                \
  S(int32_t, bypass, 0, 1, 0, 1)                     \
  S(int32_t, dummy_bypass, 0, 1, 0, 1)               \
  RUX_REC_4X4(S, int32_t, fixobc, 0, 16383, 0, keep)
RUX_ISP_RECORD_TYPE(vmo_blc, RUX_ISP_VMO_BLC_FIELDS, 76)

// vmo_blc_b: the vmo_blc record; its no-op values clear the bypasses and every black level.
RUX_ISP_ALIAS_TYPE(vmo_blc_b, vmo_blc)
#define RUX_ISP_VMO_BLC_B_VALUES(V) \
  V(bypass, keep, 0)                \
  V(dummy_bypass, keep, 0)          \
  RUX_REC_4X4_V(V, fixobc, keep, 0)

// vmo_blc_c: the vmo_blc record with the no-op values of vmo_blc_b.
RUX_ISP_ALIAS_TYPE(vmo_blc_c, vmo_blc)
#define RUX_ISP_VMO_BLC_C_VALUES(V) \
  V(bypass, keep, 0)                \
  V(dummy_bypass, keep, 0)          \
  RUX_REC_4X4_V(V, fixobc, keep, 0)

// vmo_gridbaseob: grid-based black level, one 4096-entry grid per position of a 4 x 4 pattern.
#define RUX_ISP_VMO_GRIDBASEOB_FIELDS(S, A)                                \
  S(int32_t, cfa_type, 0, 2, 1, keep)                                      \
  S(int32_t, blc_log2gridwidth, 3, 8, 3, keep)                             \
  S(int32_t, blc_log2gridheight, 3, 8, 3, keep)                            \
  S(int32_t, blc_col_start, -8192, 8191, 0, keep)                          \
  S(int32_t, blc_row_start, -8192, 8191, 0, keep)                          \
  RUX_REC_4X4(A, int32_t, blc_grid_tablec, 4096, 0, 16383, all(0), all(0)) \
  S(int32_t, blc_table_width, 8, 64, 8, keep)                              \
  S(int32_t, blc_table_height, 8, 64, 8, keep)                             \
  S(int32_t, bypass, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(vmo_gridbaseob, RUX_ISP_VMO_GRIDBASEOB_FIELDS, 262176)

// vmo_gridbaseob_b: the vmo_gridbaseob record and values.
RUX_ISP_ALIAS_TYPE(vmo_gridbaseob_b, vmo_gridbaseob)
#define RUX_ISP_VMO_GRIDBASEOB_B_VALUES(V)             \
  RUX_REC_BASE_NOOPS(RUX_ISP_VMO_GRIDBASEOB_FIELDS, V)

// vmo_gridbaseob_c: the vmo_gridbaseob record and values.
RUX_ISP_ALIAS_TYPE(vmo_gridbaseob_c, vmo_gridbaseob)
#define RUX_ISP_VMO_GRIDBASEOB_C_VALUES(V)             \
  RUX_REC_BASE_NOOPS(RUX_ISP_VMO_GRIDBASEOB_FIELDS, V)

// vmo_wb: eight white-balance gain channels and the channel index of each 4 x 4 pattern position;
// the no-op values set the bypass and every gain to 4096.
#define RUX_ISP_VMO_WB_FIELDS(S, A)                                              \
  S(int32_t, m_bypass, 0, 1, 0, 1)                                               \
  S(int32_t, m_gainch0, 0, 65535, 4096, 4096)                                    \
  S(int32_t, m_gainch1, 0, 65535, 4096, 4096)                                    \
  S(int32_t, m_gainch2, 0, 65535, 1, 4096)                                       \
  S(int32_t, m_gainch3, 0, 65535, 6200, 4096)                                    \
  S(int32_t, m_gainch4, 0, 65535, 7573, 4096)                                    \
  S(int32_t, m_gainch5, 0, 65535, 1, 4096)                                       \
  S(int32_t, m_gainch6, 0, 65535, 1, 4096)                                       \
  S(int32_t, m_gainch7, 0, 65535, 1, 4096)                                       \
  S(int32_t, m_sensormode, 0, 2, 1, 1)                                           \
  A(int32_t, m_wbindmat, 16, 0, 7, table(kWbIndexMatrix), table(kWbIndexMatrix))
RUX_ISP_RECORD_TYPE(vmo_wb, RUX_ISP_VMO_WB_FIELDS, 104)

// vmo_wb_stills: the vmo_wb record and values.
RUX_ISP_ALIAS_TYPE(vmo_wb_stills, vmo_wb)
#define RUX_ISP_VMO_WB_STILLS_VALUES(V)        \
  RUX_REC_BASE_NOOPS(RUX_ISP_VMO_WB_FIELDS, V)

// wb_sis: the vmo_wb record and values.
RUX_ISP_ALIAS_TYPE(wb_sis, vmo_wb)
#define RUX_ISP_WB_SIS_VALUES(V)               \
  RUX_REC_BASE_NOOPS(RUX_ISP_VMO_WB_FIELDS, V)

// wb_1_1: the vmo_wb layout with wider gains and names without m_; only the bypass has a no-op
// value.
#define RUX_ISP_WB_1_1_FIELDS(S, A)                           \
  S(int32_t, bypass, 0, 1, 0, 1)                              \
  S(int32_t, gainch0, 0, 1048575, 4096, keep)                 \
  S(int32_t, gainch1, 0, 1048575, 4096, keep)                 \
  S(int32_t, gainch2, 0, 1048575, 1, keep)                    \
  S(int32_t, gainch3, 0, 1048575, 6200, keep)                 \
  S(int32_t, gainch4, 0, 1048575, 7573, keep)                 \
  S(int32_t, gainch5, 0, 1048575, 1, keep)                    \
  S(int32_t, gainch6, 0, 1048575, 1, keep)                    \
  S(int32_t, gainch7, 0, 1048575, 1, keep)                    \
  S(int32_t, sensormode, 0, 2, 1, keep)                       \
  A(int32_t, wbindmat, 16, 0, 7, table(kWbIndexMatrix), keep)
RUX_ISP_RECORD_TYPE(wb_1_1, RUX_ISP_WB_1_1_FIELDS, 104)
