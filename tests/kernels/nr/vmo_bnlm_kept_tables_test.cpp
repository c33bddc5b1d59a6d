// vmo_bnlm: the tables a thread keeps between frames follow every input they are made of.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "kernels/nr/vmo_bnlm_fixture.h"

namespace vmo_bnlm_test {
namespace {

// The Gaussian table is kept by the detail scale and each blend table by its count, power and
// threshold, apart from the record: frames that move the gains, the blend powers and the detail
// scale back and forth on one thread give what a thread that has kept nothing gives.
TEST(VmoBnlm, KeptTablesFollowWhatTheyAreMadeOf) {
  struct Step {
    float wb_r;
    int32_t power, detail_scale, threshold;
  };
  const Step steps[] = {{1.0f, 32768, 100, 0},   {1.7f, 32768, 100, 0},  {1.7f, 40000, 100, 512},
                        {1.7f, 40000, 250, 512}, {1.0f, 32768, 100, 0},  {2.2f, 20000, 250, 1023},
                        {1.0f, 32768, 100, 0},   {1.7f, 40000, 250, 512}};
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
  entry.resolution_history = &history;
  for (const Step& step : steps) {
    BnlmInputs in;
    in.lsca._maxRadius = 1023.0f;
    in.wb.r = step.wb_r;
    in.bnlm.sad_detailixluty[0] = step.detail_scale;
    for (int k = 0; k < 4; ++k) {
      in.bnlm.blend_power[k] = step.power + 1000 * k;
      in.bnlm.blend_th[k] = step.threshold;
    }
    jeb_rux_isp_vmo_bnlm_t kept;
    jeb_rux_isp_vmo_bnlm_t fresh;
    std::memset(&kept, 0, sizeof kept);
    std::memset(&fresh, 0, sizeof fresh);
    ASSERT_EQ(in.run(&entry, &kept), 0);
    int32_t fresh_result = -1;
    std::thread([&] { fresh_result = in.run(&entry, &fresh); }).join();
    ASSERT_EQ(fresh_result, 0);
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0)
        << "r " << step.wb_r << " power " << step.power << " scale " << step.detail_scale;
  }
}

// The radial tables are kept by their polynomial, radius, gain and switches, and the inverse noise
// tables by their scaled coefficients, x range, exposure ratio, noise offset and threshold: frames
// that change one of these in place at a time, on one thread, give what a thread that has kept
// nothing gives.
TEST(VmoBnlm, KeptRadialAndNoiseTablesFollowWhatTheyAreMadeOf) {
  auto history = rux_test::make_resolution(1920, 1080, 1920, 1080);
  auto entry = rux_test::make_run_kernel(id::vmo_bnlm, 1);
  entry.resolution_history = &history;
  BnlmInputs in;
  in.lsca._maxRadius = 1023.0f;
  const float green[5] = {0.5f, 4e-3f, 6e-6f, 0.0f, 0.0f};
  const float gray[5] = {0.5f, 8e-3f, 4e-6f, 0.0f, 0.0f};
  for (int i = 0; i < 5; ++i) {
    in.lsca._polynomCoefficientsGreen[i] = green[i];
    in.lsca._polynomCoefficientsGray[i] = gray[i];
  }
  in.bnlm.nm_th = 100;
  in.bnlm.nm_offset = 300;
  in.exposure.exposure_ratios[0] = 4.0f;
  const std::function<void(BnlmInputs&)> changes[] = {
      [](BnlmInputs&) {},
      [](BnlmInputs& b) { b.lsca._polynomCoefficientsGreen[2] = 1.2e-5f; },
      [](BnlmInputs& b) { b.lsca._polynomCoefficientsGreen[3] = 1e-8f; },
      [](BnlmInputs& b) { b.lsca._polynomCoefficientsGray[3] = 2e-8f; },
      [](BnlmInputs& b) { b.bnlm.detailix_radgain = 40000; },
      [](BnlmInputs& b) { b.bnlm.blend_radgain = 60000; },
      [](BnlmInputs& b) { b.lsca._maxRadius = 1500.0f; },
      [](BnlmInputs& b) { b.bnlm.nm_offset = 900; },
      [](BnlmInputs& b) { b.bnlm.nm_th = 600; },
      [](BnlmInputs& b) { b.exposure.exposure_ratios[0] = 2.0f; },
      [](BnlmInputs& b) { b.bnlm.detailix_x_range[1] = 2047; },
      [](BnlmInputs& b) { b.bnlm.sad_mu_coeffs[2] = 131072; },
      [](BnlmInputs& b) { b.wb.gr = b.wb.gb = 1.25f; },
      [](BnlmInputs& b) { b.wb.r = 1.9f; },
      [](BnlmInputs& b) { b.wb.b = 1.6f; },
      [](BnlmInputs& b) { b.lsca._polynomCoefficientsGreen[2] = 6e-6f; },
  };
  int step = 0;
  for (const auto& change : changes) {
    change(in);
    jeb_rux_isp_vmo_bnlm_t kept;
    jeb_rux_isp_vmo_bnlm_t fresh;
    std::memset(&kept, 0, sizeof kept);
    std::memset(&fresh, 0, sizeof fresh);
    // Twice on this thread: the second call takes the record the first one kept.
    ASSERT_EQ(in.run(&entry, &kept), 0);
    ASSERT_EQ(in.run(&entry, &kept), 0);
    int32_t fresh_result = -1;
    std::thread([&] { fresh_result = in.run(&entry, &fresh); }).join();
    ASSERT_EQ(fresh_result, 0);
    EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << "step " << step;
    ++step;
  }
}

}  // namespace
}  // namespace vmo_bnlm_test
