/*
 * Maps the white-balance gains and the 4x4 black levels onto the four raster positions of a colour
 * order, and turns them into the fixed-point gains, blacks, exposure slopes and biases both merge
 * kernels write. It also reads the bit depth and output area from the kernel entry.
 * position_colours runs first, because its gains and blacks are what compute_positions scales.
 */
#include "kernels/raw/dol_lite_common.h"

#include <algorithm>
#include <cmath>

#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "utils/round_and_wrap.h"

namespace rux::dol_lite {

namespace {

using rux::numeric::round_half_away_f;

// The enumerator values index wb_gain and level, so Gr, R, B and Gb read cc[0], cc[1], cc[4] and
// cc[5].
enum Colour { kGr, kR, kB, kGb };

// Colours of the 2x2 positions (raster order) for GRBG, RGGB, BGGR and GBRG.
constexpr Colour kPositions[4][4] = {
    {kGr, kR, kB, kGb},
    {kR, kGr, kGb, kB},
    {kB, kGb, kGr, kR},
    {kGb, kB, kR, kGr},
};

}  // namespace

bool position_colours(uint32_t color_order, const jeb_rux_algo_wb_gains_accurate_t& wb,
                      const jeb_rux_algo_global_black_level_4x4_t& levels, float gains[4], float blacks[4]) {
  if (color_order > 3) {
    std::fill(gains, gains + 4, 0.0f);
    std::fill(blacks, blacks + 4, 0.0f);
    return false;
  }
  const float wb_gain[4] = {wb.gr, wb.r, wb.b, wb.gb};
  const float level[4] = {levels.cc[0], levels.cc[1], levels.cc[4], levels.cc[5]};
  for (int k = 0; k < 4; ++k) {
    const Colour colour = kPositions[color_order][k];
    // Gains are taken relative to Gr, so any Gr position always gets 1.0.
    gains[k] = wb_gain[colour] / wb.gr;
    blacks[k] = level[colour];
  }
  return true;
}

bool compute_positions(const float gains[4], const float blacks[4], int bpp, float pedestal, float ratio,
                       const jeb_rux_algo_global_black_level_4x4_t& levels, PositionValues* out) {
  const float span = static_cast<float>((1 << bpp) - 1) - (levels.cc[0] + levels.cc[5]) / 2.0f;
  if (span == 0.0f) return false;
  const float E = (32767.0f - pedestal) / span;
  for (int k = 0; k < 4; ++k) {
    const float A = gains[k] * E;
    const float D = pedestal - A * blacks[k];
    out->gain[k] = round_half_away_f(1024.0f * A);
    out->black[k] = round_half_away_f(8.0f * D);
    out->slope[k] = round_half_away_f(1024.0f * A / ratio);
    // At an input equal to the black level b, slope times b plus the bias gives A b + D, the long
    // exposure's value. The short mapping therefore meets the long one at the black level, and at
    // ratio 1 slope and bias equal gain and black.
    out->bias[k] = round_half_away_f(8.0f * (A / ratio * (ratio - 1.0f) * blacks[k] + D));
  }
  return true;
}

int sensor_bpp(const jeb_isp_vmo_run_kernels& run_kernel) {
  return static_cast<int>(std::clamp<uint32_t>(run_kernel.input_bpp, 8, 12));
}

uint32_t output_area(const jeb_isp_vmo_run_kernels& run_kernel) {
  const jeb_isp_vmo_resolution_info* history = run_kernel.resolution_history;
  if (history == nullptr) return 0;
  return static_cast<uint32_t>(history->output_width) * static_cast<uint32_t>(history->output_height);
}

}  // namespace rux::dol_lite
