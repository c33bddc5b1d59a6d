// The Bayer noise reduction kernels while auto-exposure and white balance converge: the realistic
// frame with its exposure or gains record changed in place every frame, timed against a memcpy of
// the records' whole span like the main-job cases (the first frame of a fresh handle on a fresh thread is a
// main-job case, in run_bench.cpp).
// - BM_BnlmFrameExposureChanging: gains and exposure times move every frame (one exposure);
// - BM_BnlmFrameWhiteBalanceChanging: the white-balance gains move every frame;
// - BM_BnlmFrameHdrRatioChanging: two exposures whose ratio moves every frame, so the sensor noise
//   rows of the non-local means change too;
// - BM_BnlmFrameNoiseGainChanging: the tuning's total gain moves every frame (a host that
//   interpolates its tuning by gain), so the noise rows change on one exposure;
// - BM_BnlmSqrtNoiseModel, BM_BnlmNoiseUnitFit: the sampled noise model of the realistic frame's rows
//   (a new total gain each time) and the fit of its patch unit, on their own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "frame_timing.h"
#include "kernels/nr/bnlm_noise_model.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "support/realistic_frame.h"

namespace {

using rux_bench::Clock;
using rux_bench::QuietLog;

enum class Change { kExposure, kWhiteBalance, kHdrRatio, kNoiseGain };

// The records a converging camera changes, set for frame `k` (a 64-frame cycle, no value twice in a
// row).
void change_frame(rux_test::RealisticFrame& frame, Change change, int k) {
  const float step = static_cast<float>(k & 63);
  auto* exposure = frame.tuning<rux::jeb_rux_algo_exposure_parameters_t>();
  switch (change) {
    case Change::kExposure:
      exposure->analog_gain[0] = 1.0f + 0.125f * step;
      exposure->digital_gain[0] = 1.0f + step / 256.0f;
      exposure->exposure_times[0] = 20000 + 100 * (k & 63);
      exposure->exposure_time_us[0] = 20000 + 100 * (k & 63);
      break;
    case Change::kWhiteBalance: {
      auto* wb = frame.tuning<rux::jeb_rux_algo_wb_gains_accurate_t>();
      wb->r = 1.5f + step / 64.0f;
      wb->b = 2.1f - step / 128.0f;
      break;
    }
    case Change::kHdrRatio:
      exposure->num_of_exposures = 2;
      exposure->exposure_times[0] = 1000;
      exposure->exposure_times[1] = 4000 + 250 * (k & 63);
      exposure->exposure_ratios[0] = static_cast<float>(exposure->exposure_times[1]) / 1000.0f;
      exposure->analog_gain[0] = exposure->analog_gain[1] = 1.0f + 0.0625f * step;
      break;
    case Change::kNoiseGain:
      frame.tuning<rux::jeb_rux_algo_bnlm3_t>()->total_gain = 1 + (k & 63);
      exposure->analog_gain[0] = 1.0f + 0.25f * step;
      break;
  }
}

void run_changing_frames(benchmark::State& state, Change change) {
  const QuietLog quiet;
  jeb_rux_handle* handle = jeb_rux_init();
  rux_test::RealisticFrame frame;
  std::vector<char> buffer = rux_bench::resident_buffer(frame.output_size());
  int32_t timestamp = 0;
  uint32_t written = 0;
  uint64_t failed = 0;
  std::vector<double> times;
  for (auto _ : state) {
    ++timestamp;
    frame.set_timestamp(timestamp);
    change_frame(frame, change, timestamp);
    jeb_binary_data output{buffer.data(), static_cast<uint32_t>(buffer.size()), {}};
    uint32_t count = 0;
    const auto start = Clock::now();
    jeb_rux_run(handle, frame.tunings(), &output, frame.group(), frame.results(), frame.statuses(), &count);
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    written = output.size;
    failed += count;
    benchmark::ClobberMemory();
  }
  const double frame_us = rux_bench::median(times);
  const double copy_us = rux_bench::memcpy_medians_us(written).warm_us;
  state.counters["failed_kernels"] = static_cast<double>(failed) / static_cast<double>(state.iterations());
  state.counters["frame_median_us"] = frame_us;
  state.counters["memcpy_median_us"] = copy_us;
  state.counters["frame_per_memcpy"] = copy_us > 0.0 ? frame_us / copy_us : 0.0;
  jeb_rux_deinit(handle);
}

void BM_BnlmFrameExposureChanging(benchmark::State& state) { run_changing_frames(state, Change::kExposure); }
BENCHMARK(BM_BnlmFrameExposureChanging)->Unit(benchmark::kMicrosecond);

void BM_BnlmFrameWhiteBalanceChanging(benchmark::State& state) { run_changing_frames(state, Change::kWhiteBalance); }
BENCHMARK(BM_BnlmFrameWhiteBalanceChanging)->Unit(benchmark::kMicrosecond);

void BM_BnlmFrameHdrRatioChanging(benchmark::State& state) { run_changing_frames(state, Change::kHdrRatio); }
BENCHMARK(BM_BnlmFrameHdrRatioChanging)->Unit(benchmark::kMicrosecond);

void BM_BnlmFrameNoiseGainChanging(benchmark::State& state) { run_changing_frames(state, Change::kNoiseGain); }
BENCHMARK(BM_BnlmFrameNoiseGainChanging)->Unit(benchmark::kMicrosecond);

// The realistic frame's noise rows (one exposure) at total gain g: a, b g, c g^2 of its tuning.
void realistic_rows(int g, double (&rows)[4][3], int32_t (&bounds)[4][2]) {
  for (auto& row : rows) {
    row[0] = 40 / 32768.0;
    row[1] = 3000000 / 32768.0 * g;
    row[2] = 100000 / 32768.0 * g * g;
  }
  for (auto& b : bounds) b[0] = b[1] = 0;
  bounds[0][1] = 32767;
}

void BM_BnlmSqrtNoiseModel(benchmark::State& state) {
  std::vector<double> out(1024);
  double rows[4][3];
  int32_t bounds[4][2];
  int g = 0;
  for (auto _ : state) {
    realistic_rows(1 + (g++ & 63), rows, bounds);
    benchmark::DoNotOptimize(rux::bnlm::sqrt_nm_calc(rows, bounds, 144, 64.0, out.data()));
  }
}
BENCHMARK(BM_BnlmSqrtNoiseModel)->Unit(benchmark::kMicrosecond);

void BM_BnlmNoiseUnitFit(benchmark::State& state) {
  std::vector<std::vector<double>> curves(64, std::vector<double>(1024));
  double rows[4][3];
  int32_t bounds[4][2];
  for (int g = 0; g < 64; ++g) {
    realistic_rows(1 + g, rows, bounds);
    const double peak = rux::bnlm::sqrt_nm_calc(rows, bounds, 144, 64.0, curves[static_cast<std::size_t>(g)].data());
    const double div = std::pow(2.0, std::ceil(std::log2(std::max(peak / 1024.0, 1.0))));
    for (double& v : curves[static_cast<std::size_t>(g)]) v /= div;
  }
  std::vector<double> v(1024);
  int32_t x[10], y[9], slope[9];
  std::size_t k = 0;
  for (auto _ : state) {
    v = curves[k++ & 63];
    rux::bnlm::FitFunc2CFU(v.data(), 1024, 64, 10, x, y, slope, 8, 10);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_BnlmNoiseUnitFit)->Unit(benchmark::kMicrosecond);

}  // namespace
