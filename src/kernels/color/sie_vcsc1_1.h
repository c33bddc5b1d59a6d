// RGB-to-YUV conversion with chroma down-sampling at the end of the enhancement block
// (sie_vcsc1_1): a fixed Q10 matrix with BT.709 luma weights and halved colour differences. The
// class is driven by its compute function only; its stage drivers do nothing.
#pragma once

#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/csc.h"

namespace rux {
class RUX_EXPORT jeb_rux_sie_vcsc1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_sie_vcsc1_1_t)
};
}  // namespace rux

class RuxKernel_sie_vcsc1_1 : public rux::RuxKernelClass<RuxKernel_sie_vcsc1_1, rux::jeb_rux_sie_vcsc1_1_output,
                                                         decltype(jeb_rux_compute_sie_vcsc1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_sie_vcsc1_1)
 public:
  static const std::vector<callPair> mCallPairs;

  // The conversion without an entry or sie_vcsc record; the identity for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_sie_vcsc1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_sie_vcsc1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  // Stage-by-stage driving is not offered for this kernel.
  static constexpr bool kStageDriver = false;
};
