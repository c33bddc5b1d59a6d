// Normalisation table of the second path (norm_lin_dss): the tuning's 257-entry table, enable and
// left shift copied as they are; without tuning the identity table, switched off.
#include <algorithm>
#include <iterator>

#include "kernels/raw/linearization_common.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"

int32_t jeb_rux_compute_norm_lin_dss(const jeb_isp_vmo_run_kernels* run_kernel,
                                     const rux::jeb_rux_algo_norm_lin_dss_t* norm_lin_dss,
                                     const vuq_general_data_t* /*general_data*/, jeb_rux_isp_norm_lin_dss_t* record) {
  if (record == nullptr) return -1;
  record->lshift = 0;
  record->bypass = (run_kernel != nullptr && run_kernel->enable == 0) ? 1 : 0;
  if (norm_lin_dss != nullptr) {
    record->lin_en = norm_lin_dss->lin_en;
    std::copy(std::begin(norm_lin_dss->lut), std::end(norm_lin_dss->lut), record->lut);
    record->lshift = norm_lin_dss->lshift;
  } else {
    record->lin_en = 0;
    rux::linearization::fill_identity_norm_lut(record->lut);
  }
  return 0;
}
