// Output blend (tnr7_blend_1_0) and spatial noise reduction (tnr7_spatial_1_0) of the
// seventh-generation temporal noise reduction. The blend mixes the filtered image with the previous
// output and the spatially filtered image, for the main and the vision output, through an output
// tone curve; the caller can choose the outputs per entry through a system-API record. The spatial
// block has a mostly fixed configuration with tuned strengths, recursive-filter powers and a
// noise-model radius derived from the tuning value.
#pragma once

#include <cstdint>

#include "dispatch/system_api.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/tnr6_7.h"

// System-API record of tnr7_blend_1_0: which outputs the entry asks for.
struct jeb_rux_system_api_tnr7_blend_1_0_t {
  uint8_t enable_main_output;    // 0 or 1
  uint8_t enable_vision_output;  // 0 or 1
};
static_assert(sizeof(jeb_rux_system_api_tnr7_blend_1_0_t) ==
                  rux::system_api_info<jeb_rux_system_api_tnr7_blend_1_0_t>::size - 4,
              "jeb_rux_system_api_tnr7_blend_1_0_t fills its block after the header");
