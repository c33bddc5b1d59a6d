// Phase-detection, motion and global-motion statistics records: the defaults, no-op values and
// ranges their definitions state.
#include "rux/records/isp/pdaf_motion_stats.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

TEST(PdafMotionStatsRecords, MotionNoopRecordsAreRaisedToTheirLowerBounds) {
  auto vmo = Defaults<jeb_rux_isp_vmo_dvsstatistics_t>();
  set_ineffective_values(vmo.get());
  // The no-op writer sets the ROI fields and zeroes kappa, but leaves the grid and block sizes out
  // of range, so validation fails and moves them to 2 and 5.
  EXPECT_EQ(vmo->feroi_x_start_l0, 3);
  EXPECT_EQ(vmo->feroi_y_end_l2, 5);
  EXPECT_EQ(vmo->kappa, 0);
  EXPECT_FALSE(Validate_vmo_dvsstatistics(vmo.get()));
  for (int32_t v : {vmo->grid_width_l0, vmo->grid_height_l0, vmo->grid_width_l1, vmo->grid_height_l1,
                    vmo->grid_width_l2, vmo->grid_height_l2}) {
    EXPECT_EQ(v, 2);
  }
  for (int32_t v : {vmo->block_width_l0, vmo->block_height_l0, vmo->block_width_l1, vmo->block_height_l1,
                    vmo->block_width_l2, vmo->block_height_l2}) {
    EXPECT_EQ(v, 5);
  }

  // The same fields in dvsstatistics_2 end at different bounds: each grid size moves to 1 and each
  // block size to 16.
  auto dvs2 = Defaults<jeb_rux_isp_dvsstatistics_2_t>();
  set_ineffective_values(dvs2.get());
  EXPECT_EQ(dvs2->feroi_x_end_l1, 5);
  EXPECT_FALSE(Validate_dvsstatistics_2(dvs2.get()));
  for (int32_t v : {dvs2->grid_width_l0, dvs2->grid_height_l0, dvs2->grid_width_l1, dvs2->grid_height_l1,
                    dvs2->grid_width_l2, dvs2->grid_height_l2}) {
    EXPECT_EQ(v, 1);
  }
  for (int32_t v : {dvs2->block_width_l0, dvs2->block_height_l0, dvs2->block_width_l1, dvs2->block_height_l1,
                    dvs2->block_width_l2, dvs2->block_height_l2}) {
    EXPECT_EQ(v, 16);
  }
}

TEST(PdafMotionStatsRecords, PafAliasWritesTheNoopRecordOf1_2) {
  // Both records start from the same 0x29 fill, so matching bytes prove that the pafstatistics_1_1
  // no-op writer produces exactly the pafstatistics_1_2 no-op record.
  auto alias = Filled<jeb_rux_isp_pafstatistics_1_1_t>(0x29);
  auto v12 = Filled<jeb_rux_isp_pafstatistics_1_2_t>(0x29);
  set_ineffective_values(alias.get());
  set_ineffective_values(v12.get());
  EXPECT_EQ(FirstDifference(alias.get(), v12.get(), sizeof *v12), sizeof *v12);
  EXPECT_EQ(alias->paf_en, 0);
  EXPECT_EQ(alias->block_width, 4);
  EXPECT_EQ(alias->block_height, 1);
  EXPECT_EQ(alias->min_shift, 0);
  EXPECT_EQ(alias->shift_steps, 1);
  EXPECT_EQ(alias->paf_shifter, 0);
  EXPECT_EQ(alias->pixels_per_line, 64);
  EXPECT_EQ(alias->int_prec, 1);
  EXPECT_EQ(alias->shading_coeff_r[191], 0);
  // The base writes nothing and keeps the defaults.
  auto base = Defaults<jeb_rux_isp_pafstatistics_1_t>();
  set_ineffective_values(base.get());
  EXPECT_EQ(base->block_width, 63);
  EXPECT_EQ(base->shading_coeff_l[0], 128);
}

TEST(PdafMotionStatsRecords, SmallNoopWriters) {
  auto gmv = Defaults<jeb_rux_isp_gmv_statistics_1_0_t>();
  set_ineffective_values(gmv.get());
  EXPECT_EQ(gmv->gmv_en, 0);
  EXPECT_EQ(gmv->is_first_frame, 1);

  auto pext = Defaults<jeb_rux_isp_pext_1_0_t>();
  // Non-default values are stored before the no-op call. The writer clears the four swap flags and
  // resets drop_period to 1, while pdaf_width and drop_pattern keep what was stored.
  pext->swapping1stbc = pext->swapping2ndcd = 1;
  pext->drop_period = 9;
  pext->pdaf_width = 2000;
  pext->drop_pattern[31] = 1;
  set_ineffective_values(pext.get());
  for (int32_t v : {pext->swapping1stbc, pext->swapping1stcd, pext->swapping2ndbc, pext->swapping2ndcd}) EXPECT_EQ(v, 0);
  EXPECT_EQ(pext->drop_period, 1);
  EXPECT_EQ(pext->pdaf_width, 2000);
  EXPECT_EQ(pext->drop_pattern[31], 1);
}

TEST(PdafMotionStatsRecords, ValidateClampsToTheStatedRanges) {
  using P12 = jeb_rux_isp_pafstatistics_1_2_t;
  // In pafstatistics_1_2, min_shift lies between -10 and 0, and input_bpp 5 is accepted, though
  // pafstatistics_1 caps it at 4.
  const Clamp p12[] = {
      RUX_CLAMP(P12, input_bpp, 5, 5),
      RUX_CLAMP(P12, min_shift, 1, 0),
      RUX_CLAMP(P12, min_shift, -11, -10),
  };
  ExpectClamps(&Validate_pafstatistics_1_2, p12);
  using P1 = jeb_rux_isp_pafstatistics_1_t;
  const Clamp p1[] = {
      RUX_CLAMP(P1, input_bpp, 5, 4),
      RUX_CLAMP(P1, skip_vertical_start, 16364, 16363),
      RUX_CLAMP_AT(P1, shading_coeff_r, 191, 256, 255),
  };
  ExpectClamps(&Validate_pafstatistics_1, p1);
  // pafstatistics_1_1 validates under pafstatistics_1's ranges, even though its no-op writer
  // matches pafstatistics_1_2.
  ExpectClamps(&Validate_pafstatistics_1_1, p1);
  using Vmo = jeb_rux_isp_vmo_dvsstatistics_t;
  // vmo and dvsstatistics_2 share field names but not ranges. kappa 16 passes only in vmo, and
  // match_shift 2 passes only in dvsstatistics_2. x_end_l2 reaches 65535 in vmo but stops at 4095
  // in dvsstatistics_2.
  const Clamp vmo[] = {
      RUX_CLAMP(Vmo, kappa, 16, 16),
      RUX_CLAMP(Vmo, match_shift, 2, 1),
      RUX_CLAMP(Vmo, x_end_l2, 65535, 65535),
  };
  ExpectClamps(&Validate_vmo_dvsstatistics, vmo);
  using Dvs2 = jeb_rux_isp_dvsstatistics_2_t;
  const Clamp dvs2[] = {
      RUX_CLAMP(Dvs2, kappa, 16, 15),
      RUX_CLAMP(Dvs2, match_shift, 2, 2),
      RUX_CLAMP(Dvs2, x_end_l2, 4096, 4095),
      RUX_CLAMP(Dvs2, block_width_l1, 129, 128),
  };
  ExpectClamps(&Validate_dvsstatistics_2, dvs2);
  using VmoPaf = jeb_rux_isp_vmo_pafstatistics_t;
  // paf_shift_step_size is capped at 3.
  const Clamp vmo_paf[] = {RUX_CLAMP(VmoPaf, paf_shift_step_size, 4, 3)};
  ExpectClamps(&Validate_vmo_pafstatistics, vmo_paf);
}

}  // namespace
