// Spatially varying exposure records: the defaults, no-op values and ranges their definitions
// state.
#include "rux/records/isp/sve.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// Starting from defaults the no-op changes nothing; after enable is set to 1 the no-op restores
// the defaults exactly, so it writes enable alone, to the same value the default has.
TEST(SveRecords, Sve1_0NoopTouchesTheEnableAlone) {
  auto r = Defaults<jeb_rux_isp_sve_1_0_t>();
  auto before = CopyOf(*r);
  set_ineffective_values(r.get());
  EXPECT_EQ(FirstDifference(r.get(), before.get(), sizeof *r), sizeof *r);
  r->enable = 1;
  set_ineffective_values(r.get());
  EXPECT_EQ(FirstDifference(r.get(), before.get(), sizeof *r), sizeof *r);
}

// The 1.1 no-op leaves every byte zero, including the non-zero defaults checked first.
TEST(SveRecords, Sve1_1NoopIsAllZero) {
  auto r = Defaults<jeb_rux_isp_sve_1_1_t>();
  EXPECT_EQ(r->max_saturation_val, 32767);
  EXPECT_EQ(r->wb_multiplied_etr[15], 16384);
  EXPECT_EQ(r->rad_lut_4_channels[255], 64);
  EXPECT_EQ(r->enable_four_cell, 1);
  set_ineffective_values(r.get());
  auto zero = Filled<jeb_rux_isp_sve_1_1_t>(0);
  EXPECT_EQ(FirstDifference(r.get(), zero.get(), sizeof *r), sizeof *r);
}

TEST(SveRecords, DefaultCurvesRiseToTheTopAtTheSecondKnot) {
  auto r = Defaults<jeb_rux_isp_sve_1_0_t>();
  // The blend curve reaches 1048575 at its second knot and stays there, so only the first segment
  // has a slope, 32.
  const int32_t blend_x[4] = {0, 1048575, 1048575, 1048575};
  const int32_t blend_slope[3] = {32, 0, 0};
  EXPECT_EQ(std::memcmp(r->cu_blend_x, blend_x, sizeof blend_x), 0);
  EXPECT_EQ(std::memcmp(r->cu_blend_slope, blend_slope, sizeof blend_slope), 0);
  EXPECT_EQ(r->cu_compression_x[7], 1048575);
  EXPECT_EQ(r->cu_compression_slope[0], 32);
  EXPECT_EQ(r->cu_compression_slope[6], 0);
  // Version 1.1 extends 1.0: enable_four_cell, its first new field, starts right where 1.0 ends.
  EXPECT_EQ(offsetof(jeb_rux_isp_sve_1_1_t, enable_four_cell), sizeof(jeb_rux_isp_sve_1_0_t));
}

TEST(SveRecords, ValidateClampsToTheStatedRanges) {
  using S = jeb_rux_isp_sve_1_0_t;
  // signal_detector_gain is symmetric at ±7, and wb_etr_post_noise_beta0[0] tops out at
  // 1073741823, one below 2^30.
  const Clamp cases[] = {
      RUX_CLAMP(S, signal_detector_gain, 8, 7),
      RUX_CLAMP(S, signal_detector_gain, -8, -7),
      RUX_CLAMP(S, short_blur_sow_th, 1282, 1281),
      RUX_CLAMP_AT(S, interp_kernels_arr, 10, 37, 36),
      RUX_CLAMP(S, max_resolution_quantization_th, -1048577, -1048576),
      RUX_CLAMP_AT(S, wb_etr_post_noise_beta0, 0, 1073741824, 1073741823),
  };
  ExpectClamps(&Validate_sve_1_0, cases);
  using S1 = jeb_rux_isp_sve_1_1_t;
  const Clamp s1[] = {RUX_CLAMP_AT(S1, four_cell_pattern, 15, 65536, 65535)};
  ExpectClamps(&Validate_sve_1_1, s1);
}

}  // namespace
