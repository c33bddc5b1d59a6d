// The per-frame run keeps last frame's lens shading record while the shading results are unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "platform/platform.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/isp_records.h"
#include "rux/rux.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"

namespace {

namespace id = rux::kernel_id;

// The vmo_lsc record follows the 32-byte call-information record and its own 24-byte header.
constexpr std::size_t kRecordOffset = 32 + 24;

// A handle running a group of one vmo_lsc entry on shading results of one constant Gr grid (4 x 3
// gains in Q10) of a GRBG sensor, into a buffer on the heap that is kept from run to run.
class LscRun : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = jeb_rux_init();
    ASSERT_NE(handle_, nullptr);
    jeb_isp_vmo_run_kernels& entry = group_.add(id::vmo_lsc);
    entry.resolution_history = &history_;
    sa_.grid_width = 4;
    sa_.grid_height = 3;
    sa_.fraction_bits = 10;
    sa_.color_order = 0;
    sa_.lsc_grids[0][0] = grid_.data();
    direct_.sa_results = &sa_;
    buffer_.assign(jeb_rux_get_output_size(group_.get()), 0);
    statuses_.resize(1);
  }
  void TearDown() override { jeb_rux_deinit(handle_); }

  jeb_err run() {
    jeb_binary_data output{buffer_.data(), static_cast<uint32_t>(buffer_.size()), {}};
    return jeb_rux_run(handle_, nullptr, &output, group_.get(), &direct_, statuses_.data(), &count_);
  }
  const jeb_rux_isp_vmo_lsc_t& record() const {
    return *reinterpret_cast<const jeb_rux_isp_vmo_lsc_t*>(buffer_.data() + kRecordOffset);
  }
  std::vector<char> record_bytes() const {
    return std::vector<char>(buffer_.begin() + kRecordOffset,
                             buffer_.begin() + kRecordOffset + sizeof(jeb_rux_isp_vmo_lsc_t));
  }
  // Every gain of the grid: 1.25 (table entry 512) or 1.5 (1024).
  void set_gain(uint16_t q10) { grid_.assign(grid_.size(), q10); }

  jeb_rux_handle* handle_ = nullptr;
  jeb_isp_vmo_resolution_info history_ = rux_test::make_resolution(1920, 1080, 640, 480);
  rux_test::ProgramGroup group_;
  std::vector<uint16_t> grid_ = std::vector<uint16_t>(12, 1280);
  jeb_qov_sa_results_v1 sa_{};
  jeb_rux_direct_results direct_{};
  std::vector<char> buffer_;
  std::vector<jeb_rux_kernel_status> statuses_;
  uint32_t count_ = 99;
};

TEST_F(LscRun, UnchangedShadingKeepsTheRecordAndNewShadingRecomputesIt) {
  // No previous output in a fresh buffer: computed even though the update flag is 0.
  sa_.update = 0;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(count_, 0u);
  EXPECT_EQ(record().bypass, 0);
  EXPECT_EQ(record().lsc_grid_tablec00[0], 512);
  const std::vector<char> first = record_bytes();

  // Previous output present, flag 0: not recomputed, although the grid changed.
  set_gain(1536);
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(count_, 0u);
  EXPECT_TRUE(record_bytes() == first);

  // Not even a colour order the kernel would reject is looked at: no message, no status.
  sa_.color_order = 12;
  {
    rux_test::LogCapture log;
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(log.texts().empty());
  }
  EXPECT_EQ(count_, 0u);
  EXPECT_TRUE(record_bytes() == first);

  // Flag 1: the kernel runs again and reports the bad order.
  sa_.update = 1;
  {
    rux_test::LogCapture log;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"JEBRUX: ERROR: check_color_order failed"});
  }
  ASSERT_EQ(count_, 1u);
  EXPECT_EQ(statuses_[0].kernel_uuid, id::vmo_lsc);
  EXPECT_EQ(statuses_[0].status, 64);

  // Flag 1 with a usable order: recomputed from the new grid.
  sa_.color_order = 0;
  ASSERT_EQ(run(), 0);
  EXPECT_EQ(count_, 0u);
  EXPECT_EQ(record().lsc_grid_tablec00[0], 1024);
  EXPECT_EQ(record().lsc_grid_tablec00[40], 1024);  // 41 points per row at 640 pixels
  EXPECT_EQ(record().lsc_grid_tablec00[41], 0);
}

TEST(LscAfterAFailedRun, ARunThatDoesNotFitLeavesNoFrameToKeep) {
  // Frame A computes both shading kernels; frame B brings new shading (update 1) but its buffer
  // holds only the call-information record, so it ends with 8; frame C (update 0) then has no
  // earlier frame to keep and computes what a fresh handle computes from B's shading.
  rux_test::ProgramGroup group;
  jeb_isp_vmo_resolution_info history = rux_test::make_resolution(1920, 1080, 640, 480);
  group.add(id::vmo_lsc).resolution_history = &history;
  group.add(id::lsc_1_1).resolution_history = &history;
  std::vector<uint16_t> grid(12, 1280);
  jeb_qov_sa_results_v1 sa{};
  sa.grid_width = 4;
  sa.grid_height = 3;
  sa.fraction_bits = 10;
  sa.lsc_grids[0][0] = grid.data();
  vuq_general_data_t general{};
  general.width = 1920;
  general.height = 1080;
  general.bit_depth = 10;
  general.bit_depth_packed = 10;
  general.single_exposure_bit_depth = 10;
  jeb_rux_direct_results direct{};
  direct.sa_results = &sa;
  direct.vuq_general_data = &general;
  const uint32_t size = jeb_rux_get_output_size(group.get());
  jeb_rux_kernel_status statuses[2] = {};
  uint32_t count = 0;
  const auto run = [&](jeb_rux_handle* handle, std::vector<char>& buffer, uint32_t capacity) {
    jeb_binary_data output{buffer.data(), capacity, {}};
    const jeb_err result = jeb_rux_run(handle, nullptr, &output, group.get(), &direct, statuses, &count);
    EXPECT_EQ(output.size, capacity);  // written on success, unchanged on 8: the same either way
    return result;
  };

  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  std::vector<char> buffer(size, 0);
  sa.update = 0;
  ASSERT_EQ(run(handle, buffer, size), JEB_ERR_NONE);  // A
  const std::vector<char> frame_a = buffer;

  grid.assign(grid.size(), 1536);
  sa.update = 1;
  ASSERT_EQ(run(handle, buffer, kRecordOffset - 24), JEB_ERR_DATA);  // B: 32 bytes
  const auto* first = reinterpret_cast<const jeb_rux_record_header*>(buffer.data());
  EXPECT_EQ(first->kernel_uuid, 0u);
  EXPECT_EQ(first->record_size, 0u);

  sa.update = 0;
  ASSERT_EQ(run(handle, buffer, size), JEB_ERR_NONE);  // C
  jeb_rux_deinit(handle);

  jeb_rux_handle* fresh = jeb_rux_init();
  ASSERT_NE(fresh, nullptr);
  std::vector<char> expected(size, 0);
  ASSERT_EQ(run(fresh, expected, size), JEB_ERR_NONE);
  jeb_rux_deinit(fresh);

  // Gain 1.5 everywhere: vmo_lsc's table entry 1024 (1.25 gave 512 in frame A).
  EXPECT_EQ(reinterpret_cast<const jeb_rux_isp_vmo_lsc_t*>(buffer.data() + kRecordOffset)->lsc_grid_tablec00[0], 1024);
  const auto* vmo_lsc = reinterpret_cast<const jeb_rux_record_header*>(buffer.data() + 32);
  const std::size_t lsc_1_1_at = 32 + vmo_lsc->record_size;
  ASSERT_EQ(reinterpret_cast<const jeb_rux_record_header*>(buffer.data() + lsc_1_1_at)->kernel_uuid, id::lsc_1_1);
  EXPECT_FALSE(std::equal(frame_a.begin() + lsc_1_1_at, frame_a.end(), expected.begin() + lsc_1_1_at));
  EXPECT_TRUE(buffer == expected);
}

}  // namespace
