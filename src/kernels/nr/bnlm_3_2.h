// Generation-3 Bayer non-local means with PLC, RGB-IR and manual noise adaptation (bnlm_3_2): the
// edge, strength and measure registers from the tuning, the radial geometry and lens-shading
// units, the sensor noise model sampled into patch and block units, and the companding curves.
// The same calculation serves bnlm_3_0 (no adaptation, shading and noise scale by the tuning's luma
// switch) and bnlm_3_3 (radial shading tables, the noise curve given by the tuning).
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "kernels/nr/bnlm3_family.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"

namespace rux {
class RUX_EXPORT jeb_rux_bnlm_3_2_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_bnlm_3_2_t)
};
}  // namespace rux

class RuxKernel_bnlm_3_2
    : public rux::RuxKernelClass<RuxKernel_bnlm_3_2, rux::jeb_rux_bnlm_3_2_output, decltype(jeb_rux_compute_bnlm_3_2)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_bnlm_3_2)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 (defaults written) without the bnlm3 record; 2 (zeros, bypass 1, the tuning's Bayer format)
  // for a disabled kernel; 0 otherwise, also without a run-kernel entry.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_bnlm_3_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
  int32_t jeb_wug_compute_bnlm_3_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};
