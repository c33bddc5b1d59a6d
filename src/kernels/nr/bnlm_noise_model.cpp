#include "kernels/nr/bnlm_noise_model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "kernels/nr/bnlm_sqrt_noise_tables.h"
#include "platform/jeb_log.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/shading.h"
#include "utils/content_memo.h"
#include "utils/filter_utils.h"
#include "utils/round_and_wrap.h"

// The exported functions below are defined at global scope with the library's helpers in view.
using namespace rux;
using namespace rux::bnlm;

namespace rux::bnlm {

namespace {

using rux::numeric::round_half_away;
using rux::numeric::shift_right_arith;
using rux::numeric::wrap_add;
using rux::numeric::wrap_mul;
using rux::numeric::wrap_sub;

constexpr int kMaxKnots = 100;

// Radii of the shading cells with the inverse normal matrix of their fit, kept for the geometry
// they were made for (image size and grid size); the gains of one channel; and the last fitted
// grids with their coefficients, which a call with the same geometry and grids reuses. The radii
// and gains take as many cells as the largest grid the thread has fitted (a 16 x 12 grid needs
// 2 KB, not the 192 KB of a full one).
struct LscFitBuffers {
  std::unique_ptr<double[]> radius;
  std::unique_ptr<float[]> gain;
  int capacity = 0;
  double inverse_normal[16];
  int32_t width = 0, height = 0, grid_w = -1, grid_h = -1;
  bool fitted = false;
  uint64_t fitted_table = 0;
  double fitted_coefs[4][4];
};

// This thread's buffers, or null when they cannot be allocated (the fit then goes without them).
LscFitBuffers* lsc_fit_buffers() { return this_thread_object_if_any<LscFitBuffers>(); }

// Calls cell(k, radius) for every cell k of a gw x gh grid over a width x height image, row-major:
// the distance of the cell centre from the image centre, x and y accumulated in float from the
// first cell centre.
template <typename Cell>
void for_each_cell_radius(int32_t width, int32_t height, int gw, int gh, Cell cell) {
  if (gw * gh == 0) return;  // an empty grid: the fits see no points
  const float px = static_cast<float>(width) / static_cast<float>(gw);
  const float py = static_cast<float>(height) / static_cast<float>(gh);
  const float x0 = static_cast<float>(-(width >> 1)) + 0.5f * px;
  float y = static_cast<float>(-(height >> 1)) + 0.5f * py;
  for (int i = 0; i < gh; ++i) {
    float x = x0;
    for (int j = 0; j < gw; ++j) {
      cell(i * gw + j, std::sqrt(static_cast<double>(x * x + y * y)));
      x += px;
    }
    y += py;
  }
}

// The cell radii and their inverse normal matrix into the buffers; false, with no geometry kept,
// when the arrays cannot grow to the grid.
bool fill_radii(LscFitBuffers& buf, int32_t width, int32_t height, int gw, int gh) {
  buf.grid_w = -1;  // no geometry until the radii are in place
  if (buf.capacity < gw * gh) {
    // Grown only for a larger grid than any before on this thread; the old arrays go first.
    buf.radius.reset();
    buf.gain.reset();
    buf.capacity = 0;
    buf.radius.reset(new (std::nothrow) double[static_cast<std::size_t>(gw * gh)]);
    buf.gain.reset(new (std::nothrow) float[static_cast<std::size_t>(gw * gh)]);
    if (buf.radius == nullptr || buf.gain == nullptr) {
      buf.radius.reset();
      buf.gain.reset();
      return false;
    }
    buf.capacity = gw * gh;
  }
  for_each_cell_radius(width, height, gw, gh,
                       [&buf](int k, double radius) { buf.radius[static_cast<std::size_t>(k)] = radius; });
  jeb_rux_block_utils::ls_polynom_inverse_normal(buf.radius.get(), gw * gh, buf.inverse_normal);
  buf.width = width;
  buf.height = height;
  buf.grid_w = gw;
  buf.grid_h = gh;
  return true;
}

// The fit of get_lsc_polynomial without the buffers: the same sums, taken radius by radius, so the
// same coefficients (coefs[ch][1..4]).
void fit_cell_by_cell(int32_t width, int32_t height, int gw, int gh, const float* const gains[4],
                      double* const coefs[4]) {
  for (int ch = 0; ch < 4; ++ch) {
    jeb_rux_block_utils::ls_polynom_sums sums;
    for_each_cell_radius(width, height, gw, gh, [&](int k, double radius) { sums.add(radius, gains[ch][k] - 1.0f); });
    double c[5] = {};
    sums.solve(c);
    std::copy_n(c + 1, 4, coefs[ch] + 1);
  }
}

// Largest deviation of the samples s .. e-1 from the quantised line from v[s] to v[e].
double line_error(const double* v, int s, int e, int step, int shift) {
  const int32_t base = round_half_away(v[s]);
  const int32_t k = round_half_away((v[e] - v[s]) / (static_cast<double>(e - s) * step) * std::ldexp(1.0, shift));
  double worst = 0.0;
  for (int i = s; i < e; ++i) {
    const int32_t rise = shift_right_arith(wrap_mul(wrap_mul(i - s, k), step), shift);
    worst = std::max(worst, std::fabs(static_cast<double>(wrap_add(rise, base)) - v[i]));
  }
  return worst;
}

// Line errors of the curve a FitFunc2CFU call is fitting: err(s, e) does not depend on the
// tolerance, and the tolerance search asks about the same segments again and again. Each slot holds
// err itself or, when a scan stopped once past the tolerance, a value err is at
// least: the largest deviation of the samples s .. resume-1, where a later scan for a larger
// tolerance takes up again (the maximum of the same terms, so the same err). Direct-mapped, per
// thread, one slot to a lookup's cache line; a new curve starts a new generation, so nothing is
// cleared.
struct LineErrorCache {
  static constexpr int kSlots = 4096;
  struct Slot {
    uint64_t key;
    uint64_t generation;
    double value;
    int32_t resume;
    bool exact;
  };
  Slot slots[kSlots];
  uint64_t current = 0;
};

// The deviation of sample i from the quantised line of slope k (in 2^-shift units) from `base`.
inline double deviation(const double* v, int i, int s, int32_t k, int step, int shift, int32_t base) {
  const int32_t rise = shift_right_arith(wrap_mul(wrap_mul(i - s, k), step), shift);
  return std::fabs(static_cast<double>(wrap_add(rise, base)) - v[i]);
}

// Whether err(s, e) of v is above tol, a number (the search compares nothing else): from the
// cache when it can tell, else by a scan that stops soon after the first sample past tol.
bool line_error_above(LineErrorCache& cache, const double* v, int s, int e, int step, int shift, double tol) {
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(s)) << 32) | static_cast<uint32_t>(e);
  const std::size_t index =
      (static_cast<std::size_t>(static_cast<uint32_t>(s)) * 2654435761u + static_cast<uint32_t>(e)) %
      LineErrorCache::kSlots;
  LineErrorCache::Slot& slot = cache.slots[index];
  const bool kept = slot.generation == cache.current && slot.key == key;
  if (kept && (slot.exact || slot.value > tol)) return slot.value > tol;
  // The terms of line_error; a scan stopped earlier goes on from where it stopped. Eight samples
  // at a time on four running maxima between the looks at tol: a maximum of exact terms (a term
  // that is not a number never wins, as in a single running maximum) does not depend on the order.
  const int32_t base = round_half_away(v[s]);
  const int32_t k = round_half_away((v[e] - v[s]) / (static_cast<double>(e - s) * step) * std::ldexp(1.0, shift));
  double worst = kept ? slot.value : 0.0;
  int i = kept ? slot.resume : s;
  while (e - i >= 8) {
    double w0 = worst;
    double w1 = 0.0;
    double w2 = 0.0;
    double w3 = 0.0;
    for (int j = 0; j < 8; j += 4) {
      w0 = std::max(w0, deviation(v, i + j, s, k, step, shift, base));
      w1 = std::max(w1, deviation(v, i + j + 1, s, k, step, shift, base));
      w2 = std::max(w2, deviation(v, i + j + 2, s, k, step, shift, base));
      w3 = std::max(w3, deviation(v, i + j + 3, s, k, step, shift, base));
    }
    i += 8;
    worst = std::max(std::max(w0, w1), std::max(w2, w3));
    if (worst > tol) break;
  }
  if (!(worst > tol)) {
    for (; i < e; ++i) worst = std::max(worst, deviation(v, i, s, k, step, shift, base));
  }
  slot.key = key;
  slot.generation = cache.current;
  slot.value = worst;
  slot.resume = i;
  slot.exact = i == e;
  return worst > tol;
}

// The two-knot unit of a curve that the tolerance cannot tell from a flat line at `level`.
int flat_unit(int n, int step, double level, int32_t* x, int32_t* y, int32_t* slope) {
  x[0] = 0;
  x[1] = wrap_sub(wrap_mul(n, step), 1);
  y[0] = round_half_away(level);
  slope[0] = 0;
  return 2;
}

}  // namespace

LscRadiusTerms lsc_radius_terms(int32_t r2) {
  LscRadiusTerms t;
  t.r = std::sqrt(static_cast<double>(r2));
  const float rf = static_cast<float>(t.r);
  t.r_sq = static_cast<double>(rf * rf);
  t.r3 = std::pow(t.r, 3.0);
  t.r4 = std::pow(t.r, 4.0);
  return t;
}

}  // namespace rux::bnlm

double lsc_coeff_func(const double* c, int32_t r2, bool quarter) {
  return lsc_coeff_func(c, lsc_radius_terms(r2), quarter);
}

namespace rux::bnlm {

double lsc_coeff_func(const double* c, const LscRadiusTerms& t, bool quarter) {
  const double g = c[0] + (c[4] * t.r4 + t.r3 * c[3] + t.r_sq * c[2] + t.r * c[1]) + 1.0;
  if (quarter) {
    const float root = std::pow(static_cast<float>(g), 0.25f);
    return (static_cast<double>(root) - 1.0) * 64.0;
  }
  return (std::sqrt(g) - 1.0) * 64.0;
}

uint64_t shading_table_version(const rux::jeb_rux_algo_shading_table_t& table) {
  // The table as its readers see it: the sides, the update flag and the cells inside the sides
  // (row-major, width cells a row) of each channel; cells past them are never read.
  struct ShadingTable;
  struct Sides {
    int32_t width, height, update;
  };
  const Sides sides{table.width, table.height, table.update};
  const std::size_t bytes =
      static_cast<std::size_t>(shading_grid_side(table.width) * shading_grid_side(table.height)) * sizeof(float);
  return content_version<ShadingTable, sizeof(Sides) + 4 * kShadingCells * sizeof(float)>(
      &table, {KeyPart{&sides, sizeof sides}, KeyPart{table.channel_gr, bytes}, KeyPart{table.channel_r, bytes},
               KeyPart{table.channel_b, bytes}, KeyPart{table.channel_gb, bytes}});
}

}  // namespace rux::bnlm

void get_lsc_polynomial(int32_t width, int32_t height, const rux::jeb_rux_algo_shading_table_t& table, double* gr,
                        double* r, double* b, double* gb) {
  const int gw = shading_grid_side(table.width);
  const int gh = shading_grid_side(table.height);
  const int cells = gw * gh;
  const float* const gains[4] = {table.channel_gr, table.channel_r, table.channel_b, table.channel_gb};
  double* const coefs[4] = {gr, r, b, gb};
  LscFitBuffers* buf = lsc_fit_buffers();
  // The radii and the normal matrix depend only on the geometry: made again only when it changes.
  if (buf != nullptr && (buf->width != width || buf->height != height || buf->grid_w != gw || buf->grid_h != gh)) {
    buf->fitted = false;
    if (!fill_radii(*buf, width, height, gw, gh)) buf = nullptr;
  }
  if (buf == nullptr) {
    // No memory for the buffers: the same fit, cell by cell.
    fit_cell_by_cell(width, height, gw, gh, gains, coefs);
    return;
  }
  // The same table as last time gives the same coefficients. Without a number for its content (no
  // memory to compare it) the table is fitted and its coefficients are kept for no table.
  uint64_t version = 0;
  try {
    version = shading_table_version(table);
  } catch (const std::bad_alloc&) {
    version = 0;
  }
  if (!buf->fitted || version == 0 || buf->fitted_table != version) {
    for (int ch = 0; ch < 4; ++ch) {
      for (int k = 0; k < cells; ++k) buf->gain[static_cast<std::size_t>(k)] = gains[ch][k] - 1.0f;
      double c[5] = {};
      jeb_rux_block_utils::fit_ls_polynom_with(c, buf->inverse_normal, buf->radius.get(), buf->gain.get(), cells);
      std::copy_n(c + 1, 4, buf->fitted_coefs[ch]);
    }
    buf->fitted_table = version;
  }
  for (int ch = 0; ch < 4; ++ch) std::copy_n(buf->fitted_coefs[ch], 4, coefs[ch] + 1);
  buf->fitted = version != 0;
}

namespace {

// get_lut_val_linear_interp, inlined into the square-root noise model's level loop. i = trunc(x)
// as an unsigned index, t[n] when i >= n: x between -1 and 0 truncates to 0 and extrapolates the
// first segment, x at -1 or below (a huge index), NaN and x at n or above read t[n].
inline double lut_interp(double x, uint32_t n, const double* t) {
  // n = 0: i = 0 is never below n.
  if (!(x > -1.0) || x >= static_cast<double>(n) || n == 0) return t[n];
  const uint32_t i = x > 0.0 ? static_cast<uint32_t>(x) : 0u;
  return t[i] + (x - static_cast<double>(i)) * (t[i + 1] - t[i]);
}

}  // namespace

double get_lut_val_linear_interp(double x, uint32_t n, const double* t) { return lut_interp(x, n, t); }

namespace rux::bnlm {

SqrtNoiseTables sqrt_noise_tables() {
  return SqrtNoiseTables{kSqrtNoiseFineA, kSqrtNoiseFineB, kSqrtNoiseCoarseA, kSqrtNoiseCoarseB, kSqrtNoiseErf};
}

namespace {

// One level of the model: what the variance of the root needs besides the tables.
struct RootPoint {
  double md, var, sigma, f, mean;
};

// The mean of the root at level m of `row` (and what its variance needs).
inline RootPoint root_mean(const double* row, int m, const SqrtNoiseTables& t) {
  RootPoint r;
  r.md = m;
  const double md = r.md;
  r.var = row[0] * md * md + row[1] * md + row[2];
  if (!(r.var > 1e-8)) {
    r.sigma = 1e-4;
    r.var = 1e-8;
  } else {
    r.sigma = std::sqrt(r.var);
  }
  r.f = 0.5 * md / r.sigma;
  double a;
  double bb;
  if (r.f < 1.0) {
    a = ::lut_interp(10000.0 * r.f, 10000, t.fine_a);
    bb = ::lut_interp(10000.0 * r.f, 10000, t.fine_b);
  } else {
    a = ::lut_interp(100.0 * r.f, 10000, t.coarse_a);
    bb = ::lut_interp(100.0 * r.f, 10000, t.coarse_b);
  }
  const double denominator = std::sqrt(md) * 10.026513098524001 * r.sigma;
  const double k = denominator > 1e-8 ? 3.141592653589793 / denominator : 314159265.35897928;
  r.mean = ((2.0 * r.var + md * md) * bb + md * md * a) * k;
  return r;
}

// The variance of the root at a level, 0 when not above 0.
inline double root_variance(const RootPoint& r, const SqrtNoiseTables& t) {
  const double md = r.md;
  const double c = ::lut_interp(100.0 * r.f, 500, t.erf);
  const double variance = (2.5066282746310002 * md * (c + 1.0) + 2.0 * std::exp(-(md * md) / (2.0 * r.var)) * r.sigma) /
                              5.0132565492620005 -
                          r.mean * r.mean;
  return variance > 0.0 ? variance : 0.0;
}

}  // namespace

}  // namespace rux::bnlm

double sqrt_nm_calc(const double (&nm)[4][3], const int32_t (&ranges)[4][2], int32_t scale, double gain, double* out) {
  const SqrtNoiseTables t = sqrt_noise_tables();
  int s = 0;
  int32_t p = 0;
  int b = 0;
  double e_prev = 0.0;
  // The variance of a level is needed only where the grid is filled: at that level and the one
  // before it. It is worked out then, from the previous level kept as it was.
  RootPoint prev{};
  double v_prev = 0.0;
  bool v_prev_known = true;
  double largest = 0.0;
  for (int m = 1; m < 32768; ++m) {
    if (m > ranges[s][1] && s < 3) ++s;
    const RootPoint cur = root_mean(nm[s], m, t);
    double e = cur.mean * static_cast<double>(scale);
    int32_t end;
    if (!(e > 0.0)) {
      e = 0.0;
      end = 0;
    } else {
      end = e >= 65535.0 ? 65535 : static_cast<int32_t>(e);
    }
    if (p <= end) {
      const double variance = root_variance(cur, t);
      if (!v_prev_known) v_prev = root_variance(prev, t);
      for (int32_t q = p; q <= end; q += 64) {
        const double value =
            m == 1 ? gain * variance : gain * (v_prev + (q - e_prev) * (variance - v_prev) / (e - e_prev));
        out[q / 64] = value;
        largest = std::max(largest, value);
        b = q / 64;
      }
      p = p + ((end - p) & ~63) + 64;
      v_prev = variance;
      v_prev_known = true;
    } else {
      v_prev_known = false;
    }
    prev = cur;
    e_prev = e;
    if (b > 1022 || p > 65534) break;
  }
  for (int i = b + 1; i < 1024; ++i) out[i] = out[b];
  return largest;
}

namespace rux::bnlm {

namespace {

int pl_decomp(const double* v, int n, int step, double tol, int max_points, int32_t* x, int32_t* y, int32_t* slope,
              int shift, LineErrorCache* cache) {
  if (n < 1 || max_points < 2) return -1;
  bool flat = true;
  int j1 = 0;
  for (int j = 0; j < n; ++j) {
    if (!(std::fabs(v[j] - v[0]) < tol)) {
      flat = false;
      j1 = j;
      break;
    }
  }
  if (n == 1 || flat) return flat_unit(n, step, v[0], x, y, slope);
  // Only a tolerance that is not positive (or NaN) leaves the first sample off itself; the first
  // knot would then sit before the samples.
  if (j1 == 0) return -1;
  int i1 = -1;
  for (int i = n - 2; i >= 0; --i) {
    if (std::fabs(v[i] - v[n - 1]) >= tol) {
      i1 = i;
      break;
    }
  }
  if (i1 < 0 || j1 - 1 >= i1) return flat_unit(n, step, v[n - 1], x, y, slope);

  int idx[kMaxKnots];
  std::fill_n(idx, kMaxKnots, -1);
  idx[0] = j1 - 1;
  const int high = i1 + 1;
  const int last = std::min(high, n - 2);
  int count = kMaxKnots - 1;
  for (int c = 1; c < kMaxKnots; ++c) {
    // A knot past the last allowed one: however the curve ends, the unit has too many knots.
    if (c >= max_points) return -1;
    const int s = idx[c - 1];
    int lo = s;
    int hi = high;
    int mid = s;
    // The errors e1 = err(s, mid) and e2 = err(s, mid + 1) as their comparisons with tol; they
    // start at 2 tol and 0. With a cache, tol is a number and an error never is, so "at most
    // tol" is "not above tol".
    bool e1_above = 2.0 * tol > tol;
    bool e1_at_most = 2.0 * tol <= tol;
    bool e2_above = 0.0 > tol;
    bool e2_at_most = 0.0 <= tol;
    int knot;
    for (;;) {
      if (e1_at_most && e2_above) {
        knot = mid + 1;
        break;
      }
      if (hi - lo <= 1) {
        knot = (e2_above || mid == i1) ? mid + 1 : mid + 2;
        break;
      }
      mid = (lo + hi) / 2;
      if (cache != nullptr) {
        e1_above = line_error_above(*cache, v, s, mid, step, shift, tol);
        e1_at_most = !e1_above;
      } else {
        const double e1 = line_error(v, s, mid, step, shift);
        e1_above = e1 > tol;
        e1_at_most = e1 <= tol;
      }
      if (e1_above) {
        hi = mid;
        e2_above = 0.0 > tol;
        e2_at_most = 0.0 <= tol;
        continue;
      }
      if (cache != nullptr) {
        e2_above = line_error_above(*cache, v, s, mid + 1, step, shift, tol);
        e2_at_most = !e2_above;
      } else {
        const double e2 = line_error(v, s, mid + 1, step, shift);
        e2_above = e2 > tol;
        e2_at_most = e2 <= tol;
      }
      if (e2_at_most) lo = mid;
    }
    idx[c] = std::min(knot, n - 1);
    if (idx[c] >= last) {
      count = c;
      break;
    }
  }
  if (count >= max_points) return -1;
  if (idx[count] == n - 2) idx[count] = n - 1;

  const double unit = std::ldexp(1.0, shift);
  const auto position = [&](int i) { return i >= n - 1 ? wrap_sub(wrap_mul(n, step), 1) : wrap_mul(step, i); };
  for (int c = 0; c < count; ++c) {
    x[c] = position(idx[c]);
    const int32_t y0 = round_half_away(v[idx[c]]);
    const int32_t y1 = round_half_away(v[idx[c + 1]]);
    y[c] = y0;
    slope[c] = round_half_away(static_cast<double>(y1 - y0) / (static_cast<double>(idx[c + 1] - idx[c]) * step) * unit);
  }
  x[count] = position(idx[count]);
  return count + 1;
}

}  // namespace

}  // namespace rux::bnlm

int PLDecomp(const double* v, int n, int step, double tol, int max_points, int32_t* x, int32_t* y, int32_t* slope,
             int shift) {
  return pl_decomp(v, n, step, tol, max_points, x, y, slope, shift, nullptr);
}

void FitFunc2CFU(double* v, int n, int step, int max_points, int32_t* x, int32_t* y, int32_t* slope, int shift,
                 int value_bits) {
  const double cap = std::ldexp(1.0, std::clamp(value_bits, 0, 62)) - 1.0;
  for (int i = 0; i < n; ++i) {
    if (!(v[i] <= cap)) v[i] = cap;
  }
  // The line errors kept while the tolerance is searched spare their scans, nothing more: without
  // memory for them each error is computed when asked for, to the same unit.
  LineErrorCache* const cache = this_thread_object_if_any<LineErrorCache>();
  if (cache != nullptr) ++cache->current;
  int points = pl_decomp(v, n, step, 100.0, max_points, x, y, slope, shift, cache);
  if (points == -1) {
    for (int i = 0; i < max_points; ++i) x[i] = i;
    for (int i = 0; i + 1 < max_points; ++i) y[i] = slope[i] = 0;
    return;
  }
  const int fine = pl_decomp(v, n, step, 0.5, max_points, x, y, slope, shift, cache);
  if (fine != -1) {
    points = fine;
  } else {
    // The finest tolerance that fits, to within 0.001; each success refits the unit.
    double lo = 0.5;
    double hi = 100.0;
    for (int iteration = 0; iteration < 64; ++iteration) {
      const double t = (hi + lo) * 0.5;
      const int p = pl_decomp(v, n, step, t, max_points, x, y, slope, shift, cache);
      if (p < 1) {
        lo = t;
        continue;
      }
      points = p;
      if (t - lo < 0.001) break;
      hi = t;
    }
  }
  // Padding: the last knot's value completed from the last slope, then repeated with slope 0. (Written
  // as two plain passes: the single loop that reads each slope the step before zeroes it was split
  // by the optimiser into a fill after the sums, which then read slopes left by earlier fits.)
  const int32_t end = wrap_sub(wrap_mul(n, step), 1);
  const int last = points - 1;
  if (last < 1 || points >= max_points) return;
  for (int i = points; i < max_points; ++i) x[i] = std::min(end, wrap_add(x[last], i - last));
  const int32_t completed =
      wrap_add(y[last - 1], shift_right_arith(wrap_mul(wrap_sub(x[last], x[last - 1]), slope[last - 1]), shift));
  for (int i = last; i + 1 < max_points; ++i) {
    y[i] = completed;
    slope[i] = 0;
  }
}

namespace bnlm_utils {

float interpolate(const float* xs, const float* ys, int n, float x) {
  if (n < 2) {
    jeb_log(0, "JEBRUX: ERROR: jeb_rux_bnlm_utils_common interpolate() - num=%d too low, must have at least 2 elements",
            n);
    return 0.0f;
  }
  if (x < xs[0]) return ys[0] + (ys[1] - ys[0]) * (x - xs[0]) / (xs[1] - xs[0]);
  if (x > xs[n - 1]) return ys[n - 1] + (ys[n - 1] - ys[n - 2]) * (x - xs[n - 1]) / (xs[n - 1] - xs[n - 2]);
  int seg = 0;
  for (int i = 0; i + 1 < n; ++i) {
    if (xs[i] <= x && (x < xs[i + 1] || (i + 2 == n && x == xs[n - 1]))) {
      seg = i;
      break;
    }
  }
  if (xs[seg] == xs[seg + 1]) return ys[seg];
  return ys[seg] + (x - xs[seg]) * (ys[seg + 1] - ys[seg]) / (xs[seg + 1] - xs[seg]);
}

void calculate_etr(int32_t* count, float* ratios, const rux::jeb_rux_algo_exposure_parameters_t& exposure) {
  if (ratios == nullptr) return;
  const int n = exposure.num_of_exposures;
  if (n < 2 || n > 4) {
    if (count != nullptr) *count = 0;
    ratios[0] = 1.0f;
    return;
  }
  if (count != nullptr) *count = n - 1;
  int32_t t[4];
  std::copy_n(exposure.exposure_times, n, t);
  std::sort(t, t + n);
  for (int i = 0; i + 1 < n; ++i) ratios[i] = static_cast<float>(t[i + 1]) / static_cast<float>(t[0]);
  ratios[n - 1] = 1.0f;
}

void measure_thr_2_bnlm_measure_cfu(int32_t t1, int32_t t2, int32_t* x, int32_t* y, int32_t* slope) {
  using rux::numeric::wrap_add;
  if (t2 == 0) {
    const int32_t level = t1 == 0 ? 64 : 0;
    for (int i = 0; i < 4; ++i) x[i] = i;
    for (int i = 0; i < 3; ++i) {
      y[i] = level;
      slope[i] = 0;
    }
    return;
  }
  const int32_t q = ((t2 >> 1) + 4096) / t2;
  if (t1 == 0) {
    const int32_t xs[4] = {0, t2, wrap_add(t2, 1), wrap_add(t2, 2)};
    const int32_t ys[3] = {0, 64, 64};
    const int32_t ss[3] = {q, 0, 0};
    std::copy_n(xs, 4, x);
    std::copy_n(ys, 3, y);
    std::copy_n(ss, 3, slope);
    return;
  }
  const int32_t end = wrap_add(t1, t2);
  const int32_t xs[4] = {wrap_add(t1, -1), t1, end, wrap_add(end, 1)};
  const int32_t ys[3] = {0, 0, 64};
  const int32_t ss[3] = {0, q, 0};
  std::copy_n(xs, 4, x);
  std::copy_n(ys, 3, y);
  std::copy_n(ss, 3, slope);
}

}  // namespace bnlm_utils
