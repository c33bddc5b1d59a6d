// Chroma resamplers of the newer video path: vcr3 (bypass and 4:2:0 flags) and vcr_3_1 (4:2:0
// up-sampling with the YUV-to-RGB matrix that inverts the halved-difference BT.709 conversion).
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/csc.h"
