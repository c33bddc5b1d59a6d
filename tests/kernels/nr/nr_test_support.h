// Inputs shared by the YUV noise-reduction kernel tests.
#pragma once

#include "rux/records/algo_records.h"

namespace nr_test {

// Luma = G with unit white-balance gains and an identity colour matrix. The RGB-to-YUV matrix is
// m = {{0, 1, 0}, {0, -1/2, 1/2}, {1/2, -1/2, 0}} with inverse {{1, 0, 2}, {1, 0, 0}, {1, 2, 0}};
// m squared element-wise times the inverse gives the noise matrix
// n = {1, 0, 0, 1/2, 1/2, 0, 1/2, 0, 1/2}, whose largest element is 1.
inline void luma_from_green(rux::jeb_rux_algo_linear_rgb2luma_t& luma, rux::jeb_rux_algo_wb_gains_accurate_t& wb,
                            rux::jeb_rux_algo_color_correction_matrix_t& ccm) {
  rux::init(&luma);
  rux::init(&wb);
  rux::init(&ccm);
  wb.gr = wb.r = wb.b = wb.gb = 1.0f;
  luma.mode = 0;
  luma.luma_coefs[0] = 0;
  luma.luma_coefs[1] = 100;
  luma.luma_coefs[2] = 0;
}

}  // namespace nr_test
