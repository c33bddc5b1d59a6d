// Precision adapters between pipeline blocks. The ESPA kernels set, for six components, a shift
// (direction and amount), clip enables and values and an offset; most hold fixed values, espa_1_0
// and espa_psa_h derive them from a bit depth. The pixel precision adapters describe input, output
// and minimum precision with a Bayer flag and a shift, all fixed per adapter.
#include <cstdint>

#include "kernels/io/io_common.h"
#include "rux/kernels/io_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/precision_adapters.h"

namespace rux::io {
namespace {

constexpr int32_t kEspaClipWidest = 32767;  // the clip value fields hold -32767..32767
constexpr int32_t kEspaChromaOffset = 4096;

// The ESPA settings of data of `bits` bits brought to the 13-bit range of the first three
// components (the other three pass unchanged): a right shift, both clips on [0, 2^bits - 1] and
// the chroma offset on component 2. Writes the 42 fields the ESPA records begin with.
template <typename Record>
int32_t jeb_rux_compute_espa_psa(int64_t bits, Record* record) {
  if (record == nullptr) return -1;
  const int32_t clip = bits >= 15 ? kEspaClipWidest : low_bits_mask(bits, kEspaClipWidest);
  const int32_t shift = hold(13 - bits, 0, 7);
  record->Shift_l_comp_0 = record->Shift_l_comp_1 = record->Shift_l_comp_2 = 0;
  record->Shift_l_comp_3 = record->Shift_l_comp_4 = record->Shift_l_comp_5 = 0;
  record->Shift_val_comp_0 = record->Shift_val_comp_1 = record->Shift_val_comp_2 = shift;
  record->Shift_val_comp_3 = record->Shift_val_comp_4 = record->Shift_val_comp_5 = 0;
  record->Clip_min_comp_0 = record->Clip_min_comp_1 = record->Clip_min_comp_2 = 1;
  record->Clip_min_comp_3 = record->Clip_min_comp_4 = record->Clip_min_comp_5 = 0;
  record->Clip_max_comp_0 = record->Clip_max_comp_1 = record->Clip_max_comp_2 = 1;
  record->Clip_max_comp_3 = record->Clip_max_comp_4 = record->Clip_max_comp_5 = 0;
  record->Offset_comp_0 = record->Offset_comp_1 = 0;
  record->Offset_comp_2 = kEspaChromaOffset;
  record->Offset_comp_3 = record->Offset_comp_4 = record->Offset_comp_5 = 0;
  record->Clip_min_val_0 = record->Clip_min_val_1 = record->Clip_min_val_2 = 0;
  record->Clip_max_val_0 = record->Clip_max_val_1 = record->Clip_max_val_2 = clip;
  record->Clip_min_val_3 = record->Clip_max_val_3 = 0;
  record->Clip_min_val_4 = record->Clip_max_val_4 = 0;
  record->Clip_min_val_5 = record->Clip_max_val_5 = 0;
  return 0;
}

// The entry's output depth when it gives one, else its first metadata word when that is a depth
// of 8 to 12, else 8.
int64_t entry_bits(const jeb_isp_vmo_run_kernels& entry, int64_t widest) {
  const int32_t output_bpp = as_signed(entry.output_bpp);
  if (output_bpp > 0) return output_bpp < widest ? output_bpp : widest;
  const uint32_t format = entry.metadata[0];
  return format >= 8 && format <= 12 ? format : 8;
}

// A fixed ESPA setting: every field 0 but the listed ones.
struct FixedEspa {
  int32_t shift;         // Shift_val_comp_0 to _2
  int32_t clip_min_all;  // Clip_min_comp_0 to _5
};
int32_t fixed_espa(jeb_rux_isp_espa_1_1_t* record, FixedEspa values) {
  if (record == nullptr) return -1;
  *record = jeb_rux_isp_espa_1_1_t{};
  record->Shift_val_comp_0 = record->Shift_val_comp_1 = record->Shift_val_comp_2 = values.shift;
  record->Clip_min_comp_0 = record->Clip_min_comp_1 = record->Clip_min_comp_2 = values.clip_min_all;
  record->Clip_min_comp_3 = record->Clip_min_comp_4 = record->Clip_min_comp_5 = values.clip_min_all;
  record->output_resolution = 12;
  return 0;
}

// A pixel precision adapter's fixed setting; `m_cliptous` and `m_shiftlen` are always 0.
struct PixelPrecision {
  int32_t in, out, min, is_bayer, shift;
};
int32_t pixel_precision(jeb_rux_isp_vmo_pixprecadapter_t* record, PixelPrecision values) {
  if (record == nullptr) return -1;
  record->m_pixinprec = values.in;
  record->m_pixoutprec = values.out;
  record->m_pixminprec = values.min;
  record->m_isbayer = values.is_bayer;
  record->m_cliptous = 0;
  record->m_shiftlen = 0;
  record->m_shiftval = values.shift;
  return 0;
}

}  // namespace
}  // namespace rux::io

int32_t jeb_rux_compute_espa_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                 const rux::jeb_rux_algo_vmo_gdc4_2_bpp_t* gdc4_2_bpp, jeb_rux_isp_espa_1_0_t* record) {
  const int64_t bits = run_kernel != nullptr   ? rux::io::entry_bits(*run_kernel, INT32_MAX)
                       : gdc4_2_bpp != nullptr ? gdc4_2_bpp->in_bpp
                                               : 8;
  return rux::io::jeb_rux_compute_espa_psa(bits, record);
}

int32_t jeb_rux_compute_espa_psa_h(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_espa_psa_h_t* record) {
  const int64_t bits = run_kernel != nullptr ? rux::io::entry_bits(*run_kernel, 12) : 8;
  const int32_t result = rux::io::jeb_rux_compute_espa_psa(bits, record);
  if (result != 0) return result;
  record->range_reduction_en = 0;
  record->output_resolution = static_cast<int32_t>(bits);
  record->MSB_alignment_en = 1;
  return result;
}

#define RUX_FIXED_ESPA(kernel, shift, clip_min_all)                                                    \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::fixed_espa(record, {shift, clip_min_all});                                         \
  }
RUX_FIXED_ESPA(espa_1_1, 0, 1)
RUX_FIXED_ESPA(espa_isa_bayer_a, 0, 0)
RUX_FIXED_ESPA(espa_isa_ir_md, 0, 0)
RUX_FIXED_ESPA(espa_isa_sis_a, 0, 0)
RUX_FIXED_ESPA(espa_isa_sis_b, 0, 0)
RUX_FIXED_ESPA(espa_isa_wb, 0, 0)
RUX_FIXED_ESPA(espa_psa_1, 0, 0)
RUX_FIXED_ESPA(espa_psa_4, 2, 0)
RUX_FIXED_ESPA(espa_psa_5, 2, 0)
RUX_FIXED_ESPA(espa_psa_c, 2, 0)
RUX_FIXED_ESPA(espa_psa_d, 2, 0)
RUX_FIXED_ESPA(espa_psa_e, 2, 1)
RUX_FIXED_ESPA(espa_psa_f, 2, 0)
RUX_FIXED_ESPA(espa_psa_g, 2, 0)
#undef RUX_FIXED_ESPA

#define RUX_PIXEL_PRECISION(kernel, in, out, min, is_bayer, shift)                                     \
  int32_t jeb_rux_compute_##kernel(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_##kernel##_t* record) { \
    return rux::io::pixel_precision(record, {in, out, min, is_bayer, shift});                          \
  }
RUX_PIXEL_PRECISION(vmo_pixprecadapter, 14, 16, 16, 0, 0)
RUX_PIXEL_PRECISION(vmo_pixprecadapter_postvcr, 16, 16, 16, 0, 0)
RUX_PIXEL_PRECISION(vmo_pixprecadapter_precropstills, 16, 16, 16, 1, 0)
RUX_PIXEL_PRECISION(vmo_pixprecadapter_precropvideo, 16, 16, 16, 0, 0)
RUX_PIXEL_PRECISION(vmo_pixprecadapter_precsc2, 16, 16, 16, 0, 0)
RUX_PIXEL_PRECISION(vmo_pixprecadapter_pregdc, 14, 13, 13, 0, 1)
RUX_PIXEL_PRECISION(vmo_pixprecadapter_prevcud, 16, 16, 16, 0, 0)
RUX_PIXEL_PRECISION(vmo_pixprecadapter_prewb, 16, 16, 16, 0, 0)
RUX_PIXEL_PRECISION(pixprecadapter_post_sis, 16, 16, 16, 1, 0)
RUX_PIXEL_PRECISION(pixprecadapter_s2v_c, 16, 16, 16, 0, 0)
RUX_PIXEL_PRECISION(pixprecadapter_v2s_4, 16, 16, 16, 0, 0)
RUX_PIXEL_PRECISION(spa_sis_a, 16, 14, 14, 0, 0)
#undef RUX_PIXEL_PRECISION

int32_t jeb_rux_compute_vmo_shift14to16bit(const jeb_isp_vmo_run_kernels* run_kernel,
                                           jeb_rux_isp_vmo_shift14to16bit_t* record) {
  if (record == nullptr) return -1;
  record->m_bypass = run_kernel != nullptr && run_kernel->enable == 0 ? 1 : 0;
  record->m_shiftmode = 0;
  record->m_isbayer = 0;
  return 0;
}

int32_t jeb_rux_compute_vmo_convert16sto8u(const jeb_isp_vmo_run_kernels*, jeb_rux_isp_vmo_convert16sto8u_t* record) {
  if (record == nullptr) return -1;
  record->m_bypass = 0;
  return 0;
}
