// Motion estimation and compensation of the seventh-generation temporal noise reduction: coarse
// estimation (tnr7_cme_1_0) searches a down-scaled frame of the history's output size, refined
// estimation (tnr7_rme_1_0) sizes its images and motion-vector grids at two scales from the input
// and turns its smoothness weights into mantissa-exponent pairs, and motion compensation
// (tnr7_mc_1_0) takes its frame sizes from the frame's temporal noise reduction result.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/tnr6_7.h"

namespace rux {

class RUX_EXPORT jeb_rux_tnr7_cme_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_tnr7_cme_1_0_t)
};
class RUX_EXPORT jeb_rux_tnr7_rme_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_tnr7_rme_1_0_t)
};

// Every value the kernel writes goes through the field's set operation first, so a derived class
// can observe the writes.
class RUX_EXPORT jeb_rux_tnr7_mc_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_tnr7_mc_1_0_t)
 public:
  RUX_OUTPUT_ACCESSORS(RUX_ISP_TNR7_MC_1_0_FIELDS)
};

class RuxKernel_tnr7_cme_1_0 : public RuxKernelClass<RuxKernel_tnr7_cme_1_0, jeb_rux_tnr7_cme_1_0_output,
                                                     decltype(jeb_rux_compute_tnr7_cme_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_cme_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // 1 after the defaults without the entry or the tuning record; 2 after the no-op values (all 0)
  // when disabled; 1 after the defaults for an enabled kernel whose entry has no history or an
  // empty output; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_cme_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
};

class RuxKernel_tnr7_rme_1_0 : public RuxKernelClass<RuxKernel_tnr7_rme_1_0, jeb_rux_tnr7_rme_1_0_output,
                                                     decltype(jeb_rux_compute_tnr7_rme_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_rme_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // -1 (logged) without an entry or its resolution information; 0 when enabled with a tuning
  // record whose rme_enable is set; otherwise 2 after the image sizes and the no-op values,
  // preceded by the defaults when the tuning record is there with rme_enable 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_rme_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  // Image and motion-vector grid sizes of both scales from the input size.
  void setImageSizes(const jeb_isp_vmo_resolution_info* resolution, Record* record);
};

class RuxKernel_tnr7_mc_1_0
    : public RuxKernelClass<RuxKernel_tnr7_mc_1_0, jeb_rux_tnr7_mc_1_0_output, decltype(jeb_rux_compute_tnr7_mc_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_mc_1_0)
 public:
  static const quz::vector<callPair, 1> mCallPairs;

  // Pass-through with zero sizes (each value through its set operation) without the entry, the
  // tuning record or the frame's result, when disabled or when a size of the result is 0;
  // otherwise the tuning's pass-through and the result's sizes.
  int32_t jeb_wug_compute_tnr7_mc_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
};

}  // namespace rux
