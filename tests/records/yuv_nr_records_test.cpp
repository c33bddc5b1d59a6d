// YUV noise reduction records: the defaults, no-op values and ranges their definitions state.
#include "rux/records/isp/yuv_nr.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/isp_record_helpers.h"

namespace {

using namespace isp_helpers;

// The no-op clears jbl_sigma_y, jbl_sigma_u and rad_en but leaves jbl_sigma_v and rad_nf as set,
// and it rewrites noise_beta and lpf_coefs to fixed tables whatever they held, as the edits made
// before it show.
TEST(YuvNrRecords, VcudNoopClearsTheSigmasAndRestoresBetaAndLowPass) {
  auto r = Defaults<jeb_rux_isp_vmo_vcud_t>();
  EXPECT_EQ(r->cu_noise_x_points[6], 0);
  r->noise_beta[3] = -7;
  r->lpf_coefs[0] = 12;
  r->jbl_sigma_v = 300;
  r->rad_nf = 5;
  set_ineffective_values(r.get());
  EXPECT_EQ(r->jbl_sigma_y, 0);
  EXPECT_EQ(r->jbl_sigma_u, 0);
  EXPECT_EQ(r->jbl_sigma_v, 300);
  EXPECT_EQ(r->rad_en, 0);
  EXPECT_EQ(r->rad_nf, 5);
  const int32_t beta[9] = {127, 0, 0, 64, 64, 0, 64, 0, 64};
  EXPECT_EQ(std::memcmp(r->noise_beta, beta, sizeof beta), 0);
  const int32_t lpf[6] = {1023, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(r->lpf_coefs, lpf, sizeof lpf), 0);
  EXPECT_EQ(r->cu_lcs_x_points[0], 0);
  EXPECT_EQ(r->jbl_center_loc, 1);
}

TEST(YuvNrRecords, ReciprocalSquareRootTableIsCappedAt255) {
  auto r = Defaults<jeb_rux_isp_vmo_xnr4_m_t>();
  // Entries follow 256 over the square root of the index, rounded: index 2 gives 181.02, so 181,
  // and index 63 gives 32.25, so 32; index 1 would give 256 and index 0 no finite value, and both
  // hold 255.
  EXPECT_EQ(r->one_div_64_lut[0], 255);
  EXPECT_EQ(r->one_div_64_lut[1], 255);
  EXPECT_EQ(r->one_div_64_lut[2], 181);
  EXPECT_EQ(r->one_div_64_lut[4], 128);
  EXPECT_EQ(r->one_div_64_lut[16], 64);
  EXPECT_EQ(r->one_div_64_lut[63], 32);
  EXPECT_EQ(std::memcmp(r->lpf_mf_coef_y, r->lpf_mf_coef_c, sizeof r->lpf_mf_coef_y), 0);
  EXPECT_EQ(r->lpf_mf_coef_y[24], 24);
}

TEST(YuvNrRecords, TwoBandRecordsBeginWithTheOneBandRecord) {
  auto m = Defaults<jeb_rux_isp_vmo_xnr4_m_t>();
  auto mh = Defaults<jeb_rux_isp_vmo_xnr4_mh_t>();
  auto dss = Defaults<jeb_rux_isp_xnr_dss_t>();
  // The added fields of both two-band records start at sizeof the one-band record, and their
  // leading bytes equal its defaults exactly.
  EXPECT_EQ(offsetof(jeb_rux_isp_vmo_xnr4_mh_t, jbl_hf_bypass_c), sizeof *m);
  EXPECT_EQ(offsetof(jeb_rux_isp_xnr_dss_t, lcs_th_low), sizeof *m);
  EXPECT_EQ(std::memcmp(mh.get(), m.get(), sizeof *m), 0);
  EXPECT_EQ(std::memcmp(dss.get(), m.get(), sizeof *m), 0);
  EXPECT_EQ(mh->jbl_hf_bypass_c, 1);
  EXPECT_EQ(mh->blend_hf_power_c, 32767);
  EXPECT_EQ(dss->blend_hf_power_y, 32767);
  // The no-op clears the added jbl_hf_bypass_c as well and leaves the whole mh record zero.
  set_ineffective_values(mh.get());
  EXPECT_EQ(mh->jbl_hf_bypass_c, 0);
  auto zero = Filled<jeb_rux_isp_vmo_xnr4_mh_t>(0);
  EXPECT_EQ(FirstDifference(mh.get(), zero.get(), sizeof *mh), sizeof *mh);
}

TEST(YuvNrRecords, ValidateClampsToTheStatedRanges) {
  using M = jeb_rux_isp_vmo_xnr4_m_t;
  // Here noise_beta_y_0 tops out at 2048, noise_beta_v_2 starts at -2047, rad_center_x tops out at
  // 16384, one_div_64_lut[5] at 256 and rad_exp at 23.
  const Clamp m[] = {
      RUX_CLAMP(M, noise_beta_y_0, 2049, 2048),
      RUX_CLAMP(M, noise_beta_v_2, -2048, -2047),
      RUX_CLAMP(M, rad_center_x, 16385, 16384),
      RUX_CLAMP_AT(M, one_div_64_lut, 5, 257, 256),
      RUX_CLAMP(M, rad_exp, 24, 23),
  };
  ExpectClamps(&Validate_vmo_xnr4_m, m);
  using Mh = jeb_rux_isp_vmo_xnr4_mh_t;
  const Clamp mh[] = {
      RUX_CLAMP(Mh, noise_beta_y_0, 2049, 2048),
      RUX_CLAMP(Mh, lcs_th_high_delta, -32768, -32767),
      RUX_CLAMP_AT(Mh, xcu_lcs_x, 32, 32768, 32767),
  };
  ExpectClamps(&Validate_vmo_xnr4_mh, mh);
  using Vcud = jeb_rux_isp_vmo_vcud_t;
  const Clamp vcud[] = {
      RUX_CLAMP(Vcud, chm_gain, 6, 5),
      RUX_CLAMP(Vcud, chm_offset_u, -256, -255),
      RUX_CLAMP_AT(Vcud, cu_noise_slopes, 0, -256, -255),
  };
  ExpectClamps(&Validate_vmo_vcud, vcud);
}

}  // namespace
