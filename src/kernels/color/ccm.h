// Colour correction matrices: vmo_ccm (the YUV-to-RGB matrix of a block working on luma/chroma
// data, each output row scaled by the white-balance ratio of its colour), and the front end of
// the 3A statistics on raw Bayer quads, ccm_3a_2_0 (gains, matrix, luma coefficients and colour
// pattern derived from the sensor) and its earlier form vmo_3a_ccm (fixed coefficients and pattern).
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/direct_results/vuq.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/color_correction.h"
