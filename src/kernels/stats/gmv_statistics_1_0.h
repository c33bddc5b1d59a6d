// Global-motion statistics: the block matches corners on one grid of 24 x 16 blocks, centred and
// kept one block plus a margin away from every edge. The stream-constant stage sizes the blocks
// (binning the input by 2, or by 4 when blocks would exceed 128 pixels) and places the grid; the
// per-frame stage copies the tuning's thresholds and marks the first frame after it.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/pdaf_motion_stats.h"
