// PDAF statistics, version 1 (see pafstatistics_1.h).
#include "kernels/stats/pafstatistics_1.h"

#include "kernel_class/kernel_class_compute.h"
#include "kernels/stats/pafstatistics_common.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

// Only the stream-constant stage is registered.
const std::vector<RuxKernel_pafstatistics_1::callPair> RuxKernel_pafstatistics_1::mCallPairs = {
    {&RuxKernel_pafstatistics_1::jeb_wug_compute_pafstatistics_1_stream_constant, nullptr},
};

// Fails in order: a null entry (logging both pointers), a missing resolution history, then a null
// tuning or a horizontal skip that is not a multiple of 4; only the last writes the record's
// defaults before returning -1. A skip of -4 passes and -2 fails.
int32_t RuxKernel_pafstatistics_1::jeb_wug_compute_pafstatistics_1_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  const auto [tuning, phase_difference, general_data] = in;
  if (run_kernel == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: pafstatistics_1: output= %p, run_kernels=%p", static_cast<const void*>(output),
            static_cast<const void*>(run_kernel));
    return -1;
  }
  if (run_kernel->resolution_history == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: No resolution history structure(run_kernels->resolution_history)!");
    return -1;
  }
  if (tuning == nullptr || tuning->skip_horizontal_start % 4 != 0) {
    set_default_values(output->record());
    return -1;
  }
  // The shared computation with this generation's limits; it relies on the history and tuning
  // checked above.
  return pafstatistics_common::pafstatistics_1_stream_constant_common(
      run_kernel, tuning, phase_difference, general_data, pafstatistics_common::kPafstatistics1Limits, output);
}

RUX_KERNEL_CLASS_COMPUTE(pafstatistics_1, RuxKernel_pafstatistics_1, 3)
