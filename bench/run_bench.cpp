// The library's main job: one jeb_rux_run per frame over a realistic program group (every kernel
// that has a compute function, plus the input/output buffers of a pipeline), a tuning blob and
// direct results, into the caller's buffer reused frame after frame. The memcpy of the same bytes
// is the floor a run can be compared with.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "support/realistic_frame.h"

namespace {

void BM_RunFrame(benchmark::State& state) {
  jeb_rux_handle* handle = jeb_rux_init();
  rux_test::RealisticFrame frame;
  std::vector<char> buffer(frame.output_size(), 0);
  int32_t timestamp = 0;
  uint32_t written = 0;
  uint32_t failed = 0;
  for (auto _ : state) {
    frame.set_timestamp(++timestamp);
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
    written = output.size;
    failed += count;
    benchmark::ClobberMemory();
  }
  state.counters["kernels"] = static_cast<double>(frame.kernel_count());
  state.counters["failed_kernels"] = failed;
  state.counters["bytes_written"] = written;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * written);
  jeb_rux_deinit(handle);
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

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
