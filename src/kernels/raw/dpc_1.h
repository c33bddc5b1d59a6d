// Defect pixel correction, first generations (vmo_dpc, dpc_1_1, dpc_1_3): the building blocks the
// compute functions share, exposed for the tests.
#pragma once

#include <cstdint>

#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/defect_pixel.h"
#include "rux/records/isp/defect_pixel.h"

// vmo_dpc's body. `flag` selects the 11-bit curve range (maximum 2047, scale 1.25, bit reduction
// 4) over the 12-bit one (4095, 2.5, 3).
int32_t jeb_rux_compute_dpc(bool flag, const jeb_isp_vmo_run_kernels* run_kernel,
                            const rux::jeb_rux_algo_vmo_dpc_t* tuning, jeb_rux_isp_vmo_dpc_t* record);

// A tuned 15-point strength curve, scaled by `percent` of the range's scale, sampled at its even
// entries onto the knots x[0..7]: values y[0..6] (limited to 0..maximum) and Q3 slopes.
void jeb_rux_internal_dpc_scale_curve_calculate_slope(int32_t percent, const int32_t x[8], const int32_t curve[15],
                                                      int32_t y[7], int32_t slope[7], float scale, int32_t maximum);

void dpc_1_1_default(jeb_rux_isp_dpc_1_1_t* record);
