// Which tuning record types a kernel takes.
#pragma once

#include <vector>

#include "rux/records/algo_registry.h"
#include "rux/rux_types.h"

// Replaces `records` with the record identifiers the kernel takes, in parameter order, and returns
// 0; an identifier that is not a kernel's gives 32 and leaves `records` as it was.
jeb_err ispIdToAlgoStructs(jeb_rux_uuid kernel, std::vector<rux::jeb_rux_algo_uuid>& records);
