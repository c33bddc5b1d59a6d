/*
 * Builds an adapter array and a compute-name array from the kernel table, both indexed by layout
 * slot. Two entry points use them: one computes the kernel a single run-kernel entry names, the
 * other computes every slot in order without an entry. Each adapter passes the slot's output
 * record from the structure as the last argument.
 */
#include "dispatch/dispatch.h"

#include "layout/kernel_slots.h"
#include "platform/jeb_log.h"
#include "rux/kernels/color_kernels.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/kernels/io_kernels.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/rux_kernel_table.h"

namespace rux {
namespace dispatch {
namespace {

using Adapter = int32_t (*)(const jeb_rux_structure*, const jeb_isp_vmo_run_kernels*, void*);

template <auto Compute>
int32_t adapter(const jeb_rux_structure* structure, const jeb_isp_vmo_run_kernels* run_kernel, void* record) {
  // Compute's parameter list decides which inputs are fetched, and the record pointer is cast to
  // its last parameter's type.
  return invoke(Compute, structure, run_kernel, record);
}

// Every row of the kernel table has its adapter: a kernel whose compute function is declared but
// not defined is a link error.
#define RUX_ADAPTER_ROW(slot, uuid, name, kernel) &adapter<&jeb_rux_compute_##kernel>,
constexpr Adapter kAdapters[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_ADAPTER_ROW)};
#undef RUX_ADAPTER_ROW

#define RUX_NAME_ROW(slot, uuid, name, kernel) "jeb_rux_compute_" #kernel,
constexpr const char* kComputeNames[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_NAME_ROW)};
#undef RUX_NAME_ROW

}  // namespace
}  // namespace dispatch

int32_t compute_kernel_at(const jeb_rux_structure* structure, const jeb_isp_vmo_run_kernels* run_kernel, int slot) {
  // The arrays are indexed directly, so callers keep slot within 0 .. RUX_KERNEL_COUNT - 1.
  return dispatch::kAdapters[slot](structure, run_kernel, structure->isp_output_slots[slot]);
}

}  // namespace rux

int32_t jeb_rux_run_compute_kernels_autogen(jeb_rux_structure* structure, jeb_isp_vmo_run_kernels* run_kernel) {
  if (structure == nullptr || run_kernel == nullptr) return -1;
  const int slot = rux::kernel_slot(run_kernel->kernel_uuid);
  if (slot < 0) return -1;
  return rux::compute_kernel_at(structure, run_kernel, slot);
}

int32_t jeb_rux_run_compute_autogen(jeb_rux_structure* structure) {
  if (structure == nullptr) return 1;
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) {
    // With a null entry, system-API inputs arrive null. The first nonzero status ends the loop, so
    // later slots are not computed.
    if (rux::compute_kernel_at(structure, nullptr, slot) != 0) {
      jeb_log(0, "JEBRUX: ERROR: %s returned an error: %d", rux::dispatch::kComputeNames[slot], 1);
      return 1;
    }
  }
  return 0;
}
