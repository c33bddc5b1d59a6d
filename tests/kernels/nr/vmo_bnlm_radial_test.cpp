// vmo_bnlm: the radial geometry from the resolution history and the radial part without shading
// results. Expected values are worked out by hand in the comments.
#include <gtest/gtest.h>

#include "kernels/nr/vmo_bnlm_fixture.h"

namespace vmo_bnlm_test {
namespace {

struct RadialCase {
  std::string name;
  jeb_isp_vmo_resolution_info history;
  int32_t rx, rxsqr, ry, rysqr, frame_width;
};

TEST(VmoBnlm, RadialGeometryFromTheResolutionHistory) {
  const std::vector<RadialCase> cases = {
      // No crop, ratio 1: (0 - 960) and (0 - 540); output width 1920.
      {"full frame", rux_test::make_resolution(1920, 1080, 1920, 1080), -960, 921600, -540, 291600, 1920},
      // Output width 0: ratios 0 and 1, mean 0.5; rx = -960 * 0.5, ry = -540 * 0.5; width 1920 * 0.5.
      {"no output width", rux_test::make_resolution(1920, 1080, 0, 1080), -480, 230400, -270, 72900, 960},
      // Crop 100 / 50 of 2000 x 1200 to 1800 x 1100, output 900 x 550: ratio 0.5;
      // (100 - 1000) * 0.5 = -450, (50 - 600) * 0.5 = -275.
      {"cropped half", rux_test::make_resolution(2000, 1200, 900, 550, {100, 50, 100, 50}), -450, 202500, -275, 75625,
       900},
  };
  for (RadialCase c : cases) {
    BnlmInputs in;
    in.lsca._maxRadius = 1023.0f;
    auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
    entry.metadata[0] = 1;  // luma gain 1
    entry.resolution_history = &c.history;
    jeb_rux_isp_vmo_bnlm_t r;
    ASSERT_EQ(in.run(&entry, &r), 0) << c.name;
    EXPECT_EQ(r.rad_enable, 1) << c.name;
    EXPECT_EQ((std::vector<int32_t>{r.m_rxinitial, r.m_rxsqrinitial, r.m_ryinitial, r.m_rysqrinitial, r.m_frame_width}),
              (std::vector<int32_t>{c.rx, c.rxsqr, c.ry, c.rysqr, c.frame_width}))
        << c.name;
    // Zero shading polynomials: every curve is 1 / sqrt(0 + 1) = 1. The detail and noise tables
    // encode 1.0 (1 - 1 + 1), the power table the halved 0.5 (1 - 1 + 2^-1); x 0 is written 1
    // and the last knot lies on radius 1023.
    EXPECT_EQ(vec(r.m_detail_radial_lut_f1), std::vector<int32_t>(12, 1)) << c.name;
    EXPECT_EQ(vec(r.m_detail_radial_lut_s3), std::vector<int32_t>(12, 0)) << c.name;
    EXPECT_EQ(vec(r.m_sig_n_rad_lut_s3), std::vector<int32_t>(12, 0)) << c.name;
    EXPECT_EQ(vec(r.m_radial_power_lut_s3), std::vector<int32_t>(12, 1)) << c.name;
    EXPECT_EQ(vec(r.m_radial_power_lut_s2), std::vector<int32_t>(12, 0)) << c.name;
    EXPECT_EQ(r.m_detail_radial_lut_v[0], 1) << c.name;
    EXPECT_EQ(r.m_detail_radial_lut_v[11], 1023) << c.name;
    EXPECT_EQ(r.m_radial_power_lut_v[11], 1023) << c.name;
  }
}

TEST(VmoBnlm, RadialPartWithoutShadingResultsWritesOnlyTheBypass) {
  BnlmInputs in;
  in.with_lsca = false;
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 0);
  entry.resolution_history = &history;
  jeb_rux_isp_vmo_bnlm_t r;
  rux_test::poison(r);
  rux_test::LogCapture log;
  EXPECT_EQ(in.run(&entry, &r), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 0);
  EXPECT_EQ(log.lines()[0].text, "JEBRUX: ERROR: BNLM: lens shading analysis results not found!");
  EXPECT_EQ(r.m_bypass, 1);
  r.m_bypass = rux_test::kUntouched;
  EXPECT_EQ(rux_test::first_touched(&r, sizeof r), sizeof r);
  // rad_enable 0: the shading results are not needed.
  in.bnlm.rad_enable = 0;
  EXPECT_EQ(in.run(&entry, &r), 0);
  EXPECT_EQ(r.rad_enable, 0);
  EXPECT_EQ(r.m_frame_width, 1920);
}

}  // namespace
}  // namespace vmo_bnlm_test
