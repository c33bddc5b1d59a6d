#include "kernels/nr/bnlm_curve_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/algo/noise_reduction.h"
#include "utils/content_memo.h"
#include "utils/round_and_wrap.h"

namespace rux::bnlm {

namespace {

int32_t bits_of(float v) {
  int32_t i;
  std::memcpy(&i, &v, sizeof i);
  return i;
}
float float_of(int32_t i) {
  float v;
  std::memcpy(&v, &i, sizeof v);
  return v;
}

// log2 of the float with bits i by the mantissa approximation; m is the mantissa as a float in
// [0.5, 1) (bits (i & 0x7FFFFF) | 0x3F000000).
constexpr float fast_log2_of_bits(int32_t i, float m) {
  return static_cast<float>(i) * 1.1920928955078125e-7f - 125.0205f - (0.15479058f * m + 0.953704953f) * m -
         1.07525718f / (m + 0.234492078f);
}

// 2^p by the fast approximation, times 2^23: the bits of the result before their conversion to
// int (p below -126 counts as -126). The truncation of c needs no libm call: c is at least -126,
// and from 2^23 on (as for inf and NaN) c is its own truncation.
constexpr float fast_pow2_scaled(float p) {
  const float c = p < -126.0f ? -126.0f : p;
  const float whole = c < 8388608.0f ? static_cast<float>(static_cast<int32_t>(c)) : c;
  const float w = c - whole + (p < 0.0f ? 1.0f : 0.0f);
  const float r =
      c + 133.864655f - 0.673247278f * w + (103.701187f * w - 327.663208f) / ((w - 12.5588894f) * w + 47.7319183f);
  return r * 8388608.0f;
}

// The float with bits i, for the positive finite values the power table holds (no bit cast in a
// constant expression): the mantissa as an exact float, scaled by powers of two.
constexpr float float_of_positive_bits(int32_t i) {
  const int32_t exponent = (i >> 23) & 0xFF;
  const float fraction = static_cast<float>(i & 0x7FFFFF) * 1.1920928955078125e-7f;  // 2^-23, exact
  float v = exponent == 0 ? fraction : 1.0f + fraction;
  for (int e = exponent == 0 ? 1 : exponent; e > 127; --e) v *= 2.0f;
  for (int e = exponent == 0 ? 1 : exponent; e < 127; ++e) v *= 0.5f;
  return v;
}

// n^0.45 = fast_pow2(0.45 fast_log2(n)) for n = 0 .. 16383, built by the compiler; the bits of n as
// a float (exact below 2^24) and its mantissa come from n directly.
constexpr std::array<float, kPowerTableSize> build_power_table() {
  std::array<float, kPowerTableSize> t{};
  for (int n = 0; n < kPowerTableSize; ++n) {
    int32_t bits = 0;
    if (n > 0) {
      int e = 0;
      while ((n >> (e + 1)) != 0) ++e;
      bits = ((e + 127) << 23) | static_cast<int32_t>((static_cast<uint32_t>(n) << (23 - e)) & 0x7FFFFFu);
    }
    const float m = float_of_positive_bits((bits & 0x7FFFFF) | 0x3F000000);
    // The scaled power lies between 2^29 and 2^31 here: the conversion truncates as trunc_to_int does.
    const float scaled = fast_pow2_scaled(0.45f * fast_log2_of_bits(bits, m));
    t[static_cast<std::size_t>(n)] = float_of_positive_bits(static_cast<int32_t>(static_cast<double>(scaled)));
  }
  return t;
}
constexpr std::array<float, kPowerTableSize> kPowerTable = build_power_table();

// Nearest integer, ties to even (the default rounding mode), saturated to the int range.
int32_t round_even(float x) { return rux::numeric::saturate_to_int(static_cast<double>(std::nearbyint(x))); }

// A sample position as an index of the power table.
int32_t table_index(int32_t x) { return std::clamp(x, 0, kPowerTableSize - 1); }

// The first code, in the order s1 (slowest), s2, s3, f2, f1 (fastest), of every value of the
// three-term form in (0, 1], in units of 2^-14, descending; then the zero row. Built by the
// compiler: the table is constant data, nothing is made at run time.
constexpr std::array<Qnn3Row, kQnn3Rows> build_qnn3() {
  constexpr int kUnit = 16384;
  // For each value, 1 + the position of its first code in the search order (0: not reached).
  std::array<int32_t, kUnit + 1> first{};
  int32_t code = 0;
  for (int s1 = 0; s1 <= 14; ++s1) {
    for (int s2 = 0; s2 <= 14; ++s2) {
      for (int s3 = 0; s3 <= 14; ++s3) {
        for (int f2 = 0; f2 <= 1; ++f2) {
          for (int f1 = 0; f1 <= 1; ++f1) {
            ++code;
            const int u = (kUnit >> s1) + (f1 != 0 ? -1 : 1) * (kUnit >> s2) + (f2 != 0 ? -1 : 1) * (kUnit >> s3);
            if (u <= 0 || u > kUnit || first[static_cast<std::size_t>(u)] != 0) continue;
            first[static_cast<std::size_t>(u)] = code;
          }
        }
      }
    }
  }
  std::array<Qnn3Row, kQnn3Rows> table{};
  int row = 0;
  for (int u = kUnit; u >= 1 && row < kQnn3Rows - 1; --u) {
    const int32_t c = first[static_cast<std::size_t>(u)] - 1;
    if (c < 0) continue;
    table[static_cast<std::size_t>(row++)] =
        Qnn3Row{u / static_cast<double>(kUnit), c % 2, c / 2 % 2, c / 900, c / 60 % 15, c / 4 % 15};
  }
  table[kQnn3Rows - 1] = Qnn3Row{0.0, 0, 1, 14, 14, 14};
  return table;
}

// The same for the two-term form in units of 2^-10, in the order s1 (slowest), s2, f1.
constexpr std::array<Qnn2Row, kQnn2Rows> build_qnn2() {
  constexpr int kUnit = 1024;
  std::array<int32_t, kUnit + 1> first{};
  int32_t code = 0;
  for (int s1 = 0; s1 <= 10; ++s1) {
    for (int s2 = 0; s2 <= 10; ++s2) {
      for (int f1 = 0; f1 <= 1; ++f1) {
        ++code;
        const int u = (kUnit >> s1) + (f1 != 0 ? -1 : 1) * (kUnit >> s2);
        if (u <= 0 || u > kUnit || first[static_cast<std::size_t>(u)] != 0) continue;
        first[static_cast<std::size_t>(u)] = code;
      }
    }
  }
  std::array<Qnn2Row, kQnn2Rows> table{};
  int row = 0;
  for (int u = kUnit; u >= 1 && row < kQnn2Rows - 1; --u) {
    const int32_t c = first[static_cast<std::size_t>(u)] - 1;
    if (c < 0) continue;
    table[static_cast<std::size_t>(row++)] = Qnn2Row{u / static_cast<double>(kUnit), c % 2, c / 22, c / 2 % 11};
  }
  table[kQnn2Rows - 1] = Qnn2Row{0.0, 1, 14, 14};
  return table;
}

constexpr std::array<Qnn3Row, kQnn3Rows> kQnn3Table = build_qnn3();
constexpr std::array<Qnn2Row, kQnn2Rows> kQnn2Table = build_qnn2();

// The nearest row of a descending table: the first row not above y and the one before it; the
// smaller value wins a tie. Rows further away are further from y by at least one table step.
template <typename Row>
int nearest_row(const Row* table, int rows, double y) {
  if (std::isnan(y)) return rows - 1;
  if (std::fabs(table[0].value - y) > 2.0) return -1;
  const Row* end = table + rows;
  const Row* at = std::lower_bound(table, end, y, [](const Row& r, double v) { return r.value > v; });
  if (at == table) return 0;
  if (at == end) return rows - 1;
  const double below = std::fabs(at->value - y);
  const double above = std::fabs((at - 1)->value - y);
  return below > above ? static_cast<int>(at - table) - 1 : static_cast<int>(at - table);
}

// Knots at equal arc length of the sampled curve: the arc lengths, then `knots` - 1 targets.
// Writes knots 0 .. knots - 1 into kx / ky.
void place_knots(BnlmCurveScratch& s, bool normalise, double power, double blend, int knots, int32_t* kx, double* ky) {
  const bool linear_x = std::trunc(power) == 1.0;
  const double x_scale = 1.0 / std::pow(static_cast<double>(s.sample_x[kCurveSamples - 1]), power);
  double ymax = s.curve[0];
  for (int i = 1; i < kCurveSamples; ++i) ymax = std::max(ymax, s.curve[i]);
  const double divisor = normalise ? ymax : 1.0;
  const float fkx = static_cast<float>(x_scale);
  const float fky = static_cast<float>(1.0 / ymax);
  const float* powers = linear_x ? nullptr : power_table();

  s.arc_length[0] = 0.0f;
  for (int i = 1; i < kCurveSamples; ++i) {
    const float dx = linear_x ? static_cast<float>(s.sample_x[i]) - static_cast<float>(s.sample_x[i - 1])
                              : powers[table_index(s.sample_x[i])] - powers[table_index(s.sample_x[i - 1])];
    const float dy = static_cast<float>(s.curve[i]) - static_cast<float>(s.curve[i - 1]);
    const float tx = dx * fkx;
    const float ty = dy * fky;
    s.arc_length[i] = s.arc_length[i - 1] + std::sqrt(tx * tx + ty * ty);
  }

  kx[0] = s.sample_x[0];
  ky[0] = s.curve[0] / divisor;
  const float seg = s.arc_length[kCurveSamples - 1] / static_cast<float>(knots - 1);
  float target = 0.0f;
  int j = 0;
  double prev = s.curve[0];
  for (int k = 1; k < knots; ++k) {
    target = target + seg;
    while (j <= kCurveSamples - 2 && target >= s.arc_length[j + 1]) ++j;
    const int idx = std::min(j, kCurveSamples - 2) + 1;
    kx[k] = s.sample_x[idx];
    ky[k] = (blend * prev + (1.0 - blend) * s.curve[idx]) / divisor;
    prev = s.curve[j];
  }
}

}  // namespace

BnlmCurveScratch& curve_scratch() { return this_thread_object<BnlmCurveScratch>(); }

float fast_pow2(float p) { return float_of(rux::numeric::trunc_to_int(static_cast<double>(fast_pow2_scaled(p)))); }

float fast_log2(float n) {
  const int32_t i = bits_of(n);
  return fast_log2_of_bits(i, float_of((i & 0x7FFFFF) | 0x3F000000));
}

const float* power_table() { return kPowerTable.data(); }

const Qnn3Row* qnn3_table() { return kQnn3Table.data(); }

const Qnn2Row* qnn2_table() { return kQnn2Table.data(); }

int nearest_qnn3_row(double y) { return nearest_row(qnn3_table(), kQnn3Rows, y); }
int nearest_qnn2_row(double y) { return nearest_row(qnn2_table(), kQnn2Rows, y); }

void sample_inverse_noise_curve(BnlmCurveScratch& s, const noise_curve_coeffs& k, const int32_t x_range[2],
                                const rux::jeb_rux_algo_exposure_parameters_t& exposure,
                                const rux::jeb_rux_algo_bnlm_t& bnlm) {
  const float x0 = static_cast<float>(x_range[0]);
  const float step = (static_cast<float>(x_range[1]) - x0) / 1023.0f;
  for (int i = 0; i < kCurveSamples; ++i) {
    const float x = x0 + static_cast<float>(i) * step;
    s.sample_x[i] = round_even(x);
    const float fx = static_cast<float>(s.sample_x[i]);
    s.curve[i] = static_cast<double>(1.0f / std::sqrt(k.a * (fx * fx) + k.b * fx + k.c));
  }
  const float r0 = exposure.exposure_ratios[0];
  float offset = static_cast<float>(bnlm.nm_offset) * std::sqrt(r0) / 32767.0f;
  if (!(offset < 1.0f)) offset = 1.0f;
  if (r0 > 1.0f) {
    for (int i = 0; i < kCurveSamples; ++i) {
      if (s.sample_x[i] > bnlm.nm_th) s.curve[i] = std::clamp(s.curve[i] - static_cast<double>(offset), 0.0, 1.0);
    }
  }
}

void sample_radial_shading_curve(BnlmCurveScratch& s, const radial_curve_params& p) {
  const float step = static_cast<float>(static_cast<int64_t>(p.r_max) - p.r_min) / 1023.0f;
  const float c0 = static_cast<float>(p.c[0]);
  const float c1 = static_cast<float>(p.c[1]);
  const float c2 = static_cast<float>(p.c[2]);
  const float c3 = static_cast<float>(p.c[3]);
  const float c4 = static_cast<float>(p.c[4]);
  const float scale = static_cast<float>(p.scale);
  for (int i = 0; i < kCurveSamples; ++i) {
    const float r = static_cast<float>(p.r_min) + static_cast<float>(i) * step;
    const float r2 = r * r;
    const float poly = c0 + c1 * r + c2 * r2 + c3 * (r2 * r) + c4 * (r2 * r2);
    s.curve[i] = static_cast<double>(1.0f / std::sqrt(std::max(0.0f, scale * poly) + 1.0f));
    s.sample_x[i] = rux::numeric::trunc_to_int(static_cast<double>(r));
  }
}

void sample_gaussian_curve(BnlmCurveScratch& s, int32_t r) {
  const float span = std::min(2.5f * static_cast<float>(r), 16383.0f);
  const float step = span / 1023.0f;
  const float k = static_cast<float>(1.0 / static_cast<double>(r));
  for (int i = 0; i < kCurveSamples; ++i) {
    const float x = static_cast<float>(i) * step;
    s.sample_x[i] = round_even(x);
    const float q = x * k;
    s.curve[i] = static_cast<double>(fast_pow2(-1.44269502f * (q * q)));
  }
}

int calc_alpha_power_func2(int32_t* x, double* y, const jeb_rux_block_utils::arg_alpha_power_t& arg) {
  const double rise = arg.alpha * (1.0 / 1024.0);
  for (int i = 0; i < kCurveSamples; ++i) {
    x[i] = i;
    y[i] = (1.0 - arg.base) / ((arg.alpha + 1.0) - static_cast<double>(i) * rise) + arg.base;
  }
  return 0;
}

void fit_knots_by_arc_length(BnlmCurveScratch& s, bool normalise, double power, double blend) {
  place_knots(s, normalise, power, blend, kKnots12, s.knot_x, s.knot_y);
}

void fit_knots_by_arc_length_10(BnlmCurveScratch& s, int32_t* kx, double* ky) {
  place_knots(s, false, 1.0, 0.0, kKnots10, kx, ky);
}

int calc_qnn_from_points_qnn2(int32_t* v, int32_t* s1, int32_t* s2, int32_t* s3, int32_t* f1, int32_t* f2,
                              double* realised, const int32_t* knot_x, const double* knot_y) {
  const Qnn3Row* table = qnn3_table();
  for (int i = 0; i < kKnots12; ++i) {
    v[i] = knot_x[i] > 0 ? knot_x[i] : 1;
    const int row = nearest_qnn3_row(knot_y[i]);
    // Far from the table: the code of 1.0 (row 0 carries it).
    const Qnn3Row& r = table[row < 0 ? 0 : row];
    s1[i] = r.s1;
    s2[i] = r.s2;
    s3[i] = r.s3;
    f1[i] = r.f1;
    f2[i] = r.f2;
    realised[i] = r.value;
  }
  return 0;
}

int calc_qnn_from_points(int32_t* v, int32_t* s1, int32_t* s2, int32_t* f1, double* realised, const int32_t* knot_x,
                         const double* knot_y) {
  const Qnn2Row* table = qnn2_table();
  for (int i = 0; i < kKnots10; ++i) {
    v[i] = knot_x[i] > 0 ? knot_x[i] : 1;
    const int row = nearest_qnn2_row(knot_y[i]);
    if (row < 0) {
      s1[i] = 1;
      s2[i] = 1;
      f1[i] = 0;
      realised[i] = 1.0;
      continue;
    }
    s1[i] = table[row].s1;
    s2[i] = table[row].s2;
    f1[i] = table[row].f1;
    realised[i] = table[row].value;
  }
  return 0;
}

}  // namespace rux::bnlm
