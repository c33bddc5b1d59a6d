// Lateral chromatic aberration correction (lca_1_0). From the lens's measured displacement grid
// the kernel estimates, per colour, how far the plane moves along the radius as a function of the
// squared distance from the optical centre (a cubic fit, tabulated and cut into a 16-knot config
// unit), then hands the block what that curve leaves over of the measured shifts as an 18 x 18
// grid, sampled at the block's map cells.
#include "kernels/color/lca_1_0.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "kernel_class/kernel_class_compute.h"
#include "rux/direct_results/vuq.h"
#include "rux/records/algo/geometry.h"
#include "rux/records/isp/sharpening_tone.h"
#include "utils/color_matrix_utils.h"
#include "utils/config_unit_fit.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using Record = jeb_rux_isp_lca_1_0_t;
using Tuning = jeb_rux_algo_lca_tuning_t;
using Measured = vuq_lateral_chromatic_aberration_correction;

constexpr int kGridSide = 18;  // the block's residual grid is 18 x 18, row by row
constexpr int kGridEntries = kGridSide * kGridSide;
constexpr int kMaxCells = kGridSide - 1;
// Map cells of 2^1 to 2^10 pixels (the record's range of the cell size powers).
constexpr int kMinCellBits = 1;
constexpr int kMaxCellBits = 10;
// The measurement grids this kernel takes on: their work arrays stay a few megabytes. A larger
// grid is refused: the bypass values and a failed kernel.
constexpr int64_t kMaxGridPoints = 65536;
// Displacement bytes a thread compares to recognise measurements it has seen (four arrays of up
// to 4096 points); larger grids are computed every time.
constexpr std::size_t kMaxKeptGridBytes = 4 * 4096 * sizeof(float);
// Work arrays per grid point: the samples (r, blue and red shift) and their sorted copies.
constexpr int kArraysPerPoint = 6;
// The curves' knot values run 0..8191 around a zero of 4096; slopes carry 8 fraction bits.
constexpr int kCurveMaxValue = 8191;
constexpr int kCurveZero = 4096;
constexpr int kSlopeFracBits = 8;

// log2 in single precision, as the block's arithmetic takes it.
float log2_single(float v) { return std::log(v) / 0.6931472f; }

// A computed integral value (from ceil, floor or rounding) kept in lo..hi; NaN gives lo.
int32_t clamp_to_int(double v, int32_t lo, int32_t hi) {
  if (!(v >= lo)) return lo;
  if (v > hi) return hi;
  return static_cast<int32_t>(v);
}

int32_t clamp_int(int64_t v, int32_t lo, int32_t hi) {
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, lo), hi));
}

void set_bypass(Record* record) {
  record->radial_enable = 0;
  record->grid_enable = 0;
  record->bypass = 1;
  record->opt_center_x = 1;
  record->opt_center_y = 1;
  record->bits_per_pixel_in_map_x = 1;
  record->bits_per_pixel_in_map_y = 1;
}

// Measurements the kernel can work with: a grid with points, non-zero spacings and all four
// displacement arrays.
bool usable(const Measured* m) {
  return m != nullptr && m->grid_width != 0 && m->grid_height != 0 && m->spacing_x != 0 && m->spacing_y != 0 &&
         m->blue_x != nullptr && m->blue_y != nullptr && m->red_x != nullptr && m->red_y != nullptr;
}

// Power-of-two binning between the cropped input and the output: round(log2(ratio)), 0..8.
int32_t binning_factor(int64_t cropped, int32_t output) {
  if (output <= 0) return 0;  // no output size: no binning
  const int64_t ratio = cropped / output;
  if (ratio <= 0) return 0;
  const float t = log2_single(static_cast<float>(ratio));
  const double rounded = t > 0 ? std::floor(t + 0.5) : std::ceil(t - 0.5);
  return clamp_to_int(rounded, 0, 8);
}

double polynomial_at(const double c[4], double q) {
  return c[0] + c[1] * std::pow(q, 1) + c[2] * std::pow(q, 2) + c[3] * std::pow(q, 3);
}

// One point of the measurement grid relative to the optical centre.
struct GridPoint {
  int64_t index;
  double dx;
  double dy;
  double r2;
};

GridPoint grid_point(const Measured& m, int i, int j) {
  const int64_t x = static_cast<int64_t>(i) * m.spacing_x;
  const int64_t y = static_cast<int64_t>(j) * m.spacing_y;
  const double dx = static_cast<double>(x - m.optical_center_x);
  const double dy = static_cast<double>(y - m.optical_center_y);
  return {static_cast<int64_t>(j) * m.grid_width + i, dx, dy, dx * dx + dy * dy};
}

// Step 1 of the estimate: the radial shift of blue and red at every point inside rmax.
int collect_samples(const Measured& m, double sb, double sr, double rmax, double* r, double* blue, double* red) {
  int n = 0;
  for (int j = 0; j < m.grid_height; ++j) {
    for (int i = 0; i < m.grid_width; ++i) {
      const GridPoint p = grid_point(m, i, j);
      const double radius = std::sqrt(p.r2);
      if (radius >= rmax) continue;
      const double bx = static_cast<double>(m.blue_x[p.index]) * sb + p.dx;
      const double by = static_cast<double>(m.blue_y[p.index]) * sb + p.dy;
      const double rx = static_cast<double>(m.red_x[p.index]) * sr + p.dx;
      const double ry = static_cast<double>(m.red_y[p.index]) * sr + p.dy;
      const double theta = std::atan2(p.dy, p.dx);
      const double theta_b = std::atan2(by, bx);
      const double theta_r = std::atan2(ry, rx);
      r[n] = radius;
      blue[n] = 0.5 * (std::sqrt(bx * bx + by * by) * std::cos(theta - theta_b) - radius);
      red[n] = 0.5 * (std::sqrt(rx * rx + ry * ry) * std::cos(theta - theta_r) - radius);
      ++n;
    }
  }
  return n;
}

// Step 6: the cubic of the relative shifts over the squared radius. With fewer than two distinct
// squared radii there is nothing to fit: false, and the caller takes no radial shift at all.
bool fit_relative_shifts(double* q, const double* blue, const double* red, int m, double blue_poly[4],
                         double red_poly[4]) {
  if (m < 2) return false;
  double sum = 0.0;
  for (int i = 0; i < m; ++i) sum += q[i];
  const double mu = sum / m;
  double spread = 0.0;
  for (int i = 0; i < m; ++i) spread += (q[i] - mu) * (q[i] - mu);
  const double sigma = std::sqrt(spread / (m - 1));
  if (!(sigma > 0.0) || !std::isfinite(sigma)) return false;
  for (int i = 0; i < m; ++i) q[i] = (q[i] - mu) / sigma;  // z; the squared radii are not used again

  const double s1 = sigma;
  const double s2 = std::pow(sigma, 2);
  const double s3 = std::pow(sigma, 3);
  const double mu2 = std::pow(mu, 2);
  const double mu3 = std::pow(mu, 3);
  double c[4];
  for (int colour = 0; colour < 2; ++colour) {
    double* out = colour == 0 ? blue_poly : red_poly;
    lca::lca_fit_polynomial(c, q, colour == 0 ? blue : red, m);
    out[3] = c[3] / s3;
    out[2] = c[2] / s2 - 3 * c[3] * mu / s3;
    out[1] = c[1] / s1 - 2 * c[2] * mu / s2 + 3 * c[3] * mu2 / s3;
    out[0] = c[0] - c[1] * mu / s1 + c[2] * mu2 / s2 - c[3] * mu3 / s3;
  }
  return true;
}

// Step 10 of the estimate: a fitted config unit into the record's curve fields.
void store_curve(const int* knot_x, const int* knot_y, const int* slopes, int32_t* x, int32_t* y, int32_t* s) {
  for (int i = 0; i < lca::kCurveKnots; ++i) x[i] = clamp_int(int64_t{16} * knot_x[i], 0, 16383);
  for (int i = 0; i + 1 < lca::kCurveKnots; ++i) {
    y[i] = clamp_int(knot_y[i], -kCurveZero, kCurveZero - 1) + kCurveZero;
    s[i] = clamp_int(rux::numeric::shift_right_arith(rux::numeric::wrap_add(slopes[i], 8), 4), -4096, 4095);
  }
}

// The quantised radial curves as the block evaluates them.
struct RadialCurves {
  const Record* record;
  int divisor;    // 2^(20 - alignment)
  float q_scale;  // 2^rad_sqr_prec_reduction: squared radius per knot unit

  double blue_at(double r2) const { return at(record->cu_blue_rad_shift_x, record->cu_blue_rad_shift_y,
                                              record->cu_blue_rad_shift_slope, r2); }
  double red_at(double r2) const { return at(record->cu_red_rad_shift_x, record->cu_red_rad_shift_y,
                                             record->cu_red_rad_shift_slope, r2); }

 private:
  double at(const int32_t* x, const int32_t* y, const int32_t* s, double r2) const {
    return lca::lca_pwl_lookup(x, y, s, 0, kSlopeFracBits, kCurveMaxValue, divisor, r2 / q_scale);
  }
};

// The whole radial fit: the two radial shift curves from the samples, written into the record.
// `work` holds kArraysPerPoint arrays of gw x gh doubles and the two tables.
RadialCurves estimate_radial_curves(const jeb_isp_vmo_resolution_info& res, const Tuning& tuning,
                                    const Measured& m, double* work, std::size_t points, Record* record) {
  double* r = work;
  double* blue = r + points;
  double* red = blue + points;
  double* scratch_r = red + points;
  double* scratch_blue = scratch_r + points;
  double* scratch_red = scratch_blue + points;
  double* blue_table = scratch_red + points;
  double* red_table = blue_table + lca::kTableSize;

  const double sb = tuning.sensitivity_correction_blue / 64.0;
  const double sr = tuning.sensitivity_correction_red / 64.0;
  const double rmax = tuning.rmax_measured / 16.0;
  const int n = collect_samples(m, sb, sr, rmax, r, blue, red);
  const int fit_points = lca::lca_prepare_fit_points(r, blue, red, scratch_r, scratch_blue, scratch_red, n,
                                                     static_cast<double>(tuning.radial_shift_correction_enable));
  double blue_poly[4];
  double red_poly[4];
  const bool fitted = fit_relative_shifts(r, blue, red, fit_points, blue_poly, red_poly);

  // The table spans the squared radius up to the farthest frame corner, rounded up to a power
  // of two; the knot units are that span / 2^14.
  const int64_t reach_x = std::max<int64_t>(int64_t{res.input_width} - m.optical_center_x, m.optical_center_x);
  const int64_t reach_y = std::max<int64_t>(int64_t{res.input_height} - m.optical_center_y, m.optical_center_y);
  const int64_t r2max = reach_x * reach_x + reach_y * reach_y;
  const float span_bits = std::ceil(log2_single(static_cast<float>(r2max)));
  const float span = std::pow(2.0f, span_bits);
  record->rad_sqr_prec_reduction = clamp_to_int(span_bits - 14.0f, 0, 16);
  if (fitted) {
    lca::lca_tabulate_shift(blue_poly, span, rmax, blue_table);
    lca::lca_tabulate_shift(red_poly, span, rmax, red_table);
  } else {
    std::fill(blue_table, blue_table + lca::kTableSize, 0.0);
    std::fill(red_table, red_table + lca::kTableSize, 0.0);
  }

  const int alignment = lca::lca_precision_alignment(blue_table, red_table);
  record->radial_shift_precision_alignment = alignment;
  const double scale = std::pow(2.0, 20 - alignment);
  for (int k = 0; k < lca::kTableSize; ++k) {
    blue_table[k] *= scale;
    red_table[k] *= scale;
  }

  const jeb_rux_block_utils::arg_config_unit_t cu{lca::kCurveKnots, 0, 14, 0, kCurveMaxValue, 13, 0, 13,
                                                  kSlopeFracBits};
  const jeb_rux_block_utils::arg_optimization_t opt{0, 1, 0.1, 1e-05};
  const jeb_rux_block_utils::piecewise_slope_limits_t limits{4095, -4096};
  int knot_x[lca::kCurveKnots] = {};
  int knot_y[lca::kCurveKnots] = {};
  int slopes[lca::kCurveKnots] = {};
  jeb_rux_block_utils::compute_piecewise_linear_fit(cu, opt, limits, blue_table, lca::kTableSize, knot_x, knot_y,
                                                    slopes, lca::kCurveKnots);
  store_curve(knot_x, knot_y, slopes, record->cu_blue_rad_shift_x, record->cu_blue_rad_shift_y,
              record->cu_blue_rad_shift_slope);
  jeb_rux_block_utils::compute_piecewise_linear_fit(cu, opt, limits, red_table, lca::kTableSize, knot_x, knot_y,
                                                    slopes, lca::kCurveKnots);
  store_curve(knot_x, knot_y, slopes, record->cu_red_rad_shift_x, record->cu_red_rad_shift_y,
              record->cu_red_rad_shift_slope);

  return RadialCurves{record, static_cast<int>(std::pow(2.0f, static_cast<float>(20 - alignment))),
                      std::pow(2.0f, static_cast<float>(record->rad_sqr_prec_reduction))};
}

// What the radial curves leave over of half the sensitivity-scaled measured shift at one point,
// scaled by the grid correction's enable.
struct Residual {
  double value[4];  // blue x, blue y, red x, red y
};

Residual residual_at(const Measured& m, const RadialCurves& curves, double sb, double sr, double grid_enable,
                     int i, int j) {
  const GridPoint p = grid_point(m, i, j);
  const double vb = curves.blue_at(p.r2);
  const double vr = curves.red_at(p.r2);
  return {{(static_cast<double>(m.blue_x[p.index]) * sb * 0.5 - vb * p.dx) * grid_enable,
           (static_cast<double>(m.blue_y[p.index]) * sb * 0.5 - vb * p.dy) * grid_enable,
           (static_cast<double>(m.red_x[p.index]) * sr * 0.5 - vr * p.dx) * grid_enable,
           (static_cast<double>(m.red_y[p.index]) * sr * 0.5 - vr * p.dy) * grid_enable}};
}

// The block's map cells along one axis: at most 17 cells of 2^bits pixels cover the frame.
struct Axis {
  int32_t bits;
  int32_t cells;
  int32_t step;     // measurement points per cell
  int32_t entries;  // grid entries filled by sampling
  bool short_grid;  // the measurements end inside the last cell
};

Axis map_axis(int32_t frame, int points, int spacing) {
  Axis a;
  const float span = static_cast<float>(int64_t{frame} - 1);
  a.bits = clamp_to_int(std::ceil(log2_single(span / 17.0f)), kMinCellBits, kMaxCellBits);
  const float cell = static_cast<float>(1 << a.bits);
  a.cells = clamp_to_int(std::ceil(span / cell), 1, kMaxCells);
  a.step = static_cast<int32_t>(cell / static_cast<float>(spacing));
  const int64_t measured = static_cast<int64_t>(points - 1) * spacing;
  a.short_grid = static_cast<int64_t>(a.cells) * (1 << a.bits) > measured;
  a.entries = a.cells + (a.short_grid ? 0 : 1);
  return a;
}

// Work arrays of the per-frame stage, kept by the thread and grown to the largest grid it has
// seen: steady frames allocate nothing. When the memory cannot be had this throws std::bad_alloc
// (see lca_correction).
double* work_arrays(std::size_t doubles) {
  struct Work {
    std::unique_ptr<double[]> data;
    std::size_t size = 0;
  };
  thread_local Work work;
  if (work.size < doubles) {
    work.data.reset();
    work.size = 0;
    work.data.reset(new double[doubles]);
    work.size = doubles;
  }
  return work.data.get();
}

// The fields the stage writes before its work arrays: the tuning's bypass, the initial radius
// offsets, the optical centre and the binning factors.
void write_geometry(const jeb_isp_vmo_resolution_info& res, const Tuning& tuning, const Measured& m, Record* record) {
  const jeb_rectangle& crop = res.input_crop;
  record->bypass = tuning.bypass;
  record->rx_initial = rux::numeric::wrap_sub(crop.left, m.optical_center_x);
  record->ry_initial = rux::numeric::wrap_sub(crop.top, m.optical_center_y);
  record->opt_center_x = clamp_int(m.optical_center_x, 1, 10000);
  record->opt_center_y = clamp_int(m.optical_center_y, 1, 10000);
  record->binning_factor_x = binning_factor(int64_t{res.input_width} - crop.left - crop.right, res.output_width);
  record->binning_factor_y = binning_factor(int64_t{res.input_height} - crop.top - crop.bottom, res.output_height);
}

// The per-frame body: every field but the pixel format matrix. False, after write_geometry, when
// the grid is too large; throws std::bad_alloc when its work arrays cannot be allocated.
bool lca_compute_correction(const jeb_isp_vmo_resolution_info& res, const Tuning& tuning, const Measured& m,
                            Record* record) {
  write_geometry(res, tuning, m, record);

  const std::size_t points = std::size_t{m.grid_width} * m.grid_height;
  if (points > kMaxGridPoints) return false;
  double* work = work_arrays(kArraysPerPoint * points + 2 * lca::kTableSize);
  const RadialCurves curves = estimate_radial_curves(res, tuning, m, work, points, record);

  // Residual grid: its largest magnitude sets the fixed-point precision of the grid entries.
  const double sb = tuning.sensitivity_correction_blue / 64.0;
  const double sr = tuning.sensitivity_correction_red / 64.0;
  const double grid_enable = static_cast<double>(tuning.grid_shift_correction_enable);
  float largest = 0.0f;
  for (int j = 0; j < m.grid_height; ++j) {
    for (int i = 0; i < m.grid_width; ++i) {
      for (const double v : residual_at(m, curves, sb, sr, grid_enable, i, j).value) {
        largest = std::max(largest, std::fabs(static_cast<float>(v)));
      }
    }
  }
  const double half = 0.5 * largest;
  const int32_t increment =
      half > 1 ? clamp_to_int(std::ceil(log2_single(static_cast<float>(half))), 0, 4) : 0;
  record->grid_shift_precision_increment = increment;

  const Axis ax = map_axis(res.input_width, m.grid_width, m.spacing_x);
  const Axis ay = map_axis(res.input_height, m.grid_height, m.spacing_y);
  record->bits_per_pixel_in_map_x = ax.bits;
  record->bits_per_pixel_in_map_y = ay.bits;

  // Nearest sampling of the residual at the map's cell corners.
  int32_t* const grids[4] = {record->grid_shift_map_blue_x, record->grid_shift_map_blue_y,
                             record->grid_shift_map_red_x, record->grid_shift_map_red_y};
  for (int32_t* g : grids) std::fill(g, g + kGridEntries, 0);
  const int64_t last_point = static_cast<int64_t>(points) - 1;
  const double entry_scale = std::pow(2.0, 10 - increment);
  for (int v = 0; v < ay.entries; ++v) {
    for (int u = 0; u < ax.entries; ++u) {
      const int64_t at = std::clamp<int64_t>(int64_t{v} * ay.step * m.grid_width + int64_t{u} * ax.step, 0,
                                             last_point);
      const Residual shift = residual_at(m, curves, sb, sr, grid_enable, static_cast<int>(at % m.grid_width),
                                         static_cast<int>(at / m.grid_width));
      for (int c = 0; c < 4; ++c) {
        const float scaled = static_cast<float>(shift.value[c] * entry_scale);
        grids[c][v * kGridSide + u] = clamp_int(rux::numeric::round_half_away_f(scaled), -2048, 2047);
      }
    }
  }
  // Cells past the measurements repeat the last measured column, then the last measured row.
  for (int32_t* g : grids) {
    if (ax.short_grid) {
      for (int v = 0; v < ay.entries; ++v) g[v * kGridSide + ax.cells] = g[v * kGridSide + ax.cells - 1];
    }
    if (ay.short_grid) {
      for (int u = 0; u <= ax.cells; ++u) g[ay.cells * kGridSide + u] = g[(ay.cells - 1) * kGridSide + u];
    }
  }

  record->grid_enable = tuning.grid_shift_correction_enable > 0 ? 1 : 0;
  record->radial_enable = tuning.radial_shift_correction_enable > 0 ? 1 : 0;
  record->resample_type = tuning.resample_type > 0 ? 1 : 0;
  record->correction_power = clamp_int(tuning.correction_power, 0, 64);
  return true;
}

// Records of the per-frame stage kept by this thread, keyed by the resolution history and
// measurement geometry the stage reads, the tuning and the content number of the displacements.
using CorrectionMemo = ContentMemo<Record, 14 * sizeof(int32_t) + sizeof(Tuning) + sizeof(uint64_t), 2>;

// A number naming the content of the four displacement arrays on this thread (0 when it cannot be
// had: the record is then computed, not kept).
uint64_t displacements_version(const Measured& m, std::size_t points) {
  struct Displacements;
  const std::size_t bytes = points * sizeof(float);
  try {
    return content_version<Displacements, kMaxKeptGridBytes>(
        &m, {KeyPart{m.blue_x, bytes}, KeyPart{m.blue_y, bytes}, KeyPart{m.red_x, bytes}, KeyPart{m.red_y, bytes}});
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

// Every field of `kept` but the pixel format matrix, which the stream-constant stage writes.
void copy_correction(const Record& kept, Record* record) {
  int32_t pixel_format[4];
  std::memcpy(pixel_format, record->pixel_format_matrix, sizeof pixel_format);
  std::memcpy(static_cast<void*>(record), &kept, sizeof(Record));
  std::memcpy(record->pixel_format_matrix, pixel_format, sizeof pixel_format);
}

// The per-frame stage's record: the one kept for the same inputs when there is one (a caller that
// hands the same measurements in another buffer pays a comparison and a copy), else computed.
// An oversized grid writes the bypass values and gives -1.
int32_t lca_kept_or_computed(const jeb_isp_vmo_resolution_info& res, const Tuning& tuning, const Measured& m,
                             Record* record) {
  const std::size_t points = std::size_t{m.grid_width} * m.grid_height;
  const uint64_t version = points <= kMaxGridPoints ? displacements_version(m, points) : 0;
  if (version != 0) {
    const jeb_rectangle& crop = res.input_crop;
    const int32_t geometry[14] = {res.input_width,    res.input_height,   crop.left,        crop.top,
                                  crop.right,         crop.bottom,        res.output_width, res.output_height,
                                  m.optical_center_x, m.optical_center_y, m.grid_width,     m.grid_height,
                                  m.spacing_x,        m.spacing_y};
    bool built = false;
    const Record* kept = kept_or_built<CorrectionMemo>(
        {KeyPart{geometry, sizeof geometry}, KeyPart{&tuning, sizeof tuning}, KeyPart{&version, sizeof version}},
        [&](Record* fresh) { return built = lca_compute_correction(res, tuning, m, fresh); });
    if (kept != nullptr) {
      // The two fits of a computation report their sample count; a kept record repeats that.
      if (!built) {
        jeb_rux_block_utils::report_piecewise_linear_fit_arguments(lca::kTableSize, lca::kCurveKnots);
        jeb_rux_block_utils::report_piecewise_linear_fit_arguments(lca::kTableSize, lca::kCurveKnots);
      }
      copy_correction(*kept, record);
      return 0;
    }
  }
  if (lca_compute_correction(res, tuning, m, record)) return 0;
  set_bypass(record);
  return -1;
}

// lca_kept_or_computed; work arrays that cannot be allocated leave the geometry fields written,
// both corrections off and the block bypassed, and the std::bad_alloc goes on: the stage fails
// with -1 (in a run, the frame fails).
int32_t lca_correction(const jeb_isp_vmo_resolution_info& res, const Tuning& tuning, const Measured& m,
                       Record* record) {
  try {
    return lca_kept_or_computed(res, tuning, m, record);
  } catch (const std::bad_alloc&) {
    // A build into a kept record wrote its geometry there, not into the caller's.
    write_geometry(res, tuning, m, record);
    record->radial_enable = 0;
    record->grid_enable = 0;
    record->bypass = 1;
    throw;
  }
}

}  // namespace
}  // namespace rux

namespace rux::lca {

void quicksort_with_companions(double* keys, double* companion_1, double* companion_2, int first, int last) {
  const bool companions = companion_1 != nullptr && companion_2 != nullptr;
  auto swap_at = [&](int a, int b) {
    std::swap(keys[a], keys[b]);
    if (companions) {
      std::swap(companion_1[a], companion_1[b]);
      std::swap(companion_2[a], companion_2[b]);
    }
  };
  while (first < last) {
    // A range already in order comes out of the partitioning unchanged; say so at once.
    bool ordered = true;
    for (int k = first; k < last && ordered; ++k) ordered = keys[k] <= keys[k + 1];
    if (ordered) return;

    const double pivot = keys[last];
    int i = first - 1;
    for (int j = first; j < last; ++j) {
      if (keys[j] <= pivot) swap_at(++i, j);
    }
    swap_at(i + 1, last);
    // The parts are disjoint, so their order does not matter: recurse into the smaller one to
    // keep the stack shallow.
    if (i - first < last - (i + 2)) {
      quicksort_with_companions(keys, companion_1, companion_2, first, i);
      first = i + 2;
    } else {
      quicksort_with_companions(keys, companion_1, companion_2, i + 2, last);
      last = i;
    }
  }
}

void lca_fit_polynomial(double out[4], const double* x, const double* y, int n) {
  double s[7] = {};
  double t[4] = {};
  for (int p = 0; p < n; ++p) {
    for (int k = 0; k < 7; ++k) s[k] += std::pow(x[p], k);
    for (int k = 0; k < 4; ++k) t[k] += y[p] * std::pow(x[p], k);
  }
  double normal[16];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) normal[i * 4 + j] = s[i + j];
  }
  double inverse[16];
  jeb_rux_block_utils::inverse4x4(inverse, normal);
  for (int i = 0; i < 4; ++i) {
    out[i] = inverse[i * 4] * t[0] + inverse[i * 4 + 1] * t[1] + inverse[i * 4 + 2] * t[2] +
             inverse[i * 4 + 3] * t[3];
  }
}

int lca_prepare_fit_points(double* r, double* blue, double* red, double* scratch_r, double* scratch_blue,
                           double* scratch_red, int n, double enable) {
  if (n <= 0) return 0;
  // Shifts next to the centre are unreliable: each sample within one pixel takes the shifts that
  // rank just past those samples in the sorted shifts. When every sample lies that close there is
  // no such rank and the shifts stay.
  std::copy(r, r + n, scratch_r);
  std::copy(blue, blue + n, scratch_blue);
  std::copy(red, red + n, scratch_red);
  quicksort_with_companions(scratch_r, nullptr, nullptr, 0, n - 1);
  quicksort_with_companions(scratch_blue, nullptr, nullptr, 0, n - 1);
  quicksort_with_companions(scratch_red, nullptr, nullptr, 0, n - 1);
  int near = 0;
  while (near < n && scratch_r[near] <= 1.0) ++near;
  if (near < n) {
    for (int k = 0; k < n; ++k) {
      if (r[k] <= 1.0) {
        blue[k] = scratch_blue[near];
        red[k] = scratch_red[near];
      }
    }
  }

  quicksort_with_companions(r, blue, red, 0, n - 1);

  // Relative shifts over the squared radius; the centre itself carries none.
  const double min_radius = static_cast<double>(0.001f);
  int kept = 0;
  for (int k = 0; k < n; ++k) {
    if (r[k] == 0.0) continue;
    const float radius = static_cast<float>(r[k]);
    const double divisor = std::max(r[k], min_radius);
    blue[kept] = blue[k] / divisor * enable;
    red[kept] = red[k] / divisor * enable;
    r[kept] = static_cast<double>(radius * radius);
    ++kept;
  }

  // Equal squared radii become one point with the mean shifts; a run cannot start at the
  // second-to-last point.
  int merged = 0;
  int i = 0;
  while (i < kept) {
    int end = i;
    if (i + 1 < kept - 1 && r[i] == r[i + 1]) {
      end = i + 1;
      while (end + 1 < kept && r[end + 1] == r[i]) ++end;
    }
    double blue_sum = 0.0;
    double red_sum = 0.0;
    for (int k = i; k <= end; ++k) {
      blue_sum += blue[k];
      red_sum += red[k];
    }
    const int count = end - i + 1;
    r[merged] = r[i];
    blue[merged] = count == 1 ? blue[i] : blue_sum / count;
    red[merged] = count == 1 ? red[i] : red_sum / count;
    ++merged;
    i = end + 1;
  }
  return merged;
}

void lca_tabulate_shift(const double poly[4], float range, double rmax, double* table) {
  const double rmax2 = rmax * rmax;
  const double at_rmax = polynomial_at(poly, rmax2);
  for (int k = 0; k < kTableSize; ++k) {
    const double q = static_cast<double>(static_cast<float>(k) * range / 1023.0f);
    table[k] = q < rmax2 ? polynomial_at(poly, q) : at_rmax * rmax / std::sqrt(q);
  }
}

int lca_precision_alignment(const double* blue, const double* red) {
  double hi = 0.0;
  double lo = 0.0;
  for (const double* table : {blue, red}) {
    for (int k = 0; k < kTableSize; ++k) {
      if (table[k] > hi) hi = table[k];
      if (table[k] < lo) lo = table[k];
    }
  }
  const float c = static_cast<float>(std::max(hi / 4095 * 1048576, -lo * 0.000244140625 * 1048576));
  if (c == 0.0f) return 0;
  return clamp_to_int(std::ceil(log2_single(c)) - 13.0f, 0, 4);
}

double lca_pwl_lookup(const int32_t* x, const int32_t* y, const int32_t* slope, int input_offset,
                      int slope_frac_bits, int max_value, int divisor, double q) {
  constexpr int kLast = kCurveKnots - 1;
  const double at = q + input_offset;
  const double unit = std::ldexp(1.0, slope_frac_bits);
  float v;
  if (at < x[0]) {
    v = static_cast<float>(y[0]);
  } else if (at < x[kLast]) {
    int k = 0;
    for (int i = 1; i < kLast; ++i) {
      if (x[i] <= at) k = i;
    }
    v = static_cast<float>(y[k]) + std::floor(static_cast<float>((at - x[k]) * (slope[k] / unit)));
  } else {
    const double rise = static_cast<double>(int64_t{x[kLast]} - x[kLast - 1]) * (slope[kLast - 1] / unit);
    v = static_cast<float>(y[kLast - 1]) + std::floor(static_cast<float>(rise));
  }
  v = std::min(std::max(v, 0.0f), static_cast<float>(max_value));
  return static_cast<double>((v - static_cast<float>((max_value + 1) / 2)) / static_cast<float>(divisor));
}

}  // namespace rux::lca

namespace rux {

const quz::vector<RuxKernel_lca_1_0::callPair, 2> RuxKernel_lca_1_0::mCallPairs = {
    {&RuxKernel_lca_1_0::jeb_wug_compute_lca_1_0_stream_constant, nullptr},
    {&RuxKernel_lca_1_0::jeb_wug_compute_lca_1_0, always_changed()},
};

// A missing entry, tuning or history is a failure (logged) after the bypass values; a disabled
// kernel and unusable measurements give the bypass values alone.
int32_t RuxKernel_lca_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, measured] = in;
  if (run_kernel == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: Mandatory parameters missing. lca_1_0 set to bypass. Rux inputs: run_kernels: %p",
            static_cast<const void*>(run_kernel));
    set_bypass(record);
    return -1;
  }
  if (run_kernel->enable == 0) {
    set_bypass(record);
    return 2;
  }
  if (tuning == nullptr || run_kernel->resolution_history == nullptr) {
    jeb_log(0,
            "JEBRUX: ERROR: Mandatory parameters missing. lca_1_0 set to bypass. Rux inputs: "
            "run_kernels->resolution_history: %p, lca_tuning: %p",
            static_cast<const void*>(run_kernel->resolution_history), static_cast<const void*>(tuning));
    set_bypass(record);
    return -1;
  }
  // Measurements without points, spacing or displacement arrays cannot be used either.
  return contract::gate(
      record, usable(measured), true, [](Record* r) { set_bypass(r); }, contract::WriteNothing{});
}

int32_t RuxKernel_lca_1_0::jeb_wug_compute_lca_1_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                   const Inputs& /*in*/, OutputType* output) {
  static constexpr int32_t kPixelFormat[4] = {0, 2, 3, 1};
  std::copy(kPixelFormat, kPixelFormat + 4, output->record()->pixel_format_matrix);
  return 0;
}

int32_t RuxKernel_lca_1_0::jeb_wug_compute_lca_1_0(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                                   OutputType* output) {
  const auto [tuning, measured] = in;
  return lca_correction(*run_kernel->resolution_history, *tuning, *measured, output->record());
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(lca_1_0, rux::RuxKernel_lca_1_0, 2)
