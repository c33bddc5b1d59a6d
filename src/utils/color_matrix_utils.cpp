// Colour, white-balance and small matrix routines of the block utilities.
#include "utils/color_matrix_utils.h"

#include <cmath>
#include <cstring>

#include "platform/jeb_log.h"
#include "rux/utils/cfa_pattern.h"
#include "rux/utils/invert_3x3_matrix.h"

namespace jeb_rux_block_utils {
namespace {

// Q15 scale: 32768 stands for 1.0, so a weight of 16384 reads as 0.5.
constexpr float kQ15 = 32768.0f;

// A Q15 coefficient as a float.
float from_q15(int v) { return static_cast<float>(v) / kQ15; }

// Cofactor expansion along the first row; calc_linear_rgb2yuv_coefs treats an absolute value of at
// most 1e-6 as near-singular.
float det3x3(const float* m) {
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Q12 gain channel: trunc(gain * 4096) held to 4096..65535. A product outside the int range
// (NaN included) has no truncated value and counts as no gain.
int gain_channel(float gain) {
  const float q12 = gain * 4096.0f;
  // Written as a negated range test so that NaN, which fails both comparisons, also takes the 4096
  // path; casting an out-of-range float to int would be undefined behaviour.
  if (!(q12 >= -2147483648.0f && q12 < 2147483648.0f)) return 4096;
  // For example gain 1.5 gives 6144; 0.5 gives 2048, raised to 4096; 20 gives 81920, cut to 65535.
  int v = static_cast<int>(q12);
  if (v < 4096) v = 4096;
  if (v > 65535) v = 65535;
  return v;
}

// out[i][j] = a[i][0] b[0][j] + a[i][1] b[1][j] + a[i][2] b[2][j], summed in Acc.
template <typename Acc, typename Out, typename A, typename B>
void multiply(Out* out, const A* a, const B* b) {
  // Each operand is converted to Acc before the multiply, so a double operand makes every product
  // and sum double and only the final store rounds to Out.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Acc sum = static_cast<Acc>(a[3 * i]) * static_cast<Acc>(b[j]) +
                      static_cast<Acc>(a[3 * i + 1]) * static_cast<Acc>(b[3 + j]) +
                      static_cast<Acc>(a[3 * i + 2]) * static_cast<Acc>(b[6 + j]);
      out[3 * i + j] = static_cast<Out>(sum);
    }
  }
}

}  // namespace

// The row vector of the three Q15 weights times m: with weights (32768, 0, 0) the result is row 0
// of m.
void calc_luma_coef(const int* luma_coefs, const float* m, float* out) {
  for (int j = 0; j < 3; ++j) {
    out[j] = from_q15(luma_coefs[0]) * m[j] + from_q15(luma_coefs[1]) * m[3 + j] + from_q15(luma_coefs[2]) * m[6 + j];
  }
}

// Mirrors the mode test of calc_linear_rgb2yuv_coefs (mode not 2, then neither 0 nor 1, with the
// determinant's magnitude above 1e-6); both must change together.
bool linear_rgb2yuv_mode_reported(int mode, const float* ccm) {
  return (mode < 0 || mode > 2) && std::fabs(det3x3(ccm)) > 1e-6;
}

void calc_linear_rgb2yuv_coefs(const int* mode, const int* luma_coefs, const wb_channel_gains* gains,
                               const float* ccm, float* out) {
  // Raw weights with unit divisors are what mode 2, a near-singular ccm and mode 1 without gains
  // all use.
  float y[3] = {from_q15(luma_coefs[0]), from_q15(luma_coefs[1]), from_q15(luma_coefs[2])};
  float d[3] = {1.0f, 1.0f, 1.0f};

  // A near-singular colour matrix makes every mode use the raw weights.
  if (*mode != 2 && std::fabs(det3x3(ccm)) > 1e-6) {
    if (*mode == 0) {
      calc_luma_coef(luma_coefs, ccm, y);
    } else if (*mode == 1) {
      if (gains != nullptr) {
        d[0] = gains->r;
        // The green divisor is the mean of the two green gains; for example 1.0 and 1.2 give 1.1.
        d[1] = (gains->gr + gains->gb) / 2;
        d[2] = gains->b;
      }
    } else {
      // Only the first three outputs are zeroed; out[3..8] keep their old values.
      out[0] = 0.0f;
      out[1] = 0.0f;
      out[2] = 0.0f;
      jeb_log(0,
              "JEBRUX: ERROR: jeb_rux_block_utils::calc_linear_rgb2yuv_coefs ERROR: wrong "
              "'linear_rgb2luma->mode' value, valid range is be between 0-2!");
      return;
    }
  }

  float c[3];
  // For example y = (0.3, 0.6, 0.1) and d = (2, 1, 1) give c = (0.15, 0.6, 0.1) with sum 0.85, so
  // yr comes to about 0.176.
  for (int i = 0; i < 3; ++i) c[i] = (y[i] < 0.0f ? 0.0f : y[i]) / d[i];
  const float sum = c[0] + c[1] + c[2];
  // A zero sum arises when every weight is 0 or negative; k = 1 then leaves the Y row all zero.
  const float k = sum == 0.0f ? 1.0f : 1.0f / sum;
  const float yr = c[0] * k;
  const float yg = c[1] * k;
  const float yb = c[2] * k;
  // With yr + yg + yb = 1 each chroma row sums to 0, so a grey input gives U = V = 0.
  const float rows[9] = {yr, yg, yb, -yr / 2, -yg / 2, (1 - yb) / 2, (1 - yr) / 2, -yg / 2, -yb / 2};
  std::memcpy(out, rows, sizeof rows);
}

void glinear_yuv_nm_mtrx(const wb_channel_gains& gains, const float* m, float* out) {
  // Same green averaging as calc_linear_rgb2yuv_coefs.
  const float diag[3] = {gains.r, (gains.gr + gains.gb) / 2, gains.b};
  float inv[9];
  // The inverse is computed once and shared by all three rows.
  invert_3x3_matrix(m, inv);
  for (int i = 0; i < 3; ++i) {
    float sd[3];  // row i of (m squared) x diag
    for (int k = 0; k < 3; ++k) sd[k] = (m[3 * i + k] * m[3 * i + k]) * diag[k];
    for (int j = 0; j < 3; ++j) out[3 * i + j] = sd[0] * inv[j] + sd[1] * inv[3 + j] + sd[2] * inv[6 + j];
  }
}

void fill_wb_gainch(const wb_channel_gains& gains, int (&out)[8]) {
  // Slots 0, 1, 3 and 4 hold Gr, Gb, B and R; create_wb_ind_mat indexes into this layout.
  const int channels[8] = {gain_channel(gains.gr), gain_channel(gains.gb), 0, gain_channel(gains.b),
                           gain_channel(gains.r),  0,                      0, 0};
  std::memcpy(out, channels, sizeof channels);
}

void create_wb_ind_mat(int (&out)[16]) {
  // Values are slots of fill_wb_gainch (0 Gr, 4 R, 3 B, 1 Gb), giving rows Gr R Gr R and B Gb B
  // Gb, repeated for rows 2 and 3.
  static constexpr int kChannels[16] = {0, 4, 0, 4, 3, 1, 3, 1, 0, 4, 0, 4, 3, 1, 3, 1};
  std::memcpy(out, kChannels, sizeof kChannels);
}

void get_sensor_mode(const vuq_general_data_t* sensor, int* mode) {
  *mode = 1;
  // An order of 128 or more covers the md orders and the 256..263 IR orders alike.
  if (sensor != nullptr && (sensor->color_order >= 128 || is_sensor_multi_exposure(sensor))) *mode = 2;
}

void set_bayer_order_to_grbg(vuq_general_data_t* sensor, jeb_rectangle* crop, bool include_ir) {
  if (sensor == nullptr) return;
  // Taken before anything is changed, so the test and the pattern clear below see the sensor as it
  // came in.
  const bool multi_exposure = is_sensor_multi_exposure(sensor);
  const uint32_t order = sensor->color_order;
  // An md order resets whatever the exposure; a Bayer or IR order resets only on a single-exposure
  // sensor.
  const bool reset = is_md_sensor(order) ||
                     (!multi_exposure && (order <= 3 || (include_ir && is_ir_sensor(order))));
  if (!reset) return;
  sensor->color_order = 0;
  if (crop != nullptr) *crop = jeb_rectangle{0, 0, 0, 0};
  // Clearing the pattern makes it uniform, so is_sensor_multi_exposure reports false afterwards.
  if (is_md_sensor(order) && multi_exposure) std::memset(sensor->sve_pattern, 0, sizeof sensor->sve_pattern);
}

float get_black_level_c_ij(const float* cc, int i, int j) {
  if (cc == nullptr) return 0.0f;
  // Computed in long long so 4 * i cannot overflow int; only the flat index is checked, so (1, -1)
  // reads entry 3 while (0, 16) returns 0.
  const long long index = 4LL * i + j;
  if (index < 0 || index > 15) return 0.0f;
  return cc[index];
}

void circular_matrix_shift_left(int (*m)[4]) {
  // A row {a, b, c, d} becomes {b, c, d, a}.
  for (int r = 0; r < 4; ++r) {
    const int first = m[r][0];
    m[r][0] = m[r][1];
    m[r][1] = m[r][2];
    m[r][2] = m[r][3];
    m[r][3] = first;
  }
}

void circular_matrix_shift_up(int (*m)[4]) {
  int first[4];
  std::memcpy(first, m[0], sizeof first);
  // The three rows are contiguous and overlap their destination, hence memmove; the saved row 0
  // then goes to row 3.
  std::memmove(m[0], m[1], 3 * sizeof first);
  std::memcpy(m[3], first, sizeof first);
}

namespace {
// Double overload of the float helper above with its terms grouped differently; overload
// resolution picks it for double input.
double det3x3(const double* m) {
  return m[0] * (m[4] * m[8] - m[7] * m[5]) + m[1] * (m[5] * m[6] - m[8] * m[3]) + m[2] * (m[3] * m[7] - m[6] * m[4]);
}
// Open interval: a determinant of exactly 1e-8 is accepted.
bool near_zero(double det) { return det > -1e-8 && det < 1e-8; }
}  // namespace

// Same test as inverse3x3, so a caller can tell in advance whether the call will log.
bool inverse3x3_reported(const double* m) { return near_zero(det3x3(m)); }

jeb_err inverse3x3(const double* m, double* out) {
  const double det = det3x3(m);
  if (near_zero(det)) {
    jeb_log(0, "JEBRUX: ERROR: %s: ERROR: determinant is zero", "inverse3x3");
    return JEB_ERR_DATA;
  }
  // Adjugate times 1/det: for diag(2, 4, 5) the determinant is 40 and out[0] = 20 / 40 = 0.5.
  const double s = 1 / det;
  out[0] = (m[4] * m[8] - m[7] * m[5]) * s;
  out[1] = (m[2] * m[7] - m[1] * m[8]) * s;
  out[2] = (m[1] * m[5] - m[2] * m[4]) * s;
  out[3] = (m[5] * m[6] - m[3] * m[8]) * s;
  out[4] = (m[0] * m[8] - m[2] * m[6]) * s;
  out[5] = (m[2] * m[3] - m[0] * m[5]) * s;
  out[6] = (m[3] * m[7] - m[6] * m[4]) * s;
  out[7] = (m[1] * m[6] - m[0] * m[7]) * s;
  out[8] = (m[0] * m[4] - m[1] * m[3]) * s;
  return JEB_ERR_NONE;
}

void inverse4x4(double* out, const double* m) {
  // Cofactors by expansion over 2x2 products, transposed into the adjugate.
  double inv[16];
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

  // First row of m times first column of the adjugate.
  const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  // Only an exactly zero determinant skips the scaling; a tiny nonzero one still scales, giving
  // very large entries.
  if (det != 0) {
    const double s = 1 / det;
    for (double& v : inv) v *= s;
  }
  // All of inv is built from m before `out` is written, so out may be the same array as m.
  std::memcpy(out, inv, sizeof inv);
}

// Overloads whose operands are float or int accumulate in float; any double operand makes the sums
// double.
void mmult3x3(float* out, const float* a, const float* b) { multiply<float>(out, a, b); }
void mmult3x3(float* out, const int* a, const float* b) { multiply<float>(out, a, b); }
void mmult3x3(double* out, const double* a, const double* b) { multiply<double>(out, a, b); }
void mmult3x3(double* out, const float* a, const float* b) { multiply<double>(out, a, b); }
void mmult3x3(float* out, const double* a, const float* b) { multiply<double>(out, a, b); }
void mmult3x3(float* out, const float* a, const double* b) { multiply<double>(out, a, b); }

}  // namespace jeb_rux_block_utils
