// RGB-to-YUV conversion of the older pipeline generation (vmo_csc): a Q14 matrix chosen by the
// media format, a chroma gain from the local tone-mapping DRC results, the manual colour controls
// and colour effects, UV binning by the sampling lattice and the chroma down-sampling filter by
// the co-siting.
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/csc.h"
