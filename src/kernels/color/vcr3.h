// Chroma resamplers of the newer video path: vcr3 (bypass and 4:2:0 flags) and vcr_3_1 (4:2:0
// up-sampling with the YUV-to-RGB matrix that inverts the halved-difference BT.709 conversion).
#pragma once

#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/csc.h"

namespace rux {

class RUX_EXPORT jeb_rux_vcr3_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_vcr3_t)
};
class RUX_EXPORT jeb_rux_vcr_3_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_vcr_3_1_t)
};

// Stages and change tests are const: the class keeps no state.
class RuxKernel_vcr_3_1
    : public RuxKernelClass<RuxKernel_vcr_3_1, jeb_rux_vcr_3_1_output, decltype(jeb_rux_compute_vcr_3_1), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vcr_3_1)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Enable 1, no offsets and the identity matrix when the entry or a gain record is missing, and
  // for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_vcr_3_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output) const;
  int32_t jeb_wug_compute_vcr_3_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                  OutputType* output) const;
};

}  // namespace rux

class RuxKernel_vcr3
    : public rux::RuxKernelClass<RuxKernel_vcr3, rux::jeb_rux_vcr3_output, decltype(jeb_rux_compute_vcr3)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vcr3)
 public:
  static const std::vector<callPair> mCallPairs;

  // Bypass 1 and 4:2:0 flag 0 without the entry or record; both flags 0 when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vcr3_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                               OutputType* output);
  int32_t jeb_wug_compute_vcr3(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};
