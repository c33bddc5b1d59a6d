// Colour records: colour correction matrices and sector adaptation, colour-space
// conversions, colour effects, demosaic and white-balance gains. They set how the pipeline maps
// sensor RGB to the output colour space.
#pragma once

#include "rux/records/algo_record_decl.h"

// advanced_color_correction_adaptation_lut: Read by the acm_1_1 and vmo_acm kernels; a chroma
// adaptation table and a luma adaptation table of 81 entries each, over the two 9-point axis grids,
// each switched on by its enable flag.
#define RUX_ALGO_ADVANCED_COLOR_CORRECTION_ADAPTATION_LUT_FIELDS(S, A)  \
  S(int32_t, enable_chroma_adaptation_lut, 0, 1, 0)                     \
  S(int32_t, enable_luma_adaptation_lut, 0, 1, 0)                       \
  A(int32_t, chroma_adaptation_lut, 81, 0, 512, all(128))               \
  A(int32_t, luma_adaptation_lut, 81, -4096, 4095, all(0))              \
  A(int32_t, lut_chroma_axis_grid, 9, 0, 32767, table(kAxisGrid))       \
  A(int32_t, lut_luma_axis_grid, 9, 0, 32767, table(kAxisGrid))

// advanced_color_correction_matrix: Read by the acm_1_1 and vmo_acm kernels; a 3-by-3 colour
// correction matrix for each of up to 24 hue sectors (9 coefficients per sector, sector 0 first),
// the hue angle of each sector in degrees, the number of sectors in use, a bypass switch and the
// media format that the matrices belong to.
#define RUX_ALGO_ADVANCED_COLOR_CORRECTION_MATRIX_FIELDS(S, A)            \
  S(int32_t, bypass, 0, 1, 0)                                             \
  S(int32_t, number_of_sectors, 1, 24, 1)                                 \
  A(float, ccm_matrices, 216, -8.0f, 8.0f, rule(fill_identity_matrices))  \
  A(float, hue_of_sectors, 24, 0.0f, 360.0f, ramp(5, 15))                 \
  S(int32_t, ccm_matrices_media_format, -2147483647, 2147483647, 0)

// vmo_ccm: Read by the vmo_ccm kernel; the bypass switch of the colour correction.
#define RUX_ALGO_VMO_CCM_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)

// vmo_csc: Read by the b2i_sie_1_0, b2i_sie_1_1 and vmo_csc kernels; the 3-by-3 RGB-to-YUV
// coefficients, row by row; the default is the BT.709 conversion with every coefficient multiplied
// by 16384 and rounded.
#define RUX_ALGO_VMO_CSC_FIELDS(S, A)                                  \
  A(int32_t, rgb2yuv_coef, 9, -16383, 16383, table_s(kBt709RgbToYuv))

// vmo_csc_yuv2rgb: Read by the vmo_csc_yuv2rgb kernel; the coefficient shift, the three YUV offsets
// and the 3-by-3 YUV-to-RGB coefficients.
#define RUX_ALGO_VMO_CSC_YUV2RGB_FIELDS(S, A)                       \
  S(int32_t, coeff_shift, 0, 65535, 10)                             \
  A(int32_t, yuv_calibration, 3, 0, 65535, table(kYuvCalibration))  \
  A(int32_t, yuv2rgb_coef, 9, 0, 65535, table(kYuv2rgbCoef))

// vmo_csc2: Read by the vmo_csc2 kernel; the bypass and the FIR switch of the second colour-space
// conversion.
#define RUX_ALGO_VMO_CSC2_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)           \
  S(int32_t, use_fir_flag, 0, 1, 1)

// vmo_demosaic: Read by the vmo_demosaic kernel; the switches of the high-frequency denoise, false-
// colour correction and chroma artifact removal, the sharpening strength, the false-colour gain,
// the denoise power and the checkers-removal weight.
#define RUX_ALGO_VMO_DEMOSAIC_FIELDS(S, A)               \
  S(int32_t, high_frequency_denoise_enable, 0, 1, 1)     \
  S(int32_t, false_color_correction_enable, 0, 1, 1)     \
  S(int32_t, chroma_artifact_removal_enable, 0, 1, 1)    \
  S(int32_t, sharpening_strength, 8, 17, 17)             \
  S(int32_t, false_color_correction_gain, 0, 127, 12)    \
  S(int32_t, high_frequency_denoise_power, 0, 65536, 0)  \
  S(int32_t, checkers_removal_w, 56, 80, 56)

// vmo_vcr: Read by the vmo_vcr kernel; the bypass switch.
#define RUX_ALGO_VMO_VCR_FIELDS(S, A)  \
  S(int32_t, bypass, 0, 1, 0)

// vmo_vcr2: Read by the vmo_vcr2 kernel; the switch and the mode.
#define RUX_ALGO_VMO_VCR2_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)           \
  S(int32_t, mode, 0, 1, 0)

// vmo_vcsc: Read by the vmo_vcsc, vmo_vcsc_stills and vmo_vcsc_video kernels; the blending factor
// alpha.
#define RUX_ALGO_VMO_VCSC_FIELDS(S, A)  \
  S(int32_t, alpha, 0, 341, 0)

// color_correction_matrix: Read by 21 kernels; the 3-by-3 colour correction matrix (9 gains) and
// the media format it belongs to.
#define RUX_ALGO_COLOR_CORRECTION_MATRIX_FIELDS(S, A)                    \
  A(float, ccm_gains, 9, -32768.0f, 32767.0f, table_s(kIdentityMatrix))  \
  S(int32_t, ccm_gains_media_format, -2147483647, 2147483647, 0)

// color_effect: Read by the b2i_sie_1_0, b2i_sie_1_1, gammatm_v3, ltm_de_gamma_1_0, vmo_csc and
// vmo_gammatm kernels; the colour effect, the brightness level and saturation factor, and the
// manual brightness, contrast, hue and saturation steps.
#define RUX_ALGO_COLOR_EFFECT_FIELDS(S, A)        \
  S(int32_t, effect, 0, 65536, 0)                 \
  S(float, brightness_level, 0.0f, 1.0f, 0.0f)    \
  S(float, saturation_factor, 0.0f, 64.0f, 1.0f)  \
  S(int32_t, manual_brightness, -128, 127, 0)     \
  S(int32_t, manual_contrast, -128, 127, 0)       \
  S(int32_t, manual_hue, -128, 127, 0)            \
  S(int32_t, manual_saturation, -128, 127, 0)

// linear_rgb2luma: Read by 18 kernels; a mode and three luma weights; the default weights 6966,
// 23436 and 2366 are the ITU-R BT.709 luma weights of red, green and blue (0.2126, 0.7152, 0.0722)
// times 32768, to the nearest integer.
#define RUX_ALGO_LINEAR_RGB2LUMA_FIELDS(S, A)             \
  S(int32_t, mode, 0, 2, 0)                               \
  A(int32_t, luma_coefs, 3, 0, 32767, table(kLumaCoefs))

// sie_vcsc: Read by the sie_vcsc1_1 kernel; a colour-space conversion enable csc_enable and an MPEG
// type flag mpeg_type.
#define RUX_ALGO_SIE_VCSC_FIELDS(S, A)  \
  S(int32_t, csc_enable, 0, 1, 1)       \
  S(int32_t, mpeg_type, 0, 1, 0)

// vcr3: Read by the vcr3 kernel; one enable switch.
#define RUX_ALGO_VCR3_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)

// vscs_2_0: Read by no kernel; one RGB-to-YUV matrix of 9 coefficients.
#define RUX_ALGO_VSCS_2_0_FIELDS(S, A)                                   \
  A(int32_t, rgb2yuv_coef, 9, -32767, 32767, table_s(kBt709RgbToYuv15))

// wb_gains: Read by 11 kernels; the white-balance gains of the four Bayer channels Gr, R, B and Gb,
// in this order, as plain multipliers of the channel (1.0 leaves it as it is, 2.0 doubles it);
// each kernel converts them to its fixed-point format.
// The same fields, ranges and defaults serve wb_gains_accurate.
#define RUX_ALGO_WB_GAINS_FIELDS(S, A)  \
  S(float, gr, 0.0f, 100.0f, 1.0f)      \
  S(float, r, 0.0f, 100.0f, 1.0f)       \
  S(float, b, 0.0f, 100.0f, 1.0f)       \
  S(float, gb, 0.0f, 100.0f, 1.0f)

namespace rux {

RUX_ALGO_RECORD_TYPE(advanced_color_correction_adaptation_lut,
                     RUX_ALGO_ADVANCED_COLOR_CORRECTION_ADAPTATION_LUT_FIELDS, 728)
RUX_ALGO_RECORD_TYPE(advanced_color_correction_matrix, RUX_ALGO_ADVANCED_COLOR_CORRECTION_MATRIX_FIELDS, 972)
RUX_ALGO_RECORD_TYPE(vmo_ccm, RUX_ALGO_VMO_CCM_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(vmo_csc, RUX_ALGO_VMO_CSC_FIELDS, 36)
RUX_ALGO_RECORD_TYPE(vmo_csc_yuv2rgb, RUX_ALGO_VMO_CSC_YUV2RGB_FIELDS, 52)
RUX_ALGO_RECORD_TYPE(vmo_csc2, RUX_ALGO_VMO_CSC2_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(vmo_demosaic, RUX_ALGO_VMO_DEMOSAIC_FIELDS, 28)
RUX_ALGO_RECORD_TYPE(vmo_vcr, RUX_ALGO_VMO_VCR_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(vmo_vcr2, RUX_ALGO_VMO_VCR2_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(vmo_vcsc, RUX_ALGO_VMO_VCSC_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(color_correction_matrix, RUX_ALGO_COLOR_CORRECTION_MATRIX_FIELDS, 40)
RUX_ALGO_RECORD_TYPE(color_effect, RUX_ALGO_COLOR_EFFECT_FIELDS, 28)
RUX_ALGO_RECORD_TYPE(linear_rgb2luma, RUX_ALGO_LINEAR_RGB2LUMA_FIELDS, 16)
RUX_ALGO_RECORD_TYPE(sie_vcsc, RUX_ALGO_SIE_VCSC_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(vcr3, RUX_ALGO_VCR3_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(vscs_2_0, RUX_ALGO_VSCS_2_0_FIELDS, 36)
RUX_ALGO_RECORD_TYPE(wb_gains, RUX_ALGO_WB_GAINS_FIELDS, 16)
// wb_gains_accurate: Read by 44 kernels; the same four gains with the same ranges and defaults as
// wb_gains.
RUX_ALGO_RECORD_TYPE(wb_gains_accurate, RUX_ALGO_WB_GAINS_FIELDS, 16)

}  // namespace rux
