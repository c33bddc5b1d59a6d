// Multi-frame compositing records: the defaults, no-op values and ranges their definitions state.
#include "rux/records/isp/multi_frame.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

TEST(MultiFrameRecords, ExyNoopRecordIsZero) {
  auto r = Defaults<jeb_rux_isp_exy_t>();
  EXPECT_EQ(r->bypass, 1);
  EXPECT_EQ(r->Coef[0], 25787);
  EXPECT_EQ(r->Coef[1], 3490);
  EXPECT_EQ(r->NS_shift, 3);
  set_ineffective_values(r.get());
  // The result is compared against an all-zero record, which shows the exy no-op writer zeroes
  // every field, bypass included; the zero record still validates.
  auto zero = Filled<jeb_rux_isp_exy_t>(0);
  EXPECT_EQ(FirstDifference(r.get(), zero.get(), sizeof *r), sizeof *r);
  EXPECT_TRUE(Validate_exy(r.get()));
}

TEST(MultiFrameRecords, MrcNoopKeepsTheRadialNoiseModel) {
  using Mrc = jeb_rux_isp_mrc_1_0_t;
  auto r = Defaults<Mrc>();
  EXPECT_EQ(r->nm_pow[0], 2048);
  EXPECT_EQ(r->nm_pow[16], 4096);
  EXPECT_EQ(r->nm_pow[32], 8192);
  EXPECT_EQ(r->nm_pow[48], 16384);
  // The no-op writer keeps the nm_pow table from the defaults and sets rx_initial, ry_initial and
  // nm_C_log_est_max to fixed values.
  set_ineffective_values(r.get());
  EXPECT_EQ(r->rx_initial, 1920);
  EXPECT_EQ(r->ry_initial, 1080);
  EXPECT_EQ(r->nm_pow[48], 16384);
  EXPECT_EQ(r->nm_C_log_est_max, 32661);
  // All eight listed fields become 0, and the no-op record passes validation as written.
  for (int32_t v : {r->bypass, r->reference_image_bittage, r->std_thr_info, r->motion_magnitude_platau, r->co_var_gain,
                    r->max_normed_sad, r->input_bpp, r->output_bpp}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(r->full_res_neighbor_bias_LUT[17], 0);
  EXPECT_TRUE(Validate_mrc_1_0(r.get()));
}

TEST(MultiFrameRecords, ValidateClampsToTheStatedRanges) {
  using Mrc = jeb_rux_isp_mrc_1_0_t;
  // Each row stores one step past a bound and expects the bound back. For example, the three frac
  // fields have a lower bound of 1, rx_initial tops out at 8191, and ry_initial has a lower bound
  // of -8192.
  const Clamp cases[] = {
      RUX_CLAMP(Mrc, low_res_search_range_y, 6, 5),
      RUX_CLAMP(Mrc, low_res_search_range_x, 9, 8),
      RUX_CLAMP(Mrc, nm_lut_frac, 0, 1),
      RUX_CLAMP(Mrc, nm_idx_frac, 0, 1),
      RUX_CLAMP(Mrc, nm_pow_frac, 0, 1),
      RUX_CLAMP(Mrc, rx_initial, 8192, 8191),
      RUX_CLAMP(Mrc, ry_initial, -8193, -8192),
      RUX_CLAMP(Mrc, nm_Y_log_est_min, -1, 0),
  };
  ExpectClamps(&Validate_mrc_1_0, cases);
  using Exy = jeb_rux_isp_exy_t;
  const Clamp exy[] = {RUX_CLAMP(Exy, NS_shift, 8, 7)};
  ExpectClamps(&Validate_exy, exy);
}

}  // namespace
