// PDAF statistics, version 1: one stream-constant stage computing the record from the tuning, the
// frame and the sensor's PDAF layout. Every way of not computing (no entry, no resolution history,
// no tuning, a horizontal skip that is not a multiple of 4) is a failure.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/records/isp/pdaf_motion_stats.h"
