#include "fuzz/fuzz_targets.h"

#include <cstring>
#include <memory>
#include <vector>

#include "callbacks/rux_holders.h"
#include "fuzz/fuzz_session.h"
#include "layout/kernel_id.h"
#include "layout/kernel_slots.h"
#include "run/input_subset.h"
#include "run/record_mapping.h"
#include "rux/rux.h"
#include "rux/rux_layout.h"
#include "rux/rux_structure.h"

namespace rux_fuzz {

int frame_input(const uint8_t* data, std::size_t size) {
  static const std::unique_ptr<jeb_rux_structure> structure = [] {
    auto s = std::make_unique<jeb_rux_structure>();
    init_rux_structs(s.get());
    return s;
  }();
  // A private, writable copy: mapped records are clamped in place.
  std::vector<uint8_t> blob(data, data + size);
  jeb_binary_data descriptor{};
  descriptor.data = blob.empty() ? nullptr : blob.data();
  descriptor.size = static_cast<uint32_t>(blob.size());

  jeb_rux_run_reset_autogen(structure.get());
  jeb_rux_run_parse(structure.get(), &descriptor);
  validate_rux_input_subset(structure.get());

  // The holder of a handle, with every kernel's default records, looks the records up by identifier.
  static RuxInputData* input = [] {
    static jeb_isp_vmo_run_kernels entry;
    std::memset(&entry, 0, sizeof entry);
    entry.kernel_uuid = rux::kernel_id::lca_1_0;
    jeb_isp_vmo_program_group group{};
    group.kernel_count = 1;
    group.run_kernels = &entry;
    return new RuxInputData(&group);
  }();
  input->setTunings(&descriptor);
  const void* record = nullptr;
  if (input->getTuning(rux::jeb_rux_algo_uuid_lca_tuning, record) == JEB_ERR_NONE) {
    volatile uint8_t first = *static_cast<const uint8_t*>(record);
    (void)first;
  }
  // Leave the structure pointing at defaults, never at a blob that is about to be freed.
  jeb_rux_run_reset_autogen(structure.get());
  return 0;
}

int whole_run(const uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const uint8_t entry_count = in.u8() % 12;
  std::vector<jeb_isp_vmo_run_kernels> entries(entry_count);
  std::vector<std::vector<uint8_t>> blocks(entry_count);
  jeb_isp_vmo_resolution_info resolution{};
  resolution.input_width = in.u16();
  resolution.input_height = in.u16();
  resolution.output_width = in.u16();
  resolution.output_height = in.u16();
  for (uint8_t i = 0; i < entry_count; ++i) {
    jeb_isp_vmo_run_kernels& e = entries[i];
    std::memset(&e, 0, sizeof e);
    const uint16_t pick = in.u16();
    // Mostly known identifiers, sometimes anything.
    e.kernel_uuid = (pick & 0x8000) != 0 ? pick : rux::kernel_uuid_at(pick % RUX_KERNEL_IDENTIFIER_COUNT);
    e.enable = static_cast<int8_t>(in.u8()) % 4;
    const uint8_t flags = in.u8();
    if (flags & 1) e.resolution_info = &resolution;
    if (flags & 2) e.resolution_history = &resolution;
    e.input_bpp = in.u8();
    e.output_bpp = in.u8();
    for (uint32_t& word : e.metadata) word = in.u8();
    if (flags & 4) {
      blocks[i].resize(in.u8());
      for (uint8_t& b : blocks[i]) b = in.u8();
      e.system_api.data = blocks[i].empty() ? nullptr : blocks[i].data();
      e.system_api.size = (flags & 8) ? static_cast<uint32_t>(blocks[i].size()) : in.u8();
      if (e.system_api.size > blocks[i].size()) e.system_api.size = static_cast<uint32_t>(blocks[i].size());
    }
  }
  jeb_isp_vmo_program_group group{};
  group.kernel_count = entry_count;
  group.run_kernels = entries.empty() ? nullptr : entries.data();
  const uint8_t shape = in.u8();
  Session& session = Session::get();
  if (session.handle() == nullptr) return 0;
  const uint32_t needed = jeb_rux_get_output_size(&group);
  // Usually room for the whole group; sometimes a buffer cut short.
  const uint32_t bytes = (shape & 1) != 0 && needed > 0 ? needed / 2 : needed;
  char* const buffer = session.start(bytes);
  // The blob as an 8-byte aligned copy.
  const std::size_t blob_bytes = in.left();
  std::vector<uint64_t> blob((blob_bytes + 7) / 8);
  in.fill(blob.data(), blob_bytes);
  jeb_binary_data tunings{blob.empty() ? nullptr : blob.data(), static_cast<uint32_t>(blob_bytes), {}};
  jeb_binary_data output{};
  std::vector<jeb_rux_kernel_status> statuses(entry_count + 1);
  uint32_t count = 0;
  jeb_rux_direct_results results{};
  // Two frames on the same buffer exercise the reuse of earlier records.
  for (int frame = 0; frame < 2; ++frame) {
    output = jeb_binary_data{buffer, bytes, {}};
    jeb_rux_run(session.handle(), (shape & 2) != 0 ? &tunings : nullptr, &output, &group,
                (shape & 4) != 0 ? &results : nullptr, statuses.data(), &count);
    if (count > entry_count) __builtin_trap();  // more statuses than entries: an overflow
  }
  session.finish();
  return 0;
}

}  // namespace rux_fuzz

#ifdef RUX_LIBFUZZER
// One program per target: RUX_FUZZ_TARGET picks which entry point the fuzzer drives.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) { return RUX_FUZZ_TARGET(data, size); }
#endif
