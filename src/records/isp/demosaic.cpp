// Demosaic and Bayer-to-image enhancement records: default tables and rules, and the records' operations.
#include "rux/records/isp/demosaic.h"

#include "records/record_ops.h"

namespace {

// b2i_sie colour conversion, down-sampling, gamma grid, sharpening and coring, as tuned; kIdentity1023 has
// 1023 on its diagonal.
constexpr int32_t kCscMatrix10[9] = {354, 367, 303, -251, -261, 512, 512, -281, -231};
constexpr int32_t kIdentity1023[9] = {1023, 0, 0, 0, 1023, 0, 0, 0, 1023};
constexpr int32_t kCdsCoeffs[8] = {1, 3, 3, 1, 1, 3, 3, 1};
constexpr int32_t kGlutBaseLevel[5] = {16, 64, 256, 1024, 8704};
constexpr int32_t kGlutStartBin[5] = {8, 14, 20, 26, 41};
constexpr int32_t kGlutStep10[5] = {3, 5, 7, 9, 12};
constexpr int32_t kSharpKernelCoeffs[6] = {32, -3, -1, -1, -1, -1};
constexpr int32_t kLocalCoringX[6] = {0, 512, 768, 896, 1024, 32767};
constexpr int32_t kLocalCoringA[5] = {8, 32, 160, 256, 64};
constexpr int32_t kLocalCoringB[5] = {0, 64, 192, 512, 1024};
constexpr int32_t kGlobalCoringX[6] = {0, 5, 8, 9, 10, 32767};
constexpr int32_t kGlobalCoringA[5] = {13, 21, 192, 320, 64};
constexpr int32_t kGlobalCoringB[5] = {0, 1, 2, 5, 10};
constexpr int32_t kCnrFirWeight[3] = {0, 1, 126};

// b2i_dm_1_0 curve knots, as tuned.
constexpr int32_t kIntensityXPoints[2] = {100, 400};
constexpr int32_t kCasXPoints[2] = {330, 380};
constexpr int32_t kCscMatrix11[9] = {218, 732, 74, -109, -366, 475, 403, -366, -37};
constexpr int32_t kGlutStep11[5] = {3, 5, 7, 8, 8};

}  // namespace

RUX_ISP_RECORD_OPS(b2i_dm_1_0, RUX_ISP_B2I_DM_1_0_FIELDS)
RUX_ISP_RECORD_OPS(b2i_sie_1_0, RUX_ISP_B2I_SIE_1_0_FIELDS)
RUX_ISP_RECORD_OPS(b2i_sie_1_1, RUX_ISP_B2I_SIE_1_1_FIELDS)
RUX_ISP_RECORD_OPS(vmo_demosaic, RUX_ISP_VMO_DEMOSAIC_FIELDS)
