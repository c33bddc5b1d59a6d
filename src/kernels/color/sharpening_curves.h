// Hardware-ready pieces of the RGB enhancement block, shared by the enhancement kernels: the
// six-tap 5x5 sharpening kernel from a Gaussian radius, the piecewise-linear config units of the
// flat/texture threshold, the overshoot/undershoot suppression and the chroma coring, and the
// resampling of a float curve onto a fixed look-up-table grid.
//
// A config unit here has six knot positions x[0..5] (0..32767), five values y[0..4] and five
// slopes a[0..4]; segment k starts at (x[k], y[k]) with slope a[k]. Threshold units give slopes
// as (value step / position step) * 1024, coring units as (value step << 6) / position step.
#pragma once

#include <cstdint>

#include "rux/records/algo_records.h"

namespace rux {

// The six unique taps of the symmetric 5x5 high-pass kernel for sharpening.radius, at offsets
// (0,0), (1,0), (1,1), (2,0), (2,1), (2,2); their weighted sum over the window is exactly 0.
void SharpeningCUMask(const jeb_rux_algo_sharpening_t* sharpening, int32_t kernel[6]);

// A ramp from 0 up to the caller's y[2] around sharpening.threshold: writes x[0..2], y[0..1] and
// a[1]; the other entries keep what the caller set.
void SetFlatTextureThreshold(const jeb_rux_algo_sharpening_t* sharpening, int32_t x[6], int32_t y[5],
                             int32_t a[5]);

// A ramp from 1023 down to 0 around sharpening.osc_texture_edge_sensitivity: all values 0, then
// (unless the sensitivity is 0) x[0..1], y[0] and a[0]; the other entries keep what the caller set.
void OverUnderShootControl(const jeb_rux_algo_sharpening_t* sharpening, int32_t x[6], int32_t y[5], int32_t a[5]);

// Soft coring below `threshold`, identity above: the whole unit.
void calc_coring_function(int32_t threshold, int32_t x[6], int32_t a[5], int32_t y[5]);
// The same coring unit under the name the second enhancement generation uses.
inline void calc_coring_function_sie_1_1(int32_t threshold, int32_t x[6], int32_t a[5], int32_t y[5]) {
  calc_coring_function(threshold, x, a, y);
}

// Resamples `curve` (curve_size entries, 1..2048) onto the 15-bit grid positions x[1..count-1]:
// out[i] = the curve at x[i] * curve_size / 32768, clipped to [0, maximum] (every value is
// `maximum` when it is not positive), linearly interpolated (in `product` mode the curve times its
// position is interpolated and divided by the position again), times `scale`, rounded half away
// from zero and held to [0, clamp_max]; out[0] is the first curve value times `scale`. False, with
// nothing written, for an absent curve or a size outside 1..2048.
bool interpolate_lut(const int32_t* x, const float* curve, int32_t curve_size, int32_t* out, int32_t count,
                     float maximum, int32_t clamp_max, int32_t scale, bool product);

// table[0..count-1] = value.
void initialize_tm_lut(int32_t* table, int32_t count, int32_t value);

}  // namespace rux
