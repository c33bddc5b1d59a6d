// Generic linearization LUT, instance _b: the linearization2_0 computation on its own record,
// without the sensor's decompanding, pipe companding or CBD curves.
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/rgb_ir.h"
#include "rux/records/isp/linearization.h"

// Does no checks of its own: every input, null or not, and the return code pass straight through
// jeb_rux_compute_linearization2_0, with nullptr for the three arguments ahead of the record.
int32_t jeb_rux_compute_linearization2_0_b(const jeb_isp_vmo_run_kernels* run_kernel,
                                           const rux::jeb_rux_algo_sve_t* sve,
                                           const rux::jeb_rux_algo_rgb_ir_2_0_t* rgb_ir_2_0,
                                           const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters,
                                           const rux::jeb_rux_algo_x2imd1_t* x2imd1,
                                           const vuq_general_data_t* general_data,
                                           const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                           const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                           const rux::jeb_rux_algo_dol_1_0_t* dol_1_0,
                                           jeb_rux_isp_linearization2_0_b_t* record) {
  // Unlike the _c instance, which copies dol_1_0 and sets its linearization_clip_factor to 1024,
  // this passes dol_1_0 unchanged, so its own clip factor applies.
  return jeb_rux_compute_linearization2_0(run_kernel, sve, rgb_ir_2_0, exposure_parameters, x2imd1, general_data,
                                          global_black_level, wb_gains_accurate, dol_1_0, nullptr, nullptr, nullptr,
                                          record);
}
