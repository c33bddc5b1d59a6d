// io_buffer: the buffer or stream terminal through which pixel data enters or leaves a processing
// unit (61 kernel identifiers, one per terminal). The caller's system-API record describes the
// terminal; the kernel adds the frame sizes and works out the terminal's ESPA.
#pragma once

#include "kernels/io/io_buffer_common.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/kernels/io_kernels.h"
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
