// Per-run clamps of twenty tuning record types; the functions are part of the frame's exported
// interface.
#pragma once

#include "rux/rux_frame.h"
#include "rux/rux_structure.h"
