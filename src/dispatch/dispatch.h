// Kernel dispatch: one adapter per row of the kernel table, indexed by layout slot, each calling the
// kernel's compute function with the arguments its declaration names, fetched by type
// (kernel_inputs.h).
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "dispatch/kernel_inputs.h"
#include "rux/rux_export.h"
#include "rux/rux_structure.h"
#include "rux/rux_types.h"

namespace rux {
namespace dispatch {

template <typename Args, typename Fn, std::size_t... I>
int32_t invoke_with(Fn fn, [[maybe_unused]] const jeb_rux_structure* structure,
                    const jeb_isp_vmo_run_kernels* run_kernel, void* record, std::index_sequence<I...>) {
  using RecordPtr = std::tuple_element_t<sizeof...(I), Args>;
  return fn(run_kernel,
            fetch_input<std::remove_const_t<std::remove_pointer_t<std::tuple_element_t<I, Args>>>>(
                structure, run_kernel, SystemApiCheck::kDispatch)...,
            static_cast<RecordPtr>(record));
}

// Calls `fn` with the entry, its inputs fetched from the structure and `record` last.
template <typename... Params>
int32_t invoke(int32_t (*fn)(const jeb_isp_vmo_run_kernels*, Params...), const jeb_rux_structure* structure,
               const jeb_isp_vmo_run_kernels* run_kernel, void* record) {
  return invoke_with<std::tuple<Params...>>(fn, structure, run_kernel, record,
                                            std::make_index_sequence<sizeof...(Params) - 1>{});
}

}  // namespace dispatch

// Computes the kernel of layout slot `slot` (0 .. RUX_KERNEL_COUNT - 1) for `entry` (null on the
// compute-everything path) into the slot's record: the compute function's status.
int32_t compute_kernel_at(const jeb_rux_structure* structure, const jeb_isp_vmo_run_kernels* run_kernel, int slot);

}  // namespace rux

// Computes the record of the kernel an entry names: the compute function's status, or -1 for an
// identifier outside the kernel table.
RUX_EXPORT int32_t jeb_rux_run_compute_kernels_autogen(jeb_rux_structure* structure,
                                                       jeb_isp_vmo_run_kernels* run_kernel);
// Computes every kernel once in layout order with no entry; stops at the first failure with 1.
RUX_EXPORT int32_t jeb_rux_run_compute_autogen(jeb_rux_structure* structure);
