// Phase-detection autofocus statistics, phase-detection pixel extraction, the three-level motion
// statistics grids and global-motion statistics: grid and block sizes, regions and enables.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_dvsstatistics_2_t (kernel identifier 37235): 168 bytes, 42 fields.
#define RUX_ISP_DVSSTATISTICS_2_FIELDS(S, A)  \
  S(int32_t, kappa, 0, 15, 6, 0)              \
  S(int32_t, match_shift, 0, 2, 0, 0)         \
  S(int32_t, ybin_mode, 0, 1, 0, 0)           \
  S(int32_t, grid_width_l0, 1, 22, 12, 0)     \
  S(int32_t, grid_height_l0, 1, 16, 7, 0)     \
  S(int32_t, block_width_l0, 16, 254, 87, 0)  \
  S(int32_t, block_height_l0, 16, 254, 84, 0) \
  S(int32_t, x_start_l0, 0, 4095, 0, 0)       \
  S(int32_t, y_start_l0, 0, 4095, 0, 0)       \
  S(int32_t, enabled_l0, 0, 1, 1, 0)          \
  S(int32_t, x_end_l0, 0, 4095, 0, 0)         \
  S(int32_t, y_end_l0, 0, 4095, 0, 0)         \
  S(int32_t, grid_width_l1, 1, 20, 11, 0)     \
  S(int32_t, grid_height_l1, 1, 16, 6, 0)     \
  S(int32_t, block_width_l1, 16, 128, 47, 0)  \
  S(int32_t, block_height_l1, 16, 128, 48, 0) \
  S(int32_t, x_start_l1, 0, 4095, 0, 0)       \
  S(int32_t, y_start_l1, 0, 4095, 0, 0)       \
  S(int32_t, enabled_l1, 0, 1, 1, 0)          \
  S(int32_t, x_end_l1, 0, 4095, 0, 0)         \
  S(int32_t, y_end_l1, 0, 4095, 0, 0)         \
  S(int32_t, grid_width_l2, 1, 17, 9, 0)      \
  S(int32_t, grid_height_l2, 1, 16, 5, 0)     \
  S(int32_t, block_width_l2, 16, 64, 28, 0)   \
  S(int32_t, block_height_l2, 16, 64, 28, 0)  \
  S(int32_t, x_start_l2, 0, 4095, 0, 0)       \
  S(int32_t, y_start_l2, 0, 4095, 0, 0)       \
  S(int32_t, enabled_l2, 0, 1, 1, 0)          \
  S(int32_t, x_end_l2, 0, 4095, 0, 0)         \
  S(int32_t, y_end_l2, 0, 4095, 0, 0)         \
  S(int32_t, feroi_x_start_l0, 3, 255, 3, 3)  \
  S(int32_t, feroi_y_start_l0, 3, 255, 3, 3)  \
  S(int32_t, feroi_x_end_l0, 5, 255, 5, 5)    \
  S(int32_t, feroi_y_end_l0, 5, 255, 5, 5)    \
  S(int32_t, feroi_x_start_l1, 3, 255, 3, 3)  \
  S(int32_t, feroi_y_start_l1, 3, 255, 3, 3)  \
  S(int32_t, feroi_x_end_l1, 5, 255, 5, 5)    \
  S(int32_t, feroi_y_end_l1, 5, 255, 5, 5)    \
  S(int32_t, feroi_x_start_l2, 3, 255, 3, 3)  \
  S(int32_t, feroi_y_start_l2, 3, 255, 3, 3)  \
  S(int32_t, feroi_x_end_l2, 5, 255, 5, 5)    \
  S(int32_t, feroi_y_end_l2, 5, 255, 5, 5)
// Declares the record from the 42 rows above. Each row is one int32_t, so 42 × 4 = 168 bytes,
// which is the size passed here and must change whenever rows are added or removed. Per the espa
// comments, each row holds a range, a default and a no-op value. The three levels narrow in turn:
// block width runs 16–254, 16–128 and 16–64, and grid width tops out at 22, 20 and 17. Default
// grid width times block width gives 12 × 87 = 1044 at l0, 11 × 47 = 517 at l1 and 9 × 28 = 252 at
// l2. Only the feroi rows have a non-zero no-op value, which equals their minimum of 3 or 5.
RUX_ISP_RECORD_TYPE(dvsstatistics_2, RUX_ISP_DVSSTATISTICS_2_FIELDS, 168)

// jeb_rux_isp_gmv_statistics_1_0_t (kernel identifier 61146): 52 bytes, 13 fields.
#define RUX_ISP_GMV_STATISTICS_1_0_FIELDS(S, A)         \
  S(int32_t, gmv_en, 0, 1, 1, 0)                        \
  S(int32_t, is_first_frame, 0, 1, 1, keep)             \
  S(int32_t, additional_bin_input, 0, 1, 0, keep)       \
  S(int32_t, kappa, 0, 15, 6, keep)                     \
  S(int32_t, counter_shifter, 0, 6, 2, keep)            \
  S(int32_t, good_corner_threshold, 0, 65535, 0, keep)  \
  S(int32_t, good_match_threshold, 0, 65535, 100, keep) \
  S(int32_t, block_width, 8, 128, 64, keep)             \
  S(int32_t, block_height, 8, 128, 64, keep)            \
  S(int32_t, x_start, 0, 8191, 0, keep)                 \
  S(int32_t, y_start, 0, 8191, 0, keep)                 \
  S(int32_t, x_end, 0, 8191, 0, keep)                   \
  S(int32_t, y_end, 0, 8191, 0, keep)
RUX_ISP_RECORD_TYPE(gmv_statistics_1_0, RUX_ISP_GMV_STATISTICS_1_0_FIELDS, 52)

// jeb_rux_isp_pafstatistics_1_t (kernel identifier 47216): 1624 bytes, 24 fields.
#define RUX_ISP_PAFSTATISTICS_1_FIELDS(S, A)               \
  S(int32_t, paf_en, 0, 1, 1, keep)                        \
  S(int32_t, paf_frame_width, 64, 16384, 64, keep)         \
  S(int32_t, paf_frame_height, 1, 16383, 1, keep)          \
  S(int32_t, skip_horizontal_start, 0, 16320, 0, keep)     \
  S(int32_t, skip_vertical_start, 0, 16363, 0, keep)       \
  S(int32_t, block_width, 4, 1024, 63, keep)               \
  S(int32_t, block_height, 1, 1024, 63, keep)              \
  S(int32_t, accum_horizontal, 1, 64, 1, keep)             \
  S(int32_t, skip_horizontal, 0, 63, 0, keep)              \
  S(int32_t, accum_vertical, 1, 64, 1, keep)               \
  S(int32_t, skip_vertical, 0, 63, 0, keep)                \
  S(int32_t, min_shift, -10, 0, -5, keep)                  \
  S(int32_t, shift_steps, 1, 11, 11, keep)                 \
  S(int32_t, paf_shift_step_size, 1, 6, 1, keep)           \
  S(int32_t, paf_shifter, 0, 16, 16, keep)                 \
  S(int32_t, split_accross_multiple_lines, 0, 1, 0, keep)  \
  S(int32_t, pixels_per_line, 64, 16384, 1024, keep)       \
  S(int32_t, input_modes, 0, 7, 0, keep)                   \
  S(int32_t, input_bpp, 0, 4, 0, keep)                     \
  S(int32_t, int_prec, 1, 10, 10, keep)                    \
  S(int32_t, paf_blacklevel, 0, 1023, 0, keep)             \
  A(int32_t, shading_coeff_l, 192, 0, 255, all(128), keep) \
  A(int32_t, shading_coeff_r, 192, 0, 255, all(128), keep) \
  S(int32_t, paf_abs_shifter, 0, 7, 0, keep)
RUX_ISP_RECORD_TYPE(pafstatistics_1, RUX_ISP_PAFSTATISTICS_1_FIELDS, 1624)

// jeb_rux_isp_pafstatistics_1_1_t (kernel identifier 38817): the layout and ranges of jeb_rux_isp_pafstatistics_1_t.
RUX_ISP_ALIAS_TYPE(pafstatistics_1_1, pafstatistics_1)

// jeb_rux_isp_pafstatistics_1_2_t (kernel identifier 44308): 1624 bytes, 24 fields.
#define RUX_ISP_PAFSTATISTICS_1_2_FIELDS(S, A)               \
  S(int32_t, paf_en, 0, 1, 1, 0)                             \
  S(int32_t, paf_frame_width, 64, 16384, 64, 64)             \
  S(int32_t, paf_frame_height, 1, 16383, 1, 1)               \
  S(int32_t, skip_horizontal_start, 0, 16320, 0, 0)          \
  S(int32_t, skip_vertical_start, 0, 16363, 0, 0)            \
  S(int32_t, block_width, 4, 1024, 63, 4)                    \
  S(int32_t, block_height, 1, 1024, 63, 1)                   \
  S(int32_t, accum_horizontal, 1, 64, 1, 1)                  \
  S(int32_t, skip_horizontal, 0, 63, 0, 0)                   \
  S(int32_t, accum_vertical, 1, 64, 1, 1)                    \
  S(int32_t, skip_vertical, 0, 63, 0, 0)                     \
  S(int32_t, min_shift, -10, 0, -5, 0)                       \
  S(int32_t, shift_steps, 1, 11, 11, 1)                      \
  S(int32_t, paf_shift_step_size, 1, 6, 1, 1)                \
  S(int32_t, paf_shifter, 0, 16, 16, 0)                      \
  S(int32_t, split_accross_multiple_lines, 0, 1, 0, 0)       \
  S(int32_t, pixels_per_line, 64, 16384, 1024, 64)           \
  S(int32_t, input_modes, 0, 7, 0, 0)                        \
  S(int32_t, input_bpp, 0, 5, 0, 0)                          \
  S(int32_t, int_prec, 1, 10, 10, 1)                         \
  S(int32_t, paf_blacklevel, 0, 1023, 0, 0)                  \
  A(int32_t, shading_coeff_l, 192, 0, 255, all(128), all(0)) \
  A(int32_t, shading_coeff_r, 192, 0, 255, all(128), all(0)) \
  S(int32_t, paf_abs_shifter, 0, 7, 0, 0)
RUX_ISP_RECORD_TYPE(pafstatistics_1_2, RUX_ISP_PAFSTATISTICS_1_2_FIELDS, 1624)

// jeb_rux_isp_pext_1_0_t (kernel identifier 43213): 160 bytes, 9 fields.
#define RUX_ISP_PEXT_1_0_FIELDS(S, A)              \
  S(int32_t, paf_output_mode, 0, 3, 0, keep)       \
  S(int32_t, swapping1stbc, 0, 1, 0, 0)            \
  S(int32_t, swapping1stcd, 0, 1, 0, 0)            \
  S(int32_t, swapping2ndbc, 0, 1, 0, 0)            \
  S(int32_t, swapping2ndcd, 0, 1, 0, 0)            \
  S(int32_t, pdaf_width, 0, 65534, 1024, keep)     \
  S(int32_t, pdaf_height, 0, 65534, 1024, keep)    \
  A(int32_t, drop_pattern, 32, 0, 1, all(0), keep) \
  S(int32_t, drop_period, 1, 32, 1, 1)
RUX_ISP_RECORD_TYPE(pext_1_0, RUX_ISP_PEXT_1_0_FIELDS, 160)

// jeb_rux_isp_vmo_dvsstatistics_t (kernel identifier 10794): 168 bytes, 42 fields.
#define RUX_ISP_VMO_DVSSTATISTICS_FIELDS(S, A) \
  S(int32_t, kappa, 0, 16, 6, 0)               \
  S(int32_t, match_shift, 0, 1, 0, 0)          \
  S(int32_t, ybin_mode, 0, 1, 0, 0)            \
  S(int32_t, grid_width_l0, 2, 12, 12, 0)      \
  S(int32_t, grid_height_l0, 2, 8, 7, 0)       \
  S(int32_t, block_width_l0, 5, 255, 87, 0)    \
  S(int32_t, block_height_l0, 5, 255, 84, 0)   \
  S(int32_t, x_start_l0, 0, 65535, 0, 0)       \
  S(int32_t, y_start_l0, 0, 65535, 0, 0)       \
  S(int32_t, enabled_l0, 0, 1, 1, 0)           \
  S(int32_t, x_end_l0, 0, 65535, 0, 0)         \
  S(int32_t, y_end_l0, 0, 65535, 0, 0)         \
  S(int32_t, grid_width_l1, 2, 11, 11, 0)      \
  S(int32_t, grid_height_l1, 2, 7, 6, 0)       \
  S(int32_t, block_width_l1, 5, 255, 47, 0)    \
  S(int32_t, block_height_l1, 5, 255, 48, 0)   \
  S(int32_t, x_start_l1, 0, 65535, 0, 0)       \
  S(int32_t, y_start_l1, 0, 65535, 0, 0)       \
  S(int32_t, enabled_l1, 0, 1, 1, 0)           \
  S(int32_t, x_end_l1, 0, 65535, 0, 0)         \
  S(int32_t, y_end_l1, 0, 65535, 0, 0)         \
  S(int32_t, grid_width_l2, 2, 9, 9, 0)        \
  S(int32_t, grid_height_l2, 2, 6, 5, 0)       \
  S(int32_t, block_width_l2, 5, 255, 28, 0)    \
  S(int32_t, block_height_l2, 5, 255, 28, 0)   \
  S(int32_t, x_start_l2, 0, 65535, 0, 0)       \
  S(int32_t, y_start_l2, 0, 65535, 0, 0)       \
  S(int32_t, enabled_l2, 0, 1, 1, 0)           \
  S(int32_t, x_end_l2, 0, 65535, 0, 0)         \
  S(int32_t, y_end_l2, 0, 65535, 0, 0)         \
  S(int32_t, feroi_x_start_l0, 3, 255, 3, 3)   \
  S(int32_t, feroi_y_start_l0, 3, 255, 3, 3)   \
  S(int32_t, feroi_x_end_l0, 5, 255, 5, 5)     \
  S(int32_t, feroi_y_end_l0, 5, 255, 5, 5)     \
  S(int32_t, feroi_x_start_l1, 3, 255, 3, 3)   \
  S(int32_t, feroi_y_start_l1, 3, 255, 3, 3)   \
  S(int32_t, feroi_x_end_l1, 5, 255, 5, 5)     \
  S(int32_t, feroi_y_end_l1, 5, 255, 5, 5)     \
  S(int32_t, feroi_x_start_l2, 3, 255, 3, 3)   \
  S(int32_t, feroi_y_start_l2, 3, 255, 3, 3)   \
  S(int32_t, feroi_x_end_l2, 5, 255, 5, 5)     \
  S(int32_t, feroi_y_end_l2, 5, 255, 5, 5)
RUX_ISP_RECORD_TYPE(vmo_dvsstatistics, RUX_ISP_VMO_DVSSTATISTICS_FIELDS, 168)

// jeb_rux_isp_vmo_pafstatistics_t (kernel identifier 21380): 80 bytes, 20 fields.
#define RUX_ISP_VMO_PAFSTATISTICS_FIELDS(S, A)            \
  S(int32_t, paf_en, 0, 1, 1, keep)                       \
  S(int32_t, paf_frame_width, 16, 16383, 16, keep)        \
  S(int32_t, paf_frame_height, 1, 16383, 1, keep)         \
  S(int32_t, skip_horizontal_start, 0, 960, 0, keep)      \
  S(int32_t, skip_vertical_start, 0, 756, 0, keep)        \
  S(int32_t, block_width, 1, 64, 1, keep)                 \
  S(int32_t, block_height, 1, 64, 1, keep)                \
  S(int32_t, accum_horizontal, 1, 64, 1, keep)            \
  S(int32_t, skip_horizontal, 0, 63, 0, keep)             \
  S(int32_t, accum_vertical, 1, 64, 1, keep)              \
  S(int32_t, skip_vertical, 0, 63, 0, keep)               \
  S(int32_t, min_shift, -10, 0, -5, keep)                 \
  S(int32_t, shift_steps, 1, 11, 11, keep)                \
  S(int32_t, paf_shift_step_size, 1, 3, 1, keep)          \
  S(int32_t, paf_shifter, 0, 6, 6, keep)                  \
  S(int32_t, split_accross_multiple_lines, 0, 1, 0, keep) \
  S(int32_t, pixels_per_line, 16, 1024, 16, keep)         \
  S(int32_t, input_modes, 0, 7, 0, keep)                  \
  S(int32_t, input_bpp, 0, 4, 0, keep)                    \
  S(int32_t, int_prec, 1, 10, 10, keep)
RUX_ISP_RECORD_TYPE(vmo_pafstatistics, RUX_ISP_VMO_PAFSTATISTICS_FIELDS, 80)
