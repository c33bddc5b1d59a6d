// The central structure: the one plain record per handle on which every run works.
//
// It holds the embedded default copy of every tuning record type (written once, when the handle
// is made), the slots through which the kernel computations find their tuning records (a default
// copy or a record inside the caller's tuning blob), the slots of the kernels' parameter records
// in the current output buffer, the copy of the frame's direct-result pointers and the handle's
// own work buffer. Code that needs a tuning record reads its slot, never the default copy.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rux/records/algo_registry.h"
#include "rux/rux_export.h"
#include "rux/rux_frame.h"
#include "rux/rux_layout.h"
#include "rux/rux_types.h"

namespace rux {

// One default copy of each tuning record type, one directly after the other in table order.
struct jeb_rux_algo_record_defaults {
#define RUX_ALGO_DEFAULT_COPY(name, uuid, size) jeb_rux_algo_##name##_t name;
  RUX_ALGO_RECORD_TABLE(RUX_ALGO_DEFAULT_COPY)
#undef RUX_ALGO_DEFAULT_COPY
};

constexpr std::size_t kAlgoRecordSlotCount = jeb_rux_algo_row_count;      // one per tuning record type
constexpr std::size_t kIspOutputSlotCount = RUX_KERNEL_IDENTIFIER_COUNT;  // one per kernel identifier

}  // namespace rux

struct jeb_rux_structure {
  rux::jeb_rux_algo_record_defaults algo_record_defaults;
  // The tuning record of each type, by table row: its default copy or a record in the tuning blob.
  void* algo_record_slots[rux::kAlgoRecordSlotCount];
  // The parameter record of each kernel, in layout order, inside the current output buffer.
  void* isp_output_slots[rux::kIspOutputSlotCount];
  jeb_rux_direct_results direct_results;  // as last given to a run
  int32_t work_buffer_size;
  uint8_t* work_buffer;  // owned by the handle; used when the caller's output carries no data
};

namespace rux {
namespace structure_layout {

constexpr std::size_t align_up(std::size_t offset, std::size_t alignment) {
  return (offset + alignment - 1) / alignment * alignment;
}
// The layout of jeb_rux_structure, member after member from the tuning record table: the default
// copies one directly after the other, then the slot arrays, the direct results and the work buffer.
#define RUX_ALGO_DEFAULT_COPY_BYTES(name, uuid, size) +sizeof(jeb_rux_algo_##name##_t)
constexpr std::size_t kDefaultCopiesBytes = 0 RUX_ALGO_RECORD_TABLE(RUX_ALGO_DEFAULT_COPY_BYTES);
#undef RUX_ALGO_DEFAULT_COPY_BYTES
constexpr std::size_t kAlgoRecordSlots = align_up(kDefaultCopiesBytes, alignof(void*));
constexpr std::size_t kIspOutputSlots = kAlgoRecordSlots + kAlgoRecordSlotCount * sizeof(void*);
constexpr std::size_t kDirectResults = kIspOutputSlots + kIspOutputSlotCount * sizeof(void*);
constexpr std::size_t kWorkBufferSize = kDirectResults + sizeof(jeb_rux_direct_results);
constexpr std::size_t kWorkBuffer = align_up(kWorkBufferSize + sizeof(int32_t), alignof(uint8_t*));
constexpr std::size_t kSize = kWorkBuffer + sizeof(uint8_t*);

}  // namespace structure_layout
}  // namespace rux

static_assert(sizeof(rux::jeb_rux_algo_record_defaults) == rux::structure_layout::kDefaultCopiesBytes,
              "default copies without gaps");
static_assert(offsetof(jeb_rux_structure, algo_record_slots) == rux::structure_layout::kAlgoRecordSlots,
              "algo_record_slots");
static_assert(offsetof(jeb_rux_structure, isp_output_slots) == rux::structure_layout::kIspOutputSlots,
              "isp_output_slots");
static_assert(offsetof(jeb_rux_structure, direct_results) == rux::structure_layout::kDirectResults, "direct_results");
static_assert(offsetof(jeb_rux_structure, work_buffer_size) == rux::structure_layout::kWorkBufferSize,
              "work_buffer_size");
static_assert(offsetof(jeb_rux_structure, work_buffer) == rux::structure_layout::kWorkBuffer, "work_buffer");
static_assert(sizeof(jeb_rux_structure) == rux::structure_layout::kSize, "jeb_rux_structure size");

// Writes the default of every tuning record type into its embedded copy, row 0 first. The record
// slots are left as they are. A null structure is ignored.
RUX_EXPORT void init_rux_structs(jeb_rux_structure* structure);

// Validates the record each slot points at, in table order, clamping out-of-range fields in place
// (in the caller's tuning blob or in the default copies). Stops at the first record that was not
// in range and answers false; true when all were. Slots that are still null (a handle that has
// not run yet) are skipped. The structure itself is not written.
RUX_EXPORT bool validate_rux_input(const jeb_rux_structure* structure);
