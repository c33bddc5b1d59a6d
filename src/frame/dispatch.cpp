/*
 * Maps each slot of the kernel table to an adapter that calls the kernel's compute function
 * through invoke, or to null when no built specialization names that slot's record type.
 * kernel_slot turns an identifier into a slot, then compute_kernel_at runs the slot's adapter on
 * the structure's output record for that slot. One entry point computes the kernel an entry names;
 * the other walks all slots with no entry and stops at the first nonzero status.
 */
#include "frame/dispatch.h"

#include "frame/kernel_slots.h"
#include "frame/kernel_table.h"
#include "kernels/registered.h"
#include "platform/jeb_log.h"

namespace rux {
namespace dispatch {
namespace {

using Adapter = int32_t (*)(const jeb_rux_structure*, const jeb_isp_vmo_run_kernels*, void*);

// One instantiation per compute function gives every adapter the same Adapter pointer type,
// whatever the function's parameters.
template <auto Compute>
int32_t adapter(const jeb_rux_structure* structure, const jeb_isp_vmo_run_kernels* entry, void* record) {
  return invoke(Compute, structure, entry, record);
}

// The adapter of a kernel, keyed by its parameter record type; null until the kernel is built.
template <typename Record>
struct built {
  static constexpr Adapter value = nullptr;
};
#define RUX_BUILT_ADAPTER(kernel)                                         \
  template <>                                                             \
  struct built<jeb_rux_isp_##kernel##_t> {                                \
    static constexpr Adapter value = &adapter<&jeb_rux_compute_##kernel>; \
  };
// Specializes built for each kernel RUX_BUILT_KERNELS lists; kAdapters then picks by the record
// type of each table row.
RUX_BUILT_KERNELS(RUX_BUILT_ADAPTER)
#undef RUX_BUILT_ADAPTER

#define RUX_ADAPTER_ROW(slot, uuid, name, kernel) built<jeb_rux_isp_##kernel##_t>::value,
constexpr Adapter kAdapters[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_ADAPTER_ROW)};
#undef RUX_ADAPTER_ROW

#define RUX_NAME_ROW(slot, uuid, name, kernel) "jeb_rux_compute_" #kernel,
constexpr const char* kComputeNames[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_NAME_ROW)};
#undef RUX_NAME_ROW

}  // namespace
}  // namespace dispatch

bool kernel_has_compute(jeb_rux_uuid uuid) {
  const int slot = kernel_slot(uuid);
  return slot >= 0 && dispatch::kAdapters[slot] != nullptr;
}

// The slot must lie in [0, RUX_KERNEL_COUNT); nothing here checks it.
int32_t compute_kernel_at(const jeb_rux_structure* structure, const jeb_isp_vmo_run_kernels* entry, int slot) {
  const dispatch::Adapter compute = dispatch::kAdapters[slot];
  if (compute == nullptr) return -1;  // no compute function for this kernel
  return compute(structure, entry, structure->isp_output_slots[slot]);
}

}  // namespace rux

int32_t jeb_rux_run_compute_kernels_autogen(jeb_rux_structure* structure, jeb_isp_vmo_run_kernels* entry) {
  if (structure == nullptr || entry == nullptr) return -1;
  const int slot = rux::kernel_slot(entry->kernel_uuid);
  if (slot < 0) return -1;
  return rux::compute_kernel_at(structure, entry, slot);
}

int32_t jeb_rux_run_compute_autogen(jeb_rux_structure* structure) {
  if (structure == nullptr) return 1;
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
    // A slot without an adapter gives -1, so it also ends the walk with 1.
    if (rux::compute_kernel_at(structure, nullptr, slot) != 0) {
      jeb_log(0, "JEBRUX: ERROR: %s returned an error: %d", rux::dispatch::kComputeNames[slot], 1);
      return 1;
    }
  }
  return 0;
}
