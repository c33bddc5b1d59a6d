// Grid-based black level (vmo_gridbaseob): a black level per cell of a grid over the frame, one
// table per position of a 4x4 cell. Nothing drives it per frame: the block is configured bypassed
// over a 34 x 26 grid of 8 x 8 cells, its tables left as they are.
#pragma once

#include "frame/dispatch.h"
#include "kernels/raw/raw_kernels.h"

RUX_REGISTER_COMPUTE(vmo_gridbaseob)
