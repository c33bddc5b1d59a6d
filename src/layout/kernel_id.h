// Kernel identifiers by name: kernel_id::vmo_lsc, kernel_id::io_buffer_36665. Code and tests spell
// identifiers only through these names; the numbers live in the kernel identifier table alone.
#pragma once

#include "rux/rux_kernel_table.h"
#include "rux/rux_types.h"

namespace rux {
namespace kernel_id {
#define RUX_KERNEL_ID(slot, uuid, name, kernel) constexpr jeb_rux_uuid name = uuid;
RUX_KERNEL_TABLE(RUX_KERNEL_ID)
#undef RUX_KERNEL_ID
}  // namespace kernel_id
}  // namespace rux
