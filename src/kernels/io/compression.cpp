/*
 * Fills the register records of the buffer-codec blocks. compression and decompression first pass
 * check, which needs the entry and the attached system-API record both present and enabled; at
 * stream start they then write the record's defaults and overlay every system-API field through
 * copy_settings. The lossy codec kernels' check and switch_off only ever write enable = 0. The
 * DPCM encode and decode records get their defaults plus a bypass flag, and the comp spliter is
 * always bypassed. The macros instantiate each template and list the kernel's call pairs.
 */
#include "kernels/io/compression.h"

#include <vector>

#include "dispatch/system_api_record.h"
#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/compression_stream.h"

namespace rux {

template <typename Derived, typename Output, typename Signature>
int32_t CodecKernel<Derived, Output, Signature>::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       Record* record) {
  const auto [system_api] = in;
  // Both pointers must be non-null before either enable flag is read. The short-circuit keeps a
  // missing entry or a missing system-API record from being dereferenced.
  const bool present = run_kernel != nullptr && system_api != nullptr;
  return contract::gate(record, present, present && run_kernel->enable != 0 && system_api->enable != 0,
                        contract::WriteDefaults{}, contract::WriteNoop{});
}

// The record's defaults hold the fixed tables; every other field comes from the system-API record.
template <typename Derived, typename Output, typename Signature>
int32_t CodecKernel<Derived, Output, Signature>::stream_constant(const Inputs& in, Output* output) {
  const auto [system_api] = in;
  // The defaults go first because copy_settings then overwrites the fields it carries. Swapping
  // the two calls would erase the caller's settings and leave only the fixed tables.
  set_default_values(output->record());
  Derived::copy_settings(*system_api, output->record());
  return 0;
}

template <typename Derived, typename Output, typename Signature>
int32_t LossyCodecKernel<Derived, Output, Signature>::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&,
                                                            Record* record) {
  // The same writer serves both gate outcomes, so an absent entry and a disabled one each leave
  // the block with enable = 0 and every other field untouched.
  const auto switched_off = [](Record* r) { r->enable = 0; };
  return contract::gate(record, run_kernel != nullptr, contract::enabled(run_kernel), switched_off, switched_off);
}

template <typename Derived, typename Output, typename Signature>
int32_t LossyCodecKernel<Derived, Output, Signature>::switch_off(Output* output) {
  output->record()->enable = 0;
  return 0;
}

}  // namespace rux

// Each lossless codec has a single call pair, the stream-constant compute with a null second
// member. Its copy_settings is generated from that kernel's field list.
#define RUX_CODEC_DEFINE(kernel, FIELDS)                                                               \
  template class rux::CodecKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output,                  \
                                  decltype(jeb_rux_compute_##kernel)>;                                 \
  const std::vector<RuxKernel_##kernel::callPair> RuxKernel_##kernel::mCallPairs{                      \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel##_stream_constant, nullptr}};                     \
  void RuxKernel_##kernel::copy_settings(const jeb_rux_system_api_##kernel##_t& api, Record* record) { \
    RUX_SYSTEM_API_COPY(FIELDS)                                                                        \
  }
// The FIELDS lists from compression.h decide which system-API words copy_settings transfers,
// including the two-element per-stream arrays.
RUX_CODEC_DEFINE(compression, RUX_SYSTEM_API_COMPRESSION_FIELDS)
RUX_CODEC_DEFINE(decompression, RUX_SYSTEM_API_DECOMPRESSION_FIELDS)
#undef RUX_CODEC_DEFINE

#define RUX_LOSSY_CODEC_DEFINE(kernel)                                                     \
  template class rux::LossyCodecKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output, \
                                       decltype(jeb_rux_compute_##kernel)>;                \
  const std::vector<RuxKernel_##kernel::callPair> RuxKernel_##kernel::mCallPairs{          \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel##_stream_constant, nullptr},          \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel, RuxKernel_##kernel::always_changed()}};
RUX_LOSSY_CODEC_DEFINE(lossycomp_1_0)
RUX_LOSSY_CODEC_DEFINE(lossydecomp_1_0)
#undef RUX_LOSSY_CODEC_DEFINE

// The DPCM codec of the raw input path: one fixed code table (the record's defaults), bypassed
// for a present disabled entry or by the tuning.
namespace {
int32_t dpcm(const jeb_isp_vmo_run_kernels* run_kernel, int32_t tuning_bypass, jeb_rux_isp_vmo_dpcm_decode_t* record) {
  if (record == nullptr) return -1;
  set_default_values(record);
  // A missing entry does not force bypass; only a present entry with enable 0 or a non-zero tuning
  // bypass does. For example, run_kernel null with tuning 0 gives bypass 0, and enable 0 with
  // tuning 0 gives bypass 1.
  record->bypass = (run_kernel != nullptr && run_kernel->enable == 0) || tuning_bypass != 0 ? 1 : 0;
  return 0;
}
}  // namespace

int32_t jeb_rux_compute_vmo_dpcm_decode(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_vmo_dpcm_decode_t* dpcm_decode,
                                        jeb_rux_isp_vmo_dpcm_decode_t* record) {
  // An absent tuning record counts as bypass 0, so the outcome then rests on the entry alone.
  return dpcm(run_kernel, dpcm_decode != nullptr ? dpcm_decode->bypass : 0, record);
}

int32_t jeb_rux_compute_vmo_dpcm_encode(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_vmo_dpcm_encode_t* dpcm_encode,
                                        jeb_rux_isp_vmo_dpcm_encode_t* record) {
  return dpcm(run_kernel, dpcm_encode != nullptr ? dpcm_encode->bypass : 0, record);
}

int32_t jeb_rux_compute_comp_spliter(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_comp_spliter_t* record) {
  // A null record fails with -1 and writes nothing; otherwise m_bypass is set to 1 whatever the
  // entry says.
  if (record == nullptr) return -1;
  record->m_bypass = 1;
  return 0;
}

RUX_KERNEL_CLASS_COMPUTE(compression, RuxKernel_compression, 1)
RUX_KERNEL_CLASS_COMPUTE(decompression, RuxKernel_decompression, 1)
RUX_KERNEL_CLASS_COMPUTE(lossycomp_1_0, RuxKernel_lossycomp_1_0, 0)
RUX_KERNEL_CLASS_COMPUTE(lossydecomp_1_0, RuxKernel_lossydecomp_1_0, 0)
