// wb_sis: white-balance gains in the vmo_wb record, computed by the vmo_wb family's
// shared body from the plain (not the accurate) white-balance gains.
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(wb_sis)
