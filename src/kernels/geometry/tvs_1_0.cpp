/*
 * Fills the tvs_1_0 record in two steps. check gates on the tuning and system-API inputs being
 * present and on a resolution with non-zero output sizes and no upscale on either axis. It hands
 * contract::gate the same pass-through writer for both of its fallbacks: the ineffective values
 * with metadata_avg_factor 0. The single call pair's stream-constant step then writes the per-axis
 * factors and the input size. It also copies every network weight, bias and shift from tuning,
 * clamping each value, and sets the output format and the bit-depth scale.
 */
#include "kernels/geometry/tvs_1_0.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kernel_class/kernel_class_compute.h"
#include "rux/records/algo/scaling.h"
#include "rux/records/isp/resample_motion.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

// Downscale factor of one axis: the integer part (1..6) and the fraction in 1024ths (0..1023),
// the fraction from the unclamped quotient.
void write_factor(int32_t in, int32_t out, int32_t* integer, int32_t* fraction) {
  // Example: 4000 over 1500 gives integer 2 and fraction (2.667 - 2) * 1024 = 682.7, rounded to
  // 683. 4000 over 500 gives integer 8, clamped to 6, and fraction 0.
  const int32_t q = in / out;
  *integer = std::clamp(q, 1, 6);
  const double frac = (static_cast<double>(in) / static_cast<double>(out) - q) * 1024.0;
  *fraction = std::clamp(rux::numeric::round_half_away(frac), 0, 1023);
}

// N is deduced from both arrays, so the source and destination must have the same length; each
// element is clamped on its own.
template <std::size_t N>
void copy_clamped(const int32_t (&from)[N], int32_t (&to)[N], int32_t lo, int32_t hi) {
  for (std::size_t i = 0; i < N; ++i) to[i] = std::clamp(from[i], lo, hi);
}

}  // namespace

const quz::vector<RuxKernel_tvs_1_0::callPair, 1> RuxKernel_tvs_1_0::mCallPairs{
    {&RuxKernel_tvs_1_0::jeb_wug_compute_tvs_1_0_stream_constant, nullptr}};

int32_t RuxKernel_tvs_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [params, api] = in;
  const jeb_isp_vmo_resolution_info* res = run_kernel != nullptr ? run_kernel->resolution_info : nullptr;
  const bool usable = res != nullptr && res->output_width != 0 && res->output_height != 0 &&
                      res->input_width >= res->output_width && res->input_height >= res->output_height;
  // The kernel's pass-through leaves the metadata average off.
  auto pass_through = [](Record* r) {
    set_ineffective_values(r);
    r->metadata_avg_factor = 0;
  };
  return contract::gate(record, params != nullptr && api != nullptr && usable, contract::enabled(run_kernel),
                        pass_through, pass_through);
}

int32_t RuxKernel_tvs_1_0::jeb_wug_compute_tvs_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                   const Inputs& in, OutputType* output) {
  const auto [params, api] = in;
  // resolution_info, params and api are dereferenced without tests; they are the inputs that check
  // requires to be present.
  const jeb_isp_vmo_resolution_info& res = *run_kernel->resolution_info;
  jeb_rux_isp_tvs_1_0_t* r = output->record();
  const jeb_rux_algo_tvs_1_0_t& t = *params;

  r->bypass = 0;
  // The two bypass flags are copied as given, without clamping.
  r->ds_bypass = t.bypass_network;
  r->metadata_bypass = t.metadata_bypass;
  // Both sizes are positive here (the output is at least 1 and the input at least the output).
  write_factor(res.input_width, res.output_width, &r->ds_factor_hor_int, &r->ds_factor_hor_frac);
  write_factor(res.input_height, res.output_height, &r->ds_factor_ver_int, &r->ds_factor_ver_frac);
  r->input_frame_width = res.input_width;
  r->input_frame_height = res.input_height;

  copy_clamped(t.csc_kernels, r->csc_kernels, -127, 127);
  r->csc_kernels_shift = std::clamp(t.csc_kernels_shift, 0, 31);
  copy_clamped(t.csc_biases, r->csc_biases, -127, 127);
  r->csc_biases_shift_offset = std::clamp(t.csc_biases_shift_offset, 0, 10);
  r->csc_data_shift = std::clamp(t.csc_data_shift, -32, 31);
  copy_clamped(t.conv_depth_kernels, r->conv_depth_kernels, -127, 127);
  r->conv_depth_kernels_shift = std::clamp(t.conv_depth_kernels_shift, 0, 31);
  copy_clamped(t.conv_point_kernels, r->conv_point_kernels, -127, 127);
  r->conv_point_kernels_shift = std::clamp(t.conv_point_kernels_shift, 0, 31);
  copy_clamped(t.conv_biases, r->conv_biases, -127, 127);
  r->conv_biases_shift_offset = std::clamp(t.conv_biases_shift_offset, 0, 12);
  r->conv_data_shift = std::clamp(t.conv_data_shift, -32, 31);
  copy_clamped(t.cu_act_func_x, r->cu_act_func_x, 0, 511);
  copy_clamped(t.cu_act_func_y, r->cu_act_func_y, 0, 511);
  copy_clamped(t.cu_act_func_slope, r->cu_act_func_slope, -2047, 2047);
  r->act_func_output_offset = std::clamp(t.act_func_output_offset, -511, 511);
  copy_clamped(t.avg_weights, r->avg_weights, -127, 127);
  copy_clamped(t.avg_weights_shift, r->avg_weights_shift, 0, 31);
  copy_clamped(t.avg_biases, r->avg_biases, -127, 127);
  copy_clamped(t.avg_biases_shift_offset, r->avg_biases_shift_offset, 0, 13);
  copy_clamped(t.avg_data_shift, r->avg_data_shift, -32, 31);
  r->output_format_420 = api->output_format_420;
  // An output_bpp of 2 maps to 1, 4 maps to 2, and any other value maps to 3.
  r->output_bpp_scale = run_kernel->output_bpp == 2 ? 1 : (run_kernel->output_bpp == 4 ? 2 : 3);
  // This path never writes a factor of 0; only the pass-through writes 0.
  r->metadata_avg_factor = std::clamp(t.metadata_avg_factor, 1, 255);
  r->metadata_avg_shift = std::clamp(t.metadata_avg_shift, 7, 31);
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(tvs_1_0, rux::RuxKernel_tvs_1_0, 2)
