// A camera thread may be cancelled while the library logs (handing a message to the sink is a
// cancellation point, as writing to stderr is): the thread unwinds through the run and ends, as a
// cancelled thread does, rather than the process aborting in a handler that would swallow the
// unwinding.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "platform/jeb_log.h"
#include "rux/records/algo/color.h"
#include "rux/rux.h"
#include "support/realistic_frame.h"

namespace {

thread_local bool t_cancellable_sink = false;

// The caller's sink: on the thread under test, a cancellation point.
void cancellation_point_sink(int /*level*/, const char* /*text*/, void* /*context*/) {
  if (t_cancellable_sink) pthread_testcancel();
}

struct Camera {
  rux_test::RealisticFrame frame;
  jeb_rux_handle* handle = nullptr;
  std::vector<uint64_t> buffer;
  std::atomic<bool> go{false};
  std::atomic<bool> returned{false};
};

void* run_frame(void* argument) {
  auto* camera = static_cast<Camera*>(argument);
  while (!camera->go.load()) {
  }
  t_cancellable_sink = true;
  jeb_binary_data output{camera->buffer.data(), camera->frame.output_size(), {}};
  uint32_t count = 0;
  jeb_rux_run(camera->handle, camera->frame.tunings(), &output, camera->frame.group(), camera->frame.results(),
              camera->frame.statuses(), &count);
  camera->returned.store(true);
  return nullptr;
}

TEST(RunCancellation, AThreadCancelledWhileTheRunLogsEndsThroughTheRun) {
  Camera camera;
  // A luma mode outside 0..2: the frame logs.
  auto* luma = camera.frame.append_tuning<rux::jeb_rux_algo_linear_rgb2luma_t>();
  ASSERT_NE(luma, nullptr);
  luma->mode = 5;
  camera.handle = jeb_rux_init();
  ASSERT_NE(camera.handle, nullptr);
  camera.buffer.assign(camera.frame.output_size() / 8 + 1, 0);
  void* previous_context = nullptr;
  const rux::platform::LogSink previous =
      rux::platform::set_log_sink(cancellation_point_sink, nullptr, &previous_context);

  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, nullptr, run_frame, &camera), 0);
  ASSERT_EQ(pthread_cancel(thread), 0);
  camera.go.store(true);
  void* result = nullptr;
  ASSERT_EQ(pthread_join(thread, &result), 0);
  EXPECT_EQ(result, PTHREAD_CANCELED);
  EXPECT_FALSE(camera.returned.load());
  // The call-information record was written before the first message; the frame, left partly
  // written, no longer starts with it, so the next run keeps none of its records.
  jeb_rux_record_header first;
  std::memcpy(&first, camera.buffer.data(), sizeof first);
  EXPECT_EQ(first.kernel_uuid, 0u);

  rux::platform::set_log_sink(previous, previous_context);
  // The handle is whole: the next frame on another thread runs.
  jeb_binary_data output{camera.buffer.data(), camera.frame.output_size(), {}};
  uint32_t count = 0;
  EXPECT_EQ(jeb_rux_run(camera.handle, camera.frame.tunings(), &output, camera.frame.group(), camera.frame.results(),
                        camera.frame.statuses(), &count),
            JEB_ERR_NONE);
  jeb_rux_deinit(camera.handle);
}

}  // namespace
