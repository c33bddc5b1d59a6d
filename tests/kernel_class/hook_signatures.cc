// A kernel class whose optional hook is declared in another shape than the one the class base
// calls does not compile. Compiled alone (syntax only) once per case by hook_signatures.cmake: case
// 0 declares every hook right and must compile; every other case misdeclares one hook and must fail
// with the base's message for it. (Not part of test_kernel_class: it is not a .cpp file.)
#include <cstddef>
#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/isp/compression_stream.h"

#ifndef RUX_HOOK_CASE
#error "RUX_HOOK_CASE names the case"
#endif

class HooksOutput : public rux::RuxOutputObject {
  RUX_KERNEL_OUTPUT_MEMBERS(jeb_rux_isp_call_info_t)
};

using HooksCompute = int32_t(const jeb_isp_vmo_run_kernels*, const rux::jeb_rux_algo_call_info_t*,
                             jeb_rux_isp_call_info_t*);

class RuxKernel_hooks : public rux::RuxKernelClass<RuxKernel_hooks, HooksOutput, HooksCompute> {
 public:
  std::size_t getNumCompute() override { return num_compute(); }
  bool wugIsChanged(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure,
                    unsigned int index) override {
    return drive_is_changed(run_kernel, structure, index);
  }
  int32_t wugCompute(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_structure* structure, unsigned int index,
                     rux::RuxOutputObject* output) override {
    return drive_compute(run_kernel, structure, index, output);
  }
  int32_t stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&, HooksOutput*) { return 0; }
  static const quz::vector<callPair, 1> mCallPairs;

#if RUX_HOOK_CASE == 0  // every hook as the base calls it
  int32_t check(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*) const;
  static void log_no_output(const jeb_isp_vmo_run_kernels*, const Inputs&);
  static constexpr bool kStageDriver = true;
  static constexpr const char* kNoOutput = "JEBRUX: ERROR: %s: no output.";
  static constexpr char kKernelName[] = "hooks";
#elif RUX_HOOK_CASE == 1   // the record of another kernel
  int32_t check(const jeb_isp_vmo_run_kernels*, const Inputs&, jeb_rux_isp_debug_info_t*);
#elif RUX_HOOK_CASE == 2   // without the entry
  int32_t check(const Inputs&, Record*);
#elif RUX_HOOK_CASE == 3   // a truth value for a status
  bool check(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*);
#elif RUX_HOOK_CASE == 4   // a static function
  static int32_t check(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*);
#elif RUX_HOOK_CASE == 5   // not public
 private:
  int32_t check(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*);

 public:
#elif RUX_HOOK_CASE == 6   // not static
  void log_no_output(const jeb_isp_vmo_run_kernels*, const Inputs&);
#elif RUX_HOOK_CASE == 7   // with the record
  static void log_no_output(const jeb_isp_vmo_run_kernels*, const Inputs&, Record*);
#elif RUX_HOOK_CASE == 8   // a number for a switch
  static constexpr int kStageDriver = 0;
#elif RUX_HOOK_CASE == 9   // a single character for a message
  static constexpr char kNoOutput = 'x';
#elif RUX_HOOK_CASE == 10  // a function for a name
  static const char* kKernelName();
#else
#error "no such case"
#endif
};

const quz::vector<RuxKernel_hooks::callPair, 1> RuxKernel_hooks::mCallPairs = {
    {&RuxKernel_hooks::stream_constant, nullptr}};

int32_t compute_hooks(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_call_info_t* tuning,
                      jeb_rux_isp_call_info_t* record) {
  return RuxKernel_hooks::run_stages(run_kernel, {tuning}, record);
}
