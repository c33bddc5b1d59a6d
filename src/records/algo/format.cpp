// Defaults and validation of the format records (rux/records/algo/format.h).
#include "rux/records/algo/format.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

// kPE and kPO hold the same two values, 1 and 3, in opposite order.
constexpr int32_t kPE[2] = {1, 3};
constexpr int32_t kPO[2] = {3, 1};

}  // namespace

// Several records here are handed one shared field list, so editing that list changes every record
// that names it. The shared lists cover the three vmo_ofa records, the three dma_cropper records,
// padding_support with the three pixel_formatter records, and the three stream2mmio records.
// crop_video names crop_stills and RUX_ALGO_BASE_VALUES in place of a field list of its own.
RUX_ALGO_RECORD_OPS(vmo_dpcm_decode, RUX_ALGO_VMO_DPCM_DECODE_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_dpcm_encode, RUX_ALGO_VMO_DPCM_ENCODE_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_ofa_dp, RUX_ALGO_VMO_OFA_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_ofa_mp, RUX_ALGO_VMO_OFA_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_ofa_ppp, RUX_ALGO_VMO_OFA_FIELDS)
RUX_ALGO_RECORD_OPS(crop_stills, RUX_ALGO_CROP_STILLS_FIELDS)
RUX_ALGO_ALIAS_OPS(crop_video, crop_stills, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(dma_cropper_dp, RUX_ALGO_DMA_CROPPER_FIELDS)
RUX_ALGO_RECORD_OPS(dma_cropper_mp, RUX_ALGO_DMA_CROPPER_FIELDS)
RUX_ALGO_RECORD_OPS(dma_cropper_ppp, RUX_ALGO_DMA_CROPPER_FIELDS)
RUX_ALGO_RECORD_OPS(media_format, RUX_ALGO_MEDIA_FORMAT_FIELDS)
RUX_ALGO_RECORD_OPS(output_formats, RUX_ALGO_OUTPUT_FORMATS_FIELDS)
RUX_ALGO_RECORD_OPS(padding_support, RUX_ALGO_PADDING_FIELDS)
RUX_ALGO_RECORD_OPS(pixel_formatter, RUX_ALGO_PADDING_FIELDS)
RUX_ALGO_RECORD_OPS(pixel_formatter_b, RUX_ALGO_PADDING_FIELDS)
RUX_ALGO_RECORD_OPS(pixel_formatter_c, RUX_ALGO_PADDING_FIELDS)
RUX_ALGO_RECORD_OPS(stream2mmio, RUX_ALGO_STREAM2MMIO_FIELDS)
RUX_ALGO_RECORD_OPS(stream2mmio_b, RUX_ALGO_STREAM2MMIO_FIELDS)
RUX_ALGO_RECORD_OPS(stream2mmio_c, RUX_ALGO_STREAM2MMIO_FIELDS)
RUX_ALGO_RECORD_OPS(vertical_padding_1_0, RUX_ALGO_VERTICAL_PADDING_1_0_FIELDS)

}  // namespace rux
