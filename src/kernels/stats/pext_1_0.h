// PDAF pixel extraction: pulls the PDAF pixels out of the raw stream into the PDAF frame. The
// stream-constant stage writes the defaults (no PDAF frame when the tuning turns extraction off);
// the per-frame stage takes the output mode, the pixel swaps, the PDAF frame size and the row drop
// pattern from the sensor's recognised PDAF pattern.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {

class RUX_EXPORT jeb_rux_pext_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_pext_1_0_t)
};

class RuxKernel_pext_1_0
    : public RuxKernelClass<RuxKernel_pext_1_0, jeb_rux_pext_1_0_output, decltype(jeb_rux_compute_pext_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_pext_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry, the tuning, the sensor data and the PDAF layout present and the
  // kernel enabled; otherwise the defaults (something missing) or, disabled, the no-op values (no
  // swaps and a drop period of 1).
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_pext_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
  // The pattern's set-up; the status of the pixel extraction, with that of the pattern search
  // added unless no pattern was found.
  int32_t jeb_wug_compute_pext_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t pext_compute_pattern(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux
