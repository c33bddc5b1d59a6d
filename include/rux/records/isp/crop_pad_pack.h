// Croppers, padders and packers of the pixel stream: crop windows, DMA crop origin and sizes,
// border widths, line padding, vertical padding and the packers' format code.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_crop_sis_t (kernel identifier 12166): 20 bytes, 5 fields.
#define RUX_ISP_CROP_SIS_FIELDS(S, A)       \
  S(int32_t, enable, 0, 1, 0, 0)            \
  S(int32_t, crop_col_start, 0, 8192, 0, 0) \
  S(int32_t, crop_row_start, 0, 8192, 0, 0) \
  S(int32_t, crop_col_end, 0, 8192, 0, 0)   \
  S(int32_t, crop_row_end, 0, 8192, 0, 0)
RUX_ISP_RECORD_TYPE(crop_sis, RUX_ISP_CROP_SIS_FIELDS, 20)

// jeb_rux_isp_strm_crop_sis_a_t (kernel identifier 9544): the layout and ranges of jeb_rux_isp_crop_sis_t.
RUX_ISP_ALIAS_TYPE(strm_crop_sis_a, crop_sis)

// jeb_rux_isp_dma_cropper_dp_t (kernel identifier 47638): 28 bytes, 7 fields.
#define RUX_ISP_DMA_CROPPER_DP_FIELDS(S, A)           \
  S(int32_t, Bypass, 0, 1, 0, 1)                      \
  S(int32_t, crop_left, 0, 65535, 0, 0)               \
  S(int32_t, crop_top, 0, 65535, 0, 0)                \
  S(int32_t, uncropped_output_width, 0, 65535, 0, 0)  \
  S(int32_t, uncropped_output_height, 0, 65535, 0, 0) \
  S(int32_t, cropped_width, 0, 65535, 0, 0)           \
  S(int32_t, cropped_height, 0, 65535, 0, 0)
RUX_ISP_RECORD_TYPE(dma_cropper_dp, RUX_ISP_DMA_CROPPER_DP_FIELDS, 28)

// jeb_rux_isp_dma_cropper_mp_t (kernel identifier 27230): the layout and ranges of jeb_rux_isp_dma_cropper_dp_t.
RUX_ISP_ALIAS_TYPE(dma_cropper_mp, dma_cropper_dp)

// jeb_rux_isp_dma_cropper_ppp_t (kernel identifier 49162): the layout and ranges of jeb_rux_isp_dma_cropper_dp_t.
RUX_ISP_ALIAS_TYPE(dma_cropper_ppp, dma_cropper_dp)

// jeb_rux_isp_packer_isa_bayer_a_t (kernel identifier 13215): 4 bytes, 1 fields.
#define RUX_ISP_PACKER_ISA_BAYER_A_FIELDS(S, A) \
  S(int32_t, format, 0, 1, 0, 0)
RUX_ISP_RECORD_TYPE(packer_isa_bayer_a, RUX_ISP_PACKER_ISA_BAYER_A_FIELDS, 4)

// jeb_rux_isp_packer_isa_yuv_a_t (kernel identifier 3683): 4 bytes, 1 fields.
#define RUX_ISP_PACKER_ISA_YUV_A_FIELDS(S, A) \
  S(int32_t, format, 0, 4, 1, 0)
RUX_ISP_RECORD_TYPE(packer_isa_yuv_a, RUX_ISP_PACKER_ISA_YUV_A_FIELDS, 4)

// jeb_rux_isp_packer_isa_yuv_b_t (kernel identifier 5000): 4 bytes, 1 fields.
#define RUX_ISP_PACKER_ISA_YUV_B_FIELDS(S, A) \
  S(int32_t, format, 0, 4, 1, 0)
RUX_ISP_RECORD_TYPE(packer_isa_yuv_b, RUX_ISP_PACKER_ISA_YUV_B_FIELDS, 4)

// jeb_rux_isp_packer_isa_yuv_c_t (kernel identifier 27259): 4 bytes, 1 fields.
#define RUX_ISP_PACKER_ISA_YUV_C_FIELDS(S, A) \
  S(int32_t, format, 0, 4, 1, 0)
RUX_ISP_RECORD_TYPE(packer_isa_yuv_c, RUX_ISP_PACKER_ISA_YUV_C_FIELDS, 4)

// jeb_rux_isp_padder_bayer_a_t (kernel identifier 19728): 20 bytes, 5 fields.
#define RUX_ISP_PADDER_BAYER_A_FIELDS(S, A) \
  S(int32_t, Padder_en, 0, 1, 0, 0)         \
  S(int32_t, sol_pad, 0, 64, 0, 0)          \
  S(int32_t, eol_pad, 0, 64, 0, 0)          \
  S(int32_t, Frame_width, 0, 4096, 0, 0)    \
  S(int32_t, Strm_format, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(padder_bayer_a, RUX_ISP_PADDER_BAYER_A_FIELDS, 20)

// jeb_rux_isp_padder_yuv_a_t (kernel identifier 40136): the layout and ranges of jeb_rux_isp_padder_bayer_a_t.
RUX_ISP_ALIAS_TYPE(padder_yuv_a, padder_bayer_a)

// jeb_rux_isp_padder_yuv_b_t (kernel identifier 49213): the layout and ranges of jeb_rux_isp_padder_bayer_a_t.
RUX_ISP_ALIAS_TYPE(padder_yuv_b, padder_bayer_a)

// jeb_rux_isp_padder_yuv_c_t (kernel identifier 23317): the layout and ranges of jeb_rux_isp_padder_bayer_a_t.
RUX_ISP_ALIAS_TYPE(padder_yuv_c, padder_bayer_a)

// jeb_rux_isp_pix_crop_ir_md_t (kernel identifier 54005): 20 bytes, 5 fields.
#define RUX_ISP_PIX_CROP_IR_MD_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 0, 1)             \
  S(int32_t, crop_col_start, 0, 65535, 0, 0) \
  S(int32_t, crop_row_start, 0, 65535, 0, 0) \
  S(int32_t, crop_col_end, 0, 65535, 0, 0)   \
  S(int32_t, crop_row_end, 0, 65535, 0, 0)
RUX_ISP_RECORD_TYPE(pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS, 20)

// jeb_rux_isp_pxl_crop_bayer_a_t (kernel identifier 34076): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(pxl_crop_bayer_a, pix_crop_ir_md)

// jeb_rux_isp_pxl_crop_psa_t (kernel identifier 41874): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(pxl_crop_psa, pix_crop_ir_md)

// jeb_rux_isp_pxl_crop_sis_a_t (kernel identifier 38128): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(pxl_crop_sis_a, pix_crop_ir_md)

// jeb_rux_isp_pxl_crop_sis_b_t (kernel identifier 3437): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(pxl_crop_sis_b, pix_crop_ir_md)

// jeb_rux_isp_pxl_crop_yuv_a_t (kernel identifier 9082): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(pxl_crop_yuv_a, pix_crop_ir_md)

// jeb_rux_isp_pxl_crop_yuv_b_t (kernel identifier 33476): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(pxl_crop_yuv_b, pix_crop_ir_md)

// jeb_rux_isp_pxl_crop_yuv_c_t (kernel identifier 64756): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(pxl_crop_yuv_c, pix_crop_ir_md)

// jeb_rux_isp_strm_crop_psa_t (kernel identifier 45913): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(strm_crop_psa, pix_crop_ir_md)

// jeb_rux_isp_strm_crop_psa_c_t (kernel identifier 12123): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(strm_crop_psa_c, pix_crop_ir_md)

// jeb_rux_isp_strm_crop_psa_d_t (kernel identifier 44733): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(strm_crop_psa_d, pix_crop_ir_md)

// jeb_rux_isp_strm_crop_psa_e_t (kernel identifier 1739): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(strm_crop_psa_e, pix_crop_ir_md)

// jeb_rux_isp_strm_crop_psa_f_t (kernel identifier 40056): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(strm_crop_psa_f, pix_crop_ir_md)

// jeb_rux_isp_strm_crop_psa_g_t (kernel identifier 46549): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(strm_crop_psa_g, pix_crop_ir_md)

// jeb_rux_isp_strm_crop_psa_h_t (kernel identifier 42698): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(strm_crop_psa_h, pix_crop_ir_md)

// jeb_rux_isp_strm_crop_sis_b_t (kernel identifier 49322): the layout and ranges of jeb_rux_isp_pix_crop_ir_md_t.
RUX_ISP_ALIAS_TYPE(strm_crop_sis_b, pix_crop_ir_md)

// jeb_rux_isp_vertical_padding_1_0_t (kernel identifier 54484): 8 bytes, 2 fields.
#define RUX_ISP_VERTICAL_PADDING_1_0_FIELDS(S, A) \
  S(int32_t, padding_top, 0, 1023, 0, 0)          \
  S(int32_t, padding_bottom, 0, 1023, 0, 0)
RUX_ISP_RECORD_TYPE(vertical_padding_1_0, RUX_ISP_VERTICAL_PADDING_1_0_FIELDS, 8)

// jeb_rux_isp_vmo_cropstills_t (kernel identifier 34611): 20 bytes, 5 fields.
#define RUX_ISP_VMO_CROPSTILLS_FIELDS(S, A) \
  S(int32_t, Bypass, 0, 1, 0, 0)            \
  S(int32_t, LeftBorder, 0, 8192, 0, 0)     \
  S(int32_t, TopBorder, 0, 8192, 0, 0)      \
  S(int32_t, RightBorder, 0, 8192, 0, 0)    \
  S(int32_t, BottomBorder, 0, 8192, 0, 0)
RUX_ISP_RECORD_TYPE(vmo_cropstills, RUX_ISP_VMO_CROPSTILLS_FIELDS, 20)

// jeb_rux_isp_vmo_cropvideo_t (kernel identifier 42997): the layout and ranges of jeb_rux_isp_vmo_cropstills_t.
RUX_ISP_ALIAS_TYPE(vmo_cropvideo, vmo_cropstills)

// jeb_rux_isp_vmo_isl_inputcrop_t (kernel identifier 42521): 16 bytes, 4 fields.
#define RUX_ISP_VMO_ISL_INPUTCROP_FIELDS(S, A) \
  S(int32_t, m_xstart, 0, 65535, 0, 0)         \
  S(int32_t, m_ystart, 0, 65535, 0, 0)         \
  S(int32_t, m_xsize, 0, 65535, 2560, 2560)    \
  S(int32_t, m_ysize, 0, 65535, 2560, 2560)
RUX_ISP_RECORD_TYPE(vmo_isl_inputcrop, RUX_ISP_VMO_ISL_INPUTCROP_FIELDS, 16)

// jeb_rux_isp_vmo_paddingsupport_t (kernel identifier 65094): 16 bytes, 4 fields.
#define RUX_ISP_VMO_PADDINGSUPPORT_FIELDS(S, A) \
  S(int32_t, m_bypass, 0, 1, 0, 0)              \
  S(int32_t, m_xsize, 0, 65535, 2560, 2560)     \
  S(int32_t, m_ysize, 0, 65535, 2560, 2560)     \
  S(int32_t, m_padval, 0, 2, 0, 1)
RUX_ISP_RECORD_TYPE(vmo_paddingsupport, RUX_ISP_VMO_PADDINGSUPPORT_FIELDS, 16)

// Layouts that the shared cropper, padder and YUV packer computations take; they have no
// operations of their own. The 16 pixel croppers and the two crop_sis croppers share the first.
typedef struct jeb_rux_isp_pxl_crop_t jeb_rux_isp_pxl_crop_t;
struct jeb_rux_isp_pxl_crop_t {
  RUX_ISP_PIX_CROP_IR_MD_FIELDS(RUX_REC_DECL_S, RUX_REC_DECL_A)
};
RUX_STATIC_ASSERT(sizeof(jeb_rux_isp_pxl_crop_t) == 20, "pxl_crop layout size");

typedef struct jeb_rux_isp_padder_t jeb_rux_isp_padder_t;
struct jeb_rux_isp_padder_t {
  RUX_ISP_PADDER_BAYER_A_FIELDS(RUX_REC_DECL_S, RUX_REC_DECL_A)
};
RUX_STATIC_ASSERT(sizeof(jeb_rux_isp_padder_t) == 20, "padder layout size");

typedef struct jeb_rux_isp_packer_isa_yuv_common_t jeb_rux_isp_packer_isa_yuv_common_t;
struct jeb_rux_isp_packer_isa_yuv_common_t {
  RUX_ISP_PACKER_ISA_YUV_A_FIELDS(RUX_REC_DECL_S, RUX_REC_DECL_A)
};
RUX_STATIC_ASSERT(sizeof(jeb_rux_isp_packer_isa_yuv_common_t) == 4, "packer_isa_yuv_common layout size");
