// Cost of the clamp helpers on the largest array check of the library: a 1,595,000-entry uint16
// tone-map grid tested against its full range.
#include <benchmark/benchmark.h>

#include <vector>

#include "utils/validation_utils.h"

namespace {

void BM_ValidateUint16Grid(benchmark::State& state) {
  std::vector<unsigned short> grid(1595000);
  for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = static_cast<unsigned short>(i * 37u);
  for (auto _ : state) {
    bool ok = validation_utils::ValidateIntArrayValue(static_cast<int>(grid.size()), static_cast<unsigned short>(65535),
                                                      static_cast<unsigned short>(0), grid.data(), "tm_grid_xay");
    benchmark::DoNotOptimize(ok);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(grid.size() * 2));
}
BENCHMARK(BM_ValidateUint16Grid);

}  // namespace
