// Filters, polynomial fit and scaling ratio of the block utilities.
#include "utils/filter_utils.h"

#include <cmath>

#include "utils/color_matrix_utils.h"
#include "utils/round_and_wrap.h"

namespace jeb_rux_block_utils {
namespace {

// The weights are symmetric about the centre, so each axis needs only its first half, rounded up:
// a side of 5 needs 3 weights.
constexpr int kGaussianHalf = (kGaussianMaxSide + 1) / 2;

// Weights of one axis of length n: expf((i - (n - 1) / 2)^2 * k) for i = 0 .. ceil(n / 2) - 1.
void axis_weights(int n, float k, float (&w)[kGaussianHalf]) {
  // k is negative, so the weights shrink away from the centre. For n = 4 the centre is 1.5, and i
  // = 0 and 1 give distances -1.5 and -0.5.
  const float centre = static_cast<float>(n - 1) / 2.0f;
  for (int i = 0; i < (n + 1) / 2; ++i) {
    const float d = static_cast<float>(i) - centre;
    w[i] = std::exp(d * d * k);
  }
}

}  // namespace

// Fills out[rows * cols] with the product of a row weight and a column weight, then scales the sum
// to 1. A side outside 1..kGaussianMaxSide leaves out unwritten.
void gaussian_filter(int rows, int cols, float sigma, float* out) {
  if (rows < 1 || cols < 1 || rows > kGaussianMaxSide || cols > kGaussianMaxSide) return;

  // Without a usable sigma every weight off the exact centre vanishes.
  const float k = sigma > 1e-12 ? -1.0f / (sigma * (sigma + sigma)) : -5e23f;
  float row_w[kGaussianHalf];
  float col_w[kGaussianHalf];
  axis_weights(rows, k, row_w);
  axis_weights(cols, k, col_w);

  double sum = 0;
  for (int r = 0; r < rows; ++r) {
    // The index is mirrored into the first half, so r and rows - 1 - r share a weight: with rows =
    // 5, r = 3 reads row_w[1].
    const int rr = r < rows - 1 - r ? r : rows - 1 - r;
    for (int c = 0; c < cols; ++c) {
      const int cc = c < cols - 1 - c ? c : cols - 1 - c;
      out[r * cols + c] = row_w[rr] * col_w[cc];
      sum += out[r * cols + c];
    }
  }
  // An even side with the huge negative k has no sample at the centre, so every weight underflows
  // to 0. A scale of 1 then keeps the zeros instead of dividing by zero.
  const double scale = sum == 0 ? 1.0 : 1.0 / sum;
  for (int i = 0; i < rows * cols; ++i) out[i] = static_cast<float>(out[i] * scale);
}

// The rounding error goes into the first largest tap. With taps 0.25, 0.5, 0.25 and a total of 10,
// rounding gives 3, 5, 3 (sum 11), so the middle tap becomes 4. With no positive tap, index 0
// takes the error.
void norm_filt_fp(const float* taps, int count, int total, int* out) {
  if (count <= 0) return;
  int32_t sum = 0;
  int largest = 0;
  int largest_at = 0;
  for (int i = 0; i < count; ++i) {
    const int v = rux::numeric::round_half_away_f(taps[i] * static_cast<float>(total));
    out[i] = v;
    sum = rux::numeric::wrap_add(sum, v);
    if (v > largest) {
      largest = v;
      largest_at = i;
    }
  }
  out[largest_at] = rux::numeric::wrap_add(out[largest_at], rux::numeric::wrap_sub(total, sum));
}

namespace {

// The inverse of the normal matrix of the sums of powers s[2..8].
void normal_inverse(const double (&s)[9], double (&inv)[16]) {
  // These are the normal equations of y ≈ c1 x + c2 x^2 + c3 x^3 + c4 x^4 with no constant term:
  // entry (a, b) is the sum of x^(a+b). coef[0] is never written.
  const double normal[16] = {s[2], s[3], s[4], s[5], s[3], s[4], s[5], s[6],
                             s[4], s[5], s[6], s[7], s[5], s[6], s[7], s[8]};
  inverse4x4(inv, normal);
}

// coef[1..4] from the inverse and the sums t[1..4] of x^a y.
void apply_inverse(const double (&inv)[16], const double (&t)[5], double* coef) {
  for (int a = 0; a < 4; ++a) {
    coef[a + 1] = inv[4 * a] * t[1] + inv[4 * a + 1] * t[2] + inv[4 * a + 2] * t[3] + inv[4 * a + 3] * t[4];
  }
}

}  // namespace

void ls_polynom_sums::add(double x, float y) {
  const double yi = y;
  double p = x;
  // One running power p = x^a feeds both sums: s collects x^2..x^8 and t collects x^1..x^4 times
  // y.
  for (int a = 1; a <= 8; ++a) {
    if (a >= 2) s[a] += p;
    if (a <= 4) t[a] += p * yi;
    p *= x;
  }
}

void ls_polynom_sums::solve(double* coef) const {
  double inv[16];
  normal_inverse(s, inv);
  apply_inverse(inv, t, coef);
}

// The inverse depends on x alone, so several y series over the same x can share it through
// fit_ls_polynom_with.
void ls_polynom_inverse_normal(const double* x, int n, double (&inv)[16]) {
  double s[9] = {};  // s[k] = sum of x^k, k = 2 .. 8
  for (int i = 0; i < n; ++i) {
    double p = x[i];
    for (int a = 1; a <= 8; ++a) {
      if (a >= 2) s[a] += p;
      p *= x[i];
    }
  }
  normal_inverse(s, inv);
}

void fit_ls_polynom_with(double* coef, const double (&inv)[16], const double* x, const float* y, int n) {
  double t[5] = {};  // t[a] = sum of x^a y, a = 1 .. 4
  for (int i = 0; i < n; ++i) {
    const double yi = y[i];
    double p = x[i];
    for (int a = 1; a <= 4; ++a) {
      t[a] += p * yi;
      p *= x[i];
    }
  }
  apply_inverse(inv, t, coef);
}

void fit_ls_polynom(double* coef, const double* x, const float* y, int n) {
  ls_polynom_sums sums;
  for (int i = 0; i < n; ++i) sums.add(x[i], y[i]);
  sums.solve(coef);
}

void calc_scaling_ratio(const jeb_isp_vmo_run_kernels* run_kernel, scaling_ratio_params* out) {
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) return;
  const jeb_isp_vmo_resolution_info& h = *run_kernel->resolution_history;
  using rux::numeric::wrap_sub;
  const int cropped_w = wrap_sub(wrap_sub(h.input_width, h.input_crop.left), h.input_crop.right);
  const int cropped_h = wrap_sub(wrap_sub(h.input_height, h.input_crop.top), h.input_crop.bottom);
  // A ratio is output size over input size less its crops: an input 4000 wide with no crop, scaled
  // to an output 2000 wide, gives 0.5.
  out->ratio_x = static_cast<float>(h.output_width) / static_cast<float>(cropped_w);
  out->ratio_y = static_cast<float>(h.output_height) / static_cast<float>(cropped_h);
  out->ratio_mean = (out->ratio_x + out->ratio_y) * 0.5f;
}

}  // namespace jeb_rux_block_utils
