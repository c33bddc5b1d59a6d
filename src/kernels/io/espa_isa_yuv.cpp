/*
 * Fills the ESPA precision-adapter records of the three YUV input kernels. At stream start the
 * record is zeroed, the first three components get the kernel's kStreamShift, and the output
 * resolution is set to 12. Per frame, the shift, clips, chroma offset and range reduction are
 * derived from the entry's input and output depths, the limited-range flag in metadata[2] and the
 * media format's quantisation range. check gates on the entry and the media-format record being
 * present and on the entry being enabled. Each kernel runs the stream-constant call and then a
 * per-frame call marked always changed.
 */
#include "kernels/io/espa_isa_yuv.h"

#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/io/io_common.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/precision_adapters.h"

namespace rux {

namespace {

constexpr int32_t kDefaultDepth = 15;       // an entry without bit depths
constexpr int32_t kChromaOffset = 16384;    // centres the chroma of limited-range data
constexpr int32_t kClipWidest = 32767;      // the clip value fields hold -32767..32767
constexpr uint32_t kLimitedRange = 32;      // quantisation ranges 32 and 48 (bit 4 aside)
// This bit is masked off before comparing with kLimitedRange, so ranges 32 and 48 both count as
// limited.
constexpr uint32_t kRangeVariantBit = 16;

}  // namespace

template <typename Derived, typename Output, typename Signature>
void EspaIsaYuvKernel<Derived, Output, Signature>::write_stream_constant(Record* record) {
  *record = Record{};
  record->Shift_val_comp_0 = record->Shift_val_comp_1 = record->Shift_val_comp_2 = Derived::kStreamShift;
  record->output_resolution = 12;
}

template <typename Derived, typename Output, typename Signature>
int32_t EspaIsaYuvKernel<Derived, Output, Signature>::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                            Record* record) {
  const auto [media_format] = in;
  // One fallback writes the stream-constant setting and the other a fully zeroed record.
  return contract::gate(
      record, run_kernel != nullptr && media_format != nullptr, contract::enabled(run_kernel),
      [](Record* r) { write_stream_constant(r); }, [](Record* r) { *r = Record{}; });
}

template <typename Derived, typename Output, typename Signature>
int32_t EspaIsaYuvKernel<Derived, Output, Signature>::stream_constant(Output* output) {
  write_stream_constant(output->record());
  return 0;
}

template <typename Derived, typename Output, typename Signature>
int32_t EspaIsaYuvKernel<Derived, Output, Signature>::per_frame(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                const Inputs& in, Output* output) {
  // per_frame dereferences run_kernel and media_format without null checks, so both must be
  // present.
  const auto [media_format] = in;
  Record* record = output->record();

  const int32_t out_bpp = io::as_signed(run_kernel->output_bpp);
  const int32_t in_bpp = io::as_signed(run_kernel->input_bpp);
  const int32_t out = out_bpp > 0 ? out_bpp : kDefaultDepth;
  const int32_t in_depth = in_bpp > 0 ? in_bpp : kDefaultDepth;
  // The shift is the input depth minus the output depth, clamped to 0..7. For example, 14 in and
  // 10 out gives 4, 10 in and 14 out gives 0, and 16 in and 8 out gives 7. Missing depths default
  // to 15 each, giving a shift of 0.
  const int32_t shift = io::hold(int64_t{in_depth} - out, 0, 7);
  const int32_t limited = run_kernel->metadata[2] != 0 ? 1 : 0;
  // With full-range data (limited 0), the clip enables, clip maxima, offsets and output resolution
  // are all 0; only the shift and MSB alignment still apply.
  const int32_t clip_max = limited != 0 ? io::low_bits_mask(out, kClipWidest) : 0;
  const int32_t chroma_offset = limited != 0 ? kChromaOffset : 0;

  record->Shift_l_comp_0 = record->Shift_l_comp_1 = record->Shift_l_comp_2 = 0;
  record->Shift_l_comp_3 = record->Shift_l_comp_4 = record->Shift_l_comp_5 = 0;
  record->Shift_val_comp_0 = record->Shift_val_comp_1 = record->Shift_val_comp_2 = shift;
  record->Shift_val_comp_3 = record->Shift_val_comp_4 = record->Shift_val_comp_5 = shift;
  record->Clip_min_comp_0 = record->Clip_min_comp_1 = record->Clip_min_comp_2 = limited;
  record->Clip_min_comp_3 = record->Clip_min_comp_4 = record->Clip_min_comp_5 = limited;
  record->Clip_max_comp_0 = record->Clip_max_comp_1 = record->Clip_max_comp_2 = limited;
  record->Clip_max_comp_3 = record->Clip_max_comp_4 = record->Clip_max_comp_5 = limited;
  record->Offset_comp_0 = record->Offset_comp_1 = record->Offset_comp_3 = record->Offset_comp_4 = 0;
  record->Offset_comp_2 = record->Offset_comp_5 = chroma_offset;
  record->Clip_min_val_0 = record->Clip_min_val_1 = record->Clip_min_val_2 = 0;
  record->Clip_min_val_3 = record->Clip_min_val_4 = record->Clip_min_val_5 = 0;
  record->Clip_max_val_0 = record->Clip_max_val_1 = record->Clip_max_val_2 = clip_max;
  record->Clip_max_val_3 = record->Clip_max_val_4 = record->Clip_max_val_5 = clip_max;
  // A quantisation range of 48 gives 48 & ~16 = 32, so reduction is on; a range of 16 gives 0, so
  // it is off.
  record->range_reduction_en =
      limited != 0 && (media_format->quantization_range & ~kRangeVariantBit) == kLimitedRange ? 1 : 0;
  record->output_resolution = limited != 0 ? out : 0;
  record->MSB_alignment_en = 1;
  return 0;
}

}  // namespace rux

#define RUX_ESPA_ISA_YUV_DEFINE(kernel)                                                    \
  template class rux::EspaIsaYuvKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output, \
                                       decltype(jeb_rux_compute_##kernel)>;                \
  const std::vector<RuxKernel_##kernel::callPair> RuxKernel_##kernel::mCallPairs{          \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel##_stream_constant, nullptr},          \
      {&RuxKernel_##kernel::jeb_wug_compute_##kernel, RuxKernel_##kernel::always_changed()}};
RUX_ESPA_ISA_YUV_DEFINE(espa_isa_yuv_a)
RUX_ESPA_ISA_YUV_DEFINE(espa_isa_yuv_b)
RUX_ESPA_ISA_YUV_DEFINE(espa_isa_yuv_c)
#undef RUX_ESPA_ISA_YUV_DEFINE

RUX_KERNEL_CLASS_COMPUTE(espa_isa_yuv_a, RuxKernel_espa_isa_yuv_a, 1)
RUX_KERNEL_CLASS_COMPUTE(espa_isa_yuv_b, RuxKernel_espa_isa_yuv_b, 1)
RUX_KERNEL_CLASS_COMPUTE(espa_isa_yuv_c, RuxKernel_espa_isa_yuv_c, 1)
