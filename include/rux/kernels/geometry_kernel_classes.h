// Kernel classes of the geometry and scaling kernels, with their output classes: a caller
// constructs a kernel object and its output object, sets the output object's record and drives the
// kernel stage by stage through getNumCompute, wugIsChanged and wugCompute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rux/direct_results/misc.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernel_class/rux_kernel.h"
#include "rux/kernel_class/rux_kernel_class.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/gdc.h"
#include "rux/records/isp/resample_motion.h"
#include "rux/records/isp/scalers.h"
#include "rux/rux_system_api.h"
#include "rux/rux_types.h"

namespace rux {

// The policy and the stage of both kernels.
template <typename Derived, typename Output, typename Signature>
class B2iDsKernel : public RuxKernelClass<Derived, Output, Signature> {
  using Base = RuxKernelClass<Derived, Output, Signature>;

 public:
  using typename Base::Inputs;
  using typename Base::Record;

  // Default values without the entry or the tuning record; ineffective values for a disabled
  // entry and for one without resolution information.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

 protected:
  int32_t stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Output* output);
};

class RUX_EXPORT jeb_rux_b2i_ds_1_0_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(b2i_ds_1_0_0)
};
class RUX_EXPORT jeb_rux_b2i_ds_1_0_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(b2i_ds_1_0_1)
};

}  // namespace rux

class RuxKernel_b2i_ds_1_0_0 : public rux::B2iDsKernel<RuxKernel_b2i_ds_1_0_0, rux::jeb_rux_b2i_ds_1_0_0_output,
                                                       decltype(jeb_rux_compute_b2i_ds_1_0_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_ds_1_0_0)
 public:
  static const std::vector<callPair> mCallPairs;

  int32_t jeb_wug_compute_b2i_ds_1_0_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output) {
    return stream_constant(run_kernel, in, output);
  }
};

namespace rux {

class RuxKernel_b2i_ds_1_0_1
    : public B2iDsKernel<RuxKernel_b2i_ds_1_0_1, jeb_rux_b2i_ds_1_0_1_output, decltype(jeb_rux_compute_b2i_ds_1_0_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_b2i_ds_1_0_1)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  int32_t jeb_wug_compute_b2i_ds_1_0_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output) {
    return stream_constant(run_kernel, in, output);
  }
};

class RUX_EXPORT jeb_rux_gdc7_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(gdc7)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_GDC7_FIELDS)
};

class RuxKernel_gdc7 : public RuxKernelClass<RuxKernel_gdc7, jeb_rux_gdc7_output, decltype(jeb_rux_compute_gdc7)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_gdc7)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // -1 (with its message) without an entry or its resolution information; the pass-through
  // settings for a disabled entry, no system-API record, no view, an inactive view or no sensor
  // data.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  void set_passthrough_settings(const jeb_isp_vmo_run_kernels* run_kernel, const jeb_rux_system_api_gdc7_t* system_api,
                                OutputType* output);
  void set_max_distortion_reporting_enable(const jeb_rux_system_api_gdc7_t* system_api, OutputType* output);

  int32_t jeb_wug_compute_gdc7_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                               OutputType* output);
  int32_t jeb_wug_compute_gdc7(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

  // Filled by the stream-constant stage, read by the per-frame stage.
  const jeb_view_resolution_t (&resolution() const)[3] { return resolution_; }
  bool lut_substituted() const { return lut_substituted_ != 0; }
  float focal_normalization() const { return focal_normalization_; }

 private:
  friend void fill_gdc7_stream_constant(RuxKernel_gdc7* kernel, const jeb_isp_vmo_run_kernels* run_kernel,
                                        const vuq_parsed_geometric_distortion2_t* distortion, const jeb_view_t* view,
                                        const jeb_rux_system_api_gdc7_t* system_api, jeb_rux_gdc7_output* output);

  // Per-plane resolutions, of which the first is used: its sensor, GDC input and GDC output
  // blocks (the pipe-output block stays zero).
  jeb_view_resolution_t resolution_[3] = {};
  uint8_t lut_substituted_ = 0;
  float focal_normalization_ = 0.0f;
};

class RUX_EXPORT jeb_rux_irs_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(irs_1_0)
};

}  // namespace rux

class RuxKernel_irs_1_0
    : public rux::RuxKernelClass<RuxKernel_irs_1_0, rux::jeb_rux_irs_1_0_output, decltype(jeb_rux_compute_irs_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_irs_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  // The stage-by-stage entry points of this kernel are not served.
  static constexpr bool kStageDriver = false;

  // The fixed set without an entry, zeros for a disabled one.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs&, Record* record);

  int32_t jeb_wug_compute_irs_1_0_stream_constant(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output);
  int32_t jeb_wug_compute_irs_1_0(const jeb_isp_vmo_run_kernels*, const Inputs&, OutputType* output);
};

namespace rux {

class RUX_EXPORT jeb_rux_outputscaler_2_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(outputscaler_2_0)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_OUTPUTSCALER_2_0_FIELDS)
};

class RuxKernel_outputscaler_2_0 : public RuxKernelClass<RuxKernel_outputscaler_2_0, jeb_rux_outputscaler_2_0_output,
                                                         decltype(jeb_rux_compute_outputscaler_2_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_outputscaler_2_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // Bypass, with the message of what is missing, without the entry, the tuning record or the
  // resolution information or with an unusable size; bypass for a disabled entry.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_outputscaler_2_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output);
};

class RUX_EXPORT jeb_rux_tvs_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(tvs_1_0)
};

class RuxKernel_tvs_1_0
    : public RuxKernelClass<RuxKernel_tvs_1_0, jeb_rux_tvs_1_0_output, decltype(jeb_rux_compute_tvs_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tvs_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // The ineffective values, the metadata average off, without the tuning record, the system-API
  // record, the entry or its resolution information, for a disabled entry, an output size of 0 or
  // an output larger than the input.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tvs_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
};

class RUX_EXPORT jeb_rux_upscaler_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(upscaler_1_0)
};

}  // namespace rux

class RuxKernel_upscaler_1_0 : public rux::RuxKernelClass<RuxKernel_upscaler_1_0, rux::jeb_rux_upscaler_1_0_output,
                                                          decltype(jeb_rux_compute_upscaler_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_upscaler_1_0)
 public:
  static const std::vector<callPair> mCallPairs;

  // The ineffective values without the entry, the tuning record or resolution information or with
  // an output size below 1 (the ratio divides by it); for a disabled entry the ineffective values
  // with the sizes, cropper fields and ratio added, the upscaler off.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_upscaler_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  // Sizes, cropper and ratio from the entry's resolution information (present, output size >= 1).
  void SetResolutions(const jeb_isp_vmo_run_kernels* run_kernel, Record* record);
  float bicubic(float x, float a);
};
