// Pixel compression (pixcomp_1_0): a 128-entry table that maps pixel values to 12 bits, the
// straight line by default; the block itself stays off.
#include "kernel_class/kernel_contract.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/linearization.h"

int32_t jeb_rux_compute_pixcomp_1_0(const jeb_isp_vmo_run_kernels* run_kernel, jeb_rux_isp_pixcomp_1_0_t* record) {
  if (!rux::contract::has_output(record, "pixcomp_1_0")) return -1;
  set_default_values(record);
  if (run_kernel != nullptr && run_kernel->enable == 0) set_ineffective_values(record);
  return 0;
}
