// Colour, white-balance and small matrix routines shared by the colour, white-balance, statistics
// and noise kernels: RGB-to-YUV coefficients from luma weights, the YUV noise-model matrix,
// white-balance gain channels, sensor mode and colour-order reset for the statistics kernels, and
// 3x3 / 4x4 inverses and products.
#pragma once

#include "rux/direct_results/vuq.h"
#include "rux/rux_types.h"

namespace jeb_rux_block_utils {

// The four white-balance gains in record order (gr, r, b, gb), 1.0 meaning no gain.
struct wb_channel_gains {
  float gr;
  float r;
  float b;
  float gb;
};

// Row-major 3x3 RGB-to-YUV matrix (rows Y, U = (B - Y) / 2, V = (R - Y) / 2; columns R, G, B)
// from Q15 luma weights. Unless `*mode` is 2 and when det(ccm) is not near zero: mode 0 multiplies
// the weights by the colour-correction matrix, mode 1 divides them by (r, (gr + gb) / 2, b), any
// other mode zeroes out[0..2], logs and returns. Negative weights count as 0; the weights are
// normalised to sum 1 (left as they are when their sum is 0). `gains` is read in mode 1 only.
void calc_linear_rgb2yuv_coefs(const int* mode, const int* luma_coefs, const wb_channel_gains* gains,
                               const float* ccm, float* out);

// True when calc_linear_rgb2yuv_coefs logs its wrong-mode message for this mode and matrix (a mode
// outside 0..2 with a colour matrix that is not near-singular). A caller that keeps a result
// derived from the coefficients computes such a call afresh, so that every call logs.
bool linear_rgb2yuv_mode_reported(int mode, const float* ccm);

// out[j] = sum over i of (w[i] / 32768) * m[3i + j]: the weights times the matrix.
void calc_luma_coef(const int* luma_coefs, const float* m, float* out);

// The YUV noise-model matrix (m squared element-wise) x diag(r, (gr + gb) / 2, b) x inverse(m),
// single precision, for the 3x3 RGB-to-YUV matrix m.
void glinear_yuv_nm_mtrx(const wb_channel_gains& gains, const float* m, float* out);

// Gain channels {Gr, Gb, 0, B, R, 0, 0, 0} in Q12, each trunc(gain * 4096) held to 4096..65535;
// a gain whose product does not fit an int (NaN included) gives 4096.
void fill_wb_gainch(const wb_channel_gains& gains, int (&out)[8]);

// For each pixel of a 4x4 Gr R / B Gb cell, its channel of fill_wb_gainch.
void create_wb_ind_mat(int (&out)[16]);

// 2 when the sensor's colour order is 128 or more or its exposure pattern varies, else 1 (also
// without a sensor).
void get_sensor_mode(const vuq_general_data_t* sensor, int* mode);

// Resets a sensor description (the statistics kernels' private copy) to the GRBG order: md orders
// become 0 with the crop cleared (and the exposure pattern cleared on a multi-exposure sensor); a
// multi-exposure sensor is otherwise left alone; Bayer orders, and with `include_ir` the RGB-IR
// and IR orders, become 0 with the crop cleared; anything else is left alone.
void set_bayer_order_to_grbg(vuq_general_data_t* sensor, jeb_rectangle* crop, bool include_ir);

// Element [i][j] of a row-major 4x4 black-level table; 0 without a table or outside it.
float get_black_level_c_ij(const float* cc, int i, int j);

// Rotate each row of a 4x4 table left by one place / the rows up by one place.
void circular_matrix_shift_left(int (*m)[4]);
void circular_matrix_shift_up(int (*m)[4]);

// Inverse of a row-major 3x3 double matrix. A determinant within (-1e-8, 1e-8) is logged and
// gives 8 with `out` untouched; otherwise 0.
jeb_err inverse3x3(const double* m, double* out);
// True when inverse3x3 logs for this matrix (its determinant within (-1e-8, 1e-8)).
bool inverse3x3_reported(const double* m);

// Inverse of a row-major 4x4 double matrix by its adjugate (note: output first). A singular
// matrix leaves the unscaled adjugate; nothing reports it.
void inverse4x4(double* out, const double* m);

// out = a x b for row-major 3x3 matrices, entry by entry; out must not share storage with a or b.
void mmult3x3(float* out, const float* a, const float* b);    // single precision
void mmult3x3(float* out, const int* a, const float* b);      // a converted to float
void mmult3x3(double* out, const double* a, const double* b);
void mmult3x3(double* out, const float* a, const float* b);   // both widened to double
void mmult3x3(float* out, const double* a, const float* b);   // double sums stored as float
void mmult3x3(float* out, const float* a, const double* b);   // double sums stored as float

// The forms that take the white-balance and black-level records: any record with float fields
// `gr`, `r`, `b`, `gb` (the accurate and the plain white-balance gain records) or a 16-float `cc`
// table (the 4x4 black-level record).
template <typename GainsRecord>
inline wb_channel_gains wb_gains_of(const GainsRecord& g) {
  return wb_channel_gains{g.gr, g.r, g.b, g.gb};
}
template <typename GainsRecord>
inline void calc_linear_rgb2yuv_coefs(const int* mode, const int* luma_coefs, const GainsRecord* gains,
                                      const float* ccm, float* out) {
  const wb_channel_gains values = gains != nullptr ? wb_gains_of(*gains) : wb_channel_gains{1.0f, 1.0f, 1.0f, 1.0f};
  calc_linear_rgb2yuv_coefs(mode, luma_coefs, gains != nullptr ? &values : nullptr, ccm, out);
}
template <typename GainsRecord>
inline void glinear_yuv_nm_mtrx(const GainsRecord* gains, const float* m, float* out) {
  glinear_yuv_nm_mtrx(wb_gains_of(*gains), m, out);
}
template <typename GainsRecord>
inline void fill_wb_gainch(const GainsRecord* gains, int (&out)[8]) {
  fill_wb_gainch(wb_gains_of(*gains), out);
}
template <typename BlackLevelRecord>
inline float get_black_level_c_ij(const BlackLevelRecord* levels, int i, int j) {
  return get_black_level_c_ij(levels != nullptr ? levels->cc : static_cast<const float*>(nullptr), i, j);
}

}  // namespace jeb_rux_block_utils
