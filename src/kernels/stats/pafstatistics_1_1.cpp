// PDAF statistics, version 1.1 (see pafstatistics_1_1.h).
#include "kernels/stats/pafstatistics_1_1.h"

#include "kernels/stats/pafstatistics_common.h"
#include "kernels/stats/stats_validate.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {

const quz::vector<RuxKernel_pafstatistics_1_1::callPair, 1> RuxKernel_pafstatistics_1_1::mCallPairs = {
    {&RuxKernel_pafstatistics_1_1::jeb_wug_compute_pafstatistics_1_1_stream_constant, nullptr},
};

int32_t RuxKernel_pafstatistics_1_1::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) {
  [[maybe_unused]] const auto [tuning, phase_difference, general_data] = in;
  const int32_t valid =
      stats_kernels::validate_with_fallbacks("pafstatistics_1_1", run_kernel, tuning != nullptr, output);
  if (valid != 0) return valid;
  if (run_kernel->resolution_history != nullptr && tuning->skip_horizontal_start % 4 == 0) return 0;
  set_ineffective_values(output->record());
  jeb_log(0, "JEBRUX: ERROR: No resolution history structure(run_kernels->resolution_history)!");
  return -1;
}

int32_t RuxKernel_pafstatistics_1_1::jeb_wug_compute_pafstatistics_1_1_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  [[maybe_unused]] const auto [tuning, phase_difference, general_data] = in;
  const int32_t valid = validate_params(run_kernel, in, output);
  if (valid != 0) return valid < 0 ? valid : 0;
  return pafstatistics_common::pafstatistics_1_stream_constant_common(
      run_kernel, tuning, phase_difference, general_data, pafstatistics_common::kPafstatistics1Limits, output);
}

}  // namespace rux

int32_t jeb_rux_compute_pafstatistics_1_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const rux::jeb_rux_algo_pafstatistics_1_t* pafstatistics_1,
                                          const vuq_phase_difference_t* phase_difference,
                                          const vuq_general_data_t* general_data,
                                          jeb_rux_isp_pafstatistics_1_1_t* record) {
  return rux::RuxKernel_pafstatistics_1_1::run_stages("pafstatistics_1_1", run_kernel,
                                                      {pafstatistics_1, phase_difference, general_data}, record);
}
