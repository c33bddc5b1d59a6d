// PDAF statistics, version 1.2: a fixed configuration. Both stages write the family's defaults
// (or, through their common first step, the no-op values of a disabled kernel); the class is
// driven only by its compute function.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/pdaf_motion_stats.h"
