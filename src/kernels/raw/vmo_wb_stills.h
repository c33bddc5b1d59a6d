// White balance of the stills path: the vmo_wb record computed by the vmo_wb family's shared body.
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(vmo_wb_stills)
