// Specific values of the kernel parameter records: no-op values that Validate clamps, and no-op
// values written over records holding other values. Every expected value is worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>

#include "isp_records_values_fixture.h"
#include "support/untouched.h"

namespace rux_test {
namespace {

// --- no-op values ------------------------------------------------------------------------------------

TEST(IspRecordValues, NoopValuesOutsideTheRangesAreClampedByValidate) {
  auto dol = DefaultRecord<jeb_rux_isp_dol_2_0_t>();
  set_ineffective_values(dol.get());
  EXPECT_FALSE(Validate_dol_2_0(dol.get()));
  EXPECT_EQ(dol->numExp, 1);
  for (const int32_t* array : {dol->wbGains, dol->combGains, dol->expRatio, dol->motionHi}) {
    EXPECT_EQ(array[0], 1);
    EXPECT_EQ(array[1], 0);
    EXPECT_EQ(array[3], 0);
  }

  auto stitch = DefaultRecord<jeb_rux_isp_hdr_stitch_1w_t>();
  set_ineffective_values(stitch.get());
  EXPECT_FALSE(Validate_hdr_stitch_1w(stitch.get()));
  for (int32_t value :
       {stitch->blend_maxblendval, stitch->dg_Yshift, stitch->dg_Yfactshift, stitch->ng_factor, stitch->cgl_R,
        stitch->cgl_Gr, stitch->cgl_Gb, stitch->cgl_B, stitch->cgs_R, stitch->cgs_Gr, stitch->cgs_Gb, stitch->cgs_B}) {
    EXPECT_EQ(value, 1);
  }
  EXPECT_EQ(stitch->dg_A, 1024);
  EXPECT_EQ(stitch->dg_Yfactoffset, 2048);
  EXPECT_EQ(stitch->dpc_enable, 32767);
  EXPECT_EQ(stitch->blend_hithr, 0);

  auto stats = DefaultRecord<jeb_rux_isp_hdrstats_1_t>();
  set_ineffective_values(stats.get());
  EXPECT_FALSE(Validate_hdrstats_1(stats.get()));
  for (int32_t size : {stats->rgbs_grid_width, stats->rgbs_grid_height, stats->hist_grid_width, stats->hist_grid_height,
                       stats->drc_grid_width, stats->drc_grid_height}) {
    EXPECT_EQ(size, 2);
  }

  auto burst = DefaultRecord<jeb_rux_isp_burst_isp_t>();
  set_ineffective_values(burst.get());
  EXPECT_FALSE(Validate_burst_isp(burst.get()));
  EXPECT_EQ(burst->analog_gain, 1);
  EXPECT_EQ(burst->num_channel, 4);

  auto gdc = DefaultRecord<jeb_rux_isp_gdc5_t>();
  set_ineffective_values(gdc.get());
  EXPECT_FALSE(Validate_gdc5(gdc.get()));
  EXPECT_EQ(gdc->projections_inv_f_pi, 16777);
}

TEST(IspRecordValues, NoopValuesOnRecordsHoldingOtherValues) {
  // vmo_blc_b clears the bypasses and the black levels and keeps the pattern type.
  jeb_rux_isp_vmo_blc_b_t blc;
  set_default_values(&blc);
  blc.cfa_type = 2;
  blc.bypass = 1;
  blc.fixobc00 = blc.fixobc12 = blc.fixobc33 = 100;
  set_ineffective_values(&blc);
  EXPECT_EQ(blc.cfa_type, 2);
  EXPECT_EQ(blc.bypass, 0);
  EXPECT_EQ(blc.dummy_bypass, 0);
  EXPECT_EQ(blc.fixobc00, 0);
  EXPECT_EQ(blc.fixobc12, 0);
  EXPECT_EQ(blc.fixobc33, 0);

  // vmo_gridbaseob keeps its geometry and zeroes all 65536 grid entries.
  auto grid = DefaultRecord<jeb_rux_isp_vmo_gridbaseob_t>();
  grid->blc_log2gridwidth = 5;
  grid->blc_table_width = 32;
  grid->blc_grid_tablec00[0] = grid->blc_grid_tablec21[4095] = grid->blc_grid_tablec33[77] = 9;
  set_ineffective_values(grid.get());
  EXPECT_EQ(grid->blc_log2gridwidth, 5);
  EXPECT_EQ(grid->blc_table_width, 32);
  EXPECT_EQ(grid->blc_grid_tablec00[0], 0);
  EXPECT_EQ(grid->blc_grid_tablec21[4095], 0);
  EXPECT_EQ(grid->blc_grid_tablec33[77], 0);

  // b2i_ds_1_0_0 restores the default triangle over arbitrary tables.
  jeb_rux_isp_b2i_ds_1_0_0_t ds;
  poison(ds);
  set_ineffective_values(&ds);
  EXPECT_EQ(ds.vkernel_LUT[1], 1007);
  EXPECT_EQ(ds.hkernel_LUT[62], 16);
  EXPECT_EQ(ds.input_height, 1);
  EXPECT_EQ(ds.enable, 0);

  // norm_lin_dss writes the identity ramp 0, 128, ..., 32768.
  jeb_rux_isp_norm_lin_dss_t lin;
  set_default_values(&lin);
  set_ineffective_values(&lin);
  EXPECT_EQ(lin.lut[1], 128);
  EXPECT_EQ(lin.lut[256], 32768);
  EXPECT_EQ(lin.lshift, 0);

  // gdc3 zeroes its block tables and sets its interpolation.
  auto gdc = DefaultRecord<jeb_rux_isp_gdc3_t>();
  gdc->luma_origin_x[0] = gdc->chroma_p3_y[10583] = 1234;
  set_ineffective_values(gdc.get());
  EXPECT_EQ(gdc->luma_origin_x[0], 0);
  EXPECT_EQ(gdc->chroma_p3_y[10583], 0);
  EXPECT_EQ(gdc->filter_size, 6);
  EXPECT_EQ(gdc->interpolation_type, 2);

  // The four-knot curves of dol_1_0 keep their values of 128 and lose their knots.
  auto dol = DefaultRecord<jeb_rux_isp_dol_1_0_t>();
  set_ineffective_values(dol.get());
  EXPECT_EQ(dol->cu_long_not_burnt_x[3], 0);
  EXPECT_EQ(dol->cu_long_not_burnt_y[0], 128);
  EXPECT_EQ(dol->cu_compression_slope[6], 32);
  EXPECT_EQ(dol->radiance_short_or_med_min_val_for_motion_vs_long[2], 1048575);
  EXPECT_EQ(dol->enable, 0);
}

}  // namespace
}  // namespace rux_test
