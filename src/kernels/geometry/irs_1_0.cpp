// Image resampler (irs_1_0): no tuning; a fixed set of values for an enabled entry (and for a
// missing one), all zeros for a disabled entry.
#include <cstdint>

#include "dispatch/dispatch.h"
#include "kernel_class/quz_vector.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/records/isp/resample_motion.h"

namespace rux {
class RUX_EXPORT jeb_rux_irs_1_0_output : public RuxTypedOutput<jeb_rux_isp_irs_1_0_t> {};
}  // namespace rux

namespace {

// Enabled, every coordinate on the second sample, nothing else set.
void write_fixed_set(jeb_rux_isp_irs_1_0_t* record) {
  *record = jeb_rux_isp_irs_1_0_t{};
  record->enable = 1;
  record->coord_stride = 2;
}

}  // namespace

class RUX_EXPORT RuxKernel_irs_1_0
    : public rux::RuxKernelClass<RuxKernel_irs_1_0, rux::jeb_rux_irs_1_0_output, decltype(jeb_rux_compute_irs_1_0)> {
 public:
  static constexpr const char* kClassName = "RuxKernel_irs_1_0";
  static const quz::vector<callPair, 2> mCallPairs;

  // The stage-by-stage entry points of this kernel are not served.
  bool wugIsChanged(const jeb_isp_vmo_run_kernels*, const jeb_rux_structure*, unsigned int) override { return false; }
  int32_t wugCompute(const jeb_isp_vmo_run_kernels*, const jeb_rux_structure*, unsigned int,
                     rux::RuxOutputObject*) override {
    return -1;
  }

  // -1 without an output object; 1 with the fixed set without an entry; 2 with zeros for a
  // disabled entry; else 0.
  int32_t validate_params(const jeb_isp_vmo_run_kernels* entry, const Inputs&, OutputType* output) {
    if (output == nullptr || output->record() == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: irs_1_0: no valid output pointer.");
      return -1;
    }
    if (entry == nullptr) {
      write_fixed_set(output->record());
      return 1;
    }
    if (entry->enable == 0) {
      *output->record() = jeb_rux_isp_irs_1_0_t{};
      return 2;
    }
    return 0;
  }

  int32_t jeb_wug_compute_irs_1_0_stream_constant(const jeb_isp_vmo_run_kernels* entry, const Inputs& in,
                                                  OutputType* output) {
    return compute(entry, in, output);
  }
  int32_t jeb_wug_compute_irs_1_0(const jeb_isp_vmo_run_kernels* entry, const Inputs& in, OutputType* output) {
    return compute(entry, in, output);
  }
  bool isChanged_irs_1_0(const jeb_isp_vmo_run_kernels*, const Inputs&) { return true; }

 private:
  int32_t compute(const jeb_isp_vmo_run_kernels* entry, const Inputs& in, OutputType* output) {
    const int32_t result = validate_params(entry, in, output);
    if (result != 0) return result < 0 ? -1 : 0;
    write_fixed_set(output->record());
    return 0;
  }
};

const quz::vector<RuxKernel_irs_1_0::callPair, 2> RuxKernel_irs_1_0::mCallPairs{
    {&RuxKernel_irs_1_0::jeb_wug_compute_irs_1_0_stream_constant, nullptr},
    {&RuxKernel_irs_1_0::jeb_wug_compute_irs_1_0, &RuxKernel_irs_1_0::isChanged_irs_1_0}};

int32_t jeb_rux_compute_irs_1_0(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_irs_1_0_t* record) {
  return RuxKernel_irs_1_0::run_stages("irs_1_0", entry, {}, record);
}
