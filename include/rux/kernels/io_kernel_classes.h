// Kernel classes of the buffer, format and data-movement kernels, with their output classes: what
// a driver outside the library needs to construct a kernel object and its output object and run
// the kernel stage by stage (getNumCompute, wugIsChanged, wugCompute).
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

#include "rux/kernel_class/output_accessors.h"
#include "rux/kernel_class/rux_kernel.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "rux/kernels/io_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/buffers.h"
#include "rux/records/isp/compression_stream.h"
#include "rux/rux_export.h"
#include "rux/rux_system_api.h"
#include "rux/rux_types.h"

// ---- compression, decompression, lossycomp_1_0, lossydecomp_1_0 ----

namespace rux {

class RUX_EXPORT jeb_rux_compression_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(compression)
};
class RUX_EXPORT jeb_rux_decompression_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(decompression)
};
class RUX_EXPORT jeb_rux_lossycomp_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(lossycomp_1_0)
};
class RUX_EXPORT jeb_rux_lossydecomp_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(lossydecomp_1_0)
};

// compression and decompression: one stream-constant stage copying the system-API record.
// Derived supplies copy_settings(its system-API record, Record*).
template <typename Derived, typename Output, typename Signature>
class CodecKernel : public RuxKernelClass<Derived, Output, Signature> {
  using Base = RuxKernelClass<Derived, Output, Signature>;

 public:
  using typename Base::Inputs;
  using typename Base::Record;

  // The record's defaults without the entry or the system-API record; the block switched off (its
  // enables 0, the rest kept) when the entry or the system-API record disables it.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

 protected:
  static int32_t stream_constant(const Inputs& in, Output* output);
};

// lossycomp_1_0 and lossydecomp_1_0: both stages keep the block off.
template <typename Derived, typename Output, typename Signature>
class LossyCodecKernel : public RuxKernelClass<Derived, Output, Signature> {
  using Base = RuxKernelClass<Derived, Output, Signature>;

 public:
  using typename Base::Inputs;
  using typename Base::Record;

  // `enable` 0 without an entry and for a disabled one.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

 protected:
  static int32_t switch_off(Output* output);
};

}  // namespace rux

// One codec class with its stage.
#define RUX_CODEC_CLASS(kernel)                                                                          \
  class RuxKernel_##kernel : public rux::CodecKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output, \
                                                     decltype(jeb_rux_compute_##kernel)> {               \
    RUX_KERNEL_CLASS_EXPORTS(RuxKernel_##kernel)                                                         \
   public:                                                                                               \
    static const std::vector<callPair> mCallPairs;                                                       \
    int32_t jeb_wug_compute_##kernel##_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs& in, \
                                                       OutputType* output) {                             \
      return stream_constant(in, output);                                                                \
    }                                                                                                    \
    static void copy_settings(const jeb_rux_system_api_##kernel##_t& api, Record* record);               \
  };
RUX_CODEC_CLASS(compression)
RUX_CODEC_CLASS(decompression)
#undef RUX_CODEC_CLASS

// One lossy codec class with its stages.
#define RUX_LOSSY_CODEC_CLASS(kernel)                                                                         \
  class RuxKernel_##kernel : public rux::LossyCodecKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output, \
                                                          decltype(jeb_rux_compute_##kernel)> {               \
    RUX_KERNEL_CLASS_EXPORTS(RuxKernel_##kernel)                                                              \
   public:                                                                                                    \
    static const std::vector<callPair> mCallPairs;                                                            \
    int32_t jeb_wug_compute_##kernel##_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&,         \
                                                       OutputType* output) {                                  \
      return switch_off(output);                                                                              \
    }                                                                                                         \
    int32_t jeb_wug_compute_##kernel(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output) {     \
      return switch_off(output);                                                                              \
    }                                                                                                         \
  };
RUX_LOSSY_CODEC_CLASS(lossycomp_1_0)
RUX_LOSSY_CODEC_CLASS(lossydecomp_1_0)
#undef RUX_LOSSY_CODEC_CLASS

// ---- espa_isa_yuv_a, espa_isa_yuv_b, espa_isa_yuv_c ----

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
    RUX_KERNEL_OUTPUT(kernel)                                                                                 \
  };                                                                                                          \
  }                                                                                                           \
  class RuxKernel_##kernel : public rux::EspaIsaYuvKernel<RuxKernel_##kernel, rux::jeb_rux_##kernel##_output, \
                                                          decltype(jeb_rux_compute_##kernel)> {               \
    RUX_KERNEL_CLASS_EXPORTS(RuxKernel_##kernel)                                                              \
   public:                                                                                                    \
    static constexpr int32_t kStreamShift = stream_shift;                                                     \
    static const std::vector<callPair> mCallPairs;                                                            \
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

// ---- io_buffer, io_buffer_1_1 ----

namespace rux {

// The stages and checks of both versions. Derived supplies, for its own record:
//   static void write_widths(Record*, int32_t input_width, int32_t output_width);
//   static void copy_settings(const SystemApi&, Record*);
template <typename Derived, typename Output, typename Signature>
class IoBufferKernel : public RuxKernelClass<Derived, Output, Signature> {
  using Base = RuxKernelClass<Derived, Output, Signature>;

 public:
  using typename Base::Inputs;
  using typename Base::Record;
  // The compute function's one input: the terminal's system-API record.
  using SystemApi = std::remove_const_t<std::remove_pointer_t<std::tuple_element_t<0, Inputs>>>;

  // ESPA settings of one colour component from its signedness flags and the bit depths. The shifts
  // are taken through the wrapping helpers, so no argument reaches undefined behaviour; the stage
  // calls it only with bit depths of 2 to 30, where they are plain shifts.
  void get_espa_settings(int in_signed, int out_signed, int in_bpp, int out_bpp, int apply_offset, int& shift_count,
                         int& offset, int& shift_left, int& clip_min, int& clip_max);

  // -1, logged, without the entry, the system-API record or bit depths the ESPA can use (nothing
  // is written then). The entry's `enable` is not looked at: a disabled terminal is configured like
  // an enabled one.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record*);

 protected:
  // The stream-constant stage of both versions.
  int32_t compute_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Output* output);

 private:
  // The ESPA converts only when the signedness or the bit depth changes across the terminal.
  static bool espa_needed(const jeb_isp_vmo_run_kernels& entry, const SystemApi& api);

  // The ESPA settings shift by the bit depths (and by the magnitude bits of a signed depth); a depth
  // outside 2..30 would shift out of range and counts as a missing input.
  static bool bit_depths_usable(const jeb_isp_vmo_run_kernels& entry, const SystemApi& api);

  // Frame sizes and output offsets from the resolution information, else equal input and output
  // sizes from the resolution history; with neither they are left as they are.
  static void write_sizes(const jeb_isp_vmo_run_kernels& entry, Record* record);
};

// Output object of io_buffer: the record and one accessor pair per record field.
class RUX_EXPORT jeb_rux_io_buffer_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(io_buffer)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_IO_BUFFER_FIELDS)
};

class RuxKernel_io_buffer
    : public IoBufferKernel<RuxKernel_io_buffer, jeb_rux_io_buffer_output, decltype(jeb_rux_compute_io_buffer)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_io_buffer)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  int32_t jeb_wug_compute_io_buffer_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                    OutputType* output);

  static void write_widths(jeb_rux_isp_io_buffer_t* record, int32_t input_width, int32_t output_width);
  static void copy_settings(const jeb_rux_system_api_io_buffer_t& api, jeb_rux_isp_io_buffer_t* record);
};

// Output object of io_buffer_1_1: the record and one accessor pair per record field.
class RUX_EXPORT jeb_rux_io_buffer_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(io_buffer_1_1)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_IO_BUFFER_1_1_FIELDS)
};

}  // namespace rux

class RuxKernel_io_buffer_1_1 : public rux::IoBufferKernel<RuxKernel_io_buffer_1_1, rux::jeb_rux_io_buffer_1_1_output,
                                                           decltype(jeb_rux_compute_io_buffer_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_io_buffer_1_1)
 public:
  // Its failures are reported with the io_buffer texts.
  static constexpr const char* kKernelName = "io_buffer";
  static const quz::vector<callPair, 1> mCallPairs;

  int32_t jeb_wug_compute_io_buffer_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                        OutputType* output);

  static void write_widths(jeb_rux_isp_io_buffer_1_1_t* record, int32_t input_width, int32_t output_width);
  static void copy_settings(const jeb_rux_system_api_io_buffer_1_1_t& api, jeb_rux_isp_io_buffer_1_1_t* record);
};

// ---- cvt_1_0, dol_mapper, nv12reader, nv12writer, input_system_drainer ----

namespace rux {

class RUX_EXPORT jeb_rux_cvt_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(cvt_1_0)
};
class RUX_EXPORT jeb_rux_dol_mapper_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(dol_mapper)
};
class RUX_EXPORT jeb_rux_nv12reader_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(nv12reader)
};
class RUX_EXPORT jeb_rux_nv12writer_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(nv12writer)
};

// Output object of input_system_drainer: the record and one accessor pair per record field.
class RUX_EXPORT jeb_rux_input_system_drainer_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(input_system_drainer)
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
    static const std::vector<callPair> mCallPairs;                                                              \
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
  static const std::vector<callPair> mCallPairs;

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
