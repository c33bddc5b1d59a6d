// Format records: DPCM coding, output formatters, crops, DMA croppers, the media format,
// output pin formats, padding, pixel formatters and the stream-to-memory switches.
#pragma once

#include "rux/records/algo_record_decl.h"

// vmo_dpcm_decode: Read by the vmo_dpcm_decode kernel; the bypass switch of the DPCM decoder.
#define RUX_ALGO_VMO_DPCM_DECODE_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)

// vmo_dpcm_encode: Read by the vmo_dpcm_encode kernel; the bypass switch of the DPCM encoder.
#define RUX_ALGO_VMO_DPCM_ENCODE_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)

// vmo_ofa_dp: Read by the vmo_ofa_dp kernel; the pack mode, the reduced-range bypass and the two-
// element p_e and p_o settings of the vmo_ofa_dp output formatter.
// The same fields, ranges and defaults serve vmo_ofa_mp, vmo_ofa_ppp.
#define RUX_ALGO_VMO_OFA_FIELDS(S, A)        \
  S(int32_t, pack_mode, 0, 8, 2)             \
  S(int32_t, bypass_reduced_range, 0, 1, 1)  \
  A(int32_t, p_e, 2, 0, 4, table(kPE))       \
  A(int32_t, p_o, 2, 0, 4, table(kPO))

// crop_stills: Read by the vmo_cropstills kernel; the bypass switch and the four crop borders in
// pixels.
#define RUX_ALGO_CROP_STILLS_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)              \
  S(int32_t, left_border, 0, 65535, 0)     \
  S(int32_t, top_border, 0, 65535, 0)      \
  S(int32_t, right_border, 0, 65535, 0)    \
  S(int32_t, bottom_border, 0, 65535, 0)

// dma_cropper_dp: Read by the dma_cropper_dp kernel; the flipping switch of the dp DMA cropper.
// The same fields, ranges and defaults serve dma_cropper_mp, dma_cropper_ppp.
#define RUX_ALGO_DMA_CROPPER_FIELDS(S, A)  \
  S(int32_t, flipping, 0, 1, 0)

// media_format: Read by 18 kernels; eight enumerations held as uint32 in [0, 255] (oetf, csc,
// colorspace, whitepoint, sampling_lattice, co_siting, quantization_range, coding_format), a pixel
// aspect ratio, six rgb_primaries_array and two whitepoint_array values in [0.0, 1.0], six
// csc_mtx_array values, a 2048-entry oetf_lut and 12 meta_data words.
#define RUX_ALGO_MEDIA_FORMAT_FIELDS(S, A)                    \
  S(uint32_t, oetf, 0u, 255u, 0u)                             \
  S(uint32_t, csc, 0u, 255u, 0u)                              \
  S(uint32_t, colorspace, 0u, 255u, 0u)                       \
  S(uint32_t, whitepoint, 0u, 255u, 0u)                       \
  S(uint32_t, sampling_lattice, 0u, 255u, 0u)                 \
  S(uint32_t, co_siting, 0u, 255u, 0u)                        \
  S(uint32_t, quantization_range, 0u, 255u, 0u)               \
  S(uint32_t, coding_format, 0u, 255u, 0u)                    \
  S(float, pixel_ar, 0.0f, 100.0f, 1.0f)                      \
  A(float, rgb_primaries_array, 6, 0.0f, 1.0f, all(0.0f))     \
  A(float, whitepoint_array, 2, 0.0f, 1.0f, all(0.0f))        \
  A(float, csc_mtx_array, 6, -16000.0f, 16000.0f, all(0.0f))  \
  A(float, oetf_lut, 2048, -16000.0f, 16000.0f, all(0.0f))    \
  A(int32_t, meta_data, 12, -2147483647, 2147483647, all(0))

// output_formats: Read by no kernel; six flags: a standard flag and a YUV format flag for each of
// the main, display and post-processing pins, all 1 by default.
#define RUX_ALGO_OUTPUT_FORMATS_FIELDS(S, A)           \
  S(int32_t, main_pin_standard, 0, 1, 1)               \
  S(int32_t, display_pin_standard, 0, 1, 1)            \
  S(int32_t, post_processing_pin_standard, 0, 1, 1)    \
  S(int32_t, main_pin_yuv_format, 0, 1, 1)             \
  S(int32_t, display_pin_yuv_format, 0, 1, 1)          \
  S(int32_t, post_processing_pin_yuv_format, 0, 1, 1)

// padding_support: Read by the vmo_paddingsupport kernel; a bypass switch and a pad value selector
// padval in [0, 2].
// The same fields, ranges and defaults serve pixel_formatter, pixel_formatter_b, pixel_formatter_c.
#define RUX_ALGO_PADDING_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)          \
  S(int32_t, padval, 0, 2, 0)

// stream2mmio: Read by the stream2mmio kernel; a single bypass switch, off by default.
// The same fields, ranges and defaults serve stream2mmio_b, stream2mmio_c.
#define RUX_ALGO_STREAM2MMIO_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)

// vertical_padding_1_0: Read by the vertical_padding_1_0 kernel; the top and bottom padding.
#define RUX_ALGO_VERTICAL_PADDING_1_0_FIELDS(S, A)  \
  S(int32_t, padding_top, 0, 1023, 0)               \
  S(int32_t, padding_bottom, 0, 1023, 0)

namespace rux {

RUX_ALGO_RECORD_TYPE(vmo_dpcm_decode, RUX_ALGO_VMO_DPCM_DECODE_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(vmo_dpcm_encode, RUX_ALGO_VMO_DPCM_ENCODE_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(vmo_ofa_dp, RUX_ALGO_VMO_OFA_FIELDS, 24)
// vmo_ofa_mp: Read by the vmo_ofa_mp kernel; the same four fields, with the same defaults and
// ranges, for the vmo_ofa_mp output formatter.
RUX_ALGO_RECORD_TYPE(vmo_ofa_mp, RUX_ALGO_VMO_OFA_FIELDS, 24)
// vmo_ofa_ppp: Read by the vmo_ofa_ppp kernel; the same four fields, with the same defaults and
// ranges, for the vmo_ofa_ppp output formatter.
RUX_ALGO_RECORD_TYPE(vmo_ofa_ppp, RUX_ALGO_VMO_OFA_FIELDS, 24)
RUX_ALGO_RECORD_TYPE(crop_stills, RUX_ALGO_CROP_STILLS_FIELDS, 20)
// crop_video: Read by the vmo_cropvideo kernel; same fields, ranges and defaults as crop_stills
// (its Validate runs the crop_stills Validate on it).
RUX_ALGO_ALIAS_TYPE(crop_video, crop_stills)
RUX_ALGO_RECORD_TYPE(dma_cropper_dp, RUX_ALGO_DMA_CROPPER_FIELDS, 4)
// dma_cropper_mp: Read by the dma_cropper_mp kernel; the flipping switch of the mp DMA cropper.
RUX_ALGO_RECORD_TYPE(dma_cropper_mp, RUX_ALGO_DMA_CROPPER_FIELDS, 4)
// dma_cropper_ppp: Read by the dma_cropper_ppp kernel; the flipping switch of the ppp DMA cropper.
RUX_ALGO_RECORD_TYPE(dma_cropper_ppp, RUX_ALGO_DMA_CROPPER_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(media_format, RUX_ALGO_MEDIA_FORMAT_FIELDS, 8332)
RUX_ALGO_RECORD_TYPE(output_formats, RUX_ALGO_OUTPUT_FORMATS_FIELDS, 24)
RUX_ALGO_RECORD_TYPE(padding_support, RUX_ALGO_PADDING_FIELDS, 8)
// pixel_formatter: Read by the kernels pixelformatter and vmo_pixelformatter; a bypass switch and a
// pad value selector padval in [0, 2], with the types, defaults and ranges of padding_support.
RUX_ALGO_RECORD_TYPE(pixel_formatter, RUX_ALGO_PADDING_FIELDS, 8)
// pixel_formatter_b: Read by the pixelformatter_b kernel; fields, types, defaults and ranges
// identical to those of pixel_formatter; the record has its own init and Validate.
RUX_ALGO_RECORD_TYPE(pixel_formatter_b, RUX_ALGO_PADDING_FIELDS, 8)
// pixel_formatter_c: Read by the pixelformatter_c kernel; fields, types, defaults and ranges
// identical to those of pixel_formatter; the record has its own init and Validate.
RUX_ALGO_RECORD_TYPE(pixel_formatter_c, RUX_ALGO_PADDING_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(stream2mmio, RUX_ALGO_STREAM2MMIO_FIELDS, 4)
// stream2mmio_b: Read by the stream2mmio_b kernel; a single bypass switch, off by default.
RUX_ALGO_RECORD_TYPE(stream2mmio_b, RUX_ALGO_STREAM2MMIO_FIELDS, 4)
// stream2mmio_c: Read by the stream2mmio_c kernel; a single bypass switch, off by default.
RUX_ALGO_RECORD_TYPE(stream2mmio_c, RUX_ALGO_STREAM2MMIO_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(vertical_padding_1_0, RUX_ALGO_VERTICAL_PADDING_1_0_FIELDS, 8)

}  // namespace rux
