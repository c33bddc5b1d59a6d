// Edge enhancement tables (see, see2) and the sharpening switch (sharpening_1_0). see builds a
// 64-entry gain table as a Gaussian bump over the normalised edge strength; see2 programs fixed
// values; sharpening_1_0 always switches its block off.
#pragma once

#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/sharpening_tone.h"

namespace rux {

class RUX_EXPORT jeb_rux_sharpening_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_sharpening_1_0_t)
};

class RuxKernel_sharpening_1_0 : public RuxKernelClass<RuxKernel_sharpening_1_0, jeb_rux_sharpening_1_0_output,
                                                       decltype(jeb_rux_compute_sharpening_1_0), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_sharpening_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  int32_t jeb_wug_compute_sharpening_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                         OutputType* output) const;
  int32_t jeb_wug_compute_sharpening_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                         OutputType* output) const;
};

}  // namespace rux
