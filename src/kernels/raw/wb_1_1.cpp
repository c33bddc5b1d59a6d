#include "kernels/raw/wb_1_1.h"

#include "platform/jeb_log.h"
#include "platform/vuq.h"
#include "utils/color_matrix_utils.h"

namespace rux {

namespace {

bool pipe_compand_enabled(const vuq_parsed_pipe_compand_t* pipe_compand) {
  return pipe_compand != nullptr && pipe_compand->enable == 1;
}

}  // namespace

const quz::vector<RuxKernel_wb_1_1::callPair, 2> RuxKernel_wb_1_1::mCallPairs = {
    {&RuxKernel_wb_1_1::jeb_wug_compute_wb_1_1_stream_constant, nullptr},
    {&RuxKernel_wb_1_1::jeb_wug_compute_wb_1_1, &RuxKernel_wb_1_1::isChanged_wb_1_1},
};

int32_t RuxKernel_wb_1_1::validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                          OutputType* output) {
  [[maybe_unused]] const auto [wb_gains_accurate, pipe_compand] = in;
  // An output object without a record (an outside driver's) is no output either. The message is
  // this kernel's exact text, odd spelling included.
  if (output == nullptr || output->record() == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: wb_1_1: no valid output point32_ter.");
    return -1;
  }
  const bool inputs_present = run_kernel != nullptr && wb_gains_accurate != nullptr;
  if (inputs_present && run_kernel->enable != 0) return 0;
  output->record()->bypass = 1;
  return inputs_present ? 2 : 1;
}

int32_t RuxKernel_wb_1_1::jeb_wug_compute_wb_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                 const Inputs& in, OutputType* output) {
  [[maybe_unused]] const auto [wb_gains_accurate, pipe_compand] = in;
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  if (pipe_compand_enabled(pipe_compand)) output->record()->bypass = 1;
  return 0;
}

int32_t RuxKernel_wb_1_1::jeb_wug_compute_wb_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output) {
  [[maybe_unused]] const auto [wb_gains_accurate, pipe_compand] = in;
  const int32_t result = validate_params(run_kernel, in, output);
  if (result != 0) return result < 0 ? result : 0;
  jeb_rux_isp_wb_1_1_t* record = output->record();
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
  record->bypass = 0;
  return 0;
}

bool RuxKernel_wb_1_1::isChanged_wb_1_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in) {
  [[maybe_unused]] const auto [wb_gains_accurate, pipe_compand] = in;
  return !pipe_compand_enabled(pipe_compand);
}

}  // namespace rux

int32_t jeb_rux_compute_wb_1_1(const jeb_isp_vmo_run_kernels* run_kernel,
                               const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                               const vuq_parsed_pipe_compand_t* pipe_compand, jeb_rux_isp_wb_1_1_t* record) {
  return rux::RuxKernel_wb_1_1::run_stages("wb_1_1", run_kernel, {wb_gains_accurate, pipe_compand}, record);
}
