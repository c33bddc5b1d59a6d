#include "records/algo/default_curves.h"

#include <cmath>

namespace rux {
namespace rec {
namespace {

// Slope of the curve at knot k, from the secants of its two segments.
double knot_slope(const CurveKnot* knots, std::size_t count, std::size_t k) {
  if (count < 2) return 0.0;
  if (k == 0) return (knots[1].y - knots[0].y) / (knots[1].x - knots[0].x);
  if (k == count - 1) return (knots[k].y - knots[k - 1].y) / (knots[k].x - knots[k - 1].x);
  const double h0 = knots[k].x - knots[k - 1].x;
  const double h1 = knots[k + 1].x - knots[k].x;
  const double d0 = (knots[k].y - knots[k - 1].y) / h0;
  const double d1 = (knots[k + 1].y - knots[k].y) / h1;
  if (d0 * d1 <= 0.0) return 0.0;  // a turn or a flat side: the curve is level here
  const double w0 = 2.0 * h1 + h0;
  const double w1 = h1 + 2.0 * h0;
  return (w0 + w1) / (w0 / d0 + w1 / d1);
}

}  // namespace

void fill_monotone_curve(int32_t* out, std::size_t n, const CurveKnot* knots, std::size_t knot_count) {
  if (out == nullptr || knots == nullptr || knot_count == 0) return;
  const CurveKnot& first = knots[0];
  const CurveKnot& last = knots[knot_count - 1];
  std::size_t segment = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i);
    double y;
    if (x <= first.x) {
      y = first.y;
    } else if (x >= last.x) {
      y = last.y;
    } else {
      while (knots[segment + 1].x <= x) ++segment;
      const CurveKnot& a = knots[segment];
      const CurveKnot& b = knots[segment + 1];
      const double h = b.x - a.x;
      const double t = (x - a.x) / h;
      const double t2 = t * t;
      const double t3 = t2 * t;
      // Cubic Hermite basis: value and slope at both ends of the segment.
      y = (2.0 * t3 - 3.0 * t2 + 1.0) * a.y + (t3 - 2.0 * t2 + t) * h * knot_slope(knots, knot_count, segment) +
          (3.0 * t2 - 2.0 * t3) * b.y + (t3 - t2) * h * knot_slope(knots, knot_count, segment + 1);
    }
    out[i] = static_cast<int32_t>(std::lround(y));
  }
}

}  // namespace rec
}  // namespace rux
