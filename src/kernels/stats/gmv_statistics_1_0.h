// Global-motion statistics: the block matches corners on one grid of 24 x 16 blocks, centred and
// kept one block plus a margin away from every edge. The stream-constant stage sizes the blocks
// (binning the input by 2, or by 4 when blocks would exceed 128 pixels) and places the grid; the
// per-frame stage copies the tuning's thresholds and marks the first frame after it.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/pdaf_motion_stats.h"

namespace rux {

class RUX_EXPORT jeb_rux_gmv_statistics_1_0_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_gmv_statistics_1_0_t)
};

class RuxKernel_gmv_statistics_1_0
    : public RuxKernelClass<RuxKernel_gmv_statistics_1_0, jeb_rux_gmv_statistics_1_0_output,
                            decltype(jeb_rux_compute_gmv_statistics_1_0)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_gmv_statistics_1_0)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry, its resolution history and the tuning present and the kernel enabled;
  // otherwise the defaults (something missing) or the no-op values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);
  int32_t jeb_wug_compute_gmv_statistics_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                             const Inputs& in, OutputType* output);
  int32_t jeb_wug_compute_gmv_statistics_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                             OutputType* output);

  // Block size of `size` pixels split into `cells` blocks plus one on each side, after a margin
  // of margin x binning pixels on each side, as a multiple of `binning`.
  static int32_t calcBlockSize(int32_t size, int32_t cells, int32_t margin, int32_t binning);

  bool mFirstFrame = true;  // set by the stream-constant stage, cleared by the per-frame stage
};

}  // namespace rux
