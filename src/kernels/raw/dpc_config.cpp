/*
 * Supplies the dpc kernels' shared configuration. This covers compile-time mask tables and
 * eight-knot detection units made from three-knot curves. It also covers four-knot units for
 * directional detail, median protection, softness, median blending and ridges, plus white-balance
 * HDR weights, spatially varying exposure masks and ratios, and the RGB-IR/IR layouts. Layouts
 * taken from a 4x4 sensor cell are read at offsets derived from the crop. Two thread_local caches,
 * one for config units and one for HDR weights, skip recomputing results already made for
 * identical inputs. Functions report kStatusMissing for null or unusable inputs and
 * kStatusBadPattern for exposure patterns they cannot map, and callers OR these statuses together.
 */
#include "kernels/raw/dpc_config.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "utils/round_and_wrap.h"

namespace rux_dpc_utils {

namespace {

using rux::numeric::round_half_away_f;
using rux::numeric::trunc_to_int;

// Caller knots far outside the 12-bit range are brought inside +-2^20 first, so the knot
// arithmetic below can neither overflow nor lose precision in single precision.
constexpr int32_t kKnotLimit = 1 << 20;
int32_t limit_knot(int32_t v) { return std::clamp(v, -kKnotLimit, kKnotLimit); }

// A slope over a segment of `width`; a segment of zero width has slope 0.
float slope_over(float rise, float width) { return width == 0.0f ? 0.0f : rise / width; }

// ---- mask tables ----

struct MaskTable {
  // Laid out as 24 entries per position of the 4x4 cell, position p = row * 4 + column starting at
  // entry 24 * p.
  int32_t entries[kMaskEntries];
};
struct DetailTable {
  int32_t entries[48];
};

// 16 positions, block `even` where row + column is even and `odd` elsewhere.
constexpr MaskTable checkerboard(const int32_t (&even)[24], const int32_t (&odd)[24]) {
  MaskTable t{};
  for (int k = 0; k < 16; ++k) {
    // Position k is row k / 4, column k % 4; for example k = 5 (row 1, column 1) takes even, and k
    // = 6 takes odd.
    const bool is_even = ((k / 4 + k % 4) % 2) == 0;
    for (int j = 0; j < 24; ++j) t.entries[24 * k + j] = is_even ? even[j] : odd[j];
  }
  return t;
}

// Two six-entry groups each given twice, the 24 entries then repeated once more.
constexpr DetailTable detail(const int32_t (&a)[6], const int32_t (&b)[6]) {
  DetailTable t{};
  for (int half = 0; half < 2; ++half) {
    // Each half reads a a b b, so entries 0..11 and 24..35 repeat a and entries 12..23 and 36..47
    // repeat b.
    for (int j = 0; j < 12; ++j) t.entries[24 * half + j] = a[j % 6];
    for (int j = 0; j < 12; ++j) t.entries[24 * half + 12 + j] = b[j % 6];
  }
  return t;
}

constexpr int32_t kDpc1G[24] = {2, 11, 1, 2, 13, 3, 10, 7, 5, 10, 17, 15, 22, 11, 21, 22, 13, 23, 14, 7, 9, 14, 17, 19};
constexpr int32_t kDpc1C[24] = {0, 7, 1, 0, 11, 5, 4, 7, 3, 4, 13, 9, 13, 24, 19, 17, 24, 23, 17, 20, 21, 11, 20, 15};
constexpr int32_t kDpc2B1[24] = {10, 23, 9, 26, 17, 19, 38, 25, 39, 22, 31, 29,
                                 8,  18, 2, 12, 32, 20, 40, 30, 46, 36, 16, 28};
constexpr int32_t kDpc2C[24] = {8,  17, 9,  8,  23, 15, 12, 17, 11, 12, 25, 19,
                                25, 40, 33, 31, 40, 39, 31, 36, 37, 23, 36, 29};
constexpr int32_t kDpc2M1[24] = {10, 23, 9,  10, 25, 11, 22, 17, 15, 22, 31, 29,
                                 38, 23, 37, 38, 25, 39, 26, 17, 19, 26, 31, 33};
constexpr int32_t kGdC2[24] = {8,  18, 2,  10, 25, 11, 12, 32, 20, 26, 31, 33,
                               40, 30, 46, 38, 23, 37, 36, 16, 28, 22, 17, 15};

constexpr MaskTable make_multi_exposure() {
  constexpr int32_t kBlock[8] = {0, 2, 4, 10, 14, 20, 22, 24};
  MaskTable t{};
  // Only the first 128 entries cycle through the eight-entry block; the rest stay zero from the
  // value-initialised table.
  for (int i = 0; i < 128; ++i) t.entries[i] = kBlock[i % 8];
  return t;
}

constexpr MaskTable kBayerDpc1 = checkerboard(kDpc1G, kDpc1C);
constexpr MaskTable kBayerDpc2 = checkerboard(kDpc2B1, kDpc2C);
constexpr MaskTable kDefaultDpc2 = checkerboard(kDpc2M1, kDpc2C);
constexpr MaskTable kGd = checkerboard(kDpc2B1, kGdC2);
constexpr MaskTable kMultiExposure = make_multi_exposure();
constexpr DetailTable kBayerDetail = detail({17, 15, 19, 17, 9, 11}, {31, 37, 39, 31, 29, 33});
constexpr DetailTable kIrDetail = detail({17, 29, 33, 17, 9, 11}, {31, 37, 39, 0, 0, 0});
constexpr int32_t kIrDtype[16] = {0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 2, 0, 2};

// The twelve entries of one SVE mask block for a neighbour in direction d.
constexpr void sve_block(SVENeighbor d, int32_t* out) {
  constexpr int32_t kBase[4] = {17, 25, 31, 23};  // up, right, down, left
  const int32_t n = kBase[d];
  // For up (n = 17) the block is 8 17 1 36 17 29 12 17 5 40 17 33.
  const int32_t block[12] = {8, n, n - 16, 36, n, n + 12, 12, n, n - 12, 40, n, n + 16};
  for (int i = 0; i < 12; ++i) out[i] = block[i];
}

constexpr MaskTable make_default_sve() {
  constexpr SVENeighbor kDirections[16][2] = {
      {SVE_DOWN, SVE_LEFT},  {SVE_UP, SVE_DOWN},    {SVE_UP, SVE_RIGHT},   {SVE_LEFT, SVE_RIGHT},
      {SVE_UP, SVE_DOWN},    {SVE_UP, SVE_RIGHT},   {SVE_LEFT, SVE_RIGHT}, {SVE_DOWN, SVE_LEFT},
      {SVE_UP, SVE_RIGHT},   {SVE_LEFT, SVE_RIGHT}, {SVE_DOWN, SVE_LEFT},  {SVE_UP, SVE_DOWN},
      {SVE_LEFT, SVE_RIGHT}, {SVE_DOWN, SVE_LEFT},  {SVE_UP, SVE_DOWN},    {SVE_UP, SVE_RIGHT}};
  MaskTable t{};
  for (int p = 0; p < 16; ++p) {
    // Each position takes the blocks of its two listed directions, the first in entries 0..11 of
    // its 24 and the second in 12..23.
    sve_block(kDirections[p][0], &t.entries[24 * p]);
    sve_block(kDirections[p][1], &t.entries[24 * p + 12]);
  }
  return t;
}
constexpr MaskTable kDefaultSve = make_default_sve();

// IR estimate types (5 marks the IR position) by colour-order group.
constexpr int32_t kPelest[4][16] = {
    {1, 1, 1, 1, 1, 5, 1, 5, 1, 1, 1, 1, 1, 5, 1, 5},
    {1, 1, 1, 1, 5, 1, 5, 1, 1, 1, 1, 1, 5, 1, 5, 1},
    {1, 5, 1, 5, 1, 1, 1, 1, 1, 5, 1, 5, 1, 1, 1, 1},
    {5, 1, 5, 1, 1, 1, 1, 1, 5, 1, 5, 1, 1, 1, 1, 1},
};

// Group of an RGB-IR (4..11) or IR (256..263) colour order in kPelest; -1 for any other order.
int pelest_group(uint16_t order) {
  switch (order) {
    case 4:
    case 10:
    case 256:
    case 258:
      return 0;
    case 6:
    case 8:
    case 257:
    case 259:
      return 1;
    case 7:
    case 9:
    case 260:
    case 262:
      return 2;
    case 5:
    case 11:
    case 261:
    case 263:
      return 3;
    default:
      return -1;
  }
}

// IR mask ids by position within the a x a cell of the colour order.
struct MaskIdCell {
  // period is the side a of the repeating cell, 2 for the RGB-IR orders and 4 for the IR orders;
  // only the first a * a ids are read.
  int period;
  int32_t ids[16];
};
constexpr MaskIdCell kRgbIr68 = {2, {5, 6, 3, 4}};
constexpr MaskIdCell kRgbIr410 = {2, {6, 5, 4, 3}};
constexpr MaskIdCell kRgbIr79 = {2, {4, 3, 6, 5}};
constexpr MaskIdCell kRgbIr511 = {2, {3, 4, 5, 6}};
constexpr MaskIdCell kIr263 = {4, {3, 1, 3, 1, 2, 0, 2, 0, 3, 1, 3, 1, 2, 0, 2, 0}};
constexpr MaskIdCell kIr262 = {4, {1, 3, 1, 3, 0, 2, 0, 2, 1, 3, 1, 3, 0, 2, 0, 2}};
constexpr MaskIdCell kIr259 = {4, {2, 0, 2, 0, 3, 1, 3, 1, 2, 0, 2, 0, 3, 1, 3, 1}};
constexpr MaskIdCell kIr258 = {4, {0, 2, 0, 2, 1, 3, 1, 3, 0, 2, 0, 2, 1, 3, 1, 3}};

const MaskIdCell* mask_id_cell(uint16_t order) {
  switch (order) {
    case 6:
    case 8:
      return &kRgbIr68;
    case 4:
    case 10:
      return &kRgbIr410;
    case 7:
    case 9:
      return &kRgbIr79;
    case 5:
    case 11:
      return &kRgbIr511;
    case 263:
    case 261:
      return &kIr263;
    case 262:
    case 260:
      return &kIr262;
    case 259:
    case 257:
      return &kIr259;
    case 258:
    case 256:
      return &kIr258;
    default:
      return nullptr;
  }
}

// The ids in a MaskIdCell select a row here, and each row is one position's 24 mask entries.
constexpr int32_t kIrMasks[7][24] = {
    {8, 17, 9, 8, 23, 15, 36, 23, 29, 36, 31, 37, 12, 17, 11, 12, 25, 19, 40, 25, 33, 40, 31, 39},
    {8, 17, 1, 12, 17, 5, 36, 31, 43, 40, 31, 47, 8, 32, 16, 12, 30, 18, 40, 16, 32, 36, 18, 30},
    {8, 23, 7, 12, 25, 13, 36, 23, 35, 40, 25, 41, 8, 32, 16, 12, 30, 18, 40, 16, 32, 36, 18, 30},
    {8, 0, 0, 10, 0, 0, 12, 0, 0, 22, 0, 0, 26, 0, 0, 36, 0, 0, 38, 0, 0, 40, 0, 0},
    {8, 17, 1, 8, 31, 15, 36, 17, 29, 36, 31, 43, 12, 17, 5, 12, 31, 19, 40, 17, 33, 40, 31, 47},
    {8, 23, 7, 8, 25, 9, 12, 23, 11, 12, 25, 13, 36, 23, 35, 36, 25, 37, 40, 23, 39, 40, 25, 41},
    {8, 23, 7, 8, 25, 9, 12, 23, 11, 12, 25, 13, 36, 23, 35, 36, 25, 37, 40, 23, 39, 40, 25, 41},
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Detection curves

void naiveSort(int32_t index[], int count, const int32_t key[]) {
  // Exchange sort of the index array by key, ascending; key itself is never reordered.
  if (index == nullptr || key == nullptr) return;
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (key[index[j]] < key[index[i]]) std::swap(index[i], index[j]);
    }
  }
}

void sortInputByX(const int32_t x[3], const int32_t y[3], int32_t sorted_x[3], int32_t sorted_y[3]) {
  int32_t index[3] = {0, 1, 2};
  naiveSort(index, 3, x);
  for (int i = 0; i < 3; ++i) {
    sorted_x[i] = x[index[i]];
    sorted_y[i] = y[index[i]];
  }
}

void ensureValidX(const int32_t x[3], int32_t fixed_x[3], int32_t quantized_x[3]) {
  const int32_t x0 = limit_knot(x[0]);
  const int32_t x2 = limit_knot(x[2]);
  // The middle knot is kept at least 32 above the first and at least 32 below the limited third,
  // then the first is kept at least 32 below the middle. Example x = {100, 110, 4000}: fixed {100,
  // 132, 3839}, quantized to multiples of 32 as {96, 128, 3840}.
  fixed_x[2] = std::clamp(x[2], 256, 3839);
  fixed_x[1] = std::min(std::max(x0 + 32, limit_knot(x[1])), x2 - 32);
  fixed_x[0] = std::min(x0, fixed_x[1] - 32);
  for (int i = 0; i < 3; ++i) {
    quantized_x[i] = round_half_away_f(static_cast<float>(fixed_x[i]) / 32.0f) * 32;
  }
}

float calcShapeY(const int32_t x[3], const int32_t y[3], int32_t position, float* value) {
  // The curve is evaluated at position + 1. It is flat at y[0] below x[0], then follows a
  // square-root rise from (x[0], y[0]) to (x[1], y[1]). It then follows a straight line ending at
  // (x[2], y[2]), and is flat at y[2] from x[2] on.
  const float p = static_cast<float>(position) + 1.0f;
  float v;
  if (position < x[0]) {
    v = static_cast<float>(y[0]);
  } else if (position < x[1]) {
    const float sqrt_x0 = std::sqrt(static_cast<float>(x[0]));
    // Differences are taken in 64 bits so that y values near the int32 limits cannot overflow
    // before the conversion.
    const float t = slope_over(static_cast<float>(int64_t{y[1]} - y[0]), std::sqrt(static_cast<float>(x[1])) - sqrt_x0);
    v = static_cast<float>(y[0]) - sqrt_x0 * t + std::sqrt(p) * t;
  } else if (position < x[2]) {
    const float h = slope_over(static_cast<float>(int64_t{y[2]} - y[1]), static_cast<float>(int64_t{x[2]} - x[1]));
    v = static_cast<float>(y[2]) - static_cast<float>(x[2]) * h + h * p;
  } else {
    v = static_cast<float>(y[2]);
  }
  if (value != nullptr) *value = v;
  return v;
}

namespace {

// An eight-knot unit and the three-knot curve it was made from.
struct ConfigUnit {
  int32_t x[3];
  int32_t y[3];
  int32_t cu_x[8];
  int32_t cu_y[7];
  int32_t cu_slope[7];

  // Bitwise equality of all six knots, XOR-ed and OR-ed into one test.
  bool made_from(const int32_t in_x[3], const int32_t in_y[3]) const {
    return ((x[0] ^ in_x[0]) | (x[1] ^ in_x[1]) | (x[2] ^ in_x[2]) | (y[0] ^ in_y[0]) | (y[1] ^ in_y[1]) |
            (y[2] ^ in_y[2])) == 0;
  }
};

// The units this thread made last, kept by the curves they came from: the kernels of a frame make
// the same few units every frame, in the same order, so the lookup starts after the last one found.
// Filled in turn; a curve not kept is made afresh.
struct ConfigUnitMemo {
  static constexpr int kUnits = 32;
  ConfigUnit units[kUnits];
  int count = 0;
  int next = 0;  // where the next lookup starts
  int fill = 0;  // the slot the next new unit takes

  const ConfigUnit* find(const int32_t x[3], const int32_t y[3]) {
    // Scans every kept unit once, starting at next and wrapping at count, so units asked for in
    // the order they were found are each met on the first comparison.
    for (int k = 0, i = next; k < count; ++k, i = i + 1 == count ? 0 : i + 1) {
      if (!units[i].made_from(x, y)) continue;
      next = i + 1 == count ? 0 : i + 1;
      return &units[i];
    }
    return nullptr;
  }
  ConfigUnit& slot_for_new() {
    ConfigUnit& unit = units[fill];
    // Slots are reused round-robin once all 32 are filled, so the earliest-filled unit is
    // replaced, whether or not it was found recently.
    fill = fill + 1 == kUnits ? 0 : fill + 1;
    if (count < kUnits) ++count;
    // While the memo is filling, the next lookup starts at slot 0; once it is full, it starts at
    // the slot after the new unit.
    next = fill < count ? fill : 0;
    return unit;
  }
};

ConfigUnitMemo* config_unit_memo() {
  thread_local std::unique_ptr<ConfigUnitMemo> memo;
  // Allocated on first use in each thread. If allocation fails, this returns null, prepareCU
  // computes without caching, and allocation is tried again on the next call.
  if (memo == nullptr) memo.reset(new (std::nothrow) ConfigUnitMemo());
  return memo.get();
}

void make_config_unit(const int32_t x[3], const int32_t y[3], int32_t cu_x[8], int32_t cu_y[7], int32_t cu_slope[7]) {
  int32_t in_x[3];
  int32_t in_y[3];
  for (int i = 0; i < 3; ++i) {
    in_x[i] = limit_knot(x[i]);
    in_y[i] = limit_knot(y[i]);
  }
  int32_t sorted_x[3] = {in_x[0], in_x[1], in_x[2]};
  int32_t sorted_y[3] = {in_y[0], in_y[1], in_y[2]};
  // Knots out of order are sorted together with their y values; input that is already ascending is
  // used as given.
  if (in_x[0] > in_x[1] || in_x[1] > in_x[2]) sortInputByX(in_x, in_y, sorted_x, sorted_y);

  int32_t fixed_x[3];
  int32_t quantized_x[3];
  ensureValidX(sorted_x, fixed_x, quantized_x);

  int32_t knots[8];
  const int32_t span = quantized_x[1] - quantized_x[0];
  // n counts the 32-wide steps from the first quantized knot to the middle one, both ends
  // included.
  const int32_t n = span / 32 + 1;
  // Example q = {0, 320, 3840}: span 320, n = 11 > 6, step 64, knots 0 64 128 192 256 320, then
  // 3840.
  if (n > 6) {
    const int32_t step = span / 5;
    for (int k = 0; k < 6; ++k) knots[k] = quantized_x[0] + k * step;
    knots[6] = quantized_x[2];
  } else {
    const int32_t count = std::max(n, 1);  // at least 2 by construction
    // Example q = {96, 128, 3840}: n = 2, knots 96 128 3840 3872 3904 3936 3968, then 4064; cu_x
    // becomes 3 4 120 121 122 123 124 127.
    for (int k = 0; k < count; ++k) knots[k] = quantized_x[0] + 32 * k;
    for (int k = count; k < 7; ++k) knots[k] = quantized_x[2] + 32 * (k - count);
  }
  knots[7] = 4064;

  float values[8];
  // Values use the unquantized fixed_x knots, so the curve's shape does not move with the 32-step
  // rounding of the sampling points.
  for (int k = 0; k < 8; ++k) calcShapeY(fixed_x, sorted_y, knots[k], &values[k]);
  for (int i = 0; i < 8; ++i) cu_x[i] = round_half_away_f(static_cast<float>(knots[i]) / 32.0f);
  for (int i = 0; i < 7; ++i) {
    cu_y[i] = round_half_away_f(values[i]);
    const float slope = slope_over(values[i + 1] - values[i], static_cast<float>(knots[i + 1] - knots[i]));
    // Slopes are per unit of x in Q8 (times 256) and limited to the int16 range.
    cu_slope[i] = std::clamp(round_half_away_f(slope * 256.0f), -32768, 32767);
  }
  // The first value is the caller's y[0] exactly as given, not limited, sorted or computed from
  // the curve.
  cu_y[0] = y[0];
}

}  // namespace

void dpc_utils::prepareCU(const int32_t x[3], const int32_t y[3], int32_t cu_x[8], int32_t cu_y[7],
                          int32_t cu_slope[7]) {
  if (x == nullptr || y == nullptr || cu_x == nullptr || cu_y == nullptr || cu_slope == nullptr) return;
  ConfigUnitMemo* memo = config_unit_memo();
  if (memo == nullptr) {
    make_config_unit(x, y, cu_x, cu_y, cu_slope);
    return;
  }
  const ConfigUnit* unit = memo->find(x, y);
  if (unit == nullptr) {
    ConfigUnit& fresh = memo->slot_for_new();
    // The inputs are copied into the slot and the unit is made from those copies, so the stored
    // key is exactly what later lookups compare against.
    std::memcpy(fresh.x, x, sizeof(fresh.x));
    std::memcpy(fresh.y, y, sizeof(fresh.y));
    make_config_unit(fresh.x, fresh.y, fresh.cu_x, fresh.cu_y, fresh.cu_slope);
    unit = &fresh;
  }
  std::memcpy(cu_x, unit->cu_x, sizeof(unit->cu_x));
  std::memcpy(cu_y, unit->cu_y, sizeof(unit->cu_y));
  std::memcpy(cu_slope, unit->cu_slope, sizeof(unit->cu_slope));
}

// ---------------------------------------------------------------------------------------------
// Four-knot units

void computeDirectionalDetailVal(int32_t low, int32_t high, int32_t threshold, int32_t* out) {
  if (out == nullptr) return;
  // Interpolates linearly from low at threshold 20 to high at threshold 80, and extrapolates
  // outside that range; threshold 50 gives 66 + 54 / 60 * 30 = 93 for the first output.
  const float t = static_cast<float>(static_cast<int64_t>(threshold) - 20);
  *out = round_half_away_f(static_cast<float>(low) + static_cast<float>(high - low) / 60.0f * t);
}

int32_t dpc_utils::setDirectionalDetails(int32_t threshold, int32_t* out1, int32_t* out2, int32_t* out3, int32_t* out4,
                                         int32_t* out5) {
  if (out1 == nullptr || out2 == nullptr || out3 == nullptr || out4 == nullptr || out5 == nullptr) {
    return kStatusMissing;
  }
  // Threshold 0 turns all five off instead of extrapolating below 20.
  if (threshold == 0) {
    *out1 = *out2 = *out3 = *out4 = *out5 = 0;
    return kStatusOk;
  }
  computeDirectionalDetailVal(66, 120, threshold, out1);
  computeDirectionalDetailVal(81, 160, threshold, out2);
  computeDirectionalDetailVal(26, 38, threshold, out3);
  // These last two fall as the threshold rises, because their high end is below their low end.
  computeDirectionalDetailVal(82, 50, threshold, out4);
  computeDirectionalDetailVal(192, 87, threshold, out5);
  return kStatusOk;
}

int32_t dpc_utils::setMedProtection(int32_t brightness, int32_t darkness, int32_t x[4], int32_t y[3],
                                    int32_t slope[3]) {
  if (x == nullptr || y == nullptr || slope == nullptr) return kStatusMissing;
  const float bright = static_cast<float>(brightness);
  const float dark = static_cast<float>(darkness);
  // The middle knot at x = 60 lies a fixed fraction of the way from darkness to brightness.
  // Example brightness 100, darkness 0: d = 68.7, y = {0, 69, 100}, slopes {9, 4, 0}.
  const float d = dark + (bright - dark) / 11.2694273f * 7.74596691f;
  x[0] = 0;
  x[1] = 60;
  x[2] = 126;
  x[3] = 127;
  y[0] = darkness;
  // Slopes are Q3 (times 8) over each segment's width and are capped at 1023 from above only.
  slope[0] = std::min(round_half_away_f((d - dark) / 60.0f * 8.0f), 1023);
  y[1] = round_half_away_f(d);
  slope[1] = std::min(round_half_away_f((bright - d) / 66.0f * 8.0f), 1023);
  y[2] = brightness;
  slope[2] = 0;
  return kStatusOk;
}

int32_t dpc_utils::setCfgUnitFix(int32_t softness, int32_t x[4], int32_t y[3], int32_t slope[3]) {
  if (x == nullptr || y == nullptr || slope == nullptr) return kStatusMissing;
  // Softness sets the width of the ramp from 0 to 256; softness 1 or 2 gives a Q3 slope of 2048 or
  // 1024, both capped to 1023.
  const int32_t s = std::clamp(softness, 1, 125);
  x[0] = 0;
  x[1] = s;
  x[2] = 126;
  x[3] = 127;
  y[0] = 0;
  y[1] = 256;
  y[2] = 256;
  slope[0] = std::min(round_half_away_f(256.0f / static_cast<float>(s) * 8.0f), 1023);
  slope[1] = 0;
  slope[2] = 0;
  return kStatusOk;
}

int32_t dpc_utils::configMedBlend(int32_t power, int32_t x[4], int32_t y[3], int32_t slope[3]) {
  if (x == nullptr || y == nullptr || slope == nullptr) return kStatusMissing;
  x[0] = 0;
  // The blend starts at power at x = 0 with a second knot at x[1] = 0.8 * power, at least 1; power
  // 10 gives x[1] = 8. The first slope is a fixed -10 whatever the power.
  x[1] = std::max(round_half_away_f(0.8f * static_cast<float>(power)), 1);
  x[2] = 62;
  x[3] = 63;
  y[0] = power;
  y[1] = 0;
  y[2] = 0;
  slope[0] = -10;
  slope[1] = 0;
  slope[2] = 0;
  return kStatusOk;
}

int32_t dpc_utils::setRidgeConfig(int32_t strength, int32_t x[4], int32_t y[3], int32_t slope[3]) {
  if (x == nullptr || y == nullptr || slope == nullptr) return kStatusMissing;
  const float w = static_cast<float>(strength) * 0.63f;
  // A ridge wider than the unit would turn the knots around; r stays inside 0..127 either way.
  const int32_t r = w > 1.0f ? std::min(round_half_away_f(w), 127) : 1;
  x[0] = 0;
  x[1] = r;
  x[2] = 127 - r;
  x[3] = 127;
  y[0] = 0;
  y[1] = 0;
  y[2] = 128;
  slope[0] = 0;
  // Example strength 50: w = 31.5 rounds to 32, giving knots 0 32 95 127 and slope round(128 / 63
  // * 8) = 16.
  slope[1] = std::min(round_half_away_f(slope_over(128.0f, static_cast<float>(x[2] - x[1])) * 8.0f), 1023);
  slope[2] = 0;
  return kStatusOk;
}

// ---------------------------------------------------------------------------------------------
// White balance and exposures

int32_t dpc_utils::reviseWbGains(rux::jeb_rux_algo_wb_gains_accurate_t* gains) {
  if (gains == nullptr) return kStatusMissing;
  // Example largest gain 2.0: every gain below 0.125 is raised to 0.125, so no channel is weaker
  // than 1/16 of the strongest.
  const float m = std::max(std::max(gains->gr, gains->r), std::max(gains->gb, gains->b));
  const float floor_gain = m * 0.0625f;
  gains->gr = std::max(gains->gr, floor_gain);
  gains->r = std::max(gains->r, floor_gain);
  gains->gb = std::max(gains->gb, floor_gain);
  gains->b = std::max(gains->b, floor_gain);
  return kStatusOk;
}

namespace {

// The weights of the gains this thread saw last, kept by the gains' bits: the kernels of a frame
// all make them from the same white balance.
struct HdrWeights {
  bool valid = false;
  uint32_t bits[4] = {};
  int32_t factors[16] = {};
  int32_t inverse[16] = {};
};

}  // namespace

int32_t dpc_utils::createHdrWeights(const rux::jeb_rux_algo_wb_gains_accurate_t* gains, int32_t factors[16],
                                    int32_t inverse[16]) {
  if (gains == nullptr || factors == nullptr || inverse == nullptr) return kStatusMissing;
  const float m = std::max(std::max(gains->gr, gains->r), std::max(gains->gb, gains->b));
  // A largest gain of 0 leaves factors and inverse unwritten while still returning kStatusOk.
  if (m == 0.0f) return kStatusOk;
  // Rows 0 and 2: gr r gr r; rows 1 and 3: b gb b gb.
  const float cell[4] = {gains->gr, gains->r, gains->b, gains->gb};
  uint32_t bits[4];
  // The gains' bit patterns are the cache key, so only bit-identical gains reuse the kept weights.
  std::memcpy(bits, cell, sizeof(bits));
  thread_local HdrWeights kept;
  if (!kept.valid || std::memcmp(kept.bits, bits, sizeof(bits)) != 0) {
    kept.valid = false;
    for (int i = 0; i < 16; ++i) {
      // Position i (row i / 4, column i % 4) reads gr or r on even rows and b or gb on odd rows.
      // Example gr 1, r 2, b 1.5, gb 1: factors 128 256 192 128, inverse 512 256 341 512.
      const float v = cell[2 * ((i / 4) % 2) + i % 2] / m;
      kept.factors[i] = round_half_away_f(v * 256.0f);
      kept.inverse[i] = round_half_away_f(1.0f / v * 256.0f);
    }
    std::memcpy(kept.bits, bits, sizeof(bits));
    kept.valid = true;
  }
  std::memcpy(factors, kept.factors, sizeof(kept.factors));
  std::memcpy(inverse, kept.inverse, sizeof(kept.inverse));
  return kStatusOk;
}

int32_t dpc_utils::calculateEtr(int32_t& ratio_count, float ratios[kMaxRatios],
                                const rux::jeb_rux_algo_exposure_parameters_t* exposure) {
  ratio_count = 0;
  if (exposure == nullptr || ratios == nullptr) return kStatusOk;
  const int32_t n = exposure->num_of_exposures;
  // Fewer than two or more than four exposures leave ratio_count 0, so calculateSvePattern and
  // calcSVE skip the pattern and mask steps.
  if (n < 2 || n > 4) return kStatusOk;
  int32_t times[4];
  for (int i = 0; i < n; ++i) times[i] = exposure->exposure_times[i];
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (times[j] < times[i]) std::swap(times[i], times[j]);
    }
  }
  // Counted and written whatever the times: a shortest time of 0 or less gives ratios that are
  // not finite positive numbers (calculateSvePattern then scales no value by them).
  ratio_count = n - 1;
  // Example times {40, 10, 20}: sorted 10 20 40, ratio_count 2, ratios {2, 4, 1}; the entry after
  // the last ratio is always 1.
  for (int k = 0; k < n - 1; ++k) ratios[k] = static_cast<float>(times[k + 1]) / static_cast<float>(times[0]);
  ratios[n - 1] = 1.0f;
  return kStatusOk;
}

int32_t dpc_utils::calculateSvePattern(jeb_isp_vmo_resolution_info* info, const vuq_general_data_t* sensor,
                                       int32_t values[16], int32_t& ratio_count, float ratios[kMaxRatios],
                                       uint8_t exposure_index[16]) {
  if (info == nullptr || sensor == nullptr || values == nullptr || ratios == nullptr || exposure_index == nullptr) {
    return kStatusMissing;
  }
  if (ratio_count < 1) return kStatusOk;
  const int top = cell_phase(info->input_crop.top, 4);
  const int left = cell_phase(info->input_crop.left, 4);
  int32_t status = kStatusOk;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // The pattern is read at the offsets cell_phase derives from the crop's top and left,
      // wrapping within the 4x4 cell.
      const uint8_t e = sensor->sve_pattern[((top + r) % 4) * 4 + (left + c) % 4];
      const int i = r * 4 + c;
      // With two exposures, only the exposure index is recorded, for building masks; values are
      // divided only when there are three or four exposures.
      if (ratio_count == 1) {
        exposure_index[i] = e;
      } else if (e <= ratio_count && ratio_count < kMaxRatios) {
        // A ratio that is not a finite positive number (exposure times of 0 or less) scales
        // nothing: the value stays as it was.
        const float ratio = ratios[ratio_count - e];
        // The ratio used is ratios[ratio_count - e]. With ratios {2, 4, 1}, exposure 0 divides by
        // 1, exposure 1 by 4 and exposure 2 by 2, so a value of 256 at exposure 1 becomes 64.
        if (ratio > 0.0f && ratio <= std::numeric_limits<float>::max()) {
          values[i] = trunc_to_int(static_cast<float>(values[i]) / ratio);
        }
      } else {
        status = kStatusBadPattern;  // no ratio for this exposure: the value stays
      }
    }
  }
  return status;
}

int32_t getSVENeighbors(uint16_t row, uint16_t column, const uint8_t pattern[16], uint8_t exposure,
                        SVENeighbor out[2]) {
  if (pattern == nullptr || out == nullptr) return kStatusMissing;
  const int r = row % 4;
  const int c = column % 4;
  struct Candidate {
    int row, column;
    SVENeighbor direction;
  };
  // Neighbours wrap around the 4x4 cell. A position is usable only when exactly two of its four
  // neighbours share its exposure, and the matches are reported in the order up, down, left,
  // right.
  const Candidate candidates[4] = {
      {(r + 3) % 4, c, SVE_UP}, {(r + 1) % 4, c, SVE_DOWN}, {r, (c + 3) % 4, SVE_LEFT}, {r, (c + 1) % 4, SVE_RIGHT}};
  int found = 0;
  for (const Candidate& candidate : candidates) {
    if (pattern[candidate.row * 4 + candidate.column] != exposure) continue;
    if (found < 2) out[found] = candidate.direction;  // two slots: further matches are only counted
    ++found;
  }
  return found == 2 ? kStatusOk : kStatusBadPattern;
}

int32_t createSVEPmasks(const uint8_t exposure_index[16], int32_t masks[kMaskEntries]) {
  if (masks == nullptr || exposure_index == nullptr) return kStatusMissing;
  // Masks are zeroed first, and building stops at the first position without exactly two matching
  // neighbours, leaving that position and all later ones zero.
  std::memset(masks, 0, sizeof(int32_t) * kMaskEntries);
  for (int p = 0; p < 16; ++p) {
    SVENeighbor neighbours[2];
    const int32_t status = getSVENeighbors(static_cast<uint16_t>(p / 4), static_cast<uint16_t>(p % 4), exposure_index,
                                           exposure_index[p], neighbours);
    if (status != kStatusOk) return status;
    sve_block(neighbours[0], &masks[24 * p]);
    sve_block(neighbours[1], &masks[24 * p + 12]);
  }
  return kStatusOk;
}

const int32_t (&defaultSVEPmasks())[kMaskEntries] { return kDefaultSve.entries; }

int32_t dpc_utils::calcSVE(const rux::jeb_rux_algo_exposure_parameters_t* exposure, jeb_isp_vmo_resolution_info* info,
                           const vuq_general_data_t* sensor, int32_t ridge_strength,
                           int32_t sve_constants[kSveConstants], int32_t values[16], int32_t masks[kMaskEntries],
                           int32_t ridge_x[4], int32_t ridge_y[3], int32_t ridge_slope[3]) {
  if (exposure == nullptr || info == nullptr || sensor == nullptr || sve_constants == nullptr || values == nullptr ||
      masks == nullptr || ridge_x == nullptr || ridge_y == nullptr || ridge_slope == nullptr) {
    return kStatusMissing;
  }
  constexpr int32_t kFirst[3] = {32, 16, 44};
  constexpr int32_t kSecond[3] = {16, 4, 32};
  for (int half = 0; half < 2; ++half) {
    // Fixed constants: in each 24-entry half, twelve entries cycle 32 16 44 and twelve cycle 16 4
    // 32.
    for (int i = 0; i < 12; ++i) sve_constants[24 * half + i] = kFirst[i % 3];
    for (int i = 0; i < 12; ++i) sve_constants[24 * half + 12 + i] = kSecond[i % 3];
  }
  int32_t status = kStatusOk;
  int32_t ratio_count = 0;
  float ratios[kMaxRatios] = {};
  status |= calculateEtr(ratio_count, ratios, exposure);
  uint8_t exposure_index[16] = {};
  status |= calculateSvePattern(info, sensor, values, ratio_count, ratios, exposure_index);
  if (ratio_count == 1) {
    const int32_t mask_status = createSVEPmasks(exposure_index, masks);
    // A pattern that cannot be mapped falls back to the fixed default SVE table, while the
    // returned status still reports kStatusBadPattern.
    if (mask_status == kStatusBadPattern) std::memcpy(masks, kDefaultSve.entries, sizeof(kDefaultSve.entries));
    status |= mask_status;
  }
  status |= setRidgeConfig(ridge_strength, ridge_x, ridge_y, ridge_slope);
  return status;
}

// ---------------------------------------------------------------------------------------------
// Sensor family and IR layouts

void dpc_utils::getTypeSelection(uint16_t color_order, int32_t* type) {
  if (type == nullptr) return;
  // Colour orders outside the listed ranges count as type 0.
  if (color_order <= 3) {
    *type = 0;
  } else if (color_order <= 11) {
    *type = 2;
  } else if (color_order >= 128 && color_order <= 131) {
    *type = 1;
  } else if (color_order >= 256 && color_order <= 263) {
    *type = 2;
  } else {
    *type = 0;
  }
}

int32_t createPelestType(uint16_t color_order, int32_t pelest[16], jeb_rectangle* crop) {
  if (pelest == nullptr || crop == nullptr) return kStatusMissing;
  const int group = pelest_group(color_order);
  // Orders outside the RGB-IR and IR groups return kStatusMissing and leave pelest unwritten.
  if (group < 0) return kStatusMissing;
  const int top = cell_phase(crop->top, 4);
  const int left = cell_phase(crop->left, 4);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) pelest[r * 4 + c] = kPelest[group][((top + r) % 4) * 4 + (left + c) % 4];
  }
  return kStatusOk;
}

int32_t createPmasks(uint16_t color_order, int32_t masks[kMaskEntries], jeb_rectangle* crop) {
  if (masks == nullptr || crop == nullptr) return kStatusMissing;
  const MaskIdCell* cell = mask_id_cell(color_order);
  if (cell == nullptr) return kStatusMissing;
  // The cell is 2 wide for RGB-IR orders and 4 wide for IR orders, and that width is passed to
  // cell_phase for both offsets.
  const int a = cell->period;
  const int top = cell_phase(crop->top, a);
  const int left = cell_phase(crop->left, a);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // Example with period 2 and both phases 0: position (0, 1) reads ids[1]; each id selects a
      // 24-entry row of kIrMasks.
      const int32_t id = cell->ids[(left + j) % a + a * ((top + i) % a)];
      std::memcpy(&masks[24 * (i * 4 + j)], kIrMasks[id], sizeof(kIrMasks[id]));
    }
  }
  return kStatusOk;
}

int32_t dpc_utils::determineIRType(jeb_isp_vmo_resolution_info* info, const vuq_general_data_t* sensor,
                                   int32_t pelest[16], int32_t masks[kMaskEntries]) {
  if (info == nullptr || sensor == nullptr) return kStatusMissing;
  const int32_t status = createPelestType(sensor->color_order, pelest, &info->input_crop);
  // Masks are built only after the estimate types succeed; otherwise masks is left as it was.
  if (status != kStatusOk) return status;
  return createPmasks(sensor->color_order, masks, &info->input_crop);
}

namespace masks {
const int32_t (&bayer_dpc1())[kMaskEntries] { return kBayerDpc1.entries; }
const int32_t (&bayer_dpc2())[kMaskEntries] { return kBayerDpc2.entries; }
const int32_t (&default_dpc2())[kMaskEntries] { return kDefaultDpc2.entries; }
const int32_t (&gd())[kMaskEntries] { return kGd.entries; }
const int32_t (&multi_exposure())[kMaskEntries] { return kMultiExposure.entries; }
const int32_t (&bayer_detail())[48] { return kBayerDetail.entries; }
const int32_t (&ir_detail())[48] { return kIrDetail.entries; }
const int32_t (&ir_dtype())[16] { return kIrDtype; }
}  // namespace masks

}  // namespace rux_dpc_utils
