// Defaults and validation of the statistics records (rux/records/algo/statistics.h).
#include "rux/records/algo/statistics.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

}  // namespace

// Each of the seven records names a field list of its own, so within this file an edit to one list
// reaches only its own record.
RUX_ALGO_RECORD_OPS(af_y_blending, RUX_ALGO_AF_Y_BLENDING_FIELDS)
RUX_ALGO_RECORD_OPS(awb_statistics_parameters, RUX_ALGO_AWB_STATISTICS_PARAMETERS_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_dvs_statistics, RUX_ALGO_VMO_DVS_STATISTICS_FIELDS)
RUX_ALGO_RECORD_OPS(gmv_statistics_1_0, RUX_ALGO_GMV_STATISTICS_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(paf_statistics, RUX_ALGO_PAF_STATISTICS_FIELDS)
RUX_ALGO_RECORD_OPS(pafstatistics_1, RUX_ALGO_PAFSTATISTICS_1_FIELDS)
RUX_ALGO_RECORD_OPS(pext_1_0, RUX_ALGO_PEXT_1_0_FIELDS)

}  // namespace rux
