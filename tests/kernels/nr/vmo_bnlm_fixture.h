// Inputs shared by the tests of the vmo_bnlm kernel: flat noise curves, four detail points and flat
// blend tables, so that every table of the record can be worked out by hand.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "layout/kernel_id.h"
#include "rux/direct_results/misc.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "support/frame_builders.h"
#include "support/log_capture.h"
#include "support/record_values.h"
#include "support/untouched.h"

namespace vmo_bnlm_test {

using rux_test::defaults;
using rux_test::vec;

namespace id = rux::kernel_id;

struct BnlmInputs {
  rux::jeb_rux_algo_wb_gains_accurate_t wb = defaults<rux::jeb_rux_algo_wb_gains_accurate_t>();
  rux::jeb_rux_algo_bnlm_t bnlm = defaults<rux::jeb_rux_algo_bnlm_t>();
  rux::jeb_rux_algo_lsca_results_bnlm_t lsca = defaults<rux::jeb_rux_algo_lsca_results_bnlm_t>();
  rux::jeb_rux_algo_linear_rgb2luma_t luma = defaults<rux::jeb_rux_algo_linear_rgb2luma_t>();
  rux::jeb_rux_algo_color_correction_matrix_t ccm = defaults<rux::jeb_rux_algo_color_correction_matrix_t>();
  rux::jeb_rux_algo_manual_noise_control_t control = defaults<rux::jeb_rux_algo_manual_noise_control_t>();
  rux::jeb_rux_algo_exposure_parameters_t exposure = defaults<rux::jeb_rux_algo_exposure_parameters_t>();
  std::unique_ptr<jeb_ltm_drc_params> drc = std::make_unique<jeb_ltm_drc_params>();
  bool with_lsca = true, with_control = false, with_drc = false;

  BnlmInputs() {
    // Flat noise curves: c = 4 (detail) and 1 (sad) with the white-balance scales 1.
    bnlm.detailix_coeffs[0] = bnlm.detailix_coeffs[1] = 0;
    bnlm.detailix_coeffs[2] = 262144;
    bnlm.detailix_x_range[0] = 0;
    bnlm.detailix_x_range[1] = 1023;
    bnlm.sad_mu_coeffs[0] = bnlm.sad_mu_coeffs[1] = 0;
    bnlm.sad_mu_coeffs[2] = 65536;
    bnlm.sad_mu_x_range[0] = 0;
    bnlm.sad_mu_x_range[1] = 1023;
    const int32_t lutx[4] = {100, 200, 300, 400};
    const int32_t luty[4] = {100, 50, 25, 0};
    std::copy(lutx, lutx + 4, bnlm.sad_detailixlutx);
    std::copy(luty, luty + 4, bnlm.sad_detailixluty);
    bnlm.detailth[0] = 10;
    bnlm.detailth[1] = 20;
    bnlm.detailth[2] = 30;
    const int32_t cands[4] = {1, 2, 3, 4};
    std::copy(cands, cands + 4, bnlm.numcandforavg);
    // Base 0.5 and blend threshold 0: each blend table is flat at 0.5 / (alpha + 1) + 0.5.
    for (int i = 0; i < 4; ++i) {
      bnlm.blend_power[i] = 32768;
      bnlm.blend_th[i] = 0;
    }
    bnlm.wsumminth = 300;
    bnlm.wmaxminth = 200;
  }
  int32_t run(const jeb_isp_vmo_run_kernels* entry, jeb_rux_isp_vmo_bnlm_t* out) {
    return jeb_rux_compute_vmo_bnlm(entry, &wb, &bnlm, with_lsca ? &lsca : nullptr, &luma, &ccm,
                                    with_control ? &control : nullptr, &exposure, with_drc ? drc.get() : nullptr, out);
  }
};

}  // namespace vmo_bnlm_test
