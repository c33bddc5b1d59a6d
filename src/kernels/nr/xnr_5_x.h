// Five-band YUV noise reducers xnr_5_1 and xnr_5_2: a stream-constant stage lays out the bands from
// the filter sizes, a per-frame stage computes the noise models. xnr_5_1 can instead copy a whole
// register image from its pass-through tuning; xnr_5_2 adds chroma gain adaptations (PLC and
// RGB-IR), a local chroma-suppression curve, band powers and fixed down-sampling filters.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/xnr5.h"
