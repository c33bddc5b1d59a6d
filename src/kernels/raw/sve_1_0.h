// Spatially varying exposure (sve_1_0, sve_1_1): the block that recombines the two to four
// exposures of a sensor's repeating 4 x 4 cell. sve_1_0 derives per-position white-balance and
// exposure-ratio gains, the noise model, the blend and compression curves, an optional radial table
// from the shading grid, and the interpolation and blur kernels of the exposure pattern. sve_1_1
// writes the fixed pass-through record.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/sve.h"

namespace rux {

// Pattern type: the row of the exposure pattern table the sensor's pattern equals (0 for none).
using sve_pattern_type = int32_t;
// Noise model terms (shift, three betas, the negative clip, the noise gain).
struct beta_noise_model_t {
  int32_t shift;
  float beta0, beta1, beta2, clip, gain;
};
using wbc_location = int32_t;
// Q12 white-balance gains indexed by colour (R 0, Gr 1, Gb 2, B 3).
struct wb_gains_t {
  int32_t gain[4];
};

class RUX_EXPORT jeb_rux_sve_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_sve_1_0_t)
};

class RuxKernel_sve_1_0
    : public RuxKernelClass<RuxKernel_sve_1_0, jeb_rux_sve_1_0_output, decltype(jeb_rux_compute_sve_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_sve_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The pass-through record and -1 without the entry, its resolution history or any of the five
  // records; enable 0 and -1 for a negative crop left or bottom margin; enable 0 and 2 when the
  // entry or the SVE tuning is disabled; else the tuning's enable and 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_sve_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_sve_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  void sve_compute_frame(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, jeb_rux_isp_sve_1_0_t* r);
};

}  // namespace rux
