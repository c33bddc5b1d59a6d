// Grid-based black level (vmo_gridbaseob): a black level per cell of a grid over the frame, one
// table per position of a 4x4 cell. Nothing drives it per frame: the block is configured bypassed
// over a 34 x 26 grid of 8 x 8 cells, its tables left as they are.
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/isp/black_level_wb.h"

int32_t jeb_rux_compute_vmo_gridbaseob(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                       const rux::jeb_rux_algo_global_black_level_t* /*global_black_level*/,
                                       jeb_rux_isp_vmo_gridbaseob_t* record) {
  if (record == nullptr) return -1;
  record->cfa_type = 1;
  record->blc_log2gridwidth = 3;   // 8-pixel cells
  record->blc_log2gridheight = 3;
  record->blc_table_width = 34;
  record->blc_table_height = 26;
  record->bypass = 1;
  return 0;
}
