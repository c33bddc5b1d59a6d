// wb_sis: white-balance gains in the vmo_wb record, computed by the vmo_wb family's
// shared body from the plain (not the accurate) white-balance gains.
#include "kernels/raw/vmo_wb.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/black_level_wb.h"

int32_t jeb_rux_compute_wb_sis(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_wb_gains_t* wb_gains,
                               jeb_rux_isp_wb_sis_t* record) {
  return jeb_rux_compute_vmo_wb_intern(run_kernel, wb_gains, record);
}
