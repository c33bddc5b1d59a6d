// The lateral chromatic aberration object: computes lca_1_0 through the registry when its enable or
// its measurements change, remembers only successful computations, and runs in the whole frame.
#include "callbacks/lca_object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "callbacks/rux_holders.h"
#include "layout/kernel_id.h"
#include "rux/records/isp/sharpening_tone.h"
#include "rux/rux_output.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"

namespace {

namespace id = rux::kernel_id;

// A registry with the object on a one-kernel group {lca_1_0}, the record behind a header.
struct LcaRegistry {
  rux_test::ProgramGroup group;
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4096, 3072, 4096, 3072);
  std::vector<float> zeros = std::vector<float>(4, 0.0f);
  vuq_lateral_chromatic_aberration_correction vuq{};
  jeb_rux_direct_results results{};
  std::vector<uint8_t> buffer = std::vector<uint8_t>(5656, 0);
  jeb_binary_data output{buffer.data(), 5656, {}};
  RuxInputData input;
  RuxOutputData holder;
  RuxKernelRegistry registry;

  explicit LcaRegistry(bool with_group_defaults = true)
      : input(with_group_defaults ? group_with_lca() : nullptr), holder(group_with_lca()) {
    group.add(id::lca_1_0).resolution_history = &resolution;
    registry.registerObject(new Lca_1_0(&input, &holder));
    registry.setKernels(group.get());
    vuq.optical_center_x = 2048;
    vuq.optical_center_y = 1536;
    vuq.grid_width = 2;
    vuq.grid_height = 2;
    vuq.spacing_x = 4096;
    vuq.spacing_y = 3072;
    vuq.blue_x = vuq.blue_y = vuq.red_x = vuq.red_y = zeros.data();
    results.vuq_lateral_chromatic_aberration = &vuq;
    input.setDirectResults(&results);
    holder.setPublicOutput(&output);
  }
  static const jeb_isp_vmo_program_group* group_with_lca() {
    static jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(id::lca_1_0);
    static jeb_isp_vmo_program_group g{1, {}, &entry};
    return &g;
  }
  jeb_rux_isp_lca_1_0_t* record() { return reinterpret_cast<jeb_rux_isp_lca_1_0_t*>(buffer.data() + 24); }
};

TEST(LcaObject, ComputesOnlyWhenEnableOrMeasurementsChange) {
  LcaRegistry r;
  rux_test::LogCapture log;
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, false), JEB_ERR_NONE);  // first time: a change
  EXPECT_EQ(r.record()->pixel_format_matrix[1], 2);
  EXPECT_EQ(r.record()->opt_center_x, 2048);
  r.record()->opt_center_x = 77;
  // Same enable and measurements: nothing runs and the record stays.
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, false), JEB_ERR_ARGUMENT);
  EXPECT_EQ(r.record()->opt_center_x, 77);
  // Forced, or with new measurements, it computes again.
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, true), JEB_ERR_NONE);
  EXPECT_EQ(r.record()->opt_center_x, 2048);
  vuq_lateral_chromatic_aberration_correction moved = r.vuq;
  moved.optical_center_x = 2000;
  r.results.vuq_lateral_chromatic_aberration = &moved;
  r.input.setDirectResults(&r.results);
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, false), JEB_ERR_NONE);
  EXPECT_EQ(r.record()->opt_center_x, 2000);
  // A disabled kernel is a change too, and writes the bypass values.
  r.group.entry(0).enable = 0;
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, false), JEB_ERR_NONE);
  EXPECT_EQ(r.record()->bypass, 1);
  EXPECT_EQ(r.record()->opt_center_x, 1);
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, false), JEB_ERR_ARGUMENT);
}

TEST(LcaObject, FailedComputationIsLoggedAndNotRemembered) {
  LcaRegistry r;
  r.group.entry(0).resolution_history = nullptr;  // a mandatory input of the kernel
  rux_test::LogCapture log;
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, false), JEB_ERR_GENERAL);
  ASSERT_EQ(log.texts().size(), 2u);
  EXPECT_EQ(log.texts()[1], "JEBRUX: ERROR: LCA execution error!");
  // Nothing was remembered: the same inputs count as a change again.
  log.clear();
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, false), JEB_ERR_GENERAL);
  EXPECT_EQ(log.texts().size(), 2u);
}

TEST(LcaObject, MissingTuningIsLoggedAndFailsTheKernel) {
  LcaRegistry r(false);  // the input holder keeps no default lca tuning
  rux_test::LogCapture log;
  EXPECT_EQ(r.registry.executeKernel(id::lca_1_0, true), JEB_ERR_GENERAL);
  ASSERT_EQ(log.texts().size(), 3u);
  EXPECT_EQ(log.texts()[0], "JEBRUX: ERROR: LCA failed to get LCA tunings!");
  EXPECT_EQ(log.texts()[2], "JEBRUX: ERROR: LCA execution error!");
  EXPECT_EQ(r.record()->bypass, 1);
}

TEST(LcaObject, RealisticFrameComputesTheRecord) {
  rux_test::RealisticFrame frame;
  std::vector<char> buffer(frame.output_size(), 0);
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
  uint32_t count = 0;
  ASSERT_EQ(jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count),
            JEB_ERR_NONE);
  jeb_rux_deinit(handle);
  const jeb_rux_isp_lca_1_0_t* lca = nullptr;
  for (std::size_t at = 0; at + sizeof(jeb_rux_record_header) <= buffer.size();) {
    jeb_rux_record_header header;
    std::memcpy(&header, buffer.data() + at, sizeof header);
    if (header.kernel_uuid == id::lca_1_0) {
      lca = reinterpret_cast<const jeb_rux_isp_lca_1_0_t*>(buffer.data() + at + sizeof header);
      break;
    }
    ASSERT_GT(header.record_size, 0u);
    at += header.record_size;
  }
  ASSERT_NE(lca, nullptr);
  // Computed with the frame's tuning (resample type 0, power 48) and measurements (centre 2048,
  // 1536); not bypassed.
  EXPECT_EQ(lca->bypass, 0);
  EXPECT_EQ(lca->radial_enable, 1);
  EXPECT_EQ(lca->grid_enable, 1);
  EXPECT_EQ(lca->resample_type, 0);
  EXPECT_EQ(lca->correction_power, 48);
  EXPECT_EQ(lca->opt_center_x, 2048);
  EXPECT_EQ(lca->opt_center_y, 1536);
  EXPECT_EQ(lca->pixel_format_matrix[1], 2);
  EXPECT_EQ(lca->bits_per_pixel_in_map_x, 8);  // 4095 / 17 -> 2^8
  EXPECT_EQ(lca->bits_per_pixel_in_map_y, 8);  // 3071 / 17 -> 2^8
  // Blue is pushed out (knot values above the zero of 4096), red pulled in.
  EXPECT_GT(lca->cu_blue_rad_shift_y[0], 4096);
  EXPECT_LT(lca->cu_red_rad_shift_y[0], 4096);
}

}  // namespace
