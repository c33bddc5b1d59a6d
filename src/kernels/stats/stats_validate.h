// The kernel contract (kernel_class/kernel_contract.h) with the fallbacks of the temporal
// noise-reduction kernels that still call it by this name: no output record is a failure (logged
// with the kernel's name), a missing entry or mandatory input gives the record's defaults (1), a
// disabled kernel its no-op values (2); otherwise 0. No statistics kernel uses it; it goes once
// its last caller states its policy through the contract itself.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_contract.h"
#include "rux/rux_types.h"

namespace stats_kernels {

template <typename Output>
int32_t validate_with_fallbacks(const char* kernel, const jeb_isp_vmo_run_kernels* run_kernel, bool inputs_present,
                                Output* output) {
  return rux::contract::check(output != nullptr ? output->record() : nullptr, kernel,
                              run_kernel != nullptr && inputs_present, rux::contract::enabled(run_kernel),
                              rux::contract::WriteDefaults{}, rux::contract::WriteNoop{});
}

}  // namespace stats_kernels
