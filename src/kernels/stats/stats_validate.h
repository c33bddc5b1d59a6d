// The common first step of the statistics kernel classes: no output record is a failure (logged
// with the kernel's name), a missing mandatory input gives the record's defaults (1), a disabled
// kernel its no-op values (2); otherwise the stage computes (0).
#pragma once

#include <cstdint>

#include "platform/jeb_log.h"
#include "rux/rux_types.h"

namespace stats_kernels {

template <typename Output>
int32_t validate_with_fallbacks(const char* kernel, const jeb_isp_vmo_run_kernels* run_kernel, bool inputs_present,
                                Output* output) {
  if (output == nullptr || output->record() == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: %s: no valid output pointer.", kernel);
    return -1;
  }
  if (run_kernel == nullptr || !inputs_present) {
    set_default_values(output->record());
    return 1;
  }
  if (run_kernel->enable == 0) {
    set_ineffective_values(output->record());
    return 2;
  }
  return 0;
}

}  // namespace stats_kernels
