// vmo_bnlm: the tables of the record from the tuned curves and the fixed radial tables, and a detail
// scale of zero. Expected values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/vmo_bnlm_fixture.h"

namespace vmo_bnlm_test {
namespace {

// The checks of the record filled without an entry, one function per group of tables: kept out of
// line, as one function holding all of them takes the compiler's variable tracking very long.
using Record = jeb_rux_isp_vmo_bnlm_t;

[[gnu::noinline]] void expect_fixed_geometry_and_radial_tables(const Record& r) {
  EXPECT_EQ(r.m_bypass, 0);
  EXPECT_EQ(r.rad_enable, 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_rxinitial, r.m_rxsqrinitial, r.m_ryinitial, r.m_rysqrinitial}),
            (std::vector<int32_t>{-960, 921600, -540, 291600}));
  EXPECT_EQ(r.m_frame_width, 4208);
  const std::vector<int32_t> fixed_v{1, 6, 28, 68, 128, 209, 312, 437, 587, 760, 959, 1184};
  const std::vector<int32_t> fixed_f2{0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0};
  EXPECT_EQ(vec(r.m_detail_radial_lut_v), fixed_v);
  EXPECT_EQ(vec(r.m_detail_radial_lut_f1), std::vector<int32_t>(12, 1));
  EXPECT_EQ(vec(r.m_detail_radial_lut_f2), fixed_f2);
  EXPECT_EQ(vec(r.m_detail_radial_lut_s1), std::vector<int32_t>(12, 0));
  EXPECT_EQ(vec(r.m_detail_radial_lut_s2), (std::vector<int32_t>{0, 11, 8, 7, 6, 5, 5, 4, 4, 4, 3, 3}));
  EXPECT_EQ(vec(r.m_detail_radial_lut_s3), (std::vector<int32_t>{0, 13, 10, 12, 12, 8, 7, 7, 7, 6, 5, 7}));
  EXPECT_EQ(vec(r.m_sig_n_rad_lut_s3), (std::vector<int32_t>{0, 13, 10, 13, 14, 8, 7, 7, 8, 6, 5, 7}));
  EXPECT_EQ(vec(r.m_sig_n_rad_lut_v), fixed_v);
  EXPECT_EQ(vec(r.m_radial_power_lut_s1), (std::vector<int32_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(vec(r.m_radial_power_lut_s2), (std::vector<int32_t>{0, 12, 9, 8, 7, 6, 6, 5, 5, 5, 4, 4}));
  EXPECT_EQ(vec(r.m_radial_power_lut_s3), (std::vector<int32_t>{1, 14, 11, 14, 14, 9, 8, 8, 9, 7, 6, 8}));
  EXPECT_EQ(vec(r.m_radial_power_lut_f2), fixed_f2);
}

[[gnu::noinline]] void expect_flat_noise_tables(const Record& r) {
  // Flat inverse noise curves: 1 / sqrt(4) = 0.5 = 1 - 1 + 2^-1 and 1 / sqrt(1) = 1.0; the first
  // knot at x 0 is written 1 and the last on sample 1023.
  EXPECT_EQ(vec(r.m_mu_root_lut_s3), std::vector<int32_t>(12, 1));
  EXPECT_EQ(vec(r.m_mu_root_lut_f1), std::vector<int32_t>(12, 1));
  EXPECT_EQ(vec(r.m_mu_root_lut_s2), std::vector<int32_t>(12, 0));
  EXPECT_EQ(r.m_mu_root_lut_v[0], 1);
  EXPECT_EQ(r.m_mu_root_lut_v[11], 1023);
  EXPECT_EQ(vec(r.m_sad_norm_lut_s3), std::vector<int32_t>(12, 0));
  EXPECT_EQ(vec(r.m_sad_norm_lut_f1), std::vector<int32_t>(12, 1));

  EXPECT_EQ(vec(r.m_nl_th), (std::vector<int32_t>{30, 20, 10}));
  EXPECT_EQ(vec(r.m_ncandforavgpixel), (std::vector<int32_t>{1, 2, 3, 4}));
}

[[gnu::noinline]] void expect_detail_table(const Record& r) {
  // Detail table: x from the four points; y' = 1.5 - y / 100 for y = 100, 90, 80, 70, 60, 25, 18,
  // 12, 6, 0 is 0.5, 0.6, 0.7, 0.8, 0.9 and then 1 (capped): codes of 0.5, 0.625, 0.75, 0.75,
  // 0.875 and 1.0.
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_v), (std::vector<int32_t>{110, 130, 150, 170, 190, 312, 337, 362, 387, 387}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_f1), (std::vector<int32_t>{1, 0, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s1), (std::vector<int32_t>{0, 1, 0, 0, 0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s2), (std::vector<int32_t>{1, 3, 2, 2, 3, 1, 1, 1, 1, 1}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_f2), std::vector<int32_t>(10, 0));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s3), std::vector<int32_t>(10, 0));
}

[[gnu::noinline]] void expect_gaussian_table(const Record& r) {
  // Gaussian of R = 100 over 0 .. 250: starts at 1.0 (o = 1023) and ends at exp(-6.25) = 0.00193,
  // 31.6 units of 2^-14, nearest 32 = 2^-9 = 1 - 1 + 2^-9 (o = trunc(1023 / 512) = 1).
  EXPECT_EQ(r.m_exp_lut_v[0], 1);
  EXPECT_EQ(r.m_exp_lut_o[0], 1023);
  EXPECT_EQ(r.m_exp_lut_v[11], 250);
  EXPECT_EQ((std::vector<int32_t>{r.m_exp_lut_f1[11], r.m_exp_lut_f2[11], r.m_exp_lut_s1[11], r.m_exp_lut_s2[11],
                                  r.m_exp_lut_s3[11]}),
            (std::vector<int32_t>{1, 0, 0, 0, 9}));
  EXPECT_EQ(r.m_exp_lut_o[11], 1);
}

[[gnu::noinline]] void expect_flat_blend_tables(const Record& r) {
  // Blend tables flat at 0.5 / (alpha + 1) + 0.5: 0.75 (alpha 1), 0.6667 -> 0.625 = 2^-1 + 2^-3
  // (682.7 / 1024: 640 is nearer than 768; alpha 2), 0.625 (alpha 3), 0.6 -> 0.625 (alpha 4). Knots of a flat curve
  // every 1023 / 9 = 113.67 samples, on the sample after the target: 114, 228, (341|342), 455, 569, ...
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut1_f1[0], r.m_nl_lut1_s1[0], r.m_nl_lut1_s2[0]}),
            (std::vector<int32_t>{1, 0, 2}));
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut2_f1[5], r.m_nl_lut2_s1[5], r.m_nl_lut2_s2[5]}),
            (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut3_f1[9], r.m_nl_lut3_s1[9], r.m_nl_lut3_s2[9]}),
            (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut4_f1[2], r.m_nl_lut4_s1[2], r.m_nl_lut4_s2[2]}),
            (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ(r.m_nl_lut1_v[0], 1);
  EXPECT_EQ(r.m_nl_lut1_v[1], 114);
  EXPECT_EQ(r.m_nl_lut1_v[2], 228);
  EXPECT_EQ(r.m_nl_lut1_v[4], 455);
  EXPECT_EQ(r.m_nl_lut1_v[5], 569);
  EXPECT_EQ(r.m_nl_lut1_v[7], 796);
  EXPECT_EQ(r.m_nl_lut1_v[8], 910);
  EXPECT_EQ(r.m_nl_lut1_v[9], 1023);
  EXPECT_EQ(vec(r.m_nl_lut4_f2), std::vector<int32_t>(10, 0));
  EXPECT_EQ(vec(r.m_nl_lut4_s3), std::vector<int32_t>(10, 0));
}

[[gnu::noinline]] void expect_fixed_fields(const Record& r) {
  // Fixed fields and the two tuned thresholds.
  EXPECT_EQ(vec(r.div_unit_slope), (std::vector<int32_t>{-970, -870, -777, -692, -614, -543, -479, -420, -367, -319,
                                                         -276, -276, -276, -276, -276}));
  EXPECT_EQ(vec(r.div_unit_x), (std::vector<int32_t>{0, 3635, 7582, 11876, 16559, 21680, 27296, 33471, 40283, 47823,
                                                     56198, 65535, 65535, 65535, 65535, 65535}));
  EXPECT_EQ(vec(r.div_unit_y),
            (std::vector<int32_t>{1023, 969, 917, 866, 817, 769, 722, 677, 633, 591, 551, 551, 551, 551, 551}));
  EXPECT_EQ(vec(r.m_sortth), (std::vector<int32_t>{500, 871, 1242, 1613, 1984, 2355, 2726, 3468, 4210, 4952, 5694, 7548,
                                                   9032, 10516, 12000}));
  EXPECT_EQ(vec(r.m_matchqualitycands), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2}));
  for (const auto* a :
       {r.m_bcandshift1, r.m_ccandshift1, r.m_dcandshift1, r.m_bcandsubflag, r.m_ccandsubflag, r.m_dcandsubflag}) {
    EXPECT_EQ((std::vector<int32_t>(a, a + 4)), std::vector<int32_t>(4, 1));
  }
  for (const auto* a : {r.m_bcandshift2, r.m_ccandshift2, r.m_dcandshift2}) {
    EXPECT_EQ((std::vector<int32_t>(a, a + 4)), std::vector<int32_t>(4, 2));
  }
  EXPECT_EQ(vec(r.m_matchqualitymaxidx), std::vector<int32_t>(4, 3));
  EXPECT_EQ(vec(r.m_candconstellation), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(vec(r.m_sve_gain), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(vec(r.m_sve_shift), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ((std::vector<int32_t>{r.m_sve_groups, r.m_sve_enable, r.m_signglobal_shift1, r.m_signglobal_shift2,
                                  r.m_signglobal_sub_flag, r.m_statusetopleft, r.m_detailidxshiftleft}),
            (std::vector<int32_t>{0, 0, 1, 1, 0, 1, 2}));
  EXPECT_EQ(r.m_wmaxminth, 200);
  EXPECT_EQ(r.m_wsumminth, 300);
}

TEST(VmoBnlm, WithoutEntryTheFixedRadialTablesAndTheTunedCurves) {
  BnlmInputs in;
  jeb_rux_isp_vmo_bnlm_t r;
  rux_test::poison(r);
  ASSERT_EQ(in.run(nullptr, &r), 0);

  expect_fixed_geometry_and_radial_tables(r);
  expect_flat_noise_tables(r);
  expect_detail_table(r);
  expect_gaussian_table(r);
  expect_flat_blend_tables(r);
  expect_fixed_fields(r);
  // Every field written: a second fill gives the same record.
  jeb_rux_isp_vmo_bnlm_t alt;
  rux_test::poison(alt, rux_test::kUntouchedByteAlt);
  ASSERT_EQ(in.run(nullptr, &alt), 0);
  EXPECT_EQ(std::memcmp(&r, &alt, sizeof r), 0);
}

TEST(VmoBnlm, DetailScaleOfZeroCountsAsOne) {
  // A first detail y of 0 would divide by zero; it counts as 1. q = {0, 50, 25, 0} gives y = 0, 10,
  // 20, 30, 40, 25, 18, 12, 6, 0 and y' = 1.5 - y: 1.0 (capped) at both ends, 0 in between. The
  // Gaussian of R = 1 spans 0 .. 2.5.
  BnlmInputs in;
  const int32_t luty[4] = {0, 50, 25, 0};
  std::copy(luty, luty + 4, in.bnlm.sad_detailixluty);
  jeb_rux_isp_vmo_bnlm_t r;
  ASSERT_EQ(in.run(nullptr, &r), 0);
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s1), (std::vector<int32_t>{1, 14, 14, 14, 14, 14, 14, 14, 14, 1}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_s2), (std::vector<int32_t>{1, 14, 14, 14, 14, 14, 14, 14, 14, 1}));
  EXPECT_EQ(vec(r.m_sig_n_detail_lut_f1), (std::vector<int32_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_LE(r.m_exp_lut_v[11], 3);
  EXPECT_EQ(r.m_exp_lut_o[0], 1023);
}

}  // namespace
}  // namespace vmo_bnlm_test
