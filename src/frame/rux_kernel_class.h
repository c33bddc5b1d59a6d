// The stage machinery shared by every kernel class.
//
// A kernel class derives from RuxKernelClass<Derived, Output, Inputs...>, where Output is its
// output class (a RuxTypedOutput of its parameter record) and Inputs are the declared input
// pointers of its compute function in order (tuning records, direct results, system-API record).
// It declares its stages and change tests as members and lists them in a static `mCallPairs`
// (pair 0: the stream-constant stage with no change test). The base supplies getNumCompute, the
// stage drivers wugIsChanged / wugCompute (inputs fetched from the central structure) and
// run_stages, the body of the class's compute function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "frame/kernel_identifiers.h"
#include "frame/kernel_inputs.h"
#include "frame/rux_kernel.h"
#include "platform/jeb_log.h"

namespace rux {

template <typename Derived, typename Output, typename... Inputs>
class RuxKernelClass : public RuxKernel {
 public:
  using OutputType = Output;
  using Record = typename Output::record_type;
  using Stage = int32_t (Derived::*)(const jeb_isp_vmo_run_kernels*, Inputs..., Output*);
  using ChangeTest = bool (Derived::*)(const jeb_isp_vmo_run_kernels*, Inputs...);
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
    return call_with_inputs(entry, structure, [&](Inputs... inputs) {
      if (!accepts(entry, "wugIsChanged")) return false;
      return (static_cast<Derived*>(this)->*pair.isChanged)(entry, inputs...);
    });
  }

  int32_t wugCompute(const jeb_isp_vmo_run_kernels* entry, const jeb_rux_structure* structure, unsigned int index,
                     RuxOutputObject* output) override {
    if (index >= Derived::mCallPairs.size()) return -1;
    const callPair& pair = Derived::mCallPairs[index];
    if (pair.compute == nullptr || entry == nullptr || output == nullptr) return -1;
    // Only this class's own output object is used.
    if (typeid(*output) != typeid(Output)) return -1;
    return call_with_inputs(entry, structure, [&](Inputs... inputs) -> int32_t {
      if (!accepts(entry, "wugCompute")) return -1;
      return (static_cast<Derived*>(this)->*pair.compute)(entry, inputs..., static_cast<Output*>(output));
    });
  }

  // Body of the class's compute function: builds the objects, runs the stages in table order and
  // stops at the first stage that does not return 0.
  static int32_t run_stages(const char* kernel_name, const jeb_isp_vmo_run_kernels* entry, Inputs... inputs,
                            Record* record) {
    Output output;
    Derived kernel;
    if (record == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: %s: no valid output pointer.", kernel_name);
      return -1;
    }
    output.setOutputDataBuffer(record);
    for (std::size_t i = 0; i < Derived::mCallPairs.size(); ++i) {
      const int32_t result = (kernel.*(Derived::mCallPairs[i].compute))(entry, inputs..., &output);
      if (result != 0) return result;
    }
    return 0;
  }

 private:
  // The system-API messages come before the identifier test, as the inputs are fetched first.
  template <typename Body>
  auto call_with_inputs(const jeb_isp_vmo_run_kernels* entry, const jeb_rux_structure* structure, Body body) {
    return body(fetch_input<std::remove_const_t<std::remove_pointer_t<Inputs>>>(structure, entry,
                                                                                SystemApiCheck::kStageDriver)...);
  }

  static bool accepts(const jeb_isp_vmo_run_kernels* entry, const char* operation) {
    if (identifier_uses_record<Record>(entry->kernel_uuid)) return true;
    jeb_log(0, "JEBRUX: ERROR: %s::%s - unknown uuid %d was provided.", Derived::kClassName, operation,
            static_cast<int>(entry->kernel_uuid));
    return false;
  }
};

}  // namespace rux
