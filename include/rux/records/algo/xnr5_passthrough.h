// xnr5 pass-through records: the multi-band filter set directly, band by band (top_ common
// part, then hf_, mf_, lf_, vlf_ and vhf_). When pass_through_RUX_flag is 1 the xnr_5_1 kernel
// copies its record from xnr5_1_passthrough instead of computing it.
#pragma once

#include "rux/records/algo_record_decl.h"

// The 378 fields both pass-through records begin with. Only two ranges differ between them:
// the upper bound of the 22 _blf_noisemodel_normfactor_ fields and of vlf_blf_iir_alpha_y/_uv.
#define RUX_ALGO_XNR5_PASSTHROUGH_COMMON_FIELDS(S, A, NORMFACTOR_MAX, VLF_IIR_ALPHA_MAX)                               \
  S(int32_t, top_xnr_bypass, 0, 1, 1)                                                                                  \
  S(int32_t, vhf_low_band_disable, 0, 1, 0)                                                                            \
  S(int32_t, vhf_low_band_only, 0, 1, 0)                                                                               \
  S(int32_t, hf_low_band_disable, 0, 1, 0)                                                                             \
  S(int32_t, hf_low_band_only, 0, 1, 0)                                                                                \
  S(int32_t, hf_nr_bypass, 0, 1, 0)                                                                                    \
  S(int32_t, hf_se_bypass, 0, 1, 0)                                                                                    \
  S(int32_t, hf_se_bypass_val, 0, 65535, 0)                                                                            \
  S(int32_t, mf_low_band_disable, 0, 1, 0)                                                                             \
  S(int32_t, mf_low_band_only, 0, 1, 0)                                                                                \
  S(int32_t, mf_nr_bypass, 0, 1, 0)                                                                                    \
  S(int32_t, mf_se_bypass, 0, 1, 0)                                                                                    \
  S(int32_t, mf_se_bypass_val, 0, 65535, 0)                                                                            \
  S(int32_t, lf_low_band_disable, 0, 1, 0)                                                                             \
  S(int32_t, lf_low_band_only, 0, 1, 0)                                                                                \
  S(int32_t, lf_nr_bypass, 0, 1, 0)                                                                                    \
  S(int32_t, lf_se_bypass, 0, 1, 0)                                                                                    \
  S(int32_t, lf_se_bypass_val, 0, 65535, 0)                                                                            \
  S(int32_t, vlf_low_band_disable, 0, 1, 0)                                                                            \
  S(int32_t, vlf_low_band_only, 0, 1, 0)                                                                               \
  S(int32_t, vlf_nr_bypass, 0, 1, 0)                                                                                   \
  S(int32_t, vlf_se_bypass, 0, 1, 0)                                                                                   \
  S(int32_t, vlf_se_bypass_val, 0, 65535, 0)                                                                           \
  A(int32_t, top_viir_coefs_b, 3, -8192, 8191, table(kTopViirCoefsB))                                                  \
  A(int32_t, top_viir_coefs_a, 2, -8192, 8191, table(kTopViirCoefsA))                                                  \
  S(int32_t, top_viir_offset, 0, 3, 3)                                                                                 \
  S(int32_t, top_viir_alpha, 0, 255, 51)                                                                               \
  A(int32_t, top_hus_vlf_image_coefs, 9, -4096, 4096, table(kTopHusVlfImageCoefs))                                     \
  A(int32_t, top_hus_vlf_delta_coefs, 9, -4096, 4096, table(kTopHusVlfDeltaCoefs))                                     \
  A(int32_t, top_hus_lf_image_coefs, 5, -4096, 4096, table(kTopHusLfImageCoefs))                                       \
  A(int32_t, top_hus_lf_delta_coefs, 5, -4096, 4096, table(kTopHusLfDeltaCoefs))                                       \
  A(int32_t, top_hus_mf_image_coefs, 5, -4096, 4096, table(kTopHusLfImageCoefs))                                       \
  A(int32_t, top_hus_mf_delta_coefs, 5, -4096, 4096, table(kTopHusLfDeltaCoefs))                                       \
  S(int32_t, hf_blf_2dfir_filter_length, 0, 3, 3)                                                                      \
  S(int32_t, hf_blf_2dfir_dcdc_bypass_y, 0, 1, 0)                                                                      \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_y_y, 0u, 4290000000u, 314573u)                                                  \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_y_u, 0u, 4290000000u, 314573u)                                                  \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_y_v, 0u, 4290000000u, 314573u)                                                  \
  S(int32_t, hf_blf_2dfir_dcdc_bypass_uv, 0, 1, 0)                                                                     \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_uv_y, 0u, 4290000000u, 314573u)                                                 \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_uv_u, 0u, 4290000000u, 314573u)                                                 \
  S(uint32_t, hf_blf_2dfir_dcdc_thresh_uv_v, 0u, 4290000000u, 314573u)                                                 \
  S(int32_t, vlf_blf_colorspace, 0, 1, 0)                                                                              \
  A(int32_t, hf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncYAX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncYAY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncYASlope))           \
  A(int32_t, hf_blf_noisemodel_basefunc_y_b_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncYBX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_b_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncYBY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_b_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncYBSlope))           \
  A(int32_t, hf_blf_noisemodel_basefunc_y_c_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncYCX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_c_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncYCY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_y_c_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncYCSlope))           \
  S(int32_t, hf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0)                                                             \
  A(int32_t, hf_blf_noisemodel_basefunc_u_a_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncUAX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_a_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncUAY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_a_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncUASlope))           \
  A(int32_t, hf_blf_noisemodel_basefunc_u_b_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncUBX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_b_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncUBY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_b_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncUBSlope))           \
  A(int32_t, hf_blf_noisemodel_basefunc_u_c_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncUCX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_c_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncUCY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_u_c_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncUCSlope))           \
  S(int32_t, hf_blf_noisemodel_basefunc_u_wbg, 0, 4095, 0)                                                             \
  A(int32_t, hf_blf_noisemodel_basefunc_v_a_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncYAX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_a_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncVAY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_a_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncVASlope))           \
  A(int32_t, hf_blf_noisemodel_basefunc_v_b_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncVBX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_b_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncVBY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_b_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncVBSlope))           \
  A(int32_t, hf_blf_noisemodel_basefunc_v_c_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncVCX))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_c_y, 4, 0, 1023, table(kHfBlfNoisemodelBasefuncVCY))                         \
  A(int32_t, hf_blf_noisemodel_basefunc_v_c_slope, 4, -32768, 32767, table(kHfBlfNoisemodelBasefuncVCSlope))           \
  S(int32_t, hf_blf_noisemodel_basefunc_v_wbg, 0, 4095, 0)                                                             \
  S(int32_t, hf_blf_noisemodel_weight_uv_y, 0, 2047, 661)                                                              \
  S(int32_t, hf_blf_noisemodel_weight_uv_u, 0, 2047, 516)                                                              \
  S(int32_t, hf_blf_noisemodel_weight_uv_v, 0, 2047, 459)                                                              \
  S(int32_t, hf_blf_noisemodel_radialdependent_bypass, 0, 1, 0)                                                        \
  S(int32_t, hf_blf_noisemodel_colordependent_bypass, 0, 1, 0)                                                         \
  S(int32_t, hf_blf_noisemodel_graydependent_bypass, 0, 1, 0)                                                          \
  S(int32_t, hf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 230400)                                         \
  S(int32_t, hf_blf_noisemodel_radialdependent_x0, -8191, 8191, -480)                                                  \
  S(int32_t, hf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 72900)                                          \
  S(int32_t, hf_blf_noisemodel_radialdependent_y0, -8191, 8191, -270)                                                  \
  S(int32_t, hf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11)                                 \
  A(int32_t, hf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kHfBlfNoisemodelRadialdependentGainX))      \
  A(int32_t, hf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kHfBlfNoisemodelRadialdependentGainY))      \
  A(int32_t, hf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kHfBlfNoisemodelRadialdependentGainSlope)) \
  A(int32_t, hf_blf_noisemodel_colordependent_a, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentA))                \
  A(int32_t, hf_blf_noisemodel_colordependent_b, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentB))                \
  A(int32_t, hf_blf_noisemodel_colordependent_c, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentC))                \
  S(int32_t, hf_blf_noisemodel_colordependent_norm_offset, 0, 1023, 54)                                                \
  A(int32_t, hf_blf_noisemodel_colordependent_gain_x, 6, 0, 1023, table(kHfBlfNoisemodelColordependentGainX))          \
  A(int32_t, hf_blf_noisemodel_colordependent_gain_y, 5, 0, 1023, table(kHfBlfNoisemodelColordependentGainY))          \
  A(int32_t, hf_blf_noisemodel_colordependent_gain_slope, 5, -8192, 8191, table(kHfBlfNoisemodelColordependentGainSlope)) \
  S(int32_t, hf_blf_noisemodel_graydependent_graylevel_thresh, 0, 1023, 20)                                            \
  S(int32_t, hf_blf_noisemodel_graydependent_graylevel_slope, 0, 63, 20)                                               \
  A(int32_t, hf_blf_noisemodel_graydependent_gain_x, 6, 0, 1023, table(kHfBlfNoisemodelGraydependentGainX))            \
  A(int32_t, hf_blf_noisemodel_graydependent_gain_y, 5, 0, 1023, table(kHfBlfNoisemodelGraydependentGainY))            \
  A(int32_t, hf_blf_noisemodel_graydependent_gain_slope, 5, -8192, 8191, table(kHfBlfNoisemodelGraydependentGainSlope)) \
  S(int32_t, hf_blf_noisemodel_normfactor_uv_y, 0, NORMFACTOR_MAX, 111)                                                \
  S(int32_t, hf_blf_noisemodel_normfactor_uv_u, 0, NORMFACTOR_MAX, 120)                                                \
  S(int32_t, hf_blf_noisemodel_normfactor_uv_v, 0, NORMFACTOR_MAX, 144)                                                \
  S(int32_t, hf_blf_snrm_bypass, 0, 1, 0)                                                                              \
  S(int32_t, hf_blf_snrm_slope_uv, 0, 4095, 107)                                                                       \
  S(int32_t, hf_blf_snrm_xoffset_uv, 0, 1023, 614)                                                                     \
  S(int32_t, hf_blf_snrm_maxval_uv, 0, 1023, 1023)                                                                     \
  S(int32_t, hf_blf_snrm_minval_uv, 0, 1023, 512)                                                                      \
  S(int32_t, hf_afc_bypass, 0, 1, 0)                                                                                   \
  S(int32_t, hf_afc_weight_snr, 0, 1023, 57)                                                                           \
  S(int32_t, hf_afc_weight_chroma, 0, 1023, 253)                                                                       \
  S(int32_t, hf_min_distance_clamp, 0, 1023, 0)                                                                        \
  S(int32_t, mf_blf_2dfir_filter_length, 0, 2, 2)                                                                      \
  A(int32_t, mf_blf_2dfir_luma_coefs, 10, 0, 511, table(kMfBlf2dfirLumaCoefs))                                         \
  S(int32_t, mf_blf_2dfir_luma_denom_bits, 0, 12, 8)                                                                   \
  S(int32_t, mf_blf_2dfir_dcdc_bypass_y, 0, 1, 0)                                                                      \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_y_y, 0u, 4290000000u, 52429u)                                                   \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_y_u, 0u, 4290000000u, 52429u)                                                   \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_y_v, 0u, 4290000000u, 52429u)                                                   \
  S(int32_t, mf_blf_2dfir_dcdc_bypass_uv, 0, 1, 0)                                                                     \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_uv_y, 0u, 4290000000u, 314573u)                                                 \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_uv_u, 0u, 4290000000u, 314573u)                                                 \
  S(uint32_t, mf_blf_2dfir_dcdc_thresh_uv_v, 0u, 4290000000u, 314573u)                                                 \
  S(int32_t, mf_blf_2dfir_bypass_snr_y, 0, 1, 0)                                                                       \
  S(int32_t, mf_blf_colorspace, 0, 1, 0)                                                                               \
  A(int32_t, mf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncUAX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncYAY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncYASlope))           \
  A(int32_t, mf_blf_noisemodel_basefunc_y_b_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncYBX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_b_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncYBY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_b_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncYBSlope))           \
  A(int32_t, mf_blf_noisemodel_basefunc_y_c_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncYCX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_c_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncYCY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_y_c_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncYCSlope))           \
  S(int32_t, mf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0)                                                             \
  A(int32_t, mf_blf_noisemodel_basefunc_u_a_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncUAX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_a_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncUAY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_a_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncUASlope))           \
  A(int32_t, mf_blf_noisemodel_basefunc_u_b_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncUBX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_b_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncUBY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_b_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncUBSlope))           \
  A(int32_t, mf_blf_noisemodel_basefunc_u_c_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncUCX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_c_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncUCY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_u_c_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncUCSlope))           \
  S(int32_t, mf_blf_noisemodel_basefunc_u_wbg, 0, 4095, 0)                                                             \
  A(int32_t, mf_blf_noisemodel_basefunc_v_a_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncVAX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_a_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncVAY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_a_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncVASlope))           \
  A(int32_t, mf_blf_noisemodel_basefunc_v_b_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncVBX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_b_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncVBY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_b_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncVBSlope))           \
  A(int32_t, mf_blf_noisemodel_basefunc_v_c_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncUBX))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_c_y, 4, 0, 1023, table(kMfBlfNoisemodelBasefuncVCY))                         \
  A(int32_t, mf_blf_noisemodel_basefunc_v_c_slope, 4, -32768, 32767, table(kMfBlfNoisemodelBasefuncVCSlope))           \
  S(int32_t, mf_blf_noisemodel_basefunc_v_wbg, 0, 4095, 0)                                                             \
  S(int32_t, mf_blf_noisemodel_weight_y_y, 0, 2047, 581)                                                               \
  S(int32_t, mf_blf_noisemodel_weight_y_u, 0, 2047, 786)                                                               \
  S(int32_t, mf_blf_noisemodel_weight_y_v, 0, 2047, 793)                                                               \
  S(int32_t, mf_blf_noisemodel_weight_uv_y, 0, 2047, 686)                                                              \
  S(int32_t, mf_blf_noisemodel_weight_uv_u, 0, 2047, 520)                                                              \
  S(int32_t, mf_blf_noisemodel_weight_uv_v, 0, 2047, 469)                                                              \
  S(int32_t, mf_blf_noisemodel_radialdependent_bypass, 0, 1, 0)                                                        \
  S(int32_t, mf_blf_noisemodel_colordependent_bypass, 0, 1, 0)                                                         \
  S(int32_t, mf_blf_noisemodel_graydependent_bypass, 0, 1, 0)                                                          \
  S(int32_t, mf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 57600)                                          \
  S(int32_t, mf_blf_noisemodel_radialdependent_x0, -8191, 8191, -240)                                                  \
  S(int32_t, mf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 18225)                                          \
  S(int32_t, mf_blf_noisemodel_radialdependent_y0, -8191, 8191, -135)                                                  \
  S(int32_t, mf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11)                                 \
  A(int32_t, mf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kHfBlfNoisemodelRadialdependentGainX))      \
  A(int32_t, mf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kHfBlfNoisemodelRadialdependentGainY))      \
  A(int32_t, mf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kHfBlfNoisemodelRadialdependentGainSlope)) \
  A(int32_t, mf_blf_noisemodel_colordependent_a, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentA))                \
  A(int32_t, mf_blf_noisemodel_colordependent_b, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentB))                \
  A(int32_t, mf_blf_noisemodel_colordependent_c, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentC))                \
  S(int32_t, mf_blf_noisemodel_colordependent_norm_offset, 0, 1023, 54)                                                \
  A(int32_t, mf_blf_noisemodel_colordependent_gain_x, 6, 0, 1023, table(kHfBlfNoisemodelColordependentGainX))          \
  A(int32_t, mf_blf_noisemodel_colordependent_gain_y, 5, 0, 1023, table(kHfBlfNoisemodelColordependentGainY))          \
  A(int32_t, mf_blf_noisemodel_colordependent_gain_slope, 5, -8192, 8191, table(kHfBlfNoisemodelColordependentGainSlope)) \
  S(int32_t, mf_blf_noisemodel_graydependent_graylevel_thresh, 0, 1023, 20)                                            \
  S(int32_t, mf_blf_noisemodel_graydependent_graylevel_slope, 0, 63, 20)                                               \
  A(int32_t, mf_blf_noisemodel_graydependent_gain_x, 6, 0, 1023, table(kHfBlfNoisemodelGraydependentGainX))            \
  A(int32_t, mf_blf_noisemodel_graydependent_gain_y, 5, 0, 1023, table(kHfBlfNoisemodelGraydependentGainY))            \
  A(int32_t, mf_blf_noisemodel_graydependent_gain_slope, 5, -8192, 8191, table(kHfBlfNoisemodelGraydependentGainSlope)) \
  S(int32_t, mf_blf_noisemodel_normfactor_y_y, 0, NORMFACTOR_MAX, 410)                                                 \
  S(int32_t, mf_blf_noisemodel_normfactor_y_u, 0, NORMFACTOR_MAX, 680)                                                 \
  S(int32_t, mf_blf_noisemodel_normfactor_y_v, 0, NORMFACTOR_MAX, 712)                                                 \
  S(int32_t, mf_blf_noisemodel_normfactor_uv_y, 0, NORMFACTOR_MAX, 103)                                                \
  S(int32_t, mf_blf_noisemodel_normfactor_uv_u, 0, NORMFACTOR_MAX, 170)                                                \
  S(int32_t, mf_blf_noisemodel_normfactor_uv_v, 0, NORMFACTOR_MAX, 178)                                                \
  S(int32_t, mf_blf_snrm_bypass, 0, 1, 0)                                                                              \
  S(int32_t, mf_blf_snrm_bypass_y, 0, 1, 0)                                                                            \
  S(int32_t, mf_blf_snrm_slope_y, 0, 4095, 4095)                                                                       \
  S(int32_t, mf_blf_snrm_xoffset_y, 0, 1023, 0)                                                                        \
  S(int32_t, mf_blf_snrm_maxval_y, 0, 1023, 1023)                                                                      \
  S(int32_t, mf_blf_snrm_minval_y, 0, 1023, 0)                                                                         \
  S(int32_t, mf_blf_snrm_slope_uv, 0, 4095, 107)                                                                       \
  S(int32_t, mf_blf_snrm_xoffset_uv, 0, 1023, 512)                                                                     \
  S(int32_t, mf_blf_snrm_maxval_uv, 0, 1023, 1023)                                                                     \
  S(int32_t, mf_blf_snrm_minval_uv, 0, 1023, 512)                                                                      \
  S(int32_t, mf_afc_bypass, 0, 1, 0)                                                                                   \
  S(int32_t, mf_afc_weight_snr, 0, 1023, 57)                                                                           \
  S(int32_t, mf_afc_weight_chroma, 0, 1023, 253)                                                                       \
  S(int32_t, mf_min_distance_clamp, 0, 1023, 0)                                                                        \
  S(int32_t, lf_blf_fir_filter_length, 0, 5, 5)                                                                        \
  A(int32_t, lf_blf_fir_luma_coefs, 6, 0, 255, table(kLfBlfFirLumaCoefs))                                              \
  S(int32_t, lf_blf_fir_luma_denom_bits, 0, 10, 10)                                                                    \
  S(int32_t, lf_blf_fir_bypass_snr_y, 0, 1, 0)                                                                         \
  S(int32_t, lf_blf_colorspace, 0, 1, 0)                                                                               \
  A(int32_t, lf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table(kLfBlfNoisemodelBasefuncYAX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncYAY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncYASlope))           \
  A(int32_t, lf_blf_noisemodel_basefunc_y_b_x, 5, 0, 1023, table(kLfBlfNoisemodelBasefuncYBX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_b_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncYBY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_b_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncYBSlope))           \
  A(int32_t, lf_blf_noisemodel_basefunc_y_c_x, 5, 0, 1023, table(kLfBlfNoisemodelBasefuncYCX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_c_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncYCY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_y_c_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncYCSlope))           \
  S(int32_t, lf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0)                                                             \
  A(int32_t, lf_blf_noisemodel_basefunc_u_a_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncUAX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_a_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncUAY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_a_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncUASlope))           \
  A(int32_t, lf_blf_noisemodel_basefunc_u_b_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncUBX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_b_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncUBY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_b_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncUBSlope))           \
  A(int32_t, lf_blf_noisemodel_basefunc_u_c_x, 5, 0, 1023, table(kLfBlfNoisemodelBasefuncUCX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_c_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncUCY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_u_c_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncUCSlope))           \
  S(int32_t, lf_blf_noisemodel_basefunc_u_wbg, 0, 4095, 0)                                                             \
  A(int32_t, lf_blf_noisemodel_basefunc_v_a_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncVAX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_a_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncVAY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_a_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncVASlope))           \
  A(int32_t, lf_blf_noisemodel_basefunc_v_b_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncVBX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_b_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncVBY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_b_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncVBSlope))           \
  A(int32_t, lf_blf_noisemodel_basefunc_v_c_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncUBX))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_c_y, 4, 0, 1023, table(kLfBlfNoisemodelBasefuncVCY))                         \
  A(int32_t, lf_blf_noisemodel_basefunc_v_c_slope, 4, -32768, 32767, table(kLfBlfNoisemodelBasefuncVCSlope))           \
  S(int32_t, lf_blf_noisemodel_basefunc_v_wbg, 0, 4095, 0)                                                             \
  S(int32_t, lf_blf_noisemodel_weight_y_y, 0, 2047, 646)                                                               \
  S(int32_t, lf_blf_noisemodel_weight_y_u, 0, 2047, 869)                                                               \
  S(int32_t, lf_blf_noisemodel_weight_y_v, 0, 2047, 833)                                                               \
  S(int32_t, lf_blf_noisemodel_weight_uv_y, 0, 2047, 707)                                                              \
  S(int32_t, lf_blf_noisemodel_weight_uv_u, 0, 2047, 529)                                                              \
  S(int32_t, lf_blf_noisemodel_weight_uv_v, 0, 2047, 464)                                                              \
  S(int32_t, lf_blf_noisemodel_radialdependent_bypass, 0, 1, 0)                                                        \
  S(int32_t, lf_blf_noisemodel_colordependent_bypass, 0, 1, 0)                                                         \
  S(int32_t, lf_blf_noisemodel_graydependent_bypass, 0, 1, 0)                                                          \
  S(int32_t, lf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 14400)                                          \
  S(int32_t, lf_blf_noisemodel_radialdependent_x0, -8191, 8191, -120)                                                  \
  S(int32_t, lf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 18225)                                          \
  S(int32_t, lf_blf_noisemodel_radialdependent_y0, -8191, 8191, -135)                                                  \
  S(int32_t, lf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11)                                 \
  A(int32_t, lf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kHfBlfNoisemodelRadialdependentGainX))      \
  A(int32_t, lf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kHfBlfNoisemodelRadialdependentGainY))      \
  A(int32_t, lf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kHfBlfNoisemodelRadialdependentGainSlope)) \
  A(int32_t, lf_blf_noisemodel_colordependent_a, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentA))                \
  A(int32_t, lf_blf_noisemodel_colordependent_b, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentB))                \
  A(int32_t, lf_blf_noisemodel_colordependent_c, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentC))                \
  S(int32_t, lf_blf_noisemodel_colordependent_norm_offset, 0, 1023, 54)                                                \
  A(int32_t, lf_blf_noisemodel_colordependent_gain_x, 6, 0, 1023, table(kHfBlfNoisemodelColordependentGainX))          \
  A(int32_t, lf_blf_noisemodel_colordependent_gain_y, 5, 0, 1023, table(kHfBlfNoisemodelColordependentGainY))          \
  A(int32_t, lf_blf_noisemodel_colordependent_gain_slope, 5, -8192, 8191, table(kHfBlfNoisemodelColordependentGainSlope)) \
  S(int32_t, lf_blf_noisemodel_graydependent_graylevel_thresh, 0, 1023, 20)                                            \
  S(int32_t, lf_blf_noisemodel_graydependent_graylevel_slope, 0, 63, 20)                                               \
  A(int32_t, lf_blf_noisemodel_graydependent_gain_x, 6, 0, 1023, table(kHfBlfNoisemodelGraydependentGainX))            \
  A(int32_t, lf_blf_noisemodel_graydependent_gain_y, 5, 0, 1023, table(kHfBlfNoisemodelGraydependentGainY))            \
  A(int32_t, lf_blf_noisemodel_graydependent_gain_slope, 5, -8192, 8191, table(kHfBlfNoisemodelGraydependentGainSlope)) \
  S(int32_t, lf_blf_noisemodel_normfactor_y_y, 0, NORMFACTOR_MAX, 385)                                                 \
  S(int32_t, lf_blf_noisemodel_normfactor_y_u, 0, NORMFACTOR_MAX, 744)                                                 \
  S(int32_t, lf_blf_noisemodel_normfactor_y_v, 0, NORMFACTOR_MAX, 801)                                                 \
  S(int32_t, lf_blf_noisemodel_normfactor_uv_y, 0, NORMFACTOR_MAX, 96)                                                 \
  S(int32_t, lf_blf_noisemodel_normfactor_uv_u, 0, NORMFACTOR_MAX, 186)                                                \
  S(int32_t, lf_blf_noisemodel_normfactor_uv_v, 0, NORMFACTOR_MAX, 200)                                                \
  S(int32_t, lf_blf_snrm_bypass, 0, 1, 0)                                                                              \
  S(int32_t, lf_blf_snrm_bypass_y, 0, 1, 0)                                                                            \
  S(int32_t, lf_blf_snrm_slope_y, 0, 4095, 4095)                                                                       \
  S(int32_t, lf_blf_snrm_xoffset_y, 0, 1023, 0)                                                                        \
  S(int32_t, lf_blf_snrm_maxval_y, 0, 1023, 1023)                                                                      \
  S(int32_t, lf_blf_snrm_minval_y, 0, 1023, 0)                                                                         \
  S(int32_t, lf_blf_snrm_slope_uv, 0, 4095, 107)                                                                       \
  S(int32_t, lf_blf_snrm_xoffset_uv, 0, 1023, 307)                                                                     \
  S(int32_t, lf_blf_snrm_maxval_uv, 0, 1023, 1023)                                                                     \
  S(int32_t, lf_blf_snrm_minval_uv, 0, 1023, 512)                                                                      \
  S(int32_t, lf_blf_iir_alpha_y, 0, 4095, 3031)                                                                        \
  S(int32_t, lf_blf_iir_alpha_uv, 0, 4095, 3523)                                                                       \
  S(int32_t, lf_cs_bypass, 0, 1, 1)                                                                                    \
  S(int32_t, lf_cs_coef, 0, 63, 63)                                                                                    \
  S(int32_t, lf_min_distance_clamp, 0, 1023, 0)                                                                        \
  S(int32_t, vlf_blf_fir_filter_length, 0, 5, 5)                                                                       \
  A(int32_t, vlf_blf_fir_luma_coefs, 6, 0, 255, table(kLfBlfFirLumaCoefs))                                             \
  S(int32_t, vlf_blf_fir_luma_denom_bits, 0, 10, 10)                                                                   \
  S(int32_t, vlf_blf_fir_bypass_snr_y, 0, 1, 0)                                                                        \
  S(int32_t, hf_blf_colorspace, 0, 1, 0)                                                                               \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table(kVlfBlfNoisemodelBasefuncYAX))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncYAY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncYASlope))         \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_b_x, 5, 0, 1023, table(kVlfBlfNoisemodelBasefuncYBX))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_b_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncYBY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_b_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncYBSlope))         \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_c_x, 5, 0, 1023, table(kVlfBlfNoisemodelBasefuncYCX))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_c_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncYCY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_y_c_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncYCSlope))         \
  S(int32_t, vlf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0)                                                            \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_a_x, 5, 0, 1023, table(kVlfBlfNoisemodelBasefuncUAX))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_a_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncUAY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_a_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncUASlope))         \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_b_x, 5, 0, 1023, table(kVlfBlfNoisemodelBasefuncUBX))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_b_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncUBY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_b_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncUBSlope))         \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_c_x, 5, 0, 1023, table(kMfBlfNoisemodelBasefuncUCX))                        \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_c_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncUCY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_u_c_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncUCSlope))         \
  S(int32_t, vlf_blf_noisemodel_basefunc_u_wbg, 0, 4095, 0)                                                            \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_a_x, 5, 0, 1023, table(kHfBlfNoisemodelBasefuncYAX))                        \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_a_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncVAY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_a_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncVASlope))         \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_b_x, 5, 0, 1023, table(kVlfBlfNoisemodelBasefuncVBX))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_b_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncVBY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_b_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncVBSlope))         \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_c_x, 5, 0, 1023, table(kVlfBlfNoisemodelBasefuncVCX))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_c_y, 4, 0, 1023, table(kVlfBlfNoisemodelBasefuncVCY))                       \
  A(int32_t, vlf_blf_noisemodel_basefunc_v_c_slope, 4, -32768, 32767, table(kVlfBlfNoisemodelBasefuncVCSlope))         \
  S(int32_t, vlf_blf_noisemodel_basefunc_v_wbg, 0, 4095, 0)                                                            \
  S(int32_t, vlf_blf_noisemodel_weight_y_y, 0, 2047, 744)                                                              \
  S(int32_t, vlf_blf_noisemodel_weight_y_u, 0, 2047, 1077)                                                             \
  S(int32_t, vlf_blf_noisemodel_weight_y_v, 0, 2047, 1049)                                                             \
  S(int32_t, vlf_blf_noisemodel_weight_uv_y, 0, 2047, 731)                                                             \
  S(int32_t, vlf_blf_noisemodel_weight_uv_u, 0, 2047, 546)                                                             \
  S(int32_t, vlf_blf_noisemodel_weight_uv_v, 0, 2047, 478)                                                             \
  S(int32_t, vlf_blf_noisemodel_radialdependent_bypass, 0, 1, 0)                                                       \
  S(int32_t, vlf_blf_noisemodel_colordependent_bypass, 0, 1, 0)                                                        \
  S(int32_t, vlf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 900)                                           \
  S(int32_t, vlf_blf_noisemodel_radialdependent_x0, -8191, 8191, -30)                                                  \
  S(int32_t, vlf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 18225)                                         \
  S(int32_t, vlf_blf_noisemodel_radialdependent_y0, -8191, 8191, -135)                                                 \
  S(int32_t, vlf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11)                                \
  A(int32_t, vlf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table_s(kHfBlfNoisemodelRadialdependentGainX))     \
  A(int32_t, vlf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table_s(kHfBlfNoisemodelRadialdependentGainY))     \
  A(int32_t, vlf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table_s(kHfBlfNoisemodelRadialdependentGainSlope)) \
  A(int32_t, vlf_blf_noisemodel_colordependent_a, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentA))               \
  A(int32_t, vlf_blf_noisemodel_colordependent_b, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentB))               \
  A(int32_t, vlf_blf_noisemodel_colordependent_c, 32, 0, 1023, table_s(kHfBlfNoisemodelColordependentC))               \
  S(int32_t, vlf_blf_noisemodel_colordependent_norm_offset, 0, 1023, 54)                                               \
  A(int32_t, vlf_blf_noisemodel_colordependent_gain_x, 6, 0, 1023, table(kVlfBlfNoisemodelColordependentGainX))        \
  A(int32_t, vlf_blf_noisemodel_colordependent_gain_y, 5, 0, 1023, table(kVlfBlfNoisemodelColordependentGainY))        \
  A(int32_t, vlf_blf_noisemodel_colordependent_gain_slope, 5, -8192, 8191, table(kVlfBlfNoisemodelColordependentGainSlope)) \
  A(int32_t, vlf_blf_noisemodel_graydependent_gain_x, 6, 0, 1023, table(kVlfBlfNoisemodelGraydependentGainX))          \
  A(int32_t, vlf_blf_noisemodel_graydependent_gain_y, 5, 0, 1023, all(256))                                            \
  A(int32_t, vlf_blf_noisemodel_graydependent_gain_slope, 5, -8192, 8191, all(0))                                      \
  S(int32_t, vlf_blf_noisemodel_normfactor_y_y, 0, NORMFACTOR_MAX, 520)                                                \
  S(int32_t, vlf_blf_noisemodel_normfactor_y_u, 0, NORMFACTOR_MAX, 1182)                                               \
  S(int32_t, vlf_blf_noisemodel_normfactor_y_v, 0, NORMFACTOR_MAX, 1827)                                               \
  S(int32_t, vlf_blf_noisemodel_normfactor_uv_y, 0, NORMFACTOR_MAX, 130)                                               \
  S(int32_t, vlf_blf_noisemodel_normfactor_uv_u, 0, NORMFACTOR_MAX, 295)                                               \
  S(int32_t, vlf_blf_noisemodel_normfactor_uv_v, 0, NORMFACTOR_MAX, 457)                                               \
  S(int32_t, vlf_blf_iir_alpha_y, 0, VLF_IIR_ALPHA_MAX, 3801)                                                          \
  S(int32_t, vlf_blf_iir_alpha_uv, 0, VLF_IIR_ALPHA_MAX, 3949)                                                         \
  S(int32_t, vlf_cs_bypass, 0, 1, 0)                                                                                   \
  S(int32_t, vlf_cs_coef, 0, 63, 58)                                                                                   \
  S(int32_t, vlf_min_distance_clamp, 0, 1023, 0)                                                                       \
  A(int32_t, vhf_blf_noisemodel_basefunc_y_a_x, 5, 0, 1023, table(kVhfBlfNoisemodelBasefuncYAX))                       \
  A(int32_t, vhf_blf_noisemodel_basefunc_y_a_y, 4, 0, 1023, table(kVhfBlfNoisemodelBasefuncYAY))                       \
  A(int32_t, vhf_blf_noisemodel_basefunc_y_a_slope, 4, -32768, 32767, table(kVhfBlfNoisemodelBasefuncYASlope))         \
  S(int32_t, vhf_blf_noisemodel_basefunc_y_wbg, 0, 4095, 0)                                                            \
  S(int32_t, vhf_blf_noisemodel_weight_y_y, 0, 2047, 555)                                                              \
  S(int32_t, vhf_blf_noisemodel_radialdependent_bypass, 0, 1, 0)                                                       \
  S(int32_t, vhf_blf_noisemodel_radialdependent_x0_square, 0, 67108863, 921600)                                        \
  S(int32_t, vhf_blf_noisemodel_radialdependent_x0, -8191, 8191, -960)                                                 \
  S(int32_t, vhf_blf_noisemodel_radialdependent_y0_square, 0, 67108863, 291600)                                        \
  S(int32_t, vhf_blf_noisemodel_radialdependent_y0, -8191, 8191, -540)                                                 \
  S(int32_t, vhf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 0, 17, 11)                                \
  A(int32_t, vhf_blf_noisemodel_radialdependent_gain_x, 4, 0, 1023, table(kHfBlfNoisemodelRadialdependentGainX))       \
  A(int32_t, vhf_blf_noisemodel_radialdependent_gain_y, 3, 0, 1023, table(kHfBlfNoisemodelRadialdependentGainY))       \
  A(int32_t, vhf_blf_noisemodel_radialdependent_gain_slope, 3, -2048, 2047, table(kHfBlfNoisemodelRadialdependentGainSlope)) \
  S(int32_t, vhf_blf_noisemodel_normfactor_y_y, 0, NORMFACTOR_MAX, 697)                                                \
  S(int32_t, vhf_blf_bypass, 0, 1, 0)                                                                                  \
  S(int32_t, vhf_min_distance_clamp, 0, 1023, 0)                                                                       \
  S(int32_t, pass_through_RUX_flag, 0, 1, 0)

// xnr5_1_passthrough: Read by the xnr_5_1 kernel, which fills its parameter record from these
// fields instead of computing it when the last field, pass_through_RUX_flag, is 1.
#define RUX_ALGO_XNR5_1_PASSTHROUGH_FIELDS(S, A)              \
  RUX_ALGO_XNR5_PASSTHROUGH_COMMON_FIELDS(S, A, 4095, 65535)

// xnr5_2_passthrough: Read by no kernel. Its first 378 fields are those of xnr5_1_passthrough, with
// the same names, order, payload offsets and defaults, up to and including pass_through_RUX_flag at
// payload offset 5248; their ranges are those of xnr5_1_passthrough except in 24 fields: the 22
// _blf_noisemodel_normfactor_ fields (3 in the hf band, 6 each in the mf, lf and vlf bands, 1 in
// the vhf band) have the range [0, 65535] instead of [0, 4095], and vlf_blf_iir_alpha_y and
// vlf_blf_iir_alpha_uv have [0, 4095] instead of [0, 65535]. The 17 fields below follow, from
// payload offset 5252 to 5371: the high-band local-contrast controls and curve (hf_lcs_) and eight
// band powers.
#define RUX_ALGO_XNR5_2_PASSTHROUGH_FIELDS(S, A)                       \
  RUX_ALGO_XNR5_PASSTHROUGH_COMMON_FIELDS(S, A, 65535, 4095)           \
  S(int32_t, hf_lcs_bypass, 0, 1, 1)                                   \
  S(int32_t, hf_lcs_chm_gain, 0, 5, 3)                                 \
  S(int32_t, hf_lcs_ylocal_size, 0, 1, 0)                              \
  S(int32_t, hf_lcs_chm_size, 0, 1, 0)                                 \
  A(int32_t, hf_lcs_cu_slope, 5, -2047, 2047, table_s(kHfLcsCuSlope))  \
  A(int32_t, hf_lcs_cu_x, 6, 0, 255, table_s(kHfLcsCuX))               \
  A(int32_t, hf_lcs_cu_y, 5, 0, 255, table_s(kHfLcsCuY))               \
  S(int32_t, hf_lcs_thresh_high, 0, 255, 244)                          \
  S(int32_t, hf_lcs_thresh_low, 0, 255, 44)                            \
  S(int32_t, vhf_power_y, 0, 128, 128)                                 \
  S(int32_t, hf_power_uv, 0, 128, 128)                                 \
  S(int32_t, mf_power_y, 0, 128, 128)                                  \
  S(int32_t, mf_power_uv, 0, 128, 128)                                 \
  S(int32_t, lf_power_y, 0, 128, 128)                                  \
  S(int32_t, lf_power_uv, 0, 128, 128)                                 \
  S(int32_t, vlf_power_y, 0, 128, 128)                                 \
  S(int32_t, vlf_power_uv, 0, 128, 128)

namespace rux {

// The last argument follows from the field list. pass_through_RUX_flag, a 4-byte int32_t at
// payload offset 5248, ends at byte 5252, the figure given here. The next line's 5372 adds 120
// bytes for the 17 extra xnr5_2 fields, at 4 bytes per element: 4 flags and sizes (16), the 5 + 6
// + 5 curve entries (64), 2 thresholds (8) and 8 powers (32). Any field added to, removed from or
// resized in the common list therefore changes both figures. This instance passes normfactor bound
// 4095 and vlf IIR alpha bound 65535.
RUX_ALGO_RECORD_TYPE(xnr5_1_passthrough, RUX_ALGO_XNR5_1_PASSTHROUGH_FIELDS, 5252)
RUX_ALGO_RECORD_TYPE(xnr5_2_passthrough, RUX_ALGO_XNR5_2_PASSTHROUGH_FIELDS, 5372)

}  // namespace rux
