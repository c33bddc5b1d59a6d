// The checking step that every stage of the io kernel classes runs first, and what a stage does
// with its result.
#pragma once

#include <cstdint>

#include "platform/jeb_log.h"

namespace rux_io {

// -1 (logged with the kernel's name) without a record; 1 after `missing(record)` wrote the values
// for missing inputs; 2 after `disabled(record)` wrote the values of a disabled kernel; else 0.
template <typename Output, typename Missing, typename Disabled>
int32_t validate_stage(const char* kernel, Output* output, bool inputs_present, bool enabled, Missing missing,
                       Disabled disabled) {
  if (output == nullptr || output->record() == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: %s: no valid output pointer.", kernel);
    return -1;
  }
  if (!inputs_present) {
    missing(output->record());
    return 1;
  }
  if (!enabled) {
    disabled(output->record());
    return 2;
  }
  return 0;
}

// A stage ends with a failure of the check, and with success after the values it wrote.
inline int32_t stage_result(int32_t status) { return status < 0 ? status : 0; }

}  // namespace rux_io
