// Default tables shared by the tone-mapping kernel records (isp/ltm_drc.cpp, isp/gamma_tone.cpp)
// and their tuning records (algo/tone.cpp).
#pragma once

#include <cstdint>

namespace rux {
namespace tone_tables {

// Default of the cu_trans curve (x knots, y values, slopes).
inline constexpr int32_t kCuTransX[7] = {0, 2465, 5399, 7564, 12266, 14746, 25000};
inline constexpr int32_t kCuTransY[6] = {50238, 58525, 59296, 50803, 9405, 0};
inline constexpr int32_t kCuTransSlopes[6] = {215, 17, -250, -565, -231, 0};

// Default of the cu_power curve (x knots, y values, slopes).
inline constexpr int32_t kCuPowerX[4] = {0, 10, 31, 40};
inline constexpr int32_t kCuPowerY[3] = {0, 0, 164};
inline constexpr int32_t kCuPowerSlopes[3] = {0, 125, 0};

// Default of xcu_gtm_offset_vec and gtm_offset_vec (drc_1, drc_2 and their tuning records).
inline constexpr int32_t kGtmOffsetVec[32] = {
    21650, 19097, 17080, 15447, 14100, 12968, 12005, 11175, 10453, 9818, 9255, 8754, 8304, 7899,
    7531, 7195, 6889, 6607, 6347, 6108, 5885, 5678, 5486, 5306, 5137, 4979, 4830, 4690, 4558, 4433,
    4314, 4202};

// Default of cu_chroma_control x knots and y values (cu_chromacontrol_ in the tuning record).
inline constexpr int32_t kCuChromaControlX[10] = {
    0, 7280, 14560, 21844, 29124, 36404, 43688, 50968, 58248, 65532};
inline constexpr int32_t kCuChromaControlB[9] = {
    0, 1820, 3640, 5461, 7281, 9101, 10922, 12742, 14562};

// Default and no-op value of the cu_thr8 curve (x knots, y values, slopes).
inline constexpr int32_t kCuThr8X[15] = {
    0, 229, 477, 1040, 1706, 2492, 3149, 3891, 5672, 7941, 10830, 14510, 19196, 32766, 32767};
inline constexpr int32_t kCuThr8Y[14] = {
    0, 20, 39, 72, 101, 124, 140, 152, 174, 192, 205, 253, 254, 255};
inline constexpr int32_t kCuThr8Slopes[14] = {22, 19, 15, 11, 7, 6, 4, 3, 2, 1, 1, 0, 0, 255};

// Default and no-op value of the cu_thr16 curve (x knots, y values, slopes).
inline constexpr int32_t kCuThr16X[15] = {
    0, 228, 478, 753, 1056, 1754, 2597, 3962, 5709, 7943, 10801, 14457, 19133, 32766, 32767};
inline constexpr int32_t kCuThr16Y[14] = {
    0, 23, 44, 63, 80, 110, 135, 162, 183, 201, 213, 214, 254, 255};
inline constexpr int32_t kCuThr16Slopes[14] = {25, 21, 17, 14, 11, 7, 5, 3, 2, 1, 0, 1, 0, 255};

// Default of the cu_thr1 curve (x knots, y values, slopes).
inline constexpr int32_t kCuThr1X[15] = {
    0, 1451, 2966, 4548, 6200, 7925, 9726, 11607, 13572, 15624, 17766, 22340, 27327, 32766, 32767};
inline constexpr int32_t kCuThr1Y[14] = {0, 12, 24, 31, 39, 53, 61, 69, 77, 86, 87, 105, 254, 255};
inline constexpr int32_t kCuThr1Slopes[14] = {2, 2, 1, 1, 2, 1, 1, 1, 1, 0, 1, 1, 0, 255};

// Default of the cu_thr2 curve (x knots, y values, slopes).
inline constexpr int32_t kCuThr2X[15] = {
    0, 1363, 2796, 4304, 5891, 7560, 9316, 11163, 13107, 15151, 17302, 21944, 27081, 32766, 32767};
inline constexpr int32_t kCuThr2Y[14] = {0, 12, 25, 37, 45, 59, 67, 76, 85, 93, 102, 121, 254, 255};
inline constexpr int32_t kCuThr2Slopes[14] = {2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 0, 1, 255};

// Default of the cu_thr4 curve (x knots, y values, slopes).
inline constexpr int32_t kCuThr4X[15] = {
    0, 454, 972, 1561, 2232, 2918, 3690, 5534, 7866, 10814, 14543, 19259, 25223, 32766, 32767};
inline constexpr int32_t kCuThr4Y[14] = {
    0, 31, 58, 82, 103, 120, 136, 159, 179, 192, 208, 253, 254, 255};
inline constexpr int32_t kCuThr4Slopes[14] = {17, 13, 10, 8, 6, 5, 3, 2, 1, 1, 1, 0, 0, 255};

// Default of the cu_norm curve (x knots, y values, slopes).
inline constexpr int32_t kCuNormX[15] = {
    13, 15, 22, 24, 29, 31, 34, 36, 39, 41, 43, 45, 47, 49, 255};
inline constexpr int32_t kCuNormY[14] = {64, 65, 65, 66, 66, 67, 67, 68, 68, 69, 69, 70, 70, 71};
inline constexpr int32_t kCuNormSlopes[14] = {
    128, 0, 128, 0, 128, 0, 128, 0, 128, 0, 128, 0, 128, 228};

// Default of the cu_vltm curve (x knots, y values, slopes).
inline constexpr int32_t kCuVltmX[6] = {0, 50, 101, 152, 203, 255};
inline constexpr int32_t kCuVltmY[5] = {0, 32, 64, 128, 255};
inline constexpr int32_t kCuVltmSlope[5] = {0, 10, 20, 20, 40};

// gammatm_v3 gamma grid (base level, step, start bin; glu_ in the tuning record): five segments
// from entries 0, 128, 192, 256 and 320, 16 to 256 levels apart (the last three repeat the fifth).
inline constexpr int32_t kGammaBaseLevel[8] = {0, 2048, 4096, 8192, 16384, 16384, 16384, 16384};
inline constexpr int32_t kGammaStep[8] = {4, 5, 6, 7, 8, 8, 8, 8};
inline constexpr int32_t kGammaStartBin[8] = {0, 128, 192, 256, 320, 320, 320, 320};

// tm_app colour conversions, 3 x 3 in row order with 8192 as one, and their offsets.
inline constexpr int32_t kOffsetYuv2Rgb[3] = {0, 128, 128};
inline constexpr int32_t kYuv2Rgb[9] = {8192, 0, 12900, 8192, -1534, -3835, 8192, 15201, 0};
inline constexpr int32_t kOffsetRgb2Yuv[3] = {0, 256, 256};
inline constexpr int32_t kRgb2Yuv[9] = {1742, 5859, 591, -939, -3157, 4096, 4096, -3721, -375};

// The fixed square-root curve of the local tone mappers (cu_sqrt_ of ltm_cd_1_0 and ltm_fd_1_0):
// default, no-op and the value the kernels write.
inline constexpr int32_t kCuSqrtX[15] = {0, 5, 21, 85, 191, 340, 764, 1358, 2174, 3180, 4377, 5765, 9113, 13225, 16383};

// Default and no-op value of cu_sqrt_y (ltm_cd_1_0, ltm_fd_1_0).
inline constexpr int32_t kCuSqrtY[14] = {0, 4, 9, 18, 28, 37, 56, 74, 94, 114, 133, 151, 191, 225};

// Default and no-op value of cu_sqrt_slopes (ltm_cd_1_0, ltm_fd_1_0).
inline constexpr int32_t kCuSqrtSlopes[14] = {204, 80, 36, 24, 15, 11, 7, 6, 5, 4, 3, 3, 2, 0};

// The dehaze block's YUV-to-RGB matrix (Q14, row-major): default, no-op and the value dehaze_1_0
// writes.
inline constexpr int32_t kCCMYuv2rgbMatrix[9] = {16384, 0, 32768, 16384, 0, -2478, 16384, 32768, 0};

}  // namespace tone_tables
}  // namespace rux
