// The library's main job: one jeb_rux_run per frame over a realistic program group (every kernel
// identifier that has a compute function, plus the input/output buffers of a pipeline), a tuning
// blob and direct results, into the caller's buffer reused frame after frame. Three frames:
// - BM_RunFrame: the steady case, the shading results unchanged (the shading kernels that may
//   keep last frame's tables do so);
// - BM_RunFrameShadingUpdating: the shading results change every frame, all shading kernels run;
// - BM_RunFrameEveryKernelComputed: no record is kept from the previous frame (the buffer does not
//   start with last frame's call information), so every kernel identifier computes its record.
// Each reports kernels, failed kernels per frame, the written span and allocations per frame, and
// next to it the memcpy of the same span timed in the same run (median per frame against median
// per copy). BM_CopyOfTheSameBytes is that floor on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/jeb_log.h"
#include "support/counting_operator_new.h"
#include "support/realistic_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double>& values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Median time of a memcpy of `bytes`, in microseconds.
double memcpy_median_us(std::size_t bytes) {
  std::vector<char> source(bytes, 1);
  std::vector<char> target(bytes, 0);
  std::vector<double> times;
  for (int i = 0; i < 300; ++i) {
    const auto start = Clock::now();
    std::memcpy(target.data(), source.data(), bytes);
    benchmark::ClobberMemory();
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  return median(times);
}

enum class Mode { kSteady, kShadingUpdating, kViewActive, kEveryKernelComputed };

void run_frames(benchmark::State& state, Mode mode) {
  // The kernels' diagnostics are not part of the frame's cost: they go nowhere while it is timed.
  void* previous_context = nullptr;
  const rux_platform::LogSink previous_sink =
      rux_platform::set_log_sink([](int, const char*, void*) {}, nullptr, &previous_context);
  jeb_rux_handle* handle = jeb_rux_init();
  rux_test::RealisticFrame frame;
  // A view (zoom, rotation, projection) set every frame: the distortion kernels take their view
  // paths, which the run recomputes every frame.
  if (mode == Mode::kViewActive) frame.set_view_active(true);
  std::vector<char> buffer(frame.output_size(), 0);
  int32_t timestamp = 0;
  uint32_t written = 0;
  uint64_t failed = 0;
  long allocations = 0;
  std::vector<double> times;
  for (auto _ : state) {
    ++timestamp;
    frame.set_timestamp(timestamp);
    if (mode == Mode::kShadingUpdating) frame.set_changing_shading(timestamp);
    // A leading word that is not the call-information identifier: nothing is kept.
    if (mode == Mode::kEveryKernelComputed) std::memset(buffer.data(), 0, 4);
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    const long allocations_before = rux_test::allocations();
    const auto start = Clock::now();
    jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
    const auto end = Clock::now();
    allocations += rux_test::allocations() - allocations_before;
    times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    written = output.size;
    failed += count;
    benchmark::ClobberMemory();
  }
  const double iterations = static_cast<double>(state.iterations());
  const double frame_us = median(times);
  const double copy_us = memcpy_median_us(written);
  state.counters["kernels"] = static_cast<double>(frame.kernel_count());
  state.counters["failed_kernels"] = static_cast<double>(failed) / iterations;
  state.counters["bytes_written"] = written;
  state.counters["allocations"] = static_cast<double>(allocations) / iterations;
  state.counters["frame_median_us"] = frame_us;
  state.counters["memcpy_median_us"] = copy_us;
  state.counters["frame_per_memcpy"] = copy_us > 0.0 ? frame_us / copy_us : 0.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * written);
  jeb_rux_deinit(handle);
  rux_platform::set_log_sink(previous_sink, previous_context);
}

void BM_RunFrame(benchmark::State& state) { run_frames(state, Mode::kSteady); }
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

void BM_RunFrameShadingUpdating(benchmark::State& state) { run_frames(state, Mode::kShadingUpdating); }
BENCHMARK(BM_RunFrameShadingUpdating)->Unit(benchmark::kMicrosecond);

void BM_RunFrameViewActive(benchmark::State& state) { run_frames(state, Mode::kViewActive); }
BENCHMARK(BM_RunFrameViewActive)->Unit(benchmark::kMicrosecond);

void BM_RunFrameEveryKernelComputed(benchmark::State& state) { run_frames(state, Mode::kEveryKernelComputed); }
BENCHMARK(BM_RunFrameEveryKernelComputed)->Unit(benchmark::kMicrosecond);

void BM_CopyOfTheSameBytes(benchmark::State& state) {
  rux_test::RealisticFrame frame;
  std::vector<char> buffer(frame.output_size(), 0);
  std::vector<char> source(buffer.size(), 1);
  for (auto _ : state) {
    std::memcpy(buffer.data(), source.data(), source.size());
    benchmark::ClobberMemory();
  }
  state.counters["bytes_written"] = static_cast<double>(source.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_CopyOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
