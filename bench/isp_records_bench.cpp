// Cost of the record operations on the largest kernel parameter records: the distortion correction
// records of about a megabyte (plain tables), and the lens shading record whose default surfaces are
// computed.
#include <benchmark/benchmark.h>

#include <memory>

#include "rux/records/isp_records.h"

namespace {

template <typename T>
void BM_SetDefaultValues(benchmark::State& state) {
  std::unique_ptr<T> record(new T);
  for (auto _ : state) {
    set_default_values(record.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof(T)));
}

template <typename T, bool (*Validate)(T*)>
void BM_Validate(benchmark::State& state) {
  std::unique_ptr<T> record(new T);
  set_default_values(record.get());
  for (auto _ : state) {
    bool in_range = Validate(record.get());
    benchmark::DoNotOptimize(in_range);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(sizeof(T)));
}

BENCHMARK_TEMPLATE(BM_SetDefaultValues, jeb_rux_isp_gdc5_t);
BENCHMARK_TEMPLATE(BM_Validate, jeb_rux_isp_gdc5_t, Validate_gdc5);
BENCHMARK_TEMPLATE(BM_SetDefaultValues, jeb_rux_isp_gdc3_t);
BENCHMARK_TEMPLATE(BM_Validate, jeb_rux_isp_gdc3_t, Validate_gdc3);
BENCHMARK_TEMPLATE(BM_SetDefaultValues, jeb_rux_isp_lsc_1_1_t);
BENCHMARK_TEMPLATE(BM_Validate, jeb_rux_isp_lsc_1_1_t, Validate_lsc_1_1);

}  // namespace
