// Coarse path of the local tone mapper (ltm_cd_1_0): the LTM powers and threshold curves of the
// 8- and 16-pixel scales from the tuning, the fixed square-root curve, and the global tone curve
// from the tuning's tone map.
#include <algorithm>

#include "kernel_class/quz_vector.h"
#include "kernel_class/rux_kernel_class.h"
#include "kernels/color/ltm_common.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/ltm_drc.h"

namespace rux {

class RUX_EXPORT jeb_rux_ltm_cd_1_0_output : public RuxTypedOutput<jeb_rux_isp_ltm_cd_1_0_t> {};

class RUX_EXPORT RuxKernel_ltm_cd_1_0
    : public RuxKernelClass<RuxKernel_ltm_cd_1_0, jeb_rux_ltm_cd_1_0_output, decltype(jeb_rux_compute_ltm_cd_1_0)> {
 public:
  static constexpr const char* kClassName = "RuxKernel_ltm_cd_1_0";
  static const quz::vector<callPair, 2> mCallPairs;

  // -1 without an output object; the built-in curves, enabled with a zero frame size, and 1
  // without an entry or tuning record; the built-in curves disabled (frame size from the history
  // when there is one) and 2 for a disabled kernel; else 0.
  int32_t validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
    if (output == nullptr || output->record() == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: ltm_cd_1_0: no valid output pointer.");
      return -1;
    }
    const auto* tuning = std::get<0>(in);
    jeb_rux_isp_ltm_cd_1_0_t* record = output->record();
    if (run_kernel == nullptr || tuning == nullptr) {
      set_default_values(record);
      record->enable = 1;
      record->frame_width = 0;
      record->frame_height = 0;
      return 1;
    }
    if (run_kernel->enable == 0) {
      set_default_values(record);
      record->enable = 0;
      if (const jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history) {
        record->frame_width = history->output_width;
        record->frame_height = history->output_height;
      }
      return 2;
    }
    return 0;
  }

  int32_t jeb_wug_compute_ltm_cd_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                     OutputType* output) {
    const int32_t result = validate_params(run_kernel, in, output);
    if (result != 0) return result < 0 ? result : 0;
    const auto* tuning = std::get<0>(in);
    jeb_rux_isp_ltm_cd_1_0_t* record = output->record();
    ltm_common::write_stream_constant(*run_kernel, *tuning, record);
    return 0;
  }

  int32_t jeb_wug_compute_ltm_cd_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) {
    const int32_t result = validate_params(run_kernel, in, output);
    if (result != 0) return result < 0 ? result : 0;
    const auto [tuning, gtm] = in;
    jeb_rux_isp_ltm_cd_1_0_t* record = output->record();
    record->LTM_Power_8 = tuning->LTM_Power_8;
    record->LTM_Power_16 = tuning->LTM_Power_16;
    ltm_common::copy_unit(tuning->cu_thr8_x, tuning->cu_thr8_y, tuning->cu_thr8_slopes, record->cu_thr8_x,
                          record->cu_thr8_y, record->cu_thr8_slopes);
    ltm_common::copy_unit(tuning->cu_thr16_x, tuning->cu_thr16_y, tuning->cu_thr16_slopes, record->cu_thr16_x,
                          record->cu_thr16_y, record->cu_thr16_slopes);
    ltm_common::write_gtm_curve(gtm, tuning->cu_norm_x, tuning->cu_norm_y, tuning->cu_norm_slopes, record->cu_gtm_y,
                                record->cu_gtm_slopes);
    return 0;
  }

  bool isChanged_ltm_cd_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/) { return true; }
};

const quz::vector<RuxKernel_ltm_cd_1_0::callPair, 2> RuxKernel_ltm_cd_1_0::mCallPairs = {
    {&RuxKernel_ltm_cd_1_0::jeb_wug_compute_ltm_cd_1_0_stream_constant, nullptr},
    {&RuxKernel_ltm_cd_1_0::jeb_wug_compute_ltm_cd_1_0, &RuxKernel_ltm_cd_1_0::isChanged_ltm_cd_1_0},
};

}  // namespace rux

int32_t jeb_rux_compute_ltm_cd_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                   const rux::jeb_rux_algo_ltm_cd_1_0_t* ltm_cd_1_0,
                                   const rux::jeb_rux_algo_gamma_tone_map_t* gamma_tone_map,
                                   jeb_rux_isp_ltm_cd_1_0_t* record) {
  return rux::RuxKernel_ltm_cd_1_0::run_stages("ltm_cd_1_0", run_kernel, {ltm_cd_1_0, gamma_tone_map}, record);
}
