// Local tone mapping, dynamic range and dehaze records: the defaults, no-op values and ranges their
// definitions state. gammastar_1 (3 MB) and drc_1 (1 MB) stay on the heap.
#include "rux/records/isp/ltm_drc.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

TEST(LtmDrcRecords, GammastarGridIsWrittenByBothWriters) {
  using R = jeb_rux_isp_gammastar_1_t;
  static_assert(sizeof(R) == 3190576, "gammastar_1 record size");
  // The grid starts 576 bytes into the record and runs to its end, because 1,595,000 uint16_t
  // cells take 3,190,000 bytes and the last index is 1594999.
  EXPECT_EQ(offsetof(R, tm_grid_xay), 3190576u - 3190000u);
  // Every byte starts as 0xFF, so the zero checks below pass only if set_default_values writes the
  // first, middle and last grid cells itself.
  auto r = Filled<R>(0xFF);
  set_default_values(r.get());
  EXPECT_EQ(r->tm_grid_xay[0], 0);
  EXPECT_EQ(r->tm_grid_xay[797500], 0);
  EXPECT_EQ(r->tm_grid_xay[1594999], 0);
  EXPECT_EQ(r->tm_num_rows, 107);
  EXPECT_EQ(r->tm_num_cols, 81);
  // spatial_weight counts down from 7 to 0 in its first eight entries and stays zero through entry
  // 63.
  const int32_t weights[8] = {7, 6, 5, 4, 3, 2, 1, 0};
  EXPECT_EQ(std::memcmp(r->spatial_weight, weights, sizeof weights), 0);
  EXPECT_EQ(r->spatial_weight[63], 0);
  // Every 16-bit value is in range: a full grid validates unchanged.
  for (uint16_t& cell : r->tm_grid_xay) cell = 65535;
  // 65535 is the largest uint16_t, so the grid's range is its whole type and validation must leave
  // every cell alone.
  EXPECT_TRUE(Validate_gammastar_1(r.get()));
  EXPECT_EQ(r->tm_grid_xay[1594999], 65535);
  // The record is refilled before the no-op call, which shows that set_ineffective_values clears
  // the grid itself rather than relying on zeros already left there by the defaults.
  std::memset(static_cast<void*>(r.get()), 0xFF, sizeof(R));
  set_ineffective_values(r.get());
  EXPECT_EQ(r->tm_grid_xay[1594999], 0);
  EXPECT_EQ(r->gamma_star_en, 0);
}

TEST(LtmDrcRecords, NoopRecordsBelowTheirRangesAreRaised) {
  auto g = Defaults<jeb_rux_isp_gammastar_1_t>();
  set_ineffective_values(g.get());
  // The no-op values put these size fields out of range, so validation fails and moves them to the
  // bounds checked below.
  EXPECT_FALSE(Validate_gammastar_1(g.get()));
  EXPECT_EQ(g->tm_num_rows, 1);
  EXPECT_EQ(g->tm_num_cols, 1);
  EXPECT_EQ(g->tm_blk_sz_shift, 4);

  auto d = Defaults<jeb_rux_isp_drc_1_t>();
  set_ineffective_values(d.get());
  EXPECT_FALSE(Validate_drc_1(d.get()));
  EXPECT_EQ(d->blus_ds_factor, 8);
  EXPECT_EQ(d->lr_map_width, 2);
  EXPECT_EQ(d->lr_map_height, 2);
  // Validation moves the map sizes but leaves the map contents at their no-op zeros.
  EXPECT_EQ(d->lr_gain_map[133583], 0);
}

TEST(LtmDrcRecords, DrcBilateralWeightsFollowTheirRule) {
  auto d = Defaults<jeb_rux_isp_drc_1_t>();
  const int32_t first[4] = {23978, 23145, 22183, 21088};
  // The coefficient tables are indexed as 16 rows of 16, so entry (8, 8) is at 16 * 8 + 8; table a
  // falls from 23978 at index 0 to 995 at index 255.
  EXPECT_EQ(std::memcmp(d->blus_sp_coef_a, first, sizeof first), 0);
  EXPECT_EQ(d->blus_sp_coef_a[253], 1414);
  EXPECT_EQ(d->blus_sp_coef_a[254], 1191);
  EXPECT_EQ(d->blus_sp_coef_a[255], 995);
  // Entry (8, 8) sits halfway between the corners.
  EXPECT_EQ(d->blus_sp_coef_a[16 * 8 + 8], 8192);
  EXPECT_EQ(d->blus_sp_coef_b[16 * 8 + 8], 8192);
  EXPECT_EQ(d->blus_sp_coef_c[16 * 8 + 8], 8192);
  EXPECT_EQ(d->blus_sp_coef_d[16 * 8 + 8], 8192);
  // At each of the 256 entries, the four coefficients sum to within one of 32768.
  for (int i = 0; i < 256; ++i) {
    const int sum = d->blus_sp_coef_a[i] + d->blus_sp_coef_b[i] + d->blus_sp_coef_c[i] + d->blus_sp_coef_d[i];
    EXPECT_GE(sum, 32767) << i;
    EXPECT_LE(sum, 32769) << i;
  }
}

TEST(LtmDrcRecords, GlobalToneCurvesOfBothDrcGenerations) {
  auto d1 = Defaults<jeb_rux_isp_drc_1_t>();
  auto d2 = Defaults<jeb_rux_isp_drc_2_t>();
  // Each slope is 8 times the rise to the next offset, the last one rising to 4096.
  for (int i = 0; i < 32; ++i) {
    // For example, at i = 31 the next offset is taken as 4096, so the last slope is 8 * (4096 -
    // offset[31]); the x coordinates step by 1024 and reach 31744 at i = 31.
    const int next = i < 31 ? d1->xcu_gtm_offset_vec[i + 1] : 4096;
    EXPECT_EQ(d1->xcu_gtm_slope_vec[i], 8 * (next - d1->xcu_gtm_offset_vec[i])) << i;
    EXPECT_EQ(d1->xcu_gtm_x_cord_vec[i], 1024 * i) << i;
  }
  EXPECT_EQ(d1->xcu_gtm_offset_vec[0], 21650);
  // drc_2's global tone curve must equal drc_1's byte for byte, over the size of drc_2's arrays.
  EXPECT_EQ(std::memcmp(d2->gtm_slope_vec, d1->xcu_gtm_slope_vec, sizeof d2->gtm_slope_vec), 0);
  EXPECT_EQ(std::memcmp(d2->gtm_offset_vec, d1->xcu_gtm_offset_vec, sizeof d2->gtm_offset_vec), 0);
  EXPECT_EQ(std::memcmp(d2->gtm_x_cord_vec, d1->xcu_gtm_x_cord_vec, sizeof d2->gtm_x_cord_vec), 0);
  // The defog curve is the identity: slope 1, with each offset equal to its x coordinate at steps
  // of 512, so entry 63 sits at 32256.
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(d2->gce_defog_slope_vec[i], 1);
    EXPECT_EQ(d2->gce_defog_offset_vec[i], 512 * i);
    EXPECT_EQ(d2->gce_defog_x_cord_vec[i], 512 * i);
  }
}

TEST(LtmDrcRecords, Drc2NoopKeepsTheDefogCurveAndLtm) {
  auto d2 = Defaults<jeb_rux_isp_drc_2_t>();
  set_ineffective_values(d2.get());
  // The drc_2 no-op writer keeps ltm_enable and the defog curve as defaulted. It zeroes the global
  // curve and both x_cord_max fields.
  EXPECT_EQ(d2->ltm_enable, 1);
  EXPECT_EQ(d2->gce_defog_offset_vec[63], 32256);
  EXPECT_EQ(d2->gce_defog_slope_vec[0], 1);
  EXPECT_EQ(d2->gtm_slope_vec[0], 0);
  EXPECT_EQ(d2->gtm_offset_vec[31], 0);
  EXPECT_EQ(d2->gtm_x_cord_max, 0);
  EXPECT_EQ(d2->gce_defog_x_cord_max, 0);
}

TEST(LtmDrcRecords, NoopOfDehazeAndLtmStages) {
  auto dh = Defaults<jeb_rux_isp_dehaze_1_0_t>();
  EXPECT_EQ(dh->high_th, 19274);  // stated below low_th, kept as written
  EXPECT_EQ(dh->low_th, 29491);
  auto dh_before = CopyOf(*dh);
  set_ineffective_values(dh.get());
  // A full-size result means no byte differs, so the dehaze_1_0 no-op writer leaves its defaults
  // untouched.
  EXPECT_EQ(FirstDifference(dh.get(), dh_before.get(), sizeof *dh), sizeof *dh);

  auto cd = Defaults<jeb_rux_isp_ltm_cd_1_0_t>();
  auto cd_before = CopyOf(*cd);
  set_ineffective_values(cd.get());
  EXPECT_EQ(cd->enable, 0);
  // The one expected change is copied into the snapshot, so the full comparison proves that enable
  // is the only field the writer touches.
  cd_before->enable = 0;
  EXPECT_EQ(FirstDifference(cd.get(), cd_before.get(), sizeof *cd), sizeof *cd);

  auto v = Defaults<jeb_rux_isp_vltm_1_0_t>();
  set_ineffective_values(v.get());
  EXPECT_EQ(v->bypass, 1);
  EXPECT_EQ(v->alpha, 1);
  EXPECT_EQ(v->alpha_shift_factor, 0);
  for (int32_t x : v->cu_vltm_x) EXPECT_EQ(x, 0);
  for (int32_t y : v->cu_vltm_y) EXPECT_EQ(y, 1);
  for (int32_t s : v->cu_vltm_slope) EXPECT_EQ(s, 1);
}

TEST(LtmDrcRecords, LtmFdEndsWithHeightBeforeWidth) {
  using Fd = jeb_rux_isp_ltm_fd_1_0_t;
  using Cd = jeb_rux_isp_ltm_cd_1_0_t;
  // ltm_fd ends with frame_height and then frame_width as its last field, while ltm_cd stores the
  // same pair in the opposite order.
  EXPECT_EQ(offsetof(Fd, frame_height) + 4, offsetof(Fd, frame_width));
  EXPECT_EQ(offsetof(Fd, frame_width), sizeof(Fd) - 4);
  EXPECT_EQ(offsetof(Cd, frame_width) + 4, offsetof(Cd, frame_height));
}

TEST(LtmDrcRecords, ValidateClampsToTheStatedRanges) {
  using Dh = jeb_rux_isp_dehaze_1_0_t;
  // Each RUX_CLAMP row names a field, a value to store in it, and the value validation must leave;
  // RUX_CLAMP_AT does the same for one array index. Where the two values match, as for
  // fragment_x2_acc at INT32_MAX, the value is in range and must stay.
  const Clamp dh[] = {
      RUX_CLAMP(Dh, fragment_x1_acc, -2147483648LL, -2147483647),
      RUX_CLAMP(Dh, fragment_x2_acc, 2147483647, 2147483647),
      RUX_CLAMP(Dh, fragments_in_total, 0, 1),
      RUX_CLAMP_AT(Dh, cu_trans_y, 0, 131072, 131071),
  };
  ExpectClamps(&Validate_dehaze_1_0, dh);
  using Vrt = jeb_rux_isp_ltm_vrt_ctrl_t;
  const Clamp vrt[] = {RUX_CLAMP(Vrt, frame_height, 8192, 8191)};
  ExpectClamps(&Validate_ltm_vrt_ctrl, vrt);
  using Cd = jeb_rux_isp_ltm_cd_1_0_t;
  // frame_height 16383 is in range for ltm_cd, while ltm_vrt_ctrl caps the same field at 8191.
  const Clamp cd[] = {
      RUX_CLAMP(Cd, frame_height, 16383, 16383),
      RUX_CLAMP_AT(Cd, cu_gtm_slopes, 3, -4096, -4095),
  };
  ExpectClamps(&Validate_ltm_cd_1_0, cd);
  using D2 = jeb_rux_isp_drc_2_t;
  // sharp_maxL has an upper bound of 0, and sharp_maxS has a lower bound of -32768.
  const Clamp d2[] = {
      RUX_CLAMP(D2, sharp_maxL, 1, 0),
      RUX_CLAMP(D2, sharp_maxS, -32769, -32768),
  };
  ExpectClamps(&Validate_drc_2, d2);
  using G = jeb_rux_isp_gammastar_1_t;
  // output_shift is capped at 8, rgb2y_coef has a lower bound of -256, and the last grid cell
  // keeps 65535, as in the full-grid check above.
  const Clamp g[] = {
      RUX_CLAMP(G, output_shift, 9, 8),
      RUX_CLAMP_AT(G, rgb2y_coef, 0, -257, -256),
      RUX_CLAMP_AT(G, tm_grid_xay, 1594999, 65535, 65535),
  };
  ExpectClamps(&Validate_gammastar_1, g);
}

}  // namespace
