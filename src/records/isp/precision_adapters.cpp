// Precision adapters between pipeline stages: the espa shift, clip and offset per component (with
// range reduction and MSB alignment from espa_1_1 on) and the pixel precision adapters.
#include "rux/records/isp/precision_adapters.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

// In the RUX_ESPA_FAMILY_VALUES calls below, the eleven arguments follow the macro's parameter
// order, so a number in the wrong place lands in the wrong column. For example, espa_psa_h passes
// 5, 1, 0, 1, 4096, 255, 8: shift values of 5 for components 0 to 2, clip-minimum enables 1 for 0
// to 2 and 0 for 3 to 5, clip-maximum enables 1, Offset_comp_2 4096, Clip_max_val_0 to 2 of 255
// and output_resolution 8. Only espa_isa_ir_md, sis_a, sis_b and wb pass non-zero no-op columns
// (2, 1, 12).
RUX_ISP_RECORD_OPS(espa_1_0, RUX_ISP_ESPA_1_0_FIELDS)
RUX_ISP_RECORD_OPS(espa_1_1, RUX_ISP_ESPA_1_1_FIELDS)
RUX_ISP_RECORD_OPS(vmo_convert16sto8u, RUX_ISP_VMO_CONVERT16STO8U_FIELDS)
RUX_ISP_RECORD_OPS(vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_FIELDS)
RUX_ISP_RECORD_OPS(vmo_shift14to16bit, RUX_ISP_VMO_SHIFT14TO16BIT_FIELDS)

// The espa_1_1 family states its values by column. Defaults: the shift values of components 0 to
// 2, the clip-minimum enables of components 0 to 2 and 3 to 5, the clip-maximum enables of
// components 0 to 2, Offset_comp_2, the clip maxima of components 0 to 2, output_resolution and
// MSB_alignment_en; no-op values: the shift values of components 0 to 3, the six clip-minimum
// enables and output_resolution. Every field is written by the no-op writer (0 unless stated).
#define RUX_ESPA_FAMILY_VALUES(V, def_shift_val, def_clip_min_012, def_clip_min_345,          \
                               def_clip_max_012, def_offset_2, def_clip_max_val_012,          \
                               def_output_resolution, def_msb_alignment, noop_shift_val_0123, \
                               noop_clip_min, noop_output_resolution)                         \
  V(Shift_l_comp_0, keep, 0)                                                                  \
  V(Shift_l_comp_1, keep, 0)                                                                  \
  V(Shift_l_comp_2, keep, 0)                                                                  \
  V(Shift_l_comp_3, keep, 0)                                                                  \
  V(Shift_l_comp_4, keep, 0)                                                                  \
  V(Shift_l_comp_5, keep, 0)                                                                  \
  V(Shift_val_comp_0, def_shift_val, noop_shift_val_0123)                                     \
  V(Shift_val_comp_1, def_shift_val, noop_shift_val_0123)                                     \
  V(Shift_val_comp_2, def_shift_val, noop_shift_val_0123)                                     \
  V(Shift_val_comp_3, keep, noop_shift_val_0123)                                              \
  V(Shift_val_comp_4, keep, 0)                                                                \
  V(Shift_val_comp_5, keep, 0)                                                                \
  V(Clip_min_comp_0, def_clip_min_012, noop_clip_min)                                         \
  V(Clip_min_comp_1, def_clip_min_012, noop_clip_min)                                         \
  V(Clip_min_comp_2, def_clip_min_012, noop_clip_min)                                         \
  V(Clip_min_comp_3, def_clip_min_345, noop_clip_min)                                         \
  V(Clip_min_comp_4, def_clip_min_345, noop_clip_min)                                         \
  V(Clip_min_comp_5, def_clip_min_345, noop_clip_min)                                         \
  V(Clip_max_comp_0, def_clip_max_012, 0)                                                     \
  V(Clip_max_comp_1, def_clip_max_012, 0)                                                     \
  V(Clip_max_comp_2, def_clip_max_012, 0)                                                     \
  V(Clip_max_comp_3, keep, 0)                                                                 \
  V(Clip_max_comp_4, keep, 0)                                                                 \
  V(Clip_max_comp_5, keep, 0)                                                                 \
  V(Offset_comp_0, keep, 0)                                                                   \
  V(Offset_comp_1, keep, 0)                                                                   \
  V(Offset_comp_2, def_offset_2, 0)                                                           \
  V(Offset_comp_3, keep, 0)                                                                   \
  V(Offset_comp_4, keep, 0)                                                                   \
  V(Offset_comp_5, keep, 0)                                                                   \
  V(Clip_min_val_0, keep, 0)                                                                  \
  V(Clip_max_val_0, def_clip_max_val_012, 0)                                                  \
  V(Clip_min_val_1, keep, 0)                                                                  \
  V(Clip_max_val_1, def_clip_max_val_012, 0)                                                  \
  V(Clip_min_val_2, keep, 0)                                                                  \
  V(Clip_max_val_2, def_clip_max_val_012, 0)                                                  \
  V(Clip_min_val_3, keep, 0)                                                                  \
  V(Clip_max_val_3, keep, 0)                                                                  \
  V(Clip_min_val_4, keep, 0)                                                                  \
  V(Clip_max_val_4, keep, 0)                                                                  \
  V(Clip_min_val_5, keep, 0)                                                                  \
  V(Clip_max_val_5, keep, 0)                                                                  \
  V(range_reduction_en, keep, 0)                                                              \
  V(output_resolution, def_output_resolution, noop_output_resolution)                         \
  V(MSB_alignment_en, def_msb_alignment, 0)

#define RUX_ISP_ESPA_ISA_BAYER_A_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 0, 1, 1, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_isa_bayer_a, espa_1_1, RUX_ISP_ESPA_ISA_BAYER_A_VALUES)
#define RUX_ISP_ESPA_ISA_IR_MD_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 0, 1, 1, 0, 0, 0, 12, 0, 2, 1, 12)
RUX_ISP_ALIAS_OPS(espa_isa_ir_md, espa_1_1, RUX_ISP_ESPA_ISA_IR_MD_VALUES)
#define RUX_ISP_ESPA_ISA_SIS_A_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 0, 1, 1, 0, 0, 0, 12, 0, 2, 1, 12)
RUX_ISP_ALIAS_OPS(espa_isa_sis_a, espa_1_1, RUX_ISP_ESPA_ISA_SIS_A_VALUES)
#define RUX_ISP_ESPA_ISA_SIS_B_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 0, 1, 1, 0, 0, 0, 12, 0, 2, 1, 12)
RUX_ISP_ALIAS_OPS(espa_isa_sis_b, espa_1_1, RUX_ISP_ESPA_ISA_SIS_B_VALUES)
#define RUX_ISP_ESPA_ISA_WB_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 0, 1, 1, 0, 0, 0, 12, 0, 2, 1, 12)
RUX_ISP_ALIAS_OPS(espa_isa_wb, espa_1_1, RUX_ISP_ESPA_ISA_WB_VALUES)
#define RUX_ISP_ESPA_ISA_YUV_A_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_isa_yuv_a, espa_1_1, RUX_ISP_ESPA_ISA_YUV_A_VALUES)
#define RUX_ISP_ESPA_ISA_YUV_B_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_isa_yuv_b, espa_1_1, RUX_ISP_ESPA_ISA_YUV_B_VALUES)
#define RUX_ISP_ESPA_ISA_YUV_C_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 2, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_isa_yuv_c, espa_1_1, RUX_ISP_ESPA_ISA_YUV_C_VALUES)
#define RUX_ISP_ESPA_PSA_1_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_1, espa_1_1, RUX_ISP_ESPA_PSA_1_VALUES)
#define RUX_ISP_ESPA_PSA_4_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 2, 1, 1, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_4, espa_1_1, RUX_ISP_ESPA_PSA_4_VALUES)
#define RUX_ISP_ESPA_PSA_5_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 2, 1, 1, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_5, espa_1_1, RUX_ISP_ESPA_PSA_5_VALUES)
#define RUX_ISP_ESPA_PSA_C_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 2, 1, 1, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_c, espa_1_1, RUX_ISP_ESPA_PSA_C_VALUES)
#define RUX_ISP_ESPA_PSA_D_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 2, 1, 1, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_d, espa_1_1, RUX_ISP_ESPA_PSA_D_VALUES)
#define RUX_ISP_ESPA_PSA_E_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 2, 1, 1, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_e, espa_1_1, RUX_ISP_ESPA_PSA_E_VALUES)
#define RUX_ISP_ESPA_PSA_F_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 2, 1, 1, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_f, espa_1_1, RUX_ISP_ESPA_PSA_F_VALUES)
#define RUX_ISP_ESPA_PSA_G_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 2, 1, 1, 0, 0, 0, 12, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_g, espa_1_1, RUX_ISP_ESPA_PSA_G_VALUES)
#define RUX_ISP_ESPA_PSA_H_VALUES(V) RUX_ESPA_FAMILY_VALUES(V, 5, 1, 0, 1, 4096, 255, 8, 0, 0, 0, 0)
RUX_ISP_ALIAS_OPS(espa_psa_h, espa_1_1, RUX_ISP_ESPA_PSA_H_VALUES)

// The pixel precision adapter family states its defaults by column (input, output and minimum
// precision, Bayer flag, shift value); its no-op writer clears the clip flag and the shift as the
// base's does and leaves the precisions and the Bayer flag.
#define RUX_PIXPREC_FAMILY_VALUES(V, def_pixinprec, def_pixoutprec, def_pixminprec, def_isbayer, \
                                  def_shiftval)                                                  \
  V(m_pixinprec, def_pixinprec, keep)                                                            \
  V(m_pixoutprec, def_pixoutprec, keep)                                                          \
  V(m_pixminprec, def_pixminprec, keep)                                                          \
  V(m_isbayer, def_isbayer, keep)                                                                \
  V(m_cliptous, keep, 0)                                                                         \
  V(m_shiftlen, keep, 0)                                                                         \
  V(m_shiftval, def_shiftval, 0)

#define RUX_ISP_VMO_PIXPRECADAPTER_POSTVCR_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 0, 0)
RUX_ISP_ALIAS_OPS(vmo_pixprecadapter_postvcr, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_POSTVCR_VALUES)
#define RUX_ISP_VMO_PIXPRECADAPTER_PRECROPSTILLS_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 1, 0)
RUX_ISP_ALIAS_OPS(vmo_pixprecadapter_precropstills, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_PRECROPSTILLS_VALUES)
#define RUX_ISP_VMO_PIXPRECADAPTER_PRECROPVIDEO_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 0, 0)
RUX_ISP_ALIAS_OPS(vmo_pixprecadapter_precropvideo, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_PRECROPVIDEO_VALUES)
#define RUX_ISP_VMO_PIXPRECADAPTER_PRECSC2_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 0, 0)
RUX_ISP_ALIAS_OPS(vmo_pixprecadapter_precsc2, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_PRECSC2_VALUES)
#define RUX_ISP_VMO_PIXPRECADAPTER_PREGDC_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 14, 13, 13, 0, 1)
RUX_ISP_ALIAS_OPS(vmo_pixprecadapter_pregdc, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_PREGDC_VALUES)
#define RUX_ISP_VMO_PIXPRECADAPTER_PREVCUD_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 0, 0)
RUX_ISP_ALIAS_OPS(vmo_pixprecadapter_prevcud, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_PREVCUD_VALUES)
#define RUX_ISP_VMO_PIXPRECADAPTER_PREWB_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 0, 0)
RUX_ISP_ALIAS_OPS(vmo_pixprecadapter_prewb, vmo_pixprecadapter, RUX_ISP_VMO_PIXPRECADAPTER_PREWB_VALUES)
#define RUX_ISP_PIXPRECADAPTER_POST_SIS_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 1, 0)
RUX_ISP_ALIAS_OPS(pixprecadapter_post_sis, vmo_pixprecadapter, RUX_ISP_PIXPRECADAPTER_POST_SIS_VALUES)
#define RUX_ISP_PIXPRECADAPTER_S2V_C_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 0, 0)
RUX_ISP_ALIAS_OPS(pixprecadapter_s2v_c, vmo_pixprecadapter, RUX_ISP_PIXPRECADAPTER_S2V_C_VALUES)
#define RUX_ISP_PIXPRECADAPTER_V2S_4_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 16, 16, 0, 0)
RUX_ISP_ALIAS_OPS(pixprecadapter_v2s_4, vmo_pixprecadapter, RUX_ISP_PIXPRECADAPTER_V2S_4_VALUES)
#define RUX_ISP_SPA_SIS_A_VALUES(V) RUX_PIXPREC_FAMILY_VALUES(V, 16, 14, 14, 0, 0)
RUX_ISP_ALIAS_OPS(spa_sis_a, vmo_pixprecadapter, RUX_ISP_SPA_SIS_A_VALUES)
