// Records of the 3A library (direct results 0, 1, 18, 20, 21).
#pragma once

#include "platform/layout.h"
#include "rux/rux_types.h"

// Lens shading results (direct result 0).
struct jeb_qov_sa_results_v1 {
  uint8_t reserved_0[140];
  uint8_t update;  // nonzero when the shading results changed since the last frame
  uint8_t reserved_141[3];
};
RUX_PLATFORM_FIELD_AT(jeb_qov_sa_results_v1, update, 140);

// Exposure weight grid (direct result 1): one weight byte per cell, row by row.
struct jeb_qov_hist_weight_grid {
  uint16_t grid_width;
  uint16_t grid_height;
  uint8_t reserved_4[4];
  const uint8_t* weights;  // grid_width x grid_height bytes
};
RUX_PLATFORM_FIELD_AT(jeb_qov_hist_weight_grid, grid_width, 0);
RUX_PLATFORM_FIELD_AT(jeb_qov_hist_weight_grid, grid_height, 2);
RUX_PLATFORM_FIELD_AT(jeb_qov_hist_weight_grid, weights, 8);

struct jeb_qov_rgbir_t { uint8_t reserved_0[8]; };
struct jeb_qov_gbce_results { uint8_t reserved_0[8]; };
struct jeb_qov_scd_results { uint8_t reserved_0[8]; };
