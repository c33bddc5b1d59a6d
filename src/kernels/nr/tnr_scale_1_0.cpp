// Input scaling of temporal noise reduction (tnr_scale_1_0, three pipeline positions): scales the
// image entering the filter and reduces its bit depth through a piecewise-linear curve. Computed
// only when the entry enables it with 1 and its input size differs from its output size; otherwise
// the block is bypassed. The output object exposes every field through a hook pair.
#include <cstdint>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "platform/jeb_log.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"

namespace rux {

const quz::vector<RuxKernel_tnr_scale_1_0::callPair, 1> RuxKernel_tnr_scale_1_0::mCallPairs = {
    {&RuxKernel_tnr_scale_1_0::jeb_wug_compute_tnr_scale_1_0_stream_constant, nullptr},
};

// The fallback writes go through the output object's hooks, so the policy is applied here rather
// than in a check on the bare record.
int32_t RuxKernel_tnr_scale_1_0::jeb_wug_compute_tnr_scale_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
  const auto* tuning = input<rux::jeb_rux_algo_tnr_scale_1_0_t>(in);
  const auto missing = [&](Record*) {
    jeb_log(0,
            "JEBRUX: ERROR: Mandatory parameters missing. tnr_scale_1_0 uses defaults. Rux inputs: run_kernels: %p, "
            "tnr_scale_1_0: %p",
            static_cast<const void*>(run_kernel), static_cast<const void*>(tuning));
    output->write_bypass_values();
  };
  const auto bypassed = [&](Record*) {
    const int32_t in_bpp = static_cast<int32_t>(run_kernel->input_bpp);
    const int32_t out_bpp = static_cast<int32_t>(run_kernel->output_bpp);
    if (in_bpp != out_bpp) {
      jeb_log(0,
              "JEBRUX: ERROR: TNR_Scale_1_0 (uuid %u) is set to be bypassed although the configured input bpp (%d) is "
              "different than the output bpp (%d)",
              static_cast<unsigned>(run_kernel->kernel_uuid), in_bpp, out_bpp);
    }
    output->write_height_then_width(2, 2);
    output->write_bypass_values();
  };
  const bool present = run_kernel != nullptr && tuning != nullptr;
  const jeb_isp_vmo_resolution_info* resolution = present ? run_kernel->resolution_info : nullptr;
  const bool scales =
      present && run_kernel->enable == 1 && resolution != nullptr &&
      (resolution->input_height != resolution->output_height || resolution->input_width != resolution->output_width);
  const int32_t status = contract::gate(output->record(), present, scales, missing, bypassed);
  if (status != 0) return contract::stage_result(status);
  output->write_enable(1);
  const int32_t bits = static_cast<int32_t>(run_kernel->input_bpp);
  if (bits < 1 || bits == 8) {
    output->write_bit_reduction_bypass(1);
  } else {
    output->write_bit_reduction_bypass(0);
    // Brings the input to the 12-bit scale of the curve; not held to the field's -4..4.
    output->write_input_shift(12 - bits);
    output->write_curve(*tuning);
  }
  output->write_height_then_width(resolution->input_height, resolution->input_width);
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(tnr_scale_1_0, rux::RuxKernel_tnr_scale_1_0, 1)
