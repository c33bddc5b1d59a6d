// RGBS statistics grid with a system-API output format: the white-balance grid of
// awbstatistics_2_0 from the frame's origin, with the 2x2 IR position of an RGB-IR sensor given
// its own id, the components the block copies out, and the minimum output bytes per cell that
// the caller's buffer layout asks for.
#pragma once

#include <cstdint>

#include "dispatch/system_api.h"
#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/awb_hdr_stats.h"

// System-API record of rgbs_grid_1_0.
struct jeb_rux_system_api_rgbs_grid_1_0_t {
  uint8_t min_out_bytes_enable;  // non-zero: pad the output of each cell to the grid width's need
};
static_assert(sizeof(jeb_rux_system_api_rgbs_grid_1_0_t) ==
                  rux::system_api_info<jeb_rux_system_api_rgbs_grid_1_0_t>::size - 4,
              "jeb_rux_system_api_rgbs_grid_1_0_t fills its block after the header");
