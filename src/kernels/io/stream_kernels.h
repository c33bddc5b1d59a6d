// Kernel classes of the streaming side: the format converter cvt_1_0, the exposure mapper of the
// multi-exposure input (dol_mapper), the NV12 reader and writer, which all hold fixed settings,
// and the input-system drainer, which crops the incoming lines to the output window.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernels/io_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/compression_stream.h"

namespace rux {

class RUX_EXPORT jeb_rux_cvt_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_cvt_1_0_t)
};
class RUX_EXPORT jeb_rux_dol_mapper_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_dol_mapper_t)
};
class RUX_EXPORT jeb_rux_nv12reader_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_nv12reader_t)
};
class RUX_EXPORT jeb_rux_nv12writer_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_nv12writer_t)
};

// Output object of input_system_drainer: the record and one accessor pair per record field.
class RUX_EXPORT jeb_rux_input_system_drainer_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_input_system_drainer_t)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_INPUT_SYSTEM_DRAINER_FIELDS)
};

// A kernel whose two stages write one fixed setting, the record's default values. A missing entry
// or input gives that setting too (status 1), a disabled entry the record's no-op values (status
// 2). These classes are driven only through their compute function: the stage drivers answer
// false and -1.
template <typename Derived, typename Output, typename Signature>
class FixedSettingKernel : public RuxKernelClass<Derived, Output, Signature> {
  using Base = RuxKernelClass<Derived, Output, Signature>;

 public:
  using typename Base::Inputs;
  using typename Base::Record;

  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  static constexpr bool kStageDriver = false;

 protected:
  static int32_t write_setting(Output* output);
};

}  // namespace rux

// One fixed-setting class with its stages.
#define RUX_FIXED_SETTING_CLASS(kernel)                                                                         \
  class RuxKernel_##kernel : public rux::FixedSettingKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output, \
                                                            decltype(jeb_rux_compute_##kernel)> {               \
    RUX_KERNEL_CLASS_EXPORTS(RuxKernel_##kernel)                                                                \
   public:                                                                                                      \
    static const quz::vector<callPair, 2> mCallPairs;                                                           \
    int32_t jeb_wug_compute_##kernel##_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&,           \
                                                       OutputType* output) {                                    \
      return write_setting(output);                                                                             \
    }                                                                                                           \
    int32_t jeb_wug_compute_##kernel(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {       \
      return write_setting(output);                                                                             \
    }                                                                                                           \
  };
RUX_FIXED_SETTING_CLASS(cvt_1_0)
RUX_FIXED_SETTING_CLASS(dol_mapper)
RUX_FIXED_SETTING_CLASS(nv12reader)
RUX_FIXED_SETTING_CLASS(nv12writer)
#undef RUX_FIXED_SETTING_CLASS

class RuxKernel_input_system_drainer
    : public rux::RuxKernelClass<RuxKernel_input_system_drainer, rux::jeb_rux_input_system_drainer_output,
                                 decltype(jeb_rux_compute_input_system_drainer)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_input_system_drainer)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Every field 0 without an entry and for a disabled one.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  // Every field 0.
  int32_t jeb_wug_compute_input_system_drainer_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                               const Inputs& in, OutputType* output);
  // The lines from the top margin to the end of the output window; no crop without resolution
  // information.
  int32_t jeb_wug_compute_input_system_drainer(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                               OutputType* output);
};
