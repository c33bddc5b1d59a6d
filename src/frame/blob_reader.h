// Framing of the tuning blob: a sequence of {uint32 identifier, uint32 size (header included),
// payload} records, each starting on an 8-byte boundary from the blob's start.
#pragma once

#include <functional>

#include "rux/rux_types.h"

// Hands every well-framed record to `callback` as (identifier, payload length, payload). Returns
// 32 for a missing blob, 8 when the framing breaks (the records before stay handed over), else 0.
jeb_err jeb_rux_parse_binary_data(const jeb_binary_data* blob, std::function<void(int, int, char*)> callback);
