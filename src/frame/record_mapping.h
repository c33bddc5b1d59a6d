// Mapping of the tuning blob onto the structure's record slots: every slot starts each run at its
// embedded default, and every blob record of known identifier and exact payload length takes over
// its slot as a pointer into the caller's blob (never a copy).
#pragma once

#include "rux/rux_structure.h"
#include "rux/rux_types.h"

// Points every record slot back at its embedded default.
void jeb_rux_run_reset_autogen(jeb_rux_structure* structure);
// Maps one record: 0 mapped, 2 payload length is not the type's size rounded up to 8, 4 unknown
// identifier. Nothing changes unless it returns 0.
jeb_err jeb_rux_run_map_autogen(jeb_rux_structure* structure, int identifier, int payload_length, const char* payload);
// Walks the blob and maps every record it can: 32 for a missing argument, 8 for broken framing
// (the records before stay mapped), else 0. Records of unknown identifier or wrong length are
// skipped silently.
jeb_err jeb_rux_run_parse(jeb_rux_structure* structure, const jeb_binary_data* blob);
