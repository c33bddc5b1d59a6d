// The formulas of the square-root noise model's constant tables (bnlm_sqrt_noise_tables.h).
#include <cmath>

#include "kernels/nr/bnlm_sqrt_noise_tables.h"

namespace rux::bnlm {

namespace {

// e^-z I_v(z), the exponentially scaled modified Bessel function of the first kind: its power
// series for small z, the asymptotic expansion (every term of which is then far below double
// precision before the series turns) for large z. The series takes log(z / 2) and lgamma(v + 1)
// from the caller.
double scaled_bessel_i(double v, double z, double log_half, double lgamma_v1) {
  if (z < 40.0) {
    const double half = 0.5 * z;
    double term = std::exp(v * log_half - z - lgamma_v1);
    double sum = term;
    const double q = half * half;
    for (int k = 0; k < 1000; ++k) {
      term *= q / ((k + 1.0) * (k + 1.0 + v));
      sum += term;
      if (k > half && term < sum * 1e-18) break;
    }
    return sum;
  }
  const double mu = 4.0 * v * v;
  double term = 1.0;
  double sum = 1.0;
  for (int k = 1; k < 200; ++k) {
    const double odd = 2.0 * k - 1.0;
    const double next = -term * (mu - odd * odd) / (k * 8.0 * z);
    if (std::fabs(next) >= std::fabs(term)) break;
    term = next;
    sum += term;
    if (std::fabs(term) < 1e-18 * std::fabs(sum)) break;
  }
  return sum / std::sqrt(2.0 * 3.141592653589793 * z);
}

// x rounded to 10 significant decimal digits (the nearest double to that decimal), 10^k by the
// standard power function.
double round_10_digits(double x) {
  if (!(x > 0.0)) return x;
  int e = static_cast<int>(std::floor(std::log10(x)));
  double scaled = x * std::pow(10.0, 9 - e);
  if (scaled >= 1e10) {
    ++e;
    scaled = x * std::pow(10.0, 9 - e);
  } else if (scaled < 1e9) {
    --e;
    scaled = x * std::pow(10.0, 9 - e);
  }
  const double digits = std::round(scaled);
  return 9 - e >= 0 ? digits / std::pow(10.0, 9 - e) : digits * std::pow(10.0, e - 9);
}

}  // namespace

SqrtNoiseEntry sqrt_noise_entry(int k, bool fine) {
  // The orders of table A (-1/4, 3/4, 5/4) and table B (1/4).
  const double orders[4] = {-0.25, 0.75, 1.25, 0.25};
  const double f = k == 0 ? std::ldexp(1.0, -52) : k / (fine ? 10000.0 : 100.0);
  const double z = f * f;
  const double log_half = z < 40.0 ? std::log(0.5 * z) : 0.0;
  double i[4];
  for (int o = 0; o < 4; ++o) i[o] = scaled_bessel_i(orders[o], z, log_half, std::lgamma(orders[o] + 1.0));
  const double a = i[0] + i[1] + i[2];
  const double b = i[3];
  return fine ? SqrtNoiseEntry{round_10_digits(a), round_10_digits(b)} : SqrtNoiseEntry{a, b};
}

double sqrt_noise_erf_entry(int k) { return std::erf(std::sqrt(2.0) * k / 100.0); }

}  // namespace rux::bnlm
