// Gamma and tone-mapping curve records: default tables and rules, and the records' operations.
#include "rux/records/isp/gamma_tone.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/isp/companding_curves.h"
#include "records/record_ops.h"
#include "records/tables/tone_tables.h"

namespace {

using rux::isp::kDecompandingSlope;
using rux::isp::kDecompandingX;
using rux::isp::kDecompandingY;
using namespace rux::tone_tables;

// ltm_de_gamma_1_0 gamma grid: eight segments, 1 to 128 levels apart.
constexpr int32_t kDeGammaBaseLevel[8] = {0, 106, 456, 1816, 3920, 7136, 13568, 26368};
constexpr int32_t kDeGammaStartBin[8] = {0, 106, 281, 621, 884, 1085, 1286, 1486};

// ltm_de_gamma_1_0 tone-map grid: seven segments.
constexpr int32_t kGtmBaseLevel[7] = {0, 393216, 786432, 1048576, 2097152, 8388608, 16760832};
constexpr int32_t kGtmStartBin[7] = {0, 48, 96, 128, 256, 1024, 2046};
constexpr int32_t kGtmStep[7] = {13, 13, 13, 13, 13, 13, 14};

// The sRGB transfer function of a linear value t in [0, 1], in double precision.
double srgb(double t) { return t <= 0.0031308 ? 12.92 * t : 1.055 * std::pow(t, 1.0 / 2.4) - 0.055; }

// Input level of entry i of a table on a piecewise-uniform grid: segment k starts at entry start[k]
// with level base[k], its entries 2^step[k] levels apart; the last segment starting at or before i.
template <std::size_t N>
int64_t grid_level(std::size_t i, const int32_t (&start)[N], const int32_t (&base)[N], const int32_t (&step)[N]) {
  std::size_t k = 0;
  for (std::size_t j = 0; j < N; ++j) {
    if (static_cast<std::size_t>(start[j]) <= i) k = j;
  }
  return base[k] + (static_cast<int64_t>(i - static_cast<std::size_t>(start[k])) << step[k]);
}

// gammatm_v3: entries one above the rounded sRGB curve, as tuned.
constexpr std::size_t kGammaTunedEntries[21] = {2,   6,   7,   8,   9,   10,  11,  15,  26,  29, 47,
                                                161, 204, 235, 241, 262, 271, 277, 299, 328, 339};

// gammatm_v3: entries 0 to 384 on the default gamma grid hold the sRGB curve of their level (capped at
// 32767) to the nearest integer, plus the tuned entries; entries 385 on are 0.
void fill_srgb_gamma_lut(int32_t* lut, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 384) {
      lut[i] = 0;
      continue;
    }
    const int64_t level = std::min<int64_t>(grid_level(i, kGammaStartBin, kGammaBaseLevel, kGammaStep), 32767);
    lut[i] = static_cast<int32_t>(std::lround(32767.0 * srgb(static_cast<double>(level) / 32767.0)));
  }
  for (std::size_t entry : kGammaTunedEntries) lut[entry] += 1;
}

// ltm_de_gamma_1_0: gamma grid spacings of 1 to 128 levels.
constexpr int32_t kDeGammaStep[8] = {0, 1, 2, 3, 4, 5, 6, 7};

// ltm_de_gamma_1_0: entries one above the rounded sRGB curve, as tuned.
constexpr std::size_t kDeGammaTunedEntries[72] = {
    7,   19,  57,  69,  184, 190, 204, 206, 224, 226, 228, 246, 252, 254, 276, 280, 384, 390,
    412, 418, 420, 430, 442, 448, 450, 452, 454, 460, 466, 486, 492, 494, 496, 504, 508, 514,
    526, 540, 548, 550, 552, 560, 594, 600, 604, 610, 618, 620, 719, 747, 753, 755, 757, 759,
    771, 789, 793, 799, 801, 803, 805, 811, 841, 845, 849, 857, 859, 861, 863, 871, 875, 879};

// ltm_de_gamma_1_0: every entry on the default gamma grid (0 at entry 0 to 32768 at entry 1536) holds
// the sRGB curve of its level to the nearest integer, capped at 32767, plus the tuned entries.
void fill_srgb_degamma_lut(int32_t* lut, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const int64_t level = grid_level(i, kDeGammaStartBin, kDeGammaBaseLevel, kDeGammaStep);
    const long value = std::lround(32768.0 * srgb(static_cast<double>(level) / 32768.0));
    lut[i] = static_cast<int32_t>(std::min(value, 32767L));
  }
  for (std::size_t entry : kDeGammaTunedEntries) lut[entry] += 1;
}

// vmo_gammatm: the identity on the gammatm_v3 grid (spacing doubling from 16 to 256 levels), capped at
// 32767.
void fill_identity_gamma_lut(int32_t* lut, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    lut[i] = static_cast<int32_t>(std::min<int64_t>(grid_level(i, kGammaStartBin, kGammaBaseLevel, kGammaStep), 32767));
  }
}

}  // namespace

RUX_ISP_RECORD_OPS(gammatm_v3, RUX_ISP_GAMMATM_V3_FIELDS)
RUX_ISP_RECORD_OPS(ltm_de_gamma_1_0, RUX_ISP_LTM_DE_GAMMA_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tm_app, RUX_ISP_TM_APP_FIELDS)
RUX_ISP_RECORD_OPS(vmo_gammatm, RUX_ISP_VMO_GAMMATM_FIELDS)
