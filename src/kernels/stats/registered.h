// The stats kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/stats/.
#pragma once

#define RUX_STATS_KERNELS(X) \
  X(aestatistics_2_0) \
  X(aestatistics_2_1) \
  X(vmo_aestatistics) \
  X(awbstatistics_2_0) \
  X(vmo_awbstatistics) \
  X(rgbs_grid_1_0) \
  X(rgbs_statistics_1_0) \
  X(hdrstats_1) \
  X(af_awb_frstatistics_2_0) \
  X(vmo_af_awb_fr_statistics) \
  X(fr_grid_1_0) \
  X(vmo_pafstatistics) \
  X(pafstatistics_1) \
  X(pafstatistics_1_1) \
  X(pafstatistics_1_2) \
  X(pext_1_0) \
  X(vmo_dvsstatistics) \
  X(dvsstatistics_2) \
  X(gmv_statistics_1_0) \
  /* end of list */
