// Small helpers shared by the buffer, format and data-movement kernels: reading the run-kernel
// entry's words the way these kernels compare them, the shell of the kernels that work from the
// entry's resolution information, and bit masks from a caller's bit depth.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "rux/rux_types.h"
#include "utils/round_and_wrap.h"

namespace rux::io {

// The entry's bit depths and metadata words are unsigned on the wire; the kernels compare them as
// signed 32-bit values.
inline int32_t as_signed(uint32_t word) { return static_cast<int32_t>(word); }

// The entry's resolution information, or null without an entry.
inline const jeb_isp_vmo_resolution_info* resolution_of(const jeb_isp_vmo_run_kernels* run_kernel) {
  return run_kernel != nullptr ? run_kernel->resolution_info : nullptr;
}

// The shell of a kernel that computes from the entry's resolution information: -1 without a record
// (these kernels log nothing then); `missing(record)` and status 1 without the entry or its
// resolution information; with `disabled`, `disabled(record)` and status 2 for a disabled entry;
// else 0, and the entry and its resolution information are there. The kernel returns
// contract::stage_result of a status other than 0.
template <typename Record, typename Missing, typename Disabled>
int32_t resolution_gate(const jeb_isp_vmo_run_kernels* run_kernel, Record* record, Missing missing, Disabled disabled) {
  if (record == nullptr) return -1;
  return contract::gate(record, resolution_of(run_kernel) != nullptr, contract::enabled(run_kernel), missing, disabled);
}

// The same for a kernel that does not look at the entry's `enable` before computing.
template <typename Record, typename Missing>
int32_t resolution_gate(const jeb_isp_vmo_run_kernels* run_kernel, Record* record, Missing missing) {
  if (record == nullptr) return -1;
  return contract::gate(record, resolution_of(run_kernel) != nullptr, true, missing, contract::WriteNothing{});
}

// The shell of the kernels that write their record's defaults before anything else: without a
// record `no_output_message` (its `%s` the name the kernel reports, `name`) and -1; then the
// defaults; status 1 without the inputs (the defaults stay); the no-op values over the defaults
// and status 2 for a disabled entry; else 0.
template <typename Record>
int32_t defaults_then_gate(Record* record, const char* name, const char* no_output_message, bool inputs_present,
                           bool kernel_enabled) {
  if (!contract::has_output(record, name, no_output_message)) return -1;
  set_default_values(record);
  return contract::gate(record, inputs_present, kernel_enabled, contract::WriteNothing{}, contract::WriteNoop{});
}

// The window between two margins of a size, on 32-bit register arithmetic.
inline int32_t inner_size(int32_t size, int32_t first_margin, int32_t second_margin) {
  return rux::numeric::wrap_sub(rux::numeric::wrap_sub(size, first_margin), second_margin);
}

// (1 << bits) - 1 without an out-of-range shift: 0 for a depth of 0 or below, `widest` for a depth
// of 31 or more (the largest value the receiving field allows).
inline int32_t low_bits_mask(int64_t bits, int32_t widest) {
  if (bits <= 0) return 0;
  if (bits >= 31) return widest;
  return static_cast<int32_t>((int64_t{1} << bits) - 1);
}

// v held to lo..hi, computed on 64 bits so that no difference or sum before it can overflow.
inline int32_t hold(int64_t v, int64_t lo, int64_t hi) { return static_cast<int32_t>(std::clamp(v, lo, hi)); }

// value rounded up to a multiple of n (n > 0): the value itself when the remainder is 0, else
// value + n - remainder (the remainder takes the sign of the value); saturated to the int range.
inline int32_t round_up_to(int32_t value, int32_t n) {
  const int64_t remainder = value % n;
  if (remainder == 0) return value;
  return hold(int64_t{value} + n - remainder, INT32_MIN, INT32_MAX);
}

}  // namespace rux::io
