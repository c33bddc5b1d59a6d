// Black level, second instance vmo_blc_b: the vmo_blc block on its own record, always from the
// tuning's black levels (this instance never sees the sensor decompanding data).
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/isp/black_level_wb.h"

int32_t jeb_rux_compute_vmo_blc_b(const jeb_isp_vmo_run_kernels* run_kernel,
                                  const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                  const rux::jeb_rux_algo_global_black_level_4x4_t* global_black_level_4x4,
                                  const rux::jeb_rux_algo_isp_general_data_t* isp_general_data,
                                  const vuq_general_data_t* general_data, const rux::jeb_rux_algo_dss_bluc_t* dss_bluc,
                                  jeb_rux_isp_vmo_blc_b_t* record) {
  return jeb_rux_compute_vmo_blc(run_kernel, global_black_level, global_black_level_4x4, isp_general_data,
                                 general_data, dss_bluc, nullptr, record);
}
