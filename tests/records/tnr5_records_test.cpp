// Temporal noise reduction generation 5 records: the defaults, no-op values and ranges their
// definitions state.
#include "rux/records/isp/tnr5.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// The table is 2048 × 2^(i / 16): entry 1 gives 2048 × 1.0443 ≈ 2139 and entry 63 ≈ 31379; with
// nm_pow_frac at 11, entry 0 is 1.0 since 2048 is 1 << 11.
TEST(Tnr5Records, PowerTableDoublesEverySixteenEntries) {
  auto r = Defaults<jeb_rux_isp_tnr5_21_t>();
  EXPECT_EQ(r->nm_pow[0], 2048);
  EXPECT_EQ(r->nm_pow[1], 2139);
  EXPECT_EQ(r->nm_pow[16], 4096);
  EXPECT_EQ(r->nm_pow[32], 8192);
  EXPECT_EQ(r->nm_pow[48], 16384);
  EXPECT_EQ(r->nm_pow[63], 31379);
  EXPECT_EQ(r->nm_pow_frac, 11);
}

TEST(Tnr5Records, LaterGenerationsShareTheTablesOf5_21) {
  auto r21 = Defaults<jeb_rux_isp_tnr5_21_t>();
  auto r22 = Defaults<jeb_rux_isp_tnr5_22_t>();
  auto r25 = Defaults<jeb_rux_isp_tnr5_25_t>();
  // tnr5_22 splits the power table into separate Y and C copies, each equal to the single 5_21
  // table.
  EXPECT_EQ(std::memcmp(r22->nm_pow_Y, r21->nm_pow, sizeof r21->nm_pow), 0);
  EXPECT_EQ(std::memcmp(r22->nm_pow_C, r21->nm_pow, sizeof r21->nm_pow), 0);
  EXPECT_EQ(std::memcmp(r25->nm_pow, r21->nm_pow, sizeof r21->nm_pow), 0);
  EXPECT_EQ(std::memcmp(r22->nm_CC_xcu, r21->nm_CC_xcu, sizeof r21->nm_CC_xcu), 0);
  EXPECT_EQ(std::memcmp(r25->tbd_sim_lut, r21->tbd_sim_lut, sizeof r21->tbd_sim_lut), 0);
  EXPECT_EQ(std::memcmp(r22->NS_ConLv_w_LUT, r21->NS_ConLv_w_LUT, sizeof r21->NS_ConLv_w_LUT), 0);
  EXPECT_EQ(r21->nm_YY_xcu[0], 14762);
  EXPECT_EQ(r21->nm_YC_xcu[47], -32767);
  EXPECT_EQ(r21->tbd_sim_lut[63], 0);
  // tnr5_22 turns two gains negative.
  EXPECT_EQ(r22->tbd_con_gain, -4500);
  EXPECT_EQ(r22->pb_weight_sp_gain, -16384);
  EXPECT_EQ(r21->tbd_con_gain, 4500);
}

// The 5_2x no-op values leave some trailing scalars non-zero, such as pb_weight_in at 32767 and
// NS_out_max at 127, while both bypass flags are cleared.
TEST(Tnr5Records, NoopValuesOf5_2xWriteTheTrailingScalars) {
  auto r21 = Defaults<jeb_rux_isp_tnr5_21_t>();
  set_ineffective_values(r21.get());
  EXPECT_EQ(r21->nm_Y_alpha, 0);
  EXPECT_EQ(r21->co_var_gain, 0);
  EXPECT_EQ(r21->pb_weight_in, 32767);
  EXPECT_EQ(r21->NS_out_max, 127);
  EXPECT_EQ(r21->bypass, 0);
  EXPECT_EQ(r21->bypass_NS, 0);
  EXPECT_EQ(r21->NM_Rad2_Shift, 6);
  // tbd_sim_lut[0] ends at 32738 after the no-op.
  EXPECT_EQ(r21->tbd_sim_lut[0], 32738);

  auto r22 = Defaults<jeb_rux_isp_tnr5_22_t>();
  set_ineffective_values(r22.get());
  EXPECT_EQ(r22->co_var_thres, 0);
  EXPECT_EQ(r22->tbd_con_gain, 0);
  EXPECT_EQ(r22->pb_weight_in, 32767);
  EXPECT_EQ(r22->NS_out_max, 127);
  EXPECT_EQ(r22->nm_shift_num, 9);

  auto r25 = Defaults<jeb_rux_isp_tnr5_25_t>();
  set_ineffective_values(r25.get());
  EXPECT_EQ(r25->nm_Y_alpha, 0);
  EXPECT_EQ(r25->pb_weight_in, 32767);
  EXPECT_EQ(r25->pb_weight_pre_max, 0);
  EXPECT_EQ(r25->g_mv_y, 0);
}

TEST(Tnr5Records, Tnr5_3TablesAndNoopRecord) {
  auto r = Defaults<jeb_rux_isp_tnr5_3_t>();
  // fm_sim_lut falls from 255 at entry 0 to 0 at entry 255, while mvd_sim_lut falls from 128 to 32
  // at entry 82 and is 0 from entry 83.
  EXPECT_EQ(r->fm_sim_lut[0], 255);
  EXPECT_EQ(r->fm_sim_lut[7], 254);
  EXPECT_EQ(r->fm_sim_lut[255], 0);
  EXPECT_EQ(r->fm_dist_weights[96], 125);
  EXPECT_EQ(r->mvd_sim_lut[0], 128);
  EXPECT_EQ(r->mvd_sim_lut[82], 32);
  EXPECT_EQ(r->mvd_sim_lut[83], 0);
  EXPECT_EQ(r->mvd_sim_lut[255], 0);
  EXPECT_EQ(r->spnr_shift, 6);
  set_ineffective_values(r.get());
  // co_content_shift is the one non-zero no-op value; 10 is also its lowest allowed value, as the
  // 9 to 10 clamp below shows.
  EXPECT_EQ(r->co_content_shift, 10);
  r->co_content_shift = 0;
  auto zero = Filled<jeb_rux_isp_tnr5_3_t>(0);
  EXPECT_EQ(FirstDifference(r.get(), zero.get(), sizeof *r), sizeof *r);
}

// tnr5_3_1 is expected to differ from tnr5_3 only in the spnr_shift default, 4 instead of 6;
// restoring 6 must make the two records identical.
TEST(Tnr5Records, Tnr5_3_1DiffersFromItsBaseInSpnrShiftAlone) {
  auto base = Defaults<jeb_rux_isp_tnr5_3_t>();
  auto alias = Defaults<jeb_rux_isp_tnr5_3_1_t>();
  EXPECT_EQ(alias->spnr_shift, 4);
  alias->spnr_shift = 6;
  EXPECT_EQ(FirstDifference(alias.get(), base.get(), sizeof *base), sizeof *base);

  // Both start from the same 0x33 bytes, so matching results show the two no-op writers agree,
  // including on fields they leave alone.
  auto base_noop = Filled<jeb_rux_isp_tnr5_3_t>(0x33);
  auto alias_noop = Filled<jeb_rux_isp_tnr5_3_1_t>(0x33);
  set_ineffective_values(base_noop.get());
  set_ineffective_values(alias_noop.get());
  EXPECT_EQ(FirstDifference(alias_noop.get(), base_noop.get(), sizeof *base_noop), sizeof *base_noop);
}

// framenumber defaults to -1, which is also the lowest value validation accepts.
TEST(Tnr5Records, Tnr5v1NoopRecordIsRaisedToItsRangesOneArrayElementAtATime) {
  using R = jeb_rux_isp_vmo_tnr5v1_t;
  auto r = Defaults<R>();
  EXPECT_EQ(r->framenumber, -1);
  set_ineffective_values(r.get());
  EXPECT_EQ(r->bypass, 1);
  // One pass raises the scalars and only element 0 of each table: nm_luma_lut[1] and
  // nm_radial_lut[127] still hold 0.
  EXPECT_FALSE(Validate_vmo_tnr5v1(r.get()));
  EXPECT_EQ(r->nm_radial_x_center, 5);
  EXPECT_EQ(r->nm_radial_y_center, 5);
  EXPECT_EQ(r->co_max_content, 1);
  EXPECT_EQ(r->mvd_arg_g_static, 500);
  EXPECT_EQ(r->mvd_arg_g_static_local, 500);
  EXPECT_EQ(r->mvd_arg_g_move, 500);
  EXPECT_EQ(r->mvd_arg_g_move_local, 500);
  EXPECT_EQ(r->nm_luma_lut[0], 500);
  EXPECT_EQ(r->nm_luma_lut[1], 0);
  EXPECT_EQ(r->nm_chroma_lut[0], 500);
  EXPECT_EQ(r->nm_radial_lut[0], 100);
  EXPECT_EQ(r->nm_radial_lut[127], 0);
  EXPECT_EQ(r->bypass, 1);
}

TEST(Tnr5Records, ValidateClampsToTheStatedRanges) {
  using R21 = jeb_rux_isp_tnr5_21_t;
  // g_mv_x and g_mv_y span -128 to 127, and NS_Norm_coef accepts -32768 unchanged.
  const Clamp r21[] = {
      RUX_CLAMP(R21, g_mv_x, 128, 127),
      RUX_CLAMP(R21, g_mv_y, -129, -128),
      RUX_CLAMP(R21, nm_lut_frac, 0, 1),
      RUX_CLAMP(R21, NS_Norm_coef, -32768, -32768),
      RUX_CLAMP_AT(R21, nm_YC_xcu, 10, -32769, -32768),
  };
  ExpectClamps(&Validate_tnr5_21, r21);
  using R22 = jeb_rux_isp_tnr5_22_t;
  const Clamp r22[] = {
      RUX_CLAMP(R22, tbd_con_gain, 1, 0),
      RUX_CLAMP(R22, pb_weight_sp_gain, -32768, -32767),
  };
  ExpectClamps(&Validate_tnr5_22, r22);
  using R3 = jeb_rux_isp_tnr5_3_t;
  // co_content_shift is limited to 10..20, and nm_radial_x_center bottoms out at -511.
  const Clamp r3[] = {
      RUX_CLAMP(R3, co_content_shift, 9, 10),
      RUX_CLAMP(R3, co_content_shift, 21, 20),
      RUX_CLAMP(R3, spnr_nm_shift, -9, -8),
      RUX_CLAMP_AT(R3, mvd_sim_lut, 0, 129, 128),
      RUX_CLAMP(R3, nm_radial_x_center, -512, -511),
  };
  ExpectClamps(&Validate_tnr5_3, r3);
  using V1 = jeb_rux_isp_vmo_tnr5v1_t;
  // Ranges here differ from tnr5_21: g_mv_x reaches 300, pb_weight_pre_max and framenumber bottom
  // out at -1, and spnr_lut_h[63] tops out at 10922.
  const Clamp v1[] = {
      RUX_CLAMP(V1, framenumber, -1, -1),
      RUX_CLAMP(V1, pb_weight_pre_max, -2, -1),
      RUX_CLAMP(V1, g_mv_x, 301, 300),
      RUX_CLAMP(V1, no_fmve, 3, 2),
      RUX_CLAMP_AT(V1, spnr_lut_h, 63, 10923, 10922),
  };
  ExpectClamps(&Validate_vmo_tnr5v1, v1);
}

}  // namespace
