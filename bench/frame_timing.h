// What the frame benchmarks share: medians, the memcpy floor a frame is measured against (warm
// and cold-cache), and a log sink that drops the kernels' diagnostics while frames are timed.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#else
#include <unistd.h>
#endif

#include "platform/jeb_log.h"

namespace rux_bench {

using Clock = std::chrono::steady_clock;

inline double median(std::vector<double>& values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

inline double microseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Evicts `bytes` at `data` from every cache level: flushed line by line where the processor can,
// otherwise pushed out by writing a buffer four times the last-level cache.
inline void evict(const char* data, std::size_t bytes) {
#if defined(__x86_64__) || defined(__i386__)
  for (std::size_t at = 0; at < bytes; at += 64) _mm_clflush(data + at);
  if (bytes > 0) _mm_clflush(data + bytes - 1);
  _mm_mfence();
#else
  (void)data;
  (void)bytes;
  static std::vector<char> sweep;
  if (sweep.empty()) {
    const long cache = sysconf(_SC_LEVEL3_CACHE_SIZE);
    sweep.resize(4 * static_cast<std::size_t>(cache > 0 ? cache : 32L << 20));
  }
  for (std::size_t at = 0; at < sweep.size(); at += 64) sweep[at] = static_cast<char>(sweep[at] + 1);
  benchmark::ClobberMemory();
#endif
}

// Median time of a memcpy of `bytes`, in microseconds: warm (the same two buffers copied over and
// over) and cold (both evicted from the caches before every copy).
struct CopyFloor {
  double warm_us = 0.0;
  double cold_us = 0.0;
};

inline CopyFloor memcpy_medians_us(std::size_t bytes) {
  std::vector<char> source(bytes, 1);
  std::vector<char> target(bytes, 0);
  std::vector<double> warm;
  std::vector<double> cold;
  for (int i = 0; i < 300; ++i) {
    const auto start = Clock::now();
    std::memcpy(target.data(), source.data(), bytes);
    benchmark::ClobberMemory();
    warm.push_back(microseconds_since(start));
  }
  for (int i = 0; i < 30; ++i) {
    evict(source.data(), bytes);
    evict(target.data(), bytes);
    const auto start = Clock::now();
    std::memcpy(target.data(), source.data(), bytes);
    benchmark::ClobberMemory();
    cold.push_back(microseconds_since(start));
  }
  return CopyFloor{median(warm), median(cold)};
}

inline void report_floor(benchmark::State& state, double frame_us, uint32_t written) {
  const CopyFloor floor = memcpy_medians_us(written);
  state.counters["bytes_written"] = written;
  state.counters["frame_median_us"] = frame_us;
  state.counters["memcpy_median_us"] = floor.warm_us;
  state.counters["memcpy_cold_median_us"] = floor.cold_us;
  state.counters["frame_per_memcpy"] = floor.warm_us > 0.0 ? frame_us / floor.warm_us : 0.0;
  state.counters["frame_per_cold_memcpy"] = floor.cold_us > 0.0 ? frame_us / floor.cold_us : 0.0;
}

// The kernels' diagnostics are not part of the frame's cost: they go nowhere while a frame is
// timed.
class QuietLog {
 public:
  QuietLog() {
    previous_sink_ = rux::platform::set_log_sink([](int, const char*, void*) {}, nullptr, &previous_context_);
  }
  ~QuietLog() { rux::platform::set_log_sink(previous_sink_, previous_context_); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  void* previous_context_ = nullptr;
  rux::platform::LogSink previous_sink_ = nullptr;
};

}  // namespace rux_bench
