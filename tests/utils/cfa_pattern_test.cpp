/*
 * Checks the colour-filter-array helpers against sensor descriptions built from a colour-order
 * code and 16 exposure bytes. check_color_order is tested twice: against a literal table of (x, y)
 * pairs, with a poisoned record showing which pairs it leaves alone, and independently by looking
 * up each returned position in a letter tile of the pattern. The family predicates, the
 * multi-exposure predicate, the 2 x 2 tiling and the 4 x 4 colour-id map are checked case by case.
 * Each failure path is expected to return 32 for a null input or 64 for an unsupported order
 * without writing its output.
 */
#include "rux/utils/cfa_pattern.h"

#include <gtest/gtest.h>

#include <cstring>

#include "rux/direct_results/vuq.h"
#include "support/untouched.h"

namespace {

// Zeroing the whole record first keeps every field but the order and the exposure bytes at 0, so
// cases differ only in what they set.
vuq_general_data_t sensor_with(uint16_t order, const uint8_t (&sve)[16]) {
  vuq_general_data_t s;
  std::memset(&s, 0, sizeof s);
  s.color_order = order;
  std::memcpy(s.sve_pattern, sve, 16);
  return s;
}

// Equal exposure bytes, which the predicate test shows read as a single exposure.
constexpr uint8_t kUniform[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Pairs (x, y) in record order R, Gr, Gb, B, IR, R2, Gr2, Gb2, B2; 0xFF marks a pair the order
// does not write (the record is pre-filled with the "left alone" sentinel there and must keep it).
struct PositionCase {
  uint32_t order;
  // Nine pairs of two bytes, the same 18-byte layout the test reads back as record[2p] and
  // record[2p + 1].
  uint8_t pairs[9][2];
};
// 0xFF lies outside every coordinate the table uses (0 to 3), so it cannot be mistaken for a real
// position.
constexpr uint8_t N = 0xFF;

// Orders 0 to 3 write four pairs, orders 4 to 11 and 256 to 263 write five including IR, and
// orders 128 to 131 write eight, skipping IR; only in orders 4 to 11 do Gr and Gb share one
// position.
const PositionCase kPositionCases[] = {
    {0, {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {N, N}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {N, N}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {2, {{1, 1}, {0, 1}, {1, 0}, {0, 0}, {N, N}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {3, {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {N, N}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {4, {{1, 0}, {0, 0}, {0, 0}, {0, 1}, {1, 1}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {5, {{1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {6, {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {7, {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {8, {{1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {9, {{1, 1}, {0, 1}, {0, 1}, {0, 0}, {1, 0}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {10, {{0, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 1}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {11, {{0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {128, {{2, 0}, {0, 0}, {2, 1}, {0, 1}, {N, N}, {3, 0}, {1, 0}, {3, 1}, {1, 1}}},
    {129, {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {N, N}, {1, 0}, {3, 0}, {1, 1}, {3, 1}}},
    {130, {{2, 1}, {0, 1}, {2, 0}, {0, 0}, {N, N}, {3, 1}, {1, 1}, {3, 0}, {1, 0}}},
    {131, {{0, 1}, {2, 1}, {0, 0}, {2, 0}, {N, N}, {1, 1}, {3, 1}, {1, 0}, {3, 0}}},
    {256, {{2, 0}, {0, 1}, {1, 0}, {0, 0}, {1, 1}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {257, {{1, 0}, {1, 1}, {0, 0}, {1, 2}, {0, 1}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {258, {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {259, {{1, 2}, {1, 1}, {0, 0}, {1, 0}, {0, 1}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {260, {{0, 1}, {0, 0}, {1, 1}, {2, 1}, {1, 0}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {261, {{3, 1}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {262, {{2, 1}, {0, 0}, {1, 1}, {0, 1}, {1, 0}, {N, N}, {N, N}, {N, N}, {N, N}}},
    {263, {{1, 1}, {1, 0}, {0, 1}, {3, 1}, {0, 0}, {N, N}, {N, N}, {N, N}, {N, N}}},
};

TEST(CheckColorOrder, WritesTheTablePairsAndNothingElse) {
  for (const auto& c : kPositionCases) {
    // Poisoned so each pair the order does not write still holds the sentinel byte 0x5A when read
    // back.
    uint8_t record[18];
    rux_test::poison(record);
    ASSERT_EQ(check_color_order(c.order, reinterpret_cast<color_order_positions*>(record)), 0) << c.order;
    for (int p = 0; p < 9; ++p) {
      const uint8_t want_x = c.pairs[p][0] == N ? rux_test::kUntouchedByte : c.pairs[p][0];
      const uint8_t want_y = c.pairs[p][1] == N ? rux_test::kUntouchedByte : c.pairs[p][1];
      EXPECT_EQ(record[2 * p], want_x) << "order " << c.order << " pair " << p;
      EXPECT_EQ(record[2 * p + 1], want_y) << "order " << c.order << " pair " << p;
    }
  }
}

// Independent check of the table against the patterns: the colour at each named position of the
// order's tile is the channel named.
TEST(CheckColorOrder, PositionsNameTheirChannelInThePattern) {
  // Tiles top row first; 'r', 'g' (Gr), 'h' (Gb), 'b', 'i' (IR), 'G' single green of RGB-IR.
  struct Tile {
    uint32_t order;
    const char* rows[4];
  };
  const Tile tiles[] = {
      {0, {"gr", "bh"}},     {1, {"rg", "hb"}},     {2, {"bh", "gr"}},     {3, {"hb", "rg"}},
      {4, {"Gr", "bi"}},     {5, {"ir", "bG"}},     {6, {"rG", "ib"}},     {7, {"ri", "Gb"}},
      {8, {"bG", "ir"}},     {9, {"bi", "Gr"}},     {10, {"Gb", "ri"}},    {11, {"ib", "rG"}},
      {128, {"ggrr", "bbhh"}}, {129, {"rrgg", "hhbb"}}, {130, {"bbhh", "ggrr"}}, {131, {"hhbb", "rrgg"}},
  };
  // Strings are rows, so a position reads row p.y, column p.x.
  auto at = [](const Tile& t, color_position p) { return t.rows[p.y][p.x]; };
  for (const auto& t : tiles) {
    color_order_positions pos{};
    ASSERT_EQ(check_color_order(t.order, &pos), 0);
    // Orders 4 to 11 have one green per 2 x 2 tile, so both green positions must point at the 'G'
    // cell.
    const bool rgbir = t.order >= 4 && t.order <= 11;
    EXPECT_EQ(at(t, pos.r), 'r') << t.order;
    EXPECT_EQ(at(t, pos.b), 'b') << t.order;
    EXPECT_EQ(at(t, pos.gr), rgbir ? 'G' : 'g') << t.order;
    EXPECT_EQ(at(t, pos.gb), rgbir ? 'G' : 'h') << t.order;
    if (rgbir) {
      EXPECT_EQ(at(t, pos.ir), 'i') << t.order;
    }
    // Orders from 128 here are four-wide tiles where each colour appears twice, and the second
    // positions must name the same channel as the first.
    if (t.order >= 128) {
      EXPECT_EQ(at(t, pos.r2), 'r') << t.order;
      EXPECT_EQ(at(t, pos.gr2), 'g') << t.order;
      EXPECT_EQ(at(t, pos.gb2), 'h') << t.order;
      EXPECT_EQ(at(t, pos.b2), 'b') << t.order;
    }
  }
  // IR orders: the base pattern B Gb R Gb / Gr I Gr I / R Gb B Gb / Gr I Gr I shifted by (dx, dy).
  const char* base[4] = {"bhrh", "gigi", "rhbh", "gigi"};
  for (uint32_t order = 256; order <= 263; ++order) {
    // Orders 256 to 259 shift x by 0 to 3 with no y shift, and 260 to 263 also shift y by 1; for
    // order 261 (dx 1, dy 1), pos.r = (3, 1) reads base[2][0], which is 'r'.
    const uint32_t dx = (order - 256) % 4, dy = (order - 256) / 4;
    auto colour = [&](color_position p) { return base[(p.y + dy) % 4][(p.x + dx) % 4]; };
    color_order_positions pos{};
    ASSERT_EQ(check_color_order(order, &pos), 0);
    EXPECT_EQ(colour(pos.r), 'r') << order;
    EXPECT_EQ(colour(pos.gr), 'g') << order;
    EXPECT_EQ(colour(pos.gb), 'h') << order;
    EXPECT_EQ(colour(pos.b), 'b') << order;
    EXPECT_EQ(colour(pos.ir), 'i') << order;
  }
}

TEST(CheckColorOrder, RejectsUnsupportedOrdersAndNullRecord) {
  for (uint32_t order : {12u, 127u, 132u, 255u, 264u, 0xFFFFFFFFu}) {
    uint8_t record[18];
    rux_test::poison(record);
    // Unsupported codes between and beyond the families return 64 and leave all 18 bytes
    // untouched.
    EXPECT_EQ(check_color_order(order, reinterpret_cast<color_order_positions*>(record)), 64) << order;
    EXPECT_TRUE(rux_test::untouched(record)) << order;
  }
  // A null record returns 32 whether or not the order is supported.
  EXPECT_EQ(check_color_order(0, nullptr), 32);
  EXPECT_EQ(check_color_order(12, nullptr), 32);
}

TEST(SensorPredicates, FamiliesByCode) {
  struct Case {
    uint32_t order;
    bool ir, md;
  };
  // Codes on each side of every family boundary are included, so a range off by one would fail.
  const Case cases[] = {{0, false, false},   {3, false, false},   {4, true, false},    {11, true, false},
                        {12, false, false},  {127, false, false}, {128, false, true},  {131, false, true},
                        {132, false, false}, {255, false, false}, {256, true, false},  {263, true, false},
                        {264, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(is_ir_sensor(c.order), c.ir) << c.order;
    EXPECT_EQ(is_md_sensor(c.order), c.md) << c.order;
  }
}

TEST(SensorPredicates, MultiExposureWhenAnyExposureByteDiffers) {
  EXPECT_FALSE(is_sensor_multi_exposure(nullptr));
  const uint8_t zeros[16] = {};
  const vuq_general_data_t all_zero = sensor_with(0, zeros);
  EXPECT_FALSE(is_sensor_multi_exposure(&all_zero));
  const vuq_general_data_t uniform = sensor_with(0, kUniform);
  EXPECT_FALSE(is_sensor_multi_exposure(&uniform));
  // A single 1 among zeros, at any of the 16 positions, is enough to count as multi-exposure.
  for (int i = 0; i < 16; ++i) {
    uint8_t sve[16] = {};
    sve[i] = 1;
    const vuq_general_data_t s = sensor_with(0, sve);
    EXPECT_TRUE(is_sensor_multi_exposure(&s)) << i;
  }
}

TEST(Replicate2x2, TilesTheMatrix) {
  const int32_t in[4] = {1, 2, 3, 4};
  int32_t out[16];
  replicate_2x2_mat(in, out);
  // The 2 x 2 input repeats along each row and down each column of the row-major 4 x 4 output.
  const int32_t want[16] = {1, 2, 1, 2, 3, 4, 3, 4, 1, 2, 1, 2, 3, 4, 3, 4};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], want[i]) << i;
}

struct IdCase {
  uint16_t order;
  uint8_t sve[16];
  int32_t ids[16];
};

TEST(SetColorId4x4, MapsEveryFamily) {
  // The all-zero exposure bytes of orders 3, 4, 5, 129, 256 and 261 add nothing, because a uniform
  // pattern is not multi-exposure; the added 4 of the last three cases appears only when the bytes
  // differ, e.g. order 129 cells 0, 1, 4, 5 turn 1 into 5 and 3 into 7.
  const IdCase cases[] = {
      // Bayer: Gr 0, R 1, B 2, Gb 3 tiled.
      {0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 0, 1, 2, 3, 2, 3, 0, 1, 0, 1, 2, 3, 2, 3}},
      {1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 0, 3, 2, 3, 2, 1, 0, 1, 0, 3, 2, 3, 2}},
      {3, {}, {3, 2, 3, 2, 1, 0, 1, 0, 3, 2, 3, 2, 1, 0, 1, 0}},
      // RGB-IR 2x2: G 0, R 1, B 2, IR 3. Order 4 is G R / B I, order 5 I R / B G.
      {4, {}, {0, 1, 0, 1, 2, 3, 2, 3, 0, 1, 0, 1, 2, 3, 2, 3}},
      {5, {}, {3, 1, 3, 1, 2, 0, 2, 0, 3, 1, 3, 1, 2, 0, 2, 0}},
      // md: R R Gr Gr / Gb Gb B B, rows 0 and 1 repeated.
      {129, {}, {1, 1, 0, 0, 3, 3, 2, 2, 1, 1, 0, 0, 3, 3, 2, 2}},
      // IR 4x4: the base pattern, and order 261 shifted by (1, 1).
      {256, {}, {2, 3, 1, 3, 0, 4, 0, 4, 1, 3, 2, 3, 0, 4, 0, 4}},
      {261, {}, {4, 0, 4, 0, 3, 2, 3, 1, 4, 0, 4, 0, 3, 1, 3, 2}},
      // Multi-exposure: 4 added where the exposure byte is 0. IR pixel (1, 1) of order 256 gives 8.
      {256, {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 3, 1, 3, 0, 8, 0, 4, 1, 3, 2, 3, 0, 4, 0, 4}},
      {0, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, {4, 1, 4, 1, 6, 3, 6, 3, 4, 1, 4, 1, 6, 3, 6, 3}},
      {129, {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {5, 5, 0, 0, 7, 7, 2, 2, 1, 1, 0, 0, 3, 3, 2, 2}},
  };
  for (const auto& c : cases) {
    const vuq_general_data_t s = sensor_with(c.order, c.sve);
    int32_t out[16];
    // Poisoned so a cell left unwritten cannot pass for an id.
    rux_test::poison(out);
    ASSERT_EQ(set_color_id_4x4(&s, out), 0) << c.order;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], c.ids[i]) << "order " << c.order << " cell " << i;
  }
}

TEST(SetColorId4x4, FailuresLeaveTheMapUntouched) {
  int32_t out[16];
  rux_test::poison(out);
  EXPECT_EQ(set_color_id_4x4(nullptr, out), 32);
  // The same map serves every failing call, so the final check shows none of them wrote any cell.
  for (uint16_t order : {12, 127, 132, 255, 264}) {
    const vuq_general_data_t s = sensor_with(order, kUniform);
    EXPECT_EQ(set_color_id_4x4(&s, out), 64) << order;
  }
  EXPECT_TRUE(rux_test::untouched(out));
}

}  // namespace
