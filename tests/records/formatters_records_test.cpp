// Pixel formatter and output formatter records: the defaults, no-op values and ranges their
// definitions state.
#include "rux/records/isp/formatters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

TEST(FormatterRecords, Ofa2NoopBitDepthIsRaisedToEight) {
  auto dp = Defaults<jeb_rux_isp_ofa_2_dp_t>();
  // The no-op record fails Validate, and input_bpp reads 8 afterwards. The test below expects
  // ofa_2_mp's no-op record to be all zeros, so for that type Validate raises input_bpp_mp from 0
  // to 8.
  set_ineffective_values(dp.get());
  EXPECT_FALSE(Validate_ofa_2_dp(dp.get()));
  EXPECT_EQ(dp->input_bpp_dp, 8);
  auto mp = Defaults<jeb_rux_isp_ofa_2_mp_t>();
  set_ineffective_values(mp.get());
  EXPECT_FALSE(Validate_ofa_2_mp(mp.get()));
  EXPECT_EQ(mp->input_bpp_mp, 8);
  auto ppp = Defaults<jeb_rux_isp_ofa_2_ppp_t>();
  set_ineffective_values(ppp.get());
  EXPECT_FALSE(Validate_ofa_2_ppp(ppp.get()));
  EXPECT_EQ(ppp->input_bpp_ppp, 8);
}

// Checks that a type's no-op writer leaves the whole default record equal to a record filled with
// zero bytes. The trace names the type when a comparison fails.
template <typename T>
void ExpectZeroNoop(const char* name) {
  SCOPED_TRACE(name);
  auto r = Defaults<T>();
  set_ineffective_values(r.get());
  auto zero = Filled<T>(0);
  EXPECT_EQ(FirstDifference(r.get(), zero.get(), sizeof(T)), sizeof(T));
}

TEST(FormatterRecords, OutputFormatterNoopRecordsAreZero) {
  ExpectZeroNoop<jeb_rux_isp_ofa_1_dp_t>("ofa_1_dp");
  ExpectZeroNoop<jeb_rux_isp_ofa_1_ppp_t>("ofa_1_ppp");
  ExpectZeroNoop<jeb_rux_isp_ofa_2_mp_t>("ofa_2_mp");
  ExpectZeroNoop<jeb_rux_isp_vmo_ofa_dp_t>("vmo_ofa_dp");
  ExpectZeroNoop<jeb_rux_isp_vmo_ofa_ppp_t>("vmo_ofa_ppp");
  ExpectZeroNoop<jeb_rux_isp_pixelformatter_c_t>("pixelformatter_c");
  auto ofa = Defaults<jeb_rux_isp_vmo_ofa_mp_t>();
  EXPECT_EQ(ofa->pack_mode, 2);
  EXPECT_EQ(ofa->p_e[1], 3);
  EXPECT_EQ(ofa->p_o[0], 3);
}

TEST(FormatterRecords, VmoPixelformatterNoopKeepsItsWindow) {
  auto r = Defaults<jeb_rux_isp_vmo_pixelformatter_t>();
  EXPECT_EQ(r->m_RowRemoval, 1);
  // The no-op writer sets a 2560 by 2560 window starting at 0, 0. It clears m_RowRemoval, which
  // defaulted to 1, and sets m_padval to 1.
  set_ineffective_values(r.get());
  EXPECT_EQ(r->m_xstart, 0);
  EXPECT_EQ(r->m_ystart, 0);
  EXPECT_EQ(r->m_xsize, 2560);
  EXPECT_EQ(r->m_ysize, 2560);
  EXPECT_EQ(r->m_RowRemoval, 0);
  EXPECT_EQ(r->m_padval, 1);
}

TEST(FormatterRecords, Ofa2DefaultsDifferInTheMpTopCrop) {
  EXPECT_EQ(Defaults<jeb_rux_isp_ofa_2_dp_t>()->input_top_crop_pixels_dp, 32);
  EXPECT_EQ(Defaults<jeb_rux_isp_ofa_2_mp_t>()->input_top_crop_pixels_mp, 0);
  auto ppp = Defaults<jeb_rux_isp_ofa_2_ppp_t>();
  EXPECT_EQ(ppp->input_top_crop_pixels_ppp, 32);
  // output_width_pp lies at byte 56 of ofa_2_ppp.
  EXPECT_EQ(offsetof(jeb_rux_isp_ofa_2_ppp_t, output_width_pp), 56u);
}

TEST(FormatterRecords, ValidateClampsToTheStatedRanges) {
  using O2 = jeb_rux_isp_ofa_2_dp_t;
  // ofa_2_dp accepts pack_mode_dp 9 and y_tiling_dp 3, values that ofa_1_dp below lowers to 7 and
  // 1. input_bpp_dp stops at 12 and input_left_crop_pixels_dp at 1022.
  const Clamp o2[] = {
      RUX_CLAMP(O2, pack_mode_dp, 9, 9),
      RUX_CLAMP(O2, y_tiling_dp, 3, 3),
      RUX_CLAMP(O2, input_bpp_dp, 13, 12),
      RUX_CLAMP(O2, input_left_crop_pixels_dp, 1023, 1022),
  };
  ExpectClamps(&Validate_ofa_2_dp, o2);
  using O1 = jeb_rux_isp_ofa_1_dp_t;
  const Clamp o1[] = {
      RUX_CLAMP(O1, pack_mode_dp, 9, 7),
      RUX_CLAMP(O1, y_tiling_dp, 3, 1),
      RUX_CLAMP(O1, p_o_1, 5, 4),
  };
  ExpectClamps(&Validate_ofa_1_dp, o1);
  using Vmo = jeb_rux_isp_vmo_ofa_dp_t;
  // This row is laid out by vmo_ofa_dp but run through Validate_vmo_ofa_mp, and pixelformatter's
  // row is run through Validate_pixelformatter_b, so each alias must share its base's layout.
  // p_e[1] stops at 4 and m_xsize at 65535.
  const Clamp vmo[] = {RUX_CLAMP_AT(Vmo, p_e, 1, 5, 4)};
  ExpectClamps(&Validate_vmo_ofa_mp, vmo);
  using Pf = jeb_rux_isp_pixelformatter_t;
  const Clamp pf[] = {RUX_CLAMP(Pf, m_xsize, 65536, 65535)};
  ExpectClamps(&Validate_pixelformatter_b, pf);
}

}  // namespace
