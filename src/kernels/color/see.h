// Edge enhancement tables (see, see2) and the sharpening switch (sharpening_1_0). see builds a
// 64-entry gain table as a Gaussian bump over the normalised edge strength; see2 programs fixed
// values; sharpening_1_0 always switches its block off.
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/sharpening_tone.h"
