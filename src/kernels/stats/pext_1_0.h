// PDAF pixel extraction: pulls the PDAF pixels out of the raw stream into the PDAF frame. The
// stream-constant stage writes the defaults (no PDAF frame when the tuning turns extraction off);
// the per-frame stage takes the output mode, the pixel swaps, the PDAF frame size and the row drop
// pattern from the sensor's recognised PDAF pattern.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/stats_kernel_classes.h"
#include "rux/kernels/stats_kernels.h"
#include "rux/quz_vector.h"
#include "rux/records/isp/pdaf_motion_stats.h"
