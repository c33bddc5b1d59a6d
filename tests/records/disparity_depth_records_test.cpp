// Disparity, stereo and depth records: the defaults, no-op values and ranges their definitions
// state.
#include "rux/records/isp/disparity_depth.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

TEST(DisparityDepthRecords, StereoDefaultsAndUnsignedRanges) {
  using Sdp = jeb_rux_isp_sdp_scp_t;
  auto r = Defaults<Sdp>();
  // en defaults to a uint32 with every bit set. The unsigned fields are compared as unsigned
  // values.
  EXPECT_EQ(r->en, 4294967295u);
  EXPECT_EQ(r->width, 1280u);
  EXPECT_EQ(r->raudiffthresholdblue, 1020u);
  EXPECT_EQ(r->data_range_lookup[16383], 0u);
  // For sdp_scp, width is held to 256 through 1280. So 4294967295 is read as a large unsigned
  // value and lowered to 1280; if it were read as -1 it would be raised to 256. en keeps any
  // value, including 0 and 12345.
  const Clamp cases[] = {
      RUX_CLAMP(Sdp, width, 255, 256),
      RUX_CLAMP(Sdp, width, 1281, 1280),
      RUX_CLAMP(Sdp, width, 4294967295LL, 1280),
      RUX_CLAMP(Sdp, minwesum, 2, 3),
      RUX_CLAMP(Sdp, raudiffthresholdred, 0, 1),
      RUX_CLAMP(Sdp, raudiffthresholdgreen, 1023, 1022),
      RUX_CLAMP(Sdp, raudiffthresholdblue, 0, 1),
      RUX_CLAMP(Sdp, diffthresholdred, 1023, 1022),
      RUX_CLAMP(Sdp, diffthresholdgreen, 0, 1),
      RUX_CLAMP(Sdp, diffthresholdblue, 1023, 1022),
      RUX_CLAMP(Sdp, en, 0, 0),
      RUX_CLAMP(Sdp, en, 12345, 12345),
      RUX_CLAMP_AT(Sdp, sub_pixel_lut, 4095, 32, 31),
      RUX_CLAMP_AT(Sdp, interest_lut, 0, 4294967295LL, 3),
  };
  ExpectClamps(&Validate_sdp_scp, cases);
}

// The no-op writer clears the three enables but leaves green_pos at 3, and the result passes
// Validate.
TEST(DisparityDepthRecords, ApplyCorrectionNoopKeepsTheGreenPosition) {
  auto r = Defaults<jeb_rux_isp_vmo_applycorrection_t>();
  set_ineffective_values(r.get());
  EXPECT_EQ(r->global_enable, 0);
  EXPECT_EQ(r->gdc_enable, 0);
  EXPECT_EQ(r->dpc_enable, 0);
  EXPECT_EQ(r->green_pos, 3);
  EXPECT_TRUE(Validate_vmo_applycorrection(r.get()));
}

TEST(DisparityDepthRecords, DepthNoopRecordIsTheDefaultRecord) {
  using X = jeb_rux_isp_x2i_md_1_0_t;
  // The record starts filled with 0xC3 bytes rather than defaults, yet after the no-op write it
  // equals the default record byte for byte. So this no-op writer writes every byte, and it writes
  // the defaults.
  auto r = Filled<X>(0xC3);
  set_ineffective_values(r.get());
  auto d = Defaults<X>();
  EXPECT_EQ(FirstDifference(r.get(), d.get(), sizeof(X)), sizeof(X));
  EXPECT_EQ(d->bypass, 1);
  EXPECT_EQ(d->ver_bin_bypass, 1);
  // One slope per cell of the 8 x 6 grid, then zeros.
  EXPECT_EQ(d->phase_vcm_mapping_slope[0], 273);
  EXPECT_EQ(d->phase_vcm_mapping_slope[47], 201);
  EXPECT_EQ(d->phase_vcm_mapping_slope[48], 0);
  EXPECT_EQ(d->phase_vcm_mapping_slope[255], 0);
  EXPECT_EQ(d->depth_lut_size, 187);
  EXPECT_EQ(d->depth_lut_values[0], 3303);
  EXPECT_EQ(d->depth_lut_values[70], 309);
  EXPECT_EQ(d->depth_lut_values[186], 96);
  // depth_lutbase_levels[1] is 13408 + 70 × 64 = 17888.
  EXPECT_EQ(d->depth_lutbase_levels[1], 13408 + 70 * 64);
}

TEST(DisparityDepthRecords, ValidateClampsToTheStatedRanges) {
  using D = jeb_rux_isp_vmo_disparity_t;
  // vmo_disparity accepts 256 in lc_cu_y and delta_cu_y. It caps the inverse arrays at 63,
  // invscale at 12 and detail_pres at 255, one below gd_dpc_2_1's cap for detail_pres.
  const Clamp disparity[] = {
      RUX_CLAMP_AT(D, lc_cu_y, 2, 256, 256),
      RUX_CLAMP_AT(D, delta_cu_y, 0, 256, 256),
      RUX_CLAMP_AT(D, inv_lc_cu_y, 0, 64, 63),
      RUX_CLAMP_AT(D, inv_delta_cu_y, 6, 64, 63),
      RUX_CLAMP(D, invscale, 13, 12),
      RUX_CLAMP(D, detail_pres, 256, 255),
  };
  ExpectClamps(&Validate_vmo_disparity, disparity);
  using X = jeb_rux_isp_x2i_md_1_0_t;
  // For x2i_md_1_0, min_shift lies in -63 through 0, shift_steps and mono_radius are at least 1,
  // and phase_vcm_mapping_slope elements are at least -4096.
  const Clamp x2i[] = {
      RUX_CLAMP(X, min_shift, 1, 0),
      RUX_CLAMP(X, min_shift, -64, -63),
      RUX_CLAMP(X, shift_steps, 0, 1),
      RUX_CLAMP(X, mono_radius, 0, 1),
      RUX_CLAMP_AT(X, phase_vcm_mapping_slope, 200, -4097, -4096),
  };
  ExpectClamps(&Validate_x2i_md_1_0, x2i);
}

}  // namespace
