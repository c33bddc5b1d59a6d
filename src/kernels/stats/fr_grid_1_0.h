// Filter-response statistics grid, version 1.0: the luminance part of af_awb_frstatistics_2_0 in
// two stages. The stream-constant stage sizes and places the grid and writes the four luminance
// filters; the per-frame stage writes the tuning's blending weight, and its change test tells an
// outside driver when that weight changed.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/exposure_fr_stats.h"

namespace rux {

class RUX_EXPORT jeb_rux_fr_grid_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_fr_grid_1_0_t)
};

class RuxKernel_fr_grid_1_0
    : public RuxKernelClass<RuxKernel_fr_grid_1_0, jeb_rux_fr_grid_1_0_output, decltype(jeb_rux_compute_fr_grid_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_fr_grid_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry, the blending record and the resolution history present and the
  // kernel enabled; otherwise only the statistics are turned off.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_fr_grid_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                      OutputType* output);
  int32_t jeb_wug_compute_fr_grid_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, OutputType* output);
  // True when the tuning's blending weight differs from the one last written; false without it.
  bool isChanged_fr_grid_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  int32_t mBlendingWeight = 0;  // the weight the per-frame stage last wrote
};

}  // namespace rux
