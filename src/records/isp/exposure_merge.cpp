// Exposure-merge and stitching records: default tables and rules, and the records' operations.
#include "rux/records/isp/exposure_merge.h"

#include "records/isp/companding_curves.h"
#include "records/isp/record_rules.h"
#include "records/record_ops.h"
#include "records/tables/hdr_tables.h"

namespace {

using namespace rux::hdr_tables;

using rux::isp::evenly_spaced;
using rux::isp::kCompression8X;
using rux::isp::kCompression8Y;

// dol_2_0 defaults, as tuned. The compand values are 32767 i / 11 and each slope is the segment slope
// scaled by 16384.
constexpr int32_t kCfaBayer[4] = {1, 0, 3, 2};
constexpr int32_t kDecompandX[5] = {0, 511, 1023, 2047, 4095};
constexpr int32_t kDecompandY[4] = {0, 511, 1023, 2047};
constexpr int32_t kExpRatio[4] = {16, 256, 4096, 65536};
constexpr int32_t kLimitDefault[2] = {0, 192};
constexpr int32_t kCompandX[12] = {0, 2616, 6963, 14181, 26177, 46106, 79215, 134222, 225609, 377373, 629574, 1048575};
constexpr int32_t kCompandS[11] = {18657, 11228, 6760, 4069, 2449, 1474, 887, 534, 321, 194, 116};

// dol_lite_1_0 conversion to RGB, 3 x 3 in row order.
constexpr int32_t kLiteYuv2Rgb[9] = {256, 0, 336, 256, -40, -100, 256, 396, 0};

}  // namespace

RUX_ISP_RECORD_OPS(dol_1_0, RUX_ISP_DOL_1_0_FIELDS)
RUX_ISP_RECORD_OPS(dol_2_0, RUX_ISP_DOL_2_0_FIELDS)
RUX_ISP_RECORD_OPS(dol_lite_1_0, RUX_ISP_DOL_LITE_1_0_FIELDS)
RUX_ISP_RECORD_OPS(dol_lite_1_1, RUX_ISP_DOL_LITE_1_1_FIELDS)
RUX_ISP_RECORD_OPS(hdr_stitch_1w, RUX_ISP_HDR_STITCH_1W_FIELDS)
RUX_ISP_RECORD_OPS(mas, RUX_ISP_MAS_FIELDS)
