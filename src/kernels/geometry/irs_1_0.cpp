// Image resampler (irs_1_0): no tuning; a fixed set of values for an enabled entry (and for a
// missing one), all zeros for a disabled entry.
#include <cstdint>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/resample_motion.h"

namespace rux {
class RUX_EXPORT jeb_rux_irs_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_irs_1_0_t)
};
}  // namespace rux

namespace {

// Enabled, every coordinate on the second sample, nothing else set.
void write_fixed_set(jeb_rux_isp_irs_1_0_t* record) {
  *record = jeb_rux_isp_irs_1_0_t{};
  record->enable = 1;
  record->coord_stride = 2;
}

}  // namespace

class RuxKernel_irs_1_0
    : public rux::RuxKernelClass<RuxKernel_irs_1_0, rux::jeb_rux_irs_1_0_output, decltype(jeb_rux_compute_irs_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_irs_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The stage-by-stage entry points of this kernel are not served.
  static constexpr bool kStageDriver = false;

  // The fixed set without an entry, zeros for a disabled one.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&, Record* record) {
    return rux::contract::gate(record, run_kernel != nullptr, rux::contract::enabled(run_kernel), write_fixed_set,
                               [](Record* r) { *r = jeb_rux_isp_irs_1_0_t{}; });
  }

  int32_t jeb_wug_compute_irs_1_0_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {
    write_fixed_set(output->record());
    return 0;
  }
  int32_t jeb_wug_compute_irs_1_0(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {
    write_fixed_set(output->record());
    return 0;
  }
};

const quz::vector<RuxKernel_irs_1_0::callPair, 2> RuxKernel_irs_1_0::mCallPairs{
    {&RuxKernel_irs_1_0::jeb_wug_compute_irs_1_0_stream_constant, nullptr},
    {&RuxKernel_irs_1_0::jeb_wug_compute_irs_1_0, always_changed()}};

RUX_KERNEL_CLASS_COMPUTE(irs_1_0, RuxKernel_irs_1_0, 0)
