// Defect pixel correction, second generation (dpc_2_0): the dpc_1_3 detection curves plus masks by
// sensor family (Bayer, multi-exposure, RGB-IR and IR), spatially varying exposure support with
// ratio-scaled HDR factors and a ridge unit, and a median blend unit.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/defect_gen2.h"
