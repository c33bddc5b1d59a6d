// Local tone-mapping control kernels ltm_cd_1_0, ltm_fd_1_0, ltm_vrt_ctrl and vltm_1_0, and the
// global tone curve they derive from the tone map. Expected registers are worked out by hand in the
// comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp/ltm_drc.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/untouched.h"

namespace {

namespace id = rux::kernel_id;
using rux_test::kUntouched;

// Copies a fixed-size array into a vector so that gtest compares whole register arrays and prints
// every differing element. N is deduced from the array type, so a record field and an expected
// table of different lengths also fail.
template <typename T, std::size_t N>
std::vector<int32_t> values(const T (&a)[N]) {
  return std::vector<int32_t>(a, a + N);
}

// Tone map 4 i at entry i. Samples: 0, 4, 8, 12, then the rounded means 27, 52, 109, 228, 479, 927,
// 1529, 2548, 3955, 5907 ((20 + 24 + 36) / 3 = 26.67 -> 27, ...), and 8188 at the end.
// Norm y 1 (index 2: 0), norm x[13] 2, x[14] 10, slope[13] 3: d = 10 - 2 x 3 + 1 = 5.
// Normalised: round(v / 1 x 0.25) clamped to 1..255 -> 1, 1, (index 2: 8 x 255 -> 255), 3, 7, 13,
// 27, 57, 120, 232, 255, ...; last: round(8188 / 5 x 0.25) = 409 -> 255.
// Slopes with the knot spacings 16, 16, 16, 48, 96, 208, 432, 912, 1936, 2080, ...:
//   k 0: 0 -> y1 = round((0 + 1 + 1) / 2) = 1; k 1: 254 / 16 x 256 = 4064 -> y2 = (254 + 256) / 2 = 255;
//   k 2: -4032 -> y3 = (-252 + 258) / 2 = 3; k 3: ceil(4 / 48 x 256 = 21.3) = 22 -> y4 =
//   round((4.125 + 10) / 2) = 7; k 4: 16 -> 13; k 5: ceil(17.23) = 18 -> round(27.31) = 27;
//   k 6: 18 -> round(57.19) = 57; k 7: 18 -> round(120.56) = 121; k 8: ceil(14.68) = 15 ->
//   round(233.22) = 233; k 9: ceil(2.71) = 3 -> round(256.19) -> 255; then 0 and 255.
const int32_t kGtmY[14] = {1, 1, 255, 3, 7, 13, 27, 57, 121, 233, 255, 255, 255, 255};
// Slopes belong to the segments between the knots below. Entries 10 to 13 are 0 because the curve
// has reached 255 there and stays flat.
const int32_t kGtmSlopes[14] = {0, 4064, -4032, 22, 16, 18, 18, 18, 15, 3, 0, 0, 0, 0};
// There are 15 knots bounding the 14 segments of kGtmY and kGtmSlopes. Their differences (16, 16,
// 16, 48, 96, 208, 432, 912, 1936, 2080, ...) are the spacings used in the slope working above.
const int32_t kGtmKnots[15] = {0, 16, 32, 48, 96, 192, 400, 832, 1744, 3680, 5760, 10000, 15376, 23407, 32767};

// This is a template because the cd and fd tuning records both carry these same field names. It
// writes the normalisation curve that the hand working above assumes.
template <typename Tuning>
void set_norm(Tuning& t) {
  for (int i = 0; i < 14; ++i) t.cu_norm_y[i] = 1;
  // Entry 2 is zeroed to exercise a zero divisor. The working above expects that sample to
  // saturate at 255 rather than be divided.
  t.cu_norm_y[2] = 0;
  // These three values make the last segment's divisor d = 10 - 2 x 3 + 1 = 5. That divisor is
  // what sends the final sample 8188 to 409, which is then clamped to 255.
  t.cu_norm_x[13] = 2;
  t.cu_norm_x[14] = 10;
  t.cu_norm_slopes[13] = 3;
}

// Bundles one enabled ltm_cd_1_0 entry, its resolution, default cd and fd tuning, and a full 4 i
// tone map, so that each test only changes the fields it checks.
struct LtmInputs {
  // The output size 1920 x 1080 is what the records are expected to report as frame_width and
  // frame_height.
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4000, 3000, 1920, 1080);
  // The fd test reuses this entry and only swaps kernel_uuid.
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ltm_cd_1_0, 1, &resolution);
  rux::jeb_rux_algo_gamma_tone_map_t gtm{};
  rux::jeb_rux_algo_ltm_cd_1_0_t cd{};
  rux::jeb_rux_algo_ltm_fd_1_0_t fd{};
  // Tests pass this pointer rather than &gtm, so one case can set it to nullptr while gtm itself
  // stays filled.
  const rux::jeb_rux_algo_gamma_tone_map_t* gtm_ptr = &gtm;
  LtmInputs() {
    // The frame size in the records is taken from the resolution history, as the disabled-kernel
    // cases below show.
    entry.resolution_history = &resolution;
    rux::init(&gtm);
    rux::init(&cd);
    rux::init(&fd);
    // This fills all 2048 entries. The first test expects the derived curve, so rux::init must
    // leave a tone_map_lut_size the kernel accepts. Only the case that writes 1024 falls back to
    // the built-in samples.
    for (int i = 0; i < 2048; ++i) gtm.tone_map[i] = 4.0f * static_cast<float>(i);
    set_norm(cd);
    set_norm(fd);
  }
};

// LTM_Power_8 and cu_thr16_y[3] are copied from the tuning. LTM_Power_16 and the sqrt curve are
// not set here. The three gtm arrays come from the tone map through the working above.
TEST(LtmCd, TuningCurvesFixedCurvesAndTheGlobalToneCurve) {
  LtmInputs in;
  // A gs_enable of 0 must appear as gradual_saturation_on 0 while luma correction stays on.
  in.cd.gs_enable = 0;
  in.cd.LTM_Power_8 = 100;
  in.cd.cu_thr16_y[3] = 77;
  auto record = std::make_unique<jeb_rux_isp_ltm_cd_1_0_t>();
  // Poisoning the record first means every matching field was actually written by the kernel.
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_ltm_cd_1_0(&in.entry, &in.cd, in.gtm_ptr, record.get()), 0);
  EXPECT_EQ(record->enable, 1);
  EXPECT_EQ(record->gradual_saturation_on, 0);
  EXPECT_EQ(record->luma_correction_on, 1);
  EXPECT_EQ(record->LTM_Power_8, 100);
  EXPECT_EQ(record->LTM_Power_16, 79);
  EXPECT_EQ(record->cu_thr16_y[3], 77);
  EXPECT_EQ(record->cu_sqrt_x[14], 16383);
  EXPECT_EQ(record->cu_sqrt_slopes[0], 204);
  EXPECT_EQ(values(record->cu_gtm_x), values(kGtmKnots));
  EXPECT_EQ(values(record->cu_gtm_y), values(kGtmY));
  EXPECT_EQ(values(record->cu_gtm_slopes), values(kGtmSlopes));
  EXPECT_EQ(record->frame_width, 1920);
  EXPECT_EQ(record->frame_height, 1080);
}

// Without a full tone map the built-in samples (7338, 29350, ...) are normalised: with norm y 1
// each becomes at least 7338 x 0.25 -> 255, so the curve is flat at 255 with zero slopes.
TEST(LtmCd, BuiltInSamplesWithAWarningWithoutAFullToneMap) {
  struct Case {
    bool null_map;
    std::string warning;
  };
  // The first case fails on the null pointer before the size is looked at, so it logs only the
  // nullptr warning. The second case has a map whose size is 1024 instead of 2048.
  const Case cases[] = {
      {true, "JEBRUX: WARNING: gamma_tone_map is nullptr, using default configuration"},
      {false, "JEBRUX: WARNING: gamma_tone_map size: 1024 and it's different than 2048. using default configuration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    LtmInputs in;
    // Set in both cases; it only matters when the pointer is not null.
    in.gtm.tone_map_lut_size = 1024;
    if (c.null_map) in.gtm_ptr = nullptr;
    auto record = std::make_unique<jeb_rux_isp_ltm_cd_1_0_t>();
    rux_test::LogCapture log;
    EXPECT_EQ(jeb_rux_compute_ltm_cd_1_0(&in.entry, &in.cd, in.gtm_ptr, record.get()), 0);
    // Comparing the whole log checks that exactly one warning is emitted per call.
    EXPECT_EQ(log.texts(), std::vector<std::string>{c.warning});
    EXPECT_EQ(record->cu_gtm_y[0], 255);
    EXPECT_EQ(record->cu_gtm_y[13], 255);
    EXPECT_EQ(record->cu_gtm_slopes[5], 0);
  }
}

// Missing tuning: the built-in curves, enabled, zero frame size. Disabled: the built-in curves,
// enable 0, the history's size.
TEST(LtmCd, MissingTuningAndDisabledKernel) {
  LtmInputs in;
  auto record = std::make_unique<jeb_rux_isp_ltm_cd_1_0_t>();
  rux_test::poison(*record);
  // Without tuning, the built-in curves fill the record and enable stays 1. Unlike the disabled
  // case, the frame size is 0 even though a history is attached.
  EXPECT_EQ(jeb_rux_compute_ltm_cd_1_0(&in.entry, nullptr, &in.gtm, record.get()), 0);
  EXPECT_EQ(record->enable, 1);
  EXPECT_EQ(record->frame_width, 0);
  EXPECT_EQ(record->frame_height, 0);
  EXPECT_EQ(record->LTM_Power_8, 89);
  EXPECT_EQ(record->cu_gtm_x[1], 2);
  EXPECT_EQ(record->cu_gtm_slopes[0], -255);
  EXPECT_EQ(record->cu_thr8_x[1], 229);

  // A disabled entry still gets the full curves: cu_gtm_y[0] matches kGtmY[0], and cu_thr16_y[3]
  // is the init default of the unmodified tuning. Only enable drops to 0.
  in.entry.enable = 0;
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_ltm_cd_1_0(&in.entry, &in.cd, &in.gtm, record.get()), 0);
  EXPECT_EQ(record->enable, 0);
  EXPECT_EQ(record->frame_width, 1920);
  EXPECT_EQ(record->frame_height, 1080);
  EXPECT_EQ(record->cu_gtm_y[0], 1);
  EXPECT_EQ(record->cu_thr16_y[3], 63);

  rux_test::LogCapture log;
  // A null record is rejected with -1 and logs an error naming the kernel.
  EXPECT_EQ(jeb_rux_compute_ltm_cd_1_0(&in.entry, &in.cd, &in.gtm, nullptr), -1);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: ltm_cd_1_0: no valid output pointer."});
}

// Mirrors the cd test for ltm_fd_1_0. The tuning fields and the set_norm curve are copied through,
// and the gtm arrays are derived exactly as for cd.
TEST(LtmFd, TuningCurvesAndTheGlobalToneCurve) {
  LtmInputs in;
  in.entry.kernel_uuid = id::ltm_fd_1_0;
  in.fd.LTM_Power_1 = 33;
  in.fd.cu_thr4_slopes[2] = 9;
  in.fd.luma_correction_on = 0;
  auto record = std::make_unique<jeb_rux_isp_ltm_fd_1_0_t>();
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_ltm_fd_1_0(&in.entry, &in.fd, &in.gtm, record.get()), 0);
  EXPECT_EQ(record->enable, 1);
  EXPECT_EQ(record->luma_correction_on, 0);
  EXPECT_EQ(record->LTM_Power_1, 33);
  EXPECT_EQ(record->cu_thr4_slopes[2], 9);
  EXPECT_EQ(record->cu_norm_x[14], 10);
  EXPECT_EQ(record->cu_norm_y[2], 0);
  EXPECT_EQ(record->cu_sqrt_y[13], 225);
  EXPECT_EQ(values(record->cu_gtm_x), values(kGtmKnots));
  EXPECT_EQ(values(record->cu_gtm_y), values(kGtmY));
  EXPECT_EQ(values(record->cu_gtm_slopes), values(kGtmSlopes));
  EXPECT_EQ(record->frame_height, 1080);
  EXPECT_EQ(record->frame_width, 1920);

  // Missing tuning: only enable 0. Disabled: enable 0 and the frame size.
  rux_test::poison(*record);
  // Unlike ltm_cd_1_0, missing fd tuning writes nothing but enable 0. That is why the frame size
  // and curves keep the poison value.
  EXPECT_EQ(jeb_rux_compute_ltm_fd_1_0(&in.entry, nullptr, &in.gtm, record.get()), 0);
  EXPECT_EQ(record->enable, 0);
  EXPECT_EQ(record->frame_width, kUntouched);
  EXPECT_EQ(record->cu_gtm_y[0], kUntouched);
  // When disabled, fd writes enable 0 and the frame size but leaves the gtm curve unwritten. By
  // contrast, cd fills its curves in the same case.
  in.entry.enable = 0;
  rux_test::poison(*record);
  EXPECT_EQ(jeb_rux_compute_ltm_fd_1_0(&in.entry, &in.fd, &in.gtm, record.get()), 0);
  EXPECT_EQ(record->enable, 0);
  EXPECT_EQ(record->frame_width, 1920);
  EXPECT_EQ(record->cu_gtm_y[0], kUntouched);
}

// ltm_vrt_ctrl reports the history's output size only when the entry exists, has a history and is
// enabled. Every other combination yields 0 x 0, and the call still returns 0.
TEST(LtmVrtCtrl, FrameSizeFromTheHistory) {
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4000, 3000, 1280, 720);
  struct Case {
    bool entry, history;
    int32_t enable;
    int32_t height, width;
  };
  // The cases are, in order: all present; no history; disabled; null entry.
  const Case cases[] = {
      {true, true, 1, 720, 1280}, {true, false, 1, 0, 0}, {true, true, 0, 0, 0}, {false, true, 1, 0, 0}};
  for (const Case& c : cases) {
    jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::ltm_vrt_ctrl, c.enable);
    // make_run_kernel is called without a resolution here, so the history is the only source of a
    // size.
    if (c.history) entry.resolution_history = &resolution;
    jeb_rux_isp_ltm_vrt_ctrl_t record;
    rux_test::poison(record);
    EXPECT_EQ(jeb_rux_compute_ltm_vrt_ctrl(c.entry ? &entry : nullptr, &record), 0);
    EXPECT_EQ(record.frame_height, c.height);
    EXPECT_EQ(record.frame_width, c.width);
  }
}

// The tuning clamped to the block's ranges: alpha 0 -> 1, shift 20 -> 15, bypass 2 -> 1, knot
// 5000 -> 4095, value -3 -> 0, slope -40000 -> -32767.
TEST(Vltm, TuningClampedBuiltInAndPassThrough) {
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::vltm_1_0);
  rux::jeb_rux_algo_vltm_1_0_t tuning{};
  rux::init(&tuning);
  tuning.alpha = 0;
  tuning.alpha_shift_factor = 20;
  tuning.bypass = 2;
  tuning.cu_vltm_x[5] = 5000;
  tuning.cu_vltm_y[0] = -3;
  tuning.cu_vltm_slope[1] = -40000;
  jeb_rux_isp_vltm_1_0_t record;
  // The out-of-range values are clamped rather than rejected, and the call still returns 0.
  EXPECT_EQ(jeb_rux_compute_vltm_1_0(&entry, &tuning, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(record.alpha, 1);
  EXPECT_EQ(record.alpha_shift_factor, 15);
  EXPECT_EQ(record.cu_vltm_x[5], 4095);
  // Index 1 is not set by the test, so it keeps its init value. That value equals the built-in
  // table checked at the null-tuning call.
  EXPECT_EQ(record.cu_vltm_x[1], 50);
  EXPECT_EQ(record.cu_vltm_y[0], 0);
  EXPECT_EQ(record.cu_vltm_slope[1], -32767);

  // Without tuning the built-in set is used, with bypass 0 and alpha 1, not the clamped tuning
  // from the previous call.
  EXPECT_EQ(jeb_rux_compute_vltm_1_0(&entry, nullptr, &record), 0);
  EXPECT_EQ(record.bypass, 0);
  EXPECT_EQ(record.alpha, 1);
  EXPECT_EQ(values(record.cu_vltm_x), (std::vector<int32_t>{0, 50, 101, 152, 203, 255}));
  EXPECT_EQ(values(record.cu_vltm_y), (std::vector<int32_t>{0, 32, 64, 128, 255}));
  EXPECT_EQ(values(record.cu_vltm_slope), (std::vector<int32_t>{0, 10, 20, 20, 40}));

  entry.enable = 0;
  // When disabled, the tuning is ignored. The record gets bypass 1, x knots of 0, and values and
  // slopes of 1.
  EXPECT_EQ(jeb_rux_compute_vltm_1_0(&entry, &tuning, &record), 0);
  EXPECT_EQ(record.bypass, 1);
  EXPECT_EQ(values(record.cu_vltm_x), (std::vector<int32_t>(6, 0)));
  EXPECT_EQ(values(record.cu_vltm_y), (std::vector<int32_t>(5, 1)));
  EXPECT_EQ(values(record.cu_vltm_slope), (std::vector<int32_t>(5, 1)));
}

}  // namespace
