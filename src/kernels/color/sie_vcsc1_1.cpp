#include "kernels/color/sie_vcsc1_1.h"

#include <algorithm>
#include "rux/records/algo/color.h"
#include "rux/records/isp/csc.h"

namespace {

// BT.709 luma weights times 1024 with rows (B - Y) / 2 and (R - Y) / 2.
constexpr int32_t kConversion[9] = {218, 732, 74, -109, -366, 475, 403, -366, -37};
constexpr int32_t kIdentity[9] = {1023, 0, 0, 0, 1023, 0, 0, 0, 1023};
constexpr int32_t kCdsFilter[8] = {1, 3, 3, 1, 1, 3, 3, 1};

void write_set(jeb_rux_isp_sie_vcsc1_1_t* record, const int32_t (&matrix)[9]) {
  record->csc_enable = 1;
  std::copy(matrix, matrix + 9, record->csc_matrix);
  record->csc_matrix_norm = 10;
  std::fill(record->csc_bias_vec, record->csc_bias_vec + 3, 0);
  std::copy(kCdsFilter, kCdsFilter + 8, record->cds_coeff_array);
  record->cds_coeff_array_norm = 4;
}

}  // namespace

const std::vector<RuxKernel_sie_vcsc1_1::callPair> RuxKernel_sie_vcsc1_1::mCallPairs = {
    {&RuxKernel_sie_vcsc1_1::jeb_wug_compute_sie_vcsc1_1_stream_constant, nullptr},
    {&RuxKernel_sie_vcsc1_1::jeb_wug_compute_sie_vcsc1_1, &RuxKernel_sie_vcsc1_1::isChanged_sie_vcsc1_1},
};

int32_t RuxKernel_sie_vcsc1_1::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                               OutputType* output) {
  if (output == nullptr || output->record() == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: sie_vcsc1_1: no valid output pointer.");
    return -1;
  }
  if (run_kernel == nullptr || rux::input<rux::jeb_rux_algo_sie_vcsc_t>(in) == nullptr) {
    write_set(output->record(), kConversion);
    return 1;
  }
  if (run_kernel->enable == 0) {
    write_set(output->record(), kIdentity);
    return 2;
  }
  return 0;
}

int32_t RuxKernel_sie_vcsc1_1::jeb_wug_compute_sie_vcsc1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                           const Inputs& in, OutputType* output) {
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  write_set(output->record(), kConversion);
  return 0;
}

int32_t RuxKernel_sie_vcsc1_1::jeb_wug_compute_sie_vcsc1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output) {
  return jeb_wug_compute_sie_vcsc1_1_stream_constant(run_kernel, in, output);
}

bool RuxKernel_sie_vcsc1_1::isChanged_sie_vcsc1_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                  const Inputs& /*in*/) {
  return true;
}

int32_t jeb_rux_compute_sie_vcsc1_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                    const rux::jeb_rux_algo_sie_vcsc_t* sie_vcsc, jeb_rux_isp_sie_vcsc1_1_t* record) {
  return RuxKernel_sie_vcsc1_1::run_stages("sie_vcsc1_1", run_kernel, {sie_vcsc}, record);
}
