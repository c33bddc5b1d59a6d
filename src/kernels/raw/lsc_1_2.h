// Lens shading with a pipe companding stage: the 3A shading grids resampled into the shading
// block's tables, and the companding curves around its gain stage taken from the sensor's pipe
// compand and decompand (or derived from the sensor's own decompanding curve).
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/lens_shading.h"

// System-API record of lsc_1_2.
struct jeb_rux_system_api_lsc_1_2_t {
  uint8_t single_channel_mode;  // 1: an IR sensor's shading uses the R grid alone
};
static_assert(sizeof(jeb_rux_system_api_lsc_1_2_t) == rux::system_api_info<jeb_rux_system_api_lsc_1_2_t>::size - 4,
              "jeb_rux_system_api_lsc_1_2_t fills its block after the header");
