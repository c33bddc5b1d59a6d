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

}  // namespace scaling_tables
}  // namespace rux
