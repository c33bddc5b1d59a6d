// The realistic frame with the inputs that have the block-table distortion kernels and the
// phase-detection kernels compute on every frame:
// - BM_MorphTableUpdatedSameContent: the DVS morph table's update flag set on every frame, its
//   content unchanged (the gdc3 family and gdc5 run every frame);
// - BM_MorphTableChangingContent: the update flag set and a new zoom on every frame (the tables
//   really change);
// - BM_PhaseDifferenceGiven: a phase-difference description given on every frame (the defect pixel
//   and PDAF extraction kernels recognise its pattern);
// - BM_PhaseDifferenceChanging: the description's start moves on every frame.
// Each reports the frame's median time against the median memcpy of the records' whole span
// (output.size, timed in the same run) and allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "frame_timing.h"
#include "platform/jeb_log.h"
#include "rux/direct_results/dvs.h"
#include "rux/direct_results/vuq.h"
#include "support/counting_operator_new.h"
#include "support/realistic_frame.h"

namespace {

using rux_bench::Clock;

enum class Case { kMorphSame, kMorphChanging, kPhaseDifference, kPhaseDifferenceChanging };

// The realistic frame's distortion grid (33 x 97 chroma points), zoomed by `zoom` about the centre.
void fill_grid(float zoom, std::vector<float>& xs, std::vector<float>& ys) {
  const int gw = 33, gh = 97;
  xs.resize(gw * gh);
  ys.resize(gw * gh);
  for (int j = 0; j < gh; ++j) {
    for (int i = 0; i < gw; ++i) {
      const float dx = static_cast<float>(i * 64 - 1024), dy = static_cast<float>(j * 16 - 768);
      xs[static_cast<std::size_t>(j * gw + i)] = 1024.0f + zoom * dx + 0.01f * dy;
      ys[static_cast<std::size_t>(j * gw + i)] = 768.0f + zoom * dy - 0.01f * dx;
    }
  }
}

void run_case(benchmark::State& state, Case which) {
  void* previous_context = nullptr;
  const rux::platform::LogSink previous_sink =
      rux::platform::set_log_sink([](int, const char*, void*) {}, nullptr, &previous_context);
  jeb_rux_handle* handle = jeb_rux_init();
  rux_test::RealisticFrame frame;
  jeb_rux_direct_results results = *frame.results();

  jeb_dvs_morph_table morph = *results.dvs_morph_table;
  std::vector<float> xs, ys;
  fill_grid(0.98f, xs, ys);
  morph.x_coordinates = xs.data();
  morph.y_coordinates = ys.data();
  morph.update = 1;
  if (which == Case::kMorphSame || which == Case::kMorphChanging) results.dvs_morph_table = &morph;

  // A 16 x 16 block with two PDAF row pairs of alternating phase types (pattern 2).
  const vuq_pdaf_pixel_t pixels[8] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1},
                                      {0, 8, 0}, {1, 8, 1}, {2, 8, 0}, {3, 8, 1}};
  vuq_phase_difference_t pd{};
  pd.pdaf_pixel_count = 8;
  pd.period_x = 16;
  pd.period_y = 16;
  pd.pixels = pixels;
  if (which == Case::kPhaseDifference || which == Case::kPhaseDifferenceChanging) results.vuq_phase_difference = &pd;

  std::vector<char> buffer = rux_bench::resident_buffer(frame.output_size());
  int32_t timestamp = 0;
  uint32_t written = 0;
  uint64_t failed = 0;
  long allocations = 0;
  std::vector<double> times;
  for (auto _ : state) {
    ++timestamp;
    frame.set_timestamp(timestamp);
    if (which == Case::kMorphChanging) fill_grid(0.97f + 0.00001f * static_cast<float>(timestamp % 1000), xs, ys);
    if (which == Case::kPhaseDifferenceChanging) pd.start_x = static_cast<uint16_t>(timestamp & 15);
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    const long allocations_before = rux_test::allocations();
    const auto start = Clock::now();
    jeb_rux_run(handle, frame.tunings(), &output, frame.group(), &results, frame.statuses(), &count);
    const auto end = Clock::now();
    allocations += rux_test::allocations() - allocations_before;
    times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    written = output.size;
    failed += count;
    benchmark::ClobberMemory();
  }
  const double iterations = static_cast<double>(state.iterations());
  const double frame_us = rux_bench::median(times);
  const double copy_us = rux_bench::memcpy_medians_us(written).warm_us;
  state.counters["failed_kernels"] = static_cast<double>(failed) / iterations;
  state.counters["span_bytes"] = written;
  state.counters["allocations"] = static_cast<double>(allocations) / iterations;
  state.counters["frame_median_us"] = frame_us;
  state.counters["memcpy_median_us"] = copy_us;
  state.counters["frame_per_memcpy"] = copy_us > 0.0 ? frame_us / copy_us : 0.0;
  jeb_rux_deinit(handle);
  rux::platform::set_log_sink(previous_sink, previous_context);
}

void BM_MorphTableUpdatedSameContent(benchmark::State& state) { run_case(state, Case::kMorphSame); }
BENCHMARK(BM_MorphTableUpdatedSameContent)->Unit(benchmark::kMicrosecond);

void BM_MorphTableChangingContent(benchmark::State& state) { run_case(state, Case::kMorphChanging); }
BENCHMARK(BM_MorphTableChangingContent)->Unit(benchmark::kMicrosecond);

void BM_PhaseDifferenceGiven(benchmark::State& state) { run_case(state, Case::kPhaseDifference); }
BENCHMARK(BM_PhaseDifferenceGiven)->Unit(benchmark::kMicrosecond);

void BM_PhaseDifferenceChanging(benchmark::State& state) { run_case(state, Case::kPhaseDifferenceChanging); }
BENCHMARK(BM_PhaseDifferenceChanging)->Unit(benchmark::kMicrosecond);

}  // namespace
