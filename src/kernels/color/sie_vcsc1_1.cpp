/*
 * Writes a fixed RGB-to-YUV conversion and chroma down-sampling filter into the sie_vcsc1_1
 * record. write_set fills every field the class writes, taking one of two 3x3 matrices. check
 * hands contract::gate the input validity, the enable state, a conversion writer and an identity
 * writer. Both compute stages write the conversion matrix whatever their inputs.
 */
#include "kernels/color/sie_vcsc1_1.h"

#include <algorithm>

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/csc.h"

namespace {

// BT.709 luma weights times 1024 with rows (B - Y) / 2 and (R - Y) / 2.
constexpr int32_t kConversion[9] = {218, 732, 74, -109, -366, 475, 403, -366, -37};
// A diagonal of 1023 against the norm of 10 puts each channel just under 1024.
constexpr int32_t kIdentity[9] = {1023, 0, 0, 0, 1023, 0, 0, 0, 1023};
// The eight taps sum to 16, which is 2^4, matching the cds_coeff_array_norm of 4 written below.
constexpr int32_t kCdsFilter[8] = {1, 3, 3, 1, 1, 3, 3, 1};

void write_set(jeb_rux_isp_sie_vcsc1_1_t* record, const int32_t (&matrix)[9]) {
  record->csc_enable = 1;
  std::copy(matrix, matrix + 9, record->csc_matrix);
  // kConversion's luma row sums to 218 + 732 + 74 = 1024 = 2^10, and each chroma row sums to 0.
  record->csc_matrix_norm = 10;
  std::fill(record->csc_bias_vec, record->csc_bias_vec + 3, 0);
  std::copy(kCdsFilter, kCdsFilter + 8, record->cds_coeff_array);
  record->cds_coeff_array_norm = 4;
}

}  // namespace

// The stream-constant stage has no change trigger; the per-frame stage is always_changed() and
// repeats it.
const std::vector<RuxKernel_sie_vcsc1_1::callPair> RuxKernel_sie_vcsc1_1::mCallPairs = {
    {&RuxKernel_sie_vcsc1_1::jeb_wug_compute_sie_vcsc1_1_stream_constant, nullptr},
    {&RuxKernel_sie_vcsc1_1::jeb_wug_compute_sie_vcsc1_1, always_changed()},
};

int32_t RuxKernel_sie_vcsc1_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  return rux::contract::gate(
      record, run_kernel != nullptr && rux::input<rux::jeb_rux_algo_sie_vcsc_t>(in) != nullptr,
      rux::contract::enabled(run_kernel), [](Record* r) { write_set(r, kConversion); },
      [](Record* r) { write_set(r, kIdentity); });
}

int32_t RuxKernel_sie_vcsc1_1::jeb_wug_compute_sie_vcsc1_1_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/, OutputType* output) {
  write_set(output->record(), kConversion);
  return 0;
}

int32_t RuxKernel_sie_vcsc1_1::jeb_wug_compute_sie_vcsc1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output) {
  return jeb_wug_compute_sie_vcsc1_1_stream_constant(run_kernel, in, output);
}

RUX_KERNEL_CLASS_COMPUTE(sie_vcsc1_1, RuxKernel_sie_vcsc1_1, 1)
