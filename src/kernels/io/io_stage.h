// The stage check under its io names, for the kernels outside this group that still call it; it is
// the kernel contract's shell (kernel_class/kernel_contract.h) and nothing of this group uses it.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_contract.h"

namespace rux_io {

// contract::check on the output object's record (an absent object has none).
template <typename Output, typename Missing, typename Disabled>
int32_t validate_stage(const char* kernel, Output* output, bool inputs_present, bool enabled, Missing missing,
                       Disabled disabled) {
  return rux::contract::check(output != nullptr ? output->record() : nullptr, kernel, inputs_present, enabled,
                              missing, disabled);
}

using rux::contract::stage_result;

}  // namespace rux_io
