// Piecewise-linear fitting of sampled curves into config units, and the small fixed-point
// interpolation routines around them.
//
// The fit starts from the two end samples, adds knots where the curve's second difference
// switches between flat and curved, then splits the worst-fitting segment (or the widest one once
// every segment fits) until it has its knots, optionally nudges the split knots by the mean offset
// of their segments, and finally quantises values and slopes so that the hardware, stepping by the
// fixed-point slope, lands on each next knot.
#include "utils/config_unit_fit.h"

#include <cmath>
#include <cstdint>

#include "platform/jeb_log.h"
#include "utils/round_and_wrap.h"

namespace jeb_rux_block_utils {
namespace {

using rux::numeric::round_half_away;
using rux::numeric::saturate_to_int;

constexpr const char* kSourceName = "jeb_rux_blocks_utils";

#define RUX_FIT_ERROR(text) jeb_log(0, "JEBRUX: ERROR: Error in %s at line %d: %s", kSourceName, __LINE__, text)

// The fit's own tables hold this many knots.
constexpr int kMaxKnots = 16;

template <typename T>
bool shift_insert(T* table, int size, int begin, int end, T value) {
  if (begin < 0 || begin >= size) {
    RUX_FIT_ERROR("begin exceeds valid range");
    return false;
  }
  if (end >= size - 1) {
    RUX_FIT_ERROR("end exceeds valid range");
    return false;
  }
  if (end < begin) {
    RUX_FIT_ERROR("begin exceeds end");
    return false;
  }
  for (int i = end; i >= begin; --i) table[i + 1] = table[i];
  table[begin] = value;
  return true;
}

// Knots of one fit: positions live in the caller's table of `position_size` entries, values and
// fixed flags in the fit's own tables. A fixed knot (an end or a curvature knot) is never moved by
// the refinement.
struct Knots {
  int* position;
  int position_size;
  double value[kMaxKnots];
  int fixed[kMaxKnots];
  int n;

  bool insert(int index, int at, double v, int is_fixed) {
    if (index > n) {
      RUX_FIT_ERROR("index exceeds valid range");
      return false;
    }
    if (!shift_insert(position, position_size, index, n - 1, at)) return false;
    if (!shift_insert(value, kMaxKnots, index, n - 1, v)) return false;
    if (!shift_insert(fixed, kMaxKnots, index, n - 1, is_fixed)) return false;
    ++n;
    return true;
  }
};

// Slope of segment k and the intercept of its line through the segment's end knot.
struct Line {
  double slope;
  double intercept;
  double at(int x) const { return intercept + x * slope; }
};

Line segment_line(const Knots& k, int j) {
  const int x0 = k.position[j];
  const int x1 = k.position[j + 1];
  const double slope = (k.value[j + 1] - k.value[j]) / static_cast<double>(x1 - x0);
  return Line{slope, k.value[j + 1] - x1 * slope};
}

// Step 3: a knot wherever the second difference switches between flat and curved.
void add_curvature_knots(Knots& k, const double* data, int count, double threshold, int model_size) {
  auto curved = [&](int i) { return std::fabs(data[i + 1] - 2 * data[i] + data[i - 1]) > threshold; };
  bool first_moved = false;
  for (int i = 2; i <= count - 2 && k.n < model_size; ++i) {
    if (curved(i - 1) == curved(i)) continue;
    if (data[i] == k.value[0] && !first_moved) {
      // A flat start: the first knot moves to where the curve begins to bend.
      k.position[0] = i;
      first_moved = true;
    } else if (!k.insert(k.n - 1, i, data[i], 1)) {
      return;
    }
    ++i;  // the sample after a knot is never a knot
  }
}

// Step 4: split the segment holding the worst sample, or the widest one once every sample fits.
void split_segments(Knots& k, const double* data, const arg_optimization_t& opt, int model_size) {
  while (k.n < model_size) {
    // Only an error above 0 can place a split; without one the widest segment is split.
    double worst = 0.0;
    int worst_segment = -1;
    int worst_x = 0;
    for (int j = 0; j + 1 < k.n; ++j) {
      const int x0 = k.position[j];
      const int x1 = k.position[j + 1];
      if (x1 <= x0) continue;  // no samples
      const Line line = segment_line(k, j);
      const double norm = std::sqrt(line.slope * line.slope + 1);
      for (int x = x0; x < x1; ++x) {
        double error = std::fabs(line.at(x) - data[x]);
        if (opt.distance_mode == 0) error = error / norm;
        if (error > worst) {
          worst = error;
          worst_segment = j;
          worst_x = x;
        }
      }
    }

    int index;
    int at;
    if (worst_segment < 0 || worst < opt.error_threshold) {
      int widest = 0;
      for (int j = 1; j + 1 < k.n; ++j) {
        if (k.position[j + 1] - k.position[j] > k.position[widest + 1] - k.position[widest]) widest = j;
      }
      at = static_cast<int>((static_cast<int64_t>(k.position[widest]) + k.position[widest + 1]) >> 1);
      index = widest + 1;
    } else {
      at = worst_x;
      index = worst_segment + 1;
    }
    if (!k.insert(index, at, data[at], 0)) return;
  }
}

// Step 5: move each split knot by the mean perpendicular offset of its two segments.
void refine_knots(Knots& k, const double* data) {
  double along[kMaxKnots] = {};   // offset along x
  double across[kMaxKnots] = {};  // offset of the value
  for (int j = 0; j + 1 < k.n; ++j) {
    const int x0 = k.position[j];
    const int x1 = k.position[j + 1];
    if (x1 <= x0) continue;  // a segment without samples has no offset
    const Line line = segment_line(k, j);
    const double w = 1 / std::sqrt(line.slope * line.slope + 1);
    double sum = 0;
    for (int x = x0; x < x1; ++x) sum += (line.at(x) - data[x]) * w;
    const double mean = sum / (x1 - x0 + 1);
    along[j] = line.slope * w * mean;
    across[j] = -w * mean;
  }
  for (int j = 1; j + 1 < k.n; ++j) {
    if (k.fixed[j]) continue;
    const int64_t moved = static_cast<int64_t>(k.position[j]) + round_half_away((along[j - 1] + along[j]) / 2);
    if (moved > k.position[j - 1] && moved < k.position[j + 1]) {
      k.position[j] = static_cast<int>(moved);
      k.value[j] = k.value[j] + (across[j - 1] + across[j]) / 2;
    }
  }
}

int32_t clamp_slope(int32_t s, const piecewise_slope_limits_t& limits) {
  if (s > limits.max_slope) s = limits.max_slope;
  if (s < limits.min_slope) s = limits.min_slope;
  return s;
}

// Step 6: integer knot values and slopes such that stepping by the slope from each knot lands
// next to the following one.
void quantise(const Knots& k, int frac_bits, const piecewise_slope_limits_t& limits, int* knot_y, int* slopes) {
  int32_t y[kMaxKnots];
  for (int j = 0; j < k.n; ++j) y[j] = round_half_away(k.value[j]);
  const double scale = std::ldexp(1.0, frac_bits);

  for (int j = 0; j + 1 < k.n; ++j) {
    const int dx = k.position[j + 1] - k.position[j];
    const double f = dx == 0 ? 0.0 : static_cast<double>(static_cast<int64_t>(y[j + 1]) - y[j]) / dx;
    const int32_t candidate[2] = {saturate_to_int(std::floor(f * scale)), saturate_to_int(std::ceil(f * scale))};
    int32_t end[2];
    double distance[2];
    for (int c = 0; c < 2; ++c) {
      const int32_t rise = saturate_to_int(std::ceil(candidate[c] * static_cast<double>(dx) / scale));
      end[c] = saturate_to_int(static_cast<int64_t>(y[j]) + rise);
      distance[c] = std::fabs(end[c] - k.value[j + 1]);
    }
    const int win = distance[1] < distance[0] ? 1 : 0;  // the floor candidate wins a tie
    const int32_t slope = candidate[win];
    int64_t next = end[win];
    if (slope < 0 && distance[win] > 0.5) {
      next -= 1;
    } else if (slope > 0 && distance[win] < 0.5) {
      next += 1;
    }
    y[j + 1] = saturate_to_int(next);
    slopes[j] = clamp_slope(slope, limits);
  }
  for (int j = 0; j + 1 < k.n; ++j) knot_y[j] = y[j];
}

}  // namespace

namespace detail {
bool insert_with_shift(int* table, int size, int begin, int end, int value) {
  return shift_insert(table, size, begin, end, value);
}
}  // namespace detail

void report_piecewise_linear_fit_arguments(int count, int model_size) {
  if (count < 4 || count > 512) RUX_FIT_ERROR("Array size for input data should be between 4 and 512");
  if (count <= model_size) RUX_FIT_ERROR("Model size must be less than input data size");
  if (model_size < 4 || model_size > kMaxKnots) RUX_FIT_ERROR("Array size for model data must be between 4 and 16");
}

void compute_piecewise_linear_fit(const arg_config_unit_t& cu, const arg_optimization_t& opt,
                                  const piecewise_slope_limits_t& limits, const double* data, int count,
                                  int* knot_x, int* knot_y, int* slopes, int model_size) {
  report_piecewise_linear_fit_arguments(count, model_size);
  // Beyond its 16-knot tables, below the two end knots or without samples the fit would write
  // past a table or read before the samples: it stops after the messages.
  if (model_size < 2 || model_size > kMaxKnots || count < 1) return;

  Knots k;
  k.position = knot_x;
  k.position_size = model_size;
  k.n = 2;
  for (int j = 0; j < kMaxKnots; ++j) {
    k.value[j] = 0;
    k.fixed[j] = 1;
  }
  knot_x[0] = 0;
  knot_x[1] = count - 1;
  k.value[0] = data[0];
  k.value[1] = data[count - 1];

  if (count > 3) add_curvature_knots(k, data, count, opt.curvature_threshold, model_size);
  split_segments(k, data, opt, model_size);
  if (opt.refine_knots == 1) refine_knots(k, data);
  quantise(k, cu.slope_frac_bits, limits, knot_y, slopes);
}

void create_8point_cu_from_curve(const uint32_t* curve_x, const uint32_t* curve_y, int slope_frac_bits,
                                 int* cu_x, int* cu_y, int* cu_slope) {
  static constexpr int kKnots[8] = {0, 1, 4, 6, 8, 10, 13, 15};
  for (int i = 0; i < 8; ++i) cu_x[i] = static_cast<int>(curve_x[kKnots[i]]);
  for (int i = 0; i < 7; ++i) {
    const int a = kKnots[i];
    const int b = kKnots[i + 1];
    cu_y[i] = static_cast<int>(curve_y[a]);
    const uint32_t dy = curve_y[b] - curve_y[a];
    uint32_t dx = curve_x[b] - curve_x[a];
    if (dx < 1) dx = 1;
    const uint32_t twice = rux::numeric::wrap_shl(dy, slope_frac_bits + 1) / dx;
    cu_slope[i] = static_cast<int>((twice + 1) >> 1);
  }
}

void get_piecewise_lin_qnn(quz::vector<int, 10>& va, quz::vector<int, 10>& vb, const int (&p)[4], const int (&q)[4]) {
  // The storage holds ten entries whatever the element count.
  int* a = va.data();
  int* b = vb.data();
  using rux::numeric::wrap_add;
  using rux::numeric::wrap_mul;
  // Weighted sums c1 * u + c2 * v in wrapping 32-bit arithmetic.
  auto mix = [](int c1, int u, int c2, int v) { return wrap_add(wrap_mul(c1, u), wrap_mul(c2, v)); };

  a[0] = mix(9, p[0], 1, p[1]) / 10;
  a[1] = mix(7, p[0], 3, p[1]) / 10;
  a[2] = mix(5, p[0], 5, p[1]) / 10;
  a[3] = mix(3, p[0], 7, p[1]) / 10;
  a[4] = mix(1, p[0], 9, p[1]) / 10;
  a[5] = mix(7, p[2], 1, p[3]) >> 3;
  a[6] = mix(5, p[2], 3, p[3]) >> 3;
  a[7] = mix(3, p[2], 5, p[3]) >> 3;
  a[8] = mix(1, p[2], 7, p[3]) >> 3;
  a[9] = a[8];

  b[0] = wrap_mul(5, q[0]) / 5;
  b[1] = mix(4, q[0], 1, q[1]) / 5;
  b[2] = mix(3, q[0], 2, q[1]) / 5;
  b[3] = mix(2, q[0], 3, q[1]) / 5;
  b[4] = mix(1, q[0], 4, q[1]) / 5;
  b[5] = wrap_mul(4, q[2]) >> 2;
  b[6] = mix(3, q[2], 1, q[3]) >> 2;
  b[7] = mix(2, q[2], 2, q[3]) >> 2;
  b[8] = mix(1, q[2], 3, q[3]) >> 2;
  b[9] = wrap_mul(4, q[3]) >> 2;
}

int right_shift_and_round(int v, int s) {
  if (s <= 0) return v;
  // (v + 2^(s-1)) >> s; from a shift of 32 on every 32-bit value rounds to 0.
  if (s > 31) return 0;
  return rux::numeric::wrap_add(v, static_cast<int32_t>(1u << (s - 1))) >> s;
}

int calc_linear_interpolation_by_slider(int a, int b, int slider, int shift, bool from_a) {
  using rux::numeric::wrap_add;
  using rux::numeric::wrap_sub;
  const int d = right_shift_and_round(rux::numeric::wrap_mul(wrap_sub(b, a), slider), shift);
  return from_a ? wrap_add(a, d) : wrap_sub(b, d);
}

}  // namespace jeb_rux_block_utils

#undef RUX_FIT_ERROR
