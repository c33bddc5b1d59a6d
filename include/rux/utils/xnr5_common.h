// Noise-model arithmetic of the xnr5 kernels (exported): exposure-time ratios, noise-factor tables,
// five-knot noise-model config units in log space (y = -128 log2(level), 0..1023), the power
// squash of sampled curves, SNR-mapping parameter sets and the radial shading curve. The kernels
// decide which tuning fields feed which call; these functions only compute. None keeps state
// between calls, logs or reports failure; all may be called from any thread.
#pragma once

#include <cstdint>

#include "rux/records/algo_records.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

namespace xnr5_common {

// One 5-knot table of 32-bit integers: ascending knot x values and their y values.
struct factor_table {
  int32_t x[5];
  int32_t y[5];
};

// Three noise-factor tables, stored x0[5], y0[5], x1[5], y1[5], x2[5], y2[5].
struct paraFac {
  factor_table table[3];
};

// The sampled noise levels and the three 16-point noise-factor curves with their axis ranges.
struct paraFac_nm {
  float samples[32];  // normalised noise levels of the 32 sensor samples (written by the config fit)
  float curve[3][16];
  struct axis_range {
    float range_min;
    float range_max;
  } range[3];
};

// A multi-exposure frame as the noise model sees it.
struct multiSample {
  bool valid;
  float etr0;    // ratio of the longest exposure to the shortest
  float etr1;    // ratio of the second longest to the shortest
  float knee_a;  // normalised signal levels (0..1) at which the model changes exposure
  float knee_b;
};

// One noise-model config unit.
struct noisemodel_config_t {
  int32_t basefunc_x[5];      // knot x values, 0..1023
  int32_t basefunc_y[4];      // log codes at the first four knots, 0..1023
  int32_t basefunc_slope[4];  // y change per x step times 1024, -8192..8191
  int32_t normfactor_0;       // Q12 normalisation factors
  int32_t normfactor_1;
};

// count = number of exposures - 1 (0 unless 2..4 exposures); etr[i] = i-th longest time over the
// shortest (single precision), etr[count] = 1. Without a record: count 0, etr[0] = 1.
RUX_EXPORT void calculate_etr(int& count, float* etr, const rux::jeb_rux_algo_exposure_parameters_t* exposure);

// out[i] = in[i] / m with m the largest of 1e-8 and the inputs (NaN skipped); returns m. n < 1:
// nothing written, 0 returned. in and out may be the same array.
RUX_EXPORT float normalize_noise_model(const float* in, float* out, int n);

// The three 5-knot tables from the three 16-point curves of `source`, in log codes.
RUX_EXPORT void create_NM_DEF(const paraFac_nm* source, paraFac* tables);

// Sum of the three tables at q0, q1, q2, truncated into 0..4095.
RUX_EXPORT int ConfigNoiseModel(paraFac* tables, int q0, int q1, int q2);

// The multi-exposure description from the exposure ratios, the gains, the working bit depth and
// the burnt thresholds. The dlexa results and the dol record are required: without either the
// description is marked not valid (the single-exposure model applies).
RUX_EXPORT void genMultisample(int level_a, int level_b, const vuq_general_data_t* general,
                               const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                               const rux::jeb_rux_algo_dol_1_0_t* dol, const jeb_dlexa_results* dlexa,
                               multiSample* out);

// A flat model at `level` x 128 on the knots 0, 64, 128, 256, 1023; the normalisation factors are
// left alone. Uses the level of each call.
RUX_EXPORT void default_noisemodel_cu_logspace(noisemodel_config_t& cfg, int level);

// The config unit of a 32-sample noise curve: on the single-exposure path (ms null or not valid)
// the curve interpolated at knot_x; on the multi-exposure path a flat model per exposure combined
// with the maxima of the factor curves of `nm` (whose samples it writes). With `normalize`, factors
// above 4095 are halved until they fit and `shift` counts the halvings.
RUX_EXPORT void calc_noisemodel_cu_logspace(const int* sample_x, const int* sample_noise, const int* knot_x,
                                            const multiSample* ms, paraFac_nm* nm, noisemodel_config_t& cfg, int& shift,
                                            int mode, bool normalize);

// out[i] = y[i] x min(limit, max(x[i], 1)^power x 2^-(shift x power)), rounded; returns the last
// factor computed.
RUX_EXPORT float squash(unsigned limit, const int* x, const int* y, float power, int shift, int* out);

// One band's SNR-mapping set: bypass, slope, xoffset, maxval, minval.
RUX_EXPORT void calc_snrm_params_single_band(int enable, int xoffset_in, int maxval_in, int& bypass, int& slope,
                                             int& xoffset, int& maxval, int& minval);

// Least-squares fit of the Gr shading excess gain (gain - 1) over the grid cells' distances from
// the image centre: coef[1..4] of c1 r + c2 r^2 + c3 r^3 + c4 r^4 (coef[0] is not written). A
// missing table gives a flat fit (coef[1..4] = 0).
RUX_EXPORT void get_avg_lsc_polynomial(int width, int height, const rux::jeb_rux_algo_shading_table_t* table,
                                       double (&coef)[5]);

// The radial config unit of a shading polynomial: four knots x, three log-code y values and three
// slopes; a flat polynomial gives the neutral unit {0, 1, 2, 3} / 384.
RUX_EXPORT void lsc_polynomial_2_cfu_xnr_static_x(const double (&coef)[5], const double& scale, const int& gain, int* x,
                                                  int* y, int* slope);

}  // namespace xnr5_common
