// Stereo matching block (sdp_scp): census and absolute-difference costs, path penalties, the
// left-right and texture checks and the output look-ups. The library has no tuning for it: it writes
// one fixed register set for a 1280 x 720 frame, with every look-up table zero.
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/disparity_depth.h"

namespace rux {
class RUX_EXPORT jeb_rux_sdp_scp_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_sdp_scp_t)
};
}  // namespace rux

// Driven only through its compute function: the stage drivers answer false and -1.
class RuxKernel_sdp_scp
    : public rux::RuxKernelClass<RuxKernel_sdp_scp, rux::jeb_rux_sdp_scp_output, decltype(jeb_rux_compute_sdp_scp)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_sdp_scp)
 public:
  static const std::vector<callPair> mCallPairs;

  static constexpr bool kStageDriver = false;

  // The fixed set and 1 without an entry; 2 for a disabled entry, which leaves the record as it
  // was; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&, Record* record) {
    return rux::contract::gate(record, run_kernel != nullptr, rux::contract::enabled(run_kernel),
                               rux::contract::WriteDefaults{}, rux::contract::WriteNothing{});
  }
  int32_t jeb_wug_compute_sdp_scp_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {
    return write_fixed_set(output);
  }
  int32_t jeb_wug_compute_sdp_scp(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {
    return write_fixed_set(output);
  }

 private:
  // The fixed set is the record's default set. Both stages write it; the second finds it already
  // written by the first of the same call (86 KB, mostly tables) and leaves it.
  int32_t write_fixed_set(OutputType* output) {
    if (mWritten != output->record()) set_default_values(output->record());
    mWritten = output->record();
    return 0;
  }
  const jeb_rux_isp_sdp_scp_t* mWritten = nullptr;
};

const std::vector<RuxKernel_sdp_scp::callPair> RuxKernel_sdp_scp::mCallPairs = {
    {&RuxKernel_sdp_scp::jeb_wug_compute_sdp_scp_stream_constant, nullptr},
    {&RuxKernel_sdp_scp::jeb_wug_compute_sdp_scp, always_changed()},
};

RUX_KERNEL_CLASS_COMPUTE(sdp_scp, RuxKernel_sdp_scp, 0)
