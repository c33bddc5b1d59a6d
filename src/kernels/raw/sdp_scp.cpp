// Stereo matching block (sdp_scp): census and absolute-difference costs, path penalties, the
// left-right and texture checks and the output look-ups. The library has no tuning for it: it writes
// one fixed register set for a 1280 x 720 frame, with every look-up table zero.
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/disparity_depth.h"

const std::vector<RuxKernel_sdp_scp::callPair> RuxKernel_sdp_scp::mCallPairs = {
    {&RuxKernel_sdp_scp::jeb_wug_compute_sdp_scp_stream_constant, nullptr},
    {&RuxKernel_sdp_scp::jeb_wug_compute_sdp_scp, always_changed()},
};

int32_t RuxKernel_sdp_scp::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&, Record* record) {
  return rux::contract::gate(record, run_kernel != nullptr, rux::contract::enabled(run_kernel),
                             rux::contract::WriteDefaults{}, rux::contract::WriteNothing{});
}

RUX_KERNEL_CLASS_COMPUTE(sdp_scp, RuxKernel_sdp_scp, 0)
