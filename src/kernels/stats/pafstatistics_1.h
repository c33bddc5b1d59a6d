// PDAF statistics, version 1: one stream-constant stage computing the record from the tuning, the
// frame and the sensor's PDAF layout. Every way of not computing (no entry, no resolution history,
// no tuning, a horizontal skip that is not a multiple of 4) is a failure.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {
class RUX_EXPORT jeb_rux_pafstatistics_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_pafstatistics_1_t)
};
}  // namespace rux

class RuxKernel_pafstatistics_1
    : public rux::RuxKernelClass<RuxKernel_pafstatistics_1, rux::jeb_rux_pafstatistics_1_output,
                                 decltype(jeb_rux_compute_pafstatistics_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_pafstatistics_1)
 public:
  static const std::vector<callPair> mCallPairs;

  // The stage states its own exits, as the first one logs the output object itself: -1 (logged)
  // without an entry or its resolution history; -1 after writing the defaults without tuning or
  // with a horizontal skip that is not a multiple of 4.
  int32_t jeb_wug_compute_pafstatistics_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                          OutputType* output);
};
