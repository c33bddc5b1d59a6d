// Gamma (OETF) and tone-map tables: built-in curves and configurations (built once), the
// quantizers and the gammatm_v3 table loaders.
#include "kernels/color/gamma_oetf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/jeb_log.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace rux::gamma_oetf {

namespace {

using rux::numeric::round_half_away_f;

// Coefficients of the logarithmic part of the HLG curve in transfer below.
constexpr double kHlgA = 0.17883277;
constexpr double kHlgB = 0.28466892;
constexpr double kHlgC = 0.55991073;

}  // namespace

// Picks the highest-index segment whose start bin is at most i (segment 0 if none), then steps
// from that segment's base level by 2^step per bin, with the step held to 0..31. Example with the
// gamma24 layout: bin 100 falls in segment 1 (start 58), so the level is 58 + (42 << 1) = 142.
int64_t segment_level(int i, const int32_t* base, const int32_t* start, const int32_t* step, int segments) {
  int k = 0;
  for (int j = 0; j < segments; ++j) {
    if (start[j] <= i) k = j;
  }
  const int shift = std::clamp(step[k], 0, 31);
  return base[k] + (static_cast<int64_t>(i - start[k]) << shift);
}

// Not-a-number and values at or below 0 give 0, and values at or above 1 give 32767. Values in
// between are rounded half away from zero on a 32768 scale, so 0.5 gives 16384.
int32_t q15(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 32767;
  return std::min(32767, round_half_away_f(v * 32768.0f));
}

// Maps a linear value t to the encoded value of the chosen curve; callers pass t in 0..1. The
// sRGB, BT.709 and HLG kinds switch from a linear or square-root segment to a power or logarithmic
// one at their thresholds.
double transfer(curve_kind kind, double t) {
  switch (kind) {
    case curve_kind::identity:
      return t;
    case curve_kind::srgb:
      return t <= 0.0031308 ? 12.92 * t : 1.055 * std::pow(t, 1.0 / 2.4) - 0.055;
    case curve_kind::adobergb:
      return std::pow(t, 256.0 / 563.0);
    case curve_kind::gamma24:
      return std::pow(t, 1.0 / 2.4);
    case curve_kind::gamma22:
      return std::pow(t, 1.0 / 2.2);
    case curve_kind::bt709:
      return t < 0.018 ? 4.5 * t : 1.099 * std::pow(t, 0.45) - 0.099;
    case curve_kind::hlg:
      return t <= 1.0 / 12.0 ? std::sqrt(3.0 * t) : kHlgA * std::log(12.0 * t - kHlgB) + kHlgC;
  }
  return t;
}

namespace {

// One curve, built at its first use in the process (each kind on its own: a frame needs one or
// two of them).
struct vmo_curve_table {
  float values[kVmoCurvePoints];
  explicit vmo_curve_table(curve_kind kind) {
    for (int k = 0; k < kVmoCurvePoints; ++k) {
      const double v = transfer(kind, static_cast<double>(k) / 2047.0);
      // Each sample sits at k / 2047 of the input range and is floored to five decimal places.
      values[k] = static_cast<float>(std::floor(v * 100000.0) / 100000.0);
    }
    // The HLG curve's first steps and end point are tabulated, not computed.
    if (kind == curve_kind::hlg) {
      const float first[5] = {0.038287f, 0.054135f, 0.066303f, 0.076565f, 0.085601f};
      std::copy(first, first + 5, values + 1);
      values[kVmoCurvePoints - 1] = 1.0f;
    }
  }
};

template <curve_kind Kind>
const float* built_curve() {
  // A function-local static: each instantiation builds its table once, on its first call, under
  // the language's rule for such statics.
  static const vmo_curve_table table(Kind);
  return table.values;
}

}  // namespace

// Dispatches to the per-kind table, so only the kinds asked for are ever built; a value outside
// the enumeration falls back to identity.
const float* vmo_curve(curve_kind kind) {
  switch (kind) {
    case curve_kind::identity:
      return built_curve<curve_kind::identity>();
    case curve_kind::srgb:
      return built_curve<curve_kind::srgb>();
    case curve_kind::adobergb:
      return built_curve<curve_kind::adobergb>();
    case curve_kind::gamma24:
      return built_curve<curve_kind::gamma24>();
    case curve_kind::gamma22:
      return built_curve<curve_kind::gamma22>();
    case curve_kind::bt709:
      return built_curve<curve_kind::bt709>();
    case curve_kind::hlg:
      return built_curve<curve_kind::hlg>();
  }
  return built_curve<curve_kind::identity>();
}

}  // namespace rux::gamma_oetf

namespace rux {

namespace {

using gamma_oetf::curve_kind;
using gamma_oetf::kGammaEntries;
using gamma_oetf::kGammaSegments;
using gamma_oetf::kToneEntries;
using gamma_oetf::kToneSegments;
using rux::numeric::round_half_away_f;

// Entry i of a configuration is the curve at its input level, to 15 bits (rounded half up, at most
// 32767); entries from the size on hold 32767.
gammatm_v3_oetf_cfg make_oetf_cfg(curve_kind kind, int32_t size, const int32_t (&base)[kGammaSegments],
                                  const int32_t (&start)[kGammaSegments], const int32_t (&step)[kGammaSegments]) {
  gammatm_v3_oetf_cfg cfg{};
  cfg.size = size;
  for (int i = 0; i < kGammaEntries; ++i) {
    if (i >= size) {
      cfg.lut[i] = 32767;
      continue;
    }
    const int64_t level = gamma_oetf::segment_level(i, base, start, step, kGammaSegments);
    // Level / 32768 is the linear input; floor(x * 32768 + 0.5) rounds half up, and values
    // reaching 32768 are held at 32767. Example with the linear layout: bin 3 lies in segment 1,
    // so the level is 32 + (1 << 5) = 64 and the entry is 64; bin 1025 reaches 32 + (1023 << 5) =
    // 32768 and stores 32767.
    const double v = std::floor(gamma_oetf::transfer(kind, static_cast<double>(level) / 32768.0) * 32768.0 + 0.5);
    cfg.lut[i] = static_cast<int32_t>(std::min(v, 32767.0));
  }
  std::copy(base, base + kGammaSegments, cfg.base_level);
  std::copy(start, start + kGammaSegments, cfg.start_bin);
  std::copy(step, step + kGammaSegments, cfg.step);
  return cfg;
}

}  // namespace

// The built-in configurations, each built at its first use in the process.
const gammatm_v3_oetf_cfg& jeb_rux_isp_gammatm_v3_oetf::s_linear() {
  // Each built-in pairs a curve with its entry count and its per-segment base levels, start bins
  // and steps, and is built on its first call.
  static const gammatm_v3_oetf_cfg built = make_oetf_cfg(curve_kind::identity, 1026, {0, 32, 32, 32, 32, 32, 32, 32},
                                                         {0, 2, 2, 2, 2, 2, 2, 2}, {4, 5, 5, 5, 5, 5, 5, 5});
  return built;
}
const gammatm_v3_oetf_cfg& jeb_rux_isp_gammatm_v3_oetf::s_gamma24() {
  static const gammatm_v3_oetf_cfg built =
      make_oetf_cfg(curve_kind::gamma24, 1403, {0, 58, 192, 640, 2176, 7168, 23872, 23872},
                    {0, 58, 125, 237, 429, 741, 1263, 1263}, {0, 1, 2, 3, 4, 5, 6, 6});
  return built;
}
const gammatm_v3_oetf_cfg& jeb_rux_isp_gammatm_v3_oetf::s_gamma22() {
  static const gammatm_v3_oetf_cfg built =
      make_oetf_cfg(curve_kind::gamma22, 1437, {0, 40, 148, 584, 2080, 7616, 27264, 27264},
                    {0, 40, 94, 203, 390, 736, 1350, 1350}, {0, 1, 2, 3, 4, 5, 6, 6});
  return built;
}
const gammatm_v3_oetf_cfg& jeb_rux_isp_gammatm_v3_oetf::s_adobergb() {
  static const gammatm_v3_oetf_cfg built =
      make_oetf_cfg(curve_kind::adobergb, 1537, {0, 44, 176, 632, 2304, 8416, 30208, 30208},
                    {0, 44, 110, 224, 433, 815, 1496, 1496}, {0, 1, 2, 3, 4, 5, 6, 6});
  return built;
}
const gammatm_v3_oetf_cfg& jeb_rux_isp_gammatm_v3_oetf::s_srgb() {
  static const gammatm_v3_oetf_cfg built =
      make_oetf_cfg(curve_kind::srgb, 1537, {0, 224, 776, 2592, 8608, 28224, 32640, 32640},
                    {0, 112, 250, 477, 853, 1466, 1535, 1535}, {1, 2, 3, 4, 5, 6, 7, 7});
  return built;
}
const gammatm_v3_oetf_cfg& jeb_rux_isp_gammatm_v3_oetf::s_gamma() {
  static const gammatm_v3_oetf_cfg built =
      make_oetf_cfg(curve_kind::bt709, 1537, {0, 696, 2512, 8992, 31936, 31936, 31936, 31936},
                    {0, 174, 401, 806, 1523, 1523, 1523, 1523}, {2, 3, 4, 5, 6, 6, 6, 6});
  return built;
}
const gammatm_v3_oetf_cfg& jeb_rux_isp_gammatm_v3_oetf::s_hlg_narrow() {
  static const gammatm_v3_oetf_cfg built =
      make_oetf_cfg(curve_kind::hlg, 1537, {0, 106, 456, 1816, 3920, 7136, 13568, 26368},
                    {0, 106, 281, 621, 884, 1085, 1286, 1486}, {0, 1, 2, 3, 4, 5, 6, 7});
  return built;
}
// Full range returns the very same configuration object as narrow range.
const gammatm_v3_oetf_cfg& jeb_rux_isp_gammatm_v3_oetf::s_hlg_full() { return s_hlg_narrow(); }

namespace {

// Copies `count` values, or writes zeros for a null array.
void copy_or_zero(const int32_t* from, int32_t* to, int count) {
  // A null source zeros the destination; a destination equal to the source is left untouched, and
  // memmove allows overlapping ranges.
  if (from == nullptr) {
    std::fill(to, to + count, 0);
  } else if (from != to) {
    std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(int32_t));
  }
}

}  // namespace

void jeb_rux_isp_gammatm_v3_oetf::load_oetf_cfg(const gammatm_v3_oetf_cfg& cfg) const {
  set_output_gamma(cfg.size, cfg.lut, cfg.base_level, cfg.start_bin, cfg.step);
}

// Any of the arrays may be null, which zeros that part of the record.
void jeb_rux_isp_gammatm_v3_oetf::set_output_gamma(int size, const int32_t* lut, const int32_t* base_level,
                                                   const int32_t* start_bin, const int32_t* step) const {
  record_->gamma_lut_size = size;
  copy_or_zero(lut, record_->gamma_lut_gen_lut, kGammaEntries);
  copy_or_zero(base_level, record_->gamma_lut_base_level, kGammaSegments);
  copy_or_zero(start_bin, record_->gamma_lut_start_bin, kGammaSegments);
  copy_or_zero(step, record_->gamma_lut_step, kGammaSegments);
}

bool jeb_rux_isp_gammatm_v3_oetf::set_custom_oetf_cfg(const float* values, unsigned count) const {
  using gamma_oetf::kGm2kPoints;
  using gamma_oetf::q15;
  // A null pointer or a count outside 2..2048 is logged and refused, and the record is left
  // unchanged.
  if (values == nullptr || count < 2 || count > 2048) {
    jeb_log(0, "JEBRUX: ERROR: gammatm_v3_internal: gamma lut: copy_lut failed");
    return false;
  }
  int32_t* lut = record_->gamma_lut_gen_lut;
  // Cleared first, so entries past the stored size read 0.
  std::fill(lut, lut + kGammaEntries, 0);
  // These two counts are taken as already laid out: each value is quantised as it stands, and the
  // size equals the count.
  if (count == 1345 || count == 1537) {
    for (unsigned i = 0; i < count; ++i) lut[i] = q15(values[i]);
    record_->gamma_lut_size = static_cast<int32_t>(count);
  } else {
    // Resampled at the layout's levels; the callers' curves hold 2048 values, so the upper
    // neighbour values[k + 1] (at most values[count]) stays inside them.
    for (int i = 0; i < kGm2kPoints - 1; ++i) {
      // Each layout level x maps to position x * count / 32768 in the curve, split into an index
      // and a fraction. Example: level 16384 with 2048 values gives p = 1024 and f = 0, so the
      // entry is values[1024].
      const uint32_t scaled = gamma_oetf::x_points_gm2k_u32[static_cast<std::size_t>(i)] * count;
      const float p = static_cast<float>(scaled) / 32768.0f;
      const int k = static_cast<int>(p);
      const float f = p - static_cast<float>(k);
      lut[i] = q15((1.0f - f) * values[k] + f * values[k + 1]);
    }
    lut[kGm2kPoints - 1] = q15(values[count - 1]);
    record_->gamma_lut_size = kGm2kPoints;
  }
  copy_or_zero(gamma_oetf::kGm2kBaseLevel, record_->gamma_lut_base_level, kGammaSegments);
  copy_or_zero(gamma_oetf::kGm2kStartBin, record_->gamma_lut_start_bin, kGammaSegments);
  copy_or_zero(gamma_oetf::kGm2kStep, record_->gamma_lut_step, kGammaSegments);
  return true;
}

void jeb_rux_isp_gammatm_v3_oetf::set_binary(float threshold) const {
  load_oetf_cfg(s_linear());
  // Example: threshold 0.5 gives k = 513, so entries 0..512 become 0 and entries 513..1025 become
  // 32767, on top of the linear layout loaded just before.
  const int32_t k = rux::numeric::trunc_to_int(static_cast<double>(threshold * 1026.0f));
  for (int i = 0; i < 1026; ++i) record_->gamma_lut_gen_lut[i] = i < k ? 0 : 32767;
}

void jeb_rux_isp_gammatm_v3_oetf::calculate_gamma_lut_for_variable_compression(float exponent, const unsigned* x_points,
                                                                               const float* curve, unsigned count,
                                                                               int32_t (&lut)[kGammaEntries]) {
  // Built once: 2048 gains of 1.0, used when no tone-map curve is given.
  static const std::array<float, 2048> flat = [] {
    std::array<float, 2048> ones{};
    ones.fill(1.0f);
    return ones;
  }();
  // The tone-map curve holds at most 2048 values; without one the gain is 1.0 everywhere.
  if (count == 0 || curve == nullptr) {
    curve = flat.data();
    count = 2048;
  }
  count = std::min(count, 2048u);
  const int n = static_cast<int>(count);
  // s rescales positions on a 256-step grid into curve indices; with 2048 values s is 8.
  const float s = static_cast<float>(n) / 256.0f;
  lut[0] = 0;
  for (int i = 1; i < gamma_oetf::kGm2kPoints - 1; ++i) {
    // Each layout level is placed on the 256-step grid. lo and hi index the curve at the grid
    // points on either side, and each term weighs the curve's gain by its own index / 2048 before
    // the linear blend. Example with the flat curve, n = 2048 and level 16384: t = 128, lo = hi =
    // 1024, f = 0 and v = 0.5, so with exponent 1 the entry is round(0.5 * 32767) = 16384.
    const float t = static_cast<float>(x_points[i]) / 32768.0f * 256.0f;
    const float whole = std::trunc(t);
    const int lo = std::min(round_half_away_f(s * whole), 2047);
    const int hi = round_half_away_f(s * std::ceil(t));
    const float f = t - whole;
    // hi can pass the curve's end; the last value then stands in for it.
    const float h = hi < n ? curve[hi] : curve[n - 1];
    const float v =
        static_cast<float>(lo) / 2048.0f * curve[lo] * (1.0f - f) + static_cast<float>(hi) / 2048.0f * h * f;
    const float p = static_cast<float>(std::pow(static_cast<double>(v), static_cast<double>(exponent)));
    lut[i] = round_half_away_f(p * 32767.0f);
  }
  // Entry 0 is 0, and every entry from the last layout point on repeats the last computed one.
  std::fill(lut + gamma_oetf::kGm2kPoints - 1, lut + kGammaEntries, lut[gamma_oetf::kGm2kPoints - 2]);
}

const gammatm_v3_ootf_cfg& jeb_rux_isp_gammatm_v3_ootf::unity() {
  static const gammatm_v3_ootf_cfg built = [] {
    gammatm_v3_ootf_cfg cfg{};
    cfg.size = kToneEntries;
    // 8192 with prog_shift 13 is a gain of 8192 / 2^13 = 1.0 on every entry.
    std::fill(cfg.lut, cfg.lut + kToneEntries, 8192);
    std::fill(cfg.step, cfg.step + kToneSegments, 4);
    cfg.prog_shift = 13;
    return cfg;
  }();
  return built;
}

void jeb_rux_isp_gammatm_v3_ootf::load_ootf_cfg(const gammatm_v3_ootf_cfg& cfg) const {
  record_->tm_lut_size = cfg.size;
  std::copy(cfg.lut, cfg.lut + kToneEntries, record_->tm_lut_gen_lut);
  std::copy(cfg.base_level, cfg.base_level + kToneSegments, record_->tm_lut_base_level);
  std::copy(cfg.start_bin, cfg.start_bin + kToneSegments, record_->tm_lut_start_bin);
  std::copy(cfg.step, cfg.step + kToneSegments, record_->tm_lut_step);
  record_->prog_shift = cfg.prog_shift;
}

namespace {

// A tone map's gain table and the fraction bits it was quantised with.
struct QuantisedToneMap {
  int32_t lut[kToneEntries];
  // Fraction bits of lut, stored as the record's prog_shift.
  int32_t prog_shift;
};
using QuantisedToneMapMemo = ContentMemo<QuantisedToneMap, sizeof(unsigned) + kToneEntries * sizeof(float), 2>;

// Entries 0..2048 of `lut`: the gains in the fraction bits returned.
int32_t quantise_tone_map(const float* values, unsigned count, int32_t* lut) {
  // Starting at 1.0 keeps the shift at most 15, because gains below 1 never raise it.
  float m = 1.0f;
  for (unsigned i = 0; i < count; ++i) m = std::max(m, values[i]);
  // Fraction bits that keep the largest gain within 15 bits; a gain beyond 2^15 leaves none.
  const float bits = std::ceil(std::log(m) / 0.6931472f);
  // Example: a largest gain of 3 gives ceil(log2 3) = 2 bits, so the shift is 13, the scale is
  // 8192, and gain 3 becomes 24576. With a largest gain of 1 the shift is 15, and 1.0 becomes
  // 32768, clamped to 32767.
  const int prog_shift = bits <= 15.0f ? 15 - static_cast<int>(bits) : 0;
  const float scale = std::ldexp(1.0f, prog_shift);
  for (unsigned i = 0; i < count; ++i) lut[i] = std::clamp(round_half_away_f(values[i] * scale), 0, 32767);
  // A 2048-value map repeats its last gain into entry 2048, so all 2049 entries are set.
  if (count == 2048) lut[2048] = lut[2047];
  return prog_shift;
}

}  // namespace

bool jeb_rux_isp_gammatm_v3_ootf::set_ootf(const float* values, unsigned count) const {
  // Any other count, or a null pointer, loads the unity map; the result is true on every path.
  if (values == nullptr || (count != 2048 && count != 2049)) {
    load_ootf_cfg(unity());
    return true;
  }
  // The table depends on the gains alone: quantised once while they stay.
  const QuantisedToneMap* kept = kept_or_built<QuantisedToneMapMemo>(
      {KeyPart{&count, sizeof count}, KeyPart{values, count * sizeof(float)}}, [&](QuantisedToneMap* fresh) {
        fresh->prog_shift = quantise_tone_map(values, count, fresh->lut);
        return true;
      });
  int32_t* lut = record_->tm_lut_gen_lut;
  if (kept != nullptr) {
    std::copy(kept->lut, kept->lut + kToneEntries, lut);
    record_->prog_shift = kept->prog_shift;
  } else {
    record_->prog_shift = quantise_tone_map(values, count, lut);
  }
  record_->tm_lut_size = static_cast<int32_t>(count);
  std::fill(record_->tm_lut_base_level, record_->tm_lut_base_level + kToneSegments, 0);
  std::fill(record_->tm_lut_start_bin, record_->tm_lut_start_bin + kToneSegments, 0);
  // The layout is fixed: zero base levels and start bins, and step 4 in every segment.
  std::fill(record_->tm_lut_step, record_->tm_lut_step + kToneSegments, 4);
  return true;
}

// Where a sampled gain exceeds 4, curve point 4i takes the value at round(gain * i), and the
// points between it and the previous such point are filled by linear interpolation. Points before
// the first such point and after the last one keep their values.
void apply_gains_over_4(const float* gains, float* curve, int gain_count, int curve_count) {
  gain_count = std::clamp(gain_count, 0, 2048);
  if (curve_count < 1) return;
  // Example: 2048 gains give k_end = trunc(2047 * 0.25) = 511, while a gain count of 0 gives k_end
  // 0 and no work.
  const int k_end = static_cast<int>(static_cast<float>(gain_count - 1) * 0.25f);
  int previous = -1;
  for (int i = 0; i < k_end; ++i) {
    // Not-a-number gains fail this test and are skipped, like gains of 4 or less.
    if (!(gains[i] > 4.0f)) continue;
    const int o = 4 * i;
    if (o >= curve_count) break;
    // Example: i = 10 with gain 5 gives o = 40 and r = 50, so curve[40] takes curve[50]. r is
    // never below o, so the loop reads a point it has not yet rewritten.
    const int r = std::clamp(round_half_away_f(gains[i] * static_cast<float>(i)), 0, curve_count - 1);
    curve[o] = curve[r];
    if (previous >= 0) {
      const float span = static_cast<float>(o - previous);
      for (int u = previous + 1; u < o; ++u) {
        curve[u] = (static_cast<float>(o - u) * curve[previous] + static_cast<float>(u - previous) * curve[o]) / span;
      }
    }
    previous = o;
  }
}

}  // namespace rux
