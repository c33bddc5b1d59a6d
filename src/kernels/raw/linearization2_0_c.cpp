// Generic linearization LUT, instance _c: starts every frame from the record's defaults (the
// built-in curve) and then, when all its inputs are there and the kernel is enabled, computes the
// linearization2_0 normalisation curve without clipping and without the external curves.
#include "kernel_class/kernel_contract.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/linearization.h"

int32_t jeb_rux_compute_linearization2_0_c(const jeb_isp_vmo_run_kernels* run_kernel,
                                           const rux::jeb_rux_algo_sve_t* sve,
                                           const rux::jeb_rux_algo_rgb_ir_2_0_t* rgb_ir_2_0,
                                           const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters,
                                           const rux::jeb_rux_algo_x2imd1_t* x2imd1,
                                           const vuq_general_data_t* general_data,
                                           const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                           const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                           const rux::jeb_rux_algo_dol_1_0_t* dol_1_0,
                                           jeb_rux_isp_linearization2_0_c_t* record) {
  if (!rux::contract::has_output(record, "linearization2_0_c",
                                 "JEBRUX: ERROR: RUX-linearization_2_0_c ERROR: output not provided!")) {
    return -1;
  }
  set_default_values(record);
  // Missing inputs leave the defaults, a disabled kernel gets the no-op values; both succeed.
  if (rux::contract::gate(
          record,
          run_kernel != nullptr && dol_1_0 != nullptr && general_data != nullptr && global_black_level != nullptr &&
              exposure_parameters != nullptr && sve != nullptr && rgb_ir_2_0 != nullptr && x2imd1 != nullptr,
          rux::contract::enabled(run_kernel), rux::contract::WriteNothing{}, rux::contract::WriteNoop{}) != 0) {
    return 0;
  }
  rux::jeb_rux_algo_dol_1_0_t unclipped = *dol_1_0;
  unclipped.linearization_clip_factor = 1024;
  return jeb_rux_compute_linearization2_0(run_kernel, sve, rgb_ir_2_0, exposure_parameters, x2imd1, general_data,
                                          global_black_level, wb_gains_accurate, &unclipped, nullptr, nullptr,
                                          nullptr, record);
}
