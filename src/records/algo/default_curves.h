// Default curves that the tuning records give only by a few points and their shape.
//
// Such a curve is drawn as a monotone piecewise cubic through its knots (Fritsch-Butland slopes:
// a weighted harmonic mean of the neighbouring secants inside, 0 where the curve turns or is
// flat, the one-sided secant at the two end knots), so it meets every knot exactly, never
// overshoots between two knots and is smooth across them. Before the first and after the last
// knot the curve holds the end value. Values are rounded to the nearest integer, halves away
// from zero.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rux {
namespace rec {

struct CurveKnot {
  double x;  // element index; need not be whole
  double y;
};

void fill_monotone_curve(int32_t* out, std::size_t n, const CurveKnot* knots, std::size_t knot_count);

template <std::size_t K>
void fill_monotone_curve(int32_t* out, std::size_t n, const CurveKnot (&knots)[K]) {
  fill_monotone_curve(out, n, knots, K);
}

}  // namespace rec
}  // namespace rux
