// Helpers for declaring stand-ins of other libraries' records: only the fields the library reads
// sit at their offsets, the bytes between them are opaque.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/rux_types.h"

#define RUX_PLATFORM_FIELD_AT(type, field, offset) RUX_FIELD_AT(type, field, offset)
