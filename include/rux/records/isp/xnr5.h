// Multi-band YUV noise reduction, generation 5 (xnr_5_1 and xnr_5_2): per band (vhf, hf, mf, lf,
// vlf) a bilateral filter driven by a noise model of base functions, radial, colour and grey
// dependence; xnr_5_2 adds local chroma suppression, band powers and downscale coefficients.
#pragma once

#include "rux/records/record_decl.h"

// jeb_rux_isp_xnr_5_1_t (kernel identifier 40137): 5300 bytes, 390 fields.
// Frame and band controls, the top_ filter coefficients and the hf_ band (bytes 0 to 1499).
#define RUX_ISP_XNR_5_1_TOP_HF_FIELDS(S, A)                                                         \
  S(int32_t, top_frame_width, 0, 16383, 0, 0)                                                       \
  S(int32_t, top_frame_height, 0, 16383, 0, 0)                                                      \
  S(int32_t, top_xnr_bypass, 0, 1, 0, 0)                                                            \
  S(int32_t, vhf_frame_width, 0, 16383, 0, 0)                                                       \
  S(int32_t, vhf_frame_height, 0, 16383, 0, 0)                                                      \
  S(int32_t, vhf_low_band_disable, 0, 1, 0, 0)                                                      \
  S(int32_t, vhf_low_band_only, 0, 1, 0, 0)                                                         \
  S(int32_t, hf_frame_width, 0, 16383, 0, 0)                                                        \
  S(int32_t, hf_frame_height, 0, 16383, 0, 0)                                                       \
  S(int32_t, hf_low_band_disable, 0, 1, 0, 0)                                                       \
  S(int32_t, hf_low_band_only, 0, 1, 0, 0)                                                          \
  S(int32_t, hf_nr_bypass, 0, 1, 0, 0)                                                              \
  S(int32_t, hf_se_bypass, 0, 1, 0, 0)                                                              \
  S(int32_t, hf_se_bypass_val, 0, 65535, 0, 0)                                                      \
  S(int32_t, mf_frame_width, 0, 16383, 0, 0)                                                        \
  S(int32_t, mf_frame_height, 0, 16383, 0, 0)                                                       \
  S(int32_t, mf_low_band_disable, 0, 1, 0, 0)                                                       \
  S(int32_t, mf_low_band_only, 0, 1, 0, 0)                                                          \
  S(int32_t, mf_nr_bypass, 0, 1, 0, 0)                                                              \
  S(int32_t, mf_se_bypass, 0, 1, 0, 0)                                                              \
  S(int32_t, mf_se_bypass_val, 0, 65535, 0, 0)                                                      \
  S(int32_t, lf_frame_width, 0, 16383, 0, 0)                                                        \
  S(int32_t, lf_frame_height, 0, 16383, 0, 0)                                                       \
  S(int32_t, lf_low_band_disable, 0, 1, 0, 0)                                                       \
  S(int32_t, lf_low_band_only, 0, 1, 0, 0)                                                          \
  S(int32_t, lf_nr_bypass, 0, 1, 0, 0)                                                              \
  S(int32_t, lf_se_bypass, 0, 1, 0, 0)                                                              \
  S(int32_t, lf_se_bypass_val, 0, 65535, 0, 0)                                                      \
  S(int32_t, vlf_frame_width, 0, 16383, 0, 0)                                                       \
  S(int32_t, vlf_frame_height, 0, 16383, 0, 0)                                                      \
  S(int32_t, vlf_low_band_disable, 0, 1, 0, 0)                                                      \
  S(int32_t, vlf_low_band_only, 0, 1, 0, 0)                                                         \
  S(int32_t, vlf_nr_bypass, 0, 1, 0, 0)                                                             \
  S(int32_t, vlf_se_bypass, 0, 1, 0, 0)                                                             \
  S(int32_t, vlf_se_bypass_val, 0, 65535, 0, 0)                                                     \
  S(int32_t, Bypass, 0, 1, 0, 0)                                                                    \
  A(int32_t, top_viir_coefs_b, 3, -8192, 8191, table_s(kTopViirCoefsB), all(0))                     \
  A(int32_t, top_viir_coefs_a, 2, -8192, 8191, table_s(kTopViirCoefsA), all(0))                     \
  S(int32_t, top_viir_offset, 0, 3, 3, 0)                                                           \
  S(int32_t, top_viir_alpha, 0, 255, 51, 0)                                                         \
  A(int32_t, top_hus_vlf_image_coefs, 9, -4096, 4096, table_s(kTopHusVlfImageCoefs), all(0))        \
  A(int32_t, top_hus_vlf_delta_coefs, 9, -4096, 4096, table_s(kTopHusVlfDeltaCoefs), all(0))        \
  A(int32_t, top_hus_lf_image_coefs, 5, -4096, 4096, table_s(kTopHusLfImageCoefs), all(0))          \
  A(int32_t, top_hus_lf_delta_coefs, 5, -4096, 4096, table_s(kTopHusLfDeltaCoefs), all(0))          \
  A(int32_t, top_hus_mf_image_coefs, 5, -4096, 4096, table_s(kTopHusMfImageCoefs), all(0))          \
  A(int32_t, top_hus_mf_delta_coefs, 5, -4096, 4096, table_s(kTopHusMfDeltaCoefs), all(0))          \
  S(int32_t, hf_blf_2dfir_filter_length, 0, 3, 3, 0)                                                \
  S(int32_t, hf_blf_2dfir_dcdc_bypass_y, 0, 1, 0, 0)                                                \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_y_y, 0, 4294967295u, 0, 0)                                   \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_y_u, 0, 4294967295u, 0, 0)                                   \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_y_v, 0, 4294967295u, 0, 0)                                   \
  S(int32_t, hf_blf_2dfir_dcdc_bypass_uv, 0, 1, 0, 0)                                               \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_uv_y, 0, 4294967295u, 0, 0)                                  \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_uv_u, 0, 4294967295u, 0, 0)                                  \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_uv_v, 0, 4294967295u, 0, 0)                                  \
  S(int32_t, hf_blf_colorspace, 0, 1, 0, 0)                                                         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table_s(kHfBasefuncYAX), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table_s(kHfBasefuncYAY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table_s(kHfBasefuncYASlope), all(0)) \
  A(int32_t, hf_blf_noisemodel_basefunc_y_b_x, 5, 0, 1023, table_s(kHfBasefuncYBX), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_b_y, 4, 0, 1023, table_s(kHfBasefuncYBY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_b_slope, 4, -32768, 32767, table_s(kHfBasefuncYBSlope), all(0)) \
  A(int32_t, hf_blf_noisemodel_basefunc_y_c_x, 5, 0, 1023, table_s(kHfBasefuncYCX), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_c_y, 4, 0, 1023, table_s(kHfBasefuncYCY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_c_slope, 4, -32768, 32767, table_s(kHfBasefuncYCSlope), all(0)) \
  S(int32_t, hf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0, 0)                                       \
  A(int32_t, hf_blf_noisemodel_basefunc_u_a_x, 5, 0, 1023, table_s(kHfMfLfBasefuncUAX), all(0))     \
  A(int32_t, hf_blf_noisemodel_basefunc_u_a_y, 4, 0, 1023, table_s(kHfBasefuncUAY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_a_slope, 4, -32768, 32767, table_s(kHfBasefuncUASlope), all(0)) \
  A(int32_t, hf_blf_noisemodel_basefunc_u_b_x, 5, 0, 1023, table_s(kHfBasefuncUBX), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_b_y, 4, 0, 1023, table_s(kHfBasefuncUBY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_b_slope, 4, -32768, 32767, table_s(kHfBasefuncUBSlope), all(0)) \
  A(int32_t, hf_blf_noisemodel_basefunc_u_c_x, 5, 0, 1023, table_s(kHfBasefuncUCX), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_c_y, 4, 0, 1023, table_s(kHfBasefuncUCY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_c_slope, 4, -32768, 32767, table_s(kHfBasefuncUCSlope), all(0)) \
  S(int32_t, hf_blf_noisemodel_basefunc_u_wbg, 0, 4095, 0, 0)                                       \
  A(int32_t, hf_blf_noisemodel_basefunc_v_a_x, 5, 0, 1023, table_s(kHfVlfBasefuncVAX), all(0))      \
  A(int32_t, hf_blf_noisemodel_basefunc_v_a_y, 4, 0, 1023, table_s(kHfBasefuncVAY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_a_slope, 4, -32768, 32767, table_s(kHfBasefuncVASlope), all(0)) \
  A(int32_t, hf_blf_noisemodel_basefunc_v_b_x, 5, 0, 1023, table_s(kHfMfLfBasefuncVBX), all(0))     \
  A(int32_t, hf_blf_noisemodel_basefunc_v_b_y, 4, 0, 1023, table_s(kHfBasefuncVBY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_b_slope, 4, -32768, 32767, table_s(kHfBasefuncVBSlope), all(0)) \
  A(int32_t, hf_blf_noisemodel_basefunc_v_c_x, 5, 0, 1023, table_s(kHfBasefuncVCX), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_c_y, 4, 0, 1023, table_s(kHfBasefuncVCY), all(0))         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_c_slope, 4, -32768, 32767, table_s(kHfBasefuncVCSlope), all(0)) \
  S(int32_t, hf_blf_noisemodel_basefunc_v_wbg, 0, 4095, 0, 0)                                       \
  S(int32_t, hf_blf_noisemodel_weight_uv_y, 0, 2047, 661, 0)                                        \
  S(int32_t, hf_blf_noisemodel_weight_uv_u, 0, 2047, 516, 0)                                        \
  S(int32_t, hf_blf_noisemodel_weight_uv_v, 0, 2047, 459, 0)                                        \
  S(int32_t, hf_blf_noisemodel_radialdependent_bypass, 0, 1, 0, 0)                                  \
  S(int32_t, hf_blf_noisemodel_colordependent_bypass, 0, 1, 0, 0)                                   \
  S(int32_t, hf_blf_noisemodel_graydependent_bypass, 0, 1, 0, 0)                                    \
  S(int32_t, hf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 230400, 0)                   \
  S(int32_t, hf_blf_noisemodel_radialdependent_x0, -8191, 8191, -480, 0)                            \
  S(int32_t, hf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 72900, 0)                    \
  S(int32_t, hf_blf_noisemodel_radialdependent_y0, -8191, 8191, -270, 0)                            \
  S(int32_t, hf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11, 0)           \
  A(int32_t, hf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kRadialdependentGainX), all(0)) \
  A(int32_t, hf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kRadialdependentGainY), all(0)) \
  A(int32_t, hf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kRadialdependentGainSlope), all(0)) \
  A(int32_t, hf_blf_noisemodel_colordependent_a, 32, 0, 1023, table_s(kColordependentA), all(0))    \
  A(int32_t, hf_blf_noisemodel_colordependent_b, 32, 0, 1023, table_s(kColordependentB), all(0))    \
  A(int32_t, hf_blf_noisemodel_colordependent_c, 32, 0, 1023, table_s(kColordependentC), all(0))    \
  S(int32_t, hf_blf_noisemodel_colordependent_norm_offset, 0, 1023, 54, 0)                          \
  A(int32_t, hf_blf_noisemodel_colordependent_gain_x, 6, 0, 1023, table_s(kHfMfLfColordependentGainX), all(0)) \
  A(int32_t, hf_blf_noisemodel_colordependent_gain_y, 5, 0, 1023, table_s(kHfMfLfColordependentGainY), all(0)) \
  A(int32_t, hf_blf_noisemodel_colordependent_gain_slope, 5, -8192, 8191, table_s(kHfMfLfColordependentGainSlope), all(0)) \
  S(int32_t, hf_blf_noisemodel_graydependent_graylevel_thresh, 0, 1023, 20, 0)                      \
  S(int32_t, hf_blf_noisemodel_graydependent_graylevel_slope, 0, 63, 20, 0)                         \
  A(int32_t, hf_blf_noisemodel_graydependent_gain_x, 6, 0, 1023, table_s(kHfMfLfGraydependentGainX), all(0)) \
  A(int32_t, hf_blf_noisemodel_graydependent_gain_y, 5, 0, 1023, table_s(kGraydependentGainY), all(0)) \
  A(int32_t, hf_blf_noisemodel_graydependent_gain_slope, 5, -8192, 8191, table_s(kGraydependentGainSlope), all(0)) \
  S(int32_t, hf_blf_noisemodel_normfactor_uv_y, 0, 65535, 111, 0)                                   \
  S(int32_t, hf_blf_noisemodel_normfactor_uv_u, 0, 65535, 120, 0)                                   \
  S(int32_t, hf_blf_noisemodel_normfactor_uv_v, 0, 65535, 144, 0)                                   \
  S(int32_t, hf_blf_snrm_bypass, 0, 1, 0, 0)                                                        \
  S(int32_t, hf_blf_snrm_slope_uv, 0, 4095, 107, 0)                                                 \
  S(int32_t, hf_blf_snrm_xoffset_uv, 0, 1023, 614, 0)                                               \
  S(int32_t, hf_blf_snrm_maxval_uv, 0, 1023, 1023, 0)                                               \
  S(int32_t, hf_blf_snrm_minval_uv, 0, 1023, 512, 0)                                                \
  S(int32_t, hf_afc_bypass, 0, 1, 0, 0)                                                             \
  S(int32_t, hf_afc_weight_snr, 0, 1023, 57, 0)                                                     \
  S(int32_t, hf_afc_weight_chroma, 0, 1023, 253, 0)                                                 \
  S(int32_t, hf_min_distance_clamp, 0, 1023, 1, 0)
// The mf_ band (bytes 1500 to 2767).
#define RUX_ISP_XNR_5_1_MF_FIELDS(S, A)                                                             \
  S(int32_t, mf_blf_2dfir_filter_length, 0, 2, 2, 0)                                                \
  A(int32_t, mf_blf_2dfir_luma_coefs, 10, 0, 511, table_s(kMf2dfirLumaCoefs), all(0))               \
  S(int32_t, mf_blf_2dfir_luma_denom_bits, 0, 12, 8, 0)                                             \
  S(int32_t, mf_blf_2dfir_dcdc_bypass_y, 0, 1, 0, 0)                                                \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_y_y, 0, 4294967295u, 0, 0)                                   \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_y_u, 0, 4294967295u, 0, 0)                                   \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_y_v, 0, 4294967295u, 0, 0)                                   \
  S(int32_t, mf_blf_2dfir_dcdc_bypass_uv, 0, 1, 0, 0)                                               \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_uv_y, 0, 4294967295u, 0, 0)                                  \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_uv_u, 0, 4294967295u, 0, 0)                                  \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_uv_v, 0, 4294967295u, 0, 0)                                  \
  S(int32_t, mf_blf_2dfir_bypass_snr_y, 0, 1, 0, 0)                                                 \
  S(int32_t, mf_blf_colorspace, 0, 1, 0, 0)                                                         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table_s(kMfBasefuncYAX), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table_s(kMfBasefuncYAY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table_s(kMfBasefuncYASlope), all(0)) \
  A(int32_t, mf_blf_noisemodel_basefunc_y_b_x, 5, 0, 1023, table_s(kMfBasefuncYBX), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_b_y, 4, 0, 1023, table_s(kMfBasefuncYBY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_b_slope, 4, -32768, 32767, table_s(kMfBasefuncYBSlope), all(0)) \
  A(int32_t, mf_blf_noisemodel_basefunc_y_c_x, 5, 0, 1023, table_s(kMfBasefuncYCX), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_c_y, 4, 0, 1023, table_s(kMfBasefuncYCY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_c_slope, 4, -32768, 32767, table_s(kMfBasefuncYCSlope), all(0)) \
  S(int32_t, mf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0, 0)                                       \
  A(int32_t, mf_blf_noisemodel_basefunc_u_a_x, 5, 0, 1023, table_s(kHfMfLfBasefuncUAX), all(0))     \
  A(int32_t, mf_blf_noisemodel_basefunc_u_a_y, 4, 0, 1023, table_s(kMfBasefuncUAY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_a_slope, 4, -32768, 32767, table_s(kMfBasefuncUASlope), all(0)) \
  A(int32_t, mf_blf_noisemodel_basefunc_u_b_x, 5, 0, 1023, table_s(kMfLfBasefuncUBX), all(0))       \
  A(int32_t, mf_blf_noisemodel_basefunc_u_b_y, 4, 0, 1023, table_s(kMfBasefuncUBY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_b_slope, 4, -32768, 32767, table_s(kMfBasefuncUBSlope), all(0)) \
  A(int32_t, mf_blf_noisemodel_basefunc_u_c_x, 5, 0, 1023, table_s(kMfVlfBasefuncUCX), all(0))      \
  A(int32_t, mf_blf_noisemodel_basefunc_u_c_y, 4, 0, 1023, table_s(kMfBasefuncUCY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_c_slope, 4, -32768, 32767, table_s(kMfBasefuncUCSlope), all(0)) \
  S(int32_t, mf_blf_noisemodel_basefunc_u_wbg, 0, 4095, 0, 0)                                       \
  A(int32_t, mf_blf_noisemodel_basefunc_v_a_x, 5, 0, 1023, table_s(kMfLfBasefuncVAX), all(0))       \
  A(int32_t, mf_blf_noisemodel_basefunc_v_a_y, 4, 0, 1023, table_s(kMfBasefuncVAY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_a_slope, 4, -32768, 32767, table_s(kMfBasefuncVASlope), all(0)) \
  A(int32_t, mf_blf_noisemodel_basefunc_v_b_x, 5, 0, 1023, table_s(kHfMfLfBasefuncVBX), all(0))     \
  A(int32_t, mf_blf_noisemodel_basefunc_v_b_y, 4, 0, 1023, table_s(kMfBasefuncVBY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_b_slope, 4, -32768, 32767, table_s(kMfBasefuncVBSlope), all(0)) \
  A(int32_t, mf_blf_noisemodel_basefunc_v_c_x, 5, 0, 1023, table_s(kMfLfBasefuncVCX), all(0))       \
  A(int32_t, mf_blf_noisemodel_basefunc_v_c_y, 4, 0, 1023, table_s(kMfBasefuncVCY), all(0))         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_c_slope, 4, -32768, 32767, table_s(kMfBasefuncVCSlope), all(0)) \
  S(int32_t, mf_blf_noisemodel_basefunc_v_wbg, 0, 4095, 0, 0)                                       \
  S(int32_t, mf_blf_noisemodel_weight_y_y, 0, 2047, 581, 0)                                         \
  S(int32_t, mf_blf_noisemodel_weight_y_u, 0, 2047, 786, 0)                                         \
  S(int32_t, mf_blf_noisemodel_weight_y_v, 0, 2047, 793, 0)                                         \
  S(int32_t, mf_blf_noisemodel_weight_uv_y, 0, 2047, 686, 0)                                        \
  S(int32_t, mf_blf_noisemodel_weight_uv_u, 0, 2047, 520, 0)                                        \
  S(int32_t, mf_blf_noisemodel_weight_uv_v, 0, 2047, 469, 0)                                        \
  S(int32_t, mf_blf_noisemodel_radialdependent_bypass, 0, 1, 0, 0)                                  \
  S(int32_t, mf_blf_noisemodel_colordependent_bypass, 0, 1, 0, 0)                                   \
  S(int32_t, mf_blf_noisemodel_graydependent_bypass, 0, 1, 0, 0)                                    \
  S(int32_t, mf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 57600, 0)                    \
  S(int32_t, mf_blf_noisemodel_radialdependent_x0, -8191, 8191, -240, 0)                            \
  S(int32_t, mf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 18225, 0)                    \
  S(int32_t, mf_blf_noisemodel_radialdependent_y0, -8191, 8191, -135, 0)                            \
  S(int32_t, mf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11, 0)           \
  A(int32_t, mf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kRadialdependentGainX), all(0)) \
  A(int32_t, mf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kRadialdependentGainY), all(0)) \
  A(int32_t, mf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kRadialdependentGainSlope), all(0)) \
  A(int32_t, mf_blf_noisemodel_colordependent_a, 32, 0, 1023, table_s(kColordependentA), all(0))    \
  A(int32_t, mf_blf_noisemodel_colordependent_b, 32, 0, 1023, table_s(kColordependentB), all(0))    \
  A(int32_t, mf_blf_noisemodel_colordependent_c, 32, 0, 1023, table_s(kColordependentC), all(0))    \
  S(int32_t, mf_blf_noisemodel_colordependent_norm_offset, 0, 1023, 54, 0)                          \
  A(int32_t, mf_blf_noisemodel_colordependent_gain_x, 6, 0, 1023, table_s(kHfMfLfColordependentGainX), all(0)) \
  A(int32_t, mf_blf_noisemodel_colordependent_gain_y, 5, 0, 1023, table_s(kHfMfLfColordependentGainY), all(0)) \
  A(int32_t, mf_blf_noisemodel_colordependent_gain_slope, 5, -8192, 8191, table_s(kHfMfLfColordependentGainSlope), all(0)) \
  S(int32_t, mf_blf_noisemodel_graydependent_graylevel_thresh, 0, 1023, 20, 0)                      \
  S(int32_t, mf_blf_noisemodel_graydependent_graylevel_slope, 0, 63, 20, 0)                         \
  A(int32_t, mf_blf_noisemodel_graydependent_gain_x, 6, 0, 1023, table_s(kHfMfLfGraydependentGainX), all(0)) \
  A(int32_t, mf_blf_noisemodel_graydependent_gain_y, 5, 0, 1023, table_s(kGraydependentGainY), all(0)) \
  A(int32_t, mf_blf_noisemodel_graydependent_gain_slope, 5, -8192, 8191, table_s(kGraydependentGainSlope), all(0)) \
  S(int32_t, mf_blf_noisemodel_normfactor_y_y, 0, 65535, 410, 0)                                    \
  S(int32_t, mf_blf_noisemodel_normfactor_y_u, 0, 65535, 680, 0)                                    \
  S(int32_t, mf_blf_noisemodel_normfactor_y_v, 0, 65535, 712, 0)                                    \
  S(int32_t, mf_blf_noisemodel_normfactor_uv_y, 0, 65535, 103, 0)                                   \
  S(int32_t, mf_blf_noisemodel_normfactor_uv_u, 0, 65535, 170, 0)                                   \
  S(int32_t, mf_blf_noisemodel_normfactor_uv_v, 0, 65535, 178, 0)                                   \
  S(int32_t, mf_blf_snrm_bypass, 0, 1, 0, 0)                                                        \
  S(int32_t, mf_blf_snrm_bypass_y, 0, 1, 0, 0)                                                      \
  S(int32_t, mf_blf_snrm_slope_y, 0, 4095, 4095, 0)                                                 \
  S(int32_t, mf_blf_snrm_xoffset_y, 0, 1023, 0, 0)                                                  \
  S(int32_t, mf_blf_snrm_maxval_y, 0, 1023, 1023, 0)                                                \
  S(int32_t, mf_blf_snrm_minval_y, 0, 1023, 0, 0)                                                   \
  S(int32_t, mf_blf_snrm_slope_uv, 0, 4095, 107, 0)                                                 \
  S(int32_t, mf_blf_snrm_xoffset_uv, 0, 1023, 512, 0)                                               \
  S(int32_t, mf_blf_snrm_maxval_uv, 0, 1023, 1023, 0)                                               \
  S(int32_t, mf_blf_snrm_minval_uv, 0, 1023, 512, 0)                                                \
  S(int32_t, mf_afc_bypass, 0, 1, 0, 0)                                                             \
  S(int32_t, mf_afc_weight_snr, 0, 1023, 57, 0)                                                     \
  S(int32_t, mf_afc_weight_chroma, 0, 1023, 253, 0)                                                 \
  S(int32_t, mf_min_distance_clamp, 0, 1023, 1, 0)
// The lf_ band (bytes 2768 to 3991).
#define RUX_ISP_XNR_5_1_LF_FIELDS(S, A)                                                             \
  S(int32_t, lf_blf_fir_filter_length, 0, 5, 5, 0)                                                  \
  A(int32_t, lf_blf_fir_luma_coefs, 6, 0, 255, table_s(kFirLumaCoefs), all(0))                      \
  S(int32_t, lf_blf_fir_luma_denom_bits, 0, 10, 10, 0)                                              \
  S(int32_t, lf_blf_fir_bypass_snr_y, 0, 1, 0, 0)                                                   \
  S(int32_t, lf_blf_colorspace, 0, 1, 0, 0)                                                         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table_s(kLfBasefuncYAX), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table_s(kLfBasefuncYAY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table_s(kLfBasefuncYASlope), all(0)) \
  A(int32_t, lf_blf_noisemodel_basefunc_y_b_x, 5, 0, 1023, table_s(kLfBasefuncYBX), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_b_y, 4, 0, 1023, table_s(kLfBasefuncYBY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_b_slope, 4, -32768, 32767, table_s(kLfBasefuncYBSlope), all(0)) \
  A(int32_t, lf_blf_noisemodel_basefunc_y_c_x, 5, 0, 1023, table_s(kLfBasefuncYCX), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_c_y, 4, 0, 1023, table_s(kLfBasefuncYCY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_c_slope, 4, -32768, 32767, table_s(kLfBasefuncYCSlope), all(0)) \
  S(int32_t, lf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0, 0)                                       \
  A(int32_t, lf_blf_noisemodel_basefunc_u_a_x, 5, 0, 1023, table_s(kHfMfLfBasefuncUAX), all(0))     \
  A(int32_t, lf_blf_noisemodel_basefunc_u_a_y, 4, 0, 1023, table_s(kLfBasefuncUAY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_a_slope, 4, -32768, 32767, table_s(kLfBasefuncUASlope), all(0)) \
  A(int32_t, lf_blf_noisemodel_basefunc_u_b_x, 5, 0, 1023, table_s(kMfLfBasefuncUBX), all(0))       \
  A(int32_t, lf_blf_noisemodel_basefunc_u_b_y, 4, 0, 1023, table_s(kLfBasefuncUBY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_b_slope, 4, -32768, 32767, table_s(kLfBasefuncUBSlope), all(0)) \
  A(int32_t, lf_blf_noisemodel_basefunc_u_c_x, 5, 0, 1023, table_s(kLfBasefuncUCX), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_c_y, 4, 0, 1023, table_s(kLfBasefuncUCY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_c_slope, 4, -32768, 32767, table_s(kLfBasefuncUCSlope), all(0)) \
  S(int32_t, lf_blf_noisemodel_basefunc_u_wbg, 0, 4095, 0, 0)                                       \
  A(int32_t, lf_blf_noisemodel_basefunc_v_a_x, 5, 0, 1023, table_s(kMfLfBasefuncVAX), all(0))       \
  A(int32_t, lf_blf_noisemodel_basefunc_v_a_y, 4, 0, 1023, table_s(kLfBasefuncVAY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_a_slope, 4, -32768, 32767, table_s(kLfBasefuncVASlope), all(0)) \
  A(int32_t, lf_blf_noisemodel_basefunc_v_b_x, 5, 0, 1023, table_s(kHfMfLfBasefuncVBX), all(0))     \
  A(int32_t, lf_blf_noisemodel_basefunc_v_b_y, 4, 0, 1023, table_s(kLfBasefuncVBY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_b_slope, 4, -32768, 32767, table_s(kLfBasefuncVBSlope), all(0)) \
  A(int32_t, lf_blf_noisemodel_basefunc_v_c_x, 5, 0, 1023, table_s(kMfLfBasefuncVCX), all(0))       \
  A(int32_t, lf_blf_noisemodel_basefunc_v_c_y, 4, 0, 1023, table_s(kLfBasefuncVCY), all(0))         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_c_slope, 4, -32768, 32767, table_s(kLfBasefuncVCSlope), all(0)) \
  S(int32_t, lf_blf_noisemodel_basefunc_v_wbg, 0, 4095, 0, 0)                                       \
  S(int32_t, lf_blf_noisemodel_weight_y_y, 0, 2047, 646, 0)                                         \
  S(int32_t, lf_blf_noisemodel_weight_y_u, 0, 2047, 869, 0)                                         \
  S(int32_t, lf_blf_noisemodel_weight_y_v, 0, 2047, 833, 0)                                         \
  S(int32_t, lf_blf_noisemodel_weight_uv_y, 0, 2047, 707, 0)                                        \
  S(int32_t, lf_blf_noisemodel_weight_uv_u, 0, 2047, 529, 0)                                        \
  S(int32_t, lf_blf_noisemodel_weight_uv_v, 0, 2047, 464, 0)                                        \
  S(int32_t, lf_blf_noisemodel_radialdependent_bypass, 0, 1, 0, 0)                                  \
  S(int32_t, lf_blf_noisemodel_colordependent_bypass, 0, 1, 0, 0)                                   \
  S(int32_t, lf_blf_noisemodel_graydependent_bypass, 0, 1, 0, 0)                                    \
  S(int32_t, lf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 14400, 0)                    \
  S(int32_t, lf_blf_noisemodel_radialdependent_x0, -8191, 8191, -120, 0)                            \
  S(int32_t, lf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 18225, 0)                    \
  S(int32_t, lf_blf_noisemodel_radialdependent_y0, -8191, 8191, -135, 0)                            \
  S(int32_t, lf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11, 0)           \
  A(int32_t, lf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kRadialdependentGainX), all(0)) \
  A(int32_t, lf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kRadialdependentGainY), all(0)) \
  A(int32_t, lf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kRadialdependentGainSlope), all(0)) \
  A(int32_t, lf_blf_noisemodel_colordependent_a, 32, 0, 1023, table_s(kColordependentA), all(0))    \
  A(int32_t, lf_blf_noisemodel_colordependent_b, 32, 0, 1023, table_s(kColordependentB), all(0))    \
  A(int32_t, lf_blf_noisemodel_colordependent_c, 32, 0, 1023, table_s(kColordependentC), all(0))    \
  S(int32_t, lf_blf_noisemodel_colordependent_norm_offset, 0, 1023, 54, 0)                          \
  A(int32_t, lf_blf_noisemodel_colordependent_gain_x, 6, 0, 1023, table_s(kHfMfLfColordependentGainX), all(0)) \
  A(int32_t, lf_blf_noisemodel_colordependent_gain_y, 5, 0, 1023, table_s(kHfMfLfColordependentGainY), all(0)) \
  A(int32_t, lf_blf_noisemodel_colordependent_gain_slope, 5, -8192, 8191, table_s(kHfMfLfColordependentGainSlope), all(0)) \
  S(int32_t, lf_blf_noisemodel_graydependent_graylevel_thresh, 0, 1023, 20, 0)                      \
  S(int32_t, lf_blf_noisemodel_graydependent_graylevel_slope, 0, 63, 20, 0)                         \
  A(int32_t, lf_blf_noisemodel_graydependent_gain_x, 6, 0, 1023, table_s(kHfMfLfGraydependentGainX), all(0)) \
  A(int32_t, lf_blf_noisemodel_graydependent_gain_y, 5, 0, 1023, table_s(kGraydependentGainY), all(0)) \
  A(int32_t, lf_blf_noisemodel_graydependent_gain_slope, 5, -8192, 8191, table_s(kGraydependentGainSlope), all(0)) \
  S(int32_t, lf_blf_noisemodel_normfactor_y_y, 0, 65535, 385, 0)                                    \
  S(int32_t, lf_blf_noisemodel_normfactor_y_u, 0, 65535, 744, 0)                                    \
  S(int32_t, lf_blf_noisemodel_normfactor_y_v, 0, 65535, 801, 0)                                    \
  S(int32_t, lf_blf_noisemodel_normfactor_uv_y, 0, 65535, 96, 0)                                    \
  S(int32_t, lf_blf_noisemodel_normfactor_uv_u, 0, 65535, 186, 0)                                   \
  S(int32_t, lf_blf_noisemodel_normfactor_uv_v, 0, 65535, 200, 0)                                   \
  S(int32_t, lf_blf_snrm_bypass, 0, 1, 0, 0)                                                        \
  S(int32_t, lf_blf_snrm_bypass_y, 0, 1, 0, 0)                                                      \
  S(int32_t, lf_blf_snrm_slope_y, 0, 4095, 4095, 0)                                                 \
  S(int32_t, lf_blf_snrm_xoffset_y, 0, 1023, 0, 0)                                                  \
  S(int32_t, lf_blf_snrm_maxval_y, 0, 1023, 1023, 0)                                                \
  S(int32_t, lf_blf_snrm_minval_y, 0, 1023, 0, 0)                                                   \
  S(int32_t, lf_blf_snrm_slope_uv, 0, 4095, 107, 0)                                                 \
  S(int32_t, lf_blf_snrm_xoffset_uv, 0, 1023, 307, 0)                                               \
  S(int32_t, lf_blf_snrm_maxval_uv, 0, 1023, 1023, 0)                                               \
  S(int32_t, lf_blf_snrm_minval_uv, 0, 1023, 512, 0)                                                \
  S(int32_t, lf_blf_iir_alpha_y, 0, 4095, 3031, 0)                                                  \
  S(int32_t, lf_blf_iir_alpha_uv, 0, 4095, 3523, 0)                                                 \
  S(int32_t, lf_cs_bypass, 0, 1, 1, 0)                                                              \
  S(int32_t, lf_cs_coef, 0, 63, 63, 0)                                                              \
  S(int32_t, lf_min_distance_clamp, 0, 1023, 1, 0)
// The vlf_ and vhf_ bands (bytes 3992 to 5299).
#define RUX_ISP_XNR_5_1_VLF_VHF_FIELDS(S, A)                                                        \
  S(int32_t, vlf_blf_fir_filter_length, 0, 5, 5, 0)                                                 \
  A(int32_t, vlf_blf_fir_luma_coefs, 6, 0, 255, table_s(kFirLumaCoefs), all(0))                     \
  S(int32_t, vlf_blf_fir_luma_denom_bits, 0, 10, 10, 0)                                             \
  S(int32_t, vlf_blf_fir_bypass_snr_y, 0, 1, 0, 0)                                                  \
  S(int32_t, vlf_blf_colorspace, 0, 1, 0, 0)                                                        \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table_s(kVlfBasefuncYAX), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table_s(kVlfBasefuncYAY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table_s(kVlfBasefuncYASlope), all(0)) \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_b_x, 5, 0, 1023, table_s(kVlfBasefuncYBX), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_b_y, 4, 0, 1023, table_s(kVlfBasefuncYBY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_b_slope, 4, -32768, 32767, table_s(kVlfBasefuncYBSlope), all(0)) \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_c_x, 5, 0, 1023, table_s(kVlfBasefuncYCX), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_c_y, 4, 0, 1023, table_s(kVlfBasefuncYCY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_c_slope, 4, -32768, 32767, table_s(kVlfBasefuncYCSlope), all(0)) \
  S(int32_t, vlf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0, 0)                                      \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_a_x, 5, 0, 1023, table_s(kVlfBasefuncUAX), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_a_y, 4, 0, 1023, table_s(kVlfBasefuncUAY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_a_slope, 4, -32768, 32767, table_s(kVlfBasefuncUASlope), all(0)) \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_b_x, 5, 0, 1023, table_s(kVlfBasefuncUBX), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_b_y, 4, 0, 1023, table_s(kVlfBasefuncUBY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_b_slope, 4, -32768, 32767, table_s(kVlfBasefuncUBSlope), all(0)) \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_c_x, 5, 0, 1023, table_s(kMfVlfBasefuncUCX), all(0))     \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_c_y, 4, 0, 1023, table_s(kVlfBasefuncUCY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_c_slope, 4, -32768, 32767, table_s(kVlfBasefuncUCSlope), all(0)) \
  S(int32_t, vlf_blf_noisemodel_basefunc_u_wbg, 0, 4095, 0, 0)                                      \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_a_x, 5, 0, 1023, table_s(kHfVlfBasefuncVAX), all(0))     \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_a_y, 4, 0, 1023, table_s(kVlfBasefuncVAY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_a_slope, 4, -32768, 32767, table_s(kVlfBasefuncVASlope), all(0)) \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_b_x, 5, 0, 1023, table_s(kVlfBasefuncVBX), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_b_y, 4, 0, 1023, table_s(kVlfBasefuncVBY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_b_slope, 4, -32768, 32767, table_s(kVlfBasefuncVBSlope), all(0)) \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_c_x, 5, 0, 1023, table_s(kVlfBasefuncVCX), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_c_y, 4, 0, 1023, table_s(kVlfBasefuncVCY), all(0))       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_c_slope, 4, -32768, 32767, table_s(kVlfBasefuncVCSlope), all(0)) \
  S(int32_t, vlf_blf_noisemodel_basefunc_v_wbg, 0, 4095, 0, 0)                                      \
  S(int32_t, vlf_blf_noisemodel_weight_y_y, 0, 2047, 744, 0)                                        \
  S(int32_t, vlf_blf_noisemodel_weight_y_u, 0, 2047, 1077, 0)                                       \
  S(int32_t, vlf_blf_noisemodel_weight_y_v, 0, 2047, 1049, 0)                                       \
  S(int32_t, vlf_blf_noisemodel_weight_uv_y, 0, 2047, 731, 0)                                       \
  S(int32_t, vlf_blf_noisemodel_weight_uv_u, 0, 2047, 546, 0)                                       \
  S(int32_t, vlf_blf_noisemodel_weight_uv_v, 0, 2047, 478, 0)                                       \
  S(int32_t, vlf_blf_noisemodel_radialdependent_bypass, 0, 1, 0, 0)                                 \
  S(int32_t, vlf_blf_noisemodel_colordependent_bypass, 0, 1, 0, 0)                                  \
  S(int32_t, vlf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 900, 0)                     \
  S(int32_t, vlf_blf_noisemodel_radialdependent_x0, -8191, 8191, -30, 0)                            \
  S(int32_t, vlf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 18225, 0)                   \
  S(int32_t, vlf_blf_noisemodel_radialdependent_y0, -8191, 8191, -135, 0)                           \
  S(int32_t, vlf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11, 0)          \
  A(int32_t, vlf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kRadialdependentGainX), all(0)) \
  A(int32_t, vlf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kRadialdependentGainY), all(0)) \
  A(int32_t, vlf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kRadialdependentGainSlope), all(0)) \
  A(int32_t, vlf_blf_noisemodel_colordependent_a, 32, 0, 1023, table_s(kColordependentA), all(0))   \
  A(int32_t, vlf_blf_noisemodel_colordependent_b, 32, 0, 1023, table_s(kColordependentB), all(0))   \
  A(int32_t, vlf_blf_noisemodel_colordependent_c, 32, 0, 1023, table_s(kColordependentC), all(0))   \
  S(int32_t, vlf_blf_noisemodel_colordependent_norm_offset, 0, 1023, 54, 0)                         \
  A(int32_t, vlf_blf_noisemodel_colordependent_gain_x, 6, 0, 1023, table_s(kVlfColordependentGainX), all(0)) \
  A(int32_t, vlf_blf_noisemodel_colordependent_gain_y, 5, 0, 1023, table_s(kVlfColordependentGainY), all(0)) \
  A(int32_t, vlf_blf_noisemodel_colordependent_gain_slope, 5, -8192, 8191, table_s(kVlfColordependentGainSlope), all(0)) \
  A(int32_t, vlf_blf_noisemodel_graydependent_gain_x, 6, 0, 1023, table_s(kVlfGraydependentGainX), all(0)) \
  A(int32_t, vlf_blf_noisemodel_graydependent_gain_y, 5, 0, 1023, all(256), all(0))                 \
  A(int32_t, vlf_blf_noisemodel_graydependent_gain_slope, 5, -8192, 8191, all(0), all(0))           \
  S(int32_t, vlf_blf_noisemodel_normfactor_y_y, 0, 65535, 520, 0)                                   \
  S(int32_t, vlf_blf_noisemodel_normfactor_y_u, 0, 65535, 1182, 0)                                  \
  S(int32_t, vlf_blf_noisemodel_normfactor_y_v, 0, 65535, 1827, 0)                                  \
  S(int32_t, vlf_blf_noisemodel_normfactor_uv_y, 0, 65535, 130, 0)                                  \
  S(int32_t, vlf_blf_noisemodel_normfactor_uv_u, 0, 65535, 295, 0)                                  \
  S(int32_t, vlf_blf_noisemodel_normfactor_uv_v, 0, 65535, 457, 0)                                  \
  S(int32_t, vlf_blf_iir_alpha_y, 0, 4095, 3801, 0)                                                 \
  S(int32_t, vlf_blf_iir_alpha_uv, 0, 4095, 3949, 0)                                                \
  S(int32_t, vlf_cs_bypass, 0, 1, 0, 0)                                                             \
  S(int32_t, vlf_cs_coef, 0, 63, 58, 0)                                                             \
  S(int32_t, vlf_min_distance_clamp, 0, 1023, 1, 0)                                                 \
  A(int32_t, vhf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table_s(kVhfBasefuncYAX), all(0))       \
  A(int32_t, vhf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table_s(kVhfBasefuncYAY), all(0))       \
  A(int32_t, vhf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table_s(kVhfBasefuncYASlope), all(0)) \
  S(int32_t, vhf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0, 0)                                      \
  S(int32_t, vhf_blf_noisemodel_weight_y_y, 0, 2047, 555, 0)                                        \
  S(int32_t, vhf_blf_noisemodel_radialdependent_bypass, 0, 1, 0, 0)                                 \
  S(int32_t, vhf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 921600, 0)                  \
  S(int32_t, vhf_blf_noisemodel_radialdependent_x0, -8191, 8191, -960, 0)                           \
  S(int32_t, vhf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 291600, 0)                  \
  S(int32_t, vhf_blf_noisemodel_radialdependent_y0, -8191, 8191, -540, 0)                           \
  S(int32_t, vhf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11, 0)          \
  A(int32_t, vhf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kRadialdependentGainX), all(0)) \
  A(int32_t, vhf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kRadialdependentGainY), all(0)) \
  A(int32_t, vhf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kRadialdependentGainSlope), all(0)) \
  S(int32_t, vhf_blf_noisemodel_normfactor_y_y, 0, 65535, 697, 0)                                   \
  S(int32_t, vhf_blf_bypass, 0, 1, 0, 0)                                                            \
  S(int32_t, vhf_min_distance_clamp, 0, 1023, 1, 0)
// Concatenates the four band lists in a fixed order, and that order sets every field's byte
// offset: each scalar and each array element takes four bytes. The mf_ list, for example, holds
// 317 values (22 controls, 120 base-function values, 6 weights, 3 bypasses, 5 radial scalars, 10
// radial gains, 96 colour-dependent values, 17 more colour values, 18 grey values, 6 norm factors,
// 10 snrm values, 4 afc and clamp values), which is 1268 bytes, or bytes 1500 to 2767. Reordering
// these lists, or inserting a field into one of them, shifts every later offset, including those
// of the fields that xnr_5_2 appends after this list.
#define RUX_ISP_XNR_5_1_FIELDS(S, A)   \
  RUX_ISP_XNR_5_1_TOP_HF_FIELDS(S, A)  \
  RUX_ISP_XNR_5_1_MF_FIELDS(S, A)      \
  RUX_ISP_XNR_5_1_LF_FIELDS(S, A)      \
  RUX_ISP_XNR_5_1_VLF_VHF_FIELDS(S, A)
// The 5300 passed here is the byte total of the concatenated list: 1325 four-byte values held by
// 390 fields. Adding a field or changing an array count changes that total, so this argument has
// to change with it. xnr_5_2 reuses the same list and appends 19 fields holding 42 values (16 lcs
// curve entries, 6 lcs scalars, 8 band powers and 12 downscale coefficients). That is 168 more
// bytes, giving its 5468. Any change to the 5.1 list therefore shifts both sizes.
RUX_ISP_RECORD_TYPE(xnr_5_1, RUX_ISP_XNR_5_1_FIELDS, 5300)

// jeb_rux_isp_xnr_5_2_t (kernel identifier 58858): 5468 bytes, 409 fields.
// Begins with the 390 fields of jeb_rux_isp_xnr_5_1_t (same ranges; the defaults that differ and the
// no-op values are stated with the record's operations), then adds the fields below.
#define RUX_ISP_XNR_5_2_ADDED_FIELDS(S, A)                                  \
  A(int32_t, hf_lcs_cu_slope, 5, -2047, 2047, table_s(kHfLcsCuSlope), keep) \
  A(int32_t, hf_lcs_cu_x, 6, 0, 255, table_s(kHfLcsCuX), keep)              \
  A(int32_t, hf_lcs_cu_y, 5, 0, 255, table_s(kHfLcsCuY), keep)              \
  S(int32_t, hf_lcs_bypass, 0, 1, 1, keep)                                  \
  S(uint32_t, hf_lcs_thresh_high, 0, 1023, 0, keep)                         \
  S(uint32_t, hf_lcs_thresh_low, 0, 1023, 0, keep)                          \
  S(uint32_t, hf_lcs_chm_gain, 0, 5, 3, keep)                               \
  S(uint32_t, hf_lcs_ylocal_size, 0, 1, 0, keep)                            \
  S(uint32_t, hf_lcs_chm_size, 0, 1, 0, keep)                               \
  S(int32_t, vlf_power_uv, 0, 128, 128, keep)                               \
  S(int32_t, vlf_power_y, 0, 128, 128, keep)                                \
  S(int32_t, lf_power_uv, 0, 128, 128, keep)                                \
  S(int32_t, lf_power_y, 0, 128, 128, keep)                                 \
  S(int32_t, mf_power_uv, 0, 128, 128, keep)                                \
  S(int32_t, mf_power_y, 0, 128, 128, keep)                                 \
  S(int32_t, hf_power_uv, 0, 128, 128, keep)                                \
  S(int32_t, vhf_power_y, 0, 128, 128, keep)                                \
  A(int32_t, top_ds_2x_coefs, 5, -4096, 4096, table_s(kTopDs2xCoefs), keep) \
  A(int32_t, top_ds_4x_coefs, 7, -4096, 4096, table_s(kTopDs4xCoefs), keep)
#define RUX_ISP_XNR_5_2_FIELDS(S, A) \
  RUX_ISP_XNR_5_1_FIELDS(S, A)       \
  RUX_ISP_XNR_5_2_ADDED_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(xnr_5_2, RUX_ISP_XNR_5_2_FIELDS, 5468)
