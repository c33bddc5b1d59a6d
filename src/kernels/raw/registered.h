// The raw kernels that have joined the dispatch, one line each: X(<kernel>) for the compute
// function jeb_rux_compute_<kernel> defined in src/kernels/raw/.
#pragma once

#define RUX_RAW_KERNELS(X) \
  X(burst_isp) \
  X(compand_1_0) \
  X(decompand_1_0) \
  X(hdr_blc_1) \
  X(hdr_pwldecomp_1) \
  X(hdr_sqrtcomp_2) \
  X(hdr_sqrtcomp_3) \
  X(hdr_stitch_1w) \
  X(hdr_wb_1) \
  X(ldr_blc_1) \
  X(ldr_wb_1) \
  X(linearization2_0) \
  X(linearization2_0_b) \
  X(linearization2_0_c) \
  X(linearization2hdr) \
  X(linearizationdg_dss) \
  X(linearizationwb_dss) \
  X(lsc_1_1) \
  X(lsc_1_2) \
  X(mas) \
  X(norm_lin_dss) \
  X(pixcomp_1_0) \
  X(vmo_blc) \
  X(vmo_blc_b) \
  X(vmo_blc_c) \
  X(vmo_gridbaseob) \
  X(vmo_gridbaseob_b) \
  X(vmo_gridbaseob_c) \
  X(vmo_linearization) \
  X(vmo_lsc) \
  X(vmo_norm_lin) \
  X(vmo_norm_lin_b) \
  X(vmo_norm_lin_c) \
  X(vmo_wb) \
  X(vmo_wb_stills) \
  X(wb_1_1) \
  X(wb_sis) \
  X(dol_1_0) \
  X(dol_2_0) \
  X(dol_lite_1_0) \
  X(dol_lite_1_1) \
  X(rgb_ir_2_0) \
  X(rgb_ir_2_1) \
  X(rgb_ir_2_1_bbb) \
  X(sdp_scp) \
  X(x2i_md_1_0) \
  /* end of list */
