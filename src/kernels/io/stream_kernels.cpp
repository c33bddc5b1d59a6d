/*
 * Fills the records of the streaming-side kernels. FixedSettingKernel checks that the run entry
 * and every input are present, then writes only the record's default values; four kernel classes
 * are instantiated from it, each with a stream-constant step that has no change test followed by a
 * per-frame step that always runs. The input-system drainer writes its crop window through the
 * output's setter hooks and into the record together. The old-shape functions fill plain records
 * directly (rynr input pin, stream2mmio top crop and bypass, debug output id) and return -1 for a
 * null record.
 */
#include "kernels/io/stream_kernels.h"

#include <tuple>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/io/io_common.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/compression_stream.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

template <typename Tuple>
bool any_input_missing(const Tuple& in) {
  // Folds over every pointer in the tuple; the trailing false makes an empty tuple count as
  // nothing missing.
  return std::apply([](const auto*... inputs) { return ((inputs == nullptr) || ... || false); }, in);
}

}  // namespace

template <typename Derived, typename Output, typename Signature>
int32_t FixedSettingKernel<Derived, Output, Signature>::check(const jeb_isp_vmo_run_kernels* run_kernel,
                                                              const Inputs& in, Record* record) {
  // Absent means no run entry or any null input; gate gets both writers and picks between them
  // from that and the entry's enabled flag.
  return contract::gate(record, run_kernel != nullptr && !any_input_missing(in), contract::enabled(run_kernel),
                        contract::WriteDefaults{}, contract::WriteNoop{});
}

template <typename Derived, typename Output, typename Signature>
int32_t FixedSettingKernel<Derived, Output, Signature>::write_setting(Output* output) {
  // The setting is fixed: neither the inputs nor the run entry are read, so every frame gets the
  // same defaults.
  set_default_values(output->record());
  return 0;
}

}  // namespace rux

// Explicit instantiation emits the template's member definitions, which live in this file, for
// each kernel. The call pairs run in order: the stream-constant step with no change test, then the
// per-frame compute, marked always changed.
#define RUX_FIXED_SETTING_DEFINE(kernel)                                                     \
  template class rux::FixedSettingKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output, \
                                         decltype(jeb_rux_compute_##kernel)>;                \
  const std::vector<RuxKernel_##kernel::callPair> RuxKernel_##kernel::mCallPairs{            \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel##_stream_constant, nullptr},            \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel, RuxKernel_##kernel::always_changed()}};
RUX_FIXED_SETTING_DEFINE(cvt_1_0)
RUX_FIXED_SETTING_DEFINE(dol_mapper)
RUX_FIXED_SETTING_DEFINE(nv12reader)
RUX_FIXED_SETTING_DEFINE(nv12writer)
#undef RUX_FIXED_SETTING_DEFINE

// ---- input_system_drainer ----

namespace {

// Every field through its setter hook, then into the record.
void write_drainer(rux::jeb_rux_input_system_drainer_output* output, int32_t crop_enable, int32_t top,
                   int32_t bottom) {
  // Each value goes to its setter hook first and then into the record, so both hold the same
  // value; binning is always off here.
  jeb_rux_isp_input_system_drainer_t* record = output->record();
  output->local_hw_set_binning_bayer_enable(0);
  record->binning_bayer_enable = 0;
  output->local_hw_set_binning_4cell_enable(0);
  record->binning_4cell_enable = 0;
  output->local_hw_set_crop_enable(crop_enable);
  record->crop_enable = crop_enable;
  output->local_hw_set_crop_line_top(top);
  record->crop_line_top = top;
  output->local_hw_set_crop_line_bot(bottom);
  record->crop_line_bot = bottom;
}

}  // namespace

const std::vector<RuxKernel_input_system_drainer::callPair> RuxKernel_input_system_drainer::mCallPairs{
    {&RuxKernel_input_system_drainer::jeb_wug_compute_input_system_drainer_stream_constant, nullptr},
    {&RuxKernel_input_system_drainer::jeb_wug_compute_input_system_drainer,
     RuxKernel_input_system_drainer::always_changed()}};

int32_t RuxKernel_input_system_drainer::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&,
                                              Record* record) {
  // The record alone: the output object's hooks are for the computed values.
  const auto no_crop = [](Record* r) {
    // Written straight into the record for an absent or a disabled entry alike: the same zeroed
    // crop either way.
    r->binning_bayer_enable = r->binning_4cell_enable = 0;
    r->crop_enable = r->crop_line_top = r->crop_line_bot = 0;
  };
  return rux::contract::gate(record, run_kernel != nullptr, rux::contract::enabled(run_kernel), no_crop, no_crop);
}

int32_t RuxKernel_input_system_drainer::jeb_wug_compute_input_system_drainer_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/, OutputType* output) {
  // Until per-frame values arrive the crop is off.
  write_drainer(output, 0, 0, 0);
  return 0;
}

int32_t RuxKernel_input_system_drainer::jeb_wug_compute_input_system_drainer(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& /*in*/, OutputType* output) {
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  if (info == nullptr) {  // nothing to crop by: the default values
    write_drainer(output, 0, 0, 0);
    return 0;
  }
  const int32_t top = info->input_crop.top;
  write_drainer(output, 1, top, rux::numeric::wrap_sub(rux::numeric::wrap_add(top, info->output_height), 1));
  return 0;
}

// ---- old-shape stream and bookkeeping kernels ----

namespace rux::io {
namespace {

// The rynr collector and splitter take their second input pin only for a present entry whose
// first metadata word is 0.
template <typename Record>
int32_t jeb_rux_compute_vmo_rynr(const jeb_isp_vmo_run_kernels* run_kernel, Record* record) {
  if (record == nullptr) return -1;
  // A metadata word of 0 selects pin 0; any other word, or no entry at all, selects pin 1.
  record->input_pin = run_kernel == nullptr || run_kernel->metadata[0] != 0 ? 1 : 0;
  return 0;
}

// stream2mmio and its _b and _c twins: the lines dropped at the top, and the tuning's bypass.
template <typename Record, typename Tuning>
int32_t jeb_rux_compute_stream2mmio(const jeb_isp_vmo_run_kernels* run_kernel, const Tuning* tuning, Record* record) {
  if (record == nullptr) return -1;
  const jeb_isp_vmo_resolution_info* info = resolution_of(run_kernel);
  // Without resolution information m_TopCrop keeps whatever the record already held.
  if (info != nullptr) record->m_TopCrop = info->input_crop.top;
  // No tuning means no bypass.
  record->m_bypass = tuning != nullptr ? tuning->bypass : 0;
  return 0;
}

}  // namespace
}  // namespace rux::io

int32_t jeb_rux_compute_vmo_rynr_collector(const jeb_isp_vmo_run_kernels* run_kernel,
                                           jeb_rux_isp_vmo_rynr_collector_t* record) {
  return rux::io::jeb_rux_compute_vmo_rynr(run_kernel, record);
}

int32_t jeb_rux_compute_vmo_rynr_splitter(const jeb_isp_vmo_run_kernels* run_kernel,
                                          jeb_rux_isp_vmo_rynr_splitter_t* record) {
  return rux::io::jeb_rux_compute_vmo_rynr(run_kernel, record);
}

#define RUX_STREAM2MMIO(kernel)                                                                                      \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel,                                        \
                                   const rux::jeb_rux_algo_##kernel##_t* tuning, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::jeb_rux_compute_stream2mmio(run_kernel, tuning, record);                                         \
  }
RUX_STREAM2MMIO(stream2mmio)
RUX_STREAM2MMIO(stream2mmio_b)
RUX_STREAM2MMIO(stream2mmio_c)
#undef RUX_STREAM2MMIO

int32_t jeb_rux_compute_debug_info(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_debug_info_t* debug_info,
                                   jeb_rux_isp_debug_info_t* record) {
  if (record == nullptr) return -1;
  // A missing tuning record gives id 0; the run entry is not read.
  record->output_data_id = debug_info != nullptr ? debug_info->output_data_id : 0;
  return 0;
}

// Compute entry points for the five class-based kernels of this file.
RUX_KERNEL_CLASS_COMPUTE(cvt_1_0, RuxKernel_cvt_1_0, 0)
RUX_KERNEL_CLASS_COMPUTE(dol_mapper, RuxKernel_dol_mapper, 2)
RUX_KERNEL_CLASS_COMPUTE(nv12reader, RuxKernel_nv12reader, 0)
RUX_KERNEL_CLASS_COMPUTE(nv12writer, RuxKernel_nv12writer, 0)
RUX_KERNEL_CLASS_COMPUTE(input_system_drainer, RuxKernel_input_system_drainer, 0)
