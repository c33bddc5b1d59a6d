// Black level of the low-dynamic-range path (ldr_blc_1): one level per position of a 2x2 cell,
// taken from the tuning as it stands (no bit-depth scaling).
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(ldr_blc_1)
