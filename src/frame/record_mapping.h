// Mapping of the tuning blob onto the structure's record slots; the functions are part of the
// frame's exported interface.
#pragma once

#include "rux/rux_frame.h"
#include "rux/rux_structure.h"
