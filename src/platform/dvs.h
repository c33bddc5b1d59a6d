// Records of the distortion correction library (direct results 3 and 7).
#pragma once

#include "platform/layout.h"
#include "rux/rux_types.h"

struct jeb_dvs_morph_table {
  uint8_t reserved_0[48];
  uint8_t update;  // nonzero when the morph table changed
  uint8_t reserved_49[7];
};
RUX_PLATFORM_FIELD_AT(jeb_dvs_morph_table, update, 48);

struct jeb_dvs_image_transformation {
  uint8_t reserved_0[644];
  uint8_t update;  // nonzero when the transformation changed
  uint8_t reserved_645[3];
};
RUX_PLATFORM_FIELD_AT(jeb_dvs_image_transformation, update, 644);
