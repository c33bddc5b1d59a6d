// The medium-band parameter computation of the XNR4 YUV noise reduction (exported): quantised
// Gaussian low-pass kernels, the radial gain polynomial and its 128-entry noise table from the
// lens-shading analysis, and the frame's YUV noise matrix.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/records/algo_records.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

namespace jeb_rux_xnr4_utils {

// Outputs of xnr4_mf_params_calc (natural alignment; read by field name).
struct xnr4_mf_calc_outputs {
  float radius_sq;    // square of the lens-shading maximum radius, 1.0 without the radial part
  int32_t lpf_y[49];  // 7 x 7 Gaussian kernels, row-major, Q7
  int32_t lpf_c[49];
  double rad_poly[5];   // radial gain polynomial normalised to 1 at the maximum radius
  double reserved[5];   // not written
  float rad_gain_max;   // polynomial gain at the maximum radius, 0 without the radial part
  float nm_max;         // largest element of the YUV noise matrix
  int32_t nm[9];        // the noise matrix scaled so that its largest element is 2048
  float rad_comp_c_sq;  // squared radial noise compensations, chroma then luma
  float rad_comp_y_sq;
  int32_t rad_lut[128];  // radial noise table, 0..32767
};
// Natural alignment: the doubles start on an 8-byte boundary after the two kernels.
static_assert(offsetof(xnr4_mf_calc_outputs, rad_poly) == 400, "xnr4 outputs layout");
static_assert(offsetof(xnr4_mf_calc_outputs, nm_max) == 484, "xnr4 outputs layout");
static_assert(offsetof(xnr4_mf_calc_outputs, rad_lut) == 532, "xnr4 outputs layout");

// Fills `out` (which the caller zeroes first). Errors (an empty resolution, missing lens-shading
// results on the radial path) are logged and end the computation with the rest of `out` as it was.
RUX_EXPORT void xnr4_mf_params_calc(bool radial, const jeb_isp_vmo_resolution_info* resolution,
                                    const rux::jeb_rux_algo_lsca_results_xnr_t* lsca,
                                    const rux::jeb_rux_algo_vmo_xnr4_m_t* m,
                                    const rux::jeb_rux_algo_linear_rgb2luma_t* luma,
                                    const rux::jeb_rux_algo_wb_gains_accurate_t* wb,
                                    const rux::jeb_rux_algo_color_correction_matrix_t* ccm, xnr4_mf_calc_outputs* out);

}  // namespace jeb_rux_xnr4_utils
