// Generation-3 Bayer non-local means, fixed form (bnlm_3_1): the block's default registers, or
// its no-op registers when the kernel is disabled and every input is there. Nothing is computed.
#include "kernel_class/kernel_contract.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"

// Every register comes from set_default_values or set_ineffective_values. Apart from the null
// checks, the only input value read is run_kernel->enable, so tuning, gains and tables never
// change the result.
int32_t jeb_rux_compute_bnlm_3_1(
    const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_bnlm3_t* bnlm3,
    const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate, const vuq_general_data_t* general_data,
    const rux::jeb_rux_algo_shading_table_t* shading_table, const rux::jeb_rux_algo_linear_rgb2luma_t* rgb2luma,
    const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
    const rux::jeb_rux_algo_manual_noise_control_t* manual_noise_control, const rux::jeb_rux_algo_sve_t* sve,
    const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters, const jeb_dlexa_results* dlexa_results,
    const rux::jeb_rux_algo_global_black_level_t* global_black_level, const rux::jeb_rux_algo_dol_1_0_t* dol_1_0,
    jeb_rux_isp_bnlm_3_1_t* record) {
  // A missing record fails with -1 before anything is written.
  if (!rux::contract::has_output(record, "bnlm_3_1")) return -1;
  set_default_values(record);
  // All thirteen inputs must be present for the no-op registers. If any one is null, the defaults
  // stay even for a disabled kernel.
  const bool all_inputs = run_kernel != nullptr && bnlm3 != nullptr && wb_gains_accurate != nullptr &&
                          general_data != nullptr && shading_table != nullptr && rgb2luma != nullptr &&
                          color_correction_matrix != nullptr && manual_noise_control != nullptr && sve != nullptr &&
                          exposure_parameters != nullptr && dlexa_results != nullptr && global_black_level != nullptr &&
                          dol_1_0 != nullptr;
  // The no-op values overwrite the defaults just written, so the defaults only survive for an
  // enabled kernel or a missing input.
  if (all_inputs && run_kernel->enable == 0) set_ineffective_values(record);
  return 0;
}
