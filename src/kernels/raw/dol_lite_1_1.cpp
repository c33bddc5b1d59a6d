// Light merge of two line-interleaved exposures, version 1.1 (dol_lite_1_1): dol_lite_1_0's
// position values with stripe flags, long-saturation limits from the mean black level and
// per-exposure gains and biases for a three-input mode.
#include <algorithm>
#include <cmath>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "kernels/raw/dol_lite_common.h"
#include "platform/jeb_log.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/quz_vector.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/exposure_merge.h"
#include "utils/round_and_wrap.h"

namespace rux {

// Mean of the four black levels of the 2x2 cell (elements 0, 1, 4 and 5 of the 4x4 levels).
inline float mean_1_1(const float* levels) { return (levels[0] + levels[1] + levels[4] + levels[5]) * 0.25f; }

namespace {

using Record = jeb_rux_isp_dol_lite_1_1_t;
using rux::numeric::round_half_away_f;

// bpp_sensor is the only error value this kernel writes.
void error_triple(Record* record) { record->bpp_sensor = 10; }

}  // namespace

const quz::vector<RuxKernel_dol_lite_1_1::callPair, 2> RuxKernel_dol_lite_1_1::mCallPairs = {
    {&RuxKernel_dol_lite_1_1::jeb_wug_compute_dol_lite_1_1_stream_constant, nullptr},
    {&RuxKernel_dol_lite_1_1::jeb_wug_compute_dol_lite_1_1, always_changed()},
};

int32_t RuxKernel_dol_lite_1_1::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, general, levels, exposures, wb, decompand] = in;
  return dol_lite::check(kKernelName, run_kernel, tuning, general, levels, exposures, wb, decompand, record,
                         error_triple);
}

// Copies the tuning, derives update_coeff when a resolution history exists, and builds the
// long-saturation bins from the mean black level. It returns -1 when no bin reaches that mean.
int32_t RuxKernel_dol_lite_1_1::jeb_wug_compute_dol_lite_1_1_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in, OutputType* output) {
  const auto [tuning, general, levels, exposures, wb, decompand] = in;
  Record* record = output->record();
  record->enable = tuning->enable;
  record->deghost_bias = tuning->deghost_bias;
  record->deghost_coeff = tuning->deghost_coeff;
  record->update_limit = tuning->update_limit;
  record->long_saturation_transition = tuning->long_saturation_transition;
  record->long_saturation_tracking = tuning->long_saturation_tracking;
  record->etr_estim_enable = tuning->etr_estim_enable;
  record->shrt_smth_padding_top = 0;
  record->shrt_smth_padding_lft = 0;
  const int bpp = dol_lite::sensor_bpp(*run_kernel);
  record->bpp_sensor = bpp;
  record->three_input_mode = 0;

  // Without an output area the coefficient keeps what it held.
  const jeb_isp_vmo_resolution_info* history = run_kernel->resolution_history;
  if (history != nullptr) {
    // Half width times half height, formed in double. For 1920x1080 this is 518400, and
    // update_limit 100 gives round(100 / (518400 / 512) * 128) = 13.
    const float quarter_area =
        static_cast<float>(static_cast<double>(history->output_width) * 0.5 * history->output_height * 0.5);
    if (quarter_area != 0.0f)
      record->update_coeff =
          round_half_away_f(static_cast<float>(tuning->update_limit) / (quarter_area * (1.0f / 512.0f)) * 128.0f);
  }

  // The first bin at or above the mean black level starts the saturated range.
  const float mean_level = mean_1_1(levels->cc);
  int first = -1;
  for (int i = 0; i < 32; ++i) {
    record->outofbounds[i] = 1;
    // Bins are centred on 64 + 128 i in 12-bit terms and shifted to the sensor depth. At 10 bits
    // they are 16 + 32 i, so a mean black of 64 makes first 2, with bin 80.
    const int32_t bin = (64 + 128 * i) >> (12 - bpp);
    if (first < 0 && static_cast<float>(bin) >= mean_level) first = i;
  }
  // When the mean lies above the last bin, only outofbounds has been written; d_ml, the saturation
  // limits, the smoothing values and the frame flags are left as they were.
  if (first < 0) return -1;
  // Bins below the first saturated one get 1024, and the rest get 3072.
  for (int i = 0; i < 32; ++i) record->d_ml[i] = i < first ? 1024 : 3072;
  const int32_t first_bin = (64 + 128 * first) >> (12 - bpp);
  record->long_saturation_full = first_bin;
  // Continuing the 10-bit example: full is 80, bias is 80 - 64 = 16, and coeff is round(128 / 64 *
  // 256) = 512.
  record->long_saturation_bias = first_bin - (1 << (bpp - 4));
  record->long_saturation_coeff = round_half_away_f(128.0f / static_cast<float>(1 << (bpp - 4)) * 256.0f);
  for (int k = 0; k < 4; ++k) {
    record->smthnrm_slope[k] = 1024;
    record->smthnrm_bias[k] = 0;
  }
  // Both stripe flags are set, so the frame is treated as one stripe.
  record->is_first_stripe = 1;
  record->is_last_stripe = 1;
  record->is_first_frame = 1;
  record->is_steady_state = 0;
  return 0;
}

// Dereferences general and the other inputs without testing them, so it relies on check having
// passed.
int32_t RuxKernel_dol_lite_1_1::jeb_wug_compute_dol_lite_1_1(const jeb_isp_vmo_run_kernels* run_kernel,
                                                             const Inputs& in, OutputType* output) {
  const auto [tuning, general, levels, exposures, wb, decompand] = in;
  Record* record = output->record();
  const uint32_t order = general->color_order;
  float gains[4];
  float blacks[4];
  // A bad order is only logged. The zeros that position_colours leaves flow into the computation,
  // giving every position gain and slope 0 and black and bias of 8 x pedestal.
  if (!dol_lite::position_colours(order, *wb, *levels, gains, blacks))
    jeb_log(0, "JEBRUX: ERROR: Wrong color order %d", static_cast<int>(order));
  // Digital gain always enters here. The exposure index is not kept, because nothing below needs
  // it.
  const float u =
      exposures->analog_gain[0] * exposures->digital_gain[0] * static_cast<float>(exposures->exposure_times[0]);
  const float w =
      exposures->analog_gain[1] * exposures->digital_gain[1] * static_cast<float>(exposures->exposure_times[1]);
  const float ratio = std::max(u / w, w / u);
  const float pedestal = static_cast<float>(decompand->black_level);
  dol_lite::PositionValues values;
  if (dol_lite::compute_positions(gains, blacks, dol_lite::sensor_bpp(*run_kernel), pedestal, ratio, *levels,
                                  &values)) {
    for (int k = 0; k < 4; ++k) {
      // wb_gains_prev is made equal to the current gains on every successful frame.
      record->wb_gains[k] = record->wb_gains_prev[k] = values.gain[k];
      record->black_level[k] = values.black[k];
      record->etr_slope[k] = values.slope[k];
      record->etr_bias[k] = values.bias[k];
    }
  }
  // Gains and biases per exposure for the three-input mode, over the 12-bit range; black levels
  // that fill it leave them as they are.
  const float span = 4095.0f - (levels->cc[0] + levels->cc[5]) / 2.0f;
  // With cc[0] = cc[5] = 64, span = 4031 and S ≈ 8.1288. That gives gains of round(8323.8) = 8324
  // and, for black 64, a bias of -4162. Short and long receive identical values.
  if (span != 0.0f) {
    const float S = 32767.0f / span;
    for (int k = 0; k < 4; ++k) {
      record->psve_gains_short[k] = record->psve_gains_long[k] = round_half_away_f(1024.0f * S);
      record->psve_bias_short[k] = record->psve_bias_long[k] = round_half_away_f(-8.0f * S * blacks[k]);
    }
  }
  const float m = dol_lite::use_long_weight(ratio);
  // There is no min_use_long here. Ratio 2 gives m ≈ 0.6667, so max_use_long is 85.
  record->max_use_long = m >= 1.0f ? 128 : std::min(round_half_away_f(128.0f * m), 128);
  record->short_denoise_power = round_half_away_f(std::min(m, 1.0f) * static_cast<float>(tuning->short_denoise_power));
  record->short_denoise_sensitivity = tuning->short_denoise_sensitivity;
  record->pedestal_out = decompand->black_level;
  // The long exposure's maximum value is fixed, independent of the bit depth.
  record->psve_long_max_val = 32766;
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(dol_lite_1_1, rux::RuxKernel_dol_lite_1_1, 6)
