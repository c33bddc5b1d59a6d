/*
 * Fills the see and see2 edge-enhancement records and runs the sharpening_1_0 stages.
 * jeb_rux_compute_see clears its 64-entry gain table first. When the tuning is not bypassed and
 * the kernel is enabled, it samples a Gaussian bump over the normalised edge strength into that
 * table, and it copies the edge limits whenever both inputs are present. jeb_rux_compute_see2
 * ignores its inputs and writes fixed values. The sharpening class runs a stream-constant stage
 * and then a per-frame stage, and both only clear the record's enable flag.
 */
#include "kernels/color/see.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kernel_class/kernel_class_compute.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/isp/sharpening_tone.h"
#include "utils/round_and_wrap.h"

int32_t jeb_rux_compute_see(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_see_t* tuning,
                            jeb_rux_isp_see_t* record) {
  // A missing record is the only case reported as an error.
  if (record == nullptr) return -1;
  // The table is cleared before the other inputs are checked, so a missing input or a bypass
  // leaves all 64 entries at 0.
  std::fill(std::begin(record->Alpha_LUT), std::end(record->Alpha_LUT), 0);
  // Missing inputs still return success, with the table zeroed and Edge_Max and Edge_Thres left as
  // they were.
  if (tuning == nullptr || run_kernel == nullptr) return 0;
  if (tuning->bypass == 0 && run_kernel->enable != 0) {
    const double shift = tuning->alpha_shift / 256.0;
    const double width = tuning->alpha_width / 256.0;
    const double bias = tuning->alpha_bias / 256.0;
    // The settings are Q8, so the gain is alpha / 64: alpha 64 gives 1.0 and alpha 256 gives 4.0.
    const double gain = tuning->alpha / 256.0 * 4.0;
    for (int i = 0; i < 64; ++i) {
      // Entry i sits at i / 63, from 0.0 to 1.0, and g is its distance from the centre. With
      // alpha_shift 128 the centre is 0.5, between entries 31 and 32.
      const double g = i / 63.0 - shift;
      // A width of 0 narrows the bump to the one strength it is centred on.
      const double h = width != 0.0 ? std::exp(-(g * g) / (2.0 * width * width)) : (g == 0.0 ? 1.0 : 0.0);
      // The bias sets a floor, so entries far from the centre tend to bias * gain. With alpha 64
      // and bias 0, the centre entry is 1 * 1 * 8192 = 8192.
      const double value = (h * (1.0 - bias) + bias) * gain * 8192.0;
      // With alpha 256 the peak would be 4 * 8192 = 32768, so it is held to 32767.
      record->Alpha_LUT[i] = std::clamp(rux::numeric::trunc_to_int(value), 0, 32767);
    }
  }
  // Copied even when the tuning is bypassed or the kernel disabled, because only the table depends
  // on those flags.
  record->Edge_Max = tuning->edge_max;
  record->Edge_Thres = tuning->edge_thres;
  return 0;
}

int32_t jeb_rux_compute_see2(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const rux::jeb_rux_algo_see2_t* /*tuning*/,
                             jeb_rux_isp_see2_t* record) {
  if (record == nullptr) return -1;
  std::fill(std::begin(record->Alpha_LUT), std::end(record->Alpha_LUT), 0);
  record->Edge_Max = 14;
  record->Edge_Thres = 2;
  return 0;
}

// The stream-constant stage runs first and has no change trigger; the per-frame stage is marked
// always_changed().
const std::vector<RuxKernel_sharpening_1_0::callPair> RuxKernel_sharpening_1_0::mCallPairs = {
    {&RuxKernel_sharpening_1_0::jeb_wug_compute_sharpening_1_0_stream_constant, nullptr},
    {&RuxKernel_sharpening_1_0::jeb_wug_compute_sharpening_1_0, always_changed()},
};

// Both stages leave the block off whatever the entry says (a missing or disabled entry included),
// so the contract needs no policy beyond the output check.
int32_t RuxKernel_sharpening_1_0::jeb_wug_compute_sharpening_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output) const {
  return jeb_wug_compute_sharpening_1_0(run_kernel, in, output);
}

int32_t RuxKernel_sharpening_1_0::jeb_wug_compute_sharpening_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                 const Inputs& /*in*/, OutputType* output) const {
  output->record()->enable = 0;
  return 0;
}

RUX_KERNEL_CLASS_COMPUTE(sharpening_1_0, RuxKernel_sharpening_1_0, 0)
