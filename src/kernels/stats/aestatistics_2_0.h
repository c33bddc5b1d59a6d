// Auto-exposure statistics, version 2.0: the histogram grid sized to the frame and the sensor's
// exposure layout, with the 3A weight grid spread over its cells.
#pragma once

#include "frame/dispatch.h"
#include "kernels/stats/stats_kernels.h"

RUX_REGISTER_COMPUTE(aestatistics_2_0)
