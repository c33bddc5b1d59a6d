// Blend control and motion statistics of the seventh-generation temporal noise reduction (see
// tnr7_bc_ims.h). Both versions of a block share one body; the 1_1 versions add the registers
// derived from the output size of the resolution history.
#include "kernels/nr/tnr7_bc_ims.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "kernel_class/kernel_class_compute.h"
#include "kernels/nr/tnr7_common.h"
#include "rux/records/algo/tnr.h"
#include "rux/records/isp/tnr6_7.h"
#include "utils/round_and_wrap.h"

namespace {

namespace tnr7 = rux::tnr7;

// Blend control, stream-constant registers of both versions.
template <typename Record, typename Tuning, typename Statistics>
void bc_stream_constant(Record* record, const Tuning& tuning, const Statistics& statistics) {
  // Written only at the stream-constant stage, so the flag stays set from the per-frame stage's
  // point of view; nothing in this file ever clears it.
  record->is_first_frame = 1;
  // The update flag follows the statistics input's update limit, using the same greater-than-zero
  // rule the motion-statistics block applies to its own limit. A zero or negative limit turns
  // blending updates off.
  record->do_update = statistics.update_limit > 0 ? 1 : 0;
  record->enable = tuning.enable;
  record->gpu_mode = tuning.gpu_mode;
  // The same tuning coefficients go to two registers. The user copy is written once per stream,
  // while the per-frame stage below rewrites the working copy each frame.
  tnr7::copy_array(tuning.coeffs, record->coeffs_user);
  record->global_protection = tuning.global_protection;
  tnr7::copy_array(tuning.global_protection_sensitivity_lut_values, record->global_protection_sensitivity_lut_values);
  tnr7::copy_array(tuning.global_protection_sensitivity_lut_slopes, record->global_protection_sensitivity_lut_slopes);
  // The motion level here and its per-frame twin are always zero; neither takes a tuning value.
  record->global_protection_motion_level_user = 0;
}

// Blend control, per-frame registers of both versions.
template <typename Record, typename Tuning>
void bc_per_frame(Record* record, const Tuning& tuning) {
  // Only the tuning input is read per frame; the statistics input matters only for the
  // stream-constant update flag.
  record->tune_sensitivity = tuning.tune_sensitivity;
  tnr7::copy_array(tuning.coeffs, record->coeffs);
  record->global_protection_motion_level = 0;
}

// 2^20 over the pixel count of the output (at least one pixel each way), rounded in single
// precision. The count is taken in 64 bits and held to the 32-bit range.
int32_t inverse_pixel_count(const jeb_isp_vmo_resolution_info& history) {
  // The product is taken in 64 bits because two 32-bit dimensions can overflow 32 bits, then held
  // at the int32 maximum. For example, 1920 x 1080 gives 2,073,600, which fits unchanged.
  const int64_t pixels =
      std::min<int64_t>(int64_t{history.output_width} * history.output_height, std::numeric_limits<int32_t>::max());
  // 1048576 / 2073600 = 0.506 rounds to 1, and 640 x 480 gives 3.41, which rounds to 3. Large
  // frames therefore leave only a few integer steps of resolution.
  return rux::numeric::round_half_away_f(1048576.0f / static_cast<float>(pixels));
}

// Motion statistics, stream-constant registers of both versions.
template <typename Record, typename Tuning>
void ims_stream_constant(Record* record, const Tuning& tuning) {
  record->enable = tuning.enable;
  record->update_limit = tuning.update_limit;
  record->update_coeff = tuning.update_coeff;
  record->gpu_mode = tuning.gpu_mode;
  // Derived from this block's own update limit. The blend-control flag applies the same test to
  // the statistics input it receives.
  record->do_update = tuning.update_limit > 0 ? 1 : 0;
  tnr7::copy_array(tuning.d_ml, record->d_ml_user);
  tnr7::copy_array(tuning.d_slopes, record->d_slopes_user);
  tnr7::copy_array(tuning.d_top, record->d_top_user);
  // Every entry of the out-of-bounds array starts at 1 at stream start; no per-frame stage here
  // changes it.
  for (int32_t& flag : record->outofbounds) flag = 1;
}

// Motion statistics, per-frame registers of both versions.
template <typename Record, typename Tuning>
void ims_per_frame(Record* record, const Tuning& tuning) {
  tnr7::copy_array(tuning.d_ml, record->d_ml);
  tnr7::copy_array(tuning.d_slopes, record->d_slopes);
  tnr7::copy_array(tuning.d_top, record->d_top);
}

// The history of an ims_1_1 entry when its frame centre is off the origin (the radial
// coefficient divides by the centre's distance from it).
const jeb_isp_vmo_resolution_info* radial_history(const jeb_isp_vmo_run_kernels* entry) {
  const jeb_isp_vmo_resolution_info* history = tnr7::output_history(entry);
  // With both dimensions below 2, both halved centre coordinates are 0. The radius in the ims_1_1
  // stream-constant stage would then be 0 and r_coeff would divide by it, so the gate refuses such
  // a history instead.
  if (history == nullptr || (history->output_width < 2 && history->output_height < 2)) return nullptr;
  return history;
}

}  // namespace

namespace rux {

// ---------------------------------------------------------------------------------------------
// tnr7_bc_1_0

const quz::vector<RuxKernel_tnr7_bc_1_0::callPair, 2> RuxKernel_tnr7_bc_1_0::mCallPairs = {
    {&RuxKernel_tnr7_bc_1_0::jeb_wug_compute_tnr7_bc_1_0_stream_constant, nullptr},
    {&RuxKernel_tnr7_bc_1_0::jeb_wug_compute_tnr7_bc_1_0, always_changed()},
};

int32_t RuxKernel_tnr7_bc_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, statistics] = in;
  // Blend control needs both the tuning and the statistics record; either one missing sends the
  // record through the gate's fallback.
  return tnr7::gate(record, run_kernel, tuning != nullptr && statistics != nullptr);
}

int32_t RuxKernel_tnr7_bc_1_0::jeb_wug_compute_tnr7_bc_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in, OutputType* output) {
  const auto [tuning, statistics] = in;
  bc_stream_constant(output->record(), *tuning, *statistics);
  return 0;
}

int32_t RuxKernel_tnr7_bc_1_0::jeb_wug_compute_tnr7_bc_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                           const Inputs& in, OutputType* output) {
  // The per-frame stage reads only the first input, the tuning.
  bc_per_frame(output->record(), *std::get<0>(in));
  return 0;
}

// ---------------------------------------------------------------------------------------------
// tnr7_ims_1_0

const quz::vector<RuxKernel_tnr7_ims_1_0::callPair, 2> RuxKernel_tnr7_ims_1_0::mCallPairs = {
    {&RuxKernel_tnr7_ims_1_0::jeb_wug_compute_tnr7_ims_1_0_stream_constant, nullptr},
    {&RuxKernel_tnr7_ims_1_0::jeb_wug_compute_tnr7_ims_1_0, always_changed()},
};

int32_t RuxKernel_tnr7_ims_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  // The same lambda serves both fallbacks: it clears only the enable register and leaves the rest
  // of the record as it was.
  const auto disable = [](Record* r) { r->enable = 0; };
  return contract::gate(record, run_kernel != nullptr && std::get<0>(in) != nullptr, contract::enabled(run_kernel),
                        disable, disable);
}

int32_t RuxKernel_tnr7_ims_1_0::jeb_wug_compute_tnr7_ims_1_0_stream_constant(
    const jeb_isp_vmo_run_kernels* /*run_kernel*/, const Inputs& in, OutputType* output) {
  const rux::jeb_rux_algo_tnr7_ims_1_0_t& tuning = *std::get<0>(in);
  jeb_rux_isp_tnr7_ims_1_0_t* record = output->record();
  ims_stream_constant(record, tuning);
  // The motion-boundary detection settings are copied once per stream. Only the gradient threshold
  // and global magnitude are refreshed each frame below.
  record->mbd_enable = tuning.mbd_enable;
  record->mbd_sensitivity = tuning.mbd_sensitivity;
  record->mbd_stationary_mag_offset = tuning.mbd_stationary_mag_offset;
  record->mbd_stationary_mag_slope = tuning.mbd_stationary_mag_slope;
  record->mbd_gradient_percentile = tuning.mbd_gradient_percentile;
  record->mbd_gradient_thr_user = tuning.mbd_gradient_thr_user;
  record->mbd_gradient_thr_update = tuning.mbd_gradient_thr_update;
  record->mbd_threshold_slope = tuning.mbd_threshold_slope;
  record->mbd_mag_alpha_limit = tuning.mbd_mag_alpha_limit;
  record->mbd_mag_alpha_power = tuning.mbd_mag_alpha_power;
  record->mbd_safe_pixel_thr = tuning.mbd_safe_pixel_thr;
  return 0;
}

int32_t RuxKernel_tnr7_ims_1_0::jeb_wug_compute_tnr7_ims_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                             const Inputs& in, OutputType* output) {
  const rux::jeb_rux_algo_tnr7_ims_1_0_t& tuning = *std::get<0>(in);
  jeb_rux_isp_tnr7_ims_1_0_t* record = output->record();
  ims_per_frame(record, tuning);
  // These two are the only motion-boundary registers rewritten per frame.
  record->mbd_gradient_threshold = tuning.mbd_gradient_threshold;
  record->mbd_global_mag = tuning.mbd_global_mag;
  return 0;
}

}  // namespace rux

// ---------------------------------------------------------------------------------------------
// tnr7_bc_1_1

const std::vector<RuxKernel_tnr7_bc_1_1::callPair> RuxKernel_tnr7_bc_1_1::mCallPairs = {
    {&RuxKernel_tnr7_bc_1_1::jeb_wug_compute_tnr7_bc_1_1_stream_constant, nullptr},
    {&RuxKernel_tnr7_bc_1_1::jeb_wug_compute_tnr7_bc_1_1, always_changed()},
};

int32_t RuxKernel_tnr7_bc_1_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, statistics] = in;
  // The 1_1 stream-constant stage reads the run's resolution history for the pixel count, so the
  // gate also requires an output history before any stage runs.
  return tnr7::gate(record, run_kernel, tuning != nullptr && statistics != nullptr,
                    tnr7::output_history(run_kernel) != nullptr);
}

int32_t RuxKernel_tnr7_bc_1_1::jeb_wug_compute_tnr7_bc_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                           const Inputs& in, OutputType* output) {
  const auto [tuning, statistics] = in;
  jeb_rux_isp_tnr7_bc_1_1_t* record = output->record();
  bc_stream_constant(record, *tuning, *statistics);
  // The one register that separates 1_1 from 1_0 in blend control is computed once per stream from
  // the output size.
  record->global_protection_inv_num_pixels = inverse_pixel_count(*run_kernel->resolution_history);
  return 0;
}

int32_t RuxKernel_tnr7_bc_1_1::jeb_wug_compute_tnr7_bc_1_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                           const Inputs& in, OutputType* output) {
  bc_per_frame(output->record(), *std::get<0>(in));
  return 0;
}

// ---------------------------------------------------------------------------------------------
// tnr7_ims_1_1

const std::vector<RuxKernel_tnr7_ims_1_1::callPair> RuxKernel_tnr7_ims_1_1::mCallPairs = {
    {&RuxKernel_tnr7_ims_1_1::jeb_wug_compute_tnr7_ims_1_1_stream_constant, nullptr},
    {&RuxKernel_tnr7_ims_1_1::jeb_wug_compute_tnr7_ims_1_1, always_changed()},
};

int32_t RuxKernel_tnr7_ims_1_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  // The gate uses radial_history rather than a plain presence test, so a history whose centre
  // would sit at the origin is rejected like a missing one.
  return tnr7::gate(record, run_kernel, std::get<0>(in) != nullptr, radial_history(run_kernel) != nullptr);
}

int32_t RuxKernel_tnr7_ims_1_1::jeb_wug_compute_tnr7_ims_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in, OutputType* output) {
  const rux::jeb_rux_algo_tnr7_ims_1_1_t& tuning = *std::get<0>(in);
  jeb_rux_isp_tnr7_ims_1_1_t* record = output->record();
  ims_stream_constant(record, tuning);
  record->radial_start = tuning.radial_start;
  record->radial_coeff = tuning.radial_coeff;
  const jeb_isp_vmo_resolution_info& history = *run_kernel->resolution_history;
  // Halving by shift rounds odd sizes down: a width of 1921 gives a centre of 960.
  const int32_t cx = history.output_width >> 1;
  const int32_t cy = history.output_height >> 1;
  record->frame_center_x = cx;
  record->frame_center_y = cy;
  const double radius = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy);
  // The coefficient is 8192 over the centre's distance from the origin. For 1920 x 1080 the centre
  // is (960, 540) and the radius is about 1101.5, so 8192 / 1101.5 = 7.44 rounds to 7.
  record->r_coeff = rux::numeric::round_half_away(8192.0 / radius);
  return 0;
}

int32_t RuxKernel_tnr7_ims_1_1::jeb_wug_compute_tnr7_ims_1_1(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                             const Inputs& in, OutputType* output) {
  // Per frame, ims_1_1 refreshes only the three motion tables; the radial registers stay as the
  // stream-constant stage set them.
  ims_per_frame(output->record(), *std::get<0>(in));
  return 0;
}

// The trailing count matches the inputs each class unpacks from in: two for blend control (tuning
// and statistics), one for motion statistics.
RUX_KERNEL_CLASS_COMPUTE(tnr7_bc_1_0, rux::RuxKernel_tnr7_bc_1_0, 2)
RUX_KERNEL_CLASS_COMPUTE(tnr7_bc_1_1, RuxKernel_tnr7_bc_1_1, 2)
RUX_KERNEL_CLASS_COMPUTE(tnr7_ims_1_0, rux::RuxKernel_tnr7_ims_1_0, 1)
RUX_KERNEL_CLASS_COMPUTE(tnr7_ims_1_1, RuxKernel_tnr7_ims_1_1, 1)
