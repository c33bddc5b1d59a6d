// Records of the view, local tone mapping, dlexa and temporal noise reduction libraries
// (direct results 2, 4, 11, 12, 16).
#pragma once

#include "platform/layout.h"
#include "rux/rux_types.h"

// View and projection parameters (direct result 11).
struct jeb_view_t {
  int32_t view_set;  // nonzero: a view is set
  uint8_t reserved_4[4];
};
RUX_PLATFORM_FIELD_AT(jeb_view_t, view_set, 0);

// Local tone-mapping DRC parameters (direct result 2).
struct jeb_ltm_drc_params {
  uint8_t reserved_0[535340];
  int32_t saturation_gain;  // chroma gain that goes with the tone mapping, in thousandths above 1
};
RUX_PLATFORM_FIELD_AT(jeb_ltm_drc_params, saturation_gain, 535340);
struct jeb_ltm_results { uint8_t reserved_0[8]; };

// Results of the dlexa library (direct result 12): a sixteen-point companding curve, the linear
// levels (full scale 1048575) then the companded levels.
struct jeb_dlexa_results {
  uint32_t curve_x[16];
  uint32_t curve_y[16];
};
RUX_PLATFORM_FIELD_AT(jeb_dlexa_results, curve_x, 0);
RUX_PLATFORM_FIELD_AT(jeb_dlexa_results, curve_y, 64);

struct jeb_tnr7_t { uint8_t reserved_0[8]; };
