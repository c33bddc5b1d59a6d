#include "kernels/raw/wb_sis.h"

#include "kernels/raw/vmo_wb.h"

int32_t jeb_rux_compute_wb_sis(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_wb_gains_t* wb_gains,
                               jeb_rux_isp_wb_sis_t* record) {
  return jeb_rux_compute_vmo_wb_intern(run_kernel, wb_gains, record);
}
