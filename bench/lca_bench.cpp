// The lateral chromatic aberration kernel lca_1_0 on the realistic frame's 17 x 13 measurement
// grid (4096 x 3072 sensor), called as a caller drives it frame after frame:
// - BM_Lca10DoubleBufferedResult: the aberration result alternates between two buffers of the
//   same content (a new pointer every frame, which the run's registry object recomputes on);
// - BM_Lca10NewResultEveryFrame: the two buffers differ, so every frame sees new content.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/sharpening_tone.h"
#include "support/frame_builders.h"

namespace {

// A 17 x 13 grid every 256 pixels around the centre (2048, 1536), blue pushed out by `blue` and
// red pulled in by `red` along the radius (the realistic frame's measurement for 2e-4 and -3e-4).
struct Measurement {
  std::vector<float> blue_x, blue_y, red_x, red_y;
  vuq_lateral_chromatic_aberration_correction vuq{};

  Measurement(float blue, float red) {
    const int gw = 17, gh = 13;
    for (auto* plane : {&blue_x, &blue_y, &red_x, &red_y}) plane->resize(gw * gh);
    for (int j = 0; j < gh; ++j) {
      for (int i = 0; i < gw; ++i) {
        const float dx = static_cast<float>(i * 256 - 2048);
        const float dy = static_cast<float>(j * 256 - 1536);
        const std::size_t at = static_cast<std::size_t>(j * gw + i);
        blue_x[at] = blue * dx;
        blue_y[at] = blue * dy;
        red_x[at] = red * dx + 0.1f;
        red_y[at] = red * dy;
      }
    }
    vuq.optical_center_x = 2048;
    vuq.optical_center_y = 1536;
    vuq.grid_width = gw;
    vuq.grid_height = gh;
    vuq.spacing_x = 256;
    vuq.spacing_y = 256;
    vuq.blue_x = blue_x.data();
    vuq.blue_y = blue_y.data();
    vuq.red_x = red_x.data();
    vuq.red_y = red_y.data();
  }
};

void run_alternating(benchmark::State& state, const Measurement& a, const Measurement& b) {
  jeb_isp_vmo_resolution_info resolution = rux_test::make_resolution(4096, 3072, 4096, 3072);
  jeb_isp_vmo_run_kernels entry = rux_test::make_run_kernel(rux::kernel_id::lca_1_0);
  entry.resolution_history = &resolution;
  const rux::jeb_rux_algo_lca_tuning_t tuning{0, 1, 1, 0, 48, 56, 80, 40000};
  jeb_rux_isp_lca_1_0_t record{};
  const vuq_lateral_chromatic_aberration_correction* buffers[2] = {&a.vuq, &b.vuq};
  int frame = 0;
  for (auto _ : state) {
    const int32_t result = jeb_rux_compute_lca_1_0(&entry, &tuning, buffers[frame & 1], &record);
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
    ++frame;
  }
}

void BM_Lca10DoubleBufferedResult(benchmark::State& state) {
  const Measurement a(2e-4f, -3e-4f);
  const Measurement b(2e-4f, -3e-4f);
  run_alternating(state, a, b);
}
BENCHMARK(BM_Lca10DoubleBufferedResult)->Unit(benchmark::kMicrosecond);

void BM_Lca10NewResultEveryFrame(benchmark::State& state) {
  const Measurement a(2e-4f, -3e-4f);
  const Measurement b(2.5e-4f, -2e-4f);
  run_alternating(state, a, b);
}
BENCHMARK(BM_Lca10NewResultEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
