// Companding of the linear pipeline data (compand_1_0): the fixed curve that compresses 24-bit
// linear values into 15 bits, or nothing at all when the kernel is disabled.
#include "kernel_class/kernel_contract.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/linearization.h"
#include "rux/records/isp/linearization.h"

int32_t jeb_rux_compute_compand_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                    const rux::jeb_rux_algo_compand_1_0_t* compand_1_0,
                                    jeb_rux_isp_compand_1_0_t* record) {
  if (!rux::contract::has_output(record, "compand_1_0")) return -1;
  set_default_values(record);
  if (run_kernel != nullptr && compand_1_0 != nullptr && run_kernel->enable == 0) set_ineffective_values(record);
  return 0;
}
