// Curve fitting of the Bayer non-local-means look-up tables. A table starts as an analytic curve
// (an inverse noise curve, a lens-shading curve, a Gaussian, an alpha-power curve) sampled at 1024
// points; knots are placed at equal arc length along the curve, and each knot's y value is
// written in the hardware's qnn form, a sum of two or three signed powers of two.
//
// The samples live in a per-thread scratch block (curve_scratch()), so a fit allocates nothing and
// needs no large stack frame, and handles on different threads never share curve data.
#pragma once

#include <cstdint>

#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"

namespace jeb_rux_block_utils {
// Parameters of the alpha-power curve.
struct arg_alpha_power_t {
  double alpha;
  double base;
};
}  // namespace jeb_rux_block_utils

namespace rux::bnlm {

constexpr int kCurveSamples = 1024;
constexpr int kKnots12 = 12;  // three-term tables
constexpr int kKnots10 = 10;  // two-term tables
constexpr int kPowerTableSize = 16384;

// The sampled curve and the knots of the last 12-knot fit.
struct BnlmCurveScratch {
  int32_t knot_x[kKnots12];
  int32_t sample_x[kCurveSamples];
  double knot_y[kKnots12];
  double curve[kCurveSamples];
  float arc_length[kCurveSamples];
  double work[kCurveSamples];  // the alpha-power curve before it becomes `curve`
};

// The calling thread's scratch block.
BnlmCurveScratch& curve_scratch();

// n^0.45 = fast_pow2(0.45 fast_log2(n)) for n = 0 .. 16383; constant data, built by the compiler.
const float* power_table();

// 2^p by the fast approximation (p below -126 counts as -126).
float fast_pow2(float p);

// log2(n) by the mantissa approximation.
float fast_log2(float n);

// One row of a qnn table: the value and the first code that yields it.
struct Qnn3Row {
  double value;
  int32_t f1, f2, s1, s2, s3;
};
struct Qnn2Row {
  double value;
  int32_t f1, s1, s2;
};
constexpr int kQnn3Rows = 1197;  // the 1196 values of (0, 1] in descending order, then 0.0
constexpr int kQnn2Rows = 93;    // the 92 values of (0, 1] in descending order, then 0.0
const Qnn3Row* qnn3_table();
const Qnn2Row* qnn2_table();

// The row a knot value takes: the nearest value (a tie goes to the smaller one); -1 when y is more
// than 2 away from 1.0, which takes the code of 1.0; the zero row for a value that is not a number.
int nearest_qnn3_row(double y);
int nearest_qnn2_row(double y);

struct noise_curve_coeffs {
  float a, b, c;
};
struct radial_curve_params {
  double c[5];
  int32_t r_min;
  int32_t r_max;
  double scale;
};

// curve = 1 / sqrt(a X^2 + b X + c) over the x range, lowered by the exposure-dependent offset
// above the noise threshold on multi-exposure frames.
void sample_inverse_noise_curve(BnlmCurveScratch& s, const noise_curve_coeffs& k, const int32_t x_range[2],
                                const rux::jeb_rux_algo_exposure_parameters_t& exposure,
                                const rux::jeb_rux_algo_bnlm_t& bnlm);
// curve = 1 / sqrt(max(0, scale * P(r)) + 1) over r_min .. r_max, P the quartic of the params.
void sample_radial_shading_curve(BnlmCurveScratch& s, const radial_curve_params& p);
// curve = exp(-(x / R)^2) over 0 .. min(2.5 R, 16383); R must be positive.
void sample_gaussian_curve(BnlmCurveScratch& s, int32_t r);
// x[i] = i, y[i] = (1 - base) / ((alpha + 1) - i alpha / 1024) + base; returns 0.
int calc_alpha_power_func2(int32_t* x, double* y, const jeb_rux_block_utils::arg_alpha_power_t& arg);

// Twelve knots at equal arc length of the sampled curve (x taken to `power`, 0.45 or 1); knot y
// values blend the previous knot's sample in, and are divided by the curve's maximum when
// `normalise` is set.
void fit_knots_by_arc_length(BnlmCurveScratch& s, bool normalise, double power, double blend);
// Ten knots at equal arc length (power 1, no normalising, no blend) into the caller's arrays.
void fit_knots_by_arc_length_10(BnlmCurveScratch& s, int32_t* kx, double* ky);

// Encoders: v[i] = knot x (1 when not above 0) and the qnn code of knot y; `realised` gets the
// encoded value. Return 0.
int calc_qnn_from_points_qnn2(int32_t* v, int32_t* s1, int32_t* s2, int32_t* s3, int32_t* f1, int32_t* f2,
                              double* realised, const int32_t* knot_x, const double* knot_y);
int calc_qnn_from_points(int32_t* v, int32_t* s1, int32_t* s2, int32_t* f1, double* realised, const int32_t* knot_x,
                         const double* knot_y);

}  // namespace rux::bnlm
