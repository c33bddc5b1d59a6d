/*
 * Fills two demosaic hardware records from tuning inputs. For b2i_dm_1_0, check lets the record
 * through only when the kernel descriptor and the b2i_dm tuning input exist, and otherwise writes
 * the same fixed defaults as the stream-constant stage. The per-frame stage then rewrites every
 * one of those fields: it turns each pair of tuning thresholds into a ramp through ramp_slope and
 * clamps the points into their field ranges. For vmo_demosaic, check requires the resolution
 * history, and its single stream-constant stage writes fixed diagonal and saturation config units,
 * the frame width, and either tuning-derived or default artifact controls.
 */
#include "kernels/color/demosaic.h"

#include <algorithm>

#include "kernel_class/kernel_class_compute.h"
#include "platform/jeb_log.h"
#include "rux/records/algo/b2i.h"
#include "rux/records/algo/color.h"
#include "rux/records/isp/demosaic.h"
#include "utils/blocks_utils.h"

namespace {

constexpr int64_t kFullRamp = 1047552;  // 1023 levels in 1/1024 units
// The slope field's signed 21-bit range, -2^20 to 2^20 - 1; ramp_slope clamps every result into
// it.
constexpr int64_t kSlopeMin = -1048576;
constexpr int64_t kSlopeMax = 1048575;

// (rise + d / 2) / d truncated toward zero, or the rise itself over a zero run, held to the slope
// field; 64-bit so no threshold the caller passes overflows.
int32_t ramp_slope(int64_t rise, int64_t run) {
  // Half the run is added before dividing, and C++ division truncates toward zero. Example:
  // thresholds 200 and 1000 give run 800, so (1047552 + 400) / 800 = 1309. A CAS low level of 128
  // over thresholds 300 and 400 gives rise (128 - 1023) * 1024 = -916480, and (-916480 + 50) / 100
  // = -9164.
  const int64_t slope = run != 0 ? (rise + (run >> 1)) / run : rise;
  return static_cast<int32_t>(std::clamp(slope, kSlopeMin, kSlopeMax));
}

// Fixed defaults: block disabled, CAS bypassed, local median active, preset ramps. Check's
// handlers and the stream-constant stage write exactly these fields, and the per-frame stage
// overwrites each of them.
void write_b2i_dm_fixed(jeb_rux_isp_b2i_dm_1_0_t& out) {
  out.enable = 0;
  out.local_median_bypass = 0;
  out.cas_bypass = 1;
  out.g_int_x_points[0] = 200;
  out.g_int_x_points[1] = 1000;
  out.g_int_a_points = 1311;
  out.g_int_b_points = 0;
  out.cas_x_points[0] = 300;
  out.cas_x_points[1] = 400;
  out.cas_a_points = -9165;
  out.cas_b_points = 1023;
  out.local_med_x_points[0] = 400;
  out.local_med_x_points[1] = 1000;
  out.local_med_a_points = -1748;
  out.local_med_b_points = 1023;
  out.cas_low_level = 128;
  out.sharp_power = 0;
}

}  // namespace

// Stages in order: the stream-constant stage writes the fixed defaults, then the per-frame stage,
// paired with always_changed(), rewrites them from the tuning input.
const std::vector<RuxKernel_b2i_dm_1_0::callPair> RuxKernel_b2i_dm_1_0::mCallPairs = {
    {&RuxKernel_b2i_dm_1_0::jeb_wug_compute_b2i_dm_1_0_stream_constant, nullptr},
    {&RuxKernel_b2i_dm_1_0::jeb_wug_compute_b2i_dm_1_0, always_changed()},
};

int32_t RuxKernel_b2i_dm_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) const {
  const auto fixed = [](Record* r) { write_b2i_dm_fixed(*r); };
  // The same writer serves as both handlers, so whichever one gate runs, the record holds the
  // fixed defaults with enable 0. The condition also covers the tuning input that the per-frame
  // stage dereferences without a test.
  return rux::contract::gate(record, run_kernel != nullptr && rux::input<rux::jeb_rux_algo_b2i_dm_t>(in) != nullptr,
                             rux::contract::enabled(run_kernel), fixed, fixed);
}

int32_t RuxKernel_b2i_dm_1_0::jeb_wug_compute_b2i_dm_1_0_stream_constant(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                                         const Inputs& /*in*/,
                                                                         OutputType* output) const {
  write_b2i_dm_fixed(*output->record());
  return 0;
}

int32_t RuxKernel_b2i_dm_1_0::jeb_wug_compute_b2i_dm_1_0(const jeb_isp_vmo_run_kernels* /*run_kernel*/,
                                                         const Inputs& in, OutputType* output) const {
  const auto& t = *rux::input<rux::jeb_rux_algo_b2i_dm_t>(in);
  jeb_rux_isp_b2i_dm_1_0_t& out = *output->record();
  out.enable = t.enable;
  // Tuning holds enables and the record holds bypasses: 0 maps to 1, and any nonzero value maps to
  // 0.
  out.local_median_bypass = t.local_median_enable == 0 ? 1 : 0;
  out.cas_bypass = t.cas_enable == 0 ? 1 : 0;
  // Green interpolation: 0 up to 1023 between the two thresholds.
  out.g_int_a_points = ramp_slope(kFullRamp, static_cast<int64_t>(t.g_int_th2) - t.g_int_th1);
  // The slope above comes from the unclamped thresholds; only the stored points are clamped, to
  // 0..32767 here and to 0..1023 for CAS.
  out.g_int_x_points[0] = std::clamp(t.g_int_th1, 0, 32767);
  out.g_int_x_points[1] = std::clamp(t.g_int_th2, 0, 32767);
  out.g_int_b_points = 0;
  // CAS: 1023 down to the low level.
  out.cas_a_points =
      ramp_slope((static_cast<int64_t>(t.cas_low_level) - 1023) * 1024, static_cast<int64_t>(t.cas_th2) - t.cas_th1);
  out.cas_x_points[0] = std::clamp(t.cas_th1, 0, 1023);
  out.cas_x_points[1] = std::clamp(t.cas_th2, 0, 1023);
  out.cas_b_points = 1023;
  // Local median: 1023 down to 0.
  out.local_med_a_points = ramp_slope(-kFullRamp, static_cast<int64_t>(t.lmed_int_th2) - t.lmed_int_th1);
  out.local_med_x_points[0] = std::clamp(t.lmed_int_th1, 0, 32767);
  out.local_med_x_points[1] = std::clamp(t.lmed_int_th2, 0, 32767);
  out.local_med_b_points = 1023;
  out.cas_low_level = std::clamp(t.cas_low_level, 0, 1023);
  out.sharp_power = std::clamp(t.sharp_power, 0, 15);
  return 0;
}

// ---------------------------------------------------------------------------------------------

namespace rux {

const quz::vector<RuxKernel_vmo_demosaic::callPair, 1> RuxKernel_vmo_demosaic::mCallPairs = {
    {&RuxKernel_vmo_demosaic::jeb_wug_compute_vmo_demosaic_stream_constant, nullptr},
};

int32_t RuxKernel_vmo_demosaic::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& /*in*/,
                                      Record* record) const {
  // Logs whichever mandatory pointer is missing, the descriptor itself or its resolution history,
  // then sets bypass; a disabled kernel gets contract::WriteBypass instead.
  const auto missing = [run_kernel](Record* r) {
    if (run_kernel == nullptr) {
      jeb_log(0, "JEBRUX: ERROR: Mandatory parameters missing. vmo_demosaic set to bypass. Rux inputs: run_kernels: %p",
              static_cast<const void*>(run_kernel));
    } else {
      jeb_log(0,
              "JEBRUX: ERROR: Mandatory parameters missing. vmo_demosaic set to bypass. Rux inputs: "
              "resolution_history: %p",
              static_cast<const void*>(run_kernel->resolution_history));
    }
    r->bypass = 1;
  };
  // The resolution history is required because the stream-constant stage reads output_width from
  // it without a test.
  return contract::gate(record, run_kernel != nullptr && run_kernel->resolution_history != nullptr,
                        contract::enabled(run_kernel), missing, contract::WriteBypass{});
}

int32_t RuxKernel_vmo_demosaic::jeb_wug_compute_vmo_demosaic_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in,
                                                                             OutputType* output) const {
  jeb_rux_isp_vmo_demosaic_t& out = *output->record();
  out.crparam1 = 64;
  out.diag_car_trade_off_th = 250;
  out.diag_car_trade_off_slope = 30;
  out.stream_ylp_c = 0;
  out.stream_ylp_p = 0;
  out.stream_ylp_d = 0;
  out.stream_ylp_mul_norm = 1;
  out.stream_ylp_norm_shift = 0;
  out.configunitdiag1_x[0] = 1;
  out.configunitdiag1_x[1] = 67;
  out.configunitdiag1_y[0] = 0;
  out.configunitdiag1_slope[0] = 62;
  out.configunitdiag2_x[0] = 63;
  out.configunitdiag2_x[1] = 305;
  out.configunitdiag2_y[0] = 2;
  out.configunitdiag2_slope[0] = 17;
  out.configunitdiag3_x[0] = 40;
  out.configunitdiag3_x[1] = 76;
  out.configunitdiag3_y[0] = 254;
  out.configunitdiag3_slope[0] = -112;
  out.configunitcar_sat_x[0] = 372;
  out.configunitcar_sat_x[1] = 415;
  out.configunitcar_sat_y[0] = 127;
  out.configunitcar_sat_slope[0] = -47;
  out.frame_width = run_kernel->resolution_history->output_width;
  // The vmo_demosaic tuning input is optional: with it the controls follow the tuning, and without
  // it they take fixed defaults with every artifact feature off.
  if (const auto* t = input<rux::jeb_rux_algo_vmo_demosaic_t>(in)) {
    out.gammasg = t->sharpening_strength;
    out.lcctrl = t->checkers_removal_w;
    out.coringparam = t->false_color_correction_gain;
    out.char_en = t->high_frequency_denoise_enable;
    out.fcc_en = t->false_color_correction_enable;
    out.car_en = t->chroma_artifact_removal_enable;
    out.hfar_en = t->high_frequency_denoise_enable;
    out.es_enable = t->high_frequency_denoise_enable;
    // crparam2 and es_pow follow the denoise power through calc_linear_interpolation_by_slider,
    // between 32 and 64 and between 31 and 63, with different last arguments.
    out.crparam2 =
        jeb_rux_block_utils::calc_linear_interpolation_by_slider(32, 64, t->high_frequency_denoise_power, 16, false);
    out.es_pow =
        jeb_rux_block_utils::calc_linear_interpolation_by_slider(31, 63, t->high_frequency_denoise_power, 16, true);
  } else {
    out.gammasg = 8;
    out.lcctrl = 7;
    out.crparam2 = 8;
    out.coringparam = 4;
    out.char_en = 0;
    out.fcc_en = 0;
    out.car_en = 0;
    out.hfar_en = 0;
    out.es_enable = 0;
    out.es_pow = 0;
  }
  // Written last, so a record that reaches this stage leaves bypass cleared whichever branch ran.
  out.bypass = 0;
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(b2i_dm_1_0, RuxKernel_b2i_dm_1_0, 1)

RUX_KERNEL_CLASS_COMPUTE(vmo_demosaic, rux::RuxKernel_vmo_demosaic, 1)
