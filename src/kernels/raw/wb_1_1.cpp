/*
 * Writes the version 1.1 white-balance record from the frame's accurate gains: the per-frame stage
 * copies eight channel gains from fill_wb_gainch, the channel index map and sensor mode 1, and
 * clears bypass. The stream-constant stage only sets bypass while the pipe's companding is
 * enabled, and the change test reports a change only while companding is off.
 */
#include "kernels/raw/wb_1_1.h"

#include "kernel_class/kernel_class_compute.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/black_level_wb.h"
#include "utils/color_matrix_utils.h"

namespace rux {

namespace {

// Only an enable value of exactly 1 counts; a missing compand record counts as off.
bool pipe_compand_enabled(const vuq_parsed_pipe_compand_t* pipe_compand) {
  return pipe_compand != nullptr && pipe_compand->enable == 1;
}

}  // namespace

const quz::vector<RuxKernel_wb_1_1::callPair, 2> RuxKernel_wb_1_1::mCallPairs = {
    {&RuxKernel_wb_1_1::jeb_wug_compute_wb_1_1_stream_constant, nullptr},
    {&RuxKernel_wb_1_1::jeb_wug_compute_wb_1_1, &RuxKernel_wb_1_1::isChanged_wb_1_1},
};

int32_t RuxKernel_wb_1_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  return contract::gate(record, run_kernel != nullptr && input<jeb_rux_algo_wb_gains_accurate_t>(in) != nullptr,
                        contract::enabled(run_kernel), contract::WriteBypass{}, contract::WriteBypass{});
}

int32_t RuxKernel_wb_1_1::jeb_wug_compute_wb_1_1_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                 const Inputs& in, OutputType* output) {
  const auto* pipe_compand = input<vuq_parsed_pipe_compand_t>(in);
  // Only bypass is touched; every other field keeps what the record already held.
  if (pipe_compand_enabled(pipe_compand)) output->record()->bypass = 1;
  return 0;
}

int32_t RuxKernel_wb_1_1::jeb_wug_compute_wb_1_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in,
                                                 OutputType* output) {
  const auto* wb_gains_accurate = input<jeb_rux_algo_wb_gains_accurate_t>(in);
  jeb_rux_isp_wb_1_1_t* record = output->record();
  // Zeroed first, so any channel that fill_wb_gainch leaves unwritten reaches the record as 0.
  int channels[8] = {};
  jeb_rux_block_utils::fill_wb_gainch(wb_gains_accurate, channels);
  record->gainch0 = channels[0];
  record->gainch1 = channels[1];
  record->gainch2 = channels[2];
  record->gainch3 = channels[3];
  record->gainch4 = channels[4];
  record->gainch5 = channels[5];
  record->gainch6 = channels[6];
  record->gainch7 = channels[7];
  jeb_rux_block_utils::create_wb_ind_mat(record->wbindmat);
  record->sensormode = 1;
  // Clears any bypass that the stream-constant stage set.
  record->bypass = 0;
  return 0;
}

bool RuxKernel_wb_1_1::isChanged_wb_1_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in) {
  return !pipe_compand_enabled(input<vuq_parsed_pipe_compand_t>(in));
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(wb_1_1, rux::RuxKernel_wb_1_1, 2)
