// Grid-based black level, instance vmo_gridbaseob_b: the vmo_gridbaseob block on its own record.
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(vmo_gridbaseob_b)
