// Defaults and validation of the sharpening records (rux/records/algo/sharpening.h).
#include "rux/records/algo/sharpening.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"
#include "records/tables/sharpening_tables.h"

namespace rux {
namespace {

using namespace sharpening_tables;

// Fifteen entries, only the first nonzero (255).
constexpr int32_t kUnsharpmManualKernelCoeffs[15] = {255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Rises from 2 to 135 at index 4, then falls back to 2 at index 15.
constexpr int32_t kNoiseModel[16] = {2, 32, 105, 129, 135, 116, 106, 105, 101, 91, 70, 63, 55, 52, 33, 2};
constexpr int32_t kUnsharpmManualKernel7[4] = {4, 28, 19, 1};
constexpr int32_t kCuVarMetricTh[4] = {0, 100, 250, 400};
// These, like kUnsharpFilter and kDenoiseFilter, are references bound to sharpening_tables arrays
// rather than copies, so they share those tables' size and contents.
constexpr const auto& kCuEd2MetricTh = kConfigunit7X;
constexpr const auto& kCuDirMetricTh = kConfigunitvssnlmX;
constexpr const auto& kUnsharpFilter = kScIefdUnsharpfilter;
constexpr int32_t kConfigunitedY[6] = {504, 335, 301, 272, 256, 234};
constexpr int32_t kConfigunitradialY[6] = {1, 101, 162, 216, 255, 255};
constexpr const auto& kDenoiseFilter = kScIefdDenoisefilter;
// kRadialProfileSlope matches these points and kRadialProfileY segment by segment: each slope is
// 256 × rise / width, to the nearest integer. For example, (12 − 2) × 256 / (76 − 41) = 73.1 → 73.
// The last slope, 549 over 200 to 255, carries 137 up to about 255, so editing a point without its
// slope breaks that match.
constexpr int32_t kRadialProfileX2[6] = {0, 41, 76, 139, 200, 255};
constexpr int32_t kRadialProfileY[5] = {0, 2, 12, 55, 137};
constexpr int32_t kRadialProfileSlope[5] = {12, 73, 175, 344, 549};

}  // namespace

// see2 names see in place of a field list of its own.
RUX_ALGO_RECORD_OPS(cas_1_0, RUX_ALGO_CAS_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(cas_lite_1_0, RUX_ALGO_CAS_LITE_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(sc_iefd, RUX_ALGO_SC_IEFD_FIELDS)
RUX_ALGO_RECORD_OPS(sc_iefd_v2, RUX_ALGO_SC_IEFD_V2_FIELDS)
RUX_ALGO_RECORD_OPS(sc_iefd_v2_toolv3, RUX_ALGO_SC_IEFD_V2_TOOLV3_FIELDS)
RUX_ALGO_RECORD_OPS(sc_iefd_v2_toolv3_flats_limit, RUX_ALGO_SC_IEFD_V2_TOOLV3_FLATS_LIMIT_FIELDS)
RUX_ALGO_RECORD_OPS(sc_iefd_v2_toolv3_gradth, RUX_ALGO_SC_IEFD_V2_TOOLV3_GRADTH_FIELDS)
RUX_ALGO_RECORD_OPS(see, RUX_ALGO_SEE_FIELDS)
RUX_ALGO_ALIAS_OPS(see2, see, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(sharpening, RUX_ALGO_SHARPENING_FIELDS)
RUX_ALGO_RECORD_OPS(sharpening_overshoot_undershoot, RUX_ALGO_SHARPENING_OVERSHOOT_UNDERSHOOT_FIELDS)

}  // namespace rux
