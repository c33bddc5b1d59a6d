// The stage machinery shared by every kernel class.
//
// A kernel class derives from RuxKernelClass<Derived, Output, Signature>, where Output is its
// output class (a RuxTypedOutput of its parameter record) and Signature the type of its compute
// function (decltype(jeb_rux_compute_<kernel>)). The compute function's declared inputs (tuning
// records, direct results, system-API record, in order) reach every stage and change test as one
// tuple `Inputs`; a stage reads one with input<T>(in) or unpacks them with a structured binding.
// The class lists its stages in a static `mCallPairs` (pair 0: the stream-constant stage with no
// change test; `always_changed()` for a stage that runs every frame). The base supplies
// getNumCompute, the stage drivers wugIsChanged / wugCompute (inputs fetched from the central
// structure) and run_stages, the body of the compute function (RUX_KERNEL_CLASS_COMPUTE).
//
// Before every stage the base applies the kernel contract (kernel_contract.h): an output object
// without a record logs the kernel's no-output message and fails; then the class's own
// `int32_t check(entry, in, Record*)`, when it has one, states its policy (0: compute; a positive
// status: its fallback is written and the stage succeeds; a negative status: the stage fails).
// What a class may state, each with a default:
//   kKernelName      the name in its messages (default: the class name without "RuxKernel_")
//   kNoOutput        the no-output message, `%s` the kernel name (default: contract::kNoOutputPointer)
//   log_no_output    static void (entry, in): logs a no-output message that names the inputs
// A class whose stages and change tests are const members passes ConstStages = true; its call
// pairs then hold const member pointers. A class whose stages carry values in the object but whose
// change tests read nothing of it passes ConstChangeTests = true alone.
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
#include "kernel_class/rux_kernel.h"
#include "platform/jeb_log.h"

namespace rux {

template <typename Derived, typename Output, typename Signature, bool ConstStages = false,
          bool ConstChangeTests = ConstStages>
class RuxKernelClass;

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
class RUX_EXPORT
    RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages, ConstChangeTests>
    : public RuxKernel {
  using signature = kernel_signature<int32_t(const jeb_isp_vmo_run_kernels*, Params...)>;

 public:
  using OutputType = Output;
  using Record = typename Output::record_type;
  // The compute function's declared inputs, in order.
  using Inputs = typename signature::inputs;
  using Stage = std::conditional_t<ConstStages,
                                   int32_t (Derived::*)(const jeb_isp_vmo_run_kernels*, const Inputs&, Output*) const,
                                   int32_t (Derived::*)(const jeb_isp_vmo_run_kernels*, const Inputs&, Output*)>;
  using ChangeTest =
      std::conditional_t<ConstChangeTests, bool (Derived::*)(const jeb_isp_vmo_run_kernels*, const Inputs&) const,
                         bool (Derived::*)(const jeb_isp_vmo_run_kernels*, const Inputs&)>;
  struct callPair {
    Stage compute;
    ChangeTest isChanged;  // null in pair 0
  };

  std::size_t getNumCompute() override { return Derived::mCallPairs.size(); }

  // The change test of a stage that runs on every frame.
  static constexpr ChangeTest always_changed() {
    if constexpr (ConstChangeTests) {
      return &RuxKernelClass::changed_every_frame_const;
    } else {
      return &RuxKernelClass::changed_every_frame;
    }
  }

  // The class's name in its messages, and its kernel's and its no-output message, which a class
  // that needs other ones declares again (hiding these).
  static constexpr const char* class_name() { return contract::type_name<Derived>(); }
  static constexpr const char* kKernelName = contract::kernel_class_kernel_name<Derived>();
  static constexpr const char* kNoOutput = contract::kNoOutputPointer;

  bool wugIsChanged(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                    unsigned int index) override {
    if (index >= Derived::mCallPairs.size()) return false;
    const callPair& pair = Derived::mCallPairs[index];
    if (run_kernel == nullptr || pair.isChanged == nullptr) return false;
    const Inputs inputs = fetch_inputs(run_kernel, structure);
    if (!accepts(run_kernel, "wugIsChanged")) return false;
    return (static_cast<Derived*>(this)->*pair.isChanged)(run_kernel, inputs);
  }

  int32_t wugCompute(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure, unsigned int index,
                     RuxOutputObject* output) override {
    if (index >= Derived::mCallPairs.size()) return -1;
    const callPair& pair = Derived::mCallPairs[index];
    if (pair.compute == nullptr || run_kernel == nullptr || output == nullptr) return -1;
    // Only this class's own output object is used.
    if (typeid(*output) != typeid(Output)) return -1;
    const Inputs inputs = fetch_inputs(run_kernel, structure);
    if (!accepts(run_kernel, "wugCompute")) return -1;
    return run_stage(static_cast<Derived*>(this), pair.compute, run_kernel, inputs, static_cast<Output*>(output));
  }

  // Body of the class's compute function: builds the objects, runs the stages in table order and
  // stops at the first stage that does not return 0.
  static int32_t run_stages(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& inputs, Record* record) {
    Output output;
    Derived kernel;
    if (!contract::has_output(record, Derived::kKernelName)) return -1;
    output.setOutputDataBuffer(record);
    for (std::size_t i = 0; i < Derived::mCallPairs.size(); ++i) {
      const int32_t result = run_stage(&kernel, Derived::mCallPairs[i].compute, run_kernel, inputs, &output);
      if (result != 0) return result;
    }
    return 0;
  }

  // One stage behind the contract's shell.
  template <typename Self>
  static int32_t run_stage(Self* kernel, Stage stage, const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& inputs,
                           Output* output) {
    if (output->record() == nullptr) {
      if constexpr (has_log_no_output<Derived>::value) {
        Derived::log_no_output(run_kernel, inputs);
      } else {
        jeb_log(0, Derived::kNoOutput, Derived::kKernelName);
      }
      return -1;
    }
    if constexpr (has_check<Derived>::value) {
      const int32_t status = kernel->check(run_kernel, inputs, output->record());
      if (status != 0) return contract::stage_result(status);
    }
    return (kernel->*stage)(run_kernel, inputs, output);
  }

 private:
  template <typename T, typename = void>
  struct has_log_no_output : std::false_type {};
  template <typename T>
  struct has_log_no_output<T, std::void_t<decltype(T::log_no_output(std::declval<const jeb_isp_vmo_run_kernels*>(),
                                                                    std::declval<const Inputs&>()))>> : std::true_type {
  };
  template <typename T, typename = void>
  struct has_check : std::false_type {};
  template <typename T>
  struct has_check<
      T, std::void_t<decltype(std::declval<T&>().check(std::declval<const jeb_isp_vmo_run_kernels*>(),
                                                       std::declval<const Inputs&>(), std::declval<Record*>()))>>
      : std::true_type {};

  bool changed_every_frame(const jeb_isp_vmo_run_kernels*, const Inputs&) { return true; }
  bool changed_every_frame_const(const jeb_isp_vmo_run_kernels*, const Inputs&) const { return true; }

  // The system-API messages come before the identifier test, as the inputs are fetched first.
  template <std::size_t... I>
  // (A kernel without inputs uses neither argument.)
  static Inputs fetch_inputs([[maybe_unused]] const jeb_isp_vmo_run_kernels* run_kernel,
                             [[maybe_unused]] const jeb_rux_structure* structure, std::index_sequence<I...>) {
    return Inputs{fetch_input<std::remove_const_t<std::remove_pointer_t<std::tuple_element_t<I, Inputs>>>>(
        structure, run_kernel, SystemApiCheck::kStageDriver)...};
  }
  static Inputs fetch_inputs(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure) {
    return fetch_inputs(run_kernel, structure, std::make_index_sequence<std::tuple_size<Inputs>::value>{});
  }

  static bool accepts(const jeb_isp_vmo_run_kernels* run_kernel, const char* operation) {
    if (identifier_uses_record<Record>(run_kernel->kernel_uuid)) return true;
    jeb_log(0, "JEBRUX: ERROR: %s::%s - unknown uuid %d was provided.", class_name(), operation,
            static_cast<int>(run_kernel->kernel_uuid));
    return false;
  }
};

}  // namespace rux
