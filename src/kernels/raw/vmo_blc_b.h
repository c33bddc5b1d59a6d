// Black level, second instance vmo_blc_b: the vmo_blc block on its own record, always from the
// tuning's black levels (this instance never sees the sensor decompanding data).
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(vmo_blc_b)
