// Precision adapters between pipeline stages: the espa shift, clip and offset per component (with
// range reduction and MSB alignment from espa_1_1 on) and the pixel precision adapters.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_espa_1_0_t (kernel identifier 47319): 168 bytes, 42 fields.
#define RUX_ISP_ESPA_1_0_FIELDS(S, A)             \
  S(int32_t, Shift_l_comp_0, 0, 1, 0, 0)          \
  S(int32_t, Shift_l_comp_1, 0, 1, 0, 0)          \
  S(int32_t, Shift_l_comp_2, 0, 1, 0, 0)          \
  S(int32_t, Shift_l_comp_3, 0, 1, 0, 0)          \
  S(int32_t, Shift_l_comp_4, 0, 1, 0, 0)          \
  S(int32_t, Shift_l_comp_5, 0, 1, 0, 0)          \
  S(int32_t, Shift_val_comp_0, 0, 7, 0, 0)        \
  S(int32_t, Shift_val_comp_1, 0, 7, 0, 0)        \
  S(int32_t, Shift_val_comp_2, 0, 7, 0, 0)        \
  S(int32_t, Shift_val_comp_3, 0, 7, 0, 0)        \
  S(int32_t, Shift_val_comp_4, 0, 7, 0, 0)        \
  S(int32_t, Shift_val_comp_5, 0, 7, 0, 0)        \
  S(int32_t, Clip_min_comp_0, 0, 1, 1, 0)         \
  S(int32_t, Clip_min_comp_1, 0, 1, 1, 0)         \
  S(int32_t, Clip_min_comp_2, 0, 1, 1, 0)         \
  S(int32_t, Clip_min_comp_3, 0, 1, 1, 0)         \
  S(int32_t, Clip_min_comp_4, 0, 1, 1, 0)         \
  S(int32_t, Clip_min_comp_5, 0, 1, 1, 0)         \
  S(int32_t, Clip_max_comp_0, 0, 1, 0, 0)         \
  S(int32_t, Clip_max_comp_1, 0, 1, 0, 0)         \
  S(int32_t, Clip_max_comp_2, 0, 1, 0, 0)         \
  S(int32_t, Clip_max_comp_3, 0, 1, 0, 0)         \
  S(int32_t, Clip_max_comp_4, 0, 1, 0, 0)         \
  S(int32_t, Clip_max_comp_5, 0, 1, 0, 0)         \
  S(int32_t, Offset_comp_0, -32767, 32767, 0, 0)  \
  S(int32_t, Offset_comp_1, -32767, 32767, 0, 0)  \
  S(int32_t, Offset_comp_2, -32767, 32767, 0, 0)  \
  S(int32_t, Offset_comp_3, -32767, 32767, 0, 0)  \
  S(int32_t, Offset_comp_4, -32767, 32767, 0, 0)  \
  S(int32_t, Offset_comp_5, -32767, 32767, 0, 0)  \
  S(int32_t, Clip_min_val_0, -32767, 32767, 0, 0) \
  S(int32_t, Clip_max_val_0, -32767, 32767, 0, 0) \
  S(int32_t, Clip_min_val_1, -32767, 32767, 0, 0) \
  S(int32_t, Clip_max_val_1, -32767, 32767, 0, 0) \
  S(int32_t, Clip_min_val_2, -32767, 32767, 0, 0) \
  S(int32_t, Clip_max_val_2, -32767, 32767, 0, 0) \
  S(int32_t, Clip_min_val_3, -32767, 32767, 0, 0) \
  S(int32_t, Clip_max_val_3, -32767, 32767, 0, 0) \
  S(int32_t, Clip_min_val_4, -32767, 32767, 0, 0) \
  S(int32_t, Clip_max_val_4, -32767, 32767, 0, 0) \
  S(int32_t, Clip_min_val_5, -32767, 32767, 0, 0) \
  S(int32_t, Clip_max_val_5, -32767, 32767, 0, 0)
RUX_ISP_RECORD_TYPE(espa_1_0, RUX_ISP_ESPA_1_0_FIELDS, 168)

// jeb_rux_isp_espa_1_1_t (kernel identifier 41663): 180 bytes, 45 fields.
// Begins with the fields of jeb_rux_isp_espa_1_0_t (same ranges, defaults and no-op values).
#define RUX_ISP_ESPA_1_1_FIELDS(S, A)         \
  RUX_ISP_ESPA_1_0_FIELDS(S, A)               \
  S(int32_t, range_reduction_en, 0, 1, 0, 0)  \
  S(int32_t, output_resolution, 0, 12, 12, 0) \
  S(int32_t, MSB_alignment_en, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(espa_1_1, RUX_ISP_ESPA_1_1_FIELDS, 180)

// jeb_rux_isp_espa_isa_bayer_a_t (kernel identifier 1326): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_isa_bayer_a, espa_1_1)

// jeb_rux_isp_espa_isa_ir_md_t (kernel identifier 37592): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_isa_ir_md, espa_1_1)

// jeb_rux_isp_espa_isa_sis_a_t (kernel identifier 59281): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_isa_sis_a, espa_1_1)

// jeb_rux_isp_espa_isa_sis_b_t (kernel identifier 52347): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_isa_sis_b, espa_1_1)

// jeb_rux_isp_espa_isa_wb_t (kernel identifier 63427): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_isa_wb, espa_1_1)

// jeb_rux_isp_espa_isa_yuv_a_t (kernel identifier 33409): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_isa_yuv_a, espa_1_1)

// jeb_rux_isp_espa_isa_yuv_b_t (kernel identifier 58945): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_isa_yuv_b, espa_1_1)

// jeb_rux_isp_espa_isa_yuv_c_t (kernel identifier 45072): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_isa_yuv_c, espa_1_1)

// jeb_rux_isp_espa_psa_1_t (kernel identifier 11719): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_1, espa_1_1)

// jeb_rux_isp_espa_psa_4_t (kernel identifier 36228): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_4, espa_1_1)

// jeb_rux_isp_espa_psa_5_t (kernel identifier 33315): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_5, espa_1_1)

// jeb_rux_isp_espa_psa_c_t (kernel identifier 41410): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_c, espa_1_1)

// jeb_rux_isp_espa_psa_d_t (kernel identifier 19387): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_d, espa_1_1)

// jeb_rux_isp_espa_psa_e_t (kernel identifier 40191): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_e, espa_1_1)

// jeb_rux_isp_espa_psa_f_t (kernel identifier 56948): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_f, espa_1_1)

// jeb_rux_isp_espa_psa_g_t (kernel identifier 17153): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_g, espa_1_1)

// jeb_rux_isp_espa_psa_h_t (kernel identifier 11266): the layout and ranges of jeb_rux_isp_espa_1_1_t.
RUX_ISP_ALIAS_TYPE(espa_psa_h, espa_1_1)

// jeb_rux_isp_vmo_convert16sto8u_t (kernel identifier 48932): 4 bytes, 1 fields.
#define RUX_ISP_VMO_CONVERT16STO8U_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 0, 1)
RUX_ISP_RECORD_TYPE(vmo_convert16sto8u, RUX_ISP_VMO_CONVERT16STO8U_FIELDS, 4)

// jeb_rux_isp_vmo_pixprecadapter_t (kernel identifier 15868): 28 bytes, 7 fields.
#define RUX_ISP_VMO_PIXPRECADAPTER_FIELDS(S, A) \
  S(int32_t, m_pixinprec, 12, 16, 14, keep)     \
  S(int32_t, m_pixoutprec, 12, 16, 16, keep)    \
  S(int32_t, m_pixminprec, 8, 16, 16, keep)     \
  S(int32_t, m_isbayer, 0, 1, 0, keep)          \
  S(int32_t, m_cliptous, 0, 1, 0, 0)            \
  S(int32_t, m_shiftlen, 0, 1, 0, 0)            \
  S(int32_t, m_shiftval, 0, 7, 0, 0)
RUX_ISP_RECORD_TYPE(vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS, 28)

// jeb_rux_isp_vmo_pixprecadapter_postvcr_t (kernel identifier 64780): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(vmo_pixprecadapter_postvcr, vmo_pixprecadapter)

// jeb_rux_isp_vmo_pixprecadapter_precropstills_t (kernel identifier 29575): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(vmo_pixprecadapter_precropstills, vmo_pixprecadapter)

// jeb_rux_isp_vmo_pixprecadapter_precropvideo_t (kernel identifier 13533): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(vmo_pixprecadapter_precropvideo, vmo_pixprecadapter)

// jeb_rux_isp_vmo_pixprecadapter_precsc2_t (kernel identifier 60774): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(vmo_pixprecadapter_precsc2, vmo_pixprecadapter)

// jeb_rux_isp_vmo_pixprecadapter_pregdc_t (kernel identifier 12215): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(vmo_pixprecadapter_pregdc, vmo_pixprecadapter)

// jeb_rux_isp_vmo_pixprecadapter_prevcud_t (kernel identifier 23002): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(vmo_pixprecadapter_prevcud, vmo_pixprecadapter)

// jeb_rux_isp_vmo_pixprecadapter_prewb_t (kernel identifier 20178): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(vmo_pixprecadapter_prewb, vmo_pixprecadapter)

// jeb_rux_isp_pixprecadapter_post_sis_t (kernel identifier 53715): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(pixprecadapter_post_sis, vmo_pixprecadapter)

// jeb_rux_isp_pixprecadapter_s2v_c_t (kernel identifier 57170): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(pixprecadapter_s2v_c, vmo_pixprecadapter)

// jeb_rux_isp_pixprecadapter_v2s_4_t (kernel identifier 56918): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(pixprecadapter_v2s_4, vmo_pixprecadapter)

// jeb_rux_isp_spa_sis_a_t (kernel identifier 13401): the layout and ranges of jeb_rux_isp_vmo_pixprecadapter_t.
RUX_ISP_ALIAS_TYPE(spa_sis_a, vmo_pixprecadapter)

// jeb_rux_isp_vmo_shift14to16bit_t (kernel identifier 49150): 12 bytes, 3 fields.
#define RUX_ISP_VMO_SHIFT14TO16BIT_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 0, 0)              \
  S(int32_t, m_shiftmode, 0, 1, 0, 0)           \
  S(int32_t, m_isbayer, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(vmo_shift14to16bit, RUX_ISP_VMO_SHIFT14TO16BIT_FIELDS, 12)
