// Decompanding of the pipeline data (decompand_1_0): the fixed curve that expands 15-bit companded
// values back to 24-bit linear, or nothing at all when the kernel is disabled. A kernel class
// without a stage table: its compute function calls its two stages directly, and an outside
// driver cannot run it stage by stage.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/kernel_class/kernel_signature.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/linearization.h"

namespace rux {
class RUX_EXPORT jeb_rux_decompand_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_decompand_1_0_t)
};
}  // namespace rux

class RuxKernel_decompand_1_0 : public rux::RuxKernel {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_decompand_1_0)
 public:
  using OutputType = rux::jeb_rux_decompand_1_0_output;
  using Inputs = RUX_KERNEL_SIGNATURE(decompand_1_0)::inputs;

  // No stage table: no stages to count or drive (0, false and -1).

  // The policy of both stages: -1 without a record; 1 (the fixed curve) without entry or tuning
  // record; 2 (every field 0) for a disabled kernel; else 0.
  static int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                       jeb_rux_isp_decompand_1_0_t* record);
  int32_t jeb_wug_compute_decompand_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                        OutputType* output);
  int32_t jeb_wug_compute_decompand_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                        OutputType* output);
  bool isChanged_decompand_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
};
