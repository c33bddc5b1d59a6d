// Which kernel identifiers use a given parameter record type (every identifier whose row of the
// kernel identifier table names that record). Aliases are distinct types, so each kernel version
// answers for its own identifiers only.
#pragma once

#include <type_traits>

#include "rux/rux_kernel_table.h"
#include "rux/rux_types.h"

// Every record type of the table, declared (the comparison needs no definition).
#define RUX_DECLARE_RECORD(slot, id, name, kernel) struct jeb_rux_isp_##kernel##_t;
RUX_KERNEL_TABLE(RUX_DECLARE_RECORD)
#undef RUX_DECLARE_RECORD

namespace rux {

template <typename Record>
bool identifier_uses_record(jeb_rux_uuid uuid) {
  switch (uuid) {
#define RUX_USES_RECORD_CASE(slot, id, name, kernel) \
  case id:                                           \
    return std::is_same<Record, jeb_rux_isp_##kernel##_t>::value;
    RUX_KERNEL_TABLE(RUX_USES_RECORD_CASE)
#undef RUX_USES_RECORD_CASE
    default:
      return false;
  }
}

}  // namespace rux
