// Registry of the algorithm input (tuning) records.
//
// RUX_ALGO_RECORD_TABLE lists the 193 record types as X(name, identifier, size) in table order:
// the order of the embedded default copies and of the record slots of jeb_rux_structure, of
// init_rux_structs and of validate_rux_input. A row's position is the index of the type's slot.
// Identifiers are a number space of their own, independent of the kernel identifiers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rux/records/algo_record_table.h"
#include "rux/records/algo_records.h"
#include "rux/rux_export.h"
#include "rux/rux_types.h"

namespace rux {

// Identifier of a tuning record type; every other value identifies no type.
enum jeb_rux_algo_uuid : uint32_t {
#define RUX_ALGO_UUID_ENUMERATOR(name, uuid, size) jeb_rux_algo_uuid_##name = uuid,
  RUX_ALGO_RECORD_TABLE(RUX_ALGO_UUID_ENUMERATOR)
#undef RUX_ALGO_UUID_ENUMERATOR
};

// Row of a tuning record type in the table: the index of its record slot.
enum jeb_rux_algo_row : uint32_t {
#define RUX_ALGO_ROW_ENUMERATOR(name, uuid, size) jeb_rux_algo_row_##name,
  RUX_ALGO_RECORD_TABLE(RUX_ALGO_ROW_ENUMERATOR)
#undef RUX_ALGO_ROW_ENUMERATOR
  jeb_rux_algo_row_count
};
static_assert(jeb_rux_algo_row_count == 193, "193 tuning record types");

// Row and identifier of each record type: algo_record_info<jeb_rux_algo_dol_1_0_t>::row.
template <typename Record>
struct algo_record_info;
#define RUX_ALGO_RECORD_INFO(name, uuid, size)                                   \
  template <>                                                                    \
  struct algo_record_info<jeb_rux_algo_##name##_t> {                             \
    static constexpr jeb_rux_algo_row row = jeb_rux_algo_row_##name;             \
    static constexpr jeb_rux_algo_uuid id = jeb_rux_algo_uuid_##name;            \
  };                                                                             \
  static_assert(sizeof(jeb_rux_algo_##name##_t) == (size), #name " table size");
RUX_ALGO_RECORD_TABLE(RUX_ALGO_RECORD_INFO)
#undef RUX_ALGO_RECORD_INFO

// Byte size of the record type with this identifier; 0 for any other value.
RUX_EXPORT std::size_t getAlgoStructSize(jeb_rux_algo_uuid uuid);

// Runs the init of the record type with this identifier on `record`, which must have room for
// getAlgoStructSize(uuid) bytes. Any other identifier writes nothing and reports nothing.
RUX_EXPORT void initAlgoStruct(jeb_rux_algo_uuid uuid, void* record);

}  // namespace rux

// Replaces `records` with the tuning record identifiers the kernel takes, in the order of its
// compute function's parameters, and returns 0; an identifier that is not a kernel's gives 32, and
// a vector that cannot grow to the list 4, both leaving `records` as it was.
RUX_EXPORT jeb_err ispIdToAlgoStructs(jeb_rux_uuid kernel, std::vector<rux::jeb_rux_algo_uuid>& records);
