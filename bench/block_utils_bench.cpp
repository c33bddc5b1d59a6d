// Cost of the heaviest block utilities per frame: the lateral chromatic aberration kernel's two
// 16-knot fits over 1024 samples, and the lens-shading resampling of sixteen grids into 64 x 64
// tables.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/jeb_log.h"
#include "rux/rux_types.h"
#include "utils/blocks_utils.h"

namespace {

using namespace jeb_rux_block_utils;

void BM_PiecewiseLinearFit1024x16(benchmark::State& state) {
  // 1024 samples exceed the fit's stated input range, which it reports on every call; the
  // messages are dropped here so that only the fit is measured.
  void* previous_context = nullptr;
  const rux::platform::LogSink previous =
      rux::platform::set_log_sink([](int, const char*, void*) {}, nullptr, &previous_context);
  std::vector<double> data(1024);
  for (int i = 0; i < 1024; ++i) data[i] = 4000.0 * std::sin(i / 300.0) + 0.002 * i * i;
  const arg_config_unit_t cu{16, 0, 14, 0, 8191, 13, 0, 13, 8};
  const arg_optimization_t opt{0, 1, 0.1, 1e-5};
  const piecewise_slope_limits_t limits{4095, -4096};
  int x[16], y[16], s[16];
  for (auto _ : state) {
    compute_piecewise_linear_fit(cu, opt, limits, data.data(), 1024, x, y, s, 16);
    benchmark::DoNotOptimize(s);
  }
  rux::platform::set_log_sink(previous, previous_context);
}
BENCHMARK(BM_PiecewiseLinearFit1024x16);

void BM_ComputeLsc16Tables(benchmark::State& state) {
  const int gw = 32, gh = 24;
  std::vector<uint16_t> grid(gw * gh);
  for (int i = 0; i < gw * gh; ++i) grid[i] = static_cast<uint16_t>(1024 + (i * 7) % 2048);
  std::vector<int> tables(16 * kLscTableEntries);
  const uint16_t* src[4][4];
  int* dst[4][4];
  for (int i = 0; i < 16; ++i) {
    src[i / 4][i % 4] = grid.data();
    dst[i / 4][i % 4] = tables.data() + i * kLscTableEntries;
  }
  jeb_isp_vmo_resolution_info history{};
  history.output_width = 3840;
  history.output_height = 2160;
  jeb_isp_vmo_run_kernels entry{};
  entry.enable = 1;
  entry.resolution_history = &history;
  int bypass, col, row, exp, w, h, lw, lh;
  for (auto _ : state) {
    compute_lsc(&entry, cfa_type_2x2, src, 10, gw, gh, dst, bypass, col, row, exp, w, h, lw, lh, false);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComputeLsc16Tables);

}  // namespace
