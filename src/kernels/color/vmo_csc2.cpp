// Luma coefficients of the RGB-to-Y conversion (vmo_csc2): the normalised luma weights, after the
// colour correction or white balance the luma mode selects, as Q15 taps summing to 32768.
#include <algorithm>

#include "kernel_class/kernel_contract.h"
#include "kernels/color/csc_matrix.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/csc.h"
#include "utils/blocks_utils.h"

int32_t jeb_rux_compute_vmo_csc2(const jeb_isp_vmo_run_kernels* run_kernel,
                                 const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                 const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                 const rux::jeb_rux_algo_vmo_csc2_t* vmo_csc2,
                                 const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                 jeb_rux_isp_vmo_csc2_t* record) {
  if (!rux::contract::has_output(record, "vmo_csc2")) return -1;
  // The tuning the weights come from is mandatory.
  if (linear_rgb2luma == nullptr || color_correction_matrix == nullptr || vmo_csc2 == nullptr) return -1;
  record->bypass_0_1 = run_kernel != nullptr && run_kernel->enable == 0 ? 1 : vmo_csc2->bypass;
  record->use_fir_flag = vmo_csc2->use_fir_flag;
  float m[9];
  rux::linear_rgb2yuv_matrix(*linear_rgb2luma, wb_gains_accurate, *color_correction_matrix, m);
  jeb_rux_block_utils::norm_filt_fp(m, 3, 32768, record->rgb2yuv_coef);
  for (int32_t& coef : record->rgb2yuv_coef) coef = std::min(coef, 32767);
  return 0;
}
