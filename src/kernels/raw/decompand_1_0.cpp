/*
 * Fills a decompand_1_0 record through a kernel object. The free function binds the caller's
 * record to an output wrapper and runs the stream-constant stage; if that returns 0, it runs the
 * compute stage, which repeats it. Each stage asks the shared contract check whether the record
 * exists, the run handle and algo input are present, and the kernel is enabled. A nonzero verdict
 * becomes the stage result; otherwise the record's default values are written. The generic
 * stage-table entry points report zero stages and refuse to run.
 */
#include "kernels/raw/decompand_1_0.h"

#include "kernel_class/kernel_contract.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"

// Hands the contract the record, the kernel name, the presence of both the run handle and the algo
// input, and the enable state, with WriteDefaults and WriteNoop as the two write policies; 0 lets
// the stage go on.
int32_t RuxKernel_decompand_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                       jeb_rux_isp_decompand_1_0_t* record) {
  return rux::contract::check(
      record, "decompand_1_0", run_kernel != nullptr && rux::input<rux::jeb_rux_algo_decompand_1_0_t>(in) != nullptr,
      rux::contract::enabled(run_kernel), rux::contract::WriteDefaults{}, rux::contract::WriteNoop{});
}

// Both stages write the fixed curve (the record's defaults) once the policy lets them compute.
int32_t RuxKernel_decompand_1_0::jeb_wug_compute_decompand_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  // A missing output wrapper reaches the check as a null record instead of being dereferenced.
  const int32_t status = check(run_kernel, in, output != nullptr ? output->record() : nullptr);
  if (status != 0) return rux::contract::stage_result(status);
  set_default_values(output->record());
  return 0;
}

int32_t RuxKernel_decompand_1_0::jeb_wug_compute_decompand_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                                               const Inputs& in, OutputType* output) {
  return jeb_wug_compute_decompand_1_0_stream_constant(run_kernel, in, output);
}

bool RuxKernel_decompand_1_0::isChanged_decompand_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                      const Inputs& /*in*/) {
  // Reports a change on every call, whatever the inputs.
  return true;
}

rux::jeb_rux_decompand_1_0_output::~jeb_rux_decompand_1_0_output() = default;
RuxKernel_decompand_1_0::RuxKernel_decompand_1_0() = default;
RuxKernel_decompand_1_0::~RuxKernel_decompand_1_0() = default;
// No stage table: zero stages, no change ever reported, and any stage call fails with -1.
std::size_t RuxKernel_decompand_1_0::getNumCompute() { return 0; }
bool RuxKernel_decompand_1_0::wugIsChanged(const jeb_isp_vmo_run_kernels*, const jeb_rux_structure*, unsigned int) {
  return false;
}
int32_t RuxKernel_decompand_1_0::wugCompute(const jeb_isp_vmo_run_kernels*, const jeb_rux_structure*, unsigned int,
                                            rux::RuxOutputObject*) {
  return -1;
}

int32_t jeb_rux_compute_decompand_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const rux::jeb_rux_algo_decompand_1_0_t* decompand_1_0,
                                      jeb_rux_isp_decompand_1_0_t* record) {
  rux::jeb_rux_decompand_1_0_output output;
  RuxKernel_decompand_1_0 kernel;
  // Checked before the buffer is bound, so a null record returns -1 without running either stage.
  if (!rux::contract::has_output(record, "decompand_1_0")) return -1;
  output.setOutputDataBuffer(record);
  const RuxKernel_decompand_1_0::Inputs inputs{decompand_1_0};
  const int32_t result = kernel.jeb_wug_compute_decompand_1_0_stream_constant(run_kernel, inputs, &output);
  if (result != 0) return result;
  // The second pass repeats the check and the default write, and its status is what the caller
  // finally sees.
  return kernel.jeb_wug_compute_decompand_1_0(run_kernel, inputs, &output);
}
