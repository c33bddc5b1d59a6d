// Radial lens-distortion (LDC) table of gdc5: 256 entries indexed by a normalised radius plus the
// maximum radius, its inverse, a shift, the centre and a vertical scale. A ready radial table is
// copied; a wide field-of-view table (image height over incidence angle) is resampled on the
// square coordinate or on the tangent of the half field of view. The resampled table is kept in
// the handle's gdc5 private tuning record, keyed by its validity, mode and scale (in hundredths):
// a frame with the same key reuses it as it stands.
#pragma once

#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/gdc.h"
#include "rux/rux_types.h"

// Position along the boundary of a square for an angle in degrees: 0 at 0, 1 at 45, 2 at 90 ...
float calculate_square_lut_a(float degrees);
// The angle (radians) whose square coordinate is `y`.
float calculate_incident_angle_radians(float y);
// The table's value at `angle` (its values are `step` apart, from 0), linearly interpolated; the
// last value beyond the table, the first below it, 0 for an empty table.
float find_lut_entry(const vuq_wfov_ldc_lut_t* table, float angle, float step);
// Smallest k in 0..7 with x <= 2^k (7 above 128, 0 at 1 or below).
int calculate_lut_shift_bits(double x);
float get_scaling_factor(int a, int b, int c, int d, int e, int f);

void fill_ldc_lut_defaults(jeb_rux_isp_gdc5_t* out);
void fill_ldc_square_lut(float fov, const vuq_wfov_ldc_lut_t* table, const rux::jeb_rux_algo_vmo_gdc5_private_t* cache,
                         float scale, int& max_a, int& inv_max_a, int& ldc_mode, int& shift_bits, int* lut);
void fill_ldc_ext_to_RdRu_lut(float fov, const vuq_wfov_ldc_lut_t* table,
                              const rux::jeb_rux_algo_vmo_gdc5_private_t* cache, float scale, int& max_a,
                              int& normalization_sf, int& inv_max_a, int& ldc_mode, int& shift_bits, int* lut);
void fill_ldc_RdRu_lut(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_ldc_lut_t* table, int& x_center,
                       int& y_center, int& y_scale, int& max_distance, int& ldc_mode, int* lut);
// 0 without a distortion record (the defaults are written), else 1.
int fill_ldc_lut(const jeb_isp_vmo_run_kernels* run_kernel, const vuq_parsed_geometric_distortion2_t* distortion,
                 const rux::jeb_rux_algo_vmo_gdc5_private_t* cache, jeb_view_t* view, jeb_rux_isp_gdc5_t* out);
