// RGB-to-YUV conversion of the older pipeline generation (vmo_csc): a Q14 matrix chosen by the
// media format, a chroma gain from the local tone-mapping DRC results, the manual colour controls
// and colour effects, UV binning by the sampling lattice and the chroma down-sampling filter by
// the co-siting.
#pragma once

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/csc.h"

namespace rux {

class RUX_EXPORT jeb_rux_vmo_csc_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_vmo_csc_t)
};

class RuxKernel_vmo_csc
    : public RuxKernelClass<RuxKernel_vmo_csc, jeb_rux_vmo_csc_output, decltype(jeb_rux_compute_vmo_csc)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_csc)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // m_bypass 1 without an entry or without the vmo_csc, media_format or color_effect record, and
  // for a disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vmo_csc_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_vmo_csc(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux
