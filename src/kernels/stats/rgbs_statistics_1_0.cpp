// RGBS statistics with saturation outputs: a fixed configuration (the largest grid of 8 x 8
// blocks from the origin, GRBG cell, no packing) whatever the frame, also when disabled.
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/awb_hdr_stats.h"

int32_t jeb_rux_compute_rgbs_statistics_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                            jeb_rux_isp_rgbs_statistics_1_0_t* record) {
  if (record == nullptr) return -1;
  record->grid_width = 96;
  record->grid_height = 72;
  record->block_width = 3;
  record->block_height = 3;
  record->grid_height_per_slice = 1;
  record->awb_en = 1;
  record->rgbs_incl_sat = 1;
  record->x_start = 0;
  record->y_start = 0;
  record->x_end = 127;
  record->y_end = 127;
  record->sensor_mode = 1;
  int32_t* const pattern[16] = {&record->pat_00, &record->pat_01, &record->pat_02, &record->pat_03,
                                &record->pat_10, &record->pat_11, &record->pat_12, &record->pat_13,
                                &record->pat_20, &record->pat_21, &record->pat_22, &record->pat_23,
                                &record->pat_30, &record->pat_31, &record->pat_32, &record->pat_33};
  for (int32_t* id : pattern) *id = 0;
  for (int32_t& threshold : record->rgbs_thr_cx) threshold = 32767;
  for (int32_t& shift : record->shftr_val_cx) shift = 2;
  record->shftr_sat = 0;
  record->output_packed = 0;
  record->output_sat_packed = 0;
  record->cx_sat_id = 0;
  record->shftr_sat_1 = 0;
  return 0;
}
