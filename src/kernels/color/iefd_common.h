// Shared pieces of the two edge-enhancement (IEFD) kernels, sc_iefd and sc_iefd_v2: the end-point
// fit that turns knot tables into config units, the manual sharpness control, the radial
// normalisation of the lens-centred terms, and the register body of the table-driven ("legacy")
// configuration that both kernels share.
#pragma once

#include <cstdint>

#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/isp/iefd.h"

namespace rux {

// power_i = clamp(R(sharpening_power[i] * m) + offset, 0, 127), m = 1 + g below g = 0.5, else 1.5.
void apply_manual_sharpness(char offset, const jeb_rux_algo_sc_iefd_t* tuning, float g, int& power0, int& power1);

// The radial reset values (rad_xreset, rad_yreset, their squares), rad_nf and rad_inv_r2 of the
// second generation from the frame geometry. A history whose crop leaves no image, or whose output
// size is not positive, has no scale: the values are left as they were and false is returned.
bool calc_radial_reset_params(const jeb_isp_vmo_resolution_info& history, jeb_rux_isp_sc_iefd_v2_t& out);

}  // namespace rux

namespace rux::iefd {

// The end-point fit of a config unit of `segments` segments: knots x[0..segments], targets
// t[0..segments], slopes with `scale` (16 or 256) per unit of x. Each segment takes the floor or
// the ceiling slope, whichever lands nearer its target (a tie takes the floor); the knot value
// reached is nudged one step toward the target before the next segment starts from it (not after
// the last). Stores y[0..segments-1] held to 0..y_max (when y is given) and the slopes held to
// slope_min..slope_max.
void fit_end_points(const int32_t* x, const int32_t* t, int segments, int scale, int32_t y_max, int32_t slope_min,
                    int32_t slope_max, int32_t* y, int32_t* slope);

// Radial reset values of the table-driven configuration when the resolution history gives no
// usable geometry: the lens centre of a default sensor.
struct RadialDefaults {
  static constexpr int32_t xreset = -2104;
  static constexpr int32_t yreset = -1561;
  static constexpr int32_t x2reset = 4426816;
  static constexpr int32_t y2reset = 2436721;
  static constexpr int32_t nf = 6;
  static constexpr int32_t inv_r2 = 78;
};

// The default sensor's reset values, written when the radial term is off.
template <typename Record>
void write_default_radial(Record& out) {
  out.rad_xreset = RadialDefaults::xreset;
  out.rad_yreset = RadialDefaults::yreset;
  out.rad_x2reset = RadialDefaults::x2reset;
  out.rad_y2reset = RadialDefaults::y2reset;
  out.rad_nf = RadialDefaults::nf;
  out.rad_inv_r2 = RadialDefaults::inv_r2;
}

// The geometry shared by both normalisations: half sizes, the scale from input to output and the
// reset values. False when the crop leaves no image or the scale is not a positive number.
struct RadialGeometry {
  int64_t r2_sum;  // ax^2 + ay^2 in input pixels
  float scale;     // s
  int32_t xreset;
  int32_t yreset;
};
bool radial_geometry(const jeb_isp_vmo_resolution_info& history, RadialGeometry& out);

// Steps of the legacy configuration both kernels share: fixed values, plain copies and config
// units, from the tuning and the four powers. Tuning is jeb_rux_algo_sc_iefd_t or its second
// generation, Record the matching parameter record.
template <typename Tuning, typename Record>
void write_legacy_registers(const Tuning& tuning, int32_t pd, int32_t pe, int32_t p0, int32_t p1, Record& out);

}  // namespace rux::iefd

// The two configurations of sc_iefd_v2, chosen by jeb_rux_compute_sc_iefd_v2 after it has written
// `enable`. The table-driven one writes every other field and returns 0.
int32_t jeb_rux_compute_sc_iefd_v2_legacy_mode(const jeb_isp_vmo_run_kernels* run_kernel,
                                               const rux::jeb_rux_algo_sc_iefd_v2_t* tuning,
                                               const rux::jeb_rux_algo_shading_table_t* shading_table,
                                               const rux::jeb_rux_algo_manual_sharpness_control_t* manual,
                                               const jeb_qov_rgbir_t* rgbir,
                                               const rux::jeb_rux_algo_exposure_parameters_t* exposure,
                                               jeb_rux_isp_sc_iefd_v2_t* record);

namespace rux::iefd_v2_toolv3 {

// The configuration from perceptual controls: a record whose `enable` is 0, or a tool record that
// switches the block off, gets only `enable` 0; otherwise every field. Returns 0.
int32_t jeb_rux_compute_sc_iefd_v2_toolv3_mode(
    const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_sc_iefd_v2_toolv3_t* tool,
    const rux::jeb_rux_algo_sc_iefd_v2_toolv3_flats_limit_t* flats_limit,
    const rux::jeb_rux_algo_sc_iefd_v2_toolv3_gradth_t* gradth, const rux::jeb_rux_algo_shading_table_t* shading_table,
    const rux::jeb_rux_algo_manual_sharpness_control_t* manual, const jeb_qov_rgbir_t* rgbir,
    const rux::jeb_rux_algo_exposure_parameters_t* exposure, jeb_rux_isp_sc_iefd_v2_t* record);

// Knots given as fractions into config-unit segments: x scaled by 511, y by `y_scale`, each
// rounded; slopes 16 * dy / dx held to -255..255 (a vertical step gives the bound of its sign, a
// flat point 0). Stores the scaled x, the first y's when `y` is given, and the slopes.
void calc_curve_slopes(const float (&x_fraction)[4], const float (&y_fraction)[4], float y_scale, int32_t (&x)[4],
                       int32_t* y, int32_t (&slope)[3]);
void calc_curve_slope(const float (&x_fraction)[2], const float (&y_fraction)[2], int32_t (&x)[2], int32_t* y,
                      int32_t& slope);

}  // namespace rux::iefd_v2_toolv3
