// Padders and packers. The padders add pixels at the start and end of lines when the caller asks
// for a larger image than the input (negative crop margins); the padding-support and vertical
// padding kernels set the window and the padded lines; the packers choose the packing format of
// the stream from the entry's frame format code.
#include <cstdint>

#include "kernels/io/io_common.h"
#include "platform/jeb_log.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/crop_pad_pack.h"
#include "utils/round_and_wrap.h"

namespace rux::io {
namespace {

using rux::numeric::shift_right_arith;
using rux::numeric::wrap_sub;

// Pixels added at the start and end of each line, counted in pairs (a margin of -2p pads p), and
// the output width in pairs. Odd margins are reported but do not stop the block. Without resolution
// information, and for a disabled entry, the padder is off.
template <typename Record>
int32_t jeb_rux_compute_padder(const jeb_isp_vmo_run_kernels* run_kernel, Record* padder) {
  const auto off = [](Record* r) { r->Padder_en = r->sol_pad = r->eol_pad = r->Frame_width = 0; };
  const int32_t status = resolution_gate(run_kernel, padder, off, off);
  if (status != 0) return contract::stage_result(status);
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  const jeb_rectangle& crop = info->input_crop;
  padder->Padder_en = 1;
  if (crop.left % 2 != 0 || crop.right % 2 != 0) jeb_log(0, "JEBRUX: ERROR: Padder: resolution change must be in quads.");
  padder->sol_pad = shift_right_arith(wrap_sub(0, crop.left), 1);
  padder->eol_pad = shift_right_arith(wrap_sub(0, crop.right), 1);
  padder->Frame_width = shift_right_arith(info->output_width, 1);
  return 0;
}

template <typename Record>
int32_t padder_with_format(const jeb_isp_vmo_run_kernels* run_kernel, Record* record, int32_t stream_format) {
  const int32_t result = jeb_rux_compute_padder(run_kernel, record);
  if (result < 0) return result;
  record->Strm_format = stream_format;
  return result;
}

// `%s`: the compute function.
constexpr const char* kPackerNoOutput =
    "JEBRUX: ERROR: packer_isa_yuv: invalid output pointer, %s will now exit with a -1 failure.";

// Packing format by frame format code.
constexpr int32_t kPackerFormat[] = {1, 0, 2, 3, 4};
constexpr uint32_t kPackerFormats = sizeof kPackerFormat / sizeof kPackerFormat[0];

// An enabled packer takes the format of the entry's frame format code; a code without a format
// keeps the default written before.
template <typename Record>
void jeb_rux_compute_packer_isa_yuv_common(const jeb_isp_vmo_run_kernels* run_kernel, Record* common) {
  const uint32_t format = run_kernel->metadata[0];
  if (format < kPackerFormats) common->format = kPackerFormat[format];
}

// The record's defaults, then the common body for an enabled entry, the no-op values for a
// disabled one; nothing more without an entry.
template <typename Record>
int32_t packer_isa_yuv(const char* function, const jeb_isp_vmo_run_kernels* run_kernel, Record* record) {
  const int32_t status =
      defaults_then_gate(record, function, kPackerNoOutput, run_kernel != nullptr, contract::enabled(run_kernel));
  if (status != 0) return contract::stage_result(status);
  jeb_rux_compute_packer_isa_yuv_common(run_kernel, record);
  return 0;
}

}  // namespace
}  // namespace rux::io

#define RUX_PADDER(kernel, stream_format)                                                                         \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::padder_with_format(run_kernel, record, stream_format);                                        \
  }
RUX_PADDER(padder_bayer_a, 1)
RUX_PADDER(padder_yuv_a, 0)
RUX_PADDER(padder_yuv_b, 0)
RUX_PADDER(padder_yuv_c, 0)
#undef RUX_PADDER

// A 2560 x 2560 window without resolution information.
int32_t jeb_rux_compute_vmo_paddingsupport(const jeb_isp_vmo_run_kernels* run_kernel,
                                           const rux::jeb_rux_algo_padding_support_t* padding_support,
                                           jeb_rux_isp_vmo_paddingsupport_t* record) {
  const int32_t status = rux::io::resolution_gate(run_kernel, record, [](jeb_rux_isp_vmo_paddingsupport_t* r) {
    r->m_bypass = 0;
    r->m_xsize = 2560;
    r->m_ysize = 2560;
    r->m_padval = 0;
  });
  if (status != 0) return rux::contract::stage_result(status);
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  const jeb_rectangle& crop = info->input_crop;
  const rux::jeb_rux_algo_padding_support_t tuning = padding_support != nullptr ? *padding_support
                                                                                : rux::jeb_rux_algo_padding_support_t{};
  record->m_bypass = tuning.bypass;
  record->m_xsize = rux::io::inner_size(info->input_width, crop.left, crop.right);
  record->m_ysize = rux::io::inner_size(info->input_height, crop.top, crop.bottom);
  record->m_padval = tuning.padval;
  return 0;
}

int32_t jeb_rux_compute_vertical_padding_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                             const rux::jeb_rux_algo_vertical_padding_1_0_t*,
                                             jeb_rux_isp_vertical_padding_1_0_t* record) {
  if (record == nullptr) return -1;
  const jeb_isp_vmo_resolution_info* info = rux::io::resolution_of(run_kernel);
  const int32_t top = info != nullptr ? info->input_crop.top : 0;
  const int32_t bottom = info != nullptr ? info->input_crop.bottom : 0;
  record->padding_top = top < 0 ? rux::numeric::wrap_sub(0, top) : 0;
  record->padding_bottom = bottom < 0 ? rux::numeric::wrap_sub(0, bottom) : 0;
  return 0;
}

int32_t jeb_rux_compute_packer_isa_bayer_a(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_packer_isa_bayer_a_t* record) {
  if (record == nullptr) return -1;
  record->format = 0;
  return 0;
}

#define RUX_PACKER_ISA_YUV(kernel)                                                                                \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::packer_isa_yuv("jeb_rux_compute_" #kernel, run_kernel, record);                               \
  }
RUX_PACKER_ISA_YUV(packer_isa_yuv_a)
RUX_PACKER_ISA_YUV(packer_isa_yuv_b)
RUX_PACKER_ISA_YUV(packer_isa_yuv_c)
#undef RUX_PACKER_ISA_YUV
