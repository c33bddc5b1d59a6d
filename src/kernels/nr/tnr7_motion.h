// Motion estimation and compensation of the seventh-generation temporal noise reduction: coarse
// estimation (tnr7_cme_1_0) searches a down-scaled frame of the history's output size, refined
// estimation (tnr7_rme_1_0) sizes its images and motion-vector grids at two scales from the input
// and turns its smoothness weights into mantissa-exponent pairs, and motion compensation
// (tnr7_mc_1_0) takes its frame sizes from the frame's temporal noise reduction result.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernel_class/output_accessors.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/tnr6_7.h"
