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
// Fixed pseudo-division curves of vmo_vcud (also the record defaults of the x points and of the
// jbl curve).
inline constexpr int32_t kCuPsdivLcsXPoints[12] = {0, 13, 27, 42, 58, 76, 95, 116, 139, 164, 192, 222};
inline constexpr int32_t kCuPsdivJblXPoints[12] = {0, 57, 118, 186, 259, 339, 426, 523, 629, 747, 878, 1023};
inline constexpr int32_t kCuPsdivJblYPoints[11] = {1023, 969, 917, 866, 817, 769, 722, 677, 633, 591, 551};
inline constexpr int32_t kCuPsdivJblSlopes[11] = {-970, -870, -777, -692, -614, -543, -479, -420, -367, -319, -276};
// Range weights of the XNR4 joint bilateral filters (fixed in the kernels, the records' default).
inline constexpr int32_t kRangeWeightLut[7] = {895, 2940, 4209, 5729, 15691, 3342, 257};

}  // namespace yuv_nr_tables
}  // namespace rux
