// What the kernel-class base does (its declaration, with the class's documentation, is the public
// rux/kernel_class/rux_kernel_class.h): the stage drivers behind the exported operations, which
// fetch a stage's inputs from the central structure, and the compute function's body. Before
// every stage the base applies the kernel contract (kernel_contract.h): an output object without a
// record logs the kernel's no-output message and fails; then the class's own `check`, when it has
// one, states its policy. A hook declared in another shape than the one the base calls does not
// compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "dispatch/kernel_inputs.h"
#include "kernel_class/identifier_uses_record.h"
#include "kernel_class/kernel_contract.h"
#include "platform/jeb_log.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "utils/exported_call.h"

namespace rux {
namespace kernel_class_detail {

// The optional hooks a class may declare. A member named like a hook is the hook: the base calls
// it, and one declared in any other shape is a compile error, never a policy the base silently
// leaves uncalled. The name is found whatever the member is (any signature, overloads, a data
// member, inherited from an intermediate base): in a class deriving from both the kernel class and
// HookNames, the name is ambiguous exactly when the kernel class has a member of that name.
struct HookNames {
  int check;
  int log_no_output;
};
template <typename T>
struct HookProbe : T, HookNames {};

template <typename T, typename = void>
struct declares_check : std::true_type {};
template <typename T>
struct declares_check<T, std::void_t<decltype(&HookProbe<T>::check)>> : std::false_type {};

template <typename T, typename = void>
struct declares_log_no_output : std::true_type {};
template <typename T>
struct declares_log_no_output<T, std::void_t<decltype(&HookProbe<T>::log_no_output)>> : std::false_type {};

// Whether the class's `check` is a public member function of exactly the type Pointer (a pointer
// to a member of T; a check of a base class of T converts to it).
template <typename Pointer, typename T, typename = void>
struct check_has_type : std::false_type {};
template <typename Pointer, typename T>
struct check_has_type<Pointer, T, std::void_t<decltype(static_cast<Pointer>(&T::check))>> : std::true_type {};

// Whether the class's `log_no_output` is a public static member function of exactly the type Pointer.
template <typename Pointer, typename T, typename = void>
struct log_no_output_has_type : std::false_type {};
template <typename Pointer, typename T>
struct log_no_output_has_type<Pointer, T, std::void_t<decltype(static_cast<Pointer>(&T::log_no_output))>>
    : std::true_type {};

// Every hook of the class Derived, held to its one declaration; instantiated by num_compute (the
// getNumCompute every class defines) and before every stage, so a class with a misdeclared hook
// does not compile.
template <typename Derived, typename Inputs, typename Record>
struct VerifiedHooks {
  static_assert(!std::is_final_v<Derived>, "a kernel class is not final: the base looks up its hooks by name");
  static_assert(!declares_check<Derived>::value ||
                    check_has_type<int32_t (Derived::*)(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*),
                                   Derived>::value ||
                    check_has_type<int32_t (Derived::*)(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*) const,
                                   Derived>::value,
                "a kernel class's check is declared public as "
                "int32_t check(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*) (const or not)");
  static_assert(!declares_log_no_output<Derived>::value ||
                    log_no_output_has_type<void (*)(const jeb_isp_vmo_run_kernels*, const Inputs&), Derived>::value,
                "a kernel class's log_no_output is declared public as "
                "static void log_no_output(const jeb_isp_vmo_run_kernels*, const Inputs&)");
  static_assert(std::is_same_v<std::remove_cv_t<decltype(Derived::kStageDriver)>, bool>,
                "a kernel class's kStageDriver is declared as static constexpr bool");
  static_assert(std::is_same_v<std::decay_t<decltype(Derived::kNoOutput)>, const char*>,
                "a kernel class's kNoOutput is declared as a static constant string (const char*)");
  static_assert(std::is_same_v<std::decay_t<decltype(Derived::kKernelName)>, const char*>,
                "a kernel class's kKernelName is declared as a static constant string (const char*)");

  static constexpr bool kVerified = true;
  static constexpr bool kCheck = declares_check<Derived>::value;
  static constexpr bool kLogNoOutput = declares_log_no_output<Derived>::value;
};

// The inputs of a stage, fetched from the structure by their types. The system-API messages come
// before the identifier test, as the inputs are fetched first. (A kernel without inputs uses
// neither argument.)
template <typename Inputs, std::size_t... I>
Inputs fetch_inputs([[maybe_unused]] const jeb_isp_vmo_run_kernels* run_kernel,
                    [[maybe_unused]] const jeb_rux_structure* structure, std::index_sequence<I...>) {
  return Inputs{fetch_input<std::remove_const_t<std::remove_pointer_t<std::tuple_element_t<I, Inputs>>>>(
      structure, run_kernel, SystemApiCheck::kStageDriver)...};
}
template <typename Inputs>
Inputs fetch_inputs(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure) {
  return fetch_inputs<Inputs>(run_kernel, structure, std::make_index_sequence<std::tuple_size<Inputs>::value>{});
}

// Whether the entry is of one of the class's kernels (those whose record is the class's); logs the
// kernel identifier message when not.
template <typename Record>
bool accepts(const jeb_isp_vmo_run_kernels* run_kernel, const char* class_name, const char* operation) {
  if (identifier_uses_record<Record>(run_kernel->kernel_uuid)) return true;
  jeb_log(0, "JEBRUX: ERROR: %s::%s - unknown uuid %d was provided.", class_name, operation,
          static_cast<int>(run_kernel->kernel_uuid));
  return false;
}

}  // namespace kernel_class_detail

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
const char* const RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                                 ConstChangeTests>::kKernelName = contract::kernel_class_kernel_name<Derived>();

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
const char* const RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                                 ConstChangeTests>::kNoOutput = contract::kNoOutputPointer;

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
const char* RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                           ConstChangeTests>::class_name() {
  return contract::type_name<Derived>();
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
std::size_t RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                           ConstChangeTests>::num_compute() {
  static_assert(kernel_class_detail::VerifiedHooks<Derived, Inputs, Record>::kVerified);
  return Derived::mCallPairs.size();
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
bool RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                    ConstChangeTests>::drive_is_changed(const jeb_isp_vmo_run_kernels* run_kernel,
                                                        const jeb_rux_structure* structure, unsigned int index) {
  if constexpr (!Derived::kStageDriver) {
    return false;
  } else {
    if (index >= Derived::mCallPairs.size()) return false;
    const callPair& pair = Derived::mCallPairs[index];
    if (run_kernel == nullptr || pair.isChanged == nullptr) return false;
    const Inputs inputs = kernel_class_detail::fetch_inputs<Inputs>(run_kernel, structure);
    if (!kernel_class_detail::accepts<Record>(run_kernel, class_name(), "wugIsChanged")) return false;
    return (static_cast<Derived*>(this)->*pair.isChanged)(run_kernel, inputs);
  }
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
int32_t RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                       ConstChangeTests>::drive_compute(const jeb_isp_vmo_run_kernels* run_kernel,
                                                        const jeb_rux_structure* structure, unsigned int index,
                                                        RuxOutputObject* output) {
  if constexpr (!Derived::kStageDriver) {
    return -1;
  } else {
    if (index >= Derived::mCallPairs.size()) return -1;
    const callPair& pair = Derived::mCallPairs[index];
    if (pair.compute == nullptr || run_kernel == nullptr || output == nullptr) return -1;
    // The class's own output class or one derived from it (a driver's class that observes the
    // writes through the output class's hooks); an output object of any other class is refused.
    Output* own = dynamic_cast<Output*>(output);
    if (own == nullptr) return -1;
    // A stage without the memory it needs fails, the record as far as it got.
    return failure_on_exception(-1, [&] {
      const Inputs inputs = kernel_class_detail::fetch_inputs<Inputs>(run_kernel, structure);
      if (!kernel_class_detail::accepts<Record>(run_kernel, class_name(), "wugCompute")) return -1;
      return run_stage(static_cast<Derived*>(this), pair.compute, run_kernel, inputs, own);
    });
  }
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
int32_t RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                       ConstChangeTests>::run_stages(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& inputs,
                                                     Record* record) {
  Output output;
  Derived kernel;
  if (!contract::has_output(record, Derived::kKernelName)) return -1;
  output.setOutputDataBuffer(record);
  // A stage without the memory it needs fails the compute, the record as far as it got.
  return failure_on_exception(-1, [&] {
    for (std::size_t i = 0; i < Derived::mCallPairs.size(); ++i) {
      const int32_t result = run_stage(&kernel, Derived::mCallPairs[i].compute, run_kernel, inputs, &output);
      if (result != 0) return result;
    }
    return 0;
  });
}

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
template <typename Self>
int32_t RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages,
                       ConstChangeTests>::run_stage(Self* kernel, Stage stage,
                                                    const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& inputs,
                                                    Output* output) {
  using Hooks = kernel_class_detail::VerifiedHooks<Derived, Inputs, Record>;
  if (output->record() == nullptr) {
    if constexpr (Hooks::kLogNoOutput) {
      Derived::log_no_output(run_kernel, inputs);
    } else {
      jeb_log(0, Derived::kNoOutput, Derived::kKernelName);
    }
    return -1;
  }
  if constexpr (Hooks::kCheck) {
    const int32_t status = kernel->check(run_kernel, inputs, output->record());
    if (status != 0) return contract::stage_result(status);
  }
  return (kernel->*stage)(run_kernel, inputs, output);
}

}  // namespace rux
