/*
 * Computes the register records of two sharpening kernels, cas_1_0 and cas_lite_1_0, each with a
 * check gate, a stream-constant stage and a per-frame stage listed in mCallPairs. check passes
 * only when the tuning input is present and the resolution history gives a usable output size;
 * otherwise it writes an off record. For cas_1_0 the stream-constant stage derives the geometry
 * from the output size and stores mRadius, mRadialLow and mRadialHigh, which the frame stage reads
 * for its radial slope, so the frame stage relies on that stage having run first. cas_lite_1_0
 * writes a fixed set once per stream and overwrites most of it from the tuning each frame, reading
 * the size itself.
 */
#include "kernels/color/cas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/sharpening.h"
#include "rux/records/isp/sharpening_tone.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using rux::numeric::trunc_to_int;

// Unsharp-mask presets of cas_1_0, by radius.
constexpr int32_t kCasPresets[22][15] = {
    {104, -15, 8, 13, 8, 3, 0, 1, 1, 1, 2, 1, 1, 1, 0},  {100, -15, 8, 14, 8, 3, 0, 1, 1, 1, 2, 1, 1, 1, 0},
    {96, -14, 8, 14, 8, 3, 0, 1, 1, 1, 2, 1, 1, 1, 0},   {84, -14, 9, 14, 9, 3, 0, 1, 1, 1, 2, 1, 1, 1, 0},
    {104, -13, 9, 14, 9, 3, 0, 1, 1, 0, 1, 1, 0, 0, 0},  {96, -13, 9, 14, 9, 3, 0, 1, 1, 0, 1, 1, 1, 0, 0},
    {88, -13, 9, 14, 9, 3, 0, 1, 1, 1, 2, 1, 1, 0, 0},   {100, -12, 9, 14, 9, 3, 0, 1, 1, 0, 1, 1, 0, 0, 0},
    {100, -12, 10, 14, 9, 2, 0, 1, 1, 0, 1, 1, 0, 0, 0}, {100, -12, 10, 14, 9, 3, 0, 1, 1, 0, 1, 1, 0, 0, 0},
    {104, -11, 10, 14, 9, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0}, {108, -16, 8, 13, 8, 3, 0, 1, 1, 1, 2, 1, 1, 1, 0},
    {104, -11, 10, 14, 9, 2, 0, 1, 0, 0, 1, 1, 0, 0, 0}, {112, -10, 11, 14, 9, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {101, -10, 11, 14, 9, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {108, -17, 7, 13, 8, 3, 0, 1, 1, 1, 2, 2, 1, 1, 0},
    {112, -16, 7, 13, 8, 3, 0, 1, 1, 1, 2, 1, 1, 1, 0},  {108, -10, 11, 15, 9, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {108, -17, 7, 13, 8, 3, 0, 1, 1, 1, 2, 2, 1, 1, 0},  {104, -9, 11, 15, 9, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0},
    {100, -9, 12, 15, 9, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0},  {112, -18, 7, 13, 8, 3, 0, 1, 1, 1, 2, 2, 1, 1, 0},
};

// Presets of cas_lite_1_0, by radius: the centre tap and the four outer taps.
struct LitePreset {
  int32_t kernel1;
  int32_t kernel7[4];
};
// Indexed through preset_row, so it has the same 22 rows as kCasPresets.
constexpr LitePreset kLitePresets[22] = {
    {6780, {6, -27, -18, -7}},  {6583, {-5, 27, 18, 7}},    {5980, {-2, 26, 19, 7}},   {5775, {-3, 28, 19, 6}},
    {6583, {3, -27, -19, -5}},  {6384, {-2, 27, 19, 5}},    {5359, {1, -27, -20, -6}}, {6183, {1, -27, -19, -5}},
    {6384, {2, -28, -18, -5}},  {6236, {-2, 28, 19, 5}},    {6583, {1, -28, -18, -4}}, {7168, {-8, 28, 17, 7}},
    {6583, {1, -28, -18, -4}},  {7168, {0, -28, -18, -2}},  {6464, {0, 28, 18, 2}},    {6780, {-8, 28, 17, 8}},
    {6975, {7, -27, -18, -7}},  {7168, {-2, -28, -18, -1}}, {6780, {8, -28, -17, -8}}, {6780, {4, 27, 19, 1}},
    {6183, {-3, -29, -19, -1}}, {7168, {10, -28, -17, -8}},
};

// Written by the fixed lite set, and in check's missing-input case; each frame replaces it with
// the tuning's noise_model.
constexpr int32_t kLiteNoiseModel[16] = {2, 32, 105, 129, 135, 116, 106, 105, 101, 91, 70, 63, 55, 52, 33, 2};

// A preset row for the tuning's radius; a radius outside the table takes the nearest row.
int preset_row(int32_t radius) { return std::clamp(radius, 0, 21); }

// Whether the history's output size has a usable area and radius: both sides at least 1
// and not 1 x 1 (whose centre is at 0, 0 and whose radius is 0).
bool usable_size(const jeb_isp_vmo_run_kernels* run_kernel) {
  if (run_kernel == nullptr || run_kernel->resolution_history == nullptr) return false;
  const int32_t w = run_kernel->resolution_history->output_width;
  const int32_t h = run_kernel->resolution_history->output_height;
  // A 1 x 1 output is rejected because its radius would be 0, while a 1 x 2 one is accepted: cx 0,
  // cy 1, radius 1.
  return w >= 1 && h >= 1 && (w > 1 || h > 1);
}

// The self-calibration power: it falls with the frame area.
int32_t apu_alpha_power(int32_t self_calibration, float area) {
  // The scale is floored to a whole number before it multiplies self_calibration. For 1920 x 1080
  // the area is 2073600, 128 / 829.44 * 128 = 19.75 and the scale is 19, so a self_calibration of
  // 10 gives 190. Areas above 40,960,000 give a scale of 0.
  const float scaled = std::floor(128.0f / (0.0004f * area) * 128.0f);
  return std::clamp(trunc_to_int(static_cast<float>(self_calibration) * scaled), 0, 32767);
}

}  // namespace

// Only the first stage sets the geometry members that the second one reads.
const quz::vector<RuxKernel_cas_1_0::callPair, 2> RuxKernel_cas_1_0::mCallPairs = {
    {&RuxKernel_cas_1_0::jeb_wug_compute_cas_1_0_stream_constant, nullptr},
    {&RuxKernel_cas_1_0::jeb_wug_compute_cas_1_0, always_changed()},
};

int32_t RuxKernel_cas_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const {
  // The same lambda serves both failure outcomes, so either one writes only enable = 0 and leaves
  // every other field as it was.
  const auto off = [](Record* r) { r->enable = 0; };
  return contract::gate(record, input<rux::jeb_rux_algo_cas_1_0_t>(in) != nullptr && usable_size(run_kernel),
                        contract::enabled(run_kernel), off, off);
}

int32_t RuxKernel_cas_1_0::jeb_wug_compute_cas_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                   const Inputs& in, OutputType* output) {
  // Dereferences the tuning input and resolution_history without a check; these are the two things
  // check requires.
  const auto& tuning = *input<rux::jeb_rux_algo_cas_1_0_t>(in);
  jeb_rux_isp_cas_1_0_t& out = *output->record();
  out.enable = tuning.enable;
  mWidth = run_kernel->resolution_history->output_width;
  mHeight = run_kernel->resolution_history->output_height;
  // Halves are truncated, so 1920 x 1080 gives a centre of 960, 540. The squares are summed in 64
  // bits: 921600 + 291600 = 1213200, whose square root truncates to a radius of 1101.
  const int32_t cx = mWidth / 2;
  const int32_t cy = mHeight / 2;
  out.x_center = std::clamp(cx, 0, 4095);
  out.y_center = std::clamp(cy, 0, 4095);
  const int64_t r2 = static_cast<int64_t>(cx) * cx + static_cast<int64_t>(cy) * cy;
  mRadius = trunc_to_int(std::sqrt(static_cast<float>(r2)));
  out.x_start = 0;
  out.y_start = 0;
  // This is ceil(log2(radius / 16)): 1101 * 0.0625 = 68.8, log2 6.1, step 7. Radii below 16 give a
  // negative value, which the clamp raises to 0.
  out.spatial_step_log2 = std::clamp(trunc_to_int(std::ceil(std::log2(static_cast<float>(mRadius) * 0.0625f))), 0, 9);
  std::fill(std::begin(out.inv_spatial_model), std::end(out.inv_spatial_model), 64);

  const float area = static_cast<float>(static_cast<int64_t>(mWidth) * mHeight);
  out.apu_alpha_limit = 128;
  out.apu_alpha_power = apu_alpha_power(tuning.self_calibration, area);
  // These are 0.5% and 2% of the area. For 1920 x 1080 they are 10368 and 41472, so the slope is
  // floor(255 / 31104 * 2048) = 16.
  const int32_t low = trunc_to_int(std::floor(0.005f * area));
  const int32_t high = trunc_to_int(std::floor(0.02f * area));
  out.conf_low_th = std::clamp(low, 0, 262143);
  // Below an area of 50 both floors are 0: the steepest slope the field holds.
  out.conf_slope =
      high > low ? std::clamp(trunc_to_int(std::floor(255.0f / static_cast<float>(high - low) * 2048.0f)), 0, 2047)
                 : 2047;
  // Cleared each time this stage runs.
  std::fill(std::begin(out.hist_vals), std::end(out.hist_vals), 0);

  // Scales the radius by tuning / 255. With radius 1101 and thresholds 128 and 200: floor(552.7) =
  // 552 and floor(863.5) = 863. The low value is then kept below high and the high value is kept
  // at least low + 1 and at most the radius, giving 552 and 863.
  const int32_t lo =
      trunc_to_int(std::floor(static_cast<float>(static_cast<int64_t>(mRadius) * tuning.power_radial_th) / 255.0f));
  const int32_t hi = trunc_to_int(
      std::floor(static_cast<float>(static_cast<int64_t>(mRadius) * tuning.power_radial_high_th) / 255.0f));
  mRadialLow = std::min(std::max(lo, 0), rux::numeric::wrap_sub(hi, 1));
  mRadialHigh = std::min(std::max(rux::numeric::wrap_add(mRadialLow, 1), hi), mRadius);
  out.power_spatial_control_th = std::clamp(mRadialLow, 0, 8192);

  // The luma control curve is written even though its enable is 0 here.
  out.skin_sharp_suppression_power = 0;
  out.power_luma_control_enable = 0;
  const int32_t luma_x[4] = {10, 20, 95, 120};
  const int32_t luma_y[3] = {32, 63, 63};
  const int32_t luma_slope[3] = {410, 0, -205};
  std::copy(luma_x, luma_x + 4, out.cu_power_luma_control_x);
  std::copy(luma_y, luma_y + 3, out.cu_power_luma_control_y);
  std::copy(luma_slope, luma_slope + 3, out.cu_power_luma_control_slope);
  out.texture_noise_regulator = 6;
  out.skin_uv_center[0] = 107;
  out.skin_uv_center[1] = 150;
  out.skin_uv_ellipse[0] = 48;
  out.skin_uv_ellipse[1] = 32;
  out.skin_uv_ellipse[2] = 32;
  out.skin_uv_low_th = 100;
  out.skin_uv_slope = 10;
  out.skin_smoothing = 21;
  out.inv_denoise_power = 15;
  out.sort_low_undershoots = 31;
  out.os_us_delta_compression_threshold = 124;
  out.saturated_color_shrap_suppression_th = 410;
  out.saturated_color_shrap_suppression_factor = 20;
  out.os_us_delta_compression_factor = 75;
  return 0;
}

int32_t RuxKernel_cas_1_0::jeb_wug_compute_cas_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in,
                                                   OutputType* output) {
  const auto& tuning = *input<rux::jeb_rux_algo_cas_1_0_t>(in);
  jeb_rux_isp_cas_1_0_t& out = *output->record();
  // The manual kernel is used only when the flag is exactly 1. Any other value takes the preset
  // for the radius, and an out-of-range radius such as 30 uses row 21.
  const int32_t* kernel = tuning.unsharpm_manual_kernel_enable == 1 ? tuning.unsharpm_manual_kernel_coeffs
                                                                    : kCasPresets[preset_row(tuning.unsharpm_radius)];
  // Fifteen taps are copied, so the manual coefficient array must hold at least 15.
  std::copy(kernel, kernel + 15, out.unsharpfilter);
  // Thresholds and slopes are clamped to their field ranges; the powers and alfa values are copied
  // as given.
  out.signal_metric_low_th = std::clamp(tuning.signal_metric_low_th, 0, 255);
  out.signal_metric_slope = std::clamp(tuning.signal_metric_slope, 0, 511);
  out.texture_low_th = std::clamp(tuning.texture_low_th, 0, 63);
  out.texture_slope = std::clamp(tuning.texture_slope, 0, 255);
  out.sharpening_power_texture = tuning.sharpening_power_texture;
  out.sharpening_power_edges = tuning.sharpening_power_edges;
  out.alfa_os = tuning.alfa_os;
  out.alfa_us = tuning.alfa_us;
  std::copy(tuning.noise_model, tuning.noise_model + 16, out.nm_lut);
  out.power_spatial_control_multiply_factor = tuning.power_radial_multiply;
  // With multiply 64 and the geometry above, the span is 863 - 552 = 311 and the slope is floor(64
  // / 311 * 64) = 13.
  const int64_t span = static_cast<int64_t>(mRadialHigh) - mRadialLow;
  // T2 lies above T1 for every radius the tuning's thresholds allow; thresholds beyond it that
  // bring the two together take the steepest slope.
  out.power_spatial_control_slope =
      span != 0 ? std::clamp(trunc_to_int(std::floor(static_cast<float>(tuning.power_radial_multiply) /
                                                     static_cast<float>(span) * 64.0f)),
                             0, 255)
                : 255;
  return 0;
}

// ---------------------------------------------------------------------------------------------

namespace {

// The full lite set with enable = 1, written by the stream-constant stage and by check's
// missing-input case; switching it off is left to switch_lite_off.
void write_lite_fixed(jeb_rux_isp_cas_lite_1_0_t& out) {
  out.enable = 1;
  out.yuv420_format = 1;
  out.upscale150 = 1;
  std::copy(kLiteNoiseModel, kLiteNoiseModel + 16, out.nm_lut);
  out.apu_alpha_limit = 128;
  out.apu_alpha_power = 164;
  out.signal_metric_low_th = 30;
  out.signal_metric_slope = 21;
  out.texture_noise_regulator = 6;
  out.texture_low_th = 4;
  out.texture_slope = 35;
  out.kernel1 = 6384;
  const int32_t kernel7[4] = {4, 28, 19, 1};
  std::copy(kernel7, kernel7 + 4, out.kernel7);
  out.sharpening_power_edges = 32;
  out.alfa_os = 0;
  out.alfa_us = 13;
  out.os_us_delta_compression_threshold = 124;
  out.os_us_delta_compression_factor = 75;
}

// Clears only the three mode flags and leaves all tuning fields as they were.
void switch_lite_off(jeb_rux_isp_cas_lite_1_0_t& out) {
  out.enable = 0;
  out.yuv420_format = 0;
  out.upscale150 = 0;
}

}  // namespace

const quz::vector<RuxKernel_cas_lite_1_0::callPair, 2> RuxKernel_cas_lite_1_0::mCallPairs = {
    {&RuxKernel_cas_lite_1_0::jeb_wug_compute_cas_lite_1_0_stream_constant, nullptr},
    {&RuxKernel_cas_lite_1_0::jeb_wug_compute_cas_lite_1_0, always_changed()},
};

int32_t RuxKernel_cas_lite_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in,
                                      Record* record) const {
  // A missing input first gets the full fixed set and then the off flags, while a disabled kernel
  // only gets the off flags.
  const auto missing = [](Record* r) {
    write_lite_fixed(*r);
    switch_lite_off(*r);
  };
  const auto disabled = [](Record* r) { switch_lite_off(*r); };
  return contract::gate(record, input<rux::jeb_rux_algo_cas_lite_1_0_t>(in) != nullptr && usable_size(run_kernel),
                        contract::enabled(run_kernel), missing, disabled);
}

int32_t RuxKernel_cas_lite_1_0::jeb_wug_compute_cas_lite_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& /*in*/, OutputType* output) {
  write_lite_fixed(*output->record());
  return 0;
}

int32_t RuxKernel_cas_lite_1_0::jeb_wug_compute_cas_lite_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                                             const Inputs& in, OutputType* output) {
  const auto& tuning = *input<rux::jeb_rux_algo_cas_lite_1_0_t>(in);
  jeb_rux_isp_cas_lite_1_0_t& out = *output->record();
  // Reads the size every frame rather than keeping it from the stream-constant stage, so
  // resolution_history must be non-null here too.
  mWidth = run_kernel->resolution_history->output_width;
  mHeight = run_kernel->resolution_history->output_height;
  out.enable = tuning.enable;
  out.yuv420_format = 1;
  // Overrides the 1 that the fixed set writes.
  out.upscale150 = 0;
  std::copy(tuning.noise_model, tuning.noise_model + 16, out.nm_lut);
  out.signal_metric_low_th = std::clamp(tuning.signal_metric_low_th, 0, 255);
  out.signal_metric_slope = std::clamp(tuning.signal_metric_slope, 0, 511);
  out.texture_low_th = std::clamp(tuning.texture_low_th, 0, 63);
  out.texture_noise_regulator = 6;
  out.texture_slope = std::clamp(tuning.texture_slope, 0, 255);
  out.sharpening_power_edges = tuning.sharpening_power_edges;
  out.alfa_os = tuning.alfa_os;
  out.alfa_us = tuning.alfa_us;
  out.os_us_delta_compression_threshold = tuning.os_us_delta_compression_threshold;
  out.os_us_delta_compression_factor = tuning.os_us_delta_compression_factor;
  out.apu_alpha_limit = 128;
  // Uses the same area rule as cas_1_0, computed from this frame's size.
  out.apu_alpha_power =
      apu_alpha_power(tuning.self_calibration, static_cast<float>(static_cast<int64_t>(mWidth) * mHeight));
  // Any nonzero flag selects the manual kernel, unlike cas_1_0, which requires exactly 1. The
  // centre tap is clamped to 0..16383 in both branches, while the outer taps are copied unclamped.
  if (tuning.unsharpm_manual_kernel_enable != 0) {
    out.kernel1 = std::clamp(tuning.unsharpm_manual_kernel1, 0, 16383);
    std::copy(tuning.unsharpm_manual_kernel7, tuning.unsharpm_manual_kernel7 + 4, out.kernel7);
  } else {
    const LitePreset& preset = kLitePresets[preset_row(tuning.unsharpm_radius)];
    out.kernel1 = std::clamp(preset.kernel1, 0, 16383);
    std::copy(preset.kernel7, preset.kernel7 + 4, out.kernel7);
  }
  return 0;
}

}  // namespace rux

// The 2 matches the two entries in each class's mCallPairs.
RUX_KERNEL_CLASS_COMPUTE(cas_1_0, rux::RuxKernel_cas_1_0, 2)

RUX_KERNEL_CLASS_COMPUTE(cas_lite_1_0, rux::RuxKernel_cas_lite_1_0, 2)
