/* Numeric utility layer with C linkage: colour temperature, interpolation, selection, error
 * measures, image and grid resizes, and the small matrix algebra behind the polynomial
 * lens-shading upscale.
 *
 * Status results: 0 success, 2 failed internal step, 4 allocation failure, 32 rejected arguments
 * or sizes. Matrices are a base pointer with a row stride and a column stride in bytes; image
 * arrays are row-major with the row stride equal to the width unless a stride is named. None of
 * these functions keeps state or logs. */
#ifndef RUX_UTILS_C_UTILS_H
#define RUX_UTILS_C_UTILS_H

#include <stdbool.h>
#include <stdint.h>

#include "rux/rux_export.h"
#include "rux/rux_types.h"
#include "rux/utils/invert_3x3_matrix.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Colour temperature and white balance ---------------------------------------------------- */

/* Correlated colour temperature in kelvin of CIE xy by Robertson's isotemperature lines.
 * 100000 beyond the hot end of the table, 1667 beyond its cold end, 0 for a degenerate step. */
RUX_EXPORT uint32_t xy_to_cct(float x, float y);
/* The same by McCamy's cubic; 0 for y = 0.1858 and for results outside the uint32 range. */
RUX_EXPORT uint32_t xy_to_cct_fast(float x, float y);
/* Four white-balance gains (smallest exactly 1) from the white-point ratios p and q. 32 when a
 * ratio is 1e-4 or less (or a gain pointer is null); nothing is written then. */
RUX_EXPORT int32_t wp_to_wb_gains(float* gain0, float* gain1, float* gain2, float* gain3, float p, float q);

/* ---- Interpolation ----------------------------------------------------------------------------- */

typedef struct linear_interpolation_info {
  int32_t lower_index;
  int32_t upper_index;
  float lower_weight;
  float upper_weight;
} linear_interpolation_info;

/* Integer interpolation in the table (xs ascending, n points). `info` may be null. */
RUX_EXPORT int32_t linear_interpolate_i(const int32_t* xs, const int32_t* ys, int32_t n, int32_t xq,
                                        linear_interpolation_info* info);

/* ---- Selection of the k-th smallest element ---------------------------------------------------- */
/* The window is [start, start + count) of src and of work. The source is never written: without a
 * work array the functions work on their own copy (4 is returned when it cannot be allocated). A
 * rank outside the window returns 32 from the partial exchange functions. */

/* Partial exchange selection, k 0-based within the window. */
RUX_EXPORT int32_t calculate_ith_smallest(const int32_t* src, int32_t* work, uint32_t start, uint32_t count, int32_t k);
RUX_EXPORT float calculate_ith_smallest_f(const float* src, float* work, uint32_t start, uint32_t count, uint32_t k);
RUX_EXPORT int32_t calculate_ith_smallest_int32(const int32_t* src, int32_t* work, uint32_t start, uint32_t count,
                                                uint32_t k);
RUX_EXPORT void swap_f(float* a, float* b);
/* Quickselect with a rank tolerance, k 1-based within the window; an index array travels with the
 * values when src_index is given, and out_index receives the index of the returned value. A rank
 * of 0 or above count returns src[0] (0 for a null src) and writes nothing. */
RUX_EXPORT float calculate_ith_smallest_quicksort(const float* src, float* work, const int32_t* src_index,
                                                  int32_t* work_index, uint32_t start, uint32_t count, uint32_t k,
                                                  uint32_t tolerance, int32_t* out_index);

/* ---- Error measures ---------------------------------------------------------------------------- */
/* Null arrays with a non-zero length give NaN. */

RUX_EXPORT double get_mse(const uint16_t* a, const uint16_t* b, uint32_t n, int16_t frac_a, int16_t frac_b);
RUX_EXPORT float get_psnr(const uint16_t* a, const uint16_t* b, uint32_t n, uint16_t frac_a, uint16_t frac_b,
                          uint16_t peak);
RUX_EXPORT float normalize_and_calculate_L1_distance(const int32_t* a, int32_t norm_a, const int32_t* b, int32_t norm_b,
                                                     uint32_t n);
/* Squared distance: no square root is taken. */
RUX_EXPORT float normalize_and_calculate_L2_distance(const uint32_t* a, uint32_t norm_a, const uint32_t* b,
                                                     uint32_t norm_b, uint32_t n);
/* data[i] = low 16 bits of (data[i] * numerator / denominator + 0.5), in float. */
RUX_EXPORT void normalize_array_uint16(uint16_t* data, uint32_t n, uint32_t numerator, uint32_t denominator);

/* ---- Nearest-neighbour and fixed-point bilinear resizes ---------------------------------------- */
/* Every status is 0 or 32. Indices never leave the source, and sizes whose products do not fit in
 * 32 bits are rejected. */

RUX_EXPORT int32_t image_nearest_neighbor_scale_interleaved_int32(const int32_t* src, uint32_t src_w, uint32_t src_h,
                                                                  uint32_t channels, int32_t* dst, uint32_t dst_w,
                                                                  uint32_t dst_h);
RUX_EXPORT int32_t image_nearest_neighbor_scale_uint32(const uint32_t* src, int32_t src_w, int32_t src_h, uint32_t* dst,
                                                       int32_t dst_w, int32_t dst_h);
RUX_EXPORT int32_t image_upscale_nearest_neighbor_uint16(const uint16_t* src, uint16_t* dst, uint32_t src_w,
                                                         uint32_t src_h, uint32_t dst_w, uint32_t dst_h);
RUX_EXPORT int32_t image_downscale_nearest_neighbor_int32(const int32_t* src, int32_t* dst, uint32_t src_w,
                                                          uint32_t src_h, uint32_t dst_w, uint32_t dst_h,
                                                          bool take_max);
RUX_EXPORT int32_t resize_2d_array_int32(const int32_t* src, int32_t src_w, int32_t src_h, int32_t* dst, uint32_t dst_w,
                                         uint32_t dst_h);
RUX_EXPORT int32_t resize_2d_array_uint32(const uint32_t* src, int32_t src_w, int32_t src_h, uint32_t* dst,
                                          uint32_t dst_w, uint32_t dst_h);
RUX_EXPORT int32_t resize_2d_array_uint16(const uint16_t* src, int32_t src_w, int32_t src_h, uint16_t* dst,
                                          uint32_t dst_w, uint32_t dst_h);
/* Output element k (row-major count) goes to dst[k * dst_step]. */
RUX_EXPORT int32_t resize_2d_array_uint16_v1(const uint16_t* src, int32_t src_w, int32_t src_h, uint16_t* dst,
                                             uint32_t dst_w, uint32_t dst_h, int32_t dst_step);
RUX_EXPORT int32_t resize_2d_array_uint8(const uint8_t* src, int32_t src_w, int32_t src_h, uint8_t* dst, uint32_t dst_w,
                                         uint32_t dst_h);
RUX_EXPORT int32_t resize_2d_array_uint8_v1(const uint8_t* src, int32_t src_w, int32_t src_h, uint8_t* dst,
                                            uint32_t dst_w, uint32_t dst_h, int32_t dst_step);
RUX_EXPORT int32_t resize_2d_array_float(const float* src, uint32_t src_w, int32_t src_h, float* dst, uint32_t dst_w,
                                         int32_t dst_h);
/* Resizes the region left by the margins of `crop` (all non-negative). */
RUX_EXPORT int32_t crop_resize_2d_array_uint16(const uint16_t* src, int32_t src_w, int32_t src_h, jeb_rectangle crop,
                                               uint16_t* dst, uint32_t dst_w, uint32_t dst_h);

/* ---- Bicubic resizes and area-averaging downscales --------------------------------------------- */

typedef struct image_crop_rect {
  uint16_t x;
  uint16_t y;
  uint16_t width;
  uint16_t height;
} image_crop_rect;

/* Catmull-Rom upscale to float (values held to -255 .. 65535). 0, 32, or 4 on allocation failure. */
RUX_EXPORT int32_t image_bicubic_upscale_uint8_to_float(const uint8_t* const* src_planes, float* const* dst_planes,
                                                        uint32_t src_w, uint32_t src_h, uint32_t dst_w, uint32_t dst_h,
                                                        uint32_t planes);
RUX_EXPORT int32_t image_bicubic_upscale_uint16_to_float(const uint16_t* const* src_planes, float* const* dst_planes,
                                                         uint32_t src_w, uint32_t src_h, uint32_t dst_w, uint32_t dst_h,
                                                         uint32_t planes);
/* Catmull-Rom resizes to 16-bit fixed point with 10 fractional bits (height before width). */
RUX_EXPORT int32_t bicubic_resize_32f_to_u16p10(const float* src, uint32_t src_h, uint32_t src_w, uint16_t* dst,
                                                uint32_t dst_h, uint32_t dst_w);
RUX_EXPORT int32_t bicubic_resize_u16_to_u16(const uint16_t* src, uint32_t src_h, uint32_t src_w, uint32_t frac_bits,
                                             uint16_t* dst, uint32_t dst_h, uint32_t dst_w);
/* Area-averaging strict downscales of a whole source or of a crop of it. */
RUX_EXPORT int32_t image_downscale_32f_to_u16p10(const float* const* src_planes, uint16_t* const* dst_planes,
                                                 uint32_t src_w, uint32_t src_h, uint32_t dst_w, uint32_t dst_h,
                                                 uint32_t planes, const image_crop_rect* crop);
RUX_EXPORT int32_t image_downscale_u16_to_u16(const uint16_t* const* src_planes, uint16_t* const* dst_planes,
                                              uint32_t src_w, uint32_t src_h, uint32_t in_frac_bits, uint32_t dst_w,
                                              uint32_t dst_h, uint32_t out_frac_bits, uint32_t planes,
                                              const image_crop_rect* crop);

/* ---- Small matrix algebra and polynomial lens-shading upscale ---------------------------------- */

RUX_EXPORT int32_t transpose_m(const void* src, int32_t src_outer_stride, int32_t src_inner_stride, int32_t inner_count,
                               int32_t outer_count, void* dst, int32_t dst_inner_stride, int32_t dst_outer_stride);
RUX_EXPORT int32_t mul_mm(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_cols, int32_t a_rows,
                          const float* B, int32_t b_row_stride, int32_t b_col_stride, int32_t b_cols, int32_t b_rows,
                          float* C, int32_t c_row_stride, int32_t c_col_stride);
/* The product summed over the window points of a grid only. */
RUX_EXPORT int32_t mul_mm_lsc(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_cols,
                              int32_t a_rows, const float* B, int32_t b_row_stride, int32_t b_col_stride,
                              int32_t b_cols, int32_t b_rows, float* C, int32_t c_row_stride, int32_t c_col_stride,
                              uint32_t grid_rows, uint32_t grid_cols, uint32_t row_margin, uint32_t col_margin);
RUX_EXPORT int32_t mul_mv(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_cols, int32_t a_rows,
                          const float* x, int32_t x_stride, int32_t x_len, float* y, int32_t y_stride);
RUX_EXPORT int32_t mul_mv_lsc(const float* A, int32_t a_row_stride, int32_t a_col_stride, int32_t a_cols,
                              int32_t a_rows, const float* x, int32_t x_stride, int32_t x_len, float* y,
                              int32_t y_stride, uint32_t grid_rows, uint32_t grid_cols, uint32_t row_margin,
                              uint32_t col_margin);
/* Doolittle LU without pivoting of an n x n matrix; perm receives the identity. */
RUX_EXPORT int32_t lu_decomposition_m(const float* src, int32_t src_row_stride, int32_t src_col_stride, int32_t* perm,
                                      float* lu, int32_t lu_row_stride, int32_t lu_col_stride, int32_t n);
/* Design matrix A (N x 15), its transpose (15 x N) and the LU factors of the 15 x 15 normal matrix
 * of the degree-4 polynomial surface over a grid_w x grid_h grid. n_coef must be 15. */
RUX_EXPORT int32_t lu_decomposition(float* A, float* AT, float* lu, int32_t* perm, uint32_t grid_w, uint32_t grid_h,
                                    uint32_t n_coef);
RUX_EXPORT int32_t lu_decomposition_lsc(float* A, float* AT, float* lu, int32_t* perm, uint32_t grid_w, uint32_t grid_h,
                                        uint32_t n_coef, uint32_t row_margin, uint32_t col_margin);
/* Fits the surface to each of four channel grids and evaluates it on an out_w x out_h grid. */
RUX_EXPORT int32_t lsc_polynomial_upscale_float(const float* AT, const float* lu, const int32_t* perm,
                                                const float* const data[4], float* const out[4], uint32_t grid_w,
                                                uint32_t grid_h, uint32_t out_w, uint32_t out_h, uint32_t n_coef,
                                                uint32_t row_margin, uint32_t col_margin, bool use_window);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* RUX_UTILS_C_UTILS_H */
