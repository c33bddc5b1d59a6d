// gdc7: the view-driven distortion correction without block tables. The double-precision view
// model gives the projection (a bowl among them), the rotation with a 3-D translation and the
// post-affine stage; the pre-affine stage is folded into up to 16 homographies; a radial lens table
// is resampled from the wide field-of-view lens description, or from a pinhole lens of 100 degrees
// when the sensor data has none. Two kernel identifiers share it, each with its own record.
#pragma once

#include <cstdint>

#include "dispatch/system_api.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/direct_results/dvs.h"
#include "rux/direct_results/misc.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/geometry_kernel_classes.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/gdc.h"

// System-API record of gdc7.
struct jeb_rux_system_api_gdc7_t {
  uint8_t resolution_source;         // 1: resolutions from the run-kernel entry (SP conversion off); else the view's
  uint8_t max_distortion_reporting;  // nonzero: report the largest distortion
};
static_assert(sizeof(jeb_rux_system_api_gdc7_t) == rux::system_api_info<jeb_rux_system_api_gdc7_t>::size - 4,
              "jeb_rux_system_api_gdc7_t fills its block after the header");

namespace rux {

void fill_gdc7_stream_constant(RuxKernel_gdc7* kernel, const jeb_isp_vmo_run_kernels* run_kernel,
                               const vuq_parsed_geometric_distortion2_t* distortion, const jeb_view_t* view,
                               const jeb_rux_system_api_gdc7_t* system_api, jeb_rux_gdc7_output* output);

}  // namespace rux

namespace rux::gdc7 {

// Kernel resolutions from the run-kernel entry: the view's sensor block, the information's input
// size with the history's crop offsets and scale, the information's output size with the scale of
// its own input crop.
void set_sp_resolution_parameters(const jeb_isp_vmo_run_kernels* run_kernel,
                                  const jeb_view_resolution_t& view_resolution,
                                  jeb_view_resolution_t (&kernel_resolution)[3]);
// Pinhole focal length in pixels for a half field of view: half the diagonal over tan(half fov).
float get_focal_length(int width, int height, float half_fov_degrees);

// Register fills through the output object.
void fill_projection(const jeb_view_projection_t& projection, rux::jeb_rux_gdc7_output* output);
void fill_rotation(bool valid, const float m[3][3], const float* translation, rux::jeb_rux_gdc7_output* output);
void fill_postaffine(bool valid, const float m[2][2], const double* translation, rux::jeb_rux_gdc7_output* output);
void fill_invalid_coordinate_mask(const int* mask, rux::jeb_rux_gdc7_output* output);
void fill_preaffine_homography_matrices(const jeb_view_params_t* params,
                                        const jeb_dvs_image_transformation* transformation,
                                        rux::jeb_rux_gdc7_output* output);

// Radial lens table from a wide field-of-view description with lens-table mode 0, resampled in
// double precision every frame; logs and writes nothing for any other lens description.
void fill_ldc_lut(const vuq_parsed_geometric_distortion2_t* distortion, const jeb_view_resolution_t (&resolution)[3],
                  rux::jeb_rux_gdc7_output* output);
void fill_ldc_square_lut(float fov, const vuq_wfov_ldc_lut_t* table, float scale, rux::jeb_rux_gdc7_output* output);
double calculate_square_lut_a(double degrees);
double calculate_incident_angle_radians(double y);
// The table's value at `angle` (values `step` apart from 0), linearly interpolated; the last value
// beyond the table, the first below it and at any angle when the values are not apart; 0 for an
// empty table.
double find_lut_entry(const vuq_wfov_ldc_lut_t* table, double angle, double step);
// From the integer part k of x: 0 for k = 1, then the smallest s with k <= 2^s up to 7; 7 above 128;
// 0 for anything below 1.
int calculate_lut_shift_bits(double x);

}  // namespace rux::gdc7
