// Which tuning record types a kernel takes: the tuning records among its compute function's
// parameters, in parameter order (derived from the declaration, never listed by hand).
#pragma once

#include <cstdint>
#include <vector>

#include "rux/records/algo_registry.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

// Replaces `records` with the record identifiers the kernel takes, in parameter order, and returns
// 0; an identifier that is not a kernel's gives 32, and a vector that cannot grow to the list 4,
// both leaving `records` as it was.
RUX_EXPORT jeb_err ispIdToAlgoStructs(jeb_rux_uuid kernel, std::vector<rux::jeb_rux_algo_uuid>& records);

namespace rux {

struct KernelRecordList {
  const jeb_rux_algo_uuid* ids;
  uint32_t count;
};
// The list of the kernel at a layout slot in [0, RUX_KERNEL_COUNT).
KernelRecordList kernel_records_at(int slot);

}  // namespace rux
