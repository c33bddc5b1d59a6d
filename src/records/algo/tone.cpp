// Defaults and validation of the tone records (rux/records/algo/tone.h).
#include "rux/records/algo/tone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"

namespace rux {
namespace {

constexpr int32_t kAirlightColor[3] = {32630, 1527, -1389};
constexpr int32_t kCuTransX[7] = {0, 2465, 5399, 7564, 12266, 14746, 25000};
constexpr int32_t kCuTransY[6] = {50238, 58525, 59296, 50803, 9405, 0};
constexpr int32_t kCuTransSlopes[6] = {215, 17, -250, -565, -231, 0};
constexpr int32_t kCuPowerX[4] = {0, 10, 31, 40};
constexpr int32_t kCuPowerY[3] = {0, 0, 164};
constexpr int32_t kCuPowerSlopes[3] = {0, 125, 0};
constexpr int32_t kGtmOffsets[32] = {
    21650, 19097, 17080, 15447, 14100, 12968, 12005, 11175, 10453, 9818, 9255, 8754, 8304, 7899, 7531, 7195, 6889,
    6607, 6347, 6108, 5885, 5678, 5486, 5306, 5137, 4979, 4830, 4690, 4558, 4433, 4314, 4202};
constexpr int32_t kCuChromacontrolX[10] = {0, 7280, 14560, 21844, 29124, 36404, 43688, 50968, 58248, 65532};
constexpr int32_t kCuChromacontrolY[9] = {0, 1820, 3640, 5461, 7281, 9101, 10922, 12742, 14562};
constexpr int32_t kRgb2ycoeff[5] = {0, 0, 0, 255, 0};
constexpr int32_t kGlimBaseLevel[8] = {0, 2048, 4096, 8192, 16384, 16384, 16384, 16384};
constexpr int32_t kGlimStep[8] = {4, 5, 6, 7, 8, 8, 8, 8};
constexpr int32_t kGlimStartBin[8] = {0, 128, 192, 256, 320, 320, 320, 320};
constexpr int32_t kGltmBaseLevel[8] = {0, 32, 512, 1024, 2048, 4096, 4096, 4096};
constexpr int32_t kGltmStep[8] = {0, 4, 5, 6, 7, 8, 8, 8};
constexpr int32_t kGltmStartBin[8] = {0, 32, 62, 78, 94, 110, 110, 110};
constexpr int32_t kCuThr8X[15] = {
    0, 229, 477, 1040, 1706, 2492, 3149, 3891, 5672, 7941, 10830, 14510, 19196, 32766, 32767};
constexpr int32_t kCuThr8Y[14] = {0, 20, 39, 72, 101, 124, 140, 152, 174, 192, 205, 253, 254, 255};
constexpr int32_t kCuThr8Slopes[14] = {22, 19, 15, 11, 7, 6, 4, 3, 2, 1, 1, 0, 0, 255};
constexpr int32_t kCuThr16X[15] = {
    0, 228, 478, 753, 1056, 1754, 2597, 3962, 5709, 7943, 10801, 14457, 19133, 32766, 32767};
constexpr int32_t kCuThr16Y[14] = {0, 23, 44, 63, 80, 110, 135, 162, 183, 201, 213, 214, 254, 255};
constexpr int32_t kCuThr16Slopes[14] = {25, 21, 17, 14, 11, 7, 5, 3, 2, 1, 0, 1, 0, 255};
constexpr int32_t kCuNormX[15] = {13, 15, 22, 24, 29, 31, 34, 36, 39, 41, 43, 45, 47, 49, 255};
constexpr int32_t kCuNormY[14] = {64, 65, 65, 66, 66, 67, 67, 68, 68, 69, 69, 70, 70, 71};
constexpr int32_t kCuNormSlopes[14] = {128, 0, 128, 0, 128, 0, 128, 0, 128, 0, 128, 0, 128, 228};
constexpr int32_t kCuThr1X[15] = {
    0, 1451, 2966, 4548, 6200, 7925, 9726, 11607, 13572, 15624, 17766, 22340, 27327, 32766, 32767};
constexpr int32_t kCuThr1Y[14] = {0, 12, 24, 31, 39, 53, 61, 69, 77, 86, 87, 105, 254, 255};
constexpr int32_t kCuThr1Slopes[14] = {2, 2, 1, 1, 2, 1, 1, 1, 1, 0, 1, 1, 0, 255};
constexpr int32_t kCuThr2X[15] = {
    0, 1363, 2796, 4304, 5891, 7560, 9316, 11163, 13107, 15151, 17302, 21944, 27081, 32766, 32767};
constexpr int32_t kCuThr2Y[14] = {0, 12, 25, 37, 45, 59, 67, 76, 85, 93, 102, 121, 254, 255};
constexpr int32_t kCuThr2Slopes[14] = {2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 0, 1, 255};
constexpr int32_t kCuThr4X[15] = {
    0, 454, 972, 1561, 2232, 2918, 3690, 5534, 7866, 10814, 14543, 19259, 25223, 32766, 32767};
constexpr int32_t kCuThr4Y[14] = {0, 31, 58, 82, 103, 120, 136, 159, 179, 192, 208, 253, 254, 255};
constexpr int32_t kCuThr4Slopes[14] = {17, 13, 10, 8, 6, 5, 3, 2, 1, 1, 1, 0, 0, 255};
constexpr int32_t kGtm4OffsetYuv2rgb[3] = {0, 128, 128};
constexpr int32_t kGtm4Yuv2rgb[9] = {8192, 0, 12900, 8192, -1534, -3835, 8192, 15201, 0};
constexpr int32_t kGtm4OffsetRgb2yuv[3] = {0, 256, 256};
constexpr int32_t kGtm4Rgb2yuv[9] = {1742, 5859, 591, -939, -3157, 4096, 4096, -3721, -375};
constexpr int32_t kCuVltmX[6] = {0, 50, 101, 152, 203, 255};
constexpr int32_t kCuVltmY[5] = {0, 32, 64, 128, 255};
constexpr int32_t kCuVltmSlope[5] = {0, 10, 20, 20, 40};

// Each slope is 8 times the rise to the next offset; the offset after the last is 4096.
void fill_gtm_slopes(int32_t* out, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    const int32_t next = k + 1 < n ? kGtmOffsets[k + 1] : 4096;
    out[k] = 8 * (next - kGtmOffsets[k]);
  }
}

// Knot level of a bin on a level grid: the base level of the last segment starting at or before
// the bin, plus 2^step for every bin past that start.
template <std::size_t Segments>
int64_t knot_level(const int32_t (&base)[Segments], const int32_t (&step)[Segments],
                   const int32_t (&start)[Segments], std::size_t bin) {
  std::size_t s = 0;
  for (std::size_t i = 0; i < Segments; ++i) {
    if (static_cast<std::size_t>(start[i]) <= bin) s = i;
  }
  return base[s] + (static_cast<int64_t>(bin) - start[s]) * (int64_t{1} << step[s]);
}

// glim: the knot level of each bin, limited to [2048, 32767].
void fill_glim_lut(int32_t* out, std::size_t n) {
  for (std::size_t b = 0; b < n; ++b) {
    const int64_t level = knot_level(kGlimBaseLevel, kGlimStep, kGlimStartBin, b);
    out[b] = static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(level, 2048), 32767));
  }
}

// gltm: over the bins in use, 256 * sqrt(32768 / knot level) to the nearest integer, at most 4096
// (4096 where the level is 0); 0 in the bins past the default table size.
constexpr std::size_t kGltmLutSize = 223;
void fill_gltm_lut(int32_t* out, std::size_t n) {
  for (std::size_t b = 0; b < n; ++b) {
    if (b >= kGltmLutSize) {
      out[b] = 0;
      continue;
    }
    const int64_t level = knot_level(kGltmBaseLevel, kGltmStep, kGltmStartBin, b);
    const long gain = level == 0 ? 4096L : std::lround(256.0 * std::sqrt(32768.0 / static_cast<double>(level)));
    out[b] = static_cast<int32_t>(std::min(gain, 4096L));
  }
}

}  // namespace

RUX_ALGO_RECORD_OPS(dehaze_1_0, RUX_ALGO_DEHAZE_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(drc, RUX_ALGO_DRC_FIELDS)
RUX_ALGO_RECORD_OPS(drc_2, RUX_ALGO_DRC_2_FIELDS)
RUX_ALGO_RECORD_OPS(gamma_tone_map, RUX_ALGO_GAMMA_TONE_MAP_FIELDS)
RUX_ALGO_RECORD_OPS_REPORTING_NULL(gammastar, RUX_ALGO_GAMMASTAR_FIELDS)
RUX_ALGO_RECORD_OPS(gammatm_control, RUX_ALGO_GAMMATM_CONTROL_FIELDS)
RUX_ALGO_RECORD_OPS(gammatm_v3_control, RUX_ALGO_GAMMATM_CONTROL_FIELDS)
RUX_ALGO_RECORD_OPS(glim1_0, RUX_ALGO_GLIM1_0_FIELDS)
RUX_ALGO_ALIAS_OPS(glim2_0, glim1_0, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(gltm1_0, RUX_ALGO_GLTM1_0_FIELDS)
RUX_ALGO_ALIAS_OPS(gltm2_0, gltm1_0, RUX_ALGO_BASE_VALUES)
RUX_ALGO_RECORD_OPS(ltm_cd_1_0, RUX_ALGO_LTM_CD_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(ltm_de_1_0, RUX_ALGO_LTM_DE_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(ltm_fd_1_0, RUX_ALGO_LTM_FD_1_0_FIELDS)
RUX_ALGO_RECORD_OPS(tm_app_control, RUX_ALGO_TM_APP_CONTROL_FIELDS)
RUX_ALGO_RECORD_OPS(vltm_1_0, RUX_ALGO_VLTM_1_0_FIELDS)

}  // namespace rux
