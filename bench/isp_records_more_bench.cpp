// Cost of the default writer and of Validate on the largest kernel parameter records: the 3 MB
// grid tone map, the 1 MB dynamic range record, and the larger
// tables of the stereo, motion estimation, chromatic aberration and noise reduction records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "rux/records/isp_records.h"

namespace {

template <typename T>
void RunDefaults(benchmark::State& state) {
  std::unique_ptr<T> record(new T);
  for (auto _ : state) {
    set_default_values(record.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof(T)));
}

// Validate of a default record: every field is tested and nothing is clamped.
template <typename T>
void RunValidate(benchmark::State& state, bool (*validate)(T*)) {
  std::unique_ptr<T> record(new T);
  set_default_values(record.get());
  for (auto _ : state) {
    bool in_range = validate(record.get());
    benchmark::DoNotOptimize(in_range);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof(T)));
}

#define RUX_RECORD_BENCHMARKS(kernel)                                                                       \
  void BM_DefaultValues_##kernel(benchmark::State& state) { RunDefaults<jeb_rux_isp_##kernel##_t>(state); } \
  void BM_Validate_##kernel(benchmark::State& state) {                                                      \
    RunValidate<jeb_rux_isp_##kernel##_t>(state, &Validate_##kernel);                                       \
  }                                                                                                         \
  BENCHMARK(BM_DefaultValues_##kernel);                                                                     \
  BENCHMARK(BM_Validate_##kernel);

RUX_RECORD_BENCHMARKS(gammastar_1)
RUX_RECORD_BENCHMARKS(drc_1)
RUX_RECORD_BENCHMARKS(sdp_scp)
RUX_RECORD_BENCHMARKS(pme_1_0)
RUX_RECORD_BENCHMARKS(rgb_ir_2_1)
RUX_RECORD_BENCHMARKS(lca_1_0)
RUX_RECORD_BENCHMARKS(xnr_5_2)

}  // namespace
