// The stage machinery shared by every kernel class.
//
// A kernel class derives from RuxKernelClass<Derived, Output, Signature>, where Output is its
// output class (a RuxTypedOutput of its parameter record) and Signature the type of its compute
// function (decltype(jeb_rux_compute_<kernel>)). The compute function's declared inputs (tuning
// records, direct results, system-API record, in order) reach every stage and change test as one
// tuple `Inputs`; a stage reads one with input<T>(in) or unpacks them with a structured binding.
// The class lists its stages in a static `mCallPairs` (pair 0: the stream-constant stage with no
// change test). The base supplies getNumCompute, the stage drivers wugIsChanged / wugCompute
// (inputs fetched from the central structure) and run_stages, the body of the compute function.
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

#include "frame/kernel_identifiers.h"
#include "frame/kernel_inputs.h"
#include "frame/rux_kernel.h"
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

  bool wugIsChanged(const jeb_isp_vmo_run_kernels* entry, const jeb_rux_structure* structure,
                    unsigned int index) override {
    if (index >= Derived::mCallPairs.size()) return false;
    const callPair& pair = Derived::mCallPairs[index];
    if (entry == nullptr || pair.isChanged == nullptr) return false;
    const Inputs inputs = fetch_inputs(entry, structure);
    if (!accepts(entry, "wugIsChanged")) return false;
    return (static_cast<Derived*>(this)->*pair.isChanged)(entry, inputs);
  }

  int32_t wugCompute(const jeb_isp_vmo_run_kernels* entry, const jeb_rux_structure* structure, unsigned int index,
                     RuxOutputObject* output) override {
    if (index >= Derived::mCallPairs.size()) return -1;
    const callPair& pair = Derived::mCallPairs[index];
    if (pair.compute == nullptr || entry == nullptr || output == nullptr) return -1;
    // Only this class's own output object is used.
    if (typeid(*output) != typeid(Output)) return -1;
    const Inputs inputs = fetch_inputs(entry, structure);
    if (!accepts(entry, "wugCompute")) return -1;
    return (static_cast<Derived*>(this)->*pair.compute)(entry, inputs, static_cast<Output*>(output));
  }

  // Body of the class's compute function: builds the objects, runs the stages in table order and
  // stops at the first stage that does not return 0.
  static int32_t run_stages(const char* kernel_name, const jeb_isp_vmo_run_kernels* entry, const Inputs& inputs,
                            Record* record) {
    Output output;
    Derived kernel;
    if (record == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: %s: no valid output pointer.", kernel_name);
      return -1;
    }
    output.setOutputDataBuffer(record);
    for (std::size_t i = 0; i < Derived::mCallPairs.size(); ++i) {
      const int32_t result = (kernel.*(Derived::mCallPairs[i].compute))(entry, inputs, &output);
      if (result != 0) return result;
    }
    return 0;
  }

 private:
  // The system-API messages come before the identifier test, as the inputs are fetched first.
  template <std::size_t... I>
  // (A kernel without inputs uses neither argument.)
  static Inputs fetch_inputs([[maybe_unused]] const jeb_isp_vmo_run_kernels* entry,
                             [[maybe_unused]] const jeb_rux_structure* structure, std::index_sequence<I...>) {
    return Inputs{fetch_input<std::remove_const_t<std::remove_pointer_t<std::tuple_element_t<I, Inputs>>>>(
        structure, entry, SystemApiCheck::kStageDriver)...};
  }
  static Inputs fetch_inputs(const jeb_isp_vmo_run_kernels* entry, const jeb_rux_structure* structure) {
    return fetch_inputs(entry, structure, std::make_index_sequence<std::tuple_size<Inputs>::value>{});
  }

  static bool accepts(const jeb_isp_vmo_run_kernels* entry, const char* operation) {
    if (identifier_uses_record<Record>(entry->kernel_uuid)) return true;
    jeb_log(0, "JEBRUX: ERROR: %s::%s - unknown uuid %d was provided.", Derived::kClassName, operation,
            static_cast<int>(entry->kernel_uuid));
    return false;
  }
};

}  // namespace rux
