// Video local tone mapping (vltm_1_0): the tuning's strength and curve, clamped to the block's
// ranges.
#include <algorithm>

#include "kernel_class/quz_vector.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/ltm_drc.h"

namespace rux {

class RUX_EXPORT jeb_rux_vltm_1_0_output : public RuxTypedOutput<jeb_rux_isp_vltm_1_0_t> {};

class RUX_EXPORT RuxKernel_vltm_1_0
    : public RuxKernelClass<RuxKernel_vltm_1_0, jeb_rux_vltm_1_0_output, decltype(jeb_rux_compute_vltm_1_0)> {
 public:
  static constexpr const char* kClassName = "RuxKernel_vltm_1_0";
  static const quz::vector<callPair, 1> mCallPairs;

  // -1 without an output object; the built-in curve and 1 without an entry or tuning record; the
  // pass-through values and 2 for a disabled kernel; else 0.
  int32_t validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
    if (output == nullptr || output->record() == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: vltm_1_0: no valid output pointer.");
      return -1;
    }
    if (run_kernel == nullptr || std::get<0>(in) == nullptr) {
      set_default_values(output->record());
      return 1;
    }
    if (run_kernel->enable == 0) {
      set_ineffective_values(output->record());
      return 2;
    }
    return 0;
  }

  int32_t jeb_wug_compute_vltm_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
    const int32_t result = validate_params(run_kernel, in, output);
    if (result != 0) return result < 0 ? result : 0;
    const auto* tuning = std::get<0>(in);
    jeb_rux_isp_vltm_1_0_t* record = output->record();
    record->bypass = tuning->bypass > 0 ? 1 : 0;
    record->alpha = std::clamp(tuning->alpha, 1, 65535);
    record->alpha_shift_factor = std::clamp(tuning->alpha_shift_factor, 0, 15);
    for (int i = 0; i < 6; ++i) record->cu_vltm_x[i] = std::clamp(tuning->cu_vltm_x[i], 0, 4095);
    for (int i = 0; i < 5; ++i) {
      record->cu_vltm_y[i] = std::clamp(tuning->cu_vltm_y[i], 0, 4095);
      record->cu_vltm_slope[i] = std::clamp(tuning->cu_vltm_slope[i], -32767, 32767);
    }
    return 0;
  }
};

const quz::vector<RuxKernel_vltm_1_0::callPair, 1> RuxKernel_vltm_1_0::mCallPairs = {
    {&RuxKernel_vltm_1_0::jeb_wug_compute_vltm_1_0_stream_constant, nullptr},
};

}  // namespace rux

int32_t jeb_rux_compute_vltm_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                 const rux::jeb_rux_algo_vltm_1_0_t* vltm_1_0, jeb_rux_isp_vltm_1_0_t* record) {
  return rux::RuxKernel_vltm_1_0::run_stages("vltm_1_0", run_kernel, {vltm_1_0}, record);
}
