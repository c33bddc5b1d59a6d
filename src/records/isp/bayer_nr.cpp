// Bayer noise reduction records: default tables and rules, and the records' operations.
#include "rux/records/isp/bayer_nr.h"

#include "records/isp/record_rules.h"
#include "records/record_ops.h"

namespace {

using rux::isp::evenly_spaced;

// bnlm_3 config units, as tuned.
constexpr int32_t kEdMeasureX[4] = {13, 26, 27, 28};
// The edge-measure curve has four x knots and one y and slope per segment between them. Past x =
// 26, y stays at 64 with slope 0, so the curve is flat there.
constexpr int32_t kEdMeasureY[3] = {0, 64, 64};
constexpr int32_t kEdMeasureSlope[3] = {315, 0, 0};
// Ten knots give nine segments, matching the nine entries of each of the two slope tables below.
constexpr int32_t kNmKnotsX[10] = {0, 317, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int32_t kNmPatchSlope[9] = {0, 6400, 6400, 6400, 6400, 6400, 6400, 6400, 6400};
constexpr int32_t kNmBlockSlope[9] = {0, -65536, -65536, -65536, -65536, -65536, -65536, -65536, -65536};
// There are sixteen knots, with fifteen y values and fifteen slopes. The slopes fall steadily from
// 37837 to 191, so each later segment compresses more.
constexpr int32_t kInputCompressionX[16] = {0,    3,    25,   96,    262,   578,   1130,  1992,
                                            3237, 4967, 7416, 10613, 14649, 20060, 26399, 32609};
constexpr int32_t kInputCompressionY[15] = {0,   28,   80,   157,  259,  385,  538, 714,
                                            910, 1128, 1378, 1648, 1937, 2266, 2600};
constexpr int32_t kInputCompressionSlope[15] = {37837, 9735, 4429, 2522, 1629, 1137, 838, 646,
                                                515,   419,  347,  293,  250,  216,  191};

// b2i_bnr_1_0 spatial weights of the green and the red/blue neighbours, as tuned.
constexpr int32_t kSpatialGCoeff[4] = {1023, 505, 377, 249};
// The red/blue weights are the green ones without 505.
constexpr int32_t kSpatialRbCoeff[3] = {1023, 377, 249};

}  // namespace

// bnlm_3_1 and bnlm_3_2 reuse bnlm_3_0 through the alias macro with their own value lists.
// bnlm_3_3 and vmo_bnlm each get a field list of their own.
RUX_ISP_RECORD_OPS(b2i_bnr_1_0, RUX_ISP_B2I_BNR_1_0_FIELDS)
RUX_ISP_RECORD_OPS(bnlm_3_0, RUX_ISP_BNLM_3_0_FIELDS)
RUX_ISP_ALIAS_OPS(bnlm_3_1, bnlm_3_0, RUX_ISP_BNLM_3_1_VALUES)
RUX_ISP_ALIAS_OPS(bnlm_3_2, bnlm_3_0, RUX_ISP_BNLM_3_2_VALUES)
RUX_ISP_RECORD_OPS(bnlm_3_3, RUX_ISP_BNLM_3_3_FIELDS)
RUX_ISP_RECORD_OPS(vmo_bnlm, RUX_ISP_VMO_BNLM_FIELDS)
