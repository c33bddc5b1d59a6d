// Pieces shared by the seventh-generation temporal noise reduction kernels (tnr7_*): their common
// policy (defaults for missing inputs, no-op values when disabled), the test of the resolution
// history that some of them size their registers from, and the copy of tuning arrays into
// registers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "rux/rux_types.h"

namespace rux::tnr7 {

// The history of the entry with an output of at least one pixel each way; null otherwise (no
// history, or a size of 0 or less, which the registers derived from it cannot be computed from).
inline const jeb_isp_vmo_resolution_info* output_history(const jeb_isp_vmo_run_kernels* run_kernel) {
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) return nullptr;
  const jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history;
  return history->output_width > 0 && history->output_height > 0 ? history : nullptr;
}

// The family's policy on a present record: the defaults and 1 without the entry or a mandatory
// input, the no-op values and 2 for a disabled kernel; then, for a kernel that sizes registers
// from the history, the defaults and 1 without a usable one (`history_present`); else 0.
template <typename Record>
int32_t gate(Record* record, const jeb_isp_vmo_run_kernels* run_kernel, bool inputs_present,
             bool history_present = true) {
  const int32_t status = contract::gate(record, run_kernel != nullptr && inputs_present, contract::enabled(run_kernel),
                                        contract::WriteDefaults{}, contract::WriteNoop{});
  if (status != 0) return status;
  return contract::gate(record, history_present, true, contract::WriteDefaults{}, contract::WriteNothing{});
}

// Copies a tuning array into a register array of the same length.
template <typename T, std::size_t N>
void copy_array(const T (&from)[N], T (&to)[N]) {
  std::copy(from, from + N, to);
}

}  // namespace rux::tnr7
