// Lookups over the kernel identifier table.
#pragma once

#include <cstdint>

#include "rux/rux_kernel_table.h"
#include "rux/rux_types.h"

struct jeb_rux_structure;

namespace rux {

// Output slot of a kernel identifier, or -1 for an identifier the table does not list.
int kernel_slot(jeb_rux_uuid uuid);
// Kernel identifier and record size (header included) of a slot in [0, RUX_KERNEL_COUNT).
jeb_rux_uuid kernel_uuid_at(int slot);
uint32_t kernel_record_size_at(int slot);
// Places the header of a slot's record at `cursor` (identifier, size, updated 1), points the
// slot's output at the parameters behind it and moves `cursor` past the record.
void reserve_record_at(jeb_rux_structure* structure, char*& cursor, int slot);

}  // namespace rux
