// Local tone mapping, dynamic range compression and dehaze: local tone-mapping curves, the
// bilateral and global tone-map stages of drc, the grid tone map of gammastar_1 (the largest
// record, with its 16-bit grid) and the dehaze transmission model.
#include "rux/records/isp/ltm_drc.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"
#include "records/tables/tone_tables.h"

namespace {

using namespace rux::tone_tables;

// Default of airlight_color.
constexpr int32_t kAirlightColor[3] = {
    32767, 0, 0
};

// Default of xcu_gtm_slope_vec and gtm_slope_vec (drc_1, drc_2).
constexpr int32_t kGtmSlopeVec[32] = {
    -20424, -16136, -13064, -10776, -9056, -7704, -6640, -5776, -5080, -4504, -4008, -3600, -3240,
    -2944, -2688, -2448, -2256, -2080, -1912, -1784, -1656, -1536, -1440, -1352, -1264, -1192,
    -1120, -1056, -1000, -952, -896, -848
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
