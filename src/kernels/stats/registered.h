// The stats kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/stats/.
#pragma once

#define RUX_STATS_KERNELS(X) \
  X(aestatistics_2_0) \
  X(aestatistics_2_1) \
  X(vmo_aestatistics) \
  /* end of list */
