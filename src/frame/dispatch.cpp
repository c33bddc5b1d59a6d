#include "frame/dispatch.h"

#include "frame/kernel_table.h"
#include "kernels/registered.h"
#include "platform/jeb_log.h"

namespace rux {
namespace dispatch {

#define RUX_DECLARE_TAG(slot, uuid, kernel) struct tag_##kernel;
RUX_KERNEL_TABLE(RUX_DECLARE_TAG)
#undef RUX_DECLARE_TAG

namespace {

template <typename KernelTag>
int32_t compute(const jeb_rux_structure* structure, const jeb_isp_vmo_run_kernels* entry, int slot) {
  if constexpr (compute_of<KernelTag>::available) {
    return invoke(compute_of<KernelTag>::fn, structure, entry, structure->isp_output_slots[slot]);
  } else {
    return -1;  // no compute function for this kernel
  }
}

template <typename KernelTag>
std::vector<jeb_rux_algo_uuid> records_of() {
  if constexpr (compute_of<KernelTag>::available) {
    return signature_records(compute_of<KernelTag>::fn);
  } else {
    return {};
  }
}

}  // namespace
}  // namespace dispatch
}  // namespace rux

bool rux::kernel_has_compute(jeb_rux_uuid uuid) {
  switch (uuid) {
#define RUX_HAS_COMPUTE_CASE(slot, id, kernel) \
  case id:                                     \
    return rux::dispatch::compute_of<rux::dispatch::tag_##kernel>::available;
    RUX_KERNEL_TABLE(RUX_HAS_COMPUTE_CASE)
#undef RUX_HAS_COMPUTE_CASE
    default:
      return false;
  }
}

std::vector<rux::jeb_rux_algo_uuid> rux::kernel_signature_records(jeb_rux_uuid uuid) {
  switch (uuid) {
#define RUX_SIGNATURE_CASE(slot, id, kernel) \
  case id:                                   \
    return rux::dispatch::records_of<rux::dispatch::tag_##kernel>();
    RUX_KERNEL_TABLE(RUX_SIGNATURE_CASE)
#undef RUX_SIGNATURE_CASE
    default:
      return {};
  }
}

int32_t jeb_rux_run_compute_kernels_autogen(jeb_rux_structure* structure, jeb_isp_vmo_run_kernels* entry) {
  if (structure == nullptr || entry == nullptr) return -1;
  switch (entry->kernel_uuid) {
#define RUX_DISPATCH_CASE(slot, uuid, kernel) \
  case uuid:                                  \
    return rux::dispatch::compute<rux::dispatch::tag_##kernel>(structure, entry, slot);
    RUX_KERNEL_TABLE(RUX_DISPATCH_CASE)
#undef RUX_DISPATCH_CASE
    default:
      return -1;
  }
}

int32_t jeb_rux_run_compute_autogen(jeb_rux_structure* structure) {
#define RUX_COMPUTE_ALL_ROW(slot, uuid, kernel)                                                  \
  if (rux::dispatch::compute<rux::dispatch::tag_##kernel>(structure, nullptr, slot) != 0) {      \
    jeb_log(0, "JEBRUX: ERROR: jeb_rux_compute_" #kernel " returned an error: %d", 1);           \
    return 1;                                                                                    \
  }
  RUX_KERNEL_TABLE(RUX_COMPUTE_ALL_ROW)
#undef RUX_COMPUTE_ALL_ROW
  return 0;
}
