// The nr kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/nr/.
#pragma once

#define RUX_NR_KERNELS(X) \
  X(vmo_xnr4_m) \
  X(vmo_xnr4_mh) \
  X(vmo_tnr5v1) \
  X(mrc_1_0) \
  X(exy) \
  X(vmo_vcud) \
  X(vmo_bnlm)               \
  X(bnlm_3_1)               \
  X(b2i_bnr_1_0)            \
  X(xnr_5_1)                \
  X(xnr_5_2)                \
  X(tnr5_3)                 \
  X(tnr5_3_1)               \
  /* end of list */
