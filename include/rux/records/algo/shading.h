// Lens shading records: the shading gain grids, the lens-shading analysis results and the
// lsc_1_1 settings.
#pragma once

#include "rux/records/algo_record_decl.h"

// lsc_1_1: Read by the lsc_1_1 kernel; a compression bypass bypass_compression, on by default, and
// an output colour order.
#define RUX_ALGO_LSC_1_1_FIELDS(S, A)      \
  S(int32_t, bypass_compression, 0, 1, 1)  \
  S(int32_t, output_color_order, 0, 1, 0)

// lsca_results_bnlm: Read by the vmo_bnlm kernel; lens-shading analysis results: five polynomial
// coefficients each for gray and green, four _f_wb_ptr values, a centre, a maximum radius and a
// maximum gain. The centre coordinates range over [-5000, 0], not [0, 5000] as in the two sister
// records.
#define RUX_ALGO_LSCA_RESULTS_BNLM_FIELDS(S, A)                           \
  A(float, _polynomCoefficientsGray, 5, -32768.0f, 32767.0f, all(0.0f))   \
  A(float, _polynomCoefficientsGreen, 5, -32768.0f, 32767.0f, all(0.0f))  \
  A(float, _f_wb_ptr, 4, 0.0f, 32767.0f, all(0.0f))                       \
  S(int32_t, _centerX, -5000, 0, 0)                                       \
  S(int32_t, _centerY, -5000, 0, 0)                                       \
  S(float, _maxRadius, 0.0f, 5000.0f, 0.0f)                               \
  S(float, _maxGain, 0.0f, 5.0f, 0.0f)

// lsca_results_vcud: Read by the vmo_vcud kernel; lens-shading analysis results: five polynomial
// coefficients, four _f_wb_ptr values, a centre in [0, 5000], a maximum radius and a maximum gain.
#define RUX_ALGO_LSCA_RESULTS_VCUD_FIELDS(S, A)                      \
  A(float, _polynomCoefficients, 5, -32768.0f, 32767.0f, all(0.0f))  \
  A(float, _f_wb_ptr, 4, 0.0f, 32767.0f, all(0.0f))                  \
  S(int32_t, _centerX, 0, 5000, 0)                                   \
  S(int32_t, _centerY, 0, 5000, 0)                                   \
  S(float, _maxRadius, 0.0f, 5000.0f, 0.0f)                          \
  S(float, _maxGain, 0.0f, 5.0f, 0.0f)

// shading_table: Read by 18 kernels; four gain grids of 16384 = 128 x 128 floats, one per Bayer
// channel (channel_gr, channel_r, channel_b, channel_gb), the grid width and height in use, at most
// 128 each, and an update flag. width and height are also clamped to [0, 128] each time the record
// is mapped; a non-zero update makes the change test of the b2i_bnr_1_0 kernel report a change.
#define RUX_ALGO_SHADING_TABLE_FIELDS(S, A)            \
  A(float, channel_gr, 16384, 1.0f, 16.0f, all(1.0f))  \
  A(float, channel_r, 16384, 1.0f, 16.0f, all(1.0f))   \
  A(float, channel_b, 16384, 1.0f, 16.0f, all(1.0f))   \
  A(float, channel_gb, 16384, 1.0f, 16.0f, all(1.0f))  \
  S(int32_t, width, 0, 128, 128)                       \
  S(int32_t, height, 0, 128, 128)                      \
  S(int32_t, update, 0, 1, 1)

namespace rux {

RUX_ALGO_RECORD_TYPE(lsc_1_1, RUX_ALGO_LSC_1_1_FIELDS, 8)
RUX_ALGO_RECORD_TYPE(lsca_results_bnlm, RUX_ALGO_LSCA_RESULTS_BNLM_FIELDS, 72)
RUX_ALGO_RECORD_TYPE(lsca_results_vcud, RUX_ALGO_LSCA_RESULTS_VCUD_FIELDS, 52)
// lsca_results_xnr: Read by the kernels vmo_xnr4_m, vmo_xnr4_mh and xnr_dss; an alias record: its
// Validate calls that of lsca_results_vcud, and its fields, types, defaults and ranges are those of
// that record; its own init writes the same values.
RUX_ALGO_ALIAS_TYPE(lsca_results_xnr, lsca_results_vcud)
RUX_ALGO_RECORD_TYPE(shading_table, RUX_ALGO_SHADING_TABLE_FIELDS, 262156)

}  // namespace rux
