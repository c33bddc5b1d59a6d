// White balance, version 1.1: the eight-channel gain bank and 4x4 channel map of the vmo_wb
// family in a record with wider gain fields. When the pipe applies a companding curve the
// stream-constant stage bypasses the block; the per-frame stage, whose change test then answers
// false, turns it back on with the frame's gains.
#pragma once

#include "frame/dispatch.h"
#include "frame/quz_vector.h"
#include "frame/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"

namespace rux {

class RUX_EXPORT jeb_rux_wb_1_1_output : public RuxTypedOutput<jeb_rux_isp_wb_1_1_t> {};

class RUX_EXPORT RuxKernel_wb_1_1
    : public RuxKernelClass<RuxKernel_wb_1_1, jeb_rux_wb_1_1_output, decltype(jeb_rux_compute_wb_1_1)> {
 public:
  static constexpr const char* kClassName = "RuxKernel_wb_1_1";
  static const quz::vector<callPair, 2> mCallPairs;

  // -1 without an output record; with the entry and gains present and the kernel enabled 0;
  // otherwise `bypass` 1 and 2 (kernel disabled) or 1 (entry or gains missing).
  int32_t validate_params(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  int32_t jeb_wug_compute_wb_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output);
  int32_t jeb_wug_compute_wb_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  // False while the pipe compand is present and enabled.
  bool isChanged_wb_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
};

}  // namespace rux
