// Temporal noise reduction tnr5v1: noise-model, radial, similarity and blending tables taken from
// tuning, with the radial table's centre from the output size and the two local motion arguments
// derived from the global ones.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/tnr5.h"
