// The shell of the statistics kernels computed by a plain function. Their grids follow the frame,
// so the entry's resolution history is a mandatory input; every way of not computing is a failure
// (-1), logged under the compute function's name, and a record that is there gets its statistics
// turned off by the kernel's own writer.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "platform/jeb_log.h"
#include "rux/rux_types.h"

namespace rux::statistics {

// The family's messages; `%s` is the kernel's name.
inline constexpr const char* kOutputNotValid = "JEBRUX: ERROR: %s: ERROR, output ptr is not valid!";
inline constexpr const char* kInputsNotAvailable = "JEBRUX: ERROR: %s: ERROR, Inputs are not available!";
inline constexpr const char* kKernelsNotAvailable = "JEBRUX: ERROR: %s: ERROR, kernels are not available!";

// Whether there is an entry with the frame size its grid is computed from.
inline bool has_frame(const jeb_isp_vmo_run_kernels* run_kernel) {
  return run_kernel != nullptr && run_kernel->resolution_history != nullptr;
}

// -1 after `no_output` without a record; -1 after `missing` and the `off` writer without the
// inputs; else 0. Both messages are logged with `name`.
template <typename Record, typename Off>
int32_t check(Record* record, const char* name, bool inputs_present, const char* missing, Off off,
              const char* no_output = kOutputNotValid) {
  const auto missing_inputs = [&](Record* r) {
    jeb_log(0, missing, name);
    off(r);
  };
  const int32_t status =
      contract::check(record, name, inputs_present, true, missing_inputs, contract::WriteNothing{}, no_output);
  return status == 0 ? 0 : -1;
}

}  // namespace rux::statistics
