// Phase-detection autofocus statistics, phase-detection pixel extraction, the three-level motion
// statistics grids and global-motion statistics: grid and block sizes, regions and enables.
#include "rux/records/isp/pdaf_motion_stats.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

// Each line builds a record's operations from the field list of the same name, and the vmo_
// records use field lists of their own rather than those of dvsstatistics_2 and pafstatistics_1.
// The pafstatistics_1_1 alias below puts keep in every default column, so its defaults are those
// of pafstatistics_1. Only its no-op writer differs: it writes paf_en 0, a 64 x 1 frame, 4 x 1
// blocks, accumulation 1 in each direction, shift_steps and paf_shift_step_size 1, 64
// pixels_per_line, int_prec 1, all-zero shading coefficients and 0 for the other fields.
RUX_ISP_RECORD_OPS(dvsstatistics_2, RUX_ISP_DVSSTATISTICS_2_FIELDS)
RUX_ISP_RECORD_OPS(gmv_statistics_1_0, RUX_ISP_GMV_STATISTICS_1_0_FIELDS)
RUX_ISP_RECORD_OPS(pafstatistics_1, RUX_ISP_PAFSTATISTICS_1_FIELDS)
RUX_ISP_RECORD_OPS(pafstatistics_1_2, RUX_ISP_PAFSTATISTICS_1_2_FIELDS)
RUX_ISP_RECORD_OPS(pext_1_0, RUX_ISP_PEXT_1_0_FIELDS)
RUX_ISP_RECORD_OPS(vmo_dvsstatistics, RUX_ISP_VMO_DVSSTATISTICS_FIELDS)
RUX_ISP_RECORD_OPS(vmo_pafstatistics, RUX_ISP_VMO_PAFSTATISTICS_FIELDS)

// jeb_rux_isp_pafstatistics_1_1_t: the defaults that differ from jeb_rux_isp_pafstatistics_1_t and its own no-op values.
#define RUX_ISP_PAFSTATISTICS_1_1_VALUES(V) \
  V(paf_en, keep, 0)                        \
  V(paf_frame_width, keep, 64)              \
  V(paf_frame_height, keep, 1)              \
  V(skip_horizontal_start, keep, 0)         \
  V(skip_vertical_start, keep, 0)           \
  V(block_width, keep, 4)                   \
  V(block_height, keep, 1)                  \
  V(accum_horizontal, keep, 1)              \
  V(skip_horizontal, keep, 0)               \
  V(accum_vertical, keep, 1)                \
  V(skip_vertical, keep, 0)                 \
  V(min_shift, keep, 0)                     \
  V(shift_steps, keep, 1)                   \
  V(paf_shift_step_size, keep, 1)           \
  V(paf_shifter, keep, 0)                   \
  V(split_accross_multiple_lines, keep, 0)  \
  V(pixels_per_line, keep, 64)              \
  V(input_modes, keep, 0)                   \
  V(input_bpp, keep, 0)                     \
  V(int_prec, keep, 1)                      \
  V(paf_blacklevel, keep, 0)                \
  V(shading_coeff_l, keep, all(0))          \
  V(shading_coeff_r, keep, all(0))          \
  V(paf_abs_shifter, keep, 0)
RUX_ISP_ALIAS_OPS(pafstatistics_1_1, pafstatistics_1, RUX_ISP_PAFSTATISTICS_1_1_VALUES)
