// Temporal noise reduction tnr5v1: noise-model, radial, similarity and blending tables taken from
// tuning, with the radial table's centre from the output size and the two local motion arguments
// derived from the global ones.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/tnr5.h"

namespace rux {

class RUX_EXPORT jeb_rux_vmo_tnr5v1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_vmo_tnr5v1_t)
};

class RuxKernel_vmo_tnr5v1
    : public RuxKernelClass<RuxKernel_vmo_tnr5v1, jeb_rux_vmo_tnr5v1_output, decltype(jeb_rux_compute_vmo_tnr5v1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_vmo_tnr5v1)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // This kernel's own text.
  static constexpr const char* kNoOutput = "JEBRUX: ERROR: %s: no valid output buffer.";

  // 1 after the defaults when the tuning, the shading table, the entry or its resolution history
  // is missing; 2 after the no-op values when disabled; else 0. Each stage applies it itself (the
  // per-frame stage marks the record bypassed after the fallback values).
  int32_t policy(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_vmo_tnr5v1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output);
  int32_t jeb_wug_compute_vmo_tnr5v1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t mBlockSize = 16;  // pixels per cell of the radial grid
};

}  // namespace rux
