// The per-frame run keeps last frame's lens shading record while the shading results are unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/kernel_ids.h"
#include "platform/platform.h"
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

}  // namespace
