// The stage machinery shared by every kernel class.
//
// A kernel class derives from RuxKernelClass<Derived, Output, Signature>, where Output is its
// output class (RUX_KERNEL_OUTPUT of its parameter record) and Signature the type of its compute
// function (decltype(jeb_rux_compute_<kernel>)). The compute function's declared inputs (tuning
// records, direct results, system-API record, in order) reach every stage and change test as one
// tuple `Inputs`. The class lists its stages in a static `mCallPairs` (pair 0: the stream-constant
// stage with no change test; `always_changed()` for a stage that runs every frame) and declares
// its exported operations with RUX_KERNEL_CLASS_EXPORTS; the base supplies what they do (the
// library defines them with the class's compute function).
//
// What a class may state, each with a default, in exactly the shape given (a member of one of
// these names declared otherwise, or not public, is a compile error, not a hook left uncalled):
//   kKernelName      a static constant string (const char* or a char array): the name in its
//                    messages (default: the class name without "RuxKernel_")
//   kNoOutput        a static constant string: the no-output message, `%s` the kernel name
//   kStageDriver     static constexpr bool, false for a class that is driven only by its compute
//                    function: its wugIsChanged and wugCompute answer false and -1 whatever they
//                    are given
//   check            int32_t check(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*), const
//                    or not: its policy before every stage (0: compute; a positive status: its
//                    fallback is written and the stage succeeds; a negative status: the stage fails)
//   log_no_output    static void log_no_output(const jeb_isp_vmo_run_kernels*, const Inputs&): logs
//                    a no-output message that names the inputs
// A class whose stages and change tests are const members passes ConstStages = true; its call
// pairs then hold const member pointers. A class whose stages carry values in the object but whose
// change tests read nothing of it passes ConstChangeTests = true alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "rux/kernel_class/kernel_signature.h"
#include "rux/kernel_class/rux_kernel.h"
#include "rux/rux_export.h"

namespace rux {

template <typename Derived, typename Output, typename Signature, bool ConstStages = false,
          bool ConstChangeTests = ConstStages>
class RuxKernelClass;

template <typename Derived, typename Output, bool ConstStages, bool ConstChangeTests, typename... Params>
class RuxKernelClass<Derived, Output, int32_t(const jeb_isp_vmo_run_kernels*, Params...), ConstStages, ConstChangeTests>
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

  // The change test of a stage that runs on every frame.
  static constexpr ChangeTest always_changed() {
    if constexpr (ConstChangeTests) {
      return &RuxKernelClass::changed_every_frame_const;
    } else {
      return &RuxKernelClass::changed_every_frame;
    }
  }

  // Defaults a class hides by declaring its own.
  static const char* const kKernelName;
  static const char* const kNoOutput;
  static constexpr bool kStageDriver = true;

  // The class's name in its messages.
  static const char* class_name();

  // Body of the class's compute function: builds the objects, runs the stages in table order and
  // stops at the first stage that does not return 0.
  static int32_t run_stages(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& inputs, Record* record);

  // One stage behind the kernel contract's shell.
  template <typename Self>
  static int32_t run_stage(Self* kernel, Stage stage, const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& inputs,
                           Output* output);

 protected:
  // What the exported getNumCompute, wugIsChanged and wugCompute of the class do.
  static std::size_t num_compute();
  bool drive_is_changed(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                        unsigned int index);
  int32_t drive_compute(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                        unsigned int index, RuxOutputObject* output);

 private:
  bool changed_every_frame(const jeb_isp_vmo_run_kernels*, const Inputs&) { return true; }
  bool changed_every_frame_const(const jeb_isp_vmo_run_kernels*, const Inputs&) const { return true; }
};

}  // namespace rux

// The operations every kernel class declares and exports: its constructor and destructor, and the
// three that drive it stage by stage. A kernel object is not copied.
#define RUX_KERNEL_CLASS_EXPORTS(Class)                                                                        \
 public:                                                                                                       \
  RUX_EXPORT Class();                                                                                          \
  RUX_EXPORT ~Class() override;                                                                                \
  Class(const Class&) = delete;                                                                                \
  Class& operator=(const Class&) = delete;                                                                     \
  RUX_EXPORT std::size_t getNumCompute() override;                                                             \
  RUX_EXPORT bool wugIsChanged(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,  \
                               unsigned int index) override;                                                   \
  RUX_EXPORT int32_t wugCompute(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure, \
                                unsigned int index, ::rux::RuxOutputObject* output) override;
