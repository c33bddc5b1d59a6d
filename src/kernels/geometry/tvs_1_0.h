// Network downscaler (tvs_1_0): a downscaler whose output runs through a small convolutional
// network (colour conversion, depthwise and pointwise convolutions, a piecewise-linear activation
// and an averaging layer with metadata). The kernel writes the per-axis downscale factor and the
// network's weights, biases and shifts from tuning, kept within their hardware ranges.
#pragma once

#include <cstdint>

#include "dispatch/system_api.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/geometry_kernel_classes.h"
#include "rux/kernels/geometry_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/resample_motion.h"

// System-API record of tvs_1_0.
struct jeb_rux_system_api_tvs_1_0_t {
  uint8_t output_format_420;  // 1: the network's output is 4:2:0
};
static_assert(sizeof(jeb_rux_system_api_tvs_1_0_t) == rux::system_api_info<jeb_rux_system_api_tvs_1_0_t>::size - 4,
              "jeb_rux_system_api_tvs_1_0_t fills its block after the header");
