// Default tables shared by the defect pixel correction records of both generations
// (isp/defect_pixel.cpp, isp/defect_gen2.cpp).
#pragma once

#include <cstdint>

namespace rux {
namespace defect_tables {

// Geometry of the eight phase-detection grids, as tuned (tiled over the 32-entry fields).
inline constexpr int32_t kAfXOffset[8] = {30, 10, 15999, 0, 0, 10, 10, 0};
inline constexpr int32_t kAfXPeriod[8] = {100, 120, 16000, 999, 999, 120, 20, 999};
inline constexpr int32_t kAfYOffset[8] = {20, 20, 15999, 0, 0, 20, 0, 0};
inline constexpr int32_t kAfYPeriod[8] = {80, 50, 16000, 999, 999, 80, 50, 999};

// Cold and hot detection config units and the fix config unit (slopes, x knots, y values), as
// tuned.
inline constexpr int32_t kColdVsMedianSlope[7] = {118, 102, 238, 83, -85, 4, 168};
inline constexpr int32_t kColdVsMedianX[8] = {5, 17, 26, 40, 73, 95, 111, 124};
inline constexpr int32_t kColdVsMedianY[7] = {104, 269, 383, 801, 1143, 906, 913};
inline constexpr int32_t kColdVsNeighbSlope[7] = {625, 137, -161, -104, -104, -50, 84};
inline constexpr int32_t kColdVsNeighbX[8] = {0, 9, 24, 53, 72, 91, 109, 124};
inline constexpr int32_t kColdVsNeighbY[7] = {258, 948, 1209, 617, 370, 123, 9};
inline constexpr int32_t kFixSlope[3] = {0, 2048, 0};
inline constexpr int32_t kFixX[4] = {1, 63, 64, 127};
inline constexpr int32_t kFixY[3] = {0, 0, 256};
inline constexpr int32_t kHotVsMedianSlope[7] = {2951, 959, -264, -261, -253, -276, -258};
inline constexpr int32_t kHotVsMedianX[8] = {2, 6, 18, 61, 79, 93, 104, 117};
inline constexpr int32_t kHotVsMedianY[7] = {339, 2048, 3429, 2015, 1406, 962, 600};
inline constexpr int32_t kHotVsNeighbSlope[7] = {877, 172, -83, -2510, -4431, -153, -165};
inline constexpr int32_t kHotVsNeighbX[8] = {0, 16, 67, 102, 107, 109, 118, 125};
inline constexpr int32_t kHotVsNeighbY[7] = {367, 2212, 3311, 2948, 1577, 518, 337};

// Mask block repeated over dmasks.
inline constexpr int32_t kDmaskBlock[24] = {7,  5,  9,  7,  1,  3,  7,  5,  9,  7,  1,  3,
                                            17, 21, 23, 17, 15, 19, 17, 21, 23, 17, 15, 19};

}  // namespace defect_tables
}  // namespace rux
