// Stereo matching block (sdp_scp): census and absolute-difference costs, path penalties, the
// left-right and texture checks and the output look-ups. The library has no tuning for it: it writes
// one fixed register set for a 1280 x 720 frame, with every look-up table zero.
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "run/last_write.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/disparity_depth.h"
#include "utils/content_memo.h"

const std::vector<RuxKernel_sdp_scp::callPair> RuxKernel_sdp_scp::mCallPairs = {
    {&RuxKernel_sdp_scp::jeb_wug_compute_sdp_scp_stream_constant, nullptr},
    {&RuxKernel_sdp_scp::jeb_wug_compute_sdp_scp, always_changed()},
};

int32_t RuxKernel_sdp_scp::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&, Record* record) {
  return rux::contract::gate(record, run_kernel != nullptr, rux::contract::enabled(run_kernel),
                             rux::contract::WriteDefaults{}, rux::contract::WriteNothing{});
}

RUX_KERNEL_CLASS_OPERATIONS(sdp_scp, RuxKernel_sdp_scp)

namespace {
// The fixed set's record this thread last wrote in place (a type of its own: one object per thread).
struct Written {
  rux::LastWrite write;
};
}  // namespace

static_assert(std::tuple_size<rux::kernel_signature<decltype(jeb_rux_compute_sdp_scp)>::inputs>::value == 0,
              "input count of sdp_scp");

// The class's stages, except on a record the run found in place that holds the fixed set this
// thread wrote into it in the handle's previous run: an entry that asks for the set again (or a
// missing one, which writes the same) leaves its 86 KB as they are.
int32_t jeb_rux_compute_sdp_scp(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_sdp_scp_t* record) {
  const bool writes_fixed_set = run_kernel == nullptr || run_kernel->enable != 0;
  if (record == nullptr || !rux::run_in_progress()) return RuxKernel_sdp_scp::run_stages(run_kernel, {}, record);
  rux::LastWrite& written = rux::this_thread_object<Written>().write;
  if (writes_fixed_set && written.holds(record)) {
    written.wrote(record);
    return 0;
  }
  const int32_t status = RuxKernel_sdp_scp::run_stages(run_kernel, {}, record);
  if (status == 0 && writes_fixed_set && rux::LastWrite::in_place(record)) {
    written.wrote(record);
  } else {
    written.forget();
  }
  return status;
}
