// Defaults and validation of the defect pixel records (rux/records/algo/defect_pixel.h).
#include "rux/records/algo/defect_pixel.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

// Fifteen values rising to one peak, 2000 at index 4, then falling to 160; indices 2 to 6 mirror
// around that peak.
constexpr int32_t kDpcCurve[15] = {320, 1000, 1680, 1840, 2000, 1840, 1680, 1280, 1000, 800, 640, 480, 320, 240, 160};
constexpr int32_t kLocalContrastX[2] = {11, 16};
// Pairs index by index with kDistanceCurveY as three points; the third point's y is 0.
constexpr int32_t kDistanceCurveX[3] = {513, 1966, 4089};
constexpr int32_t kDistanceCurveY[3] = {461, 649, 0};

}  // namespace

// Only the three dpc records use the _REPORTING_NULL variant of the macro; the others use the
// plain one.
RUX_ALGO_RECORD_OPS(apply_correction, RUX_ALGO_APPLY_CORRECTION_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_dpc, RUX_ALGO_VMO_DPC_FIELDS)
RUX_ALGO_RECORD_OPS(disparity, RUX_ALGO_DISPARITY_FIELDS)
RUX_ALGO_RECORD_OPS_REPORTING_NULL(dpc_1_1, RUX_ALGO_DPC_1_1_FIELDS)
RUX_ALGO_RECORD_OPS_REPORTING_NULL(dpc_1_3, RUX_ALGO_DPC_1_3_FIELDS)
RUX_ALGO_RECORD_OPS_REPORTING_NULL(dpc_2_0, RUX_ALGO_DPC_2_0_FIELDS)
RUX_ALGO_RECORD_OPS(gd_dpc_2_1, RUX_ALGO_GD_DPC_2_1_FIELDS)

}  // namespace rux
