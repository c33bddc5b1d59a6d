// Croppers, padders and packers of the pixel stream: crop windows, DMA crop origin and sizes,
// border widths, line padding, vertical padding and the packers' format code.
#include "rux/records/isp/crop_pad_pack.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

RUX_ISP_RECORD_OPS(crop_sis, RUX_ISP_CROP_SIS_FIELDS)
RUX_ISP_RECORD_OPS(dma_cropper_dp, RUX_ISP_DMA_CROPPER_DP_FIELDS)
RUX_ISP_RECORD_OPS(packer_isa_bayer_a, RUX_ISP_PACKER_ISA_BAYER_A_FIELDS)
RUX_ISP_RECORD_OPS(packer_isa_yuv_a, RUX_ISP_PACKER_ISA_YUV_A_FIELDS)
RUX_ISP_RECORD_OPS(packer_isa_yuv_b, RUX_ISP_PACKER_ISA_YUV_B_FIELDS)
RUX_ISP_RECORD_OPS(packer_isa_yuv_c, RUX_ISP_PACKER_ISA_YUV_C_FIELDS)
RUX_ISP_RECORD_OPS(padder_bayer_a, RUX_ISP_PADDER_BAYER_A_FIELDS)
RUX_ISP_RECORD_OPS(pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_FIELDS)
RUX_ISP_RECORD_OPS(vertical_padding_1_0, RUX_ISP_VERTICAL_PADDING_1_0_FIELDS)
RUX_ISP_RECORD_OPS(vmo_cropstills, RUX_ISP_VMO_CROPSTILLS_FIELDS)
RUX_ISP_RECORD_OPS(vmo_isl_inputcrop, RUX_ISP_VMO_ISL_INPUTCROP_FIELDS)
RUX_ISP_RECORD_OPS(vmo_paddingsupport, RUX_ISP_VMO_PADDINGSUPPORT_FIELDS)

// Aliases with the defaults and no-op values of jeb_rux_isp_crop_sis_t (its no-op column, written by the alias).
#define RUX_ISP_CROP_SIS_AS_BASE_VALUES(V) RUX_REC_BASE_NOOPS(RUX_ISP_CROP_SIS_FIELDS, V)
RUX_ISP_ALIAS_OPS(strm_crop_sis_a, crop_sis, RUX_ISP_CROP_SIS_AS_BASE_VALUES)

// Aliases with the defaults and no-op values of jeb_rux_isp_dma_cropper_dp_t (its no-op column, written by the alias).
#define RUX_ISP_DMA_CROPPER_DP_AS_BASE_VALUES(V) RUX_REC_BASE_NOOPS(RUX_ISP_DMA_CROPPER_DP_FIELDS, V)
RUX_ISP_ALIAS_OPS(dma_cropper_mp, dma_cropper_dp, RUX_ISP_DMA_CROPPER_DP_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(dma_cropper_ppp, dma_cropper_dp, RUX_ISP_DMA_CROPPER_DP_AS_BASE_VALUES)

// Aliases with the defaults and no-op values of jeb_rux_isp_padder_bayer_a_t (its no-op column, written by the alias).
#define RUX_ISP_PADDER_BAYER_A_AS_BASE_VALUES(V) RUX_REC_BASE_NOOPS(RUX_ISP_PADDER_BAYER_A_FIELDS, V)
RUX_ISP_ALIAS_OPS(padder_yuv_a, padder_bayer_a, RUX_ISP_PADDER_BAYER_A_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(padder_yuv_b, padder_bayer_a, RUX_ISP_PADDER_BAYER_A_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(padder_yuv_c, padder_bayer_a, RUX_ISP_PADDER_BAYER_A_AS_BASE_VALUES)

// Aliases with the defaults and no-op values of jeb_rux_isp_pix_crop_ir_md_t (its no-op column, written by the alias).
#define RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES(V) RUX_REC_BASE_NOOPS(RUX_ISP_PIX_CROP_IR_MD_FIELDS, V)
RUX_ISP_ALIAS_OPS(pxl_crop_bayer_a, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(pxl_crop_psa, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(pxl_crop_sis_a, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(pxl_crop_sis_b, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(pxl_crop_yuv_a, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(pxl_crop_yuv_b, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(pxl_crop_yuv_c, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(strm_crop_psa, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(strm_crop_psa_c, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(strm_crop_psa_d, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(strm_crop_psa_e, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(strm_crop_psa_f, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(strm_crop_psa_g, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(strm_crop_psa_h, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)
RUX_ISP_ALIAS_OPS(strm_crop_sis_b, pix_crop_ir_md, RUX_ISP_PIX_CROP_IR_MD_AS_BASE_VALUES)

// Aliases with the defaults of jeb_rux_isp_vmo_cropstills_t and its no-op values, written by the alias.
#define RUX_ISP_VMO_CROPSTILLS_AS_BASE_VALUES(V) \
  V(Bypass, keep, 0)                             \
  V(LeftBorder, keep, 0)                         \
  V(TopBorder, keep, 0)                          \
  V(RightBorder, keep, 0)                        \
  V(BottomBorder, keep, 0)
RUX_ISP_ALIAS_OPS(vmo_cropvideo, vmo_cropstills, RUX_ISP_VMO_CROPSTILLS_AS_BASE_VALUES)
