// RGB-to-YUV conversion with chroma down-sampling at the end of the enhancement block
// (sie_vcsc1_1): a fixed Q10 matrix with BT.709 luma weights and halved colour differences. The
// class is driven by its compute function only; its stage drivers do nothing.
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/csc.h"
