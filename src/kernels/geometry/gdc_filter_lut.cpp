/*
 * Builds the 256-phase interpolation tables of the filter and caches them in the mode-LUT record.
 * Each compute_*_lut_params call turns the hardware record, or the defaults, into Params, and
 * set_lut compares them with the key the record stores. On a mismatch, or when the current
 * LutMakers says this handle last wrote the record with another variant or the bypass table, it
 * regenerates the table through generator_of and notes the new maker; the record's table is then
 * always copied out. LutMakers is reached through a thread-local pointer that LutMakersScope
 * installs and restores, and Lanczos phase rows are computed once per tap count and clamping.
 */
#include "kernels/geometry/gdc_filter_lut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

#include "rux/records/algo/geometry.h"
#include "utils/memcpy_s.h"

namespace rux::gdc_filter {
namespace {

constexpr double kPi = 3.141592653589793;
// π², the denominator of the Lanczos window a·sin(πx)·sin(πx/a)/(π²x²).
constexpr double kPiSquared = 9.869604401089358;
constexpr float kPhaseStep = 0.00390625f;  // 1/256
constexpr int kMinLanczosTaps = 2;         // a = taps / 2 must be at least 1
// Bound of a corrected last tap, in both signs.
constexpr int kLimit = 2047;

// The tuning values set_lut needs; kernel_width only takes part in the cache key.
struct Params {
  int filter_size;
  int nums_luts;
  int lut_sel;
  int interpolation_type;
  int kernel_width;
};

// Used for a null hardware record, and by gdc4_2 for a type-2 filter size outside 4 .. 6.
constexpr Params kDefaultParams{6, 1, 0, 2, 1365};

// The Q10 weights of all 256 phases of one Lanczos window, before the row-sum correction.
struct PhaseRows {
  int32_t w[kPhases][kMaxTaps];
};

// Lanczos window of order a = taps / 2 at x = t - a + p/256, each phase normalised to a sum of 1
// and truncated to Q10. Single precision except for the two sines.
void make_phase_rows(int taps, bool clamp_negative, PhaseRows& rows) {
  // taps / 2 is integer division: 5 taps give a = 2 yet still sample five taps from x = -2.
  const float a = static_cast<float>(taps / 2);
  // c1 = a / π² and c2 = π / a, so w = c1 · sin(πx) · sin(c2 x) / x².
  const float c1 = static_cast<float>(a / kPiSquared);
  const float c2 = static_cast<float>(static_cast<double>(1.0f / a) * kPi);
  float weights[kPhases][kMaxTaps] = {};
  // After 256 steps of 1/256, x has moved one tap, so tap t, phase p sits at -a + t + p/256; the
  // steps are multiples of 2^-8, so the running sum stays exact and reaches 0 exactly.
  float x = -a;
  for (int t = 0; t < taps; ++t) {
    for (int p = 0; p < kPhases; ++p) {
      float w = 1.0f;
      // At x = 0 the formula is 0/0; the window's limit there is 1. With 6 taps this is tap 3 of
      // phase 0.
      if (x != 0.0f) {
        w = static_cast<float>(static_cast<double>(c1 / (x * x)) * std::sin(kPi * static_cast<double>(x)) *
                               std::sin(static_cast<double>(c2 * x)));
      }
      // Clamping comes before normalising, so a clamped row still sums to 1.
      if (clamp_negative && w < 0.0f) w = 0.0f;
      weights[p][t] = w;
      x += kPhaseStep;
    }
  }
  for (int p = 0; p < kPhases; ++p) {
    float sum = 0.0f;
    for (int t = 0; t < taps; ++t) sum += weights[p][t];
    // A row summing to 0 or less is left unnormalised instead of divided by it.
    const float inverse = sum > 0.0f ? 1.0f / sum : 1.0f;
    for (int t = 0; t < taps; ++t) {
      const float w = sum > 0.0f ? weights[p][t] * inverse : weights[p][t];
      // Truncation toward zero can leave the row a few units short of 1024; corrected_last makes
      // up the difference.
      rows.w[p][t] = static_cast<int32_t>(w * static_cast<float>(kUnitWeight));
    }
  }
}

// The phase rows of one tap count (kMinLanczosTaps + kIndex / 2) and clamping (odd kIndex),
// built on the first use of that pair alone: a function-local static, initialised thread-safely
// and never written after. A process pays only for the windows its tunings ask for.
template <int kIndex>
const PhaseRows& phase_rows_at() {
  // rows is filled inside the initialiser of built, so every caller that gets past built sees it
  // complete.
  static PhaseRows rows;
  static const bool built = [] {
    make_phase_rows(kMinLanczosTaps + kIndex / 2, kIndex % 2 == 1, rows);
    return true;
  }();
  static_cast<void>(built);
  return rows;
}

// A plain and a clamped set per tap count 2 .. 6: ten in all.
constexpr int kPhaseRowSets = 2 * (kMaxTaps - kMinLanczosTaps + 1);
using PhaseRowsMaker = const PhaseRows& (*)();

template <int... kIndex>
constexpr std::array<PhaseRowsMaker, sizeof...(kIndex)> phase_rows_makers(std::integer_sequence<int, kIndex...>) {
  return {&phase_rows_at<kIndex>...};
}

// The immutable phase rows of a tap count and clamping.
const PhaseRows& phase_rows(int taps, bool clamp_negative) {
  static constexpr std::array<PhaseRowsMaker, kPhaseRowSets> kMakers =
      phase_rows_makers(std::make_integer_sequence<int, kPhaseRowSets>{});
  // Index 2 (taps - 2) + clamp: 6 taps clamped give 9, 2 taps plain give 0. Other tap counts would
  // index past kMakers, so callers check lanczos_taps_supported first.
  return kMakers[static_cast<std::size_t>(2 * (taps - kMinLanczosTaps) + (clamp_negative ? 1 : 0))]();
}

bool lanczos_taps_supported(int taps) { return taps >= kMinLanczosTaps && taps <= kMaxTaps; }

// The last tap of each row takes up the difference of the row's sum to 1024.
int32_t corrected_last(const int* row, int taps) {
  // Example: 100, 300, 620 sum to 1020, so the last tap becomes 624.
  int64_t sum = 0;
  for (int t = 0; t < taps; ++t) sum += row[t];
  const int64_t last = row[taps - 1];
  // A row summing to 0 or less is not corrected.
  if (sum <= 0) return static_cast<int32_t>(last);
  return static_cast<int32_t>(std::clamp<int64_t>(last + kUnitWeight - sum, -kLimit, kLimit));
}

void correct_row_sums(int* lut, int taps) {
  for (int r = 0; r < kPhases; ++r) {
    // Rows are packed taps wide; all 256 are corrected, also those past the generated ones.
    int* row = lut + r * taps;
    row[taps - 1] = corrected_last(row, taps);
  }
}

enum class Generator { none, lanczos, lanczos_clamped, mode };

// Example: gdc5 type 3 has bit 2 set and gives unclamped Lanczos; gdc3 type 3 gives the mode
// table.
Generator generator_of(Variant variant, int interpolation_type) {
  switch (variant) {
    case Variant::gdc3:
      return interpolation_type == 2   ? Generator::lanczos_clamped
             : interpolation_type == 3 ? Generator::mode
                                       : Generator::none;
    case Variant::gdc4_2:
      return interpolation_type == 2 ? Generator::lanczos : interpolation_type == 3 ? Generator::mode : Generator::none;
    case Variant::gdc5:
      if ((interpolation_type & 2) != 0) return Generator::lanczos;
      return (interpolation_type & 1) != 0 ? Generator::mode : Generator::none;
  }
  return Generator::none;
}

void copy_lut(const rux::jeb_rux_algo_vmo_gdc_mode_lut_t& lut_record, int* lut) {
  // Copies the record's whole lut array, so lut must hold that many bytes.
  memcpy_s(lut, sizeof lut_record.lut, lut_record.lut, sizeof lut_record.lut);
}

Maker maker_of(Variant variant) {
  switch (variant) {
    case Variant::gdc3:
      return Maker::gdc3;
    case Variant::gdc4_2:
      return Maker::gdc4_2;
    case Variant::gdc5:
      return Maker::gdc5;
  }
  return Maker::none;
}

// The LutMakers of the innermost LutMakersScope on this thread, or null.
thread_local LutMakers* t_makers = nullptr;

LutMakers& current_makers() {
  if (t_makers != nullptr) return *t_makers;
  thread_local LutMakers own;  // kernels called outside a run
  return own;
}

// What the handle knows last wrote `record`.
Maker known_maker(const LutMakers& makers, const void* record) { return makers.maker_of(record); }

void note_maker(LutMakers& makers, const void* record, Maker maker) { makers.note(record, maker); }

// Key test, cache update and copy shared by the three parameter functions.
void set_lut(Variant variant, Params p, rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size,
             int& nums_luts, int& lut_sel, int& interpolation_type, int* lut) {
  // The outputs take the parameters even without a record; then lut is left untouched.
  filter_size = p.filter_size;
  nums_luts = p.nums_luts;
  lut_sel = p.lut_sel;
  interpolation_type = p.interpolation_type;
  if (lut_record == nullptr) return;
  rux::jeb_rux_algo_vmo_gdc_mode_lut_t& cache = *lut_record;
  const bool key_matches = cache.interpolation_type == p.interpolation_type && cache.filter_size == p.filter_size &&
                           cache.num_of_lut_partitioning == p.nums_luts && cache.kernel_width == p.kernel_width;
  // Under a matching key the table stays, unless this handle last wrote it with another variant or
  // the bypass table; a table the handle never wrote (a stored blob's own) is used as it stands.
  LutMakers& makers = current_makers();
  const Maker maker = maker_of(variant);
  const Maker last = known_maker(makers, lut_record);
  // Maker::unknown differs from every variant, so after a lost insert every unremembered record is
  // regenerated; a record never written (none) keeps its table under a matching key.
  if (!key_matches || (last != Maker::none && last != maker)) {
    cache.interpolation_type = p.interpolation_type;
    cache.filter_size = p.filter_size;
    cache.num_of_lut_partitioning = p.nums_luts;
    cache.kernel_width = p.kernel_width;
    // Rows past the generated ones keep what the record held; other types leave the table as it is.
    // A Lanczos row holds filter-size taps: sizes the 1536 values cannot hold generate nothing.
    if (p.nums_luts > 0) {
      const Generator generator = generator_of(variant, p.interpolation_type);
      if (generator == Generator::mode) {
        create_lut_mode_lut(cache.lut, p.nums_luts);
      } else if (generator != Generator::none) {
        jeb_rux_gdc_create_lanczos_mode_lut(cache.lut, p.filter_size, p.nums_luts,
                                            generator == Generator::lanczos_clamped);
      }
    }
    // Noted even when nothing was generated (partitions of 0 or less, or a type without
    // generator), so the same variant later takes the table as it stands.
    note_maker(makers, lut_record, maker);
  }
  copy_lut(cache, lut);
}

Params params_of(const rux::jeb_rux_algo_vmo_gdc_hw_t* hw) {
  if (hw == nullptr) return kDefaultParams;
  return Params{hw->filter_size, hw->num_of_lut_partitioning, hw->lut_partitioning_sel, hw->interpolation_type,
                hw->kernel_width};
}

}  // namespace

Maker LutMakers::maker_of(const void* record) const {
  // The inline slots are unsorted and few, so a linear scan; more_ is sorted by std::less, which
  // orders any two pointers.
  for (const Entry& e : first_) {
    if (e.record == record) return e.maker;
  }
  const auto at = std::lower_bound(more_.begin(), more_.end(), record,
                                   [](const Entry& e, const void* r) { return std::less<const void*>()(e.record, r); });
  if (at != more_.end() && at->record == record) return at->maker;
  // A record missing after a lost insert may have been written by this handle, hence unknown.
  return lost_ ? Maker::unknown : Maker::none;
}

void LutMakers::note(const void* record, Maker maker) noexcept {
  for (Entry& e : first_) {
    // Slots fill in order and are never freed, so a record cannot be in more_ while an inline slot
    // is still free.
    if (e.record == record || e.record == nullptr) {
      e = Entry{record, maker};
      return;
    }
  }
  const auto at = std::lower_bound(more_.begin(), more_.end(), record,
                                   [](const Entry& e, const void* r) { return std::less<const void*>()(e.record, r); });
  if (at != more_.end() && at->record == record) {
    at->maker = maker;
    return;
  }
  try {
    more_.insert(at, Entry{record, maker});
  } catch (...) {
    // noexcept: a failed allocation is remembered instead of thrown.
    lost_ = true;
  }
}

// Saves the current pointer so scopes nest; each destructor restores its predecessor.
LutMakersScope::LutMakersScope(LutMakers* makers) noexcept : previous_(t_makers) { t_makers = makers; }
LutMakersScope::~LutMakersScope() { t_makers = previous_; }

}  // namespace rux::gdc_filter

using rux::gdc_filter::kLutValues;
using rux::gdc_filter::kMaxTaps;
using rux::gdc_filter::kPhases;
using rux::gdc_filter::kUnitWeight;

void jeb_rux_gdc_create_lanczos_mode_lut(int* lut, int taps, int partitions, bool clamp_negative) {
  // Nothing is written for a null table, unsupported taps or partitions of 0 or less.
  if (lut == nullptr || !rux::gdc_filter::lanczos_taps_supported(taps) || partitions <= 0) return;
  const rux::gdc_filter::PhaseRows& phases = rux::gdc_filter::phase_rows(taps, clamp_negative);
  // Example: partitions 4 give 64 rows from phases 0, 4, ..., 252; partitions above 256 give none.
  const int rows = kPhases / partitions;
  for (int k = 0; k < rows; ++k) std::copy_n(phases.w[k * partitions], taps, lut + k * taps);
  // Corrects all 256 rows, also those not written above.
  rux::gdc_filter::correct_row_sums(lut, taps);
}

void create_lut_mode_lut(int* lut, int partitions) {
  if (lut == nullptr || partitions <= 0) return;
  const int rows = kPhases / partitions;
  for (int k = 0; k < rows; ++k) {
    // Example: partitions 2 write 0, 1, 2, 3 in row 0 and 2, 3, 4, 5 in row 1.
    for (int j = 0; j < 4; ++j) lut[4 * k + j] = partitions * k + j;
  }
}

void compute_gdc3_lut_bypass(rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size, int& nums_luts,
                             int& lut_sel, int& interpolation_type, int* lut) {
  filter_size = kMaxTaps;
  nums_luts = 1;
  lut_sel = 0;
  // The outputs carry the bypass marker; the record gets plain type 2.
  interpolation_type = rux::gdc_filter::kBypassInterpolationType;
  if (lut_record == nullptr) return;
  // Only type and size of the key are set; partitions and kernel width keep what the record held.
  lut_record->interpolation_type = 2;
  lut_record->filter_size = kMaxTaps;
  for (int r = 0; r < kPhases; ++r) {
    int32_t* row = lut_record->lut + r * kMaxTaps;
    std::fill_n(row, kMaxTaps - 1, 0);
    // Every phase puts the full weight on the last tap.
    row[kMaxTaps - 1] = kUnitWeight;
  }
  static_assert(kPhases * kMaxTaps == kLutValues, "bypass rows fill the table");
  // Noting bypass makes the next set_lut of any variant regenerate, even under a matching key.
  rux::gdc_filter::note_maker(rux::gdc_filter::current_makers(), lut_record, rux::gdc_filter::Maker::bypass);
  rux::gdc_filter::copy_lut(*lut_record, lut);
}

void compute_gdc3__lut_params(const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                              rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size, int& nums_luts,
                              int& lut_sel, int& interpolation_type, int* lut) {
  rux::gdc_filter::set_lut(rux::gdc_filter::Variant::gdc3, rux::gdc_filter::params_of(hw), lut_record, filter_size,
                           nums_luts, lut_sel, interpolation_type, lut);
}

void compute_gdc4_2_lut_params(const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                               rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size, int& nums_luts,
                               int& lut_sel, int& interpolation_type, int* lut) {
  rux::gdc_filter::Params p = rux::gdc_filter::params_of(hw);
  if (hw != nullptr) {
    // A type-2 filter size outside 4 .. 6 resets every parameter to the defaults, not only the
    // size.
    if (p.interpolation_type == 2 && (p.filter_size < 4 || p.filter_size > 6)) {
      p = rux::gdc_filter::kDefaultParams;
    } else if (p.interpolation_type == 1) {
      // Type 1 always takes 2 taps.
      p.filter_size = 2;
    }
  }
  rux::gdc_filter::set_lut(rux::gdc_filter::Variant::gdc4_2, p, lut_record, filter_size, nums_luts, lut_sel,
                           interpolation_type, lut);
}

void compute_gdc5__lut_params(const rux::jeb_rux_algo_vmo_gdc_hw_t* hw,
                              rux::jeb_rux_algo_vmo_gdc_mode_lut_t* lut_record, int& filter_size, int& nums_luts,
                              int& lut_sel, int& interpolation_type, int* lut) {
  rux::gdc_filter::set_lut(rux::gdc_filter::Variant::gdc5, rux::gdc_filter::params_of(hw), lut_record, filter_size,
                           nums_luts, lut_sel, interpolation_type, lut);
}
