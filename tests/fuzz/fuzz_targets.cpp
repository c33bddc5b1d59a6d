#include "fuzz/fuzz_targets.h"

#include <cstring>
#include <memory>
#include <vector>

#include "frame/input_subset.h"
#include "frame/record_mapping.h"
#include "frame/rux_holders.h"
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
    entry.kernel_uuid = 25352;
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

}  // namespace rux_fuzz

#ifdef RUX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return rux_fuzz::frame_input(data, size);
}
#endif
