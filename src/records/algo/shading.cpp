// Defaults and validation of the shading records (rux/records/algo/shading.h).
#include "rux/records/algo/shading.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

}  // namespace

RUX_ALGO_RECORD_OPS(lsc_1_1, RUX_ALGO_LSC_1_1_FIELDS)
RUX_ALGO_RECORD_OPS(lsca_results_bnlm, RUX_ALGO_LSCA_RESULTS_BNLM_FIELDS)
RUX_ALGO_RECORD_OPS(lsca_results_vcud, RUX_ALGO_LSCA_RESULTS_VCUD_FIELDS)
RUX_ALGO_ALIAS_OPS(lsca_results_xnr, lsca_results_vcud, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(shading_table, RUX_ALGO_SHADING_TABLE_FIELDS)

}  // namespace rux
