// xnr_5_1 and xnr_5_2 records: the layout, defaults, no-op rules and ranges their definitions
// state.
#include "rux/records/isp/xnr5.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"
#include "support/log_capture.h"

namespace {

using namespace isp_helpers;
using Xnr51 = jeb_rux_isp_xnr_5_1_t;
using Xnr52 = jeb_rux_isp_xnr_5_2_t;

// Each band's first field is pinned to a byte offset, so a field added or resized in one band
// shifts every check after it.
TEST(Xnr5Records, BandsAndAddedFieldsStartAtTheirStatedBytes) {
  EXPECT_EQ(offsetof(Xnr51, top_frame_width), 0u);
  EXPECT_EQ(offsetof(Xnr51, mf_blf_2dfir_filter_length), 1500u);
  EXPECT_EQ(offsetof(Xnr51, lf_blf_fir_filter_length), 2768u);
  EXPECT_EQ(offsetof(Xnr51, vlf_blf_fir_filter_length), 3992u);
  EXPECT_EQ(offsetof(Xnr51, vhf_min_distance_clamp), 5296u);
  // xnr_5_2 repeats the 390 fields in place and appends its own from byte 5300.
  EXPECT_EQ(offsetof(Xnr52, vlf_blf_fir_filter_length), 3992u);
  // 5300 is four bytes past vhf_min_distance_clamp at 5296, so the added fields start right where
  // the shared ones end.
  EXPECT_EQ(offsetof(Xnr52, hf_lcs_cu_slope), 5300u);
  // 5468 - 7 * 4 is 5440: seven four-byte entries back from byte 5468.
  EXPECT_EQ(offsetof(Xnr52, top_ds_4x_coefs), 5468u - 7 * 4);
}

TEST(Xnr5Records, Xnr51DefaultsHoldTheStatedValues) {
  auto r = Defaults<Xnr51>();
  const int32_t viir_b[3] = {182, 365, 182};
  EXPECT_EQ(std::memcmp(r->top_viir_coefs_b, viir_b, sizeof viir_b), 0);
  EXPECT_EQ(r->top_viir_offset, 3);
  EXPECT_EQ(r->hf_blf_2dfir_filter_length, 3);
  EXPECT_EQ(r->hf_min_distance_clamp, 1);
  EXPECT_EQ(r->mf_blf_snrm_slope_y, 4095);
  EXPECT_EQ(r->lf_cs_bypass, 1);
  EXPECT_EQ(r->vlf_cs_bypass, 0);
  EXPECT_EQ(r->vhf_min_distance_clamp, 1);
  // Stated odd values are kept as written.
  const int32_t vlf_y_c_y[4] = {0, 156, 200, 16};
  EXPECT_EQ(std::memcmp(r->vlf_blf_noisemodel_basefunc_y_c_y, vlf_y_c_y, sizeof vlf_y_c_y), 0);
  const int32_t vlf_u_b_x[5] = {0, 363, 462, 1023, 1023};
  EXPECT_EQ(std::memcmp(r->vlf_blf_noisemodel_basefunc_u_b_x, vlf_u_b_x, sizeof vlf_u_b_x), 0);
  const int32_t mf_luma[10] = {36, 24, 16, 6, 4, 1, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(r->mf_blf_2dfir_luma_coefs, mf_luma, sizeof mf_luma), 0);
  // The range-for walks every entry of the gray-dependent gain table, whatever its length, and
  // expects 256 in each.
  for (int32_t v : r->vlf_blf_noisemodel_graydependent_gain_y) EXPECT_EQ(v, 256);
}

// Each band's radial centre with its squares, as the band tables give them.
struct RadialCentre {
  // Label handed to SCOPED_TRACE so a failing check names its band.
  const char* band;
  // Expected centre and squares; each square is the centre times itself, for instance -480 squared
  // is 230400.
  int32_t x0, x0_square, y0, y0_square;
  // Values read from the default record when the cases array is built.
  int32_t got_x0, got_x0_square, got_y0, got_y0_square;
};

TEST(Xnr5Records, RadialCentreDefaultsComeWithTheirSquares) {
  auto r = Defaults<Xnr51>();
  // x0 halves from hf to mf to lf, vlf is a quarter of lf, and vhf doubles hf; mf, lf and vlf
  // share y0 = -135.
  const RadialCentre cases[] = {
      {"hf", -480, 230400, -270, 72900, r->hf_blf_noisemodel_radialdependent_x0,
       r->hf_blf_noisemodel_radialdependent_x0_square, r->hf_blf_noisemodel_radialdependent_y0,
       r->hf_blf_noisemodel_radialdependent_y0_square},
      {"mf", -240, 57600, -135, 18225, r->mf_blf_noisemodel_radialdependent_x0,
       r->mf_blf_noisemodel_radialdependent_x0_square, r->mf_blf_noisemodel_radialdependent_y0,
       r->mf_blf_noisemodel_radialdependent_y0_square},
      {"lf", -120, 14400, -135, 18225, r->lf_blf_noisemodel_radialdependent_x0,
       r->lf_blf_noisemodel_radialdependent_x0_square, r->lf_blf_noisemodel_radialdependent_y0,
       r->lf_blf_noisemodel_radialdependent_y0_square},
      {"vlf", -30, 900, -135, 18225, r->vlf_blf_noisemodel_radialdependent_x0,
       r->vlf_blf_noisemodel_radialdependent_x0_square, r->vlf_blf_noisemodel_radialdependent_y0,
       r->vlf_blf_noisemodel_radialdependent_y0_square},
      {"vhf", -960, 921600, -540, 291600, r->vhf_blf_noisemodel_radialdependent_x0,
       r->vhf_blf_noisemodel_radialdependent_x0_square, r->vhf_blf_noisemodel_radialdependent_y0,
       r->vhf_blf_noisemodel_radialdependent_y0_square},
  };
  for (const RadialCentre& c : cases) {
    SCOPED_TRACE(c.band);
    EXPECT_EQ(c.got_x0, c.x0);
    EXPECT_EQ(c.got_x0_square, c.x0_square);
    EXPECT_EQ(c.got_y0, c.y0);
    EXPECT_EQ(c.got_y0_square, c.y0_square);
  }
}

TEST(Xnr5Records, BandsShareTheColourTablesAndTheRadialGain) {
  auto r = Defaults<Xnr51>();
  // Spot values of the hf colour tables, against which the mf, lf and vlf tables are then compared
  // byte for byte.
  EXPECT_EQ(r->hf_blf_noisemodel_colordependent_a[17], 2);
  EXPECT_EQ(r->hf_blf_noisemodel_colordependent_a[26], 1023);
  EXPECT_EQ(r->hf_blf_noisemodel_colordependent_b[12], 0);
  EXPECT_EQ(r->hf_blf_noisemodel_colordependent_c[0], 266);
  const int32_t* const colour[][3] = {
      {r->mf_blf_noisemodel_colordependent_a, r->mf_blf_noisemodel_colordependent_b,
       r->mf_blf_noisemodel_colordependent_c},
      {r->lf_blf_noisemodel_colordependent_a, r->lf_blf_noisemodel_colordependent_b,
       r->lf_blf_noisemodel_colordependent_c},
      {r->vlf_blf_noisemodel_colordependent_a, r->vlf_blf_noisemodel_colordependent_b,
       r->vlf_blf_noisemodel_colordependent_c},
  };
  for (const auto& band : colour) {
    // 32 * 4 bytes covers the first 32 int32_t entries of each table.
    EXPECT_EQ(std::memcmp(band[0], r->hf_blf_noisemodel_colordependent_a, 32 * 4), 0);
    EXPECT_EQ(std::memcmp(band[1], r->hf_blf_noisemodel_colordependent_b, 32 * 4), 0);
    EXPECT_EQ(std::memcmp(band[2], r->hf_blf_noisemodel_colordependent_c, 32 * 4), 0);
  }
  EXPECT_EQ(r->vlf_blf_noisemodel_colordependent_norm_offset, 54);
  const int32_t gain_x[4] = {0, 83, 330, 592};
  // All five bands, vhf included, begin their radial gain x table with the same four knots.
  for (const int32_t* band : {r->hf_blf_noisemodel_radialdependent_gain_x, r->mf_blf_noisemodel_radialdependent_gain_x,
                              r->lf_blf_noisemodel_radialdependent_gain_x, r->vlf_blf_noisemodel_radialdependent_gain_x,
                              r->vhf_blf_noisemodel_radialdependent_gain_x}) {
    EXPECT_EQ(std::memcmp(band, gain_x, sizeof gain_x), 0);
  }
}

// The no-op zeroes the whole record, and validation accepts it unchanged and returns true, so 0
// lies inside every field's range.
TEST(Xnr5Records, Xnr51NoopRecordIsAllZero) {
  auto r = Defaults<Xnr51>();
  set_ineffective_values(r.get());
  auto zero = Filled<Xnr51>(0);
  EXPECT_EQ(FirstDifference(r.get(), zero.get(), sizeof(Xnr51)), sizeof(Xnr51));
  EXPECT_TRUE(Validate_xnr_5_1(r.get()));
  EXPECT_EQ(FirstDifference(r.get(), zero.get(), sizeof(Xnr51)), sizeof(Xnr51));
}

TEST(Xnr5Records, Xnr51ValidateClampsToTheBandRanges) {
  // Kept values mark the limits: top_hus_vlf_image_coefs accepts 4096 and -4096 but clamps 4097,
  // vhf x0_square clamps 67108864 (2^26) to one less, and the hf threshold keeps 4294967295
  // unchanged.
  const Clamp cases[] = {
      RUX_CLAMP(Xnr51, hf_blf_noisemodel_radialdependent_x0, -8192, -8191),
      RUX_CLAMP_AT(Xnr51, top_hus_vlf_image_coefs, 0, 4096, 4096),
      RUX_CLAMP_AT(Xnr51, top_hus_vlf_image_coefs, 8, -4096, -4096),
      RUX_CLAMP_AT(Xnr51, top_hus_vlf_image_coefs, 4, 4097, 4096),
      RUX_CLAMP(Xnr51, mf_blf_2dfir_filter_length, 3, 2),
      RUX_CLAMP(Xnr51, mf_blf_2dfir_luma_denom_bits, 13, 12),
      RUX_CLAMP(Xnr51, lf_blf_fir_filter_length, 6, 5),
      RUX_CLAMP(Xnr51, lf_cs_coef, 64, 63),
      RUX_CLAMP(Xnr51, vhf_blf_noisemodel_radialdependent_x0_square, 67108864, 67108863),
      RUX_CLAMP(Xnr51, vlf_blf_noisemodel_radialdependent_rshift_norm_square_distance, 18, 17),
      RUX_CLAMP(Xnr51, hf_blf_2dfir_dcdc_thresh_y_y, 4294967295LL, 4294967295LL),
  };
  ExpectClamps(&Validate_xnr_5_1, cases);
}

TEST(Xnr5Records, Xnr52DefaultsAreXnr51sButTheThresholdsAndAddTheirOwn) {
  auto base = Defaults<Xnr51>();
  auto r = Defaults<Xnr52>();
  // xnr_5_1 leaves the thresholds at 0; xnr_5_2 gives them nonzero defaults, which the lines below
  // copy in before comparing.
  EXPECT_EQ(base->hf_blf_2dfir_dcdc_thresh_y_y, 0u);
  // The first 5300 bytes are the xnr_5_1 defaults with the twelve thresholds of xnr_5_2.
  base->hf_blf_2dfir_dcdc_thresh_y_y = base->hf_blf_2dfir_dcdc_thresh_y_u = base->hf_blf_2dfir_dcdc_thresh_y_v = 314573u;
  base->hf_blf_2dfir_dcdc_thresh_uv_y = base->hf_blf_2dfir_dcdc_thresh_uv_u = base->hf_blf_2dfir_dcdc_thresh_uv_v = 314573u;
  base->mf_blf_2dfir_dcdc_thresh_y_y = base->mf_blf_2dfir_dcdc_thresh_y_u = base->mf_blf_2dfir_dcdc_thresh_y_v = 52429u;
  base->mf_blf_2dfir_dcdc_thresh_uv_y = base->mf_blf_2dfir_dcdc_thresh_uv_u = base->mf_blf_2dfir_dcdc_thresh_uv_v = 314573u;
  // With those twelve copied in, no byte of the xnr_5_1 part differs from the xnr_5_2 defaults.
  EXPECT_EQ(FirstDifference(base.get(), r.get(), sizeof(Xnr51)), sizeof(Xnr51));
  EXPECT_EQ(r->hf_lcs_bypass, 1);
  EXPECT_EQ(r->hf_lcs_chm_gain, 3u);
  // Eight power fields default to 128, which is also the top of their range as the clamp test
  // below shows.
  for (int32_t power : {r->vlf_power_uv, r->vlf_power_y, r->lf_power_uv, r->lf_power_y, r->mf_power_uv,
                        r->mf_power_y, r->hf_power_uv, r->vhf_power_y}) {
    EXPECT_EQ(power, 128);
  }
  const int32_t ds_2x[5] = {1624, 1215, 386, -166, -199};
  EXPECT_EQ(std::memcmp(r->top_ds_2x_coefs, ds_2x, sizeof ds_2x), 0);
}

TEST(Xnr5Records, Xnr52NoopWritesOnlyTheTwoBypassFlags) {
  auto r = Defaults<Xnr52>();
  auto before = CopyOf(*r);
  set_ineffective_values(r.get());
  // Only top_xnr_bypass and Bypass change: setting them on the earlier copy and finding no
  // differing byte shows the no-op wrote nothing else, and the result still validates.
  EXPECT_EQ(r->top_xnr_bypass, 1);
  EXPECT_EQ(r->Bypass, 1);
  before->top_xnr_bypass = 1;
  before->Bypass = 1;
  EXPECT_EQ(FirstDifference(r.get(), before.get(), sizeof(Xnr52)), sizeof(Xnr52));
  EXPECT_TRUE(Validate_xnr_5_2(r.get()));
}

TEST(Xnr5Records, Xnr52ValidateChecksTheAddedRanges) {
  const Clamp cases[] = {
      RUX_CLAMP(Xnr52, mf_power_y, 129, 128),
      RUX_CLAMP(Xnr52, vhf_power_y, 128, 128),
      RUX_CLAMP_AT(Xnr52, hf_lcs_cu_slope, 2, -2048, -2047),
      RUX_CLAMP(Xnr52, hf_lcs_thresh_high, 4294967295LL, 1023),
      RUX_CLAMP_AT(Xnr52, top_ds_2x_coefs, 0, 4096, 4096),
      RUX_CLAMP_AT(Xnr52, top_ds_4x_coefs, 6, 4097, 4096),
      RUX_CLAMP(Xnr52, lf_cs_coef, 64, 63),
  };
  ExpectClamps(&Validate_xnr_5_2, cases);
}

TEST(Xnr5Records, TableCopiesLogNothing) {
  // The capture starts before the two default records are made, so any log line written while
  // building them would be caught.
  rux_test::LogCapture log;
  auto a = Defaults<Xnr51>();
  auto b = Defaults<Xnr52>();
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
