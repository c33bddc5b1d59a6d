// White-balance and HDR statistics records: the RGBS grids that feed auto white balance, and the
// enables and grid sizes of the HDR statistics.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// awbstatistics_2_0: RGBS white-balance statistics grid; no no-op values.
#define RUX_ISP_AWBSTATISTICS_2_0_FIELDS(S, A)           \
  S(int32_t, grid_width, 16, 96, 96, keep)               \
  S(int32_t, grid_height, 16, 72, 72, keep)              \
  S(int32_t, block_width, 3, 8, 3, keep)                 \
  S(int32_t, block_height, 3, 8, 3, keep)                \
  S(int32_t, grid_height_per_slice, 1, 1, 1, keep)       \
  S(int32_t, awb_en, 0, 1, 1, keep)                      \
  S(int32_t, rgbs_incl_sat, 0, 1, 1, keep)               \
  S(int32_t, x_start, 0, 16383, 0, keep)                 \
  S(int32_t, y_start, 0, 16383, 0, keep)                 \
  S(int32_t, x_end, 127, 16383, 127, keep)               \
  S(int32_t, y_end, 127, 16383, 127, keep)               \
  S(int32_t, sensor_mode, 0, 2, 1, keep)                 \
  RUX_REC_4X4(S, int32_t, pat_, 0, 7, 0, keep)           \
  A(int32_t, rgbs_thr_cx, 8, 0, 32767, all(32767), keep) \
  A(int32_t, shftr_val_cx, 8, 2, 15, all(2), keep)       \
  S(int32_t, shftr_sat, 0, 8, 0, keep)                   \
  S(int32_t, output_packed, 0, 1, 1, keep)
// The last argument is the record's byte size: twelve leading scalars, the sixteen entries of the
// 4x4 pat_ block, the two eight-element arrays and the two trailing scalars make 46 four-byte
// fields, so 46 × 4 = 184. Adding, removing or widening a row changes that sum, so this number
// must change with it. Every row's last column is keep, matching the note above that the record
// has no no-op values. grid_height_per_slice has range 1 to 1, so 1 is its only value in range.
RUX_ISP_RECORD_TYPE(awbstatistics_2_0, RUX_ISP_AWBSTATISTICS_2_0_FIELDS, 184)

// hdrstats_1: enables and grid sizes of the RGBS, histogram and DRC statistics; the no-op record is
// all zero, the six grid sizes below their ranges.
#define RUX_ISP_HDRSTATS_1_FIELDS(S, A)        \
  S(int32_t, rgbsstat_en, 0, 1, 1, 0)          \
  S(int32_t, histstat_en, 0, 1, 1, 0)          \
  S(int32_t, drcstat_en, 0, 1, 1, 0)           \
  S(int32_t, bayer_startcolor, 0, 3, 1, 0)     \
  S(int32_t, dcn_mode, 0, 3, 3, 0)             \
  S(int32_t, sat_thrsh, 0, 32767, 32734, 0)    \
  S(int32_t, sat_rshift, 0, 6, 6, 0)           \
  S(int32_t, drcstat_xx2x_bypass, 0, 1, 0, 0)  \
  S(int32_t, decomp_bypass, 0, 1, 0, 0)        \
  S(int32_t, decomp_y_mode, 0, 1, 1, 0)        \
  S(int32_t, rgbs_grid_width, 2, 80, 60, 0)    \
  S(int32_t, rgbs_grid_height, 2, 60, 34, 0)   \
  S(int32_t, hist_grid_width, 2, 484, 240, 0)  \
  S(int32_t, hist_grid_height, 2, 276, 135, 0) \
  S(int32_t, drc_grid_width, 2, 484, 240, 0)   \
  S(int32_t, drc_grid_height, 2, 276, 135, 0)
RUX_ISP_RECORD_TYPE(hdrstats_1, RUX_ISP_HDRSTATS_1_FIELDS, 64)

// rgbs_grid_1_0: RGBS statistics grid; the no-op values write every field.
#define RUX_ISP_RGBS_GRID_1_0_FIELDS(S, A)                 \
  S(int32_t, grid_width, 16, 96, 96, 16)                   \
  S(int32_t, grid_height, 16, 72, 72, 16)                  \
  S(int32_t, block_width, 3, 8, 3, 3)                      \
  S(int32_t, block_height, 3, 8, 3, 3)                     \
  S(int32_t, min_out_bytes_per_cell, 0, 8, 0, 0)           \
  S(int32_t, rgbs_en, 0, 1, 1, 0)                          \
  S(int32_t, rgbs_incl_sat, 0, 1, 1, 0)                    \
  S(int32_t, x_start, 0, 16383, 0, 0)                      \
  S(int32_t, y_start, 0, 16383, 0, 0)                      \
  S(int32_t, x_end, 127, 16383, 127, 127)                  \
  S(int32_t, y_end, 127, 16383, 127, 127)                  \
  S(int32_t, sensor_mode, 0, 2, 1, 0)                      \
  RUX_REC_4X4(S, int32_t, pat_, 0, 7, 0, 0)                \
  A(int32_t, rgbs_thr_cx, 8, 0, 32767, all(32767), all(0)) \
  A(int32_t, shftr_val_cx, 8, 2, 15, all(2), all(2))       \
  S(int32_t, shftr_sat, 0, 8, 0, 0)                        \
  S(int32_t, output_packed, 0, 1, 1, 0)                    \
  S(uint32_t, copy_out_components, 0, 4294967295u, 0, 0)
RUX_ISP_RECORD_TYPE(rgbs_grid_1_0, RUX_ISP_RGBS_GRID_1_0_FIELDS, 188)

// rgbs_statistics_1_0: RGBS statistics with saturation outputs; no no-op values.
#define RUX_ISP_RGBS_STATISTICS_1_0_FIELDS(S, A)         \
  S(int32_t, grid_width, 16, 96, 96, keep)               \
  S(int32_t, grid_height, 16, 72, 72, keep)              \
  S(int32_t, block_width, 3, 8, 3, keep)                 \
  S(int32_t, block_height, 3, 8, 3, keep)                \
  S(int32_t, grid_height_per_slice, 1, 1, 1, keep)       \
  S(int32_t, awb_en, 0, 1, 1, keep)                      \
  S(int32_t, rgbs_incl_sat, 0, 1, 1, keep)               \
  S(int32_t, x_start, 0, 16383, 0, keep)                 \
  S(int32_t, y_start, 0, 16383, 0, keep)                 \
  S(int32_t, x_end, 127, 16383, 127, keep)               \
  S(int32_t, y_end, 127, 16383, 127, keep)               \
  S(int32_t, sensor_mode, 0, 2, 1, keep)                 \
  RUX_REC_4X4(S, int32_t, pat_, 0, 7, 0, keep)           \
  A(int32_t, rgbs_thr_cx, 8, 0, 32767, all(32767), keep) \
  A(int32_t, shftr_val_cx, 8, 2, 15, all(2), keep)       \
  S(int32_t, shftr_sat, 0, 8, 0, keep)                   \
  S(int32_t, output_packed, 0, 1, 0, keep)               \
  S(int32_t, output_sat_packed, 0, 1, 0, keep)           \
  S(int32_t, cx_sat_id, 0, 255, 0, keep)                 \
  S(int32_t, shftr_sat_1, 0, 8, 0, keep)
RUX_ISP_RECORD_TYPE(rgbs_statistics_1_0, RUX_ISP_RGBS_STATISTICS_1_0_FIELDS, 196)

// vmo_awbstatistics: the older white-balance statistics grid; no no-op values.
#define RUX_ISP_VMO_AWBSTATISTICS_FIELDS(S, A)         \
  S(int32_t, grid_width, 16, 80, 16, keep)             \
  S(int32_t, grid_height, 16, 60, 16, keep)            \
  S(int32_t, block_width, 3, 7, 3, keep)               \
  S(int32_t, block_height, 3, 7, 3, keep)              \
  S(int32_t, grid_height_per_slice, 1, 2, 2, keep)     \
  S(int32_t, awb_en, 0, 1, 1, keep)                    \
  S(int32_t, rgbs_incl_sat, 0, 1, 0, keep)             \
  S(int32_t, x_start, 0, 16383, 0, keep)               \
  S(int32_t, y_start, 0, 16383, 0, keep)               \
  S(int32_t, x_end, 127, 16383, 127, keep)             \
  S(int32_t, y_end, 127, 16383, 127, keep)             \
  S(int32_t, sensor_mode, 0, 2, 1, keep)               \
  RUX_REC_4X4(S, int32_t, pat_, 0, 7, 0, keep)         \
  A(int32_t, rgbs_thr_cx, 8, 0, 4095, all(4095), keep) \
  A(int32_t, shftr_val_cx, 8, 6, 18, all(6), keep)     \
  S(int32_t, shftr_sat, 0, 6, 0, keep)
RUX_ISP_RECORD_TYPE(vmo_awbstatistics, RUX_ISP_VMO_AWBSTATISTICS_FIELDS, 180)
