// Exposure and filter-response statistics records: the grids, regions and weights of the blocks that
// feed auto exposure, and the filters whose responses feed focus and white balance.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// aestatistics_2_0: exposure statistics grid with eight weight planes; the no-op values write every
// field.
#define RUX_ISP_AESTATISTICS_2_0_FIELDS(S, A)   \
  A(int32_t, cell0, 96, 0, 15, all(1), all(0))  \
  A(int32_t, cell1, 96, 0, 15, all(1), all(0))  \
  A(int32_t, cell2, 96, 0, 15, all(1), all(0))  \
  A(int32_t, cell3, 96, 0, 15, all(1), all(0))  \
  A(int32_t, cell4, 96, 0, 15, all(1), all(0))  \
  A(int32_t, cell5, 96, 0, 15, all(1), all(0))  \
  A(int32_t, cell6, 96, 0, 15, all(1), all(0))  \
  A(int32_t, cell7, 96, 0, 15, all(1), all(0))  \
  S(int32_t, grid_width, 16, 32, 16, 16)        \
  S(int32_t, grid_height, 16, 24, 16, 16)       \
  S(int32_t, block_width, 3, 8, 3, 3)           \
  S(int32_t, block_height, 3, 8, 3, 3)          \
  S(int32_t, ae_en, 0, 1, 0, 0)                 \
  S(int32_t, rst_hist_array, 0, 1, 0, 0)        \
  S(int32_t, x_start, 0, 16383, 0, 0)           \
  S(int32_t, y_start, 0, 16383, 0, 0)           \
  S(int32_t, x_end, 0, 16383, 127, 127)         \
  S(int32_t, y_end, 0, 16383, 127, 127)         \
  S(int32_t, sensor_mode, 0, 2, 1, 1)           \
  RUX_REC_4X4(S, int32_t, pat_, 0, 7, 0, 0)     \
  A(int32_t, shift_id, 8, 0, 8, all(7), all(0))
// The eight cell planes of 96 entries make up 768 of the 803 int32_t values in 3212 bytes. The 11
// scalars and the 8 shift_id entries leave 16 values for the pat_ group. The last column sets a
// no-op value for every field, and some differ from the value before it: each cell entry goes from
// 1 to 0 and shift_id from 7 to 0, while sensor_mode stays 1 and ae_en is 0 in both. The
// aestatistics_2_1 values below are built from this field list, so a change here reaches both
// records.
RUX_ISP_RECORD_TYPE(aestatistics_2_0, RUX_ISP_AESTATISTICS_2_0_FIELDS, 3212)

// aestatistics_2_1: the aestatistics_2_0 record and values.
RUX_ISP_ALIAS_TYPE(aestatistics_2_1, aestatistics_2_0)
#define RUX_ISP_AESTATISTICS_2_1_VALUES(V)               \
  RUX_REC_BASE_NOOPS(RUX_ISP_AESTATISTICS_2_0_FIELDS, V)

// The mask_, oe_ and on_x_ fields of the luma responses y0 and y1, shared by the three
// filter-response records.
#define RUX_ISP_FR_MASK_FIELDS(S, A)         \
  S(int32_t, mask_y0, 0, 65535, 0, keep)     \
  S(int32_t, mask_y1, 0, 65535, 0, keep)     \
  S(int32_t, oe_y0, 0, 15, 0, keep)          \
  S(int32_t, oe_y1, 0, 15, 0, keep)          \
  A(int32_t, on_x_y0, 4, 5, 9, all(5), keep) \
  A(int32_t, on_x_y1, 4, 5, 9, all(5), keep)

// Coefficients and sign vectors of the four luma filters y00 to y11, shared by the three
// filter-response records.
#define RUX_ISP_FR_Y_FILTER_FIELDS(S, A)                \
  A(int32_t, y00_filter_coeff, 6, 0, 255, all(0), keep) \
  S(int32_t, y00_filter_sign_vec, 0, 1023, 0, keep)     \
  A(int32_t, y01_filter_coeff, 6, 0, 255, all(0), keep) \
  S(int32_t, y01_filter_sign_vec, 0, 1023, 0, keep)     \
  A(int32_t, y10_filter_coeff, 6, 0, 255, all(0), keep) \
  S(int32_t, y10_filter_sign_vec, 0, 1023, 0, keep)     \
  A(int32_t, y11_filter_coeff, 6, 0, 255, all(0), keep) \
  S(int32_t, y11_filter_sign_vec, 0, 1023, 0, keep)

// Masks, channel selects, the luma and colour filters, nf_x and the sensor mode, shared by
// af_awb_frstatistics_2_0 and vmo_af_awb_fr_statistics.
#define RUX_ISP_AF_AWB_FR_FILTER_FIELDS(S, A)         \
  RUX_ISP_FR_MASK_FIELDS(S, A)                        \
  S(int32_t, r_select, 0, 65535, 0, keep)             \
  S(int32_t, g_select, 0, 65535, 0, keep)             \
  S(int32_t, b_select, 0, 65535, 0, keep)             \
  RUX_ISP_FR_Y_FILTER_FIELDS(S, A)                    \
  A(int32_t, r_filter_coeff, 6, 0, 255, all(0), keep) \
  S(int32_t, r_filter_sign_vec, 0, 1023, 0, keep)     \
  A(int32_t, g_filter_coeff, 6, 0, 255, all(0), keep) \
  S(int32_t, g_filter_sign_vec, 0, 1023, 0, keep)     \
  A(int32_t, b_filter_coeff, 6, 0, 255, all(0), keep) \
  S(int32_t, b_filter_sign_vec, 0, 1023, 0, keep)     \
  A(int32_t, nf_x, 7, 0, 15, all(6), keep)            \
  S(int32_t, sensor_mode, 0, 2, 1, keep)

// af_awb_frstatistics_2_0: filter-response statistics for focus and white balance; no no-op values.
#define RUX_ISP_AF_AWB_FRSTATISTICS_2_0_FIELDS(S, A) \
  S(int32_t, grid_width, 16, 32, 16, keep)           \
  S(int32_t, grid_height, 16, 24, 16, keep)          \
  S(int32_t, block_width, 4, 8, 4, keep)             \
  S(int32_t, block_height, 3, 8, 3, keep)            \
  S(int32_t, grid_height_per_slice, 1, 1, 1, keep)   \
  S(int32_t, y_fr_en, 0, 1, 1, keep)                 \
  S(int32_t, awb_fr_en, 0, 1, 1, keep)               \
  S(int32_t, x_start, 96, 16383, 96, keep)           \
  S(int32_t, y_start, 0, 16383, 0, keep)             \
  S(int32_t, x_end, 351, 16383, 351, keep)           \
  S(int32_t, y_end, 127, 16383, 127, keep)           \
  A(int32_t, shftr_val_x, 7, 0, 15, all(0), keep)    \
  A(int32_t, gx_0, 4, 0, 63, all(8), keep)           \
  A(int32_t, gx_1, 4, 0, 63, all(8), keep)           \
  A(int32_t, gx_2, 4, 0, 63, all(8), keep)           \
  A(int32_t, gx_3, 4, 0, 63, all(8), keep)           \
  RUX_ISP_AF_AWB_FR_FILTER_FIELDS(S, A)              \
  S(int32_t, downscaling_factor, 0, 2, 0, keep)      \
  S(int32_t, y00_blending_weight, 0, 128, 0, keep)   \
  S(int32_t, y01_blending_weight, 0, 128, 0, keep)   \
  S(int32_t, y10_blending_weight, 0, 128, 0, keep)   \
  S(int32_t, y11_blending_weight, 0, 128, 0, keep)
RUX_ISP_RECORD_TYPE(af_awb_frstatistics_2_0, RUX_ISP_AF_AWB_FRSTATISTICS_2_0_FIELDS, 444)

// fr_grid_1_0: filter-response statistics grid; only y_fr_en has a no-op value.
#define RUX_ISP_FR_GRID_1_0_FIELDS(S, A)           \
  S(int32_t, grid_width, 16, 32, 16, keep)         \
  S(int32_t, grid_height, 16, 24, 16, keep)        \
  S(int32_t, block_width, 4, 8, 4, keep)           \
  S(int32_t, block_height, 3, 8, 3, keep)          \
  S(int32_t, y_fr_en, 0, 1, 1, 0)                  \
  S(int32_t, x_start, 96, 16383, 96, keep)         \
  S(int32_t, y_start, 0, 16383, 0, keep)           \
  S(int32_t, x_end, 351, 16383, 351, keep)         \
  S(int32_t, y_end, 127, 16383, 127, keep)         \
  A(int32_t, shftr_val_x, 4, 0, 15, all(0), keep)  \
  A(int32_t, gx_0, 4, 0, 63, all(8), keep)         \
  A(int32_t, gx_1, 4, 0, 63, all(8), keep)         \
  A(int32_t, gx_2, 4, 0, 63, all(8), keep)         \
  A(int32_t, gx_3, 4, 0, 63, all(8), keep)         \
  RUX_ISP_FR_MASK_FIELDS(S, A)                     \
  RUX_ISP_FR_Y_FILTER_FIELDS(S, A)                 \
  A(int32_t, nf_x, 4, 6, 14, all(6), keep)         \
  S(int32_t, sensor_mode, 0, 2, 1, keep)           \
  S(int32_t, downscaling_factor, 0, 2, 0, keep)    \
  S(int32_t, y00_blending_weight, 0, 128, 0, keep) \
  S(int32_t, y01_blending_weight, 0, 128, 0, keep) \
  S(int32_t, y10_blending_weight, 0, 128, 0, keep) \
  S(int32_t, y11_blending_weight, 0, 128, 0, keep)
RUX_ISP_RECORD_TYPE(fr_grid_1_0, RUX_ISP_FR_GRID_1_0_FIELDS, 316)

// vmo_aestatistics: the older exposure statistics grid.
#define RUX_ISP_VMO_AESTATISTICS_FIELDS(S, A)  \
  A(int32_t, cell0, 96, 0, 15, all(1), keep)   \
  A(int32_t, cell1, 96, 0, 15, all(1), keep)   \
  A(int32_t, cell2, 96, 0, 15, all(1), keep)   \
  A(int32_t, cell3, 96, 0, 15, all(1), keep)   \
  A(int32_t, cell4, 96, 0, 15, all(1), keep)   \
  A(int32_t, cell5, 96, 0, 15, all(1), keep)   \
  A(int32_t, cell6, 96, 0, 15, all(1), keep)   \
  A(int32_t, cell7, 96, 0, 15, all(1), keep)   \
  S(int32_t, grid_width, 16, 32, 16, keep)     \
  S(int32_t, grid_height, 16, 24, 16, keep)    \
  S(int32_t, block_width, 3, 8, 3, keep)       \
  S(int32_t, block_height, 3, 8, 3, keep)      \
  S(int32_t, ae_en, 0, 1, 1, keep)             \
  S(int32_t, rst_hist_array, 0, 1, 0, 0)       \
  S(int32_t, x_start, 0, 16383, 0, keep)       \
  S(int32_t, y_start, 0, 16383, 0, keep)       \
  S(int32_t, x_end, 0, 16383, 0, keep)         \
  S(int32_t, y_end, 0, 16383, 0, keep)         \
  S(int32_t, sensor_mode, 0, 2, 1, keep)       \
  RUX_REC_4X4(S, int32_t, pat_, 0, 7, 0, keep)
RUX_ISP_RECORD_TYPE(vmo_aestatistics, RUX_ISP_VMO_AESTATISTICS_FIELDS, 3180)

// vmo_af_awb_fr_statistics: the older filter-response statistics; no no-op values.
#define RUX_ISP_VMO_AF_AWB_FR_STATISTICS_FIELDS(S, A) \
  S(int32_t, grid_width, 16, 32, 32, keep)            \
  S(int32_t, grid_height, 16, 32, 32, keep)           \
  S(int32_t, block_width, 3, 8, 3, keep)              \
  S(int32_t, block_height, 3, 8, 3, keep)             \
  S(int32_t, grid_height_per_slice, 1, 2, 2, keep)    \
  S(int32_t, y_fr_en, 0, 1, 1, keep)                  \
  S(int32_t, awb_fr_en, 0, 1, 1, keep)                \
  S(int32_t, ff_en, 0, 1, 1, keep)                    \
  S(int32_t, x_start, 20, 16383, 20, keep)            \
  S(int32_t, y_start, 0, 16383, 0, keep)              \
  S(int32_t, x_end, 147, 16383, 147, keep)            \
  S(int32_t, y_end, 127, 16383, 127, keep)            \
  A(int32_t, shftr_val_x, 7, 4, 15, all(4), keep)     \
  A(int32_t, gx0, 4, 1, 8, all(8), keep)              \
  A(int32_t, gx1, 4, 1, 8, all(8), keep)              \
  A(int32_t, gx2, 4, 1, 8, all(8), keep)              \
  A(int32_t, gx3, 4, 1, 8, all(8), keep)              \
  RUX_ISP_AF_AWB_FR_FILTER_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(vmo_af_awb_fr_statistics, RUX_ISP_VMO_AF_AWB_FR_STATISTICS_FIELDS, 428)
