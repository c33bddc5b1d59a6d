// Defaults and validation of the xnr records (rux/records/algo/xnr.h).
#include "rux/records/algo/xnr.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

constexpr int32_t kLcsOffset[32] = {
    8867, 9097, 9382, 9777, 10278, 10881, 11579, 12367, 13236, 14178, 15184, 16244, 17348, 18486, 19646, 20817,
    21988, 23148, 24286, 25390, 26450, 27456, 28398, 29267, 30055, 30753, 31356, 31857, 32252, 32537, 32709, 32767};
constexpr int32_t kRangeWeights[7] = {895, 2940, 4209, 5729, 15691, 3342, 257};
constexpr int32_t kNoiseModelLinearValues[32] = {
    6554, 6554, 6554, 6554, 8520, 10486, 12452, 13762, 15073, 16384, 17694, 19005, 19661, 20316, 20971, 21627,
    22282, 22937, 23593, 24248, 24903, 25559, 26214, 26869, 27525, 28180, 28835, 29491, 30146, 30801, 31457, 32112};
constexpr int32_t kDWbgMin[3] = {1614, 1023, 1066};
constexpr int32_t kDWbgMax[3] = {3786, 1023, 2630};
constexpr int32_t kHfLcsCuY[5] = {0, 53, 127, 153, 230};
constexpr int32_t kHfLcsCuX[6] = {0, 76, 127, 153, 204, 255};
constexpr int32_t kHfLcsCuSlope[5] = {11, 23, 16, 24, 8};

constexpr std::size_t kLcsKnotCount = 33;

// Knots of the local-contrast curve: three at 0, then every 1024 from 562, the last at 30257.
void fill_lcs_knots(int32_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (i < 3) {
      out[i] = 0;
    } else if (i + 1 < n) {
      out[i] = 562 + 1024 * static_cast<int32_t>(i - 3);
    } else {
      out[i] = 30257;
    }
  }
}

// Slope of each segment of the local-contrast curve, 14 fraction bits: the rise of the offsets
// over the knot spacing, fraction dropped; 0 for the segments of zero width and for the last one.
void fill_lcs_slopes(int32_t* out, std::size_t n) {
  int32_t knots[kLcsKnotCount];
  fill_lcs_knots(knots, kLcsKnotCount);
  for (std::size_t k = 0; k < n; ++k) {
    const int32_t width = knots[k + 1] - knots[k];
    if (k + 1 >= n || width == 0) {
      out[k] = 0;
    } else {
      out[k] = 16384 * (kLcsOffset[k + 1] - kLcsOffset[k]) / width;
    }
  }
}

// 256 / sqrt(i) to the nearest integer, at most 255 (255 at i = 0).
void fill_reciprocal_sqrt(int32_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const long value = i == 0 ? 255L : std::lround(256.0 / std::sqrt(static_cast<double>(i)));
    out[i] = static_cast<int32_t>(std::min(value, 255L));
  }
}

}  // namespace

RUX_ALGO_RECORD_OPS(vmo_xnr4_h, RUX_ALGO_VMO_XNR4_H_FIELDS)
RUX_ALGO_RECORD_OPS(vmo_xnr4_m, RUX_ALGO_VMO_XNR4_M_FIELDS)
RUX_ALGO_RECORD_OPS(xnr_dss, RUX_ALGO_XNR_DSS_FIELDS)
RUX_ALGO_RECORD_OPS(xnr5_1, RUX_ALGO_XNR5_1_FIELDS)
RUX_ALGO_RECORD_OPS(xnr5_2, RUX_ALGO_XNR5_2_FIELDS)
RUX_ALGO_RECORD_OPS(xnr5_plc_adaptation, RUX_ALGO_XNR5_PLC_ADAPTATION_FIELDS)

}  // namespace rux
