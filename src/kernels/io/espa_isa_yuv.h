// espa_isa_yuv_a, _b and _c: the precision adapters of the YUV input-system outputs. Per frame they
// shift the data from the entry's input to its output bit depth and, when the entry asks for a
// limited output range (third metadata word), clip every component to the output depth, offset
// the chroma components and turn on range reduction for the media format's limited ranges.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/io_kernel_classes.h"
#include "rux/kernels/io_kernels.h"
