// Default companding curves shared by several kernel parameter records, as config units (x knots,
// y values, slopes). The decompanding curves are the companding ones with x and y exchanged.
#pragma once

#include <cstdint>

namespace rux {
namespace isp {

// 24-bit linear input companded into 15 bits: one knot per power of two from 8192, as tuned.
inline constexpr int32_t kCompandingX[13] = {0,      8192,    16384,   32768,   65536,   131072,  262144,
                                             524288, 1048576, 2097152, 4194304, 8388608, 16777215};
inline constexpr int32_t kCompandingY[12] = {0,     8192,  10495, 12798, 15100, 17400,
                                             19696, 21984, 24256, 26496, 28672, 30720};
inline constexpr int32_t kCompandingSlope[12] = {16384, 4606, 2303, 1151, 575, 287, 143, 71, 35, 17, 8, 4};
inline constexpr int32_t kDecompandingX[13] = {0,     8192,  10495, 12798, 15100, 17400, 19696,
                                               21984, 24256, 26496, 28672, 30720, 32767};
inline constexpr int32_t kDecompandingY[12] = {0,      8192,   16384,   32768,   65536,   131072,
                                               262144, 524288, 1048576, 2097152, 4194304, 8388608};
inline constexpr int32_t kDecompandingSlope[12] = {64,   227,   455,   911,   1823,   3653,
                                                   7332, 14768, 29959, 61680, 131072, 262144};

// 20-bit input compressed into 15 bits on 8 knots: y is x / 32 with the fraction dropped, slope 32.
inline constexpr int32_t kCompression8X[8] = {0, 2304, 13953, 44547, 99590, 185739, 499678, 1048575};
inline constexpr int32_t kCompression8Y[7] = {0, 72, 436, 1392, 3112, 5804, 15614};
inline constexpr int32_t kDecompression8X[8] = {0, 72, 436, 1392, 3112, 5804, 15614, 32767};
inline constexpr int32_t kDecompression8Y[7] = {0, 2304, 13953, 44547, 99590, 185739, 499678};

}  // namespace isp
}  // namespace rux
