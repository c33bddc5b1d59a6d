// io_buffer_1_1: the io_buffer terminal, version 1.1 (36 kernel identifiers, one per terminal). Its
// record adds the chroma non-duplication location and takes the frame widths as a low 16-bit part
// and a high part (`_msb`).
#pragma once

#include "kernels/io/io_buffer_common.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/kernels/io_kernels.h"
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
