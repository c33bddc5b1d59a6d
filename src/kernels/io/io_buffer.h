// io_buffer: the buffer or stream terminal through which pixel data enters or leaves a processing
// unit (61 kernel identifiers, one per terminal). The caller's system-API record describes the
// terminal; the kernel adds the frame sizes and works out the terminal's ESPA.
#pragma once

#include "kernels/io/io_buffer_common.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernels/io_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/buffers.h"

// System-API record of io_buffer (block identifier 47777, block size 144).
#define RUX_SYSTEM_API_IO_BUFFER_FIELDS(C, CA, E, P) \
  RUX_SYSTEM_API_IO_BUFFER_HEAD(C, CA, E, P)         \
  C(15, uint8_t, chroma_planes_order)                \
  C(16, uint8_t, component_in_valid_pixel)           \
  C(17, uint8_t, component_precision)                \
  C(18, uint8_t, compression_mode)                   \
  C(19, uint8_t, dpa_bypass)                         \
  C(20, uint16_t, first_row_blocks_height)           \
  C(22, uint16_t, granularity_pointer_update)        \
  E(24, uint8_t, input_chroma_signed)                \
  E(25, uint8_t, input_luma_signed)                  \
  C(26, uint16_t, last_row_blocks_height)            \
  C(28, uint8_t, local_link_id)                      \
  E(29, uint8_t, luma_apply_offset)                  \
  P(30, 2)                                           \
  RUX_SYSTEM_API_IO_BUFFER_TAIL(C, CA, E, P)
RUX_SYSTEM_API_RECORD_TYPE(io_buffer, RUX_SYSTEM_API_IO_BUFFER_FIELDS, 140)

namespace rux {

// Output object of io_buffer: the record and one accessor pair per record field.
class RUX_EXPORT jeb_rux_io_buffer_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_io_buffer_t)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_IO_BUFFER_FIELDS)
};

class RuxKernel_io_buffer
    : public IoBufferKernel<RuxKernel_io_buffer, jeb_rux_io_buffer_output, decltype(jeb_rux_compute_io_buffer)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_io_buffer)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  int32_t jeb_wug_compute_io_buffer_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                    OutputType* output);

  static void write_widths(jeb_rux_isp_io_buffer_t* record, int32_t input_width, int32_t output_width);
  static void copy_settings(const jeb_rux_system_api_io_buffer_t& api, jeb_rux_isp_io_buffer_t* record);
};

}  // namespace rux
