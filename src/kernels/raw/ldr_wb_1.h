// White balance of the low-dynamic-range path: the four gains in Q10, scaled together so that the
// largest stays below 32 and the range between the black level and the saturation point fills
// the data's full scale, and the saturation value at which highlights clip.
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(ldr_wb_1)
