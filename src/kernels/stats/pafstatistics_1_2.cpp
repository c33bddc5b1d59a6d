// PDAF statistics, version 1.2 (see pafstatistics_1_2.h).
#include "kernels/stats/pafstatistics_1_2.h"

#include "kernels/stats/stats_validate.h"
#include "rux/records/algo/statistics.h"
#include "rux/records/isp/pdaf_motion_stats.h"

const std::vector<RuxKernel_pafstatistics_1_2::callPair> RuxKernel_pafstatistics_1_2::mCallPairs = {
    {&RuxKernel_pafstatistics_1_2::jeb_wug_compute_pafstatistics_1_2_stream_constant, nullptr},
    {&RuxKernel_pafstatistics_1_2::jeb_wug_compute_pafstatistics_1_2,
     &RuxKernel_pafstatistics_1_2::isChanged_pafstatistics_1_2},
};

int32_t RuxKernel_pafstatistics_1_2::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) {
  const auto [tuning, phase_difference, general_data] = in;
  return stats_kernels::validate_with_fallbacks(
      "pafstatistics_1_2", run_kernel, tuning != nullptr && phase_difference != nullptr && general_data != nullptr,
      output);
}

int32_t RuxKernel_pafstatistics_1_2::jeb_wug_compute_pafstatistics_1_2_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  const int32_t valid = validate_params(run_kernel, in, output);
  if (valid != 0) return valid < 0 ? valid : 0;
  set_default_values(output->record());
  return 0;
}

int32_t RuxKernel_pafstatistics_1_2::jeb_wug_compute_pafstatistics_1_2(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                       const Inputs& in, OutputType* output) {
  const int32_t valid = validate_params(run_kernel, in, output);
  if (valid != 0) return valid < 0 ? valid : 0;
  set_default_values(output->record());
  return 0;
}

bool RuxKernel_pafstatistics_1_2::isChanged_pafstatistics_1_2(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                              const Inputs& /*in*/) {
  return true;
}

bool RuxKernel_pafstatistics_1_2::wugIsChanged(const jeb_isp_vmo_run_kernels* /*run_kernels*/,
                                               const jeb_rux_structure* /*structure*/, unsigned int /*index*/) {
  return false;
}

int32_t RuxKernel_pafstatistics_1_2::wugCompute(const jeb_isp_vmo_run_kernels* /*run_kernels*/,
                                                const jeb_rux_structure* /*structure*/, unsigned int /*index*/,
                                                rux::RuxOutputObject* /*output*/) {
  return -1;
}

int32_t jeb_rux_compute_pafstatistics_1_2(const jeb_isp_vmo_run_kernels* run_kernel,
                                          const rux::jeb_rux_algo_pafstatistics_1_t* pafstatistics_1,
                                          const vuq_phase_difference_t* phase_difference,
                                          const vuq_general_data_t* general_data,
                                          jeb_rux_isp_pafstatistics_1_2_t* record) {
  return RuxKernel_pafstatistics_1_2::run_stages("pafstatistics_1_2", run_kernel,
                                                 {pafstatistics_1, phase_difference, general_data}, record);
}
