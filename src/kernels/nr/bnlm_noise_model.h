// Internal parts of the Bayer noise-model functions (the exported ones are in
// rux/utils/bnlm_noise_model.h): the shading grid's sides and content number, the radius terms of
// the shading polynomial and the constant tables of the square-root noise model. None keeps state
// between calls beyond per-thread work areas and tables built once per process.
#pragma once

#include <algorithm>
#include <cstdint>

#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/utils/bnlm_noise_model.h"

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

// The exported functions, also under this namespace for the kernels.
using ::FitFunc2CFU;
using ::get_lsc_polynomial;
using ::get_lut_val_linear_interp;
using ::lsc_coeff_func;
using ::PLDecomp;
using ::sqrt_nm_calc;

// The terms of the polynomial at squared radius r2 that do not depend on its coefficients: r, r^2
// through a single-precision r, r^3 and r^4. A curve sampled at fixed radii works them out once.
struct LscRadiusTerms {
  double r, r_sq, r3, r4;
};
LscRadiusTerms lsc_radius_terms(int32_t r2);
// lsc_coeff_func from the terms of r2: the same value.
double lsc_coeff_func(const double* c, const LscRadiusTerms& t, bool quarter);

// The constant tables of sqrt_nm_calc, constant data of the library: with z = f^2, table A holds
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

}  // namespace rux::bnlm
