// The local tone mappers' global tone curve: the tuning's tone map sampled at 15 knots and
// normalised into a config unit (values and slopes). Shared by ltm_cd_1_0 and ltm_fd_1_0.
#pragma once

#include <algorithm>
#include <cstdint>

#include "records/tables/tone_tables.h"
#include "rux/records/algo_records.h"
#include "rux/rux_types.h"

namespace rux::ltm_common {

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
void write_gtm_curve(const jeb_rux_algo_gamma_tone_map_t* gamma_tone_map, const int32_t* norm_x, const int32_t* norm_y,
                     const int32_t* norm_slopes, int32_t (&cu_y)[14], int32_t (&cu_slopes)[14]);

// The stream-constant fields both local tone mappers share: the tuning's switches, the fixed
// square-root curve, the global tone curve's knots and the frame size of the entry's resolution
// history (0 without one: an enabled entry is expected to carry it).
template <typename Record, typename Tuning>
void write_stream_constant(const jeb_isp_vmo_run_kernels& run_kernel, const Tuning& tuning, Record* record) {
  record->enable = tuning.enable;
  record->gradual_saturation_on = tuning.gs_enable;
  record->luma_correction_on = tuning.luma_correction_on;
  std::copy(tone_tables::kCuSqrtX, tone_tables::kCuSqrtX + 15, record->cu_sqrt_x);
  std::copy(tone_tables::kCuSqrtY, tone_tables::kCuSqrtY + 14, record->cu_sqrt_y);
  std::copy(tone_tables::kCuSqrtSlopes, tone_tables::kCuSqrtSlopes + 14, record->cu_sqrt_slopes);
  std::copy(kGtmKnots, kGtmKnots + 15, record->cu_gtm_x);
  const jeb_isp_vmo_resolution_info* history = run_kernel.resolution_history;
  record->frame_width = history != nullptr ? history->output_width : 0;
  record->frame_height = history != nullptr ? history->output_height : 0;
}

// A config unit of 15 knots, 14 values and 14 slopes.
inline void copy_unit(const int32_t* x, const int32_t* y, const int32_t* slopes, int32_t* to_x, int32_t* to_y,
                      int32_t* to_slopes) {
  std::copy(x, x + 15, to_x);
  std::copy(y, y + 14, to_y);
  std::copy(slopes, slopes + 14, to_slopes);
}

}  // namespace rux::ltm_common
