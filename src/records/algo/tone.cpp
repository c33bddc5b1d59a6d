// Defaults and validation of the tone records (rux/records/algo/tone.h).
#include "rux/records/algo/tone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/algo/algo_record_ops.h"
#include "records/tables/tone_tables.h"

namespace rux {
namespace {

using namespace tone_tables;

// Shared tables that the tuning records name differently.
constexpr const auto& kGtmOffsets = kGtmOffsetVec;
constexpr const auto& kCuChromacontrolX = kCuChromaControlX;
constexpr const auto& kCuChromacontrolY = kCuChromaControlB;

constexpr int32_t kAirlightColor[3] = {32630, 1527, -1389};
constexpr int32_t kRgb2ycoeff[5] = {0, 0, 0, 255, 0};
constexpr const auto& kGlimBaseLevel = kGammaBaseLevel;
constexpr const auto& kGlimStep = kGammaStep;
constexpr const auto& kGlimStartBin = kGammaStartBin;
constexpr int32_t kGltmBaseLevel[8] = {0, 32, 512, 1024, 2048, 4096, 4096, 4096};
constexpr int32_t kGltmStep[8] = {0, 4, 5, 6, 7, 8, 8, 8};
constexpr int32_t kGltmStartBin[8] = {0, 32, 62, 78, 94, 110, 110, 110};
constexpr const auto& kGtm4OffsetYuv2rgb = kOffsetYuv2Rgb;
constexpr const auto& kGtm4Yuv2rgb = kYuv2Rgb;
constexpr const auto& kGtm4OffsetRgb2yuv = kOffsetRgb2Yuv;
constexpr const auto& kGtm4Rgb2yuv = kRgb2Yuv;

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
