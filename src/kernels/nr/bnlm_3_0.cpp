// Generation-3 Bayer non-local means without adaptation (bnlm_3_0): the bnlm_3_2 registers with the
// tuning's sigmas and alphas as they stand, the shading order and noise scales chosen by the
// tuning's own luma switch, and the whole record limited to its register ranges in place.
#include "kernels/nr/bnlm3_family.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "utils/exported_call.h"

int32_t jeb_rux_compute_bnlm_3_0(
    const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_bnlm3_t* bnlm3,
    const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate, const vuq_general_data_t* general_data,
    const rux::jeb_rux_algo_shading_table_t* shading_table, const rux::jeb_rux_algo_linear_rgb2luma_t* /*rgb2luma*/,
    const rux::jeb_rux_algo_color_correction_matrix_t* /*color_correction_matrix*/,
    const rux::jeb_rux_algo_manual_noise_control_t* manual_noise_control, const rux::jeb_rux_algo_sve_t* sve,
    const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters, const jeb_dlexa_results* dlexa_results,
    const rux::jeb_rux_algo_dol_1_0_t* dol_1_0, jeb_rux_isp_bnlm_3_0_t* record) {
  return rux::failure_on_exception(-1, [&]() -> int32_t {
    // Both are needed before anything can be written.
    if (record == nullptr || bnlm3 == nullptr) return -1;
    record->bayer_fmt = bnlm3->bayer_fmt;
    const bool off = (run_kernel != nullptr && run_kernel->enable == 0) ||
                     (manual_noise_control != nullptr && manual_noise_control->level == 0);
    record->bypass = off ? 1 : bnlm3->bypass;
    // Compressed input cannot be modelled without the merge record.
    if (dlexa_results != nullptr && dlexa_results->mode != 0 && dol_1_0 == nullptr) return -1;
    rux::bnlm3::CalcInputs in;
    in.entry = run_kernel;
    in.bnlm3 = bnlm3;
    in.wb = wb_gains_accurate;
    in.general = general_data;
    in.shading = shading_table;
    in.sve = sve;
    in.exposure = exposure_parameters;
    in.dlexa = dlexa_results;
    in.dol = dol_1_0;
    const int32_t bypass = record->bypass;
    *record = rux::bnlm3::calculated(rux::bnlm3::Variant::k3_0, in).record;
    record->bypass = bypass;
    ClampToMinMax(record);
    return 0;
  });
}
