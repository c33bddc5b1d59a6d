// Normalisation of the raw data, instance _b: the vmo_norm_lin computation on its own record and
// tuning, without the sensor's decompanding data.
#include "kernels/raw/vmo_norm_lin.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"

int32_t jeb_rux_compute_vmo_norm_lin_b(const jeb_isp_vmo_run_kernels* run_kernel,
                                       const rux::jeb_rux_algo_vmo_norm_lin_b_t* vmo_norm_lin_b,
                                       const vuq_general_data_t* general_data, jeb_rux_isp_vmo_norm_lin_b_t* record) {
  return rux::norm_lin::compute(run_kernel, vmo_norm_lin_b, general_data, record);
}
