// Precision adapter records: the defaults, no-op values and ranges their definitions state, alias
// by alias where the family tables give them.
#include "rux/records/isp/precision_adapters.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// The columns of the espa_1_1 family's defaults.
struct EspaDefaults {
  // The label goes to SCOPED_TRACE so that a failure names the alias being checked.
  const char* name;
  // A field ending in _012 or _345 gives one value shared by components 0 to 2 or 3 to 5; offset_2
  // covers Offset_comp_2 alone.
  int32_t shift_val_012, clip_min_012, clip_min_345, clip_max_012, offset_2, clip_max_val_012, output_resolution,
      msb_alignment;
};

template <typename T>
void ExpectEspaDefaults(const EspaDefaults& e) {
  // The same checks run for eight types, so the trace tags every failure inside this call with the
  // alias name.
  SCOPED_TRACE(e.name);
  auto r = Defaults<T>();
  for (int32_t v : {r->Shift_val_comp_0, r->Shift_val_comp_1, r->Shift_val_comp_2}) EXPECT_EQ(v, e.shift_val_012);
  for (int32_t v : {r->Clip_min_comp_0, r->Clip_min_comp_1, r->Clip_min_comp_2}) EXPECT_EQ(v, e.clip_min_012);
  for (int32_t v : {r->Clip_min_comp_3, r->Clip_min_comp_4, r->Clip_min_comp_5}) EXPECT_EQ(v, e.clip_min_345);
  for (int32_t v : {r->Clip_max_comp_0, r->Clip_max_comp_1, r->Clip_max_comp_2}) EXPECT_EQ(v, e.clip_max_012);
  EXPECT_EQ(r->Offset_comp_2, e.offset_2);
  for (int32_t v : {r->Clip_max_val_0, r->Clip_max_val_1, r->Clip_max_val_2}) EXPECT_EQ(v, e.clip_max_val_012);
  EXPECT_EQ(r->output_resolution, e.output_resolution);
  EXPECT_EQ(r->MSB_alignment_en, e.msb_alignment);
  // Every other field holds the base default.
  for (int32_t v : {r->Shift_val_comp_3, r->Shift_l_comp_0, r->Clip_max_comp_3, r->Offset_comp_0, r->Clip_min_val_0,
                    r->Clip_max_val_3, r->range_reduction_en}) {
    EXPECT_EQ(v, 0);
  }
}

TEST(PrecisionAdapterRecords, EspaFamilyDefaultsFollowTheirTable) {
  // espa_1_1 is the only row with MSB alignment on. espa_psa_h differs most, with shift 5,
  // clip_max 1, offset 4096, clip_max_val 255 and output_resolution 8.
  ExpectEspaDefaults<jeb_rux_isp_espa_1_1_t>({"espa_1_1", 0, 1, 1, 0, 0, 0, 12, 1});
  ExpectEspaDefaults<jeb_rux_isp_espa_isa_bayer_a_t>({"espa_isa_bayer_a", 0, 1, 1, 0, 0, 0, 12, 0});
  ExpectEspaDefaults<jeb_rux_isp_espa_isa_wb_t>({"espa_isa_wb", 0, 1, 1, 0, 0, 0, 12, 0});
  ExpectEspaDefaults<jeb_rux_isp_espa_isa_yuv_b_t>({"espa_isa_yuv_b", 0, 0, 0, 0, 0, 0, 12, 0});
  ExpectEspaDefaults<jeb_rux_isp_espa_isa_yuv_c_t>({"espa_isa_yuv_c", 2, 0, 0, 0, 0, 0, 12, 0});
  ExpectEspaDefaults<jeb_rux_isp_espa_psa_1_t>({"espa_psa_1", 0, 0, 0, 0, 0, 0, 12, 0});
  ExpectEspaDefaults<jeb_rux_isp_espa_psa_g_t>({"espa_psa_g", 2, 1, 1, 0, 0, 0, 12, 0});
  ExpectEspaDefaults<jeb_rux_isp_espa_psa_h_t>({"espa_psa_h", 5, 1, 0, 1, 4096, 255, 8, 0});
}

template <typename T>
void ExpectAllZeroNoop(const char* name) {
  SCOPED_TRACE(name);
  // The 0x6B fill differs from the zero bytes expected, so any byte the writer skips shows up as a
  // difference.
  auto r = Filled<T>(0x6B);
  set_ineffective_values(r.get());
  auto zero = Filled<T>(0);
  // A full-size result means no byte differs from the all-zero record.
  EXPECT_EQ(FirstDifference(r.get(), zero.get(), sizeof(T)), sizeof(T));
}

template <typename T>
void ExpectShiftedNoop(const char* name) {
  SCOPED_TRACE(name);
  auto r = Filled<T>(0x6B);
  set_ineffective_values(r.get());
  auto expected = Filled<T>(0);
  // These aliases write shift 2 to components 0 to 3, clip_min 1 to components 0 to 5, and
  // output_resolution 12; every other byte must be zero.
  expected->Shift_val_comp_0 = expected->Shift_val_comp_1 = expected->Shift_val_comp_2 = 2;
  expected->Shift_val_comp_3 = 2;
  expected->Clip_min_comp_0 = expected->Clip_min_comp_1 = expected->Clip_min_comp_2 = 1;
  expected->Clip_min_comp_3 = expected->Clip_min_comp_4 = expected->Clip_min_comp_5 = 1;
  expected->output_resolution = 12;
  EXPECT_EQ(FirstDifference(r.get(), expected.get(), sizeof(T)), sizeof(T));
}

TEST(PrecisionAdapterRecords, EspaNoopRecordsAreZeroButForFourAliases) {
  ExpectAllZeroNoop<jeb_rux_isp_espa_1_0_t>("espa_1_0");
  ExpectAllZeroNoop<jeb_rux_isp_espa_1_1_t>("espa_1_1");
  ExpectAllZeroNoop<jeb_rux_isp_espa_isa_bayer_a_t>("espa_isa_bayer_a");
  ExpectAllZeroNoop<jeb_rux_isp_espa_isa_yuv_a_t>("espa_isa_yuv_a");
  ExpectAllZeroNoop<jeb_rux_isp_espa_psa_h_t>("espa_psa_h");
  // espa_isa_wb appears in both tables: its defaults have shift 0 and clip_min 1, while its no-op
  // record has shift 2.
  ExpectShiftedNoop<jeb_rux_isp_espa_isa_ir_md_t>("espa_isa_ir_md");
  ExpectShiftedNoop<jeb_rux_isp_espa_isa_sis_a_t>("espa_isa_sis_a");
  ExpectShiftedNoop<jeb_rux_isp_espa_isa_sis_b_t>("espa_isa_sis_b");
  ExpectShiftedNoop<jeb_rux_isp_espa_isa_wb_t>("espa_isa_wb");
}

TEST(PrecisionAdapterRecords, Espa1_1AppendsThreeFieldsToEspa1_0) {
  // espa_1_1 shares espa_1_0's offset for Clip_max_val_5 and places range_reduction_en exactly
  // where espa_1_0 ends.
  EXPECT_EQ(offsetof(jeb_rux_isp_espa_1_1_t, Clip_max_val_5), offsetof(jeb_rux_isp_espa_1_0_t, Clip_max_val_5));
  EXPECT_EQ(offsetof(jeb_rux_isp_espa_1_1_t, range_reduction_en), sizeof(jeb_rux_isp_espa_1_0_t));
  auto r = Defaults<jeb_rux_isp_espa_1_0_t>();
  EXPECT_EQ(r->Clip_min_comp_5, 1);
  EXPECT_EQ(r->Clip_max_comp_5, 0);
}

// The columns of the pixel precision adapter family's defaults.
struct PixPrecDefaults {
  const char* name;
  int32_t inprec, outprec, minprec, isbayer, shiftval;
};

template <typename T>
void ExpectPixPrec(const PixPrecDefaults& e) {
  SCOPED_TRACE(e.name);
  auto r = Defaults<T>();
  EXPECT_EQ(r->m_pixinprec, e.inprec);
  EXPECT_EQ(r->m_pixoutprec, e.outprec);
  EXPECT_EQ(r->m_pixminprec, e.minprec);
  EXPECT_EQ(r->m_isbayer, e.isbayer);
  EXPECT_EQ(r->m_cliptous, 0);
  EXPECT_EQ(r->m_shiftlen, 0);
  EXPECT_EQ(r->m_shiftval, e.shiftval);
  // The no-op values clear the last three fields and keep the precisions and the Bayer flag.
  r->m_pixinprec = 12;
  r->m_isbayer = 1;
  r->m_cliptous = 1;
  r->m_shiftlen = 1;
  r->m_shiftval = 7;
  set_ineffective_values(r.get());
  EXPECT_EQ(r->m_pixinprec, 12);
  EXPECT_EQ(r->m_isbayer, 1);
  EXPECT_EQ(r->m_pixoutprec, e.outprec);
  EXPECT_EQ(r->m_cliptous, 0);
  EXPECT_EQ(r->m_shiftlen, 0);
  EXPECT_EQ(r->m_shiftval, 0);
}

TEST(PrecisionAdapterRecords, PixelPrecisionFamilyDefaultsAndNoop) {
  // Only pregdc has a nonzero shift value, and only precropstills and post_sis set the Bayer flag.
  ExpectPixPrec<jeb_rux_isp_vmo_pixprecadapter_t>({"vmo_pixprecadapter", 14, 16, 16, 0, 0});
  ExpectPixPrec<jeb_rux_isp_vmo_pixprecadapter_postvcr_t>({"postvcr", 16, 16, 16, 0, 0});
  ExpectPixPrec<jeb_rux_isp_vmo_pixprecadapter_precropstills_t>({"precropstills", 16, 16, 16, 1, 0});
  ExpectPixPrec<jeb_rux_isp_vmo_pixprecadapter_pregdc_t>({"pregdc", 14, 13, 13, 0, 1});
  ExpectPixPrec<jeb_rux_isp_pixprecadapter_post_sis_t>({"post_sis", 16, 16, 16, 1, 0});
  ExpectPixPrec<jeb_rux_isp_pixprecadapter_v2s_4_t>({"v2s_4", 16, 16, 16, 0, 0});
  ExpectPixPrec<jeb_rux_isp_spa_sis_a_t>({"spa_sis_a", 16, 14, 14, 0, 0});
}

TEST(PrecisionAdapterRecords, ValidateClampsToTheStatedRanges) {
  using E0 = jeb_rux_isp_espa_1_0_t;
  // The offset and clip value fields have a lower bound of -32767 rather than -32768,
  // Clip_max_val_5 is capped at 32767, and Shift_val_comp_3 is capped at 7.
  const Clamp e0[] = {
      RUX_CLAMP(E0, Offset_comp_0, -32768, -32767),
      RUX_CLAMP(E0, Clip_min_val_0, -32768, -32767),
      RUX_CLAMP(E0, Clip_max_val_5, 32768, 32767),
      RUX_CLAMP(E0, Shift_val_comp_3, 8, 7),
  };
  ExpectClamps(&Validate_espa_1_0, e0);
  using E1 = jeb_rux_isp_espa_1_1_t;
  // output_resolution is capped at 12 in espa_1_1 and in espa_psa_h alike.
  const Clamp e1[] = {
      RUX_CLAMP(E1, output_resolution, 13, 12),
      RUX_CLAMP(E1, Offset_comp_5, -32768, -32767),
  };
  ExpectClamps(&Validate_espa_1_1, e1);
  using Psa = jeb_rux_isp_espa_psa_h_t;
  const Clamp psa[] = {RUX_CLAMP(Psa, output_resolution, 13, 12)};
  ExpectClamps(&Validate_espa_psa_h, psa);
  using Pp = jeb_rux_isp_vmo_pixprecadapter_t;
  // m_pixinprec is bounded on both sides, from 12 to 16. m_pixminprec has a lower bound of 8, and
  // m_shiftval is capped at 7.
  const Clamp pp[] = {
      RUX_CLAMP(Pp, m_pixinprec, 11, 12),
      RUX_CLAMP(Pp, m_pixinprec, 17, 16),
      RUX_CLAMP(Pp, m_pixminprec, 7, 8),
      RUX_CLAMP(Pp, m_shiftval, 8, 7),
  };
  ExpectClamps(&Validate_vmo_pixprecadapter, pp);
  using Sis = jeb_rux_isp_spa_sis_a_t;
  // spa_sis_a raises m_pixoutprec to at least 12; its default of 14 is in range.
  const Clamp sis[] = {RUX_CLAMP(Sis, m_pixoutprec, 11, 12)};
  ExpectClamps(&Validate_spa_sis_a, sis);
}

}  // namespace
