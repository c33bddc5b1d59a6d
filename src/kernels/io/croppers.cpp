// Croppers and pixel formatters: the crop that the caller gives in the entry's resolution
// information (input size, left/top/right/bottom margins, output size) in the register form of
// each cropping block: start and end columns and rows, borders, windows, or a DMA window aligned
// to the memory format and mirrored when the image is flipped.
#include <cstdint>

#include "kernels/io/io_common.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/format.h"
#include "rux/records/isp/compression_stream.h"
#include "rux/records/isp/crop_pad_pack.h"
#include "rux/records/isp/formatters.h"
#include "utils/round_and_wrap.h"

namespace rux::io {
namespace {

int32_t clamp16(int64_t v) { return hold(v, 0, 65535); }

// The last column (row) of a window that ends `margin` before the input's edge: 65535 at most.
int32_t last_index(int32_t size, int32_t margin) {
  const int64_t d = int64_t{size} - margin;
  if (d >= 65536) return 65535;
  return d >= 1 ? static_cast<int32_t>(d - 1) : 0;
}

// Half of a sum of margins, rounded half away from zero.
int64_t half_away(int64_t sum) { return sum >= 0 ? (sum + 1) / 2 : (sum - 1) / 2; }

// `step` times the nearest whole number of steps in `v` (the quotient taken in single precision).
int64_t aligned(int64_t v, int32_t step) {
  return int64_t{step} * rux::numeric::round_half_away_f(static_cast<float>(v) * (1.0f / static_cast<float>(step)));
}

// The eighteen pixel croppers: enable, start column and row, last column and row.
// Without resolution information every field is 0.
template <typename Record>
int32_t jeb_rux_compute_pxl_crop(const jeb_isp_vmo_run_kernels* run_kernel, Record* record) {
  const int32_t status = resolution_gate(run_kernel, record, [](Record* r) {
    r->enable = r->crop_col_start = r->crop_row_start = 0;
    r->crop_col_end = r->crop_row_end = 0;
  });
  if (status != 0) return contract::stage_result(status);
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  record->enable = run_kernel->enable;
  record->crop_col_start = info->input_crop.left;
  record->crop_row_start = info->input_crop.top;
  record->crop_col_end = last_index(info->input_width, info->input_crop.right);
  record->crop_row_end = last_index(info->input_height, info->input_crop.bottom);
  return 0;
}

// Alignment of the DMA window origin by frame format: horizontal step, vertical step without and
// with a vertical mirror; `flip_ignored` formats align the origin horizontally only.
struct DmaAlignment {
  int32_t horizontal;
  int32_t vertical;
  int32_t vertical_mirrored;
  bool flip_ignored;
};
bool dma_alignment(uint32_t format, DmaAlignment& out) {
  if (format <= 1) out = {128, 2, 128, false};
  else if (format <= 4) out = {64, 2, 2, false};
  else if (format <= 7) out = {64, 1, 1, true};
  else if (format == 10) out = {16, 8, 8, false};
  else return false;
  return true;
}

// The three DMA croppers: the window of the output inside the input, its origin aligned to the
// frame format and taken from the far edge on a mirrored axis (flip bit 0: horizontal, flip 2 or
// 3: vertical). Without resolution information, and for a disabled entry, the block is bypassed.
int32_t jeb_rux_compute_dma_cropper(const jeb_isp_vmo_run_kernels* run_kernel, int32_t flip,
                                    jeb_rux_isp_dma_cropper_dp_t* record) {
  const auto bypassed = [](jeb_rux_isp_dma_cropper_dp_t* r) { r->Bypass = 1; };
  const int32_t status = resolution_gate(run_kernel, record, bypassed, bypassed);
  if (status != 0) return contract::stage_result(status);
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  const jeb_rectangle& crop = info->input_crop;
  record->Bypass = 0;
  record->crop_left = clamp16(crop.left);
  record->crop_top = clamp16(crop.top);
  record->uncropped_output_width = info->input_width;
  record->uncropped_output_height = info->input_height;
  record->cropped_width = info->output_width;
  record->cropped_height = info->output_height;

  DmaAlignment align{};
  if (!dma_alignment(run_kernel->metadata[0], align)) return 0;
  const int64_t h = half_away(int64_t{crop.left} + crop.right);
  const int64_t v = half_away(int64_t{crop.top} + crop.bottom);
  if (align.flip_ignored) {
    record->crop_left = clamp16(aligned(h, align.horizontal));
    record->crop_top = clamp16(v);
    return 0;
  }
  if (flip < 0 || flip > 3) return 0;
  const bool mirror_h = (flip & 1) != 0;
  const bool mirror_v = flip >= 2;
  const int64_t left = aligned(h, align.horizontal);
  record->crop_left = clamp16(mirror_h ? int64_t{info->input_width} - info->output_width - left : left);
  const int64_t top = aligned(v, mirror_v ? align.vertical_mirrored : align.vertical);
  record->crop_top = clamp16(mirror_v ? int64_t{info->input_height} - info->output_height - top : top);
  return 0;
}

// vmo_cropstills and vmo_cropvideo: the four margins as borders. Without an entry the tuning's
// bypass and no borders; an entry without resolution information gives the record's default
// values.
template <typename Record>
int32_t border_crop(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_crop_stills_t* tuning,
                    Record* record) {
  const int32_t bypass = tuning != nullptr ? tuning->bypass : 0;
  const int32_t status = resolution_gate(run_kernel, record, [run_kernel, bypass](Record* r) {
    if (run_kernel != nullptr) {
      set_default_values(r);
      return;
    }
    r->Bypass = bypass;
    r->LeftBorder = r->TopBorder = r->RightBorder = r->BottomBorder = 0;
  });
  if (status != 0) return contract::stage_result(status);
  const jeb_rectangle& crop = run_kernel->resolution_info->input_crop;
  record->Bypass = run_kernel->enable != 0 ? bypass : 1;
  record->LeftBorder = crop.left;
  record->TopBorder = crop.top;
  record->RightBorder = crop.right;
  record->BottomBorder = crop.bottom;
  return 0;
}

// pixelformatter and its _b and _c twins: an even start column (the odd one removed), the window.
// Without resolution information the block is bypassed.
int32_t pixel_formatter(const jeb_isp_vmo_run_kernels* run_kernel, int32_t bypass,
                        jeb_rux_isp_pixelformatter_t* record) {
  const int32_t status = resolution_gate(run_kernel, record, [](jeb_rux_isp_pixelformatter_t* r) { r->m_bypass = 1; });
  if (status != 0) return contract::stage_result(status);
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  const jeb_rectangle& crop = info->input_crop;
  record->m_ColRemoval = crop.left % 2;
  record->m_xstart = crop.left - crop.left % 2;
  record->m_ystart = crop.top;
  record->m_xsize = inner_size(info->input_width, crop.left, crop.right);
  record->m_ysize = inner_size(info->input_height, crop.top, crop.bottom);
  record->m_bypass = run_kernel->enable != 0 ? bypass : 1;
  return 0;
}

template <typename Tuning>
int32_t bypass_of(const Tuning* tuning) {
  return tuning != nullptr ? tuning->bypass : 0;
}

}  // namespace
}  // namespace rux::io

#define RUX_PIXEL_CROP(kernel)                                                                                    \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::jeb_rux_compute_pxl_crop(run_kernel, record);                                                 \
  }
RUX_PIXEL_CROP(pxl_crop_bayer_a)
RUX_PIXEL_CROP(pxl_crop_psa)
RUX_PIXEL_CROP(pxl_crop_sis_a)
RUX_PIXEL_CROP(pxl_crop_sis_b)
RUX_PIXEL_CROP(pxl_crop_yuv_a)
RUX_PIXEL_CROP(pxl_crop_yuv_b)
RUX_PIXEL_CROP(pxl_crop_yuv_c)
RUX_PIXEL_CROP(strm_crop_psa)
RUX_PIXEL_CROP(strm_crop_psa_c)
RUX_PIXEL_CROP(strm_crop_psa_d)
RUX_PIXEL_CROP(strm_crop_psa_e)
RUX_PIXEL_CROP(strm_crop_psa_f)
RUX_PIXEL_CROP(strm_crop_psa_g)
RUX_PIXEL_CROP(strm_crop_psa_h)
RUX_PIXEL_CROP(strm_crop_sis_a)
RUX_PIXEL_CROP(strm_crop_sis_b)
RUX_PIXEL_CROP(pix_crop_ir_md)
RUX_PIXEL_CROP(crop_sis)
#undef RUX_PIXEL_CROP

#define RUX_DMA_CROP(kernel)                                                                                         \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel,                                        \
                                   const rux::jeb_rux_algo_##kernel##_t* tuning, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::jeb_rux_compute_dma_cropper(run_kernel, tuning != nullptr ? tuning->flipping : 0, record);       \
  }
RUX_DMA_CROP(dma_cropper_dp)
RUX_DMA_CROP(dma_cropper_mp)
RUX_DMA_CROP(dma_cropper_ppp)
#undef RUX_DMA_CROP

int32_t jeb_rux_compute_vmo_cropstills(const jeb_isp_vmo_run_kernels* run_kernel,
                                       const rux::jeb_rux_algo_crop_stills_t* crop_stills,
                                       jeb_rux_isp_vmo_cropstills_t* record) {
  return rux::io::border_crop(run_kernel, crop_stills, record);
}

int32_t jeb_rux_compute_vmo_cropvideo(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const rux::jeb_rux_algo_crop_video_t* crop_video,
                                      jeb_rux_isp_vmo_cropvideo_t* record) {
  return rux::io::border_crop(run_kernel, crop_video, record);
}

int32_t jeb_rux_compute_vmo_isl_inputcrop(const jeb_isp_vmo_run_kernels* run_kernel,
                                          jeb_rux_isp_vmo_isl_inputcrop_t* record) {
  const int32_t status = rux::io::resolution_gate(run_kernel, record, rux::contract::WriteNothing{});
  if (status != 0) return rux::contract::stage_result(status);
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  const jeb_rectangle& crop = info->input_crop;
  record->m_xstart = crop.left;
  record->m_ystart = crop.top;
  record->m_xsize = rux::io::inner_size(info->input_width, crop.left, crop.right);
  record->m_ysize = rux::io::inner_size(info->input_height, crop.top, crop.bottom);
  return 0;
}

int32_t jeb_rux_compute_vmo_pixelformatter(const jeb_isp_vmo_run_kernels* run_kernel,
                                           const rux::jeb_rux_algo_pixel_formatter_t* pixel_formatter,
                                           jeb_rux_isp_vmo_pixelformatter_t* record) {
  const int32_t status = rux::io::resolution_gate(run_kernel, record, rux::contract::WriteNothing{});
  if (status != 0) return rux::contract::stage_result(status);
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  const jeb_rectangle& crop = info->input_crop;
  record->m_ColRemoval = crop.left % 2;
  record->m_RowRemoval = crop.top % 2;
  record->m_xstart = crop.left - crop.left % 2;
  record->m_ystart = crop.top - crop.top % 2;
  record->m_xsize = rux::io::inner_size(info->input_width, crop.left, crop.right);
  record->m_ysize = rux::io::inner_size(info->input_height, crop.top, crop.bottom);
  record->m_bypass = run_kernel->enable != 0 ? rux::io::bypass_of(pixel_formatter) : 1;
  record->m_padval = pixel_formatter != nullptr ? pixel_formatter->padval : 0;
  return 0;
}

#define RUX_PIXEL_FORMATTER(kernel, tuning)                                                                          \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel,                                        \
                                   const rux::jeb_rux_algo_##tuning##_t* tuning, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::pixel_formatter(run_kernel, rux::io::bypass_of(tuning), record);                                 \
  }
RUX_PIXEL_FORMATTER(pixelformatter, pixel_formatter)
RUX_PIXEL_FORMATTER(pixelformatter_b, pixel_formatter_b)
RUX_PIXEL_FORMATTER(pixelformatter_c, pixel_formatter_c)
#undef RUX_PIXEL_FORMATTER

int32_t jeb_rux_compute_dol_parser(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_dol_parser_t* record) {
  const int32_t status = rux::io::resolution_gate(run_kernel, record, rux::contract::WriteNothing{});
  if (status != 0) return rux::contract::stage_result(status);
  const jeb_isp_vmo_resolution_info* info = run_kernel->resolution_info;
  const jeb_rectangle& crop = info->input_crop;
  constexpr int64_t kLargest = 65536;
  record->crop_x = rux::io::hold(crop.left, 0, kLargest);
  record->crop_y = rux::io::hold(crop.top, 0, kLargest);
  record->cropped_width = rux::io::hold(int64_t{info->input_width} - crop.left - crop.right, 0, kLargest);
  record->cropped_height = rux::io::hold(int64_t{info->input_height} - crop.top - crop.bottom, 0, kLargest);
  const uint32_t format = run_kernel->metadata[0];
  record->vbp = format >= 8 && format <= 86 ? static_cast<int32_t>(format) : 86;
  return 0;
}
