// Framing of the tuning blob; jeb_rux_parse_binary_data is part of the frame's exported interface.
#pragma once

#include "rux/rux_frame.h"
