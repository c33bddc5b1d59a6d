#include "run/rux_handle.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "callbacks/lca_object.h"

namespace {

// The failure hook is per thread: handles made on other threads at the same time neither see nor
// disturb it.
thread_local int t_fail_allocation_at = 0;
thread_local int t_allocation_count = 0;

bool allocation_allowed() {
  ++t_allocation_count;
  return t_fail_allocation_at == 0 || t_allocation_count != t_fail_allocation_at;
}

template <typename T, typename... Args>
T* make(Args&&... args) {
  if (!allocation_allowed()) return nullptr;
  return new (std::nothrow) T(std::forward<Args>(args)...);
}

void release(jeb_rux_handle* handle, RuxObject* lca) {
  // The registry owns the lateral chromatic aberration object once registered.
  if (lca != nullptr) delete lca;
  delete handle->registry;
  delete handle->output;
  delete handle->input;
  if (handle->structure != nullptr) {
    std::free(handle->structure->work_buffer);
    std::free(handle->structure);
  }
  delete handle;
}

constexpr jeb_rux_uuid kLcaUuid = Lca_1_0::kKernelUuid;

// Handle numbers are never reused, so that a kernel's memory of a write for one handle never
// passes for another's (a new handle may get a freed one's address).
std::atomic<uint64_t> g_handles_made{0};

}  // namespace

namespace rux {
namespace testing {
void fail_handle_allocation(int nth) { t_fail_allocation_at = nth; }
}  // namespace testing
}  // namespace rux

extern "C" jeb_rux_handle* jeb_rux_init(void) {
  t_allocation_count = 0;
  jeb_rux_handle* handle = make<jeb_rux_handle>();
  if (handle == nullptr) return nullptr;
  *handle = jeb_rux_handle{};
  handle->number = g_handles_made.fetch_add(1, std::memory_order_relaxed) + 1;
  Lca_1_0* lca = nullptr;
  uint8_t* work_buffer = nullptr;
  try {
    // The holders start with the one kernel the handle drives through the registry.
    jeb_isp_vmo_run_kernels lca_entry;
    std::memset(&lca_entry, 0, sizeof lca_entry);
    lca_entry.kernel_uuid = kLcaUuid;
    jeb_isp_vmo_program_group lca_group;
    std::memset(&lca_group, 0, sizeof lca_group);
    lca_group.kernel_count = 1;
    lca_group.run_kernels = &lca_entry;

    handle->input = make<RuxInputData>(&lca_group);
    handle->output = make<RuxOutputData>(&lca_group);
    handle->registry = make<RuxKernelRegistry>();
    if (handle->input != nullptr && handle->output != nullptr) lca = make<Lca_1_0>(handle->input, handle->output);
    const int32_t work_size = jeb_rux_init_compute_size_autogen();
    if (allocation_allowed()) work_buffer = static_cast<uint8_t*>(std::calloc(1, static_cast<std::size_t>(work_size)));
    if (allocation_allowed())
      handle->structure = static_cast<jeb_rux_structure*>(std::calloc(1, sizeof(jeb_rux_structure)));
    if (handle->input == nullptr || handle->output == nullptr || handle->registry == nullptr || lca == nullptr ||
        work_buffer == nullptr || handle->structure == nullptr) {
      std::free(work_buffer);
      release(handle, lca);
      return nullptr;
    }
    Lca_1_0* owned = lca;
    lca = nullptr;  // the registry owns it from here on, also when registering throws
    handle->registry->registerObject(owned);
    jeb_rux_structure* structure = handle->structure;
    structure->work_buffer = work_buffer;
    structure->work_buffer_size = work_size;
    std::memset(&structure->direct_results, 0, sizeof structure->direct_results);
    for (void*& slot : structure->algo_record_slots) slot = nullptr;
    for (void*& slot : structure->isp_output_slots) slot = nullptr;
    init_rux_structs(structure);
    return handle;
  } catch (...) {
    // An allocation inside a holder failed: nothing escapes the C boundary.
    if (handle->structure == nullptr || handle->structure->work_buffer != work_buffer) std::free(work_buffer);
    release(handle, lca);
    return nullptr;
  }
}

extern "C" jeb_err jeb_rux_deinit(jeb_rux_handle* handle) {
  if (handle == nullptr) return JEB_ERR_NONE;
  if (handle->structure != nullptr) {
    std::free(handle->structure->work_buffer);
    handle->structure->work_buffer = nullptr;
    handle->structure->work_buffer_size = 0;
  }
  release(handle, nullptr);
  return JEB_ERR_NONE;
}

extern "C" uint32_t jeb_rux_get_output_size(const jeb_isp_vmo_program_group* group) {
  if (group == nullptr) return static_cast<uint32_t>(jeb_rux_init_compute_size_autogen());
  uint64_t total = 32;  // the call-information record a run places first
  for_each_run_kernel(group, [&](const jeb_isp_vmo_run_kernels& run_kernel) {
    total += static_cast<uint32_t>(jeb_rux_init_compute_size_kernels_autogen(run_kernel.kernel_uuid));
  });
  const uint64_t most = std::numeric_limits<uint32_t>::max();
  return static_cast<uint32_t>(total < most ? total : most);
}
