// vmo_bnlm: bypass, manual control, tone-mapping boost, repeated calls and missing records. Expected
// values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/vmo_bnlm_fixture.h"

namespace vmo_bnlm_test {
namespace {

struct BypassCase {
  std::string name;
  int32_t enable;  // -1: no entry
  int32_t level;   // -1: no manual control
  int32_t tuned_bypass;
  int32_t bypass;
};

TEST(VmoBnlm, BypassAndDisabledKernelComputeEverythingElse) {
  const std::vector<BypassCase> cases = {
      {"tuned on", 1, -1, 0, 0},      {"tuned off", 1, -1, 1, 1},     {"entry disabled", 0, -1, 0, 1},
      {"manual level 0", 1, 0, 0, 1}, {"manual level 2", 1, 2, 1, 1}, {"no entry, level 0", -1, 0, 0, 1},
      {"no entry", -1, -1, 1, 1},
  };
  BnlmInputs reference_in;
  jeb_rux_isp_vmo_bnlm_t reference;
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
  entry.metadata[0] = 1;  // luma gain 1, as without an entry
  ASSERT_EQ(reference_in.run(&entry, &reference), 0);
  for (const BypassCase& c : cases) {
    BnlmInputs in;
    in.bnlm.bypass = c.tuned_bypass;
    in.with_control = c.level >= 0;
    in.control.level = c.level;
    entry.enable = c.enable;
    jeb_rux_isp_vmo_bnlm_t r;
    ASSERT_EQ(in.run(c.enable >= 0 ? &entry : nullptr, &r), 0) << c.name;
    EXPECT_EQ(r.m_bypass, c.bypass) << c.name;
    r.m_bypass = reference.m_bypass;
    EXPECT_EQ(std::memcmp(&r, &reference, sizeof r), 0) << c.name;
  }
}

TEST(VmoBnlm, ManualStrengthAndToneMappingBoostCapTheBlendPower) {
  auto blend_tables_equal = [](const jeb_rux_isp_vmo_bnlm_t& a, const jeb_rux_isp_vmo_bnlm_t& b) {
    return std::memcmp(a.m_nl_lut1_f1, b.m_nl_lut1_f1,
                       reinterpret_cast<const char*>(&a.m_nl_th) - reinterpret_cast<const char*>(a.m_nl_lut1_f1)) == 0;
  };
  // Strength 127 on a power of 65535/65536 passes 1 and is held at 1: the same tables as a power
  // of exactly 1.0 (65536) without manual control.
  BnlmInputs strong;
  for (int32_t& p : strong.bnlm.blend_power) p = 65535;
  strong.with_control = true;
  strong.control.level = 1;
  strong.control.strength = 127;
  BnlmInputs one;
  for (int32_t& p : one.bnlm.blend_power) p = 65536;
  jeb_rux_isp_vmo_bnlm_t a, b;
  ASSERT_EQ(strong.run(nullptr, &a), 0);
  ASSERT_EQ(one.run(nullptr, &b), 0);
  EXPECT_TRUE(blend_tables_equal(a, b));
  // Strength -128 takes 0.5 to 0 (held at 0): the same as a tuned power of 0.
  BnlmInputs weak;
  weak.with_control = true;
  weak.control.level = 2;
  weak.control.strength = -128;
  BnlmInputs zero;
  for (int32_t& p : zero.bnlm.blend_power) p = 0;
  ASSERT_EQ(weak.run(nullptr, &a), 0);
  ASSERT_EQ(zero.run(nullptr, &b), 0);
  EXPECT_TRUE(blend_tables_equal(a, b));

  // DRC 800 and 500 both boost by the cap 1.5; 0.5 * 1.5 = 0.75 is a power tuned 49152.
  BnlmInputs drc800;
  drc800.with_drc = true;
  drc800.drc->saturation_gain = 800;
  BnlmInputs tuned;
  for (int32_t& p : tuned.bnlm.blend_power) p = 49152;
  ASSERT_EQ(drc800.run(nullptr, &a), 0);
  ASSERT_EQ(tuned.run(nullptr, &b), 0);
  EXPECT_TRUE(blend_tables_equal(a, b));
  // DRC -500 halves: 0.5 * 0.5 = 0.25 is a power tuned 16384.
  drc800.drc->saturation_gain = -500;
  for (int32_t& p : tuned.bnlm.blend_power) p = 16384;
  ASSERT_EQ(drc800.run(nullptr, &a), 0);
  ASSERT_EQ(tuned.run(nullptr, &b), 0);
  EXPECT_TRUE(blend_tables_equal(a, b));
}

TEST(VmoBnlm, RepeatedCallsFollowEveryInput) {
  // Calls one after another on one thread, each changing one input: each record follows it.
  BnlmInputs in;
  in.lsca._maxRadius = 1023.0f;
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
  entry.metadata[0] = 1;
  entry.resolution_history = &history;
  jeb_rux_isp_vmo_bnlm_t r;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_bypass, r.m_wmaxminth, r.m_frame_width, r.m_detail_radial_lut_v[11]}),
            (std::vector<int32_t>{0, 200, 1920, 1023}));
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_bypass, r.m_wmaxminth, r.m_frame_width, r.m_detail_radial_lut_v[11]}),
            (std::vector<int32_t>{0, 200, 1920, 1023}));
  in.bnlm.wmaxminth = 201;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.m_wmaxminth, 201);
  entry.enable = 0;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.m_bypass, 1);
  entry.enable = 1;
  in.with_control = true;
  in.control.level = 0;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.m_bypass, 1);
  in.with_control = false;
  history.output_width = 1280;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_bypass, r.m_frame_width}), (std::vector<int32_t>{0, 1280}));
  in.lsca._maxRadius = 2047.0f;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.m_detail_radial_lut_v[11], 2047);
  // Exposure ratio 4 with nm_offset 16384: offset 16384 * 2 / 32767 = 1.00003 -> 1, taking the flat
  // 0.5 of the detail noise curve to 0 above nm_th (32767 by default: no sample above it).
  in.bnlm.nm_offset = 16384;
  in.bnlm.nm_th = 100;
  ASSERT_EQ(in.run(&entry, &r), 0);  // ratio 1: no offset, 0.5 = 1 - 1 + 2^-1
  EXPECT_EQ((std::vector<int32_t>{r.m_mu_root_lut_f1[11], r.m_mu_root_lut_f2[11], r.m_mu_root_lut_s1[11],
                                  r.m_mu_root_lut_s2[11], r.m_mu_root_lut_s3[11]}),
            (std::vector<int32_t>{1, 0, 0, 0, 1}));
  in.exposure.exposure_ratios[0] = 4.0f;
  ASSERT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ((std::vector<int32_t>{r.m_mu_root_lut_f1[11], r.m_mu_root_lut_f2[11], r.m_mu_root_lut_s1[11],
                                  r.m_mu_root_lut_s2[11], r.m_mu_root_lut_s3[11]}),
            (std::vector<int32_t>{0, 1, 14, 14, 14}));
  in.with_drc = true;
  in.drc->saturation_gain = 500;  // blend power 0.5 * 1.5 = 0.75: alpha 1 gives 0.25 / 2 + 0.75
  ASSERT_EQ(in.run(&entry, &r), 0);
  // 0.875 = 1 - 2^-3.
  EXPECT_EQ((std::vector<int32_t>{r.m_nl_lut1_f1[3], r.m_nl_lut1_s1[3], r.m_nl_lut1_s2[3]}),
            (std::vector<int32_t>{1, 0, 3}));
}

TEST(VmoBnlm, MissingRecordsAreRefused) {
  BnlmInputs in;
  EXPECT_EQ(in.run(nullptr, nullptr), -1);
  jeb_rux_isp_vmo_bnlm_t r;
  EXPECT_EQ(jeb_rux_compute_vmo_bnlm(nullptr, &in.wb, nullptr, nullptr, &in.luma, &in.ccm, nullptr, &in.exposure,
                                     nullptr, &r),
            -1);
}

}  // namespace
}  // namespace vmo_bnlm_test
