// Default tables shared by the resampling kernel records (isp/resample_motion.cpp) and their
// tuning records (algo/scaling.cpp).
#pragma once

#include <cstdint>

namespace rux {
namespace scaling_tables {

// Default of csc_kernels.
inline constexpr int32_t kCscKernels[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Default of cu_act_func_x.
inline constexpr int32_t kCuActFuncX[15] = {
    0, 37, 73, 110, 146, 183, 219, 256, 292, 329, 365, 402, 438, 475, 511};
// Default of cu_act_func_y.
inline constexpr int32_t kCuActFuncY[14] = {
    256, 256, 256, 256, 256, 256, 256, 256, 292, 329, 365, 402, 438, 475};
// Default of cu_act_func_slope.
inline constexpr int32_t kCuActFuncSlope[14] = {
    0, 0, 0, 0, 0, 0, 0, 256, 256, 256, 256, 256, 256, 256};

// Kernel selection of the luma low-pass filter (record default and the kernel's fixed value).
inline constexpr int32_t kYlpfKernels[8] = {0, 1, 1, 0, 0, 1, 1, 0};

// Fixed tables of the input scalers (record defaults and the values the kernels write first).
inline constexpr int32_t kOutputFormatMatrix[16] = {1, 0, 1, 0, 2, 1, 2, 1, 1, 0, 1, 0, 2, 1, 2, 1};
inline constexpr int32_t kLutValues[16] = {1,    513,   1281,  1537,  2305,  3073,  4353,  6017,
                                           7809, 10083, 14564, 26215, 26215, 26215, 26215, 26215};
inline constexpr int32_t kLutShifts1[16] = {1, 0, 2, 3, 3, 4, 4, 5, 4, 5, 5, 6, 6, 6, 6, 6};
inline constexpr int32_t kLutShifts2[16] = {1, 1, 4, 5, 6, 6, 8, 7, 5, 7, 6, 7, 7, 7, 7, 7};
inline constexpr int32_t kLutSubtractionFlags[16] = {0, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr int32_t kLutOutputValues[16] = {255, 128, 48, 40, 28, 20, 15, 10, 8, 6, 4, 2, 2, 2, 2, 2};
inline constexpr int32_t kCbfDivX[12] = {0, 3635, 7582, 11876, 16559, 21680, 27296, 33471, 40283, 47823, 56198, 65535};
inline constexpr int32_t kCbfDivY[11] = {1023, 969, 917, 866, 817, 769, 722, 677, 633, 591, 551};
inline constexpr int32_t kCbfDivSlope[11] = {-970, -870, -777, -692, -614, -543, -479, -420, -367, -319, -276};
inline constexpr int32_t kWbMatrix[16] = {0, 1, 0, 1, 2, 0, 2, 0, 0, 1, 0, 1, 2, 0, 2, 0};
inline constexpr int32_t kCbiRPosBlock[24] = {0, 1, 6,  7,  12, 13, 7, 1, 6, 8,  13, 0,
                                              6, 7, 12, 13, 6,  7,  6, 7, 8, 12, 13, 14};
inline constexpr int32_t kCbiRWgtBlock[24] = {1, 1, 2, 2, 1, 1, 2, 1, 1, 1, 1, 7, 1, 1, 1, 1, 7, 7, 1, 2, 1, 1, 2, 1};
inline constexpr int32_t kCbiBPosBlock[24] = {3,  4, 5, 9,  10, 11, 4, 5,  10, 11, 1,  1,
                                              10, 4, 9, 11, 16, 10, 4, 10, 16, 5,  11, 17};
inline constexpr int32_t kCbiBWgtBlock[24] = {1, 2, 1, 1, 2, 1, 1, 1, 1, 1, 7, 7, 2, 1, 1, 1, 1, 7, 1, 2, 1, 1, 2, 1};

}  // namespace scaling_tables
}  // namespace rux
