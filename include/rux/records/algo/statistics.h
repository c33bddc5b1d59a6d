// Statistics records: the grid and blending settings of the auto-focus, auto-white-balance,
// video-stabilisation, global-motion and phase-detection statistics kernels.
#pragma once

#include "rux/records/algo_record_decl.h"

// af_y_blending: Read by the af_awb_frstatistics_2_0 and fr_grid_1_0 kernels; the weight of the
// luma blending of the focus statistics.
#define RUX_ALGO_AF_Y_BLENDING_FIELDS(S, A)    \
  S(int32_t, af_y_blending_weight, 0, 128, 0)

// awb_statistics_parameters: Read by the awbstatistics_2_0, rgbs_grid_1_0 and vmo_awbstatistics
// kernels; the largest statistics grid, in cells.
#define RUX_ALGO_AWB_STATISTICS_PARAMETERS_FIELDS(S, A)  \
  S(int32_t, max_grid_width, 2, 96, 96)                  \
  S(int32_t, max_grid_height, 2, 72, 72)

// vmo_dvs_statistics: Read by the dvsstatistics_2 and vmo_dvsstatistics kernels; the input width
// and height of the video-stabilisation statistics.
#define RUX_ALGO_VMO_DVS_STATISTICS_FIELDS(S, A)  \
  S(int32_t, input_width, 0, 8192, 0)             \
  S(int32_t, input_height, 0, 8192, 0)

// gmv_statistics_1_0: Read by the gmv_statistics_1_0 kernel; four parameters: kappa,
// counter_shifter and two thresholds in [0, 100].
#define RUX_ALGO_GMV_STATISTICS_1_0_FIELDS(S, A)  \
  S(int32_t, kappa, 0, 15, 6)                     \
  S(int32_t, counter_shifter, 0, 6, 2)            \
  S(int32_t, good_corner_threshold, 0, 100, 0)    \
  S(int32_t, good_match_threshold, 0, 100, 0)

// paf_statistics: Read by the vmo_pafstatistics kernel; an enable, a shift range (min_shift,
// shift_steps, shift_step_size), an input mode and bit depth, horizontal and vertical skip starts,
// a line-split flag and the pixels per line.
#define RUX_ALGO_PAF_STATISTICS_FIELDS(S, A)        \
  S(int32_t, paf_en, 0, 1, 1)                       \
  S(int32_t, min_shift, -10, 0, -5)                 \
  S(int32_t, shift_steps, 1, 11, 11)                \
  S(int32_t, shift_step_size, 1, 3, 1)              \
  S(int32_t, input_mode, 0, 7, 0)                   \
  S(int32_t, input_bpp, 0, 4, 0)                    \
  S(int32_t, skip_horizontal_start, 0, 960, 0)      \
  S(int32_t, skip_vertical_start, 0, 756, 0)        \
  S(int32_t, split_across_multiple_lines, 0, 1, 0)  \
  S(int32_t, pixels_per_line, 0, 1024, 0)

// pafstatistics_1: Read by the kernels pafstatistics_1, pafstatistics_1_1 and pafstatistics_1_2;
// the ten fields of paf_statistics with the same defaults and wider ranges for shift_step_size ([1,
// 6]), the skip starts and pixels_per_line, then horizontal and vertical accumulation and skip
// counts, a shifter, a black level, two 192-entry shading coefficient tables (left and right) and
// an absolute shifter.
#define RUX_ALGO_PAFSTATISTICS_1_FIELDS(S, A)         \
  S(int32_t, paf_en, 0, 1, 1)                         \
  S(int32_t, min_shift, -10, 0, -5)                   \
  S(int32_t, shift_steps, 1, 11, 11)                  \
  S(int32_t, shift_step_size, 1, 6, 1)                \
  S(int32_t, input_mode, 0, 7, 0)                     \
  S(int32_t, input_bpp, 0, 4, 0)                      \
  S(int32_t, skip_horizontal_start, 0, 16320, 0)      \
  S(int32_t, skip_vertical_start, 0, 8192, 0)         \
  S(int32_t, split_across_multiple_lines, 0, 1, 0)    \
  S(int32_t, pixels_per_line, 0, 16384, 0)            \
  S(int32_t, accum_horizontal, 1, 64, 1)              \
  S(int32_t, skip_horizontal, 0, 63, 0)               \
  S(int32_t, accum_vertical, 1, 64, 1)                \
  S(int32_t, skip_vertical, 0, 63, 0)                 \
  S(int32_t, paf_shifter, 0, 16, 2)                   \
  S(int32_t, paf_blacklevel, 0, 1023, 0)              \
  A(int32_t, shading_coeff_l, 192, 0, 255, all(128))  \
  A(int32_t, shading_coeff_r, 192, 0, 255, all(128))  \
  S(int32_t, paf_abs_shifter, 0, 7, 0)

// pext_1_0: Read by the pext_1_0 kernel; a single enable flag, on by default.
#define RUX_ALGO_PEXT_1_0_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)

namespace rux {

RUX_ALGO_RECORD_TYPE(af_y_blending, RUX_ALGO_AF_Y_BLENDING_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(awb_statistics_parameters, RUX_ALGO_AWB_STATISTICS_PARAMETERS_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(vmo_dvs_statistics, RUX_ALGO_VMO_DVS_STATISTICS_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(gmv_statistics_1_0, RUX_ALGO_GMV_STATISTICS_1_0_FIELDS, 16)
RUX_ALGO_RECORD_TYPE(paf_statistics, RUX_ALGO_PAF_STATISTICS_FIELDS, 40)
RUX_ALGO_RECORD_TYPE(pafstatistics_1, RUX_ALGO_PAFSTATISTICS_1_FIELDS, 1604)
RUX_ALGO_RECORD_TYPE(pext_1_0, RUX_ALGO_PEXT_1_0_FIELDS, 4)

}  // namespace rux
