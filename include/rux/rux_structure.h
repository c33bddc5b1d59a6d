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

static_assert(sizeof(rux::jeb_rux_algo_record_defaults) == 471976, "default copies without gaps");
static_assert(offsetof(jeb_rux_structure, algo_record_slots) == 471976, "algo_record_slots");
static_assert(offsetof(jeb_rux_structure, isp_output_slots) == 473520, "isp_output_slots");
static_assert(offsetof(jeb_rux_structure, direct_results) == 476568, "direct_results");
static_assert(offsetof(jeb_rux_structure, work_buffer_size) == 476744, "work_buffer_size");
static_assert(offsetof(jeb_rux_structure, work_buffer) == 476752, "work_buffer");
static_assert(sizeof(jeb_rux_structure) == 476760, "jeb_rux_structure size");

// Writes the default of every tuning record type into its embedded copy, row 0 first. The record
// slots are left as they are. A null structure is ignored.
RUX_EXPORT void init_rux_structs(jeb_rux_structure* structure);

// Validates the record each slot points at, in table order, clamping out-of-range fields in place
// (in the caller's tuning blob or in the default copies). Stops at the first record that was not
// in range and answers false; true when all were. Slots that are still null (a handle that has
// not run yet) are skipped. The structure itself is not written.
RUX_EXPORT bool validate_rux_input(const jeb_rux_structure* structure);
