// What the kernel-class base does (its declaration, with the class's documentation, is the public
// rux/kernel_class/rux_kernel_class.h): the stage drivers behind the exported operations, which
// fetch a stage's inputs from the central structure, and the compute function's body. Before
// every stage the base applies the kernel contract (kernel_contract.h): an output object without a
// record logs the kernel's no-output message and fails; then the class's own `check`, when it has
// one, states its policy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "dispatch/kernel_inputs.h"
#include "kernel_class/identifier_uses_record.h"
#include "kernel_class/kernel_contract.h"
#include "platform/jeb_log.h"
#include "rux/kernel_class/rux_kernel_class.h"

namespace rux {
namespace kernel_class_detail {

// True when Derived has a static log_no_output taking the entry and the stage inputs; run_stage
// then calls it in place of the generic no-output message.
template <typename T, typename Inputs, typename = void>
struct has_log_no_output : std::false_type {};
template <typename T, typename Inputs>
struct has_log_no_output<T, Inputs,
                         std::void_t<decltype(T::log_no_output(std::declval<const jeb_isp_vmo_run_kernels*>(),
                                                               std::declval<const Inputs&>()))>> : std::true_type {};

// True when a kernel instance has a check callable with the entry, the inputs and the record;
// without one, run_stage goes straight from the record test to the stage.
template <typename T, typename Inputs, typename Record, typename = void>
struct has_check : std::false_type {};
template <typename T, typename Inputs, typename Record>
struct has_check<
    T, Inputs, Record,
    std::void_t<decltype(std::declval<T&>().check(std::declval<const jeb_isp_vmo_run_kernels*>(),
                                                  std::declval<const Inputs&>(), std::declval<Record*>()))>>
    : std::true_type {};

// The inputs of a stage, fetched from the structure by their types. The system-API messages come
// before the identifier test, as the inputs are fetched first. (A kernel without inputs uses
// neither argument.)
template <typename Inputs, std::size_t... I>
Inputs fetch_inputs([[maybe_unused]] const jeb_isp_vmo_run_kernels* run_kernel,
                    [[maybe_unused]] const jeb_rux_structure* structure, std::index_sequence<I...>) {
  // Each tuple element is a pointer to a possibly const input, and the fetch is keyed on the bare
  // type, so an element of type const Foo* fetches Foo.
  return Inputs{fetch_input<std::remove_const_t<std::remove_pointer_t<std::tuple_element_t<I, Inputs>>>>(
      structure, run_kernel, SystemApiCheck::kStageDriver)...};
}
template <typename Inputs>
Inputs fetch_inputs(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure) {
  // Expands over every index of the tuple, so an empty tuple fetches nothing and yields an empty
  // Inputs.
  return fetch_inputs<Inputs>(run_kernel, structure, std::make_index_sequence<std::tuple_size<Inputs>::value>{});
}

// Whether the entry is of one of the class's kernels (those whose record is the class's); logs the
// kernel identifier message when not.
template <typename Record>
bool accepts(const jeb_isp_vmo_run_kernels* run_kernel, const char* class_name, const char* operation) {
  // Dereferences run_kernel, so callers test it for null first, as both drivers do before calling
  // this.
  if (identifier_uses_record<Record>(run_kernel->kernel_uuid)) return true;
  // The identifier is printed as an int, after the class name and the operation that asked.
  jeb_log(0, "JEBRUX: ERROR: %s::%s - unknown uuid %d was provided.", class_name, operation,
          static_cast<int>(run_kernel->kernel_uuid));
  return false;
}

}  // namespace kernel_class_detail

// The class name without its "RuxKernel_" prefix: RuxKernel_acm_1_1 gives "acm_1_1". It fills the
// %s of the no-output message.
template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
const char* const RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                                 ConstChangeTests>::kKernelName = contract::kernel_class_kernel_name<Derived>();

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
const char* const RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                                 ConstChangeTests>::kNoOutput = contract::kNoOutputPointer;

// The full unqualified class name, such as "RuxKernel_acm_1_1", used in the identifier message.
template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
const char* RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                           ConstChangeTests>::class_name() {
  return contract::type_name<Derived>();
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
std::size_t RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                           ConstChangeTests>::num_compute() {
  // The stage count is the size of the class's table, so acm_1_1 reports 2.
  return Derived::mCallPairs.size();
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
bool RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                    ConstChangeTests>::drive_is_changed(const jeb_isp_vmo_run_kernels* run_kernel,
                                                        const jeb_rux_structure* structure, unsigned int index) {
  // A class without the stage-driver flag answers false for every index, whatever the entry.
  if constexpr (!Derived::kStageDriver) {
    return false;
  } else {
    // Checks run in this order: index bound, null entry or missing change test, fetching the
    // inputs, then the identifier. A stage with a null change test therefore always reads as
    // unchanged here.
    if (index >= Derived::mCallPairs.size()) return false;
    const callPair& pair = Derived::mCallPairs[index];
    if (run_kernel == nullptr || pair.isChanged == nullptr) return false;
    const Inputs inputs = kernel_class_detail::fetch_inputs<Inputs>(run_kernel, structure);
    if (!kernel_class_detail::accepts<Record>(run_kernel, class_name(), "wugIsChanged")) return false;
    // Calls the change test through its member-function pointer on the Derived object this base
    // belongs to.
    return (static_cast<Derived*>(this)->*pair.isChanged)(run_kernel, inputs);
  }
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
int32_t RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                       ConstChangeTests>::drive_compute(const jeb_isp_vmo_run_kernels* run_kernel,
                                                        const jeb_rux_structure* structure, unsigned int index,
                                                        RuxOutputObject* output) {
  // Without the stage-driver flag, every stage fails with -1.
  if constexpr (!Derived::kStageDriver) {
    return -1;
  } else {
    if (index >= Derived::mCallPairs.size()) return -1;
    const callPair& pair = Derived::mCallPairs[index];
    if (pair.compute == nullptr || run_kernel == nullptr || output == nullptr) return -1;
    // Only this class's own output object is used.
    if (typeid(*output) != typeid(Output)) return -1;
    // Fetching comes before the identifier test, so any fetch messages are logged even for an
    // entry that is then refused.
    const Inputs inputs = kernel_class_detail::fetch_inputs<Inputs>(run_kernel, structure);
    if (!kernel_class_detail::accepts<Record>(run_kernel, class_name(), "wugCompute")) return -1;
    // The downcast relies on the typeid test above, which accepts only an object whose dynamic
    // type is exactly Output, so even a subclass of it is refused.
    return run_stage(static_cast<Derived*>(this), pair.compute, run_kernel, inputs, static_cast<Output*>(output));
  }
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
int32_t RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                       ConstChangeTests>::run_stages(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& inputs,
                                                     Record* record) {
  // Each call builds its own output object and kernel, so kernel member state, such as mFirstRun,
  // starts anew and nothing carries over from an earlier call.
  Output output;
  Derived kernel;
  // A null record is logged under the kernel name and fails before any stage runs; otherwise the
  // record becomes the output's buffer.
  if (!contract::has_output(record, Derived::kKernelName)) return -1;
  output.setOutputDataBuffer(record);
  for (std::size_t i = 0; i < Derived::mCallPairs.size(); ++i) {
    // Stops at the first nonzero result. For a disabled kernel, check returns 2, which
    // stage_result turns into 0, so every stage is skipped and the loop still ends with 0.
    const int32_t result = run_stage(&kernel, Derived::mCallPairs[i].compute, run_kernel, inputs, &output);
    if (result != 0) return result;
  }
  return 0;
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
template <typename Self>
int32_t RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                       ConstChangeTests>::run_stage(Self* kernel, Stage stage,
                                                    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& inputs,
                                                    Output* output) {
  // Tested on every stage because a driver-supplied output object may have no buffer set.
  if (output->record() == nullptr) {
    if constexpr (kernel_class_detail::has_log_no_output<Derived, Inputs>::value) {
      Derived::log_no_output(run_kernel, inputs);
    } else {
      jeb_log(0, Derived::kNoOutput, Derived::kKernelName);
    }
    return -1;
  }
  // A negative status passes through as failure; 1 or 2 becomes 0, and the stage body does not
  // run.
  if constexpr (kernel_class_detail::has_check<Derived, Inputs, Record>::value) {
    const int32_t status = kernel->check(run_kernel, inputs, output->record());
    if (status != 0) return contract::stage_result(status);
  }
  // The stage runs only after the record test and the class's check, if it has one, have both
  // passed.
  return (kernel->*stage)(run_kernel, inputs, output);
}

}  // namespace rux
