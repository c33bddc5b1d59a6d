// Demosaic blocks: b2i_dm_1_0 (the demosaic of the Bayer-to-image block: green interpolation,
// content-adaptive sharpening and local median ramps, a sharpening power and a CAS floor) and the
// older vmo_demosaic (false-colour, chroma-artifact and high-frequency controls and fixed diagonal
// and saturation config units, in a single stream-constant stage).
#pragma once

#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/demosaic.h"

namespace rux {

class RUX_EXPORT jeb_rux_b2i_dm_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_b2i_dm_1_0_t)
};
class RUX_EXPORT jeb_rux_vmo_demosaic_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_vmo_demosaic_t)
};

class RuxKernel_b2i_dm_1_0 : public RuxKernelClass<RuxKernel_b2i_dm_1_0, jeb_rux_b2i_dm_1_0_output,
                                                   decltype(jeb_rux_compute_b2i_dm_1_0), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_dm_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  // Computes with the entry and tuning present and enabled; otherwise the fixed set.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_b2i_dm_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) const;
  int32_t jeb_wug_compute_b2i_dm_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                     OutputType* output) const;
};

class RuxKernel_vmo_demosaic : public RuxKernelClass<RuxKernel_vmo_demosaic, jeb_rux_vmo_demosaic_output,
                                                     decltype(jeb_rux_compute_vmo_demosaic), true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_demosaic)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // Bypass 1 without the entry or its resolution history (logged), and when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_vmo_demosaic_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output) const;
};

}  // namespace rux
