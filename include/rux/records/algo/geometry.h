// Geometry records: the geometric distortion correction generations (hardware settings,
// mode tables, views of the wide-field projections), lateral chromatic aberration, projective
// motion estimation and the valid image area.
#pragma once

#include "rux/records/algo_record_decl.h"

// vmo_gdc_hw: Read by the gdc3, gdc3_1 and gdc3_1_1 kernels; the interpolation type, the number of
// table partitions and the partition selection, the filter size and the kernel width of the gdc3
// generation of geometric distortion correction.
#define RUX_ALGO_VMO_GDC_HW_FIELDS(S, A)        \
  S(int32_t, interpolation_type, 0, 3, 2)       \
  S(int32_t, num_of_lut_partitioning, 1, 4, 1)  \
  S(int32_t, lut_partitioning_sel, 0, 3, 0)     \
  S(int32_t, filter_size, 4, 6, 6)              \
  S(int32_t, kernel_width, 0, 32767, 1365)

// vmo_gdc_mode_lut: Read by the gdc3, gdc3_1, gdc3_1_1, gdc4_2 and gdc5 kernels; the interpolation
// type, number of table partitions and filter size, a 1536-entry table lut and the kernel width.
#define RUX_ALGO_VMO_GDC_MODE_LUT_FIELDS(S, A)  \
  S(int32_t, interpolation_type, 0, 3, 0)       \
  S(int32_t, num_of_lut_partitioning, 1, 4, 1)  \
  S(int32_t, filter_size, 4, 6, 6)              \
  A(int32_t, lut, 1536, -2048, 2047, all(0))    \
  S(int32_t, kernel_width, 0, 32767, 0)

// vmo_gdc4_2_bpp: Read by the espa_1_0 and gdc4_2 kernels; the input and output bits per pixel.
#define RUX_ALGO_VMO_GDC4_2_BPP_FIELDS(S, A)  \
  S(int32_t, in_bpp, 0, 16, 12)               \
  S(int32_t, out_bpp, 0, 16, 12)

// vmo_gdc4_2_cfg: Read by no kernel; the luma and chroma block width and height, each as a power of
// 2.
#define RUX_ALGO_VMO_GDC4_2_CFG_FIELDS(S, A)      \
  S(int32_t, luma_block_width_power, 4, 8, 7)     \
  S(int32_t, luma_block_height_power, 4, 8, 5)    \
  S(int32_t, chroma_block_width_power, 4, 8, 6)   \
  S(int32_t, chroma_block_height_power, 4, 8, 4)

// vmo_gdc4_2_hw: Read by the gdc4_2 kernel; the filter size, interpolation type, number of table
// partitions, the partition selections for luma and chroma, and the luma and chroma kernel widths
// of the gdc4_2 kernel.
#define RUX_ALGO_VMO_GDC4_2_HW_FIELDS(S, A)             \
  S(int32_t, filter_size, 4, 6, 6)                      \
  S(int32_t, interpolation_type, 0, 3, 2)               \
  S(int32_t, num_of_lut_partitioning, 1, 4, 1)          \
  S(int32_t, lut_partitioning_sel_luma, 0, 3, 0)        \
  S(int32_t, lut_partitioning_sel_chroma, 0, 3, 0)      \
  S(int32_t, kernel_width_luma, -32768, 32767, 1365)    \
  S(int32_t, kernel_width_chroma, -32768, 32767, 1365)

// vmo_gdc5_private: Read by the gdc5 kernel; a validity flag, the lens distortion mode, a 256-entry
// lens distortion table and the scaling factor applied before the distortion correction.
#define RUX_ALGO_VMO_GDC5_PRIVATE_FIELDS(S, A)         \
  S(int32_t, valid, 0, 1, 0)                           \
  S(int32_t, ldc_mode, 0, 2, 0)                        \
  A(int32_t, ldc_lut, 256, 0, 1073741823, all(65536))  \
  S(int32_t, pregdc_scaling_factor, 0, 2147483647, 1)

// vmo_gdc7_mode_lut: Read by no kernel; the fields of vmo_gdc_mode_lut with a 1024-entry table.
#define RUX_ALGO_VMO_GDC7_MODE_LUT_FIELDS(S, A)  \
  S(int32_t, interpolation_type, 0, 3, 0)        \
  S(int32_t, num_of_lut_partitioning, 1, 4, 1)   \
  S(int32_t, filter_size, 4, 6, 4)               \
  A(int32_t, lut, 1024, -2048, 2047, all(0))     \
  S(int32_t, kernel_width, 0, 32767, 0)

// View parameters of one projection, as floats (names end in the projection); every value
// defaults to a bound of its range.
#define RUX_ALGO_WFOV_VIEW_FIELDS(S, A, p)              \
  S(float, zoom_##p, 0.0f, 16.0f, 0.0f)                 \
  S(float, pitch_##p, -90.0f, 90.0f, 90.0f)             \
  S(float, yaw_##p, -180.0f, 180.0f, 180.0f)            \
  S(float, roll_##p, -180.0f, 180.0f, 180.0f)           \
  S(float, winrotation_##p, -180.0f, 180.0f, 180.0f)    \
  S(float, vertical_stretch_##p, 0.0f, 16.0f, 0.0f)     \
  S(float, horizontal_shift_##p, -50.0f, 50.0f, 50.0f)  \
  S(float, vertical_shift_##p, -50.0f, 50.0f, 50.0f)

// gdc_wfov_mbr: Read by the gdc5 kernel; view parameters of seven projections as floats: eight
// fields per projection in the order zoom, pitch, yaw, roll, window rotation, vertical stretch,
// horizontal shift and vertical shift (name prefixes zoom_, pitch_, yaw_, roll_, winrotation_,
// vertical_stretch_, horizontal_shift_, vertical_shift_), the projections in the order of the name
// suffixes cylindrical, equirectangular, rectilinear, conical_m40, conical_m20, conical_p20 and
// conical_p40. Every projection defaults to 0.0, 90.0, 180.0, 180.0, 180.0, 0.0, 50.0 and 50.0,
// each value at a bound of its range.
#define RUX_ALGO_GDC_WFOV_MBR_FIELDS(S, A)          \
  RUX_ALGO_WFOV_VIEW_FIELDS(S, A, cylindrical)      \
  RUX_ALGO_WFOV_VIEW_FIELDS(S, A, equirectangular)  \
  RUX_ALGO_WFOV_VIEW_FIELDS(S, A, rectilinear)      \
  RUX_ALGO_WFOV_VIEW_FIELDS(S, A, conical_m40)      \
  RUX_ALGO_WFOV_VIEW_FIELDS(S, A, conical_m20)      \
  RUX_ALGO_WFOV_VIEW_FIELDS(S, A, conical_p20)      \
  RUX_ALGO_WFOV_VIEW_FIELDS(S, A, conical_p40)

// gdc5_bpp: Read by the gdc5 kernel; the input and output bits per pixel, in_bpp and out_bpp.
#define RUX_ALGO_GDC5_BPP_FIELDS(S, A)  \
  S(int32_t, in_bpp, 8, 12, 12)         \
  S(int32_t, out_bpp, 8, 12, 12)

// gdc5_cfg: Read by the gdc5 kernel; four block-size exponents, luma_block_width_power and its
// three sisters for luma height and chroma width and height, and three mode selectors that default
// to -1, the lower bound of each of their ranges.
#define RUX_ALGO_GDC5_CFG_FIELDS(S, A)            \
  S(int32_t, luma_block_width_power, 4, 8, 7)     \
  S(int32_t, luma_block_height_power, 4, 8, 5)    \
  S(int32_t, chroma_block_width_power, 4, 8, 6)   \
  S(int32_t, chroma_block_height_power, 4, 8, 4)  \
  S(int32_t, gdc_operating_mode, -1, 2, -1)       \
  S(int32_t, gdc_mode, -1, 9, -1)                 \
  S(int32_t, gdc_modep, -1, 3, -1)

// View parameters of one projection, as integers; the roll range is [-ROLL_MAX, ROLL_MAX]
// with the default ROLL_MAX. Every value defaults to a bound of its range.
#define RUX_ALGO_WFOV_VIEW_INT_FIELDS(S, A, p, ROLL_MAX)     \
  S(int32_t, zoom_##p, 1, 256, 1)                            \
  S(int32_t, pitch_##p, -1440, 1440, 1440)                   \
  S(int32_t, yaw_##p, -2880, 2880, 2880)                     \
  S(int32_t, roll_##p, -ROLL_MAX, ROLL_MAX, ROLL_MAX)        \
  S(int32_t, winrotation_##p, -2880, 2880, 2880)             \
  S(int32_t, vertical_stretch_##p, 1, 256, 256)              \
  S(int32_t, horizontal_shift_##p, -129536, 129536, 129536)  \
  S(int32_t, vertical_shift_##p, -129536, 129536, 129536)

// gdc5_wfov_mbr: Read by no kernel; the integer form of gdc_wfov_mbr: the same 56 field names in
// the same order, as int32. Zoom and vertical stretch range over [1, 256], pitch over [-1440,
// 1440], yaw, roll and window rotation over [-2880, 2880] and the two shifts over [-129536,
// 129536], except roll_rectilinear, whose range is [-1440, 1440], not [-2880, 2880]. Every default
// lies at a bound: 1 for zoom and the maximum for the other seven fields (1440 for
// roll_rectilinear).
#define RUX_ALGO_GDC5_WFOV_MBR_FIELDS(S, A)                   \
  RUX_ALGO_WFOV_VIEW_INT_FIELDS(S, A, cylindrical, 2880)      \
  RUX_ALGO_WFOV_VIEW_INT_FIELDS(S, A, equirectangular, 2880)  \
  RUX_ALGO_WFOV_VIEW_INT_FIELDS(S, A, rectilinear, 1440)      \
  RUX_ALGO_WFOV_VIEW_INT_FIELDS(S, A, conical_m40, 2880)      \
  RUX_ALGO_WFOV_VIEW_INT_FIELDS(S, A, conical_m20, 2880)      \
  RUX_ALGO_WFOV_VIEW_INT_FIELDS(S, A, conical_p20, 2880)      \
  RUX_ALGO_WFOV_VIEW_INT_FIELDS(S, A, conical_p40, 2880)

// lca_1_0: Read by no kernel; an optical centre (optical_center_x, optical_center_y), four grids of
// 4096 float shifts (blue x, blue y, red x, red y) and the width and height of a grid cell.
#define RUX_ALGO_LCA_1_0_FIELDS(S, A)                              \
  S(int32_t, optical_center_x, 1, 10000, 960)                      \
  S(int32_t, optical_center_y, 1, 10000, 540)                      \
  A(float, total_grid_shift_blue_x, 4096, -6.0f, 6.0f, all(0.0f))  \
  A(float, total_grid_shift_blue_y, 4096, -6.0f, 6.0f, all(0.0f))  \
  A(float, total_grid_shift_red_x, 4096, -6.0f, 6.0f, all(0.0f))   \
  A(float, total_grid_shift_red_y, 4096, -6.0f, 6.0f, all(0.0f))   \
  S(int32_t, grid_cell_dim_x, 2, 256, 32)                          \
  S(int32_t, grid_cell_dim_y, 2, 256, 32)

// lca_tuning: Read by the lca_1_0 kernel; a bypass switch, enables of the radial and of the grid
// shift correction, a resample type, a correction power, blue and red sensitivity corrections and
// the measured maximum radius rmax_measured, whose default is its maximum, 1048560. The lca_1_0
// kernel receives the record through the lateral chromatic aberration object, which asks the input
// holder for it by its identifier.
#define RUX_ALGO_LCA_TUNING_FIELDS(S, A)               \
  S(int32_t, bypass, 0, 1, 0)                          \
  S(int32_t, radial_shift_correction_enable, 0, 1, 1)  \
  S(int32_t, grid_shift_correction_enable, 0, 1, 1)    \
  S(int32_t, resample_type, 0, 1, 1)                   \
  S(int32_t, correction_power, 0, 64, 64)              \
  S(int32_t, sensitivity_correction_blue, 0, 128, 64)  \
  S(int32_t, sensitivity_correction_red, 0, 128, 64)   \
  S(int32_t, rmax_measured, 0, 1048560, 1048560)

// pme_1_0: Read by the kernels mrc_1_0 and pme_1_0; bypass, four destination block height limits
// and a width limit, the destination image minima, a 3 x 3 homography matrix in row order and two
// confidences. dest_block_size_max_y and dest_block_size_max_x are also clamped, to the same
// ranges, each time the record is mapped.
#define RUX_ALGO_PME_1_0_FIELDS(S, A)                                                  \
  S(int32_t, bypass, 0, 1, 0)                                                          \
  A(int32_t, dest_block_size_max_y, 4, 32, 128, table(kDestBlockSizeMaxY))             \
  S(int32_t, dest_block_size_max_x, 128, 255, 160)                                     \
  S(int32_t, iy_dest_image_min, 0, 255, 2)                                             \
  S(int32_t, ix_dest_image_min, 0, 255, 0)                                             \
  A(int32_t, homography_matrix, 9, -1073741824, 1073741823, table(kHomographyMatrix))  \
  S(int32_t, homography_confidence, 0, 255, 255)                                       \
  S(int32_t, no_motion_confidence, 0, 255, 255)

// valid_image_area: Read by no kernel; a maximum radius and a centre.
#define RUX_ALGO_VALID_IMAGE_AREA_FIELDS(S, A)  \
  S(int32_t, radius_max, 0, 65536, 65536)       \
  S(int32_t, center_x, 0, 65536, 65536)         \
  S(int32_t, center_y, 0, 65536, 65536)

namespace rux {

RUX_ALGO_RECORD_TYPE(vmo_gdc_hw, RUX_ALGO_VMO_GDC_HW_FIELDS, 20)
RUX_ALGO_RECORD_TYPE(vmo_gdc_mode_lut, RUX_ALGO_VMO_GDC_MODE_LUT_FIELDS, 6160)
RUX_ALGO_RECORD_TYPE(vmo_gdc4_2_bpp, RUX_ALGO_VMO_GDC4_2_BPP_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(vmo_gdc4_2_cfg, RUX_ALGO_VMO_GDC4_2_CFG_FIELDS, 16)
RUX_ALGO_RECORD_TYPE(vmo_gdc4_2_hw, RUX_ALGO_VMO_GDC4_2_HW_FIELDS, 28)
RUX_ALGO_RECORD_TYPE(vmo_gdc5_private, RUX_ALGO_VMO_GDC5_PRIVATE_FIELDS, 1036)
RUX_ALGO_RECORD_TYPE(vmo_gdc7_mode_lut, RUX_ALGO_VMO_GDC7_MODE_LUT_FIELDS, 4112)
RUX_ALGO_RECORD_TYPE(gdc_wfov_mbr, RUX_ALGO_GDC_WFOV_MBR_FIELDS, 224)
RUX_ALGO_RECORD_TYPE(gdc5_bpp, RUX_ALGO_GDC5_BPP_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(gdc5_cfg, RUX_ALGO_GDC5_CFG_FIELDS, 28)
// gdc5_hw: Read by the gdc5 kernel; an alias record: its Validate calls the Validate of
// vmo_gdc4_2_hw, the record of the gdc4_2 kernel, and its init writes the same defaults as that
// record's; the fields are a filter size, an interpolation type, the LUT partitioning and its luma
// and chroma selections, and the luma and chroma kernel widths. filter_size and
// num_of_lut_partitioning are also clamped, to the same ranges, each time the record is mapped.
RUX_ALGO_ALIAS_TYPE(gdc5_hw, vmo_gdc4_2_hw)
RUX_ALGO_RECORD_TYPE(gdc5_wfov_mbr, RUX_ALGO_GDC5_WFOV_MBR_FIELDS, 224)
RUX_ALGO_RECORD_TYPE(lca_1_0, RUX_ALGO_LCA_1_0_FIELDS, 65552)
RUX_ALGO_RECORD_TYPE(lca_tuning, RUX_ALGO_LCA_TUNING_FIELDS, 32)
RUX_ALGO_RECORD_TYPE(pme_1_0, RUX_ALGO_PME_1_0_FIELDS, 76)
RUX_ALGO_RECORD_TYPE(valid_image_area, RUX_ALGO_VALID_IMAGE_AREA_FIELDS, 12)

}  // namespace rux
