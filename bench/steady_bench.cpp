// The first frame of a fresh handle on a fresh thread: every table a kernel keeps per thread is
// built during this frame (the tables built once per process are built by the first iteration
// only). The output buffer is allocated and zeroed before the timed run, as a caller's would be.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/jeb_log.h"
#include "support/realistic_frame.h"

namespace {

void BM_FirstFrameOnFreshThread(benchmark::State& state) {
  void* previous_context = nullptr;
  const rux_platform::LogSink previous_sink =
      rux_platform::set_log_sink([](int, const char*, void*) {}, nullptr, &previous_context);
  rux_test::RealisticFrame frame;
  std::vector<char> buffer(frame.output_size(), 0);
  for (auto _ : state) {
    double seconds = 0.0;
    std::thread([&] {
      jeb_rux_handle* handle = jeb_rux_init();
      std::fill(buffer.begin(), buffer.end(), 0);
      jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
      uint32_t count = 0;
      const auto start = std::chrono::steady_clock::now();
      jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      jeb_rux_deinit(handle);
    }).join();
    state.SetIterationTime(seconds);
  }
  rux_platform::set_log_sink(previous_sink, previous_context);
}
BENCHMARK(BM_FirstFrameOnFreshThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
