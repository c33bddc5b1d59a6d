// PDAF statistics, version 1.1 (see pafstatistics_1_1.h).
#include "kernels/stats/pafstatistics_1_1.h"

#include "kernel_class/kernel_class_compute.h"
#include "kernels/stats/pafstatistics_common.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {

// Only the stream-constant stage is registered.
const quz::vector<RuxKernel_pafstatistics_1_1::callPair, 1> RuxKernel_pafstatistics_1_1::mCallPairs = {
    {&RuxKernel_pafstatistics_1_1::jeb_wug_compute_pafstatistics_1_1_stream_constant, nullptr},
};

// A nonzero gate status is returned as is; once the gate passes, a resolution history and a
// 4-aligned horizontal skip are both required, else the ineffective values are written and -1
// returned. The same message is logged for either cause.
int32_t RuxKernel_pafstatistics_1_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           Record* record) {
  const auto* tuning = input<jeb_rux_algo_pafstatistics_1_t>(in);
  const bool inputs_present = run_kernel != nullptr && tuning != nullptr;
  const int32_t status = contract::gate(record, inputs_present, contract::enabled(run_kernel),
                                        contract::WriteDefaults{}, contract::WriteNoop{});
  if (status != 0) return status;
  if (run_kernel->resolution_history != nullptr && tuning->skip_horizontal_start % 4 == 0) return 0;
  set_ineffective_values(record);
  jeb_log(0, "JEBRUX: ERROR: No resolution history structure(run_kernels->resolution_history)!");
  return -1;
}

// No checks here: this stage relies on check() having passed the entry, the history and the
// tuning, then runs the computation shared with version 1, with the same limits.
int32_t RuxKernel_pafstatistics_1_1::jeb_wug_compute_pafstatistics_1_1_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  const auto [tuning, phase_difference, general_data] = in;
  return pafstatistics_common::pafstatistics_1_stream_constant_common(
      run_kernel, tuning, phase_difference, general_data, pafstatistics_common::kPafstatistics1Limits, output);
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(pafstatistics_1_1, rux::RuxKernel_pafstatistics_1_1, 3)
