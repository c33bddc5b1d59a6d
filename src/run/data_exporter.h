// The sensor data exporter, declared in the public rux/rux_debug.h; its source reads the fields
// through the platform's record layout.
#pragma once

#include "rux/direct_results/vuq.h"
#include "rux/rux_debug.h"
