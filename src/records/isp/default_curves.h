// Default curves shared by several kernel parameter records.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace rux {
namespace isp_defaults {

// Noise-model power table: element i is 2048 * 2^(i / 16) to the nearest integer, so the table
// doubles every 16 entries (2048, 4096 at 16, 8192 at 32, 16384 at 48).
inline void fill_nm_pow(int32_t* power, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    power[i] = static_cast<int32_t>(std::lround(2048.0 * std::exp2(static_cast<double>(i) / 16.0)));
  }
}

}  // namespace isp_defaults
}  // namespace rux
