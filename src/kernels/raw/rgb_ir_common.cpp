/*
 * Maps a sensor colour order to its RGB-IR family and 4x4 colour cell, and serves the per-pixel
 * constant rows that the kernels' template writers copy into their records. family_of and
 * colour_map test color_order against the same two ranges, 4 to 11 and 256 to 263, so for one
 * general data the cell returned belongs to the family reported. find_models searches such a cell
 * for the R, G and B tuning models, and binning_factor and scaled_dimension turn frame sizes into
 * register values.
 */
#include "kernels/raw/rgb_ir_common.h"

#include "utils/round_and_wrap.h"

namespace rux::rgb_ir {

namespace {

constexpr uint8_t R = kRed, G = kGreen, B = kBlue, I = kIr;

// Cells of the orders 4 to 11, then 256 to 263, then the default cell.
constexpr uint8_t kMaps[17][16] = {
    {G, R, G, R, B, I, B, I, G, R, G, R, B, I, B, I},  // 4
    {I, R, I, R, B, G, B, G, I, R, I, R, B, G, B, G},  // 5
    {R, G, R, G, I, B, I, B, R, G, R, G, I, B, I, B},  // 6
    {R, I, R, I, G, B, G, B, R, I, R, I, G, B, G, B},  // 7
    {B, G, B, G, I, R, I, R, B, G, B, G, I, R, I, R},  // 8
    {B, I, B, I, G, R, G, R, B, I, B, I, G, R, G, R},  // 9
    {G, B, G, B, R, I, R, I, G, B, G, B, R, I, R, I},  // 10
    {I, B, I, B, R, G, R, G, I, B, I, B, R, G, R, G},  // 11
    {B, G, R, G, G, I, G, I, R, G, B, G, G, I, G, I},  // 256
    {G, R, G, B, I, G, I, G, G, B, G, R, I, G, I, G},  // 257
    {R, G, B, G, G, I, G, I, B, G, R, G, G, I, G, I},  // 258
    {G, B, G, R, I, G, I, G, G, R, G, B, I, G, I, G},  // 259
    {G, I, G, I, R, G, B, G, G, I, G, I, B, G, R, G},  // 260
    {I, G, I, G, G, B, G, R, I, G, I, G, G, R, G, B},  // 261
    {G, I, G, I, B, G, R, G, G, I, G, I, R, G, B, G},  // 262
    {I, G, I, G, G, R, G, B, I, G, I, G, G, B, G, R},  // 263
    {B, G, B, G, G, R, G, R, B, G, B, G, G, R, G, R},  // other
};

// cfa_of indexes this table with static_cast<int>(Family), so the rows must stay in the enum's
// order: kDefault, k2x2, k4x4.
constexpr uint8_t kCfa[3][16] = {
    {G, R, G, R, B, G, B, G, G, R, G, R, B, G, B, G},  // default
    {I, R, I, R, B, G, B, G, I, R, I, R, B, G, B, G},  // 2x2
    {G, I, G, I, R, G, B, G, G, I, G, I, B, G, R, G},  // 4x4
};

// Luma weights: exponents of two over the 5x5 neighbourhood, -1 for none.
constexpr int32_t kP4[25] = {-1, -1, -1, -1, -1, -1, 0, 1, 0, -1, -1, 1, 2, 1, -1, -1, 0, 1, 0, -1, -1, -1, -1, -1, -1};
// The weights 2^e of kP4 add up to 16 = 2^4 and those of kP5 to 32 = 2^5; luma_sum reports these
// exponents, 4 and 5.
constexpr int32_t kP5[25] = {-1, -1, 0, -1, -1, -1, 1, 2, 1, -1, 0, 2, 2, 2, 0, -1, 1, 2, 1, -1, -1, -1, 0, -1, -1};

// Bayer-restoration rows.
constexpr int32_t kBA[8] = {-1, -1, -1, 1, 1, -1, 1, 1};
constexpr int32_t kBB[8] = {-1, 1, 1, -1, 0, 0, 0, 0};
constexpr int32_t kBC[8] = {-1, -1, 1, 1, 0, 0, 0, 0};
constexpr int32_t kBD[8] = {-2, 0, 0, -2, 0, 2, 2, 0};
constexpr int32_t kZ8[8] = {};

// IR-interpolation rows.
constexpr int32_t kQ1[12] = {0, 0, 0, 2, 2, 0, 2, 2, 4, 0, 4, 0};
constexpr int32_t kQ2[12] = {0, -1, 0, 1, 2, -1, 2, 1, 2, 2, 4, 0};
constexpr int32_t kQ3[12] = {-1, 0, -1, 2, 1, 0, 1, 2, 4, 0, 2, 2};
constexpr int32_t kQ4[12] = {-1, -1, -1, 1, 1, -1, 1, 1, 2, 2, 2, 2};
constexpr int32_t kZ12[12] = {};

// Pixel p = 4 (row - 1) + (column - 1) of the cell.
bool odd_row(int p) { return (p / 4) % 2 == 0; }     // rows 1 and 3
bool odd_column(int p) { return (p % 4) % 2 == 0; }  // columns 1 and 3

}  // namespace

const int32_t kBaseCurveX[12] = {0, 51, 128, 205, 282, 384, 486, 589, 717, 998, 1382, 4096};
const int32_t kBaseCurveA[11] = {-932, -722, -535, -396, -282, -189, -125, -81, -38, -11, 0};
const int32_t kBaseCurveB[11] = {256, 210, 155, 115, 85, 57, 38, 26, 16, 5, 1};

Family family_of(const vuq_general_data_t* general_data) {
  if (general_data == nullptr) return Family::kDefault;
  const uint32_t order = general_data->color_order;
  if (order >= 4 && order <= 11) return Family::k2x2;
  if (order >= 256 && order <= 263) return Family::k4x4;
  return Family::kDefault;
}

const uint8_t* default_colour_map() { return kMaps[16]; }

// Order 5 gives kMaps[1] and order 258 gives kMaps[8 + 2] = kMaps[10]; a null pointer and every
// other order give row 16.
const uint8_t* colour_map(const vuq_general_data_t* general_data) {
  if (general_data == nullptr) return default_colour_map();
  const uint32_t order = general_data->color_order;
  if (order >= 4 && order <= 11) return kMaps[order - 4];
  if (order >= 256 && order <= 263) return kMaps[8 + order - 256];
  return default_colour_map();
}

// Only the ids 0, 1 and 2 are searched, never the IR id. With two R pixels whose grid indices are
// 20 and 3, the first is skipped as out of range and the R model is 3.
void find_models(const uint8_t* map, const int32_t* grid_indices, int model[3]) {
  for (int c = 0; c < 3; ++c) {
    model[c] = -1;
    for (int p = 0; p < 16; ++p) {
      if (map[p] == c && grid_indices[p] >= 0 && grid_indices[p] <= 15) {
        model[c] = grid_indices[p];
        break;
      }
    }
  }
}

// Example: in 3000 and out 1000 give q 3, and the loop stops at bits 2, since 4 is the first power
// of two not below 3; in 800 and out 1000 give q 0 and so 0. The bound of 31 and the 64-bit shift
// keep the loop finite for any quotient.
int32_t binning_factor(int32_t in, int32_t out) {
  if (out <= 0) return 0;
  const int32_t q = in / out;
  int32_t bits = 0;
  while (bits < 31 && (int64_t{1} << bits) < q) ++bits;
  return bits;
}

// Example: v 1080 gives power 2048 and 32768 * 2048 / 1080 = 62137.8, truncated to 62137.
int32_t scaled_dimension(int32_t v) {
  int64_t power = 1;
  while (power < v) power <<= 1;
  return rux::numeric::trunc_to_int(32768.0f * static_cast<float>(power) / static_cast<float>(v));
}

const uint8_t* cfa_of(Family family) { return kCfa[static_cast<int>(family)]; }

const int32_t* bayer_rest_set(Family family, int p) {
  if (family == Family::k2x2) return odd_row(p) && odd_column(p) ? kBA : kZ8;
  if (family == Family::k4x4) {
    switch (p) {
      case 1:
      case 11:
        return kBB;  // 12, 34
      case 3:
      case 9:
        return kBC;  // 14, 32
      case 4:
      case 14:
        return kBD;  // 21, 43
      default:
        return kZ8;
    }
  }
  return kZ8;
}

// The 4x4 family swaps the column choice within each row parity: pixel 0 gets kQ1 in the 2x2
// family and kQ2 in the 4x4 family.
const int32_t* ir_interp_set(Family family, int p) {
  if (family == Family::kDefault) return kZ12;
  const bool row = odd_row(p);
  const bool column = odd_column(p);
  if (family == Family::k2x2) return row ? (column ? kQ1 : kQ2) : (column ? kQ3 : kQ4);
  return row ? (column ? kQ2 : kQ1) : (column ? kQ4 : kQ3);
}

// The 4x4 family weighs the pixels 21, 23, 41 and 43 with the wider pattern.
const int32_t* luma_5x5_set(Family family, int p) {
  return family == Family::k4x4 && !odd_row(p) && odd_column(p) ? kP5 : kP4;
}

int32_t luma_sum(Family family, int p) { return family == Family::k4x4 && !odd_row(p) && odd_column(p) ? 5 : 4; }

}  // namespace rux::rgb_ir
