// Kernel dispatch: one row per kernel identifier, each calling the kernel's compute function with
// the arguments its signature declares, fetched by type (see kernel_inputs.h). A kernel joins by
// defining its compute function and registering it with RUX_REGISTER_COMPUTE(kernel) in a header
// listed by src/kernels/registered.h; until then its identifiers dispatch to -1.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/kernel_inputs.h"
#include "rux/rux_structure.h"
#include "rux/rux_types.h"

namespace rux {
namespace dispatch {

template <typename KernelTag>
struct compute_of {
  static constexpr bool available = false;
};

template <typename Args, typename Fn, std::size_t... I>
int32_t invoke_with(Fn fn, const jeb_rux_structure* structure, const jeb_isp_vmo_run_kernels* entry, void* record,
                    std::index_sequence<I...>) {
  using RecordPtr = std::tuple_element_t<sizeof...(I), Args>;
  return fn(entry,
            fetch_input<std::remove_const_t<std::remove_pointer_t<std::tuple_element_t<I, Args>>>>(
                structure, entry, SystemApiCheck::kDispatch)...,
            static_cast<RecordPtr>(record));
}

// Calls `fn` with the entry, its inputs fetched from the structure and `record` last.
template <typename... Params>
int32_t invoke(int32_t (*fn)(const jeb_isp_vmo_run_kernels*, Params...), const jeb_rux_structure* structure,
               const jeb_isp_vmo_run_kernels* entry, void* record) {
  return invoke_with<std::tuple<Params...>>(fn, structure, entry, record,
                                            std::make_index_sequence<sizeof...(Params) - 1>{});
}

template <typename... Params>
std::vector<jeb_rux_algo_uuid> signature_records(int32_t (*)(const jeb_isp_vmo_run_kernels*, Params...)) {
  std::vector<jeb_rux_algo_uuid> records;
  auto add = [&records](auto* typed) {
    using T = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
    if constexpr (is_algo_record<T>::value) records.push_back(algo_record_info<T>::id);
  };
  (add(static_cast<Params>(nullptr)), ...);
  return records;
}

}  // namespace dispatch
}  // namespace rux

#define RUX_REGISTER_COMPUTE(kernel)                                 \
  namespace rux {                                                    \
  namespace dispatch {                                               \
  struct tag_##kernel;                                               \
  template <>                                                        \
  struct compute_of<tag_##kernel> {                                  \
    static constexpr bool available = true;                          \
    static constexpr auto fn = &jeb_rux_compute_##kernel;            \
  };                                                                 \
  }                                                                  \
  }

namespace rux {
// Whether the kernel of this identifier has a compute function in the dispatch.
bool kernel_has_compute(jeb_rux_uuid uuid);
// The tuning record identifiers among the compute function's parameters, in parameter order
// (empty for an identifier without a compute function).
std::vector<jeb_rux_algo_uuid> kernel_signature_records(jeb_rux_uuid uuid);
}  // namespace rux

// Computes the record of the kernel an entry names: the compute function's status, or -1 for an
// identifier without a built kernel.
int32_t jeb_rux_run_compute_kernels_autogen(jeb_rux_structure* structure, jeb_isp_vmo_run_kernels* entry);
// Computes every kernel once in layout order with no entry; stops at the first failure with 1.
int32_t jeb_rux_run_compute_autogen(jeb_rux_structure* structure);
