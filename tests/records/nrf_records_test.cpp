// nrf_6_00 record: the defaults, no-op record and ranges its definition states.
#include "rux/records/isp/nrf.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;
using Nrf = jeb_rux_isp_nrf_6_00_t;

TEST(NrfRecords, NoopRecordIsTheDefaultRecordWithBypassSet) {
  // The 0x3C fill shows the no-op writer sets every byte itself, so the result must equal the
  // defaults with Bypass alone changed to 1.
  auto r = Filled<Nrf>(0x3C);
  set_ineffective_values(r.get());
  auto d = Defaults<Nrf>();
  EXPECT_EQ(d->Bypass, 0);
  EXPECT_EQ(r->Bypass, 1);
  d->Bypass = 1;
  EXPECT_EQ(FirstDifference(r.get(), d.get(), sizeof(Nrf)), sizeof(Nrf));
}

TEST(NrfRecords, PlanesShareTheirDefaults) {
  auto r = Defaults<Nrf>();
  const auto* bytes = reinterpret_cast<const unsigned char*>(r.get());
  // 24 denoise parameters per plane, then nine range-threshold parameters per plane.
  EXPECT_EQ(std::memcmp(bytes + offsetof(Nrf, DnU_prt0), bytes + offsetof(Nrf, DnY_prt0), 24 * 4), 0);
  // These raw memcmp calls rely on each plane's parameters lying contiguously from the named first
  // field, 24 or 9 int32_t fields long.
  EXPECT_EQ(std::memcmp(bytes + offsetof(Nrf, DnV_prt0), bytes + offsetof(Nrf, DnY_prt0), 24 * 4), 0);
  EXPECT_EQ(std::memcmp(bytes + offsetof(Nrf, U_RangeThr_Adp2NLvl), bytes + offsetof(Nrf, Y_RangeThr_Adp2NLvl), 9 * 4), 0);
  EXPECT_EQ(std::memcmp(bytes + offsetof(Nrf, V_RangeThr_Adp2NLvl), bytes + offsetof(Nrf, Y_RangeThr_Adp2NLvl), 9 * 4), 0);
  EXPECT_EQ(r->DnY_wd11, 11);
  EXPECT_EQ(r->DnV_thmax, 2048);
  EXPECT_EQ(r->Y_RangeThr_Adp2NLvl_Min, 65536);
  EXPECT_EQ(r->V_RangeThr_Adp2NLvl_Max, 393216);
  EXPECT_EQ(r->Fulsim_Output_Bit_Precision, 8);
  // Pinning the offset at 644 catches any field added, removed or resized ahead of it.
  EXPECT_EQ(offsetof(Nrf, Fulsim_Output_Bit_Precision), 644u);
}

TEST(NrfRecords, ValidateClampsToTheStatedRanges) {
  // Each row stores one step past a bound and expects the bound back. Y_RangeThr_Adp2NLvl_Min tops
  // out at its default of 65536, and DnV_thmax has a lower bound of 0.
  const Clamp cases[] = {
      RUX_CLAMP(Nrf, Y_RangeThr_Adp2NLvl_Min, 65537, 65536),
      RUX_CLAMP(Nrf, U_RangeThr_Adp2NLvl_Max, 393217, 393216),
      RUX_CLAMP(Nrf, Fulsim_Output_Bit_Precision, 17, 16),
      RUX_CLAMP(Nrf, CUI_Strength_Value, 65, 64),
      RUX_CLAMP(Nrf, DnV_thmax, -1, 0),
      RUX_CLAMP(Nrf, Number_of_Mediam_Sobel_Threshold, 64, 63),
  };
  ExpectClamps(&Validate_nrf_6_00, cases);
}

TEST(NrfRecords, ValidateGoesOnAfterTheFirstFailure) {
  auto r = Defaults<Nrf>();
  r->Y_RangeThr_Adp2NLvl_Min = 65537;
  r->CUI_Strength_Value = 65;
  r->Fulsim_Output_Bit_Precision = 17;
  // Validation does not stop at the first bad field: one call clamps all three, so the second call
  // finds nothing left to fix.
  EXPECT_FALSE(Validate_nrf_6_00(r.get()));
  EXPECT_EQ(r->Y_RangeThr_Adp2NLvl_Min, 65536);
  EXPECT_EQ(r->CUI_Strength_Value, 64);
  EXPECT_EQ(r->Fulsim_Output_Bit_Precision, 16);
  EXPECT_TRUE(Validate_nrf_6_00(r.get()));
}

}  // namespace
