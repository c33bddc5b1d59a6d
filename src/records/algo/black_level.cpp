// Defaults and validation of the black level records (rux/records/algo/black_level.h).
#include "rux/records/algo/black_level.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

}  // namespace

// Each line defines init and Validate for one record type from its field list; global_black_level
// and ob_black_level share one list, so they get the same defaults and limits but remain distinct
// types with their own overloads.
RUX_ALGO_RECORD_OPS(dss_bluc, RUX_ALGO_DSS_BLUC_FIELDS)
RUX_ALGO_RECORD_OPS(global_black_level, RUX_ALGO_BLACK_LEVEL_FIELDS)
RUX_ALGO_RECORD_OPS(global_black_level_4x4, RUX_ALGO_GLOBAL_BLACK_LEVEL_4X4_FIELDS)
RUX_ALGO_RECORD_OPS(isp_general_data, RUX_ALGO_ISP_GENERAL_DATA_FIELDS)
RUX_ALGO_RECORD_OPS(ldrblc, RUX_ALGO_LDRBLC_FIELDS)
RUX_ALGO_RECORD_OPS(ldrwb, RUX_ALGO_LDRWB_FIELDS)
RUX_ALGO_RECORD_OPS(ob_black_level, RUX_ALGO_BLACK_LEVEL_FIELDS)

}  // namespace rux
