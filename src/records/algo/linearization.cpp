// Defaults and validation of the linearization records (rux/records/algo/linearization.h).
#include "rux/records/algo/linearization.h"

#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"
#include "records/algo/default_curves.h"

namespace rux {
namespace {

using rec::CurveKnot;
using rec::fill_monotone_curve;

constexpr int32_t kGluBaseLevel[5] = {-32767, 256, 13106, 19659, 26212};
constexpr int32_t kGluStep[5] = {7, 6, 6, 6, 6};
constexpr int32_t kGluStartBin[5] = {0, 3, 204, 306, 408};

// 0, 0, 127, then 64 * (i + 1) - 1 (255, 319, ..., 32767).
void fill_glu_gen_lut(int32_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    out[i] = i < 2 ? 0 : i == 2 ? 127 : 64 * static_cast<int32_t>(i + 1) - 1;
  }
}

// 128 * i, except the last entry, which is 0.
void fill_norm_lin_lut(int32_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = i + 1 < n ? 128 * static_cast<int32_t>(i) : 0;
}

// The white-balance linearization tables are given by their first six entries and the value
// they hold from index 59 on; in between each rises along a smooth monotone curve, a choice of
// this library (see default_curves.h).
constexpr CurveKnot kLutGrKnots[] = {{0, 0}, {1, 8}, {2, 135}, {3, 263}, {4, 390}, {5, 517}, {59, 27335}};
constexpr CurveKnot kLutRKnots[] = {{0, 0}, {1, 8}, {2, 135}, {3, 263}, {4, 390}, {5, 517}, {59, 27597}};
constexpr CurveKnot kLutBKnots[] = {{0, 0}, {1, 8}, {2, 135}, {3, 262}, {4, 389}, {5, 516}, {59, 26309}};
constexpr CurveKnot kLutGbKnots[] = {{0, 0}, {1, 8}, {2, 135}, {3, 263}, {4, 390}, {5, 517}, {59, 27273}};
void fill_lut_gr(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kLutGrKnots); }
void fill_lut_r(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kLutRKnots); }
void fill_lut_b(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kLutBKnots); }
void fill_lut_gb(int32_t* out, std::size_t n) { fill_monotone_curve(out, n, kLutGbKnots); }

}  // namespace

RUX_ALGO_RECORD_OPS(vmo_norm_lin, RUX_ALGO_VMO_NORM_LIN_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_norm_lin_b, RUX_ALGO_VMO_NORM_LIN_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_norm_lin_c, RUX_ALGO_VMO_NORM_LIN_FIELDS)
RUX_ALGO_RECORD_OPS(compand_1_0, RUX_ALGO_COMPAND_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(decompand_1_0, RUX_ALGO_DECOMPAND_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(linearization, RUX_ALGO_LINEARIZATION_FIELDS)
RUX_ALGO_RECORD_OPS(linearization_dg, RUX_ALGO_LINEARIZATION_DG_FIELDS)
RUX_ALGO_RECORD_OPS(linearization_wb, RUX_ALGO_LINEARIZATION_WB_FIELDS)
RUX_ALGO_RECORD_OPS(linearization2_0_0, RUX_ALGO_LINEARIZATION2_0_0_FIELDS)
RUX_ALGO_ALIAS_OPS(linearization2_0_0_b, linearization2_0_0, RUX_ALGO_BASE_VALUES)
RUX_ALGO_ALIAS_OPS(linearization2_0_0_c, linearization2_0_0, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(linearization2hdr, RUX_ALGO_LINEARIZATION2HDR_FIELDS)
RUX_ALGO_RECORD_OPS(norm_lin_dss, RUX_ALGO_NORM_LIN_DSS_FIELDS)

}  // namespace rux
