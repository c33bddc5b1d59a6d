// Resampler, convolution scaler and motion estimation records: the defaults, no-op values and
// ranges their definitions state.
#include "rux/records/isp/resample_motion.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// The no-op values lie below these records' ranges, so one validation pass raises them and reports
// a change.
TEST(ResampleMotionRecords, NoopRecordsBelowTheirRangesFailValidation) {
  auto irs = Defaults<jeb_rux_isp_irs_1_0_t>();
  set_ineffective_values(irs.get());
  EXPECT_FALSE(Validate_irs_1_0(irs.get()));
  // coord_stride is raised to 1, its lowest allowed value.
  EXPECT_EQ(irs->coord_stride, 1);

  auto pme = Defaults<jeb_rux_isp_pme_1_0_t>();
  set_ineffective_values(pme.get());
  EXPECT_FALSE(Validate_pme_1_0(pme.get()));
  // Only element 0 of this array is raised in a single pass; elements 1 and 3 still hold 0 because
  // validation stops at the first bad element.
  EXPECT_EQ(pme->dest_block_size_max_y[0], 32);
  EXPECT_EQ(pme->dest_block_size_max_y[1], 0);
  EXPECT_EQ(pme->dest_block_size_max_y[3], 0);
  EXPECT_EQ(pme->dest_block_size_max_x, 128);
}

// Starting from 0x44 bytes rather than defaults shows that the tvs no-op writer sets every field
// it lists instead of leaving old values.
TEST(ResampleMotionRecords, TvsNoopWritesEveryField) {
  using Tvs = jeb_rux_isp_tvs_1_0_t;
  auto r = Filled<Tvs>(0x44);
  set_ineffective_values(r.get());
  for (int32_t v : {r->bypass, r->ds_bypass, r->metadata_bypass, r->ds_factor_hor_int, r->ds_factor_ver_int}) {
    EXPECT_EQ(v, 1);
  }
  EXPECT_EQ(r->input_frame_width, 65535);
  EXPECT_EQ(r->input_frame_height, 65535);
  for (int32_t v : r->csc_kernels) EXPECT_EQ(v, 1);
  for (int32_t v : r->conv_depth_kernels) EXPECT_EQ(v, 1);
  for (int32_t v : r->conv_point_kernels) EXPECT_EQ(v, 1);
  EXPECT_EQ(r->output_bpp_scale, 3);
  EXPECT_EQ(r->metadata_avg_factor, 128);
  EXPECT_EQ(r->metadata_avg_shift, 7);
  EXPECT_EQ(r->act_func_output_offset, 0);
  EXPECT_EQ(r->avg_weights[29], 0);
  EXPECT_EQ(r->conv_data_shift, 0);
}

// There are twelve 7-by-7 depth kernels of 49 entries each; entries 16, 17, 23 and 24 are rows 2
// and 3 by columns 2 and 3, a 2-by-2 box of ones.
TEST(ResampleMotionRecords, TvsDefaultKernels) {
  auto r = Defaults<jeb_rux_isp_tvs_1_0_t>();
  for (int block = 0; block < 12; ++block) {
    for (int e = 0; e < 49; ++e) {
      const bool box = e == 16 || e == 17 || e == 23 || e == 24;
      EXPECT_EQ(r->conv_depth_kernels[49 * block + e], box ? 1 : 0) << block << ":" << e;
    }
  }
  struct PointBlock {
    int block;
    int first_one;
  };
  // The 30-entry point kernels come in three groups of four blocks: blocks 0 to 3 hold ones at
  // entries 0 to 9, blocks 4 to 7 at 10 to 19, and blocks 8 to 11 at 20 to 29; the first and last
  // block of each group are checked.
  const PointBlock blocks[] = {{0, 0}, {3, 0}, {4, 10}, {7, 10}, {8, 20}, {11, 20}};
  for (const PointBlock& b : blocks) {
    for (int e = 0; e < 30; ++e) {
      EXPECT_EQ(r->conv_point_kernels[30 * b.block + e], e >= b.first_one && e < b.first_one + 10 ? 1 : 0)
          << b.block << ":" << e;
    }
  }
  EXPECT_EQ(r->act_func_output_offset, -256);
  EXPECT_EQ(r->cu_act_func_y[8], 292);
  auto pme = Defaults<jeb_rux_isp_pme_1_0_t>();
  EXPECT_EQ(pme->motion_complexity[0], 1);
  EXPECT_EQ(pme->motion_complexity[2175], 1);
  EXPECT_EQ(pme->homography_matrix_2[2], 65536);
}

// Each row gives a field (and an index for arrays), the value written and the value expected
// afterwards; rows whose two values match sit on a bound.
TEST(ResampleMotionRecords, ValidateClampsToTheStatedRanges) {
  using Pme = jeb_rux_isp_pme_1_0_t;
  const Clamp pme[] = {
      RUX_CLAMP_AT(Pme, homography_matrix_2, 0, 2147483647, 2147483647),
      RUX_CLAMP_AT(Pme, homography_matrix_2, 1, -2147483647, -2147483647),
      RUX_CLAMP_AT(Pme, homography_matrix_2, 2, -2147483648LL, -2147483647),
      RUX_CLAMP_AT(Pme, homography_matrix_0, 3, 4194304, 4194303),
      RUX_CLAMP_AT(Pme, motion_complexity, 2175, 4, 3),
      RUX_CLAMP(Pme, dest_block_size_max_x, 256, 255),
  };
  ExpectClamps(&Validate_pme_1_0, pme);
  using Tvs = jeb_rux_isp_tvs_1_0_t;
  const Clamp tvs[] = {
      RUX_CLAMP(Tvs, metadata_avg_shift, 6, 7),
      RUX_CLAMP(Tvs, csc_data_shift, -33, -32),
      RUX_CLAMP_AT(Tvs, conv_depth_kernels, 587, -128, -127),
  };
  ExpectClamps(&Validate_tvs_1_0, tvs);
  using Irs = jeb_rux_isp_irs_1_0_t;
  const Clamp irs[] = {
      RUX_CLAMP(Irs, coord_stride, 3, 2),
      RUX_CLAMP(Irs, unclipped_a_max, 524288, 524287),
  };
  ExpectClamps(&Validate_irs_1_0, irs);
}

}  // namespace
