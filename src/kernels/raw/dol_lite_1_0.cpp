// Light merge of two line-interleaved exposures (dol_lite_1_0): per CFA position the exposure-ratio
// slope and bias that bring the short exposure to the long one's scale, the WB gains and black
// levels in fixed point, deghosting and long-saturation settings and the use-long limits.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel_class/kernel_class_compute.h"
#include "kernel_class/kernel_class_stages.h"
#include "kernels/raw/dol_lite_common.h"
#include "platform/jeb_log.h"
#include "rux/kernels/raw_kernel_classes.h"
#include "rux/records/algo/black_level.h"
#include "rux/records/algo/color.h"
#include "rux/records/algo/hdr.h"
#include "rux/records/isp/exposure_merge.h"
#include "utils/round_and_wrap.h"

namespace rux {

namespace {

using Record = jeb_rux_isp_dol_lite_1_0_t;
using rux::numeric::round_half_away_f;

// These are the error values that check and both stages write: a downscale ratio of 1, and 10 bits
// for the sensor and for the smoothed short image. The rest of the record keeps whatever it held.
void error_triple(Record* record) {
  record->log_downscale_ratio = 1;
  record->bpp_sensor = 10;
  record->shrt_smth_bpp = 10;
}

// A missing general record reads as colour order 0, so the per-frame stage can still call
// get_wb_and_black_level before it checks the order.
uint32_t color_order_of(const vuq_general_data_t* general_data) {
  return general_data != nullptr ? general_data->color_order : 0;
}

// These nine coefficients are copied unchanged into the record's yuv2rgb by the stream-constant
// stage.
constexpr int32_t kYuv2Rgb[9] = {256, 0, 336, 256, -40, -100, 256, 396, 0};
// Indexed by a colour order that has already been checked to be 0..3; for example, order 2 gives
// bayer_order 0.
constexpr int32_t kBayerOrder[4] = {1, 3, 0, 2};  // GRBG, RGGB, BGGR, GBRG

}  // namespace

// The stream-constant stage has no change condition. The per-frame stage is tied to
// always_changed().
const std::vector<RuxKernel_dol_lite_1_0::callPair> RuxKernel_dol_lite_1_0::mCallPairs = {
    {&RuxKernel_dol_lite_1_0::jeb_wug_compute_dol_lite_1_0_stream_constant, nullptr},
    {&RuxKernel_dol_lite_1_0::jeb_wug_compute_dol_lite_1_0, always_changed()},
};

// Exposure products are exposure time times analog gain, plus digital gain when apply_dg_in_kru is
// not positive. ratio is the larger product over the smaller, and shorter is the index of the
// smaller one. For example, products 10000 (index 0) and 5000 (index 1) give ratio 2 and shorter
// 1. When position_colours rejects the order, ratio and shorter are left as the caller set them.
bool RuxKernel_dol_lite_1_0::get_wb_and_black_level(uint32_t color_order, int bpp, float pedestal,
                                                    const jeb_rux_algo_exposure_parameters_t& exposures,
                                                    const jeb_rux_algo_wb_gains_accurate_t& wb,
                                                    const jeb_rux_algo_global_black_level_4x4_t& levels,
                                                    dol_lite::PositionValues* values, int* shorter, float* ratio) {
  float gains[4];
  float blacks[4];
  // Returns before the exposures are read, so ratio and shorter are not written on this path.
  if (!dol_lite::position_colours(color_order, wb, levels, gains, blacks)) {
    jeb_log(0, "JEBRUX: ERROR: Wrong color order %d", static_cast<int>(color_order));
    return false;
  }
  float u = static_cast<float>(exposures.exposure_time_us[0]) * exposures.analog_gain[0];
  float w = static_cast<float>(exposures.exposure_time_us[1]) * exposures.analog_gain[1];
  if (exposures.apply_dg_in_kru <= 0) {
    u *= exposures.digital_gain[0];
    w *= exposures.digital_gain[1];
  }
  *ratio = std::max(w / u, u / w);
  *shorter = w / u > u / w ? 0 : 1;
  // compute_positions can still return false when the black levels fill the sensor range, and then
  // values stays unwritten.
  return dol_lite::compute_positions(gains, blacks, bpp, pedestal, *ratio, levels, values);
}

// Uses this file's error_triple. The result is 1 for a missing input, 2 for an exposure count
// other than 2 or for disabled decompanding, and 0 otherwise.
int32_t RuxKernel_dol_lite_1_0::check(const jeb_isp_vmo_run_kernels* run_kernel, const Inputs& in, Record* record) {
  const auto [tuning, general, levels, exposures, wb, decompand] = in;
  return dol_lite::check(kKernelName, run_kernel, tuning, general, levels, exposures, wb, decompand, record,
                         error_triple);
}

// Dereferences tuning, exposures, wb, levels and decompand without testing them, so it relies on
// those inputs being present, which is what check verifies.
int32_t RuxKernel_dol_lite_1_0::jeb_wug_compute_dol_lite_1_0_stream_constant(const jeb_isp_vmo_run_kernels* run_kernel,
                                                                             const Inputs& in, OutputType* output) {
  const auto [tuning, general, levels, exposures, wb, decompand] = in;
  Record* record = output->record();
  record->enable = tuning->enable;
  record->log_downscale_ratio = tuning->log_downscale_ratio;
  record->deghost_bias = tuning->deghost_bias;
  record->deghost_coeff = tuning->deghost_coeff;
  record->update_limit = tuning->update_limit;
  record->long_saturation_transition = tuning->long_saturation_transition;
  record->long_saturation_tracking = tuning->long_saturation_tracking;
  record->use_shrt_smth_for_dist = tuning->use_shrt_smth_for_dist;

  // Without an output area the coefficient keeps what it held.
  const uint32_t area = dol_lite::output_area(*run_kernel);
  if (area != 0) {
    // The area is divided by 4^log_downscale_ratio (the ratio is clamped to ±64 to bound the
    // exponent) and then by 512. For example, 1920x1080 with ratio 1 gives 2073600 / 4 / 512 =
    // 1012.5, and update_limit 100 then gives round(100 / 1012.5 * 128) = 13.
    const float downscaled =
        static_cast<float>(area) / std::ldexp(1.0f, 2 * std::clamp(tuning->log_downscale_ratio, -64, 64)) / 512.0f;
    record->update_coeff = round_half_away_f(static_cast<float>(tuning->update_limit) / downscaled * 128.0f);
  }
  std::copy(kYuv2Rgb, kYuv2Rgb + 9, record->yuv2rgb);
  record->shrt_smth_bpp = 10;
  record->shrt_smth_padding_top = 0;
  record->shrt_smth_padding_lft = 0;
  const int bpp = dol_lite::sensor_bpp(*run_kernel);
  record->bpp_sensor = bpp;

  const uint32_t order = color_order_of(general);
  // The fields copied above stay written when this returns -1.
  if (order > 3) {
    jeb_log(0, "JEBRUX: ERROR: Wrong color order %d", static_cast<int>(order));
    error_triple(record);
    return -1;
  }
  record->bayer_order = kBayerOrder[order];
  const float pedestal = static_cast<float>(decompand->black_level);
  // 1024 is a slope of 1.0 in the same 1024-scaled form compute_positions uses, so the smoothing
  // normalisation starts as identity.
  for (int k = 0; k < 4; ++k) {
    record->smthnrm_slope_user[k] = 1024;
    record->smthnrm_bias_user[k] = 0;
  }
  // This is the same decompand black level that serves as the pedestal below.
  record->pedestal_out = decompand->black_level;
  for (int i = 0; i < 32; ++i) {
    record->outofbounds[i] = 1;
    record->d_ml[i] = 1024;
  }
  record->is_first_frame = 1;
  record->is_steady_state = 0;
  record->long_saturation_bias = 448;
  record->long_saturation_full = 576;
  record->long_saturation_coeff = 256;

  dol_lite::PositionValues values;
  int shorter = 0;
  float ratio = 1.0f;
  // Only a successful computation writes wb_gains_prev and etr_slope/etr_bias. The smoothing slope
  // and bias are reset either way.
  const bool have = get_wb_and_black_level(order, bpp, pedestal, *exposures, *wb, *levels, &values, &shorter, &ratio);
  for (int k = 0; k < 4; ++k) {
    if (have) {
      record->wb_gains_prev[k] = values.gain[k];
      record->etr_slope[k] = values.slope[k];
      record->etr_bias[k] = values.bias[k];
    }
    record->smthnrm_slope[k] = 1024;
    record->smthnrm_bias[k] = 0;
  }
  return 0;
}

// Reads the order and the exposure values first and checks the order afterwards, so a bad order is
// logged inside get_wb_and_black_level before the error values are written.
int32_t RuxKernel_dol_lite_1_0::jeb_wug_compute_dol_lite_1_0(const jeb_isp_vmo_run_kernels* run_kernel,
                                                             const Inputs& in, OutputType* output) {
  const auto [tuning, general, levels, exposures, wb, decompand] = in;
  Record* record = output->record();
  const uint32_t order = color_order_of(general);
  dol_lite::PositionValues values;
  int shorter = 0;
  float ratio = 1.0f;
  const bool have =
      get_wb_and_black_level(order, dol_lite::sensor_bpp(*run_kernel), static_cast<float>(decompand->black_level),
                             *exposures, *wb, *levels, &values, &shorter, &ratio);
  if (order > 3) {
    error_triple(record);
    return -1;
  }
  // If compute_positions fails, the gains, black levels and user slopes from the previous call
  // remain.
  if (have) {
    for (int k = 0; k < 4; ++k) {
      record->wb_gains[k] = values.gain[k];
      record->black_level[k] = values.black[k];
      record->etr_slope_user[k] = values.slope[k];
      record->etr_bias_user[k] = values.bias[k];
    }
  }
  // This line is reached only with a valid order, so shorter comes from the exposures. Estimation
  // stays on only when the shorter exposure's analog gain is below 3072.
  record->etr_estim_enable = tuning->etr_estim_enable != 0 && exposures->analog_gain[shorter] < 3072.0f ? 1 : 0;

  // m is 0.1667 t + 0.5. For ratio 1.2: t = 0.2 and m ≈ 0.5333, so max_use_long = 68. Then z =
  // 0.3, min_use_long = 38 and m becomes 0.2333. For ratio 2, m ≈ 0.6667, max is 85 and z < 0
  // leaves min at 0. From about ratio 4 up, m is held at 1.
  const float t = ratio - 1.0f;
  float m = dol_lite::use_long_weight(ratio);
  if (m >= 1.0f) {
    record->max_use_long = 128;
    record->min_use_long = 0;
    m = 1.0f;
  } else {
    record->max_use_long = std::min(round_half_away_f(128.0f * m), 128);
    const float z = (1.0f - 2.0f * t) * 0.5f;
    if (z > 0.0f) {
      record->min_use_long = std::min(round_half_away_f(128.0f * z), 128);
      m = m - z;
    } else {
      record->min_use_long = 0;
    }
  }
  record->short_is_invalid = exposures->shdr_ldr_mode;
  // Setting the user slope and bias to the plain gain and black level reproduces what
  // compute_positions gives for a ratio of 1, so the short exposure is mapped without exposure
  // scaling.
  if (record->short_is_invalid != 0) {
    record->etr_estim_enable = 0;
    if (have) {
      for (int k = 0; k < 4; ++k) {
        record->etr_slope_user[k] = values.gain[k];
        record->etr_bias_user[k] = values.black[k];
      }
    }
  }
  // m is the use-long weight capped at 1, minus z when z was positive. Ratio 2 with power 90 gives
  // 60.
  record->short_denoise_power = round_half_away_f(static_cast<float>(tuning->short_denoise_power) * m);
  return 0;
}

}  // namespace rux

RUX_KERNEL_CLASS_COMPUTE(dol_lite_1_0, rux::RuxKernel_dol_lite_1_0, 6)
