// RGB enhancement block, first generation: offsets in 10 bits, chroma rows normalised by (1 - kb) and (1 - kr).
#pragma once

#include <vector>

#include "kernels/color/b2i_sie_common.h"
#include "rux/records/isp/demosaic.h"

namespace rux {
class RUX_EXPORT jeb_rux_b2i_sie_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_b2i_sie_1_0_t)
};
}  // namespace rux

class RuxKernel_b2i_sie_1_0 : public rux::B2iSieKernel<RuxKernel_b2i_sie_1_0, rux::jeb_rux_b2i_sie_1_0_output,
                                                       decltype(jeb_rux_compute_b2i_sie_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_sie_1_0)
 public:
  static constexpr rux::b2i_sie_version kVersion{10, false, true};
  static const std::vector<callPair> mCallPairs;

  int32_t jeb_wug_compute_b2i_sie_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output) {
    return stream_constant_stage(run_kernel, in, output);
  }
  int32_t jeb_wug_compute_b2i_sie_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
    return frame_stage(run_kernel, in, output);
  }
};

// The kernel's default register set.
inline void b2i_sie_1_0_default(rux::jeb_rux_b2i_sie_1_0_output* output) {
  rux::b2i_sie_write_defaults(output->record());
}
