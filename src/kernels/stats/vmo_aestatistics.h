// Auto-exposure statistics of the older generation: the histogram grid over the full output frame
// with a fixed single-exposure pattern, weighted by the 3A weight grid.
#pragma once

#include "frame/dispatch.h"
#include "kernels/stats/stats_kernels.h"

RUX_REGISTER_COMPUTE(vmo_aestatistics)
