// Defaults and validation of the b2i records (rux/records/algo/b2i.h).
#include "rux/records/algo/b2i.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

}  // namespace

RUX_ALGO_RECORD_OPS(b2i_bnr, RUX_ALGO_B2I_BNR_FIELDS)
RUX_ALGO_RECORD_OPS(b2i_dm, RUX_ALGO_B2I_DM_FIELDS)
RUX_ALGO_RECORD_OPS(b2i_ds_0, RUX_ALGO_B2I_DS_FIELDS)
RUX_ALGO_RECORD_OPS(b2i_ds_1, RUX_ALGO_B2I_DS_FIELDS)
RUX_ALGO_RECORD_OPS(b2i_sie, RUX_ALGO_B2I_SIE_FIELDS)

}  // namespace rux
