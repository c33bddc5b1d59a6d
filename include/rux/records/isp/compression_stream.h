// Compression, stream and control records: (de)compression and its quanta tables, DPCM, the
// conversion kernel, the dol mapper and parser, the input-system drainer, NV12 reader and writer,
// stream-to-memory, and the call and debug information records.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_call_info_t (kernel identifier 28030): 8 bytes, 1 fields.
#define RUX_ISP_CALL_INFO_FIELDS(S, A)                    \
  A(int32_t, timestamp, 2, 0, 2147483647, all(0), all(0))
// The two timestamp slots are bounded to 0..2147483647, the largest int32_t, so negative values
// fall outside the range. Two slots × 4 bytes give the 8 passed here. The default and the no-op
// value are both all(0), so the no-op record and the default record hold the same contents.
RUX_ISP_RECORD_TYPE(call_info, RUX_ISP_CALL_INFO_FIELDS, 8)

// jeb_rux_isp_comp_spliter_t (kernel identifier 35257): 4 bytes, 1 fields.
#define RUX_ISP_COMP_SPLITER_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(comp_spliter, RUX_ISP_COMP_SPLITER_FIELDS, 4)

// jeb_rux_isp_compression_t (kernel identifier 58827): 732 bytes, 26 fields.
#define RUX_ISP_COMPRESSION_FIELDS(S, A)                                 \
  S(int32_t, enable, 0, 1, 0, 0)                                         \
  A(int32_t, cmp_enable, 2, 0, 1, all(0), all(0))                        \
  A(int32_t, max_quanta_8b_y, 20, 0, 64, table(kMaxQuanta8bY), keep)     \
  A(int32_t, max_quanta_8b_uv, 20, 0, 64, table(kMaxQuanta8bUv), keep)   \
  A(int32_t, max_quanta_10b_y, 24, 0, 64, table(kMaxQuanta10bY), keep)   \
  A(int32_t, max_quanta_10b_uv, 24, 0, 64, table(kMaxQuanta10bUv), keep) \
  A(int32_t, max_quanta_12b_y, 28, 0, 64, table(kMaxQuanta12bY), keep)   \
  A(int32_t, max_quanta_12b_uv, 28, 0, 64, table(kMaxQuanta12bUv), keep) \
  A(int32_t, lossy_cfg, 2, 0, 1, all(0), keep)                           \
  A(int32_t, fp_comp_enable, 2, 0, 1, all(0), keep)                      \
  A(int32_t, bitdepth, 2, 0, 2, all(0), keep)                            \
  A(int32_t, fp_cmp_ratio, 2, 0, 64, all(0), keep)                       \
  A(int32_t, src_stride, 2, 0, 1048575, all(0), keep)                    \
  A(int32_t, bw_cmp_ratio_plus, 2, 0, 127, all(0), keep)                 \
  A(int32_t, bw_cmp_ratio_minus, 2, 0, 127, all(0), keep)                \
  A(int32_t, bw_inst_upper, 2, 0, 127, all(0), keep)                     \
  A(int32_t, bw_inst_lower, 2, 0, 127, all(0), keep)                     \
  A(int32_t, init_history, 2, 0, 255, all(0), keep)                      \
  A(int32_t, init_qp, 2, 0, 31, all(0), keep)                            \
  A(int32_t, min_qp, 2, 0, 31, all(0), keep)                             \
  A(int32_t, max_qp, 2, 0, 31, all(0), keep)                             \
  A(int32_t, ma_win_size, 2, 0, 2, all(0), keep)                         \
  A(int32_t, max_qp_inc, 2, 0, 8, all(0), keep)                          \
  A(int32_t, max_qp_dec, 2, 0, 8, all(0), keep)                          \
  A(int32_t, qp_inc_rst_val, 2, 0, 4, all(0), keep)                      \
  A(int32_t, fp_guard_band_log, 2, 0, 11, all(0), keep)
RUX_ISP_RECORD_TYPE(compression, RUX_ISP_COMPRESSION_FIELDS, 732)

// jeb_rux_isp_cvt_1_0_t (kernel identifier 32427): 92 bytes, 15 fields.
#define RUX_ISP_CVT_1_0_FIELDS(S, A)                                             \
  S(int32_t, enable, 0, 1, 1, 0)                                                 \
  S(int32_t, enable_upsample, 0, 1, 0, 0)                                        \
  S(int32_t, enable_downsample, 0, 1, 0, 0)                                      \
  S(int32_t, enable_csc, 0, 1, 0, 0)                                             \
  S(int32_t, enable_vertical_decimation, 0, 1, 0, 0)                             \
  S(int32_t, enable_horizontal_decimation, 0, 1, 0, 0)                           \
  S(int32_t, enable_shuffle, 0, 1, 0, 0)                                         \
  A(int32_t, csc_matrix, 9, -16383, 16383, table(kCscMatrix), table(kCscMatrix)) \
  S(int32_t, shuffle_map_component_0, 0, 5, 0, 0)                                \
  S(int32_t, shuffle_map_component_1, 0, 5, 0, 0)                                \
  S(int32_t, shuffle_map_component_2, 0, 5, 0, 0)                                \
  S(int32_t, shuffle_map_component_3, 0, 5, 0, 0)                                \
  S(int32_t, shuffle_map_component_4, 0, 5, 0, 0)                                \
  S(int32_t, shuffle_map_component_5, 0, 5, 0, 0)                                \
  S(int32_t, decimation_type, 0, 3, 0, 0)
RUX_ISP_RECORD_TYPE(cvt_1_0, RUX_ISP_CVT_1_0_FIELDS, 92)

// jeb_rux_isp_debug_info_t (kernel identifier 12967): 4 bytes, 1 fields.
#define RUX_ISP_DEBUG_INFO_FIELDS(S, A)           \
  S(int32_t, output_data_id, 0, 2147483647, 0, 0)
RUX_ISP_RECORD_TYPE(debug_info, RUX_ISP_DEBUG_INFO_FIELDS, 4)

// jeb_rux_isp_decompression_t (kernel identifier 44892): 52 bytes, 7 fields.
#define RUX_ISP_DECOMPRESSION_FIELDS(S, A)            \
  S(int32_t, enable, 0, 1, 0, 0)                      \
  A(int32_t, cmp_enable, 2, 0, 1, all(0), all(0))     \
  A(int32_t, lossy_cfg, 2, 0, 1, all(0), keep)        \
  A(int32_t, fp_comp_enable, 2, 0, 1, all(0), keep)   \
  A(int32_t, bitdepth, 2, 0, 2, all(0), keep)         \
  A(int32_t, fp_cmp_ratio, 2, 0, 64, all(0), keep)    \
  A(int32_t, src_stride, 2, 0, 1048575, all(0), keep)
RUX_ISP_RECORD_TYPE(decompression, RUX_ISP_DECOMPRESSION_FIELDS, 52)

// jeb_rux_isp_dol_mapper_t (kernel identifier 17361): 76 bytes, 4 fields.
#define RUX_ISP_DOL_MAPPER_FIELDS(S, A)                    \
  S(int32_t, bypass, 0, 1, 0, 0)                           \
  S(int32_t, exposures, 1, 4, 3, 0)                        \
  A(int32_t, mapping, 16, -1, 64, table(kMapping), all(0)) \
  S(int32_t, mode, 0, 2, 2, 0)
RUX_ISP_RECORD_TYPE(dol_mapper, RUX_ISP_DOL_MAPPER_FIELDS, 76)

// jeb_rux_isp_dol_parser_t (kernel identifier 44843): 20 bytes, 5 fields.
#define RUX_ISP_DOL_PARSER_FIELDS(S, A)            \
  S(int32_t, vbp, 8, 86, 86, keep)                 \
  S(int32_t, crop_x, 0, 65536, 15, keep)           \
  S(int32_t, crop_y, 0, 65536, 14, keep)           \
  S(int32_t, cropped_width, 0, 65536, 3840, keep)  \
  S(int32_t, cropped_height, 0, 65536, 2160, keep)
RUX_ISP_RECORD_TYPE(dol_parser, RUX_ISP_DOL_PARSER_FIELDS, 20)

// jeb_rux_isp_input_system_drainer_t (kernel identifiers 11470, 50407 and 55449): 20 bytes, 5 fields.
#define RUX_ISP_INPUT_SYSTEM_DRAINER_FIELDS(S, A) \
  S(int32_t, binning_bayer_enable, 0, 1, 0, 0)    \
  S(int32_t, binning_4cell_enable, 0, 1, 0, 0)    \
  S(int32_t, crop_enable, 0, 1, 0, 0)             \
  S(int32_t, crop_line_top, 0, 16383, 0, 0)       \
  S(int32_t, crop_line_bot, 0, 16383, 0, 0)
RUX_ISP_RECORD_TYPE(input_system_drainer, RUX_ISP_INPUT_SYSTEM_DRAINER_FIELDS, 20)

// jeb_rux_isp_lossycomp_1_0_t (kernel identifier 62606): 4 bytes, 1 fields.
#define RUX_ISP_LOSSYCOMP_1_0_FIELDS(S, A) \
  S(int32_t, enable, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(lossycomp_1_0, RUX_ISP_LOSSYCOMP_1_0_FIELDS, 4)

// jeb_rux_isp_lossydecomp_1_0_t (kernel identifier 41948): 4 bytes, 1 fields.
#define RUX_ISP_LOSSYDECOMP_1_0_FIELDS(S, A) \
  S(int32_t, enable, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(lossydecomp_1_0, RUX_ISP_LOSSYDECOMP_1_0_FIELDS, 4)

// jeb_rux_isp_nv12reader_t (kernel identifier 27990): 20 bytes, 5 fields.
#define RUX_ISP_NV12READER_FIELDS(S, A)           \
  S(int32_t, im_width, 1, 32767, 1, 0)            \
  S(int32_t, im_height, 1, 32767, 1, 0)           \
  S(int32_t, input_bpp, 8, 12, 12, 0)             \
  S(int32_t, output_bpp, 8, 12, 12, 0)            \
  S(int32_t, input_pixel_container, 8, 16, 16, 0)
RUX_ISP_RECORD_TYPE(nv12reader, RUX_ISP_NV12READER_FIELDS, 20)

// jeb_rux_isp_nv12writer_t (kernel identifier 15697): 8 bytes, 2 fields.
#define RUX_ISP_NV12WRITER_FIELDS(S, A)           \
  S(int32_t, output_bpp, 8, 12, 12, 0)            \
  S(int32_t, input_pixel_container, 8, 16, 16, 0)
RUX_ISP_RECORD_TYPE(nv12writer, RUX_ISP_NV12WRITER_FIELDS, 8)

// jeb_rux_isp_stream2mmio_t (kernel identifier 33280): 8 bytes, 2 fields.
#define RUX_ISP_STREAM2MMIO_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 0, 0)       \
  S(int32_t, m_TopCrop, 0, 65535, 0, 0)
RUX_ISP_RECORD_TYPE(stream2mmio, RUX_ISP_STREAM2MMIO_FIELDS, 8)

// jeb_rux_isp_stream2mmio_b_t (kernel identifier 10400): 8 bytes, 2 fields.
#define RUX_ISP_STREAM2MMIO_B_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 0, 0)         \
  S(int32_t, m_TopCrop, 0, 65535, 0, 0)
RUX_ISP_RECORD_TYPE(stream2mmio_b, RUX_ISP_STREAM2MMIO_B_FIELDS, 8)

// jeb_rux_isp_stream2mmio_c_t (kernel identifier 30373): 8 bytes, 2 fields.
#define RUX_ISP_STREAM2MMIO_C_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 0, 0)         \
  S(int32_t, m_TopCrop, 0, 65535, 0, 0)
RUX_ISP_RECORD_TYPE(stream2mmio_c, RUX_ISP_STREAM2MMIO_C_FIELDS, 8)

// jeb_rux_isp_vmo_dpcm_decode_t (kernel identifier 16046): 132 bytes, 8 fields.
#define RUX_ISP_VMO_DPCM_DECODE_FIELDS(S, A)                \
  S(int32_t, first_pix_res, 8, 10, 10, keep)                \
  S(int32_t, bypass, 0, 1, 0, keep)                         \
  A(int32_t, code, 6, 0, 255, table(kCode), keep)           \
  A(int32_t, codethr, 6, 0, 4095, table(kCodethr), keep)    \
  A(int32_t, codemask, 6, 0, 255, table(kCodemask), keep)   \
  A(int32_t, valuemask, 6, 0, 255, table(kValuemask), keep) \
  A(int32_t, signmask, 6, 0, 255, table(kSignmask), keep)   \
  S(int32_t, lowresthrnum, 0, 4, 2, keep)
RUX_ISP_RECORD_TYPE(vmo_dpcm_decode, RUX_ISP_VMO_DPCM_DECODE_FIELDS, 132)

// jeb_rux_isp_vmo_dpcm_encode_t (kernel identifier 11653): the layout and ranges of jeb_rux_isp_vmo_dpcm_decode_t.
RUX_ISP_ALIAS_TYPE(vmo_dpcm_encode, vmo_dpcm_decode)

// jeb_rux_isp_vmo_rynr_collector_t (kernel identifier 28476): 4 bytes, 1 fields.
#define RUX_ISP_VMO_RYNR_COLLECTOR_FIELDS(S, A) \
  S(int32_t, input_pin, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(vmo_rynr_collector, RUX_ISP_VMO_RYNR_COLLECTOR_FIELDS, 4)

// jeb_rux_isp_vmo_rynr_splitter_t (kernel identifier 61356): 4 bytes, 1 fields.
#define RUX_ISP_VMO_RYNR_SPLITTER_FIELDS(S, A) \
  S(int32_t, input_pin, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(vmo_rynr_splitter, RUX_ISP_VMO_RYNR_SPLITTER_FIELDS, 4)
