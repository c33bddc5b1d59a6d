// Lens shading records: a gain per pixel taken from a coarse grid of shading tables, one per
// position of a 4 x 4 pattern, to flatten the vignetting of the lens; and the burst record.
//
// Each lsc_grid_tablec<r><c> is a 64 x 64 table in rows of 64 entries: entry (row, column) is
// element row * 64 + column, whatever lsc_table_width and lsc_table_height are. Those two give
// the part in use (the top-left lsc_table_height rows of lsc_table_width entries, one grid point
// more than the cells across and down); a computed table has 0 past them. The kernels compute an
// entry as (shading gain - 1) x 2048, truncated and clamped to 0..32767.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// burst_isp: exposure, analog gain, white-balance gains and one shading table; the no-op record is
// all zero, analog_gain and num_channel below their ranges.
#define RUX_ISP_BURST_ISP_FIELDS(S, A)             \
  S(int32_t, exp_time_us, 0, 100000, 33000, 0)     \
  S(int32_t, analog_gain, 1, 262144, 1, 0)         \
  S(uint32_t, wb_gain_gr, 0, 65535, 1, 0)          \
  S(uint32_t, wb_gain_r, 0, 65535, 1, 0)           \
  S(uint32_t, wb_gain_b, 0, 65535, 1, 0)           \
  S(uint32_t, wb_gain_gb, 0, 65535, 1, 0)          \
  S(int32_t, lut_width, 0, 128, 128, 0)            \
  S(int32_t, lut_height, 0, 128, 128, 0)           \
  S(int32_t, num_channel, 4, 256, 4, 0)            \
  A(int32_t, lut, 16384, 0, 32767, all(0), all(0))
RUX_ISP_RECORD_TYPE(burst_isp, RUX_ISP_BURST_ISP_FIELDS, 65572)

// lsc_1_1: lens shading grid with a compression and a decompression curve; the no-op values write
// 4096 into every table entry and clear the curves.
#define RUX_ISP_LSC_1_1_FIELDS(S, A)                                               \
  S(int32_t, cfa_type, 0, 2, 1, keep)                                              \
  S(int32_t, lsclog2gridwidth, 3, 8, 3, keep)                                      \
  S(int32_t, lsclog2gridheight, 3, 8, 3, keep)                                     \
  S(int32_t, lsc_col_start, -4096, 4095, 0, keep)                                  \
  S(int32_t, lsc_row_start, -4096, 4095, 0, keep)                                  \
  S(int32_t, lsc_exp, 0, 4, 2, keep)                                               \
  A(int32_t, lsc_grid_tablec00, 4096, 0, 32767, rule(fill_shading_c00), all(4096)) \
  A(int32_t, lsc_grid_tablec01, 4096, 0, 32767, rule(fill_shading_c01), all(4096)) \
  A(int32_t, lsc_grid_tablec02, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec03, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec10, 4096, 0, 32767, rule(fill_shading_c10), all(4096)) \
  A(int32_t, lsc_grid_tablec11, 4096, 0, 32767, rule(fill_shading_c11), all(4096)) \
  A(int32_t, lsc_grid_tablec12, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec13, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec20, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec21, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec22, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec23, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec30, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec31, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec32, 4096, 0, 32767, all(0), all(4096))                 \
  A(int32_t, lsc_grid_tablec33, 4096, 0, 32767, all(0), all(4096))                 \
  S(int32_t, lsc_table_width, 8, 64, 8, keep)                                      \
  S(int32_t, lsc_table_height, 8, 64, 8, keep)                                     \
  S(int32_t, bypass, 0, 1, 0, 0)                                                   \
  S(int32_t, bypass_compression, 0, 1, 1, 0)                                       \
  A(int32_t, cu_compression_x, 8, 0, 1048575, table(kCompression8X), all(0))       \
  A(int32_t, cu_compression_y, 7, 0, 32767, table(kCompression8Y), all(0))         \
  A(int32_t, cu_compression_slope, 7, 0, 2047, all(32), all(0))                    \
  A(int32_t, cu_decompression_x, 8, 0, 32767, table(kDecompression8X), all(0))     \
  A(int32_t, cu_decompression_y, 7, 0, 1048575, table(kDecompression8Y), all(0))   \
  A(int32_t, cu_decompression_slope, 7, 0, 16383, all(2048), all(0))
RUX_ISP_RECORD_TYPE(lsc_1_1, RUX_ISP_LSC_1_1_FIELDS, 262360)

// lsc_1_2: lens shading grid with companding curves and a pedestal; only the bypass has a no-op
// value.
#define RUX_ISP_LSC_1_2_FIELDS(S, A)                                                   \
  S(int32_t, cfa_type, 0, 2, 1, keep)                                                  \
  S(int32_t, lsclog2gridwidth, 3, 8, 3, keep)                                          \
  S(int32_t, lsclog2gridheight, 3, 8, 3, keep)                                         \
  S(int32_t, lsc_col_start, 0, 4095, 0, keep)                                          \
  S(int32_t, lsc_row_start, 0, 4095, 0, keep)                                          \
  S(int32_t, lsc_exp, 0, 4, 2, keep)                                                   \
  A(int32_t, lsc_grid_tablec00, 4096, 0, 32767, rule(fill_shading_c00), keep)          \
  A(int32_t, lsc_grid_tablec01, 4096, 0, 32767, rule(fill_shading_c01), keep)          \
  A(int32_t, lsc_grid_tablec02, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec03, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec10, 4096, 0, 32767, rule(fill_shading_c10), keep)          \
  A(int32_t, lsc_grid_tablec11, 4096, 0, 32767, rule(fill_shading_c11), keep)          \
  A(int32_t, lsc_grid_tablec12, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec13, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec20, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec21, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec22, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec23, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec30, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec31, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec32, 4096, 0, 32767, all(0), keep)                          \
  A(int32_t, lsc_grid_tablec33, 4096, 0, 32767, all(0), keep)                          \
  S(int32_t, lsc_table_width, 8, 64, 8, keep)                                          \
  S(int32_t, lsc_table_height, 8, 64, 8, keep)                                         \
  S(int32_t, bypass, 0, 1, 0, 1)                                                       \
  S(int32_t, enable_compand, 0, 1, 0, keep)                                            \
  A(int32_t, cu_compression_x, 13, 0, 16777215, table(kCompandingX), keep)             \
  A(int32_t, cu_compression_y, 12, 0, 32767, table(kCompandingY), keep)                \
  A(int32_t, cu_compression_slope, 12, 0, 32767, table(kCompandingSlope), keep)        \
  A(int32_t, cu_decompression_x, 13, 0, 32767, table(kDecompandingX), keep)            \
  A(int32_t, cu_decompression_y, 12, 0, 16777215, table(kDecompandingY), keep)         \
  A(int32_t, cu_decompression_slope, 12, 0, 67108863, table(kDecompandingSlope), keep) \
  S(int32_t, linear_pedestal, 0, 16777215, 0, keep)                                    \
  S(int32_t, use_pedestal, 0, 1, 0, keep)
RUX_ISP_RECORD_TYPE(lsc_1_2, RUX_ISP_LSC_1_2_FIELDS, 262488)

// vmo_lsc: lens shading grid, bypassed by default; the no-op values clear the bypass and write 4096
// into every table entry.
#define RUX_ISP_VMO_LSC_FIELDS(S, A)                                          \
  S(int32_t, cfa_type, 0, 2, 1, keep)                                         \
  S(int32_t, lsclog2gridwidth, 3, 8, 3, keep)                                 \
  S(int32_t, lsclog2gridheight, 3, 8, 3, keep)                                \
  S(int32_t, lsc_col_start, -4096, 4095, 0, keep)                             \
  S(int32_t, lsc_row_start, -4096, 4095, 0, keep)                             \
  S(int32_t, lsc_exp, 0, 4, 1, keep)                                          \
  RUX_REC_4X4(A, int32_t, lsc_grid_tablec, 4096, 0, 32767, all(0), all(4096)) \
  S(int32_t, lsc_table_width, 8, 64, 8, keep)                                 \
  S(int32_t, lsc_table_height, 8, 64, 8, keep)                                \
  S(int32_t, bypass, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(vmo_lsc, RUX_ISP_VMO_LSC_FIELDS, 262180)
