// Defect pixel correction records: static and dynamic detection of hot and cold pixels against
// their neighbours and median, and the phase-detection pixels to leave out or replace.
#pragma once

#include <stdint.h>

#include "rux/records/record_decl.h"

// Defect pixel correction proper, shared by vmo_dpc, dpc_1_1 and dpc_1_3: HDR factors, seven config
// units, the static table, types, masks and switches.
#define RUX_ISP_DPC_CORRECTION_FIELDS(S, A)                                                       \
  A(int32_t, hdrfactors, 16, 0, 16383, all(256), keep)                                            \
  A(int32_t, hdrfactorsinverse, 16, 0, 16383, all(256), keep)                                     \
  A(int32_t, configunitcolddistvsmedian_slope, 7, -32768, 32767, table(kColdVsMedianSlope), keep) \
  A(int32_t, configunitcolddistvsmedian_x, 8, 0, 127, table(kColdVsMedianX), keep)                \
  A(int32_t, configunitcolddistvsmedian_y, 7, 0, 4095, table(kColdVsMedianY), keep)               \
  A(int32_t, configunitcolddistvsneighb_slope, 7, -32768, 32767, table(kColdVsNeighbSlope), keep) \
  A(int32_t, configunitcolddistvsneighb_x, 8, 0, 127, table(kColdVsNeighbX), keep)                \
  A(int32_t, configunitcolddistvsneighb_y, 7, 0, 4095, table(kColdVsNeighbY), keep)               \
  A(int32_t, configunitfix_slope, 3, -32768, 32767, table(kFixSlope), keep)                       \
  A(int32_t, configunitfix_x, 4, 0, 127, table(kFixX), keep)                                      \
  A(int32_t, configunitfix_y, 3, 0, 511, table(kFixY), keep)                                      \
  A(int32_t, configunithotdistvsmedian_slope, 7, -32768, 32767, table(kHotVsMedianSlope), keep)   \
  A(int32_t, configunithotdistvsmedian_x, 8, 0, 127, table(kHotVsMedianX), keep)                  \
  A(int32_t, configunithotdistvsmedian_y, 7, 0, 4095, table(kHotVsMedianY), keep)                 \
  A(int32_t, configunithotdistvsneighb_slope, 7, -32768, 32767, table(kHotVsNeighbSlope), keep)   \
  A(int32_t, configunithotdistvsneighb_x, 8, 0, 127, table(kHotVsNeighbX), keep)                  \
  A(int32_t, configunithotdistvsneighb_y, 7, 0, 4095, table(kHotVsNeighbY), keep)                 \
  A(int32_t, configunitrawvslb_slope, 7, -32768, 32767, all(0), keep)                             \
  A(int32_t, configunitrawvslb_x, 8, 0, 127, table(kRawBoundX), keep)                             \
  A(int32_t, configunitrawvslb_y, 7, 0, 4095, all(4092), keep)                                    \
  A(int32_t, configunitrawvsub_slope, 7, -32768, 32767, all(0), keep)                             \
  A(int32_t, configunitrawvsub_x, 8, 0, 127, table(kRawBoundX), keep)                             \
  A(int32_t, configunitrawvsub_y, 7, 0, 4095, all(4092), keep)                                    \
  A(int32_t, curx, 1024, 0, 4095, table_s(kStaticLutX), keep)                                     \
  A(int32_t, cury, 1024, 0, 4095, table(kStaticLutY), keep)                                       \
  A(int32_t, lbtype, 16, 0, 2, all(2), keep)                                                      \
  A(int32_t, ubtype, 16, 0, 2, all(2), keep)                                                      \
  A(int32_t, pelesttype, 16, 0, 5, all(5), keep)                                                  \
  A(int32_t, dtype, 16, 0, 2, all(0), keep)                                                       \
  A(int32_t, lbmasks, 64, 0, 24, all(0), keep)                                                    \
  A(int32_t, ubmasks, 64, 0, 24, all(0), keep)                                                    \
  A(int32_t, pmasks, 384, 0, 24, repeat(kPmaskBlock, 16), keep)                                   \
  A(int32_t, dmasks, 48, 0, 24, repeat(kDmaskBlock), keep)                                        \
  S(int32_t, bitreduceshift, 0, 15, 3, 0)                                                         \
  S(int32_t, afenable, 0, 1, 0, 0)                                                                \
  S(int32_t, staticenable, 0, 1, 0, 0)                                                            \
  S(int32_t, dynamicenable, 0, 1, 1, 0)                                                           \
  S(int32_t, n_static_lut_entries, 0, 4095, 114, 0)                                               \
  S(int32_t, frame_width, 16, 7168, 4208, keep)

// vmo_dpc: defect pixel correction with eight phase-detection grids.
#define RUX_ISP_VMO_DPC_FIELDS(S, A)                          \
  A(int32_t, afxoffset, 8, 0, 16383, table(kAfXOffset), keep) \
  A(int32_t, afxperiod, 8, 0, 16383, table(kAfXPeriod), keep) \
  A(int32_t, afyoffset, 8, 0, 16383, table(kAfYOffset), keep) \
  A(int32_t, afyperiod, 8, 0, 16383, table(kAfYPeriod), keep) \
  RUX_ISP_DPC_CORRECTION_FIELDS(S, A)                         \
  S(int32_t, frame_height, 16, 8191, 3120, keep)              \
  S(int32_t, paf_grid0_en, 0, 1, 0, 0)                        \
  S(int32_t, paf_grid1_en, 0, 1, 0, 0)                        \
  S(int32_t, paf_grid2_en, 0, 1, 0, 0)                        \
  S(int32_t, paf_grid3_en, 0, 1, 0, 0)                        \
  S(int32_t, paf_grid4_en, 0, 1, 0, 0)                        \
  S(int32_t, paf_grid5_en, 0, 1, 0, 0)                        \
  S(int32_t, paf_grid6_en, 0, 1, 0, 0)                        \
  S(int32_t, paf_grid7_en, 0, 1, 0, 0)
// Declares vmo_dpc as 11572 bytes, that is 2893 int32_t elements: 32 for the eight-entry grid
// geometry, 2852 for the shared correction block, 1 for frame_height and 8 for the per-grid
// enables. Inside the correction block, curx and cury take 2048 elements on their own, and
// n_static_lut_entries defaults to 114 of those 1024 slots. In the no-op column, staticenable,
// dynamicenable, afenable, n_static_lut_entries and all eight paf_gridN_en are set to 0. Every
// other field is marked keep. dpc_1_1 and dpc_1_3 later reuse the same correction block beside
// 32-entry grids.
RUX_ISP_RECORD_TYPE(vmo_dpc, RUX_ISP_VMO_DPC_FIELDS, 11572)

// Geometry of 32 phase-detection grids (the 8 vmo_dpc defaults four times over).
#define RUX_ISP_DPC_PAF_GRID32_FIELDS(S, A)                     \
  A(int32_t, afxoffset, 32, 0, 16383, repeat(kAfXOffset), keep) \
  A(int32_t, afxperiod, 32, 2, 16383, repeat(kAfXPeriod), keep) \
  A(int32_t, afyoffset, 32, 0, 16383, repeat(kAfYOffset), keep) \
  A(int32_t, afyperiod, 32, 2, 16383, repeat(kAfYPeriod), keep)

// Phase-detection grid enables and output set-up of dpc_1_1, dpc_1_3 and dpc_2_0.
#define RUX_ISP_DPC_PDAF_FIELDS(S, A)               \
  A(int32_t, paf_grid_en, 32, 0, 1, all(0), all(0)) \
  S(int32_t, paf_output_mode, 0, 3, 0, keep)        \
  S(int32_t, swapping1stbc, 0, 1, 0, 0)             \
  S(int32_t, swapping1stcd, 0, 1, 0, 0)             \
  S(int32_t, swapping2ndbc, 0, 1, 0, 0)             \
  S(int32_t, swapping2ndcd, 0, 1, 0, 0)             \
  S(int32_t, pdaf_width, 0, 65534, 1024, keep)      \
  S(int32_t, pdaf_height, 0, 65534, 1024, keep)     \
  A(int32_t, drop_pattern, 32, 0, 1, all(0), keep)  \
  S(int32_t, drop_period, 1, 32, 1, keep)

// dpc_1_1: vmo_dpc with 32 phase-detection grids, their enables as one array, and the
// phase-detection output set-up.
#define RUX_ISP_DPC_1_1_FIELDS(S, A)             \
  RUX_ISP_DPC_PAF_GRID32_FIELDS(S, A)            \
  RUX_ISP_DPC_CORRECTION_FIELDS(S, A)            \
  S(int32_t, frame_height, 16, 8191, 3120, keep) \
  RUX_ISP_DPC_PDAF_FIELDS(S, A)
RUX_ISP_RECORD_TYPE(dpc_1_1, RUX_ISP_DPC_1_1_FIELDS, 12212)

// The crop window and the non-local-means detection of dpc_1_3 and dpc_2_0.
#define RUX_ISP_DPC_CROP_NLM_FIELDS(S, A)                    \
  S(int32_t, paf_pattern_rearrangement_en, 0, 1, 0, 0)       \
  S(int32_t, afsXStart, 0, 32767, 0, keep)                   \
  S(int32_t, afsYStart, 0, 32767, 0, keep)                   \
  S(int32_t, afsXEnd, 0, 32767, 0, keep)                     \
  S(int32_t, afsYEnd, 0, 32767, 0, keep)                     \
  S(int32_t, afsXStartCropEn, 0, 1, 0, 0)                    \
  S(int32_t, afsYStartCropEn, 0, 1, 0, 0)                    \
  S(int32_t, afsXEndCropEn, 0, 1, 0, 0)                      \
  S(int32_t, afsYEndCropEn, 0, 1, 0, 0)                      \
  S(int32_t, bypass, 0, 1, 0, 1)                             \
  A(int32_t, use_nlm, 16, 0, 1, all(0), all(0))              \
  S(int32_t, sad1_thr, 0, 255, 66, 0)                        \
  S(int32_t, sad2_thr, 0, 255, 81, 0)                        \
  S(int32_t, pixel_diff_thr, 0, 255, 26, 0)                  \
  S(int32_t, min_direction_sad_thr, 0, 255, 82, keep)        \
  S(int32_t, max_direction_sad_thr, 0, 255, 192, keep)       \
  S(int32_t, saturation_thr, 0, 8, 4, 8)                     \
  A(int32_t, ignore_ver_direction, 16, 0, 1, all(0), all(0))

// dpc_1_3: dpc_1_1 without frame_height, then the crop window, the non-local-means detection and
// the median protection.
#define RUX_ISP_DPC_1_3_FIELDS(S, A)                                                    \
  RUX_ISP_DPC_PAF_GRID32_FIELDS(S, A)                                                   \
  RUX_ISP_DPC_CORRECTION_FIELDS(S, A)                                                   \
  RUX_ISP_DPC_PDAF_FIELDS(S, A)                                                         \
  RUX_ISP_DPC_CROP_NLM_FIELDS(S, A)                                                     \
  A(int32_t, configunit_med_protection_slope, 3, -32768, 32767, table(kFixSlope), keep) \
  A(int32_t, configunit_med_protection_x, 4, 0, 127, table(kFixX), keep)                \
  A(int32_t, configunit_med_protection_y, 3, 0, 511, table(kFixY), keep)                \
  S(int32_t, clamping_disable, 0, 1, 1, 1)                                              \
  S(int32_t, median_blend_coef, 0, 32, 0, 0)
RUX_ISP_RECORD_TYPE(dpc_1_3, RUX_ISP_DPC_1_3_FIELDS, 12448)
