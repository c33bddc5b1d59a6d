// What the frame benchmarks share: medians, the memcpy floor a frame is measured against (warm
// and cold-cache), what a frame stores into its buffer (measured on a frame of its own, never on a
// timed one), and a log sink that drops the kernels' diagnostics while frames are timed.
#pragma once

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "platform/jeb_log.h"

namespace rux_bench {

using Clock = std::chrono::steady_clock;

// The caller's output buffer: `bytes` zero bytes, every page of it written before any frame, as
// the memory of a camera's buffers is. A zeroed allocation can otherwise come back as pages
// never touched (the compiler may make it a calloc), which the first frame would fault in and a
// steady frame would read as the shared zero page.
inline std::vector<char> resident_buffer(std::size_t bytes) {
  std::vector<char> buffer(bytes, 0);
  volatile char* const data = buffer.data();
  for (std::size_t at = 0; at < bytes; at += 4096) data[at] = 0;
  return buffer;
}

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

// The frame's median time against a memcpy of its whole span (`output.size`, every record laid
// out, most of which a frame that keeps last frame's records leaves as they are).
inline void report_floor(benchmark::State& state, double frame_us, uint32_t span) {
  const CopyFloor floor = memcpy_medians_us(span);
  state.counters["span_bytes"] = span;
  state.counters["frame_median_us"] = frame_us;
  state.counters["memcpy_median_us"] = floor.warm_us;
  state.counters["memcpy_cold_median_us"] = floor.cold_us;
  state.counters["frame_per_memcpy"] = floor.warm_us > 0.0 ? frame_us / floor.warm_us : 0.0;
  state.counters["frame_per_cold_memcpy"] = floor.cold_us > 0.0 ? frame_us / floor.cold_us : 0.0;
}

// ---- What a frame stores ------------------------------------------------------------------------
//
// Two figures, both taken on a frame run for the purpose with the buffer write-protected (never on
// a timed frame: protection faults cost far more than the stores):
// - changed: the bytes whose value differs after the frame (exact, but a byte stored again with
//   the value it held is not seen);
// - pages: the memory pages of the buffer the frame stores into, seen by the first store into each
//   (a page with one byte stored counts whole).
struct Stores {
  uint64_t changed = 0;
  uint64_t pages = 0;
  uint64_t page_bytes = 0;  // the size of a page
};

namespace detail {

// The buffer being watched while a measured frame runs (one at a time, on the thread that runs it).
struct WatchedPages {
  char* first_page = nullptr;  // the page holding the buffer's first byte
  std::size_t page_count = 0;
  std::size_t page_bytes = 0;
  const char* begin = nullptr;  // the buffer itself: stores outside it are not counted
  const char* end = nullptr;
  unsigned char* stored = nullptr;  // one flag per page
};

inline WatchedPages g_watched;
inline struct sigaction g_previous_segv;

// A store into a protected page: marks the page (when the store lands in the buffer itself, not in
// memory beside it on the same page) and lets the store through by unprotecting the page. A fault
// anywhere else goes to the handler that was there before, as if this one had never been set.
inline void on_store_fault(int signal, siginfo_t* info, void* context) {
  char* at = static_cast<char*>(info->si_addr);
  const WatchedPages& watched = g_watched;
  if (watched.first_page != nullptr && at >= watched.first_page &&
      at < watched.first_page + watched.page_count * watched.page_bytes) {
    const std::size_t page = static_cast<std::size_t>(at - watched.first_page) / watched.page_bytes;
    if (at >= watched.begin && at < watched.end) watched.stored[page] = 1;
    mprotect(watched.first_page + page * watched.page_bytes, watched.page_bytes, PROT_READ | PROT_WRITE);
    return;
  }
  sigaction(SIGSEGV, &g_previous_segv, nullptr);
  (void)signal;
  (void)context;
  // Returning runs the faulting instruction again, now under the previous handler.
}

}  // namespace detail

// Runs `frame()` (one jeb_rux_run into `buffer`) with `buffer` write-protected and counts what it
// stores. The buffer keeps its address and content, so the run sees the same memory as a timed
// frame would.
template <typename Frame>
Stores measure_stores(std::vector<char>& buffer, Frame frame) {
  Stores stores;
  const long page_size = sysconf(_SC_PAGESIZE);
  const std::size_t page_bytes = page_size > 0 ? static_cast<std::size_t>(page_size) : 4096;
  stores.page_bytes = page_bytes;
  if (buffer.empty()) {
    frame();
    return stores;
  }
  const std::vector<char> before = buffer;
  const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
  const std::uintptr_t first = begin - begin % page_bytes;
  const std::uintptr_t end = begin + buffer.size();
  const std::size_t page_count = (end - first + page_bytes - 1) / page_bytes;
  std::vector<unsigned char> stored(page_count, 0);
  detail::WatchedPages& watched = detail::g_watched;
  watched.first_page = reinterpret_cast<char*>(first);
  watched.page_count = page_count;
  watched.page_bytes = page_bytes;
  watched.begin = buffer.data();
  watched.end = buffer.data() + buffer.size();
  watched.stored = stored.data();
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_sigaction = detail::on_store_fault;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGSEGV, &action, &detail::g_previous_segv);
  void* const pages = reinterpret_cast<void*>(first);
  const bool watching = mprotect(pages, page_count * page_bytes, PROT_READ) == 0;
  frame();
  if (watching) mprotect(pages, page_count * page_bytes, PROT_READ | PROT_WRITE);
  sigaction(SIGSEGV, &detail::g_previous_segv, nullptr);
  detail::g_watched = detail::WatchedPages{};
  for (std::size_t at = 0; at < buffer.size(); ++at) {
    if (buffer[at] == before[at]) continue;
    ++stores.changed;
    // A page whose protection a store beside the buffer lifted before the frame's own store (or
    // every page, when the protection could not be set) counts by its changed bytes.
    stored[(begin + at - first) / page_bytes] = 1;
  }
  for (const unsigned char page : stored) stores.pages += page;
  return stores;
}

inline void report_stores(benchmark::State& state, const Stores& stores) {
  state.counters["bytes_written"] = static_cast<double>(stores.changed);
  state.counters["pages_written"] = static_cast<double>(stores.pages);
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
