// PDAF statistics, version 1.2: a fixed configuration. Both stages write the family's defaults
// (or, through their common first step, the no-op values of a disabled kernel); the class is
// driven only by its compute function.
#pragma once

#include <cstdint>
#include <vector>

#include "dispatch/dispatch.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {
class RUX_EXPORT jeb_rux_pafstatistics_1_2_output : public RuxTypedOutput<jeb_rux_isp_pafstatistics_1_2_t> {};
}  // namespace rux

class RUX_EXPORT RuxKernel_pafstatistics_1_2
    : public rux::RuxKernelClass<RuxKernel_pafstatistics_1_2, rux::jeb_rux_pafstatistics_1_2_output,
                                 decltype(jeb_rux_compute_pafstatistics_1_2)> {
 public:
  static constexpr const char* kClassName = "RuxKernel_pafstatistics_1_2";
  static const std::vector<callPair> mCallPairs;

  // -1 without an output record; 1 after the defaults without the entry, the tuning, the PDAF
  // layout or the sensor data; 2 after the no-op values when disabled; else 0.
  int32_t validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  int32_t jeb_wug_compute_pafstatistics_1_2_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                            OutputType* output);
  int32_t jeb_wug_compute_pafstatistics_1_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                            OutputType* output);
  bool isChanged_pafstatistics_1_2(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  // No stage-by-stage driving: no change, and -1.
  bool wugIsChanged(const jeb_isp_vmo_run_kernels* run_kernels, const jeb_rux_structure* structure,
                    unsigned int index) override;
  int32_t wugCompute(const jeb_isp_vmo_run_kernels* run_kernels, const jeb_rux_structure* structure, unsigned int index,
                     rux::RuxOutputObject* output) override;
};
