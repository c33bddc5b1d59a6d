// Temporal noise reduction generation 6 and 7 records: the defaults, no-op values and ranges their
// definitions state.
#include "rux/records/isp/tnr6_7.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// The no-op writes 0 into input_width, below the smallest size validation accepts, so
// Validate_tnr7_cme_1_0 returns false while raising both width and height to 18; the next call
// finds nothing out of range and returns true.
TEST(Tnr67Records, CmeNoopSizesAreRaisedToTheirMinimum) {
  auto r = Defaults<jeb_rux_isp_tnr7_cme_1_0_t>();
  set_ineffective_values(r.get());
  EXPECT_EQ(r->input_width, 0);
  EXPECT_FALSE(Validate_tnr7_cme_1_0(r.get()));
  EXPECT_EQ(r->input_width, 18);
  EXPECT_EQ(r->input_height, 18);
  EXPECT_TRUE(Validate_tnr7_cme_1_0(r.get()));
}

// The no-op writers differ per record: both bc versions keep enable and clear gpu_mode, ims_1_1
// keeps enable but zeroes radial_start, ims_1_0 clears enable and nothing else, and blend turns
// its default enable of 1 into 0.
TEST(Tnr67Records, NoopWritersLeaveOrClearEnableAsStated) {
  auto bc0 = Defaults<jeb_rux_isp_tnr7_bc_1_0_t>();
  bc0->enable = 1;
  bc0->gpu_mode = 1;
  set_ineffective_values(bc0.get());
  EXPECT_EQ(bc0->enable, 1);
  EXPECT_EQ(bc0->gpu_mode, 0);

  auto bc1 = Defaults<jeb_rux_isp_tnr7_bc_1_1_t>();
  bc1->enable = 1;
  bc1->gpu_mode = 1;
  set_ineffective_values(bc1.get());
  EXPECT_EQ(bc1->enable, 1);
  EXPECT_EQ(bc1->gpu_mode, 0);

  auto ims1 = Defaults<jeb_rux_isp_tnr7_ims_1_1_t>();
  ims1->enable = 1;
  ims1->radial_start = 700;
  set_ineffective_values(ims1.get());
  EXPECT_EQ(ims1->enable, 1);
  EXPECT_EQ(ims1->radial_start, 0);

  auto ims0 = Defaults<jeb_rux_isp_tnr7_ims_1_0_t>();
  ims0->enable = 1;
  auto before = CopyOf(*ims0);
  set_ineffective_values(ims0.get());
  EXPECT_EQ(ims0->enable, 0);
  before->enable = 0;
  // A FirstDifference equal to the record size means no byte differs, so apart from enable the
  // no-op left ims_1_0 exactly as the copy taken before it.
  EXPECT_EQ(FirstDifference(ims0.get(), before.get(), sizeof *ims0), sizeof *ims0);

  auto blend = Defaults<jeb_rux_isp_tnr7_blend_1_0_t>();
  EXPECT_EQ(blend->enable, 1);
  set_ineffective_values(blend.get());
  EXPECT_EQ(blend->enable, 0);
}

// bc_1_1 keeps bc_1_0's fields at the same offsets, as the shared motion-level field shows, and
// adds global_protection_inv_num_pixels at byte 76.
TEST(Tnr67Records, Bc1_1AppendsOneFieldToBc1_0) {
  EXPECT_EQ(offsetof(jeb_rux_isp_tnr7_bc_1_1_t, global_protection_motion_level_user),
            offsetof(jeb_rux_isp_tnr7_bc_1_0_t, global_protection_motion_level_user));
  EXPECT_EQ(offsetof(jeb_rux_isp_tnr7_bc_1_1_t, global_protection_inv_num_pixels), 76u);
  auto r = Defaults<jeb_rux_isp_tnr7_bc_1_1_t>();
  EXPECT_EQ(r->tune_sensitivity, 39);
  EXPECT_EQ(r->global_protection_sensitivity_lut_slopes[1], 1170);
}

TEST(Tnr67Records, McNoopRecordIsTheDefaultRecord) {
  // Filling with 0x77 first means any byte the no-op skipped would still read 0x77, so matching
  // the defaults shows it writes the whole record, passThrough included.
  auto r = Filled<jeb_rux_isp_tnr7_mc_1_0_t>(0x77);
  set_ineffective_values(r.get());
  auto d = Defaults<jeb_rux_isp_tnr7_mc_1_0_t>();
  EXPECT_EQ(FirstDifference(r.get(), d.get(), sizeof *r), sizeof *r);
  EXPECT_EQ(r->passThrough, 1);
}

TEST(Tnr67Records, RmeNoopWritesSixFields) {
  auto r = Defaults<jeb_rux_isp_tnr7_rme_1_0_t>();
  set_ineffective_values(r.get());
  EXPECT_EQ(r->rme16_band_height, 4);
  EXPECT_EQ(r->rme16_n_iterations, 0);
  EXPECT_EQ(r->rme4_n_iterations, 0);
  EXPECT_EQ(r->rme16_median_enable, 0);
  EXPECT_EQ(r->rme4_median_enable, 0);
  EXPECT_EQ(r->rme_out_resample_enable, 0);
  EXPECT_EQ(r->rme_out_down_sample_enable, 1);
  EXPECT_EQ(r->rme16_image_width, 120);
}

TEST(Tnr67Records, SpatialBinsEndAtSeventeenthsOf4096) {
  auto r = Defaults<jeb_rux_isp_tnr7_spatial_1_0_t>();
  // Each bin is 4096 times k/17 rounded to nearest, for k from 1 to 16: 4096/17 is 240.9, giving
  // 241, and 8 times 4096/17 is 1927.5, giving 1928.
  const int32_t bins[16] = {241,  482,  723,  964,  1205, 1446, 1687, 1928,
                            2168, 2409, 2650, 2891, 3132, 3373, 3614, 3855};
  EXPECT_EQ(std::memcmp(r->lumaLUT_v_bins, bins, sizeof bins), 0);
  EXPECT_EQ(r->lumaLUT_v_limits[1], 4095);
}

TEST(Tnr67Records, Tnr6DefaultKernelsHoldOnlyTheirCentre) {
  auto r = Defaults<jeb_rux_isp_tnr_6_0_t>();
  // Index 12 is the centre of a 5 by 5 kernel and index 4 the centre of a 3 by 3 one, so each
  // default kernel holds 255 at its centre and 0 elsewhere.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(r->spatial_luma_kernel[i], i == 12 ? 255 : 0) << i;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(r->spatial_chroma_kernel[i], i == 4 ? 255 : 0) << i;
  const int32_t knots[6] = {0, 800, 1600, 2400, 3200, 4000};
  EXPECT_EQ(std::memcmp(r->sharpening_cu_x_points_noise_th, knots, sizeof knots), 0);
  EXPECT_EQ(r->sharpening_cu_b_points_noise_th[0], 0);
  EXPECT_EQ(r->sharpening_cu_b_points_pos_th[0], 1024);
  set_ineffective_values(r.get());
  auto zero = Filled<jeb_rux_isp_tnr_6_0_t>(0);
  EXPECT_EQ(FirstDifference(r.get(), zero.get(), sizeof *r), sizeof *r);
}

TEST(Tnr67Records, ScaleNoopSitsAtTheBottomOfTheSizesAndKeepsTheCurve) {
  auto r = Defaults<jeb_rux_isp_tnr_scale_1_0_t>();
  EXPECT_EQ(r->inWidth, 4608);
  // Six knots 819 apart, which is 4095/5, running from 0 to 4095.
  const int32_t x[6] = {0, 819, 1638, 2457, 3276, 4095};
  EXPECT_EQ(std::memcmp(r->cu_bit_reduce_x, x, sizeof x), 0);
  // inputShift and one slope are moved off their defaults so the no-op can be seen to leave them
  // alone while it disables the record and drops the sizes to 2 by 2.
  r->inputShift = -3;
  r->cu_bit_reduce_slope[2] = 77;
  set_ineffective_values(r.get());
  EXPECT_EQ(r->enable, 0);
  EXPECT_EQ(r->inWidth, 2);
  EXPECT_EQ(r->inHeight, 2);
  EXPECT_EQ(r->bitReductionBypass, 1);
  EXPECT_EQ(r->inputShift, -3);
  EXPECT_EQ(r->cu_bit_reduce_slope[2], 77);
  EXPECT_TRUE(Validate_tnr_scale_1_0(r.get()));
}

TEST(Tnr67Records, ValidateClampsToTheStatedRanges) {
  using Ims = jeb_rux_isp_tnr7_ims_1_0_t;
  // Each entry reads as field, value written and value expected after validation, the _AT form
  // adding an array index; here the slope spans -8191 to 0 and d_top_user[15] tops out at 16383.
  const Clamp ims[] = {
      RUX_CLAMP(Ims, mbd_stationary_mag_slope, 1, 0),
      RUX_CLAMP(Ims, mbd_stationary_mag_slope, -8192, -8191),
      RUX_CLAMP_AT(Ims, d_top_user, 15, 16384, 16383),
  };
  ExpectClamps(&Validate_tnr7_ims_1_0, ims);
  using Rme = jeb_rux_isp_tnr7_rme_1_0_t;
  // rme16_band_height spans 1 to 4, so the no-op's 4 is its top, and rme4_image_height starts at
  // 66.
  const Clamp rme[] = {
      RUX_CLAMP(Rme, rme16_band_height, 0, 1),
      RUX_CLAMP(Rme, rme16_band_height, 5, 4),
      RUX_CLAMP(Rme, rme4_image_height, 65, 66),
  };
  ExpectClamps(&Validate_tnr7_rme_1_0, rme);
  using Scale = jeb_rux_isp_tnr_scale_1_0_t;
  // inWidth tops out at 4672, inHeight starts at 2 and inputShift at -4.
  const Clamp scale[] = {
      RUX_CLAMP(Scale, inWidth, 4673, 4672),
      RUX_CLAMP(Scale, inHeight, 1, 2),
      RUX_CLAMP(Scale, inputShift, -5, -4),
  };
  ExpectClamps(&Validate_tnr_scale_1_0, scale);
  using Cme = jeb_rux_isp_tnr7_cme_1_0_t;
  const Clamp cme[] = {
      RUX_CLAMP(Cme, model_ax0, -32768, -32767),
      RUX_CLAMP(Cme, model_ax1, 8192, 8191),
  };
  ExpectClamps(&Validate_tnr7_cme_1_0, cme);
}

}  // namespace
