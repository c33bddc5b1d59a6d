// RGB-to-YUV conversion at the input of the video and stills paths (vmo_vcsc, vmo_vcsc_stills,
// vmo_vcsc_video): the matrix from the luma weights, colour correction and white balance of the
// frame, scaled by a power of two so that its largest coefficient uses the ten-bit range.
#include <algorithm>
#include <cmath>

#include "kernels/color/csc_matrix.h"
#include "rux/kernels/color_kernels.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/csc.h"
#include "utils/round_and_wrap.h"

namespace {

// Rows of four: a 3x3 matrix plus a fourth column of zeros, with 512 on the diagonal. Disabled
// kernels write it together with gain 1.
constexpr int32_t kIdentityAtGainOne[12] = {512, 0, 0, 0, 0, 512, 0, 0, 0, 0, 512, 0};

// Shared by the plain, stills and video entry points. It returns -1 with the record untouched if
// any pointer is null, and vmo_vcsc is read only when the kernel is enabled.
int32_t vmo_vcsc_intern(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_vcsc_t* vmo_vcsc,
                        const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                        const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                        const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                        jeb_rux_isp_vmo_vcsc_t* record) {
  if (record == nullptr || vmo_vcsc == nullptr || color_correction_matrix == nullptr || linear_rgb2luma == nullptr ||
      wb_gains_accurate == nullptr) {
    return -1;
  }
  // The offsets are always zero here; they are only clamped at the end.
  record->t0 = 0;
  record->t1 = 0;
  record->t2 = 0;
  float m[9];
  rux::linear_rgb2yuv_matrix(*linear_rgb2luma, wb_gains_accurate, *color_correction_matrix, m);
  // Starting from max(m[0], 0) keeps the peak at zero or above, so negative coefficients never set
  // the scale.
  float peak = std::max(m[0], 0.0f);
  for (int i = 1; i < 9; ++i) peak = std::max(peak, m[i]);
  // The small bias keeps log finite for an all-zero matrix: the peak becomes 0.00002, n is about
  // -15 and unit scale remains.
  peak += 0.00002f;
  // n counts the binary digits above the point. A peak of 1.5 gives n = 1, gain 1 and scale 512,
  // so 1.5 maps to 768. A peak of 0.9 gives n = 0 and scale 1024, so 0.9 maps to 922.
  const float n = std::floor(std::log(peak) / 0.69314718f) + 1.0f;
  // Below one binary digit (or without a number) the matrix keeps unit scale at gain 0.
  int32_t gain = 0;
  float scale = 1024.0f;
  if (n >= 0.0f) {
    // Capping at 64 keeps the float-to-int conversion in range for very large peaks.
    const int32_t digits = n < 64.0f ? static_cast<int32_t>(n) : 64;
    gain = digits;
    scale = std::ldexp(1.0f, 10 - digits);
  }
  record->bypass = 0;
  if (run_kernel != nullptr && run_kernel->enable == 0) {
    std::copy(kIdentityAtGainOne, kIdentityAtGainOne + 12, record->coef_matrix);
    record->gain = 1;
    record->fir_alpha_h = 0;
    record->fir_alpha_v = 0;
  } else {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        // Source row r, column c goes to slot 4r + c of the four-wide register row.
        record->coef_matrix[4 * r + c] = rux::numeric::round_half_away_f(scale * m[3 * r + c]);
      }
      record->coef_matrix[4 * r + 3] = 0;
    }
    // The gain field is held to 0..4, while scale was taken from the unclamped digit count.
    record->gain = std::clamp(gain, 0, 4);
    // One alpha is clamped to 0..341 and used for both the horizontal and vertical filters.
    record->fir_alpha_h = std::clamp(vmo_vcsc->alpha, 0, 341);
    record->fir_alpha_v = record->fir_alpha_h;
  }
  // Every coefficient, including the identity ones, ends within ±1023.
  for (int32_t& coef : record->coef_matrix) coef = std::clamp(coef, -1023, 1023);
  record->t0 = std::clamp(record->t0, -32767, 32767);
  record->t1 = std::clamp(record->t1, -32767, 32767);
  record->t2 = std::clamp(record->t2, -32767, 32767);
  return 0;
}

}  // namespace

// The three entry points differ only in record type, and each record is passed where
// vmo_vcsc_intern takes jeb_rux_isp_vmo_vcsc_t*.
int32_t jeb_rux_compute_vmo_vcsc(const jeb_isp_vmo_run_kernels* run_kernel, const rux::jeb_rux_algo_vmo_vcsc_t* vmo_vcsc,
                                 const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                 const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                 const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                 jeb_rux_isp_vmo_vcsc_t* record) {
  return vmo_vcsc_intern(run_kernel, vmo_vcsc, color_correction_matrix, linear_rgb2luma, wb_gains_accurate, record);
}

int32_t jeb_rux_compute_vmo_vcsc_stills(const jeb_isp_vmo_run_kernels* run_kernel,
                                        const rux::jeb_rux_algo_vmo_vcsc_t* vmo_vcsc,
                                        const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                        const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                        const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                        jeb_rux_isp_vmo_vcsc_stills_t* record) {
  return vmo_vcsc_intern(run_kernel, vmo_vcsc, color_correction_matrix, linear_rgb2luma, wb_gains_accurate, record);
}

int32_t jeb_rux_compute_vmo_vcsc_video(const jeb_isp_vmo_run_kernels* run_kernel,
                                       const rux::jeb_rux_algo_vmo_vcsc_t* vmo_vcsc,
                                       const rux::jeb_rux_algo_color_correction_matrix_t* color_correction_matrix,
                                       const rux::jeb_rux_algo_linear_rgb2luma_t* linear_rgb2luma,
                                       const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                       jeb_rux_isp_vmo_vcsc_video_t* record) {
  return vmo_vcsc_intern(run_kernel, vmo_vcsc, color_correction_matrix, linear_rgb2luma, wb_gains_accurate, record);
}
