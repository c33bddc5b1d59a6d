// Multi-frame compositing (mrc_1_0: search ranges, motion bias tables, radial noise model,
// alignment and SAD limits) and the small exy filter.
#include "rux/records/isp/multi_frame.h"

#include <cstddef>
#include <cstdint>

#include "records/isp/default_curves.h"
#include "records/record_ops.h"

namespace {

// Default of Coef.
constexpr int32_t kCoef[2] = {
    25787, 3490
};

using ::rux::isp_defaults::fill_nm_pow;

}  // namespace

RUX_ISP_RECORD_OPS(exy, RUX_ISP_EXY_FIELDS)
RUX_ISP_RECORD_OPS(mrc_1_0, RUX_ISP_MRC_1_0_FIELDS)
