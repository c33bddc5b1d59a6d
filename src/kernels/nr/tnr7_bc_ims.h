// Blend control (tnr7_bc_*) and motion statistics (tnr7_ims_*) of the seventh-generation temporal
// noise reduction. Blend control sets the blend coefficients and the global motion protection;
// motion statistics the update limits, the three 16-entry motion tables and either motion-boundary
// detection (1_0) or a radial term centred on the output frame (1_1). Nearly every register is a
// copy of tuning; the update flags follow the motion-statistics update limit.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/tnr6_7.h"

namespace rux {

class RUX_EXPORT jeb_rux_tnr7_bc_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_tnr7_bc_1_0_t)
};
class RUX_EXPORT jeb_rux_tnr7_bc_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_tnr7_bc_1_1_t)
};
class RUX_EXPORT jeb_rux_tnr7_ims_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_tnr7_ims_1_0_t)
};
class RUX_EXPORT jeb_rux_tnr7_ims_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_tnr7_ims_1_1_t)
};

class RuxKernel_tnr7_bc_1_0
    : public RuxKernelClass<RuxKernel_tnr7_bc_1_0, jeb_rux_tnr7_bc_1_0_output, decltype(jeb_rux_compute_tnr7_bc_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_bc_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 after the defaults without the entry or a tuning record; 2 after the no-op values (gpu_mode
  // 0) when disabled; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_bc_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_tnr7_bc_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

class RuxKernel_tnr7_ims_1_0 : public RuxKernelClass<RuxKernel_tnr7_ims_1_0, jeb_rux_tnr7_ims_1_0_output,
                                                     decltype(jeb_rux_compute_tnr7_ims_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_ims_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // 1 without the entry or the tuning record and 2 when disabled, both after writing enable 0;
  // else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_ims_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  int32_t jeb_wug_compute_tnr7_ims_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

}  // namespace rux

// Computed only through its compute function (no stage drivers).
class RuxKernel_tnr7_bc_1_1 : public rux::RuxKernelClass<RuxKernel_tnr7_bc_1_1, rux::jeb_rux_tnr7_bc_1_1_output,
                                                         decltype(jeb_rux_compute_tnr7_bc_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_bc_1_1)
 public:
  static constexpr bool kStageDriver = false;
  static const std::vector<callPair> mCallPairs;

  // As tnr7_bc_1_0; an enabled kernel also needs the history's output size (1 after the defaults
  // without a history or with an empty output).
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_bc_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_tnr7_bc_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};

// Computed only through its compute function (no stage drivers).
class RuxKernel_tnr7_ims_1_1 : public rux::RuxKernelClass<RuxKernel_tnr7_ims_1_1, rux::jeb_rux_tnr7_ims_1_1_output,
                                                          decltype(jeb_rux_compute_tnr7_ims_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_tnr7_ims_1_1)
 public:
  static constexpr bool kStageDriver = false;
  static const std::vector<callPair> mCallPairs;

  // 1 after the defaults without the entry or the tuning record, and for an enabled kernel
  // without a history or with an output whose centre is at 0, 0 (empty, or one pixel each way); 2
  // after the no-op values when disabled; else 0.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_tnr7_ims_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                       OutputType* output);
  int32_t jeb_wug_compute_tnr7_ims_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
};
