// Generation-3.3 Bayer non-local means (bnlm_3_3): the bnlm_3_2 registers with the tuning's ready
// noise curve in place of the sensor noise model, four radial shading tables in place of the
// shading config units, and the luma mode taken from the kernel's system-API record.
#pragma once

#include <cstdint>

#include "dispatch/system_api.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/bayer_nr.h"

// System-API record of bnlm_3_3.
struct jeb_rux_system_api_bnlm_3_3_t {
  uint8_t luma_mode;  // 0: Bayer input; any other value: luma input
};
static_assert(sizeof(jeb_rux_system_api_bnlm_3_3_t) == rux::system_api_info<jeb_rux_system_api_bnlm_3_3_t>::size - 4,
              "jeb_rux_system_api_bnlm_3_3_t fills its block after the header");
