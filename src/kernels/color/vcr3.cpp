/*
 * Fills the vcr_3_1 and vcr3 chroma-resampler records. For vcr_3_1, the stream-constant stage
 * writes the enable flag and zeroes nb1 to nb3, and the per-frame stage writes the Q11 YUV-to-RGB
 * matrix. Its check hands contract::gate the identity writer for both of its cases. For vcr3,
 * every path writes only its two flags through set_flags. Both compute stages always set bypass to
 * 1 and input_format_420 to 0.
 */
#include "kernels/color/vcr3.h"

#include <algorithm>

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/csc.h"

namespace {

// Q11 YUV to RGB: R = Y + 2V, G = Y - 0.202U - 0.594V, B = Y + 2U.
constexpr int32_t kYuvToRgb[9] = {2048, 0, 4096, 2048, -414, -1217, 2048, 4096, 0};
// In Q11, 2048 is unity, so this passes each channel through unchanged.
constexpr int32_t kIdentity[9] = {2048, 0, 0, 0, 2048, 0, 0, 0, 2048};

// Sets only the two flags, leaving all other vcr3 fields as they were.
void set_flags(jeb_rux_isp_vcr3_t* record, int32_t bypass, int32_t input_420) {
  record->bypass_0_1 = bypass;
  record->input_format_420 = input_420;
}

}  // namespace

namespace rux {

// The stream-constant stage writes the flags and has no change trigger; the per-frame stage,
// always_changed(), writes the matrix.
const quz::vector<RuxKernel_vcr_3_1::callPair, 2> RuxKernel_vcr_3_1::mCallPairs = {
    {&RuxKernel_vcr_3_1::jeb_wug_compute_vcr_3_1_stream_constant, nullptr},
    {&RuxKernel_vcr_3_1::jeb_wug_compute_vcr_3_1, always_changed()},
};

int32_t RuxKernel_vcr_3_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const {
  // The gains inputs must be present for the check but are read nowhere else in this class.
  const auto [gains_accurate, gains] = in;
  const auto identity = [](Record* r) {
    r->enable = 1;
    r->nb1 = 0;
    r->nb2 = 0;
    r->nb3 = 0;
    std::copy(kIdentity, kIdentity + 9, r->yuv2rgb_matrix);
  };
  // Identity is written both when the kernel is enabled and when it is not, so a failed check
  // never leaves a conversion matrix behind.
  return contract::gate(record, run_kernel != nullptr && gains_accurate != nullptr && gains != nullptr,
                        contract::enabled(run_kernel), identity, identity);
}

int32_t RuxKernel_vcr_3_1::jeb_wug_compute_vcr_3_1_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                   const Inputs& /*in*/, OutputType* output) const {
  jeb_rux_isp_vcr_3_1_t* record = output->record();
  record->enable = 1;
  record->nb1 = 0;
  record->nb2 = 0;
  record->nb3 = 0;
  return 0;
}

int32_t RuxKernel_vcr_3_1::jeb_wug_compute_vcr_3_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/,
                                                   OutputType* output) const {
  // Every constant in kYuvToRgb lies within ±4096, so the ±16383 clamp leaves all nine unchanged.
  for (int i = 0; i < 9; ++i) output->record()->yuv2rgb_matrix[i] = std::clamp(kYuvToRgb[i], -16383, 16383);
  return 0;
}

}  // namespace rux

const std::vector<RuxKernel_vcr3::callPair> RuxKernel_vcr3::mCallPairs = {
    {&RuxKernel_vcr3::jeb_wug_compute_vcr3_stream_constant, nullptr},
    {&RuxKernel_vcr3::jeb_wug_compute_vcr3, always_changed()},
};

// The two writers differ in bypass_0_1: the first sets 1, the second 0; input_format_420 is 0 in
// both.
int32_t RuxKernel_vcr3::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  return rux::contract::gate(
      record, run_kernel != nullptr && rux::input<rux::jeb_rux_algo_vcr3_t>(in) != nullptr,
      rux::contract::enabled(run_kernel), [](Record* r) { set_flags(r, 1, 0); }, [](Record* r) { set_flags(r, 0, 0); });
}

int32_t RuxKernel_vcr3::jeb_wug_compute_vcr3_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                             const Inputs& /*in*/, OutputType* output) {
  set_flags(output->record(), 1, 0);
  return 0;
}

// The per-frame stage repeats the stream-constant flags unchanged.
int32_t RuxKernel_vcr3::jeb_wug_compute_vcr3(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                             OutputType* output) {
  return jeb_wug_compute_vcr3_stream_constant(run_kernel, in, output);
}

RUX_KERNEL_CLASS_COMPUTE(vcr_3_1, rux::RuxKernel_vcr_3_1, 2)

RUX_KERNEL_CLASS_COMPUTE(vcr3, RuxKernel_vcr3, 1)
