// The local tone mappers' global tone curve: the tuning's tone map sampled at 15 knots and
// normalised into a config unit (values and slopes). Shared by ltm_cd_1_0 and ltm_fd_1_0.
#pragma once

#include <cstdint>

#include "rux/records/algo_records.h"

namespace rux {
namespace ltm_common {

// Knot positions of the global tone curve on the 15-bit input (cu_gtm_x).
inline constexpr int32_t kGtmKnots[15] = {0,    16,   32,   48,    96,    192,   400,  832,
                                          1744, 3680, 5760, 10000, 15376, 23407, 32767};

// The tone map at the 15 knots, or a built-in curve (with a warning) without a full tone map.
void calc_gtm_cu(const jeb_rux_algo_gamma_tone_map_t* gamma_tone_map, float (&y)[15]);

// Normalises the 15 values by the norm unit and derives the 14 slopes, smoothing each value with
// its left neighbour's line.
void norm_gtm(const int32_t* norm_x, const int32_t* norm_y, const int32_t* norm_slopes, float (&y)[15],
              float (&slopes)[14], float max_y, float max_slope);

// calc_gtm_cu and norm_gtm (max_y 255, max_slope 4095), written as the integer config unit.
void write_gtm_curve(const jeb_rux_algo_gamma_tone_map_t* gamma_tone_map, const int32_t* norm_x,
                     const int32_t* norm_y, const int32_t* norm_slopes, int32_t (&cu_y)[14], int32_t (&cu_slopes)[14]);

}  // namespace ltm_common
}  // namespace rux
