// RGB-to-YUV conversion of the newer video path (vcsc_2_0, three identifiers): a fixed Q15
// matrix with BT.709 luma weights and halved colour differences, no offsets, and the 4:2:0
// chroma down-sampling filter. The output object exposes every field through a hook pair.
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/csc.h"
