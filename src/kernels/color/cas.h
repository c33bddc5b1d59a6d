// Content-adaptive sharpening (cas_1_0 and the reduced cas_lite_1_0): the unsharp-mask kernel
// (from the tuning or a preset chosen by radius), the noise-model table, the signal and texture
// thresholds, the sharpening powers and a self-calibration power that scales with the frame area;
// cas_1_0 adds a radial power control around the image centre, a luma power curve, skin-tone and
// confidence settings and a cleared histogram.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/color_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/sharpening_tone.h"

namespace rux {

class RUX_EXPORT jeb_rux_cas_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_cas_1_0_t)
};
class RUX_EXPORT jeb_rux_cas_lite_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_cas_lite_1_0_t)
};

// The stream-constant stage keeps the frame size, the image radius and the two radial thresholds
// for the per-frame stage; the change test reads nothing of them.
class RuxKernel_cas_1_0
    : public RuxKernelClass<RuxKernel_cas_1_0, jeb_rux_cas_1_0_output, decltype(jeb_rux_compute_cas_1_0), false, true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_cas_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Enable 0 without the entry, the tuning or a usable resolution history (an output with a side
  // below 1, or of 1 x 1, has no radius), and when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_cas_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                  OutputType* output);
  int32_t jeb_wug_compute_cas_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  int32_t mRadius = 0;
  int32_t mRadialLow = 0;   // T1
  int32_t mRadialHigh = 0;  // T2
};

class RuxKernel_cas_lite_1_0 : public RuxKernelClass<RuxKernel_cas_lite_1_0, jeb_rux_cas_lite_1_0_output,
                                                     decltype(jeb_rux_compute_cas_lite_1_0), false, true> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_cas_lite_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // The fixed set with the three enable words 0 without the entry, the tuning or a usable
  // resolution history; the three enable words 0 when disabled.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const;
  int32_t jeb_wug_compute_cas_lite_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  int32_t jeb_wug_compute_cas_lite_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);

 private:
  int32_t mWidth = 0;
  int32_t mHeight = 0;
};

}  // namespace rux
