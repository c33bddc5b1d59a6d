// Whole-structure operations over the kernel record slots (RUX_KERNEL_COUNT), in layout order. A null slot (a
// kernel whose record no run has reserved yet) is skipped.
#pragma once

#include "rux/rux_export.h"

struct jeb_rux_structure;

// Validates every record; stops at the first record that was out of range and returns false.
RUX_EXPORT bool validate_rux_output(const jeb_rux_structure* structure);
// Writes every record's defaults.
RUX_EXPORT void set_defaults(jeb_rux_structure* structure);
// Writes every record's no-op values over what it holds.
RUX_EXPORT void set_ineffective(jeb_rux_structure* structure);
