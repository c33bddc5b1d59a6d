// PDAF statistics, version 1.2 (see pafstatistics_1_2.h).
#include "kernels/stats/pafstatistics_1_2.h"

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

// Both stages write the same defaults, so the per-frame stage, registered with always_changed(),
// repeats the stream-constant result on each run.
const std::vector<RuxKernel_pafstatistics_1_2::callPair> RuxKernel_pafstatistics_1_2::mCallPairs = {
    {&RuxKernel_pafstatistics_1_2::jeb_wug_compute_pafstatistics_1_2_stream_constant, nullptr},
    {&RuxKernel_pafstatistics_1_2::jeb_wug_compute_pafstatistics_1_2, always_changed()},
};

// The entry and all three inputs must be present for the gate, though neither stage reads them.
int32_t RuxKernel_pafstatistics_1_2::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           Record* record) {
  const auto [tuning, phase_difference, general_data] = in;
  return rux::contract::gate(
      record, run_kernel != nullptr && tuning != nullptr && phase_difference != nullptr && general_data != nullptr,
      rux::contract::enabled(run_kernel), rux::contract::WriteDefaults{}, rux::contract::WriteNoop{});
}

// Ignores the entry and the inputs; the record comes only from set_default_values.
int32_t RuxKernel_pafstatistics_1_2::jeb_wug_compute_pafstatistics_1_2_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/, OutputType* output) {
  set_default_values(output->record());
  return 0;
}

// Identical to the stream-constant stage.
int32_t RuxKernel_pafstatistics_1_2::jeb_wug_compute_pafstatistics_1_2(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                       const Inputs& /*in*/, OutputType* output) {
  set_default_values(output->record());
  return 0;
}

RUX_KERNEL_CLASS_COMPUTE(pafstatistics_1_2, RuxKernel_pafstatistics_1_2, 3)
