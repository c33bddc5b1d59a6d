// Sharpening, global tone and chromatic aberration records: the defaults, no-op values and ranges
// their definitions state.
#include "rux/records/isp/sharpening_tone.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// The glim table rises in segments whose step doubles every 64 entries: 16 up to entry 128
// (reaching 2048), then 32, 64, 128 and 256; for example, 16384 + 63 × 256 = 32512 at entry 383.
TEST(SharpeningToneRecords, GlimLookUpTableIsPiecewiseLinear) {
  auto r = Defaults<jeb_rux_isp_glim_1_0_t>();
  struct Entry {
    int index;
    int32_t value;
  };
  const Entry entries[] = {{0, 0},       {1, 16},      {128, 2048},  {129, 2080},  {192, 4096},
                           {193, 4160},  {256, 8192},  {257, 8320},  {320, 16384}, {321, 16640},
                           {383, 32512}, {384, 0}};
  // Entry 384 is 0 even though the stated size of 385 counts it.
  for (const Entry& e : entries) EXPECT_EQ(r->glu_gen_lut[e.index], e.value) << e.index;
  EXPECT_EQ(r->glu_gen_lut_size, 385);
}

TEST(SharpeningToneRecords, GltmLookUpTableFollowsItsSquareRootRule) {
  auto r = Defaults<jeb_rux_isp_gltm_1_0_t>();
  // The first entries follow 32768 / sqrt(i / 2): entry 1 gives 46341, entry 2 gives 32768 and
  // entry 4 gives 23170; entry 0 repeats entry 1.
  const int32_t first[5] = {46341, 46341, 32768, 26755, 23170};
  EXPECT_EQ(std::memcmp(r->glu_gen_lut, first, sizeof first), 0);
  EXPECT_EQ(r->glu_gen_lut[220], 258);
  EXPECT_EQ(r->glu_gen_lut[221], 257);
  EXPECT_EQ(r->glu_gen_lut[222], 256);
  // Past entry 222 the table is zero through its last entry.
  EXPECT_EQ(r->glu_gen_lut[223], 0);
  EXPECT_EQ(r->glu_gen_lut[384], 0);
  // x = 512 at entry 32 (32768 / sqrt(16)), 8192 at 62 (32768 / 16).
  EXPECT_EQ(r->glu_gen_lut[32], 8192);
  EXPECT_EQ(r->glu_gen_lut[62], 2048);
  // fc_m is a 3-by-3 matrix whose default has only element 6 set, to 8192.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r->fc_m[i], i == 6 ? 8192 : 0) << i;
}

// The gltm no-op writes an identity fc_m, with 8192 at 0, 4 and 8, zeroes the table, and sets a
// table size below the minimum of 129.
TEST(SharpeningToneRecords, GltmNoopRecordFailsOnItsTableSize) {
  auto r = Defaults<jeb_rux_isp_gltm_1_0_t>();
  set_ineffective_values(r.get());
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r->fc_m[i], i == 0 || i == 4 || i == 8 ? 8192 : 0) << i;
  EXPECT_EQ(r->glu_gen_lut[1], 0);
  EXPECT_FALSE(Validate_gltm_1_0(r.get()));
  EXPECT_EQ(r->glu_gen_lut_size, 129);
}

TEST(SharpeningToneRecords, SecondGenerationAliasesEnableByDefaultAndClearOnlyTheEnable) {
  auto glim = Defaults<jeb_rux_isp_glim_2_0_t>();
  EXPECT_EQ(glim->glim_enable, 1);
  // Unlike glim_1_0, the second-generation default table size is 0, while the table keeps its
  // values, as entry 128 at 2048 shows.
  EXPECT_EQ(glim->glu_gen_lut_size, 0);
  auto glim_before = CopyOf(*glim);
  set_ineffective_values(glim.get());
  EXPECT_EQ(glim->glim_enable, 0);
  glim_before->glim_enable = 0;
  // The glim_2_0 no-op must change only glim_enable.
  EXPECT_EQ(FirstDifference(glim.get(), glim_before.get(), sizeof *glim), sizeof *glim);
  EXPECT_EQ(glim->gain_prec, 10);
  EXPECT_EQ(glim->glu_gen_lut[128], 2048);

  auto gltm = Defaults<jeb_rux_isp_gltm_2_0_t>();
  EXPECT_EQ(gltm->gltm_enable, 1);
  set_ineffective_values(gltm.get());
  EXPECT_EQ(gltm->gltm_enable, 0);
  // The gltm_2_0 no-op keeps the default fc_m and table size, so the record still validates,
  // unlike the 1_0 no-op above.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(gltm->fc_m[i], i == 6 ? 8192 : 0) << i;
  EXPECT_EQ(gltm->glu_gen_lut_size, 385);
  EXPECT_TRUE(Validate_gltm_2_0(gltm.get()));
}

TEST(SharpeningToneRecords, LcaNoopKeepsItsMapsAndCurves) {
  auto r = Defaults<jeb_rux_isp_lca_1_0_t>();
  // Non-default values in a map and a curve show that the no-op leaves them untouched.
  r->grid_shift_map_red_y[323] = -5;
  r->cu_blue_rad_shift_y[0] = 1000;
  set_ineffective_values(r.get());
  EXPECT_EQ(r->radial_enable, 0);
  EXPECT_EQ(r->grid_enable, 0);
  EXPECT_EQ(r->bypass, 1);
  EXPECT_EQ(r->grid_shift_map_red_y[323], -5);
  EXPECT_EQ(r->cu_blue_rad_shift_y[0], 1000);
  // An untouched curve keeps its default.
  EXPECT_EQ(r->cu_red_rad_shift_x[3], 3277);
}

TEST(SharpeningToneRecords, SeeRecordsAreAlikeAndZeroedByTheirNoop) {
  auto see = Defaults<jeb_rux_isp_see_t>();
  auto see2 = Defaults<jeb_rux_isp_see2_t>();
  EXPECT_EQ(see->Edge_Max, 14);
  EXPECT_EQ(see->Edge_Thres, 2);
  // Over the size of see, both records hold the same default bytes.
  EXPECT_EQ(std::memcmp(see.get(), see2.get(), sizeof *see), 0);
  set_ineffective_values(see2.get());
  auto zero = Filled<jeb_rux_isp_see2_t>(0);
  EXPECT_EQ(FirstDifference(see2.get(), zero.get(), sizeof *see2), sizeof *see2);
}

// For example, cas caps sharpening_power_edges at 63, while the lite record accepts 100 and caps
// it at 127.
TEST(SharpeningToneRecords, ValidateClampsToTheStatedRanges) {
  using Cas = jeb_rux_isp_cas_1_0_t;
  const Clamp cas[] = {
      RUX_CLAMP(Cas, sharpening_power_edges, 100, 63),
      RUX_CLAMP_AT(Cas, nm_lut, 0, 1, 2),
      RUX_CLAMP(Cas, conf_low_th, 262144, 262143),
      RUX_CLAMP_AT(Cas, hist_vals, 255, 1048576, 1048575),
  };
  ExpectClamps(&Validate_cas_1_0, cas);
  using Lite = jeb_rux_isp_cas_lite_1_0_t;
  const Clamp lite[] = {
      RUX_CLAMP(Lite, sharpening_power_edges, 100, 100),
      RUX_CLAMP(Lite, sharpening_power_edges, 128, 127),
  };
  ExpectClamps(&Validate_cas_lite_1_0, lite);
  using Gltm = jeb_rux_isp_gltm_1_0_t;
  const Clamp gltm[] = {
      RUX_CLAMP(Gltm, glu_gen_lut_size, 128, 129),
      RUX_CLAMP_AT(Gltm, glu_start_bin, 7, 386, 385),
  };
  ExpectClamps(&Validate_gltm_1_0, gltm);
  // The same rows checked against gltm_2_0 show that it shares gltm_1_0's ranges.
  ExpectClamps(&Validate_gltm_2_0, gltm);
  using Glim = jeb_rux_isp_glim_1_0_t;
  // glim caps glu_start_bin[7] at 383, two below gltm's 385, and caps its table size at 385.
  const Clamp glim[] = {
      RUX_CLAMP_AT(Glim, glu_start_bin, 7, 384, 383),
      RUX_CLAMP(Glim, glu_gen_lut_size, 386, 385),
  };
  ExpectClamps(&Validate_glim_1_0, glim);
  using Lca = jeb_rux_isp_lca_1_0_t;
  const Clamp lca[] = {
      RUX_CLAMP(Lca, opt_center_x, 0, 1),
      RUX_CLAMP_AT(Lca, grid_shift_map_blue_x, 100, -2049, -2048),
  };
  ExpectClamps(&Validate_lca_1_0, lca);
}

}  // namespace
