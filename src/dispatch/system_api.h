// System-API records: the kernel-specific record a run-kernel entry carries behind a 4-byte header
// {uint16 identifier, 2 unused bytes}. A kernel receives its record only when the block has exactly
// the expected size and identifier. The records themselves are defined with their kernels.
#pragma once

#include <cstdint>

#include "rux/rux_system_api.h"

namespace rux {

// Expected identifier and block size (header included) of each system-API record, and the kernel
// version name its messages carry.
template <typename Record>
struct system_api_info;

#define RUX_SYSTEM_API_INFO(kernel, identifier, block_size) \
  template <>                                               \
  struct system_api_info<jeb_rux_system_api_##kernel##_t> { \
    static constexpr uint16_t uuid = identifier;            \
    static constexpr uint32_t size = block_size;            \
    static constexpr const char* name = #kernel;            \
  };
RUX_SYSTEM_API_INFO(bnlm_3_3, 5901, 5)
RUX_SYSTEM_API_INFO(compression, 41714, 160)
RUX_SYSTEM_API_INFO(decompression, 41285, 56)
RUX_SYSTEM_API_INFO(gdc7, 60738, 6)
RUX_SYSTEM_API_INFO(io_buffer, 47777, 144)
RUX_SYSTEM_API_INFO(io_buffer_1_1, 56474, 144)
RUX_SYSTEM_API_INFO(lsc_1_2, 19967, 5)
RUX_SYSTEM_API_INFO(rgbs_grid_1_0, 35673, 5)
RUX_SYSTEM_API_INFO(tnr7_blend_1_0, 53161, 6)
RUX_SYSTEM_API_INFO(tvs_1_0, 29571, 5)
#undef RUX_SYSTEM_API_INFO

}  // namespace rux
