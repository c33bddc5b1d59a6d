// Auto-exposure statistics, version 2.1: the register set of version 2.0 computed in two stages.
// The stream-constant stage sizes and places the grid; the per-frame stage spreads the 3A weight
// grid over the cells, and its change test tells an outside driver when the weight grid changed.
#pragma once

#include <cstdint>

#include "kernel_class/rux_kernel_class.h"
#include "kernels/stats/aestatistics_2_common.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/exposure_fr_stats.h"

namespace rux {

class RUX_EXPORT jeb_rux_aestatistics_2_1_output : public RuxOutputObject {
  RUX_KERNEL_OUTPUT(jeb_rux_isp_aestatistics_2_1_t)
};

class RuxKernel_aestatistics_2_1 : public RuxKernelClass<RuxKernel_aestatistics_2_1, jeb_rux_aestatistics_2_1_output,
                                                         decltype(jeb_rux_compute_aestatistics_2_1)> {
  RUX_KERNEL_CLASS_EXPORTS(RuxKernel_aestatistics_2_1)
 public:
  static const quz::vector<callPair, 2> mCallPairs;

  // Computes with the entry and the sensor data present, the kernel enabled and the resolution
  // history there; otherwise the defaults (entry or sensor data missing) or the no-op values.
  int32_t check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record);

  int32_t jeb_wug_compute_aestatistics_2_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                           OutputType* output);
  int32_t jeb_wug_compute_aestatistics_2_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                           OutputType* output);
  // True when the weight grid differs in size from the statistics grid or in its bytes from the
  // last one accepted; false without a weight grid.
  bool isChanged_aestatistics_2_1(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in);

  // The statistics grid of the last stream-constant stage and the last weight grid accepted.
  int32_t mGridWidth = 0;
  int32_t mGridHeight = 0;
  uint8_t mWeights[aestatistics_2::kMaxCells] = {};

 private:
  // Spreads the weight grid over the cells (resized to the statistics grid when its size differs)
  // and keeps a copy of it; the resize status, 0 when none was needed.
  int32_t calculate_aestatistics_2_1_weights(const jeb_qov_hist_weight_grid* weight_grid,
                                             jeb_rux_isp_aestatistics_2_1_t* record);
};

}  // namespace rux
