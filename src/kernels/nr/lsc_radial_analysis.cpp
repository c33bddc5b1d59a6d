// Radial lens-shading analysis (see the header).
#include <algorithm>
#include <cmath>

#include "kernels/nr/bnlm_noise_model.h"
#include "kernels/nr/radial_scratch.h"
#include "rux/records/algo/shading.h"
#include "rux/utils/lsc_analysis.h"
#include "utils/round_and_wrap.h"

namespace {

using rux::numeric::round_half_away_f;
using rux::numeric::wrap_add;
using rux::numeric::wrap_mul;
using rux::numeric::wrap_sub;

// The mean of the four channels at cell i, in the order the free functions add them.
float cell_gain(const rux::jeb_rux_algo_shading_table_t& t, int i) {
  // The four channels are added as gr, r, b, gb here but as gr, gb, r, b in prep_lsc_table_of, so
  // float rounding can make the two means differ in the last bit.
  return (((t.channel_gr[i] + t.channel_r[i]) + t.channel_b[i]) + t.channel_gb[i]) * 0.25f;
}

// Both analyses: the excess gains are formed twice (once for their maximum, once for the fit) so
// that the points go to the power sums one by one in index order, without scratch arrays of the
// grid's size.
LSC_Analysis_Output analyse(int width, int height, const rux::jeb_rux_algo_shading_table_t* table, bool double_radii) {
  // Only max_shading, the centre, max_radius and poly_coef[1..2] are written; poly_coef[0] stays
  // zero because the fit has no constant term. A null table returns all zeros.
  LSC_Analysis_Output out{};
  if (table == nullptr) return out;
  const int gw = rux::bnlm::shading_grid_side(table->width);
  const int gh = rux::bnlm::shading_grid_side(table->height);
  const int n = gw * gh;

  float centre = 0.0f;
  float max_shading = 0.0f;
  if (n > 0) {
    // The reference is the middle cell: on a 3 x 3 grid that is row 1, column 1, index 4. Only
    // gains above it count as shading.
    centre = cell_gain(*table, (gh >> 1) * gw + (gw >> 1));
    for (int i = 0; i < n; ++i) {
      const float g = cell_gain(*table, i) - centre;
      if (g > 0.0f && g > max_shading) max_shading = g;
    }
  }
  out.max_shading = max_shading;
  // The image centre is floor(width / 2), floor(height / 2). max_radius is the distance to the
  // corner, rounded half up in double mode and half away from zero in float mode.
  out.center_x = rux::numeric::trunc_to_int(std::floor(width * 0.5));
  out.center_y = rux::numeric::trunc_to_int(std::floor(height * 0.5));
  const double corner = std::hypot(static_cast<double>(out.center_x), static_cast<double>(out.center_y));
  out.max_radius = double_radii ? std::trunc(corner + 0.5) : round_half_away_f(static_cast<float>(corner));

  // Dividing by the largest excess normalises the fitted gains to 0..1. When there is no excess,
  // every g below is zero whatever the scale.
  double scale = max_shading != 0.0f ? 1.0 / static_cast<double>(max_shading) : 1.0;
  if (double_radii && !(max_shading > 0.0f)) scale = 0.0;

  double S[4] = {0.0, 0.0, 0.0, 0.0};
  double T[4] = {0.0, 0.0, 0.0, 0.0};
  if (n > 0) {
    // A cell spans ceil(width / gw) pixels. Each cell is placed at its top-left corner, c x
    // cell_w, relative to the image centre.
    const int cell_w = rux::numeric::trunc_to_int(std::ceil(static_cast<float>(width) / static_cast<float>(gw)));
    const int cell_h = rux::numeric::trunc_to_int(std::ceil(static_cast<float>(height) / static_cast<float>(gh)));
    for (int r = 0; r < gh; ++r) {
      const int32_t dy = wrap_sub(wrap_mul(r, cell_h), out.center_y);
      for (int c = 0; c < gw; ++c) {
        const int i = r * gw + c;
        const int32_t dx = wrap_sub(wrap_mul(c, cell_w), out.center_x);
        // The squared distance is formed in wrapping 32-bit arithmetic, so a very large image
        // wraps instead of being undefined.
        const int32_t d2 = wrap_add(wrap_mul(dx, dx), wrap_mul(dy, dy));
        const double radius =
            double_radii ? std::sqrt(static_cast<double>(d2)) : static_cast<double>(std::sqrt(static_cast<float>(d2)));
        const float excess = cell_gain(*table, i) - centre;
        const float g = static_cast<float>(static_cast<double>(excess > 0.0f ? excess : 0.0f) * scale);
        // Points are added to the sums one at a time, in row-major index order.
        Get_Pre_Calc_Powers(S, T, 2, &radius, &g, 1);
      }
    }
  }
  double m[4];
  Get_Moore_Penrose_Powers_N(m, S);
  double inverse[4] = {0.0, 0.0, 0.0, 0.0};
  Get_Inverse_2x2(inverse, m);
  // These are the normal equations [S1 S2; S2 S3] [c1; c2] = [T0; T1] of y = c1 x + c2 x^2. For
  // example, points (1,1) and (2,4) give S = 5, 9, 17 and T = 9, 17. The determinant is 4, so c1 =
  // 0 and c2 = 1.
  out.poly_coef[1] = inverse[0] * T[0] + inverse[2] * T[1];
  out.poly_coef[2] = inverse[1] * T[0] + inverse[3] * T[1];
  return out;
}

}  // namespace

// Adds to S and T rather than resetting them, so calls can be chained. S[0] is never touched. T[k]
// is gathered only while order exceeds k, whereas S[1..3] are always gathered.
void Get_Pre_Calc_Powers(double* S, double* T, int order, const double* x, const float* y, int n) {
  for (int i = 0; i < n; ++i) {
    const double X = x[i];
    const double Y = y[i];
    const double x2 = X * X;
    const double x3 = x2 * X;
    const double x4 = x3 * X;
    if (order >= 1) T[0] += X * Y;
    S[1] += x2;
    if (order >= 2) T[1] += x2 * Y;
    S[2] += x3;
    if (order >= 3) T[2] += x3 * Y;
    S[3] += x4;
    if (order >= 4) T[3] += x4 * Y;
  }
}

void Get_Moore_Penrose_Powers_N(double* m, double* S) {
  m[0] = S[1];
  m[1] = S[2];
  m[2] = S[2];
  m[3] = S[3];
}

// A zero determinant returns false and leaves inverse as the caller set it. Every caller here
// zeroes inverse first, so a singular fit yields zero coefficients.
bool Get_Inverse_2x2(double* inverse, const double* m) {
  const double det = m[0] * m[3] - m[1] * m[2];
  if (det == 0.0) return false;
  const double k = 1.0 / det;
  inverse[0] = m[3] * k;
  inverse[1] = -m[1] * k;
  inverse[2] = -m[2] * k;
  inverse[3] = m[0] * k;
  return true;
}

// The same fit as analyse, over n given points instead of the shading grid.
void Fit_polynomial_curve(double* coef, const double* x, const float* y, int n) {
  double S[4] = {0.0, 0.0, 0.0, 0.0};
  double T[4] = {0.0, 0.0, 0.0, 0.0};
  Get_Pre_Calc_Powers(S, T, 2, x, y, n);
  double m[4];
  Get_Moore_Penrose_Powers_N(m, S);
  // A singular matrix leaves the inverse at zero, so the fit is flat rather than undefined.
  double inverse[4] = {0.0, 0.0, 0.0, 0.0};
  Get_Inverse_2x2(inverse, m);
  coef[1] = inverse[0] * T[0] + inverse[2] * T[1];
  coef[2] = inverse[1] * T[0] + inverse[3] * T[1];
}

// Float radii, with max_radius rounded half away from zero.
LSC_Analysis_Output LSC_Analysis(int width, int height, const rux::jeb_rux_algo_shading_table_t* table) {
  return analyse(width, height, table, false);
}

bool Get_Inverse2x2(double* inverse, const double* m) { return Get_Inverse_2x2(inverse, m); }
void Get_PseudoInverse_Powers_N(double* m, double* S) { Get_Moore_Penrose_Powers_N(m, S); }
void Get_PreCalc_Powers(double* S, double* T, int order, const double* x, const float* y, int n) {
  Get_Pre_Calc_Powers(S, T, order, x, y, n);
}
void Fit_poly_curve(double* coef, const double* x, const float* y, int n) { Fit_polynomial_curve(coef, x, y, n); }
// Double radii, and a zero scale when there is no positive shading.
LSC_Analysis_Output LSC_Analysis_Compute(int width, int height, const rux::jeb_rux_algo_shading_table_t* table) {
  return analyse(width, height, table, true);
}

namespace tnr53x {

// Fits as soon as it is built. x and y must each hold n values, and coef[1..2] are ready once the
// constructor returns.
c_fit_polynomial_curve::c_fit_polynomial_curve(const float* x_in, const float* y_in, int n_in)
    : coef{},
      x(x_in),
      y(y_in),
      n(n_in),
      normal_{},
      rhs_{},
      inverse_{},
      identity_{},
      row0_{},
      row1_{},
      product_{},
      sum_x2_(0.0),
      sum_x3_(0.0),
      sum_x4_(0.0) {
  do_fit();
}

void c_fit_polynomial_curve::do_fit() {
  // Every fit is over this call's samples alone: the sums and the inverse start from zero, so a
  // second call on the same object gives the same coefficients as the first.
  sum_x2_ = 0.0;
  sum_x3_ = 0.0;
  sum_x4_ = 0.0;
  for (double& v : inverse_) v = 0.0;
  double b1 = 0.0;
  double b2 = 0.0;
  for (int i = 0; i < n; ++i) {
    const double X = x[i];
    const double Y = y[i];
    const double x2 = X * X;
    sum_x2_ += x2;
    sum_x3_ += x2 * X;
    sum_x4_ += x2 * X * X;
    b1 += X * Y;
    b2 += x2 * Y;
  }
  normal_[0] = sum_x2_;
  normal_[1] = sum_x3_;
  normal_[2] = sum_x3_;
  normal_[3] = sum_x4_;
  rhs_[0] = b1;
  rhs_[1] = b2;
  const double det = sum_x2_ * sum_x4_ - sum_x3_ * sum_x3_;
  if (det != 0.0) {
    inverse_[0] = sum_x4_ / det;
    inverse_[1] = -sum_x3_ / det;
    inverse_[2] = -sum_x3_ / det;
    inverse_[3] = sum_x2_ / det;
  }
  // identity_[1] and [2] stay zero from the initialiser, so the rows below are just the rows of
  // inverse_. product_ therefore matches Get_Inverse_2x2's coefficients.
  identity_[0] = 1.0;
  identity_[3] = 1.0;
  row0_[0] = inverse_[0] * identity_[0] + inverse_[1] * identity_[2];
  row0_[1] = inverse_[0] * identity_[1] + inverse_[1] * identity_[3];
  row1_[0] = inverse_[2] * identity_[0] + inverse_[3] * identity_[2];
  row1_[1] = inverse_[2] * identity_[1] + inverse_[3] * identity_[3];
  product_[0] = row0_[0] * rhs_[0] + row1_[0] * rhs_[1];
  product_[1] = row0_[1] * rhs_[0] + row1_[1] * rhs_[1];
  coef[1] = product_[0];
  coef[2] = product_[1];
}

namespace {

// The radial table's steps on any object with the members of c_radialcompute: the class itself
// and the kernels' uncleared scratch.
template <typename S>
void prep_lsc_table_of(S& s) {
  const int gw = rux::bnlm::shading_grid_side(s.table->width);
  const int gh = rux::bnlm::shading_grid_side(s.table->height);
  const rux::jeb_rux_algo_shading_table_t& t = *s.table;
  float* lsc = s.lsc;
  // The count grows by gw for each row, ending at gw x gh cells. lsc must hold that many entries.
  s.lsc_count = 0;
  for (int r = 0; r < gh; ++r) {
    for (int c = 0; c < gw; ++c) {
      const int i = r * gw + c;
      lsc[i] = (((t.channel_gr[i] + t.channel_gb[i]) + t.channel_r[i]) + t.channel_b[i]) * 0.25f;
    }
    s.lsc_count += gw;
  }
  // With an empty grid nothing is fitted from it: lsc_max is zero and lsc_count stays zero.
  if (s.lsc_count <= 0) {
    s.lsc_max = 0.0f;
    return;
  }
  // Each cell becomes its excess over the middle cell, clipped at zero. The maximum excess is kept
  // in lsc_max for calculate_lut.
  const float centre = lsc[gw * (gh >> 1) + (gw >> 1)];
  float lsc_max = 0.0f;
  for (int k = 0; k < s.lsc_count; ++k) {
    const float g = lsc[k] - centre;
    lsc[k] = g > 0.0f ? g : 0.0f;
    lsc_max = std::max(lsc_max, lsc[k]);
  }
  s.lsc_max = lsc_max;
  // Scales the excesses to 0..1. An all-flat table is left at zero.
  if (lsc_max > 0.0f) {
    const float inv = 1.0f / lsc_max;
    for (int k = 0; k < s.lsc_count; ++k) lsc[k] *= inv;
  }
}

template <typename S>
void prep_radial_grid_of(S& s) {
  const int gw = rux::bnlm::shading_grid_side(s.table->width);
  const int gh = rux::bnlm::shading_grid_side(s.table->height);
  const jeb_isp_vmo_resolution_info& res = *s.resolution;
  // The radius is measured over the cropped input: the width minus the left and right crops, and
  // likewise for the height.
  const int32_t w = wrap_sub(res.input_width, wrap_add(res.input_crop.left, res.input_crop.right));
  const int32_t h = wrap_sub(res.input_height, wrap_add(res.input_crop.top, res.input_crop.bottom));
  s.half_width = w >> 1;
  s.half_height = h >> 1;
  if (gh > 0 && gw > 0) {
    const float dx = static_cast<float>(w) / static_cast<float>(gw);
    const float dy = static_cast<float>(h) / static_cast<float>(gh);
    // Cells start at the top-left corner, minus half the size. Positions grow by repeated float
    // addition of the cell size, so rounding builds up along a row.
    float yy = static_cast<float>(-s.half_height);
    for (int r = 0; r < gh; ++r) {
      float xx = static_cast<float>(-s.half_width);
      for (int c = 0; c < gw; ++c) {
        s.radius[r * gw + c] = std::hypot(xx, yy);
        xx += dx;
      }
      yy += dy;
    }
  }
  // radius[0] is the top-left corner's distance from the centre. With an empty grid it is whatever
  // radius[0] held before, which start and the constructor set to zero.
  s.corner_radius = s.radius[0];
}

template <typename S>
int calculate_lut_of(S& s, int strength) {
  // The order matters: the fit reads lsc_count and the normalised lsc from the first step and
  // radius from the second.
  prep_lsc_table_of(s);
  prep_radial_grid_of(s);
  const tnr53x::c_fit_polynomial_curve fit(s.radius, s.lsc, s.lsc_count);
  // The centre in 16-pixel units. For example, half sizes of 2000 and 1500 give 125 and 94, so f =
  // 24461 and lut_shift = ceil(14.58) - 7 = 8.
  s.center_x16 = round_half_away_f(static_cast<float>(s.half_width) * 0.0625f);
  s.center_y16 = round_half_away_f(static_cast<float>(s.half_height) * 0.0625f);
  const float cx = static_cast<float>(s.center_x16);
  const float cy = static_cast<float>(s.center_y16);
  const float f = cx * cx + cy * cy;
  // log2 of 0 is -inf: the saturated shift is then negative like any too-small image.
  s.lut_shift = rux::numeric::saturate_to_int(static_cast<double>(std::ceil(std::log2(f))) - 7.0);
  // A shift below zero means f <= 64. The LUT is then left as it was and -1 is returned.
  if (s.lut_shift < 0) return -1;
  // Entry i stands for squared radius i x f / 128 in 16-pixel units, so entry 128 would reach the
  // centre's distance.
  const float step = f * 0.0078125f;
  for (int i = 0; i < 128; ++i) {
    const double r = static_cast<double>(std::sqrt(static_cast<float>(i) * step) * 16.0f);
    float e = static_cast<float>(r * fit.coef[2] * r + r * fit.coef[1]);
    if (e < 0.0f) e = 0.0f;
    // The gain is 256 / (1 + fitted excess x strength x lsc_max / 255). For example, an excess of
    // 1 with strength 255 and lsc_max 0.5 gives 256 / 1.5 = 171. Strength 0 gives 256.
    const float d = e * static_cast<float>(strength) * s.lsc_max / 255.0f + 1.0f;
    s.lut[i] = round_half_away_f(256.0f / d);
  }
  return 0;
}

}  // namespace

// Only the addresses of table and resolution are kept, so both must outlive the object.
c_radialcompute::c_radialcompute(const rux::jeb_rux_algo_shading_table_t& table_in,
                                 const jeb_isp_vmo_resolution_info& resolution_in)
    : center_x16(0),
      center_y16(0),
      lut_shift(0),
      lut{},
      table(&table_in),
      resolution(&resolution_in),
      radius{},
      lsc{},
      lsc_count(0),
      corner_radius(0.0f),
      lsc_max(0.0f),
      half_width(0),
      half_height(0) {}

void c_radialcompute::prep_lsc_table() { prep_lsc_table_of(*this); }

void c_radialcompute::prep_radial_grid() { prep_radial_grid_of(*this); }

int c_radialcompute::calculate_lut(int strength) { return calculate_lut_of(*this, strength); }

// Prepares scratch for calculate_lut without clearing radius or lsc: both are filled before they
// are read.
void RadialScratch::start(const rux::jeb_rux_algo_shading_table_t& table_in,
                          const jeb_isp_vmo_resolution_info& resolution_in) {
  center_x16 = 0;
  center_y16 = 0;
  lut_shift = 0;
  for (int& v : lut) v = 0;
  table = &table_in;
  resolution = &resolution_in;
  // Clearing radius[0] alone is enough: it is the only entry read when the grid is empty, as
  // corner_radius.
  radius[0] = 0.0f;
  lsc_count = 0;
  corner_radius = 0.0f;
  lsc_max = 0.0f;
  half_width = 0;
  half_height = 0;
}

// s must have been prepared by start, which supplies the table and resolution it reads.
int calculate_lut(RadialScratch& s, int strength) { return calculate_lut_of(s, strength); }

}  // namespace tnr53x
