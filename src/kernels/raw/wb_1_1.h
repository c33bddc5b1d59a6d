// White balance, version 1.1: the eight-channel gain bank and 4x4 channel map of the vmo_wb
// family in a record with wider gain fields. When the pipe applies a companding curve the
// stream-constant stage bypasses the block; the per-frame stage, whose change test then answers
// false, turns it back on with the frame's gains.
#pragma once

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/black_level_wb.h"

namespace rux {

class RUX_EXPORT jeb_rux_wb_1_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_wb_1_1_t)
};

class RuxKernel_wb_1_1
    : public RuxKernelClass<RuxKernel_wb_1_1, jeb_rux_wb_1_1_output, decltype(jeb_rux_compute_wb_1_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_wb_1_1)
 public:
  // This kernel's own text, odd spelling included.
  static constexpr const char* kNoOutput = "JEBRUX: ERROR: %s: no valid output point32_ter.";
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry and gains present and the kernel enabled; otherwise `bypass` 1.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_wb_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                 OutputType* output);
  int32_t jeb_wug_compute_wb_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  // False while the pipe compand is present and enabled.
  bool isChanged_wb_1_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);
};

}  // namespace rux
