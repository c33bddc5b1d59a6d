// Pieces shared by the seventh-generation temporal noise reduction kernels (tnr7_*): the test of
// the resolution history that some of them size their registers from, and the copy of tuning
// arrays into registers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "rux/rux_types.h"

namespace tnr7 {

// The history of the entry with an output of at least one pixel each way; null otherwise (no
// history, or a size of 0 or less, which the registers derived from it cannot be computed from).
inline const jeb_isp_vmo_resolution_info* output_history(const jeb_isp_vmo_run_kernels* entry) {
  if (entry == nullptr || entry->resolution_history == nullptr) return nullptr;
  const jeb_isp_vmo_resolution_info* history = entry->resolution_history;
  return history->output_width > 0 && history->output_height > 0 ? history : nullptr;
}

// Copies a tuning array into a register array of the same length.
template <typename T, std::size_t N>
void copy_array(const T (&from)[N], T (&to)[N]) {
  std::copy(from, from + N, to);
}

}  // namespace tnr7
