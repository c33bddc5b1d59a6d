// Input and output buffer records. Each configures one buffer or stream terminal of the pipeline:
// frame sizes and output offsets, the terminal's pixel precision adapter (espa_), planes, strides,
// addresses and tiling, compression, queueing and streaming, and the MIPI stream settings.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// io_buffer: one buffer or stream terminal (61 kernel identifiers, each with a record of its own).
// All zero by default but for the counts and sizes that start at 1; no no-op values.
#define RUX_ISP_IO_BUFFER_FIELDS(S, A)                                     \
  S(int32_t, input_width, 0, 65535, 0, keep)                               \
  S(int32_t, input_height, 0, 65535, 0, keep)                              \
  S(int32_t, output_width, 0, 65535, 0, keep)                              \
  S(int32_t, output_height, 0, 65535, 0, keep)                             \
  S(int32_t, x_output_offset, -32768, 32767, 0, keep)                      \
  S(int32_t, y_output_offset, -32768, 32767, 0, keep)                      \
  S(int32_t, use_attributes, 0, 1, 0, keep)                                \
  S(int32_t, espa_luma_shift_left, 0, 1, 0, keep)                          \
  S(int32_t, espa_luma_shift_count, 0, 7, 0, keep)                         \
  S(int32_t, espa_chroma_shift_left, 0, 1, 0, keep)                        \
  S(int32_t, espa_chroma_shift_count, 0, 7, 0, keep)                       \
  S(int32_t, espa_range_reduction_output_resolution, 8, 12, 8, keep)       \
  S(int32_t, espa_range_reduction_enable, 0, 1, 0, keep)                   \
  S(int32_t, espa_luma_clipping_min_enable, 0, 1, 0, keep)                 \
  S(int32_t, espa_luma_clipping_max_enable, 0, 1, 0, keep)                 \
  S(int32_t, espa_chroma_clipping_min_enable, 0, 1, 0, keep)               \
  S(int32_t, espa_chroma_clipping_max_enable, 0, 1, 0, keep)               \
  S(int32_t, espa_luma_clipping_min_value, -32768, 32767, 0, keep)         \
  S(int32_t, espa_luma_clipping_max_value, -32768, 32767, 0, keep)         \
  S(int32_t, espa_luma_offset_value, -32768, 32767, 0, keep)               \
  S(int32_t, espa_chroma_clipping_min_value, -32768, 32767, 0, keep)       \
  S(int32_t, espa_chroma_clipping_max_value, -32768, 32767, 0, keep)       \
  S(int32_t, espa_chroma_offset_value, -32768, 32767, 0, keep)             \
  S(int32_t, espa_enable, 0, 1, 0, keep)                                   \
  S(int32_t, component_precision, 0, 6, 0, keep)                           \
  S(int32_t, unpack_alignment, 0, 1, 0, keep)                              \
  S(int32_t, vertical_ordering_enable, 0, 1, 0, keep)                      \
  S(int32_t, vertical_ordering_sub_line, 0, 31, 0, keep)                   \
  S(int32_t, num_of_queues, 1, 4, 1, keep)                                 \
  S(int32_t, vector_format, 0, 1, 0, keep)                                 \
  S(int32_t, tile_mode, 0, 1, 0, keep)                                     \
  S(int32_t, tiling_type, 0, 1, 0, keep)                                   \
  S(int32_t, compression_mode, 0, 1, 0, keep)                              \
  S(int32_t, buffer_1d_enable, 0, 1, 0, keep)                              \
  S(int32_t, num_of_planes, 1, 4, 1, keep)                                 \
  A(uint32_t, plane_stride, 3, 0, 4294967295u, all(0), keep)               \
  A(uint32_t, plane_offset_start_address, 3, 0, 4294967295u, all(0), keep) \
  A(uint32_t, plane_offset_end_address, 3, 0, 4294967295u, all(0), keep)   \
  A(int32_t, plane_tile_width, 3, 0, 255, all(0), keep)                    \
  A(int32_t, plane_tile_height, 3, 0, 255, all(0), keep)                   \
  S(int32_t, chroma_planes_order, 0, 1, 0, keep)                           \
  S(int32_t, chroma_duplication, 0, 1, 0, keep)                            \
  S(int32_t, onep_pixel_order, 0, 1, 0, keep)                              \
  S(int32_t, zlr_transaction_enable, 0, 1, 0, keep)                        \
  S(int32_t, streaming_mode, 0, 7, 0, keep)                                \
  S(int32_t, streaming_sw_managed, 0, 1, 0, keep)                          \
  S(int32_t, local_link_id, 0, 15, 0, keep)                                \
  S(int32_t, stride_ratio, 0, 128, 0, keep)                                \
  S(int32_t, granularity_pointer_update, 0, 8192, 0, keep)                 \
  S(uint32_t, max_stride, 0, 4294967295u, 0, keep)                         \
  S(int32_t, block_width, 0, 65535, 0, keep)                               \
  S(int32_t, block_height, 0, 65535, 0, keep)                              \
  S(int32_t, first_row_blocks_height, 0, 65535, 0, keep)                   \
  S(int32_t, last_row_blocks_height, 0, 65535, 0, keep)                    \
  A(int32_t, plane_max_burst_size, 3, 1, 16, all(1), keep)                 \
  A(int32_t, plane_horiz_subsample_config, 3, 0, 1, all(0), keep)          \
  A(int32_t, plane_vert_subsample_config, 3, 0, 1, all(0), keep)           \
  A(int32_t, plane_zlr_granularity, 3, 0, 1, all(0), keep)                 \
  S(int32_t, progress_message_line, 0, 65535, 0, keep)                     \
  S(int32_t, pace_message_ref_line, 0, 65535, 0, keep)                     \
  S(int32_t, pace_message_pace_line, 0, 65535, 0, keep)                    \
  S(int32_t, component_in_valid_pixel, 0, 3, 0, keep)                      \
  S(int32_t, pixels_in_valid_cycle, 0, 32, 0, keep)                        \
  S(int32_t, subsample_YUV444_to_YUV422, 0, 1, 0, keep)                    \
  S(int32_t, middle_ack_line_number, 0, 65535, 0, keep)                    \
  S(int32_t, middle_ack_enable, 0, 1, 0, keep)                             \
  S(int32_t, middle_ack_mode_stall, 0, 1, 0, keep)                         \
  S(int32_t, stream_dt, 0, 63, 0, keep)                                    \
  S(int32_t, stream_vc, 0, 15, 0, keep)                                    \
  S(int32_t, proc_ff_bypass, 0, 1, 0, keep)                                \
  S(int32_t, dpa_bypass, 0, 1, 0, keep)                                    \
  S(int32_t, stream_dt_for_mipi_packet, 0, 63, 0, keep)                    \
  S(int32_t, arbiter_pin, 0, 15, 0, keep)                                  \
  S(int32_t, user_reserved, 0, 15, 0, keep)                                \
  S(int32_t, aligner_data_size, 0, 65535, 0, keep)                         \
  S(int32_t, mipi_csi_eof, 0, 1, 0, keep)                                  \
  S(int32_t, ppc, 1, 2, 1, keep)                                           \
  S(int32_t, stream_wc, 0, 65535, 0, keep)                                 \
  S(uint32_t, max_credits, 0, 4294967295u, 0, keep)                        \
  S(int32_t, reserved_0_0, 0, 255, 0, keep)                                \
  S(int32_t, reserved_0_1, 0, 255, 0, keep)                                \
  S(int32_t, reserved_0_2, 0, 255, 0, keep)                                \
  S(int32_t, reserved_0_3, 0, 255, 0, keep)                                \
  S(int32_t, reserved_1_0, 0, 255, 0, keep)                                \
  S(int32_t, reserved_1_1, 0, 255, 0, keep)                                \
  S(int32_t, reserved_1_2, 0, 255, 0, keep)                                \
  S(int32_t, reserved_1_3, 0, 255, 0, keep)
// The 420 matches 105 four-byte fields. There are 35 scalars up to num_of_planes and five
// three-entry plane arrays (15), then 14 scalars up to last_row_blocks_height and four three-entry
// plane arrays (12), then 21 scalars up to max_credits and 8 reserved fields. io_buffer_1_1
// appends three more, giving 108 × 4 = 432. The uint32_t strides, plane addresses, max_stride and
// max_credits span the full unsigned range. The defaults that aren't zero are num_of_queues,
// num_of_planes, ppc, plane_max_burst_size and espa_range_reduction_output_resolution (8), and
// each sits at its field's lower bound.
RUX_ISP_RECORD_TYPE(io_buffer, RUX_ISP_IO_BUFFER_FIELDS, 420)

// io_buffer_1_1: the io_buffer fields, then the chroma location and the width MSBs (36 kernel
// identifiers); no no-op values.
#define RUX_ISP_IO_BUFFER_1_1_FIELDS(S, A)                   \
  RUX_ISP_IO_BUFFER_FIELDS(S, A)                             \
  S(int32_t, chroma_non_duplication_location, 0, 1, 0, keep) \
  S(int32_t, input_width_msb, 0, 15, 0, keep)                \
  S(int32_t, output_width_msb, 0, 15, 0, keep)
RUX_ISP_RECORD_TYPE(io_buffer_1_1, RUX_ISP_IO_BUFFER_1_1_FIELDS, 432)
