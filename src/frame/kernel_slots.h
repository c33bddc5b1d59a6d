// Lookups over the kernel identifier table.
#pragma once

#include <cstdint>

#include "frame/kernel_table.h"
#include "rux/rux_types.h"

namespace rux {

// Output slot of a kernel identifier, or -1 for an identifier the table does not list.
int kernel_slot(jeb_rux_uuid uuid);
// Kernel identifier and record size (header included) of a slot in [0, RUX_KERNEL_COUNT).
jeb_rux_uuid kernel_uuid_at(int slot);
uint32_t kernel_record_size_at(int slot);

}  // namespace rux
