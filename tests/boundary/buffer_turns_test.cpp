// Two cameras, each a handle on a thread of its own, take turns on one output buffer (never at the
// same time). The buffer a camera finds holds the other camera's frame, so none of its records
// may be kept: every frame equals the same frame computed afresh by a handle with the same
// history.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "rux/rux.h"
#include "support/log_capture.h"
#include "support/realistic_frame.h"
#include "support/same_frame.h"

namespace {

// A thread that lives across turns (what kernels keep on it stays) and runs one task at a time;
// run() returns when the task is done.
class TurnThread {
 public:
  TurnThread() : thread_([this] { loop(); }) {}
  ~TurnThread() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  TurnThread(const TurnThread&) = delete;
  TurnThread& operator=(const TurnThread&) = delete;

  void run(std::function<void()> task) {
    std::unique_lock<std::mutex> lock(mutex_);
    task_ = std::move(task);
    changed_.notify_all();
    changed_.wait(lock, [this] { return !task_; });
  }

 private:
  void loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stop_ || task_; });
      if (stop_) return;
      task_();
      task_ = nullptr;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> task_;
  bool stop_ = false;
  std::thread thread_;
};

// A camera: its handle and inputs, and a second handle with the same inputs and history that
// computes every frame afresh (on a thread of its own, into a buffer whose first header is cleared
// before each run).
struct Camera {
  explicit Camera(int first_frame) : first(first_frame) {
    handle = jeb_rux_init();
    reference = jeb_rux_init();
    reference_buffer.assign(frame.output_size(), 0);
  }
  ~Camera() {
    jeb_rux_deinit(reference);
    jeb_rux_deinit(handle);
  }
  // The camera's inputs for its turn: new shading, white balance and a moved morph table on its
  // first turn, the same again (update flags 0) afterwards.
  static void set_inputs(rux_test::RealisticFrame& inputs, int frame_number, int turn) {
    inputs.set_timestamp(100 + turn);
    if (turn < 2) {
      inputs.set_shading_never_repeating(frame_number);
      inputs.set_changing_white_balance(frame_number);
      inputs.set_morph_table_updated(frame_number, true);
    } else {
      inputs.shading().update = 0;
      inputs.set_morph_table_kept();
    }
  }

  int first;
  rux_test::RealisticFrame frame;
  rux_test::RealisticFrame reference_frame;
  jeb_rux_handle* handle = nullptr;
  jeb_rux_handle* reference = nullptr;
  std::vector<char> reference_buffer;
  TurnThread thread;
};

TEST(BoundaryBufferTurns, TwoHandlesTakingTurnsOnOneBufferKeepNothingOfEachOther) {
  Camera a(0), b(500);
  Camera* const cameras[2] = {&a, &b};
  for (const Camera* camera : cameras) {
    ASSERT_NE(camera->handle, nullptr);
    ASSERT_NE(camera->reference, nullptr);
  }
  std::vector<char> shared(a.frame.output_size(), 0);
  rux_test::LogCapture log;
  for (int turn = 0; turn < 5; ++turn) {
    Camera& camera = *cameras[turn % 2];
    Camera::set_inputs(camera.frame, camera.first, turn);
    Camera::set_inputs(camera.reference_frame, camera.first, turn);
    rux_test::FrameOutput got;
    camera.thread.run([&] { got = rux_test::run_realistic_frame(camera.handle, camera.frame, shared, log); });
    std::memset(camera.reference_buffer.data(), 0, sizeof(jeb_rux_record_header));
    const rux_test::FrameOutput expected = rux_test::run_realistic_frame_on_a_fresh_thread(
        camera.reference, camera.reference_frame, camera.reference_buffer, log);
    EXPECT_EQ(got.result, JEB_ERR_NONE);
    rux_test::expect_same_frame(got, expected, "turn " + std::to_string(turn));
  }
}

}  // namespace
