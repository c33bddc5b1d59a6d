// The geometry kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/geometry/.
#pragma once

#define RUX_GEOMETRY_KERNELS(X) \
  X(b2i_ds_1_0_0) \
  X(b2i_ds_1_0_1) \
  X(outputscaler_2_0) \
  X(upscaler_1_0) \
  X(sc_outputscaler_dp) \
  X(sc_outputscaler_dp_1_1) \
  X(sc_outputscaler_ppp) \
  X(sc_outputscaler_ppp_1_1) \
  X(sc_ylpf) \
  X(vmo_inputscaler) \
  X(vmo_inputscalerv2) \
  X(sis_1) \
  X(sis_1_0_a) \
  X(sis_1_0_b) \
  X(ds_dynamic) \
  X(tvs_1_0) \
  X(irs_1_0) \
  X(gdc3) \
  X(gdc3_1) \
  X(gdc3_1_1) \
  X(gdc4_2) \
  X(pme_1_0) \
  X(gdc5) \
  X(gdc7) \
  /* end of list */
