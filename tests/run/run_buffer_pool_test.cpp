// Cameras pool their parameter buffers and may hand one buffer to several handles in turn. A buffer
// holds last frame's records only when it is the buffer the handle's previous run wrote and nobody
// wrote it since: the skip rules that follow update flags, the aberration kernel's change test and
// every record a kernel leaves in place apply only then; the call-rate throttle applies in any
// buffer the handle itself wrote last, from that buffer's own time stamp; a buffer another handle
// wrote since holds no earlier frame at all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/isp_records.h"
#include "rux/rux.h"
#include "support/blob_builder.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"
#include "support/same_frame.h"

namespace {

namespace id = rux::kernel_id;

// Both shading kernels on the shading results of one constant Gr grid (4 x 3 gains in Q10) of a
// 1920 x 1080 sensor, tables for 640 x 480: the call-information record, then vmo_lsc, then lsc_1_1.
class ShadingFrames {
 public:
  explicit ShadingFrames(uint16_t gain) : grid_(12, gain) {
    group_.add(id::vmo_lsc).resolution_history = &history_;
    group_.add(id::lsc_1_1).resolution_history = &history_;
    sa_.grid_width = 4;
    sa_.grid_height = 3;
    sa_.fraction_bits = 10;
    sa_.lsc_grids[0][0] = grid_.data();
    general_.width = 1920;
    general_.height = 1080;
    general_.bit_depth = 10;
    general_.bit_depth_packed = 10;
    general_.single_exposure_bit_depth = 10;
    direct_.sa_results = &sa_;
    direct_.vuq_general_data = &general_;
  }
  uint32_t size() { return jeb_rux_get_output_size(group_.get()); }
  // New grids with the update flag set, or the last ones again without it.
  void set_gain(uint16_t gain) {
    grid_.assign(grid_.size(), gain);
    sa_.update = 1;
  }
  void keep() { sa_.update = 0; }
  const jeb_rux_direct_results* direct_results() const { return &direct_; }
  // Runs into `data` (null: the handle's work buffer); returns the start of the bytes written.
  char* run(jeb_rux_handle* handle, void* data) {
    jeb_binary_data output{data, data != nullptr ? size() : 0u, {}};
    count_ = 99;
    EXPECT_EQ(jeb_rux_run(handle, nullptr, &output, group_.get(), &direct_, statuses_, &count_), JEB_ERR_NONE);
    EXPECT_EQ(count_, 0u);
    EXPECT_EQ(output.size, size());
    return static_cast<char*>(output.data);
  }

 private:
  jeb_isp_vmo_resolution_info history_ = rux_test::make_resolution(1920, 1080, 640, 480);
  rux_test::ProgramGroup group_;
  std::vector<uint16_t> grid_;
  jeb_qov_sa_results_v1 sa_{};
  vuq_general_data_t general_{};
  jeb_rux_direct_results direct_{};
  jeb_rux_kernel_status statuses_[2] = {};
  uint32_t count_ = 99;
};

constexpr std::size_t kVmoLsc = 32;  // after the call-information record

const jeb_rux_isp_vmo_lsc_t& vmo_lsc(const char* buffer) {
  return *reinterpret_cast<const jeb_rux_isp_vmo_lsc_t*>(buffer + kVmoLsc + sizeof(jeb_rux_record_header));
}
// The bytes of both shading records with their headers.
std::vector<char> shading_records(const char* buffer, uint32_t size) {
  return std::vector<char>(buffer + kVmoLsc, buffer + size);
}

TEST(RunBufferPool, ShadingInABufferOfTwoFramesAgoFollowsTheLatestUpdate) {
  // Frame 1 into A with gains 1.25, frame 2 into B with gains 1.5 (update 1), frame 3 into A with
  // update 0: the shading has not changed since frame 2, so A must get frame 2's tables (vmo_lsc's
  // first entry 1024 for 1.5, where 1.25 gives 512), not keep frame 1's. A or B may be the
  // handle's own work buffer.
  struct Case {
    const char* what;
    bool a_is_work_buffer;
    bool b_is_work_buffer;
  };
  const Case cases[] = {
      {"two caller buffers", false, false}, {"A the work buffer", true, false}, {"B the work buffer", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShadingFrames frames(1280);
    jeb_rux_handle* handle = jeb_rux_init();
    ASSERT_NE(handle, nullptr);
    std::vector<uint64_t> a_storage(frames.size() / 8 + 1, 0), b_storage(frames.size() / 8 + 1, 0);
    void* const a = c.a_is_work_buffer ? nullptr : a_storage.data();
    void* const b = c.b_is_work_buffer ? nullptr : b_storage.data();

    frames.set_gain(1280);
    EXPECT_EQ(vmo_lsc(frames.run(handle, a)).lsc_grid_tablec00[0], 512);
    frames.set_gain(1536);
    const char* second = frames.run(handle, b);
    EXPECT_EQ(vmo_lsc(second).lsc_grid_tablec00[0], 1024);
    const std::vector<char> frame_2 = shading_records(second, frames.size());
    frames.keep();
    const char* third = frames.run(handle, a);
    EXPECT_EQ(vmo_lsc(third).lsc_grid_tablec00[0], 1024);
    EXPECT_TRUE(shading_records(third, frames.size()) == frame_2);

    // The same buffer passed back with update 0: the record is left as the buffer holds it.
    char* fourth = const_cast<char*>(third);
    const int32_t mark = 7;
    std::memcpy(fourth + kVmoLsc + sizeof(jeb_rux_record_header) + offsetof(jeb_rux_isp_vmo_lsc_t, lsc_grid_tablec00),
                &mark, sizeof mark);
    fourth = frames.run(handle, a);
    EXPECT_EQ(vmo_lsc(fourth).lsc_grid_tablec00[0], mark);
    jeb_rux_deinit(handle);
  }
}

TEST(RunBufferPool, ARunWithoutAGroupThatWritesNothingLeavesTheBuffersLastWriter) {
  // Frame 1 into A with gains 1.25; then a run without a group into A, too small for every record:
  // 8 and nothing written, though it carries new shading (gains 1.5, update 1). Frame 3 into A
  // with update 0 must compute the tables of 1.5 (vmo_lsc's first entry 1024): A still holds frame
  // 1's, which is not the frame before.
  ShadingFrames frames(1280);
  jeb_rux_handle* handle = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  std::vector<uint64_t> storage(frames.size() / 8 + 1, 0);
  frames.set_gain(1280);
  EXPECT_EQ(vmo_lsc(frames.run(handle, storage.data())).lsc_grid_tablec00[0], 512);
  const std::vector<uint64_t> frame_1 = storage;

  frames.set_gain(1536);
  jeb_binary_data output{storage.data(), frames.size(), {}};
  jeb_rux_kernel_status statuses[2] = {};
  uint32_t count = 99;
  EXPECT_EQ(jeb_rux_run(handle, nullptr, &output, nullptr, frames.direct_results(), statuses, &count), JEB_ERR_DATA);
  EXPECT_TRUE(storage == frame_1);

  frames.keep();
  EXPECT_EQ(vmo_lsc(frames.run(handle, storage.data())).lsc_grid_tablec00[0], 1024);
  jeb_rux_deinit(handle);
}

TEST(RunBufferPool, ABufferAnotherHandleWroteHoldsNoEarlierFrame) {
  // Camera A (gains 1.25) and camera B (gains 1.5) take turns on one buffer; neither sends new
  // shading after its first frame. Each frame carries its own camera's tables.
  ShadingFrames camera_a(1280), camera_b(1536);
  jeb_rux_handle* a = jeb_rux_init();
  jeb_rux_handle* b = jeb_rux_init();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  std::vector<uint64_t> storage(camera_a.size() / 8 + 1, 0);
  camera_a.set_gain(1280);
  camera_b.set_gain(1536);
  EXPECT_EQ(vmo_lsc(camera_a.run(a, storage.data())).lsc_grid_tablec00[0], 512);
  const std::vector<char> frame_a = shading_records(camera_a.run(a, storage.data()), camera_a.size());
  camera_a.keep();
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    EXPECT_EQ(vmo_lsc(camera_b.run(b, storage.data())).lsc_grid_tablec00[0], 1024);
    camera_b.keep();
    const char* written = camera_a.run(a, storage.data());
    EXPECT_EQ(vmo_lsc(written).lsc_grid_tablec00[0], 512);
    EXPECT_TRUE(shading_records(written, camera_a.size()) == frame_a);
  }
  jeb_rux_deinit(b);
  jeb_rux_deinit(a);
}

// acm_1_1 alone, throttled to one computation every 3 time-stamp units.
class ThrottledFrames {
 public:
  ThrottledFrames() {
    group_.add(id::acm_1_1);
    rate_.isp_uuids[0] = static_cast<int32_t>(id::acm_1_1);
    rate_.execution_interval[0] = 3;
  }
  // Runs the frame of `timestamp` into `buffer`, after marking the record's first word (the bypass
  // word, which a computed acm_1_1 rewrites to 0 from its tuning).
  const jeb_rux_record_header& run(jeb_rux_handle* handle, std::vector<char>& buffer, int32_t timestamp) {
    rux::jeb_rux_algo_call_info_t info{};
    info.timestamp[0] = timestamp;
    rux_test::BlobBuilder blob;
    blob.add_record(28030, info).add_record(7495, rate_);
    std::memcpy(buffer.data() + kRecord + sizeof(jeb_rux_record_header), &kMark, sizeof kMark);
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 99;
    EXPECT_EQ(jeb_rux_run(handle, blob.descriptor(), &output, group_.get(), nullptr, statuses_, &count), JEB_ERR_NONE);
    EXPECT_EQ(count, 0u);
    return *reinterpret_cast<const jeb_rux_record_header*>(buffer.data() + kRecord);
  }
  static bool computed(const std::vector<char>& buffer) {
    int32_t word = 0;
    std::memcpy(&word, buffer.data() + kRecord + sizeof(jeb_rux_record_header), sizeof word);
    EXPECT_TRUE(word == 0 || word == kMark);
    return word == 0;
  }

 private:
  static constexpr std::size_t kRecord = 32;
  static constexpr int32_t kMark = 7;
  rux_test::ProgramGroup group_;
  rux::jeb_rux_algo_call_rate_t rate_{};
  jeb_rux_kernel_status statuses_[1] = {};
};

TEST(RunBufferPool, TheThrottleCountsTimeBufferByBuffer) {
  // Two buffers in turn, a frame every time unit: each buffer is written every 2 units, so its
  // record is kept once (elapsed 2) and computed the next time (2 + 2 reaches 3). A buffer another
  // handle wrote since is computed at once.
  ThrottledFrames frames;
  jeb_rux_handle* handle = jeb_rux_init();
  jeb_rux_handle* other = jeb_rux_init();
  ASSERT_NE(handle, nullptr);
  ASSERT_NE(other, nullptr);
  std::vector<char> a(4096, 0), b(4096, 0);
  struct Frame {
    jeb_rux_handle* handle;
    std::vector<char>* buffer;
    int32_t timestamp;
    uint8_t updated;
    uint32_t elapsed;
  };
  const Frame sequence[] = {
      {handle, &a, 100, 1, 0},  // no earlier frame
      {handle, &b, 101, 1, 0},  // no earlier frame
      {handle, &a, 102, 0, 2},  // 2 since A's last frame
      {handle, &b, 103, 0, 2},  //
      {handle, &a, 104, 1, 0},  // 2 + 2 reaches 3
      {handle, &b, 105, 1, 0},  //
      {other, &a, 106, 1, 0},   // A last written by the first handle: nothing earlier of its own
      {handle, &a, 107, 1, 0},  // A last written by the other handle
      {handle, &a, 108, 0, 1},  // the first handle's again: 1 since its frame 107
  };
  for (const Frame& f : sequence) {
    SCOPED_TRACE(f.timestamp);
    const jeb_rux_record_header& header = frames.run(f.handle, *f.buffer, f.timestamp);
    EXPECT_EQ(header.updated, f.updated);
    EXPECT_EQ(header.elapsed, f.elapsed);
    EXPECT_EQ(ThrottledFrames::computed(*f.buffer), f.updated == 1);
  }
  jeb_rux_deinit(other);
  jeb_rux_deinit(handle);
}

// ---- the realistic frame in pooled buffers ------------------------------------------------------

// What a frame of the camera changes besides the white balance: new shading (update flag set, with
// a new exposure) or the last shading again (flag 0); the morph table kept (0), updated with the
// same grid (1) or with a moved grid (2); and the view. The inputs of a kept table do not change
// while its flag is 0, as a camera sends them. The aberration result comes through the other of
// its two pointers every frame. A view, once active, stays active: gdc7 without a view writes its
// record in part, and buffers of different frames would show different bytes where it writes
// nothing.
struct Step {
  bool new_shading;
  int morph;
  bool view;
};

void apply(rux_test::RealisticFrame& frame, const Step& step, int n) {
  frame.set_timestamp(100 + n);
  frame.set_changing_white_balance(n);
  if (step.new_shading) {
    frame.set_shading_never_repeating(n);
    frame.set_changing_exposure(n);
  } else {
    frame.shading().update = 0;
  }
  if (step.morph == 0) {
    frame.set_morph_table_kept();
  } else {
    frame.set_morph_table_updated(n, step.morph == 2);
  }
  frame.set_view_active(step.view);
  frame.set_aberration_double_buffered(n);
}

// Runs the steps on a handle that takes its buffers from a pool in turn, and each frame on a second
// handle with the same history, computed afresh: on a thread of its own, which keeps nothing of
// earlier writes, into a buffer whose first header is cleared before each run (as a caller forces
// a full frame). Both see the same frames, from inputs of their own. No pooled buffer is the one
// the handle's previous run wrote, so every frame of the first equals the second's: bytes,
// result, statuses and log lines.
void expect_pooled_frames_computed_afresh(int pool, const std::vector<Step>& steps) {
  rux_test::RealisticFrame pooled_frame;
  rux_test::RealisticFrame reference_frame;
  jeb_rux_handle* pooled = jeb_rux_init();
  jeb_rux_handle* reference = jeb_rux_init();
  ASSERT_NE(pooled, nullptr);
  ASSERT_NE(reference, nullptr);
  std::vector<std::vector<char>> buffers(static_cast<std::size_t>(pool),
                                         std::vector<char>(pooled_frame.output_size(), 0));
  std::vector<char> reference_buffer(reference_frame.output_size(), 0);
  rux_test::LogCapture log;
  for (int n = 0; n < static_cast<int>(steps.size()); ++n) {
    apply(pooled_frame, steps[static_cast<std::size_t>(n)], n);
    apply(reference_frame, steps[static_cast<std::size_t>(n)], n);
    std::vector<char>& buffer = buffers[static_cast<std::size_t>(n % pool)];
    const rux_test::FrameOutput got = rux_test::run_realistic_frame(pooled, pooled_frame, buffer, log);
    std::memset(reference_buffer.data(), 0, sizeof(jeb_rux_record_header));
    const rux_test::FrameOutput expected =
        rux_test::run_realistic_frame_on_a_fresh_thread(reference, reference_frame, reference_buffer, log);
    EXPECT_EQ(got.result, JEB_ERR_NONE);
    rux_test::expect_same_frame(got, expected,
                                "frame " + std::to_string(n) + " into buffer " + std::to_string(n % pool));
  }
  jeb_rux_deinit(reference);
  jeb_rux_deinit(pooled);
}

TEST(RunBufferPool, TwoBuffersInTurnGiveFramesComputedAfresh) {
  // A, then B with new shading and a new morph table, then A with neither updated.
  expect_pooled_frames_computed_afresh(2, {{true, 2, false}, {true, 2, false}, {false, 0, false}});
}

TEST(RunBufferPool, APoolOfThreeGivesFramesComputedAfresh) {
  // Each buffer meets frames of every kind; the view turns on for the last four.
  expect_pooled_frames_computed_afresh(3, {{true, 1, false},
                                           {true, 0, false},
                                           {false, 2, false},
                                           {false, 0, false},
                                           {true, 0, false},
                                           {false, 0, false},
                                           {false, 2, false},
                                           {true, 0, false},
                                           {false, 0, true},
                                           {false, 0, true},
                                           {true, 1, true},
                                           {false, 0, true}});
}

}  // namespace
