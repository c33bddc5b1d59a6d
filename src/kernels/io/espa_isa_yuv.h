// espa_isa_yuv_a, _b and _c: the precision adapters of the YUV input-system outputs. Per frame they
// shift the data from the entry's input to its output bit depth and, when the entry asks for a
// limited output range (third metadata word), clip every component to the output depth, offset
// the chroma components and turn on range reduction for the media format's limited ranges.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/io_kernels.h"
#include "rux/quz_vector.h"

namespace rux {

// What the three classes share. Derived supplies kStreamShift (the shift of the first three
// components in the stream-constant values).
template <typename Derived, typename Output, typename Signature>
class EspaIsaYuvKernel : public RuxKernelClass<Derived, Output, Signature> {
  using Base = RuxKernelClass<Derived, Output, Signature>;

 public:
  using typename Base::Inputs;
  using Record = typename Output::record_type;

  // The stream-constant values without the entry or the media format; every field 0 for a
  // disabled kernel.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

 protected:
  static int32_t stream_constant(Output* output);
  static int32_t per_frame(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Output* output);

 private:
  static void write_stream_constant(Record* record);
};

}  // namespace rux

// One espa_isa_yuv class: its output class, its stages and its stream-constant shift.
#define RUX_ESPA_ISA_YUV_CLASS(kernel, stream_shift)                                                          \
  namespace rux {                                                                                             \
  class RUX_EXPORT jeb_rux_##kernel##_output : public RuxOutputObject {                                       \
    RUX_KERNEL_OUTPUT(jeb_rux_isp_##kernel##_t)                                                               \
  };                                                                                                          \
  }                                                                                                           \
  class RuxKernel_##kernel : public rux::EspaIsaYuvKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output, \
                                                          decltype(jeb_rux_compute_##kernel)> {               \
    RUX_KERNEL_CLASS_EXPORTS(RuxKernel_##kernel)                                                              \
   public:                                                                                                    \
    static constexpr int32_t kStreamShift = stream_shift;                                                     \
    static const quz::vector<callPair, 2> mCallPairs;                                                         \
    int32_t jeb_wug_compute_##kernel##_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&,         \
                                                       OutputType* output) {                                  \
      return stream_constant(output);                                                                         \
    }                                                                                                         \
    int32_t jeb_wug_compute_##kernel(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,             \
                                     OutputType* output) {                                                    \
      return per_frame(run_kernel, in, output);                                                               \
    }                                                                                                         \
  };

RUX_ESPA_ISA_YUV_CLASS(espa_isa_yuv_a, 0)
RUX_ESPA_ISA_YUV_CLASS(espa_isa_yuv_b, 0)
RUX_ESPA_ISA_YUV_CLASS(espa_isa_yuv_c, 2)
