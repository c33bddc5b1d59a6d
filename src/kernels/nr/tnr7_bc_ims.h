// Blend control (tnr7_bc_*) and motion statistics (tnr7_ims_*) of the seventh-generation temporal
// noise reduction. Blend control sets the blend coefficients and the global motion protection;
// motion statistics the update limits, the three 16-entry motion tables and either motion-boundary
// detection (1_0) or a radial term centred on the output frame (1_1). Nearly every register is a
// copy of tuning; the update flags follow the motion-statistics update limit.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/nr_kernel_classes.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/tnr6_7.h"
