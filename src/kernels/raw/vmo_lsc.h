// Lens shading, first generation: the 3A shading grids of the four Bayer channels resampled into
// the GRBG tables of the shading block, which multiplies every pixel by its interpolated gain.
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(vmo_lsc)
