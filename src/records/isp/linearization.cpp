// Linearization and companding records: default tables and rules, and the records' operations.
#include "rux/records/isp/linearization.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp/companding_curves.h"
#include "records/isp/record_rules.h"
#include "records/record_ops.h"

namespace {

using rux::isp::evenly_spaced;
using rux::isp::kCompandingSlope;
using rux::isp::kCompandingX;
using rux::isp::kCompandingY;
using rux::isp::kDecompandingSlope;
using rux::isp::kDecompandingX;
using rux::isp::kDecompandingY;
using rux::isp::nearest_quotient;

// linearization2_0 table grid: segments from entries 0, 59, 123, 127 and 128 at levels -32767 to 32513, 512
// or 256 levels apart.
constexpr int32_t kGluBaseLevel[5] = {-32767, -2559, 30209, 32257, 32513};
constexpr int32_t kGluStep[5] = {9, 9, 9, 8, 8};
constexpr int32_t kGluStartBin[5] = {0, 59, 123, 127, 128};

// linearization2_0: entry i of each table stands for the input level 512 i - 32767. Below the
// knee at entry 60 the table holds the black level -2185, then the 16/15 gain of the level up to
// entry 123 (entries 97 and 112 as tuned), then saturation. Built at compile time: the record's
// eight tables are filled from it every frame.
constexpr int kGluLutEntries = 512;
struct GluLut {
  int32_t values[kGluLutEntries];
};
constexpr GluLut default_glu_gen_lut() {
  GluLut lut{};
  for (int i = 0; i < kGluLutEntries; ++i) {
    const int64_t level = 512 * static_cast<int64_t>(i) - 32767;
    if (i < 60) {
      lut.values[i] = -2185;
    } else if (i <= 123) {
      lut.values[i] = static_cast<int32_t>(nearest_quotient(level * 16, 15));
    } else {
      lut.values[i] = 32767;
    }
  }
  lut.values[97] = 18024;
  lut.values[112] = 26216;
  return lut;
}
constexpr GluLut kDefaultGluGenLut = default_glu_gen_lut();

void fill_glu_gen_lut(int32_t* lut, std::size_t count) {
  const std::size_t n = count < kGluLutEntries ? count : kGluLutEntries;
  std::memcpy(lut, kDefaultGluGenLut.values, n * sizeof(int32_t));
}

// The lut tables of the norm_lin records are copied through the bounded copy, so they are kept as
// constant tables, computed here from their rules.
struct NormLinLut {
  int32_t values[257];
};

// vmo_norm_lin: the identity in steps of 128, its last entry capped at 32767.
constexpr NormLinLut identity_norm_lin_lut() {
  NormLinLut lut{};
  for (int i = 0; i < 256; ++i) lut.values[i] = 128 * i;
  lut.values[256] = 32767;
  return lut;
}
constexpr NormLinLut kNormLinLut = identity_norm_lin_lut();

// norm_lin_dss: the nearest integer to the piecewise-linear curve through (0, 0), (128, 4096),
// (140, 10240), (184, 14745.6) and (228, 32768), capped at 32767. Levels are counted in fifths so
// that every segment is exact in integers.
constexpr NormLinLut dss_norm_lin_lut() {
  constexpr int64_t knot_entry[5] = {0, 128, 140, 184, 228};
  constexpr int64_t knot_fifths[5] = {0, 20480, 51200, 73728, 163840};
  NormLinLut lut{};
  for (int64_t i = 0; i < 257; ++i) {
    if (i >= knot_entry[4]) {
      lut.values[i] = 32767;
      continue;
    }
    int k = 0;
    while (i > knot_entry[k + 1]) ++k;
    const int64_t fifths = knot_fifths[k] + (knot_fifths[k + 1] - knot_fifths[k]) * (i - knot_entry[k]) /
                                                (knot_entry[k + 1] - knot_entry[k]);
    const int64_t level = nearest_quotient(fifths, 5);
    lut.values[i] = static_cast<int32_t>(level < 32767 ? level : 32767);
  }
  return lut;
}
constexpr NormLinLut kNormLinDssLut = dss_norm_lin_lut();

// norm_lin_dss no-op table: the identity ramp 0 to 32768 in steps of 128.
constexpr NormLinLut ramp_norm_lin_lut() {
  NormLinLut lut{};
  for (int i = 0; i < 257; ++i) lut.values[i] = 128 * i;
  return lut;
}
constexpr NormLinLut kNormLinDssNoopLut = ramp_norm_lin_lut();

// linearizationwb_dss: the 65-point curve of every pattern position, as tuned.
constexpr int32_t kLincWbDss[65] = {-120,  8,     135,   261,   388,   515,   642,   769,   897,   1026,  1154,
                                    1285,  1422,  1585,  1763,  1883,  1981,  2076,  2180,  2293,  2416,  2540,
                                    2668,  2792,  2923,  3051,  3176,  3302,  3428,  3556,  3683,  3806,  3933,
                                    4617,  5584,  6552,  7520,  8487,  9455,  10423, 11390, 12358, 13326, 14293,
                                    15261, 16229, 17196, 18164, 19132, 20099, 21067, 22035, 23002, 23970, 24938,
                                    25905, 26873, 27841, 28808, 29776, 29776, 29776, 29776, 29776, 29776};

}  // namespace

RUX_ISP_RECORD_OPS(compand_1_0, RUX_ISP_COMPAND_1_0_FIELDS)
RUX_ISP_RECORD_OPS(decompand_1_0, RUX_ISP_DECOMPAND_1_0_FIELDS)
RUX_ISP_RECORD_OPS(hdr_pwldecomp_1, RUX_ISP_HDR_PWLDECOMP_1_FIELDS)
RUX_ISP_RECORD_OPS(hdr_sqrtcomp_2, RUX_ISP_HDR_SQRTCOMP_2_FIELDS)
RUX_ISP_RECORD_OPS(hdr_sqrtcomp_3, RUX_ISP_HDR_SQRTCOMP_3_FIELDS)
RUX_ISP_RECORD_OPS(linearization2_0, RUX_ISP_LINEARIZATION2_0_FIELDS)
RUX_ISP_ALIAS_OPS(linearization2_0_b, linearization2_0, RUX_ISP_LINEARIZATION2_0_B_VALUES)
RUX_ISP_ALIAS_OPS(linearization2_0_c, linearization2_0, RUX_ISP_LINEARIZATION2_0_C_VALUES)
RUX_ISP_RECORD_OPS(linearization2hdr, RUX_ISP_LINEARIZATION2HDR_FIELDS)
RUX_ISP_RECORD_OPS(norm_lin_dss, RUX_ISP_NORM_LIN_DSS_FIELDS)
RUX_ISP_RECORD_OPS(pixcomp_1_0, RUX_ISP_PIXCOMP_1_0_FIELDS)
RUX_ISP_RECORD_OPS(vmo_linearization, RUX_ISP_VMO_LINEARIZATION_FIELDS)
RUX_ISP_ALIAS_OPS(linearizationdg_dss, vmo_linearization, RUX_ISP_LINEARIZATIONDG_DSS_VALUES)
RUX_ISP_ALIAS_OPS(linearizationwb_dss, vmo_linearization, RUX_ISP_LINEARIZATIONWB_DSS_VALUES)
RUX_ISP_RECORD_OPS(vmo_norm_lin, RUX_ISP_VMO_NORM_LIN_FIELDS)
RUX_ISP_RECORD_OPS(vmo_norm_lin_b, RUX_ISP_VMO_NORM_LIN_FIELDS)
RUX_ISP_RECORD_OPS(vmo_norm_lin_c, RUX_ISP_VMO_NORM_LIN_FIELDS)
