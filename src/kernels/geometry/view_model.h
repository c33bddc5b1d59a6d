// The view and projection model of the view-driven distortion correction: turns the requested view
// of the caller's view record (projection, zoom, angles, fine adjustments, resolutions) into the
// pre-affine, rotation, post-affine and projection parameters that it writes, in floating point,
// into the record's computed part. The free functions are the single-precision model of gdc5 (it
// clamps the request to the tuning's limits); rux::gdc7 holds the double-precision twin of gdc7.
// The model keeps no state of its own: everything it computes lives in the caller's view record.
#pragma once

#include <cstdint>

#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/geometry.h"

// Parameter step: optical centre, post-affine source and lens normalisation from the sensor data.
int jeb_view_set_vuq_params(jeb_view_t* view, const vuq_general_data_t* general,
                            const vuq_parsed_geometric_distortion2_t* distortion);
// 32 for a null view or an unsupported projection, 2 for an inactive view, else 0.
int jeb_view_run(jeb_view_t* view, const float M[3][3], const rux::jeb_rux_algo_gdc_wfov_mbr_t* limits);

void view_set_preaffine(const jeb_view_fine_adjustments_t* fine, const jeb_view_resolution_t* resolution,
                        jeb_view_params_t* params);
void view_set_rotation_matrix(const jeb_view_rotation_t* view_rotation, const jeb_view_rotation_t* reference,
                              const float M[3][3], jeb_view_params_t* params);
void view_set_postaffine(const jeb_view_t* view, jeb_view_params_t* params);
double view_calc_focal_length(const jeb_view_t* view);
int view_set_projection(const jeb_view_t* view, double focal, jeb_view_params_t* params);
int view_apply_surface_scale(const jeb_view_t* view, double focal, jeb_view_params_t* params);

// R(a) = Ry(yaw) Rx(pitch) Rz(roll).
void view_generate_rotation_matrix(const jeb_view_rotation_t* angles, float out[3][3]);
// C = A B (C distinct from A and B).
void view_matrix_multiply(const float A[3][3], const float B[3][3], float C[3][3]);
void view_matrix_transpose(const float in[3][3], float out[3][3]);
int view_surface_scale_bits_for_proj(const jeb_view_params_t* params, double x);
int view_calculate_upscale_bits(double x, int numerator, int cap);
int view_calculate_downscale_bits(int bits, double x);

namespace rux::gdc7 {

int jeb_view_set_vuq_params(jeb_view_t* view, const vuq_general_data_t* general,
                            const vuq_parsed_geometric_distortion2_t* distortion);
// The resolutions come from the kernel (the first of its per-plane resolutions).
int jeb_view_run(jeb_view_t* view, const jeb_view_resolution_t* resolution);

void view_set_preaffine(const jeb_view_fine_adjustments_t* fine, const jeb_view_resolution_t* resolution,
                        jeb_view_params_t* params);
void view_set_rotation_matrix(const jeb_view_rotation_t* view_rotation, const jeb_view_rotation_t* reference,
                              const float translation[3], jeb_view_params_t* params);
void view_set_postaffine(const jeb_view_t* view, const jeb_view_resolution_t* resolution, jeb_view_params_t* params);
double view_calc_focal_length(const jeb_view_t* view, const jeb_view_resolution_t* resolution);
int view_set_projection(const jeb_view_t* view, double focal, jeb_view_params_t* params);
int view_apply_surface_scale(const jeb_view_resolution_t* resolution, double focal, jeb_view_params_t* params);
int view_surface_scale_bits_for_proj(const jeb_view_params_t* params, double x);
int view_calculate_upscale_bits(double x, int numerator, int cap);
int view_calculate_downscale_bits(int bits, double x);

// The bowl's squared distance of a sample (u, v) from the optical axis, compared with the bowl's
// radius squared: u^2 + v^2.
double bowl_distance_sqr(double u, double v);

}  // namespace rux::gdc7
