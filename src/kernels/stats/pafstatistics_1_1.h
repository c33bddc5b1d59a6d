// PDAF statistics, version 1.1: the computation of version 1 with the usual exits: missing inputs
// give the record's defaults and a disabled kernel its no-op values, both as success.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {

class RUX_EXPORT jeb_rux_pafstatistics_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_pafstatistics_1_1_t)
};

class RuxKernel_pafstatistics_1_1 : public RuxKernelClass<RuxKernel_pafstatistics_1_1, jeb_rux_pafstatistics_1_1_output,
                                                          decltype(jeb_rux_compute_pafstatistics_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_pafstatistics_1_1)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // 1 after the defaults without the entry or the tuning; 2 after the no-op values when disabled;
  // -1 (logged) after the no-op values without the resolution history or with a horizontal skip
  // that is not a multiple of 4; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_pafstatistics_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                            OutputType* output);
};

}  // namespace rux
