/* Records of the view, local tone mapping, dlexa and temporal noise reduction libraries
 * (direct results 2, 4, 11, 12, 16).
 * For C and C++: the offsets are checked in both. */
#ifndef RUX_DIRECT_RESULTS_MISC_H
#define RUX_DIRECT_RESULTS_MISC_H

#include <stddef.h>
#include <stdint.h>

#include "rux/rux_types.h"

// View of the distortion correction (direct result 11): the requested view (projection, zoom,
// angles, fine adjustments, resolutions along the pipe) and, written by the view model, the
// computed geometry.
typedef struct jeb_view_rotation_t jeb_view_rotation_t;
struct jeb_view_rotation_t {
  float pitch;  // about x, degrees
  float yaw;    // about y
  float roll;   // about z
};

typedef struct jeb_view_fine_adjustments_t jeb_view_fine_adjustments_t;
struct jeb_view_fine_adjustments_t {
  float horizontal_shift;
  float vertical_shift;
  float window_rotation;  // degrees
  float vertical_stretch;
};

// Four blocks along the pipe, each {width, height, x offset, y offset, scale factor}.
typedef struct jeb_view_resolution_t jeb_view_resolution_t;
struct jeb_view_resolution_t {
  int32_t sensor_width, sensor_height, sensor_x_offset, sensor_y_offset;
  float sensor_sf;
  int32_t gdc_in_width, gdc_in_height, gdc_in_x_offset, gdc_in_y_offset;
  float gdc_in_sf;
  int32_t gdc_out_width, gdc_out_height, gdc_out_x_offset, gdc_out_y_offset;
  float gdc_out_sf;
  int32_t pipe_output_width, pipe_output_height, pipe_output_x_offset, pipe_output_y_offset;
  float pipe_output_sf;
};
RUX_STATIC_ASSERT(sizeof(jeb_view_resolution_t) == 80, "jeb_view_resolution_t size");
RUX_FIELD_AT(jeb_view_resolution_t, gdc_in_width, 20);
RUX_FIELD_AT(jeb_view_resolution_t, gdc_in_sf, 36);
RUX_FIELD_AT(jeb_view_resolution_t, gdc_out_width, 40);
RUX_FIELD_AT(jeb_view_resolution_t, gdc_out_sf, 56);
RUX_FIELD_AT(jeb_view_resolution_t, pipe_output_width, 60);
RUX_FIELD_AT(jeb_view_resolution_t, pipe_output_sf, 76);

typedef struct jeb_view_projection_t jeb_view_projection_t;
struct jeb_view_projection_t {
  uint32_t type;  // 0 rectilinear, 1 conical, 2 equirectangular, 3 bowl, 4 cylindrical
  uint8_t reserved_4[4];
  double scale_factor_1[2];
  double scale_factor_2[2];
  double inverse_focal;  // 1 / (pi f)
  double bowl_radius_sqr;
  double bowl_scale;
};
RUX_STATIC_ASSERT(sizeof(jeb_view_projection_t) == 64, "jeb_view_projection_t size");
RUX_FIELD_AT(jeb_view_projection_t, scale_factor_1, 8);
RUX_FIELD_AT(jeb_view_projection_t, scale_factor_2, 24);
RUX_FIELD_AT(jeb_view_projection_t, inverse_focal, 40);
RUX_FIELD_AT(jeb_view_projection_t, bowl_radius_sqr, 48);
RUX_FIELD_AT(jeb_view_projection_t, bowl_scale, 56);

// Flags of jeb_view_params_t.
#ifdef __cplusplus
enum : uint32_t {
#else
enum {
#endif
  kViewPreaffineValid = 1u << 0,
  kViewRotationValid = 1u << 1,
  kViewPostaffineValid = 1u << 2,
};

typedef struct jeb_view_params_t jeb_view_params_t;
struct jeb_view_params_t {
  uint32_t flags;
  uint8_t reserved_4[4];
  jeb_view_projection_t projection;
  float preaffine_matrix[4];  // row-major 2 x 2
  double preaffine_translation[2];
  float rotation_matrix[9];  // row-major 3 x 3
  float translation3d[3];
  float postaffine_matrix[4];
  double postaffine_translation[2];
  int32_t invalid_coord_mask[4];
};
RUX_STATIC_ASSERT(sizeof(jeb_view_params_t) == 200, "jeb_view_params_t size");
RUX_FIELD_AT(jeb_view_params_t, projection, 8);
RUX_FIELD_AT(jeb_view_params_t, preaffine_matrix, 72);
RUX_FIELD_AT(jeb_view_params_t, preaffine_translation, 88);
RUX_FIELD_AT(jeb_view_params_t, rotation_matrix, 104);
RUX_FIELD_AT(jeb_view_params_t, translation3d, 140);
RUX_FIELD_AT(jeb_view_params_t, postaffine_matrix, 152);
RUX_FIELD_AT(jeb_view_params_t, postaffine_translation, 168);
RUX_FIELD_AT(jeb_view_params_t, invalid_coord_mask, 184);

typedef struct jeb_view_t jeb_view_t;
struct jeb_view_t {
  uint32_t view_set;  // nonzero: a view is set (active)
  uint8_t reserved_4[4];
  uint32_t projection_type;
  float zoom;
  float cone_angle;  // degrees, conical projection
  uint8_t reserved_20[4];
  double bowl_radius_sqr;
  double bowl_scale;
  uint32_t full_circle;  // 1: 2 pi in the focal length, else pi
  int32_t invalid_coord_mask[4];
  jeb_view_rotation_t reference_rotation;
  jeb_view_rotation_t rotation;
  float translation3d[3];
  jeb_view_fine_adjustments_t fine_adjustments;
  jeb_view_resolution_t resolution;
  // Written by the view model.
  float postaffine_source[4];
  double optical_center[2];
  float ldc_normalization;
  uint8_t reserved_228[4];
  jeb_view_params_t params;
};
RUX_STATIC_ASSERT(sizeof(jeb_view_t) == 432, "jeb_view_t size");
RUX_FIELD_AT(jeb_view_t, view_set, 0);
RUX_FIELD_AT(jeb_view_t, projection_type, 8);
RUX_FIELD_AT(jeb_view_t, zoom, 12);
RUX_FIELD_AT(jeb_view_t, cone_angle, 16);
RUX_FIELD_AT(jeb_view_t, bowl_radius_sqr, 24);
RUX_FIELD_AT(jeb_view_t, bowl_scale, 32);
RUX_FIELD_AT(jeb_view_t, full_circle, 40);
RUX_FIELD_AT(jeb_view_t, invalid_coord_mask, 44);
RUX_FIELD_AT(jeb_view_t, reference_rotation, 60);
RUX_FIELD_AT(jeb_view_t, rotation, 72);
RUX_FIELD_AT(jeb_view_t, translation3d, 84);
RUX_FIELD_AT(jeb_view_t, fine_adjustments, 96);
RUX_FIELD_AT(jeb_view_t, resolution, 112);
RUX_FIELD_AT(jeb_view_t, postaffine_source, 192);
RUX_FIELD_AT(jeb_view_t, optical_center, 208);
RUX_FIELD_AT(jeb_view_t, ldc_normalization, 224);
RUX_FIELD_AT(jeb_view_t, params, 232);

// Local tone-mapping DRC parameters (direct result 2).
// The gain and weight maps hold one value per node of a grid of 16-pixel blocks, row by row; the
// global tone curve (GTM) and the defog curve are config units (offsets, slopes, knee x values).
typedef struct jeb_ltm_drc_params jeb_ltm_drc_params;
struct jeb_ltm_drc_params {
  uint16_t gain_map[133584];
  uint16_t weight_map[133584];
  uint16_t gtm_bypass;
  uint16_t gtm_offsets[32];
  int16_t gtm_slopes[32];
  uint16_t gtm_x_cords[32];
  uint16_t gtm_x_cord_max;
  uint16_t gtm_exponent;
  uint16_t gtm_slope_resolution;
  uint16_t gtm_gain_frac_bits;
  uint8_t reserved_534538[2];
  int32_t defog_offsets[64];
  int32_t defog_slopes[64];
  int32_t defog_x_cords[64];
  int32_t defog_x_cord_max;
  int32_t defog_exponent;
  int32_t defog_resolution;
  uint8_t reserved_535320[8];
  int32_t ltm_off;  // non-zero: local tone mapping off
  int32_t ltm_weight;
  uint8_t reserved_535336[4];
  int32_t saturation_gain;  // chroma gain that goes with the tone mapping, in thousandths above 1
};
RUX_FIELD_AT(jeb_ltm_drc_params, weight_map, 267168);
RUX_FIELD_AT(jeb_ltm_drc_params, gtm_bypass, 534336);
RUX_FIELD_AT(jeb_ltm_drc_params, gtm_offsets, 534338);
RUX_FIELD_AT(jeb_ltm_drc_params, gtm_slopes, 534402);
RUX_FIELD_AT(jeb_ltm_drc_params, gtm_x_cords, 534466);
RUX_FIELD_AT(jeb_ltm_drc_params, gtm_x_cord_max, 534530);
RUX_FIELD_AT(jeb_ltm_drc_params, gtm_exponent, 534532);
RUX_FIELD_AT(jeb_ltm_drc_params, gtm_slope_resolution, 534534);
RUX_FIELD_AT(jeb_ltm_drc_params, gtm_gain_frac_bits, 534536);
RUX_FIELD_AT(jeb_ltm_drc_params, defog_offsets, 534540);
RUX_FIELD_AT(jeb_ltm_drc_params, defog_slopes, 534796);
RUX_FIELD_AT(jeb_ltm_drc_params, defog_x_cords, 535052);
RUX_FIELD_AT(jeb_ltm_drc_params, defog_x_cord_max, 535308);
RUX_FIELD_AT(jeb_ltm_drc_params, defog_exponent, 535312);
RUX_FIELD_AT(jeb_ltm_drc_params, defog_resolution, 535316);
RUX_FIELD_AT(jeb_ltm_drc_params, ltm_off, 535328);
RUX_FIELD_AT(jeb_ltm_drc_params, ltm_weight, 535332);
RUX_FIELD_AT(jeb_ltm_drc_params, saturation_gain, 535340);

// Local tone-mapping results (direct result 4): a grid of per-block tone curves, 22 unsigned 16-bit
// values per cell, cell after cell.
typedef struct jeb_ltm_results jeb_ltm_results;
struct jeb_ltm_results {
  uint16_t grid[11000];
  int32_t grid_columns;
  int32_t grid_rows;
  int32_t block_size;  // pixels
};
RUX_FIELD_AT(jeb_ltm_results, grid_columns, 22000);
RUX_FIELD_AT(jeb_ltm_results, grid_rows, 22004);
RUX_FIELD_AT(jeb_ltm_results, block_size, 22008);

// Results of the dlexa library (direct result 12): a sixteen-point companding curve, the linear
// levels (full scale 1048575) then the companded levels.
typedef struct jeb_dlexa_results jeb_dlexa_results;
struct jeb_dlexa_results {
  uint32_t curve_x[16];
  uint32_t curve_y[16];
  uint8_t reserved_128[4];
  int32_t mode;  // compression mode: selects the exposure-ratio and bit-depth rules of its readers
  float gain;    // extra gain factor of the merge
};
RUX_FIELD_AT(jeb_dlexa_results, curve_x, 0);
RUX_FIELD_AT(jeb_dlexa_results, curve_y, 64);
RUX_FIELD_AT(jeb_dlexa_results, mode, 132);
RUX_FIELD_AT(jeb_dlexa_results, gain, 136);

// Frame sizes of the temporal noise reduction (direct result 16): the full-resolution frame and the
// down-scaled frame its motion search runs on.
typedef struct jeb_tnr7_t jeb_tnr7_t;
struct jeb_tnr7_t {
  int32_t full_width;
  int32_t full_height;
  int32_t downscaled_width;
  int32_t downscaled_height;
};
RUX_FIELD_AT(jeb_tnr7_t, full_width, 0);
RUX_FIELD_AT(jeb_tnr7_t, full_height, 4);
RUX_FIELD_AT(jeb_tnr7_t, downscaled_width, 8);
RUX_FIELD_AT(jeb_tnr7_t, downscaled_height, 12);

#endif /* RUX_DIRECT_RESULTS_MISC_H */
