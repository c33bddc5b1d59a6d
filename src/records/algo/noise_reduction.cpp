// Defaults and validation of the noise reduction records (rux/records/algo/noise_reduction.h).
#include "rux/records/algo/noise_reduction.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"
#include "records/tables/yuv_nr_tables.h"

namespace rux {
namespace {

using namespace yuv_nr_tables;

// Each range holds two ascending values; 16383 is 2^14 − 1.
constexpr int32_t kDetailixXRange[2] = {36, 3519};
constexpr int32_t kSadMuXRange[2] = {0, 16383};
constexpr int32_t kDetailth[3] = {180, 213, 244};
// Pairs index by index with kSadDetailixluty: y falls from 1667 to 1000, stays there from x 120 to
// 150, then rises to 1722.
constexpr int32_t kSadDetailixlutx[4] = {96, 120, 150, 160};
constexpr int32_t kSadDetailixluty[4] = {1667, 1000, 1000, 1722};
// Only index 1 is nonzero; kNmCuSlope below has nine entries against these ten, its first 0 and
// the rest 100.
constexpr int32_t kNmCuX[10] = {0, 5, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int32_t kNmCuSlope[9] = {0, 100, 100, 100, 100, 100, 100, 100, 100};
// Seven ascending values ending at 255.
constexpr int32_t kCuNoiseXPoints[7] = {64, 78, 96, 120, 152, 196, 255};

}  // namespace

RUX_ALGO_RECORD_OPS(bnlm, RUX_ALGO_BNLM_FIELDS)
RUX_ALGO_RECORD_OPS(bnlm3, RUX_ALGO_BNLM3_FIELDS)
RUX_ALGO_RECORD_OPS(bnlm3_3, RUX_ALGO_BNLM3_3_FIELDS)
RUX_ALGO_RECORD_OPS(bnlm3_plc_adaptation, RUX_ALGO_BNLM3_PLC_ADAPTATION_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_vcud, RUX_ALGO_VMO_VCUD_FIELDS)
RUX_ALGO_RECORD_OPS(exy, RUX_ALGO_EXY_FIELDS)
RUX_ALGO_RECORD_OPS(nrf_6_00, RUX_ALGO_NRF_6_00_FIELDS)

}  // namespace rux
