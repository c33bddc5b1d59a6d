#include "kernels/io/compression.h"

#include "kernels/io/io_stage.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/compression_stream.h"

namespace rux {

template <typename Derived, typename Output, typename SystemApi>
int32_t CodecKernel<Derived, Output, SystemApi>::validate_params(const jeb_isp_vmo_run_kernels* run_kernels,
                                                                 const SystemApi* system_api, Output* output) {
  const bool present = run_kernels != nullptr && system_api != nullptr;
  return rux_io::validate_stage(
      Derived::kName, output, present, present && run_kernels->enable != 0 && system_api->enable != 0,
      [](Record* record) { set_default_values(record); }, [](Record* record) { set_ineffective_values(record); });
}

// The record's defaults hold the fixed tables; every other field comes from the system-API record.
template <typename Derived, typename Output, typename SystemApi>
int32_t CodecKernel<Derived, Output, SystemApi>::stream_constant(const jeb_isp_vmo_run_kernels* run_kernels,
                                                                 const SystemApi* system_api, Output* output) {
  const int32_t status = validate_params(run_kernels, system_api, output);
  if (status != 0) return rux_io::stage_result(status);
  set_default_values(output->record());
  Derived::copy_settings(*system_api, output->record());
  return 0;
}

template <typename Derived, typename Output>
int32_t LossyCodecKernel<Derived, Output>::validate_params(const jeb_isp_vmo_run_kernels* run_kernels,
                                                           Output* output) {
  const auto switched_off = [](typename Output::record_type* record) { record->enable = 0; };
  return rux_io::validate_stage(Derived::kName, output, run_kernels != nullptr,
                                run_kernels != nullptr && run_kernels->enable != 0, switched_off, switched_off);
}

template <typename Derived, typename Output>
int32_t LossyCodecKernel<Derived, Output>::switch_off(const jeb_isp_vmo_run_kernels* run_kernels, Output* output) {
  const int32_t status = validate_params(run_kernels, output);
  if (status != 0) return rux_io::stage_result(status);
  output->record()->enable = 0;
  return 0;
}

template class CodecKernel<RuxKernel_compression, jeb_rux_compression_output, jeb_rux_system_api_compression_t>;
template class CodecKernel<RuxKernel_decompression, jeb_rux_decompression_output, jeb_rux_system_api_decompression_t>;
template class LossyCodecKernel<RuxKernel_lossycomp_1_0, jeb_rux_lossycomp_1_0_output>;
template class LossyCodecKernel<RuxKernel_lossydecomp_1_0, jeb_rux_lossydecomp_1_0_output>;

}  // namespace rux

#define RUX_CODEC_DEFINE(kernel, FIELDS)                                                                         \
  const quz::vector<RuxKernel_##kernel::callPair, 1> RuxKernel_##kernel::mCallPairs{                            \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel##_stream_constant, nullptr}};                              \
  int32_t RuxKernel_##kernel::jeb_wug_compute_##kernel##_stream_constant(const jeb_isp_vmo_run_kernels* run_kernels, \
                                                                         const Inputs& in, OutputType* output) {    \
    const auto [system_api] = in;                                                                               \
    return stream_constant(run_kernels, system_api, output);                                                    \
  }                                                                                                             \
  void RuxKernel_##kernel::copy_settings(const jeb_rux_system_api_##kernel##_t& api, Record* record) {          \
    RUX_SYSTEM_API_COPY(FIELDS)                                                                                 \
  }                                                                                                             \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernels,                                  \
                                   const jeb_rux_system_api_##kernel##_t* system_api,                           \
                                   jeb_rux_isp_##kernel##_t* record) {                                          \
    return RuxKernel_##kernel::run_stages(#kernel, run_kernels, {system_api}, record);                          \
  }
RUX_CODEC_DEFINE(compression, RUX_SYSTEM_API_COMPRESSION_FIELDS)
RUX_CODEC_DEFINE(decompression, RUX_SYSTEM_API_DECOMPRESSION_FIELDS)
#undef RUX_CODEC_DEFINE

#define RUX_LOSSY_CODEC_DEFINE(kernel)                                                                           \
  const quz::vector<RuxKernel_##kernel::callPair, 2> RuxKernel_##kernel::mCallPairs{                            \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel##_stream_constant, nullptr},                               \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel, &RuxKernel_##kernel::isChanged_##kernel}};                \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernels, jeb_rux_isp_##kernel##_t* record) { \
    return RuxKernel_##kernel::run_stages(#kernel, run_kernels, {}, record);                                    \
  }
RUX_LOSSY_CODEC_DEFINE(lossycomp_1_0)
RUX_LOSSY_CODEC_DEFINE(lossydecomp_1_0)
#undef RUX_LOSSY_CODEC_DEFINE

// The DPCM codec of the raw input path: one fixed code table (the record's defaults), bypassed
// for a present disabled entry or by the tuning.
namespace {
int32_t dpcm(const jeb_isp_vmo_run_kernels* run_kernels, int32_t tuning_bypass, jeb_rux_isp_vmo_dpcm_decode_t* record) {
  if (record == nullptr) return -1;
  set_default_values(record);
  record->bypass = (run_kernels != nullptr && run_kernels->enable == 0) || tuning_bypass != 0 ? 1 : 0;
  return 0;
}
}  // namespace

int32_t jeb_rux_compute_vmo_dpcm_decode(const jeb_isp_vmo_run_kernels* run_kernels,
                                        const rux::jeb_rux_algo_vmo_dpcm_decode_t* dpcm_decode,
                                        jeb_rux_isp_vmo_dpcm_decode_t* record) {
  return dpcm(run_kernels, dpcm_decode != nullptr ? dpcm_decode->bypass : 0, record);
}

int32_t jeb_rux_compute_vmo_dpcm_encode(const jeb_isp_vmo_run_kernels* run_kernels,
                                        const rux::jeb_rux_algo_vmo_dpcm_encode_t* dpcm_encode,
                                        jeb_rux_isp_vmo_dpcm_encode_t* record) {
  return dpcm(run_kernels, dpcm_encode != nullptr ? dpcm_encode->bypass : 0, record);
}

int32_t jeb_rux_compute_comp_spliter(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_comp_spliter_t* record) {
  if (record == nullptr) return -1;
  record->m_bypass = 1;
  return 0;
}
