// Auto-exposure statistics, version 2.1: the register set of version 2.0 computed in two stages.
// The stream-constant stage sizes and places the grid; the per-frame stage spreads the 3A weight
// grid over the cells, and its change test tells an outside driver when the weight grid changed.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "kernels/stats/aestatistics_2_common.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/exposure_fr_stats.h"

static_assert(rux::RuxKernel_aestatistics_2_1::kMaxCells == rux::aestatistics_2::kMaxCells,
              "the kernel keeps a weight for every cell of the statistics grid");
