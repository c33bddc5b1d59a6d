// The library's main job: one jeb_rux_run per frame over a realistic program group (every kernel
// that has a compute function, plus the input/output buffers of a pipeline), a tuning blob and
// direct results, into the caller's buffer reused frame after frame. The memcpy of the same bytes
// is the floor a run can be compared with.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "frame/kernel_slots.h"
#include "frame/kernel_table.h"
#include "frame/dispatch.h"
#include "platform/platform.h"
#include "rux/rux.h"

namespace {

// Every identifier whose kernel has joined the dispatch.
std::vector<jeb_isp_vmo_run_kernels> built_kernels(jeb_isp_vmo_resolution_info* resolution) {
  std::vector<jeb_isp_vmo_run_kernels> entries;
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
    const jeb_rux_uuid uuid = rux::kernel_uuid_at(slot);
    if (!rux::kernel_has_compute(uuid)) continue;
    jeb_isp_vmo_run_kernels entry;
    std::memset(&entry, 0, sizeof entry);
    entry.kernel_uuid = uuid;
    entry.enable = 1;
    entry.resolution_info = resolution;
    entry.resolution_history = resolution;
    entry.input_bpp = 10;
    entry.output_bpp = 10;
    entries.push_back(entry);
  }
  return entries;
}

struct Frame {
  jeb_isp_vmo_resolution_info resolution{};
  std::vector<jeb_isp_vmo_run_kernels> entries;
  jeb_isp_vmo_program_group group{};
  std::vector<uint8_t> blob;
  jeb_binary_data tunings{};
  vuq_general_data_t general{};
  jeb_rux_direct_results results{};
  std::vector<char> buffer;
  std::vector<jeb_rux_kernel_status> statuses;

  Frame() {
    resolution.input_width = 4096;
    resolution.input_height = 3072;
    resolution.output_width = 4096;
    resolution.output_height = 3072;
    entries = built_kernels(&resolution);
    group.kernel_count = static_cast<uint32_t>(entries.size());
    group.run_kernels = entries.data();
    // A blob carrying the call information (its timestamp advances every frame).
    blob.assign(16, 0);
    const uint32_t header[2] = {28030, 16};
    std::memcpy(blob.data(), header, sizeof header);
    tunings.data = blob.data();
    tunings.size = static_cast<uint32_t>(blob.size());
    general.width = 4096;
    general.height = 3072;
    general.bit_depth = 10;
    general.color_order = 1;
    results.vuq_general_data = &general;
    buffer.assign(jeb_rux_get_output_size(&group), 0);
    statuses.resize(entries.size() + 1);
  }
};

void BM_RunFrame(benchmark::State& state) {
  jeb_rux_handle* handle = jeb_rux_init();
  Frame frame;
  int32_t timestamp = 0;
  uint32_t written = 0;
  for (auto _ : state) {
    ++timestamp;
    std::memcpy(frame.blob.data() + 8, &timestamp, sizeof timestamp);
    jeb_binary_data output{frame.buffer.data(), static_cast<uint32_t>(frame.buffer.size()), {}};
    uint32_t count = 0;
    jeb_rux_run(handle, &frame.tunings, &output, &frame.group, &frame.results, frame.statuses.data(), &count);
    written = output.size;
    benchmark::ClobberMemory();
  }
  state.counters["kernels"] = static_cast<double>(frame.entries.size());
  state.counters["bytes_written"] = written;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * written);
  jeb_rux_deinit(handle);
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

void BM_CopyOfTheSameBytes(benchmark::State& state) {
  Frame frame;
  std::vector<char> source(frame.buffer.size(), 1);
  for (auto _ : state) {
    std::memcpy(frame.buffer.data(), source.data(), source.size());
    benchmark::ClobberMemory();
  }
  state.counters["bytes_written"] = static_cast<double>(source.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_CopyOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
