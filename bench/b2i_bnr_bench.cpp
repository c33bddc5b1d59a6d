// The Bayer noise reduction kernel b2i_bnr_1_0 on the realistic frame's inputs (4096 x 3072
// sensor, the 16 x 12 shading table rising to 1.5 in the corners, or a full 128 x 128 table):
// - BM_B2iBnr10FirstComputeOnANewThread: the first computation of a thread, timed inside a fresh
//   std::thread (what a camera session started on a new thread pays on its first frame);
// - BM_B2iBnr10SteadyCompute: the same computation repeated on one thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "layout/kernel_id.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo_records.h"
#include "rux/records/isp/bayer_nr.h"
#include "support/frame_builders.h"

namespace {

struct BnrFrame {
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4096, 3072, 4096, 3072);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(rux::kernel_id::b2i_bnr_1_0);
  rux::jeb_rux_algo_b2i_bnr_t bnr{};
  rux::jeb_rux_algo_wb_gains_t wb{};
  rux::jeb_rux_algo_linear_rgb2luma_t luma{};
  rux::jeb_rux_algo_manual_noise_control_t control{};
  std::unique_ptr<rux::jeb_rux_algo_shading_table_t> shading = std::make_unique<rux::jeb_rux_algo_shading_table_t>();
  jeb_rux_isp_b2i_bnr_1_0_t record{};

  explicit BnrFrame(int side_w, int side_h) {
    entry.resolution_history = &resolution;
    rux::init(&bnr);
    rux::init(&wb);
    rux::init(&luma);
    rux::init(&control);
    rux::init(shading.get());
    bnr.enable = 1;
    bnr.radial_power = 200;
    shading->width = side_w;
    shading->height = side_h;
    for (int y = 0; y < side_h; ++y) {
      for (int x = 0; x < side_w; ++x) {
        const float dx = static_cast<float>(2 * x - (side_w - 1));
        const float dy = static_cast<float>(2 * y - (side_h - 1));
        const float r2 =
            (dx * dx + dy * dy) / static_cast<float>((side_w - 1) * (side_w - 1) + (side_h - 1) * (side_h - 1));
        const int at = y * side_w + x;
        shading->channel_gr[at] = shading->channel_gb[at] = 1.0f + 0.5f * r2;
        shading->channel_r[at] = 1.0f + 0.55f * r2;
        shading->channel_b[at] = 1.0f + 0.45f * r2;
      }
    }
  }
  int32_t compute() { return jeb_rux_compute_b2i_bnr_1_0(&entry, &bnr, &wb, shading.get(), &luma, &control, &record); }
};

void first_compute_on_a_new_thread(benchmark::State& state) {
  BnrFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    double seconds = 0.0;
    std::thread worker([&] {
      const auto start = std::chrono::steady_clock::now();
      const int32_t result = frame.compute();
      benchmark::DoNotOptimize(result);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    worker.join();
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(first_compute_on_a_new_thread)
    ->Name("BM_B2iBnr10FirstComputeOnANewThread")
    ->Args({16, 12})
    ->Args({128, 128})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void steady_compute(benchmark::State& state) {
  BnrFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    const int32_t result = frame.compute();
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(steady_compute)
    ->Name("BM_B2iBnr10SteadyCompute")
    ->Args({16, 12})
    ->Args({128, 128})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
