/* Records of the 3A library (direct results 0, 1, 18, 20, 21).
 * For C and C++: the offsets are checked in both. */
#ifndef RUX_DIRECT_RESULTS_QOV_H
#define RUX_DIRECT_RESULTS_QOV_H

#include <stddef.h>
#include <stdint.h>

#include "rux/rux_types.h"

// Lens shading results (direct result 0): one grid of unsigned 16-bit gains per position of a 4x4
// colour-filter cell (indexed [y][x], row-major, null where the position has no grid), all grids
// of grid_width x grid_height gains with `fraction_bits` fraction bits, laid out in the colour
// order `color_order` (a vuq_bayer_order code). The update flag's offset is fixed by the 3A
// library; the grid fields fill the bytes before it.
typedef struct jeb_qov_sa_results_v1 jeb_qov_sa_results_v1;
struct jeb_qov_sa_results_v1 {
  uint16_t* lsc_grids[4][4];
  uint16_t grid_width;
  uint16_t grid_height;
  uint16_t fraction_bits;
  uint8_t reserved_134[2];
  uint32_t color_order;
  uint8_t update;  // nonzero when the shading results changed since the last frame
  uint8_t reserved_141[3];
};
RUX_FIELD_AT(jeb_qov_sa_results_v1, lsc_grids, 0);
RUX_FIELD_AT(jeb_qov_sa_results_v1, grid_width, 128);
RUX_FIELD_AT(jeb_qov_sa_results_v1, grid_height, 130);
RUX_FIELD_AT(jeb_qov_sa_results_v1, fraction_bits, 132);
RUX_FIELD_AT(jeb_qov_sa_results_v1, color_order, 136);
RUX_FIELD_AT(jeb_qov_sa_results_v1, update, 140);

// Exposure weight grid (direct result 1): one weight byte per cell, row by row.
typedef struct jeb_qov_hist_weight_grid jeb_qov_hist_weight_grid;
struct jeb_qov_hist_weight_grid {
  uint16_t grid_width;
  uint16_t grid_height;
  uint8_t reserved_4[4];
  const uint8_t* weights;  // grid_width x grid_height bytes
};
RUX_FIELD_AT(jeb_qov_hist_weight_grid, grid_width, 0);
RUX_FIELD_AT(jeb_qov_hist_weight_grid, grid_height, 2);
RUX_FIELD_AT(jeb_qov_hist_weight_grid, weights, 8);

// RGB-IR results (direct result 18): IR statistics and the per-family thresholds that decide how
// strongly the IR content adapts a kernel. Only the fields read so far are named.
typedef struct jeb_qov_rgbir_t jeb_qov_rgbir_t;
struct jeb_qov_rgbir_t {
  uint8_t reserved_0[24];
  // IR statistics in 16-byte entries, the unsigned 16-bit IR level at byte 10 of each (16-bit
  // values 5, 13 and 21 for the first three entries); null: no IR adaptation.
  const uint16_t* ir_levels;
  float ir_offset;         // level subtracted from the largest IR level
  float ir_scale;          // the Bayer non-local-means family's divisor of the excess
  float excess_divisor;    // divisor of the IR excess over the offset (the XNR5 chroma gain)
  float iefd_threshold;    // the edge-enhancement family's threshold and divisor
  float tnr6_threshold;    // the temporal noise reduction 6.0 threshold and divisor
  float exposure_divisor;  // the tone map's divisor of the exposure-side term
  float level_divisor;     // the tone map's divisor of the level-side term
  float gain_weight;       // weight of the exposure gain
  float limit;             // compared with a family's threshold
};
RUX_FIELD_AT(jeb_qov_rgbir_t, ir_levels, 24);
RUX_FIELD_AT(jeb_qov_rgbir_t, ir_offset, 32);
RUX_FIELD_AT(jeb_qov_rgbir_t, ir_scale, 36);
RUX_FIELD_AT(jeb_qov_rgbir_t, excess_divisor, 40);
RUX_FIELD_AT(jeb_qov_rgbir_t, iefd_threshold, 44);
RUX_FIELD_AT(jeb_qov_rgbir_t, tnr6_threshold, 48);
RUX_FIELD_AT(jeb_qov_rgbir_t, exposure_divisor, 52);
RUX_FIELD_AT(jeb_qov_rgbir_t, level_divisor, 56);
RUX_FIELD_AT(jeb_qov_rgbir_t, gain_weight, 60);
RUX_FIELD_AT(jeb_qov_rgbir_t, limit, 64);
// Global brightness and contrast enhancement results: only the gamma value is named.
typedef struct jeb_qov_gbce_results jeb_qov_gbce_results;
struct jeb_qov_gbce_results {
  uint8_t reserved_0[44];
  float gamma;  // the global brightness and contrast gamma (the noise reducers' low-gamma test)
};
RUX_FIELD_AT(jeb_qov_gbce_results, gamma, 44);
// Scene-change detection results: two confidences (the first in 0..1).
typedef struct jeb_qov_scd_results jeb_qov_scd_results;
struct jeb_qov_scd_results {
  float confidence;
  float confidence_2;
};
RUX_FIELD_AT(jeb_qov_scd_results, confidence, 0);
RUX_FIELD_AT(jeb_qov_scd_results, confidence_2, 4);

#endif /* RUX_DIRECT_RESULTS_QOV_H */
