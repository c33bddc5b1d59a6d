#include "kernels/raw/decompand_1_0.h"

#include "platform/jeb_log.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"

int32_t RuxKernel_decompand_1_0::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output) {
  if (output == nullptr || output->record() == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: decompand_1_0: no valid output pointer.");
    return -1;
  }
  const auto* tuning = rux::input<rux::jeb_rux_algo_decompand_1_0_t>(in);
  if (run_kernel == nullptr || tuning == nullptr) {
    set_default_values(output->record());
    return 1;
  }
  if (run_kernel->enable == 0) {
    set_ineffective_values(output->record());
    return 2;
  }
  return 0;
}

// Both stages write the fixed curve (the record's defaults) once validation passes.
int32_t RuxKernel_decompand_1_0::jeb_wug_compute_decompand_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  set_default_values(output->record());
  return 0;
}

int32_t RuxKernel_decompand_1_0::jeb_wug_compute_decompand_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                                               const Inputs& in, OutputType* output) {
  return jeb_wug_compute_decompand_1_0_stream_constant(run_kernel, in, output);
}

bool RuxKernel_decompand_1_0::isChanged_decompand_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                      const Inputs& /*in*/) {
  return true;
}

int32_t jeb_rux_compute_decompand_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const rux::jeb_rux_algo_decompand_1_0_t* decompand_1_0,
                                      jeb_rux_isp_decompand_1_0_t* record) {
  jeb_rux_decompand_1_0_output output;
  RuxKernel_decompand_1_0 kernel;
  if (record == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: decompand_1_0: no valid output pointer.");
    return -1;
  }
  output.setOutputDataBuffer(record);
  const RuxKernel_decompand_1_0::Inputs inputs{decompand_1_0};
  const int32_t result = kernel.jeb_wug_compute_decompand_1_0_stream_constant(run_kernel, inputs, &output);
  if (result != 0) return result;
  return kernel.jeb_wug_compute_decompand_1_0(run_kernel, inputs, &output);
}
