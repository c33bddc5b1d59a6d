// Radial description of the lens-shading amplification for temporal noise reduction (exported):
// the four shading channels averaged per cell, each cell's excess gain over the image centre, and
// the fit excess gain = c1 r + c2 r^2 over the cells' radii. Two forms: free functions returning
// the fit (LSC_Analysis, and its second form LSC_Analysis_Compute with double-precision radii), and
// the tnr53x classes that also build the 128-entry radial gain table of the tnr5_3 kernels. Pure
// computations: no logging, no global state.
#pragma once

#include <cstdint>

#include "rux/records/algo_records.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

// The shading analysis result; every field is zero unless written.
struct LSC_Analysis_Output {
  double poly_coef[5];  // {0, c1, c2, 0, 0}: excess gain c1 r + c2 r^2, r in pixels
  double spare[12];
  int center_x;  // half the image width and height, rounded down
  int center_y;
  double max_radius;   // distance from the centre to the corner, rounded to an integer value
  double max_shading;  // largest excess gain before normalisation
};

// Adds to the power sums S (of x^2, x^3, x^4 in S[1..3]; S[0] untouched) and T (of x^a y) the n
// points; which T terms grow depends on `order` (see the definition).
RUX_EXPORT void Get_Pre_Calc_Powers(double* S, double* T, int order, const double* x, const float* y, int n);
// The 2x2 normal matrix {S[1], S[2], S[2], S[3]}.
RUX_EXPORT void Get_Moore_Penrose_Powers_N(double* m, double* S);
// Inverse of a row-major 2x2 matrix; false (inverse untouched) when the determinant is exactly 0.
RUX_EXPORT bool Get_Inverse_2x2(double* inverse, const double* m);
// Least squares of y = c1 x + c2 x^2 into coef[1], coef[2] (coef[0] untouched). A singular normal
// matrix (fewer than two distinct non-zero abscissae) gives c1 = c2 = 0.
RUX_EXPORT void Fit_polynomial_curve(double* coef, const double* x, const float* y, int n);
// The analysis of a width x height image over the table's grid (zero for a missing or empty grid).
RUX_EXPORT LSC_Analysis_Output LSC_Analysis(int width, int height, const rux::jeb_rux_algo_shading_table_t* table);

// The second form of the same analysis: identical helpers under their other names, and an analysis
// whose cell radii are double-precision square roots and whose max_radius is rounded in double.
RUX_EXPORT bool Get_Inverse2x2(double* inverse, const double* m);
RUX_EXPORT void Get_PseudoInverse_Powers_N(double* m, double* S);
RUX_EXPORT void Get_PreCalc_Powers(double* S, double* T, int order, const double* x, const float* y, int n);
RUX_EXPORT void Fit_poly_curve(double* coef, const double* x, const float* y, int n);
RUX_EXPORT LSC_Analysis_Output LSC_Analysis_Compute(int width, int height,
                                                    const rux::jeb_rux_algo_shading_table_t* table);

namespace tnr53x {

// The quadratic fit without constant term done by an object; runs on construction.
class RUX_EXPORT c_fit_polynomial_curve {
 public:
  c_fit_polynomial_curve(const float* x, const float* y, int n);
  // Fits the n samples x, y as they are now, afresh on every call (coefficients 0 when the normal
  // matrix is singular).
  void do_fit();

  double coef[3];  // coef[0] stays 0; coef[1] = c1, coef[2] = c2
  const float* x;
  const float* y;
  int n;

 private:
  double normal_[4];
  double rhs_[2];
  double inverse_[4];
  double identity_[4];
  double row0_[2];
  double row1_[2];
  double product_[2];
  double sum_x2_;
  double sum_x3_;
  double sum_x4_;
};

// The radial gain table of the tnr5_3 kernels: construct, call calculate_lut once, read the centre,
// the index shift and the table. The object holds two grids of 16384 floats (about 128 KB): give
// it static or heap storage, not a stack frame.
class RUX_EXPORT c_radialcompute {
 public:
  // Keeps both references and clears every other member, the two grids included.
  c_radialcompute(const rux::jeb_rux_algo_shading_table_t& table, const jeb_isp_vmo_resolution_info& resolution);

  void prep_lsc_table();
  void prep_radial_grid();
  // 0, or -1 (table left as it was) when the cropped image is too small for the table's index.
  int calculate_lut(int strength);

  int center_x16;  // half the cropped image size in units of 16 pixels, rounded
  int center_y16;
  int lut_shift;
  int lut[128];  // radial gain, 256 = no extra gain
  const rux::jeb_rux_algo_shading_table_t* table;
  const jeb_isp_vmo_resolution_info* resolution;
  float radius[16384];  // distance of each grid point from the centre, pixels
  float lsc[16384];     // normalised excess gain per cell
  int lsc_count;
  float corner_radius;
  float lsc_max;
  int half_width;
  int half_height;
};

}  // namespace tnr53x
