// Local tone mapping, dynamic range compression and dehaze: local tone-mapping curves, the
// bilateral and global tone-map stages of drc, the grid tone map of gammastar_1 (the largest
// record, with its 16-bit grid) and the dehaze transmission model.
#include "rux/records/isp/ltm_drc.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default of airlight_color.
constexpr int32_t kAirlightColor[3] = {
    32767, 0, 0
};

// Default of cu_trans_x.
constexpr int32_t kCuTransX[7] = {
    0, 2465, 5399, 7564, 12266, 14746, 25000
};

// Default of cu_trans_y.
constexpr int32_t kCuTransY[6] = {
    50238, 58525, 59296, 50803, 9405, 0
};

// Default of cu_trans_slopes.
constexpr int32_t kCuTransSlopes[6] = {
    215, 17, -250, -565, -231, 0
};

// Default of cu_power_x.
constexpr int32_t kCuPowerX[4] = {
    0, 10, 31, 40
};

// Default of cu_power_y.
constexpr int32_t kCuPowerY[3] = {
    0, 0, 164
};

// Default of cu_power_slopes.
constexpr int32_t kCuPowerSlopes[3] = {
    0, 125, 0
};

// Default and no-op value of CCM_yuv2rgb_matrix.
constexpr int32_t kCCMYuv2rgbMatrix[9] = {
    16384, 0, 32768, 16384, 0, -2478, 16384, 32768, 0
};

// Default of xcu_gtm_slope_vec and gtm_slope_vec (drc_1, drc_2).
constexpr int32_t kGtmSlopeVec[32] = {
    -20424, -16136, -13064, -10776, -9056, -7704, -6640, -5776, -5080, -4504, -4008, -3600, -3240,
    -2944, -2688, -2448, -2256, -2080, -1912, -1784, -1656, -1536, -1440, -1352, -1264, -1192,
    -1120, -1056, -1000, -952, -896, -848
};

// Default of xcu_gtm_offset_vec and gtm_offset_vec (drc_1, drc_2).
constexpr int32_t kGtmOffsetVec[32] = {
    21650, 19097, 17080, 15447, 14100, 12968, 12005, 11175, 10453, 9818, 9255, 8754, 8304, 7899,
    7531, 7195, 6889, 6607, 6347, 6108, 5885, 5678, 5486, 5306, 5137, 4979, 4830, 4690, 4558, 4433,
    4314, 4202
};

// Default of rgb2y_coef.
constexpr int32_t kRgb2yCoef[5] = {
    64, 128, 64, 0, 0
};

// Default of cu_similarity_weight_mapping_x.
constexpr int32_t kCuSimilarityWeightMappingX[11] = {
    0, 53, 112, 178, 255, 345, 454, 593, 785, 1092, 1920
};

// Default of cu_similarity_weight_mapping_b.
constexpr int32_t kCuSimilarityWeightMappingB[10] = {
    255, 207, 164, 126, 93, 65, 42, 24, 11, 2
};

// Default of cu_similarity_weight_mapping_a.
constexpr int32_t kCuSimilarityWeightMappingA[10] = {
    -930, -744, -583, -441, -319, -217, -134, -71, -28, -1
};

// Default of cu_chroma_control_x.
constexpr int32_t kCuChromaControlX[10] = {
    0, 7280, 14560, 21844, 29124, 36404, 43688, 50968, 58248, 65532
};

// Default of cu_chroma_control_b.
constexpr int32_t kCuChromaControlB[9] = {
    0, 1820, 3640, 5461, 7281, 9101, 10922, 12742, 14562
};

// Default and no-op value of cu_thr8_x.
constexpr int32_t kCuThr8X[15] = {
    0, 229, 477, 1040, 1706, 2492, 3149, 3891, 5672, 7941, 10830, 14510, 19196, 32766, 32767
};

// Default and no-op value of cu_thr8_y.
constexpr int32_t kCuThr8Y[14] = {
    0, 20, 39, 72, 101, 124, 140, 152, 174, 192, 205, 253, 254, 255
};

// Default and no-op value of cu_thr8_slopes.
constexpr int32_t kCuThr8Slopes[14] = {
    22, 19, 15, 11, 7, 6, 4, 3, 2, 1, 1, 0, 0, 255
};

// Default and no-op value of cu_thr16_x.
constexpr int32_t kCuThr16X[15] = {
    0, 228, 478, 753, 1056, 1754, 2597, 3962, 5709, 7943, 10801, 14457, 19133, 32766, 32767
};

// Default and no-op value of cu_thr16_y.
constexpr int32_t kCuThr16Y[14] = {
    0, 23, 44, 63, 80, 110, 135, 162, 183, 201, 213, 214, 254, 255
};

// Default and no-op value of cu_thr16_slopes.
constexpr int32_t kCuThr16Slopes[14] = {
    25, 21, 17, 14, 11, 7, 5, 3, 2, 1, 0, 1, 0, 255
};

// Default and no-op value of cu_sqrt_x (ltm_cd_1_0, ltm_fd_1_0).
constexpr int32_t kCuSqrtX[15] = {
    0, 5, 21, 85, 191, 340, 764, 1358, 2174, 3180, 4377, 5765, 9113, 13225, 16383
};

// Default and no-op value of cu_sqrt_y (ltm_cd_1_0, ltm_fd_1_0).
constexpr int32_t kCuSqrtY[14] = {
    0, 4, 9, 18, 28, 37, 56, 74, 94, 114, 133, 151, 191, 225
};

// Default and no-op value of cu_sqrt_slopes (ltm_cd_1_0, ltm_fd_1_0).
constexpr int32_t kCuSqrtSlopes[14] = {
    204, 80, 36, 24, 15, 11, 7, 6, 5, 4, 3, 3, 2, 0
};

// Default and no-op value of cu_gtm_x (ltm_cd_1_0, ltm_fd_1_0).
constexpr int32_t kCuGtmX[15] = {
    1, 2, 5, 11, 25, 55, 121, 270, 601, 1337, 2975, 6619, 14727, 32767, 65535
};

// Default and no-op value of cu_gtm_y (ltm_cd_1_0, ltm_fd_1_0).
constexpr int32_t kCuGtmY[14] = {
    1, 0, 6, 3, 6, 6, 6, 6, 5, 5, 4, 3, 2, 1
};

// Default and no-op value of cu_gtm_slopes (ltm_cd_1_0, ltm_fd_1_0).
constexpr int32_t kCuGtmSlopes[14] = {
    -255, 510, -128, 55, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0
};

// Default of cu_thr1_x.
constexpr int32_t kCuThr1X[15] = {
    0, 1451, 2966, 4548, 6200, 7925, 9726, 11607, 13572, 15624, 17766, 22340, 27327, 32766, 32767
};

// Default of cu_thr1_y.
constexpr int32_t kCuThr1Y[14] = {
    0, 12, 24, 31, 39, 53, 61, 69, 77, 86, 87, 105, 254, 255
};

// Default of cu_thr1_slopes.
constexpr int32_t kCuThr1Slopes[14] = {
    2, 2, 1, 1, 2, 1, 1, 1, 1, 0, 1, 1, 0, 255
};

// Default of cu_thr2_x.
constexpr int32_t kCuThr2X[15] = {
    0, 1363, 2796, 4304, 5891, 7560, 9316, 11163, 13107, 15151, 17302, 21944, 27081, 32766, 32767
};

// Default of cu_thr2_y.
constexpr int32_t kCuThr2Y[14] = {
    0, 12, 25, 37, 45, 59, 67, 76, 85, 93, 102, 121, 254, 255
};

// Default of cu_thr2_slopes.
constexpr int32_t kCuThr2Slopes[14] = {
    2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 0, 1, 255
};

// Default of cu_thr4_x.
constexpr int32_t kCuThr4X[15] = {
    0, 454, 972, 1561, 2232, 2918, 3690, 5534, 7866, 10814, 14543, 19259, 25223, 32766, 32767
};

// Default of cu_thr4_y.
constexpr int32_t kCuThr4Y[14] = {
    0, 31, 58, 82, 103, 120, 136, 159, 179, 192, 208, 253, 254, 255
};

// Default of cu_thr4_slopes.
constexpr int32_t kCuThr4Slopes[14] = {
    17, 13, 10, 8, 6, 5, 3, 2, 1, 1, 1, 0, 0, 255
};

// Default of cu_norm_x.
constexpr int32_t kCuNormX[15] = {
    13, 15, 22, 24, 29, 31, 34, 36, 39, 41, 43, 45, 47, 49, 255
};

// Default of cu_norm_y.
constexpr int32_t kCuNormY[14] = {
    64, 65, 65, 66, 66, 67, 67, 68, 68, 69, 69, 70, 70, 71
};

// Default of cu_norm_slopes.
constexpr int32_t kCuNormSlopes[14] = {
    128, 0, 128, 0, 128, 0, 128, 0, 128, 0, 128, 0, 128, 228
};

// Default of cu_vltm_x.
constexpr int32_t kCuVltmX[6] = {
    0, 50, 101, 152, 203, 255
};

// Default of cu_vltm_y.
constexpr int32_t kCuVltmY[5] = {
    0, 32, 64, 128, 255
};

// Default of cu_vltm_slope.
constexpr int32_t kCuVltmSlope[5] = {
    0, 10, 20, 20, 40
};

// Bilateral upsampling weights of drc_1: four 16 x 16 tables, entry 16 y + x for the cell offset
// (x, y). Along one axis the near corner weighs g(t) = e(t) / (e(t) + e(16 - t)) with
// e(t) = exp(-(t / 12)^2), the far corner 1 - g(t); each entry is 32768 times the product of the
// two axis weights, to the nearest integer.
double blus_axis_weight(int t) {
  const double near_corner = std::exp(-(t / 12.0) * (t / 12.0));
  const double far_corner = std::exp(-((16 - t) / 12.0) * ((16 - t) / 12.0));
  return near_corner / (near_corner + far_corner);
}

template <typename Weight>
void fill_blus_table(int32_t* table, std::size_t count, Weight weight) {
  for (std::size_t i = 0; i < count; ++i) {
    const double gx = blus_axis_weight(static_cast<int>(i % 16));
    const double gy = blus_axis_weight(static_cast<int>(i / 16));
    table[i] = static_cast<int32_t>(std::lround(weight(gx, gy)));
  }
}

void fill_blus_sp_coef_a(int32_t* t, std::size_t n) {
  fill_blus_table(t, n, [](double gx, double gy) { return 32768.0 * gx * gy; });
}
void fill_blus_sp_coef_b(int32_t* t, std::size_t n) {
  fill_blus_table(t, n, [](double gx, double gy) { return 32768.0 * gy * (1.0 - gx); });
}
void fill_blus_sp_coef_c(int32_t* t, std::size_t n) {
  fill_blus_table(t, n, [](double gx, double gy) { return 32768.0 * (1.0 - gy) * gx; });
}
void fill_blus_sp_coef_d(int32_t* t, std::size_t n) {
  fill_blus_table(t, n, [](double gx, double gy) { return 32768.0 * (1.0 - gx) * (1.0 - gy); });
}

// gammastar_1 spatial_weight: 7, 6, ..., 1 in entries 0 to 6, then 0.
void fill_spatial_weight(int32_t* weight, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) weight[i] = i < 7 ? static_cast<int32_t>(7 - i) : 0;
}

}  // namespace

RUX_ISP_RECORD_OPS(dehaze_1_0, RUX_ISP_DEHAZE_1_0_FIELDS)
RUX_ISP_RECORD_OPS(drc_1, RUX_ISP_DRC_1_FIELDS)
RUX_ISP_RECORD_OPS(drc_2, RUX_ISP_DRC_2_FIELDS)
RUX_ISP_RECORD_OPS(gammastar_1, RUX_ISP_GAMMASTAR_1_FIELDS)
RUX_ISP_RECORD_OPS(ltm_cd_1_0, RUX_ISP_LTM_CD_1_0_FIELDS)
RUX_ISP_RECORD_OPS(ltm_fd_1_0, RUX_ISP_LTM_FD_1_0_FIELDS)
RUX_ISP_RECORD_OPS(ltm_vrt_ctrl, RUX_ISP_LTM_VRT_CTRL_FIELDS)
RUX_ISP_RECORD_OPS(vltm_1_0, RUX_ISP_VLTM_1_0_FIELDS)
