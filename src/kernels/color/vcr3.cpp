#include "kernels/color/vcr3.h"

#include <algorithm>
#include "rux/records/algo/color.h"
#include "rux/records/isp/csc.h"

namespace {

// Q11 YUV to RGB: R = Y + 2V, G = Y - 0.202U - 0.594V, B = Y + 2U.
constexpr int32_t kYuvToRgb[9] = {2048, 0, 4096, 2048, -414, -1217, 2048, 4096, 0};
constexpr int32_t kIdentity[9] = {2048, 0, 0, 0, 2048, 0, 0, 0, 2048};

void set_flags(jeb_rux_isp_vcr3_t* record, int32_t bypass, int32_t input_420) {
  record->bypass_0_1 = bypass;
  record->input_format_420 = input_420;
}

}  // namespace

namespace rux {

const quz::vector<RuxKernel_vcr_3_1::callPair, 2> RuxKernel_vcr_3_1::mCallPairs = {
    {&RuxKernel_vcr_3_1::jeb_wug_compute_vcr_3_1_stream_constant, nullptr},
    {&RuxKernel_vcr_3_1::jeb_wug_compute_vcr_3_1, &RuxKernel_vcr_3_1::isChanged_vcr_3_1},
};

int32_t RuxKernel_vcr_3_1::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           OutputType* output) const {
  if (output == nullptr || output->record() == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: vcr_3_1: no valid output pointer.");
    return -1;
  }
  const auto [gains_accurate, gains] = in;
  int32_t result = 0;
  if (run_kernel == nullptr || gains_accurate == nullptr || gains == nullptr) {
    result = 1;
  } else if (run_kernel->enable == 0) {
    result = 2;
  } else {
    return 0;
  }
  jeb_rux_isp_vcr_3_1_t* record = output->record();
  record->enable = 1;
  record->nb1 = 0;
  record->nb2 = 0;
  record->nb3 = 0;
  std::copy(kIdentity, kIdentity + 9, record->yuv2rgb_matrix);
  return result;
}

int32_t RuxKernel_vcr_3_1::jeb_wug_compute_vcr_3_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                   const Inputs& in, OutputType* output) const {
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  jeb_rux_isp_vcr_3_1_t* record = output->record();
  record->enable = 1;
  record->nb1 = 0;
  record->nb2 = 0;
  record->nb3 = 0;
  return 0;
}

int32_t RuxKernel_vcr_3_1::jeb_wug_compute_vcr_3_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) const {
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  for (int i = 0; i < 9; ++i) output->record()->yuv2rgb_matrix[i] = std::clamp(kYuvToRgb[i], -16383, 16383);
  return 0;
}

bool RuxKernel_vcr_3_1::isChanged_vcr_3_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/) const {
  return true;
}

}  // namespace rux

const std::vector<RuxKernel_vcr3::callPair> RuxKernel_vcr3::mCallPairs = {
    {&RuxKernel_vcr3::jeb_wug_compute_vcr3_stream_constant, nullptr},
    {&RuxKernel_vcr3::jeb_wug_compute_vcr3, &RuxKernel_vcr3::isChanged_vcr3},
};

int32_t RuxKernel_vcr3::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                        OutputType* output) {
  if (output == nullptr || output->record() == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: vcr3: no valid output pointer.");
    return -1;
  }
  if (run_kernel == nullptr || rux::input<rux::jeb_rux_algo_vcr3_t>(in) == nullptr) {
    set_flags(output->record(), 1, 0);
    return 1;
  }
  if (run_kernel->enable == 0) {
    set_flags(output->record(), 0, 0);
    return 2;
  }
  return 0;
}

int32_t RuxKernel_vcr3::jeb_wug_compute_vcr3_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                             const Inputs& in, OutputType* output) {
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  set_flags(output->record(), 1, 0);
  return 0;
}

int32_t RuxKernel_vcr3::jeb_wug_compute_vcr3(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                             OutputType* output) {
  return jeb_wug_compute_vcr3_stream_constant(run_kernel, in, output);
}

bool RuxKernel_vcr3::isChanged_vcr3(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/) {
  return true;
}

int32_t jeb_rux_compute_vcr_3_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                const rux::jeb_rux_algo_wb_gains_t* wb_gains, jeb_rux_isp_vcr_3_1_t* record) {
  return rux::RuxKernel_vcr_3_1::run_stages("vcr_3_1", run_kernel, {wb_gains_accurate, wb_gains}, record);
}

int32_t jeb_rux_compute_vcr3(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vcr3_t* vcr3,
                             jeb_rux_isp_vcr3_t* record) {
  return RuxKernel_vcr3::run_stages("vcr3", run_kernel, {vcr3}, record);
}
