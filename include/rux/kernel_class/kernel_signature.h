// What a kernel's compute function declares, read from its type: the input pointers it takes
// (tuning records, direct results, system-API record, in parameter order), the parameter record it
// writes, and the tuning records among its inputs. The dispatch, the kernel-to-record lists and the
// kernel classes all take a kernel's inputs from here, so they are written once, in the declaration.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "rux/records/algo/hdr.h"
#include "rux/records/algo_registry.h"
#include "rux/rux_types.h"

namespace rux {

template <typename T, typename = void>
struct is_algo_record : std::false_type {};
template <typename T>
struct is_algo_record<T, std::void_t<decltype(algo_record_info<T>::row)>> : std::true_type {};

template <typename Fn>
struct kernel_signature;

template <typename... Params>
struct kernel_signature<int32_t(const jeb_isp_vmo_run_kernels*, Params...)> {
 private:
  using params = std::tuple<Params...>;
  static constexpr std::size_t kInputCount = sizeof...(Params) - 1;

  template <std::size_t... I>
  static auto inputs_of(std::index_sequence<I...>) -> std::tuple<std::tuple_element_t<I, params>...>;

  template <typename P>
  using pointee = std::remove_const_t<std::remove_pointer_t<P>>;

  template <typename T>
  static constexpr jeb_rux_algo_uuid id_of() {
    if constexpr (is_algo_record<T>::value) {
      return algo_record_info<T>::id;
    } else {
      return jeb_rux_algo_uuid{};
    }
  }

 public:
  // The declared inputs, each a const pointer, in parameter order.
  using inputs = decltype(inputs_of(std::make_index_sequence<kInputCount>{}));
  // The parameter record the kernel writes (the last parameter).
  using record = std::remove_pointer_t<std::tuple_element_t<kInputCount, params>>;

  // Tuning records among the inputs.
  static constexpr std::size_t kRecordCount =
      (std::size_t{0} + ... + std::size_t{is_algo_record<pointee<Params>>::value});
  static constexpr std::array<jeb_rux_algo_uuid, kRecordCount> records = [] {
    std::array<jeb_rux_algo_uuid, kRecordCount> ids{};
    std::size_t n = 0;
    auto add = [&](bool is_record, jeb_rux_algo_uuid id) {
      if (is_record) ids[n++] = id;
    };
    (add(is_algo_record<pointee<Params>>::value, id_of<pointee<Params>>()), ...);
    return ids;
  }();
};

// The signature of the compute function of a kernel (its record name).
#define RUX_KERNEL_SIGNATURE(kernel) ::rux::kernel_signature<decltype(jeb_rux_compute_##kernel)>

// Parameter I of a compute function type (0: the run-kernel entry, last: the parameter record).
template <typename Fn, std::size_t I>
struct compute_param;
template <typename... Params, std::size_t I>
struct compute_param<int32_t(const jeb_isp_vmo_run_kernels*, Params...), I> {
  using type = std::tuple_element_t<I, std::tuple<const jeb_isp_vmo_run_kernels*, Params...>>;
};
template <typename Fn, std::size_t I>
using compute_param_t = typename compute_param<Fn, I>::type;

// One declared input out of a kernel's inputs, by its type: input<jeb_rux_algo_sve_t>(in).
template <typename T, typename Inputs>
constexpr const T* input(const Inputs& in) {
  return std::get<const T*>(in);
}

}  // namespace rux
