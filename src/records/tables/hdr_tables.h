// Default tables shared by the exposure-merge kernel record dol_2_0 (isp/exposure_merge.cpp) and
// its tuning record (algo/hdr.cpp), as tuned.
#pragma once

#include <cstdint>

namespace rux {
namespace hdr_tables {

// Default of dolStats (mapping in the tuning record).
inline constexpr int32_t kDolStats[16] = {0, 1, 16, 33, 4, 21, 36, 32, 0, 1, 16, 33, 4, 21, 36, 32};
// Default of desatModel (desaturation_model in the tuning record).
inline constexpr int32_t kDesatModel[3] = {400, 8, 1024};
// Default of motionModel (motion_model).
inline constexpr int32_t kMotionModel[6] = {10, 5, 0, 10, 5, 0};
// Default of motionLo (motion_signal_low).
inline constexpr int32_t kMotionLo[4] = {20, 5, 4096, 8};
// Default of motionHi (motion_signal_high).
inline constexpr int32_t kMotionHi[4] = {20, 5, 3280, 204};
// Default of flickerModel (flicker_model).
inline constexpr int32_t kFlickerModel[6] = {160, 64, 128, 96, 64, 128};

}  // namespace hdr_tables
}  // namespace rux
