// Content-adaptive sharpening (cas_1_0 and the reduced cas_lite_1_0): the unsharp-mask kernel
// (from the tuning or a preset chosen by radius), the noise-model table, the signal and texture
// thresholds, the sharpening powers and a self-calibration power that scales with the frame area;
// cas_1_0 adds a radial power control around the image centre, a luma power curve, skin-tone and
// confidence settings and a cleared histogram.
#pragma once

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/color_kernel_classes.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/isp/sharpening_tone.h"
