// Sizing and reservation of kernel records in an output buffer.
#include <cstddef>

#include "layout/identifier_lookup.h"
#include "layout/kernel_slots.h"
#include "rux/records/isp_records.h"
#include "rux/rux_frame.h"
#include "rux/rux_layout.h"
#include "rux/rux_output.h"
#include "rux/rux_structure.h"

namespace {

using rux::IdentifierLookup;

constexpr uint32_t kHeaderBytes = sizeof(jeb_rux_record_header);

constexpr uint32_t record_size(std::size_t parameter_bytes) {
  return kHeaderBytes + static_cast<uint32_t>((parameter_bytes + 7u) / 8u * 8u);
}

#define RUX_SIZE_ROW(slot, uuid, name, kernel) record_size(sizeof(jeb_rux_isp_##kernel##_t)),
constexpr uint32_t kRecordSizes[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_SIZE_ROW)};
#undef RUX_SIZE_ROW

#define RUX_UUID_ROW(slot, uuid, name, kernel) uuid,
constexpr jeb_rux_uuid kUuids[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_UUID_ROW)};
#undef RUX_UUID_ROW

// The table lists the identifiers in slot order: the slot of an identifier is its place in kUuids.
#define RUX_SLOT_ROW(slot, uuid, name, kernel) slot,
constexpr int kSlotNumbers[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_SLOT_ROW)};
#undef RUX_SLOT_ROW
constexpr bool slots_in_table_order() {
  for (int i = 0; i < RUX_KERNEL_COUNT; ++i) {
    if (kSlotNumbers[i] != i) return false;
  }
  return true;
}
static_assert(slots_in_table_order(), "the kernel table lists its slots in order");

// The public layout facts (rux/rux_layout.h) are the kernel table's: its rows and the size of all
// their records are counted from it; the number of record types it names is kept by hand and
// checked here.
static_assert(rux::kIspOutputSlotCount == RUX_KERNEL_COUNT, "one output slot per kernel identifier");

#define RUX_RECORD_NAME_ROW(slot, uuid, name, kernel) #kernel,
constexpr const char* kRecordNames[RUX_KERNEL_COUNT] = {RUX_KERNEL_TABLE(RUX_RECORD_NAME_ROW)};
#undef RUX_RECORD_NAME_ROW
constexpr bool same_name(const char* a, const char* b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}
// Identifiers sharing a record type stand together: a type starts where the record name changes
// and is not named again after its rows; -1 when one is.
constexpr int record_type_count() {
  int count = 0;
  for (int i = 0; i < RUX_KERNEL_COUNT; ++i) {
    if (i > 0 && same_name(kRecordNames[i], kRecordNames[i - 1])) continue;
    for (int j = 0; j < i; ++j) {
      if (same_name(kRecordNames[i], kRecordNames[j])) return -1;
    }
    ++count;
  }
  return count;
}
static_assert(record_type_count() == RUX_KERNEL_RECORD_TYPE_COUNT,
              "RUX_KERNEL_RECORD_TYPE_COUNT is the kernel table's, whose rows of one record type stand together");
constexpr IdentifierLookup<1024> kSlots(kUuids, RUX_KERNEL_COUNT);
static_assert(kSlots.finds_each_at_its_index(kUuids, RUX_KERNEL_COUNT), "distinct identifiers");

constexpr uint32_t total_size() {
  uint32_t sum = 0;
  for (uint32_t size : kRecordSizes) sum += size;
  return sum;
}
// The handle's work buffer holds exactly one record of every kernel.
static_assert(total_size() == RUX_FULL_OUTPUT_SIZE, "RUX_FULL_OUTPUT_SIZE is the size of all kernel records");

}  // namespace

namespace rux {

int kernel_slot(jeb_rux_uuid uuid) { return kSlots.find(uuid); }

jeb_rux_uuid kernel_uuid_at(int slot) { return kUuids[slot]; }
uint32_t kernel_record_size_at(int slot) { return kRecordSizes[slot]; }

void reserve_record_at(jeb_rux_structure* structure, char*& cursor, int slot) {
  auto* header = reinterpret_cast<jeb_rux_record_header*>(cursor);
  header->kernel_uuid = kUuids[slot];
  header->record_size = kRecordSizes[slot];
  header->updated = 1;
  structure->isp_output_slots[slot] = cursor + kHeaderBytes;
  cursor += kRecordSizes[slot];
}

}  // namespace rux

int32_t jeb_rux_init_compute_size_autogen() { return static_cast<int32_t>(total_size()); }

int32_t jeb_rux_init_compute_size_kernels_autogen(jeb_rux_uuid uuid) {
  const int slot = rux::kernel_slot(uuid);
  return slot < 0 ? 0 : static_cast<int32_t>(kRecordSizes[slot]);
}

void jeb_rux_init_reserve_memory_kernels_autogen(jeb_rux_structure* structure, char*& cursor, jeb_rux_uuid uuid) {
  const int slot = rux::kernel_slot(uuid);
  if (slot >= 0) rux::reserve_record_at(structure, cursor, slot);
}

void jeb_rux_init_reserve_memory_autogen(jeb_rux_structure* structure, char*& cursor) {
  for (int slot = 0; slot < RUX_KERNEL_COUNT; ++slot) rux::reserve_record_at(structure, cursor, slot);
}
