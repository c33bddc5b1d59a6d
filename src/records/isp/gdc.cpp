// Geometric distortion correction records: default tables and rules, and the records' operations.
#include "rux/records/isp/gdc.h"

#include "records/isp/record_rules.h"
#include "records/record_ops.h"

namespace {

using rux::isp::repeat;

// Identity rotation, affine scale with its second axis mirrored, and the default invalid-coordinate masks.
constexpr int32_t kRotationIdentity[9] = {1048576, 0, 0, 0, 1048576, 0, 0, 0, 1048576};
constexpr int32_t kAffineFlipY[4] = {32768, 0, 0, -32768};
constexpr int32_t kInvalidCoordMask4[4] = {0, 128, 128, 128};
constexpr int32_t kInvalidCoordMask3[3] = {0, 128, 128};

// One identity homography per block: its 2 x 2 part (1048576 on the diagonal) and its last row.
constexpr int32_t kUnitScale[4] = {1048576, 0, 0, 1048576};
constexpr int32_t kUnitProjection[3] = {0, 0, 65536};

}  // namespace

RUX_ISP_RECORD_OPS(gdc3, RUX_ISP_GDC3_FIELDS)
RUX_ISP_RECORD_OPS(gdc3_1, RUX_ISP_GDC3_1_FIELDS)
RUX_ISP_RECORD_OPS(gdc3_1_1, RUX_ISP_GDC3_1_1_FIELDS)
RUX_ISP_RECORD_OPS(gdc4_2, RUX_ISP_GDC4_2_FIELDS)
RUX_ISP_RECORD_OPS(gdc5, RUX_ISP_GDC5_FIELDS)
RUX_ISP_RECORD_OPS(gdc7, RUX_ISP_GDC7_FIELDS)
