/*
 * One template body fills the white-balance record from either gains type: eight channel gains
 * from fill_wb_gainch, the channel index map, sensor mode 1, and bypass from the entry. The kernel
 * class gates on the accurate gains, writes the record's defaults as its stream-constant stage,
 * then recomputes the whole record every frame through the same body.
 */
#include "kernels/raw/vmo_wb.h"

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/black_level_wb.h"
#include "utils/color_matrix_utils.h"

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
  // Bypass needs an entry with enable 0; without an entry the block stays on.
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
    {&RuxKernel_vmo_wb::jeb_wug_compute_vmo_wb, always_changed()},
};

int32_t RuxKernel_vmo_wb::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  // Here a missing entry counts as enabled, matching the body, which only bypasses for an entry
  // with enable 0.
  return rux::contract::gate(record, rux::input<rux::jeb_rux_algo_wb_gains_accurate_t>(in) != nullptr,
                             run_kernel == nullptr || run_kernel->enable != 0, rux::contract::WriteDefaults{},
                             rux::contract::WriteNoop{});
}

int32_t RuxKernel_vmo_wb::jeb_wug_compute_vmo_wb_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                 const Inputs& /*in*/, OutputType* output) {
  // The fixed starting set: the record's default values.
  set_default_values(output->record());
  return 0;
}

int32_t RuxKernel_vmo_wb::jeb_wug_compute_vmo_wb(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output) {
  // The kernel is enabled here, so the shared body clears the bypass.
  jeb_rux_isp_vmo_wb_t computed{};
  // Computing into a zeroed local and then assigning it replaces the whole record, so defaults
  // written by the stream-constant stage do not survive in fields the body leaves unset; the
  // body's status is not checked.
  jeb_rux_compute_vmo_wb_intern(run_kernel, rux::input<rux::jeb_rux_algo_wb_gains_accurate_t>(in), &computed);
  *output->record() = computed;
  return 0;
}

RUX_KERNEL_CLASS_COMPUTE(vmo_wb, RuxKernel_vmo_wb, 1)
