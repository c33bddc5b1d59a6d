// Defaults and validation of the tnr records (rux/records/algo/tnr.h).
#include "rux/records/algo/tnr.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"
#include "records/algo/default_curves.h"

namespace rux {
namespace {

using rec::CurveKnot;
using rec::fill_monotone_curve;

constexpr int32_t kSpatialLumaKernelCoeffs[6] = {5, 21, 35, 94, 155, 255};
constexpr int32_t kSpatialChromaKernelCoeffs[3] = {94, 155, 255};
constexpr int32_t kBlendingDaRecSimMotionX[3] = {0, 122, 127};
constexpr int32_t kBlendingDaRecSimMotionY[3] = {0, 1004, 1004};
constexpr int32_t kBlendingDaRecSimStaticX[3] = {0, 115, 127};
constexpr int32_t kBlendingDaRecSimStaticY[3] = {0, 1024, 1024};
constexpr int32_t kBlendingDaWinpX[3] = {0, 99, 116};
constexpr int32_t kBlendingDaWinpY[3] = {0, 0, 1024};
// Rows 0 and 1 and the peak 125 at index 96 are as tuned; the other rows are a choice of this
// library: rows 2 to 11 scale the rising shape of the first two by a growing factor, rows 12
// to 15 hold the shape reversed with a falling factor, so that row 12 starts at the peak.
constexpr int32_t kFmDistSpatialWeights[128] = {
      0,   0,   0,   1,   2,   4,   7,  11,
      0,   0,   0,   1,   4,  10,  18,  26,
      0,   0,   0,   2,   6,  15,  27,  40,
      0,   0,   0,   3,   8,  20,  36,  53,
      0,   0,   0,   3,   9,  25,  44,  65,
      0,   0,   0,   4,  11,  29,  51,  76,
      0,   0,   0,   4,  12,  33,  58,  86,
      0,   0,   0,   5,  14,  36,  64,  95,
      0,   0,   0,   5,  15,  39,  70, 103,
      0,   0,   0,   6,  16,  42,  75, 110,
      0,   0,   0,   6,  17,  44,  79, 116,
      0,   0,   0,   6,  18,  46,  82, 121,
    125,  85,  48,  18,   6,   0,   0,   0,
    100,  68,  38,  15,   5,   0,   0,   0,
     75,  51,  29,  11,   4,   0,   0,   0,
     50,  34,  19,   7,   3,   0,   0,   0,
};
constexpr int32_t kRangeWeights[7] = {895, 2940, 4209, 5729, 15691, 3342, 257};
constexpr int32_t kSpnrSpatialLut[25] = {
    36, 40, 41, 40, 36, 40, 43, 45, 43, 40, 41, 45, 44, 45, 41, 40, 43, 45, 43, 40, 36, 40, 41, 40, 36};
constexpr int32_t kGlobalProtectionSensitivityLutValues[3] = {128, 192, 220};
constexpr int32_t kGlobalProtectionSensitivityLutSlopes[2] = {512, 1170};

// 2048 * 2^(i / 16) to the nearest integer.
void fill_nm_pow(int32_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = static_cast<int32_t>(std::lround(2048.0 * std::exp2(static_cast<double>(i) / 16.0)));
  }
}

// The tnr5 noise-model curves are given by their first values, their turning points and their
// ends; between those they follow smooth monotone curves, a choice of this library (see
// default_curves.h). yy and cy fall to a minimum and rise again; yc rises to 918 at 13, crosses
// zero between 20 and 21 and holds -32767 from 47; cc falls to -9184 at 6, rises to -6479 at 14
// and holds -32767 from 24.
constexpr CurveKnot kNmYyKnots[] = {{0, 14762}, {1, 13669}, {2, 12637}, {24, 2687}, {63, 11066}};
constexpr CurveKnot kNmYcKnots[] = {{0, 0}, {1, 59}, {2, 132}, {13, 918}, {20.5, 0}, {47, -32767}};
constexpr CurveKnot kNmCyKnots[] = {{0, 22049}, {1, 21474}, {2, 20924}, {26, 14620}, {63, 26529}};
constexpr CurveKnot kNmCcKnots[] = {{0, 0}, {1, -3063}, {2, -5407}, {6, -9184}, {14, -6479}, {24, -32767}};
void fill_nm_yy_curve(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kNmYyKnots); }
void fill_nm_yc_curve(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kNmYcKnots); }
void fill_nm_cy_curve(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kNmCyKnots); }
void fill_nm_cc_curve(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kNmCcKnots); }

// Frame-matching similarity: 255 up to index 6, 114 at 128 and 0 from 254, falling smoothly in
// between (a choice of this library, see default_curves.h).
constexpr CurveKnot kFmSimKnots[] = {{6, 255}, {128, 114}, {254, 0}};
void fill_fm_sim_lut(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kFmSimKnots); }

}  // namespace

RUX_ALGO_RECORD_OPS(vmo_tnr5_algo, RUX_ALGO_VMO_TNR5_ALGO_FIELDS)
RUX_ALGO_RECORD_OPS(mrc_1_0, RUX_ALGO_MRC_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(mrc_1_0_scd_params, RUX_ALGO_MRC_1_0_SCD_PARAMS_FIELDS)
RUX_ALGO_RECORD_OPS(tnr_6_0, RUX_ALGO_TNR_6_0_FIELDS)
RUX_ALGO_RECORD_OPS(tnr_6_0_scd_params, RUX_ALGO_TNR_6_0_SCD_PARAMS_FIELDS)
RUX_ALGO_RECORD_OPS(tnr_6_0_sharpening_overshoot_undershoot, RUX_ALGO_TNR_6_0_SHARPENING_OVERSHOOT_UNDERSHOOT_FIELDS)
RUX_ALGO_RECORD_OPS(tnr_call_count, RUX_ALGO_TNR_CALL_COUNT_FIELDS)
RUX_ALGO_RECORD_OPS_REPORTING_NULL(tnr_scale_1_0, RUX_ALGO_TNR_SCALE_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(tnr5_21, RUX_ALGO_TNR5_21_FIELDS)
RUX_ALGO_ALIAS_OPS(tnr5_22, tnr5_21, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(tnr5_25, RUX_ALGO_TNR5_25_FIELDS)
RUX_ALGO_RECORD_OPS(tnr5_3_x, RUX_ALGO_TNR5_3_X_FIELDS)
RUX_ALGO_RECORD_OPS(tnr7_bc_1_0, RUX_ALGO_TNR7_BC_1_0_FIELDS)
RUX_ALGO_ALIAS_OPS(tnr7_bc_1_1, tnr7_bc_1_0, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(tnr7_blend_1_0, RUX_ALGO_TNR7_BLEND_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(tnr7_cme_1_0, RUX_ALGO_TNR7_CME_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(tnr7_ims_1_0, RUX_ALGO_TNR7_IMS_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(tnr7_ims_1_1, RUX_ALGO_TNR7_IMS_1_1_FIELDS)
RUX_ALGO_RECORD_OPS(tnr7_mc_1_0, RUX_ALGO_TNR7_MC_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(tnr7_rme_1_0, RUX_ALGO_TNR7_RME_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(tnr7_spatial_1_0, RUX_ALGO_TNR7_SPATIAL_1_0_FIELDS)

}  // namespace rux
