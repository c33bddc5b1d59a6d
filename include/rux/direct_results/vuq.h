/* Records of the sensor characterization library (direct results 5, 6, 8 to 10, 13 to 15, 19).
 * Only the fields this library reads are declared, at their offsets in the real records.
 * For C and C++: the offsets are checked in both. */
#ifndef RUX_DIRECT_RESULTS_VUQ_H
#define RUX_DIRECT_RESULTS_VUQ_H

#include <stddef.h>
#include <stdint.h>

#include "rux/rux_types.h"

// General sensor data (direct result 6).
typedef struct vuq_general_data_t vuq_general_data_t;
struct vuq_general_data_t {
  uint8_t reserved_0[8];
  uint16_t width;
  uint16_t height;
  uint16_t bit_depth;
  uint16_t color_order;  // colour-order code, see vuq_bayer_order
  uint16_t bit_depth_packed;
  uint8_t sve_pattern[16];  // row-major 4x4 exposure pattern, one byte per pixel
  uint16_t single_exposure_bit_depth;
};
RUX_FIELD_AT(vuq_general_data_t, width, 8);
RUX_FIELD_AT(vuq_general_data_t, height, 10);
RUX_FIELD_AT(vuq_general_data_t, bit_depth, 12);
RUX_FIELD_AT(vuq_general_data_t, color_order, 14);
RUX_FIELD_AT(vuq_general_data_t, bit_depth_packed, 16);
RUX_FIELD_AT(vuq_general_data_t, sve_pattern, 18);
RUX_FIELD_AT(vuq_general_data_t, single_exposure_bit_depth, 34);

// One phase-detection pixel of vuq_phase_difference_t's pixel list.
typedef struct vuq_pdaf_pixel_t vuq_pdaf_pixel_t;
struct vuq_pdaf_pixel_t {
  uint16_t x;
  uint16_t y;
  uint16_t type;
};
RUX_STATIC_ASSERT(sizeof(vuq_pdaf_pixel_t) == 6, "vuq_pdaf_pixel_t size");

// Phase-difference pixel description (direct result 5).
typedef struct vuq_phase_difference_t vuq_phase_difference_t;
struct vuq_phase_difference_t {
  uint8_t reserved_0[8];
  uint16_t pdaf_type;  // layout family of the PDAF pixels (2 and 3 steer the PDAF statistics)
  uint16_t sub_mode;
  uint16_t start_x;
  uint16_t start_y;
  uint16_t pdaf_pixel_count;
  uint16_t period_x;
  uint16_t period_y;
  uint16_t grid_columns;  // phase-to-VCM calibration grid: columns and rows of cells
  uint16_t grid_rows;
  uint8_t reserved_26[6];
  const vuq_pdaf_pixel_t* pixels;
  const int32_t* grid;  // grid_columns x grid_rows slopes, row by row
};
RUX_FIELD_AT(vuq_phase_difference_t, pdaf_type, 8);
RUX_FIELD_AT(vuq_phase_difference_t, sub_mode, 10);
RUX_FIELD_AT(vuq_phase_difference_t, start_x, 12);
RUX_FIELD_AT(vuq_phase_difference_t, start_y, 14);
RUX_FIELD_AT(vuq_phase_difference_t, pdaf_pixel_count, 16);
RUX_FIELD_AT(vuq_phase_difference_t, period_x, 18);
RUX_FIELD_AT(vuq_phase_difference_t, period_y, 20);
RUX_FIELD_AT(vuq_phase_difference_t, pixels, 32);
RUX_FIELD_AT(vuq_phase_difference_t, grid_columns, 22);
RUX_FIELD_AT(vuq_phase_difference_t, grid_rows, 24);
RUX_FIELD_AT(vuq_phase_difference_t, grid, 40);

// Sensor decompanding curve (direct result 13): the piecewise-linear curve that undoes the
// sensor's own companding (num_points points: x in input code values, y in output-bit-depth
// units), and the black level (pedestal) of the decompanded data.
typedef struct vuq_parsed_sensor_decompand_t vuq_parsed_sensor_decompand_t;
struct vuq_parsed_sensor_decompand_t {
  uint8_t enable;  // 1: the sensor output is companded
  uint8_t reserved_1;
  uint16_t black_level;
  uint8_t input_bit_depth;
  uint8_t output_bit_depth;
  uint8_t mode[2];
  uint8_t num_points;
  uint8_t reserved_9[7];
  const uint16_t* x_points;
  const int32_t* y_points;
};
RUX_FIELD_AT(vuq_parsed_sensor_decompand_t, enable, 0);
RUX_FIELD_AT(vuq_parsed_sensor_decompand_t, black_level, 2);
RUX_FIELD_AT(vuq_parsed_sensor_decompand_t, input_bit_depth, 4);
RUX_FIELD_AT(vuq_parsed_sensor_decompand_t, output_bit_depth, 5);
RUX_FIELD_AT(vuq_parsed_sensor_decompand_t, mode, 6);
RUX_FIELD_AT(vuq_parsed_sensor_decompand_t, num_points, 8);
RUX_FIELD_AT(vuq_parsed_sensor_decompand_t, x_points, 16);
RUX_FIELD_AT(vuq_parsed_sensor_decompand_t, y_points, 24);

// Pipe companding curve (direct result 14) as a config unit: num_points segments, so
// num_points + 1 x knots (24-bit linear), num_points y values (15-bit) and slopes.
typedef struct vuq_parsed_pipe_compand_t vuq_parsed_pipe_compand_t;
struct vuq_parsed_pipe_compand_t {
  uint8_t reserved_0[8];
  uint8_t enable;  // 1: the curve is in use
  uint8_t reserved_9[3];
  uint32_t pedestal;
  uint8_t num_points;
  uint8_t reserved_17[7];
  const uint32_t* x_points;
  const uint16_t* y_points;
  const uint16_t* slopes;
};
RUX_FIELD_AT(vuq_parsed_pipe_compand_t, enable, 8);
RUX_FIELD_AT(vuq_parsed_pipe_compand_t, pedestal, 12);
RUX_FIELD_AT(vuq_parsed_pipe_compand_t, num_points, 16);
RUX_FIELD_AT(vuq_parsed_pipe_compand_t, x_points, 24);
RUX_FIELD_AT(vuq_parsed_pipe_compand_t, y_points, 32);
RUX_FIELD_AT(vuq_parsed_pipe_compand_t, slopes, 40);

// Pipe decompanding curve (direct result 15), the inverse unit: num_points + 1 x knots (15-bit),
// num_points y values (24-bit linear) and slopes.
typedef struct vuq_parsed_pipe_decompand_t vuq_parsed_pipe_decompand_t;
struct vuq_parsed_pipe_decompand_t {
  uint8_t reserved_0[8];
  uint8_t enable;  // 1: the curve is in use
  uint8_t reserved_9[3];
  uint32_t pedestal;
  uint8_t num_points;
  uint8_t reserved_17[7];
  const uint16_t* x_points;
  const uint32_t* y_points;
  const uint32_t* slopes;
};
RUX_FIELD_AT(vuq_parsed_pipe_decompand_t, enable, 8);
RUX_FIELD_AT(vuq_parsed_pipe_decompand_t, pedestal, 12);
RUX_FIELD_AT(vuq_parsed_pipe_decompand_t, num_points, 16);
RUX_FIELD_AT(vuq_parsed_pipe_decompand_t, x_points, 24);
RUX_FIELD_AT(vuq_parsed_pipe_decompand_t, y_points, 32);
RUX_FIELD_AT(vuq_parsed_pipe_decompand_t, slopes, 40);
// Records whose fields no code reads yet; kernels add the fields they need.

// Parsed CBD curve (direct result 19): num_points points, x and y 32-bit.
typedef struct vuq_parsed_cbd_t vuq_parsed_cbd_t;
struct vuq_parsed_cbd_t {
  uint8_t enable;  // 1: the curve is in use
  uint8_t num_points;
  uint8_t reserved_2[6];
  const int32_t* x_points;
  const int32_t* y_points;
};
RUX_FIELD_AT(vuq_parsed_cbd_t, enable, 0);
RUX_FIELD_AT(vuq_parsed_cbd_t, num_points, 1);
RUX_FIELD_AT(vuq_parsed_cbd_t, x_points, 8);
RUX_FIELD_AT(vuq_parsed_cbd_t, y_points, 16);

// Wide field-of-view lens-distortion table: the image height (in units of the normalisation) at
// `count` equally spaced incidence angles from 0 to `max_angle` degrees. `lut_mode` 0 resamples it
// on the square coordinate, 1 on the tangent of the half field of view.
typedef struct vuq_wfov_ldc_lut_t vuq_wfov_ldc_lut_t;
struct vuq_wfov_ldc_lut_t {
  float normalization;
  float max_angle;
  uint32_t lut_mode;
  int32_t count;
  const float* values;
};
RUX_FIELD_AT(vuq_wfov_ldc_lut_t, max_angle, 4);
RUX_FIELD_AT(vuq_wfov_ldc_lut_t, lut_mode, 8);
RUX_FIELD_AT(vuq_wfov_ldc_lut_t, count, 12);
RUX_FIELD_AT(vuq_wfov_ldc_lut_t, values, 16);

// Ready radial lens-distortion table (the RdRu form) with its centre and vertical scale.
typedef struct vuq_ldc_lut_t vuq_ldc_lut_t;
struct vuq_ldc_lut_t {
  uint8_t reserved_0[4];
  int32_t lut[256];
  int32_t x_center;
  int32_t y_center;
  int32_t y_scale_factor;
};
RUX_STATIC_ASSERT(sizeof(vuq_ldc_lut_t) == 1040, "vuq_ldc_lut_t size");
RUX_FIELD_AT(vuq_ldc_lut_t, lut, 4);
RUX_FIELD_AT(vuq_ldc_lut_t, x_center, 1028);
RUX_FIELD_AT(vuq_ldc_lut_t, y_scale_factor, 1036);

// Geometric distortion of the lens (direct result 8): the wide field-of-view table and the
// geometry block of six floats (optical-centre offset from the image centre, 2 x 2 post-affine).
// `gdc_mode` names the model: 1 the radial table, 2 the wide field-of-view table.
typedef struct vuq_parsed_geometric_distortion2_t vuq_parsed_geometric_distortion2_t;
struct vuq_parsed_geometric_distortion2_t {
  uint8_t reserved_0[16];
  uint32_t gdc_mode;
  uint8_t reserved_20[1052];
  const vuq_ldc_lut_t* ldc_lut;
  float fov;  // degrees
  uint8_t reserved_1084[4];
  const vuq_wfov_ldc_lut_t* wfov_ldc_lut;
  const float* geometry;
};
RUX_FIELD_AT(vuq_parsed_geometric_distortion2_t, gdc_mode, 16);
RUX_FIELD_AT(vuq_parsed_geometric_distortion2_t, ldc_lut, 1072);
RUX_FIELD_AT(vuq_parsed_geometric_distortion2_t, fov, 1080);
RUX_FIELD_AT(vuq_parsed_geometric_distortion2_t, wfov_ldc_lut, 1088);
RUX_FIELD_AT(vuq_parsed_geometric_distortion2_t, geometry, 1096);

// Measured lateral chromatic aberration of the lens (direct result 9): a grid_width x grid_height
// grid of points, point (i, j) at pixel (i * spacing_x, j * spacing_y), with the displacement of
// the blue and the red plane against green at each point, in pixels (row-major float arrays).
typedef struct vuq_lateral_chromatic_aberration_correction vuq_lateral_chromatic_aberration_correction;
struct vuq_lateral_chromatic_aberration_correction {
  uint8_t reserved_0[8];
  uint16_t optical_center_x;  // in pixels of the full sensor frame
  uint16_t optical_center_y;
  uint16_t grid_width;
  uint16_t grid_height;
  uint16_t spacing_x;
  uint16_t spacing_y;
  uint8_t reserved_20[4];
  const float* blue_x;
  const float* blue_y;
  const float* red_x;
  const float* red_y;
};
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, optical_center_x, 8);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, optical_center_y, 10);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, grid_width, 12);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, grid_height, 14);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, spacing_x, 16);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, spacing_y, 18);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, blue_x, 24);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, blue_y, 32);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, red_x, 40);
RUX_FIELD_AT(vuq_lateral_chromatic_aberration_correction, red_y, 48);

// Colour-order codes of the sensor characterization library (values of `color_order` above).
// 0 to 3: 2x2 Bayer tiles; 4 to 11: 2x2 RGB-IR tiles (I is the IR pixel); 128 to 131: the Bayer
// orders with every colour two pixels wide; 256 to 263: the eight phases of a 4x4 RGB-IR pattern.
#ifdef __cplusplus
enum vuq_bayer_order : uint32_t {
#else
enum vuq_bayer_order {
#endif
  vuq_bayer_order_grbg = 0,
  vuq_bayer_order_rggb = 1,
  vuq_bayer_order_bggr = 2,
  vuq_bayer_order_gbrg = 3,
  vuq_bayer_order_grbi = 4,
  vuq_bayer_order_irbg = 5,
  vuq_bayer_order_rgib = 6,
  vuq_bayer_order_rigb = 7,
  vuq_bayer_order_bgir = 8,
  vuq_bayer_order_bigr = 9,
  vuq_bayer_order_gbri = 10,
  vuq_bayer_order_ibrg = 11,
  vuq_bayer_order_grbg_md = 128,
  vuq_bayer_order_rggb_md = 129,
  vuq_bayer_order_bggr_md = 130,
  vuq_bayer_order_gbrg_md = 131,
  vuq_bayer_order_ir_4x4_0 = 256,  // phase 256 + 4 * dy + dx: the base pattern shifted by (dx, dy)
  vuq_bayer_order_ir_4x4_1 = 257,
  vuq_bayer_order_ir_4x4_2 = 258,
  vuq_bayer_order_ir_4x4_3 = 259,
  vuq_bayer_order_ir_4x4_4 = 260,
  vuq_bayer_order_ir_4x4_5 = 261,
  vuq_bayer_order_ir_4x4_6 = 262,
  vuq_bayer_order_ir_4x4_7 = 263,
};
typedef enum vuq_bayer_order vuq_bayer_order;
RUX_STATIC_ASSERT(sizeof(vuq_bayer_order) == 4, "vuq_bayer_order is a 32-bit code");

// Lens calibration of the camera module (direct result 10): the orientation it was calibrated in,
// the focal length, the gravity offsets between orientations and two calibration points (lens
// displacement and the VCM code that gives it).
typedef struct vuq_optomechanics_t vuq_optomechanics_t;
struct vuq_optomechanics_t {
  uint8_t reserved_0[9];
  uint8_t calibration_orientation;  // 0, 1 or 2
  uint8_t reserved_10[4];
  uint16_t focal_length;  // hundredths of a millimetre
  uint8_t reserved_16[8];
  int16_t gravity_offset_1;  // VCM codes between orientations 1 and 2
  int16_t gravity_offset_2;  // VCM codes between orientations 0 and 1
  uint8_t reserved_28[14];
  uint16_t displacement_1;  // micrometres
  uint16_t displacement_2;
  uint8_t reserved_46[6];
  int16_t vcm_1;  // VCM codes of the two displacements
  int16_t vcm_2;
};
RUX_FIELD_AT(vuq_optomechanics_t, calibration_orientation, 9);
RUX_FIELD_AT(vuq_optomechanics_t, focal_length, 14);
RUX_FIELD_AT(vuq_optomechanics_t, gravity_offset_1, 24);
RUX_FIELD_AT(vuq_optomechanics_t, gravity_offset_2, 26);
RUX_FIELD_AT(vuq_optomechanics_t, displacement_1, 42);
RUX_FIELD_AT(vuq_optomechanics_t, displacement_2, 44);
RUX_FIELD_AT(vuq_optomechanics_t, vcm_1, 52);
RUX_FIELD_AT(vuq_optomechanics_t, vcm_2, 54);

#endif /* RUX_DIRECT_RESULTS_VUQ_H */
