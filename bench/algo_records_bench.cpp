// Cost of the whole-structure operations on the tuning records: writing all 193 embedded default
// copies (once per handle) and validating every current record (on the caller's request), here
// over the defaults, where every record is in range and the walk visits all 193.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "rux/rux_structure.h"

namespace {

std::unique_ptr<jeb_rux_structure> make_structure() {
  auto structure = std::make_unique<jeb_rux_structure>();
  std::memset(structure.get(), 0, sizeof(jeb_rux_structure));
  init_rux_structs(structure.get());
#define BENCH_POINT_SLOT(name, uuid, size) \
  structure->algo_record_slots[rux::jeb_rux_algo_row_##name] = &structure->algo_record_defaults.name;
  RUX_ALGO_RECORD_TABLE(BENCH_POINT_SLOT)
#undef BENCH_POINT_SLOT
  return structure;
}

void BM_InitRuxStructs(benchmark::State& state) {
  auto structure = make_structure();
  for (auto _ : state) {
    init_rux_structs(structure.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(sizeof(rux::jeb_rux_algo_record_defaults)));
}
BENCHMARK(BM_InitRuxStructs);

void BM_ValidateRuxInput(benchmark::State& state) {
  auto structure = make_structure();
  for (auto _ : state) {
    bool in_range = validate_rux_input(structure.get());
    benchmark::DoNotOptimize(in_range);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(sizeof(rux::jeb_rux_algo_record_defaults)));
}
BENCHMARK(BM_ValidateRuxInput);

}  // namespace
