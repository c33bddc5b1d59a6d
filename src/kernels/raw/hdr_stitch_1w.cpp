// HDR stitch of a two-exposure frame (hdr_stitch_1w): blend thresholds between the long and the
// short exposure, the dg parameters, the overall gain as a mantissa and shift (the ng pair), the
// per-channel gains of the long exposure (white balance) and of the short one (white balance times
// the exposure ratio), and the black levels as integer parts with a fractional residual scaled
// by the short exposure's gain.
#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_contract.h"
#include "kernels/raw/linearization_common.h"
#include "platform/jeb_log.h"
#include "rux/kernels/raw_kernels.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/frame_control.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/exposure_merge.h"
#include "utils/round_and_wrap.h"

namespace {

namespace lin = rux::linearization;
using rux::numeric::round_half_away_f;
using rux::numeric::trunc_to_int;

constexpr int32_t kMaxValue = 32767;
constexpr int32_t kMaxBlackLevel = 63;
constexpr int kMaxNgShift = 14;

// The exposure-ratio curve of every channel: knots 1, 4, 8, 16, 32 with the same values.
constexpr float kRatioKnots[5] = {1.0f, 4.0f, 8.0f, 16.0f, 32.0f};
constexpr float kRatioValues[5] = {1.0f, 4.0f, 8.0f, 16.0f, 32.0f};

float ratio_curve(float ratio) {
  if (ratio >= kRatioKnots[4]) return kRatioValues[4];
  int segment = 3;
  for (int i = 0; i < 3; ++i) {
    if (ratio <= kRatioKnots[i + 1]) {
      segment = i;
      break;
    }
  }
  const float x0 = kRatioKnots[segment];
  const float x1 = kRatioKnots[segment + 1];
  return (ratio - x0) / (x1 - x0) * kRatioValues[segment + 1] + (x1 - ratio) / (x1 - x0) * kRatioValues[segment];
}

int32_t clamp_round(float v, int32_t low, int32_t high) { return std::clamp(round_half_away_f(v), low, high); }

// Gain a as mantissa and shift: shift = floor(ln(32767 / a) / ln 2), factor = round(2^shift x a).
// A gain the register pair cannot hold (at or above 2^15, not finite) saturates it: the shift is
// held to 0..14 and the factor to 1..32767.
void set_gain_pair(float a, jeb_rux_isp_hdr_stitch_1w_t* record) {
  const float exact_shift = std::floor(std::log(32767.0f / a) / 0.6931472f);
  const int shift = std::clamp(trunc_to_int(exact_shift), 0, kMaxNgShift);
  record->ng_shift = shift;
  record->ng_factor = std::clamp(round_half_away_f(std::ldexp(1.0f, shift) * a), 1, kMaxValue);
}

}  // namespace

int32_t jeb_rux_compute_hdr_stitch_1w(const jeb_isp_vmo_run_kernels* run_kernel,
                                      const vuq_general_data_t* general_data,
                                      const rux::jeb_rux_algo_global_black_level_t* global_black_level,
                                      const rux::jeb_rux_algo_ob_black_level_t* ob_black_level,
                                      const rux::jeb_rux_algo_wb_gains_accurate_t* wb_gains_accurate,
                                      const rux::jeb_rux_algo_exposure_parameters_t* exposure_parameters,
                                      const rux::jeb_rux_algo_manual_digital_gain_t* manual_digital_gain,
                                      const rux::jeb_rux_algo_hdr_stitch_1w_t* hdr_stitch_1w,
                                      jeb_rux_isp_hdr_stitch_1w_t* record) {
  // Without a record there is nothing to write; the kernel reports no failure all the same.
  if (!rux::contract::has_output(record, "hdr_stitch_1w",
                                 "JEBRUX: ERROR: HDR_STITCH_1W ERROR: Necessary output not provided!"))
    return 0;
  if (run_kernel == nullptr || general_data == nullptr || global_black_level == nullptr || ob_black_level == nullptr ||
      wb_gains_accurate == nullptr || exposure_parameters == nullptr || manual_digital_gain == nullptr ||
      hdr_stitch_1w == nullptr) {
    jeb_log(0, "JEBRUX: ERROR: HDR_STITCH_1W ERROR: Necessary input not provided!");
    set_default_values(record);
    return 0;
  }
  const rux::jeb_rux_algo_hdr_stitch_1w_t& t = *hdr_stitch_1w;
  const rux::jeb_rux_algo_wb_gains_accurate_t& wb = *wb_gains_accurate;
  const bool enabled = t.enable != 0 && run_kernel->enable != 0;
  const bool active = enabled && t.stitch_enable != 0;
  // The fields that feed powers of two and divisions are held to their tuning ranges.
  const int bppin = std::clamp(t.bppin, 8, 14);
  const int blend_trwidth = std::clamp(t.blend_trwidth, 1, 15);
  const int dg_yslope = std::clamp(t.dg_yslope, 0, 4);
  const float dg_shoulder = static_cast<float>(std::clamp(t.dg_shoulder, 0, 80));
  const float satpt0 = static_cast<float>(std::max(t.satpt0, 1));
  const float exposure_ratio = exposure_parameters->exposure_ratios[0];
  const float digital_gain = manual_digital_gain->gain;

  // Gain a of the ng pair: the long exposure's saturation brought to the HDR range, times the
  // digital gain; without stitching the tuned HDR saturation point instead.
  bool gain_used = false;
  float level_gain = 1.0f;
  if (t.normsatptHDR != 0 && active) {
    level_gain = std::ldexp(1.0f, bppin) / satpt0 * (32.0f / exposure_ratio);
    gain_used = true;
  } else if (t.normsatptHDR != 0 && enabled) {
    level_gain = static_cast<float>(t.normsatptHDR) / satpt0;
    gain_used = true;
  }
  const float a = level_gain < 1.0f ? digital_gain : level_gain * digital_gain;

  float ratio = 1.0f;
  if (active) ratio = exposure_ratio >= 32.0f ? 32.0f : ratio_curve(exposure_ratio);
  float ratio_r = ratio;
  float ratio_gr = ratio;
  float ratio_gb = ratio;
  float ratio_b = ratio;
  if (t.wb_enable != 0) {
    ratio_r *= wb.r;
    ratio_gr *= wb.gr;
    ratio_gb *= wb.gb;
    ratio_b *= wb.b;
  }

  lin::GrbgLevels levels{0.0f, 0.0f, 0.0f, 0.0f};
  if (t.blc_enable != 0) {
    levels = t.bl_select != 0 ? lin::grbg_levels(*global_black_level, general_data->color_order)
                              : lin::grbg_levels(*ob_black_level, general_data->color_order);
  }

  record->blend_hithr = round_half_away_f(static_cast<float>(t.blend_hithr) / 1000.0f *
                                          static_cast<float>(t.normsatptHDR));
  const int blend_bits = std::max(bppin - blend_trwidth, 0);
  record->blend_maxblendval = 1 << blend_bits;
  record->blend_blendshift = 10 - blend_bits;
  record->blend_maxblendval2 = round_half_away_f((1.0f - static_cast<float>(t.blend_sedark) / 100.0f) * 1024.0f);
  record->dg_Yshift = 15 - bppin;
  const float s = dg_shoulder / 100.0f;
  record->dg_A = round_half_away_f((1.7f - s) * 1024.0f / (1.7f - 2.0f * s));
  record->dg_S = clamp_round(static_cast<float>(t.dg_sigma) / 400.0f * 1000.0f, 0, 1000);
  record->dg_Yfactshift = 5 - dg_yslope;
  record->dg_Yfactoffset = (1 << (dg_yslope + 10)) + 1024;
  record->dg_ylothr = std::clamp(trunc_to_int(static_cast<float>(t.dg_ylothr) / 1000.0f * 1000.0f), 0, 1000);
  record->dg_blur = active ? round_half_away_f(static_cast<float>(t.dg_blur) / 100.0f * 128.0f) : 0;
  set_gain_pair(a, record);
  const bool wb_on = t.wb_enable != 0;
  record->cgl_R = wb_on ? clamp_round(1024.0f * wb.r, 0, kMaxValue) : 1024;
  record->cgl_Gr = wb_on ? clamp_round(1024.0f * wb.gr, 0, kMaxValue) : 1024;
  record->cgl_Gb = wb_on ? clamp_round(1024.0f * wb.gb, 0, kMaxValue) : 1024;
  record->cgl_B = wb_on ? clamp_round(1024.0f * wb.b, 0, kMaxValue) : 1024;
  record->cgs_R = clamp_round(128.0f * ratio_r, 0, kMaxValue);
  record->cgs_Gr = clamp_round(128.0f * ratio_gr, 0, kMaxValue);
  record->cgs_Gb = clamp_round(128.0f * ratio_gb, 0, kMaxValue);
  record->cgs_B = clamp_round(128.0f * ratio_b, 0, kMaxValue);

  // Each position's black level: rounded, its integer part, and the fraction the integer part
  // leaves, scaled by that channel's short-exposure gain.
  struct BlackLevelFields {
    int32_t* rounded;
    int32_t* whole;
    int32_t* residual;
    float level;
    float channel_ratio;
  };
  const BlackLevelFields positions[4] = {
      {&record->bll_cc00, &record->bls_cc00, &record->blr_cc00, levels.gr, ratio_gr},
      {&record->bll_cc01, &record->bls_cc01, &record->blr_cc01, levels.r, ratio_r},
      {&record->bll_cc10, &record->bls_cc10, &record->blr_cc10, levels.b, ratio_b},
      {&record->bll_cc11, &record->bls_cc11, &record->blr_cc11, levels.gb, ratio_gb},
  };
  for (const BlackLevelFields& p : positions) {
    *p.rounded = clamp_round(p.level, 0, kMaxBlackLevel);
    const int32_t whole = std::clamp(trunc_to_int(std::floor(p.level)), 0, kMaxBlackLevel);
    *p.whole = whole;
    const float held = std::clamp(p.level, 0.0f, static_cast<float>(kMaxBlackLevel));
    *p.residual = clamp_round((held - static_cast<float>(whole)) * p.channel_ratio, 0, kMaxValue);
  }
  record->dpc_enable = t.dpc_weight;
  record->lowlight_value = std::clamp(t.lowlight_value, 0, 1000);
  record->lowlight_shift = (t.lowlight_filterType >= 1 && t.lowlight_filterType <= 4) ? t.lowlight_filterType + 4 : 0;
  record->lowlight_filterStrength = t.lowlight_filterStrength;

  if (!gain_used) {
    record->ng_factor = 1;
    record->ng_shift = 0;
  }
  if (t.dg_enable == 0 || !active) record->dg_S = 0;
  if (!active && t.pass_long != 0) {
    // The long exposure passes through.
    record->blend_hithr = 32767;
    record->blend_maxblendval = 8192;
    record->blend_blendshift = 0;
    record->blend_maxblendval2 = 1024;
  } else if (!active) {
    record->blend_maxblendval2 = 0;
    record->dpc_enable = 0;
  }
  return 0;
}
