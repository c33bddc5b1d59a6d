// Grid-based black level, instance vmo_gridbaseob_b: the vmo_gridbaseob block on its own record.
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/isp/black_level_wb.h"

int32_t jeb_rux_compute_vmo_gridbaseob_b(const jeb_isp_vmo_run_kernels* run_kernel,
                                         const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                         jeb_rux_isp_vmo_gridbaseob_b_t* record) {
  return jeb_rux_compute_vmo_gridbaseob(run_kernel, global_black_level, record);
}
