// Geometric distortion correction records: the warp of the image through block tables or a view
// model (crop, homographies, lens distortion, rotation, projection), with interpolation set-up.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// Interpolation set-up and block-grid counts of the gdc3 generations.
#define RUX_ISP_GDC3_LUT_GRID_FIELDS(S, A)           \
  S(int32_t, filter_size, 0, 6, 4, 6)                \
  S(int32_t, nums_luts, 1, 4, 1, 1)                  \
  S(int32_t, lut_sel, 0, 3, 0, 0)                    \
  A(int32_t, lut, 1536, -2047, 2048, all(0), all(0)) \
  S(int32_t, interpolation_type, 0, 3, 0, 2)         \
  S(int32_t, nums_hgrid_luma, 0, 256, 0, 0)          \
  S(int32_t, nums_vgrid_luma, 0, 256, 0, 0)          \
  S(int32_t, nums_hgrid_chroma, 0, 256, 0, 0)        \
  S(int32_t, nums_vgrid_chroma, 0, 256, 0, 0)

// Block sizes as powers of two; the luma block width differs between generations.
#define RUX_ISP_GDC_BLOCK_SIZE_FIELDS(S, A, luma_width_power)                  \
  S(int32_t, luma_block_width_power, 4, 8, luma_width_power, luma_width_power) \
  S(int32_t, luma_block_height_power, 4, 8, 5, 5)                              \
  S(int32_t, chroma_block_width_power, 4, 8, 6, 6)                             \
  S(int32_t, chroma_block_height_power, 4, 8, 4, 4)

// The 24 block tables of gdc3 and gdc3_1, of `count` entries each.
#define RUX_ISP_GDC3_BLOCK_TABLES(S, A, count)                        \
  A(int32_t, luma_origin_x, count, 0, 65536, all(0), all(0))          \
  A(int32_t, luma_origin_y, count, 0, 65536, all(0), all(0))          \
  A(int32_t, luma_in_block_width, count, 0, 65536, all(0), all(0))    \
  A(int32_t, luma_in_block_height, count, 0, 65536, all(0), all(0))   \
  A(int32_t, luma_p0_x, count, 0, 65536, all(0), all(0))              \
  A(int32_t, luma_p0_y, count, 0, 65536, all(0), all(0))              \
  A(int32_t, luma_p1_x, count, 0, 65536, all(0), all(0))              \
  A(int32_t, luma_p1_y, count, 0, 65536, all(0), all(0))              \
  A(int32_t, luma_p2_x, count, 0, 65536, all(0), all(0))              \
  A(int32_t, luma_p2_y, count, 0, 65536, all(0), all(0))              \
  A(int32_t, luma_p3_x, count, 0, 65536, all(0), all(0))              \
  A(int32_t, luma_p3_y, count, 0, 65536, all(0), all(0))              \
  A(int32_t, chroma_origin_x, count, 0, 65536, all(0), all(0))        \
  A(int32_t, chroma_origin_y, count, 0, 65536, all(0), all(0))        \
  A(int32_t, chroma_in_block_width, count, 0, 65536, all(0), all(0))  \
  A(int32_t, chroma_in_block_height, count, 0, 65536, all(0), all(0)) \
  A(int32_t, chroma_p0_x, count, 0, 65536, all(0), all(0))            \
  A(int32_t, chroma_p0_y, count, 0, 65536, all(0), all(0))            \
  A(int32_t, chroma_p1_x, count, 0, 65536, all(0), all(0))            \
  A(int32_t, chroma_p1_y, count, 0, 65536, all(0), all(0))            \
  A(int32_t, chroma_p2_x, count, 0, 65536, all(0), all(0))            \
  A(int32_t, chroma_p2_y, count, 0, 65536, all(0), all(0))            \
  A(int32_t, chroma_p3_x, count, 0, 65536, all(0), all(0))            \
  A(int32_t, chroma_p3_y, count, 0, 65536, all(0), all(0))

// gdc3: distortion correction by block tables of 10584 entries; the no-op values write every field.
#define RUX_ISP_GDC3_FIELDS(S, A)        \
  RUX_ISP_GDC3_LUT_GRID_FIELDS(S, A)     \
  RUX_ISP_GDC_BLOCK_SIZE_FIELDS(S, A, 6) \
  RUX_ISP_GDC3_BLOCK_TABLES(S, A, 10584)
// 1022256 bytes is 255564 int32_t values. The interpolation and grid part gives 1544 of them:
// three scalars, the 1536-entry lut, interpolation_type and four grid counts. The four block-size
// powers add 4, and the 24 tables of 10584 entries add 254016. gdc3_1 raises the luma width power
// from 6 to 7, doubling that width from 64 to 128, and halves each table to 5292, giving 128556
// values or 514224 bytes. On no-op, gdc3 moves filter_size from 4 to 6 and interpolation_type from
// 0 to 2 but leaves the block-size powers at 6, 5, 6 and 4.
RUX_ISP_RECORD_TYPE(gdc3, RUX_ISP_GDC3_FIELDS, 1022256)

// gdc3_1: the gdc3 layout with block tables of 5292 entries.
#define RUX_ISP_GDC3_1_FIELDS(S, A)      \
  RUX_ISP_GDC3_LUT_GRID_FIELDS(S, A)     \
  RUX_ISP_GDC_BLOCK_SIZE_FIELDS(S, A, 7) \
  RUX_ISP_GDC3_BLOCK_TABLES(S, A, 5292)
RUX_ISP_RECORD_TYPE(gdc3_1, RUX_ISP_GDC3_1_FIELDS, 514224)

// gdc3_1_1: the gdc3 set-up with two warp grids.
#define RUX_ISP_GDC3_1_1_FIELDS(S, A)                               \
  RUX_ISP_GDC3_LUT_GRID_FIELDS(S, A)                                \
  RUX_ISP_GDC_BLOCK_SIZE_FIELDS(S, A, 7)                            \
  A(int32_t, gdc_warp_grid_luma, 84672, 0, 65536, all(0), all(0))   \
  A(int32_t, gdc_warp_grid_chroma, 84672, 0, 65536, all(0), all(0))
RUX_ISP_RECORD_TYPE(gdc3_1_1, RUX_ISP_GDC3_1_1_FIELDS, 683568)

// gdc4_2: per-channel interpolation set-up and two tetragon tables.
#define RUX_ISP_GDC4_2_FIELDS(S, A)                               \
  S(int32_t, in_bpp, 0, 16, 12, 12)                               \
  S(int32_t, interpolation_type, 0, 3, 2, 2)                      \
  S(int32_t, filter_size, 0, 6, 6, 6)                             \
  S(int32_t, lut_sel, 0, 3, 0, 0)                                 \
  S(int32_t, out_bpp, 0, 16, 12, 12)                              \
  S(int32_t, gro, 0, 1, 1, 0)                                     \
  S(int32_t, perf_mode, 0, 3, 3, 1)                               \
  S(int32_t, ch1_in_bpp, 0, 16, 12, 12)                           \
  S(int32_t, ch1_interpolation_type, 0, 3, 0, 2)                  \
  S(int32_t, ch1_filter_size, 0, 6, 0, 6)                         \
  S(int32_t, ch1_lut_sel, 0, 3, 0, 0)                             \
  S(int32_t, ch1_out_bpp, 0, 16, 12, 12)                          \
  S(int32_t, ch1_gro, 0, 1, 1, 0)                                 \
  S(int32_t, ch1_perf_mode, 0, 3, 3, 1)                           \
  S(int32_t, ch2_in_bpp, 0, 16, 12, 12)                           \
  S(int32_t, ch2_interpolation_type, 0, 3, 0, 2)                  \
  S(int32_t, ch2_filter_size, 0, 6, 0, 6)                         \
  S(int32_t, ch2_lut_sel, 0, 3, 0, 0)                             \
  S(int32_t, ch2_out_bpp, 0, 16, 12, 12)                          \
  S(int32_t, ch2_gro, 0, 1, 1, 0)                                 \
  S(int32_t, ch2_perf_mode, 0, 3, 3, 1)                           \
  S(int32_t, nums_luts, 1, 4, 1, 1)                               \
  A(int32_t, lut, 1536, -2048, 2047, all(0), all(0))              \
  S(int32_t, nums_hgrid_luma, 0, 256, 0, 0)                       \
  S(int32_t, nums_vgrid_luma, 0, 256, 0, 0)                       \
  S(int32_t, nums_hgrid_chroma, 0, 256, 0, 0)                     \
  S(int32_t, nums_vgrid_chroma, 0, 256, 0, 0)                     \
  RUX_ISP_GDC_BLOCK_SIZE_FIELDS(S, A, 7)                          \
  A(int32_t, luma_tetragons, 84672, 0, 1536000, all(0), all(0))   \
  A(int32_t, chroma_tetragons, 84672, 0, 1536000, all(0), all(0))
RUX_ISP_RECORD_TYPE(gdc4_2, RUX_ISP_GDC4_2_FIELDS, 683640)

// Crop, homographies and radial lens-distortion table of gdc5, repeated by gdc7 without the no-op
// values.
#define RUX_ISP_GDC_VIEW_FIELDS(S, A)                                                                         \
  S(int32_t, crop_top, 0, 65536, 0, 0)                                                                        \
  S(int32_t, crop_left, 0, 65536, 0, 0)                                                                       \
  S(int32_t, crop_bottom, 0, 65536, 0, 0)                                                                     \
  S(int32_t, crop_right, 0, 65536, 0, 0)                                                                      \
  A(int32_t, homography_transformation_luma_0, 64, -4194304, 4194303, repeat(kUnitScale), repeat(kUnitScale)) \
  A(int32_t, homography_transformation_luma_1, 32, -33554432, 33554431, all(0), all(0))                       \
  A(int32_t, homography_transformation_luma_2, 48, -2147483647, 2147483647, repeat(kUnitProjection),          \
    repeat(kUnitProjection))                                                                                  \
  A(int32_t, homography_matrices_offset, 16, 0, 16383, all(0), all(0))                                        \
  S(int32_t, homography_matrices_count, 1, 16, 1, 1)                                                          \
  A(int32_t, ldc_r_lut, 256, 0, 1073741823, all(65536), all(65536))

// gdc5: block tables with bit depths, crop, homography, lens distortion, rotation, projection and
// affine transforms; the no-op value of projections_inv_f_pi lies below its range.
#define RUX_ISP_GDC5_FIELDS(S, A)                                                      \
  S(int32_t, filter_size, 0, 6, 4, 6)                                                  \
  S(int32_t, nums_luts, 1, 4, 1, 1)                                                    \
  S(int32_t, lut_sel, 0, 3, 0, 0)                                                      \
  A(int32_t, lut, 1536, -2048, 2047, all(0), all(0))                                   \
  S(int32_t, interpolation_type, 0, 3, 0, 2)                                           \
  S(int32_t, nums_hgrid_luma, 0, 120, 0, 0)                                            \
  S(int32_t, nums_vgrid_luma, 0, 180, 0, 0)                                            \
  S(int32_t, nums_hgrid_chroma, 0, 120, 0, 0)                                          \
  S(int32_t, nums_vgrid_chroma, 0, 180, 0, 0)                                          \
  RUX_ISP_GDC_BLOCK_SIZE_FIELDS(S, A, 6)                                               \
  A(int32_t, luma_origin_x, 10584, 0, 65536, all(0), all(0))                           \
  A(int32_t, luma_origin_y, 10584, 0, 65536, all(0), all(0))                           \
  A(int32_t, luma_in_block_width, 10584, 0, 65536, all(0), all(0))                     \
  A(int32_t, luma_in_block_height, 10584, 0, 65536, all(0), all(0))                    \
  A(int32_t, luma_p0_x, 10584, 0, 4194304, all(0), all(0))                             \
  A(int32_t, luma_p0_y, 10584, 0, 4194304, all(0), all(0))                             \
  A(int32_t, luma_p1_x, 10584, 0, 4194304, all(0), all(0))                             \
  A(int32_t, luma_p1_y, 10584, 0, 4194304, all(0), all(0))                             \
  A(int32_t, luma_p2_x, 10584, 0, 4194304, all(0), all(0))                             \
  A(int32_t, luma_p2_y, 10584, 0, 4194304, all(0), all(0))                             \
  A(int32_t, luma_p3_x, 10584, 0, 4194304, all(0), all(0))                             \
  A(int32_t, luma_p3_y, 10584, 0, 4194304, all(0), all(0))                             \
  A(int32_t, chroma_origin_x, 10584, 0, 65536, all(0), all(0))                         \
  A(int32_t, chroma_origin_y, 10584, 0, 65536, all(0), all(0))                         \
  A(int32_t, chroma_in_block_width, 10584, 0, 65536, all(0), all(0))                   \
  A(int32_t, chroma_in_block_height, 10584, 0, 65536, all(0), all(0))                  \
  A(int32_t, chroma_p0_x, 10584, 0, 4194304, all(0), all(0))                           \
  A(int32_t, chroma_p0_y, 10584, 0, 4194304, all(0), all(0))                           \
  A(int32_t, chroma_p1_x, 10584, 0, 4194304, all(0), all(0))                           \
  A(int32_t, chroma_p1_y, 10584, 0, 4194304, all(0), all(0))                           \
  A(int32_t, chroma_p2_x, 10584, 0, 4194304, all(0), all(0))                           \
  A(int32_t, chroma_p2_y, 10584, 0, 4194304, all(0), all(0))                           \
  A(int32_t, chroma_p3_x, 10584, 0, 4194304, all(0), all(0))                           \
  A(int32_t, chroma_p3_y, 10584, 0, 4194304, all(0), all(0))                           \
  S(int32_t, in_bpp, 8, 12, 12, 12)                                                    \
  S(int32_t, out_bpp, 8, 12, 12, 12)                                                   \
  S(int32_t, gdc_operating_mode, 0, 2, 0, 0)                                           \
  S(int32_t, gdc_mode, 0, 9, 0, 0)                                                     \
  RUX_ISP_GDC_VIEW_FIELDS(S, A)                                                        \
  S(int32_t, ldc_max_distance_from_center, 0, 16777216, 16777216, 0)                   \
  S(int32_t, ldc_r_x_center, -16384, 16383, 0, 0)                                      \
  S(int32_t, ldc_r_y_center, -16384, 16383, 0, 0)                                      \
  S(int32_t, ldc_r_y_scale_factor, 0, 1048575, 65536, 65536)                           \
  S(int32_t, gdc_modep, 0, 4, 0, 0)                                                    \
  A(int32_t, rotationmatrix, 9, -2097152, 2097151, table(kRotationIdentity), all(0))   \
  A(int32_t, projectionsf_1, 2, -16777216, 16777215, all(0), all(0))                   \
  A(int32_t, projectionsf_2, 2, -4194304, 4194303, all(0), all(0))                     \
  S(int32_t, projection_type, 0, 2, 0, 0)                                              \
  S(int32_t, projections_inv_f_pi, 16777, 2147483647, 8388608, 0)                      \
  S(int32_t, ldc_mode, 0, 2, 0, 0)                                                     \
  S(int32_t, ldc_max_a, 0, 524287, 0, 0)                                               \
  S(int32_t, ldc_inv_max_a, 0, 67108863, 0, 0)                                         \
  S(int32_t, ldc_lut_shift_bits, 0, 7, 0, 0)                                           \
  A(int32_t, preaffine_matrix_scale, 4, -524288, 524287, table(kAffineFlipY), all(0))  \
  A(int32_t, preaffine_matrix_translation, 2, -67108864, 67108863, all(0), all(0))     \
  A(int32_t, postaffine_matrix_scale, 4, -524288, 524287, table(kAffineFlipY), all(0)) \
  A(int32_t, postaffine_matrix_translation, 2, -67108864, 67108863, all(0), all(0))    \
  A(int32_t, invalid_coord_mask, 4, 0, 4095, table(kInvalidCoordMask4), all(0))        \
  S(int32_t, normalization_sf, 0, 1048575, 524288, 0)                                  \
  S(int32_t, MSB_alignment_en, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(gdc5, RUX_ISP_GDC5_FIELDS, 1024124)

// gdc7: the view model without block tables (kernel identifiers 21644 and 59334).
#define RUX_ISP_GDC7_FIELDS(S, A)                                                    \
  S(int32_t, gdc_coord_enable, 0, 1, 1, 0)                                           \
  RUX_REC_WITHOUT_NOOP(RUX_ISP_GDC_VIEW_FIELDS, S, A)                                \
  S(int32_t, gdc_modep, 0, 2, 0, keep)                                               \
  A(int32_t, rotationmatrix, 9, -2097152, 2097151, table(kRotationIdentity), keep)   \
  A(int32_t, projectionsf_1, 2, -16777216, 16777215, all(0), keep)                   \
  A(int32_t, projectionsf_2, 2, -4194304, 4194303, all(0), keep)                     \
  S(int32_t, projection_type, 0, 3, 0, keep)                                         \
  S(int32_t, projections_inv_f_pi, 16777, 2147483647, 8388608, keep)                 \
  S(int32_t, ldc_max_a, 0, 524287, 0, keep)                                          \
  S(int32_t, ldc_inv_max_a, 0, 67108863, 0, keep)                                    \
  S(int32_t, ldc_lut_shift_bits, 0, 7, 0, keep)                                      \
  A(int32_t, postaffine_matrix_scale, 4, -524288, 524287, table(kAffineFlipY), keep) \
  A(int32_t, postaffine_matrix_translation, 2, -67108864, 67108863, all(0), keep)    \
  A(int32_t, invalid_coord_mask, 3, 0, 4095, table(kInvalidCoordMask3), keep)        \
  A(int32_t, translation3d, 3, -4194304, 4194303, all(0), keep)                      \
  S(int32_t, bowl_radius_sqr_2d, 0, 268435455, 0, keep)                              \
  S(int32_t, bowl_scale_2d, 0, 2147483647, 0, keep)                                  \
  S(int32_t, IRS_interpolation_enable, 0, 1, 1, 0)                                   \
  S(int32_t, input_height, 0, 65536, 0, keep)                                        \
  S(int32_t, input_width, 0, 65536, 0, keep)                                         \
  S(int32_t, GDC_SP_coord_conv_enable, 0, 1, 1, keep)                                \
  S(int32_t, max_distortion_reporting_enable, 0, 1, 0, keep)                         \
  S(int32_t, max_distortion, 0, 65535, 0, 0)
RUX_ISP_RECORD_TYPE(gdc7, RUX_ISP_GDC7_FIELDS, 1844)
