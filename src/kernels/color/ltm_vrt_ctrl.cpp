// Frame-size control of the local tone mapper (ltm_vrt_ctrl): the output size of the entry's
// resolution history.
#include "kernel_class/quz_vector.h"
#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/ltm_drc.h"

namespace rux {

class RUX_EXPORT jeb_rux_ltm_vrt_ctrl_output : public RuxTypedOutput<jeb_rux_isp_ltm_vrt_ctrl_t> {};

class RUX_EXPORT RuxKernel_ltm_vrt_ctrl : public RuxKernelClass<RuxKernel_ltm_vrt_ctrl, jeb_rux_ltm_vrt_ctrl_output,
                                                                decltype(jeb_rux_compute_ltm_vrt_ctrl)> {
 public:
  static constexpr const char* kClassName = "RuxKernel_ltm_vrt_ctrl";
  static const quz::vector<callPair, 1> mCallPairs;

  // -1 without an output object; a zero size and 1 without an entry, 2 for a disabled kernel, 3
  // without a resolution history; else 0.
  int32_t validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& /*in*/, OutputType* output) {
    if (output == nullptr || output->record() == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: ltm_vrt_ctrl: no valid output pointer.");
      return -1;
    }
    jeb_rux_isp_ltm_vrt_ctrl_t* record = output->record();
    int32_t result = 0;
    if (run_kernel == nullptr) {
      result = 1;
    } else if (run_kernel->enable == 0) {
      result = 2;
    } else if (run_kernel->resolution_history == nullptr) {
      result = 3;
    }
    if (result != 0) {
      record->frame_height = 0;
      record->frame_width = 0;
    }
    return result;
  }

  int32_t jeb_wug_compute_ltm_vrt_ctrl_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output) {
    const int32_t result = validate_params(run_kernel, in, output);
    if (result != 0) return result < 0 ? result : 0;
    output->record()->frame_height = run_kernel->resolution_history->output_height;
    output->record()->frame_width = run_kernel->resolution_history->output_width;
    return 0;
  }
};

const quz::vector<RuxKernel_ltm_vrt_ctrl::callPair, 1> RuxKernel_ltm_vrt_ctrl::mCallPairs = {
    {&RuxKernel_ltm_vrt_ctrl::jeb_wug_compute_ltm_vrt_ctrl_stream_constant, nullptr},
};

}  // namespace rux

int32_t jeb_rux_compute_ltm_vrt_ctrl(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_ltm_vrt_ctrl_t* record) {
  return rux::RuxKernel_ltm_vrt_ctrl::run_stages("ltm_vrt_ctrl", run_kernel, {}, record);
}
