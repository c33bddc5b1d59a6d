// Normalisation of the raw data, main instance: a kernel class of one stage that also sees the
// sensor's decompanding data.
#include "kernels/raw/vmo_norm_lin.h"

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"

namespace rux {

quz::vector<RuxKernel_vmo_norm_lin::callPair, 1> RuxKernel_vmo_norm_lin::mCallPairs = {
    {&RuxKernel_vmo_norm_lin::jeb_wug_compute_vmo_norm_lin_stream_constant, nullptr},
};

int32_t RuxKernel_vmo_norm_lin::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  return norm_lin::check(run_kernel, input<jeb_rux_algo_vmo_norm_lin_t>(in), input<vuq_parsed_sensor_decompand_t>(in),
                         record);
}

int32_t RuxKernel_vmo_norm_lin::jeb_wug_compute_vmo_norm_lin_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in, OutputType* output) {
  norm_lin::fill(*run_kernel, *input<jeb_rux_algo_vmo_norm_lin_t>(in), input<vuq_general_data_t>(in), output->record());
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(vmo_norm_lin, rux::RuxKernel_vmo_norm_lin, 3)
