// Frame-size control of the local tone mapper (ltm_vrt_ctrl): the output size of the entry's
// resolution history.
#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/ltm_drc.h"

namespace rux {

// The history is part of the presence condition because the stream-constant function reads it
// without a test. Both callbacks are the same zeroing lambda, so whichever one contract::gate
// calls, the frame size ends as 0 by 0.
int32_t RuxKernel_ltm_vrt_ctrl::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& /*in*/, Record* record) {
  const auto zero = [](Record* r) {
    r->frame_height = 0;
    r->frame_width = 0;
  };
  return contract::gate(record, run_kernel != nullptr && run_kernel->resolution_history != nullptr,
                        contract::enabled(run_kernel), zero, zero);
}

// The only compute function of this kernel. The record takes the history's output size, the same
// values that ltm_fd_1_0's check copies when it clears enable.
int32_t RuxKernel_ltm_vrt_ctrl::jeb_wug_compute_ltm_vrt_ctrl_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& /*in*/, OutputType* output) {
  output->record()->frame_height = run_kernel->resolution_history->output_height;
  output->record()->frame_width = run_kernel->resolution_history->output_width;
  return 0;
}

const quz::vector<RuxKernel_ltm_vrt_ctrl::callPair, 1> RuxKernel_ltm_vrt_ctrl::mCallPairs = {
    {&RuxKernel_ltm_vrt_ctrl::jeb_wug_compute_ltm_vrt_ctrl_stream_constant, nullptr},
};

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(ltm_vrt_ctrl, rux::RuxKernel_ltm_vrt_ctrl, 0)
