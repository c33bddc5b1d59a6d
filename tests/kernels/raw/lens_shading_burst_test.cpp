// Lens shading kernel burst_isp. The shading fixtures and what a table value means are described in
// lens_shading_fixture.h.
#include <gtest/gtest.h>

#include "kernels/raw/lens_shading_fixture.h"

namespace lens_shading_test {
namespace {

// ---------------------------------------------------------------------------------------------
// burst_isp

struct Burst {
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 640, 480);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::burst_isp);
  rux::jeb_rux_algo_wb_gains_t wb = defaults<rux::jeb_rux_algo_wb_gains_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  std::unique_ptr<jeb_rux_isp_burst_isp_t> record = poisoned<jeb_rux_isp_burst_isp_t>();
  // The entry keeps a pointer to this object's own history, so reassigning `history` in a test
  // changes what the kernel reads. A copied Burst would still point at the original's history.
  Burst() { entry.resolution_history = &history; }
  // The kernel receives this object's wb, exposure and record each time; only the shading results
  // vary, and a null `sa` is allowed.
  int32_t run(const jeb_qov_sa_results_v1* sa) {
    return jeb_rux_compute_burst_isp(&entry, sa, &wb, &exposure, record.get());
  }
};

// Plane k holds `value` over `points` entries from k x points.
void expect_lut_plane(const jeb_rux_isp_burst_isp_t& r, int k, int points, int32_t value) {
  // Every entry of the plane is compared, but only the first three mismatches are reported, so one
  // bad plane does not flood the log.
  int wrong = 0;
  for (int i = 0; i < points; ++i) {
    // Planes are laid out back to back, so plane k starts at k x points. With 2135 points, plane 3
    // starts at 6405.
    if (r.lut[k * points + i] != value && ++wrong <= 3) {
      ADD_FAILURE() << "plane " << k << " entry " << i << ": " << r.lut[k * points + i];
    }
  }
}

TEST(BurstIsp, PacksFourPlanesForA1080pInput) {
  // 1920 x 1080: log2 cell sizes 5 and 5, 61 columns and 35 rows, 2135 entries per plane.
  Shading s(1);  // RGGB, taken as it is
  // In RGGB order the planes come out R, Gr, Gb, B, following the sensor's own layout with no
  // reordering.
  s.put(0, 0, R).put(1, 0, Gr).put(0, 1, Gb).put(1, 1, B);
  Burst b;
  b.exposure.exposure_time_us[0] = 16000;
  b.exposure.analog_gain[0] = 2.0f;
  b.exposure.digital_gain[0] = 1.5f;
  EXPECT_EQ(b.run(&s.sa), 0);
  EXPECT_EQ(b.record->lut_width, 61);
  EXPECT_EQ(b.record->lut_height, 35);
  EXPECT_EQ(b.record->num_channel, 4);
  EXPECT_EQ(b.record->exp_time_us, 16000);
  EXPECT_EQ(b.record->analog_gain, 768);  // 2.0 x 1.5 x 256
  expect_lut_plane(*b.record, 0, 2135, 512 * R);
  expect_lut_plane(*b.record, 1, 2135, 512 * Gr);
  expect_lut_plane(*b.record, 2, 2135, 512 * Gb);
  expect_lut_plane(*b.record, 3, 2135, 512 * B);
  // Plane 3 cleared 4096 entries from 6405; the rest of the table is untouched.
  EXPECT_EQ(b.record->lut[8540], 0);
  // 6405 + 4096 = 10501, so 10500 is the last cleared entry and 10501 the first one kept. 8540 = 4
  // x 2135 lies past the last plane's points but inside the span that plane 3 cleared.
  EXPECT_EQ(b.record->lut[10500], 0);
  EXPECT_EQ(b.record->lut[10501], kUntouched);
}

TEST(BurstIsp, RgbIrOrderIsMovedToGrbg) {
  // Order 5 (I R / B G): the single green serves Gr and Gb.
  Shading s(5);
  // The infrared position gets m = 5. If its grid reached any plane, that plane would read 2560,
  // which none of the expected values equal.
  s.put(0, 0, 5).put(1, 0, R).put(0, 1, B).put(1, 1, Gr);
  Burst b;
  EXPECT_EQ(b.run(&s.sa), 0);
  // Planes hold Gr, R, B, Gr: the infrared sample is dropped and the green is copied into the
  // fourth plane.
  expect_lut_plane(*b.record, 0, 2135, 512 * Gr);
  expect_lut_plane(*b.record, 1, 2135, 512 * R);
  expect_lut_plane(*b.record, 2, 2135, 512 * B);
  expect_lut_plane(*b.record, 3, 2135, 512 * Gr);
}

TEST(BurstIsp, PlanesNeverPassTheTableForLargeInputs) {
  // 20000 pixels: log2 cell size held at 8, 79 cells held at 63, so 64 x 64 points per plane.
  Shading s(0);
  s.put(0, 0, Gr).put(1, 0, R).put(0, 1, B).put(1, 1, Gb);
  Burst b;
  b.history = rux_test::make_resolution(20000, 20000, 640, 480);
  EXPECT_EQ(b.run(&s.sa), 0);
  EXPECT_EQ(b.record->lut_width, 64);
  EXPECT_EQ(b.record->lut_height, 64);
  // Plane 3 starts at 3 x 4096 = 12288 and fills all 4096 points of a full 64 x 64 plane.
  expect_lut_plane(*b.record, 3, 4096, 512 * Gb);
}

// Each gain is scaled by 8192, rounded and clamped to 0..65535. For example 7.9998 x 8192 =
// 65534.4 gives 65534, and 8.0 gives 65536, which clamps to 65535.
TEST(BurstIsp, WhiteBalanceGainsInQ13) {
  struct Case {
    float gain;
    uint32_t expected;
  };
  const Case cases[] = {{-1.0f, 0},
                        {0.0f, 0},
                        {1.0f, 8192},
                        {1.5f, 12288},
                        {1.00006103515625f, 8193},  // 8192.5 rounds up
                        {7.9998f, 65534},
                        {7.99987793f, 65535},
                        {8.0f, 65535}};
  for (const Case& c : cases) {
    Burst b;
    // The other three gains are fixed to distinct values (8192, 16384 and 4096 in Q13), so a
    // channel mix-up in the packing would show.
    b.wb.gr = c.gain;
    b.wb.r = 1.0f;
    b.wb.b = 2.0f;
    b.wb.gb = 0.5f;
    // The gains are packed even when there are no shading results.
    EXPECT_EQ(b.run(nullptr), 0);
    EXPECT_EQ(b.record->wb_gain_gr, c.expected) << c.gain;
    EXPECT_EQ(b.record->wb_gain_r, 8192u);
    EXPECT_EQ(b.record->wb_gain_b, 16384u);
    EXPECT_EQ(b.record->wb_gain_gb, 4096u);
  }
}

// With no shading results, num_channel and exp_time_us are still written while the table and its
// size stay as they were.
TEST(BurstIsp, WithoutShadingResultsTheTableIsKept) {
  Burst b;
  EXPECT_EQ(b.run(nullptr), 0);
  EXPECT_EQ(b.record->lut_width, kUntouched);
  EXPECT_EQ(b.record->lut_height, kUntouched);
  EXPECT_EQ(b.record->lut[0], kUntouched);
  EXPECT_EQ(b.record->num_channel, 4);
  EXPECT_EQ(b.record->exp_time_us, 33000);
}

TEST(BurstIsp, UnusableColourOrderFailsQuietly) {
  Shading s(12);
  s.put(0, 0, Gr);
  Burst b;
  rux_test::LogCapture log;
  // This order fails with -1 and logs nothing, unlike the missing-input cases, which log a
  // message.
  EXPECT_EQ(b.run(&s.sa), -1);
  EXPECT_TRUE(log.texts().empty());
  EXPECT_EQ(b.record->lut[0], kUntouched);
}

TEST(BurstIsp, MissingInputsAreReported) {
  Burst b;
  Shading s(0);
  struct Case {
    bool record, entry, wb, exposure;
    const char* message;
  };
  const Case cases[] = {
      {false, true, true, true, "JEBRUX: ERROR: BurstISP: error in arguments!\n"},
      {true, false, true, true, "JEBRUX: ERROR: BurstISP: run_kernels not available!\n"},
      {true, true, false, true, "JEBRUX: ERROR: BurstISP: WB Gains are not available!\n"},
      {true, true, true, false, "JEBRUX: ERROR: BurstISP: Exposure params are not available!\n"},
  };
  for (const Case& c : cases) {
    rux_test::LogCapture log;
    // The shading results stay valid throughout, so only the input flagged false in each case is
    // null.
    EXPECT_EQ(jeb_rux_compute_burst_isp(c.entry ? &b.entry : nullptr, &s.sa, c.wb ? &b.wb : nullptr,
                                        c.exposure ? &b.exposure : nullptr, c.record ? b.record.get() : nullptr),
              -1);
    EXPECT_EQ(log.texts(), std::vector<std::string>{c.message});
  }
  // None of the four failing calls wrote the record, including the three that were given a valid
  // record.
  EXPECT_EQ(b.record->exp_time_us, kUntouched);
}

TEST(BurstIsp, WithoutResolutionHistoryTheDefaultsAreWritten) {
  Shading s(0);
  s.put(0, 0, Gr);
  Burst b;
  b.entry.resolution_history = nullptr;
  b.exposure.exposure_time_us[0] = 100;
  // Without history the exposure set above is ignored: fixed values are written (time 33000, gain
  // 1, wb 1, a 128 x 128 size) and lut[0] is cleared.
  EXPECT_EQ(b.run(&s.sa), 0);
  EXPECT_EQ(b.record->exp_time_us, 33000);
  EXPECT_EQ(b.record->analog_gain, 1);
  EXPECT_EQ(b.record->wb_gain_gr, 1u);
  EXPECT_EQ(b.record->lut_width, 128);
  EXPECT_EQ(b.record->lut_height, 128);
  EXPECT_EQ(b.record->num_channel, 4);
  EXPECT_EQ(b.record->lut[0], 0);
}

TEST(BurstIsp, JoinsTheDispatch) {
  auto structure = rux_test::make_structure();
  Shading s(0);
  s.put(0, 0, Gr).put(1, 0, R).put(0, 1, B).put(1, 1, Gb);
  structure->direct_results.sa_results = &s.sa;
  Burst b;
  // The dispatcher finds the record through the kernel's output slot and the shading results
  // through direct_results.
  structure->isp_output_slots[rux::kernel_slot(id::burst_isp)] = b.record.get();
  EXPECT_EQ(jeb_rux_run_compute_kernels_autogen(structure.get(), &b.entry), 0);
  // Order 0 is GRBG, so plane 0 comes from the Gr grid.
  EXPECT_EQ(b.record->lut[0], 512 * Gr);
  EXPECT_EQ(b.record->wb_gain_r, 8192u);  // the default gain of 1.0
}

}  // namespace
}  // namespace lens_shading_test
