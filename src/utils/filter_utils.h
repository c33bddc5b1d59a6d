// Filter kernels, integer filter taps, a least-squares polynomial without constant term, and the
// sensor-to-pipe scaling ratio of a run-kernel entry.
#pragma once

#include "rux/rux_types.h"

namespace jeb_rux_block_utils {

// Horizontal ratio, vertical ratio and their mean.
struct scaling_ratio_params {
  float ratio_x;
  float ratio_y;
  float ratio_mean;
};

// Largest kernel side gaussian_filter supports: its per-axis weight tables hold 7 values.
constexpr int kGaussianMaxSide = 14;

// A rows x cols row-major Gaussian kernel scaled to sum 1 (single-precision weights, double sum).
// A sigma of 1e-12 or less gives a unit impulse at the centre of an odd size and all zeros for an
// even one. Sizes outside 1 .. kGaussianMaxSide are rejected: nothing is written.
void gaussian_filter(int rows, int cols, float sigma, float* out);

// Integer taps out[i] = taps[i] * total rounded half away from zero (single precision); the
// remainder total - sum goes to the first largest positive tap (tap 0 when none is positive), so
// the taps sum exactly to total. A count of 0 or less writes nothing.
void norm_filt_fp(const float* taps, int count, int total, int* out);

// Least-squares fit of y = c1 x + c2 x^2 + c3 x^3 + c4 x^4 over n points into coef[1..4]
// (coef[0] is left alone). A degenerate point set yields the unscaled adjugate's product.
void fit_ls_polynom(double* coef, const double* x, const float* y, int n);
// The same fit in two parts, for x values fitted to several y sets: the inverse of the normal
// matrix of the x values, then the coefficients of one y set with it.
void ls_polynom_inverse_normal(const double* x, int n, double (&inv)[16]);
void fit_ls_polynom_with(double* coef, const double (&inv)[16], const double* x, const float* y, int n);

// The same fit fed one point at a time, for callers that form their points on the fly instead of
// holding them in arrays; add() in index order then solve() gives exactly fit_ls_polynom's result.
struct ls_polynom_sums {
  double s[9] = {};  // s[k] = sum of x^k, k = 2 .. 8
  double t[5] = {};  // t[a] = sum of x^a y, a = 1 .. 4
  void add(double x, float y);
  void solve(double* coef) const;  // writes coef[1..4]
};

// Output size over cropped input size of the entry's resolution history, per axis, and their
// mean; single precision. Without an entry or resolution history `out` is left alone.
void calc_scaling_ratio(const jeb_isp_vmo_run_kernels* run_kernel, scaling_ratio_params* out);

}  // namespace jeb_rux_block_utils
