// PDAF statistics, version 1.2: a fixed configuration. Both stages write the family's defaults
// (or, through their common first step, the no-op values of a disabled kernel); the class is
// driven only by its compute function.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {
class RUX_EXPORT jeb_rux_pafstatistics_1_2_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_pafstatistics_1_2_t)
};
}  // namespace rux

class RuxKernel_pafstatistics_1_2
    : public rux::RuxKernelClass<RuxKernel_pafstatistics_1_2, rux::jeb_rux_pafstatistics_1_2_output,
                                 decltype(jeb_rux_compute_pafstatistics_1_2)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_pafstatistics_1_2)
 public:
  static const std::vector<callPair> mCallPairs;

  // Computes with the entry, the tuning, the PDAF layout and the sensor data present and the
  // kernel enabled; otherwise the defaults (something missing) or the no-op values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_pafstatistics_1_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                            OutputType* output);
  int32_t jeb_wug_compute_pafstatistics_1_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                            OutputType* output);

  // No stage-by-stage driving: no change, and -1.
  static constexpr bool kStageDriver = false;
};
