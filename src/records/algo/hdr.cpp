// Defaults and validation of the hdr records (rux/records/algo/hdr.h).
#include "rux/records/algo/hdr.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"
#include "records/tables/hdr_tables.h"

namespace rux {
namespace {

using namespace hdr_tables;

// kDesaturationModel, kMotionSignalLow, kMotionSignalHigh and kMapping are references, not copies.
// They bind to hdr_tables arrays under the names the records use, so they share those tables' size
// and contents.
constexpr const auto& kDesaturationModel = kDesatModel;
constexpr const auto& kMotionSignalLow = kMotionLo;
constexpr const auto& kMotionSignalHigh = kMotionHi;
// Three ascending values, starting at 1.
constexpr int32_t kMotionExposureTime[3] = {1, 2000, 3000};
constexpr const auto& kMapping = kDolStats;
// Three ascending values, 896 and then 768 apart; kSlopeShifts below has one entry more than this
// array.
constexpr int32_t kKnots[3] = {512, 1408, 2176};
constexpr int32_t kSlopeShifts[4] = {2, 4, 6, 9};

}  // namespace

// Each of the fourteen records names a field list of its own.
RUX_ALGO_RECORD_OPS(dol_1_0, RUX_ALGO_DOL_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(dol_2_0, RUX_ALGO_DOL_2_0_FIELDS)
RUX_ALGO_RECORD_OPS(dol_lite_1_0, RUX_ALGO_DOL_LITE_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(dol_lite_1_1, RUX_ALGO_DOL_LITE_1_1_FIELDS)
RUX_ALGO_RECORD_OPS(dol_mapper, RUX_ALGO_DOL_MAPPER_FIELDS)
RUX_ALGO_RECORD_OPS(exposure_parameters, RUX_ALGO_EXPOSURE_PARAMETERS_FIELDS)
RUX_ALGO_RECORD_OPS(hdr_blc_1, RUX_ALGO_HDR_BLC_1_FIELDS)
RUX_ALGO_RECORD_OPS(hdr_pwldecomp_1, RUX_ALGO_HDR_PWLDECOMP_1_FIELDS)
RUX_ALGO_RECORD_OPS(hdr_sqrtcomp_2, RUX_ALGO_HDR_SQRTCOMP_2_FIELDS)
RUX_ALGO_RECORD_OPS(hdr_sqrtcomp_3, RUX_ALGO_HDR_SQRTCOMP_3_FIELDS)
RUX_ALGO_RECORD_OPS(hdr_stitch_1w, RUX_ALGO_HDR_STITCH_1W_FIELDS)
RUX_ALGO_RECORD_OPS(hdr_wb_1, RUX_ALGO_HDR_WB_1_FIELDS)
RUX_ALGO_RECORD_OPS(mas, RUX_ALGO_MAS_FIELDS)
RUX_ALGO_RECORD_OPS(sve, RUX_ALGO_SVE_FIELDS)

}  // namespace rux
