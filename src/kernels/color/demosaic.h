// Demosaic blocks: b2i_dm_1_0 (the demosaic of the Bayer-to-image block: green interpolation,
// content-adaptive sharpening and local median ramps, a sharpening power and a CAS floor) and the
// older vmo_demosaic (false-colour, chroma-artifact and high-frequency controls and fixed diagonal
// and saturation config units, in a single stream-constant stage).
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/demosaic.h"
