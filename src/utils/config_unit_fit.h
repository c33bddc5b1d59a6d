// Config units: curves handed to the hardware as a few knots joined by straight segments.
//
// A unit of M knots is M knot positions (sample indices), M - 1 knot values and M - 1 slopes with
// P fraction bits: segment j starts at position j with value j and rises by slope j / 2^P per
// sample; the value at the last knot follows from the last segment and is not stored.
#pragma once

#include <cstdint>

#include "rux/utils/block_utils.h"

namespace jeb_rux_block_utils {

// The calling kernel's description of its config unit, nine words in its order. The fit reads
// only `slope_frac_bits`; the other words describe the hardware unit to the kernel itself.
struct arg_config_unit_t {
  int32_t word_0;
  int32_t input_offset;
  int32_t word_2;
  int32_t word_3;
  int32_t max_value;  // largest knot value
  int32_t word_5;
  int32_t word_6;
  int32_t word_7;
  int32_t slope_frac_bits;  // P
};

struct arg_optimization_t {
  int32_t distance_mode;       // 0: error measured perpendicular to the segment; else vertically
  int32_t refine_knots;        // 1: move split knots by their segments' mean perpendicular offset
  double error_threshold;      // below it a segment is split in the middle instead of at its worst sample
  double curvature_threshold;  // a second difference above it marks a curved sample
};

struct piecewise_slope_limits_t {
  int32_t max_slope;
  int32_t min_slope;
};

// Approximates samples data[0 .. count - 1] by `model_size` knots and quantises the result into
// a config unit: positions into knot_x[0 .. M - 1], rounded values into knot_y[0 .. M - 2] and
// slopes into slopes[0 .. M - 2]. Argument problems are logged as
// "JEBRUX: ERROR: Error in jeb_rux_blocks_utils at line <n>: <text>"; the fit goes on with the
// values given unless they would take it outside its tables (a model size outside 2..16 or no
// samples), in which case nothing is written.
void compute_piecewise_linear_fit(const arg_config_unit_t& cu, const arg_optimization_t& opt,
                                  const piecewise_slope_limits_t& limits, const double* data, int count,
                                  int* knot_x, int* knot_y, int* slopes, int model_size);

// The argument messages of compute_piecewise_linear_fit for these sizes, logged as the fit logs
// them (a caller that keeps a fit's result repeats them when it hands the kept result out).
void report_piecewise_linear_fit_arguments(int count, int model_size);

// Cuts an 8-knot unit out of a 16-point curve: points 0, 1, 4, 6, 8, 10, 13 and 15 become the
// knots; slopes carry `slope_frac_bits` fraction bits, rounded half up, in unsigned 32-bit
// arithmetic (a falling curve wraps to a very large slope; equal x values divide by 1).
void create_8point_cu_from_curve(const uint32_t* curve_x, const uint32_t* curve_y, int slope_frac_bits,
                                 int* cu_x, int* cu_y, int* cu_slope);

// get_piecewise_lin_qnn is exported: rux/utils/block_utils.h.

// v when s <= 0, else (v + 2^(s - 1)) >> s: v / 2^s rounded half up.
int right_shift_and_round(int v, int s);

// Blends a and b by slider / 2^shift: a + round((b - a) * slider / 2^shift) from a, or
// b - round(...) from b; the product is formed in 32-bit arithmetic.
int calc_linear_interpolation_by_slider(int a, int b, int slider, int shift, bool from_a);

namespace detail {
// Moves table[begin .. end] one place up (table[end + 1] is overwritten) and stores `value` at
// begin. Leaves the table unchanged, and logs why, when the shift would leave the table.
// Returns true when the value was inserted. Used by the fit; exposed for its tests.
bool insert_with_shift(int* table, int size, int begin, int end, int value);
}  // namespace detail

}  // namespace jeb_rux_block_utils
