// Lateral chromatic aberration correction (lca_1_0): the block moves the red and the blue plane
// against green, by a radial shift that follows the squared distance from the optical centre
// (one 16-knot curve per colour) plus a residual shift per colour and axis from an 18 x 18 grid.
// Both come from the lens's measured displacement grid (direct result 9) and the lca tuning.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/sharpening_tone.h"

// Building blocks of the radial shift estimate, exposed for their tests.
namespace rux::lca {

// Knots of a radial shift curve in the record: 16 positions, 15 values, 15 slopes.
constexpr int kCurveKnots = 16;
// Entries of the tabulated shift curve over the squared radius.
constexpr int kTableSize = 1024;

// Sorts keys[first .. last] ascending in place (quicksort, last element as pivot, keys not above
// the pivot to the left). When both companions are given, they follow every move of the keys.
void quicksort_with_companions(double* keys, double* companion_1, double* companion_2, int first, int last);

// Least-squares cubic c0 + c1 x + c2 x^2 + c3 x^3 through the n points (x, y).
void lca_fit_polynomial(double out[4], const double* x, const double* y, int n);

// Prepares the radial samples (r, blue shift, red shift) for the fit, in place: the shifts of the
// samples within one pixel of the centre are repaired, the samples sorted by r, those at r = 0
// dropped, the others turned into (r^2, shift / r * enable), and runs of equal r^2 merged into
// their mean. The scratch arrays hold n values each. Returns the number of fit points left at
// the front of the three arrays.
int lca_prepare_fit_points(double* r, double* blue, double* red, double* scratch_r, double* scratch_blue,
                           double* scratch_red, int n, double enable);

// Tabulates the relative shift curve of `poly` (a cubic in the squared radius) at
// kTableSize points q_k = k * range / 1023; beyond rmax^2 the absolute shift is held at its
// value at rmax.
void lca_tabulate_shift(const double poly[4], float range, double rmax, double* table);

// Fixed-point alignment of the two tables (0..4).
int lca_precision_alignment(const double* blue, const double* red);

// Value of a quantised config unit at q, as a relative shift: the knot value, less the curve's
// zero (max_value + 1) / 2, divided by `divisor`.
double lca_pwl_lookup(const int32_t* x, const int32_t* y, const int32_t* slope, int input_offset,
                      int slope_frac_bits, int max_value, int divisor, double q);

}  // namespace rux::lca
