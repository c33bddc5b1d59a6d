// Defect pixel correction, second generation (dpc_2_0, gd_dpc_2_1): phase-detection pixel grid,
// hot and cold detection curves, per-position masks and the median-blend and ridge config units.
#pragma once

#include "rux/records/record_decl.h"
#include "rux/records/isp/defect_pixel.h"

// Phase-detection grid, HDR factors, the cold, hot and fix detection config units and the
// per-position estimate and defect types, shared by dpc_2_0 and gd_dpc_2_1.
#define RUX_ISP_DPC_2_DETECTION_FIELDS(S, A)                                                        \
  A(int32_t, afxoffset, 32, 0, 16383, rule(tile<kAfxoffsetPattern>), keep)                          \
  A(int32_t, afxperiod, 32, 2, 16383, rule(tile<kAfxperiodPattern>), keep)                          \
  A(int32_t, afyoffset, 32, 0, 16383, rule(tile<kAfyoffsetPattern>), keep)                          \
  A(int32_t, afyperiod, 32, 2, 16383, rule(tile<kAfyperiodPattern>), keep)                          \
  A(int32_t, hdrfactors, 16, 0, 16383, all(256), keep)                                              \
  A(int32_t, hdrfactorsinverse, 16, 0, 16383, all(256), keep)                                       \
  A(int32_t, configunitcolddistvsmedian_slope, 7, -32768, 32767, table(kConfigunitcolddistvsmedianSlope), keep) \
  A(int32_t, configunitcolddistvsmedian_x, 8, 0, 127, table(kConfigunitcolddistvsmedianX), keep)    \
  A(int32_t, configunitcolddistvsmedian_y, 7, 0, 4095, table(kConfigunitcolddistvsmedianY), keep)   \
  A(int32_t, configunitcolddistvsneighb_slope, 7, -32768, 32767, table(kConfigunitcolddistvsneighbSlope), keep) \
  A(int32_t, configunitcolddistvsneighb_x, 8, 0, 127, table(kConfigunitcolddistvsneighbX), keep)    \
  A(int32_t, configunitcolddistvsneighb_y, 7, 0, 4095, table(kConfigunitcolddistvsneighbY), keep)   \
  A(int32_t, configunitfix_slope, 3, -32768, 32767, table(kConfigunitfixSlope), keep)               \
  A(int32_t, configunitfix_x, 4, 0, 127, table(kConfigunitfixX), keep)                              \
  A(int32_t, configunitfix_y, 3, 0, 511, table(kConfigunitfixY), keep)                              \
  A(int32_t, configunithotdistvsmedian_slope, 7, -32768, 32767, table(kConfigunithotdistvsmedianSlope), keep) \
  A(int32_t, configunithotdistvsmedian_x, 8, 0, 127, table(kConfigunithotdistvsmedianX), keep)      \
  A(int32_t, configunithotdistvsmedian_y, 7, 0, 4095, table(kConfigunithotdistvsmedianY), keep)     \
  A(int32_t, configunithotdistvsneighb_slope, 7, -32768, 32767, table(kConfigunithotdistvsneighbSlope), keep) \
  A(int32_t, configunithotdistvsneighb_x, 8, 0, 127, table(kConfigunithotdistvsneighbX), keep)      \
  A(int32_t, configunithotdistvsneighb_y, 7, 0, 4095, table(kConfigunithotdistvsneighbY), keep)     \
  A(int32_t, pelesttype, 16, 0, 5, all(1), keep)                                                    \
  A(int32_t, dtype, 16, 0, 2, all(0), keep)

// The median-blend and ridge config units, shared by dpc_2_0 and gd_dpc_2_1.
#define RUX_ISP_DPC_2_BLEND_RIDGE_FIELDS(S, A)                                                \
  A(int32_t, config_median_blend_slope, 3, -1024, 1023, table(kConfigMedianBlendSlope), keep) \
  A(int32_t, config_median_blend_x, 4, 0, 127, table(kConfigMedianBlendX), keep)              \
  A(int32_t, config_median_blend_y, 3, 0, 511, table(kConfigMedianBlendY), keep)              \
  A(int32_t, config_ridges_slope, 3, -1024, 1023, table(kConfigRidgesSlope), keep)            \
  A(int32_t, config_ridges_x, 4, 0, 127, table(kConfigRidgesX), keep)                         \
  A(int32_t, config_ridges_y, 3, 0, 511, table(kConfigRidgesY), keep)

// jeb_rux_isp_dpc_2_0_t (kernel identifier 5679): 3584 bytes, 71 fields.
#define RUX_ISP_DPC_2_0_FIELDS(S, A)                                                                \
  RUX_ISP_DPC_2_DETECTION_FIELDS(S, A)                                                              \
  A(int32_t, pmasks, 384, 0, 48, table_s(kPmasks.entries), keep)                                    \
  A(int32_t, dmasks, 48, 0, 48, rule(tile<kDmasksPattern>), keep)                                   \
  S(int32_t, bitreduceshift, 0, 15, 3, 0)                                                           \
  S(int32_t, afenable, 0, 1, 0, 0)                                                                  \
  S(int32_t, dynamicenable, 0, 1, 1, 0)                                                             \
  S(int32_t, frame_width, 16, 7168, 4208, keep)                                                     \
  RUX_ISP_DPC_PDAF_FIELDS(S, A)                                                                     \
  RUX_ISP_DPC_CROP_NLM_FIELDS(S, A)                                                                 \
  A(int32_t, configunit_med_protection_slope, 3, -1024, 1023, table(kConfigunitMedProtectionSlope), keep) \
  A(int32_t, configunit_med_protection_x, 4, 0, 127, table(kConfigunitMedProtectionX), keep)        \
  A(int32_t, configunit_med_protection_y, 3, 0, 511, table(kConfigunitMedProtectionY), keep)        \
  S(int32_t, clamping_disable, 0, 1, 1, 1)                                                          \
  S(int32_t, sensor_type, 0, 4, 0, keep)                                                            \
  S(int32_t, fix_dist, -1, 0, 0, keep)                                                              \
  S(int32_t, flip_neigb_axis, 0, 1, 0, 0)                                                           \
  A(int32_t, g_locations_for_sve, 16, 0, 1, table(kGLocationsForSve), all(0))                       \
  RUX_ISP_DPC_2_BLEND_RIDGE_FIELDS(S, A)
// Declares dpc_2_0 with a size of 3584 bytes, which is 896 int32_t elements. The shared detection
// block gives 290 of them: four grids of 32, two HDR tables of 16, four curves of 7 + 8 + 7, a fix
// curve of 3 + 4 + 3, and two type tables of 16. pmasks and dmasks add 432 and the four scalars
// add 4. The phase-detection block adds 72 and the crop and non-local-means block adds 48. Median
// protection, the five sensor fields and the blend and ridge block add 10, 20 and 20. That makes
// 71 fields, each of which must hold its element count.
RUX_ISP_RECORD_TYPE(dpc_2_0, RUX_ISP_DPC_2_0_FIELDS, 3584)

// jeb_rux_isp_gd_dpc_2_1_t (kernel identifier 22642): 3700 bytes, 79 fields.
#define RUX_ISP_GD_DPC_2_1_FIELDS(S, A)                                                             \
  S(int32_t, green_pos, 0, 3, 0, keep)                                                              \
  A(int32_t, lc_cu_x, 4, 0, 63, all(0), keep)                                                       \
  A(int32_t, lc_cu_y, 3, 0, 256, all(0), keep)                                                      \
  A(int32_t, lc_cu_slope, 3, -32768, 32767, all(0), keep)                                           \
  A(int32_t, delta_cu_x, 4, 0, 63, all(0), keep)                                                    \
  A(int32_t, delta_cu_y, 3, 0, 256, all(0), keep)                                                   \
  A(int32_t, delta_cu_slope, 3, -32768, 32767, all(0), keep)                                        \
  A(int32_t, inv_lc_cu_x, 8, 0, 63, all(0), keep)                                                   \
  A(int32_t, inv_lc_cu_y, 7, 0, 63, all(0), keep)                                                   \
  A(int32_t, inv_lc_cu_slope, 7, -32768, 32767, all(0), keep)                                       \
  A(int32_t, inv_delta_cu_x, 8, 0, 63, all(0), keep)                                                \
  A(int32_t, inv_delta_cu_y, 7, 0, 63, all(0), keep)                                                \
  A(int32_t, inv_delta_cu_slope, 7, -32768, 32767, all(0), keep)                                    \
  S(int32_t, detail_pres, 0, 256, 128, keep)                                                        \
  S(int32_t, invscale, 0, 12, 0, keep)                                                              \
  RUX_ISP_DPC_2_DETECTION_FIELDS(S, A)                                                              \
  A(int32_t, pmasks, 384, 0, 48, table(kPmasks.entries), keep)                                      \
  A(int32_t, dmasks, 48, 0, 48, rule(tile<kDmasksPattern>), keep)                                   \
  S(int32_t, bitreduceshift, 0, 15, 3, keep)                                                        \
  S(int32_t, afenable, 0, 1, 0, keep)                                                               \
  S(int32_t, dynamicenable, 0, 1, 1, keep)                                                          \
  S(int32_t, frame_width, 16, 7168, 4208, keep)                                                     \
  A(int32_t, paf_grid_en, 32, 0, 1, all(0), keep)                                                   \
  S(int32_t, paf_pattern_rearrangement_en, 0, 1, 0, keep)                                           \
  S(int32_t, afsXStart, 0, 32767, 0, keep)                                                          \
  S(int32_t, afsYStart, 0, 32767, 0, keep)                                                          \
  S(int32_t, afsXEnd, 0, 32767, 0, keep)                                                            \
  S(int32_t, afsYEnd, 0, 32767, 0, keep)                                                            \
  S(int32_t, afsXStartCropEn, 0, 1, 0, keep)                                                        \
  S(int32_t, afsYStartCropEn, 0, 1, 0, keep)                                                        \
  S(int32_t, afsXEndCropEn, 0, 1, 0, keep)                                                          \
  S(int32_t, afsYEndCropEn, 0, 1, 0, keep)                                                          \
  A(int32_t, use_nlm, 16, 0, 1, all(0), keep)                                                       \
  S(int32_t, sad1_thr, 0, 255, 66, keep)                                                            \
  S(int32_t, sad2_thr, 0, 255, 81, keep)                                                            \
  S(int32_t, pixel_diff_thr, 0, 255, 26, keep)                                                      \
  S(int32_t, min_direction_sad_thr, 0, 255, 82, keep)                                               \
  S(int32_t, max_direction_sad_thr, 0, 255, 192, keep)                                              \
  S(int32_t, saturation_thr, 0, 8, 4, keep)                                                         \
  A(int32_t, ignore_ver_direction, 16, 0, 1, all(0), keep)                                          \
  A(int32_t, configunit_med_protection_slope, 3, -1024, 1023, table(kConfigunitMedProtectionSlope), keep) \
  A(int32_t, configunit_med_protection_x, 4, 0, 127, table(kConfigunitMedProtectionX), keep)        \
  A(int32_t, configunit_med_protection_y, 3, 0, 511, table(kConfigunitMedProtectionY), keep)        \
  S(int32_t, clamping_disable, 0, 1, 1, keep)                                                       \
  S(int32_t, sensor_type, 0, 4, 0, keep)                                                            \
  S(int32_t, fix_dist, -1, 0, 0, keep)                                                              \
  S(int32_t, flip_neigb_axis, 0, 1, 0, keep)                                                        \
  A(int32_t, g_locations_for_sve, 16, 0, 1, table(kGLocationsForSve), keep)                         \
  RUX_ISP_DPC_2_BLEND_RIDGE_FIELDS(S, A)                                                            \
  S(int32_t, global_enable, 0, 1, 1, 0)                                                             \
  S(int32_t, gdc_enable, 0, 1, 1, 0)                                                                \
  S(int32_t, dpc_enable, 0, 1, 1, 0)
RUX_ISP_RECORD_TYPE(gd_dpc_2_1, RUX_ISP_GD_DPC_2_1_FIELDS, 3700)
