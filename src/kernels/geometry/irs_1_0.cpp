// Image resampler (irs_1_0): no tuning; a fixed set of values for an enabled entry (and for a
// missing one), all zeros for a disabled entry.
#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/geometry_kernel_classes.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/isp/resample_motion.h"

namespace {

// Enabled, every coordinate on the second sample, nothing else set.
void write_fixed_set(jeb_rux_isp_irs_1_0_t* record) {
  *record = jeb_rux_isp_irs_1_0_t{};
  record->enable = 1;
  record->coord_stride = 2;
}

}  // namespace

int32_t RuxKernel_irs_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&, Record* record) {
  return rux::contract::gate(record, run_kernel != nullptr, rux::contract::enabled(run_kernel), write_fixed_set,
                             [](Record* r) { *r = jeb_rux_isp_irs_1_0_t{}; });
}

int32_t RuxKernel_irs_1_0::jeb_wug_compute_irs_1_0_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&,
                                                                   OutputType* output) {
  write_fixed_set(output->record());
  return 0;
}
int32_t RuxKernel_irs_1_0::jeb_wug_compute_irs_1_0(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {
  write_fixed_set(output->record());
  return 0;
}

const std::vector<RuxKernel_irs_1_0::callPair> RuxKernel_irs_1_0::mCallPairs = {
    {&RuxKernel_irs_1_0::jeb_wug_compute_irs_1_0_stream_constant, nullptr},
    {&RuxKernel_irs_1_0::jeb_wug_compute_irs_1_0, always_changed()}};

RUX_KERNEL_CLASS_COMPUTE(irs_1_0, RuxKernel_irs_1_0, 0)
