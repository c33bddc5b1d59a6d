/* Records of the distortion correction library (direct results 3 and 7).
 * For C and C++: the offsets are checked in both. */
#ifndef RUX_DIRECT_RESULTS_DVS_H
#define RUX_DIRECT_RESULTS_DVS_H

#include <stddef.h>
#include <stdint.h>

#include "rux/rux_types.h"

// The distortion grid: input-image positions of a regular grid over the output image. Only the
// chroma grid's points are stored; the luma grid dimensions give its density relative to them.
typedef struct jeb_dvs_morph_table jeb_dvs_morph_table;
struct jeb_dvs_morph_table {
  uint32_t luma_grid_width;     // points per row of the luma grid
  uint32_t luma_grid_height;    // rows of luma grid points
  uint32_t chroma_grid_width;   // points per row of the chroma grid
  uint32_t chroma_grid_height;  // rows of chroma grid points
  uint8_t reserved_16[32];
  uint8_t update;  // nonzero when the morph table changed
  uint8_t reserved_49[7];
  float* x_coordinates;  // chroma-plane x of every chroma grid point, row-major
  float* y_coordinates;  // chroma-plane y, same order
  uint8_t bypass;        // nonzero: bypass filter and identity grid
  uint8_t reserved_73[7];
};
RUX_FIELD_AT(jeb_dvs_morph_table, luma_grid_width, 0);
RUX_FIELD_AT(jeb_dvs_morph_table, chroma_grid_height, 12);
RUX_FIELD_AT(jeb_dvs_morph_table, update, 48);
RUX_FIELD_AT(jeb_dvs_morph_table, x_coordinates, 56);
RUX_FIELD_AT(jeb_dvs_morph_table, y_coordinates, 64);
RUX_FIELD_AT(jeb_dvs_morph_table, bypass, 72);
RUX_STATIC_ASSERT(sizeof(jeb_dvs_morph_table) == 80, "jeb_dvs_morph_table size");

// One stabilisation homography: the first output row it applies from, and its 3 x 3 matrix
// (row-major).
typedef struct jeb_dvs_homography jeb_dvs_homography;
struct jeb_dvs_homography {
  int32_t start_offset;
  float matrix[9];
};
RUX_STATIC_ASSERT(sizeof(jeb_dvs_homography) == 40, "jeb_dvs_homography size");

typedef struct jeb_dvs_image_transformation jeb_dvs_image_transformation;
struct jeb_dvs_image_transformation {
  int32_t num_matrices;
  jeb_dvs_homography matrices[16];
  uint8_t update;  // nonzero when the transformation changed
  uint8_t reserved_645[3];
};
RUX_FIELD_AT(jeb_dvs_image_transformation, matrices, 4);
RUX_FIELD_AT(jeb_dvs_image_transformation, update, 644);

#endif /* RUX_DIRECT_RESULTS_DVS_H */
