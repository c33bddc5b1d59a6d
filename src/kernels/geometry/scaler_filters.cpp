/*
 * Evaluates the cubic convolution weight piecewise on |x|: 1 at x = 0, and 0 at |x| = 1 and 2.
 */
#include "kernels/geometry/scaler_filters.h"

#include <cmath>

namespace rux {

float bicubic_kernel(float x, float a) {
  const float t = std::fabs(x);
  if (t <= 1.0f) return (a + 2.0f) * t * t * t - (a + 3.0f) * t * t + 1.0f;
  if (t < 2.0f) return a * t * t * t - 5.0f * a * t * t + 8.0f * a * t - 4.0f * a;
  return 0.0f;
}

}  // namespace rux
