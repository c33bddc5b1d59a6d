// The handle: owner of the central structure (with its work buffer), the input and output holders,
// the kernel registry and what wrote the filter tables of the mode-LUT records it used.
#pragma once

#include <cstdint>

#include "callbacks/rux_holders.h"
#include "kernels/geometry/gdc_filter_lut.h"
#include "run/buffer_writers.h"
#include "rux/rux.h"
#include "rux/rux_structure.h"

struct jeb_rux_handle {
  jeb_rux_structure* structure;
  RuxInputData* input;
  RuxOutputData* output;
  RuxKernelRegistry* registry;
  rux::gdc_filter::LutMakers lut_makers;  // installed on the thread for the length of each run
  uint64_t number = 0;              // unique in the process: what kernels remember their writes by (run/last_write.h)
  uint64_t runs = 0;                // runs started on the handle
  rux::BufferWrites buffer_writes;  // the handle's own entries in the table of buffer writers
  // The layout slot of each of the first entries of the last group, by position: a group that
  // repeats from frame to frame reads them in order instead of looking each identifier up.
  struct EntrySlot {
    uint32_t uuid = 0;
    int32_t slot = -2;  // -2: not known yet
  };
  static constexpr uint32_t kEntrySlots = 512;
  EntrySlot entry_slots[kEntrySlots];
};

namespace rux {
namespace testing {
// Makes the n-th allocation of the next jeb_rux_init on the calling thread fail (1 = the handle
// itself); 0 disables. Other threads are not affected.
void fail_handle_allocation(int nth);
}  // namespace testing
}  // namespace rux
