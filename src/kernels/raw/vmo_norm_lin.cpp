// Normalisation of the raw data, main instance: a kernel class of one stage that also sees the
// sensor's decompanding data.
#include "kernels/raw/vmo_norm_lin.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"

namespace rux {

quz::vector<RuxKernel_vmo_norm_lin::callPair, 1> RuxKernel_vmo_norm_lin::mCallPairs = {
    {&RuxKernel_vmo_norm_lin::jeb_wug_compute_vmo_norm_lin_stream_constant, nullptr},
};

int32_t RuxKernel_vmo_norm_lin::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                OutputType* output) {
  const auto [tuning, general, decompand] = in;
  (void)general;
  return norm_lin::validate_params(run_kernel, tuning, decompand, output != nullptr ? output->record() : nullptr);
}

int32_t RuxKernel_vmo_norm_lin::jeb_wug_compute_vmo_norm_lin_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in, OutputType* output) {
  const auto [tuning, general, decompand] = in;
  return norm_lin::stream_constant(run_kernel, tuning, general, decompand,
                                   output != nullptr ? output->record() : nullptr);
}

}  // namespace rux

int32_t jeb_rux_compute_vmo_norm_lin(const jeb_isp_vmo_run_kernels* run_kernel,
                                     const rux::jeb_rux_algo_vmo_norm_lin_t* vmo_norm_lin,
                                     const vuq_general_data_t* general_data,
                                     const vuq_parsed_sensor_decompand_t* sensor_decompand,
                                     jeb_rux_isp_vmo_norm_lin_t* record) {
  return rux::RuxKernel_vmo_norm_lin::run_stages("vmo_norm_lin", run_kernel,
                                                 {vmo_norm_lin, general_data, sensor_decompand}, record);
}
