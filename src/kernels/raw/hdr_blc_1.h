// Black level of the HDR path (hdr_blc_1): one level per position of a 2x2 cell, brought from the
// input bit depth to the MSB-aligned width of the HDR data.
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(hdr_blc_1)
