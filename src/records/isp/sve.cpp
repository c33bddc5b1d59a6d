// Spatially varying exposure: per-position white balance and noise terms, interpolation and blur
// kernels, motion and signal detectors, blend and compression curves and the radial table.
#include "rux/records/isp/sve.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"

namespace {

// Default of cu_blend_x (sve_1_0, sve_1_1).
constexpr int32_t kCuBlendX[4] = {
    0, 1048575, 1048575, 1048575
};

// Default of cu_blend_slope (sve_1_0, sve_1_1).
constexpr int32_t kCuBlendSlope[3] = {
    32, 0, 0
};

// Default of cu_compression_x (sve_1_0, sve_1_1).
constexpr int32_t kCuCompressionX[8] = {
    0, 1048575, 1048575, 1048575, 1048575, 1048575, 1048575, 1048575
};

// Default of cu_compression_slope (sve_1_0, sve_1_1).
constexpr int32_t kCuCompressionSlope[7] = {
    32, 0, 0, 0, 0, 0, 0
};

}  // namespace

RUX_ISP_RECORD_OPS(sve_1_0, RUX_ISP_SVE_1_0_FIELDS)
RUX_ISP_RECORD_OPS(sve_1_1, RUX_ISP_SVE_1_1_FIELDS)
