// Burst capture set-up: the exposure and white-balance gains of the frame and four channel
// shading planes packed into one table for the burst-capture block.
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(burst_isp)
