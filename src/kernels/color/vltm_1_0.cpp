// Video local tone mapping (vltm_1_0): the tuning's strength and curve, clamped to the block's
// ranges.
#include <algorithm>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/tone.h"
#include "rux/records/isp/ltm_drc.h"

namespace rux {

// A missing kernel or tuning, or a disabled kernel, goes through contract::gate with WriteDefaults
// and WriteNoop.
int32_t RuxKernel_vltm_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  return contract::gate(record, run_kernel != nullptr && std::get<0>(in) != nullptr, contract::enabled(run_kernel),
                        contract::WriteDefaults{}, contract::WriteNoop{});
}

int32_t RuxKernel_vltm_1_0::jeb_wug_compute_vltm_1_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                     const Inputs& in, OutputType* output) {
  const auto* tuning = std::get<0>(in);
  jeb_rux_isp_vltm_1_0_t* record = output->record();
  // Any positive bypass setting becomes 1; zero or negative becomes 0.
  record->bypass = tuning->bypass > 0 ? 1 : 0;
  // alpha is never 0: a tuning of 0 becomes 1, and 70000 becomes 65535.
  record->alpha = std::clamp(tuning->alpha, 1, 65535);
  record->alpha_shift_factor = std::clamp(tuning->alpha_shift_factor, 0, 15);
  // Knot positions and values are held to 12 bits, 0..4095.
  for (int i = 0; i < 6; ++i) record->cu_vltm_x[i] = std::clamp(tuning->cu_vltm_x[i], 0, 4095);
  for (int i = 0; i < 5; ++i) {
    record->cu_vltm_y[i] = std::clamp(tuning->cu_vltm_y[i], 0, 4095);
    // Slopes are signed and held to ±32767.
    record->cu_vltm_slope[i] = std::clamp(tuning->cu_vltm_slope[i], -32767, 32767);
  }
  return 0;
}

// A single stream-constant stage with no change trigger, so the curve is written only in that
// stage.
const quz::vector<RuxKernel_vltm_1_0::callPair, 1> RuxKernel_vltm_1_0::mCallPairs = {
    {&RuxKernel_vltm_1_0::jeb_wug_compute_vltm_1_0_stream_constant, nullptr},
};

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(vltm_1_0, rux::RuxKernel_vltm_1_0, 1)
