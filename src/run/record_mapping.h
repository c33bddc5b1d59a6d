// Mapping of the tuning blob onto the structure's record slots; the functions are part of the
// frame's exported interface.
#pragma once

#include "rux/rux_frame.h"
#include "rux/rux_structure.h"

class RuxInputData;

namespace rux {

// One walk of the blob for a run: maps the structure's record slots as jeb_rux_run_parse does
// (after jeb_rux_run_reset_autogen) and hands the input holder the records it keeps, as
// RuxInputData::setTunings does (a blob without data leaves the holder as it was). Returns what
// jeb_rux_run_parse returns.
jeb_err map_tunings(jeb_rux_structure* structure, RuxInputData* input, const jeb_binary_data* blob);

}  // namespace rux
