// PDAF pixel extraction: pulls the PDAF pixels out of the raw stream into the PDAF frame. The
// stream-constant stage writes the defaults (no PDAF frame when the tuning turns extraction off);
// the per-frame stage takes the output mode, the pixel swaps, the PDAF frame size and the row drop
// pattern from the sensor's recognised PDAF pattern.
#pragma once

#include <cstdint>

#include "dispatch/dispatch.h"
#include "kernel_class/quz_vector.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {

class RUX_EXPORT jeb_rux_pext_1_0_output : public RuxTypedOutput<jeb_rux_isp_pext_1_0_t> {};

class RUX_EXPORT RuxKernel_pext_1_0
    : public RuxKernelClass<RuxKernel_pext_1_0, jeb_rux_pext_1_0_output, decltype(jeb_rux_compute_pext_1_0)> {
 public:
  static constexpr const char* kClassName = "RuxKernel_pext_1_0";
  static const quz::vector<callPair, 2> mCallPairs;

  // -1 without an output record; 1 after the defaults without the entry, the tuning, the sensor
  // data or the PDAF layout; 2 with no swaps and a drop period of 1 when disabled; else 0.
  int32_t validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  int32_t jeb_wug_compute_pext_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output);
  // The pattern's set-up; the status of the pixel extraction, with that of the pattern search
  // added unless no pattern was found.
  int32_t jeb_wug_compute_pext_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  bool isChanged_pext_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

 private:
  int32_t pext_compute_pattern(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux
