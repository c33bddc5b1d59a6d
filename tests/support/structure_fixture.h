// A central structure on the heap (it is about 470 KB) with its defaults written and its record
// slots pointing at them, as at the start of a run.
#pragma once

#include <memory>

#include "run/record_mapping.h"
#include "rux/rux_structure.h"

namespace rux_test {

inline std::unique_ptr<jeb_rux_structure> make_structure() {
  auto structure = std::make_unique<jeb_rux_structure>();
  init_rux_structs(structure.get());
  jeb_rux_run_reset_autogen(structure.get());
  return structure;
}

template <typename Record>
Record* slot(jeb_rux_structure& structure) {
  return static_cast<Record*>(structure.algo_record_slots[rux::algo_record_info<Record>::row]);
}

}  // namespace rux_test
