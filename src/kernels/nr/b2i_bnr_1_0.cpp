/*
 * Computes the Bayer noise-reduction record: spatial filter weights from the denoise power,
 * per-channel noise-model gains and coefficients, and for each of the four Bayer channels a
 * piecewise-linear radial curve fitted to its shading polynomial. The stream-constant step fixes
 * the radial geometry in members, the base step runs every frame, the lsc step rebuilds the
 * shading polynomials on a table update or the first run, and the radial step refits the curves.
 * mDirty links them: the stream-constant and lsc steps and a changed radial power set it, and the
 * radial step clears it after fitting.
 */
#include "kernels/nr/b2i_bnr_1_0.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/nr/bnlm_noise_model.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/shading.h"
#include "rux/records/isp/bayer_nr.h"
#include "utils/filter_utils.h"
#include "utils/round_and_wrap.h"

namespace {

using Record = jeb_rux_isp_b2i_bnr_1_0_t;
using rux::numeric::round_half_away_f;

// The fixed geometry of a frame without resolution history.
constexpr int32_t kDefaultWidth = 4208;
constexpr int32_t kDefaultHeight = 3122;

// Register ceilings: 2^14-1 for the gains, 2^9-1 and 2^17-1 for the Poisson and Gauss
// coefficients, 2^12-1 for the slope magnitude.
constexpr int32_t kMaxGain = 16383;
constexpr int32_t kMaxPoissonCoeff = 511;
constexpr int32_t kMaxGaussCoeff = 131071;
constexpr int32_t kMaxSlope = 4095;

// slope = floor(rise * 64 / run), held to +-4095; a segment of no width is flat.
int32_t unit_slope(int64_t rise, int64_t run) {
  // Rise 100 over run 51 gives floor(6400/51) = 125; floor goes toward minus infinity, so rise
  // -100 gives -126.
  if (run == 0) return 0;
  const float s = std::floor(static_cast<float>(rise) * 64.0f / static_cast<float>(run));
  return static_cast<int32_t>(std::clamp(s, static_cast<float>(-kMaxSlope), static_cast<float>(kMaxSlope)));
}

// A knot value: shading excess times strength in 1/64 units, 0 .. 1023. The squared radius
// x << shift is formed in 64 bits (a shift count outside 0..62 shifts every bit out).
int32_t knot_value(const double* c, int32_t x, int32_t shift, double strength) {
  // x is a reduced squared radius; shifting it back by the geometry's shift restores the full
  // squared radius, whose square root the polynomial takes.
  const int64_t r2 = shift < 0 || shift > 62 ? 0 : rux::numeric::saturating_shl(x, shift);
  const float v = static_cast<float>(lsc_coeff_func_b2i(c, r2) * strength * 64.0);
  // An excess of 0.5 at strength 0.5 gives 0.25 * 64 = 16; negative values clamp to 0.
  return std::clamp(round_half_away_f(v), 0, 1023);
}

// Whether the history's crop leaves a frame: a cropped width and height of at least one pixel
// (and within the 32 bits the scaling ratio takes them in).
bool crop_leaves_a_frame(const jeb_isp_vmo_resolution_info& h) {
  const int64_t w = int64_t{h.input_width} - h.input_crop.left - h.input_crop.right;
  const int64_t ht = int64_t{h.input_height} - h.input_crop.top - h.input_crop.bottom;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  return w > 0 && w <= kMax && ht > 0 && ht <= kMax;
}

// The start offsets are formed in 64 bits and saturate here rather than wrap.
int32_t clamp_to_int32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The stream-constant step fills the geometry the lsc and radial steps read, and lsc comes before
// radial so a table update reaches the curves in the same run.
const std::vector<RuxKernel_b2i_bnr_1_0::callPair> RuxKernel_b2i_bnr_1_0::mCallPairs = {
    {&RuxKernel_b2i_bnr_1_0::jeb_wug_compute_b2i_bnr_1_0_stream_constant, nullptr},
    {&RuxKernel_b2i_bnr_1_0::jeb_wug_compute_b2i_bnr_1_0_base, always_changed()},
    {&RuxKernel_b2i_bnr_1_0::jeb_wug_compute_b2i_bnr_1_0_lsc, &RuxKernel_b2i_bnr_1_0::isChanged_b2i_bnr_1_0_lsc},
    {&RuxKernel_b2i_bnr_1_0::jeb_wug_compute_b2i_bnr_1_0_radial, &RuxKernel_b2i_bnr_1_0::isChanged_b2i_bnr_1_0_radial},
};

int32_t RuxKernel_b2i_bnr_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [bnr, wb, shading, rgb2luma, control] = in;
  (void)rgb2luma;
  (void)control;
  // Only bnr, wb and shading are required; rgb2luma and control may be null. The second writer
  // sets only enable to 0.
  return rux::contract::gate(record, run_kernel != nullptr && bnr != nullptr && wb != nullptr && shading != nullptr,
                             rux::contract::enabled(run_kernel), rux::contract::WriteDefaults{},
                             [](Record* r) { r->enable = 0; });
}

int32_t RuxKernel_b2i_bnr_1_0::jeb_wug_compute_b2i_bnr_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                           const Inputs& /*in*/, OutputType* output) {
  // The geometry is kept in members for the lsc and radial steps; setting mDirty makes the next
  // radial check refit.
  mReducedRadius = calculate_radial_parameters(run_kernel, &mStartCol, &mStartRow, &mShift, &mWidth, &mHeight);
  mDirty = true;
  Record* record = output->record();
  record->radial_x_initial = mStartCol;
  record->radial_y_initial = mStartRow;
  record->radial_coords_prec_reduc = mShift;
  return 0;
}

int32_t RuxKernel_b2i_bnr_1_0::jeb_wug_compute_b2i_bnr_1_0_base(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                const Inputs& in, OutputType* output) {
  const auto [bnr, wb, shading, rgb2luma, control] = in;
  (void)shading;
  (void)control;
  Record* record = output->record();
  record->enable = bnr->enable;
  record->psdy_noise_th = 1;
  calculate_spatial_noise_prameters(bnr->spatial_denoise_power, output);
  // rgb2luma is passed along but not read by the noise-model computation.
  calculate_noise_model_coefficients(bnr->noise_model_coeffs, *wb, rgb2luma, bnr->total_gain, output);
  return 0;
}

int32_t RuxKernel_b2i_bnr_1_0::jeb_wug_compute_b2i_bnr_1_0_lsc(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                               const Inputs& in, OutputType* /*output*/) {
  const auto* shading = rux::input<rux::jeb_rux_algo_shading_table_t>(in);
  // Fits the four channel polynomials over the frame size chosen by the stream-constant step.
  rux::bnlm::get_lsc_polynomial(mWidth, mHeight, *shading, mPolyGr, mPolyR, mPolyB, mPolyGb);
  mDirty = true;
  return 0;
}

int32_t RuxKernel_b2i_bnr_1_0::jeb_wug_compute_b2i_bnr_1_0_radial(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                  const Inputs& in, OutputType* output) {
  const auto* bnr = rux::input<rux::jeb_rux_algo_b2i_bnr_t>(in);
  // radial_power 0..255 maps to strength 0..1: 128 gives about 0.502.
  const double strength = static_cast<double>(bnr->radial_power) / 255.0;
  Record* r = output->record();
  FitFunc2CFU_b2i(mPolyGr, mReducedRadius, strength, mShift, r->cu_radial_coeff_gr_x, r->cu_radial_coeff_gr_y,
                  r->cu_radial_coeff_gr_slope);
  FitFunc2CFU_b2i(mPolyR, mReducedRadius, strength, mShift, r->cu_radial_coeff_r_x, r->cu_radial_coeff_r_y,
                  r->cu_radial_coeff_r_slope);
  FitFunc2CFU_b2i(mPolyB, mReducedRadius, strength, mShift, r->cu_radial_coeff_b_x, r->cu_radial_coeff_b_y,
                  r->cu_radial_coeff_b_slope);
  FitFunc2CFU_b2i(mPolyGb, mReducedRadius, strength, mShift, r->cu_radial_coeff_gb_x, r->cu_radial_coeff_gb_y,
                  r->cu_radial_coeff_gb_slope);
  // Later frames refit only on a new table or a new radial power.
  mDirty = false;
  return 0;
}

bool RuxKernel_b2i_bnr_1_0::isChanged_b2i_bnr_1_0_lsc(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in) {
  const auto* shading = rux::input<rux::jeb_rux_algo_shading_table_t>(in);
  if (shading == nullptr) return false;
  // Without an update flag the polynomials are rebuilt only on the first run.
  if (shading->update != 0) return true;
  return mFirstRun;
}

bool RuxKernel_b2i_bnr_1_0::isChanged_b2i_bnr_1_0_radial(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                         const Inputs& in) {
  const auto* bnr = rux::input<rux::jeb_rux_algo_b2i_bnr_t>(in);
  bool changed = mDirty;
  // Without a b2i_bnr record there is no strength to compare: the dirty flag alone decides.
  if (bnr != nullptr && bnr->radial_power != mLastRadialPower) {
    // The last power is remembered here, in the change test, so each change is seen once.
    mLastRadialPower = bnr->radial_power;
    mDirty = true;
    changed = true;
  }
  return changed || mFirstRun;
}

void RuxKernel_b2i_bnr_1_0::calculate_spatial_noise_prameters(int32_t power, OutputType* output) {
  Record* r = output->record();
  const float s = static_cast<float>(power) / 10.0f;
  // NaN also takes this branch; a power of 0 leaves only the centre tap, 1023, with no neighbour
  // weight.
  if (!(static_cast<double>(s) > 0.01)) {
    const int32_t g[4] = {1023, 0, 0, 0};
    const int32_t rb[3] = {1023, 0, 0};
    std::copy_n(g, 4, r->bayer_noise_spatial_Gcoeff);
    std::copy_n(rb, 3, r->bayer_noise_spatial_Rbcoeff);
    return;
  }
  // Neighbour distances 0, sqrt 2, 2 and 2 sqrt 2.
  constexpr float kDistance[4] = {0.0f, 1.4142f, 2.0f, 2.8284f};
  int32_t w[4];
  for (int i = 0; i < 4; ++i) {
    // Gaussian weights exp(-d*d/s) in 1/1024 units: power 20 gives s = 2 and weights 1023 (1024
    // clamped), 377, 139 and 19.
    const float q = -(kDistance[i] * kDistance[i]) / s;
    const float e = static_cast<float>(std::exp(static_cast<double>(q)));
    w[i] = std::clamp(round_half_away_f(e * 1024.0f), 0, 1023);
  }
  std::copy_n(w, 4, r->bayer_noise_spatial_Gcoeff);
  r->bayer_noise_spatial_Rbcoeff[0] = w[0];
  // The sqrt 2 weight is split between the two R/B taps, floor half to the first and the rest to
  // the second, so none is lost: 188 + 139 = 327 and 189 + 19 = 208.
  r->bayer_noise_spatial_Rbcoeff[1] = std::clamp((w[1] >> 1) + w[2], 0, 1023);
  r->bayer_noise_spatial_Rbcoeff[2] = std::clamp(w[1] - (w[1] >> 1) + w[3], 0, 1023);
}

void RuxKernel_b2i_bnr_1_0::calculate_noise_model_coefficients(const int32_t* coeffs,
                                                               const rux::jeb_rux_algo_wb_gains_t& wb,
                                                               const rux::jeb_rux_algo_linear_rgb2luma_t* /*rgb2luma*/,
                                                               int32_t total_gain, OutputType* output) {
  Record* r = output->record();
  const float t = static_cast<float>(total_gain) * (1.0f / 256.0f);
  // total_gain is in 1/256 units and the result in 1/128 units: total_gain 512 and a gain of 1.5
  // give 1.5 * 2 * 128 = 384.
  const auto gain = [t](float g) { return std::clamp(round_half_away_f(g * t * 128.0f), 0, kMaxGain); };
  r->bayer_noise_mod_gain_gr = gain(wb.gr);
  r->bayer_noise_mod_gain_r = gain(wb.r);
  r->bayer_noise_mod_gain_b = gain(wb.b);
  r->bayer_noise_mod_gain_gb = gain(wb.gb);
  // A result of 0 or less becomes 1, so neither coefficient is ever zero; 2048 gives 2053 >> 10 =
  // 2.
  const int64_t poisson = (static_cast<int64_t>(coeffs[0]) + 5) >> 10;
  const int64_t gauss = (static_cast<int64_t>(coeffs[1]) + 6) >> 13;
  r->bayer_noise_mod_poiss_coeff =
      static_cast<int32_t>(poisson <= 0 ? 1 : std::min<int64_t>(poisson, kMaxPoissonCoeff));
  r->bayer_noise_mod_gauss_coeff = static_cast<int32_t>(gauss <= 0 ? 1 : std::min<int64_t>(gauss, kMaxGaussCoeff));
}

int32_t calculate_radial_parameters(const jeb_isp_vmo_run_kernels* run_kernel, int32_t* start_col, int32_t* start_row,
                                    int32_t* shift, int32_t* width, int32_t* height) {
  // The start is the first pixel's offset from the frame centre, scaled by the ratio, plus 1; the
  // defaults give -2103 and -1560.
  const jeb_isp_vmo_resolution_info* h = run_kernel != nullptr ? run_kernel->resolution_history : nullptr;
  // A crop that leaves no frame gives no geometry to start from: as without a history.
  if (h != nullptr && !crop_leaves_a_frame(*h)) h = nullptr;
  if (h != nullptr) {
    *width = h->input_width;
    *height = h->input_height;
    jeb_rux_block_utils::scaling_ratio_params ratio{1.0f, 1.0f, 1.0f};
    jeb_rux_block_utils::calc_scaling_ratio(run_kernel, &ratio);
    // A crop may lie outside the frame: the offsets are taken in 64 bits.
    const float col = static_cast<float>(int64_t{h->input_crop.left} - (h->input_width >> 1)) * ratio.ratio_x;
    const float row = static_cast<float>(int64_t{h->input_crop.top} - (h->input_height >> 1)) * ratio.ratio_y;
    *start_col = clamp_to_int32(int64_t{round_half_away_f(col)} + 1);
    *start_row = clamp_to_int32(int64_t{round_half_away_f(row)} + 1);
  } else {
    *width = kDefaultWidth;
    *height = kDefaultHeight;
    *start_col = 1 - (kDefaultWidth >> 1);
    *start_row = 1 - (kDefaultHeight >> 1);
  }
  // The squared corner distance in 64 bits: each square is at most 2^62, their sum fits unsigned.
  const uint64_t s =
      static_cast<uint64_t>(int64_t{*start_col} * *start_col) + static_cast<uint64_t>(int64_t{*start_row} * *start_row);
  // Default example: s = 2103^2 + 1560^2 = 6856209, log2 about 22.7, ceiling 23, shift 15, reduced
  // radius 6856209 >> 15 = 209. The shift keeps the radius within 0..256; s = 0 gives log of 0,
  // minus infinity, so shift 0 and radius 0.
  const double c = std::ceil(std::log(static_cast<double>(s)) / std::log(2.0)) - 8.0;
  *shift = c > 0.0 ? static_cast<int32_t>(c) : 0;
  return static_cast<int32_t>(s >> *shift);
}

double lsc_coeff_func_b2i(const double* c, int64_t r2) {
  const double r = std::sqrt(static_cast<double>(r2));
  // A fourth-degree polynomial in r = sqrt(r2), from the constant c[0] up to c[4].
  return c[4] * std::pow(r, 4.0) + std::pow(r, 3.0) * c[3] + r * r * c[2] + r * c[1] + c[0];
}

void FitFunc2CFU_b2i(const double* c, int32_t a, double strength, int32_t shift, int32_t* x, int32_t* y,
                     int32_t* slope) {
  x[0] = 0;
  x[5] = 255;
  // A reduced radius above 254 cuts the range into six steps with the end value taken at 255;
  // otherwise the knot after 3h is the corner a itself and the last segment is flat. With a = 209:
  // h = 41.8, knots 0, 42, 84, 125, 209, 255, slope[4] = 0.
  const bool beyond_corner = a > 254;
  const float h = static_cast<float>(a) / (beyond_corner ? 6.0f : 5.0f);
  const int inner = beyond_corner ? 4 : 3;
  for (int k = 1; k <= inner; ++k) x[k] = std::clamp(round_half_away_f(static_cast<float>(k) * h), 0, 255);
  if (!beyond_corner) x[4] = a;
  for (int i = 0; i < 5; ++i) y[i] = knot_value(c, x[i], shift, strength);
  const int32_t end = beyond_corner ? knot_value(c, 255, shift, strength) : y[4];
  // Slopes are in 1/64 units per step of x, since unit_slope scales the rise by 64.
  for (int i = 0; i < 4; ++i) slope[i] = unit_slope(y[i + 1] - y[i], int64_t{x[i + 1]} - x[i]);
  slope[4] = unit_slope(end - y[4], 255 - int64_t{x[4]});
}

RUX_KERNEL_CLASS_COMPUTE(b2i_bnr_1_0, RuxKernel_b2i_bnr_1_0, 5)
