// Second-generation defect pixel correction records: the defaults, no-op values and ranges their
// definitions state.
#include "rux/records/isp/defect_gen2.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"
#include "support/log_capture.h"

namespace {

using namespace isp_helpers;
using Dpc = jeb_rux_isp_dpc_2_0_t;
using GdDpc = jeb_rux_isp_gd_dpc_2_1_t;

// Each of the 16 positions of g_locations_for_sve owns a group of 24 pmasks entries: a position
// holding 1 gets sve_group and one holding 0 gets other_group. So position 0 starts at pmasks[0]
// with sve_group, and position 1 starts at pmasks[24] with other_group.
TEST(DefectGen2Records, MasksFollowThePositionsOfTheSvePattern) {
  auto r = Defaults<Dpc>();
  const int32_t sve[16] = {1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1};
  EXPECT_EQ(std::memcmp(r->g_locations_for_sve, sve, sizeof sve), 0);
  const int32_t sve_group[24] = {10, 23, 9, 10, 25, 11, 22, 17, 15, 22, 31, 29,
                                 38, 23, 37, 38, 25, 39, 26, 17, 19, 26, 31, 33};
  const int32_t other_group[24] = {8,  17, 9,  8,  23, 15, 12, 17, 11, 12, 25, 19,
                                   25, 40, 33, 31, 40, 39, 31, 36, 37, 23, 36, 29};
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(std::memcmp(&r->pmasks[24 * k], sve[k] ? sve_group : other_group, sizeof sve_group), 0) << k;
  }
  auto gd = Defaults<GdDpc>();
  // gd_dpc_2_1 must carry the same default masks. The comparison runs over the size of dpc_2_0's
  // pmasks.
  EXPECT_EQ(std::memcmp(gd->pmasks, r->pmasks, sizeof r->pmasks), 0);
}

TEST(DefectGen2Records, RepeatedPatternsAndPositionDefaults) {
  auto r = Defaults<Dpc>();
  const int32_t afxoffset[8] = {30, 10, 15999, 0, 0, 10, 10, 0};
  // The 32 afxoffset defaults repeat an 8-value pattern, so afxoffset[9] equals afxoffset[1],
  // which is 10.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(r->afxoffset[i], afxoffset[i % 8]) << i;
  EXPECT_EQ(r->afyperiod[26], 16000);
  EXPECT_EQ(r->dmasks[0], 7);
  EXPECT_EQ(r->dmasks[24], 7);
  EXPECT_EQ(r->dmasks[47], 19);
  for (int32_t v : r->pelesttype) EXPECT_EQ(v, 1);
  const int32_t med[3] = {0, 1023, 0};
  EXPECT_EQ(std::memcmp(r->configunit_med_protection_slope, med, sizeof med), 0);
  EXPECT_EQ(std::memcmp(r->config_ridges_slope, med, sizeof med), 0);
  EXPECT_EQ(r->frame_width, 4208);
}

TEST(DefectGen2Records, Dpc2NoopWritesItsListedFields) {
  auto r = Defaults<Dpc>();
  auto before = CopyOf(*r);
  // The no-op writer changes the listed thresholds and flags and clears the sve positions. The
  // masks, frame_width and min_direction_sad_thr keep their defaults, and the result still passes
  // Validate.
  set_ineffective_values(r.get());
  EXPECT_EQ(r->bitreduceshift, 0);
  EXPECT_EQ(r->dynamicenable, 0);
  EXPECT_EQ(r->bypass, 1);
  EXPECT_EQ(r->sad1_thr, 0);
  EXPECT_EQ(r->sad2_thr, 0);
  EXPECT_EQ(r->pixel_diff_thr, 0);
  EXPECT_EQ(r->saturation_thr, 8);
  EXPECT_EQ(r->clamping_disable, 1);
  for (int32_t v : r->g_locations_for_sve) EXPECT_EQ(v, 0);
  EXPECT_EQ(std::memcmp(r->pmasks, before->pmasks, sizeof r->pmasks), 0);
  EXPECT_EQ(r->frame_width, 4208);
  EXPECT_EQ(r->min_direction_sad_thr, 82);
  EXPECT_TRUE(Validate_dpc_2_0(r.get()));
}

TEST(DefectGen2Records, GdDpcNoopClearsItsThreeEnables) {
  auto r = Defaults<GdDpc>();
  EXPECT_EQ(r->detail_pres, 128);
  auto before = CopyOf(*r);
  set_ineffective_values(r.get());
  EXPECT_EQ(r->global_enable, 0);
  EXPECT_EQ(r->gdc_enable, 0);
  EXPECT_EQ(r->dpc_enable, 0);
  // The three enables are zeroed in the copy by hand, so the whole-record comparison fails on any
  // other byte the no-op writer touches.
  before->global_enable = before->gdc_enable = before->dpc_enable = 0;
  EXPECT_EQ(FirstDifference(r.get(), before.get(), sizeof *r), sizeof *r);
}

TEST(DefectGen2Records, GdDpcPlacesTheDisparityFieldsFirst) {
  // green_pos and the four config units (4 + 3 + 3 twice, 8 + 7 + 7 twice) with detail_pres and
  // invscale take 268 bytes before the defect pixel fields.
  EXPECT_EQ(offsetof(GdDpc, afxoffset), 268u);
  // dpc_enable fills the record's last four bytes.
  EXPECT_EQ(offsetof(GdDpc, dpc_enable), sizeof(GdDpc) - 4);
}

TEST(DefectGen2Records, ValidateClampsToTheStatedRanges) {
  // pmasks elements are held to at most 48, both at index 100 and at 383, the last of the 16 × 24
  // entries. fix_dist stays within -1 to 0, and afxperiod[0] is raised from 1 to 2.
  const Clamp dpc[] = {
      RUX_CLAMP_AT(Dpc, configunit_med_protection_slope, 1, 2048, 1023),
      RUX_CLAMP_AT(Dpc, pmasks, 100, 48, 48),
      RUX_CLAMP_AT(Dpc, pmasks, 383, 49, 48),
      RUX_CLAMP(Dpc, fix_dist, 1, 0),
      RUX_CLAMP(Dpc, fix_dist, -2, -1),
      RUX_CLAMP(Dpc, fix_dist, -1, -1),
      RUX_CLAMP_AT(Dpc, afxperiod, 0, 1, 2),
  };
  ExpectClamps(&Validate_dpc_2_0, dpc);
  // For gd_dpc_2_1, lc_cu_y and detail_pres stop at 256, inv_lc_cu_y at 63 and invscale at 12.
  const Clamp gd[] = {
      RUX_CLAMP_AT(GdDpc, lc_cu_y, 2, 257, 256),
      RUX_CLAMP_AT(GdDpc, inv_lc_cu_y, 6, 64, 63),
      RUX_CLAMP(GdDpc, detail_pres, 257, 256),
      RUX_CLAMP(GdDpc, invscale, 13, 12),
  };
  ExpectClamps(&Validate_gd_dpc_2_1, gd);
}

TEST(DefectGen2Records, BoundedMaskCopyLogsNothing) {
  rux_test::LogCapture log;
  auto r = Defaults<Dpc>();
  // pmasks[0] is 10, the first sve_group entry, because g_locations_for_sve[0] is 1. Building the
  // record, masks included, must log nothing.
  EXPECT_EQ(r->pmasks[0], 10);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
