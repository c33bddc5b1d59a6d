// The registry of the tuning record types: lookups by identifier, the embedded default copies and
// the validation of every current record, all expanded from RUX_ALGO_RECORD_TABLE.
#include "rux/records/algo_registry.h"

#include <cstddef>

#include "rux/rux_structure.h"

namespace rux {
namespace {

constexpr std::size_t kRecordSizes[] = {
#define RUX_ALGO_SIZE(name, uuid, size) size,
    RUX_ALGO_RECORD_TABLE(RUX_ALGO_SIZE)
#undef RUX_ALGO_SIZE
};

// Offset of a row's default copy when the copies follow each other in table order with no gap.
constexpr std::size_t packed_offset(std::size_t row) {
  std::size_t offset = 0;
  for (std::size_t i = 0; i < row; ++i) offset += kRecordSizes[i];
  return offset;
}

#define RUX_ALGO_CHECK_OFFSET(name, uuid, size)                                                    \
  static_assert(offsetof(jeb_rux_algo_record_defaults, name) == packed_offset(jeb_rux_algo_row_##name), \
                #name " default copy out of table order");
RUX_ALGO_RECORD_TABLE(RUX_ALGO_CHECK_OFFSET)
#undef RUX_ALGO_CHECK_OFFSET

template <typename Record>
bool validate_slot(void* slot) {
  return slot == nullptr || Validate(static_cast<Record*>(slot));
}

}  // namespace

std::size_t getAlgoStructSize(jeb_rux_algo_uuid uuid) {
  switch (uuid) {
#define RUX_ALGO_SIZE_CASE(name, id, size) \
  case jeb_rux_algo_uuid_##name:           \
    return sizeof(jeb_rux_algo_##name##_t);
    RUX_ALGO_RECORD_TABLE(RUX_ALGO_SIZE_CASE)
#undef RUX_ALGO_SIZE_CASE
  }
  return 0;
}

void initAlgoStruct(jeb_rux_algo_uuid uuid, void* record) {
  switch (uuid) {
#define RUX_ALGO_INIT_CASE(name, id, size)                    \
  case jeb_rux_algo_uuid_##name:                              \
    init(static_cast<jeb_rux_algo_##name##_t*>(record));      \
    return;
    RUX_ALGO_RECORD_TABLE(RUX_ALGO_INIT_CASE)
#undef RUX_ALGO_INIT_CASE
  }
}

}  // namespace rux

void init_rux_structs(jeb_rux_structure* structure) {
  if (structure == nullptr) return;
  rux::jeb_rux_algo_record_defaults& defaults = structure->algo_record_defaults;
#define RUX_ALGO_INIT_DEFAULT(name, uuid, size) init(&defaults.name);
  RUX_ALGO_RECORD_TABLE(RUX_ALGO_INIT_DEFAULT)
#undef RUX_ALGO_INIT_DEFAULT
}

bool validate_rux_input(const jeb_rux_structure* structure) {
  if (structure == nullptr) return false;
  void* const* slots = structure->algo_record_slots;
#define RUX_ALGO_VALIDATE_SLOT(name, uuid, size) \
  if (!rux::validate_slot<rux::jeb_rux_algo_##name##_t>(slots[rux::jeb_rux_algo_row_##name])) return false;
  RUX_ALGO_RECORD_TABLE(RUX_ALGO_VALIDATE_SLOT)
#undef RUX_ALGO_VALIDATE_SLOT
  return true;
}
