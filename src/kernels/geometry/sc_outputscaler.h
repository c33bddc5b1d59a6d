// The common body of the sc_outputscaler kernels and its two helpers.
#pragma once

#include <cstdint>

#include "rux/kernels/geometry_kernels.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/scalers.h"

// The output scaler computation shared by the four kernels: 0, 32 for a scale outside the
// supported range (after computing) or for the bypass defaults of missing inputs, -1 without a record.
int32_t jeb_rux_compute_sc_outputscaler(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_sc_outputscaler_dp_t* params,
                                        jeb_rux_isp_sc_outputscaler_dp_t* record);

// Scales `count` Q7 coefficients by `factor` (rounded half away from zero, kept within +-127)
// when the factor lies strictly between 0.5 and 1.5 and is not 1; otherwise leaves them (the
// banks it serves hold values within +-127 already).
void jeb_rux_compute_sc_outputscaler_lut_scaling(float factor, int count, int* coefficients);

// The fixed default set of the record (everything but `bypass` and `updown_sel`).
void jeb_rux_compute_outputscaler_set_defaults(jeb_rux_isp_sc_outputscaler_dp_t* record);
