// A run takes no lock and never waits on another thread, and neither does the log path: a camera's
// frame thread is often real time. The program counts every call of the POSIX lock,
// condition-variable, semaphore, sleep and yield functions on the threads that run frames
// (lock_calls.h) over the
// realistic frame in the cases a camera meets: its first frame, steady frames, each input changing,
// a sink receiving messages, two buffers in turn, two handles on two threads at the same time, and
// handles taking turns on one buffer from threads of their own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "lock_calls.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/color.h"
#include "rux/rux.h"
#include "support/realistic_frame.h"

namespace {

using rux_test::RealisticFrame;

// The sink is the caller's: what it does inside is not counted. It counts the messages.
void counting_sink(int /*level*/, const char* /*text*/, void* context) {
  const rux_test::PauseLockCount paused;
  static_cast<std::atomic<int>*>(context)->fetch_add(1, std::memory_order_relaxed);
}

// The realistic frame with a luma mode outside 0..2, so every frame logs.
class Camera {
 public:
  Camera() : handle_(jeb_rux_init()) {
    auto* luma = frame_.append_tuning<rux::jeb_rux_algo_linear_rgb2luma_t>();
    if (luma != nullptr) luma->mode = 5;
    for (std::vector<uint64_t>& buffer : buffers_) buffer.assign(frame_.output_size() / 8 + 1, 0);
  }
  ~Camera() { jeb_rux_deinit(handle_); }
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  RealisticFrame& frame() { return frame_; }
  // Runs a frame into the camera's buffer `which` (0 or 1) or into `shared`, its lock calls counted.
  jeb_err run(int which, std::vector<uint64_t>* shared = nullptr) {
    std::vector<uint64_t>& buffer = shared != nullptr ? *shared : buffers_[which];
    jeb_binary_data output{buffer.data(), frame_.output_size(), {}};
    uint32_t count = 0;
    frame_.set_timestamp(++timestamp_);
    const rux_test::CountLockCalls counting;
    const jeb_err result =
        jeb_rux_run(handle_, frame_.tunings(), &output, frame_.group(), frame_.results(), frame_.statuses(), &count);
    if (counting.counted() > 0 && lock_calls_ == 0) first_ = counting.first();
    lock_calls_ += counting.counted();
    return result;
  }
  // Lock calls made in the camera's runs so far, and the function called first.
  long lock_calls() const { return lock_calls_; }
  const char* first() const { return first_; }

 private:
  RealisticFrame frame_;
  jeb_rux_handle* handle_;
  std::vector<uint64_t> buffers_[2];
  int32_t timestamp_ = 0;
  long lock_calls_ = 0;
  const char* first_ = "none";
};

TEST(BoundaryNoLock, RunsAndTheirMessagesTakeNoLock) {
  std::atomic<int> messages{0};
  void* previous_context = nullptr;
  const rux::platform::LogSink previous = rux::platform::set_log_sink(counting_sink, &messages, &previous_context);

  std::vector<uint64_t> shared;
  {
    Camera camera;
    shared.assign(camera.frame().output_size() / 8 + 1, 0);
    // The thread's first frame, then steady frames.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(camera.run(0), JEB_ERR_NONE);
    // Each input a camera changes, changing frame after frame.
    using Changing = RealisticFrame::Changing;
    for (const Changing what : {Changing::kShading, Changing::kExposure, Changing::kWhiteBalance,
                                Changing::kMorphTableUpdated, Changing::kMorphTableMoving, Changing::kPhaseDifference,
                                Changing::kAberrationDoubleBuffered, Changing::kEverything}) {
      for (int n = 0; n < 2; ++n) {
        camera.frame().set_changing(what, n);
        EXPECT_EQ(camera.run(0), JEB_ERR_NONE);
      }
    }
    // Two buffers in turn.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(camera.run(n % 2), JEB_ERR_NONE);
    EXPECT_EQ(camera.lock_calls(), 0) << "one camera; first: " << camera.first();
  }
  {
    // Two cameras on two threads at the same time, each into its own buffers; then taking turns on
    // one buffer, every turn on a fresh thread (its first frame).
    Camera cameras[2];
    std::vector<std::thread> threads;
    std::atomic<int> failed{0};
    for (Camera& camera : cameras) {
      threads.emplace_back([&camera, &failed] {
        for (int n = 0; n < 4; ++n) {
          if (camera.run(n % 2) != JEB_ERR_NONE) failed.fetch_add(1);
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failed.load(), 0);
    for (int turn = 0; turn < 4; ++turn) {
      std::thread([&] {
        if (cameras[turn % 2].run(0, &shared) != JEB_ERR_NONE) failed.fetch_add(1);
      }).join();
    }
    EXPECT_EQ(failed.load(), 0);
    for (const Camera& camera : cameras) {
      EXPECT_EQ(camera.lock_calls(), 0) << "two cameras; first: " << camera.first();
    }
  }
  EXPECT_GE(messages.load(), 3 + 16 + 4 + 8 + 4);  // at least one message a frame

  rux::platform::set_log_sink(previous, previous_context);
}

}  // namespace
