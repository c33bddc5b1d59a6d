// Edge enhancement: sharpening limits and powers for directional edges and texture, denoise
// weights and filter taps, radial controls and the small config units of the two sc_iefd kernels.
#include "rux/records/isp/iefd.h"

#include <cstddef>
#include <cstdint>

#include "records/record_ops.h"
#include "records/tables/sharpening_tables.h"

namespace {

using namespace rux::sharpening_tables;

// Default of configunit1_x.
constexpr int32_t kConfigunit1X[2] = {
    0, 150
};

// Default of configunit3_x.
constexpr int32_t kConfigunit3X[2] = {
    150, 200
};

// Default of configunit5_x.
constexpr int32_t kConfigunit5X[2] = {
    20, 100
};

// Default of configunit6_opt_x.
constexpr int32_t kConfigunit6OptX[4] = {
    0, 100, 253, 401
};

// Default of configunit6_opt_y.
constexpr int32_t kConfigunit6OptY[3] = {
    16, 32, 32
};

// Default of configunit6_opt_slope.
constexpr int32_t kConfigunit6OptSlope[3] = {
    3, 0, 0
};

// Default of configunited_y.
constexpr int32_t kConfigunitedY[5] = {
    504, 355, 301, 272, 256
};

// Default of configunited_slope.
constexpr int32_t kConfigunitedSlope[5] = {
    -46, -28, -15, -4, -2
};

// Default of configunitunsharp_opt_x.
constexpr int32_t kConfigunitunsharpOptX[4] = {
    20, 150, 200, 450
};

// Default of configunitunsharp_opt_y.
constexpr int32_t kConfigunitunsharpOptY[3] = {
    10, 42, 60
};

// Default of configunitunsharp_opt_slope.
constexpr int32_t kConfigunitunsharpOptSlope[3] = {
    4, 6, -2
};

// Default of configunitradial_y.
constexpr int32_t kConfigunitradialY[5] = {
    1, 101, 162, 216, 255
};

// Default of configunitradial_slope.
constexpr int32_t kConfigunitradialSlope[5] = {
    713, 278, 295, 286, -1
};

// Default of unsharpfilter.
constexpr int32_t kScIefdV2Unsharpfilter[15] = {
    1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9
};

// Default of denoisefilter.
constexpr int32_t kScIefdV2Denoisefilter[6] = {
    1, 5, 9, 29, 55, 96
};

}  // namespace

RUX_ISP_RECORD_OPS(sc_iefd, RUX_ISP_SC_IEFD_FIELDS)
RUX_ISP_RECORD_OPS(sc_iefd_v2, RUX_ISP_SC_IEFD_V2_FIELDS)
