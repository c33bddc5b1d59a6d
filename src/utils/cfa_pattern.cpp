// Colour-filter-array pattern functions: channel positions per colour order and the 4x4 colour
// identifier map that the white-balance statistics and colour kernels place their values with.
#include "rux/utils/cfa_pattern.h"

#include <cstring>

#include "rux/direct_results/vuq.h"

namespace {

// Returned when the output or the sensor pointer is null.
constexpr int32_t kArgumentError = 32;
// Returned by check_color_order for an order that has no row in kPositions; set_color_id_4x4
// passes it on from its Bayer branch only.
constexpr int32_t kUnsupported = 64;

// Colour identifiers of a 4x4 cell.
constexpr int32_t kIdGr = 0;
constexpr int32_t kIdR = 1;
constexpr int32_t kIdB = 2;
constexpr int32_t kIdGb = 3;
// Shares the value of kIdGb: in the RGB-IR 2x2 orders the IR pixel takes the identifier that Gb
// has in a Bayer cell, and those orders never place Gb.
constexpr int32_t kIdIr2x2 = 3;
// Added to every identifier whose pixel has a zero exposure-pattern entry on a multi-exposure
// sensor, so Gr 0 becomes 4 and Gb 3 becomes 7.
constexpr int32_t kSecondExposureOffset = 4;

// Identifier map of the 4x4 IR base pattern (order 256), rows B Gb R Gb / Gr I Gr I / R Gb B Gb /
// Gr I Gr I; the other seven IR orders are this pattern shifted.
constexpr int32_t kIrBaseIds[4][4] = {{2, 3, 1, 3}, {0, 4, 0, 4}, {1, 3, 2, 3}, {0, 4, 0, 4}};

// Positions written per order; an absent channel is marked by `has_*` being false.
struct OrderPositions {
  // Key that find_order compares against; no two table rows share one.
  uint32_t order;
  // Positions as (x, y) in the pattern cell; check_color_order always copies these four.
  color_position r, gr, gb, b;
  // Gates the copy of `ir`; set for orders 4..11 and 256..263.
  bool has_ir;
  color_position ir;
  // Gates the copy of r2..b2; set only for the md orders 128..131, whose second positions all lie
  // in columns 1 and 3.
  bool has_second;
  color_position r2, gr2, gb2, b2;
};

constexpr color_position P(uint8_t x, uint8_t y) { return color_position{x, y}; }
// Filler for channels an order lacks; it is never copied because the matching flag is false.
constexpr color_position kNone{0, 0};

// The fixed table of channel positions (x, y). For the IR orders R and B occur twice in the 4x4
// pattern; the table names one of the two.
constexpr OrderPositions kPositions[] = {
    {0, P(1, 0), P(0, 0), P(1, 1), P(0, 1), false, kNone, false, kNone, kNone, kNone, kNone},
    {1, P(0, 0), P(1, 0), P(0, 1), P(1, 1), false, kNone, false, kNone, kNone, kNone, kNone},
    {2, P(1, 1), P(0, 1), P(1, 0), P(0, 0), false, kNone, false, kNone, kNone, kNone, kNone},
    {3, P(0, 1), P(1, 1), P(0, 0), P(1, 0), false, kNone, false, kNone, kNone, kNone, kNone},
    {4, P(1, 0), P(0, 0), P(0, 0), P(0, 1), true, P(1, 1), false, kNone, kNone, kNone, kNone},
    {5, P(1, 0), P(1, 1), P(1, 1), P(0, 1), true, P(0, 0), false, kNone, kNone, kNone, kNone},
    {6, P(0, 0), P(1, 0), P(1, 0), P(1, 1), true, P(0, 1), false, kNone, kNone, kNone, kNone},
    {7, P(0, 0), P(0, 1), P(0, 1), P(1, 1), true, P(1, 0), false, kNone, kNone, kNone, kNone},
    {8, P(1, 1), P(1, 0), P(1, 0), P(0, 0), true, P(0, 1), false, kNone, kNone, kNone, kNone},
    {9, P(1, 1), P(0, 1), P(0, 1), P(0, 0), true, P(1, 0), false, kNone, kNone, kNone, kNone},
    {10, P(0, 1), P(0, 0), P(0, 0), P(1, 0), true, P(1, 1), false, kNone, kNone, kNone, kNone},
    {11, P(0, 1), P(1, 1), P(1, 1), P(1, 0), true, P(0, 0), false, kNone, kNone, kNone, kNone},
    {128, P(2, 0), P(0, 0), P(2, 1), P(0, 1), false, kNone, true, P(3, 0), P(1, 0), P(3, 1), P(1, 1)},
    {129, P(0, 0), P(2, 0), P(0, 1), P(2, 1), false, kNone, true, P(1, 0), P(3, 0), P(1, 1), P(3, 1)},
    {130, P(2, 1), P(0, 1), P(2, 0), P(0, 0), false, kNone, true, P(3, 1), P(1, 1), P(3, 0), P(1, 0)},
    {131, P(0, 1), P(2, 1), P(0, 0), P(2, 0), false, kNone, true, P(1, 1), P(3, 1), P(1, 0), P(3, 0)},
    {256, P(2, 0), P(0, 1), P(1, 0), P(0, 0), true, P(1, 1), false, kNone, kNone, kNone, kNone},
    {257, P(1, 0), P(1, 1), P(0, 0), P(1, 2), true, P(0, 1), false, kNone, kNone, kNone, kNone},
    {258, P(0, 0), P(0, 1), P(1, 0), P(2, 0), true, P(1, 1), false, kNone, kNone, kNone, kNone},
    {259, P(1, 2), P(1, 1), P(0, 0), P(1, 0), true, P(0, 1), false, kNone, kNone, kNone, kNone},
    {260, P(0, 1), P(0, 0), P(1, 1), P(2, 1), true, P(1, 0), false, kNone, kNone, kNone, kNone},
    {261, P(3, 1), P(1, 0), P(0, 1), P(1, 1), true, P(0, 0), false, kNone, kNone, kNone, kNone},
    {262, P(2, 1), P(0, 0), P(1, 1), P(0, 1), true, P(1, 0), false, kNone, kNone, kNone, kNone},
    {263, P(1, 1), P(1, 0), P(0, 1), P(3, 1), true, P(0, 0), false, kNone, kNone, kNone, kNone},
};

// Linear scan of kPositions; the pointer refers to the static table row, or is nullptr for an
// order without a row, such as 12.
const OrderPositions* find_order(uint32_t order) {
  for (const auto& entry : kPositions) {
    if (entry.order == order) return &entry;
  }
  return nullptr;
}

// Row-major index: (x, y) = (1, 0) lands at 1 in a 2x2 tile, and (3, 1) lands at 7 in the 4x4 map
// of set_4x4.
void set_2x2(int32_t (&tile)[4], color_position p, int32_t id) { tile[p.y * 2 + p.x] = id; }
void set_4x4(int32_t* out, color_position p, int32_t id) { out[p.y * 4 + p.x] = id; }

}  // namespace

// Fills `out` from the order's row and returns 0. The IR and second-exposure fields are written
// only when the row has them; otherwise they keep what the caller left, which is why callers here
// pass a zero-initialised record.
extern "C" int32_t check_color_order(uint32_t order, color_order_positions* out) {
  if (out == nullptr) return kArgumentError;
  const OrderPositions* entry = find_order(order);
  if (entry == nullptr) return kUnsupported;
  out->r = entry->r;
  out->gr = entry->gr;
  out->gb = entry->gb;
  out->b = entry->b;
  if (entry->has_ir) out->ir = entry->ir;
  if (entry->has_second) {
    out->r2 = entry->r2;
    out->gr2 = entry->gr2;
    out->gb2 = entry->gb2;
    out->b2 = entry->b2;
  }
  return 0;
}

extern "C" bool is_ir_sensor(uint32_t order) { return (order >= 4 && order <= 11) || (order >= 256 && order <= 263); }

extern "C" bool is_md_sensor(uint32_t order) { return order >= 128 && order <= 131; }

// Each of the other 15 pattern entries is compared with the first; one differing entry is enough,
// and a uniform pattern, whatever its value, counts as single exposure.
extern "C" bool is_sensor_multi_exposure(const vuq_general_data_t* sensor) {
  if (sensor == nullptr) return false;
  for (int i = 1; i < 16; ++i) {
    if (sensor->sve_pattern[i] != sensor->sve_pattern[0]) return true;
  }
  return false;
}

// Tiles a 2x2 cell over 4x4 as out[y][x] = in[y % 2][x % 2]; for example out[11] (y 2, x 3) takes
// in[1].
extern "C" void replicate_2x2_mat(const int32_t in[4], int32_t out[16]) {
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) out[y * 4 + x] = in[(y % 2) * 2 + (x % 2)];
  }
}

// Writes one colour identifier per pixel of a 4x4 cell: one branch per family of orders builds the
// map, then on a multi-exposure sensor the pixels marked 0 in the exposure pattern are raised by
// kSecondExposureOffset. Only the Bayer branch can fail, on an order without a table row, and then
// `out` is not written.
extern "C" int32_t set_color_id_4x4(const vuq_general_data_t* sensor, int32_t out[16]) {
  if (sensor == nullptr) return kArgumentError;
  const uint32_t order = sensor->color_order;

  if (is_md_sensor(order)) {
    color_order_positions pos{};
    // The status is not checked: every md order has a table row.
    check_color_order(order, &pos);
    // The eight positions fill rows 0 and 1 completely; rows 2 and 3 repeat them.
    set_4x4(out, pos.r, kIdR);
    set_4x4(out, pos.gr, kIdGr);
    set_4x4(out, pos.b, kIdB);
    set_4x4(out, pos.gb, kIdGb);
    set_4x4(out, pos.r2, kIdR);
    set_4x4(out, pos.gr2, kIdGr);
    set_4x4(out, pos.b2, kIdB);
    set_4x4(out, pos.gb2, kIdGb);
    // Rows 0 and 1 (entries 0..7) are copied into rows 2 and 3.
    std::memcpy(out + 8, out, 8 * sizeof(int32_t));
  } else if (order >= 4 && order <= 11) {
    int32_t tile[4] = {0, 0, 0, 0};
    color_order_positions pos{};
    check_color_order(order, &pos);
    // Gb is not placed: the IR position written afterwards takes identifier 3 instead.
    set_2x2(tile, pos.gr, kIdGr);
    set_2x2(tile, pos.r, kIdR);
    set_2x2(tile, pos.b, kIdB);
    set_2x2(tile, pos.ir, kIdIr2x2);
    replicate_2x2_mat(tile, out);
  } else if (order >= 256 && order <= 263) {
    // Order 256 + n shifts the base pattern by n % 4 columns and n / 4 rows; for order 261 (dx 1,
    // dy 1) out[0] = kIrBaseIds[1][1] = 4. The positions table is not consulted here.
    const uint32_t dx = (order - 256) % 4;
    const uint32_t dy = (order - 256) / 4;
    for (uint32_t y = 0; y < 4; ++y) {
      for (uint32_t x = 0; x < 4; ++x) out[y * 4 + x] = kIrBaseIds[(y + dy) % 4][(x + dx) % 4];
    }
  } else {
    int32_t tile[4] = {0, 0, 0, 0};
    color_order_positions pos{};
    // Bayer orders 0..3 and any order outside the other branches end here; only here does an
    // unknown order return kUnsupported.
    const int32_t status = check_color_order(order, &pos);
    if (status != 0) return status;
    set_2x2(tile, pos.gr, kIdGr);
    set_2x2(tile, pos.r, kIdR);
    set_2x2(tile, pos.b, kIdB);
    set_2x2(tile, pos.gb, kIdGb);
    replicate_2x2_mat(tile, out);
  }

  if (is_sensor_multi_exposure(sensor)) {
    for (int i = 0; i < 16; ++i) {
      // Entry i of the map pairs with entry i of the exposure pattern.
      if (sensor->sve_pattern[i] == 0) out[i] += kSecondExposureOffset;
    }
  }
  return 0;
}
