// Bayer noise reduction of the b2i block (b2i_bnr_1_0): a sensor noise model (Poisson and Gaussian
// coefficients, one gain per Bayer channel), spatial Gaussian weights for the green and red/blue
// planes, and per channel a six-knot radial curve following the lens shading gain's excess over
// unity, scaled by the tuned strength.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/bayer_nr.h"

namespace rux {
class RUX_EXPORT jeb_rux_b2i_bnr_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_b2i_bnr_1_0_t)
};
}  // namespace rux

class RuxKernel_b2i_bnr_1_0 : public rux::RuxKernelClass<RuxKernel_b2i_bnr_1_0, rux::jeb_rux_b2i_bnr_1_0_output,
                                                         decltype(jeb_rux_compute_b2i_bnr_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_bnr_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  // 1 (defaults written) without the entry, the b2i_bnr record, the white-balance gains or the
  // shading table; 2 (only `enable` cleared) for a disabled kernel; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  // Radial geometry: start column and row, coordinate shift and reduced corner radius.
  int32_t jeb_wug_compute_b2i_bnr_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  // Noise model and spatial weights.
  int32_t jeb_wug_compute_b2i_bnr_1_0_base(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           OutputType* output);
  // Radial shading polynomials fitted to the shading table (kept in the object, nothing written).
  int32_t jeb_wug_compute_b2i_bnr_1_0_lsc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                          OutputType* output);
  // The four radial config units from the polynomials.
  int32_t jeb_wug_compute_b2i_bnr_1_0_radial(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                             OutputType* output);

  // A new shading table (its update flag), or the first run.
  bool isChanged_b2i_bnr_1_0_lsc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
  // A new radial strength, a geometry or polynomial not yet turned into units, or the first run.
  bool isChanged_b2i_bnr_1_0_radial(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  void calculate_spatial_noise_prameters(int32_t power, OutputType* output);
  void calculate_noise_model_coefficients(const int32_t* coeffs, const rux::jeb_rux_algo_wb_gains_t& wb,
                                          const rux::jeb_rux_algo_linear_rgb2luma_t* rgb2luma, int32_t total_gain,
                                          OutputType* output);

 private:
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  int32_t mStartCol = 0;
  int32_t mStartRow = 0;
  int32_t mShift = 0;
  int32_t mReducedRadius = 0;
  double mPolyGr[5] = {};
  double mPolyR[5] = {};
  double mPolyB[5] = {};
  double mPolyGb[5] = {};
  int32_t mLastRadialPower = 0;
  bool mDirty = true;
};

// Start column and row of the frame relative to the image centre (plus one), the coordinate shift
// that brings the squared corner distance (taken in 64 bits) into 8 bits, and the image size;
// returns the squared corner distance shifted by it (0 .. 256). Without a resolution history, or
// with a crop that leaves no frame, a 4208 x 3122 sensor.
int32_t calculate_radial_parameters(const jeb_isp_vmo_run_kernels* run_kernel, int32_t* start_col, int32_t* start_row,
                                    int32_t* shift, int32_t* width, int32_t* height);

// The shading excess c[0] + c[1] r + ... + c[4] r^4 at squared radius r2.
double lsc_coeff_func_b2i(const double* c, int64_t r2);

// A six-knot radial unit over reduced squared radii 0 .. 255: knot values are the shading excess
// times strength in 1/64 units, slopes in 1/64 per step; flat beyond a corner radius `a` below 255.
void FitFunc2CFU_b2i(const double* c, int32_t a, double strength, int32_t shift, int32_t* x, int32_t* y,
                     int32_t* slope);
