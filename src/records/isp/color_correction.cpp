// Colour correction records: default tables and rules, and the records' operations.
#include "rux/records/isp/color_correction.h"

#include "records/isp/companding_curves.h"
#include "records/record_ops.h"

namespace {

using rux::isp::kCompandingSlope;
using rux::isp::kCompandingX;
using rux::isp::kCompandingY;
using rux::isp::kDecompandingSlope;
using rux::isp::kDecompandingX;
using rux::isp::kDecompandingY;

// ccm_3a_2_0 matrix rows and offsets, as tuned.
constexpr int32_t kM1x[4] = {0, 128, 0, 0};
constexpr int32_t kM2x[4] = {64, 0, 0, 64};
constexpr int32_t kM3x[4] = {0, 0, 128, 0};
constexpr int32_t kCx[4] = {5, 80, 38, 5};

// vmo_ccm matrices: the unit matrix at 2048 for the defaults, 1 on the diagonal for the no-op values.
constexpr int32_t kCcmIdentity[9] = {2048, 0, 0, 0, 2048, 0, 0, 0, 2048};
constexpr int32_t kCcmUnitDiagonal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace

RUX_ISP_RECORD_OPS(acm_1_1, RUX_ISP_ACM_1_1_FIELDS)
RUX_ISP_RECORD_OPS(ccm_3a_2_0, RUX_ISP_CCM_3A_2_0_FIELDS)
RUX_ISP_RECORD_OPS(vmo_3a_ccm, RUX_ISP_VMO_3A_CCM_FIELDS)
RUX_ISP_RECORD_OPS(vmo_acm, RUX_ISP_VMO_ACM_FIELDS)
RUX_ISP_RECORD_OPS(vmo_ccm, RUX_ISP_VMO_CCM_FIELDS)
