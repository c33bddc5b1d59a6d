// Default tables shared by the edge-enhancement kernel records (isp/iefd.cpp) and their tuning
// records (algo/sharpening.cpp).
#pragma once

#include <cstdint>

namespace rux {
namespace sharpening_tables {

// Default of unsharpfilter (unsharp_filter in the tuning record).
inline constexpr int32_t kScIefdUnsharpfilter[15] = {
    132, -4, 12, 11, 4, 2, -1, 1, 0, 0, 1, 0, 0, 0, 0};
// Default of denoisefilter (denoise_filter in the tuning record).
inline constexpr int32_t kScIefdDenoisefilter[6] = {36, 17, 13, 8, 7, 3};
// Default of configunit7_x (cu_ed2_metric_th in the tuning record).
inline constexpr int32_t kConfigunit7X[2] = {24, 128};
// Default of configunited_x.
inline constexpr int32_t kConfigunitedX[6] = {111, 163, 194, 226, 298, 479};
// Default of configunitradial_x.
inline constexpr int32_t kConfigunitradialX[6] = {50, 86, 142, 189, 224, 255};
// Default of configunitvssnlm_x (cu_dir_metric_th in the tuning record).
inline constexpr int32_t kConfigunitvssnlmX[2] = {61, 100};

}  // namespace sharpening_tables
}  // namespace rux
