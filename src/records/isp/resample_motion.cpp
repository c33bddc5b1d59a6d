// Image resampler, the convolution scaler tvs_1_0 (downscale, colour conversion, depthwise and
// pointwise convolutions, activation curve, averaging) and projective motion estimation.
#include "rux/records/isp/resample_motion.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"
#include "records/tables/scaling_tables.h"

namespace {

using namespace rux::scaling_tables;

// Default of dest_block_size_max_y.
constexpr int32_t kDestBlockSizeMaxY[4] = {
    44, 44, 48, 52
};

// Default of homography_matrix_0.
constexpr int32_t kHomographyMatrix0[4] = {
    1048576, 0, 0, 1048576
};

// Default of homography_matrix_2.
constexpr int32_t kHomographyMatrix2[3] = {
    0, 0, 65536
};

// conv_depth_kernels: twelve 7 x 7 kernels, each 1 in rows 2 and 3, columns 2 and 3 (a 2 x 2 box).
void fill_conv_depth_kernels(int32_t* kernels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t row = i % 49 / 7;
    const std::size_t col = i % 7;
    kernels[i] = (row == 2 || row == 3) && (col == 2 || col == 3) ? 1 : 0;
  }
}

// conv_point_kernels: twelve kernels of 30 inputs; kernel k adds the ten inputs from 10 * (k / 4).
void fill_conv_point_kernels(int32_t* kernels, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t first = 10 * (i / 30 / 4);
    const std::size_t input = i % 30;
    kernels[i] = input >= first && input < first + 10 ? 1 : 0;
  }
}

}  // namespace

RUX_ISP_RECORD_OPS(irs_1_0, RUX_ISP_IRS_1_0_FIELDS)
RUX_ISP_RECORD_OPS(pme_1_0, RUX_ISP_PME_1_0_FIELDS)
RUX_ISP_RECORD_OPS(tvs_1_0, RUX_ISP_TVS_1_0_FIELDS)
