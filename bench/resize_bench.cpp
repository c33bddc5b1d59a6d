// Cost of the resizes on table sizes of the statistics and lens-shading set-up: an 8-bit weight grid
// brought to the statistics grid, 16-bit gain tables upscaled to a finer grid, and planes reduced by
// area averaging.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "rux/utils/c_utils.h"

namespace {

template <typename T>
std::vector<T> ramp_plane(uint32_t w, uint32_t h, uint32_t modulus) {
  std::vector<T> p(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<T>((i * 37u) % modulus);
  return p;
}

// A 16 x 16 weight grid to a 64 x 48 statistics grid.
void BM_Resize2dArrayUint8_WeightGrid(benchmark::State& state) {
  const std::vector<uint8_t> src = ramp_plane<uint8_t>(16, 16, 256);
  std::vector<uint8_t> dst(64 * 48);
  for (auto _ : state) {
    benchmark::DoNotOptimize(resize_2d_array_uint8(src.data(), 16, 16, dst.data(), 64, 48));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 64 * 48);
}
BENCHMARK(BM_Resize2dArrayUint8_WeightGrid);

// A 64 x 48 gain table to 128 x 96, bilinear in fixed point.
void BM_Resize2dArrayUint16_GainTable(benchmark::State& state) {
  const std::vector<uint16_t> src = ramp_plane<uint16_t>(64, 48, 8192);
  std::vector<uint16_t> dst(128 * 96);
  for (auto _ : state) {
    benchmark::DoNotOptimize(resize_2d_array_uint16(src.data(), 64, 48, dst.data(), 128, 96));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 128 * 96);
}
BENCHMARK(BM_Resize2dArrayUint16_GainTable);

// Nearest-neighbour upscale of the same table by 4.
void BM_ImageUpscaleNearestNeighborUint16(benchmark::State& state) {
  const std::vector<uint16_t> src = ramp_plane<uint16_t>(64, 48, 8192);
  std::vector<uint16_t> dst(256 * 192);
  for (auto _ : state) {
    benchmark::DoNotOptimize(image_upscale_nearest_neighbor_uint16(src.data(), dst.data(), 64, 48, 256, 192));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 256 * 192);
}
BENCHMARK(BM_ImageUpscaleNearestNeighborUint16);

// Four 33 x 25 shading planes upscaled bicubically to 129 x 97 float planes.
void BM_ImageBicubicUpscaleUint16ToFloat_FourPlanes(benchmark::State& state) {
  std::vector<std::vector<uint16_t>> src(4, ramp_plane<uint16_t>(33, 25, 4096));
  std::vector<std::vector<float>> dst(4, std::vector<float>(129 * 97));
  const uint16_t* src_planes[4];
  float* dst_planes[4];
  for (int p = 0; p < 4; ++p) {
    src_planes[p] = src[p].data();
    dst_planes[p] = dst[p].data();
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(image_bicubic_upscale_uint16_to_float(src_planes, dst_planes, 33, 25, 129, 97, 4));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4 * 129 * 97);
}
BENCHMARK(BM_ImageBicubicUpscaleUint16ToFloat_FourPlanes);

// A 33 x 25 table resized bicubically to 10 fraction bits at 129 x 97.
void BM_BicubicResizeU16ToU16(benchmark::State& state) {
  const std::vector<uint16_t> src = ramp_plane<uint16_t>(33, 25, 4096);
  std::vector<uint16_t> dst(129 * 97);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bicubic_resize_u16_to_u16(src.data(), 25, 33, 10, dst.data(), 97, 129));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 129 * 97);
}
BENCHMARK(BM_BicubicResizeU16ToU16);

// Four 640 x 480 planes averaged down to 64 x 48.
void BM_ImageDownscaleU16ToU16_FourPlanes(benchmark::State& state) {
  std::vector<std::vector<uint16_t>> src(4, ramp_plane<uint16_t>(640, 480, 1024));
  std::vector<std::vector<uint16_t>> dst(4, std::vector<uint16_t>(64 * 48));
  const uint16_t* src_planes[4];
  uint16_t* dst_planes[4];
  for (int p = 0; p < 4; ++p) {
    src_planes[p] = src[p].data();
    dst_planes[p] = dst[p].data();
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(image_downscale_u16_to_u16(src_planes, dst_planes, 640, 480, 10, 64, 48, 10, 4, nullptr));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 4 * 640 * 480);
}
BENCHMARK(BM_ImageDownscaleU16ToU16_FourPlanes);

}  // namespace
