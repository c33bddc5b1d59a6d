// PDAF statistics, version 1 (see pafstatistics_1.h).
#include "kernels/stats/pafstatistics_1.h"

#include "kernels/stats/pafstatistics_common.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

const std::vector<RuxKernel_pafstatistics_1::callPair> RuxKernel_pafstatistics_1::mCallPairs = {
    {&RuxKernel_pafstatistics_1::jeb_wug_compute_pafstatistics_1_stream_constant, nullptr},
};

int32_t RuxKernel_pafstatistics_1::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  [[maybe_unused]] const auto [tuning, phase_difference, general_data] = in;
  if (output == nullptr || output->record() == nullptr || run_kernel == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: pafstatistics_1: output= %p, run_kernels=%p",
            static_cast<const void*>(output),
            static_cast<const void*>(run_kernel));
    return -1;
  }
  if (run_kernel->resolution_history == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: No resolution history structure(run_kernels->resolution_history)!");
    return -1;
  }
  if (tuning != nullptr && tuning->skip_horizontal_start % 4 == 0) return 0;
  set_default_values(output->record());
  return -1;
}

int32_t RuxKernel_pafstatistics_1::jeb_wug_compute_pafstatistics_1_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  [[maybe_unused]] const auto [tuning, phase_difference, general_data] = in;
  const int32_t valid = validate_params(run_kernel, in, output);
  if (valid != 0) return valid;
  return pafstatistics_common::pafstatistics_1_stream_constant_common(
      run_kernel, tuning, phase_difference, general_data, pafstatistics_common::kPafstatistics1Limits, output);
}

int32_t jeb_rux_compute_pafstatistics_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_pafstatistics_1_t* pafstatistics_1,
                                        const vuq_phase_difference_t* phase_difference,
                                        const vuq_general_data_t* general_data,
                                        jeb_rux_isp_pafstatistics_1_t* record) {
  return RuxKernel_pafstatistics_1::run_stages("pafstatistics_1", run_kernel,
                                               {pafstatistics_1, phase_difference, general_data}, record);
}
