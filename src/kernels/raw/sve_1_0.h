// Spatially varying exposure (sve_1_0, sve_1_1): the block that recombines the two to four
// exposures of a sensor's repeating 4 x 4 cell. sve_1_0 derives per-position white-balance and
// exposure-ratio gains, the noise model, the blend and compression curves, an optional radial table
// from the shading grid, and the interpolation and blur kernels of the exposure pattern. sve_1_1
// writes the fixed pass-through record.
#pragma once

#include <cstdint>

#include "kernel_class/kernel_class_stages.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/isp/sve.h"

namespace rux {

// Pattern type: the row of the exposure pattern table the sensor's pattern equals (0 for none).
using sve_pattern_type = int32_t;
// Noise model terms (shift, three betas, the negative clip, the noise gain).
struct beta_noise_model_t {
  int32_t shift;
  float beta0, beta1, beta2, clip, gain;
};
using wbc_location = int32_t;
// Q12 white-balance gains indexed by colour (R 0, Gr 1, Gb 2, B 3).
struct wb_gains_t {
  int32_t gain[4];
};

}  // namespace rux
