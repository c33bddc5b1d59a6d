// Defect pixel records: the defect pixel correction generations, the disparity correction
// and the apply-correction switch that runs after them. The per-frame run adjusts the bypass of
// vmo_dpc and disparity in place.
#pragma once

#include "rux/records/algo_record_decl.h"

// apply_correction: Read by the vmo_applycorrection kernel, which the run computes after its loop
// over the run-kernel entries; its global switch.
#define RUX_ALGO_APPLY_CORRECTION_FIELDS(S, A)  \
  S(int32_t, global_enable, 0, 1, 1)

// vmo_dpc: Read by the vmo_applycorrection and vmo_dpc kernels; the bypass, the hot and cold
// correction strengths and detail preservations (0 to 100), a 15-point curve for each of the four,
// and the two fix positions; the run writes bypass in place.
#define RUX_ALGO_VMO_DPC_FIELDS(S, A)                                        \
  S(int32_t, bypass, 0, 1, 1)                                                \
  S(int32_t, hot_correction_strength, 0, 100, 60)                            \
  S(int32_t, cold_correction_strength, 0, 100, 60)                           \
  S(int32_t, hot_detail_preservation, 0, 100, 80)                            \
  S(int32_t, cold_detail_preservation, 0, 100, 80)                           \
  A(int32_t, hot_correction_strength_curve, 15, 0, 4095, table(kDpcCurve))   \
  A(int32_t, cold_correction_strength_curve, 15, 0, 4095, table(kDpcCurve))  \
  A(int32_t, hot_detail_preservation_curve, 15, 0, 4095, table(kDpcCurve))   \
  A(int32_t, cold_detail_preservation_curve, 15, 0, 4095, table(kDpcCurve))  \
  S(int32_t, fix_x1, 2, 125, 63)                                             \
  S(int32_t, fix_x2, 3, 126, 64)

// disparity: Read by the gd_dpc_2_1, vmo_applycorrection and vmo_disparity kernels; the bypass
// switch and the detection settings of the disparity correction: the deviation delta, the detail
// preservation, two local-contrast points, the minimum noise, the noise gain and the minimum delta;
// the run writes bypass in place.
#define RUX_ALGO_DISPARITY_FIELDS(S, A)                           \
  S(int32_t, bypass, 0, 1, 1)                                     \
  S(int32_t, std_delta, 0, 16384, 1541)                           \
  S(int32_t, detail_pres, 0, 255, 128)                            \
  A(int32_t, local_contrast_x, 2, 0, 63, table(kLocalContrastX))  \
  S(int32_t, min_noise, 0, 511, 2)                                \
  S(int32_t, noise_gain, 0, 2147483647, 7614)                     \
  S(int32_t, min_delta, 0, 255, 26)

// The four 3-point distance curves (knot x and y) of the defect pixel corrections.
#define RUX_ALGO_DPC_CURVE_FIELDS(S, A)                                           \
  A(int32_t, configunitcolddistvsmedian_x, 3, 0, 4090, table_s(kDistanceCurveX))  \
  A(int32_t, configunitcolddistvsmedian_y, 3, 0, 4095, table_s(kDistanceCurveY))  \
  A(int32_t, configunitcolddistvsneighb_x, 3, 0, 4090, table_s(kDistanceCurveX))  \
  A(int32_t, configunitcolddistvsneighb_y, 3, 0, 4095, table_s(kDistanceCurveY))  \
  A(int32_t, configunithotdistvsmedian_x, 3, 0, 4090, table_s(kDistanceCurveX))   \
  A(int32_t, configunithotdistvsmedian_y, 3, 0, 4095, table_s(kDistanceCurveY))   \
  A(int32_t, configunithotdistvsneighb_x, 3, 0, 4090, table_s(kDistanceCurveX))   \
  A(int32_t, configunithotdistvsneighb_y, 3, 0, 4095, table_s(kDistanceCurveY))

// dpc_1_1: Read by the dpc_1_1 kernel; the defect pixel correction of the dpc_1_1 kernel: four
// 3-point curves (_x and _y each) of the cold and hot distance against the median and against the
// neighbours, the softness threshold, the phase-detection switch afenable and output mode, a
// 32-entry drop pattern, the type selection and the drop period.
#define RUX_ALGO_DPC_1_1_FIELDS(S, A)         \
  RUX_ALGO_DPC_CURVE_FIELDS(S, A)             \
  S(int32_t, softness_thr, 0, 127, 0)         \
  S(int32_t, afenable, 0, 1, 0)               \
  S(int32_t, paf_output_mode, 0, 3, 0)        \
  A(int32_t, drop_pattern, 32, 0, 1, all(0))  \
  S(int32_t, type_selection, 0, 8, 0)         \
  S(int32_t, drop_period, 1, 32, 1)

// dpc_1_3: Read by the dpc_1_3 kernel; the defect pixel correction of the dpc_1_3 kernel: the same
// four 3-point curves, the saturation, softness, brightness, darkness and directional-detail
// thresholds, the phase-detection switch and the bypass; the run copies bypass into the bypass of
// vmo_dpc when it computes this kernel.
#define RUX_ALGO_DPC_1_3_FIELDS(S, A)             \
  RUX_ALGO_DPC_CURVE_FIELDS(S, A)                 \
  S(int32_t, saturation_thr, 0, 8, 0)             \
  S(int32_t, softness_thr, 0, 127, 0)             \
  S(int32_t, brightness_thr, 0, 511, 0)           \
  S(int32_t, darkness_thr, 0, 511, 0)             \
  S(int32_t, directional_details_thr, 0, 100, 0)  \
  S(int32_t, afenable, 0, 1, 0)                   \
  S(int32_t, bypass, 0, 1, 0)

// dpc_2_0: Read by the dpc_2_0 and gd_dpc_2_1 kernels; the fields of dpc_1_3 followed by the median
// blend power; the run copies bypass into the bypass of vmo_dpc when it computes the dpc_2_0
// kernel.
#define RUX_ALGO_DPC_2_0_FIELDS(S, A)    \
  RUX_ALGO_DPC_1_3_FIELDS(S, A)          \
  S(int32_t, med_blend_power, 0, 32, 0)

// gd_dpc_2_1: Read by no kernel; a single enable flag. The record is mapped, given its default and
// validated like every other; the gd_dpc_2_1 kernel does not take it.
#define RUX_ALGO_GD_DPC_2_1_FIELDS(S, A)  \
  S(int32_t, enable, 0, 1, 1)

namespace rux {

RUX_ALGO_RECORD_TYPE(apply_correction, RUX_ALGO_APPLY_CORRECTION_FIELDS, 4)
RUX_ALGO_RECORD_TYPE(vmo_dpc, RUX_ALGO_VMO_DPC_FIELDS, 268)
RUX_ALGO_RECORD_TYPE(disparity, RUX_ALGO_DISPARITY_FIELDS, 32)
RUX_ALGO_RECORD_TYPE(dpc_1_1, RUX_ALGO_DPC_1_1_FIELDS, 244)
RUX_ALGO_RECORD_TYPE(dpc_1_3, RUX_ALGO_DPC_1_3_FIELDS, 124)
RUX_ALGO_RECORD_TYPE(dpc_2_0, RUX_ALGO_DPC_2_0_FIELDS, 128)
RUX_ALGO_RECORD_TYPE(gd_dpc_2_1, RUX_ALGO_GD_DPC_2_1_FIELDS, 4)

}  // namespace rux
