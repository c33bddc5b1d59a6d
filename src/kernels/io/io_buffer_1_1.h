// io_buffer_1_1: the io_buffer terminal, version 1.1 (36 kernel identifiers, one per terminal). Its
// record adds the chroma non-duplication location and takes the frame widths as a low 16-bit part
// and a high part (`_msb`).
#pragma once

#include "kernels/io/io_buffer_common.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernels/io_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/buffers.h"

// System-API record of io_buffer_1_1 (block identifier 56474, block size 144): the io_buffer
// record with `chroma_non_duplication_location` inserted at offset 15, which moves the fields up
// to offset 31 by one byte.
#define RUX_SYSTEM_API_IO_BUFFER_1_1_FIELDS(C, CA, E, P) \
  RUX_SYSTEM_API_IO_BUFFER_HEAD(C, CA, E, P)             \
  C(15, uint8_t, chroma_non_duplication_location)        \
  C(16, uint8_t, chroma_planes_order)                    \
  C(17, uint8_t, component_in_valid_pixel)               \
  C(18, uint8_t, component_precision)                    \
  C(19, uint8_t, compression_mode)                       \
  C(20, uint8_t, dpa_bypass)                             \
  P(21, 1)                                               \
  C(22, uint16_t, first_row_blocks_height)               \
  C(24, uint16_t, granularity_pointer_update)            \
  E(26, uint8_t, input_chroma_signed)                    \
  E(27, uint8_t, input_luma_signed)                      \
  C(28, uint16_t, last_row_blocks_height)                \
  C(30, uint8_t, local_link_id)                          \
  E(31, uint8_t, luma_apply_offset)                      \
  RUX_SYSTEM_API_IO_BUFFER_TAIL(C, CA, E, P)
RUX_SYSTEM_API_RECORD_TYPE(io_buffer_1_1, RUX_SYSTEM_API_IO_BUFFER_1_1_FIELDS, 140)

namespace rux {

// Output object of io_buffer_1_1: the record and one accessor pair per record field.
class RUX_EXPORT jeb_rux_io_buffer_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_io_buffer_1_1_t)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_IO_BUFFER_1_1_FIELDS)
};

}  // namespace rux

class RuxKernel_io_buffer_1_1 : public rux::IoBufferKernel<RuxKernel_io_buffer_1_1, rux::jeb_rux_io_buffer_1_1_output,
                                                           decltype(jeb_rux_compute_io_buffer_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_io_buffer_1_1)
 public:
  // Its failures are reported with the io_buffer texts.
  static constexpr const char* kKernelName = "io_buffer";
  static const quz::vector<callPair, 1> mCallPairs;

  int32_t jeb_wug_compute_io_buffer_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                        OutputType* output);

  static void write_widths(jeb_rux_isp_io_buffer_1_1_t* record, int32_t input_width, int32_t output_width);
  static void copy_settings(const jeb_rux_system_api_io_buffer_1_1_t& api, jeb_rux_isp_io_buffer_1_1_t* record);
};
