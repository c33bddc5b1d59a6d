// Default curves shared by the YUV noise reduction kernel records (isp/yuv_nr.cpp) and their
// tuning records (algo/noise_reduction.cpp).
#pragma once

#include <cstdint>

namespace rux {
namespace yuv_nr_tables {

// Default of cu_lcs_x_points.
inline constexpr int32_t kCuLcsXPoints[6] = {75, 124, 158, 194, 220, 251};
// Default of cu_lcs_y_points.
inline constexpr int32_t kCuLcsYPoints[5] = {2, 16, 53, 135, 208};
// Default of cu_lcs_slopes.
inline constexpr int32_t kCuLcsSlopes[5] = {4, 18, 36, 44, 23};
// Default of cu_noise_y_points.
inline constexpr int32_t kCuNoiseYPoints[6] = {128, 115, 104, 93, 82, 73};
// Default of cu_noise_slopes.
inline constexpr int32_t kCuNoiseSlopes[6] = {-28, -20, -15, -10, -7, -5};

}  // namespace yuv_nr_tables
}  // namespace rux
