// Noise-model helpers of the Bayer noise reduction kernels (bnlm_3_x and b2i_bnr): the radial
// shading polynomial (fit over the shading grid and evaluation), the decomposition of a sampled
// curve into a piecewise-linear config unit with a tolerance search, a table interpolation, the
// exposure-time ratios, a float interpolation and a four-knot ramp. None keeps state between calls
// beyond per-thread work areas and tables built once per process.
#pragma once

#include <algorithm>
#include <cstdint>

#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"

namespace rux::bnlm {

// Largest shading grid: 128 x 128 cells.
constexpr int kShadingSide = 128;
constexpr int kShadingCells = kShadingSide * kShadingSide;

// A side of the shading grid as every reader of the table takes it: limited to 0..128. The cells
// in use are the first width x height of each channel, row-major.
inline int shading_grid_side(int32_t side) { return std::clamp(side, 0, kShadingSide); }

// A number naming this shading table's content on this thread (rux::content_version): its sides,
// update flag and the cells in use. The kernels of a frame that read the table compare it once
// between them.
uint64_t shading_table_version(const rux::jeb_rux_algo_shading_table_t& table);

// Shading gain at squared radius r2 as a 1/64-unit excess over 1: (sqrt(G) - 1) * 64, or the
// fourth root in single precision when `quarter` is set, with G = 1 + the polynomial c[0..4].
double lsc_coeff_func(const double* c, int32_t r2, bool quarter);

// The terms of the polynomial at squared radius r2 that do not depend on its coefficients: r, r^2
// through a single-precision r, r^3 and r^4. A curve sampled at fixed radii works them out once.
struct LscRadiusTerms {
  double r, r_sq, r3, r4;
};
LscRadiusTerms lsc_radius_terms(int32_t r2);
// lsc_coeff_func from the terms of r2: the same value.
double lsc_coeff_func(const double* c, const LscRadiusTerms& t, bool quarter);

// Fits gain - 1 = c1 r + c2 r^2 + c3 r^3 + c4 r^4 over the cells of the shading table (radius in
// pixels from the centre of a width x height image) for Gr, R, B and Gb; writes elements 1..4 of
// each array. The work buffers are per-thread (12 bytes a cell of the largest grid fitted on the
// thread), never on the stack; the cell radii and the fit's normal matrix are kept there for the
// next call with the same image and grid size, and a table whose content number equals the one
// fitted last takes that fit's coefficients.
// A grid side outside 0..128 counts as 128 at most and 0 at least.
void get_lsc_polynomial(int32_t width, int32_t height, const rux::jeb_rux_algo_shading_table_t& table, double* gr,
                        double* r, double* b, double* gb);

// Linear interpolation of t[0..n] at x; x below 0, at or beyond n, or not a number gives t[n].
double get_lut_val_linear_interp(double x, uint32_t n, const double* t);

// Mean and variance of the square root of a clipped Gaussian signal whose variance at level m is
// nm[s][0] m^2 + nm[s][1] m + nm[s][2] (row s for the levels up to ranges[s][1]), resampled as
// gain * variance over 1024 codes of the scaled mean, 64 apart. Fills all of out[0..1023] and
// returns the largest value written.
double sqrt_nm_calc(const double (&nm)[4][3], const int32_t (&ranges)[4][2], int32_t scale, double gain, double* out);

// The constant tables of sqrt_nm_calc, built once on first use: with z = f^2, table A holds
// e^-z (I_-1/4(z) + I_3/4(z) + I_5/4(z)) and table B e^-z I_1/4(z); the fine tables (f = k / 10000,
// rounded to 10 significant digits) and the coarse ones (f = k / 100) have 10001 entries, f = 2^-52
// standing for 0; the erf table holds erf(sqrt(2) k / 100) for k = 0 .. 500.
struct SqrtNoiseTables {
  const double* fine_a;
  const double* fine_b;
  const double* coarse_a;
  const double* coarse_b;
  const double* erf;
};
SqrtNoiseTables sqrt_noise_tables();

// Piecewise-linear decomposition of v[0..n-1] (knots `step` apart) within `tol`: knot positions
// into x, rounded values into y, slopes with `shift` fraction bits into slope. Returns the number
// of knots, or -1 when more than max_points (or 100) would be needed.
int PLDecomp(const double* v, int n, int step, double tol, int max_points, int32_t* x, int32_t* y, int32_t* slope,
             int shift);

// A config unit of exactly max_points knots for v[0..n-1]: v is capped at 2^value_bits - 1 in
// place, the finest tolerance from 0.5 to 100 that fits is searched, and the unit is padded with
// flat knots; a curve that does not fit even at 100 gives the identity-position unit of zeros.
// The line errors of the curve are kept in a per-thread work area while the tolerance is searched.
void FitFunc2CFU(double* v, int n, int step, int max_points, int32_t* x, int32_t* y, int32_t* slope, int shift,
                 int value_bits);

}  // namespace rux::bnlm

namespace bnlm_utils {

// Piecewise-linear interpolation through (xs, ys), extrapolating along the end segments; fewer
// than two points log an error and give 0.
float interpolate(const float* xs, const float* ys, int n, float x);

// Exposure-time ratios of the frame: count = exposures - 1 and ratios[i] = t[i+1] / t[0] over the
// sorted exposure times, then 1; a single exposure (or a count outside 2..4) gives count 0 and
// ratios[0] = 1. A null ratios array writes nothing.
void calculate_etr(int32_t* count, float* ratios, const rux::jeb_rux_algo_exposure_parameters_t& exposure);

// A four-knot unit that is 0 up to t1 and rises to 64 over a width of t2.
void measure_thr_2_bnlm_measure_cfu(int32_t t1, int32_t t2, int32_t* x, int32_t* y, int32_t* slope);

}  // namespace bnlm_utils
