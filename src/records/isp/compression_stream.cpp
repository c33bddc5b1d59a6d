// Compression, stream and control records: (de)compression and its quanta tables, DPCM, the
// conversion kernel, the dol mapper and parser, the input-system drainer, NV12 reader and writer,
// stream-to-memory, and the call and debug information records.
#include "rux/records/isp/compression_stream.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default of max_quanta_8b_y.
constexpr int32_t kMaxQuanta8bY[20] = {
    64, 64, 64, 64, 64, 62, 58, 56, 52, 50, 46, 44, 41, 39, 35, 33, 29, 27, 24, 21
};

// Default of max_quanta_8b_uv.
constexpr int32_t kMaxQuanta8bUv[20] = {
    64, 64, 64, 64, 63, 61, 57, 55, 52, 50, 46, 44, 41, 39, 35, 33, 29, 28, 24, 21
};

// Default of max_quanta_10b_y.
constexpr int32_t kMaxQuanta10bY[24] = {
    50, 50, 50, 46, 44, 43, 41, 40, 38, 37, 35, 34, 33, 32, 30, 29, 27, 26, 24, 23, 22, 21, 19, 18
};

// Default of max_quanta_10b_uv.
constexpr int32_t kMaxQuanta10bUv[24] = {
    50, 50, 50, 45, 43, 42, 41, 40, 38, 38, 36, 34, 32, 31, 29, 29, 27, 26, 24, 23, 21, 20, 19, 18
};

// Default of max_quanta_12b_y.
constexpr int32_t kMaxQuanta12bY[28] = {
    57, 57, 57, 53, 51, 50, 48, 47, 46, 45, 43, 42, 40, 39, 37, 36, 35, 34, 32, 31, 29, 28, 26, 25,
    23, 22, 21, 20
};

// Default of max_quanta_12b_uv.
constexpr int32_t kMaxQuanta12bUv[28] = {
    58, 58, 58, 53, 51, 50, 48, 47, 45, 44, 42, 41, 40, 39, 37, 36, 34, 33, 31, 30, 28, 28, 26, 25,
    23, 22, 20, 20
};

// Default and no-op value of csc_matrix.
constexpr int32_t kCscMatrix[9] = {
    2048, 0, 0, 0, 2048, 0, 0, 0, 2048
};

// Default of mapping.
constexpr int32_t kMapping[16] = {
    0, 1, 16, 33, 4, 21, 36, 32, 0, 1, 16, 33, 4, 21, 36, 32
};

// Default of code.
constexpr int32_t kCode[6] = {
    0, 96, 64, 32, 16, 128
};

// Default of codethr.
constexpr int32_t kCodethr[6] = {
    8, 40, 104, 232, 344, 0
};

// Default of codemask.
constexpr int32_t kCodemask[6] = {
    240, 224, 224, 224, 240, 5
};

// Default of valuemask.
constexpr int32_t kValuemask[6] = {
    7, 15, 15, 15, 7, 127
};

// Default of signmask.
constexpr int32_t kSignmask[6] = {
    8, 16, 16, 16, 8, 64
};

}  // namespace

RUX_ISP_RECORD_OPS(call_info, RUX_ISP_CALL_INFO_FIELDS)
RUX_ISP_RECORD_OPS(comp_spliter, RUX_ISP_COMP_SPLITER_FIELDS)
RUX_ISP_RECORD_OPS(compression, RUX_ISP_COMPRESSION_FIELDS)
RUX_ISP_RECORD_OPS(cvt_1_0, RUX_ISP_CVT_1_0_FIELDS)
RUX_ISP_RECORD_OPS(debug_info, RUX_ISP_DEBUG_INFO_FIELDS)
RUX_ISP_RECORD_OPS(decompression, RUX_ISP_DECOMPRESSION_FIELDS)
RUX_ISP_RECORD_OPS(dol_mapper, RUX_ISP_DOL_MAPPER_FIELDS)
RUX_ISP_RECORD_OPS(dol_parser, RUX_ISP_DOL_PARSER_FIELDS)
RUX_ISP_RECORD_OPS(input_system_drainer, RUX_ISP_INPUT_SYSTEM_DRAINER_FIELDS)
RUX_ISP_RECORD_OPS(lossycomp_1_0, RUX_ISP_LOSSYCOMP_1_0_FIELDS)
RUX_ISP_RECORD_OPS(lossydecomp_1_0, RUX_ISP_LOSSYDECOMP_1_0_FIELDS)
RUX_ISP_RECORD_OPS(nv12reader, RUX_ISP_NV12READER_FIELDS)
RUX_ISP_RECORD_OPS(nv12writer, RUX_ISP_NV12WRITER_FIELDS)
RUX_ISP_RECORD_OPS(stream2mmio, RUX_ISP_STREAM2MMIO_FIELDS)
RUX_ISP_RECORD_OPS(stream2mmio_b, RUX_ISP_STREAM2MMIO_B_FIELDS)
RUX_ISP_RECORD_OPS(stream2mmio_c, RUX_ISP_STREAM2MMIO_C_FIELDS)
RUX_ISP_RECORD_OPS(vmo_dpcm_decode, RUX_ISP_VMO_DPCM_DECODE_FIELDS)
RUX_ISP_RECORD_OPS(vmo_rynr_collector, RUX_ISP_VMO_RYNR_COLLECTOR_FIELDS)
RUX_ISP_RECORD_OPS(vmo_rynr_splitter, RUX_ISP_VMO_RYNR_SPLITTER_FIELDS)

// Aliases with the defaults of jeb_rux_isp_vmo_dpcm_decode_t and its no-op values, written by the alias.
#define RUX_ISP_VMO_DPCM_DECODE_AS_BASE_VALUES(V)
RUX_ISP_ALIAS_OPS(vmo_dpcm_encode, vmo_dpcm_decode, RUX_ISP_VMO_DPCM_DECODE_AS_BASE_VALUES)
