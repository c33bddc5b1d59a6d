#include "kernels/raw/vmo_wb.h"

#include "platform/jeb_log.h"
#include "utils/color_matrix_utils.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/black_level_wb.h"

namespace {

template <typename GainsRecord>
int32_t compute_vmo_wb_intern(const jeb_isp_vmo_run_kernels* run_kernel, const GainsRecord* gains,
                              jeb_rux_isp_vmo_wb_t* record) {
  if (gains == nullptr || record == nullptr) return -1;
  int channels[8];
  jeb_rux_block_utils::fill_wb_gainch(gains, channels);
  record->m_gainch0 = channels[0];
  record->m_gainch1 = channels[1];
  record->m_gainch2 = channels[2];
  record->m_gainch3 = channels[3];
  record->m_gainch4 = channels[4];
  record->m_gainch5 = channels[5];
  record->m_gainch6 = channels[6];
  record->m_gainch7 = channels[7];
  jeb_rux_block_utils::create_wb_ind_mat(record->m_wbindmat);
  record->m_sensormode = 1;
  record->m_bypass = (run_kernel != nullptr && run_kernel->enable == 0) ? 1 : 0;
  return 0;
}

}  // namespace

int32_t jeb_rux_compute_vmo_wb_intern(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const rux::jeb_rux_algo_wb_gains_accurate_t* gains,
                                      jeb_rux_isp_vmo_wb_t* record) {
  return compute_vmo_wb_intern(run_kernel, gains, record);
}

int32_t jeb_rux_compute_vmo_wb_intern(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const rux::jeb_rux_algo_wb_gains_t* gains, jeb_rux_isp_vmo_wb_t* record) {
  return compute_vmo_wb_intern(run_kernel, gains, record);
}

const std::vector<RuxKernel_vmo_wb::callPair> RuxKernel_vmo_wb::mCallPairs = {
    {&RuxKernel_vmo_wb::jeb_wug_compute_vmo_wb_stream_constant, nullptr},
    {&RuxKernel_vmo_wb::jeb_wug_compute_vmo_wb, &RuxKernel_vmo_wb::isChanged_vmo_wb},
};

int32_t RuxKernel_vmo_wb::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                          OutputType* output) {
  const auto [wb_gains_accurate] = in;
  // An output object without a record (an outside driver's) is no output either.
  if (output == nullptr || output->record() == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: vmo_wb: no valid output pointer.");
    return -1;
  }
  if (wb_gains_accurate == nullptr) {
    set_default_values(output->record());
    return 1;
  }
  if (run_kernel != nullptr && run_kernel->enable == 0) {
    set_ineffective_values(output->record());
    return 2;
  }
  return 0;
}

int32_t RuxKernel_vmo_wb::jeb_wug_compute_vmo_wb_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                 const Inputs& in, OutputType* output) {
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  // The fixed starting set: the record's default values.
  set_default_values(output->record());
  return 0;
}

int32_t RuxKernel_vmo_wb::jeb_wug_compute_vmo_wb(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output) {
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  // The kernel is enabled here, so the shared body clears the bypass.
  jeb_rux_isp_vmo_wb_t computed{};
  jeb_rux_compute_vmo_wb_intern(run_kernel, rux::input<rux::jeb_rux_algo_wb_gains_accurate_t>(in), &computed);
  *output->record() = computed;
  return 0;
}

bool RuxKernel_vmo_wb::isChanged_vmo_wb(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/) {
  return true;
}

int32_t jeb_rux_compute_vmo_wb(const jeb_isp_vmo_run_kernels* run_kernel,
                               const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                               jeb_rux_isp_vmo_wb_t* record) {
  return RuxKernel_vmo_wb::run_stages("vmo_wb", run_kernel, {wb_gains_accurate}, record);
}
