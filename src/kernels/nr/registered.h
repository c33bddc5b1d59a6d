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
  X(bnlm_3_0)               \
  X(bnlm_3_1)               \
  X(bnlm_3_2)               \
  X(bnlm_3_3)               \
  X(b2i_bnr_1_0)            \
  X(tnr7_bc_1_0) \
  X(tnr7_bc_1_1) \
  X(tnr7_ims_1_0) \
  X(tnr7_ims_1_1) \
  X(tnr7_cme_1_0) \
  X(tnr7_rme_1_0) \
  X(tnr7_mc_1_0) \
  X(tnr7_blend_1_0) \
  X(tnr7_spatial_1_0) \
  X(tnr5_21)                \
  X(tnr5_22)                \
  X(tnr5_25)                \
  X(tnr_6_0)                \
  X(tnr_scale_1_0)          \
  X(nrf_6_00)               \
  X(xnr_dss)                \
  X(xnr_5_1)                \
  X(xnr_5_2)                \
  X(tnr5_3)                 \
  X(tnr5_3_1)               \
  /* end of list */
