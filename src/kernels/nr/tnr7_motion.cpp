// Motion estimation and compensation of the seventh-generation temporal noise reduction (see
// tnr7_motion.h).
#include "kernels/nr/tnr7_motion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/nr/tnr7_common.h"
#include "platform/jeb_log.h"
#include "platform/platform.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"
#include "utils/round_and_wrap.h"

namespace {

// Smoothness weight of one scale: data weight times motion step in Q12, rounded, 1..4095. The
// product is taken in 64 bits so that no tuning pair overflows it.
int32_t smoothness_weight(int32_t data_weight, int32_t motion_step) {
  // Adding 2048 before the shift rounds half up. Example: weight 3000 and step 1000 give 3,000,000
  // + 2048 = 3,002,048, shifted right 12 gives 732. A zero or negative product ends at 1 through
  // the clamp.
  const int64_t weight = (int64_t{data_weight} * motion_step + 2048) >> 12;
  return static_cast<int32_t>(std::clamp<int64_t>(weight, 1, 4095));
}

// The pair returned by inverse_square: mantissa 1..15 and exponent 0..15, or 15 for both when the
// value is too large.
struct MantissaExponent {
  int32_t mantissa;
  int32_t exponent;
};

// (4096 / step)^2 as a 4-bit mantissa and an exponent, value ~ mantissa * 2^(exponent - 4): the
// exponent from the truncated log2, the mantissa rounded from the value scaled into 8..16. A
// mantissa rounded up to 16 is written 15 with the exponent one higher; an exponent past 15 gives
// 15 for both.
MantissaExponent inverse_square(int32_t motion_step) {
  // A step of 0 or less is taken as 1, so the division is never by zero; the ratio is then 4096
  // and the square 2^24, which lands in the saturated case.
  const int32_t step = motion_step > 0 ? motion_step : 1;
  const float ratio = 4096.0f / static_cast<float>(step);
  const float x = ratio * ratio;
  // Example: step 1024 gives ratio 4 and x = 16, so e = 4, scaled = 16 * 2^-1 = 8, mantissa 8 and
  // exponent 5, and 8 * 2^(5-4) = 16. With step 4096, x = 1, e = 0, mantissa 8 and exponent 1. For
  // steps above 4096, x is below 1 and the log is truncated toward zero, so the mantissa can fall
  // under 8.
  const int32_t e = rux::numeric::trunc_to_int(std::log2(static_cast<double>(x)));
  const float scaled = x * std::ldexp(1.0f, 3 - e);
  int32_t mantissa = rux::numeric::trunc_to_int(static_cast<double>(scaled) + 0.5);
  int32_t exponent = e + 1;
  if (mantissa == 16) {
    mantissa = 15;
    exponent = e + 2;
  }
  // The exponent passes 15 once x reaches 2^15, that is for steps of 22 or less. Step 22 gives x
  // of about 34663, e = 15 and so 15 for both; step 23 still gives exponent 15 with mantissa 15.
  if (exponent > 15) return {15, 15};
  return {std::clamp(mantissa, 1, 15), std::max(exponent, 0)};
}

}  // namespace

namespace rux {

// ---------------------------------------------------------------------------------------------
// tnr7_cme_1_0

const quz::vector<RuxKernel_tnr7_cme_1_0::callPair, 1> RuxKernel_tnr7_cme_1_0::mCallPairs = {
    {&RuxKernel_tnr7_cme_1_0::jeb_wug_compute_tnr7_cme_1_0_stream_constant, nullptr},
};

// A missing tuning record, or a history that is absent or not at least one pixel each way, gives
// status 1 with defaults. The compute below dereferences both without testing them.
int32_t RuxKernel_tnr7_cme_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  return tnr7::gate(record, run_kernel, std::get<0>(in) != nullptr, tnr7::output_history(run_kernel) != nullptr);
}

int32_t RuxKernel_tnr7_cme_1_0::jeb_wug_compute_tnr7_cme_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in, OutputType* output) {
  const rux::jeb_rux_algo_tnr7_cme_1_0_t& tuning = *std::get<0>(in);
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  jeb_rux_isp_tnr7_cme_1_0_t* record = output->record();
  record->enable = tuning.enable;
  // The coarse search is bounded to 18..256 wide and 18..314 high. Example: a history output of
  // 640x480 is programmed as 256x314, and a width of 10 becomes 18.
  record->input_width = std::clamp(history.output_width, 18, 256);
  record->input_height = std::clamp(history.output_height, 18, 314);
  record->hor_search_enable = tuning.hor_search_enable;
  record->ver_search_enable = tuning.ver_search_enable;
  record->half_pel_enable = tuning.half_pel_enable;
  record->quarter_pel_enable = tuning.quarter_pel_enable;
  record->search_range_x = tuning.search_range_x;
  record->search_range_y = tuning.search_range_y;
  record->spatial_reg_mod_factor = tuning.spatial_reg_mod_factor;
  record->temporal_reg_mod_factor = tuning.temporal_reg_mod_factor;
  record->noise_confidence_factor = tuning.noise_confidence_factor;
  record->confidence_thr = tuning.confidence_thr;
  record->model_confidence_deadzone = tuning.model_confidence_deadzone;
  // Threshold estimation, the predictor and the model-valid flag are forced off whatever the
  // tuning says, while the fixed threshold and the model values are still copied from it.
  record->noise_thr_est_enable = 0;
  record->noise_thr = tuning.noise_thr;
  record->noise_apu_min = tuning.noise_apu_min;
  record->noise_apu_alpha_limit = tuning.noise_apu_alpha_limit;
  record->noise_apu_alpha_power = tuning.noise_apu_alpha_power;
  record->predictor_enable = 0;
  record->model_valid = 0;
  record->model_confidence = tuning.model_confidence;
  record->model_ax0 = tuning.model_ax0;
  record->model_ay0 = tuning.model_ay0;
  record->model_ax1 = tuning.model_ax1;
  record->model_ay1 = tuning.model_ay1;
  record->noise_estimator_level_valid = tuning.noise_estimator_level_valid;
  record->noise_estimator_level = tuning.noise_estimator_level;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// tnr7_rme_1_0

const quz::vector<RuxKernel_tnr7_rme_1_0::callPair, 1> RuxKernel_tnr7_rme_1_0::mCallPairs = {
    {&RuxKernel_tnr7_rme_1_0::jeb_wug_compute_tnr7_rme_1_0_stream_constant, nullptr},
};

// Example for a 1920x1080 input: h8 = 135 and w8 = 240. RME16 becomes 270 high and 256 wide (480
// clamped), RME4 becomes 1080 by 1024, and the grids become (270-3)/4 = 66 and (480-3)/4 = 119,
// clamped to 63. The grids use the unclamped 2*w8.
void RuxKernel_tnr7_rme_1_0::setImageSizes(const jeb_isp_vmo_resolution_info* resolution, Record* record) {
  // Eighths of the input, rounded up (RME16 works on pairs of them, RME4 on the input itself).
  const int32_t h8 = static_cast<int32_t>(std::ceil(static_cast<double>(resolution->input_height) / 8.0));
  const int32_t w8 = static_cast<int32_t>(std::ceil(static_cast<double>(resolution->input_width) / 8.0));
  record->rme16_image_height = std::clamp(2 * h8, 18, 512);
  record->rme16_image_width = std::clamp(2 * w8, 18, 256);
  record->rme4_image_height = std::clamp(resolution->input_height, 66, 2048);
  record->rme4_image_width = std::clamp(resolution->input_width, 66, 1024);
  record->rme_mv64_grid_height = std::clamp((2 * h8 - 3) / 4, 3, 127);
  record->rme_mv64_grid_width = std::clamp((2 * w8 - 3) / 4, 3, 63);
}

int32_t RuxKernel_tnr7_rme_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning] = in;
  // Only a missing entry or resolution_info is an error (-1). The record is left untouched,
  // because every fallback below needs resolution_info for the sizes.
  if (run_kernel == nullptr || run_kernel->resolution_info == nullptr) {
    jeb_log(0,
            "JEBRUX: ERROR: tnr7_rme_1_0: Mandatory parameters missing. run_kernels or resolution_info struct "
            "pointers are null.");
    return -1;
  }
  // Only an enabled entry whose tuning enables RME goes on to the compute; every other case
  // returns 2.
  if (run_kernel->enable != 0 && tuning != nullptr && tuning->rme_enable != 0) return 0;
  // Defaults are written only when the tuning is present and disables RME. A missing tuning skips
  // them but still gets sizes and no-op values. set_ineffective_values runs last, so any field it
  // writes overrides the earlier ones.
  if (tuning != nullptr && tuning->rme_enable == 0) set_default_values(record);
  setImageSizes(run_kernel->resolution_info, record);
  set_ineffective_values(record);
  return 2;
}

int32_t RuxKernel_tnr7_rme_1_0::jeb_wug_compute_tnr7_rme_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in, OutputType* output) {
  const rux::jeb_rux_algo_tnr7_rme_1_0_t& tuning = *std::get<0>(in);
  const jeb_isp_vmo_resolution_info& resolution = *run_kernel->resolution_info;
  jeb_rux_isp_tnr7_rme_1_0_t* record = output->record();
  setImageSizes(&resolution, record);
  // Resampling is on for any size change, and down-sampling whenever either dimension shrinks.
  // Example: 1920x1080 to 1280x720 sets both flags; a pure enlargement sets only resampling; wider
  // but shorter sets both.
  const bool same_size =
      resolution.input_width == resolution.output_width && resolution.input_height == resolution.output_height;
  const bool smaller_output =
      resolution.input_height > resolution.output_height || resolution.input_width > resolution.output_width;
  record->rme_out_resample_enable = same_size ? 0 : 1;
  record->rme_out_down_sample_enable = smaller_output ? 1 : 0;
  record->rme_mv16y_max = tuning.rme_mv16y_max;
  record->rme_mv16x_max = tuning.rme_mv16x_max;
  record->rme16_band_height = tuning.rme16_band_height;
  record->rme16_n_iterations = tuning.rme16_n_iterations;
  record->rme4_n_iterations = tuning.rme4_n_iterations;
  record->rme16_median_enable = tuning.rme16_median_enable;
  record->rme4_median_enable = tuning.rme4_median_enable;
  // Each scale pairs its own data weight and motion step, and the inverse-square pairs below
  // depend on the motion step alone.
  record->rme16_sv_wd_int = smoothness_weight(tuning.rme16_data_weight_int, tuning.rme16_motion_step_int);
  record->rme4_sv_wd_int = smoothness_weight(tuning.rme4_data_weight_int, tuning.rme4_motion_step_int);
  const MantissaExponent rme16 = inverse_square(tuning.rme16_motion_step_int);
  record->rme16_sv2_inv_man_int = rme16.mantissa;
  record->rme16_sv2_inv_exp = rme16.exponent;
  const MantissaExponent rme4 = inverse_square(tuning.rme4_motion_step_int);
  record->rme4_sv2_inv_man_int = rme4.mantissa;
  record->rme4_sv2_inv_exp = rme4.exponent;
  // Motion-compensated pass-through is off at both scales on this path; only the tuning's enable
  // in check decides whether RME works.
  record->rme16_mc_pass_through = 0;
  record->rme4_mc_pass_through = 0;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// tnr7_mc_1_0

namespace {

// Each register through its set operation, then into the record.
void write_mc(jeb_rux_tnr7_mc_1_0_output* output, int32_t pass_through, int32_t height_fr, int32_t width_fr,
              int32_t height_ds, int32_t width_ds) {
  jeb_rux_isp_tnr7_mc_1_0_t* record = output->record();
  // Each value goes to the output's set operation and is then mirrored in the record, so the two
  // never differ. The order is pass-through, full-resolution height and width, then down-scaled
  // height and width.
  output->local_hw_set_passThrough(pass_through);
  record->passThrough = pass_through;
  output->local_hw_set_imageHeightFR(height_fr);
  record->imageHeightFR = height_fr;
  output->local_hw_set_imageWidthFR(width_fr);
  record->imageWidthFR = width_fr;
  output->local_hw_set_imageHeightDS(height_ds);
  record->imageHeightDS = height_ds;
  output->local_hw_set_imageWidthDS(width_ds);
  record->imageWidthDS = width_ds;
}

// Sizes are held to 0..16383: a negative size becomes 0 and 20000 becomes 16383.
int32_t frame_size(int32_t size) { return std::clamp(size, 0, 16383); }

}  // namespace

const quz::vector<RuxKernel_tnr7_mc_1_0::callPair, 1> RuxKernel_tnr7_mc_1_0::mCallPairs = {
    {&RuxKernel_tnr7_mc_1_0::jeb_wug_compute_tnr7_mc_1_0_stream_constant, nullptr},
};

// The fallback writes go through the output object's set operations, so the policy is applied
// here rather than in a check on the bare record.
int32_t RuxKernel_tnr7_mc_1_0::jeb_wug_compute_tnr7_mc_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                           const Inputs& in, OutputType* output) {
  const auto [tuning, frame] = in;
  // Ignores the record pointer that the gate passes in. It writes pass-through 1 and all four
  // sizes 0 through write_mc, both for missing inputs and for an unusable frame.
  const auto pass_through = [output](jeb_rux_isp_tnr7_mc_1_0_t*) { write_mc(output, 1, 0, 0, 0, 0); };
  const bool inputs_present = run_kernel != nullptr && tuning != nullptr && frame != nullptr;
  // Any zero frame size makes the frame unusable. Negative sizes pass this test and are then
  // clamped to 0 by frame_size.
  const bool usable = inputs_present && run_kernel->enable != 0 && frame->full_width != 0 && frame->full_height != 0 &&
                      frame->downscaled_width != 0 && frame->downscaled_height != 0;
  const int32_t status = contract::gate(output->record(), inputs_present, usable, pass_through, pass_through);
  // A non-zero gate status means the pass-through has already been written; it is mapped through
  // stage_result instead of being returned as is.
  if (status != 0) return contract::stage_result(status);
  // Heights come before widths here, matching the parameter order of write_mc; the pass-through
  // flag comes straight from the tuning.
  write_mc(output, tuning->passthrough, frame_size(frame->full_height), frame_size(frame->full_width),
           frame_size(frame->downscaled_height), frame_size(frame->downscaled_width));
  return 0;
}

}  // namespace rux

// The last argument matches the count of inputs each compute unpacks: one tuning record for cme
// and rme, and tuning plus frame for mc.
RUX_KERNEL_CLASS_COMPUTE(tnr7_cme_1_0, rux::RuxKernel_tnr7_cme_1_0, 1)
RUX_KERNEL_CLASS_COMPUTE(tnr7_rme_1_0, rux::RuxKernel_tnr7_rme_1_0, 1)
RUX_KERNEL_CLASS_COMPUTE(tnr7_mc_1_0, rux::RuxKernel_tnr7_mc_1_0, 2)
