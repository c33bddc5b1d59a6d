// Noise-model functions of the Bayer noise reduction kernels (exported): the radial shading
// polynomial (fit over the shading grid and evaluation), the noise model of a square-root
// companded signal, the decomposition of a sampled curve into a piecewise-linear config unit with a
// tolerance search, a table interpolation, and in bnlm_utils a float interpolation, the
// exposure-time ratios and a four-knot ramp. Each call depends only on its arguments.
#pragma once

#include <cstdint>

#include "rux/records/algo_records.h"
#include "rux/rux_export.h"

// Shading gain at squared radius r2 as a 1/64-unit excess over 1: (sqrt(G) - 1) * 64, or the
// fourth root in single precision when `quarter` is set, with G = 1 + the polynomial c[0..4].
RUX_EXPORT double lsc_coeff_func(const double* c, int32_t r2, bool quarter);

// Fits gain - 1 = c1 r + c2 r^2 + c3 r^3 + c4 r^4 over the cells of the shading table (radius in
// pixels from the centre of a width x height image) for Gr, R, B and Gb; writes elements 1..4 of
// each array. The work buffers are per-thread, never on the stack; without memory for them the
// same fit is made cell by cell.
// A grid side outside 0..128 counts as 128 at most and 0 at least.
RUX_EXPORT void get_lsc_polynomial(int32_t width, int32_t height, const rux::jeb_rux_algo_shading_table_t& table,
                                   double* gr, double* r, double* b, double* gb);

// Linear interpolation of t[0..n] at x, with i = trunc(x) as an unsigned index: t[i] + (x - i)
// (t[i + 1] - t[i]) for i < n, else t[n]. So x between -1 and 0 extrapolates the first segment
// (i = 0), while x at -1 or below (a huge i), at or beyond n, or not a number gives t[n].
RUX_EXPORT double get_lut_val_linear_interp(double x, uint32_t n, const double* t);

// Mean and variance of the square root of a clipped Gaussian signal whose variance at level m is
// nm[s][0] m^2 + nm[s][1] m + nm[s][2] (row s for the levels up to ranges[s][1]), resampled as
// gain * variance over 1024 codes of the scaled mean, 64 apart. Fills all of out[0..1023] and
// returns the largest value written.
RUX_EXPORT double sqrt_nm_calc(const double (&nm)[4][3], const int32_t (&ranges)[4][2], int32_t scale, double gain,
                               double* out);

// Piecewise-linear decomposition of v[0..n-1] (knots `step` apart) within `tol`: knot positions
// into x, rounded values into y, slopes with `shift` fraction bits into slope. Returns the number
// of knots, or -1 when more than max_points (or 100) would be needed.
RUX_EXPORT int PLDecomp(const double* v, int n, int step, double tol, int max_points, int32_t* x, int32_t* y,
                        int32_t* slope, int shift);

// A config unit of exactly max_points knots for v[0..n-1]: v is capped at 2^value_bits - 1 in
// place, the finest tolerance from 0.5 to 100 that fits is searched, and the unit is padded with
// flat knots; a curve that does not fit even at 100 gives the identity-position unit of zeros.
// The line errors of the curve are kept in a per-thread work area while the tolerance is searched
// (without memory for it each error is computed when asked for: the same unit).
RUX_EXPORT void FitFunc2CFU(double* v, int n, int step, int max_points, int32_t* x, int32_t* y, int32_t* slope,
                            int shift, int value_bits);

namespace bnlm_utils {

// Piecewise-linear interpolation through (xs, ys), extrapolating along the end segments; fewer
// than two points log an error and give 0.
RUX_EXPORT float interpolate(const float* xs, const float* ys, int n, float x);

// Exposure-time ratios of the frame: count = exposures - 1 and ratios[i] = t[i+1] / t[0] over the
// sorted exposure times, then 1; a single exposure (or a count outside 2..4) gives count 0 and
// ratios[0] = 1. A null ratios array writes nothing.
RUX_EXPORT void calculate_etr(int32_t* count, float* ratios, const rux::jeb_rux_algo_exposure_parameters_t& exposure);

// A four-knot unit that is 0 up to t1 and rises to 64 over a width of t2.
RUX_EXPORT void measure_thr_2_bnlm_measure_cfu(int32_t t1, int32_t t2, int32_t* x, int32_t* y, int32_t* slope);

}  // namespace bnlm_utils
