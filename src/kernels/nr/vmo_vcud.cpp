// Chroma denoise (vmo_vcud): a joint bilateral filter on chroma guided by luma. The noise levels
// from tuning are scaled by the frame's YUV noise matrix, the manual noise control sets the
// strength of the spatial low-pass, and the radial noise curve follows the lens-shading analysis.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "kernels/nr/xnr4_common.h"
#include "platform/jeb_log.h"
#include "records/tables/yuv_nr_tables.h"
#include "rux/kernels/nr_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/noise_reduction.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/yuv_nr.h"
#include "utils/blocks_utils.h"
#include "utils/round_and_wrap.h"

namespace {

using Record = jeb_rux_isp_vmo_vcud_t;
using rux::numeric::round_half_away_f;
namespace tables = rux::yuv_nr_tables;

constexpr int32_t kPsdivLcsY[11] = {255, 244, 231, 220, 208, 197, 186, 176, 166, 156, 146};
constexpr int32_t kPsdivLcsSlopes[11] = {-975, -882, -796, -716, -643, -575, -513, -456, -404, -356, -313};

struct manual_power_vmo_vcud {
  float power;
  int32_t lcs_th_black;
  int32_t lcs_th_white;
};

// The filter strength and the two thresholds under the manual offset (-128..127, 1/128 steps).
void apply_manual_denoise_power(const rux::jeb_rux_algo_vmo_vcud_t* tuning, int offset, manual_power_vmo_vcud& mp) {
  const float x = static_cast<float>(tuning->hf_chroma_power) / 32768.0f + static_cast<float>(offset) * 0.0078125f;
  mp.power = x <= 0.0f ? 0.0f : std::min(x, 1.0f);
  mp.lcs_th_black = tuning->lcs_th_for_black;
  mp.lcs_th_white = tuning->lcs_th_for_white;
  if (offset < 0) {
    mp.lcs_th_black = static_cast<int32_t>(std::clamp<int64_t>(int64_t{mp.lcs_th_black} + 2 * offset, 0, 255));
    mp.lcs_th_white = static_cast<int32_t>(std::clamp<int64_t>(int64_t{mp.lcs_th_white} + 2 * offset, 0, 255));
  }
}

template <std::size_t N>
void copy_table(const int32_t (&from)[N], int32_t (&to)[N]) {
  std::copy(from, from + N, to);
}

// The radial curve needs a history whose cropped spans and input sizes give a positive corner
// radius; anything less counts as no history.
bool usable_history(const jeb_isp_vmo_resolution_info& h) {
  const int64_t cw = int64_t{h.input_width} - h.input_crop.left - h.input_crop.right;
  const int64_t ch = int64_t{h.input_height} - h.input_crop.top - h.input_crop.bottom;
  return h.input_width > 1 && h.input_height > 1 && cw > 0 && ch > 0 && h.output_width > 0 && h.output_height > 0;
}

void clear_radial(Record* record) {
  record->rad_en = 0;
  record->rad_x_reset = 0;
  record->rad_y_reset = 0;
  record->rad_nf = 0;
  record->rad_inv_r2 = 0;
  std::fill(std::begin(record->cu_radial_x_points), std::end(record->cu_radial_x_points), 0);
  std::fill(std::begin(record->cu_radial_y_points), std::end(record->cu_radial_y_points), 0);
  std::fill(std::begin(record->cu_radial_slopes), std::end(record->cu_radial_slopes), 0);
}

// The optical centre relative to the output origin and the radial noise curve: six knots over the
// squared radius up to the farthest corner, the shading polynomial at each in Q8.
void write_radial(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_vcud_t* tuning,
                  const rux::jeb_rux_algo_lsca_results_vcud_t& lsca, Record* record) {
  const jeb_isp_vmo_resolution_info& h = *run_kernel->resolution_history;
  const int32_t half_w = h.input_width >> 1;
  const int32_t half_h = h.input_height >> 1;
  const float hw = static_cast<float>(half_w);
  const float hh = static_cast<float>(half_h);
  jeb_rux_block_utils::scaling_ratio_params ratio{};
  jeb_rux_block_utils::calc_scaling_ratio(run_kernel, &ratio);
  const int32_t x_reset = round_half_away_f((static_cast<float>(h.input_crop.left) - hw) * ratio.ratio_mean);
  const int32_t y_reset = round_half_away_f((static_cast<float>(h.input_crop.top) - hh) * ratio.ratio_mean);
  record->rad_x_reset = x_reset;
  record->rad_y_reset = y_reset;
  record->rad_x2_reset = rux::numeric::saturate_to_int(int64_t{x_reset} * x_reset);
  record->rad_y2_reset = rux::numeric::saturate_to_int(int64_t{y_reset} * y_reset);
  record->rad_en = 1;

  const int64_t p = std::max<int64_t>(int64_t{h.input_width} - half_w, half_w);
  const int64_t q = std::max<int64_t>(int64_t{h.input_height} - half_h, half_h);
  const float cw = static_cast<float>(int64_t{h.input_width} - h.input_crop.left - h.input_crop.right);
  const float ch = static_cast<float>(int64_t{h.input_height} - h.input_crop.top - h.input_crop.bottom);
  const float k = (static_cast<float>(h.output_width) / cw + static_cast<float>(h.output_height) / ch) * 0.5f;
  const float d = static_cast<float>(p * p + q * q) * (k * k);  // squared corner radius, output pixels

  // 127 d / 128 taken as d x 127/128 and 2^(23 + nf) / d as 2^(23 + nf) x (1 / d): the same floats,
  // but finite for every d (below 2^124 from the int sizes), so e stays below 108 and 2^(8 + nf)
  // within the float range.
  const float e = std::floor(std::log2(d * 0.9921875f)) - 16.0f;
  const int32_t nf = e > 0.0f ? static_cast<int32_t>(e) : 0;
  record->rad_nf = nf;
  record->rad_inv_r2 = round_half_away_f(std::ldexp(1.0f / d, 23 + nf));
  const float a = std::ldexp(1.0f, 8 + nf);

  const float z = d / a;
  const float zf = std::floor(z);
  const float step = zf > 255.0f ? 51.0f : zf / 5.0f;
  int32_t x[6];
  int32_t y[6];
  for (int i = 0; i < 6; ++i) {
    x[i] = round_half_away_f(static_cast<float>(i) * step);
    float t = std::sqrt(static_cast<float>(x[i]) / z);
    if (t > 1.0f) t = 1.0f;
    t *= lsca._maxRadius;
    const float* c = lsca._polynomCoefficients;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float t4 = t3 * t;
    const float poly = ((c[1] * t + c[2] * t2) + c[3] * t3) + c[4] * t4;
    int32_t v = poly < 0.0f ? 0 : rux::numeric::wrap_mul(round_half_away_f(poly * 256.0f), tuning->rad_enable);
    if (v <= 0) v = 0;
    if (v >= 255) v = 255;
    y[i] = v;
    record->cu_radial_x_points[i] = x[i];
    if (i < 5) record->cu_radial_y_points[i] = v;
  }
  for (int i = 0; i < 5; ++i) {
    // A zero-width segment (a very small frame) has no slope.
    const int32_t width = x[i + 1] - x[i];
    record->cu_radial_slopes[i] =
        width == 0 ? 0 : round_half_away_f(static_cast<float>(y[i + 1] - y[i]) / static_cast<float>(width) * 256.0f);
  }
}

}  // namespace

int32_t jeb_rux_compute_vmo_vcud(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_vcud_t* tuning,
                                 const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                 const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                 const rux::jeb_rux_algo_lsca_results_vcud_t* lsca,
                                 const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                 const rux::jeb_rux_algo_manual_noise_control_t* manual,
                                 jeb_rux_isp_vmo_vcud_t* record) {
  if (record == nullptr) return -1;  // nothing to write; this kernel logs nothing
  if (tuning == nullptr) return -1;
  record->bypass = (run_kernel != nullptr && run_kernel->enable == 0) ? 1 : tuning->bypass;
  record->upscale_only_en = 0;

  const int offset = (manual != nullptr && manual->level > 0) ? manual->strength : 0;
  manual_power_vmo_vcud mp{};
  apply_manual_denoise_power(tuning, std::clamp(offset, -128, 127), mp);

  float n[9];
  const float largest =
      jeb_rux_xnr4_utils::yuv_noise_matrix(linear_rgb2luma, wb_gains_accurate, color_correction_matrix, n);
  const float s = largest != 0.0f ? 1.0f / largest : 1.0f;
  for (int i = 0; i < 9; ++i) record->noise_beta[i] = round_half_away_f(n[i] * s * 127.0f);

  copy_table(tuning->cu_lcs_slopes, record->cu_lcs_slopes);
  copy_table(tuning->cu_lcs_x_points, record->cu_lcs_x_points);
  copy_table(tuning->cu_lcs_y_points, record->cu_lcs_y_points);
  copy_table(tuning->cu_noise_slopes, record->cu_noise_slopes);
  copy_table(tuning->cu_noise_x_points, record->cu_noise_x_points);
  copy_table(tuning->cu_noise_y_points, record->cu_noise_y_points);
  copy_table(tables::kCuPsdivLcsXPoints, record->cu_psdiv_lcs_x_points);
  copy_table(kPsdivLcsY, record->cu_psdiv_lcs_y_points);
  copy_table(kPsdivLcsSlopes, record->cu_psdiv_lcs_slopes);

  // The 5 x 5 Gaussian blended with the identity by the strength: the six distinct taps of the
  // symmetric kernel in Q10, the centre taking the remainder so that the kernel sums to 1024.
  float g[25];
  jeb_rux_block_utils::gaussian_filter(5, 5, static_cast<float>(tuning->spatial_sigma) / 1024.0f, g);
  int32_t tap[25];
  int32_t sum = 0;
  for (int i = 0; i < 25; ++i) {
    tap[i] = round_half_away_f(g[i] * mp.power * 1024.0f);
    sum += tap[i];
  }
  const int32_t lpf[6] = {tap[12] + 1024 - sum, tap[7], tap[6], tap[2], tap[1], tap[0]};
  for (int i = 0; i < 6; ++i) record->lpf_coefs[i] = std::clamp(lpf[i], -1023, 1023);

  record->rad_en = tuning->rad_enable;
  if (run_kernel != nullptr && tuning->rad_enable != 0 && run_kernel->resolution_history != nullptr &&
      usable_history(*run_kernel->resolution_history)) {
    if (lsca == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: VCUD: lens shading analysis results not found!");
      return -1;
    }
    write_radial(run_kernel, tuning, *lsca, record);
  } else {
    clear_radial(record);
  }

  record->jbl_center_loc = 1;
  const auto sigma = [largest](int32_t white) {
    const float w = static_cast<float>(white) / 32768.0f;
    return std::clamp(round_half_away_f(w * w * largest), 0, 1023);
  };
  record->jbl_sigma_y = sigma(tuning->noise_white_hf_c_y);
  record->jbl_sigma_u = sigma(tuning->noise_white_hf_c_u);
  record->jbl_sigma_v = sigma(tuning->noise_white_hf_c_v);
  record->jbl_dist_epsilon = 0;
  const float black = static_cast<float>(tuning->noise_black_hf_c_y) / 32768.0f;
  record->jbl_noise_epsilon2 = std::clamp(round_half_away_f(black * black), 0, 255);

  const int64_t p2 = int64_t{tuning->rad_noise_power_hf_chroma} * tuning->rad_noise_power_hf_chroma;
  const auto radial = [p2](int32_t v, int64_t hi) {
    // p2 is at most 2^62 and v at most 1023: the product is formed in two steps to stay in range.
    if (v != 0 && p2 > hi / v) return static_cast<int32_t>(hi);
    return static_cast<int32_t>(std::clamp<int64_t>(v * p2 + 1, 0, hi));
  };
  record->rad_jbl_sigma_y = radial(record->jbl_sigma_y, 1023);
  record->rad_jbl_sigma_u = radial(record->jbl_sigma_u, 1023);
  record->rad_jbl_sigma_v = radial(record->jbl_sigma_v, 1023);
  record->rad_jbl_dist_epsilon = 0;
  record->rad_jbl_noise_epsilon2 = radial(record->jbl_noise_epsilon2, 255);

  record->jbl_exp2_min = 1;
  record->jbl_weight_th = 1;
  copy_table(tables::kCuPsdivJblXPoints, record->cu_psdiv_jbl_x_points);
  copy_table(tables::kCuPsdivJblYPoints, record->cu_psdiv_jbl_y_points);
  copy_table(tables::kCuPsdivJblSlopes, record->cu_psdiv_jbl_slopes);
  record->chm_offset_u = 0;
  record->chm_offset_v = 0;
  record->chm_gain = 3;
  record->lcs_th_low = mp.lcs_th_black;
  record->lcs_th_high = mp.lcs_th_white;
  return 0;
}
