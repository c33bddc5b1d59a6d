// PDAF statistics, version 1.1: the computation of version 1 with the usual exits: missing inputs
// give the record's defaults and a disabled kernel its no-op values, both as success.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/pdaf_motion_stats.h"
