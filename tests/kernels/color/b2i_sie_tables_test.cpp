// The RGB enhancement kernels b2i_sie_1_0 and b2i_sie_1_1: gamma, tone-map, colour matrix and
// chroma noise. Expected registers are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/color/b2i_sie_fixture.h"

namespace b2i_sie_test {
namespace {

TYPED_TEST(B2iSieTest, GammaTable) {
  struct Case {
    std::string name;
    uint32_t oetf;
    uint32_t custom_size;
    std::vector<std::pair<int, int32_t>> want;  // bin, value
  };
  // Bin i reads the curve at its identity position * 2048 / 32768; the built-in curves are cut to
  // five decimals. Linear: bin 128 -> index 128, 128 / 2047 = 0.0625305 -> 0.06253 * 32768 = 2049.0;
  // bin 256 -> index 512: 0.25012 * 32768 = 8195.9 -> 8196. sRGB bin 1 -> index 1: 12.92 / 2047 =
  // 0.0063116 -> 0.00631 -> 206.8 -> 207; bin 128 -> index 128: 1.055 * 0.0625305^(1 / 2.4) - 0.055 =
  // 0.277372 -> 0.27737 -> 9088.9 -> 9089. BT.709 bin 1 -> index 1: 4.5 / 2047 = 0.0021983 -> 0.00219
  // -> 71.8 -> 72. A custom curve of size 0 is refused: the identity table.
  const std::vector<Case> cases = {
      {"linear", 1, 2048, {{0, 0}, {1, 16}, {2, 32}, {128, 2049}, {256, 8196}, {384, 32767}}},
      {"sRGB", 0, 2048, {{0, 0}, {1, 207}, {128, 9089}, {384, 32767}}},
      {"BT.709", 32, 2048, {{1, 72}, {384, 32767}}},
      {"custom of size 0", 240, 0, {{1, 16}, {129, 2080}, {384, 32767}}},
      // A custom curve of 1024 entries of 0.5: every bin 16384 (0.5 * 32768).
      {"custom", 240, 1024, {{0, 16384}, {1, 16384}, {384, 16384}}},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.gamma_lut_enable = 1;
    in.media.oetf = c.oetf;
    in.gtm.gamma_lut_size = c.custom_size;
    std::fill(in.gtm.gamma, in.gtm.gamma + 2048, 0.5f);
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(record->gamma_lut_enable, 1) << c.name;
    for (const auto& [bin, value] : c.want) EXPECT_EQ(record->glut_gen_lut[bin], value) << c.name << " bin " << bin;
    EXPECT_EQ(record->glut_step[0], 4) << c.name;  // the layout is never changed
  }
}

// The shift comes from the largest gain among the entries in use, wherever it lies: a flat 1.0 map
// with one larger gain. 6 needs 3 integer bits (shift 12), 20 five (10), 3 two (13). A gain past
// the size in use is not searched (shift 15). A not-a-number after the first entry is passed over;
// as the first entry it is the peak, counted as 2^15 (shift 0).
TYPED_TEST(B2iSieTest, ToneMapShiftFollowsThePeakWhereverItLies) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::string name;
    std::vector<std::pair<int, float>> gains;
    uint32_t size;
    int32_t shift;
  };
  const std::vector<Case> cases = {
      {"6 at the last entry", {{2047, 6.0f}}, 2048, 12},
      {"20 at entry 1029", {{1029, 20.0f}}, 2048, 10},
      {"3 at entry 2046 after a not-a-number", {{5, nan}, {2046, 3.0f}}, 2048, 13},
      {"6 past the size in use", {{1000, 6.0f}}, 1000, 15},
      {"6 at the last entry in use", {{999, 6.0f}}, 1000, 12},
      {"a not-a-number first", {{0, nan}, {7, 6.0f}}, 2048, 0},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.gamma_tm_enable = 1;
    std::fill(in.gtm.tone_map, in.gtm.tone_map + 2048, 1.0f);
    for (const auto& [at, gain] : c.gains) in.gtm.tone_map[at] = gain;
    in.gtm.tone_map_lut_size = c.size;
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(record->gamma_prog_shift, c.shift) << c.name;
  }
}

TYPED_TEST(B2iSieTest, ToneMapTable) {
  struct Case {
    std::string name;
    float value;
    uint32_t size;
    int32_t shift;
    int32_t entry;  // every entry
  };
  // Peak 1: n = 0, shift 15, scale 32767, every entry 32767. Peak 4: n = 2, shift 13, scale 8192,
  // 4 * 8192 = 32768 held to 32767. Peak 0.5: shift 15, 0.5 * 32767 = 16383.5 -> 16384. Peak 2 with
  // size 0: n = 1, shift 14, the curve refused, the flat table at scale 16384. Size 3000 is searched
  // only over the 2048 entries and refused: flat at 8192.
  const std::vector<Case> cases = {
      {"all 1.0", 1.0f, 2048, 15, 32767}, {"all 4.0", 4.0f, 2048, 13, 32767},  {"all 0.5", 0.5f, 2048, 15, 16384},
      {"size 0", 2.0f, 0, 14, 16384},     {"size 3000", 4.0f, 3000, 13, 8192},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.gamma_tm_enable = 1;
    std::fill(in.gtm.tone_map, in.gtm.tone_map + 2048, c.value);
    in.gtm.tone_map_lut_size = c.size;
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(tm_enable(*record), 1) << c.name;
    EXPECT_EQ(record->gamma_prog_shift, c.shift) << c.name;
    for (int i : {0, 1, 256, 512}) EXPECT_EQ(record->tmlut_gen_lut[i], c.entry) << c.name << " entry " << i;
    EXPECT_EQ(record->tmlut_step, 6) << c.name;
  }
}

TYPED_TEST(B2iSieTest, ColourMatrix) {
  struct Case {
    std::string name;
    Matrix gains_x10;  // gains times 10
    int32_t norm;
    Matrix want;
  };
  // Largest 1.9: n = 1, norm 9: 1.9 * 512 = 972.8 -> 973, -0.9 * 512 = -460.8 -> -461, 1 -> 512.
  // Largest 600: n = 10, norm clamp(0, 1, 15) = 1: 600 * 2 held to 1023, 1 -> 2, -600 -> -1024.
  // All below 1: n = 0, norm 10: 0.5 -> 512.
  const std::vector<Case> cases = {
      {"1.9", {19, -9, 0, 0, 10, 0, 0, 0, 10}, 9, {973, -461, 0, 0, 512, 0, 0, 0, 512}},
      {"600", {6000, 10, 0, 0, -6000, 0, 0, 0, 10}, 1, {1023, 2, 0, 0, -1024, 0, 0, 0, 2}},
      {"0.5", {5, 0, 0, 0, 5, 0, 0, 0, 5}, 10, {512, 0, 0, 0, 512, 0, 0, 0, 512}},
  };
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.ccm_enable = 1;
    for (int i = 0; i < 9; ++i) in.ccm.ccm_gains[i] = static_cast<float>(c.gains_x10[i]) / 10.0f;
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0) << c.name;
    EXPECT_EQ(record->ccm_enable, 1) << c.name;
    EXPECT_EQ(record->ccm_matrix_norm, c.norm) << c.name;
    EXPECT_EQ(as_array(record->ccm_matrix), c.want) << c.name;
  }
}

TYPED_TEST(B2iSieTest, ChromaNoise) {
  struct Case {
    int32_t fir_power;
    std::array<int32_t, 3> fir;
  };
  // p = power / 20. 0: both weights 0, centre 128 held to 127. 20: e1 = 0.367879, e2 = 0.0183156,
  // d = 1.77239: w1 = 26.57 -> 27, w2 = 1.32 -> 1, centre 128 - 56 = 72.
  const std::vector<Case> cases = {{0, {0, 0, 127}}, {20, {1, 27, 72}}};
  for (const Case& c : cases) {
    Inputs in;
    in.b2i.cnr_enable = 1;
    in.b2i.cnr_fir_power = c.fir_power;
    in.b2i.cnr_iir_power = 33;
    in.b2i.cnr_local_coring_th = 10;
    in.b2i.cnr_global_coring_th = 1;
    const auto entry = rux_test::make_run_kernel(uuid_of(static_cast<TypeParam*>(nullptr)));
    auto record = unset_record<TypeParam>();
    EXPECT_EQ(in.run(&entry, record.get()), 0);
    EXPECT_EQ(record->cnr_enable, 1);
    EXPECT_EQ(as_array(record->cnr_fir_weight), c.fir) << c.fir_power;
    EXPECT_EQ(record->cnr_iir_weight, 33);
    EXPECT_EQ(as_array(record->x_points_for_local_coring), (std::array<int32_t, 6>{0, 9, 10, 10929, 21848, 32767}));
    EXPECT_EQ(as_array(record->a_points_for_local_coring), (std::array<int32_t, 5>{0, 640, 64, 64, 64}));
    EXPECT_EQ(as_array(record->b_points_for_global_coring), (std::array<int32_t, 5>{0, 6553, 13106, 19659, 26212}));
  }
}

}  // namespace
}  // namespace b2i_sie_test
